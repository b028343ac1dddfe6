/*
 * Tests TModelSiatki and TSiatka, which show a caller's vector of records through a table of
 * TKolumna entries. Each entry gives, in order, a header text, a width, an alignment, a header
 * picture, and optional functions for a cell's text, picture and colour. The model answers the
 * display, foreground, decoration and alignment roles from those functions, using black and no
 * picture where a column gives none. It keeps reading the caller's vector, so edits there show
 * through the model. The grid takes its column widths from the table and paints each record in its
 * colour.
 */
#include "platform/Siatka.h"
#include "tests/support/TestyQt.h"

#include <QTest>

#include <string>
#include <vector>

using platforma::TKolumna;

namespace {

// Sample record. KwotaTekst is already formatted text, and Pilna chooses both the red colour and
// the picture.
struct TPozycja {
    std::string Nazwa;
    std::string KwotaTekst;
    bool Pilna = false;
};

QPixmap Znak() {
    QPixmap p(8, 8);
    p.fill(Qt::blue);
    return p;
}

// Text with a colour, text in the default colour, and a picture-only column
// whose picture also heads it.
std::vector<TKolumna<TPozycja>> Kolumny() {
    // One pixmap serves as the header picture of the third column and, captured by value, as the
    // picture shown for urgent records.
    const QPixmap znak = Znak();
    return {{"Nazwa",
             100,
             Qt::AlignLeft,
             {},
             [](const TPozycja& p) { return QString::fromStdString(p.Nazwa); },
             {},
             [](const TPozycja& p) { return p.Pilna ? QColor(Qt::red) : QColor(Qt::darkGreen); }},
            {"Kwota",
             60,
             Qt::AlignRight,
             {},
             [](const TPozycja& p) { return QString::fromStdString(p.KwotaTekst); },
             {},
             {}},
            {{},
             20,
             Qt::AlignHCenter,
             znak,
             {},
             [znak](const TPozycja& p) { return p.Pilna ? znak : QPixmap(); },
             {}}};
}

} // namespace

// The grid model over a caller's records, read through a table of columns.
class TestModelRekordow : public QObject {
    Q_OBJECT
private slots:
    void komorki_data() {
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<int>("kolumna");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QColor>("kolor");
        QTest::addColumn<bool>("obrazek");
        QTest::addColumn<int>("wyrownanie");
        // The expected alignments combine the column's horizontal flag with AlignVCenter.
        const int lewo = Qt::AlignLeft | Qt::AlignVCenter, prawo = Qt::AlignRight | Qt::AlignVCenter;
        const int srodek = Qt::AlignHCenter | Qt::AlignVCenter;
        QTest::newRow("tekst w kolorze rekordu") << 0 << 0 << "Łódź" << QColor(Qt::red) << false << lewo;
        QTest::newRow("ten sam kolor, inny rekord")
            << 1 << 0 << "Zwykła" << QColor(Qt::darkGreen) << false << lewo;
        // A column without a colour function reports black, not an invalid colour.
        QTest::newRow("kolumna bez koloru pisze czarno")
            << 0 << 1 << "1 234,50" << QColor(Qt::black) << false << prawo;
        // An empty KwotaTekst gives an empty cell that is still right-aligned.
        QTest::newRow("pusty tekst") << 1 << 1 << "" << QColor(Qt::black) << false << prawo;
        // The picture-only column has no text function, so its text is empty and DecorationRole is
        // set only for Pilna records.
        QTest::newRow("obrazek rekordu") << 0 << 2 << "" << QColor(Qt::black) << true << srodek;
        QTest::newRow("bez obrazka") << 1 << 2 << "" << QColor(Qt::black) << false << srodek;
    }
    void komorki() {
        QFETCH(int, wiersz);
        QFETCH(int, kolumna);
        QFETCH(QString, tekst);
        QFETCH(QColor, kolor);
        QFETCH(bool, obrazek);
        QFETCH(int, wyrownanie);
        const std::vector<TPozycja> lista = {{"Łódź", "1 234,50", true}, {"Zwykła", "", false}};
        platforma::TModelSiatki model;
        // Kolumny() returns a temporary, so the model has to keep its own column table, while it
        // goes on reading lista in place.
        model.UstawRekordy(Kolumny(), lista);
        const QModelIndex i = model.index(wiersz, kolumna);
        QCOMPARE(model.data(i, Qt::DisplayRole).toString(), tekst);
        QCOMPARE(model.data(i, Qt::ForegroundRole).value<QColor>(), kolor);
        QCOMPARE(model.data(i, Qt::DecorationRole).isValid(), obrazek);
        QCOMPARE(model.data(i, Qt::TextAlignmentRole).toInt(), wyrownanie);
    }

    void naglowkiIRekordyWywolujacego() {
        std::vector<TPozycja> lista;
        platforma::TModelSiatki model;
        model.UstawRekordy(Kolumny(), lista);
        // An empty list still yields all three columns and their headers.
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Nazwa"));
        // Column 0 names no header picture, so its DecorationRole is invalid.
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
        QVERIFY(model.headerData(2, Qt::Horizontal, Qt::DecorationRole).canConvert<QPixmap>());
        // The model reads the caller's list where it lives: a change shows
        // after a refresh, with no new table.
        lista.push_back({"Nowa", "5,00", false});
        lista.push_back({"Druga", "7,00", true});
        // After Odswiez the model sees both records that were pushed.
        model.Odswiez();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QString("Druga"));
        lista[1].Nazwa = "Zmieniona";
        // Changing a field shows at once, with no refresh, because each data call reads lista
        // again.
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QString("Zmieniona"));
    }

    // The grid takes its widths from the table, and paints a record's colour.
    void siatka() {
        const std::vector<TPozycja> lista = {{"Pilna", "1,00", true}, {"Zwykła", "2,00", false}};
        platforma::TSiatka siatka;
        siatka.resize(200, 100);
        siatka.UstawKolumny(Kolumny(), lista);
        QCOMPARE(siatka.columnWidth(0), 100);
        QCOMPARE(siatka.columnWidth(1), 60);
        QCOMPARE(siatka.columnWidth(2), 20);
        // A list with a single width changes only the first column and writes that width back into
        // the model's table.
        siatka.UstawSzerokosci({90});
        QCOMPARE(siatka.columnWidth(0), 90);
        QCOMPARE(siatka.Model()->Kolumny[0].Szerokosc, 90);
        siatka.show();
        QVERIFY(QTest::qWaitForWindowExposed(&siatka));
        const QImage obraz = siatka.viewport()->grab().toImage();
        const auto czerwone = [&obraz](int wiersz) {
            int ile = 0;
            // Each row is taken as 19 pixels high, and only the first 90 pixels, the Nazwa column,
            // are scanned. A pixel counts as red when its red channel is above 150 and its green
            // and blue are below 80. Row 0 is the urgent record in red, and row 1, in dark green,
            // must have no such pixel.
            for (int y = wiersz * 19; y < (wiersz + 1) * 19; ++y) {
                for (int x = 0; x < 90; ++x) {
                    const QColor k = obraz.pixelColor(x, y);
                    ile += k.red() > 150 && k.green() < 80 && k.blue() < 80;
                }
            }
            return ile;
        };
        QVERIFY(czerwone(0) > 0);
        QCOMPARE(czerwone(1), 0);
    }
};

KREDANA_TEST_QT(TestModelRekordow);
#include "TestModelRekordow.moc"
