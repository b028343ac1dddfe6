/*
 * Checks, for each window, that it has exactly one direct group box with the expected caption,
 * lying inside the window. Every push button, at any depth, must sit within that group's contents
 * rectangle, and the set of button texts must equal the listed one. Each data row gives a factory
 * that builds the window from the program context of a workstation made anew in init and dropped
 * in cleanup. Rows with a valid size also compare the window's size with it, while an invalid
 * QSize skips that comparison for windows that size themselves.
 */
#include "contracts/ui/uNowaUmowa.h"
#include "contracts/ui/uPowodUsunieciaUmowy.h"
#include "core/KontekstProgramu.h"
#include "reports/ui/uRaportKosztyWielodniowy.h"
#include "reports/ui/uRaportOdkup.h"
#include "reports/ui/uRaportPrzychodWielodniowy.h"
#include "sales/ui/uEdycjaSprzedazyVATMarza.h"
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;

namespace {

using TFabrykaOkna = std::function<std::unique_ptr<QWidget>(TKontekstProgramu&)>;

// A factory for windows whose constructor takes only the program context. It makes a new window on
// each call.
template <typename T> TFabrykaOkna Okno() {
    return [](TKontekstProgramu& k) { return std::make_unique<T>(k); };
}

} // namespace

// Lets a factory be carried in a QTest data column.
Q_DECLARE_METATYPE(TFabrykaOkna)

// Windows whose one group box holds every control, their buttons too: each
// button lies inside the group's frame, and the group inside the window, of
// the client size the window is made at where it has a fixed one.
class TestPrzyciskiWGrupie : public QObject {
    Q_OBJECT
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;

private slots:
    // A fresh workstation per row. A null context fails the row with the message the new database
    // left.
    void init() {
        stanowisko = std::make_unique<testy::TStanowiskoOkna>();
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
    }
    // Drops the workstation after each row so no state reaches the next one.
    void cleanup() { stanowisko.reset(); }

    void przyciskiWGrupie_data() {
        QTest::addColumn<TFabrykaOkna>("fabryka");
        QTest::addColumn<QString>("grupa");         // its caption
        QTest::addColumn<QSize>("rozmiar");         // the client size, none when the window sizes itself
        QTest::addColumn<QStringList>("przyciski"); // every button of the window
        // Captions are compared exactly as written, including the two spaces on each side.
        QTest::newRow("nowa umowa") << Okno<TNowaUmowaForm>() << "  Nowa umowa  " << QSize()
                                    << QStringList{"[F3] Zapis i wydruk umowy", "[F2] Zapis umowy",
                                                   "[F9] Podgląd umowy", "[ESC] Zamknij"};
        QTest::newRow("powód usunięcia umowy")
            << TFabrykaOkna([](TKontekstProgramu&) -> std::unique_ptr<QWidget> {
                   return std::make_unique<TPowodUsunieciaUmowyForm>();
               })
            << "  Powód usunięcia umowy  " << QSize(537, 121)
            << QStringList{"[ENTER] Zatwierdź", "[ESC] Anuluj"};
        QTest::newRow("przedmiot sprzedaży częściowej")
            << Okno<TSprzedazCzesciowaPrzedmiotForm>() << "  Przedmiot  " << QSize(457, 665)
            << QStringList{"[F2]  Zapis", "[ESC] Powrót"};
        QTest::newRow("sprzedaż VAT-marża")
            << Okno<TEdycjaSprzedazVATMarzaForm>() << "  Sprzedaż VAT-Marża  " << QSize(425, 393)
            << QStringList{"[F3]  Zapis + Wydruk", "[F2]  Zapis", "[ESC] Powrót"};
        QTest::newRow("raport odkup")
            << Okno<TRaportOdkupForm>() << "  Raport Odkup  " << QSize(1009, 673)
            << QStringList{"[F3]  Wydruk raportu", "[F6]  Podsumowanie", "[CTRL + F3]  Wydruk potwierdz.",
                           "[ENTER]  Pokaż umowę", "[ESC] Powrót"};
        QTest::newRow("koszty wielodniowe")
            << Okno<TRaportKosztyWielodniowyForm>() << "  Wielodniowy raport z kosztów  " << QSize()
            << QStringList{"[F3] Wydruk raportu", "[ESC] Zamknij"};
        // The same frame: its three buttons stay together.
        QTest::newRow("przychód wielodniowy")
            << Okno<TRaportPrzychodWielodniowyForm>() << "  Wielodniowy raport z przychodu  " << QSize()
            << QStringList{"[F3] Wydruk raportu", "[F9] Raport okresowy", "[ESC] Zamknij"};
    }
    void przyciskiWGrupie() {
        QFETCH(TFabrykaOkna, fabryka);
        QFETCH(QString, grupa);
        QFETCH(QSize, rozmiar);
        QFETCH(QStringList, przyciski);
        // The window has no parent and is never shown; the unique_ptr deletes it when the row
        // ends.
        const std::unique_ptr<QWidget> okno = fabryka(*stanowisko->kontekst);
        // Polishes the window and its children so style-dependent sizes are in place before
        // geometry is read without showing it.
        okno->ensurePolished();

        // Only direct children count, so group boxes nested deeper do not break the one-group
        // rule.
        const QList<QGroupBox*> grupy = okno->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(grupy.size(), 1);
        const QGroupBox* g = grupy.front();
        QCOMPARE(g->title(), grupa);
        // Windows that size themselves pass an invalid QSize and skip this comparison.
        if (rozmiar.isValid()) {
            QCOMPARE(okno->size(), rozmiar);
        }
        // The group's geometry is in the window's coordinates, like rect(). For example, a group
        // at (8, 8) of 521 x 105 ends at 529, 113 and fits in 537 x 121.
        QVERIFY2(okno->rect().contains(g->geometry()),
                 qPrintable(QString("group at %1 in %2 x %3")
                                .arg(testy::OpisProstokata(g->geometry()))
                                .arg(okno->width())
                                .arg(okno->height())));

        // Inside the frame: clear of its lines and below its caption.
        const QRect wnetrze = g->contentsRect();
        QStringList znalezione;
        // Every push button at any depth is collected, so a button placed outside the group fails
        // the ancestor check.
        for (const QPushButton* p : okno->findChildren<QPushButton*>()) {
            znalezione << p->text();
            QVERIFY2(g->isAncestorOf(p), qPrintable(p->text()));
            // The button's rectangle is mapped into group coordinates, the coordinates that
            // contentsRect uses.
            const QRect wGrupie(p->mapTo(g, QPoint(0, 0)), p->size());
            QVERIFY2(wnetrze.contains(wGrupie), qPrintable(QString("\"%1\" at %2, the group's inside %3")
                                                               .arg(p->text(), testy::OpisProstokata(wGrupie),
                                                                    testy::OpisProstokata(wnetrze))));
        }
        // Both lists are sorted so their order does not matter, while duplicates must still match
        // in count.
        znalezione.sort();
        przyciski.sort();
        // Catches buttons that are missing, renamed or extra compared with the row's list.
        QCOMPARE(znalezione, przyciski);
    }
};

KREDANA_TEST_QT(TestPrzyciskiWGrupie);
#include "TestPrzyciskiWGrupie.moc"
