#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyComboBox.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "reports/ui/uRaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportRemanent.h"
#include "reports/ui/uRaportZwroty.h"
#include "settings/ui/uUstawienia.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>

using namespace kredana;

namespace {

QString Nazwa(const QWidget* pole) {
    return pole == nullptr ? QString("(brak)") : pole->objectName();
}

// The fields that Tab stops at after start, one press each.
QStringList Obejdz(QWidget* okno, QWidget* start, int ile) {
    start->setFocus(Qt::OtherFocusReason);
    QStringList pola;
    if (!QTest::qWaitFor([start] { return start->hasFocus(); }, 2000)) {
        return pola;
    }
    for (int i = 0; i < ile; ++i) {
        QTest::keyClick(okno->windowHandle(), Qt::Key_Tab);
        pola << Nazwa(QApplication::focusWidget());
    }
    return pola;
}

// The names of the fields that Tab can reach now, in the given order: a
// disabled field is passed over.
QStringList Dostepne(std::initializer_list<QWidget*> pola) {
    QStringList nazwy;
    for (QWidget* pole : pola) {
        if (pole->isEnabled()) {
            nazwy << Nazwa(pole);
        }
    }
    return nazwy;
}

// What the X server holds of a top-level window: the size of its client
// area, and the least and the greatest size its hints let a window manager
// give it (empty where the hints set none).
struct TRozmiaryX11 {
    QSize Rozmiar;
    QSize Najmniejszy;
    QSize Najwiekszy;
};

TRozmiaryX11 RozmiaryX11(const QWidget* okno) {
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = static_cast<xcb_window_t>(okno->winId());
    TRozmiaryX11 r;
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometria(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr), &std::free);
    if (geometria) {
        r.Rozmiar = QSize(geometria->width, geometria->height);
    }
    // WM_NORMAL_HINTS: the flags, then x, y, width, height, the least width
    // and height (flag PMinSize) and the greatest (flag PMaxSize).
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> wskazowki(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr),
        &std::free);
    if (wskazowki && wskazowki->format == 32 && xcb_get_property_value_length(wskazowki.get()) >= 9 * 4) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(wskazowki.get()));
        constexpr std::uint32_t kPMinSize = 1U << 4U;
        constexpr std::uint32_t kPMaxSize = 1U << 5U;
        if ((v[0] & kPMinSize) != 0) {
            r.Najmniejszy = QSize(static_cast<int>(v[5]), static_cast<int>(v[6]));
        }
        if ((v[0] & kPMaxSize) != 0) {
            r.Najwiekszy = QSize(static_cast<int>(v[7]), static_cast<int>(v[8]));
        }
    }
    return r;
}

using TFabrykaRaportu = std::function<std::unique_ptr<QWidget>(TKontekstProgramu&, QWidget*)>;

} // namespace

Q_DECLARE_METATYPE(TFabrykaRaportu)

