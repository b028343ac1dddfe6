#include "cash/ui/uKPKWHaslo.h"
#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/uLogowanie.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKasjer.h"
#include "people/ui/uKasjerzy.h"
#include "settings/ui/uUstawienia.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using namespace kredana;

namespace {

// A fresh database with a main password and one cashier, "Anna", with a
// password.
struct TBazaHasel : testy::TNowaBaza {
    std::int32_t ID_Kasjera = 0;

    bool Przygotuj() {
        if (!Utworz()) {
            return false;
        }
        TZapytanie z(baza.Polaczenie);
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_K, :par_K00, :par_H, :par_I, :par_I, :par_I)");
        z.Ustaw(":par_K", ZakodujDoBazy("Anna"));
        z.Ustaw(":par_K00", KluczSortowania("Anna"));
        z.Ustaw(":par_H", ZapisHasla("tajne"));
        z.Ustaw(":par_I", ZakodujDoBazy("3"));
        z.Wykonaj();
        ID_Kasjera = static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
        z.Wyczysc();
        z.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        z.Ustaw(":par_SET4", ZapisHasla("szef"));
        z.Wykonaj();
        z.Wyczysc();
        return ID_Kasjera > 0;
    }
};

// A key as the X11 platform hands it over: to the active window, whose
// focused field is asked first whether it claims the key for itself.
void Nacisnij(QWidget* okno, Qt::Key kod) {
    QTest::keyClick(okno->windowHandle(), kod);
}

// A key held down under X11 repeats as a release and a press, both marked
// as repeats.
void Powtorz(QWidget* okno, Qt::Key kod, QEvent::Type typ) {
    qt_handleKeyEvent(okno->windowHandle(), typ, kod, Qt::NoModifier, QString(), true);
}

// A window shown, active and loaded, with the focus in the given field.
bool Gotowe(QWidget* okno, QWidget* pole, const std::function<bool()>& zaladowane) {
    okno->show();
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno) || !QTest::qWaitFor(zaladowane, 2000)) {
        return false;
    }
    pole->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([pole] { return pole->hasFocus(); }, 2000);
}

// One password prompt: the window, its password edit, when it has loaded,
// and what F1 in the edit must leave as it was (empty when nothing).
struct TMonit {
    std::unique_ptr<QWidget> okno;
    QLineEdit* pole = nullptr;
    std::function<bool()> zaladowane;
    std::function<bool()> bezZmian;
};
using TFabrykaMonitu = std::function<TMonit(TKontekstProgramu&, std::int32_t)>;

} // namespace
Q_DECLARE_METATYPE(TFabrykaMonitu)

