#include "core/Baza.h"
#include "core/BledneHasla.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/uLogowanie.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// A database with cashier login on and the given cashiers (name, stored Haslo).
struct TBazaLogowania : testy::TNowaBaza {
    TPolaczenie& polaczenie = baza.Polaczenie;

    TBazaLogowania() {
        Utworz();
        polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
    }
    std::int32_t Dodaj(const std::string& nazwa, const std::string& haslo) {
        TZapytanie z(polaczenie);
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_K, :par_K00, :par_H, :par_I, :par_I, :par_I)");
        z.Ustaw(":par_K", ZakodujDoBazy(nazwa));
        z.Ustaw(":par_K00", KluczSortowania(nazwa));
        z.Ustaw(":par_H", haslo);
        z.Ustaw(":par_I", ZakodujDoBazy("0"));
        z.Wykonaj();
        return static_cast<std::int32_t>(polaczenie.OstatniId());
    }
    std::string Haslo(std::int32_t id) {
        return testy::Tekst(polaczenie, "SELECT Haslo FROM Kasjerzy WHERE ID_Kasjera=" + std::to_string(id));
    }
};

// Hands the next login window to the steps once it is active and its list
// holds the cashiers counted. The steps end by closing it; a window still open
// after them (a check failed inside, or a key did not close it) is closed
// here, so that the modal loop ends and the failure shows at once, and one
// left open by steps that all passed fails the test.
void Obsluz(int ilosc, std::function<void(TLogowanieForm*)> kroki) {
    platforma::OczekujOkna([ilosc, kroki = std::move(kroki)](QDialog* okno) {
        const auto straz = testy::WymagajZamkniecia(okno, "the login window");
        auto* f = qobject_cast<TLogowanieForm*>(okno);
        QVERIFY(f != nullptr);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTRY_COMPARE(f->MyComboBoxKasjer->count(), ilosc);
        kroki(f);
    });
}

// A key as the cashier presses it: to whatever has the focus.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), klawisz, mod);
}

} // namespace

