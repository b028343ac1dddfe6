/*
 * Checks which cashier-login, cashier and administrator-mode settings let F12 open the cash
 * balance. For each case in a table, it shows a contract and then either queues the expected
 * refusal text for the scripted message boxes, or registers a handler that counts the windows
 * opened. After F12 it checks the count, the window title, whether the shown contract was cleared,
 * that the script recorded no errors and that the program is not ending. Scripted answers start in
 * init and end in cleanup, after any leftover window handlers are cleared.
 */
#include "cash/ui/uBilans.h"
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Uprawnienia.h"
#include "core/Wersja.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QDialog>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// F12 from the main window: the rights rule with its two messages, the next
// free number before the cash balance window opens, one window at a time.
class TestKasaZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void initTestCase() {
        // The branch is built once for the whole class. A non-zero Wynik().wynik fails the setup
        // and prints its message.
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{20, 80, 2, 2}, 7);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        odpowiedzi.Rozpocznij();
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        // Clears any handler that a failed case left unused, so it cannot catch the next test's
        // window.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }
    void cleanupTestCase() { oddzial.reset(); }

    void prawoDoKasy() {
        // Three cashiers: a KP role with no rights, a KW role with the cash desk right, and an
        // administrator role with no rights bits.
        const int bezPrawa = DodajKasjera(kRolaKP, 0);
        const int zPrawem = DodajKasjera(kRolaKW, BitPrawa(TPrawoKasjera::WejscieDoBilansuKasowego));
        const int administrator = DodajKasjera(kRolaAdministrator, 0);
        baza.Polaczenie.Wykonaj("UPDATE MAINSQLSETTINGS SET SET4='" + ZakodujDoBazy("Szef") + "'");
        // Every refusal message is this prefix followed by the reason on a new line.
        const QString odmowa = QString::fromUtf8("Nie można otworzyć okna: Kasa.\r\nPowód: ");
        struct Przypadek {
            const char* opis;
            int logowanie;
            int kasjer;
            bool trybAdministratora;
            const char* powod; // nullptr: the window opens; "": refused with no message
        };
        const Przypadek przypadki[] = {
            {"bez prawa", 1, bezPrawa, false, "Zalogowany kasjer nie posiada uprawnień."},
            {"brak kasjera", 1, 0, false, "Brak zalogowanego kasjera."},
            {"z prawem", 1, zPrawem, false, nullptr},
            {"rola administratora", 1, administrator, false, nullptr},
            {"tryb administratora", 1, bezPrawa, true, nullptr},
            {"logowanie wyłączone", 0, bezPrawa, false, nullptr},
            // The logged-in cashier's row deleted from another workstation.
            {"kasjer usunięty", 1, administrator + 100, false, ""},
        };
        for (const auto& p : przypadki) {
            baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=" + std::to_string(p.logowanie));
            okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = p.kasjer;
            okno->Kontekst().TrybAdministratora = p.trybAdministratora;
            // A contract is shown first, so the check after F12 can tell whether the number was
            // cleared.
            PokazUmowe();
            const std::int32_t umowa = okno->BiezacaUmowa.ID_Umowy;
            QVERIFY(umowa > 0);
            int okna = 0;
            bool bilans = false;
            QString tytul;
            if (p.powod != nullptr) {
                // An empty reason queues nothing, and the check for script errors then covers any
                // message shown.
                if (*p.powod != '\0') {
                    skrypt::DodajOdpowiedz(odmowa + QString::fromUtf8(p.powod));
                }
            } else {
                platforma::OczekujOkna([&](QDialog* d) {
                    ++okna;
                    bilans = qobject_cast<TBilansForm*>(d) != nullptr;
                    // The type and title are recorded before the window is rejected, so the F12
                    // press returns.
                    tytul = d->windowTitle();
                    // The main window's key cannot open a second one.
                    okno->Kasa();
                    d->reject();
                });
            }
            QTest::keyClick(okno, Qt::Key_F12);
            // For example, "brak kasjera" has a reason and so expects no window, while "z prawem"
            // has none and expects exactly one.
            QCOMPARE(okna, p.powod != nullptr ? 0 : 1);
            if (okna == 1) {
                QVERIFY(bilans);
                // The title is the program name, the window name and the version constant.
                QCOMPARE(tytul, QString("Kredana - Bilans v") + kWersjaProgramu);
            }
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            // The next free number comes first: no contract is shown then.
            QCOMPARE(okno->BiezacaUmowa.ID_Umowy, p.powod != nullptr ? umowa : 0);
            QVERIFY2(skrypt::Bledy().isEmpty(), p.opis);
            // A refusal must not end the program.
            QVERIFY2(!platforma::CzyProgramKonczy(), p.opis);
        }
        testy::ZapiszZrzut(okno, "kasa_okno_glowne");
        // Restores the shared settings and removes the three cashiers so that later tests start as
        // before.
        okno->Kontekst().TrybAdministratora = false;
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
        baza.Polaczenie.Wykonaj("UPDATE MAINSQLSETTINGS SET SET4=''");
        baza.Polaczenie.Wykonaj("DELETE FROM Kasjerzy WHERE ID_Kasjera IN (" + std::to_string(bezPrawa) +
                                "," + std::to_string(zPrawem) + "," + std::to_string(administrator) + ")");
    }

private:
    // The name and the sort key are built from the role number. That keeps them distinct here,
    // where each role is added once.
    int DodajKasjera(int role, std::int64_t prawa) {
        TZapytanie z(baza.Polaczenie);
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_K, :par_K00, :par_H, :par_I, :par_I1, :par_I2)");
        z.Ustaw(":par_K", ZakodujDoBazy("Kasjer " + std::to_string(role)));
        z.Ustaw(":par_K00", "K" + std::to_string(role));
        z.Ustaw(":par_H", ZakodujDoBazy(kPustaWartosc));
        z.Ustaw(":par_I", ZakodujDoBazy(RoleNaTekst(role)));
        z.Ustaw(":par_I1", ZakodujDoBazy(PrawaNaTekst(prawa)));
        z.Ustaw(":par_I2", ZakodujDoBazy(PrawaNaTekst(0)));
        z.Wykonaj();
        return static_cast<int>(baza.Polaczenie.OstatniId());
    }

    // Shows the branch's first contract by its number and year.
    void PokazUmowe() {
        // Reads the number and the year of the contract with the lowest ID, then types both into
        // the browse edits.
        const auto numer =
            testy::Liczba(baza.Polaczenie, "SELECT Numer FROM Umowy ORDER BY ID_Umowy LIMIT 1");
        const auto rok = testy::Liczba(baza.Polaczenie, "SELECT Rok FROM Umowy ORDER BY ID_Umowy LIMIT 1");
        okno->EditRok()->UstawWartosc(static_cast<int>(rok));
        okno->EditNumer()->UstawWartosc(static_cast<int>(numer));
    }

    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
};

KREDANA_TEST_QT(TestKasaZOknaGlownego);
#include "TestKasaZOknaGlownego.moc"
