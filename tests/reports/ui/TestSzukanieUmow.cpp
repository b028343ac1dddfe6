/*
 * Drives the contract search window with keys and checks its warnings, its focus moves, its
 * dependent boxes and the filter it hands to the contract list. Each test builds a workstation
 * fixed on one day, opens the form modally through Pokaz and does its work inside a handler that
 * runs once the window is active. Windows that a search opens are caught by TLista, which counts
 * them, copies the form's filter while the list is up and rejects them at once. Awaited windows
 * and scripted message answers are set up per test and cleared in cleanup, so none of them reach
 * the next test.
 */
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Zegar.h"
#include "core/ui/DatyQt.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/WyborDaty.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uSzukanieUmow.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The fixed today of every workstation here; every picker day in the cases is an offset from it.
const int kDzis = NumerDnia(2024, 6, 10);

struct TStanowisko : testy::TStanowiskoOkna {

    // The base fixture is given kDzis as its day, and the pickers start on it, as
    // DependentBoxesAndF5 checks for the return picker.
    TStanowisko() : TStanowiskoOkna(kDzis) {
        // kontekst can be empty, so the test fails on QVERIFY(s.kontekst) rather than here.
        if (kontekst) {
            // The list opened over the search loads the point's header lines.
            kontekst->Konfiguracja.Punkty[1] = {"Lombard", "", "", "", ""};
        }
    }
};

// Looks a box up by object name, for boxes the form has no member for.
QCheckBox* Pole(TSzukanieUmowForm& o, const char* nazwa) {
    return o.findChild<QCheckBox*>(nazwa);
}