// Windows on the real X11 platform: where they open on a bare X server, and
// the Tab key going through a window's own focus chain as a cashier's
// keyboard sends it.
class TestOknaNaX11 : public QObject {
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
    }
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // With no window manager to place it, the main window opens itself at
    // the centre of the screen's work area.
    void oknoGlowneNaSrodku() {
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(okno->width() < obszar.width() && okno->height() < obszar.height());
        QCOMPARE(okno->geometry().topLeft(), QPoint(obszar.left() + obszar.width() / 2 - okno->width() / 2,
                                                    obszar.top() + obszar.height() / 2 - okno->height() / 2));
        testy::ZapiszZrzut(okno, "okno-glowne-na-srodku");
    }

    // Once round the new-contract window from the amount, with every panel
    // open to the cashier and the comment switched on: the rate and its
    // reason, the type, the hand-typed total's switch, the kind, the mass,
    // the authorised person, the comment, the description lines, the return
    // date and the amount again. Shift+Tab walks the same way back.
    void nowaUmowa() {
        okno->Kontekst().TrybAdministratora = true;
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta =
            static_cast<std::int32_t>(testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci"));
        QStringList przod;
        QStringList tyl;
        platforma::OczekujOkna([&](QDialog* o) {
            const auto straz = testy::ZamknijNaKoniec(o);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            if (!f.CheckBoxKomentarz->isChecked()) {
                f.CheckBoxKomentarz->click();
            }
            QVERIFY(f.EditKomentarzOpis->isEnabled());
            f.EditKwota->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(f.EditKwota->hasFocus());
            for (int i = 0; i < 16; ++i) {
                QTest::keyClick(o->windowHandle(), Qt::Key_Tab);
                przod << Nazwa(QApplication::focusWidget());
            }
            for (int i = 0; i < 16; ++i) {
                QTest::keyClick(o->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
                tyl << Nazwa(QApplication::focusWidget());
            }
            testy::ZapiszZrzut(o, "kolejnosc-tab-nowa-umowa");
        });
        platforma::PokazModalnie(&f);
        const QStringList oczekiwane = {"EditOprocentowanieZa1Dzien",
                                        "EditPowodZmianyOprocentowania",
                                        "MyComboBoxTypUmowy",
                                        "CheckBoxRecznaKwotaZwrotu",
                                        "MyComboBoxRodzajPrzedmiotu",
                                        "EditMasa",
                                        "EditUpowazniony",
                                        "CheckBoxKomentarz",
                                        "EditKomentarzOpis",
                                        "EditOpis1",
                                        "EditOpis2",
                                        "EditOpis3",
                                        "EditOpis4",
                                        "MyComboBoxDataZwrotu",
                                        "EditKwota",
                                        "EditOprocentowanieZa1Dzien"};
        QCOMPARE(przod, oczekiwane);
        QStringList wstecz = oczekiwane;
        std::reverse(wstecz.begin(), wstecz.end());
        wstecz.removeFirst();
        wstecz << "EditKwota";
        QCOMPARE(tyl, wstecz);
    }

    // The forfeit, returns and stock-taking reports reach the X server as
    // the other report windows do: a client area of 1009 x 673 that a window
    // manager is told it may neither shrink nor grow.
    void raportStalejWielkosci_data() {
        QTest::addColumn<TFabrykaRaportu>("fabryka");
        QTest::newRow("TRaportKonfPrzewlStrataForm")
            << TFabrykaRaportu([](TKontekstProgramu& k, QWidget* rodzic) -> std::unique_ptr<QWidget> {
                   auto o = std::make_unique<TRaportKonfPrzewlStrataForm>(k, rodzic);
                   const int dzis = k.Zegar.Dzisiaj();
                   o->UstawRodzajRaportu(TRodzajRaportuZdarzen::Konfiskaty, dzis - 60, dzis);
                   return o;
               });
        QTest::newRow("TRaportZwrotyForm")
            << TFabrykaRaportu([](TKontekstProgramu& k, QWidget* rodzic) -> std::unique_ptr<QWidget> {
                   auto o = std::make_unique<TRaportZwrotyForm>(k, rodzic);
                   const int dzis = k.Zegar.Dzisiaj();
                   o->UstawOkres(dzis - 60, dzis);
                   return o;
               });
        QTest::newRow("TRaportRemanentForm")
            << TFabrykaRaportu([](TKontekstProgramu& k, QWidget* rodzic) -> std::unique_ptr<QWidget> {
                   auto o = std::make_unique<TRaportRemanentForm>(k, rodzic);
                   o->UstawRodzajRaportu(k.Zegar.Dzisiaj(), 0);
                   return o;
               });
    }
    void raportStalejWielkosci() {
        QFETCH(TFabrykaRaportu, fabryka);
        const std::unique_ptr<QWidget> raport = fabryka(okno->Kontekst(), okno);
        raport->show();
        QVERIFY(QTest::qWaitForWindowExposed(raport.get()));
        const TRozmiaryX11 x11 = RozmiaryX11(raport.get());
        const QSize rozmiar(1009, 673);
        QCOMPARE(x11.Rozmiar, rozmiar);
        QCOMPARE(x11.Najmniejszy, rozmiar);
        QCOMPARE(x11.Najwiekszy, rozmiar);
        testy::ZapiszZrzut(raport.get(), QString("stala-wielkosc-x11-") + QTest::currentDataTag());
        raport->hide();
    }

    // The settings window: the additional group's fields, its check boxes,
    // then its lists, the main password and the place of the client's data;
    // in the printer group the two fiscal lists, then its three check boxes.
    void ustawienia() {
        TUstawieniaForm f(okno->Kontekst());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_VERIFY(f.MyComboBoxDomyslnyTypUmowy->currentIndex() >= 0);
        const QStringList dodatkowe = Dostepne({f.EditDopuszczalnyRabatProcent,
                                                f.EditDopuszczalnyRabatKwota,
                                                f.EditMinimalneOprocentowanieZa1Dzien,
                                                f.EditMaksymalneOprocentowanieZa1Dzien,
                                                f.CheckBoxPokazujNiedzieleWDatach,
                                                f.CheckBoxPokazujGodzine,
                                                f.CheckBoxWydrukPotwierdzeniaOdbioru,
                                                f.CheckBoxPotwierdzenieOdbiorux2,
                                                f.CheckBoxWydrukPotwierdzeniaPrzedluzenia,
                                                f.CheckBoxPotwierdzeniePrzedluzeniax2,
                                                f.CheckBoxWydrukPotwierdzeniaOdroczenia,
                                                f.CheckBoxPotwierdzenieOdroczeniax2,
                                                f.CheckBoxWydrukPotwierdzeniaSprzedazy,
                                                f.CheckBoxPotwierdzenieSprzedazyx2,
                                                f.CheckBoxWydrukNIPu,
                                                f.CheckBoxBlokowanieUmow,
                                                f.CheckBoxBlokowanieUmowPrzechowaniaPoTerminie,
                                                f.CheckBoxCofniecieWystawyAukcji,
                                                f.CheckBoxPlatnoscKarta,
                                                f.CheckBoxNowaUmowaPrzedmiotUzywany,
                                                f.CheckBoxPrzewijanieBezCTRL,
                                                f.CheckBoxLogowanieKasjerow,
                                                f.MyComboBoxDomyslnyTypUmowy,
                                                f.MyComboBoxDomyslnyRodzajPrzedmiotu,
                                                f.MyComboBoxNowaUmowaData,
                                                f.MyComboBoxPrzedluzenieOdroczenieData,
                                                f.MyComboBoxOprocentowaniePodobnaUmowa,
                                                f.EditHasloGlowne});
        QCOMPARE(Obejdz(&f, f.EditIloscDniWDatach, static_cast<int>(dodatkowe.size())), dodatkowe);
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->parentWidget(), f.GroupBoxDaneKlientaNaWydrukuUmowy);
        const QStringList drukarka =
            Dostepne({f.MyComboBoxDrukarkaFiskalnaPortCOM, f.CheckBoxDrukarkaFiskalnaPolskieZnaki,
                      f.CheckBoxDwiePozycjeNaParagonieOdkup, f.CheckBoxDwiePozycjeNaParagonieVATMarza});
        QCOMPARE(Obejdz(&f, f.MyComboBoxDrukarkaFiskalna, static_cast<int>(drukarka.size())), drukarka);
        testy::ZapiszZrzut(&f, "kolejnosc-tab-ustawienia");
        f.hide();
    }
};

KREDANA_TEST_QT(TestOknaNaX11);
#include "TestOknaNaX11.moc"
