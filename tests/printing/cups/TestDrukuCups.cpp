// Printing through the system's print service, on a private print server:
// what reaches the queue's device must be what the print sink records for
// the same document, and a queue that refuses or a missing default must
// reach the cashier as the print error. Without cupsd the run is skipped.
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/StronaKodowa.h"
#include "platform/Komunikaty.h"
#include "platform/SinkWydruku.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/SerwerCups.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

testy::TSerwerCups* serwer = nullptr;

constexpr int kSkipped = 77;

// A line without its blanks: pdftotext lays the text out again from the
// glyphs' places, so its spacing is its own, but every character and their
// order must stay.
std::string BezOdstepow(const std::string& linia) {
    std::string wynik;
    for (const char z : linia) {
        if (z != ' ' && z != '\t' && z != '\r') {
            wynik += z;
        }
    }
    return wynik;
}

// The non-blank lines of each page, without their blanks.
using TStrony = std::vector<std::vector<std::string>>;

TStrony StronySinku(const platforma::TWydrukZapisany& wydruk) {
    TStrony strony;
    for (const auto& s : wydruk.Strony) {
        strony.emplace_back();
        for (const auto& l : s.Tekst) {
            if (!BezOdstepow(l).empty()) {
                strony.back().push_back(BezOdstepow(l));
            }
        }
    }
    return strony;
}

QString Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of the PDF as pdftotext lays its text out.
TStrony StronyPdf(const QString& plik) {
    TStrony strony(1);
    std::string linia;
    for (const char z : Uruchom("pdftotext", {"-layout", plik, "-"}).toStdString()) {
        if (z == '\n' || z == '\f') {
            if (!BezOdstepow(linia).empty()) {
                strony.back().push_back(BezOdstepow(linia));
            }
            linia.clear();
            if (z == '\f') {
                strony.emplace_back();
            }
        } else {
            linia += z;
        }
    }
    if (strony.back().empty()) {
        strony.pop_back();
    }
    return strony;
}

// The first line that differs, with its page and the two texts; empty when
// none does.
std::string PierwszaRoznica(const TStrony& jest, const TStrony& oczekiwane) {
    for (std::size_t i = 0; i < jest.size() && i < oczekiwane.size(); ++i) {
        for (std::size_t j = 0; j < std::max(jest[i].size(), oczekiwane[i].size()); ++j) {
            const std::string a = j < jest[i].size() ? jest[i][j] : "(none)";
            const std::string b = j < oczekiwane[i].size() ? oczekiwane[i][j] : "(none)";
            if (a != b) {
                return "page " + std::to_string(i + 1) + ", line " + std::to_string(j + 1) + ":\n" + a +
                       "\n" + b;
            }
        }
    }
    return {};
}

} // namespace

