/*
 * Drives the general settings window with keys and clicks over a fresh test database, then checks
 * what saves wrote to Stale, to SET4 in MAINSQLSETTINGS and to the local settings file, and which
 * request the window closed with. TStanowisko creates the database, sets the password limits and
 * builds the context; Otworz registers a handler before the modal show, so the steps run inside
 * the modal loop, and returns the window's request once it has closed. Message boxes are answered
 * from a script queued in order before opening, and init and cleanup start and end that script and
 * swap the program-ending handler for one that only records.
 */
#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KontekstProgramu.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyComboBox.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "settings/UstawieniaOkna.h"
#include "settings/ui/uUstawienia.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

// Keys go to the focused widget, or to the active window when nothing has focus; a failed QVERIFY
// here leaves only this helper.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, modyfikatory);
}

// Types into whatever has the focus now, so each use depends on where the previous key moved it.
void Pisz(const QString& tekst) {
    QTest::keyClicks(QApplication::focusWidget(), tekst);
}

QWidget* Fokus() {
    return QApplication::focusWidget();
}

struct TStanowisko {
    testy::TNowaBaza t;
    std::unique_ptr<TKontekstProgramu> kontekst;
    bool Utworz() {
        if (!t.Utworz()) {
            return false;
        }
        // Set before the context and window are built; the tests type passwords of four and five
        // letters.
        UstawNajmniejszeLimityHasel();
        kontekst = std::make_unique<TKontekstProgramu>(t.baza);
        return true;
    }
    void Sql(const std::string& sql) { t.baza.Polaczenie.Wykonaj(sql); }
    // One column of the first Stale row read as a number; the column name goes straight into the
    // SQL.
    std::int64_t Stale(const std::string& kolumna) {
        return testy::Liczba(t.baza.Polaczenie, "SELECT " + kolumna + " FROM Stale");
    }
    // SET4 read raw, in the form HasloZgodne and CzyBrakHasla take.
    std::string Set4() { return testy::Tekst(t.baza.Polaczenie, "SELECT SET4 FROM MAINSQLSETTINGS"); }
};

// Opens the window as the settings entry does and hands it to the steps once
// it has loaded; the request it closed with. The steps end by closing it; a
// window still open after them (a check failed inside, or a key did not close
// it) is closed here, so that the modal loop ends and the failure shows at
// once, and one left open by steps that all passed fails the test.
TZadanieUstawien Otworz(TKontekstProgramu& kontekst, const std::function<void(TUstawieniaForm*)>& kroki) {
    bool obsluzono = false;
    platforma::OczekujOkna([&](QDialog* okno) {
        // The guard closes the window when this handler returns, also after a failed check
        // returned early, so PokazModalnie does not hang.
        const auto straz = testy::WymagajZamkniecia(okno, "the settings window");
        auto* f = qobject_cast<TUstawieniaForm*>(okno);
        QVERIFY(f != nullptr);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // The days-in-dates field is filled by the load, so an empty text means the window has not
        // finished loading.
        QTRY_VERIFY(!f->EditIloscDniWDatach->text().isEmpty());
        kroki(f);
        obsluzono = true;
    });
    TUstawieniaForm forma(kontekst);
    platforma::PokazModalnie(&forma);
    // The check sits in a lambda called at once because QVERIFY returns early, which needs a void
    // function, and Otworz returns a value.
    [&] { QVERIFY(obsluzono); }();
    // Read after the modal loop, from the closed window.
    return forma.Zadanie();
}

} // namespace

