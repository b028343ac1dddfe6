#include "core/KonfiguracjaPunktu.h"
#include "core/UstawieniaLokalne.h"
#include "core/Zegar.h"
#include "platform/Komunikaty.h"
#include "printing/LiniaParagonu.h"
#include "printing/OdpowiedziElzab.h"
#include "printing/RamkiFiskalne.h"
#include "printing/RaportyFiskalne.h"
#include "printing/SekwencjaParagonu.h"
#include "printing/ui/DrukarkaFiskalnaQt.h"
#include "tests/support/FalszywaDrukarkaFiskalna.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace kredana;
using platforma::Odpowiedz;
using testy::TFalszywaDrukarkaFiskalna;
using testy::TProtokolFiskalny;
using testy::TZachowanie;
namespace skrypt = platforma::skrypt;

namespace {

constexpr int kPort = 3;
constexpr TKwota kSuma = 123 * kJednostkaKwoty + 45 * kGrosz;

// A workstation with its fiscal printer on COM 3, played by the fake printer,
// and a program folder of its own, where the failures it logs go.
struct TStanowisko {
    testy::TFolderTymczasowy folder;
    TFalszywaDrukarkaFiskalna drukarka;
    TUstawieniaLokalne ustawienia;
    TKonfiguracjaPunktu konfiguracja;
    std::unique_ptr<TDrukarkaFiskalnaQt> lacze;
    int otwarcia = 0;

    TStanowisko(TProtokolFiskalny protokol, TDrukarkaFiskalna rodzaj) : drukarka(protokol) {
        ustawienia.DrukarkaFiskalna = static_cast<std::uint8_t>(rodzaj);
        ustawienia.PortCOM = kPort;
        konfiguracja.PortyCOM[kPort] = drukarka.Urzadzenie();
        lacze = std::make_unique<TDrukarkaFiskalnaQt>(nullptr, ustawienia, konfiguracja);
        auto& port = lacze->Port();
        auto wyczysc = port.PoOtwarciu;
        port.PoOtwarciu = [this, wyczysc] {
            ++otwarcia;
            wyczysc();
        };
    }
    TLaczeFiskalne& L() { return lacze->Lacze(); }
    // A silent printer's ten seconds at once: the step only handles what came.
    void SzybkieKroki() {
        L().KrokCzekania = [this] { lacze->Port().Czekaj(0); };
    }
    int Paragon(const std::vector<std::string>& linie) { return L().WydrukFiskalnyParagon(linie, kSuma); }
};

// Bytes as QByteArray, so that a failed comparison shows which command differs.
QList<QByteArray> Bajty(const std::vector<std::string>& rozkazy) {
    QList<QByteArray> r;
    for (const auto& b : rozkazy)
        r.append(QByteArray::fromStdString(b));
    return r;
}

// A Posnet Thermal line as sent: its "<<CR>>" marks turned into CR.
std::string ZCR(std::string linia) {
    for (auto p = linia.find("<<CR>>"); p != std::string::npos; p = linia.find("<<CR>>", p))
        linia.replace(p, 6, "\r");
    return linia;
}

std::vector<std::string> LiniePosnetThermal(const TUstawieniaLokalne& u) {
    std::vector<std::string> linie;
    DodajLinieParagonu(linie, "Pierścionek złoty", 'A', 100 * kJednostkaKwoty, u);
    DodajLinieParagonu(linie, "Marża", 'E', 23 * kJednostkaKwoty + 45 * kGrosz, u);
    return linie;
}

} // namespace

