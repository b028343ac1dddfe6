/*
 * Runs the PCC path from the main window of a generated test branch by key presses only: Ctrl+R
 * opens the report-kind dialog, PCC and a start day are chosen, the report lists the liable
 * contracts and F9 prints their declarations through the program's own form printer into a print
 * sink. Expected values come from the database: UmowyOstatnichDni picks the latest grant days,
 * whose first day becomes the period start, and DodajFirme stores a company taxpayer. Each dialog
 * is met by a handler registered before the key that opens it, nested inside the handler of the
 * dialog that owns it. After the windows close, each printed form is checked line by line against
 * its contract.
 */
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/DatyQt.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/WyborDaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/FormularzPCC3.h"
#include "reports/DeklaracjaPCC3.h"
#include "reports/RodzajRaportu.h"
#include "reports/ui/uRaportPCC.h"
#include "reports/ui/uRaportRodzaj.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// A key as the cashier presses it: to whatever has the focus.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Sending to the focus widget makes the test depend on the form's own focus handling, as a key
    // from the keyboard would; the active window takes it when nothing has focus.
    QWidget* cel = QApplication::focusWidget();
    if (cel == nullptr) {
        cel = QApplication::activeWindow();
    }
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// A contract the declarations are due for, as the database holds it.
struct TUmowaPCC {
    std::int32_t Id = 0;
    int Dzien = 0;
    std::int64_t Kwota = 0; // x 1,000,000
};