// The cashier login driven by keys, on its own connection.
class TestLogowanie : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        UstawNajmniejszeLimityHasel();
        UstawOpoznienieHasla([](int) { return 0; });
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        UstawOpoznienieHasla({});
        UstawDomyslneLimityHasel();
    }

    // The group box holds every control of the window, the two buttons too,
    // and lies inside the client area; the cashier list where it belongs.
    void wszystkoWGrupie() {
        testy::TFolderTymczasowy folder;
        TLogowanieForm forma;
        forma.ensurePolished();
        QCOMPARE(forma.size(), QSize(569, 169));
        QVERIFY(forma.rect().contains(forma.GroupBoxLogowanie->geometry()));
        const QRect wnetrze = forma.GroupBoxLogowanie->contentsRect();
        for (const char* nazwa : {"LabelKasjerInfo", "LabelHasloInfo", "MyComboBoxKasjer", "EditHaslo",
                                  "SpeedButtonZaloguj", "SpeedButtonZamknij"}) {
            const auto* w = forma.findChild<QWidget*>(nazwa);
            QVERIFY2(w != nullptr && w->parentWidget() == forma.GroupBoxLogowanie, nazwa);
            QVERIFY2(wnetrze.contains(w->geometry()), nazwa);
        }
        QCOMPARE(forma.MyComboBoxKasjer->geometry(), QRect(56, 32, 489, 24));
    }

    // One cashier: preselected, the focus in the password; a wrong password
    // is refused, the old scrambled one accepted and turned into a hash, and
    // the missing "Kredana.dat" created with the cashier's id.
    void jedenKasjerStareHasloZamienioneNaHasz() {
        TBazaLogowania b;
        const auto id = b.Dodaj("Anna Nowak", ZakodujDoBazy("Tajne1"));
        skrypt::DodajOdpowiedz(kKomunikatZleHasloKasjera);
        TLogowanieForm forma;
        QCOMPARE(forma.windowTitle(), QString("Kredana - Logowanie v2.08"));
        QCOMPARE(forma.size(), QSize(569, 169));
        Obsluz(1, [&](TLogowanieForm* f) {
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->EditHaslo));
            QCOMPARE(f->EditHaslo->echoMode(), QLineEdit::Password);
            testy::Wpisz("tajne1");
            QCOMPARE(f->EditHaslo->displayText(), QString("******"));
            testy::ZapiszZrzut(f, "logowanie");
            Klawisz(Qt::Key_Return);
            QVERIFY(!f->Zalogowano);
            QVERIFY(f->EditHaslo->text().isEmpty());
            QCOMPARE(b.Haslo(id), ZakodujDoBazy("Tajne1"));
            testy::Wpisz("Tajne1");
            Klawisz(Qt::Key_Return);
        });
        platforma::PokazModalnie(&forma);
        QVERIFY(forma.Zalogowano);
        QVERIFY(CzyZapisHaszem(b.Haslo(id)));
        QVERIFY(HasloZgodne("Tajne1", b.Haslo(id)));
        TUstawieniaLokalne u;
        QCOMPARE(WczytajUstawieniaLokalne(u), TWynikUstawien::Ok);
        QCOMPARE(u.ZalogowanyKasjer, id);
        QCOMPARE(u.Wciagnac, TUstawieniaLokalne{}.Wciagnac);
    }

    // Several cashiers, the stored one gone: nothing selected, the list has
    // the focus; Enter there moves on, a login without a cashier is refused;
    // CTRL+Down picks a cashier, a plain arrow goes to the password. A cashier
    // without a password logs in with an empty edit only; the file keeps its
    // other fields.
    void kilkuKasjerowWyborKlawiszamiIBezHasla() {
        TBazaLogowania b;
        const auto idA = b.Dodaj("Adam", ZapisHasla("a"));
        const auto idB = b.Dodaj("Beata", ZapisHasla(""));
        TUstawieniaLokalne zapisane;
        zapisane.ZalogowanyKasjer = 999;
        zapisane.Wciagnac = 17;
        QVERIFY(ZapiszUstawieniaLokalne(zapisane));
        skrypt::DodajOdpowiedz(kKomunikatLogowanieBezKasjera);
        skrypt::DodajOdpowiedz(kKomunikatZleHasloKasjera);
        TLogowanieForm forma;
        Obsluz(2, [&](TLogowanieForm* f) {
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), -1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->MyComboBoxKasjer));
            QCOMPARE(f->MyComboBoxKasjer->itemText(0), QString("Adam"));
            Klawisz(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->EditHaslo));
            Klawisz(Qt::Key_Return); // "Nie wybrano kasjera", back to the list
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->MyComboBoxKasjer));
            Klawisz(Qt::Key_Down, Qt::ControlModifier);
            Klawisz(Qt::Key_Down, Qt::ControlModifier);
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), 1);
            Klawisz(Qt::Key_Down);
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), 1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->EditHaslo));
            testy::Wpisz("x");
            Klawisz(Qt::Key_Return); // refused: Beata has no password
            Klawisz(Qt::Key_Return);
        });
        platforma::PokazModalnie(&forma);
        QVERIFY(forma.Zalogowano);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        TUstawieniaLokalne u;
        QCOMPARE(WczytajUstawieniaLokalne(u), TWynikUstawien::Ok);
        QCOMPARE(u.ZalogowanyKasjer, idB);
        QCOMPARE(u.Wciagnac, 17);
        Q_UNUSED(idA);
    }

    // The window is on top until its first activation. A wheel turn over the
    // window while the list has the focus changes the cashier and keeps the
    // focus there; it leaves no state behind, so the next plain Down moves
    // to the password as always.
    void naWierzchuIKolkoNadOknem() {
        TBazaLogowania b;
        b.Dodaj("Adam", ZapisHasla("a"));
        b.Dodaj("Beata", ZapisHasla("b"));
        b.Dodaj("Celina", ZapisHasla("c"));
        TLogowanieForm forma;
        QVERIFY(forma.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A turn the window gets (over its labels, or passed on by the
        // password edit), or one over the list itself.
        const auto kolko = [](QWidget* nad, int kat) {
            const QPointF punkt(nad->width() / 2.0, nad->height() / 2.0);
            QWheelEvent z(punkt, nad->mapToGlobal(punkt), QPoint(), QPoint(0, kat), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(nad, &z);
        };
        Obsluz(3, [&](TLogowanieForm* f) {
            QVERIFY(!f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(!f->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->MyComboBoxKasjer));
            kolko(f, -120);
            kolko(f, -120);
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), 1);
            kolko(f->MyComboBoxKasjer, 120);
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->MyComboBoxKasjer));
            Klawisz(Qt::Key_Down);
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->EditHaslo));
            // Over the window with the password focused, the wheel changes nothing.
            kolko(f, -120);
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), 0);
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&forma);
        QVERIFY(!forma.Zalogowano);
    }

    // After a wrong password the button waits (the event loop runs on), and
    // Enter does nothing meanwhile; Escape closes without a login.
    void opoznienieIZamkniecie() {
        TBazaLogowania b;
        const auto id = b.Dodaj("Adam", ZapisHasla("a"));
        TUstawieniaLokalne zapisane;
        zapisane.ZalogowanyKasjer = id;
        QVERIFY(ZapiszUstawieniaLokalne(zapisane));
        UstawOpoznienieHasla([](int n) { return 150 * n; });
        skrypt::DodajOdpowiedz(kKomunikatZleHasloKasjera);
        TLogowanieForm forma;
        Obsluz(1, [&](TLogowanieForm* f) {
            testy::Wpisz("b");
            Klawisz(Qt::Key_Return);
            QVERIFY(!f->SpeedButtonZaloguj->isEnabled());
            testy::Wpisz("a");
            Klawisz(Qt::Key_Return); // ignored while waiting
            QVERIFY(!f->Zalogowano);
            QTRY_VERIFY(f->SpeedButtonZaloguj->isEnabled());
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&forma);
        QVERIFY(!forma.Zalogowano);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }

    // The wait belongs to the cashier, not to the window: a login window
    // opened afresh still waits for the cashier who typed a wrong password,
    // and not for another one.
    void opoznienieZostajeZKasjerem() {
        TBazaLogowania b;
        const auto anna = b.Dodaj("Anna", ZapisHasla("a"));
        b.Dodaj("Adam", ZapisHasla("b"));
        TUstawieniaLokalne zapisane;
        zapisane.ZalogowanyKasjer = anna;
        QVERIFY(ZapiszUstawieniaLokalne(zapisane));
        UstawOpoznienieHasla([](int n) { return 2000 * n; });
        skrypt::DodajOdpowiedz(kKomunikatZleHasloKasjera);
        {
            TLogowanieForm forma;
            Obsluz(2, [&](TLogowanieForm*) {
                testy::Wpisz("b");
                Klawisz(Qt::Key_Return);
                Klawisz(Qt::Key_Escape);
            });
            platforma::PokazModalnie(&forma);
            QVERIFY(!forma.Zalogowano);
        }
        TLogowanieForm forma;
        Obsluz(2, [&](TLogowanieForm* f) {
            const int indeksAnny = f->MyComboBoxKasjer->findText("Anna");
            QCOMPARE(f->MyComboBoxKasjer->currentIndex(), indeksAnny);
            QVERIFY(!f->SpeedButtonZaloguj->isEnabled());
            f->MyComboBoxKasjer->setCurrentIndex(f->MyComboBoxKasjer->findText("Adam"));
            QVERIFY(f->SpeedButtonZaloguj->isEnabled());
            f->MyComboBoxKasjer->setCurrentIndex(indeksAnny);
            QVERIFY(!f->SpeedButtonZaloguj->isEnabled());
            f->EditHaslo->setFocus();
            testy::Wpisz("a");
            Klawisz(Qt::Key_Return); // ignored while waiting
            QVERIFY(!f->Zalogowano);
            QTRY_VERIFY(f->SpeedButtonZaloguj->isEnabled());
            Klawisz(Qt::Key_Return);
        });
        platforma::PokazModalnie(&forma);
        QVERIFY(forma.Zalogowano);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }
};

KREDANA_TEST_QT(TestLogowanie);
#include "TestLogowanie.moc"
