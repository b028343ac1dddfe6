/*
 * Tests TPortSzeregowyQt against TFalszywaDrukarkaFiskalna, a fake fiscal printer reached through
 * a device path, for the Posnet, Posnet Thermal and ELZAB protocols. TLacze wires the port's
 * callbacks so that all received bytes collect in one string and opens and closes are counted. Its
 * Wyslij clears that string, writes and flushes, then polls the event loop until enough bytes
 * arrive. The fake printer records each exchange and can be scripted per command to stay silent,
 * refuse, send junk, report busy, send given bytes or break the line. The tests check both what
 * came back and how the printer split the written bytes into commands.
 */
#include "core/KonfiguracjaPunktu.h"
#include "platform/PortSzeregowyQt.h"
#include "printing/OdpowiedziElzab.h"
#include "printing/RamkiFiskalne.h"
#include "tests/support/FalszywaDrukarkaFiskalna.h"
#include "tests/support/TestyQt.h"

#include <QTest>

#include <functional>

using namespace platforma;
using namespace kredana;
using testy::TFalszywaDrukarkaFiskalna;
using testy::TProtokolFiskalny;
using testy::TWymiana;
using testy::TZachowanie;

// Registers the protocol enum so it can be a QTest data column.
Q_DECLARE_METATYPE(TProtokolFiskalny)

namespace {

// The port as the fiscal code will use it: everything received goes into one
// buffer, read in the received-bytes handler exactly as announced.
struct TLacze {
    TPortSzeregowyQt port;
    std::string odebrane;
    int otwarcia = 0;
    int zamkniecia = 0;

    TLacze() {
        // Czytaj is asked for exactly the count just announced, so odebrane grows by each chunk in
        // the order it arrived.
        port.PoOdebraniu = [this](std::int64_t ile) { odebrane += port.Czytaj(ile); };
        port.PoOtwarciu = [this] { ++otwarcia; };
        port.PrzedZamknieciem = [this] { ++zamkniecia; };
    }
    // Wait steps of 50 ms until the condition holds, at most `kroki` of them.
    bool Czekaj(const std::function<bool()>& warunek, int kroki = 40) {
        // Polls through port.Czekaj(50) so that the event loop runs and PoOdebraniu can fire. The
        // default of 40 steps allows about two seconds, and the condition is tested once more
        // after the last step so that a late arrival still counts.
        for (int i = 0; i < kroki && !warunek(); ++i)
            port.Czekaj(50);
        return warunek();
    }
    // Returns whatever arrived, even fewer than oczekiwane bytes, so a timeout shows up as a short
    // or empty string in the caller's comparison. "<write failed>" marks a failed Zapisz or
    // Oproznij.
    std::string Wyslij(std::string_view bajty, std::size_t oczekiwane, int kroki = 40) {
        odebrane.clear();
        if (!port.Zapisz(bajty) || !port.Oproznij(1000))
            return "<write failed>";
        Czekaj([&] { return odebrane.size() >= oczekiwane; }, kroki);
        return odebrane;
    }
};

TUstawieniaPortu Preset(TProtokolFiskalny p) {
    // Every protocol except ELZAB gets the Posnet settings, Posnet Thermal included.
    return p == TProtokolFiskalny::Elzab ? kUstawieniaElzab : kUstawieniaPosnet;
}

} // namespace

