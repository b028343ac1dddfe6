/*
 * Checks the layout of the program's windows on a workstation generated once for the whole case.
 * Before each test the main window is opened on it and a contract is picked: the highest id whose
 * DataZamkniecia is below zero and whose later of DataZwrotu and DataOdroczenia is not before
 * today. After each test the main window is closed again. The tests check the Tahoma faces, that
 * F12 opens the cash balance focused on row 0, and that three reports have a fixed size and
 * expected column widths. They also check that each listed window passes the layout and
 * title-background checks. The Okno templates build factories that turn a TDoOkna into the window
 * under test, parented to the main window.
 */
#include "cash/ui/uBilans.h"
#include "cash/ui/uBilansDzien.h"
#include "cash/ui/uBilansWielodniowy.h"
#include "cash/ui/uEdycjaKPKW.h"
#include "cash/ui/uKPKW.h"
#include "cash/ui/uKPKWHaslo.h"
#include "cash/ui/uKPKWSzczegoly.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uEdycjaUpowaznionego.h"
#include "contracts/ui/uKalkulator.h"
#include "contracts/ui/uNowaUmowa.h"
#include "contracts/ui/uPowodUsunieciaUmowy.h"
#include "contracts/ui/uZmianaKwotyUmowy.h"
#include "contracts/ui/uZmianaOprocentowania.h"
#include "contracts/ui/uZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "contracts/ui/uZmianaWarunkowUmowy.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/ui/uLogowanie.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uObslugaUmowy.h"
#include "events/ui/uOdbior.h"
#include "events/ui/uOdbiorCzesciowy.h"
#include "events/ui/uOdroczenie.h"
#include "events/ui/uOplaty.h"
#include "events/ui/uOprocentowanie.h"
#include "events/ui/uOprocentowanieIloscDni.h"
#include "events/ui/uOprocentowanieKwotaUmowy.h"
#include "events/ui/uOprocentowanieProcent.h"
#include "events/ui/uPrzedluzenie.h"
#include "invoices/ui/uFakturaVATMarzaPozycja.h"
#include "invoices/ui/uFakturaWybor.h"
#include "invoices/ui/uFirma.h"
#include "invoices/ui/uFirmy.h"
#include "invoices/ui/uListaFaktur.h"
#include "invoices/ui/uUstawieniaFaktur.h"
#include "invoices/ui/uZnajdzFirme.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowa.h"
#include "mainwindow/uUmowyKlientaWybor.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKasjer.h"
#include "people/ui/uKasjerzy.h"
#include "people/ui/uKlienci.h"
#include "people/ui/uKlientZnajdz.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "printing/ui/uPodgladUmowy.h"
#include "printing/ui/uStawkiFiskalne.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uFirmaPCC.h"
#include "reports/ui/uPrzedzial.h"
#include "reports/ui/uRaportFakturyVATMarza.h"
#include "reports/ui/uRaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportKoszty.h"
#include "reports/ui/uRaportKosztyWielodniowy.h"
#include "reports/ui/uRaportKsiegowosc.h"
#include "reports/ui/uRaportOdkup.h"
#include "reports/ui/uRaportPCC.h"
#include "reports/ui/uRaportPodsumowanie.h"
#include "reports/ui/uRaportPrzychod.h"
#include "reports/ui/uRaportPrzychodWielodniowy.h"
#include "reports/ui/uRaportRemanent.h"
#include "reports/ui/uRaportRodzaj.h"
#include "reports/ui/uRaportSprzedazVATMarza.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uRaportZwroty.h"
#include "reports/ui/uSzukanieUmow.h"
#include "reports/ui/uTytulRaportu.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"
#include "settings/ui/uUstawienia.h"
#include "settings/ui/uUstawieniaAdministracyjne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/TloTytulow.h"
#include "tests/support/UkladOkna.h"
#include "tests/support/Zrzut.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;