class TestDrukarkaFiskalna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() { odpowiedzi.Zakoncz(); }

    // Every command answered: the whole receipt goes out in order, the port
    // is opened once and closed at the end.
    void posnetThermalWszystkoPozytywne() {
        TStanowisko s(TProtokolFiskalny::PosnetThermal, TDrukarkaFiskalna::PosnetThermal);
        const auto linie = LiniePosnetThermal(s.ustawienia);
        QCOMPARE(s.Paragon(linie), 1);
        const std::vector<std::string> oczekiwane{
            RamkaPosnetThermal("3#e"), RamkaPosnetThermal("1$h"), RamkaPosnetThermal(ZCR(linie[0])),
            RamkaPosnetThermal(ZCR(linie[1])), RamkaPosnetThermal("1;0$e   \r123.45/123.45/")};
        QTRY_COMPARE(Bajty(s.drukarka.Rozkazy()), Bajty(oczekiwane));
        for (const auto& w : s.drukarka.Wymiany())
            QVERIFY(OdpowiedzPosnetThermalPozytywna(w.Odpowiedz));
        QCOMPARE(s.otwarcia, 1);
        QVERIFY(!s.lacze->Port().CzyOtwarty());
        QVERIFY(s.L().Rekord().OdpowiedzOK);
    }

    void posnetWszystkoPozytywne() {
        TStanowisko s(TProtokolFiskalny::Posnet, TDrukarkaFiskalna::PosnetPosnet);
        std::vector<std::string> linie;
        DodajLinieParagonu(linie, "Łańcuszek", 'A', kSuma, s.ustawienia);
        QCOMPARE(s.Paragon(linie), 1);
        const std::vector<std::string> oczekiwane{RamkaPosnet("trinit\tbm1\t"), RamkaPosnet(linie[0]),
                                                  RamkaPosnet("trpayment\tty0\twa12345\tre0\t"),
                                                  RamkaPosnet("trend\tto12345\tfp12345\t")};
        QTRY_COMPARE(Bajty(s.drukarka.Rozkazy()), Bajty(oczekiwane));
        QCOMPARE(s.drukarka.Wymiany().back().Odpowiedz, OdpowiedzPosnetPozytywna("trend"));
        QCOMPARE(s.otwarcia, 1);
        QVERIFY(!s.lacze->Port().CzyOtwarty());
    }

    // ELZAB through the same link: the receipt ends with its end command
    // acknowledged, and a report waits for its ACK.
    void elzabParagonIRaport() {
        TStanowisko s(TProtokolFiskalny::Elzab, TDrukarkaFiskalna::Elzab);
        std::vector<std::string> linie;
        DodajLinieParagonu(linie, "Łańcuszek", 'A', kSuma, s.ustawienia);
        QCOMPARE(s.Paragon(linie), 1);
        const auto rozkazy = s.drukarka.Rozkazy();
        QVERIFY(!rozkazy.empty());
        QCOMPARE(QByteArray::fromStdString(rozkazy.back()).left(2), QByteArray("\x1b$"));
        QCOMPARE(std::count(rozkazy.begin(), rozkazy.end(), linie[0]), std::ptrdiff_t(1));
        QCOMPARE(s.otwarcia, 1);
        QVERIFY(!s.lacze->Port().CzyOtwarty());

        s.L().WydrukFiskalnyDobowy(ZegarStaly(46000.5));
        QCOMPARE(QByteArray::fromStdString(s.drukarka.Rozkazy().back()),
                 QByteArray::fromStdString(RaportDobowyElzab()));
        QCOMPARE(s.otwarcia, 2);
    }

    // A printer that never answers: 200 injected steps run at once, the
    // cashier is told the printer does not answer, and the port is closed.
    void milczacaDrukarka() {
        TStanowisko s(TProtokolFiskalny::PosnetThermal, TDrukarkaFiskalna::PosnetThermal);
        s.SzybkieKroki();
        s.drukarka.Zaplanuj("3#e", TZachowanie::Cisza);
        skrypt::DodajOdpowiedz("Powód: Drukarka nie odpowiada.");
        QElapsedTimer czas;
        czas.start();
        QCOMPARE(s.Paragon(LiniePosnetThermal(s.ustawienia)), 0);
        QVERIFY2(czas.elapsed() < 3000, "the injected step was not used");
        QCOMPARE(s.L().Rekord().LicznikKrokow, kLimitKrokowDrukarki);
        QTRY_COMPARE(Bajty(s.drukarka.Rozkazy()), Bajty(std::vector<std::string>{RamkaPosnetThermal("3#e")}));
        QVERIFY(!s.lacze->Port().CzyOtwarty());
    }

    // The end command left unanswered may have printed the receipt: the
    // cashier decides, Yes counts as printed.
    void koniecBezOdpowiedziPytaKasjera_data() {
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<int>("wynik");
        QTest::newRow("Tak") << int(Odpowiedz::Tak) << 1;
        QTest::newRow("Nie") << int(Odpowiedz::Nie) << 0;
    }
    void koniecBezOdpowiedziPytaKasjera() {
        QFETCH(int, odpowiedz);
        QFETCH(int, wynik);
        TStanowisko s(TProtokolFiskalny::Posnet, TDrukarkaFiskalna::PosnetPosnet);
        s.SzybkieKroki();
        s.drukarka.Zaplanuj("trend", TZachowanie::Cisza);
        skrypt::DodajOdpowiedz("Czy paragon został wydrukowany prawidłowo ?", Odpowiedz(odpowiedz));
        std::vector<std::string> linie;
        DodajLinieParagonu(linie, "Obrączka", 'A', kSuma, s.ustawienia);
        QCOMPARE(s.Paragon(linie), wynik);
        QVERIFY(!s.lacze->Port().CzyOtwarty());
    }

    // A transaction the printer still holds open is cancelled, the cashier
    // is informed (not warned of an error), and nothing counts as printed.
    void posnetPoprzedniaTransakcjaAnulowana() {
        TStanowisko s(TProtokolFiskalny::Posnet, TDrukarkaFiskalna::PosnetPosnet);
        s.drukarka.ZaplanujOdmowe("trinit", 2038);
        skrypt::DodajOdpowiedz("Poprzednia (niedokończona) transakcja została anulowana.");
        QCOMPARE(s.Paragon({RamkaPosnet("trline\tnaX\t")}), 0);
        QTRY_COMPARE(
            Bajty(s.drukarka.Rozkazy()),
            Bajty(std::vector<std::string>{RamkaPosnet("trinit\tbm1\t"), RamkaPosnet("prncancel\t")}));
        QVERIFY(skrypt::Pokazane().last().startsWith("Informacja: "));
    }

    // A printer configured on a port that is out of range or cannot be set
    // up is a failure the cashier is told about; the sale must not be written.
    void portNieDoUzycia_data() {
        QTest::addColumn<int>("numer");
        QTest::addColumn<bool>("brakUrzadzenia");
        QTest::newRow("COM 0") << 0 << false;
        QTest::newRow("COM 256") << 256 << false;
        QTest::newRow("no such device") << kPort << true;
    }
    void portNieDoUzycia() {
        QFETCH(int, numer);
        QFETCH(bool, brakUrzadzenia);
        TStanowisko s(TProtokolFiskalny::Posnet, TDrukarkaFiskalna::PosnetPosnet);
        s.ustawienia.PortCOM = numer;
        if (brakUrzadzenia)
            s.konfiguracja.PortyCOM[kPort] = "/dev/kredana-brak-portu";
        skrypt::DodajOdpowiedz("Nie można dokonać wydruku z drukarki fiskalnej.");
        QCOMPARE(s.Paragon({RamkaPosnet("trline\tnaX\t")}), 0);
        QCOMPARE(s.otwarcia, 0);
        QTest::qWait(50);
        QVERIFY(s.drukarka.Wymiany().empty());
    }

    // Nothing to print: 1 at once, the port (even a bad one) never touched.
    void nicDoWydrukuBezPortu_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<bool>("linie");
        QTest::newRow("no printer") << int(TDrukarkaFiskalna::Wylaczona) << true;
        QTest::newRow("no lines") << int(TDrukarkaFiskalna::PosnetThermal) << false;
    }
    void nicDoWydrukuBezPortu() {
        QFETCH(int, rodzaj);
        QFETCH(bool, linie);
        TStanowisko s(TProtokolFiskalny::PosnetThermal, TDrukarkaFiskalna(rodzaj));
        s.ustawienia.PortCOM = 0;
        const std::vector<std::string> l =
            linie ? LiniePosnetThermal(s.ustawienia) : std::vector<std::string>{};
        QCOMPARE(s.Paragon(l), 1);
        QCOMPARE(s.otwarcia, 0);
    }

    // A prompt printer is not made to sit out a 50 ms step per command: a
    // step ends when its reply is complete, and only the plain pauses run
    // whole: the one before closing, and ELZAB's after the total and before
    // its status is asked again.
    void krokKonczySiePoOdpowiedzi_data() {
        QTest::addColumn<int>("protokol");
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<int>("pelneKroki");
        QTest::newRow("Posnet Thermal")
            << int(TProtokolFiskalny::PosnetThermal) << int(TDrukarkaFiskalna::PosnetThermal) << 1;
        QTest::newRow("Posnet") << int(TProtokolFiskalny::Posnet) << int(TDrukarkaFiskalna::PosnetPosnet)
                                << 1;
        QTest::newRow("ELZAB") << int(TProtokolFiskalny::Elzab) << int(TDrukarkaFiskalna::Elzab) << 3;
    }
    void krokKonczySiePoOdpowiedzi() {
        QFETCH(int, protokol);
        QFETCH(int, rodzaj);
        QFETCH(int, pelneKroki);
        TStanowisko s{TProtokolFiskalny(protokol), TDrukarkaFiskalna(rodzaj)};
        int pelne = 0;
        int skrocone = 0;
        bool wKroku = false;
        auto krok = s.L().KrokCzekania;
        s.L().KrokCzekania = [&] {
            QElapsedTimer czas;
            czas.start();
            wKroku = true;
            krok();
            wKroku = false;
            if (czas.elapsed() >= kKrokDrukarkiMs - 5)
                ++pelne;
        };
        auto koniec = s.L().KoniecKroku;
        s.L().KoniecKroku = [&] {
            if (wKroku)
                ++skrocone;
            koniec();
        };
        QCOMPARE(s.Paragon(LiniePosnetThermal(s.ustawienia)), 1);
        // Bounds, not counts: on a loaded machine a reply may miss its step,
        // but a plain pause is never cut short and answered commands are.
        QVERIFY2(skrocone >= 3, qPrintable(QString::number(skrocone)));
        QVERIFY2(pelne >= pelneKroki, qPrintable(QString::number(pelne)));
    }

    // Faults of the line met through the whole link: each ends in 0 with the
    // cashier told why, and a refused Posnet line cancels the transaction.
    void bledyLinii_data() {
        QTest::addColumn<int>("protokol");
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QByteArray>("fragment");
        QTest::addColumn<int>("zachowanie");
        QTest::addColumn<int>("razy");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QByteArray>("ostatniRozkaz");
        const QString nieOdpowiada = "Powód: Drukarka nie odpowiada.";
        const QByteArray kStatus1(kElzabStatus1.data(), qsizetype(kElzabStatus1.size()));
        QTest::newRow("Posnet: wrong checksum on a line")
            << int(TProtokolFiskalny::Posnet) << int(TDrukarkaFiskalna::PosnetPosnet) << QByteArray("trline")
            << int(TZachowanie::Smieci) << 1 << "Nie można dokonać wydruku z drukarki fiskalnej."
            << QByteArray::fromStdString(RamkaPosnet("prncancel\t"));
        QTest::newRow("Posnet: line dropped mid-answer")
            << int(TProtokolFiskalny::Posnet) << int(TDrukarkaFiskalna::PosnetPosnet) << QByteArray("trline")
            << int(TZachowanie::Zerwanie) << 1 << nieOdpowiada << QByteArray();
        QTest::newRow("Posnet Thermal: garbage to a line")
            << int(TProtokolFiskalny::PosnetThermal) << int(TDrukarkaFiskalna::PosnetThermal)
            << QByteArray("$l") << int(TZachowanie::Smieci) << 1 << nieOdpowiada << QByteArray();
        QTest::newRow("ELZAB: NAK to the start")
            << int(TProtokolFiskalny::Elzab) << int(TDrukarkaFiskalna::Elzab) << QByteArray("\x1b!")
            << int(TZachowanie::Odmowa) << 1 << "Drukarka odrzuciła rozkaz" << QByteArray("\x1b!");
        QTest::newRow("ELZAB: busy for ever")
            << int(TProtokolFiskalny::Elzab) << int(TDrukarkaFiskalna::Elzab) << kStatus1
            << int(TZachowanie::Zajeta) << 1000 << nieOdpowiada << kStatus1;
    }
    void bledyLinii() {
        QFETCH(int, protokol);
        QFETCH(int, rodzaj);
        QFETCH(QByteArray, fragment);
        QFETCH(int, zachowanie);
        QFETCH(int, razy);
        QFETCH(QString, komunikat);
        QFETCH(QByteArray, ostatniRozkaz);
        TStanowisko s{TProtokolFiskalny(protokol), TDrukarkaFiskalna(rodzaj)};
        s.SzybkieKroki();
        int kroki = 0;
        auto krok = s.L().KrokCzekania;
        s.L().KrokCzekania = [&] {
            ++kroki;
            krok();
        };
        s.drukarka.Zaplanuj(fragment.toStdString(), TZachowanie(zachowanie), razy);
        skrypt::DodajOdpowiedz(komunikat);
        QCOMPARE(s.Paragon(LiniePosnetThermal(s.ustawienia)), 0);
        QVERIFY(!s.lacze->Port().CzyOtwarty());
        if (!ostatniRozkaz.isEmpty())
            QTRY_COMPARE(QByteArray::fromStdString(s.drukarka.Rozkazy().back()), ostatniRozkaz);
        // 200 steps in all, busy answers included (the count also holds the
        // step before closing and the one the first answer came in).
        if (TZachowanie(zachowanie) == TZachowanie::Zajeta)
            QVERIFY2(kroki >= kLimitKrokowDrukarki && kroki <= kLimitKrokowDrukarki + 2,
                     qPrintable(QString::number(kroki)));
    }

    // ELZAB's status 2 with the missing-daily-report bit stops the receipt
    // before its start with the printer's own reason.
    void elzabBezRaportuDobowego() {
        TStanowisko s(TProtokolFiskalny::Elzab, TDrukarkaFiskalna::Elzab);
        s.drukarka.UstawStatusyElzab(0x00, 0x08);
        skrypt::DodajOdpowiedz("Nie został wykonany raport dobowy za poprzedni dzień sprzedaży");
        QCOMPARE(s.Paragon(LiniePosnetThermal(s.ustawienia)), 0);
        QTRY_COMPARE(Bajty(s.drukarka.Rozkazy()),
                     Bajty(std::vector<std::string>{std::string(kElzabStatus1), std::string(kElzabStatus2)}));
    }

    // The end's answer comes after the time-out: the cashier is asked, and
    // the late bytes, still waiting in the line, are no answer to the next
    // receipt's first command.
    void spoznionaOdpowiedzNieDoKolejnegoParagonu() {
        TStanowisko s(TProtokolFiskalny::PosnetThermal, TDrukarkaFiskalna::PosnetThermal);
        s.SzybkieKroki();
        s.drukarka.ZaplanujSpoznienie("$e", 300);
        skrypt::DodajOdpowiedz("Czy paragon został wydrukowany prawidłowo ?", Odpowiedz::Tak);
        const auto linie = LiniePosnetThermal(s.ustawienia);
        QCOMPARE(s.Paragon(linie), 1);
        QTest::qWait(400);
        s.drukarka.WyczyscZapis();
        // The first command of the next receipt goes unanswered: read as
        // its answer, the stale reply would let the receipt go on.
        s.drukarka.Zaplanuj("#e", TZachowanie::Cisza);
        skrypt::DodajOdpowiedz("Powód: Drukarka nie odpowiada.");
        QCOMPARE(s.Paragon(linie), 0);
        QTRY_COMPARE(Bajty(s.drukarka.Rozkazy()), Bajty(std::vector<std::string>{RamkaPosnetThermal("3#e")}));
    }

    // The reports go out as one frame each for the configured protocol.
    void raporty() {
        const int dzis = 46000;
        {
            TStanowisko s(TProtokolFiskalny::PosnetThermal, TDrukarkaFiskalna::PosnetThermal);
            s.L().WydrukFiskalnyDobowy(ZegarStaly(dzis + 0.5));
            QTRY_COMPARE(Bajty(s.drukarka.Rozkazy()),
                         Bajty(std::vector<std::string>{RaportDobowyPosnetThermal(dzis)}));
            QVERIFY(!s.lacze->Port().CzyOtwarty());
        }
        {
            TStanowisko s(TProtokolFiskalny::Posnet, TDrukarkaFiskalna::PosnetPosnet);
            s.L().WydrukFiskalnyOkresowy(dzis - 30, dzis);
            QTRY_COMPARE(Bajty(s.drukarka.Rozkazy()),
                         Bajty(std::vector<std::string>{RaportOkresowyPosnet(dzis - 30, dzis)}));
            QCOMPARE(s.otwarcia, 1);
        }
    }
};

KREDANA_TEST_QT(TestDrukarkaFiskalna);

#include "TestDrukarkaFiskalna.moc"
