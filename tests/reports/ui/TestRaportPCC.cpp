/*
 * Drives the PCC report window through its grid, its comment editor and its declaration printing,
 * against a small branch built by TOddzialPCC whose contracts fix every expected number. Each test
 * builds the fixture, makes a TRaportPCCForm over its context and sets the period with UstawOkres.
 * It then hands Pokaz a body that runs once the modal form is active and loaded. Dialogs the form
 * raises are met by answers queued through skrypt::DodajOdpowiedz or by handlers registered with
 * OczekujOkna (WpiszDaty for the fill-date window). Both must be in place before the key that
 * opens them, since the form's modal loop runs inside that key press. TDrukarkaTestowa stands in
 * for the declaration printer, and Wartosc reads single fields back out of the files it kept.
 */
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/StronaKodowa.h"
#include "core/Wersja.h"
#include "core/Zegar.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/DeklaracjaPCC3.h"
#include "reports/ui/uRaportPCC.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The report's today in every test; the contracts are granted 5, 3 and 1 days before it, so a
// period ending here holds them all, while a period of this day alone holds none of them.
const int kDzien = NumerDnia(2024, 6, 10);

// Three Kupno-Odkup contracts liable to the tax, granted on three days, one
// with a comment; a Przechowanie and a contract under the threshold that
// are not listed; the taxpayer row when asked for, its tax office stored
// with a line break.
struct TOddzialPCC : testy::TStanowiskoOkna {

    // Passing kDzien + 0.5 puts the clock at midday of kDzien; every test checks kontekst straight
    // after construction, as the constructor simply stops without one.
    explicit TOddzialPCC(bool zFirma = true) : TStanowiskoOkna(kDzien + 0.5) {
        if (!kontekst) {
            return;
        }
        kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "", "", ""};
        kontekst->Konfiguracja.FirmaNIP = "796-100-20-30";
        const int ko = TypUmowyDoBazy(TTypUmowy::KupnoOdkup);
        // Amounts are in grosze: 200000 is 2000,00 zł. The three liable contracts give the PCC
        // column 40,00, 247,00 and 20,00, two per cent in whole zlote (12345,67 gives 246,91,
        // shown 247,00), summing to 307,00 over 15346,17 zł.
        Umowa(1, ko, 3, "Nowak", 200000, kDzien - 5, "Obrączka", true);
        // The blank line inside this description comes out of the declaration file as a single
        // [ENTER] in field 24.
        Umowa(2, ko, 1, "Lis", 1234567, kDzien - 3, "Pierścionek\r\n\r\npróba 585", false);
        Umowa(3, ko, 2, "Kot", 100050, kDzien - 1, "Łańcuszek", false);
        // Its 9000,00 zł never reaches the list, as only Kupno-Odkup contracts are listed.
        Umowa(4, TypUmowyDoBazy(TTypUmowy::Przechowanie), 4, "Wróbel", 900000, kDzien - 1, "", false);
        // 1000,49 zł, one grosz under the Kot contract's 1000,50, which is listed; this one is
        // left out by the amount alone.
        Umowa(5, ko, 5, "Sowa", 100049, kDzien - 1, "", false);
        if (zFirma) {
            TZapytanie q(nowa.baza.Polaczenie);
            q.Dodaj("INSERT INTO FirmaPCC (RodzajFirmy, ImieINazwisko_NazwaPelna, DataUrodzenia_REGON, "
                    "ImieOjcaMatki_NazwaSkrocona, Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NRDomu, NRLokalu, "
                    "Miasto, Kod, Poczta, US, NazwiskoOsobyReprezentujacej, ImieOsobyReprezentujacej) VALUES "
                    "(1, 'JAN KOWALSKI', '1970-01-02', 'PIOTR', 'POLSKA', 'MAZOWIECKIE', 'RADOM', 'RADOM', "
                    "'LIPOWA', '7', '', 'RADOM', '26-600', 'RADOM', :par_US, 'KOWALSKI', 'JAN')");
            // A line break followed by 1=666 would read as a second key 1 line in the declaration
            // file; WszystkieDeklaracje checks it arrives as two spaces inside field 5 instead.
            q.Ustaw(":par_US", "URZĄD SKARBOWY\r\n1=666");
            q.Wykonaj();
        }
    }
    // Inserts one contract for client 1 with status 1, due 30 days after its grant day; komentarz
    // sets both the flag and the text pilne, which ListaIPanel counts afterwards.
    void Umowa(int id, int typ, int numer, const std::string& nazwisko, long long grosze, int dzien,
               const std::string& opis, bool komentarz) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj(
            "INSERT INTO Umowy (ID_Umowy, ID_Klienta, TypUmowy, Numer, Rok, Nazwisko, Imie, "
            "DataUdzielenia, DataZwrotu, Kwota, Status, RodzajPrzedmiotu, Opis, Komentarz, KomentarzOpis) "
            "VALUES (:par_ID, 1, :par_Typ, :par_Numer, 2024, :par_Nazwisko, 'Jan', :par_Dzien, "
            ":par_Zwrot, :par_Kwota, 1, 1, :par_Opis, :par_Komentarz, :par_KomentarzOpis)");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Typ", typ);
        q.Ustaw(":par_Numer", numer);
        q.Ustaw(":par_Nazwisko", nazwisko);
        q.Ustaw(":par_Dzien", dzien);
        q.Ustaw(":par_Zwrot", dzien + 30);
        // The stored Kwota is grosze times kGrosz, so a threshold or sum read from the database is
        // in those units, not in grosze.
        q.Ustaw(":par_Kwota", static_cast<std::int64_t>(grosze * kGrosz));
        q.Ustaw(":par_Opis", opis);
        q.Ustaw(":par_Komentarz", komentarz ? 1 : 0);
        q.Ustaw(":par_KomentarzOpis", komentarz ? "pilne" : "");
        q.Wykonaj();
    }
    // Where the form writes each declaration before handing it to the printer; tests check it no
    // longer exists afterwards, links included, hence symlink_status.
    std::filesystem::path Plik() const { return nowa.folder / kPlikDeklaracjiPCC3; }
};

