#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyComboBox.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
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

#include <algorithm>
#include <initializer_list>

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

} // namespace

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
