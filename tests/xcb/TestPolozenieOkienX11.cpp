#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/ui/uLogowanie.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uKlienci.h"
#include "platform/Modalne.h"
#include "printing/ui/uPodgladUmowy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdlib>

using namespace kredana;

namespace {

// Run under a window manager, the windows get frames of its own.
bool ZMenedzeremOkien() {
    return !qEnvironmentVariableIsEmpty("KREDANA_MENEDZER_OKIEN");
}

QPoint Srodek(const QRect& r) {
    return {r.left() + r.width() / 2, r.top() + r.height() / 2};
}

// The client area's centre on the main window's, within 2 pixels, once the
// window is on the screen with the frame the window manager gives it.
bool NaSrodkuOknaGlownego(const QWidget* okno, const QWidget* glowne) {
    if (!okno->isVisible() || (ZMenedzeremOkien() && okno->windowHandle()->frameMargins().isNull())) {
        return false;
    }
    const QPoint roznica = Srodek(okno->geometry()) - Srodek(glowne->geometry());
    return std::abs(roznica.x()) <= 2 && std::abs(roznica.y()) <= 2;
}

// The window with its frame at the centre of the work area, once the window
// manager has framed it.
bool RamkaNaSrodkuObszaru(const QWidget* okno) {
    if (!okno->isVisible() || (ZMenedzeremOkien() && okno->windowHandle()->frameMargins().isNull())) {
        return false;
    }
    const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect ramka = okno->frameGeometry();
    return ramka.topLeft() == QPoint(obszar.left() + obszar.width() / 2 - ramka.width() / 2,
                                     obszar.top() + obszar.height() / 2 - ramka.height() / 2);
}

QString Opis(const QWidget* okno) {
    return QString("%1: client %2, frame %3")
        .arg(okno->metaObject()->className(), testy::OpisProstokata(okno->geometry()),
             testy::OpisProstokata(okno->frameGeometry()));
}

} // namespace

// Where windows open on a real X server, with and without a window manager:
// the main window with its frame at the centre of the work area, and the
// windows placed on it centred on its client area, however deep the chain of
// windows that opened them.
class TestPolozenieOkienX11 : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 120, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(okno));
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void oknoGlowneZRamkaNaSrodku() {
        QTRY_VERIFY2(RamkaNaSrodkuObszaru(okno), qPrintable(Opis(okno)));
        testy::ZapiszZrzut(okno, "polozenie-okno-glowne");
    }

    void logowanieZRamkaNaSrodku() {
        TLogowanieForm logowanie;
        bool sprawdzone = false;
        platforma::OczekujOkna([&](QDialog* d) {
            const auto zamknij = testy::ZamknijNaKoniec(d);
            QTRY_VERIFY2(RamkaNaSrodkuObszaru(d), qPrintable(Opis(d)));
            sprawdzone = true;
        });
        platforma::PokazModalnie(&logowanie);
        QVERIFY(sprawdzone);
    }

    // The client register opened from the main window; the new-contract
    // window opened from it (which places nothing itself) and the contract
    // preview opened from that, back on the main window's centre.
    void rejestrIPodgladNaSrodkuOknaGlownego() {
        bool rejestr = false;
        bool podglad = false;
        TKlienciForm klienci(okno->Kontekst(), okno);
        platforma::OczekujOkna([&](QDialog* d) {
            const auto zamknij = testy::ZamknijNaKoniec(d);
            QTRY_VERIFY2(NaSrodkuOknaGlownego(d, okno), qPrintable(Opis(d) + " / " + Opis(okno)));
            rejestr = true;
            TNowaUmowaForm nowa(okno->Kontekst(), d);
            nowa.ID_Klienta = static_cast<std::int32_t>(
                testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci"));
            platforma::OczekujOkna([&](QDialog* n) {
                const auto zamknijNowa = testy::ZamknijNaKoniec(n);
                QVERIFY(QTest::qWaitForWindowExposed(n));
                TPodgladUmowyForm okienko(n);
                platforma::OczekujOkna([&](QDialog* p) {
                    const auto zamknijPodglad = testy::ZamknijNaKoniec(p);
                    QTRY_VERIFY2(NaSrodkuOknaGlownego(p, okno), qPrintable(Opis(p) + " / " + Opis(okno)));
                    podglad = true;
                    testy::ZapiszZrzut(p, "polozenie-podglad");
                });
                platforma::PokazModalnie(&okienko);
            });
            platforma::PokazModalnie(&nowa);
        });
        platforma::PokazModalnie(&klienci);
        QVERIFY(rejestr);
        QVERIFY(podglad);
    }
};

KREDANA_TEST_QT(TestPolozenieOkienX11);
#include "TestPolozenieOkienX11.moc"