// The printer a test gives the run: it keeps each file it was handed (as
// UTF-8) and refuses the call numbered odmowa (from 1; 0 never).
struct TDrukarkaTestowa {
    std::vector<std::string> Pliki;
    int Odmowa = 0;
    TDrukarkaPCC3 Funkcja() {
        // The lambda captures this, so the TDrukarkaTestowa must outlive the form it is given to.
        return [this](QWidget*, const std::filesystem::path& plik) {
            std::ifstream f(plik, std::ios::binary);
            // The file is read whole in binary and converted from code page 1250, so Wartosc can
            // compare it with UTF-8 literals.
            Pliki.push_back(ZCP1250(std::string(std::istreambuf_iterator<char>(f), {})));
            // The file is stored before the call is counted: with Odmowa = 2 the second file is
            // kept and then refused, and 0 can never match since the size is at least 1 here.
            return static_cast<int>(Pliki.size()) != Odmowa;
        };
    }
};

// Returns the text after key= up to the next CRLF, or <brak> when absent. The search includes the
// leading CRLF and the =, so key 4 does not match a 47= line; a key on the file's very first line
// is not found.
std::string Wartosc(const std::string& plik, const std::string& klucz) {
    const std::string poczatek = "\r\n" + klucz + "=";
    const std::size_t p = plik.find(poczatek);
    if (p == std::string::npos) {
        return "<brak>";
    }
    const std::size_t od = p + poczatek.size();
    // With no CRLF after the value, find gives npos and substr just takes the rest of the file.
    return plik.substr(od, plik.find("\r\n", od) - od);
}