namespace {

// What a window is made from: the program's context, a contract of the
// generated branch and the opener.
struct TDoOkna {
    // The context of the main window opened in init.
    TKontekstProgramu& Kontekst;
    // The contract picked in init.
    std::int32_t ID_Umowy;
    // The main window, passed on by every factory as the parent.
    QWidget* Rodzic;
};
using TFabrykaOkna = std::function<std::unique_ptr<QWidget>(TDoOkna&)>;

// For windows built from the context and a parent.
template <typename T> TFabrykaOkna Okno() {
    return [](TDoOkna& d) { return std::make_unique<T>(d.Kontekst, d.Rodzic); };
}
// For windows whose constructor takes only the parent.
template <typename T> TFabrykaOkna OknoBezKontekstu() {
    return [](TDoOkna& d) { return std::make_unique<T>(d.Rodzic); };
}
// For windows built from the context's Baza member and a parent.
template <typename T> TFabrykaOkna OknoNaBazie() {
    return [](TDoOkna& d) { return std::make_unique<T>(d.Kontekst.Baza, d.Rodzic); };
}
// A window that shows the generated contract.
template <typename T> TFabrykaOkna OknoUmowy() {
    // ID_Umowy is set after construction and before the test shows the window.
    return [](TDoOkna& d) {
        auto o = std::make_unique<T>(d.Kontekst, d.Rodzic);
        o->ID_Umowy = d.ID_Umowy;
        return o;
    };
}

// The controls some windows place one over another on purpose.
const std::vector<testy::TZamierzoneNakrycie> kZamierzone = {};

// The first and the last day with an event of either kind.
std::pair<int, int> DniZdarzen(TDoOkna& d, TRodzajZdarzenia rodzaj, TRodzajZdarzenia czesciowa) {
    // Both queries share this tail, which matches events of either kind as mapped to their
    // database codes by RodzajZdarzeniaDoBazy.
    const std::string warunek = " FROM Zdarzenia WHERE RodzajZdarzenia IN (" +
                                std::to_string(RodzajZdarzeniaDoBazy(rodzaj)) + ", " +
                                std::to_string(RodzajZdarzeniaDoBazy(czesciowa)) + ")";
    // IFNULL makes a branch with no such event give 0 for both days rather than NULL.
    return {
        static_cast<int>(testy::Liczba(d.Kontekst.Baza.Polaczenie, "SELECT IFNULL(MIN(Data), 0)" + warunek)),
        static_cast<int>(testy::Liczba(d.Kontekst.Baza.Polaczenie, "SELECT IFNULL(MAX(Data), 0)" + warunek))};
}

// A report grid's columns: their widths, the one narrowed to Waska while the
// rows do not all show (-1: none), and the data rows' height.
struct TKolumnySiatki {
    // The expected width of each model column, in order.
    QList<int> Szerokosci;
    // An index into Szerokosci whose entry is replaced by Waska when the grid scrolls. It is -1
    // for a grid that must never scroll.
    int Zwezana;
    // The width the column takes when a vertical scroll bar is shown.
    int Waska;
    // The expected height of row 0.
    int WysokoscWiersza;
};

// The grids of a report window, in the order they are checked.
using TSiatkiOkna = std::function<std::vector<platforma::TSiatka*>(QWidget*)>;

// Gives the days grid first, then the events grid, matching the order of a row's kolumny list.
std::vector<platforma::TSiatka*> SiatkiDwupoziomowe(QWidget* okno) {
    // A static_cast, so this may only be used for windows of that type.
    auto* o = static_cast<TRaportDwupoziomowyForm*>(okno);
    return {o->SiatkaDni(), o->SiatkaZdarzen()};
}

// Whether each visible control lies inside its parent, down from rodzic;
// the controls built of parts of their own are not entered.
QStringList PozaRodzicem(const QWidget* rodzic) {
    // Collects every problem rather than stopping at the first, so one failure message shows them
    // all.
    QStringList bledy;
    // Only direct children are taken here, and depth comes from the recursive call below.
    for (const QWidget* w : rodzic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls and separate top-level windows are skipped together with everything
        // under them.
        if (w->isHidden() || w->isWindow()) {
            continue;
        }
        // Geometry is in parent coordinates, so it is compared with the parent's own rect(). For
        // example, a 100 x 20 child at (950, 660) reaches 1050, 680 and is reported outside 1009 x
        // 673.
        if (!rodzic->rect().contains(w->geometry())) {
            bledy << QString("%1 %2 at (%3, %4) %5 x %6 outside %7 x %8")
                         .arg(w->metaObject()->className(), w->objectName())
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(rodzic->width())
                         .arg(rodzic->height());
        }
        // Scroll areas are not entered, so their viewport and scroll bars are not checked against
        // them.
        if (qobject_cast<const QAbstractScrollArea*>(w) == nullptr) {
            bledy << PozaRodzicem(w);
        }
    }
    // An empty list means every visible control fits, down the whole tree.
    return bledy;
}

} // namespace

