/*
 * Opens a set of forms on a fresh program context and checks, for each one, that a chosen grid has
 * rows 19 pixels high and a title row of the same height. Each data row pairs a factory that
 * builds the window from the context with a column title. SiatkaZKolumna finds the grid carrying
 * that title, so forms with several grids are told apart by the title alone. init builds the
 * workstation before each row, and cleanup drops it only after the window, which is local to the
 * test body, has already been destroyed.
 */
#include "cash/ui/uBilansDzien.h"
#include "cash/ui/uBilansWielodniowy.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uOdbior.h"
#include "invoices/ui/uListaFaktur.h"
#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"
#include "reports/ui/uRaportKosztyWielodniowy.h"
#include "reports/ui/uRaportKsiegowosc.h"
#include "reports/ui/uRaportPodsumowanie.h"
#include "reports/ui/uRaportPrzychod.h"
#include "reports/ui/uRaportRemanent.h"
#include "reports/ui/uRaportUmowy.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"

#include <QHeaderView>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;

namespace {

using TFabrykaOkna = std::function<std::unique_ptr<QWidget>(TKontekstProgramu&)>;

// Wraps a form whose constructor takes the whole context into a factory; forms built otherwise, or
// needing setup first, are written out as lambdas in the data table.
template <typename T> TFabrykaOkna Okno() {
    return [](TKontekstProgramu& k) { return std::make_unique<T>(k); };
}

// The grid of the window that has a column of that title.
platforma::TSiatka* SiatkaZKolumna(QWidget* okno, const QString& tytul) {
    // Searches grids in findChildren order and returns the first whose horizontal header shows the
    // title as display text; if no grid has it the result is nullptr, which the test then fails
    // on.
    for (platforma::TSiatka* s : okno->findChildren<platforma::TSiatka*>()) {
        for (int k = 0; k < s->model()->columnCount(); ++k) {
            if (s->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString() == tytul) {
                return s;
            }
        }
    }
    return nullptr;
}

} // namespace

// Registers the factory type with Qt's meta-type system, which QTest::addColumn and QFETCH need in
// order to carry it through the data table.
Q_DECLARE_METATYPE(TFabrykaOkna)

// Grids whose rows are 19 pixels high and whose title row has no height of
// its own: the title row is as high as the rows.
class TestWierszeTytulow : public QObject {
    Q_OBJECT
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;

private slots:
    void init() {
        stanowisko = std::make_unique<testy::TStanowiskoOkna>();
        // Stops the row with the workstation's own message when it could not make a context.
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
    }
    void cleanup() { stanowisko.reset(); }

    void tytulyJakWiersze_data() {
        QTest::addColumn<TFabrykaOkna>("fabryka");
        QTest::addColumn<QString>("kolumna");
        // The invoice list is built from the database alone, not from the whole context.
        QTest::newRow("lista faktur") << TFabrykaOkna([](TKontekstProgramu& k) -> std::unique_ptr<QWidget> {
            return std::make_unique<TListaFakturForm>(k.Baza);
        }) << "Numer faktury";
        QTest::newRow("lista umów, sumy") << Okno<TRaportUmowyForm>() << "Średnio za 1 umowę";
        QTest::newRow("podsumowanie") << TFabrykaOkna([](TKontekstProgramu& k) -> std::unique_ptr<QWidget> {
            auto o = std::make_unique<TRaportPodsumowanieForm>(k);
            const int dzis = k.Zegar.Dzisiaj();
            // Chooses a buyback report from today to today, with TPoziomRaportu::Brak, before the
            // grid is looked up.
            o->UstawRodzajRaportu(TRodzajRaportuZdarzen::Odkup, dzis, dzis, TPoziomRaportu::Brak);
            return o;
        }) << "Kwota odkupu";
        QTest::newRow("remanent, wiersze") << Okno<TRaportRemanentForm>() << "Kw. pozostała";
        QTest::newRow("remanent, sumy") << Okno<TRaportRemanentForm>() << "Kwota pozostała";
        QTest::newRow("zdarzenia umowy") << Okno<TOdbiorForm>() << "Zdarzenie";
        QTest::newRow("bilans dzienny") << Okno<TBilansDzienForm>() << "Komentarz / Opis";
        QTest::newRow("bilans wielodniowy") << Okno<TBilansWielodniowyForm>() << "K. - początek";
        QTest::newRow("księgowość, przychód") << Okno<TRaportKsiegowoscForm>() << "PRZYCHÓD NETTO";
        QTest::newRow("przychód, sumy") << Okno<TRaportPrzychodForm>() << "Marża brutto";
        QTest::newRow("koszty wielodniowe")
            << Okno<TRaportKosztyWielodniowyForm>() << "Koszty (um. Kupno-Odkup)";
    }
    void tytulyJakWiersze() {
        QFETCH(TFabrykaOkna, fabryka);
        QFETCH(QString, kolumna);
        const std::unique_ptr<QWidget> okno = fabryka(*stanowisko->kontekst);
        platforma::TSiatka* siatka = SiatkaZKolumna(okno.get(), kolumna);
        QVERIFY(siatka != nullptr);
        QCOMPARE(siatka->verticalHeader()->defaultSectionSize(), 19);
        // A header that also holds a fixed totals row keeps its titles as high.
        const auto* naglowek = qobject_cast<platforma::TNaglowekSiatki*>(siatka->horizontalHeader());
        QCOMPARE(naglowek ? naglowek->WysokoscTytulow() : siatka->horizontalHeader()->height(), 19);
    }
};

KREDANA_TEST_QT(TestWierszeTytulow);
#include "TestWierszeTytulow.moc"