class TestDrukuCups : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;
    std::int32_t idUmowy = 0;
    std::int32_t idZdarzenia = 0;
    int zakonczono = 0;

    TOpcjeWydrukuUmowy OpcjeUmowy(int papier) {
        TOpcjeWydrukuUmowy o = OpcjeWydrukuUmowy(*stanowisko->kontekst);
        o.UstawieniaLokalne.RodzajDrukarki = 0;
        o.UstawieniaLokalne.Papier = static_cast<std::uint8_t>(papier);
        return o;
    }

    // The dot-matrix printer through the print queue.
    void Iglowa() {
        stanowisko->kontekst->UstawieniaLokalne.RodzajDrukarki = 1;
        stanowisko->kontekst->UstawieniaLokalne.PortUSB = 1;
        stanowisko->kontekst->UstawieniaLokalne.Pauza = 0;
    }

    // The job the sink records for what drukuj prints.
    template <typename F> platforma::TWydrukZapisany WSinku(F drukuj) {
        testy::TSinkTestowy sink;
        drukuj();
        return sink->Wydruki.size() == 1 ? sink->Wydruki.front() : platforma::TWydrukZapisany{};
    }

    std::string Log() { return ZCP1250(stanowisko->nowa.folder.CzytajPlik("Error.log")); }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        zakonczono = 0;
        platforma::UstawObslugeZakonczenia([this](int) { ++zakonczono; });
        stanowisko = std::make_unique<testy::TStanowiskoOkna>();
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        stanowisko->kontekst->Konfiguracja.FirmaNazwa = "LOMBARD POD ZEGAREM Sp. z o.o.";
        stanowisko->kontekst->Konfiguracja.Punkty[1] = {"[[B]]LOMBARD POD ZEGAREM[[B0]]", "ul. Piękna 12",
                                                        "00-549 Warszawa", "", ""};
        TZapytanie w(stanowisko->nowa.baza.Polaczenie);
        w.Dodaj("INSERT INTO Umowy (TypUmowy, RodzajPrzedmiotu, Numer, Rok, Nazwisko, Imie, Ulica, Miasto,");
        w.Dodaj("NrDowodu, DataCzasUdzielenia, DataUdzielenia, DataZwrotu, DataKoszty, Kwota,");
        w.Dodaj("OprocentowanieZa1Dzien, Status, Opis)");
        w.Dodaj("VALUES (1, 1, 17, 2024, 'Żółkiewski', 'Jan', 'ul. Długa 5/7', '00-950 Warszawa',");
        w.Dodaj("'ABC 123456', :par_DC, :par_D, :par_DZ, :par_D, 1000000000, 500000, 1, :par_Opis)");
        const int dzien = NumerDnia(2024, 3, 1);
        w.Ustaw(":par_DC", dzien + 0.5);
        w.Ustaw(":par_D", dzien);
        w.Ustaw(":par_DZ", NumerDnia(2024, 3, 30));
        w.Ustaw(":par_Opis", "Pierścionek złoty próby 585\r\nz cyrkonią, masa 3,20 g");
        w.Wykonaj();
        idUmowy = static_cast<std::int32_t>(stanowisko->nowa.baza.Polaczenie.OstatniId());
        TZapytanie z(stanowisko->nowa.baza.Polaczenie);
        z.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, Data, DataCzas, Kolejny, RodzajZdarzenia, Wartosc,");
        z.Dodaj("KwotaPobrana, ID_Kasjera, Kasjer, Opis, Powod)");
        z.Dodaj("VALUES (:par_ID_Umowy, :par_D, :par_DC, 1, :par_Rodzaj, 950000000, 1480500000, 3,");
        z.Dodaj(":par_Kasjer, 'Zegarek męski stalowy', 'Brak wykupu')");
        z.Ustaw(":par_ID_Umowy", idUmowy);
        z.Ustaw(":par_D", dzien + 40);
        z.Ustaw(":par_DC", dzien + 40.5);
        z.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Nowak"));
        z.Ustaw(":par_Rodzaj", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::KonfiskataCzesciowa));
        z.Wykonaj();
        idZdarzenia = static_cast<std::int32_t>(stanowisko->nowa.baza.Polaczenie.OstatniId());
        serwer->OproznijUrzadzenia();
    }
    void cleanup() {
        QVERIFY2(serwer->Wznow(testy::kKolejkaSurowa), serwer->Powod().c_str());
        stanowisko.reset();
        QCOMPARE(zakonczono, 0);
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A contract on the page printer, A4 and A5: the queue receives a PDF of
    // the paper asked whose pages read as the sink's pages, page by page.
    void umowaNaDrukarceStron_data() {
        QTest::addColumn<int>("papier");
        QTest::addColumn<QString>("rozmiar");
        QTest::newRow("A4") << 0 << "(A4)";
        QTest::newRow("A5") << 2 << "(A5)";
    }
    void umowaNaDrukarceStron() {
        QFETCH(int, papier);
        QFETCH(QString, rozmiar);
        const auto drukuj = [&] {
            WydrukUmowy(nullptr, stanowisko->nowa.baza, stanowisko->kontekst->Konfiguracja, idUmowy, false,
                        OpcjeUmowy(papier));
        };
        const TStrony oczekiwane = StronySinku(WSinku(drukuj));
        QVERIFY(oczekiwane.size() >= 2);
        QVERIFY2(serwer->UstawDomyslna(testy::kKolejkaStron), serwer->Powod().c_str());
        drukuj();
        QVERIFY2(serwer->CzekajNaZadania(), serwer->Powod().c_str());
        const std::string pdf = serwer->Urzadzenie(testy::kKolejkaStron);
        QVERIFY2(pdf.rfind("%PDF-", 0) == 0, pdf.substr(0, 40).c_str());
        const QString plik = QString::fromStdString((serwer->Folder() / "umowa.pdf").string());
        std::ofstream(plik.toStdString(), std::ios::binary) << pdf;
        const TStrony strony = StronyPdf(plik);
        QCOMPARE(strony.size(), oczekiwane.size());
        const std::string roznica = PierwszaRoznica(strony, oczekiwane);
        QVERIFY2(roznica.empty(), roznica.c_str());
        const QString info = Uruchom("pdfinfo", {plik});
        QVERIFY2(info.contains(QRegularExpression("Page size: .*" + QRegularExpression::escape(rozmiar))),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QString("Pages: +%1\n").arg(oczekiwane.size()))));
        QVERIFY(Log().empty());
    }

    // An event confirmation on the dot-matrix printer through the print
    // queue: the device receives exactly the sink's bytes.
    void potwierdzenieNaIglowej() {
        Iglowa();
        const auto drukuj = [&] { WydrukZdarzenia(*stanowisko->kontekst, nullptr, idZdarzenia, 1, false); };
        const platforma::TWydrukZapisany zapisany = WSinku(drukuj);
        QVERIFY(zapisany.Surowy);
        QVERIFY(zapisany.Bajty.size() > 100);
        QVERIFY2(serwer->UstawDomyslna(testy::kKolejkaSurowa), serwer->Powod().c_str());
        drukuj();
        QVERIFY2(serwer->CzekajNaZadania(), serwer->Powod().c_str());
        QCOMPARE(serwer->Urzadzenie(testy::kKolejkaSurowa), zapisany.Bajty);
        QVERIFY(Log().empty());
    }

    // A page queue that is stopped and refuses jobs: the failure is shown
    // and logged, not taken for a printed document.
    void umowaNaWstrzymanejKolejce() {
        QVERIFY2(serwer->UstawDomyslna(testy::kKolejkaStron), serwer->Powod().c_str());
        QVERIFY2(serwer->Wstrzymaj(testy::kKolejkaStron), serwer->Powod().c_str());
        skrypt::DodajOdpowiedz(QString::fromUtf8(kKomunikatBleduWydruku));
        WydrukUmowy(nullptr, stanowisko->nowa.baza, stanowisko->kontekst->Konfiguracja, idUmowy, false,
                    OpcjeUmowy(0));
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        const std::string log = Log();
        QVERIFY2(log.find("nie zostało przyjęte") != std::string::npos, log.c_str());
        QVERIFY2(serwer->Wznow(testy::kKolejkaStron), serwer->Powod().c_str());
    }

    // A queue that is stopped and refuses jobs, and no default queue at all:
    // the print error is shown and logged, and the program goes on, the next
    // print reaching the queue once it runs again.
    void bladKolejki_data() {
        QTest::addColumn<bool>("bezDomyslnej");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("kolejka wstrzymana")
            << false << QString::fromUtf8("Błąd przy drukowaniu \"Kredana - Potwierdzenie Konfiskaty\".");
        QTest::newRow("brak domyślnej") << true << QString::fromUtf8("Brak domyślnej drukarki.");
    }
    void bladKolejki() {
        QFETCH(bool, bezDomyslnej);
        QFETCH(QString, komunikat);
        Iglowa();
        QVERIFY2(serwer->UstawDomyslna(testy::kKolejkaSurowa), serwer->Powod().c_str());
        QVERIFY2(bezDomyslnej ? serwer->UsunDomyslna() : serwer->Wstrzymaj(testy::kKolejkaSurowa),
                 serwer->Powod().c_str());
        skrypt::DodajOdpowiedz(komunikat);
        WydrukZdarzenia(*stanowisko->kontekst, nullptr, idZdarzenia, 1, false);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        const std::string log = Log();
        QVERIFY2(log.find(komunikat.toStdString()) != std::string::npos, log.c_str());
        QVERIFY(log.find("Drukuj - Potwierdzenie Konfiskaty") != std::string::npos);
        QVERIFY2(serwer->CzekajNaZadania(), serwer->Powod().c_str());
        QVERIFY(serwer->Urzadzenie(testy::kKolejkaSurowa).empty());

        QVERIFY2(serwer->Wznow(testy::kKolejkaSurowa), serwer->Powod().c_str());
        QVERIFY2(serwer->UstawDomyslna(testy::kKolejkaSurowa), serwer->Powod().c_str());
        WydrukZdarzenia(*stanowisko->kontekst, nullptr, idZdarzenia, 1, false);
        QVERIFY2(serwer->CzekajNaZadania(), serwer->Powod().c_str());
        QVERIFY(!serwer->Urzadzenie(testy::kKolejkaSurowa).empty());
    }
};

int main(int argc, char** argv) {
    // As in the shared test mains: no test falls back to the executable's folder.
    const testy::TFolderTymczasowy folderProgramu;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    testy::PrzygotujAplikacje(aplikacja);
    testy::TSerwerCups prywatny;
    if (!prywatny.Uruchom()) {
        std::printf("SKIPPED: no private print server: %s\n", prywatny.Powod().c_str());
        return kSkipped;
    }
    serwer = &prywatny;
    TestDrukuCups testy;
    const int wynik = QTest::qExec(&testy, argc, argv);
    serwer = nullptr;
    return wynik;
}

#include "TestDrukuCups.moc"