// The settings window driven by keys as the owner uses it.
class TestUstawieniaOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia({});
    }

    // A new database without "Kredana.dat": the defaults, and Esc closes
    // without a question.
    void nowaBazaPokazujeDomyslne() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        // No settings file, so every value below is the window's own default.
        QVERIFY(!std::filesystem::exists(SciezkaUstawien()));
        const auto zadanie = Otworz(*s.kontekst, [&](TUstawieniaForm* f) {
            QCOMPARE(f->windowTitle(), QString("Kredana - Ustawienia v2.08"));
            // The minimum fee, focused on opening, shows its grosze.
            QCOMPARE(Fokus(), f->EditMinimalnaOplata);
            QCOMPARE(f->EditMinimalnaOplata->text(), QString("0,00"));
            QCOMPARE(f->EditOprocentowanieZa1Dzien->text(), QString("0,5 %"));
            QCOMPARE(f->EditMinimalnaIloscDni->text(), QString());
            QCOMPARE(f->EditStalaOplataKwota->text(), QString());
            QCOMPARE(f->EditDopuszczalnyRabatProcent->text(), QString("0 %"));
            QCOMPARE(f->EditIloscDniWDatach->text(), QString("61"));
            QCOMPARE(f->EditNumerPierwszejUmowy->text(), QString("1"));
            QVERIFY(f->PanelNumerPierwszejUmowy->isEnabled());
            QVERIFY(f->CheckBoxPrzedluzenie_2x->isChecked() && f->CheckBoxPrzedluzenie_2x->font().bold());
            QVERIFY(!f->CheckBoxBlokowanieUmow->isChecked() && !f->CheckBoxBlokowanieUmow->font().bold());
            QVERIFY(!f->CheckBoxPotwierdzenieOdbiorux2->isEnabled());
            QCOMPARE(f->MyComboBoxDomyslnyTypUmowy->currentText(), QString("Kupno-Odkup"));
            QCOMPARE(f->MyComboBoxDomyslnyRodzajPrzedmiotu->currentText(), QString("Złoto"));
            QCOMPARE(f->MyComboBoxNowaUmowaData->currentText(), QString("1 dzień"));
            QCOMPARE(f->MyComboBoxOprocentowaniePodobnaUmowa->currentText(), QString("Z poprzed. umowy"));
            QVERIFY(f->RadioButtonDaneKlientaNaWydrukuUmowyPoPrawej->isChecked());
            QVERIFY(f->RadioButtonDrukarkaZwykla->isChecked() && f->RadioButtonDrukarkaZwykla->font().bold());
            QVERIFY(f->RadioButtonDrukarakZwyklaPapierA4->isChecked());
            QVERIFY(f->CheckBoxDrukarkaZwyklaA4_2Na1->isEnabled() &&
                    !f->CheckBoxDrukarkaZwyklaA4_2Na1->isChecked());
            QCOMPARE(f->MyComboBoxDrukarkaFiskalna->currentText(), QString("Wyłączona"));
            QCOMPARE(f->MyComboBoxDrukarkaFiskalnaPortCOM->currentText(), QString("COM 1"));
            // The fiscal port list has 255 entries, starting at "COM 1".
            QCOMPARE(f->MyComboBoxDrukarkaFiskalnaPortCOM->count(), 255);
            QVERIFY(f->CheckBoxDrukarkaFiskalnaPolskieZnaki->isChecked());
            QVERIFY(!f->CheckBoxDwiePozycjeNaParagonieVATMarza->isChecked());
            QCOMPARE(f->EditHasloGlowne->text(), QString());
            QVERIFY(!f->SpeedButtonUsunHaslo->isEnabled());
            QVERIFY(f->SpeedButtonPCC->isEnabled());
            Klawisz(Qt::Key_Escape);
        });
        QCOMPARE(zadanie, TZadanieUstawien::Brak);
    }

    // Typing repairs the fields, the rings move the focus, F2 stores, and a
    // close right after the save asks nothing.
    void zapisKlawiszami() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        // Set only in the context; the file written by the save must carry it unchanged.
        s.kontekst->UstawieniaLokalne.LiteraVAT5 = 'Z';
        skrypt::DodajOdpowiedz("Zapis został wykonany pomyślnie.");
        qint64 czas = 0;
        Otworz(*s.kontekst, [&](TUstawieniaForm* f) {
            f->EditMinimalnaOplata->selectAll();
            // The typed dot becomes a comma while the field is being edited.
            Pisz("12.5");
            QCOMPARE(f->EditMinimalnaOplata->text(), QString("12,5"));
            Klawisz(Qt::Key_Up); // the ring wraps to the fixed fee
            QCOMPARE(Fokus(), f->EditStalaOplataKwota);
            QCOMPARE(f->EditMinimalnaOplata->text(), QString("12,50 zł"));
            // Three decimals typed; on entering the field again they show rounded to grosze, 1,006
            // as "1,01".
            Pisz("1,006");
            // Entered again, an amount shows its grosze; the rates do not.
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f->EditMinimalnaOplata);
            QCOMPARE(f->EditMinimalnaOplata->text(), QString("12,50"));
            Klawisz(Qt::Key_Up);
            QCOMPARE(f->EditStalaOplataKwota->text(), QString("1,01"));
            Klawisz(Qt::Key_Return); // on to the second ring
            QCOMPARE(Fokus(), f->EditNumerPierwszejUmowy);
            QCOMPARE(f->EditStalaOplataKwota->text(), QString("1,01 zł"));
            // Backspace empties the field; the leading zero of "0500" is dropped when leaving it,
            // giving "500".
            Klawisz(Qt::Key_Backspace);
            Pisz("0500");
            Klawisz(Qt::Key_Down);
            QCOMPARE(f->EditNumerPierwszejUmowy->text(), QString("500"));
            // Five Down steps from the number reach the default contract type list in this ring.
            for (int i = 0; i < 5; ++i) {
                Klawisz(Qt::Key_Down);
            }
            QCOMPARE(Fokus(), f->MyComboBoxDomyslnyTypUmowy);
            Klawisz(Qt::Key_Down, Qt::ControlModifier); // Ctrl changes the item
            QCOMPARE(f->MyComboBoxDomyslnyTypUmowy->currentText(), QString("Przechowanie"));
            Klawisz(Qt::Key_Down); // plain Down moves on
            QCOMPARE(Fokus(), f->MyComboBoxDomyslnyRodzajPrzedmiotu);
            // PageDown jumps to the last item, "Inne", stored as 9.
            Klawisz(Qt::Key_PageDown);
            QCOMPARE(f->MyComboBoxDomyslnyRodzajPrzedmiotu->currentText(), QString("Inne"));
            // Four Returns walk on to the main password edit.
            for (int i = 0; i < 4; ++i) {
                Klawisz(Qt::Key_Return);
            }
            QCOMPARE(Fokus(), f->EditHasloGlowne);
            Pisz("tajne");
            Klawisz(Qt::Key_Return); // on to the dot-matrix ring
            QCOMPARE(Fokus(), f->EditDrukarkaIglowaWciagnac);
            Klawisz(Qt::Key_Backspace);
            // Leaving the emptied field fills it with "0".
            Klawisz(Qt::Key_Up);
            QCOMPARE(Fokus(), f->EditDrukarkaIglowaPrzesunWPrawo);
            QCOMPARE(f->EditDrukarkaIglowaWciagnac->text(), QString("0"));
            Pisz("7");
            // Turning on the sale confirmation enables its x2 box, and A5 paper disables the A4
            // two-on-one box.
            f->CheckBoxWydrukPotwierdzeniaSprzedazy->click();
            QVERIFY(f->CheckBoxPotwierdzenieSprzedazyx2->isEnabled());
            f->CheckBoxPotwierdzenieSprzedazyx2->click();
            f->RadioButtonDrukarakZwyklaPapierA5->click();
            QVERIFY(!f->CheckBoxDrukarkaZwyklaA4_2Na1->isEnabled());
            f->MyComboBoxDrukarkaFiskalna->setCurrentIndex(2);
            testy::ZapiszZrzut(f, "ustawienia");
            QElapsedTimer zegar;
            zegar.start();
            // Only timed and logged, never checked.
            Klawisz(Qt::Key_F2);
            czas = zegar.elapsed();
            // After saving, the password edit is cleared and the remove button enabled, as a
            // password is now stored.
            QCOMPARE(f->EditHasloGlowne->text(), QString());
            QVERIFY(f->SpeedButtonUsunHaslo->isEnabled());
            Klawisz(Qt::Key_Escape); // nothing left to ask about
        });
        qInfo("save with a new password took %lld ms", czas);
        // Amounts are stored times a million: 12,50 becomes 12'500'000 and 1,01 becomes 1'010'000.
        QCOMPARE(s.Stale("MinimalnaOplata"), 12'500'000);
        QCOMPARE(s.Stale("StalaOplataKwota"), 1'010'000);
        QCOMPARE(s.Stale("NumerPierwszejUmowy"), 500);
        QCOMPARE(s.Stale("TypUmowy"), 2);
        QCOMPARE(s.Stale("RodzajPrzedmiotu"), 9);
        // Both confirmation boxes ticked store 2.
        QCOMPARE(s.Stale("WydrukPotwierdzeniaSprzedazy"), 2);
        QVERIFY(HasloZgodne("tajne", s.Set4()));
        TUstawieniaLokalne zPliku;
        // The saved file is read back on its own; A5 is stored as 2 and fiscal printer index 2 as
        // 1, and the whole must equal the context's copy.
        QCOMPARE(WczytajUstawieniaLokalne(zPliku), TWynikUstawien::Ok);
        QCOMPARE(zPliku.PrzesunWPrawo, 7);
        QCOMPARE(zPliku.Papier, std::uint8_t(2));
        QCOMPARE(zPliku.DrukarkaFiskalna, std::uint8_t(1));
        QCOMPARE(zPliku.LiteraVAT5, std::int32_t('Z'));
        QVERIFY(zPliku == s.kontekst->UstawieniaLokalne);
    }

    // Login on with no main password left asks first; Enter answers No.
    // With a password set, F3 removes it, which the close question counts; F1
    // removes nothing from any field, and held in the password edit it only
    // shows what is typed there.
    void hasloGlowne() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        // The first F2 asks about login with no main password; Enter answers No and nothing is
        // saved (LogowanieKasjerow stays 0). The second F2 asks again, answered Tak, then saves.
        skrypt::DodajEnter("Brak hasła głównego i włączenie logowania kasjerów");
        skrypt::DodajOdpowiedz("Brak hasła głównego", Odpowiedz::Tak);
        skrypt::DodajOdpowiedz("Zapis został wykonany pomyślnie.");
        Otworz(*s.kontekst, [&](TUstawieniaForm* f) {
            f->CheckBoxLogowanieKasjerow->click();
            Klawisz(Qt::Key_F2);
            QCOMPARE(s.Stale("LogowanieKasjerow"), 0);
            Klawisz(Qt::Key_F2);
            QCOMPARE(s.Stale("LogowanieKasjerow"), 1);
            Klawisz(Qt::Key_Escape);
        });
        QVERIFY(CzyBrakHasla(s.Set4()));

        // The second round starts with login off and a password planted directly with ZapisHasla,
        // so the window opens with one set.
        s.Sql("UPDATE Stale SET LogowanieKasjerow = 0");
        s.t.baza.Zapytanie.Wyczysc();
        s.t.baza.Zapytanie.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        s.t.baza.Zapytanie.Ustaw(":par_SET4", ZapisHasla("stare"));
        s.t.baza.Zapytanie.Wykonaj();
        s.t.baza.Zapytanie.Wyczysc();
        // F9 asks and gets Cancel, keeping the window; Escape asks and gets Tak, so the removal is
        // saved and the window closes.
        skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Anuluj);
        skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Tak);
        skrypt::DodajOdpowiedz("Zapis został wykonany pomyślnie.");
        const auto zadanie = Otworz(*s.kontekst, [&](TUstawieniaForm* f) {
            QCOMPARE(f->EditHasloGlowne->text(), QString());
            QVERIFY(f->SpeedButtonUsunHaslo->isEnabled());
            const QString stan = f->LabelHasloGlowneStan->text();
            QWidget* poprzednie = Fokus();
            f->EditHasloGlowne->setFocus();
            Pisz("nowe");
            // While F1 is held in the password edit the text shows plainly; on release it is
            // hidden again and unchanged.
            QTest::keyPress(f->EditHasloGlowne, Qt::Key_F1);
            QCOMPARE(f->EditHasloGlowne->echoMode(), QLineEdit::Normal);
            QTest::keyRelease(f->EditHasloGlowne, Qt::Key_F1);
            QCOMPARE(f->EditHasloGlowne->echoMode(), QLineEdit::Password);
            QCOMPARE(f->EditHasloGlowne->text(), QString("nowe"));
            QVERIFY(f->SpeedButtonUsunHaslo->isEnabled());
            // Emptied so that F3's removal is the only change; F1 pressed elsewhere must leave the
            // button and the status label as they were.
            f->EditHasloGlowne->clear();
            poprzednie->setFocus();
            Klawisz(Qt::Key_F1);
            QVERIFY(f->SpeedButtonUsunHaslo->isEnabled());
            QCOMPARE(f->LabelHasloGlowneStan->text(), stan);
            QCOMPARE(f->SpeedButtonUsunHaslo->text(), QString::fromUtf8("[F3] Usuń hasło główne"));
            Klawisz(Qt::Key_F3);
            QVERIFY(!f->SpeedButtonUsunHaslo->isEnabled());
            Klawisz(Qt::Key_F9); // asks first; Cancel keeps the window and the request
            QVERIFY(f->isVisible());
            Klawisz(Qt::Key_Escape);
        });
        // The request set by the cancelled F9 survives to the close.
        QCOMPARE(zadanie, TZadanieUstawien::Kasjerzy);
        QVERIFY(CzyBrakHasla(s.Set4()));
    }

    // A refused value keeps the window open on its field; with a contract the
    // first number is locked and the ring passes it by.
    void kontrolaIBlokadaNumeru() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        // With one contract in Umowy the first-number panel is locked.
        s.Sql("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Status) VALUES (1, 1, "
              "2024, "
              "45000, 45030, 1)");
        // "5" is outside 31 to 730, so the save refuses it; the close question is then answered
        // No.
        skrypt::DodajOdpowiedz("Ilość dni w datach musi być z przedziału od 31 do 730.");
        skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Nie);
        Otworz(*s.kontekst, [&](TUstawieniaForm* f) {
            QVERIFY(!f->PanelNumerPierwszejUmowy->isEnabled());
            f->EditHasloGlowne->setFocus();
            // The ring skips the locked panel: Down from the password edit goes straight to the
            // days field, Up goes back.
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f->EditIloscDniWDatach);
            Klawisz(Qt::Key_Up);
            QCOMPARE(Fokus(), f->EditHasloGlowne);
            Klawisz(Qt::Key_Down);
            f->EditIloscDniWDatach->selectAll();
            Pisz("5");
            f->EditDopuszczalnyRabatProcent->setFocus();
            QCOMPARE(f->EditIloscDniWDatach->text(), QString("5"));
            Klawisz(Qt::Key_F2);
            // The refusal puts the focus back on the field and keeps the typed value; nothing is
            // stored, so the default 61 remains.
            QCOMPARE(Fokus(), f->EditIloscDniWDatach);
            QCOMPARE(f->EditIloscDniWDatach->text(), QString("5"));
            Klawisz(Qt::Key_Escape);
        });
        QCOMPARE(s.Stale("IloscDniWDatach"), 61);
    }

    // F6, F7, F8 and F10 open their windows over this one; Insert drops the
    // focused list down; F4 with nothing changed closes with its request.
    void drzwiIZadania() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        const auto zadanie = Otworz(*s.kontekst, [&](TUstawieniaForm* f) {
            QStringList otwarte;
            // Each key gets its own handler, registered just before it, which records the dialog's
            // class and rejects it so control returns here.
            for (Qt::Key klawisz : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F10}) {
                platforma::OczekujOkna([&](QDialog* okno) {
                    otwarte << okno->metaObject()->className();
                    okno->reject();
                });
                Klawisz(klawisz);
            }
            QCOMPARE(otwarte, QStringList({"kredana::TOprocentowanieForm", "kredana::TUstawieniaFakturForm",
                                           "kredana::TFirmaPCCForm", "kredana::TStawkiFiskalneForm"}));
            QVERIFY(f->isVisible());
            f->MyComboBoxNowaUmowaData->setFocus();
            Klawisz(Qt::Key_Insert);
            QTRY_VERIFY(f->MyComboBoxNowaUmowaData->view()->isVisible());
            // The popup is closed first so F4 reaches the window.
            f->MyComboBoxNowaUmowaData->hidePopup();
            Klawisz(Qt::Key_F4);
        });
        // F4 with nothing changed closes without a question and with this request.
        QCOMPARE(zadanie, TZadanieUstawien::UstawieniaAdministracyjne);
    }

    // A wheel turn anywhere over the window steps the list that has the
    // focus, also when the mouse is over another list.
    void kolkoKrokujeListeZFokusem() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        Otworz(*s.kontekst, [&](TUstawieniaForm* f) {
            TMyComboBox* lista = f->MyComboBoxNowaUmowaData;
            TMyComboBox* inna = f->MyComboBoxDomyslnyTypUmowy;
            lista->setFocus();
            QTRY_VERIFY(lista->hasFocus());
            const int przed = lista->currentIndex();
            const int innaPrzed = inna->currentIndex();
            // Down steps to the next entry, up back; at the last entry the
            // other way round.
            const int krok = przed + 1 < lista->count() ? 1 : -1;
            const auto kolko = [](QWidget* nad, int krok) {
                const QPointF p(nad->width() / 2.0, nad->height() / 2.0);
                // An angle delta of -120 is one notch down, which steps the list forward by one;
                // +120 steps back.
                QWheelEvent e(p, nad->mapToGlobal(p), QPoint(), QPoint(0, krok > 0 ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(nad, &e);
            };
            kolko(f, krok);
            QCOMPARE(lista->currentIndex(), przed + krok);
            // A turn over the other list still steps the focused one, back to where it started,
            // and leaves the other list unchanged.
            kolko(inna, -krok);
            QCOMPARE(lista->currentIndex(), przed);
            QCOMPARE(inna->currentIndex(), innaPrzed);
            QCOMPARE(Fokus(), lista);
            Klawisz(Qt::Key_Escape);
        });
    }
};

KREDANA_TEST_QT(TestUstawieniaOkno);
#include "TestUstawieniaOkno.moc"
