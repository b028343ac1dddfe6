/*
 * Drives Drukuj through its print paths, with prints captured in a test sink and a script of
 * queued dialog answers for the prompts and messages it shows. Each test queues the answers it
 * expects and calls Drukuj. It then reads back from the sink the recorded prints: titles, per-page
 * text and images for the Laserowa settings, and raw bytes and device names for the Iglowa
 * settings. init gives each test a fresh temporary folder and sink, and error cases are checked
 * through the dialogs shown and the Error.log written into that folder.
 */
#include "core/UstawieniaLokalne.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/EscP.h"
#include "printing/ZnacznikiWydruku.h"
#include "printing/ui/Drukuj.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QTest>

#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Builds a five-line contract whose second line is empty and whose fixed lines carry bold and
// underline mark-up, while the client name goes through NeutralizujZnaczniki so that mark-up
// inside user data cannot act.
std::vector<std::string> Dokument(const std::string& nazwisko) {
    return {"[[B]]" + WyrownajPole("UMOWA NR 17 / 2024", 40, 1) + "[[B0]]", "",
            "Klient: " + WyrownajPole(NeutralizujZnaczniki(nazwisko), 30, 0, true),
            "[[U]]Kwota:[[U0]] 1 250,00 zł, słownie: jeden tysiąc dwieście pięćdziesiąt złotych",
            "[[B]][[U]]Podpis[[U0]][[B0]]"};
}

// Settings with RodzajDrukarki 0, the path whose output the sink records as page text and page
// images.
TUstawieniaLokalne Laserowa() {
    TUstawieniaLokalne u;
    u.RodzajDrukarki = 0;
    return u;
}

// RodzajDrukarki 1 gives the raw-byte path; with PortUSB 1 the recorded device name is empty,
// while tests that set PortUSB 0 pass the device path to Drukuj themselves.
TUstawieniaLokalne Iglowa() {
    TUstawieniaLokalne u;
    u.RodzajDrukarki = 1;
    u.PortUSB = 1;
    return u;
}

} // namespace

// The print routine on both printers, with the sink in place of the printer.
class TestDrukuj : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TFolderTymczasowy> folder;
    std::unique_ptr<testy::TSinkTestowy> sink;