void Pokaz(TRaportPCCForm& o, const std::function<void()>& w) {
    // Registered before PokazModalnie, which blocks in the form's modal loop; the body therefore
    // runs inside that loop. Waiting until NaglowekWydruku is filled makes sure the report has
    // loaded before anything is checked.
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        QTRY_VERIFY(!o.Raport().NaglowekWydruku.empty());
        w();
        // The reject is skipped when the body has already closed the form itself, for example by
        // Escape.
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

// The fill-date window: each text typed in turn and confirmed with Enter;
// dialogs on the way are the script's.
void WpiszDaty(const QStringList& daty, QString* poczatkowa = nullptr) {
    // daty is copied into the handler because it runs later, when the form opens the window. A
    // text outside the allowed range leaves the window open behind the script's warning, so the
    // next text is typed into the same field; poczatkowa receives what the window offered before
    // any typing.
    platforma::OczekujOkna([daty, poczatkowa](QDialog* d) {
        auto* okno = qobject_cast<TDataForm*>(d);
        QVERIFY(okno != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(okno->GroupBoxData->title().trimmed(), QString::fromUtf8("Data wypełnienia deklaracji"));
        if (poczatkowa != nullptr) {
            *poczatkowa = okno->EditData->text();
        }
        for (const QString& t : daty) {
            okno->EditData->setText(t);
            QTest::keyClick(okno->EditData, Qt::Key_Return);
        }
    });
}

QString Tekst(int dzien) {
    return QString::fromStdString(DataNaTekst(dzien));
}

} // namespace

class TestRaportPCC : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Handlers a test never consumed are dropped first, so they cannot catch a dialog of the
        // next test.
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // The range's contracts by grant day with their tax in red, the sums
    // row, the count; Enter does nothing (no history), the comment editor
    // locks the declaration buttons and Enter does not save it.
    void ListaIPanel() {
        TOddzialPCC s;
        QVERIFY(s.kontekst);
        TRaportPCCForm o(*s.kontekst);
        // Contracts 1 to 5 all fall in this period; only 1, 2 and 3 are listed, 4 by its type and
        // 5 by its amount being left out.
        o.UstawOkres(kDzien - 10, kDzien);
        QCOMPARE(o.windowTitle(), QString("Kredana - Raport - PCC v") + kWersjaProgramu);
        Pokaz(o, [&] {
            const auto* g = o.DrawGridUmowy;
            const QStringList tytuly = {"",
                                        "Nr umowy",
                                        QString::fromUtf8("Nazwisko i imię"),
                                        "Data udziel.",
                                        "Kw. kupna",
                                        "PCC",
                                        "Masa",
                                        "Aktualny status"};
            for (int k = 0; k < tytuly.size(); ++k) {
                QCOMPARE(g->Model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString(), tytuly[k]);
            }
            QCOMPARE(g->Model()->rowCount(), 3);
            // Rows run by grant day, kDzien-5, -3, -1, so the contract numbers come out 3, 1, 2.
            const QStringList numery = {"3 / 2024", "1 / 2024", "2 / 2024"};
            const QStringList pcc = {"40,00", "247,00", "20,00"};
            for (int w = 0; w < 3; ++w) {
                QCOMPARE(g->Model()->Tekst(w, 1), numery[w]);
                QCOMPARE(g->Model()->Tekst(w, 5), pcc[w]);
                QCOMPARE(g->Model()->Kolor(w, 5), QColor(Qt::red));
            }
            // Only the first row, the Nowak contract stored with a comment, carries a picture in
            // the first column.
            QVERIFY(!g->Model()->Obrazek(0, 0).isNull());
            QVERIFY(g->Model()->Obrazek(1, 0).isNull());
            // One text per column after the first: dashes where no sum applies, 15346,17 under the
            // purchase amount and 307,00 under PCC.
            QCOMPARE(g->Sumy().Teksty, std::vector<QString>({"-", "-", "-", "15346,17", "307,00", "-", "-"}));
            // The name's and the status's dashes at the left, the others and
            // the totals at the right.
            testy::SprawdzStronyWierszaStalego(
                g->horizontalHeader(), 19,
                {{1, false}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, true}});
            QCOMPARE(g->Sumy().Kolory[4], QColor(Qt::red));
            QCOMPARE(o.PanelIlosc->text(), QString::fromUtf8("Ilość umów: 3"));
            QCOMPARE(o.PanelLp->text(), QString("Lp: 1"));
            QVERIFY(o.SpeedButtonHistoriaUmowy == nullptr && o.SpeedButtonObslugaUmowy == nullptr &&
                    o.SpeedButtonPodobnaUmowa == nullptr);
            QVERIFY(o.SpeedButtonWydrukZaznaczonej->isEnabled() &&
                    o.SpeedButtonWydrukWszystkich->isEnabled() && o.SpeedButtonWydrukUmowy->isEnabled());
            // Down moves the selection to the second row; Return opens nothing, as the form is
            // still the active modal widget afterwards.
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_Down);
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_Return);
            QCOMPARE(QApplication::activeModalWidget(), &o);
            QCOMPARE(o.PanelLp->text(), QString("Lp: 2"));
            testy::ZapiszZrzut(&o, "RaportPCC");

            // F6 opens the comment editor on the selected second row, the Lis contract without a
            // comment; while it is open every print button is disabled.
            QTest::keyClick(&o, Qt::Key_F6);
            TPanelUmowy* p = o.PanelDanych;
            QVERIFY(p->EdycjaKomentarza());
            for (QPushButton* b : {o.SpeedButtonWydrukZaznaczonej, o.SpeedButtonWydrukWszystkich,
                                   o.SpeedButtonWydrukUmowy, o.SpeedButtonWydrukRaportu}) {
                QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
            }
            QTRY_VERIFY(p->CheckBoxKomentarz()->hasFocus());
            p->CheckBoxKomentarz()->click();
            QTest::keyClick(p->EditKomentarzOpis(), Qt::Key_A);
            // Return in the text field and then F9 both leave the editor open, so neither saves;
            // Escape cancels it and the buttons come back.
            QTest::keyClick(p->EditKomentarzOpis(), Qt::Key_Return);
            QTest::keyClick(&o, Qt::Key_F9);
            QVERIFY(p->EdycjaKomentarza());
            testy::ZapiszZrzut(&o, "RaportPCCEdycja");
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(!p->EdycjaKomentarza());
            QVERIFY(o.isVisible());
            QVERIFY(o.SpeedButtonWydrukWszystkich->isEnabled() &&
                    o.SpeedButtonWydrukZaznaczonej->isEnabled());
            // Only the Nowak contract still has a comment, so the ticked box and the typed letter
            // were not stored.
            QCOMPARE(testy::Liczba(s.nowa.baza.Polaczenie, "SELECT COUNT(1) FROM Umowy WHERE Komentarz<>0"),
                     std::int64_t(1));
        });
    }

    // An empty period: the sums of none, the declaration buttons off, F9
    // does nothing.
    void PustyOkres() {
        TOddzialPCC s;
        QVERIFY(s.kontekst);
        TRaportPCCForm o(*s.kontekst);
        // No contract is granted on kDzien itself, so the list is empty.
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            QCOMPARE(o.DrawGridUmowy->Sumy().Teksty,
                     std::vector<QString>({"-", "-", "-", "0,00", "0,00", "-", "-"}));
            QVERIFY(!o.SpeedButtonWydrukWszystkich->isEnabled() &&
                    !o.SpeedButtonWydrukZaznaczonej->isEnabled() && !o.SpeedButtonWydrukUmowy->isEnabled());
            // F9 and F1 open nothing: no answer is queued and the form stays the active modal
            // widget.
            QTest::keyClick(&o, Qt::Key_F9);
            QTest::keyClick(&o, Qt::Key_F1);
            QCOMPARE(QApplication::activeModalWidget(), &o);
        });
    }

    // A name wider than its column is cut on the grid only: F3 prints it cut
    // by nothing but its field of 26. The print-out is the load's: a contract
    // changed since then prints as it was loaded, at a second F3 as well.
    void NazwiskoWydrukuWCalosci() {
        TOddzialPCC s;
        QVERIFY(s.kontekst);
        // 3000,00 zł granted on kDzien, the only contract in the period kDzien..kDzien, so it is
        // row 0 with a tax of 60,00.
        s.Umowa(6, TypUmowyDoBazy(TTypUmowy::KupnoOdkup), 6, "Konstantynopolitańczykiewicz", 300000, kDzien,
                "", false);
        TRaportPCCForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            const QString naSiatce = o.DrawGridUmowy->Model()->Tekst(0, 2);
            QVERIFY(naSiatce.startsWith("Konstanty"));
            QVERIFY(naSiatce.size() < QString::fromUtf8("Konstantynopolitańczykiewicz Jan").size());
            // The sink collects the print jobs; Wydruki[0] and [1] are the two F3 presses.
            testy::TSinkTestowy sink;
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            TZapytanie q(s.nowa.baza.Polaczenie);
            // Changes the stored contract between the two prints; the second print still matching
            // the first shows that F3 prints the data read when the report loaded.
            q.Dodaj("UPDATE Umowy SET Nazwisko='Lis', Kwota=Kwota*2 WHERE ID_Umowy=6");
            q.Wykonaj();
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(2));
            const auto& tekst = sink->Wydruki[0].Strony.at(0).Tekst;
            QVERIFY(std::any_of(tekst.begin(), tekst.end(), [](const std::string& linia) {
                // The name shows 26 characters before its closing bar; ń is two bytes in UTF-8, so
                // the field is counted in characters, not bytes.
                return linia.find("     6 / 2024 | Konstantynopolitańczykiewi | ") == 0 &&
                       linia.find("|    3000,00 |      60,00 |") != std::string::npos;
            }));
            QCOMPARE(sink->Wydruki[1].Strony.at(0).Tekst, tekst);
        });
    }

    // F9 on a dot-matrix workstation: the A4 question, the bounds of the
    // fill date (not before the latest grant day, not after today), one fill
    // date for all, each contract's own grant day; the printer refusing the
    // second declaration ends the run before the third is written, and the
    // file is gone. The stored line break stays inside its value. A second
    // run offers the date chosen before.
    void WszystkieDeklaracje() {
        TOddzialPCC s;
        QVERIFY(s.kontekst);
        // Printer kind 1 brings the A4 paper question before the fill date.
        s.kontekst->UstawieniaLokalne.RodzajDrukarki = 1;
        TDrukarkaTestowa drukarka;
        drukarka.Odmowa = 2;
        TRaportPCCForm o(*s.kontekst);
        o.UstawOkres(kDzien - 10, kDzien);
        // The second function tells the form a printer is installed; PrzerwaniaPrzedWydrukiem
        // returns false from it for the no-printer case.
        o.UstawDrukarkePCC3(drukarka.Funkcja(), [] { return true; });
        Pokaz(o, [&] {
            // Answers are queued in the order the boxes appear: the paper question, the range
            // notice, then one warning for each rejected date.
            skrypt::DodajOdpowiedz(QString::fromUtf8(kPytaniePapierA4), platforma::Odpowiedz::Tak);
            // The range starts at kDzien-1, the latest grant day among the three listed contracts,
            // and ends at today, kDzien.
            skrypt::DodajOdpowiedz(QString::fromUtf8("UWAGA: Data wypełnienia deklaracji musi być od: ") +
                                   Tekst(kDzien - 1) + " do: " + Tekst(kDzien) + ".");
            skrypt::DodajOdpowiedz(QString::fromUtf8("Data nie może być wcześniejsza niż: ") +
                                   Tekst(kDzien - 1));
            skrypt::DodajOdpowiedz(QString::fromUtf8("Data nie może przekroczyć dnia: ") + Tekst(kDzien));
            // kDzien-2 is too early and kDzien+1 too late, each met by its warning; kDzien-1 is
            // accepted.
            WpiszDaty({Tekst(kDzien - 2), Tekst(kDzien + 1), Tekst(kDzien - 1)});
            QTest::keyClick(&o, Qt::Key_F9);
            // Contract 1 is printed, contract 2 is handed over and refused, and contract 3 is
            // never written, so two files.
            QCOMPARE(drukarka.Pliki.size(), std::size_t(2));
            QVERIFY(!std::filesystem::exists(std::filesystem::symlink_status(s.Plik())));
            const QStringList udzielenie = {"05-06-2024", "07-06-2024"};
            for (std::size_t i = 0; i < 2; ++i) {
                const std::string& p = drukarka.Pliki[i];
                // Field 4 is each contract's own grant day, kDzien-5 and kDzien-3, that is 5 and 7
                // June 2024; with this taxpayer's kind, field 67 holds the shared fill date
                // kDzien-1.
                QCOMPARE(Wartosc(p, "4"), udzielenie[static_cast<int>(i)].toStdString());
                QCOMPARE(Wartosc(p, "67"), std::string("09-06-2024"));
                QCOMPARE(Wartosc(p, "5"), std::string("URZĄD SKARBOWY  1=666"));
                QCOMPARE(Wartosc(p, "1"), std::string("796-100-20-30"));
                QVERIFY(p.find("\r\n1=666") == std::string::npos);
            }
            QCOMPARE(
                Wartosc(drukarka.Pliki[1], "24"),
                std::string("UMOWA NR: 1 / 2024, KUPNO PRZEDMIOTU(ÓW):[ENTER]Pierścionek[ENTER]próba 585"));
            // 12345,67 zł comes out in whole zlote, a space between the thousands and a dot before
            // the grosze.
            QCOMPARE(Wartosc(drukarka.Pliki[1], "27"), std::string("12 346.00"));
            // The form remembers the accepted fill date, which is what the second run offers.
            QCOMPARE(o.DataWypelnienia, kDzien - 1);

            // F1 on the first row: its own grant day is the bound; a page
            // printer on A4 is not asked about the paper.
            s.kontekst->UstawieniaLokalne.RodzajDrukarki = 0;
            drukarka.Pliki.clear();
            skrypt::DodajOdpowiedz(QString::fromUtf8("UWAGA: Data wypełnienia deklaracji musi być od: ") +
                                   Tekst(kDzien - 5) + " do: " + Tekst(kDzien) + ".");
            QString poczatkowa;
            // poczatkowa captures the window's first text: the kDzien-1 chosen above, not today.
            WpiszDaty({Tekst(kDzien - 5)}, &poczatkowa);
            QTest::keyClick(&o, Qt::Key_F1);
            QCOMPARE(poczatkowa, Tekst(kDzien - 1));
            // Only the selected first row, Nowak of kDzien-5, is printed; its own grant day is now
            // the lower bound, so kDzien-5 is accepted and fills field 67 as well. Pliki was
            // cleared, so this first call does not hit Odmowa.
            QCOMPARE(drukarka.Pliki.size(), std::size_t(1));
            QCOMPARE(Wartosc(drukarka.Pliki[0], "4"), std::string("05-06-2024"));
            QCOMPARE(Wartosc(drukarka.Pliki[0], "67"), std::string("05-06-2024"));
            QVERIFY(!std::filesystem::exists(std::filesystem::symlink_status(s.Plik())));
        });
    }

    // What stops a run before any file: no printer, no taxpayer row (before
    // any question), No to the paper question, a cancelled date. A stale
    // file or a link in the file's place goes, its target stays.
    void PrzerwaniaPrzedWydrukiem() {
        // Each case: whether the taxpayer row exists, what the printer check returns, printer kind
        // and paper, the boxes expected, and whether the date window comes and is cancelled.
        struct {
            const char* Opis;
            bool Firma;
            bool Drukarki;
            std::uint8_t Rodzaj, Papier;
            QStringList Odpowiedzi; // the boxes in order; the last answered No
            bool Data;
        } const przypadki[] = {
            {"brak drukarki", true, false, 1, 0, {QString::fromUtf8(kKomunikatBrakDrukarkiPCC3)}, false},
            {"brak firmy", false, true, 1, 0, {QString::fromUtf8(kKomunikatBrakFirmyPCC)}, false},
            {"nie A4", true, true, 0, 2, {QString::fromUtf8(kPytaniePapierA4)}, false},
            {"anulowana data",
             true,
             true,
             0,
             1,
             {QString::fromUtf8("UWAGA: Data wypełnienia deklaracji musi być od: ")},
             true},
        };
        for (const auto& p : przypadki) {
            TOddzialPCC s(p.Firma);
            QVERIFY(s.kontekst);
            s.kontekst->UstawieniaLokalne.RodzajDrukarki = p.Rodzaj;
            s.kontekst->UstawieniaLokalne.Papier = p.Papier;
            s.nowa.folder.ZapiszPlik("cel.txt", "nie ruszac");
            // A symbolic link in the declaration file's place, pointing at cel.txt; the target
            // must keep its text whatever the form does with the link.
            std::filesystem::create_symlink(s.nowa.folder / "cel.txt", s.Plik());
            TDrukarkaTestowa drukarka;
            TRaportPCCForm o(*s.kontekst);
            o.UstawOkres(kDzien - 10, kDzien);
            const bool drukarki = p.Drukarki;
            o.UstawDrukarkePCC3(drukarka.Funkcja(), [drukarki] { return drukarki; });
            Pokaz(o, [&] {
                for (const QString& t : p.Odpowiedzi) {
                    // The last box is answered No unless the case ends in the date window, where
                    // the notice before it takes Ok; a one-box list makes that box the last.
                    skrypt::DodajOdpowiedz(t, t == p.Odpowiedzi.back() && !p.Data ? platforma::Odpowiedz::Nie
                                                                                  : platforma::Odpowiedz::Ok);
                }
                if (p.Data) {
                    // Escape cancels the fill-date window.
                    platforma::OczekujOkna([](QDialog* d) {
                        QVERIFY(QTest::qWaitForWindowActive(d));
                        QTest::keyClick(d, Qt::Key_Escape);
                    });
                }
                QTest::keyClick(&o, Qt::Key_F9);
                QVERIFY2(drukarka.Pliki.empty(), p.Opis);
                // A stopped run keeps the fill date at its start, today.
                QCOMPARE(o.DataWypelnienia, kDzien);
            });
            QCOMPARE(s.nowa.folder.CzytajPlik("cel.txt"), std::string("nie ruszac"));
        }
    }

    // A failure inside the printer still takes the file away; a link left
    // in its place is removed, never followed.
    void PlikUsunietyPoBledzie() {
        TOddzialPCC s;
        QVERIFY(s.kontekst);
        s.nowa.folder.ZapiszPlik("cel.txt", "nie ruszac");
        std::filesystem::create_symlink(s.nowa.folder / "cel.txt", s.Plik());
        // Only ID and grant day are filled; the fill date's bounds become kDzien-2 to kDzien.
        std::vector<TUmowa> umowy(1);
        umowy[0].ID_Umowy = 1;
        umowy[0].DataUdzielenia = kDzien - 2;
        int data = kDzien;
        skrypt::DodajOdpowiedz(QString::fromUtf8("UWAGA: Data wypełnienia deklaracji musi być od: "));
        WpiszDaty({Tekst(kDzien)});
        bool wyjatek = false;
        try {
            // Called directly, without the form, so the printer's exception reaches the test.
            WydrukDeklaracjiPCC3(
                *s.kontekst, {}, umowy, -1, data,
                [&](QWidget*, const std::filesystem::path& plik) -> bool {
                    // Returning false while the path is not a regular file means the throw is
                    // reached only once the link has been replaced by a written file.
                    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(plik))) {
                        return false;
                    }
                    throw std::runtime_error("awaria drukarki");
                },
                [] { return true; });
        } catch (const std::runtime_error&) {
            wyjatek = true;
        }
        QVERIFY(wyjatek);
        // The file written in the link's place is gone after the exception, and cel.txt was not
        // written through the link.
        QVERIFY(!std::filesystem::exists(std::filesystem::symlink_status(s.Plik())));
        QCOMPARE(s.nowa.folder.CzytajPlik("cel.txt"), std::string("nie ruszac"));
    }
};

KREDANA_TEST_QT(TestRaportPCC);
#include "TestRaportPCC.moc"