class TestPortSzeregowy : public QObject {
    Q_OBJECT
private slots:
    void ustawieniaIPierwszaWymiana_data() {
        QTest::addColumn<TProtokolFiskalny>("protokol");
        QTest::addColumn<int>("parzystosc");
        QTest::addColumn<int>("przeplyw");
        QTest::addColumn<QByteArray>("rozkaz");
        QTest::addColumn<QByteArray>("odpowiedz");
        auto b = [](const std::string& s) { return QByteArray::fromStdString(s); };
        // Each row gives the parity and flow control the preset should apply, one command, and the
        // fake printer's answer to that command.
        QTest::newRow("Posnet Thermal") << TProtokolFiskalny::PosnetThermal << int(QSerialPort::NoParity)
                                        << int(QSerialPort::HardwareControl) << b(RamkaPosnetThermal("3#e"))
                                        << b(std::string{kESC, 'P', '0', '#', 'Z', kESC, '\\'});
        QTest::newRow("Posnet") << TProtokolFiskalny::Posnet << int(QSerialPort::NoParity)
                                << int(QSerialPort::HardwareControl) << b(RamkaPosnet("trinit\tbm1\t"))
                                << b(OdpowiedzPosnetPozytywna("trinit"));
        QTest::newRow("ELZAB") << TProtokolFiskalny::Elzab << int(QSerialPort::EvenParity)
                               << int(QSerialPort::NoFlowControl) << b("\x1b!") << b(std::string(1, kACK));
    }
    void ustawieniaIPierwszaWymiana() {
        QFETCH(TProtokolFiskalny, protokol);
        QFETCH(int, parzystosc);
        QFETCH(int, przeplyw);
        QFETCH(QByteArray, rozkaz);
        QFETCH(QByteArray, odpowiedz);
        TFalszywaDrukarkaFiskalna drukarka(protokol);
        TLacze lacze;
        QVERIFY2(lacze.port.Otworz(drukarka.Urzadzenie(), Preset(protokol)), lacze.port.OpisBledu().c_str());
        QCOMPARE(lacze.otwarcia, 1);

        // A pseudo-terminal ignores line settings, so check what was applied.
        const QSerialPort& p = lacze.port.Port();
        // Qt keeps the name without its "/dev/".
        QVERIFY(QString::fromStdString(drukarka.Urzadzenie()).endsWith("/" + p.portName()));
        // Both presets use 9600 baud, 8 data bits and one stop bit, and they differ only in parity
        // and flow control.
        QCOMPARE(p.baudRate(), 9600);
        QCOMPARE(p.dataBits(), QSerialPort::Data8);
        QCOMPARE(p.stopBits(), QSerialPort::OneStop);
        QCOMPARE(int(p.parity()), parzystosc);
        QCOMPARE(int(p.flowControl()), przeplyw);

        // The wait is for exactly the answer's length, so a short answer fails the comparison.
        QCOMPARE(lacze.Wyslij(rozkaz.toStdString(), odpowiedz.size()), odpowiedz.toStdString());
        // The printer logged the command as one exchange with exactly that answer.
        QCOMPARE(drukarka.Wymiany(),
                 (std::vector<TWymiana>{{rozkaz.toStdString(), odpowiedz.toStdString()}}));

        lacze.port.Zamknij();
        QCOMPARE(lacze.zamkniecia, 1);
        QVERIFY(!lacze.port.CzyOtwarty());
        lacze.port.Zamknij(); // closing a closed port is no second close event
        QCOMPARE(lacze.zamkniecia, 1);

        // The same device opens again for the next operation.
        QVERIFY(lacze.port.Otworz(drukarka.Urzadzenie(), Preset(protokol)));
        QCOMPARE(lacze.Wyslij(rozkaz.toStdString(), odpowiedz.size()), odpowiedz.toStdString());
    }

    // The program finds the printer the way it finds a real one: COM n of
    // the workstation through the devices section of its configuration.
    void portCOMzKonfiguracji() {
        TFalszywaDrukarkaFiskalna drukarka(TProtokolFiskalny::Posnet);
        TKonfiguracjaPunktu konfiguracja;
        std::string blad;
        QVERIFY2(
            CzytajKonfiguracje("[Urzadzenia]\n" + drukarka.LiniaKonfiguracji(3) + "\n", konfiguracja, &blad),
            blad.c_str());
        QCOMPARE(konfiguracja.UrzadzenieCOM(3), drukarka.Urzadzenie());
        // COM 1, which the section does not list, maps to /dev/ttyS0.
        QCOMPARE(konfiguracja.UrzadzenieCOM(1), std::string("/dev/ttyS0"));
        TLacze lacze;
        QVERIFY(lacze.port.Otworz(konfiguracja.UrzadzenieCOM(3), kUstawieniaPosnet));
        QCOMPARE(lacze.Wyslij(RamkaPosnet("prncancel\t"), 1), OdpowiedzPosnetPozytywna("prncancel"));
    }

    void nieistniejaceUrzadzenie() {
        TLacze lacze;
        // For a missing device, Otworz fails, PoOtwarciu is never called, the error text names the
        // path, and a write on the unopened port fails.
        QVERIFY(!lacze.port.Otworz("/dev/nie-ma-takiego-portu", kUstawieniaPosnet));
        QVERIFY(!lacze.port.CzyOtwarty());
        QCOMPARE(lacze.otwarcia, 0);
        QVERIFY(lacze.port.OpisBledu().find("/dev/nie-ma-takiego-portu") != std::string::npos);
        QVERIFY(!lacze.port.Zapisz("x"));
    }

