/*
 * Drives the fee calculator dialog with keys against a generated branch database and a main window
 * opened once for all tests, with its clock fixed on the generator's last day. Before each test,
 * and before each sub-case inside a test, init restores the terms in kWarunki and empties the
 * calculator hand-over data. Every dialog goes through Kalkulator, which registers the key script,
 * shows the form modally and presses Escape if the script left it open. Tests then check the shown
 * figures, the refusals of F7, the values left in DaneKalkulatora and how the new-contract window
 * and a restricted cashier use them.
 */
#include "bench/Generator.h"
#include "contracts/DatyZwrotu.h"
#include "contracts/ui/uKalkulator.h"
#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/ui/MyComboBox.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Terms with nothing but the daily rate: no minimum fee or days, no fixed
// fees, no rounding, Sundays shown so that entry n is today + n.
constexpr const char* kWarunki =
    "UPDATE Stale SET MinimalnaOplata=0, MinimalnaIloscDni=0, StalaOplataProcent=-1, StalaOplataKwota=-1,"
    " Zaokraglanie=0, Bez1Dnia=0, DoliczPCC=0, MinimalneOprocentowanie=0, MaksymalneOprocentowanie=-1,"
    " PokazujNiedzieleWDatach=1, IloscDniWDatach=61, DataOdbioru=4, TypUmowy=1,"
    " OprocentowanieZa1Dzien=200000, ZaawansowaneOprocentowanie=0, AutoZaawansowaneOprocentowanie=0,"
    " PrzewijanieBezCTRL=0";

// The return date today + dni, chosen by keys in the date list.
void WybierzDzien(TKalkulatorForm& f, int dni) {
    // PageUp moves to the first entry, which is today. With PrzewijanieBezCTRL=0 only Ctrl+Down
    // steps through the list, because a plain Down moves the focus to the next field.
    f.MyComboBoxDataZwrotu->setFocus();
    QTest::keyClick(f.MyComboBoxDataZwrotu, Qt::Key_PageUp);
    for (int i = 0; i < dni; ++i) {
        QTest::keyClick(f.MyComboBoxDataZwrotu, Qt::Key_Down, Qt::ControlModifier);
    }
}

// Uses the same stepping for the type list. Index 0 is Kupno-Odkup, which shows PCC, and index 1
// is Przechowanie.
void WybierzTyp(TKalkulatorForm& f, int typ) {
    f.MyComboBoxTypUmowy->setFocus();
    QTest::keyClick(f.MyComboBoxTypUmowy, Qt::Key_PageUp);
    for (int i = 0; i < typ; ++i) {
        QTest::keyClick(f.MyComboBoxTypUmowy, Qt::Key_Down, Qt::ControlModifier);
    }
}

void WpiszKwote(TKalkulatorForm& f, const QString& kwota) {
    // Appends to the edit without clearing it; the calculator opens with an empty amount.
    f.EditKwota->setFocus();
    QTest::keyClicks(f.EditKwota, kwota);
}

// Types over the rate, then leaves the edit upwards.
void WpiszStawke(TKalkulatorForm& f, const QString& stawka) {
    f.EditOprocentowanieZa1Dzien->setFocus();
    // selectAll followed by Backspace empties the edit so the typed text replaces the old rate.
    // The final Up leaves the edit, and the figures checked afterwards already use the typed rate.
    f.EditOprocentowanieZa1Dzien->selectAll();
    QTest::keyClick(f.EditOprocentowanieZa1Dzien, Qt::Key_Backspace);
    QTest::keyClicks(f.EditOprocentowanieZa1Dzien, stawka);
    QTest::keyClick(f.EditOprocentowanieZa1Dzien, Qt::Key_Up);
}

// F1 from the amount (which keeps the focus), then the hand-typed total.
void WpiszRecznaKwote(QDialog* o, TKalkulatorForm& f, const QString& kwota) {
    // F1 ticks the hand-typed total and disables the rate panel, so two Downs lead from the
    // amount, over the type list, to the total edit.
    QTest::keyClick(o, Qt::Key_F1);
    QVERIFY(f.CheckBoxRecznaKwotaZwrotu->isChecked());
    QVERIFY(!f.PanelOprocentowanieZa1Dzien->isEnabled());
    QTest::keyClick(f.EditKwota, Qt::Key_Down);
    QTest::keyClick(f.MyComboBoxTypUmowy, Qt::Key_Down);
    QVERIFY(f.EditKwotaDoZwrotu->hasFocus());
    f.EditKwotaDoZwrotu->selectAll();
    QTest::keyClick(f.EditKwotaDoZwrotu, Qt::Key_Backspace);
    QTest::keyClicks(f.EditKwotaDoZwrotu, kwota);
}