// F1 in the password prompts on the real X11 platform: held down, the typed
// text shows in a normal edit (the repeats of the held key change nothing);
// released, the edit is a password edit again with the cursor where it was.
// The cashier editor shows the password by its "[F1] Pokaż hasło" box.
class TestHasloF1 : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }
    void init() {
        odpowiedzi.Rozpocznij();
        UstawNajmniejszeLimityHasel();
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        UstawDomyslneLimityHasel();
    }

    void podgladHasla_data() {
        QTest::addColumn<TFabrykaMonitu>("fabryka");
        QTest::newRow("logowanie") << TFabrykaMonitu([](TKontekstProgramu&, std::int32_t) {
            auto f = std::make_unique<TLogowanieForm>();
            QLineEdit* pole = f->EditHaslo;
            auto* lista = f->MyComboBoxKasjer;
            return TMonit{std::move(f), pole, [lista] { return lista->currentIndex() == 0; }, {}};
        });
        QTest::newRow("hasło główne") << TFabrykaMonitu([](TKontekstProgramu& k, std::int32_t) {
            auto f = std::make_unique<THasloForm>(k);
            QLineEdit* pole = f->EditHaslo;
            return TMonit{std::move(f), pole, [pole] { return pole->hasFocus(); }, {}};
        });
        QTest::newRow("hasło kasjera") << TFabrykaMonitu([](TKontekstProgramu& k, std::int32_t id) {
            auto f = std::make_unique<TKPKWHasloForm>(k, id);
            QLineEdit* pole = f->EditHaslo;
            auto* kasjer = f->LabelKasjer;
            return TMonit{std::move(f), pole, [kasjer] { return kasjer->text() == "Anna"; }, {}};
        });
        // In the password edit F1 only shows what is typed; the stored main
        // password stays.
        QTest::newRow("ustawienia") << TFabrykaMonitu([](TKontekstProgramu& k, std::int32_t) {
            auto f = std::make_unique<TUstawieniaForm>(k);
            QLineEdit* pole = f->EditHasloGlowne;
            QPushButton* usun = f->SpeedButtonUsunHaslo;
            return TMonit{std::move(f), pole, [usun] { return usun->isEnabled(); },
                          [usun] { return usun->isEnabled(); }};
        });
    }
    void podgladHasla() {
        QFETCH(TFabrykaMonitu, fabryka);
        TBazaHasel b;
        QVERIFY2(b.Przygotuj(), b.komunikat.c_str());
        TKontekstProgramu kontekst(b.baza);
        TMonit m = fabryka(kontekst, b.ID_Kasjera);
        QWidget* okno = m.okno.get();
        QLineEdit* pole = m.pole;
        QVERIFY(Gotowe(okno, pole, m.zaladowane));
        testy::Wpisz(pole, "Tajne1");
        QTest::keyClick(pole, Qt::Key_Left);
        QTest::keyClick(pole, Qt::Key_Left);
        QCOMPARE(pole->echoMode(), QLineEdit::Password);
        QCOMPARE(pole->cursorPosition(), 4);

        QTest::keyPress(okno->windowHandle(), Qt::Key_F1);
        QCOMPARE(pole->echoMode(), QLineEdit::Normal);
        QCOMPARE(pole->displayText(), QString("Tajne1"));
        QCOMPARE(pole->cursorPosition(), 4);
        testy::ZapiszZrzut(okno, QString("haslo-f1-") + QTest::currentDataTag());
        for (int i = 0; i < 3; ++i) {
            Powtorz(okno, Qt::Key_F1, QEvent::KeyRelease);
            QCOMPARE(pole->echoMode(), QLineEdit::Normal);
            Powtorz(okno, Qt::Key_F1, QEvent::KeyPress);
            QCOMPARE(pole->echoMode(), QLineEdit::Normal);
        }
        QTest::keyRelease(okno->windowHandle(), Qt::Key_F1);
        QCOMPARE(pole->echoMode(), QLineEdit::Password);
        QCOMPARE(pole->cursorPosition(), 4);
        QCOMPARE(pole->text(), QString("Tajne1"));
        QVERIFY(pole->hasFocus());
        if (m.bezZmian) {
            QVERIFY(m.bezZmian());
        }
        okno->hide();
    }

    // The settings window binds F1 to nothing outside the password edit: F1
    // pressed in another field leaves the stored main password alone, and
    // "[F3] Usuń hasło główne" marks it for removal.
    void ustawieniaF1() {
        TBazaHasel b;
        QVERIFY2(b.Przygotuj(), b.komunikat.c_str());
        TKontekstProgramu kontekst(b.baza);
        TUstawieniaForm f(kontekst);
        QPushButton* usun = f.SpeedButtonUsunHaslo;
        QVERIFY(Gotowe(&f, f.EditMinimalnaOplata, [usun] { return usun->isEnabled(); }));
        const QString stan = f.LabelHasloGlowneStan->text();
        Nacisnij(&f, Qt::Key_F1);
        QVERIFY(usun->isEnabled());
        QCOMPARE(f.LabelHasloGlowneStan->text(), stan);
        Nacisnij(&f, Qt::Key_F3);
        QVERIFY(!usun->isEnabled());
        QCOMPARE(f.LabelHasloGlowneStan->text(), QString::fromUtf8("Hasło główne zostanie usunięte."));
        testy::ZapiszZrzut(&f, "ustawienia-f3");
        f.hide();
    }

    // "[F1] Pokaż hasło" is ticked for a new cashier, so the password is typed
    // in clear; F1 from any field toggles it, the cursor kept. For a cashier
    // with a stored password the box starts unticked and "[F8] Usuń hasło"
    // toggles the removal.
    void edytorKasjera() {
        TBazaHasel b;
        QVERIFY2(b.Przygotuj(), b.komunikat.c_str());
        TKontekstProgramu kontekst(b.baza);
        {
            TKasjerForm e(kontekst);
            QVERIFY(Gotowe(&e, e.EditKasjer, [&e] { return e.CheckBoxPokazHaslo->isChecked(); }));
            QCOMPARE(e.EditHaslo->echoMode(), QLineEdit::Normal);
            QCOMPARE(e.CheckBoxPokazHaslo->text(), QString("[F1] Pokaż hasło"));
            QCOMPARE(e.CheckBoxUsunHaslo->text(), QString("[F8] Usuń hasło"));
            QVERIFY(!e.CheckBoxUsunHaslo->isEnabled());
            e.EditHaslo->setFocus();
            QTRY_VERIFY(e.EditHaslo->hasFocus());
            testy::Wpisz(e.EditHaslo, "abc");
            QTest::keyClick(e.EditHaslo, Qt::Key_Left);
            testy::ZapiszZrzut(&e, "haslo-f1-kasjer-nowy");
            Nacisnij(&e, Qt::Key_F1);
            QVERIFY(!e.CheckBoxPokazHaslo->isChecked());
            QCOMPARE(e.EditHaslo->echoMode(), QLineEdit::Password);
            QCOMPARE(e.EditHaslo->cursorPosition(), 2);
            Nacisnij(&e, Qt::Key_F1);
            QVERIFY(e.CheckBoxPokazHaslo->isChecked());
            QCOMPARE(e.EditHaslo->echoMode(), QLineEdit::Normal);
            QCOMPARE(e.EditHaslo->cursorPosition(), 2);
            QCOMPARE(e.EditHaslo->text(), QString("abc"));
            e.EditKasjer->setFocus();
            QTRY_VERIFY(e.EditKasjer->hasFocus());
            Nacisnij(&e, Qt::Key_F1);
            QCOMPARE(e.EditHaslo->echoMode(), QLineEdit::Password);
            e.hide();
        }
        TKasjerForm e(kontekst);
        e.ID_Kasjera = b.ID_Kasjera;
        QVERIFY(Gotowe(&e, e.EditKasjer, [&e] { return e.EditKasjer->text() == "Anna"; }));
        QVERIFY(!e.CheckBoxPokazHaslo->isChecked());
        QCOMPARE(e.EditHaslo->echoMode(), QLineEdit::Password);
        QVERIFY(e.CheckBoxUsunHaslo->isEnabled());
        Nacisnij(&e, Qt::Key_F8);
        QVERIFY(e.CheckBoxUsunHaslo->isChecked());
        QVERIFY(!e.EditHaslo->isEnabled());
        QVERIFY(!e.CheckBoxPokazHaslo->isChecked());
        testy::ZapiszZrzut(&e, "haslo-f1-kasjer-edycja");
        Nacisnij(&e, Qt::Key_F8);
        QVERIFY(!e.CheckBoxUsunHaslo->isChecked());
        QVERIFY(e.EditHaslo->isEnabled());
        e.hide();
    }

    // F1 held on the cashier register's grid: the selected cashier's cell is
    // empty while he has no password and stays stars while he has one; the
    // repeats of the held key change nothing and the release brings the
    // stars back.
    void siatkaKasjerow() {
        TBazaHasel b;
        QVERIFY2(b.Przygotuj(), b.komunikat.c_str());
        TZapytanie z(b.baza.Polaczenie);
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_K, :par_K00, :par_H, :par_I, :par_I, :par_I)");
        z.Ustaw(":par_K", ZakodujDoBazy("Bogdan"));
        z.Ustaw(":par_K00", KluczSortowania("Bogdan"));
        z.Ustaw(":par_H", ZapisHasla(""));
        z.Ustaw(":par_I", ZakodujDoBazy("3"));
        z.Wykonaj();
        TKontekstProgramu kontekst(b.baza);
        TKasjerzyForm r(kontekst);
        QTableWidget* siatka = r.DrawGridKasjerzy;
        QVERIFY(Gotowe(&r, siatka, [siatka] { return siatka->rowCount() == 2; }));
        const QString gwiazdki("**********");
        for (const auto& [wiersz, podczas] : {std::pair{0, gwiazdki}, std::pair{1, QString()}}) {
            siatka->setCurrentCell(wiersz, 0);
            qt_handleKeyEvent(r.windowHandle(), QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(),
                              false);
            QCOMPARE(siatka->item(wiersz, 1)->text(), podczas);
            Powtorz(&r, Qt::Key_F1, QEvent::KeyRelease);
            Powtorz(&r, Qt::Key_F1, QEvent::KeyPress);
            QCOMPARE(siatka->item(wiersz, 1)->text(), podczas);
            qt_handleKeyEvent(r.windowHandle(), QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier, QString(),
                              false);
            QCOMPARE(siatka->item(0, 1)->text(), gwiazdki);
            QCOMPARE(siatka->item(1, 1)->text(), gwiazdki);
        }
        r.hide();
    }
};

KREDANA_TEST_QT(TestHasloF1);
#include "TestHasloF1.moc"
