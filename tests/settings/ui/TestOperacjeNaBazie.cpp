/*
 * Drives the restore and clear operations of the administrative window through a script of file
 * choices, answers and expected messages, against a database prepared by TStanowisko. The restore
 * tests make each named step fail in turn through UstawAwarieKroku and check that the live file,
 * the open connection and the logged-in cashier survive; they then restore a real copy. The
 * clearing test walks through the cancelling answers before one run that goes through. init and
 * cleanup start and finish the script and reset the failure hook and the program-ending flag
 * around every slot.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/KopiaBazy.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "settings/CzyszczenieBazy.h"
#include "settings/PrzywracanieBazy.h"
#include "settings/PrzywracanieBazyPliki.h"
#include "settings/ui/OperacjeNaBazie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QTest>

#include <fstream>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;
namespace fs = std::filesystem;

namespace {

// The whole file as raw bytes, for a byte-for-byte comparison of the live database.
std::string Bajty(const fs::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Converts the UTF-8 message constants to the QString form the script matches.
QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// A live database with a logged-in cashier, a client and a contract, a copy
// of it from before the client came, and the main window's reload counted.
struct TStanowisko : testy::TNowaBaza {
    TStanowisko() : kontekst(baza) {
        Utworz();
        TZapytanie z(baza.Polaczenie);
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_Kasjer, :par_Kasjer00, :par_Haslo, '', '', '')");
        z.Ustaw("par_Kasjer", ZakodujDoBazy("Łucja"));
        z.Ustaw("par_Kasjer00", KluczSortowania("Łucja"));
        z.Ustaw("par_Haslo", ZakodujDoBazy("$argon2id$x"));
        z.Wykonaj();
        fs::create_directories(folder / "kopie");
        // The copy is taken after the cashier is added but before the client and contract, so a
        // restored copy keeps the cashier and shows no contracts or clients.
        SkopiujBazeDanych(SciezkaBazy(), kopia);
        baza.Polaczenie.Wykonaj("INSERT INTO Klienci (Nazwisko) VALUES ('Nowy')");
        baza.Polaczenie.Wykonaj("INSERT INTO Umowy DEFAULT VALUES");
        // Cashier 1 is logged in; both operations are checked to leave it so.
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 1;
        // The clock is fixed half a day after the latest Bilans date.
        kontekst.Zegar = ZegarStaly(testy::Liczba(baza.Polaczenie, "SELECT MAX(Data) FROM Bilans") + 0.5);
        kontekst.Nawigacja = &nawigacja;
        // Counts main-window reloads; the hook reports success.
        nawigacja.Dzialanie.PrzeladujOknoGlowne = [this] {
            ++przeladowania;
            return true;
        };
    }
    std::int64_t Ile(const char* tabela) {
        return testy::Liczba(baza.Polaczenie, std::string("SELECT COUNT(*) FROM ") + tabela);
    }
    TKontekstProgramu kontekst;
    testy::TNawigacjaTestowa nawigacja;
    int przeladowania = 0;
    int wczytania = 0;
    // Counts loads and returns true, since the count is at least 1 after incrementing.
    std::function<bool()> wczytaj = [this] { return ++wczytania > 0; };
    const fs::path kopia = folder / "kopie" / "stara_Kredana.dpl";
};

} // namespace

// Restoring and clearing as the administrative window calls them: dialogs,
// questions and messages from a script.
class TestOperacjeNaBazie : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    // Clears the step-failure hook and the program-ending flag so the next slot starts without
    // them.
    void cleanup() {
        odpowiedzi.Zakoncz();
        UstawAwarieKroku({});
        platforma::ZresetujZakonczenie();
    }

    // A failure at each step before the rename: its message, the live file
    // byte-identical and open, no temporary file, the program going on.
    void przywrocenieAwariaKazdegoKroku() {
        TStanowisko s;
        // Steps with poPytaniu set fail after the restore question, so the script answers Yes to
        // it first.
        const struct {
            const char* krok;
            bool poPytaniu;
            const char* komunikat;
        } kroki[] = {
            {"kopia wskazanej", false, kKomunikatNieMoznaPobracDanych},
            {"sprawdzenie wskazanej", false, kKomunikatNieMoznaPobracDanych},
            {"kasjer", true, kKomunikatNieMoznaOdczytacKasjera},
            {"aktualizacja", true, kKomunikatNieMoznaPrzygotowacBazy},
            {"bilans", true, kKomunikatNieMoznaPrzygotowacBazy},
            {"kasjer w kopii", true, kKomunikatNieMoznaPrzygotowacBazy},
            {"folder kopii", true, "Problem: Nie można utworzyć katalogu BackupPrzywrocenie."},
            {"kopia aktualnej", true, "Problem: Nie można skopiować istniejącej bazy danych do katalogu"},
            {"zamiana", true, kKomunikatNieMoznaZastapicBazy},
        };
        const std::string przed = Bajty(SciezkaBazy());
        for (const auto& k : kroki) {
            // Fails only the step with this name.
            UstawAwarieKroku([&k](std::string_view krok) { return krok == k.krok; });
            skrypt::DodajPlik(QString::fromStdString(s.kopia.string()));
            if (k.poPytaniu) {
                skrypt::DodajOdpowiedz(Q(kPytaniePrzywrocenie), Odpowiedz::Tak);
            }
            skrypt::DodajOdpowiedz(Q(k.komunikat));
            PrzywrocBazeDanych(nullptr, s.kontekst, true, s.wczytaj);
            QVERIFY2(skrypt::IloscPozostalych() == 0, k.krok);
            QVERIFY2(Bajty(SciezkaBazy()) == przed, k.krok);
            QVERIFY2(s.baza.CzyBazaDostepna() && s.Ile("Umowy") == 1, k.krok);
            QVERIFY2(!fs::exists(SciezkaPlikuTymczasowego()), k.krok);
            QVERIFY(!platforma::CzyProgramKonczy());
        }
        // After every failure, no reload happened and the cashier is still logged in.
        QCOMPARE(s.przeladowania, 0);
        QCOMPARE(s.kontekst.UstawieniaLokalne.ZalogowanyKasjer, 1);
    }

    // The live file refused through a link; then the copy restored: Enter
    // takes Yes, the live file is backed up, the cashier stays logged in.
    void przywrocenieUdane() {
        TStanowisko s;
        // A link in the backups folder points at the live file; choosing it gives the live-file
        // message and restores nothing.
        fs::create_symlink(SciezkaBazy(), s.folder / "kopie" / "Kredana.dpl");
        skrypt::DodajPlik(QString::fromStdString((s.folder / "kopie" / "Kredana.dpl").string()));
        skrypt::DodajOdpowiedz(Q(kKomunikatPlikAktualnejBazy));
        PrzywrocBazeDanych(nullptr, s.kontekst, true, s.wczytaj);
        QCOMPARE(s.Ile("Umowy"), 1);

        skrypt::DodajPlik(QString::fromStdString(s.kopia.string()));
        skrypt::DodajEnter(Q(kPytaniePrzywrocenie));
        skrypt::DodajOdpowiedz(Q(kKomunikatPrzywroconoBaze));
        PrzywrocBazeDanych(nullptr, s.kontekst, true, s.wczytaj);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(!platforma::CzyProgramKonczy());
        // The copy predates the client and the contract.
        QCOMPARE(s.Ile("Umowy"), 0);
        QCOMPARE(s.Ile("Klienci"), 0);
        QCOMPARE(s.przeladowania, 1);
        QCOMPARE(s.wczytania, 1);
        TUstawieniaLokalne zapisane;
        QCOMPARE(WczytajUstawieniaLokalne(zapisane), TWynikUstawien::Ok);
        // The saved workstation record keeps cashier 1.
        QCOMPARE(zapisane.ZalogowanyKasjer, 1);
        QVERIFY(!fs::exists(SciezkaPlikuTymczasowego()));
        const fs::path kopie = s.folder / "BackupPrzywrocenie";
        // Exactly one backup of the replaced file.
        QCOMPARE(std::distance(fs::directory_iterator(kopie), fs::directory_iterator()), 1);
    }

    // Both questions and the warning about the main password take No on
    // Enter; with Yes the database is cleared, the cashiers kept and the
    // logged-in one still logged in.
    void czyszczenie() {
        TStanowisko s;
        // Cashier login is switched on, and the third question below is the main-password warning.
        s.baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        TOpcjeCzyszczenia opcje{.Kasjerzy = true, .Ustawienia = true};
        // Three cancelled runs: Enter on the first question, then Enter on the second after a Yes,
        // then Enter on the warning after two Yes answers.
        skrypt::DodajEnter(Q(kPytanieCzyWyczyscic));
        WyczyscBazeDanych(nullptr, s.kontekst, opcje, s.wczytaj);
        skrypt::DodajOdpowiedz(Q(kPytanieCzyWyczyscic), Odpowiedz::Tak);
        skrypt::DodajEnter(Q(kPytanieCzyNaPewnoWyczyscic));
        WyczyscBazeDanych(nullptr, s.kontekst, opcje, s.wczytaj);
        skrypt::DodajOdpowiedz(Q(kPytanieCzyWyczyscic), Odpowiedz::Tak);
        skrypt::DodajOdpowiedz(Q(kPytanieCzyNaPewnoWyczyscic), Odpowiedz::Tak);
        skrypt::DodajEnter("Czy mimo to wyczyścić bazę danych ?");
        WyczyscBazeDanych(nullptr, s.kontekst, opcje, s.wczytaj);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // Nothing is cleared and no backup folder is made.
        QCOMPARE(s.Ile("Umowy"), 1);
        QVERIFY(!fs::exists(s.folder / "BackupCzyszczenie"));

        skrypt::DodajOdpowiedz(Q(kPytanieCzyWyczyscic), Odpowiedz::Tak);
        skrypt::DodajOdpowiedz(Q(kPytanieCzyNaPewnoWyczyscic), Odpowiedz::Tak);
        skrypt::DodajOdpowiedz("Czy mimo to wyczyścić bazę danych ?", Odpowiedz::Tak);
        skrypt::DodajOdpowiedz(Q(kKomunikatWyczyszczono));
        // With all three questions answered Yes, the database is cleared and one backup is made.
        WyczyscBazeDanych(nullptr, s.kontekst, opcje, s.wczytaj);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(!platforma::CzyProgramKonczy());
        QCOMPARE(s.Ile("Umowy"), 0);
        QCOMPARE(s.Ile("Klienci"), 0);
        // The one cashier remains and stays logged in.
        QCOMPARE(s.Ile("Kasjerzy"), 1);
        QCOMPARE(s.kontekst.UstawieniaLokalne.ZalogowanyKasjer, 1);
        QCOMPARE(s.przeladowania, 1);
        QCOMPARE(
            std::distance(fs::directory_iterator(s.folder / "BackupCzyszczenie"), fs::directory_iterator()),
            1);
        QVERIFY(!fs::exists(SciezkaPlikuTymczasowego()));
    }
};

KREDANA_TEST_QT(TestOperacjeNaBazie);
#include "TestOperacjeNaBazie.moc"
