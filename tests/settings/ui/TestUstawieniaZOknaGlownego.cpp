#include "core/Baza.h"
#include "core/Hasla.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKasjerzy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "settings/ui/uUstawienia.h"
#include "settings/ui/uUstawieniaAdministracyjne.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kredana;

namespace {

void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// The password prompt answered by keys: the password and Enter, or Esc.
void OdpowiedzHaslem(const char* haslo) {
    platforma::OczekujOkna([haslo](QDialog* d) {
        auto* f = qobject_cast<THasloForm*>(d);
        QVERIFY(f != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTRY_VERIFY(f->EditHaslo->hasFocus());
        if (haslo == nullptr) {
            Klawisz(Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(f->EditHaslo, haslo);
        Klawisz(Qt::Key_Return);
    });
}

} // namespace

// The main window's "Ustawienia" (CTRL+U): the main-password gate, the loop
// of the settings with the windows they ask for, and what is read again
// afterwards.
class TestUstawieniaZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    int oknaUstawien = 0;

    void UstawHasloGlowne(const char* haslo) {
        UstawNajmniejszeLimityHasel();
        UstawOpoznienieHasla([](int) { return 0; });
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        q.Ustaw("par_SET4", ZapisHasla(haslo));
        q.Wykonaj();
    }
    // The settings window, left by a key: F9 asks for the cashier register,
    // F4 for the administrative settings, ESC closes without a request.
    void OczekujUstawien(Qt::Key klawisz = Qt::Key_Escape) {
        platforma::OczekujOkna([this, klawisz](QDialog* d) {
            auto* f = qobject_cast<TUstawieniaForm*>(d);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTRY_VERIFY(f->CzyWczytano());
            ++oknaUstawien;
            Klawisz(klawisz);
        });
    }
    QPushButton* Wylogowanie() { return okno->findChild<QPushButton*>("SpeedButtonWylogujKasjera"); }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{40, 120, 1, 2}, 17), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        // Nobody logged in: only the main password decides the gate.
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 0;
        oknaUstawien = 0;
    }
    void cleanup() {
        QVERIFY(stanowisko.Zamknij(baza));
        okno = nullptr;
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // CTRL+U, the password, the settings asking for the cashier register,
    // Esc there, the settings again closing without a request: the cashier
    // change and the rights follow what the register's time changed.
    void hasloKasjerzyIPonowneOdczytanie() {
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
        UstawHasloGlowne("tajne");
        QVERIFY(!Wylogowanie()->isEnabled());
        okno->Kontekst().Uprawnienia.LogowanieWlaczone = false;
        okno->Kontekst().Uprawnienia.HasloGlowneUstawione = false;

        OdpowiedzHaslem("tajne");
        OczekujUstawien(Qt::Key_F9);
        bool rejestr = false;
        platforma::OczekujOkna([&](QDialog* d) {
            auto* f = qobject_cast<TKasjerzyForm*>(d);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTRY_VERIFY(!f->ListaKasjerow().empty());
            rejestr = true;
            // Cashier login switched on meanwhile.
            baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
            Klawisz(Qt::Key_Escape);
        });
        OczekujUstawien();
        QTest::keyClick(okno, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QVERIFY(rejestr);
        QCOMPARE(oknaUstawien, 2);
        QVERIFY(!platforma::CzyProgramKonczy());
        QVERIFY(Wylogowanie()->isEnabled());
        QVERIFY(okno->Kontekst().Uprawnienia.LogowanieWlaczone);
        QVERIFY(okno->Kontekst().Uprawnienia.HasloGlowneUstawione);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        testy::ZapiszZrzut(okno, "okno-glowne-po-ustawieniach");
    }

    // When the gate asks: a closed prompt opens nothing; no password or the
    // administrator mode lets the settings open at once.
    void bramkaHasla_data() {
        QTest::addColumn<bool>("haslo");
        QTest::addColumn<bool>("trybAdministratora");
        QTest::addColumn<bool>("zamknijPytanie");
        QTest::addColumn<int>("ustawien");
        QTest::newRow("pytanie zamknięte") << true << false << true << 0;
        QTest::newRow("tryb administratora") << true << true << false << 1;
        QTest::newRow("bez hasła") << false << false << false << 1;
    }
    void bramkaHasla() {
        QFETCH(bool, haslo);
        QFETCH(bool, trybAdministratora);
        QFETCH(bool, zamknijPytanie);
        QFETCH(int, ustawien);
        UstawHasloGlowne(haslo ? "tajne" : "");
        okno->Kontekst().TrybAdministratora = trybAdministratora;
        if (zamknijPytanie) {
            OdpowiedzHaslem(nullptr);
        } else {
            OczekujUstawien();
        }
        okno->findChild<QPushButton*>("SpeedButtonUstawienia")->click();
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(oknaUstawien, ustawien);
        okno->Kontekst().TrybAdministratora = false;
    }

    // The logged-in cashier's row deleted from another workstation: the entry
    // ends the program at once, with no message, and opens nothing.
    void kasjerUsunietyKonczyBezKomunikatu() {
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        UstawHasloGlowne("tajne");
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 1'000'000;
        int kod = 0;
        platforma::UstawObslugeZakonczenia([&kod](int k) { kod = k; });
        QTest::keyClick(okno, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(kod, 1);
        QCOMPARE(oknaUstawien, 0);
        QVERIFY2(platforma::skrypt::Pokazane().isEmpty(),
                 qPrintable(platforma::skrypt::Pokazane().join('\n')));
        platforma::ZresetujZakonczenie();
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 0;
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
    }

    // The settings asking for the administrative settings open them over the
    // main window's context; their Esc goes back to the settings.
    void ustawieniaAdministracyjne() {
        UstawHasloGlowne("");
        OczekujUstawien(Qt::Key_F4);
        bool administracja = false;
        platforma::OczekujOkna([&](QDialog* d) {
            auto* f = qobject_cast<TUstawieniaAdministracyjneForm*>(d);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTRY_VERIFY(!f->Punkty().empty());
            administracja = true;
            Klawisz(Qt::Key_Escape);
        });
        OczekujUstawien();
        QTest::keyClick(okno, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QVERIFY(administracja);
        QCOMPARE(oknaUstawien, 2);
    }

    // The settings saved with cashier login switched off leave nobody named
    // in the operations caption.
    void logowanieWylaczoneCzysciOpisOperacji() {
        UstawHasloGlowne("");
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        auto* operacje = okno->findChild<QGroupBox*>("GroupBoxOperacje");
        QVERIFY(operacje != nullptr);
        operacje->setTitle("  Operacje - [Kasjer: Anna]  ");
        bool zapisano = false;
        platforma::OczekujOkna([&](QDialog* d) {
            auto* f = qobject_cast<TUstawieniaForm*>(d);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTRY_VERIFY(f->CzyWczytano());
            QVERIFY(f->CheckBoxLogowanieKasjerow->isChecked());
            f->CheckBoxLogowanieKasjerow->click();
            platforma::skrypt::DodajOdpowiedz("Zapis został wykonany pomyślnie.");
            Klawisz(Qt::Key_F2);
            zapisano = true;
            QCOMPARE(operacje->title(), QString("  Operacje  "));
            Klawisz(Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QVERIFY(zapisano);
        QCOMPARE(platforma::skrypt::IloscPozostalych(), 0);
        QCOMPARE(operacje->title(), QString("  Operacje  "));
        QCOMPARE(okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer, 0);
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
    }

    // The cashier register reached through the settings: renaming the
    // logged-in cashier names him anew in the operations caption, deleting
    // him leaves it without a name. Last of the class: it leaves one cashier
    // fewer.
    void kasjerZalogowanyWOpisieOperacji() {
        testy::PosadzKasjera(baza.Polaczenie, 0);
        UstawHasloGlowne("");
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 1;
        auto* operacje = okno->findChild<QGroupBox*>("GroupBoxOperacje");
        QVERIFY(operacje != nullptr);
        operacje->setTitle("  Operacje - [Kasjer: Anna]  ");
        QStringList tytuly;
        OczekujUstawien(Qt::Key_F9);
        platforma::OczekujOkna([&](QDialog* d) {
            auto* r = qobject_cast<TKasjerzyForm*>(d);
            QVERIFY(r != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(r));
            QTRY_COMPARE(r->ListaKasjerow().size(), std::size_t{1});
            Klawisz(Qt::Key_F4);
            tytuly << operacje->title();
            QTRY_COMPARE(r->ListaKasjerow().front().Kasjer, std::string("Ewa"));
            platforma::skrypt::DodajOdpowiedz("Czy usunąć kasjera: Ewa ?", platforma::Odpowiedz::Tak);
            Klawisz(Qt::Key_Delete);
            tytuly << operacje->title();
            Klawisz(Qt::Key_Escape);
        });
        platforma::OczekujOkna([](QDialog* d) {
            auto* e = qobject_cast<TKasjerForm*>(d);
            QVERIFY(e != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(e));
            QTRY_COMPARE(e->EditKasjer->text(), QString("Anna"));
            e->EditKasjer->setFocus();
            e->EditKasjer->selectAll();
            QTest::keyClicks(e->EditKasjer, "Ewa");
            platforma::skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            Klawisz(Qt::Key_F2);
            Klawisz(Qt::Key_Escape);
        });
        OczekujUstawien();
        QTest::keyClick(okno, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(platforma::skrypt::IloscPozostalych(), 0);
        QCOMPARE(tytuly, QStringList({"  Operacje - [Kasjer: Ewa]  ", "  Operacje  "}));
        QCOMPARE(operacje->title(), QString("  Operacje  "));
        QCOMPARE(okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer, 0);
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
    }
};

KREDANA_TEST_QT(TestUstawieniaZOknaGlownego);

#include "TestUstawieniaZOknaGlownego.moc"
