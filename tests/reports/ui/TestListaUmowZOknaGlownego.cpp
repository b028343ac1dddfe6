/*
 * Drives the main window of a generated test branch by keys into the contract windows. It checks
 * what they leave in the database, in the main window and in a captured print-out. The branch is
 * generated once per suite, and every case opens the main window on its own TBaza and closes it in
 * cleanup. Dialogs are modal, so each case registers handlers with platforma::OczekujOkna before
 * the key that opens the dialog, nesting them for dialogs opened from dialogs. Each handler sends
 * its keys and closes its dialog. Afterwards the case checks that no handler is left waiting and
 * no modal window is open.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowyKlientaWybor.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportRodzaj.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uSzukanieUmow.h"
#include "reports/ui/uTytulRaportu.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace kredana;

namespace {

// A key as the cashier presses it: to whatever has the focus.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Falls back to the active window when nothing has the focus, and takes modifiers for the CTRL
    // shortcuts.
    QWidget* cel = QApplication::focusWidget();
    if (cel == nullptr) {
        cel = QApplication::activeWindow();
    }
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// A set, so the comparison ignores the list's order and any repeated rows.
std::set<std::int32_t> IdListy(const TRaportUmowyForm& lista) {
    std::set<std::int32_t> id;
    for (const TUmowaListy& u : lista.Raport().ListaUmow) {
        id.insert(u.ID_Umowy);
    }
    return id;
}

} // namespace

// The contract list and the contract search reached from the main window and
// used by keys alone, with the real windows behind the main window's hooks.
class TestListaUmowZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Created once in initTestCase and shared by every case; baza and okno belong to one case
    // each.
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    // Reads the first column of every row as integers, in the query's order.
    std::vector<std::int64_t> Kolumna(const std::string& sql) {
        std::vector<std::int64_t> wynik;
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(sql);
        q.Otworz();
        while (!q.Eof()) {
            wynik.push_back(q.Pole(0).JakoInt());
            q.Nastepny();
        }
        return wynik;
    }
    std::vector<std::string> Teksty(const std::string& sql) {
        std::vector<std::string> wynik;
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(sql);
        q.Otworz();
        while (!q.Eof()) {
            wynik.push_back(q.Pole(0).JakoTekst());
            q.Nastepny();
        }
        return wynik;
    }
    // QVERIFY returns only from this helper; the failure is still recorded.
    void Pokaz(std::int32_t id) { QVERIFY(testy::PokazUmowe(*okno, baza, id)); }

private slots:
    void initTestCase() {
        // Generated once for the suite; its message is shown if generation fails.
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{60, 400, 2, 2}, 31);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
        // The main window opens on baza, which the helpers then query.
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        odpowiedzi.Zakoncz();
        // No step of the case may have asked the program to end.
        QVERIFY(!platforma::CzyProgramKonczy());
        platforma::UstawObslugeZakonczenia({});
    }
    void cleanupTestCase() { oddzial.reset(); }

    // CTRL+I, CTRL+O: the client's open contracts with the shown one
    // selected; a comment written there by F6 and F2 keeps the row, tells
    // the main window to show the contract again, and the main window does
    // so on the event it had selected.
    void komentarzZListyKlienta() {
        // Picks the newest contract that is open (DataZamkniecia below zero), has a client, no
        // comment and at least two events, and whose client has at least two open contracts.
        // IFNULL turns no match into 0, which the next check rejects.
        const auto id = static_cast<std::int32_t>(Liczba(
            "SELECT IFNULL(MAX(u.ID_Umowy), 0) FROM Umowy u WHERE u.ID_Klienta>0 AND u.DataZamkniecia<0 "
            "AND u.Komentarz=0 AND (SELECT COUNT(*) FROM ZdarzeniaUmowy z WHERE "
            "z.ID_Umowy=u.ID_Umowy)>=2 AND (SELECT COUNT(*) FROM Umowy v WHERE "
            "v.ID_Klienta=u.ID_Klienta AND v.DataZamkniecia<0)>=2"));
        QVERIFY(id > 0);
        const auto klient = Liczba("SELECT ID_Klienta FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
        const std::vector<std::int64_t> otwarte = Kolumna(
            "SELECT ID_Umowy FROM Umowy WHERE DataZamkniecia<0 AND ID_Klienta=" + std::to_string(klient));
        Pokaz(id);
        // An event is selected so the case can see the main window return to it after the list.
        okno->Panel()->SiatkaZdarzen()->WybierzWiersz(0);
        const std::int32_t zdarzenie = okno->Panel()->WybraneZdarzenie();
        QVERIFY(zdarzenie > 0);
        const QString komentarz = QString::fromUtf8("Klient dzwonił, odbierze w piątek");

        std::int32_t kod = -1;
        // Handlers are taken in the order the dialogs appear. The first meets the client contract
        // chooser, whose CTRL+O opens the list handled next.
        platforma::OczekujOkna([](QDialog* d) {
            QVERIFY(qobject_cast<TUmowyKlientaWyborForm*>(d) != nullptr);
            Klawisz(Qt::Key_O, Qt::ControlModifier);
        });
        platforma::OczekujOkna([&](QDialog* d) {
            auto* lista = qobject_cast<TRaportUmowyForm*>(d);
            QVERIFY(lista != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(lista));
            QTRY_VERIFY(!lista->Raport().ListaUmow.empty());
            // The list holds exactly the client's open contracts, and the shown contract is the
            // selected row.
            QCOMPARE(IdListy(*lista), std::set<std::int32_t>(otwarte.begin(), otwarte.end()));
            const int wiersz = lista->DrawGridUmowy->WybranyWiersz();
            QVERIFY(wiersz >= 0);
            QCOMPARE(lista->Raport().ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy, id);
            QVERIFY(lista->DrawGridUmowy->hasFocus());
            testy::ZapiszZrzut(lista, "lista-klienta-z-okna-glownego");

            TPanelUmowy& p = *lista->PanelDanych;
            Klawisz(Qt::Key_F6);
            QVERIFY(p.EdycjaKomentarza());
            // The box is ticked first; ticking moves on to the text.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.CheckBoxKomentarz()));
            Klawisz(Qt::Key_Space);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.EditKomentarzOpis()));
            testy::Wpisz(komentarz);
            testy::ZapiszZrzut(lista, "lista-klienta-komentarz-edycja");
            Klawisz(Qt::Key_F2);
            QVERIFY(!p.EdycjaKomentarza());
            // KodZmiany 1 records the change; it is copied out before ESC closes the list.
            QCOMPARE(lista->KodZmiany(), 1);
            QCOMPARE(lista->DrawGridUmowy->WybranyWiersz(), wiersz);
            QCOMPARE(lista->Raport().ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy, id);
            QVERIFY(lista->DrawGridUmowy->hasFocus());
            QCOMPARE(p.EditKomentarzOpis()->text(), komentarz);
            testy::ZapiszZrzut(lista, "lista-klienta-komentarz-zapisany");
            kod = lista->KodZmiany();
            Klawisz(Qt::Key_Escape);
        });
        // Returns once the chooser and the list have closed, after every queued handler has run.
        QTest::keyClick(okno, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(kod, 1);
        QCOMPARE(platforma::IloscOtwartychModalnych(), 0);

        // The comment flag and text read back joined as 1:text.
        QCOMPARE(Teksty("SELECT Komentarz || ':' || KomentarzOpis FROM Umowy WHERE ID_Umowy=" +
                        std::to_string(id)),
                 std::vector<std::string>{"1:" + komentarz.toStdString()});
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        QVERIFY(okno->Panel()->CheckBoxKomentarz()->isChecked());
        QCOMPARE(okno->Panel()->EditKomentarzOpis()->text(), komentarz);
        // The event chosen before the list opened is selected again.
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), zdarzenie);
        testy::ZapiszZrzut(okno, "okno-glowne-po-liscie-klienta");
    }

    // CTRL+S, a surname prefix, CTRL+ENTER: the contracts under that surname;
    // F3 asks a title and prints it over the listed rows; ESC twice returns
    // to the main window on the next free number.
    // CTRL+R in the main window: the chooser on "Zawarte umowy", Enter opens
    // the contract list of the day; ESC twice goes back to the main window.
    void raportyZOknaGlownego() {
        QString lista;
        bool chooser = false;
        // The list handler is registered inside the chooser's handler, before Enter opens the list
        // from it.
        platforma::OczekujOkna([&](QDialog* d) {
            chooser = qobject_cast<TRaportRodzajForm*>(d) != nullptr;
            QVERIFY(chooser);
            QVERIFY(QTest::qWaitForWindowActive(d));
            platforma::OczekujOkna([&](QDialog* d2) {
                QVERIFY(qobject_cast<TRaportUmowyForm*>(d2) != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(d2));
                lista = d2->windowTitle();
                Klawisz(Qt::Key_Escape);
            });
            Klawisz(Qt::Key_Return);
            // The list handler has run and closed the list, so the chooser is back for ESC.
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            Klawisz(Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(chooser);
        QVERIFY2(lista.contains("Zawarte umowy"), qPrintable(lista));
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0); // the next free number after the reports
    }

    void szukanieIWydrukZOknaGlownego() {
        // A surname no other listed surname starts with, and its shortest
        // prefix (three letters at least) that still names it alone.
        std::vector<std::string> nazwiska = Teksty(
            "SELECT DISTINCT Nazwisko FROM Umowy WHERE ID_Klienta>0 AND IFNULL(Nazwisko, '')<>'' ORDER BY 1");
        // A surname qualifies only when no other surname's KluczSortowania key starts with its
        // key; the count includes itself. Prefixes are then tried from three characters up until
        // one is as unique. With keys following the letters, Nowak is skipped because Nowakowski
        // starts with it, while Nowakowski gets Nowako.
        std::string nazwisko, przedrostek;
        for (const std::string& n : nazwiska) {
            const std::string klucz = KluczSortowania(n);
            const auto zaczynaSie = [&](const std::string& p) {
                return std::count_if(nazwiska.begin(), nazwiska.end(), [&](const std::string& inne) {
                    return KluczSortowania(inne).starts_with(KluczSortowania(p));
                });
            };
            if (zaczynaSie(n) != 1) {
                continue;
            }
            const QString q = QString::fromStdString(n);
            // Prefixes are cut by QString, so a Polish letter counts as one character rather than
            // its UTF-8 bytes.
            for (qsizetype d = 3; d <= q.size(); ++d) {
                if (zaczynaSie(q.left(d).toStdString()) == 1) {
                    nazwisko = n;
                    przedrostek = q.left(d).toStdString();
                    break;
                }
            }
            // A surname whose only unique prefix is itself is kept until a later surname yields a
            // shorter prefix.
            if (!nazwisko.empty() && przedrostek.size() < nazwisko.size()) {
                break;
            }
        }
        QVERIFY(!nazwisko.empty());
        std::vector<std::string> numery;
        std::set<std::int32_t> oczekiwane;
        {
            TZapytanie q(baza.Polaczenie);
            // Contracts under the exact surname: the set the search list must equal.
            q.Dodaj("SELECT ID_Umowy FROM Umowy WHERE Nazwisko=:par_Nazwisko");
            q.Ustaw(":par_Nazwisko", nazwisko);
            q.Otworz();
            while (!q.Eof()) {
                oczekiwane.insert(static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt()));
                q.Nastepny();
            }
        }
        QVERIFY(!oczekiwane.empty());

        // ESC moves the main window to the next free number, recorded here to compare after the
        // search.
        QTest::keyClick(okno, Qt::Key_Escape);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        const QString nastepnyNumer = okno->EditNumer()->text();
        const QString nastepnyRok = okno->EditRok()->text();
        // The newest of these contracts is shown, so the search has to leave it for the next
        // number.
        Pokaz(*oczekiwane.rbegin());

        // A cashier at the desk signs the print-out.
        const auto kasjer = static_cast<std::int32_t>(
            Liczba("SELECT IFNULL(MIN(ID_Kasjera), 0) FROM Umowy WHERE IFNULL(Kasjer, '')<>''"));
        QVERIFY(kasjer > 0);
        const std::vector<std::string> nazwaKasjera =
            Teksty("SELECT Kasjer FROM Umowy WHERE ID_Kasjera=" + std::to_string(kasjer) + " LIMIT 1");
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = kasjer;

        const std::string tytul = "Umowy pana " + przedrostek;
        // Captures what is printed while it exists.
        testy::TSinkTestowy sink;
        std::int32_t kodListy = -1;
        platforma::OczekujOkna([&](QDialog* d) {
            auto* szukanie = qobject_cast<TSzukanieUmowForm*>(d);
            QVERIFY(szukanie != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(szukanie));
            // The main window went to the next number before the search.
            QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(szukanie->EditNazwisko));
            testy::Wpisz(QString::fromStdString(przedrostek));
            testy::ZapiszZrzut(szukanie, "szukanie-nazwisko");
            platforma::OczekujOkna([&](QDialog* d2) {
                auto* lista = qobject_cast<TRaportUmowyForm*>(d2);
                QVERIFY(lista != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(lista));
                QTRY_VERIFY(!lista->Raport().ListaUmow.empty());
                QCOMPARE(IdListy(*lista), oczekiwane);
                QCOMPARE(lista->DrawGridUmowy->WybranyWiersz(), 0);
                for (const TUmowaListy& u : lista->Raport().ListaUmow) {
                    // Each row's number as the list formats it, kept in list order for the
                    // print-out check.
                    numery.push_back(NumerRokTekst(u, lista->Raport().Dyrektywy));
                }
                testy::ZapiszZrzut(lista, "szukanie-lista");
                platforma::OczekujOkna([&](QDialog* d3) {
                    auto* t = qobject_cast<TTytulRaportuForm*>(d3);
                    QVERIFY(t != nullptr);
                    QVERIFY(QTest::qWaitForWindowActive(t));
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->EditTytulRaportu));
                    testy::Wpisz(QString::fromStdString(tytul));
                    testy::ZapiszZrzut(t, "szukanie-tytul");
                    Klawisz(Qt::Key_Return);
                });
                // F3 opens the title dialog registered above. Enter there confirms the title and
                // the report is printed, and then the focus is back on the grid.
                Klawisz(Qt::Key_F3);
                QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
                QVERIFY(lista->DrawGridUmowy->hasFocus());
                // Printing changes no contract, so KodZmiany stays 0.
                kodListy = lista->KodZmiany();
                Klawisz(Qt::Key_Escape);
            });
            // CTRL+ENTER runs the search and opens the list; the search window stays open after
            // the list closes.
            Klawisz(Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            QVERIFY(szukanie->isVisible());
            Klawisz(Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(platforma::IloscOtwartychModalnych(), 0);
        QCOMPARE(kodListy, 0);

        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        // The job title has the Polish letters removed, while the page header keeps the title as
        // typed.
        QCOMPARE(sink->Wydruki[0].Tytul, "Kredana - Raport " + UsunPolskieZnaki(tytul));
        const auto& strony = sink->Wydruki[0].Strony;
        QVERIFY(!strony.empty());
        testy::ZapiszStronyWydruku(*sink, "szukanie-wydruk");
        QVERIFY(!strony[0].Tekst.empty());
        const auto naglowek =
            std::find_if(strony[0].Tekst.begin(), strony[0].Tekst.end(),
                         [](const std::string& l) { return l.starts_with(">>  RAPORT: "); });
        QVERIFY(naglowek != strony[0].Tekst.end());
        QCOMPARE(*naglowek, ">>  RAPORT: " + tytul + " <<");
        // The signature is on the last page, with the cashier name decoded from its stored form.
        const auto podpis = std::find(strony.back().Tekst.begin(), strony.back().Tekst.end(),
                                      "Raport wydrukował: " + OdkodujZBazy(nazwaKasjera.at(0)));
        QVERIFY(podpis != strony.back().Tekst.end());
        // Every listed contract is on the print-out, in the list's order.
        std::vector<std::string> linie;
        for (const auto& s : strony) {
            linie.insert(linie.end(), s.Tekst.begin(), s.Tekst.end());
        }
        // Each number is looked for after the line that matched the previous one, so the numbers
        // must appear in the list's order. Stepping past each match keeps one line from serving
        // two numbers.
        auto od = linie.begin();
        for (const std::string& numer : numery) {
            od = std::find_if(od, linie.end(),
                              [&](const std::string& l) { return l.find(numer) != std::string::npos; });
            QVERIFY2(od != linie.end(), numer.c_str());
            ++od;
        }

        // The reports left the main window on the next free number recorded before them.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        QCOMPARE(okno->EditNumer()->text(), nastepnyNumer);
        QCOMPARE(okno->EditRok()->text(), nastepnyRok);
        testy::ZapiszZrzut(okno, "okno-glowne-po-szukaniu");
    }
};

KREDANA_TEST_QT(TestListaUmowZOknaGlownego);

#include "TestListaUmowZOknaGlownego.moc"
