/*
 * Drives the window that edits the FirmaPCC taxpayer row by keys alone, against the new database
 * each TStanowisko brings. A case may first seed a row through kWiersz2 with a kind filled in. It
 * then calls Otworz, which registers a handler for the modal window before opening it and checks
 * afterwards that it closed. Messages the window shows are answered from a script queued before
 * the key that raises them. Each case ends by checking that the script recorded no errors, and
 * results are read back from the FirmaPCC table.
 */
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"
#include "reports/FirmaPCC.h"
#include "reports/ui/uFirmaPCC.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

void Klawisz(Qt::Key klawisz) {
    // Keys go to the focused widget as a cashier's would, or to the active window when nothing is
    // focused. QVERIFY in a void helper only returns from it, with the failure still recorded.
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz);
}

void Pisz(const QString& tekst) {
    testy::Wpisz(tekst);
}

QWidget* Fokus() {
    return QApplication::focusWidget();
}

// The captions the window shows, in its own order, for comparison with Etykiety(rodzaj).
QStringList Etykiety(const TFirmaPCCForm* f) {
    QStringList e;
    for (const QLabel* l : f->Etykiety) {
        e << l->text();
    }
    return e;
}

// The captions kPolaFirmyPCC prescribes for a kind, in table order; equal lists mean every field
// carries its caption for that kind.
QStringList Etykiety(TRodzajFirmy rodzaj) {
    QStringList e;
    for (const TPoleFirmyPCC& p : kPolaFirmyPCC) {
        e << QString::fromUtf8(EtykietaPolaFirmyPCC(p, rodzaj));
    }
    return e;
}

struct TStanowisko : testy::TStanowiskoOkna {
    // The NIP the window shows comes from the configuration, not the table, so a known one is set
    // here. With no context, the case fails on its QVERIFY2 instead.
    TStanowisko() {
        if (kontekst) {
            kontekst->Konfiguracja.FirmaNIP = "123-456-32-18";
        }
    }
    void Sql(const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); }
    std::string Kolumna(const std::string& kolumna) {
        // Reads one column of FirmaPCC as text; the checks rely on the table holding one row.
        return testy::Tekst(nowa.baza.Polaczenie, "SELECT " + kolumna + " FROM FirmaPCC");
    }
    std::int64_t Wiersze() { return testy::Liczba(nowa.baza.Polaczenie, "SELECT COUNT(*) FROM FirmaPCC"); }
};

// Opens the window, runs the steps and expects it closed afterwards.
void Otworz(TKontekstProgramu& kontekst, const std::function<void(TFirmaPCCForm*)>& kroki) {
    bool obsluzono = false;
    // Registered before PokazFirmePCC because that call shows the window modally and returns only
    // after it closes; the handler runs while the window is open.
    platforma::OczekujOkna([&](QDialog* okno) {
        auto* f = qobject_cast<TFirmaPCCForm*>(okno);
        QVERIFY(f != nullptr);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Waits until the window has loaded the stored row before any key is sent.
        QTRY_VERIFY(f->CzyWczytano());
        kroki(f);
        obsluzono = true;
    });
    PokazFirmePCC(nullptr, kontekst);
    // Fails if the window never appeared. The count of open modal windows proves the steps closed
    // it.
    QVERIFY(obsluzono);
    QCOMPARE(platforma::IloscOtwartychModalnych(), 0);
}

// QString::arg fills %1 with the stored kind: 2 for the other taxpayer, 3 for a kind outside the
// two. The full name has small letters and a trailing blank, and the window shows it as LOMBARD
// ZŁOTKO SP. Z O.O. while the REGON field stays as stored.
const char* const kWiersz2 =
    "INSERT INTO FirmaPCC (RodzajFirmy, ImieINazwisko_NazwaPelna, DataUrodzenia_REGON, "
    "ImieOjcaMatki_NazwaSkrocona, Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NRDomu, "
    "NRLokalu, Miasto, Kod, Poczta, US, NazwiskoOsobyReprezentujacej, "
    "ImieOsobyReprezentujacej) VALUES (%1, 'Lombard Złotko sp. z o.o. ', 'regon 123', "
    "'Złotko', 'Polska', 'łódzkie', 'Łódź', 'Łódź', 'Piotrkowska', '5', NULL, 'Łódź', "
    "'90-001', 'Łódź', 'US Łódź-Śródmieście', 'Kowalska', 'Anna')";

} // namespace