// Ticks or unticks with Space on the focused box, so the form reacts as to a key press, including
// the focus moves that the tests check afterwards.
void Zaznacz(QCheckBox* b) {
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

// Focus comes first so the text goes into this edit; the filter test shows the edits' own input
// rules trimming and upper-casing what arrives this way.
void Wpisz(QLineEdit* e, const char* tekst) {
    e->setFocus();
    testy::Wpisz(e, QString::fromUtf8(tekst));
}

// Sets the picker's day straight from a day number, without key presses.
void UstawDzien(platforma::TWyborDaty* w, int dzien) {
    w->setDate(DataZDnia(dzien));
}

// The window shown modally; w runs inside it once it is active. A window
// that w left open (a failed check) is closed.
void Pokaz(TSzukanieUmowForm& o, const std::function<void()>& w) {
    // The handler is registered before the form is shown, so it is waiting when the modal window
    // opens.
    platforma::OczekujOkna([&](QDialog*) {
        // A lambda called at once, so a failing QVERIFY returns only from it and the close below
        // still runs; without the close the modal window would stay open.
        [&] {
            QVERIFY(QTest::qWaitForWindowActive(&o));
            // QTRY_VERIFY polls until the surname edit has the focus, which can come after the
            // window becomes active.
            QTRY_VERIFY(o.EditNazwisko->hasFocus());
            w();
        }();
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

// The contract list opened over the search: counted, and closed at once.
struct TLista {
    // Counts every window the handlers saw, whether or not it was the contract list.
    int Otwarcia = 0;
    // A copy of the search form's filter, taken while the list is open, so it can be checked after
    // the list has closed.
    TFiltr FiltrWyszukiwania;
    QWidget* Rodzic = nullptr;

    void Oczekuj(TSzukanieUmowForm& o) {
        // The tests call this before every key that may open the list; where no list opens, the
        // awaited window is dropped with WyczyscOczekiwaneOkna.
        platforma::OczekujOkna([this, &o](QDialog* d) {
            ++Otwarcia;
            // Only the contract list's filter and parent are recorded; any other dialog is just
            // counted and rejected.
            if (qobject_cast<TRaportUmowyForm*>(d) != nullptr) {
                FiltrWyszukiwania = o.Filtr();
                Rodzic = d->parentWidget();
            }
            // Rejecting at once hands control back to the search form, whose filter the tests then
            // find still set.
            d->reject();
        });
    }
};

// Bold marks a ticked box that other fields depend on.
bool Pogrubiony(const QWidget* w) {
    return w->font().bold();
}

} // namespace

// The search window used by keys as a cashier would.
class TestSzukanieUmow : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // Each test starts its own script of message answers.
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Awaited windows that a test left unused, for example after a failed check, are dropped
        // so they cannot catch the next test's windows.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // A refused range shows its warning, sends the focus to the picker to
    // mend and opens no list; a range in order opens the list.
    void RangeMessages() {
        // One row per case; 99 in both ends of a range leaves that range's box unticked.
        struct TPrzypadek {
            const char* opis;
            int udzielenieOd, udzielenieDo; // days from today; no grant range when both are 99
            int zwrotOd, zwrotDo;           // no return range when both are 99
            const char* komunikat;          // nullptr: the list opens
            const char* fokus;
        };
        const TPrzypadek przypadki[] = {
            {"grant ending today", -5, 0, 99, 99, nullptr, nullptr},
            {"grant ending tomorrow", -5, 1, 99, 99,
             "Data udzielenia do nie może być późniejsza od daty dzisiejszej.",
             "DateTimePickerDataUdzieleniaDo"},
            {"grant reversed", -1, -2, 99, 99,
             "Data udzielenia od nie może być późniejsza od daty udzielenia do.",
             "DateTimePickerDataUdzieleniaOd"},
            {"return before the grant", -5, -1, -9, -6,
             "Data udzielenia od nie może być późniejsza od daty zwrotu do.",
             "DateTimePickerDataUdzieleniaOd"},
            {"return reversed", 99, 99, 9, 6, "Data zwrotu od nie może być późniejsza od daty zwrotu do.",
             "DateTimePickerDataZwrotuOd"},
        };
        // A new workstation and form per case, so no criteria or filter carry over.
        for (const TPrzypadek& p : przypadki) {
            TStanowisko s;
            QVERIFY(s.kontekst);
            TSzukanieUmowForm o(*s.kontekst);
            TLista lista;
            Pokaz(o, [&] {
                Wpisz(o.EditNazwisko, "Kowal");
                // The box is ticked before the days are set, so its pickers are enabled.
                if (p.udzielenieOd != 99) {
                    Zaznacz(o.CheckBoxDataUdzielenia);
                    UstawDzien(o.DateTimePickerDataUdzieleniaOd, kDzis + p.udzielenieOd);
                    UstawDzien(o.DateTimePickerDataUdzieleniaDo, kDzis + p.udzielenieDo);
                }
                if (p.zwrotOd != 99) {
                    Zaznacz(o.CheckBoxDataZwrotu);
                    UstawDzien(o.DateTimePickerDataZwrotuOd, kDzis + p.zwrotOd);
                    UstawDzien(o.DateTimePickerDataZwrotuDo, kDzis + p.zwrotDo);
                }
                if (p.komunikat != nullptr) {
                    // The warning gets a scripted answer, so it closes without anyone pressing a
                    // key.
                    skrypt::DodajOdpowiedz(QString::fromUtf8(p.komunikat));
                }
                // Registered in every case, so a list that opens where a warning was expected is
                // counted and fails the check after the window closes.
                lista.Oczekuj(o);
                // CTRL+ENTER searches from whichever widget has the focus.
                QTest::keyClick(o.focusWidget(), Qt::Key_Return, Qt::ControlModifier);
                if (p.komunikat != nullptr) {
                    QCOMPARE(skrypt::Pokazane().last(), QString::fromUtf8("Ostrzeżenie: ") + p.komunikat);
                    // The focus goes to the picker named by the case, the end the warning is
                    // about.
                    QCOMPARE(o.focusWidget()->objectName(), QString(p.fokus));
                    QVERIFY(!o.Filtr().Aktywny);
                    // The criteria stay in place for the next try.
                    QCOMPARE(o.EditNazwisko->text(), QString("Kowal"));
                }
                // Escape closes the form, which ends the modal call.
                QTest::keyClick(o.focusWidget(), Qt::Key_Escape);
            });
            // QVERIFY2 names the case, since all of them run in one test.
            QVERIFY2(lista.Otwarcia == (p.komunikat == nullptr ? 1 : 0), p.opis);
            if (p.komunikat == nullptr) {
                // Only the grant ending today passes, with udzielenieDo 0, so the range in the
                // filter runs from kDzis - 5 to kDzis itself.
                QCOMPARE(lista.FiltrWyszukiwania.DataUdzieleniaOd, kDzis + p.udzielenieOd);
                QCOMPARE(lista.FiltrWyszukiwania.DataUdzieleniaDo, kDzis);
            }
            // Drops the list expectation that a refused case left unused.
            platforma::WyczyscOczekiwaneOkna();
        }
    }

    // The boxes that others depend on, in bold while ticked; F5 clears every
    // text and box, and the pickers keep their days.
    void DependentBoxesAndF5() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TSzukanieUmowForm o(*s.kontekst);
        Pokaz(o, [&] {
            QCOMPARE(o.windowTitle(), QString::fromUtf8("Kredana - Szukanie umów v2.08"));
            // The comment edit starts disabled and opens only with its box.
            QVERIFY(!o.EditKomentarzOpis->isEnabled());
            Zaznacz(o.CheckBoxKomentarz);
            QVERIFY(o.EditKomentarzOpis->isEnabled());
            QVERIFY(o.EditKomentarzOpis->hasFocus());
            QVERIFY(Pogrubiony(o.CheckBoxKomentarz));
            // Text is typed so that the unticking below has something to clear.
            testy::Wpisz(o.EditKomentarzOpis, QString::fromUtf8("dług"));
            Zaznacz(o.CheckBoxKomentarz);
            QVERIFY(!o.EditKomentarzOpis->isEnabled());
            // Unticking empties the edit as well as disabling it.
            QVERIFY(o.EditKomentarzOpis->text().isEmpty());
            QVERIFY(!Pogrubiony(o.CheckBoxKomentarz));

            QCheckBox* czesciowa = Pole(o, "CheckBoxSprzedazCzesciowa");
            QCheckBox* sejf = Pole(o, "CheckBoxSprzedazCzesciowaSejf");
            QCheckBox* faktury = Pole(o, "CheckBoxSprzedazCzesciowaFaktury");
            QVERIFY(!sejf->isEnabled() && !faktury->isEnabled());
            Zaznacz(czesciowa);
            QVERIFY(sejf->isEnabled() && faktury->isEnabled());
            Zaznacz(sejf);
            QVERIFY(Pogrubiony(sejf));
            // Unticking the parent box also unticks and disables its dependents.
            Zaznacz(czesciowa);
            QVERIFY(!sejf->isChecked() && !sejf->isEnabled() && !faktury->isEnabled());

            QVERIFY(!o.DateTimePickerPrzeterminowane->isEnabled() &&
                    !o.CheckBoxBezDodatkowychDni->isEnabled());
            Zaznacz(o.CheckBoxPrzeterminowane);
            // Ticking the overdue box moves the focus straight to its picker.
            QVERIFY(o.DateTimePickerPrzeterminowane->hasFocus());
            QVERIFY(o.CheckBoxBezDodatkowychDni->isEnabled());
            Zaznacz(o.CheckBoxBezDodatkowychDni);
            Zaznacz(o.CheckBoxPrzeterminowane);
            QVERIFY(!o.CheckBoxBezDodatkowychDni->isChecked() && !o.CheckBoxBezDodatkowychDni->isEnabled());
            QVERIFY(!o.DateTimePickerPrzeterminowane->isEnabled());

            // Texts and boxes of every kind, and days of their own in the pickers.
            QCOMPARE(o.DateTimePickerDataZwrotuOd->date(), DataZDnia(kDzis));
            Wpisz(o.EditNazwisko, "Kowal");
            Wpisz(o.EditNIP, "123");
            Zaznacz(o.CheckBoxKomentarz);
            testy::Wpisz(o.EditKomentarzOpis, QString::fromUtf8("dług"));
            Zaznacz(o.CheckBoxDataZwrotu);
            UstawDzien(o.DateTimePickerDataZwrotuOd, kDzis + 3);
            UstawDzien(o.DateTimePickerDataZwrotuDo, kDzis + 7);
            Zaznacz(o.CheckBoxPrzeterminowane);
            Zaznacz(o.CheckBoxBezDodatkowychDni);
            Zaznacz(czesciowa);
            Zaznacz(faktury);
            Zaznacz(Pole(o, "CheckBoxUmowyZloto"));
            // The screenshot records the form with every kind of criterion set, before F5 clears
            // them.
            testy::ZapiszZrzut(&o, "SzukanieUmow");

            // F5 works from any focused widget and puts the focus back on the surname edit.
            QTest::keyClick(o.focusWidget(), Qt::Key_F5);
            QVERIFY(o.EditNazwisko->hasFocus());
            for (QLineEdit* e : {o.EditNazwisko, o.EditNIP, o.EditKomentarzOpis}) {
                QVERIFY(e->text().isEmpty());
            }
            // Every box in the form, named ones included, must end unticked and not bold.
            for (QCheckBox* b : o.findChildren<QCheckBox*>()) {
                QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
                QVERIFY2(!Pogrubiony(b), qPrintable(b->objectName()));
            }
            QVERIFY(!o.EditKomentarzOpis->isEnabled());
            QVERIFY(!o.DateTimePickerDataZwrotuOd->isEnabled() && !o.DateTimePickerDataZwrotuDo->isEnabled());
            QVERIFY(!o.CheckBoxBezDodatkowychDni->isEnabled() && !faktury->isEnabled());
            // Reticking the return box shows the days set before F5, kDzis + 3 and kDzis + 7.
            Zaznacz(o.CheckBoxDataZwrotu);
            QVERIFY(o.DateTimePickerDataZwrotuOd->hasFocus());
            QCOMPARE(o.DateTimePickerDataZwrotuOd->date(), DataZDnia(kDzis + 3));
            QCOMPARE(o.DateTimePickerDataZwrotuDo->date(), DataZDnia(kDzis + 7));
            QTest::keyClick(o.focusWidget(), Qt::Key_Escape);
        });
        // After Escape the modal call has returned with the form hidden.
        QVERIFY(!o.isVisible());
    }

    // A day typed into one end of a range pulls the other end along.
    void RangeKeptInOrder() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TSzukanieUmowForm o(*s.kontekst);
        Pokaz(o, [&] {
            Zaznacz(o.CheckBoxDataUdzielenia);
            QVERIFY(o.DateTimePickerDataUdzieleniaOd->hasFocus());
            // The day section is last; Up moves it one day on, past "do".
            QTest::keyClick(o.DateTimePickerDataUdzieleniaOd, Qt::Key_End);
            QTest::keyClick(o.DateTimePickerDataUdzieleniaOd, Qt::Key_Up);
            // The from-picker at kDzis + 1 passes the to-picker's kDzis, so the to-picker is
            // pulled to kDzis + 1 as well.
            QCOMPARE(o.DateTimePickerDataUdzieleniaOd->date(), DataZDnia(kDzis + 1));
            QCOMPARE(o.DateTimePickerDataUdzieleniaDo->date(), DataZDnia(kDzis + 1));
            o.DateTimePickerDataUdzieleniaDo->setFocus();
            QTest::keyClick(o.DateTimePickerDataUdzieleniaDo, Qt::Key_End);
            QTest::keyClick(o.DateTimePickerDataUdzieleniaDo, Qt::Key_Down);
            QTest::keyClick(o.DateTimePickerDataUdzieleniaDo, Qt::Key_Down);
            // Two days down from kDzis + 1 puts the to-picker on kDzis - 1, before the
            // from-picker, so the from-picker follows it there.
            QCOMPARE(o.DateTimePickerDataUdzieleniaDo->date(), DataZDnia(kDzis - 1));
            QCOMPARE(o.DateTimePickerDataUdzieleniaOd->date(), DataZDnia(kDzis - 1));
            QTest::keyClick(o.focusWidget(), Qt::Key_Escape);
        });
    }

    // The criteria typed by keys reach the list's filter; the filter stays
    // while the window stays open and is emptied when it closes.
    void FilterHandedToListAndClearedOnClose() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TSzukanieUmowForm o(*s.kontekst);
        TLista lista;
        Pokaz(o, [&] {
            // Up from the first edit goes round to the last; Down from the
            // description passes the disabled comment edit.
            QTest::keyClick(o.EditNazwisko, Qt::Key_Up);
            // EditUpowazniony is the last edit in the Up and Down order.
            QVERIFY(o.EditUpowazniony->hasFocus());
            Wpisz(o.EditPrzedmiot, "pierścionek");
            QTest::keyClick(o.EditPrzedmiot, Qt::Key_Down);
            QVERIFY(o.EditUpowazniony->hasFocus());

            // The spaces stay in the edit but are trimmed in the filter, as checked below.
            Wpisz(o.EditNazwisko, " kowal ");
            Wpisz(o.EditNrDowodu, "abc 123456!");
            // The number edit upper-cases the letters and drops the '!'.
            QCOMPARE(o.EditNrDowodu->text(), QString("ABC 123456"));
            Wpisz(o.EditPESEL, "80a01");
            // The PESEL edit keeps digits only.
            QCOMPARE(o.EditPESEL->text(), QString("8001"));
            Wpisz(o.EditNIP, "12-3 x");
            // The NIP edit keeps digits and the dash; the space and the x are dropped.
            QCOMPARE(o.EditNIP->text(), QString("12-3"));
            Zaznacz(o.CheckBoxKomentarz);
            testy::Wpisz(o.EditKomentarzOpis, QString::fromUtf8("dług"));
            Zaznacz(Pole(o, "CheckBoxUmowyZamkniete"));
            Zaznacz(Pole(o, "CheckBoxUmowyPrzechowanie"));
            Zaznacz(o.CheckBoxPrzeterminowane);
            UstawDzien(o.DateTimePickerPrzeterminowane, kDzis - 2);

            // Enter walks the edits down to the last, where it searches.
            o.EditInnyDokument->setFocus();
            QTest::keyClick(o.EditInnyDokument, Qt::Key_Return);
            QVERIFY(o.EditPrzedmiot->hasFocus());
            QTest::keyClick(o.EditPrzedmiot, Qt::Key_Return);
            // The comment edit is enabled now that its box is ticked, so Enter stops on it.
            QVERIFY(o.EditKomentarzOpis->hasFocus());
            QTest::keyClick(o.EditKomentarzOpis, Qt::Key_Return);
            QVERIFY(o.EditUpowazniony->hasFocus());
            // Registered only now, since the earlier Enter presses move the focus and open
            // nothing.
            lista.Oczekuj(o);
            QTest::keyClick(o.EditUpowazniony, Qt::Key_Return);
            QCOMPARE(lista.Otwarcia, 1);
            // The list is opened with the search form as its parent.
            QCOMPARE(lista.Rodzic, static_cast<QWidget*>(&o));
            const TFiltr& f = lista.FiltrWyszukiwania;
            QVERIFY(f.Aktywny);
            QCOMPARE(f.Nazwisko, std::string("kowal"));
            QCOMPARE(f.NrDowodu2, std::int64_t{656667123456});
            QCOMPARE(f.PESEL, std::string("8001"));
            QCOMPARE(f.PESEL2, std::int64_t{0});
            QCOMPARE(f.NIP, std::string("12-3"));
            QCOMPARE(f.Przedmiot, std::string("pierścionek"));
            QVERIFY(f.Komentarz);
            QCOMPARE(f.KomentarzOpis, std::string("dług"));
            QVERIFY(f.UmowyZamkniete && f.UmowyPrzechowanie);
            QVERIFY(!f.UmowyOtwarte && !f.UmowyKupnoOdkup);
            // The overdue day is the picker's day as a day number, kDzis - 2.
            QCOMPARE(f.Przeterminowane, kDzis - 2);
            // -1 while the grant range box is unticked.
            QCOMPARE(f.DataUdzieleniaOd, -1);
            // Back from the list the criteria and the filter are still there.
            QCOMPARE(o.Filtr().Nazwisko, std::string("kowal"));
            QCOMPARE(o.EditNazwisko->text(), QString(" kowal "));

            // F5 and CTRL+ENTER: a search without criteria lists everything.
            QTest::keyClick(o.focusWidget(), Qt::Key_F5);
            lista.Oczekuj(o);
            QTest::keyClick(o.EditNazwisko, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(lista.Otwarcia, 2);
            QVERIFY(!lista.FiltrWyszukiwania.Aktywny);

            Wpisz(o.EditNazwisko, "Nowak");
            lista.Oczekuj(o);
            QTest::keyClick(o.EditNazwisko, Qt::Key_Return, Qt::ControlModifier);
            // The filter from the last search stays set while the form is open.
            QCOMPARE(o.Filtr().Nazwisko, std::string("Nowak"));
            QTest::keyClick(o.focusWidget(), Qt::Key_Escape);
        });
        // Three searches opened the list three times.
        QCOMPARE(lista.Otwarcia, 3);
        // Closing the form empties the filter, down to the surname length.
        QVERIFY(!o.Filtr().Aktywny);
        QCOMPARE(o.Filtr().NazwiskoDlugosc, 0);
    }
};

// The test class declares Q_OBJECT in a source file, so its meta-object code comes from the moc
// file included after it.
KREDANA_TEST_QT(TestSzukanieUmow);
#include "TestSzukanieUmow.moc"