    void skryptPosnet() {
        TFalszywaDrukarkaFiskalna drukarka(TProtokolFiskalny::Posnet);
        // Scripted entries for one command are used one per sending, in the order given: first
        // silence, then a refusal with code 2038, and after that the normal answer.
        drukarka.Zaplanuj("trline", TZachowanie::Cisza);
        drukarka.ZaplanujOdmowe("trline", 2038);
        drukarka.Zaplanuj("trpayment", TZachowanie::Smieci);
        TLacze lacze;
        QVERIFY(lacze.port.Otworz(drukarka.Urzadzenie(), kUstawieniaPosnet));

        const std::string linia = RamkaPosnet("trline\tnaPierscionek\tvt0\tpr10000\t");
        // Silence: ten wait steps and nothing arrives.
        QCOMPARE(lacze.Wyslij(linia, 1, 10), std::string());
        const std::string odmowa = lacze.Wyslij(linia, 1);
        QCOMPARE(odmowa, RamkaPosnet("trline\t?2038\t"));
        QVERIFY(OcenOdpowiedzPosnet(odmowa, "trline") == TOdpowiedzPosnet::Odmowa);
        // The script is used up: the third line is accepted.
        QCOMPARE(lacze.Wyslij(linia, 1), OdpowiedzPosnetPozytywna("trline"));
        const std::string smieci = lacze.Wyslij(RamkaPosnet("trpayment\tty0\twa10000\tre0\t"), 1);
        // The scripted junk for trpayment is classed as a damaged answer, not as a refusal or a
        // positive answer.
        QVERIFY(OcenOdpowiedzPosnet(smieci, "trpayment") == TOdpowiedzPosnet::Uszkodzona);

        // Two frames in one write and one frame in two writes are recorded as
        // the commands they are; bytes between frames are no command.
        drukarka.WyczyscZapis();
        const std::string koniec = RamkaPosnet("trend\tto10000\tfp10000\t");
        const std::string anuluj = RamkaPosnet("prncancel\t");
        // The write starts with two stray bytes, then holds two whole frames and the first 4 bytes
        // of a third. Only the two whole frames count as exchanges until the rest is written.
        QVERIFY(lacze.port.Zapisz("zz" + koniec + anuluj + anuluj.substr(0, 4)));
        QVERIFY(lacze.Czekaj([&] { return drukarka.Wymiany().size() == 2; }));
        QVERIFY(lacze.port.Zapisz(anuluj.substr(4)));
        QVERIFY(lacze.Czekaj([&] { return drukarka.Wymiany().size() == 3; }));
        // The stray "zz" does not show up among the commands.
        QCOMPARE(drukarka.Rozkazy(), (std::vector<std::string>{koniec, anuluj, anuluj}));
        // trend has no scripted entry, so it got the normal positive answer.
        QCOMPARE(drukarka.Wymiany()[0].Odpowiedz, OdpowiedzPosnetPozytywna("trend"));
    }

    void skryptPosnetThermal() {
        TFalszywaDrukarkaFiskalna drukarka(TProtokolFiskalny::PosnetThermal);
        drukarka.Zaplanuj("$h", TZachowanie::Odmowa);
        drukarka.Zaplanuj("#e", TZachowanie::Smieci);
        TLacze lacze;
        QVERIFY(lacze.port.Otworz(drukarka.Urzadzenie(), kUstawieniaPosnet));
        // The scripted refusal for $h is not a positive answer, but OdpowiedzPosnetThermalInna
        // still recognises it.
        const std::string inna = lacze.Wyslij(RamkaPosnetThermal("1$h"), 7);
        QVERIFY(!OdpowiedzPosnetThermalPozytywna(inna));
        QVERIFY(OdpowiedzPosnetThermalInna(inna));
        // The junk for #e is recognised as neither kind. The next #e, with the script used up,
        // gets a positive answer.
        const std::string smieci = lacze.Wyslij(RamkaPosnetThermal("3#e"), 1);
        QVERIFY(!smieci.empty());
        QVERIFY(!OdpowiedzPosnetThermalPozytywna(smieci) && !OdpowiedzPosnetThermalInna(smieci));
        QVERIFY(OdpowiedzPosnetThermalPozytywna(lacze.Wyslij(RamkaPosnetThermal("3#e"), 7)));
        QCOMPARE(drukarka.Rozkazy(),
                 (std::vector<std::string>{RamkaPosnetThermal("1$h"), RamkaPosnetThermal("3#e"),
                                           RamkaPosnetThermal("3#e")}));
    }

