/*
 * Exercises the report-kind chooser: its starting state, the switch between date-range kinds and
 * single-day stock-taking kinds, the refusal messages for bad dates, the window each kind opens,
 * the permission gate and the preset date keys. Each test shows the chooser modally through Pokaz,
 * which always rejects it afterwards, so that the modal call returns even when a check fails.
 * Report windows opened over it are caught by TOtwarte, which records their class and, for the
 * event windows, their days, and then closes them at once. Expected messages are scripted before
 * the key that triggers them and read back afterwards from the list of shown messages.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/Zegar.h"
#include "core/ui/DatyQt.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/WyborDaty.h"
#include "reports/ui/uRaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportOdkup.h"
#include "reports/ui/uRaportRemanent.h"
#include "reports/ui/uRaportRodzaj.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uRaportZwroty.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The day the program's clock is set to; the pickers start on it and the date checks compare
// against it.
const int kDzis = NumerDnia(2024, 6, 10);

struct TStanowisko : testy::TStanowiskoOkna {

    // The day is passed to the base fixture as the program's clock.
    explicit TStanowisko(int dzis = kDzis) : TStanowiskoOkna(dzis) {
        if (kontekst) {
            kontekst->Konfiguracja.Punkty[1] = {"Lombard", "", "", "", ""};
        }
    }

    // Cashier login on, a main password, and cashier 1 with the given rights.
    void Logowanie(std::int64_t prawa, int role = kRolaKP) {
        testy::PosadzKasjera(nowa.baza.Polaczenie, prawa, role);
    }
};

// Indexes the buttons by the enum value, so the buttons must be ordered like TRodzajRaportu.
QRadioButton* Radio(TRaportRodzajForm& o, TRodzajRaportu r) {
    return o.RadioButtony[static_cast<std::size_t>(r)];
}

void Wybierz(TRaportRodzajForm& o, TRodzajRaportu r) {
    Radio(o, r)->click();
}

// Converts day numbers to QDate for both pickers.
void Dni(TRaportRodzajForm& o, int od, int doDnia) {
    o.DateTimePickerOd->setDate(DataZDnia(od));
    o.DateTimePickerDo->setDate(DataZDnia(doDnia));
}

// The chooser shown modally; w runs inside it once it is active.
void Pokaz(TRaportRodzajForm& o, const std::function<void()>& w) {
    // The inner lambda takes the early return of a failing QVERIFY, so the chooser is still
    // rejected below and PokazModalnie returns instead of blocking.
    platforma::OczekujOkna([&](QDialog*) {
        [&] {
            QVERIFY(QTest::qWaitForWindowActive(&o));
            w();
        }();
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

// The report window opened over the chooser: its class and, for the event
// reports, its days; closed at once.
struct TOtwarte {
    // How many report windows opened and the class of the last one. Od and Do stay -1 unless that
    // window was a TRaportKonfPrzewlStrataForm.
    int Otwarcia = 0;
    QString Klasa;
    int Od = -1;
    int Do = -1;

    void Oczekuj() {
        // Must be registered before the key that opens the report. The window is rejected at once,
        // so control goes back to the chooser.
        platforma::OczekujOkna([this](QDialog* d) {
            ++Otwarcia;
            Klasa = d->metaObject()->className();
            if (auto* k = qobject_cast<TRaportKonfPrzewlStrataForm*>(d)) {
                Od = k->DataOD();
                Do = k->DataDO();
            }
            d->reject();
        });
    }
};

} // namespace

class TestRaportRodzaj : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // A new chooser, and the switch between a range kind and a stock-taking
    // kind that hides what one day does not need.
    void NewChooserAndStockTaking() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportRodzajForm o(*s.kontekst);
        Pokaz(o, [&] {
            QCOMPARE(o.windowTitle(), QString::fromUtf8("Kredana - Rodzaj raportu v2.08"));
            // Both pickers start on today, and a one-day span counts as "1", the inclusive day
            // count.
            QCOMPARE(DzienZDaty(o.DateTimePickerOd->date()), kDzis);
            QCOMPARE(DzienZDaty(o.DateTimePickerDo->date()), kDzis);
            QVERIFY(Radio(o, TRodzajRaportu::ZawarteUmowy)->isChecked());
            QVERIFY(Radio(o, TRodzajRaportu::ZawarteUmowy)->font().bold());
            QVERIFY(!Radio(o, TRodzajRaportu::Odkup)->font().bold());
            QCOMPARE(o.LabelIloscDni->text(), QString("1"));
            for (const auto& opis : kRodzajeRaportow) {
                QVERIFY(Radio(o, opis.Rodzaj)->isEnabled());
            }
            testy::ZapiszZrzut(&o, "RaportRodzaj");

            Wybierz(o, TRodzajRaportu::RemanentMagazyn);
            QVERIFY(Radio(o, TRodzajRaportu::RemanentMagazyn)->font().bold());
            QVERIFY(!Radio(o, TRodzajRaportu::ZawarteUmowy)->font().bold());
            // A stock-taking kind disables From, renames To to "Na dzień:", hides and empties the
            // day count and disables every preset button.
            QVERIFY(!o.DateTimePickerOd->isEnabled() && !o.LabelOd->isEnabled());
            QCOMPARE(o.LabelDo->text(), QString::fromUtf8("Na dzień:"));
            QVERIFY(o.LabelIloscDni->isHidden() && o.LabelIloscDni->text().isEmpty());
            for (QPushButton* b : o.SpeedButtonyDat) {
                QVERIFY(!b->isEnabled());
            }
            // F5 and F1 do nothing for one day.
            Dni(o, kDzis, kDzis - 4);
            QTest::keyClick(&o, Qt::Key_F5);
            QCOMPARE(DzienZDaty(o.DateTimePickerDo->date()), kDzis - 4);
            QTest::keyClick(&o, Qt::Key_F1);
            QVERIFY(!o.DateTimePickerOd->hasFocus());
            testy::ZapiszZrzut(&o, "RaportRodzajRemanent");

            // Back to a range: From is pulled back to To.
            Wybierz(o, TRodzajRaportu::Straty);
            QVERIFY(o.DateTimePickerOd->isEnabled());
            QCOMPARE(o.LabelDo->text(), QString::fromUtf8("Do dnia:"));
            QCOMPARE(DzienZDaty(o.DateTimePickerOd->date()), kDzis - 4);
            QVERIFY(!o.LabelIloscDni->isHidden());
            QCOMPARE(o.LabelIloscDni->text(), QString("1"));
            QVERIFY(o.SpeedButtonyDat[0]->isEnabled());
        });
    }

    // Each refused day: its warning, the focus on the picker to mend, no window.
    void DateMessages() {
        // Od and Do are offsets from today. In the first case both days lie after today, yet To's
        // warning is given, so To is checked first.
        struct {
            const char* Opis;
            TRodzajRaportu Rodzaj;
            int Od, Do; // days from today
            const char* Komunikat;
            const char* Fokus;
        } const przypadki[] = {
            {"to after today", TRodzajRaportu::ZawarteUmowy, 5, 1,
             "Data do dnia nie może być późniejsza niż data dzisiejsza.", "DateTimePickerDo"},
            {"from after today", TRodzajRaportu::Odkup, 2, 0,
             "Data od dnia nie może być późniejsza niż data dzisiejsza.", "DateTimePickerOd"},
            {"from after to", TRodzajRaportu::Konfiskaty, -1, -3,
             "Data od dnia nie może być późniejsza niż data do dnia.", "DateTimePickerOd"},
            {"stock-taking after today", TRodzajRaportu::RemanentKsiegowosc, -9, 1,
             "Data remanentu dnia nie może być późniejsza niż data dzisiejsza.", "DateTimePickerDo"},
        };
        for (const auto& p : przypadki) {
            TStanowisko s;
            QVERIFY(s.kontekst);
            TRaportRodzajForm o(*s.kontekst);
            TOtwarte otwarte;
            Pokaz(o, [&] {
                Wybierz(o, p.Rodzaj);
                Dni(o, kDzis + p.Od, kDzis + p.Do);
                skrypt::DodajOdpowiedz(QString::fromUtf8(p.Komunikat));
                otwarte.Oczekuj();
                QTest::keyClick(&o, Qt::Key_Return);
                // Warnings reach the message list with the "Ostrzeżenie: " prefix.
                QCOMPARE(skrypt::Pokazane().last(), QString::fromUtf8("Ostrzeżenie: ") + p.Komunikat);
                QVERIFY2(o.focusWidget() != nullptr, p.Opis);
                // The focus lands on the picker named in the case, by its objectName.
                QCOMPARE(o.focusWidget()->objectName(), QString(p.Fokus));
            });
            QVERIFY2(otwarte.Otwarcia == 0, p.Opis);
            // Drops the TOtwarte handler that no window consumed, before the next case.
            platforma::WyczyscOczekiwaneOkna();
        }
    }

    // Each kind opens its own window with the days chosen; a stock-taking
    // day of today passes whatever From holds.
    void OpensWindow() {
        // Od and Do are the days expected in the event window, or -1 when they are not checked.
        struct {
            TRodzajRaportu Rodzaj;
            const char* Klasa;
            int Od, Do; // the days expected of the event windows, -1 unchecked
        } const przypadki[] = {
            {TRodzajRaportu::ZawarteUmowy, "kredana::TRaportUmowyForm", -1, -1},
            {TRodzajRaportu::Odkup, "kredana::TRaportOdkupForm", -1, -1},
            {TRodzajRaportu::Ksiegowosc, "kredana::TRaportKsiegowoscForm", -1, -1},
            {TRodzajRaportu::Koszty, "kredana::TRaportKosztyWielodniowyForm", -1, -1},
            {TRodzajRaportu::PCC, "kredana::TRaportPCCForm", -1, -1},
            {TRodzajRaportu::SprzedazVATMarza, "kredana::TRaportSprzedazVATMarzaForm", -1, -1},
            {TRodzajRaportu::FakturyVATMarza, "kredana::TRaportFakturyVATMarzaForm", -1, -1},
            {TRodzajRaportu::Przychod, "kredana::TRaportPrzychodWielodniowyForm", -1, -1},
            {TRodzajRaportu::Zwroty, "kredana::TRaportZwrotyForm", -1, -1},
            {TRodzajRaportu::RemanentMagazyn, "kredana::TRaportRemanentForm", -1, -1},
            {TRodzajRaportu::CofnieciaKonfiskat, "kredana::TRaportKonfPrzewlStrataForm", kDzis - 7, kDzis},
        };
        for (const auto& p : przypadki) {
            TStanowisko s;
            QVERIFY(s.kontekst);
            TRaportRodzajForm o(*s.kontekst);
            TOtwarte otwarte;
            Pokaz(o, [&] {
                Wybierz(o, p.Rodzaj);
                // From is set seven days back and To stays today. For RemanentMagazyn this From is
                // ignored, since its only day is To.
                o.DateTimePickerOd->setDate(DataZDnia(kDzis - 7));
                otwarte.Oczekuj();
                QTest::keyClick(&o, Qt::Key_Return);
                // The chooser stays for the next choice.
                QVERIFY(o.isVisible());
            });
            QCOMPARE(otwarte.Otwarcia, 1);
            // className includes the namespace, hence the "kredana::" prefix in every expected
            // name.
            QCOMPARE(otwarte.Klasa, QString(p.Klasa));
            if (p.Od >= 0) {
                QCOMPARE(otwarte.Od, p.Od);
                QCOMPARE(otwarte.Do, p.Do);
            }
            // No warning or information was shown for any kind.
            QVERIFY(skrypt::Pokazane().isEmpty());
            platforma::WyczyscOczekiwaneOkna();
        }
    }

    // The right read from the database decides; refusals say why.
    void Gate() {
        // Role, rights bits, logged-in cashier number and administrator mode feed the gate. A
        // nullptr message means the report window opens.
        struct {
            const char* Opis;
            std::int64_t Prawa;
            int Role;
            int Kasjer;
            bool Tryb;
            const char* Komunikat; // nullptr: the window opens
        } const przypadki[] = {
            {"own bit", BitPrawa(TPrawoKasjera::RaportZawarteUmowy), kRolaKP, 1, false, nullptr},
            {"another bit", BitPrawa(TPrawoKasjera::RaportOdkup), kRolaKP, 1, false,
             "Nie można wykonać raportu: Zawarte umowy.\r\nPowód: Zalogowany kasjer nie posiada uprawnień."},
            {"no cashier", 0, kRolaKP, 0, false,
             "Nie można wykonać raportu: Zawarte umowy.\r\nPowód: Brak zalogowanego kasjera."},
            {"administrator", 0, kRolaAdministrator, 1, false, nullptr},
            {"administrator mode", 0, kRolaKP, 1, true, nullptr},
        };
        for (const auto& p : przypadki) {
            TStanowisko s;
            QVERIFY(s.kontekst);
            s.Logowanie(p.Prawa, p.Role);
            // Cashier 0 means nobody is logged in, which gives the "Brak zalogowanego kasjera"
            // refusal.
            s.kontekst->UstawieniaLokalne.ZalogowanyKasjer = p.Kasjer;
            s.kontekst->TrybAdministratora = p.Tryb;
            TRaportRodzajForm o(*s.kontekst);
            TOtwarte otwarte;
            Pokaz(o, [&] {
                if (p.Komunikat != nullptr) {
                    skrypt::DodajOdpowiedz(QString::fromUtf8(p.Komunikat));
                }
                otwarte.Oczekuj();
                // A double click on the kind runs it as Enter does.
                QTest::mouseDClick(Radio(o, TRodzajRaportu::ZawarteUmowy), Qt::LeftButton);
            });
            QVERIFY2(otwarte.Otwarcia == (p.Komunikat == nullptr ? 1 : 0), p.Opis);
            if (p.Komunikat != nullptr) {
                // Refusals reach the message list with the "Informacja: " prefix.
                QCOMPARE(skrypt::Pokazane().last(), QString::fromUtf8("Informacja: ") + p.Komunikat);
            }
            platforma::WyczyscOczekiwaneOkna();
        }
    }

    // The preset keys on the program's clock, and the count they give.
    void PresetKeys() {
        // The clock is set to 2024-03-15, so each preset is computed from that day.
        TStanowisko s(NumerDnia(2024, 3, 15));
        QVERIFY(s.kontekst);
        TRaportRodzajForm o(*s.kontekst);
        Pokaz(o, [&] {
            struct {
                Qt::Key Klawisz;
                int Od, Do;
                const char* Ilosc;
            } const przypadki[] = {
                {Qt::Key_F6, NumerDnia(2024, 2, 1), NumerDnia(2024, 2, 29), "29"},
                {Qt::Key_F7, NumerDnia(2024, 3, 1), NumerDnia(2024, 3, 15), "15"},
                {Qt::Key_F8, NumerDnia(2024, 1, 1), NumerDnia(2024, 3, 15), "75"},
                {Qt::Key_F5, NumerDnia(2024, 3, 15), NumerDnia(2024, 3, 15), "1"},
            };
            for (const auto& p : przypadki) {
                QTest::keyClick(&o, p.Klawisz);
                QCOMPARE(DzienZDaty(o.DateTimePickerOd->date()), p.Od);
                QCOMPARE(DzienZDaty(o.DateTimePickerDo->date()), p.Do);
                QCOMPARE(o.LabelIloscDni->text(), QString(p.Ilosc));
            }
        });
    }
};

// Registers the test class with the Qt test runner.
KREDANA_TEST_QT(TestRaportRodzaj);
#include "TestRaportRodzaj.moc"
