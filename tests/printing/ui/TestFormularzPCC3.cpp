/*
 * Checks PrintPCC3, which reads a PCC-3 declaration from an ini file in a temporary folder, prints
 * it into the test sink and returns true on success. A good file gives one two-page print whose
 * text lines read "box: value", and the tests check which boxes fall on which page and that ink
 * reaches both ends of the sheet. Missing or malformed files and a failing printer make it return
 * false, record nothing, show a queued dialog and write the message to Error.log. init gives each
 * test a fresh folder and sink, and cleanup checks that nothing asked the program to end.
 */
#include "core/StronaKodowa.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/FormularzPCC3.h"
#include "tests/printing/TestFormularzPCC3Dane.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Matches a whole line exactly, so "6.2: " passes only for a box drawn empty, not for a line that
// merely starts with it.
bool MaWiersz(const std::vector<std::string>& tekst, const std::string& wiersz) {
    return std::find(tekst.begin(), tekst.end(), wiersz) != tekst.end();
}

} // namespace

// The form printer from the file the report writes to the sink's pages, and
// its failures: a file that cannot be read or is not a declaration, and a
// printer that fails.
class TestFormularzPCC3 : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TFolderTymczasowy> folder;
    std::unique_ptr<testy::TSinkTestowy> sink;

    // Goes through the sink this test holds; calling it after cleanup resets the pointer would
    // dereference null.
    TSinkWydruku& S() { return **sink; }
    // The path is built whether or not the file exists, which the missing-file row relies on.
    std::filesystem::path Plik() const { return *folder / "pcc3.ini"; }
    std::string Log() const { return ZCP1250(folder->CzytajPlik("Error.log")); }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        folder = std::make_unique<testy::TFolderTymczasowy>();
        sink = std::make_unique<testy::TSinkTestowy>();
    }
    void cleanup() {
        sink.reset();
        folder.reset();
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
    }

    void calaDeklaracjaNaDwochStronach() {
        folder->ZapiszPlik("pcc3.ini", PlikPCC3(DeklaracjaPCC3Testowa()));
        QVERIFY(PrintPCC3(nullptr, Plik()));
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        const auto& wydruk = S().Wydruki.front();
        QCOMPARE(wydruk.Tytul, std::string("Kredana - Deklaracja PCC-3"));
        QCOMPARE(wydruk.Strony.size(), std::size_t{2});
        testy::ZapiszStronyWydruku(S(), "FormularzPCC3");
        const auto& s1 = wydruk.Strony[0].Tekst;
        const auto& s2 = wydruk.Strony[1].Tekst;
        // each box's number and value as drawn, on its page
        for (const char* w : {"1: 526-104-08-28",
                              "4: 05-03-2026",
                              "6.1: X",
                              "6.2: ",
                              "7.5: X",
                              "8.1: ",
                              "8.2: X",
                              "9: KOWALSKI JAN, UR. 12-07-1970",
                              "16: 5",
                              "17: ",
                              "19: 31-147",
                              "21.1: X",
                              "27: 12 346,00",
                              "28: 247,00",
                              "25: ",
                              "24: UMOWA NR: 17/2026, KUPNO PRZEDMIOTU(ÓW):",
                              "24: PIERŚCIONEK ZŁOTY 585, 3,2 G",
                              "24: ŁAŃCUSZEK",
                              "24: ZEGAREK",
                              "5: PIERWSZY URZĄD SKARBOWY W KRAKOWIE, UL. WIELICKA 72, 30-552 KRAKÓW"}) {
            // Each listed line must be on page 1 and absent from page 2; box 24 is checked as four
            // separate lines.
            QVERIFY2(MaWiersz(s1, w), w);
            QVERIFY2(!MaWiersz(s2, w), w);
        }
        // These boxes, 1000 included, must be on page 2 and absent from page 1.
        for (const char* w : {"47: 247,00", "54: 247,00", "48.1: ", "49.8: ", "65: JAN", "66: KOWALSKI",
                              "67: 06-03-2026", "69: ", "71: ", "1000: ", "76: "}) {
            QVERIFY2(MaWiersz(s2, w), w);
            QVERIFY2(!MaWiersz(s1, w), w);
        }
        // drawn from the top to near the bottom of the sheet
        const QImage& obraz = wydruk.Strony.front().Obraz;
        // True when every pixel in rows y0 to y1-1 is pure white.
        auto pusty = [&obraz](int y0, int y1) {
            for (int y = y0; y < y1; ++y) {
                for (int x = 0; x < obraz.width(); ++x) {
                    if (obraz.pixel(x, y) != qRgb(255, 255, 255)) {
                        return false;
                    }
                }
            }
            return true;
        };
        // For a height of 1754 the top check covers rows 0 to 437 and the bottom check rows 1315
        // to 1753, since integer division rounds both bounds down.
        QVERIFY(!pusty(0, obraz.height() / 4));
        QVERIFY(!pusty(obraz.height() * 3 / 4, obraz.height()));
        // A successful print writes nothing to Error.log.
        QVERIFY(Log().empty());
    }

    // Each row gives the file content and the text expected both in the dialog and in the log.
    void plikBrakujacyLubZly_data() {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QString>("komunikat");
        // A null QByteArray means no file is written at all, unlike the empty row, which writes a
        // zero-length file.
        QTest::newRow("missing") << QByteArray() << "Nie można odczytać deklaracji PCC-3 z pliku";
        QTest::newRow("empty") << QByteArray("") << "brak sekcji [PCC3]";
        QTest::newRow("garbled") << QByteArray("[PCC3]\r\n1=2\r\n\x01\x02\r\n") << "wiersz 3: brak znaku";
        // A well-formed line whose box number is not a known field is rejected with that number
        // quoted.
        QTest::newRow("unknown box") << QByteArray("[PCC3]\r\n100=1\r\n") << "nieznane pole \"100\"";
    }
    void plikBrakujacyLubZly() {
        QFETCH(QByteArray, tresc);
        QFETCH(QString, komunikat);
        // isNull, not isEmpty, tells the missing row apart from the empty one.
        if (!tresc.isNull()) {
            folder->ZapiszPlik("pcc3.ini", tresc.toStdString());
        }
        // The same komunikat is queued as the expected dialog and then searched for in the log.
        skrypt::DodajOdpowiedz(komunikat);
        QVERIFY(!PrintPCC3(nullptr, Plik()));
        QVERIFY(S().Wydruki.empty());
        QVERIFY(Log().find(komunikat.toStdString()) != std::string::npos);
        // Every failure row also records PrintPCC3 as the function in the log.
        QVERIFY(Log().find("FUNKCJA.: PrintPCC3") != std::string::npos);
    }

    void bladDrukarki() {
        folder->ZapiszPlik("pcc3.ini", PlikPCC3(DeklaracjaPCC3Testowa()));
        S().Blad = "Brak papieru w drukarce.";
        // The shown message is a fixed heading and the sink's error text joined by CR LF.
        skrypt::DodajOdpowiedz("Błąd przy drukowaniu formularza PCC-3.\r\nBrak papieru w drukarce.");
        QVERIFY(!PrintPCC3(nullptr, Plik()));
        QVERIFY(S().Wydruki.empty());
        QVERIFY(Log().find("Brak papieru w drukarce.") != std::string::npos);
        // the next declaration prints again
        QVERIFY(PrintPCC3(nullptr, Plik()));
        // Blad was not cleared before this call, yet it records one print, so the earlier failure
        // held for one print only.
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
    }
};

KREDANA_TEST_QT(TestFormularzPCC3);
#include "TestFormularzPCC3.moc"