    void skryptElzab() {
        TFalszywaDrukarkaFiskalna drukarka(TProtokolFiskalny::Elzab);
        // These two status bytes are what the status requests return once their scripted entries
        // are used up.
        drukarka.UstawStatusyElzab(0x20, 0x04);
        // Two Zajeta entries for the first status request: the first two requests each get \x01,
        // and the third gets the set status 0x20.
        drukarka.Zaplanuj(std::string(kElzabStatus1), TZachowanie::Zajeta, 2);
        drukarka.Zaplanuj("\x1b$", TZachowanie::Odmowa);
        // ZaplanujBajty makes the second status request answer once with the given byte, after
        // which the set status 0x04 takes over.
        drukarka.ZaplanujBajty(std::string(kElzabStatus2), "\x08");
        TLacze lacze;
        QVERIFY(lacze.port.Otworz(drukarka.Urzadzenie(), kUstawieniaElzab));
        const std::string s1(kElzabStatus1);
        QCOMPARE(lacze.Wyslij(s1, 1), std::string("\x01"));
        QCOMPARE(lacze.Wyslij(s1, 1), std::string("\x01"));
        QCOMPARE(lacze.Wyslij(s1, 1), std::string("\x20"));
        QCOMPARE(lacze.Wyslij(std::string(kElzabStatus2), 1), std::string("\x08"));
        QCOMPARE(lacze.Wyslij(std::string(kElzabStatus2), 1), std::string("\x04"));
        // The Odmowa entry answers this command with NAK.
        QCOMPARE(lacze.Wyslij("\x1b$", 1), std::string(1, kNAK));

        // Unframed commands written back to back are told apart by their
        // codes: an item line and the payment get no answer of their own,
        // the status request after them does.
        drukarka.WyczyscZapis();
        std::string pozycja = "\x1b\x06 " + std::string(28, 'A') + "0\x01" + std::string(4, '\0') + " SZT";
        pozycja += std::string("\x10\x27\0\0\x1b\x01\x10\x27\0\0", 10);
        const std::string platnosc = std::string("\x1b\t0GOT") + std::string(21, ' ') + "\n";
        const std::string suma = std::string("\x1b\x07\x10\x27\0\0", 6);
        const std::string raport = std::string("\x1b(") + std::string("\1\4\0\3\0\5\1\4\0\4\3\0", 12);
        // Seven commands produce four answer bytes: an acknowledgement for the first command, the
        // set status for each of the two status requests, and an acknowledgement for raport.
        // pozycja, suma and platnosc add nothing.
        QCOMPARE(lacze.Wyslij("\x1b!" + pozycja + s1 + suma + platnosc + s1 + raport, 4),
                 std::string("\x06\x20\x20\x06"));
        QCOMPARE(drukarka.Rozkazy(),
                 (std::vector<std::string>{"\x1b!", pozycja, s1, suma, platnosc, s1, raport}));
    }

    void zerwanieLinii() {
        TFalszywaDrukarkaFiskalna drukarka(TProtokolFiskalny::Posnet);
        drukarka.Zaplanuj("trend", TZachowanie::Zerwanie);
        TLacze lacze;
        QVERIFY(lacze.port.Otworz(drukarka.Urzadzenie(), kUstawieniaPosnet));
        const std::string pelna = OdpowiedzPosnetPozytywna("trend");
        // Zerwanie cuts the answer short: within ten steps exactly the first half of the positive
        // frame arrives.
        QCOMPARE(lacze.Wyslij(RamkaPosnet("trend\tto100\tfp100\t"), pelna.size() / 2, 10),
                 pelna.substr(0, pelna.size() / 2));
        QVERIFY(drukarka.CzyLiniaZerwana());
        // What arrived is not a complete Posnet frame.
        QVERIFY(!RamkaPosnetKompletna(lacze.odebrane));
        // Nothing answers any more.
        lacze.port.Zapisz(RamkaPosnet("prncancel\t"));
        // A condition that never holds turns this into a plain wait of six steps, about 300 ms.
        lacze.Czekaj([] { return false; }, 6);
        // After the break, prncancel is not logged as an exchange, and only trend's exchange
        // remains.
        QCOMPARE(drukarka.Wymiany().size(), std::size_t(1));
    }
};

KREDANA_TEST_QT(TestPortSzeregowy);
#include "TestPortSzeregowy.moc"