// Whole zlote, halves up, thousands apart, as the form shows an amount.
std::string KwotaNaFormularzu(std::int64_t kwota) {
    // Adding half a million before dividing rounds halves up: 12345670000 (12345,67 zł) becomes
    // 12346. A space goes before each digit with a multiple of three digits after it, so 12346
    // prints as 12 346,00.
    const std::string zl = std::to_string((kwota + 500'000) / 1'000'000);
    std::string wynik;
    for (std::size_t i = 0; i < zl.size(); ++i) {
        if (i > 0 && (zl.size() - i) % 3 == 0) {
            wynik += ' ';
        }
        wynik += zl[i];
    }
    return wynik + ",00";
}

std::string DataNaFormularzu(int dzien) {
    // Formats a day as the form prints it, such as 05-06-2024.
    return DataZDnia(dzien).toString("dd-MM-yyyy").toStdString();
}

bool MaWiersz(const std::vector<std::string>& tekst, const std::string& wiersz) {
    // The line must match whole, so a value with anything after it fails.
    return std::find(tekst.begin(), tekst.end(), wiersz) != tekst.end();
}

} // namespace

// The PCC report reached from the main window and its declarations printed
// by keys alone on a dot-matrix workstation through the real form printer.
class TestRaportPCCZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Built once for all tests in initTestCase; each test opens and closes the main window over
    // it.
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    // A company, kind 2, with a REGON and a representative, so page 2 is signed by ANNA NOWAK and
    // the person boxes 65 to 67 stay empty.
    void DodajFirme() {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO FirmaPCC (RodzajFirmy, ImieINazwisko_NazwaPelna, DataUrodzenia_REGON, "
                "ImieOjcaMatki_NazwaSkrocona, Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NRDomu, NRLokalu, "
                "Miasto, Kod, Poczta, US, NazwiskoOsobyReprezentujacej, ImieOsobyReprezentujacej) VALUES "
                "(2, :par_Nazwa, '123456785', 'LOMBARD', 'POLSKA', 'ŚLĄSKIE', 'GLIWICE', 'GLIWICE', "
                "'ZWYCIĘSTWA', '12', '3', 'GLIWICE', '44-100', 'GLIWICE', 'URZĄD SKARBOWY W GLIWICACH', "
                "'NOWAK', 'ANNA')");
        q.Ustaw(":par_Nazwa", "LOMBARD POD ZEGAREM SP. Z O.O.");
        q.Wykonaj();
    }

    // The liable contracts of the latest grant days reaching back until two
    // are held; od: the first of those days.
    std::vector<TUmowaPCC> UmowyOstatnichDni(int& od) {
        std::vector<TUmowaPCC> wszystkie;
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("SELECT ID_Umowy, DataUdzielenia, Kwota FROM Umowy WHERE TypUmowy=:par_Typ "
                "AND Kwota>=:par_Prog ORDER BY DataUdzielenia DESC, ID_Umowy");
        q.Ustaw(":par_Typ", static_cast<std::int64_t>(TypUmowyDoBazy(TTypUmowy::KupnoOdkup)));
        q.Ustaw(":par_Prog", std::int64_t{1'000'500'000});
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            wszystkie.push_back({static_cast<std::int32_t>(q.Pole(0).JakoInt()),
                                 static_cast<int>(q.Pole(1).JakoInt()), q.Pole(2).JakoInt()});
        }
        std::vector<TUmowaPCC> wynik;
        for (const TUmowaPCC& u : wszystkie) {
            // A day is left only where it changes, so whole days are taken: days 12,12,12,10 keep
            // the three of day 12; days 12,10,10,9 keep 12,10,10. The report from od to today then
            // lists exactly these IDs.
            if (wynik.size() >= 2 && u.Dzien != wynik.back().Dzien) {
                break;
            }
            wynik.push_back(u);
        }
        // od is the oldest day kept, 0 when the branch has no liable contract.
        od = wynik.empty() ? 0 : wynik.back().Dzien;
        return wynik;
    }

private slots:
    void initTestCase() {
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{60, 400, 2, 2}, 27);
        // QVERIFY2 shows the generator's message when building the branch failed.
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        // A no-op handler keeps a termination request from ending the test run; cleanup checks
        // none is pending and removes the handler.
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
        platforma::UstawObslugeZakonczenia({});
    }
    void cleanupTestCase() { oddzial.reset(); }

    // CTRL+R, "PCC", the first day typed, Enter: the period's liable
    // contracts; F9 on a dot-matrix workstation asks for A4 paper and the
    // fill date, then each contract's declaration comes out of the form
    // printer with its grant day, its amount and the taxpayer; ESC twice
    // goes back to the main window and the declaration file is gone.
    void deklaracjeZOknaGlownego() {
        DodajFirme();
        int od = 0;
        const std::vector<TUmowaPCC> umowy = UmowyOstatnichDni(od);
        // The loop keeps at least two contracts whenever two exist, so fewer means the branch
        // itself has too few.
        QVERIFY2(umowy.size() >= 2, "the branch has too few liable contracts");
        std::set<std::int32_t> oczekiwane;
        int ostatniDzien = 0;
        for (const TUmowaPCC& u : umowy) {
            oczekiwane.insert(u.Id);
            // ostatniDzien is the newest grant day, the earliest fill date the form allows.
            ostatniDzien = std::max(ostatniDzien, u.Dzien);
        }
        TKontekstProgramu& kontekst = okno->Kontekst();
        const int dzis = kontekst.Zegar.Dzisiaj();
        // Printer kind 1 makes F9 ask the A4 question first.
        kontekst.UstawieniaLokalne.RodzajDrukarki = 1;
        kontekst.Konfiguracja.FirmaNIP = "631-200-45-17";
        const int wypelnienie = ostatniDzien; // the earliest day allowed

        testy::TSinkTestowy sink;
        std::vector<TUmowaRaportuPCC> lista;
        bool pcc = false;
        // Handler for the report-kind dialog Ctrl+R opens below; everything up to the closing of
        // the report runs inside it.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* wybor = qobject_cast<TRaportRodzajForm*>(d);
            QVERIFY(wybor != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Down from the initial choice selects the PCC option.
            Klawisz(Qt::Key_Down);
            QVERIFY(wybor->RadioButtony[static_cast<std::size_t>(TRodzajRaportu::PCC)]->isChecked());
            // F1 opens the start date's calendar and Escape closes only the calendar, leaving the
            // focus in the start date for typing.
            Klawisz(Qt::Key_F1);
            QTRY_VERIFY(wybor->DateTimePickerOd->CzyKalendarzOtwarty());
            Klawisz(Qt::Key_Escape);
            QTRY_VERIFY(!wybor->DateTimePickerOd->CzyKalendarzOtwarty());
            QVERIFY(wybor->DateTimePickerOd->hasFocus());
            // Typed as yyyyMMdd digits; the end date stays at today.
            testy::Wpisz(DataZDnia(od).toString("yyyyMMdd"));
            QCOMPARE(DzienZDaty(wybor->DateTimePickerOd->date()), od);
            QCOMPARE(DzienZDaty(wybor->DateTimePickerDo->date()), dzis);
            testy::ZapiszZrzut(wybor, "pcc-wybor-okresu");

            platforma::OczekujOkna([&](QDialog* d2) {
                auto* raport = qobject_cast<TRaportPCCForm*>(d2);
                QVERIFY(raport != nullptr);
                pcc = true;
                QVERIFY(QTest::qWaitForWindowActive(raport));
                QTRY_VERIFY(!raport->Raport().NaglowekWydruku.empty());
                // Copied out so the prints can be checked after the windows have closed.
                lista = raport->Raport().ListaUmow;
                std::set<std::int32_t> id;
                for (const TUmowaRaportuPCC& u : lista) {
                    id.insert(u.ID_Umowy);
                }
                QCOMPARE(id, oczekiwane);
                testy::ZapiszZrzut(raport, "pcc-z-okna-glownego");
                // The program's own form printer onto the sink; only the
                // question whether the system lists a printer is answered
                // here, as that one asks the system past any sink.
                raport->UstawDrukarkePCC3(PrintPCC3, [] { return true; });

                // Queued in the order they appear: the paper question, then the notice of the
                // range from ostatniDzien to today.
                skrypt::DodajOdpowiedz(QString::fromUtf8(kPytaniePapierA4), platforma::Odpowiedz::Tak);
                skrypt::DodajOdpowiedz(QString::fromUtf8("UWAGA: Data wypełnienia deklaracji musi być od: ") +
                                       QString::fromStdString(DataNaTekst(ostatniDzien)) +
                                       " do: " + QString::fromStdString(DataNaTekst(dzis)) + ".");
                platforma::OczekujOkna([&](QDialog* d3) {
                    auto* data = qobject_cast<TDataForm*>(d3);
                    QVERIFY(data != nullptr);
                    QVERIFY(QTest::qWaitForWindowActive(data));
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(data->EditData));
                    // A fresh form offers today; each character is erased by Backspace before the
                    // earliest allowed day is typed.
                    QCOMPARE(data->EditData->text(), QString::fromStdString(DataNaTekst(dzis)));
                    for (qsizetype k = data->EditData->text().size(); k > 0; --k) {
                        Klawisz(Qt::Key_Backspace);
                    }
                    testy::Wpisz(QString::fromStdString(DataNaTekst(wypelnienie)));
                    Klawisz(Qt::Key_Return);
                });
                Klawisz(Qt::Key_F9);
                // All handlers were used and the report is again the active modal window; Escape
                // closes it and returns to the kind dialog.
                QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
                QCOMPARE(QApplication::activeModalWidget(), raport);
                Klawisz(Qt::Key_Escape);
            });
            // Return opens the report; this call comes back only after the report handler has
            // closed it.
            Klawisz(Qt::Key_Return);
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            Klawisz(Qt::Key_Escape);
        });
        // Ctrl+R opens the kind dialog; the whole handler chain above runs before this call
        // returns.
        QTest::keyClick(okno, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(pcc);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(platforma::IloscOtwartychModalnych(), 0);
        // The declaration file written for printing is gone once everything has closed.
        QVERIFY(!std::filesystem::exists(
            std::filesystem::symlink_status(oddzial->Folder() / kPlikDeklaracjiPCC3)));

        // One two-page form for each listed contract, in the list's order.
        QCOMPARE(sink->Wydruki.size(), lista.size());
        testy::ZapiszStronyWydruku(*sink, "pcc-formularz");
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const auto& w = sink->Wydruki[i];
            QCOMPARE(w.Tytul, std::string("Kredana - Deklaracja PCC-3"));
            QCOMPARE(w.Strony.size(), std::size_t{2});
            // The contract is found by ID, as the prints follow the report's order, not the
            // query's.
            const auto u = std::find_if(umowy.begin(), umowy.end(),
                                        [&](const TUmowaPCC& x) { return x.Id == lista[i].ID_Umowy; });
            QVERIFY(u != umowy.end());
            const auto& s1 = w.Strony[0].Tekst;
            const auto& s2 = w.Strony[1].Tekst;
            // Page 1: the NIP set above, the grant day, the company with its REGON, the office,
            // the amount in whole zlote and the start of the field 24 description.
            for (const std::string& wiersz : std::vector<std::string>{
                     "1: 631-200-45-17", "4: " + DataNaFormularzu(u->Dzien),
                     "9: LOMBARD POD ZEGAREM SP. Z O.O., REGON 123456785", "5: URZĄD SKARBOWY W GLIWICACH",
                     "27: " + KwotaNaFormularzu(u->Kwota),
                     "24: UMOWA NR: " + lista[i].NumerRokTekst + ", KUPNO PRZEDMIOTU(ÓW):"}) {
                QVERIFY2(MaWiersz(s1, wiersz), wiersz.c_str());
            }
            // A company signs through its representative; the natural
            // person's boxes stay empty. The tax is two per cent.
            for (const std::string& wiersz : std::vector<std::string>{
                     "47: " + KwotaNaFormularzu(u->Kwota / 50), "65: ", "66: ", "67: ", "69: ANNA",
                     "70: NOWAK", "71: " + DataNaFormularzu(wypelnienie)}) {
                QVERIFY2(MaWiersz(s2, wiersz), wiersz.c_str());
            }
        }
        // After the report the main window holds no current contract.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        testy::ZapiszZrzut(okno, "okno-glowne-po-pcc");
    }
};

KREDANA_TEST_QT(TestRaportPCCZOknaGlownego);

#include "TestRaportPCCZOknaGlownego.moc"