bool Czerwony(const QLabel* l) {
    // A label counts as red only when its text colour is exactly RGB 255,0,0. The PCC figure and
    // its info label are checked this way.
    return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

} // namespace

// The fee calculator as a cashier uses it: the figures it shows for the
// amount, date, type, rate and hand-typed total typed, the checks of
// "[F7]  Nowa umowa" and what it hands to the new-contract window.
class TestKalkulatorOkno : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{20, 100, 2, 2}, 5);
        // A non-zero result from building the branch fails the class with the builder's message.
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
        // The script is switched off and on to start clean. The exit handler is replaced by one
        // that ignores its code until cleanupTestCase removes it.
        skrypt::Wylacz();
        skrypt::Wlacz();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
        // Administrator mode is on except while prawaKasjera runs as a logged-in cashier.
        okno->Kontekst().TrybAdministratora = true;
        // Today is pinned so the date entries stay the same on every run; dzis is the base for
        // every expected return date.
        okno->Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        dzis = okno->Kontekst().Zegar.Dzisiaj();
    }
    void init() {
        // Resets the terms, undoing any extra UPDATE a row or case applied, and empties the
        // hand-over so Aktywne starts false.
        baza.Polaczenie.Wykonaj(kWarunki);
        okno->Kontekst().Dane.DaneKalkulatora = TDaneKalkulatora{};
    }
    void cleanupTestCase() {
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        // Errors the script collected during any test fail the class here.
        QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n')));
        platforma::UstawObslugeZakonczenia({});
        oddzial.reset();
    }

    void obliczenia_data() {
        QTest::addColumn<QString>("warunki");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("dni");
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<QString>("reczna");
        QTest::addColumn<QString>("wpisDaty");
        QTest::addColumn<QString>("pcc");
        QTest::addColumn<bool>("pccCzerwone");
        QTest::addColumn<QString>("oplaty");
        QTest::addColumn<QString>("razem");
        QTest::addColumn<QString>("stawka");
        // 1000,50 zł at 0,2 % for 10 days: 2,00 zł a day; the PCC of 20 zł is
        // shown for Kupno-Odkup and counted in the fees only when added.
        QTest::newRow("pcc-poza-oplatami") << "DoliczPCC=0" << 0 << 9 << "1000,5"
                                           << ""
                                           << "(10)"
                                           << "20,00 zł" << true << "20,00 zł"
                                           << "1020,50 zł"
                                           << "0,2 %";
        // Same figures with DoliczPCC=1: the 20,00 zł PCC joins the 20,00 zł of interest, giving
        // 40,00 zł in fees and 1040,50 zł in total.
        QTest::newRow("pcc-w-oplatach") << "DoliczPCC=1" << 0 << 9 << "1000,5"
                                        << ""
                                        << "(10)"
                                        << "20,00 zł" << true << "40,00 zł"
                                        << "1040,50 zł"
                                        << "0,2 %";
        // Przechowanie has no PCC even with DoliczPCC=1, so the PCC label reads 0,00 zł and is not
        // red.
        QTest::newRow("przechowanie-bez-pcc") << "DoliczPCC=1" << 1 << 9 << "1000,5"
                                              << ""
                                              << "(10)"
                                              << "0,00 zł" << false << "20,00 zł"
                                              << "1020,50 zł"
                                              << "0,2 %";
        // Entry 0 is today and, with Bez1Dnia=0, counts as one day: 1000 × 0,2 % = 2,00 zł.
        QTest::newRow("dzis-jeden-dzien") << "Bez1Dnia=0" << 1 << 0 << "1000"
                                          << ""
                                          << "(1)"
                                          << "0,00 zł" << false << "2,00 zł"
                                          << "1002,00 zł"
                                          << "0,2 %";
        // Zero days still divide the implied rate by one day.
        QTest::newRow("dzis-zero-dni") << "Bez1Dnia=1" << 1 << 0 << "1000"
                                       << "1003"
                                       << "(0)"
                                       << "0,00 zł" << false << "3,00 zł"
                                       << "1003"
                                       << "0,3 %";
        // The implied rate is fees divided by amount divided by days: 100 / 1000 / 30 gives
        // 0,33333 % a day, shown to five decimals. The typed total is kept exactly as typed.
        QTest::newRow("reczna-30-dni") << "Bez1Dnia=0" << 1 << 29 << "1000"
                                       << "1100"
                                       << "(30)"
                                       << "0,00 zł" << false << "100,00 zł"
                                       << "1100"
                                       << "0,33333 %";
        // A total below the amount computes nothing; the typed total stays.
        QTest::newRow("reczna-ponizej-kwoty") << "Bez1Dnia=0" << 1 << 29 << "1000"
                                              << "900"
                                              << "(30)"
                                              << "0,00 zł" << false << ""
                                              << "900"
                                              << "";
    }
    void obliczenia() {
        QFETCH(QString, warunki);
        QFETCH(int, typ);
        QFETCH(int, dni);
        QFETCH(QString, kwota);
        QFETCH(QString, reczna);
        QFETCH(QString, wpisDaty);
        QFETCH(QString, pcc);
        QFETCH(bool, pccCzerwone);
        QFETCH(QString, oplaty);
        QFETCH(QString, razem);
        QFETCH(QString, stawka);
        // The row's setting is applied on top of the terms init restored.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET " + warunki.toStdString());
        Kalkulator([&](QDialog* o, TKalkulatorForm& f) {
            // Before any input, PCC reads 0,00 zł and the fees are empty.
            QCOMPARE(f.LabelPCC->text(), QString::fromUtf8("0,00 zł"));
            QVERIFY(f.LabelOplaty->text().isEmpty());
            WybierzTyp(f, typ);
            WybierzDzien(f, dni);
            // Each entry shows its day count in parentheses: entry 9 reads (10) and entry 0 reads
            // (1), or (0) with Bez1Dnia=1.
            QVERIFY2(f.MyComboBoxDataZwrotu->currentText().contains(" " + wpisDaty + " "),
                     qPrintable(f.MyComboBoxDataZwrotu->currentText()));
            // A plain Down leaves the list for the amount edit.
            QTest::keyClick(f.MyComboBoxDataZwrotu, Qt::Key_Down);
            QVERIFY(f.EditKwota->hasFocus());
            QTest::keyClicks(f.EditKwota, kwota);
            if (!reczna.isEmpty()) {
                WpiszRecznaKwote(o, f, reczna);
            }
            QCOMPARE(f.LabelPCC->text(), pcc);
            QCOMPARE(Czerwony(f.LabelPCC), pccCzerwone);
            QCOMPARE(Czerwony(f.LabelPCCInfo), pccCzerwone);
            QCOMPARE(f.LabelOplaty->text(), oplaty);
            QCOMPARE(f.EditKwotaDoZwrotu->text(), razem);
            QCOMPARE(f.EditOprocentowanieZa1Dzien->text(), stawka);
            // Saves a screenshot named after the data row.
            testy::ZapiszZrzut(o, QString("kalkulator-") + QTest::currentDataTag());
        });
    }

    void odmowyNowejUmowy() {
        // Describes one refusal of F7: optional extra terms, the input, the expected message and
        // the field that should hold the focus afterwards.
        struct TOdmowa {
            const char* warunki;
            std::function<void(QDialog*, TKalkulatorForm&)> wpisz;
            const char* komunikat; // nullptr: no message, nothing happens
            std::function<QWidget*(TKalkulatorForm&)> pole;
        };
        auto kwota = [](TKalkulatorForm& f) -> QWidget* { return f.EditKwota; };
        auto zwrot = [](TKalkulatorForm& f) -> QWidget* { return f.EditKwotaDoZwrotu; };
        auto stawka = [](TKalkulatorForm& f) -> QWidget* { return f.EditOprocentowanieZa1Dzien; };
        // Rates in the terms are percent times 1 000 000: 100000 is 0,1 % and 1000000 is 1 %, so
        // 0,09999 and 1,00001 fall just outside the limits.
        const std::vector<TOdmowa> przypadki = {
            {"", [](QDialog*, TKalkulatorForm&) {}, "Kwota jest nieprawidłowa.", kwota},
            {"", [](QDialog*, TKalkulatorForm& f) { WpiszKwote(f, "0"); },
             "Kwota musi być większa niż 0,00 zł.", kwota},
            {"",
             [](QDialog* o, TKalkulatorForm& f) {
                 WpiszKwote(f, "1000");
                 WpiszRecznaKwote(o, f, "");
             },
             "KWOTA RAZEM DO ZWROTU wpisana ręcznie jest nieprawidłowa.", zwrot},
            {"",
             [](QDialog* o, TKalkulatorForm& f) {
                 WpiszKwote(f, "1000");
                 WpiszRecznaKwote(o, f, "999,99");
             },
             "KWOTA RAZEM DO ZWROTU wpisana ręcznie nie może być mniejsza niż KWOTA UMOWY.", zwrot},
            {"",
             [](QDialog*, TKalkulatorForm& f) {
                 WpiszKwote(f, "1000");
                 WpiszStawke(f, "");
             },
             "Oprocentowanie za 1 dzień jest nieprawidłowe.", stawka},
            {"MinimalneOprocentowanie=100000",
             [](QDialog*, TKalkulatorForm& f) {
                 WpiszKwote(f, "1000");
                 WpiszStawke(f, "0,09999");
             },
             "Oprocentowanie za 1 dzień nie może być mniejsze niż: 0,1 %", stawka},
            {"MaksymalneOprocentowanie=1000000",
             [](QDialog*, TKalkulatorForm& f) {
                 WpiszKwote(f, "1000");
                 WpiszStawke(f, "1,00001");
             },
             "Oprocentowanie za 1 dzień nie może być większe niż: 1 %", stawka},
            // The window left open past midnight: today's entry lies in the past.
            {"",
             [this](QDialog*, TKalkulatorForm& f) {
                 WybierzDzien(f, 0);
                 WpiszKwote(f, "1000");
                 okno->Kontekst().Zegar = ZegarStaly(dzis + 1);
             },
             "Data zwrotu nie może być wcześniejsza niż data dzisiejsza.",
             [](TKalkulatorForm& f) -> QWidget* { return f.MyComboBoxDataZwrotu; }},
            // No type chosen: the button does nothing at all.
            {"TypUmowy=0", [](QDialog*, TKalkulatorForm& f) { WpiszKwote(f, "1000"); }, nullptr,
             [](TKalkulatorForm& f) -> QWidget* { return f.MyComboBoxTypUmowy; }},
        };
        // Each case calls init itself, because all cases run inside one test function.
        for (const TOdmowa& p : przypadki) {
            init();
            // An empty warunki means the case needs only the base terms.
            if (*p.warunki != '\0') {
                baza.Polaczenie.Wykonaj(std::string("UPDATE Stale SET ") + p.warunki);
            }
            Kalkulator([&](QDialog* o, TKalkulatorForm& f) {
                p.wpisz(o, f);
                // The refusal moves the focus; it starts on another field.
                if (p.pole(f) == f.MyComboBoxTypUmowy) {
                    // Date entry 0 is today and type index 0 is valid, so moving the focus this
                    // way adds no refusal of its own.
                    WybierzDzien(f, 0);
                } else {
                    WybierzTyp(f, 0);
                }
                if (p.komunikat != nullptr) {
                    skrypt::DodajOdpowiedz(QString::fromUtf8(p.komunikat));
                }
                QTest::keyClick(o, Qt::Key_F7);
                // No answers left means the expected message was shown. The dialog must still be
                // open afterwards.
                QVERIFY2(skrypt::IloscPozostalych() == 0, p.komunikat);
                QVERIFY2(o->isVisible(), p.komunikat != nullptr ? p.komunikat : "bez typu");
                if (p.komunikat != nullptr) {
                    QVERIFY2(p.pole(f)->hasFocus(), p.komunikat);
                }
            });
            // The clock goes back to dzis after the midnight case moved it forward.
            okno->Kontekst().Zegar = ZegarStaly(dzis);
            // A refused F7 hands nothing over.
            QVERIFY(!okno->Kontekst().Dane.DaneKalkulatora.Aktywne);
        }
        QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n')));
    }

    void przekazanieKazdegoPola() {
        baza.Polaczenie.Wykonaj("UPDATE Stale SET ZaawansowaneOprocentowanie=1");
        // A reference into the context, read after each dialog closes to see what F7 handed over.
        const TDaneKalkulatora& p = okno->Kontekst().Dane.DaneKalkulatora;
        // The interest table prices 1000 zł over 30 days at 0,45 %.
        Kalkulator([&](QDialog* o, TKalkulatorForm& f) {
            WybierzTyp(f, 1);
            WybierzDzien(f, 29);
            WpiszKwote(f, "1000");
            QVERIFY(f.ZaawansowaneOprocentowanie());
            QCOMPARE(f.EditOprocentowanieZa1Dzien->text(), QString::fromUtf8("0,45 %"));
            // 135,00 zł = 1000 × 0,45 % × 30 days.
            QCOMPARE(f.LabelOplaty->text(), QString::fromUtf8("135,00 zł"));
            testy::ZapiszZrzut(o, "kalkulator-tabela");
            QTest::keyClick(o, Qt::Key_F7);
            QVERIFY(!o->isVisible());
        });
        QVERIFY(p.Aktywne);
        QCOMPARE(p.DataZwrotu, dzis + 29);
        // Amounts are złoty times 1 000 000 and rates are percent times 1 000 000: 1000 zł is
        // 1000'000'000 and 0,45 % is 450'000. A value of -1 marks no hand-typed total.
        QCOMPARE(p.Kwota, TKwota(1000'000'000));
        QCOMPARE(p.OprocentowanieZa1Dzien, TKwota(450'000));
        QCOMPARE(p.KwotaZwrotuReczna, TKwota(-1));
        QCOMPARE(p.TypUmowy, TTypUmowy::Przechowanie);
        QVERIFY(p.ZaawansowaneOprocentowanie);

        // A rate typed once switches the table off for good; with no maximum
        // any rate is handed over.
        init();
        baza.Polaczenie.Wykonaj("UPDATE Stale SET ZaawansowaneOprocentowanie=1");
        Kalkulator([&](QDialog* o, TKalkulatorForm& f) {
            WybierzDzien(f, 29);
            WpiszKwote(f, "1000");
            WpiszStawke(f, "9");
            // 9 % × 1000 × 30 days = 2700,00 zł.
            QCOMPARE(f.LabelOplaty->text(), QString::fromUtf8("2700,00 zł"));
            // End jumps to the entry one month ahead.
            f.MyComboBoxDataZwrotu->setFocus();
            QTest::keyClick(f.MyComboBoxDataZwrotu, Qt::Key_End);
            QVERIFY(f.MyComboBoxDataZwrotu->currentText().startsWith(
                QString::fromStdString(DataNaTekst(DodajMiesiac(dzis)))));
            WybierzDzien(f, 9);
            // Moving the date does not bring the table back.
            QVERIFY(!f.ZaawansowaneOprocentowanie());
            QCOMPARE(f.EditOprocentowanieZa1Dzien->text(), QString::fromUtf8("9 %"));
            // Entry 9 counts ten days: 9 % × 1000 × 10 = 900,00 zł.
            QCOMPARE(f.LabelOplaty->text(), QString::fromUtf8("900,00 zł"));
            QTest::keyClick(o, Qt::Key_F7);
        });
        QVERIFY(p.Aktywne);
        QCOMPARE(p.DataZwrotu, dzis + 9);
        QCOMPARE(p.OprocentowanieZa1Dzien, TKwota(9'000'000));
        QCOMPARE(p.KwotaZwrotuReczna, TKwota(-1));
        // No type was chosen, so the terms' TypUmowy=1 gives Kupno-Odkup.
        QCOMPARE(p.TypUmowy, TTypUmowy::KupnoOdkup);
        QVERIFY(!p.ZaawansowaneOprocentowanie);

        // A hand-typed total goes over without a rate; Enter in the total
        // presses the button.
        init();
        baza.Polaczenie.Wykonaj("UPDATE Stale SET ZaawansowaneOprocentowanie=1");
        Kalkulator([&](QDialog* o, TKalkulatorForm& f) {
            WpiszKwote(f, "1000,004");
            WpiszRecznaKwote(o, f, "1100,005");
            // Enter in the total edit acts as F7 and closes the dialog.
            QTest::keyClick(f.EditKwotaDoZwrotu, Qt::Key_Return);
            QVERIFY(!o->isVisible());
        });
        QVERIFY(p.Aktywne);
        // 1000,004 rounds down to 1000,00 zł and 1100,005 rounds up to 1100,01 zł. With a
        // hand-typed total the rate is handed over as -1.
        QCOMPARE(p.Kwota, TKwota(1000'000'000));
        QCOMPARE(p.OprocentowanieZa1Dzien, TKwota(-1));
        QCOMPARE(p.KwotaZwrotuReczna, TKwota(1100'010'000));
        QVERIFY(!p.ZaawansowaneOprocentowanie);

        // Cleared, as every dispatch of the main window clears it.
        okno->Kontekst().Dane.WyczyscDaneKalkulatora();
        // Clearing gives the defaults: no date, a zero amount, both rates -1 and type Nieznany.
        QVERIFY(!p.Aktywne);
        QCOMPARE(p.DataZwrotu, 0);
        QCOMPARE(p.Kwota, TKwota(0));
        QCOMPARE(p.OprocentowanieZa1Dzien, TKwota(-1));
        QCOMPARE(p.KwotaZwrotuReczna, TKwota(-1));
        QCOMPARE(p.TypUmowy, TTypUmowy::Nieznany);
        QVERIFY(!p.ZaawansowaneOprocentowanie);
    }

    // The new-contract window takes a hand-over's rate unless the hand-over
    // kept the interest table, which then prices the contract.
    void regulaStawkiNowejUmowy() {
        // A client with a negative own rate, so the rate has to come from the hand-over or the
        // table.
        const auto klient = static_cast<std::int32_t>(testy::Liczba(
            baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci WHERE OprocentowanieZa1Dzien<0"));
        QVERIFY(klient > 0);
        for (const bool tabela : {false, true}) {
            init();
            baza.Polaczenie.Wykonaj("UPDATE Stale SET ZaawansowaneOprocentowanie=1");
            TDaneKalkulatora& p = okno->Kontekst().Dane.DaneKalkulatora;
            // Fills the hand-over by hand as the calculator would: Przechowanie, 1000 zł, 30 days
            // and 0,3 %.
            p.Aktywne = true;
            p.DataZwrotu = dzis + 29;
            p.Kwota = 1000'000'000;
            p.OprocentowanieZa1Dzien = 300'000;
            p.TypUmowy = TTypUmowy::Przechowanie;
            p.ZaawansowaneOprocentowanie = tabela;
            // The new-contract form reads the hand-over. The loop runs it first with the table
            // kept off, then with it on.
            TNowaUmowaForm f(okno->Kontekst(), okno);
            f.ID_Klienta = klient;
            platforma::OczekujOkna([&](QDialog* o) {
                QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
                QTRY_VERIFY(o->isActiveWindow());
                // Entry 29 is dzis + 29, and type index 1 is Przechowanie.
                QCOMPARE(f.MyComboBoxDataZwrotu->currentIndex(), 29);
                QCOMPARE(f.MyComboBoxTypUmowy->currentIndex(), 1);
                QCOMPARE(f.ZaawansowaneOprocentowanie(), tabela);
                QCOMPARE(f.EditOprocentowanieZa1Dzien->text(),
                         QString::fromUtf8(tabela ? "0,45 %" : "0,3 %"));
                // Grid row 12 holds the fees: 1000 × 0,3 % × 30 = 90,00 zł, or 135,00 zł at the
                // table's 0,45 %.
                QCOMPARE(f.DrawGridUmowa->item(12, 1)->text(),
                         QString::fromUtf8(tabela ? "135,00 zł" : "90,00 zł"));
                QTest::keyClick(o, Qt::Key_Escape);
            });
            // Blocks until the callback's Escape closes the form.
            platforma::PokazModalnie(&f);
        }
    }

    // A cashier without the rate right keeps the settings' rate: both
    // panels stay off and F1 does nothing; the type right alone opens the
    // type list.
    void prawaKasjera() {
        // Saves the two values the test changes so they can be put back at its end.
        const std::string haslo = testy::Tekst(baza.Polaczenie, "SELECT SET4 FROM MAINSQLSETTINGS");
        const std::int64_t logowanie = testy::Liczba(baza.Polaczenie, "SELECT LogowanieKasjerow FROM Stale");
        TZapytanie q(baza.Polaczenie);
        // Cashier 900 gets role kRolaKP, only the ZmianaTypuUmowy right in Inne1 and no rights in
        // Inne2. INSERT OR REPLACE lets reruns reuse the id.
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (900, :par_Kasjer, :par_Klucz, :par_Haslo, :par_Inne, :par_Inne1, :par_Inne2)");
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Ewa"));
        q.Ustaw(":par_Klucz", KluczSortowania("Ewa"));
        q.Ustaw(":par_Haslo", ZapisHasla(""));
        q.Ustaw(":par_Inne", ZakodujDoBazy(RoleNaTekst(kRolaKP)));
        q.Ustaw(":par_Inne1", ZakodujDoBazy(PrawaNaTekst(BitPrawa(TPrawoKasjera::ZmianaTypuUmowy))));
        q.Ustaw(":par_Inne2", ZakodujDoBazy(PrawaNaTekst(0)));
        q.Wykonaj();
        q.Wyczysc();
        // SET4 is set to an encoded test value here and restored from haslo afterwards.
        q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        q.Ustaw(":par_SET4", ZakodujDoBazy("Szef"));
        q.Wykonaj();
        // Cashier logging is switched on, cashier 900 is logged in and administrator mode is
        // turned off, so the cashier's rights apply.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        auto& kontekst = okno->Kontekst();
        const int kasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 900;
        kontekst.TrybAdministratora = false;
        Kalkulator([&](QDialog* o, TKalkulatorForm& f) {
            QVERIFY(!f.PanelOprocentowanieZa1Dzien->isEnabled());
            QVERIFY(!f.PanelKwotaRazemDoZwrotu->isEnabled());
            QVERIFY(f.PanelTypUmowy->isEnabled());
            WpiszKwote(f, "1000");
            QTest::keyClick(o, Qt::Key_F1);
            QVERIFY(!f.CheckBoxRecznaKwotaZwrotu->isChecked());
            // The rate stays at the terms' 200000, shown as 0,2 %.
            QCOMPARE(f.EditOprocentowanieZa1Dzien->text(), QString::fromUtf8("0,2 %"));
            // Down skips the disabled rate panel.
            QTest::keyClick(f.EditKwota, Qt::Key_Down);
            QVERIFY(f.MyComboBoxTypUmowy->hasFocus());
        });
        // Restores the logged cashier, administrator mode, SET4 and LogowanieKasjerow; the cashier
        // row itself stays.
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = kasjer;
        kontekst.TrybAdministratora = true;
        q.Wyczysc();
        q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        q.Ustaw(":par_SET4", haslo);
        q.Wykonaj();
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=" + std::to_string(logowanie));
    }

private:
    void Kalkulator(const std::function<void(QDialog*, TKalkulatorForm&)>& akcje) {
        // The form lives on this frame with the main window as parent. The callback is registered
        // before PokazModalnie blocks.
        TKalkulatorForm f(okno->Kontekst(), okno);
        bool wykonano = false;
        platforma::OczekujOkna([&](QDialog* o) {
            // Waits until the dialog is active and the date list is filled before any key is sent.
            QTRY_VERIFY(o->isActiveWindow());
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            akcje(o, f);
            wykonano = true;
            // Escape closes a dialog the actions left open, so PokazModalnie can return.
            if (o->isVisible()) {
                QTest::keyClick(o, Qt::Key_Escape);
            }
        });
        platforma::PokazModalnie(&f);
        // Fails when the dialog never appeared or one of the opening waits gave up before the
        // actions ran.
        QVERIFY(wykonano);
    }

    // Owns the generated branch for the whole class.
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    // Opened through oddzial in initTestCase and closed in cleanupTestCase.
    TKredanaMainForm* okno = nullptr;
    // Day number of the pinned today.
    int dzis = 0;
};

KREDANA_TEST_QT(TestKalkulatorOkno);
#include "TestKalkulatorOkno.moc"
