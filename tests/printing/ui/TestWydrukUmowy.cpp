#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/ZdarzeniaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/EscP.h"
#include "printing/ZnacznikiWydruku.h"
#include "printing/ui/WydrukUmowy.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

std::vector<std::string> CzytajLinie(const QString& nazwa) {
    QFile plik(QDir(QT_TESTCASE_SOURCEDIR).filePath("printing/dane/" + nazwa));
    if (!plik.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<std::string> linie;
    for (const QByteArray& l : plik.readAll().split('\n')) {
        linie.push_back(l.toStdString());
    }
    if (!linie.empty() && linie.back().empty()) {
        linie.pop_back();
    }
    return linie;
}

std::string Tekst(const std::vector<std::string>& linie) {
    std::string t;
    for (const auto& l : linie) {
        t += l + "\n";
    }
    return t;
}

} // namespace

// A saved contract printed from the database on the page printer and on the
// dot-matrix printer, with the sink in place of the printer.
class TestWydrukUmowy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TNowaBaza> nowa;
    std::unique_ptr<testy::TSinkTestowy> sink;
    TBaza* baza = nullptr;
    TKonfiguracjaPunktu konfiguracja;
    std::int32_t idUmowy = 0;
    int zakonczono = 0;

    TSinkWydruku& S() { return **sink; }

    TOpcjeWydrukuUmowy Opcje(int rodzaj, int papier) {
        TOpcjeWydrukuUmowy o;
        o.UstawieniaLokalne.RodzajDrukarki = static_cast<std::uint8_t>(rodzaj);
        o.UstawieniaLokalne.Papier = static_cast<std::uint8_t>(papier);
        o.UstawieniaLokalne.PortUSB = 1;
        o.CzySaDrukarki = [] { return SinkWydruku() != nullptr && SinkWydruku()->SaDrukarki; };
        return o;
    }

    void Wykonaj(const std::string& sql) { baza->Polaczenie.Wykonaj(sql); }

    // The expected composed document of the fixture contract.
    std::vector<std::string> Oczekiwany() { return CzytajLinie("wydruk_z_bazy.txt"); }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        zakonczono = 0;
        platforma::UstawObslugeZakonczenia([this](int) { ++zakonczono; });
        sink = std::make_unique<testy::TSinkTestowy>();
        nowa = std::make_unique<testy::TNowaBaza>();
        QVERIFY2(nowa->Utworz(), nowa->komunikat.c_str());
        baza = &nowa->baza;
        konfiguracja = {};
        konfiguracja.FirmaNazwa = "LOMBARD POD ZEGAREM Sp. z o.o.";
        konfiguracja.FirmaNIP = "526-025-02-74";
        konfiguracja.Punkty[1] = {"[[B]]LOMBARD POD ZEGAREM[[B0]]", "ul. Piękna 12", "00-549 Warszawa", "",
                                  ""};
        // The phone in bold, the NIP line, the client on the left.
        TZapytanie z(baza->Polaczenie);
        z.Dodaj("UPDATE MAINSQLSETTINGS SET SET6=:par_SET6, SET7=:par_SET7");
        z.Ustaw(":par_SET6", ZakodujDoBazy("22 628 10 10"));
        z.Ustaw(":par_SET7", ZakodujDoBazy("1"));
        z.Wykonaj();
        Wykonaj("UPDATE Stale SET WydrukNIPu=1, WydrukDanychKlienta=1");
        // A client who typed mark-up into his name.
        TZapytanie w(baza->Polaczenie);
        w.Dodaj("INSERT INTO Umowy (TypUmowy, RodzajPrzedmiotu, Numer, Rok, Nazwisko, Imie, Ulica, Miasto,");
        w.Dodaj("NrDowodu, NrDowodu2, DataCzasUdzielenia, DataUdzielenia, DataZwrotu, DataKoszty, Kwota,");
        w.Dodaj("OprocentowanieZa1Dzien, Status, Opis, Upowazniony)");
        w.Dodaj("VALUES (1, 1, 17, 2024, :par_Nazwisko, 'Jan', 'ul. Długa 5/7', '00-950 Warszawa',");
        w.Dodaj("'ABC 123456', 656667123456, :par_DC, :par_D, :par_DZ, :par_D, 1000000000, 500000, 1,");
        w.Dodaj(":par_Opis, 'Anna Kowalska')");
        w.Ustaw(":par_Nazwisko", "[[B]]Nowak[[NEWPAGE]]");
        const int dzien = NumerDnia(2024, 3, 1);
        w.Ustaw(":par_DC", dzien + 0.5);
        w.Ustaw(":par_D", dzien);
        w.Ustaw(":par_DZ", NumerDnia(2024, 3, 30));
        w.Ustaw(":par_Opis", "Pierścionek złoty próby 585\r\nz cyrkonią, masa 3,20 g");
        w.Wykonaj();
        idUmowy = static_cast<std::int32_t>(baza->Polaczenie.OstatniId());
    }
    void cleanup() {
        baza = nullptr;
        nowa.reset();
        sink.reset();
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // The document composed from the stored contract, whole: the one the
    // printers below must put on paper. On a difference it is written to the
    // temporary folder to review.
    void dokumentZBazy() {
        TUmowa umowa;
        TListaZdarzen zdarzenia;
        std::string komunikat;
        QCOMPARE(WczytajUmoweZdarzenia(*baza, true, false, idUmowy, 0, 0, 0, {}, umowa, zdarzenia, komunikat),
                 0);
        umowa.DataCzasUdzieleniaTekst = DataNaTekst(umowa.DataUdzielenia);
        TDanePunktuWydruku punkt;
        QCOMPARE(WczytajDanePunktuWydruku(*baza, konfiguracja, true, punkt, komunikat), 0);
        const std::string tekst = Tekst(TrescUmowy(umowa, punkt, 0, {}));
        if (tekst != Tekst(Oczekiwany())) {
            QFile plik(QDir::temp().filePath("wydruk_z_bazy.txt"));
            QVERIFY(plik.open(QIODevice::WriteOnly));
            plik.write(tekst.c_str(), static_cast<qint64>(tekst.size()));
            QFAIL(qPrintable("the document differs; as composed: " + plik.fileName()));
        }
    }

    // The page printer, one copy after the question: the pages hold the whole
    // document, the client's mark-up as plain text.
    void drukarkaStronicowaJednaKopia() {
        skrypt::DodajOdpowiedz(kPytanieWydrukUmowy, platforma::Odpowiedz::Tak);
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy, true, Opcje(0, 0));
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        const auto& wydruk = S().Wydruki.front();
        QCOMPARE(wydruk.Tytul, std::string("Kredana - Umowa"));
        QVERIFY(!wydruk.Surowy);
        std::vector<std::string> strony;
        for (const auto& s : wydruk.Strony) {
            strony.insert(strony.end(), s.Tekst.begin(), s.Tekst.end());
        }
        std::vector<std::string> oczekiwane;
        for (const auto& l : Oczekiwany()) {
            oczekiwane.push_back(UsunWszystkieZnaczniki(l));
        }
        QVERIFY(!oczekiwane.empty());
        if (strony != oczekiwane) {
            qWarning("%s", Tekst(strony).c_str());
        }
        QCOMPARE(strony, oczekiwane);
        QVERIFY(Tekst(strony).find("([B]]Nowak([NEWPAGE]] Jan") != std::string::npos);
        QVERIFY(!wydruk.Strony.front().Obraz.isNull());
        testy::ZapiszStronyWydruku(S(), "TestWydrukUmowy_strona");
    }

    // Without the question the page printer prints the original and the copy
    // on separate sheets.
    void drukarkaStronicowaOryginalIKopia() {
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy, false, Opcje(0, 0));
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        const auto& strony = S().Wydruki.front().Strony;
        QVERIFY(strony.size() >= 2 && strony.size() % 2 == 0);
        QCOMPARE(strony.front().Tekst.front(), strony[strony.size() / 2].Tekst.front());
    }

    // The dot-matrix printer with paper that makes no copy: the document, the
    // tear-off line and the document again, as ESC/P bytes.
    void iglowaZKopia() {
        TOpcjeWydrukuUmowy o = Opcje(1, 0);
        o.UstawieniaLokalne.BezKopii = 1;
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy, false, o);
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        const auto& wydruk = S().Wydruki.front();
        QVERIFY(wydruk.Surowy);
        std::vector<std::string> linie = Oczekiwany();
        const std::vector<std::string> dokument = linie;
        linie.insert(linie.end(), {"", "", std::string(kZnacznikPauza), "", ""});
        linie.insert(linie.end(), dokument.begin(), dokument.end());
        TUstawieniaIglowej u;
        u.Pitch = 15;
        u.Spacing8 = true;
        const auto czesci = SkomponujEscP(linie, u);
        QCOMPARE(czesci.size(), std::size_t{1});
        QCOMPARE(wydruk.Bajty, ScalCzesc(czesci.front()));
        // the client's name in bold, its injected marker as text
        QVERIFY(wydruk.Bajty.find(std::string(kEscBoldOn) + "([B]]Nowak([NEWPAGE]] Jan") !=
                std::string::npos);
    }

    // "No" to the question prints nothing; a contract that does not exist and
    // a missing printer print nothing either (the latter with its warning).
    void nicSieNieDrukuje() {
        skrypt::DodajOdpowiedz(kPytanieWydrukUmowy, platforma::Odpowiedz::Nie);
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy, true, Opcje(0, 0));
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy + 100, true, Opcje(0, 0));
        WydrukUmowy(nullptr, *baza, konfiguracja, 0, false, Opcje(0, 0));
        S().SaDrukarki = false;
        skrypt::DodajOdpowiedz("nie wykrył żadnej drukarki");
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy, false, Opcje(0, 0));
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(S().Wydruki.size(), std::size_t{0});
        QCOMPARE(zakonczono, 0);
    }

    // A missing settings row, or a point the configuration does not know,
    // ends the program after the message, and nothing is printed.
    void bladDanychKonczyProgram() {
        Wykonaj("DELETE FROM Stale");
        skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.");
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy, false, Opcje(0, 0));
        QCOMPARE(zakonczono, 1);
        platforma::ZresetujZakonczenie();
        Wykonaj("INSERT INTO Stale (OprocentowanieZa1Dzien) VALUES (0)");
        konfiguracja.Punkty.clear();
        skrypt::DodajOdpowiedz("nie ma danych punktu");
        WydrukUmowy(nullptr, *baza, konfiguracja, idUmowy, false, Opcje(0, 0));
        QCOMPARE(zakonczono, 2);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(S().Wydruki.size(), std::size_t{0});
    }

    // The header lines of the point: its lines as configured, the NIP line
    // when asked, the phone line in its style.
    void danePunktu() {
        TDanePunktuWydruku punkt;
        std::string komunikat;
        QCOMPARE(WczytajDanePunktuWydruku(*baza, konfiguracja, true, punkt, komunikat), 0);
        const std::vector<std::string> naglowek = {"[[B]]LOMBARD POD ZEGAREM[[B0]]", "ul. Piękna 12",
                                                   "00-549 Warszawa", "NIP: 526-025-02-74",
                                                   "Tel.: [[B]]22 628 10 10[[B0]]"};
        QCOMPARE(punkt.LinieNaglowka, naglowek);
        QCOMPARE(punkt.AdresLinia1, std::string("ul. Piękna 12"));
        QCOMPARE(punkt.AdresLinia2, std::string("00-549 Warszawa"));
        QCOMPARE(punkt.NazwaFirmy, konfiguracja.FirmaNazwa);
        TZapytanie z(baza->Polaczenie);
        z.Dodaj("UPDATE MAINSQLSETTINGS SET SET6=:par_SET6, SET7=:par_SET7");
        z.Ustaw(":par_SET6", ZakodujDoBazy("tel. 22 628 10 10"));
        z.Ustaw(":par_SET7", ZakodujDoBazy("0"));
        z.Wykonaj();
        QCOMPARE(WczytajDanePunktuWydruku(*baza, konfiguracja, false, punkt, komunikat), 0);
        QCOMPARE(punkt.LinieNaglowka.size(), std::size_t{4});
        QCOMPARE(punkt.LinieNaglowka.back(), std::string("tel. 22 628 10 10"));
    }
};

KREDANA_TEST_QT(TestWydrukUmowy);

#include "TestWydrukUmowy.moc"