// The taxpayer window driven by keys: the kind and its captions, capitals,
// the postcode filter, Enter's walk and save, the checks and the question on
// closing.
class TestFirmaPCCOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        // A request to end the program reaches a handler that does nothing, so it cannot end the
        // run.
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        // Closes the script, drops any window handler a failing case left unused and restores the
        // end handling, so the next case starts afresh.
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia({});
    }

    // A new database: the natural person, empty fields. Enter walks the
    // sixteen fields in order and saves in the last; a second save updates the
    // one row; ESC after a save closes without a question.
    void wstawienieIZmiana() {
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        const QStringList wpisy = {"jan kowalski", "01-02-1970", "adam, ewa", "polska",
                                   "łódzkie",      "łódź",       "łódź",      "ul. róż",
                                   "12",           "",           "łódź",      "ab90-0x01",
                                   "łódź",         "us łódź",    "kowalski",  "jan"};
        // One answer for each save: the Enter in the last field and the later F2.
        skrypt::DodajOdpowiedz(kKomunikatFirmaPCCZapisana);
        skrypt::DodajOdpowiedz(kKomunikatFirmaPCCZapisana);
        Otworz(*s.kontekst, [&](TFirmaPCCForm* f) {
            QCOMPARE(f->windowTitle(), QString("Kredana - Firma PCC v") + kWersjaProgramu);
            QVERIFY(f->RadioButtonOsobaFizyczna->isChecked() && f->RadioButtonOsobaFizyczna->font().bold());
            QVERIFY(!f->RadioButtonPodatnik->isChecked() && !f->RadioButtonPodatnik->font().bold());
            QCOMPARE(f->RadioButtonPodatnik->text(), QString("[F8] Podatnik niebędący osobą fizyczną"));
            QCOMPARE(Etykiety(f), Etykiety(TRodzajFirmy::OsobaFizyczna));
            QCOMPARE(f->LabelNIP->text(), QString("123-456-32-18"));
            QCOMPARE(Fokus(), f->Pola[0]);
            QCOMPARE(f->Pola[0]->palette().color(QPalette::Base), QColor::fromRgb(platforma::kKolorFokusu));
            // Each Enter moves the focus one field on, so field i must be focused and still empty
            // before its text is typed; the Enter in field 15 saves.
            for (int i = 0; i < 16; ++i) {
                QCOMPARE(Fokus(), f->Pola[static_cast<std::size_t>(i)]);
                QVERIFY(f->Pola[static_cast<std::size_t>(i)]->text().isEmpty());
                Pisz(wpisy[i]);
                if (i == 15) {
                    // The screenshot is taken with all sixteen fields filled, before the saving
                    // Enter.
                    testy::ZapiszZrzut(f, "firma-pcc");
                }
                Klawisz(Qt::Key_Return);
            }
            // Field 0 has lost the focus colour since the focus left it.
            QCOMPARE(f->Pola[0]->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(f->Pola[0]->text(), QString("JAN KOWALSKI"));
            QCOMPARE(f->Pola[1]->text(), QString("01-02-1970"));
            QCOMPARE(f->Pola[11]->text(), QString("90-001")); // letters never reach the postcode
            QCOMPARE(s.Wiersze(), 1);
            // Kind 1 is stored for the natural person, the kind chosen on an empty table.
            QCOMPARE(s.Kolumna("RodzajFirmy"), std::string("1"));
            QCOMPARE(s.Kolumna("ImieINazwisko_NazwaPelna"), std::string("JAN KOWALSKI"));
            QCOMPARE(s.Kolumna("Ulica"), std::string("UL. RÓŻ"));
            // The blank NRLokalu is written as an empty text.
            QCOMPARE(s.Kolumna("NRLokalu"), std::string(""));
            QCOMPARE(s.Kolumna("Kod"), std::string("90-001"));

            f->Pola[9]->setFocus();
            // " 3 " reaches the table trimmed to 3, and F2 updates the existing row instead of
            // adding one.
            Pisz(" 3 ");
            Klawisz(Qt::Key_F2);
            QCOMPARE(s.Wiersze(), 1);
            QCOMPARE(s.Kolumna("NRLokalu"), std::string("3"));
            // No answer is queued for a question, since the changes were saved.
            Klawisz(Qt::Key_Escape);
        });
        QVERIFY(skrypt::Bledy().isEmpty());
    }

    // A stored other taxpayer in small letters and blanks: shown in
    // capitals, and ESC with nothing touched asks nothing. The kinds relabel
    // the five fields at once and keep the texts; Up and Down wrap around.
    void rodzajIKlawisze() {
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        // Kind 2, the other taxpayer.
        s.Sql(QString(kWiersz2).arg(2).toStdString());
        Otworz(*s.kontekst, [&](TFirmaPCCForm* f) {
            QVERIFY(f->RadioButtonPodatnik->isChecked() && f->RadioButtonPodatnik->font().bold());
            QCOMPARE(Etykiety(f), Etykiety(TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna));
            QCOMPARE(f->Pola[0]->text(), QString("LOMBARD ZŁOTKO SP. Z O.O."));
            QCOMPARE(f->Pola[1]->text(), QString("regon 123"));
            Klawisz(Qt::Key_Escape);
        });
        QVERIFY(skrypt::Bledy().isEmpty());

        Otworz(*s.kontekst, [&](TFirmaPCCForm* f) {
            const QString nazwa = f->Pola[0]->text();
            // F5 picks the natural person: its button turns bold and the other's loses bold.
            Klawisz(Qt::Key_F5);
            QVERIFY(f->RadioButtonOsobaFizyczna->isChecked() && f->RadioButtonOsobaFizyczna->font().bold());
            QVERIFY(!f->RadioButtonPodatnik->font().bold());
            QCOMPARE(Etykiety(f), Etykiety(TRodzajFirmy::OsobaFizyczna));
            QCOMPARE(f->Pola[0]->text(), nazwa);
            Klawisz(Qt::Key_F8);
            QCOMPARE(Etykiety(f), Etykiety(TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna));
            Klawisz(Qt::Key_F8); // already chosen: nothing
            QVERIFY(f->RadioButtonPodatnik->isChecked());
            QCOMPARE(Fokus(), f->Pola[0]);
            // From field 0, Up lands on field 15; Down from there returns to 0.
            Klawisz(Qt::Key_Up);
            QCOMPARE(Fokus(), f->Pola[15]);
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f->Pola[0]);
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f->Pola[1]);
            Klawisz(Qt::Key_Escape); // the kind is as stored: nothing changed
        });
        QVERIFY(skrypt::Bledy().isEmpty());
    }

    // The close question: Enter takes its first button, Yes, which saves;
    // Cancel keeps the window; No closes without saving.
    void pytanieOZapis() {
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        s.Sql(QString(kWiersz2).arg(2).toStdString());
        Otworz(*s.kontekst, [&](TFirmaPCCForm* f) {
            // F5 changes the stored kind 2 to 1, so ESC now raises the save question.
            Klawisz(Qt::Key_F5);
            skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Anuluj);
            Klawisz(Qt::Key_Escape);
            QVERIFY(f->isVisible());
            // The saved message is queued after the answer because it appears only once Yes has
            // saved.
            skrypt::DodajEnter(platforma::kPytanieZapisacZmiany);
            skrypt::DodajOdpowiedz(kKomunikatFirmaPCCZapisana);
            Klawisz(Qt::Key_Escape);
        });
        // Kind 1 reached the table while the other columns kept their stored values.
        QCOMPARE(s.Kolumna("RodzajFirmy"), std::string("1"));
        QCOMPARE(s.Kolumna("ImieINazwisko_NazwaPelna"), std::string("LOMBARD ZŁOTKO SP. Z O.O."));
        QCOMPARE(s.Kolumna("DataUrodzenia_REGON"), std::string("regon 123"));

        Otworz(*s.kontekst, [&](TFirmaPCCForm* f) {
            // Field 0 has the focus on opening, so the x goes into the name and counts as a
            // change.
            Pisz("x");
            skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Nie);
            Klawisz(Qt::Key_Escape);
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(s.Kolumna("ImieINazwisko_NazwaPelna"), std::string("LOMBARD ZŁOTKO SP. Z O.O."));
        QVERIFY(skrypt::Bledy().isEmpty());
    }

    // Every mandatory field left blank, under each kind: its message, the
    // field emptied and focused, nothing written. A stored kind outside the
    // two selects neither button and asks for one.
    void pustePola() {
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        // Kind 3 matches neither button.
        s.Sql(QString(kWiersz2).arg(3).toStdString());
        Otworz(*s.kontekst, [&](TFirmaPCCForm* f) {
            QVERIFY(!f->RadioButtonOsobaFizyczna->isChecked() && !f->RadioButtonPodatnik->isChecked());
            QCOMPARE(Etykiety(f), Etykiety(TRodzajFirmy::OsobaFizyczna));
            // F2 with no kind chosen shows its warning and writes nothing: the row keeps kind 3.
            skrypt::DodajOdpowiedz(kKomunikatBrakRodzajuFirmy);
            Klawisz(Qt::Key_F2);
            for (const auto& [klawisz, rodzaj] :
                 {std::pair{Qt::Key_F5, TRodzajFirmy::OsobaFizyczna},
                  std::pair{Qt::Key_F8, TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna}}) {
                Klawisz(klawisz);
                // Only fields whose PustaOsoby is set are visited, under both kinds; under F8 the
                // expected message comes from PustaFirmy. Three spaces count as blank, and the
                // field comes back emptied.
                for (std::size_t i = 0; i < kPolaFirmyPCC.size(); ++i) {
                    const TPoleFirmyPCC& p = kPolaFirmyPCC[i];
                    if (p.PustaOsoby == nullptr) {
                        continue;
                    }
                    const QString byl = f->Pola[i]->text();
                    f->Pola[i]->setText("   ");
                    const char* tekst = rodzaj == TRodzajFirmy::OsobaFizyczna ? p.PustaOsoby : p.PustaFirmy;
                    skrypt::DodajOdpowiedz(QString::fromUtf8(tekst));
                    Klawisz(Qt::Key_F2);
                    QVERIFY2(f->Pola[i]->text().isEmpty(), p.Kolumna);
                    QCOMPARE(Fokus(), f->Pola[i]);
                    // The original text goes back so the next field's save is not stopped by this
                    // one.
                    f->Pola[i]->setText(byl);
                }
            }
            QCOMPARE(s.Kolumna("RodzajFirmy"), std::string("3"));
            // The first message shown in the case was the missing-kind warning, with its prefix.
            QCOMPARE(skrypt::Pokazane().first(), QString("Ostrzeżenie: Nie wybrano rodzaju firmy."));
            Klawisz(Qt::Key_Escape); // a stored kind outside the two is not compared
        });
        QVERIFY(skrypt::Bledy().isEmpty());
    }
};

KREDANA_TEST_QT(TestFirmaPCCOkno);
#include "TestFirmaPCCOkno.moc"