private slots:
    // Starts the answer script and clears any ending flag left by an earlier test before the
    // folder and sink are created, so each test sees its own Error.log and an empty list of
    // prints.
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        folder = std::make_unique<testy::TFolderTymczasowy>();
        sink = std::make_unique<testy::TSinkTestowy>();
    }
    // Releases the sink and folder in reverse order of creation and closes the script, then fails
    // the test if anything during it asked the program to end.
    void cleanup() {
        sink.reset();
        folder.reset();
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
    }

    void stronaZeZnacznikamiIWartosciaUzytkownika() {
        // The name carries [[B]] and [[NEWPAGE]]; the checks below show both print literally, with
        // no bold and no page break.
        Drukuj(nullptr, Dokument("[[B]]Kowalski[[NEWPAGE]]"), {.Title = "Umowa"}, Laserowa());
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        const auto& wydruk = S().Wydruki.front();
        // Drukuj prefixes the given Title with "Kredana - ".
        QCOMPARE(wydruk.Tytul, std::string("Kredana - Umowa"));
        // the injected mark-up prints as plain text and breaks no page
        QCOMPARE(wydruk.Strony.size(), std::size_t{1});
        const auto& tekst = wydruk.Strony.front().Tekst;
        QCOMPARE(tekst.size(), std::size_t{5});
        QCOMPARE(tekst[0], WyrownajPole("UMOWA NR 17 / 2024", 40, 1));
        // Each "[[" in the user value comes back as "([", so "[[B]]Kowalski[[NEWPAGE]]" reads
        // "([B]]Kowalski([NEWPAGE]]".
        QCOMPARE(tekst[2], "Klient: " + WyrownajPole("([B]]Kowalski([NEWPAGE]]", 30, 0));
        QCOMPARE(tekst[4], std::string("Podpis"));
        const QImage& obraz = wydruk.Strony.front().Obraz;
        // Portrait page size; dwieKopieNaA4Poziomo expects the same two values swapped.
        QCOMPARE(obraz.size(), QSize(1240, 1754));
        // something is drawn, and only near the top (five lines)
        QVERIFY(obraz.copy(0, 0, obraz.width(), 300) != ObrazBialy(obraz.width(), 300));
        // The region starting at row 400 with height 1300 covers rows 400 to 1699 of the 1754, so
        // the last 54 rows stay unchecked.
        QVERIFY(obraz.copy(0, 400, obraz.width(), 1300) == ObrazBialy(obraz.width(), 1300));
        testy::ZapiszStronyWydruku(S(), "TestDrukuj_umowa");
    }

    void nowaStronaZNumeramiStronDajeDwieStrony() {
        // A line holding only [[NEWPAGE]] ends page one and is not printed itself.
        std::vector<std::string> linie = {"Raport strona pierwsza", "[[NEWPAGE]]", "Raport strona druga"};
        Drukuj(nullptr, linie, {.Title = "Raport", .FontA4 = 10, .PageNumbers = true}, Laserowa());
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        const auto& strony = S().Wydruki.front().Strony;
        QCOMPARE(strony.size(), std::size_t{2});
        // With PageNumbers each page gets a last text line "Strona n / m", where m is the total
        // page count, 2 here.
        QCOMPARE(strony[0].Tekst, (std::vector<std::string>{"Raport strona pierwsza", "Strona 1 / 2"}));
        QCOMPARE(strony[1].Tekst, (std::vector<std::string>{"Raport strona druga", "Strona 2 / 2"}));
        testy::ZapiszStronyWydruku(S(), "TestDrukuj_raport");
    }

    void dwieKopieNaA4Poziomo() {
        TUstawieniaLokalne u = Laserowa();
        // With Papier 1 and TwoUp, both copies land on a single landscape page, 1754 wide by 1240
        // high.
        u.Papier = 1;
        Drukuj(nullptr, {"[[B]]  ORYGINAŁ  [[B0]]", "Treść umowy"}, {.Title = "Umowa", .TwoUp = true}, u);
        const auto& strony = S().Wydruki.front().Strony;
        QCOMPARE(strony.size(), std::size_t{1});
        QCOMPARE(strony[0].Obraz.size(), QSize(1754, 1240));
        testy::ZapiszStronyWydruku(S(), "TestDrukuj_dwie");
    }

    void iglowaBajtyIPauza() {
        TUstawieniaLokalne u = Iglowa();
        u.Pauza = 1;
        // Answers the prompt raised at the [[PAUSE]] line; the count check after the call proves
        // the prompt was shown.
        skrypt::DodajOdpowiedz(kKomunikatPauzyWydruku);
        // The first line also holds a raw ESC byte before '@'; the expected output keeps the '@'
        // but not that ESC.
        Drukuj(nullptr, {"[[B]]Zażółć[[B0]] \x1b@", "[[PAUSE]]", "kopia"},
               {.Title = "Umowa", .Pitch = 12, .Spacing8 = true}, u);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // The pause splits the job into two prints, one for the lines before [[PAUSE]] and one for
        // those after it.
        QCOMPARE(S().Wydruki.size(), std::size_t{2});
        // Both prints start with the same five bytes; literals are split after each \x1b because a
        // following hex digit such as 0, E or F would otherwise be read into the escape.
        const std::string p("\x1b!\x01\x1b"
                            "0",
                            5);
        // The [[B]] and [[B0]] tags become escape sequences around the word, "Zażółć" is reduced
        // to "Zazolc", each line ends in CR LF and each print ends in one zero byte, built with
        // std::string(1, '\0') because a literal would end there.
        QCOMPARE(S().Wydruki[0].Bajty, p +
                                           "\x1b"
                                           "E\x1b"
                                           "GZazolc\x1b"
                                           "F\x1b"
                                           "H @\r\n" +
                                           std::string(1, '\0'));
        QCOMPARE(S().Wydruki[1].Bajty, p + "kopia\r\n" + std::string(1, '\0'));
        QVERIFY(S().Wydruki[0].Surowy);
        QCOMPARE(S().Wydruki[0].Urzadzenie, std::string());
        QCOMPARE(S().Wydruki[0].Tytul, std::string("Kredana - Umowa"));
    }

    void iglowaNaPorcieLPT() {
        TUstawieniaLokalne u = Iglowa();
        u.PortUSB = 0;
        // With PortUSB 0 the last argument names the device the bytes are recorded for.
        Drukuj(nullptr, {"a"}, {.Title = "KP"}, u, "/dev/lp3");
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        QCOMPARE(S().Wydruki[0].Urzadzenie, std::string("/dev/lp3"));

        // When the sink reports the port missing, Drukuj shows the queued message and records no
        // second print, so the count stays at 1.
        S().PortDostepny = false;
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie można drukować ponieważ port LPT1 nie istnieje."));
        Drukuj(nullptr, {"a"}, {.Title = "KP"}, u, "/dev/lp3");
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }

    void brakDrukarkiIPustaLista() {
        // An empty line list records nothing and shows no dialog; only the two scripted messages
        // below count in Pokazane.
        Drukuj(nullptr, {}, {.Title = "Umowa"}, Laserowa());
        S().SaDrukarki = false;
        skrypt::DodajOdpowiedz(QString::fromUtf8("program nie wykrył żadnej drukarki"));
        Drukuj(nullptr, {"a"}, {.Title = "Umowa"}, Laserowa());
        skrypt::DodajOdpowiedz(QString::fromUtf8("program nie wykrył żadnej drukarki"));
        // The Iglowa path also checks for printers and shows the same message.
        Drukuj(nullptr, {"a"}, {.Title = "Umowa"}, Iglowa());
        TUstawieniaLokalne inna;
        // RodzajDrukarki 2 matches neither path: Drukuj records nothing and shows nothing.
        inna.RodzajDrukarki = 2;
        Drukuj(nullptr, {"a"}, {.Title = "Umowa"}, inna);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(S().Wydruki.empty());
        QCOMPARE(skrypt::Pokazane().size(), 2);
    }

    // A spooler failure is logged and shown; the print stops, the program goes on.
    void bladDrukowaniaZapisanyIPokazany() {
        TUstawieniaLokalne u = Iglowa();
        u.Pauza = 1;
        // Blad makes the sink fail the next print with this text, which the Iglowa path shows
        // unchanged.
        S().Blad = "Drukarka \"Epson\" jest niedostępna.";
        skrypt::DodajOdpowiedz(QString::fromUtf8("Drukarka \"Epson\" jest niedostępna."));
        Drukuj(nullptr, {"a", "[[PAUSE]]", "b"}, {.Title = "Umowa"}, u);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(S().Wydruki.empty()); // the rest of that print is dropped: no pause, no part two

        S().Blad = "papier";
        // On the Laserowa path the dialog shows the fixed kKomunikatBleduWydruku rather than the
        // sink's text.
        skrypt::DodajOdpowiedz(QString::fromUtf8(kKomunikatBleduWydruku));
        Drukuj(nullptr, {"a"}, {.Title = "Raport KP"}, Laserowa());
        QCOMPARE(skrypt::IloscPozostalych(), 0);

        const std::string log = folder->CzytajPlik("Error.log");
        // Each failure is logged with its title after "Drukuj - " and a FUNKCJA entry ending in 2
        // for the Iglowa run and 1 for the Laserowa run.
        QVERIFY(log.find("SQL.....: Drukuj - Umowa") != std::string::npos);
        QVERIFY(log.find("FUNKCJA.: TKredanaMainForm.Drukuj 2") != std::string::npos);
        QVERIFY(log.find("SQL.....: Drukuj - Raport KP") != std::string::npos);
        QVERIFY(log.find("FUNKCJA.: TKredanaMainForm.Drukuj 1") != std::string::npos);
    }

    // Without the sink nothing reaches a printer in a test run either.
    void bezSinkaDrukowanieZablokowane() {
        // Dropping the sink turns on the block that CzyDrukowanieZablokowane reports.
        sink.reset();
        QVERIFY(CzyDrukowanieZablokowane());
        TUstawieniaLokalne u = Iglowa();
        u.PortUSB = 0;
        // /dev/null opens like a port: only the block stops the bytes
        skrypt::DodajOdpowiedz(QString::fromUtf8(kKomunikatDrukowanieZablokowane));
        Drukuj(nullptr, {"a"}, {.Title = "Umowa"}, u, "/dev/null");
        // The blocked attempt is logged under the KREDANA_BEZ_DRUKARKI name.
        QVERIFY(folder->CzytajPlik("Error.log").find("KREDANA_BEZ_DRUKARKI") != std::string::npos);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }

private:
    // Dereferences SinkWydruku(), so tests call it only while the sink from init is installed.
    static TSinkWydruku& S() { return *SinkWydruku(); }
    static QImage ObrazBialy(int w, int h) {
        QImage obraz(w, h, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        return obraz;
    }
};

// TestDrukuj.moc is included after the class because Q_OBJECT is declared in this .cpp file.
KREDANA_TEST_QT(TestDrukuj);
#include "TestDrukuj.moc"