// Lets these types be carried in QTest data columns.
Q_DECLARE_METATYPE(TFabrykaOkna)
Q_DECLARE_METATYPE(TSiatkiOkna)
Q_DECLARE_METATYPE(TKolumnySiatki)

// Every window as a cashier first sees it, with the Tahoma of the workstation
// where it is installed: each caption, label, button text, column title and
// cell fits its control, no two controls lie over each other unless the
// window means them to, and the grids' titles stand on the flat fixed colour.
class TestUkladOkien : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // The connection used to open the main window in init and to close it in cleanup.
    TBaza baza;
    // Set anew in init. It is checked for null before any test uses it.
    TKredanaMainForm* glowne = nullptr;
    // Picked in init for windows that show a contract.
    std::int32_t umowa = 0;

private slots:
    void initTestCase() {
        // Generated once for the whole case. Every test reuses this data and reopens only the main
        // window.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{40, 300, 2, 2}, 5), stanowisko.Blad());
    }
    void init() {
        glowne = stanowisko.Otworz(baza);
        QVERIFY(glowne != nullptr);
        // Today as the program's clock gives it, so the contract picked is still open on the day
        // the windows show.
        const int dzis = glowne->Kontekst().Zegar.Dzisiaj();
        // MAX gives NULL when nothing matches, and IFNULL turns that into 0, which fails the check
        // below.
        umowa = static_cast<std::int32_t>(testy::Liczba(
            baza.Polaczenie, "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy WHERE DataZamkniecia<0 AND "
                             "MAX(DataZwrotu, DataOdroczenia)>=" +
                                 std::to_string(dzis)));
        QVERIFY(umowa > 0);
    }
    // Closing must succeed, or the test fails in cleanup.
    void cleanup() { QVERIFY(stanowisko.Zamknij(baza)); }
    // Removes the generated workstation once all tests have run.
    void cleanupTestCase() { stanowisko.Usun(); }

    // The windows are drawn in Tahoma wherever the workstation has it.
    void czcionkaTahoma() {
        // The check needs this font file, so without it the test is skipped rather than failed.
        if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
            QSKIP("fonts-wine is not installed");
        }
        // QFontInfo reports the face actually resolved rather than the family requested.
        QCOMPARE(QFontInfo(glowne->font()).family(), QString("Tahoma"));
        // The bold variant must resolve to the same face.
        QFont gruba = glowne->font();
        gruba.setBold(true);
        QCOMPARE(QFontInfo(gruba).family(), QString("Tahoma"));
        // The grids' column titles too, as the header paints them on its
        // viewport: the style sheet keeps a font set on a widget from its
        // children, so they fell back to the application's wider face.
        const auto siatki = glowne->findChildren<platforma::TSiatka*>();
        // The main window must have at least one grid, or the loop would check nothing.
        QVERIFY(!siatki.isEmpty());
        for (const platforma::TSiatka* s : siatki) {
            // Read from the header's viewport, where the titles are painted, and required to be
            // bold as well.
            const QFont tytuly = s->horizontalHeader()->viewport()->font();
            QVERIFY2(QFontInfo(tytuly).family() == "Tahoma" && tytuly.bold(), qPrintable(s->objectName()));
        }
    }

    // F12 opens the cash balance with its first row highlighted, before any
    // arrow key is pressed.
    void kasaZPierwszymWierszem() {
        // Filled in by the callback once the dialog opens. Both stay false if no dialog comes,
        // which fails the checks below.
        bool otwarty = false, wybrany = false;
        // Set up before the key press that opens the dialog.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* bilans = qobject_cast<TBilansForm*>(d);
            otwarty = bilans != nullptr;
            if (otwarty && QTest::qWaitForWindowActive(d) &&
                QTest::qWaitFor([&] { return bilans->CzyWynikPokazany(); })) {
                // The grid must have focus and row 0 selected without any key pressed in it.
                wybrany = bilans->DrawGridBilans->hasFocus() &&
                          bilans->DrawGridBilans->selectionModel()->isRowSelected(0);
                testy::ZapiszZrzut(d, "uklad-kasa-F12");
            }
            // The dialog is rejected whatever the checks found.
            d->reject();
        });
        QTest::keyClick(glowne, Qt::Key_F12);
        QVERIFY(otwarty);
        QVERIFY(wybrany);
    }

    // The forfeit, returns and stock-taking reports are report windows as
    // the buy-back is: 1009 x 673 and not to be resized, every control inside
    // it. Their grids keep their columns; where the rows do not all show, the
    // grid scrolls and the column that makes room for the scroll bar is
    // narrowed, the columns still all fitting beside it.
    void raportStalejWielkosci_data() {
        QTest::addColumn<TFabrykaOkna>("fabryka");
        QTest::addColumn<TSiatkiOkna>("siatki");
        QTest::addColumn<QList<TKolumnySiatki>>("kolumny");
        // Shared by both two-level reports: three day columns, the third narrowed from 328 to 310
        // when the days scroll, and rows 19 pixels high.
        const TKolumnySiatki dni{{322, 323, 328}, 2, 310, 19};
        // Every confiscation of the branch: the days, then "Razem" opened.
        QTest::newRow("TRaportKonfPrzewlStrataForm")
            << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
                   // The range runs from the first to the last confiscation day. The test needs
                   // more day rows than the grid shows.
                   auto o = std::make_unique<TRaportKonfPrzewlStrataForm>(d.Kontekst, d.Rodzic);
                   const auto [od, doDnia] =
                       DniZdarzen(d, TRodzajZdarzenia::Konfiskata, TRodzajZdarzenia::KonfiskataCzesciowa);
                   // The kind and the days are set before the window is shown, as the report
                   // chooser does.
                   o->UstawRodzajRaportu(TRodzajRaportuZdarzen::Konfiskaty, od, doDnia);
                   return o;
               })
            << TSiatkiOkna(SiatkiDwupoziomowe)
            << QList<TKolumnySiatki>{dni, {{123, 250, 250, 160, 188}, 4, 170, 62}};
        QTest::newRow("TRaportZwrotyForm")
            << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
                   // The same setup for returns, but the window takes only the range of days.
                   auto o = std::make_unique<TRaportZwrotyForm>(d.Kontekst, d.Rodzic);
                   const auto [od, doDnia] =
                       DniZdarzen(d, TRodzajZdarzenia::Zwrot, TRodzajZdarzenia::ZwrotCzesciowa);
                   o->UstawOkres(od, doDnia);
                   return o;
               })
            << TSiatkiOkna(SiatkiDwupoziomowe)
            << QList<TKolumnySiatki>{dni, {{121, 190, 100, 120, 100, 200, 138}, 6, 120, 62}};
        // Today's warehouse stock: the contracts over the totals by kind.
        QTest::newRow("TRaportRemanentForm")
            << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
                   // The totals grid must show all its rows, hence Zwezana -1 for it below.
                   auto o = std::make_unique<TRaportRemanentForm>(d.Kontekst, d.Rodzic);
                   o->UstawRodzajRaportu(d.Kontekst.Zegar.Dzisiaj(), 0);
                   return o;
               })
            << TSiatkiOkna([](QWidget* w) -> std::vector<platforma::TSiatka*> {
                   // The contracts grid first, then the totals grid, matching the order of the
                   // kolumny list.
                   auto* r = static_cast<TRaportRemanentForm*>(w);
                   return {r->DrawGridRaport, r->DrawGridSuma};
               })
            << QList<TKolumnySiatki>{{{50, 85, 174, 80, 80, 90, 90, 64, 254}, 8, 236, 19},
                                     {{195, 194, 194, 194, 194}, -1, 0, 19}};
    }
    void raportStalejWielkosci() {
        QFETCH(TFabrykaOkna, fabryka);
        QFETCH(TSiatkiOkna, siatki);
        QFETCH(QList<TKolumnySiatki>, kolumny);
        // The window is parented to the main window and deleted by the unique_ptr when the test
        // ends.
        TDoOkna doOkna{glowne->Kontekst(), umowa, glowne};
        const std::unique_ptr<QWidget> okno = fabryka(doOkna);
        okno->show();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        // Equal size, minimum and maximum mean the window cannot be resized.
        const QSize rozmiar(1009, 673);
        QCOMPARE(okno->size(), rozmiar);
        QCOMPARE(okno->minimumSize(), rozmiar);
        QCOMPARE(okno->maximumSize(), rozmiar);
        // Every visible control must lie inside its parent, down the whole tree.
        const QStringList poza = PozaRodzicem(okno.get());
        QVERIFY2(poza.isEmpty(), qPrintable("\n" + poza.join('\n')));

        const std::vector<platforma::TSiatka*> lista = siatki(okno.get());
        // Each grid needs exactly one expected column set.
        QCOMPARE(static_cast<qsizetype>(lista.size()), kolumny.size());
        // Loaded after the first activation, with more rows than it shows.
        QTRY_VERIFY(lista[0]->model()->rowCount() > lista[0]->IloscWidocznychWierszy());
        for (std::size_t i = 0; i < lista.size(); ++i) {
            platforma::TSiatka* siatka = lista[i];
            const TKolumnySiatki& k = kolumny[static_cast<qsizetype>(i)];
            // Only the events grid of a two-level report needs a level change first, to fill it.
            if (auto* dwupoziomowy = qobject_cast<TRaportDwupoziomowyForm*>(okno.get());
                dwupoziomowy != nullptr && siatka == dwupoziomowy->SiatkaZdarzen()) {
                // "Razem": the events of the whole range.
                dwupoziomowy->SiatkaDni()->WybierzWiersz(0);
                QTest::keyClick(dwupoziomowy->SiatkaDni(), Qt::Key_Return);
                // Return on row 0 must switch the report to its events level.
                QCOMPARE(dwupoziomowy->Poziom(), TPoziomRaportu::Zdarzenia);
            }
            QVERIFY(siatka->isVisible());
            // This is the sum of every row's height. Above the viewport height it means not all
            // rows show.
            int wysokosc = 0;
            for (int w = 0; w < siatka->model()->rowCount(); ++w) {
                wysokosc += siatka->rowHeight(w);
            }
            // For example, 30 rows of 19 pixels give 570, more than a 500-pixel viewport, so the
            // grid scrolls.
            const bool przewijana = wysokosc > siatka->viewport()->height();
            // The totals by kind show every row.
            QVERIFY(k.Zwezana >= 0 || !przewijana);
            // Shown or hidden once the grid has laid out its new rows.
            QTRY_COMPARE(siatka->verticalScrollBar()->isVisible(), przewijana);
            // The expected widths, with the narrowed entry swapped in when the grid scrolls. For
            // example, the day grid expects 322, 323, 310 instead of 322, 323, 328.
            QList<int> oczekiwane = k.Szerokosci;
            if (przewijana) {
                oczekiwane[k.Zwezana] = k.Waska;
            }
            QList<int> jest;
            int szerokosc = 0;
            for (int c = 0; c < siatka->model()->columnCount(); ++c) {
                jest << siatka->columnWidth(c);
                szerokosc += siatka->columnWidth(c);
            }
            // Every column's width must match, so a widened or an extra column fails here.
            QCOMPARE(jest, oczekiwane);
            // Only row 0 is measured for the row height.
            QCOMPARE(siatka->rowHeight(0), k.WysokoscWiersza);
            // The columns together must fit within the viewport, beside the scroll bar when it
            // shows.
            QVERIFY2(szerokosc <= siatka->viewport()->width(),
                     qPrintable(
                         QString("%1 px of columns in %2").arg(szerokosc).arg(siatka->viewport()->width())));
            // One screenshot per grid, named by the data tag and the grid's index.
            testy::ZapiszZrzut(okno.get(),
                               QString("stala-wielkosc-%1-%2").arg(QTest::currentDataTag()).arg(i));
        }
    }

    void oknoMiesciSie_data() {
        QTest::addColumn<TFabrykaOkna>("fabryka");
        // An empty factory stands for the main window itself.
        QTest::newRow("TKredanaMainForm") << TFabrykaOkna{};
        QTest::newRow("TBilansForm") << Okno<TBilansForm>();
        QTest::newRow("TBilansDzienForm") << Okno<TBilansDzienForm>();
        QTest::newRow("TBilansWielodniowyForm") << Okno<TBilansWielodniowyForm>();
        QTest::newRow("TKPKWForm") << Okno<TKPKWForm>();
        QTest::newRow("TKPKWSzczegolyForm") << Okno<TKPKWSzczegolyForm>();
        // This constructor takes an extra argument, passed here as 1.
        QTest::newRow("TKPKWHasloForm") << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
            return std::make_unique<TKPKWHasloForm>(d.Kontekst, 1, d.Rodzic);
        });
        QTest::newRow("TEdycjaKPKWForm") << Okno<TEdycjaKPKWForm>();
        QTest::newRow("TDataForm") << Okno<TDataForm>();
        QTest::newRow("TEdycjaUpowaznionyForm") << OknoUmowy<TEdycjaUpowaznionyForm>();
        QTest::newRow("TKalkulatorForm") << Okno<TKalkulatorForm>();
        // A new contract for the client of the generated one.
        QTest::newRow("TNowaUmowaForm") << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
            auto o = std::make_unique<TNowaUmowaForm>(d.Kontekst, d.Rodzic);
            // The client is read from the picked contract, so the form opens for an existing
            // client.
            o->ID_Klienta = static_cast<std::int32_t>(
                testy::Liczba(d.Kontekst.Baza.Polaczenie,
                              "SELECT ID_Klienta FROM Umowy WHERE ID_Umowy=" + std::to_string(d.ID_Umowy)));
            return o;
        });
        QTest::newRow("TPowodUsunieciaUmowyForm") << OknoBezKontekstu<TPowodUsunieciaUmowyForm>();
        QTest::newRow("TZmianaKwotyUmowyForm") << OknoUmowy<TZmianaKwotyUmowyForm>();
        QTest::newRow("TZmianaOprocentowaniaForm") << OknoBezKontekstu<TZmianaOprocentowaniaForm>();
        QTest::newRow("TZmianaRodzajuMasyOpisuPrzedmiotuForm")
            << OknoUmowy<TZmianaRodzajuMasyOpisuPrzedmiotuForm>();
        QTest::newRow("TZmianaWarunkowUmowyForm") << OknoUmowy<TZmianaWarunkowUmowyForm>();
        QTest::newRow("TLogowanieForm") << OknoBezKontekstu<TLogowanieForm>();
        QTest::newRow("TZatwierdzenieTransakcjiForm") << OknoBezKontekstu<TZatwierdzenieTransakcjiForm>();
        QTest::newRow("TObslugaUmowyForm") << OknoUmowy<TObslugaUmowyForm>();
        QTest::newRow("TOdbiorForm") << OknoUmowy<TOdbiorForm>();
        QTest::newRow("TOdbiorCzesciowyForm") << OknoUmowy<TOdbiorCzesciowyForm>();
        QTest::newRow("TOdroczenieForm") << OknoUmowy<TOdroczenieForm>();
        QTest::newRow("TPrzedluzenieForm") << OknoUmowy<TPrzedluzenieForm>();
        QTest::newRow("TOplatyForm") << OknoUmowy<TOplatyForm>();
        QTest::newRow("TOprocentowanieForm") << Okno<TOprocentowanieForm>();
        QTest::newRow("TOprocentowanieIloscDniForm") << OknoBezKontekstu<TOprocentowanieIloscDniForm>();
        QTest::newRow("TOprocentowanieKwotaUmowyForm") << OknoBezKontekstu<TOprocentowanieKwotaUmowyForm>();
        QTest::newRow("TOprocentowanieProcentForm") << OknoBezKontekstu<TOprocentowanieProcentForm>();
        QTest::newRow("TFakturaWyborForm") << OknoBezKontekstu<TFakturaWyborForm>();
        QTest::newRow("TFakturaWyborWydrukuForm") << OknoBezKontekstu<TFakturaWyborWydrukuForm>();
        QTest::newRow("TFakturaVATMarzaPozycjaForm") << OknoNaBazie<TFakturaVATMarzaPozycjaForm>();
        QTest::newRow("TFirmaForm") << OknoNaBazie<TFirmaForm>();
        QTest::newRow("TFirmyForm") << OknoNaBazie<TFirmyForm>();
        QTest::newRow("TListaFakturForm") << OknoNaBazie<TListaFakturForm>();
        QTest::newRow("TUstawieniaFakturForm") << Okno<TUstawieniaFakturForm>();
        QTest::newRow("TZnajdzFirmeForm") << OknoBezKontekstu<TZnajdzFirmeForm>();
        QTest::newRow("THistoriaUmowyForm") << OknoUmowy<THistoriaUmowyForm>();
        QTest::newRow("TUmowaForm") << OknoUmowy<TUmowaForm>();
        QTest::newRow("TUmowyKlientaWyborForm") << OknoBezKontekstu<TUmowyKlientaWyborForm>();
        QTest::newRow("THasloForm") << Okno<THasloForm>();
        QTest::newRow("TKasjerForm") << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
            // An empty operation-description setter is passed.
            return std::make_unique<TKasjerForm>(d.Kontekst, TUstawOpisOperacji{}, d.Rodzic);
        });
        QTest::newRow("TKasjerzyForm") << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
            // Built the same way as the single cashier window.
            return std::make_unique<TKasjerzyForm>(d.Kontekst, TUstawOpisOperacji{}, d.Rodzic);
        });
        QTest::newRow("TKlienciForm") << Okno<TKlienciForm>();
        QTest::newRow("TKlientZnajdzForm") << Okno<TKlientZnajdzForm>();
        QTest::newRow("TPodgladUmowyForm") << OknoBezKontekstu<TPodgladUmowyForm>();
        QTest::newRow("TStawkiFiskalneForm") << Okno<TStawkiFiskalneForm>();
        QTest::newRow("TFirmaPCCForm") << Okno<TFirmaPCCForm>();
        QTest::newRow("TPrzedzialForm") << OknoBezKontekstu<TPrzedzialForm>();
        QTest::newRow("TRaportFakturyVATMarzaForm") << Okno<TRaportFakturyVATMarzaForm>();
        // The report chooser gives the window its kind and days before it
        // shows it: here the confiscations of the last day that has one.
        QTest::newRow("TRaportKonfPrzewlStrataForm") << TFabrykaOkna(
            [](TDoOkna& d) -> std::unique_ptr<QWidget> {
                auto o = std::make_unique<TRaportKonfPrzewlStrataForm>(d.Kontekst, d.Rodzic);
                // IFNULL gives 0 when there is no confiscation, and the report is then set to day
                // 0 at both ends.
                const int dzien = static_cast<int>(testy::Liczba(
                    d.Kontekst.Baza.Polaczenie,
                    "SELECT IFNULL(MAX(Data), 0) FROM Zdarzenia WHERE RodzajZdarzenia IN (" +
                        std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Konfiskata)) + ", " +
                        std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::KonfiskataCzesciowa)) + ")"));
                // The same day for both ends, unlike the full range used in raportStalejWielkosci.
                o->UstawRodzajRaportu(TRodzajRaportuZdarzen::Konfiskaty, dzien, dzien);
                return o;
            });
        QTest::newRow("TRaportKosztyForm") << Okno<TRaportKosztyForm>();
        QTest::newRow("TRaportKosztyWielodniowyForm") << Okno<TRaportKosztyWielodniowyForm>();
        QTest::newRow("TRaportKsiegowoscForm") << Okno<TRaportKsiegowoscForm>();
        QTest::newRow("TRaportOdkupForm") << Okno<TRaportOdkupForm>();
        QTest::newRow("TRaportPCCForm") << Okno<TRaportPCCForm>();
        QTest::newRow("TRaportPodsumowanieForm") << Okno<TRaportPodsumowanieForm>();
        QTest::newRow("TRaportPrzychodForm") << Okno<TRaportPrzychodForm>();
        QTest::newRow("TRaportPrzychodWielodniowyForm") << Okno<TRaportPrzychodWielodniowyForm>();
        QTest::newRow("TRaportRemanentForm") << Okno<TRaportRemanentForm>();
        QTest::newRow("TRaportRodzajForm") << Okno<TRaportRodzajForm>();
        QTest::newRow("TRaportSprzedazVATMarzaForm") << Okno<TRaportSprzedazVATMarzaForm>();
        QTest::newRow("TRaportUmowyForm") << Okno<TRaportUmowyForm>();
        QTest::newRow("TRaportZwrotyForm") << Okno<TRaportZwrotyForm>();
        QTest::newRow("TSzukanieUmowForm") << Okno<TSzukanieUmowForm>();
        QTest::newRow("TTytulRaportuForm") << OknoBezKontekstu<TTytulRaportuForm>();
        QTest::newRow("TSprzedazCzesciowaForm") << OknoUmowy<TSprzedazCzesciowaForm>();
        QTest::newRow("TSprzedazCzesciowaPrzedmiotForm") << OknoUmowy<TSprzedazCzesciowaPrzedmiotForm>();
        QTest::newRow("TUstawieniaForm") << Okno<TUstawieniaForm>();
        QTest::newRow("TUstawieniaAdministracyjneForm")
            << TFabrykaOkna([](TDoOkna& d) -> std::unique_ptr<QWidget> {
                   // Built with the context and the parent, as Okno would build it.
                   return std::make_unique<TUstawieniaAdministracyjneForm>(d.Kontekst, d.Rodzic);
               });
    }
    void oknoMiesciSie() {
        QFETCH(TFabrykaOkna, fabryka);
        TDoOkna doOkna{glowne->Kontekst(), umowa, glowne};
        // Owns the window when a factory built one, and stays empty for the main window.
        std::unique_ptr<QWidget> wlasne;
        QWidget* okno = glowne;
        // An empty std::function tests false, which selects the main-window branch.
        if (fabryka) {
            wlasne = fabryka(doOkna);
            okno = wlasne.get();
            okno->show();
            // The window must become active before the wait and the checks below.
            QVERIFY(QTest::qWaitForWindowActive(okno));
        } else {
            // The main window is checked with the picked contract shown.
            QVERIFY(testy::PokazUmowe(*glowne, baza, umowa));
        }
        // A short wait lets pending layout and paint events run before the screenshot and the
        // checks.
        QTest::qWait(50);
        // The screenshot is saved before the checks, so it exists even when a check fails.
        testy::ZapiszZrzut(okno, QString("uklad-") + QTest::currentDataTag());
        // The overlaps listed in kZamierzone are allowed. The list is empty, so any overlap counts
        // as an error.
        const QStringList bledy = testy::BledyUkladu(okno, kZamierzone) + testy::BledyTlaTytulow(okno);
        // All layout and title-background problems are reported together, one per line.
        QVERIFY2(bledy.isEmpty(), qPrintable("\n" + bledy.join('\n')));
    }
};

KREDANA_TEST_QT(TestUkladOkien);
#include "TestUkladOkien.moc"
