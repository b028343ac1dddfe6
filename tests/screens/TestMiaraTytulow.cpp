#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"
#include "tests/support/TestyQt.h"
#include "tests/support/UkladOkna.h"

#include <QFontMetrics>
#include <QTest>

namespace {

enum class Naglowek { Zwykly, StaleWierszePogrubione, StaleWierszeZwykle };

} // namespace

Q_DECLARE_METATYPE(Naglowek)

// The layout check measures a column title in the weight its header paints
// it: a column with room for the title in regular type, but not in bold, cuts
// a bold title and keeps a regular one whole.
class TestMiaraTytulow : public QObject {
    Q_OBJECT
private slots:
    void tytulWCzcionceMalowania_data() {
        QTest::addColumn<Naglowek>("naglowek");
        QTest::addColumn<bool>("uciety");
        QTest::newRow("nagłówek siatki, pogrubiony") << Naglowek::Zwykly << true;
        QTest::newRow("wiersze stałe, tytuły pogrubione") << Naglowek::StaleWierszePogrubione << true;
        QTest::newRow("wiersze stałe, tytuły zwykłe") << Naglowek::StaleWierszeZwykle << false;
    }
    void tytulWCzcionceMalowania() {
        QFETCH(Naglowek, naglowek);
        QFETCH(bool, uciety);
        const QString tytul = "Koszty (um. Przechowania)";
        QWidget okno;
        okno.resize(400, 200);
        auto* siatka = new platforma::TSiatka(&okno, 19, 19);
        siatka->setGeometry(8, 8, 380, 180);
        if (naglowek != Naglowek::Zwykly) {
            auto* stale = new platforma::TNaglowekSiatki(siatka, 19);
            stale->UstawTytulyPogrubione(naglowek == Naglowek::StaleWierszePogrubione);
        }
        QFont pogrubiona = siatka->font();
        pogrubiona.setBold(true);
        const int zwykla = QFontMetrics(siatka->font()).horizontalAdvance(tytul);
        // Both headers' margins fit in the 4 pixels over the regular width,
        // the bold title does not.
        QVERIFY(QFontMetrics(pogrubiona).horizontalAdvance(tytul) > zwykla + 4);
        siatka->UstawKolumny({{tytul, zwykla + 4, Qt::AlignLeft, {}}});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));

        const QStringList bledy = testy::BledyUkladu(&okno, {});
        if (uciety) {
            QCOMPARE(bledy.size(), 1);
            QVERIFY2(bledy[0].contains("column 0 title \"" + tytul + "\""), qPrintable(bledy[0]));
        } else {
            QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join('\n')));
        }
    }
};

KREDANA_TEST_QT(TestMiaraTytulow);
#include "TestMiaraTytulow.moc"
