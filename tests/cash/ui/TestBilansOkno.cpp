/*
 * Drives the cash balance window by key presses against a test database that holds four days of
 * balances, kPierwszy to kDzis. Each test slot gets a fresh workstation and window from init. init
 * also replaces the window's day, day-range and report services with recorders that append a line
 * to wywolania, so a test checks what the window asked for by comparing that list. Keys go to
 * whichever widget has focus, so each step that moves focus decides where the next key lands.
 * cleanup destroys the window before the workstation and ends the scripted answers last.
 */
#include "cash/BilansOkresu.h"
#include "cash/ui/uBilans.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/WyborDaty.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Fixed "today"; the seeded days run from kPierwszy = kDzis - 3 up to kDzis inclusive.
const int kDzis = NumerDnia(2024, 6, 10);
const int kPierwszy = kDzis - 3;
// Converts whole złoty to the stored amount unit; the expected texts show 1 zł as 1000000 units,
// so -50000000 reads back as "-50,00 zł".
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// Turns a day number into a QDate so it can be compared with the pickers' dates or set into them.
QDate Data(int dzien) {
    const auto d = DataZNumeruDnia(dzien);
    return QDate(d.Rok, d.Miesiac, d.Dzien);
}

// Runs one SQL statement without parameters on the workstation's database, both to seed rows and
// to change them while the window is open.
void Wykonaj(TBaza& baza, const std::string& sql) {
    TZapytanie w(baza.Polaczenie);
    w.Dodaj(sql);
    w.Wykonaj();
}

// Sends the key to the widget that has focus at that moment, not to a fixed widget, so tests first
// put focus where the key must land.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), klawisz, modyfikatory);
}

} // namespace

// The cash balance window used by keys as a cashier would: the first load,
// the dates and their coupling, the warnings, the invalidation of a shown
// result, the grid's colours and the windows it reaches.
class TestBilansOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Built in init and reset in cleanup after the window, since the window is constructed from
    // its context.
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;
    std::unique_ptr<TBilansForm> okno;
    // Calls of the replaced services in order; cleared in init before the window exists.
    std::vector<std::string> wywolania;

    // Text of column 1, the value column, in the given grid row.
    QString Wartosc(int wiersz) const { return okno->DrawGridBilans->item(wiersz, 1)->text(); }
    // True only when all three controls are enabled; Wylaczone needs all three disabled, so a
    // half-enabled state fails both checks.
    bool Wlaczone() const {
        return okno->SpeedButtonPokazSzczegoly->isEnabled() && okno->SpeedButtonDrukujRaport->isEnabled() &&
               okno->PanelBilans->isEnabled();
    }
    bool Wylaczone() const {
        return !okno->SpeedButtonPokazSzczegoly->isEnabled() && !okno->SpeedButtonDrukujRaport->isEnabled() &&
               !okno->PanelBilans->isEnabled();
    }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        stanowisko = std::make_unique<testy::TStanowiskoOkna>(kDzis + 0.5);
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        // Emptying Bilans first makes the four inserted rows the only days in the book, so the
        // book's first day is kPierwszy.
        Wykonaj(stanowisko->nowa.baza, "DELETE FROM Bilans");
        // Four days ending today: a negative first opening, a negative KP
        // left by a deletion, the till up by 300 zł over the four days.
        const char* dni[] = {
            "(%1, -50000000, 20000000, 0, -30000000)", "(%1, -30000000, 100000000, 0, 70000000)",
            "(%1, 70000000, -5000000, 60000000, 10000000)", "(%1, 10000000, 0, 0, 250000000)"};
        // Row i lands on day kPierwszy + i; the values are opening, KP, KW and closing amounts.
        for (int i = 0; i < 4; ++i) {
            Wykonaj(stanowisko->nowa.baza,
                    "INSERT INTO Bilans (Data, KwotaOtwarcia, KP, KW, KwotaZamkniecia) VALUES " +
                        QString(dni[i]).arg(kPierwszy + i).toStdString());
        }
        wywolania.clear();
        okno = std::make_unique<TBilansForm>(*stanowisko->kontekst);
        // The services are replaced before show, so no key reaches a real window or printer; each
        // records its arguments as text.
        okno->Uslugi.PokazDzien = [this](QWidget*, int d) {
            wywolania.push_back("dzień " + std::to_string(d));
        };
        okno->Uslugi.PokazDni = [this](QWidget*, int od, int do_) {
            wywolania.push_back("dni " + std::to_string(od) + "-" + std::to_string(do_));
        };
        okno->Uslugi.DrukujRaport = [this](QWidget*, int od, int do_) {
            wywolania.push_back("raport " + std::to_string(od) + "-" + std::to_string(do_));
        };
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        // The window computes today only after it is activated, so this waits for that result
        // before a test starts.
        QTRY_VERIFY(okno->CzyWynikPokazany());
    }
    void cleanup() {
        okno.reset();
        stanowisko.reset();
        odpowiedzi.Zakoncz();
    }

    // The first activation computes today; the grid takes the focus.
    void pierwszeWczytanie() {
        QVERIFY(okno->DrawGridBilans->hasFocus());
        QVERIFY(Wlaczone());
        // Today alone: opening 10 zł, closing 250 zł, difference 250 - 10 = +240 zł, shown dark
        // green.
        QCOMPARE(okno->DateTimePickerDataOd->text(), QString("2024-06-10"));
        QCOMPARE(Wartosc(0), QString::fromUtf8("10,00 zł"));
        QCOMPARE(Wartosc(20), QString::fromUtf8("250,00 zł"));
        QCOMPARE(Wartosc(kWierszRoznicy), QString::fromUtf8("+240,00 zł"));
        QCOMPARE(okno->DrawGridBilans->item(kWierszRoznicy, 0)->foreground().color(), QColor(Qt::darkGreen));
        // With a one-day range F1 asks for that day's details; F3 asks for the report from kDzis
        // to kDzis.
        Klawisz(Qt::Key_F1);
        Klawisz(Qt::Key_F3);
        QCOMPARE(wywolania,
                 (std::vector<std::string>{"dzień " + std::to_string(kDzis),
                                           "raport " + std::to_string(kDzis) + "-" + std::to_string(kDzis)}));
    }

    // A first day typed before the book's first day invalidates the shown
    // result; CTRL+ENTER computes the clamped range and shows it back.
    void zakresPrzedPierwszymDniem() {
        okno->DateTimePickerDataOd->setFocus();
        okno->DateTimePickerDataOd->setCurrentSection(QDateTimeEdit::MonthSection);
        // Down on the month section moves the first day back a month, before kPierwszy; a user's
        // edit disables details, printing and the panel.
        Klawisz(Qt::Key_Down);
        QCOMPARE(okno->DateTimePickerDataOd->text(), QString("2024-05-10"));
        QVERIFY(Wylaczone());
        // With the result invalidated, F1 reaches no service.
        Klawisz(Qt::Key_F1);
        QVERIFY(wywolania.empty());

        // CTRL+ENTER computes; the first day is clamped to kPierwszy, as the picker text then
        // shows.
        Klawisz(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(okno->CzyWynikPokazany());
        QVERIFY(Wlaczone());
        QVERIFY(okno->DrawGridBilans->hasFocus());
        QCOMPARE(okno->DateTimePickerDataOd->text(), QString("2024-06-07"));
        QCOMPARE(okno->DateTimePickerDataDo->text(), QString("2024-06-10"));
        // Over kPierwszy..kDzis: opening is the first day's -50 zł, KW totals 60 zł, difference
        // closing 250 minus opening -50 = +300 zł.
        QCOMPARE(Wartosc(0), QString::fromUtf8("-50,00 zł"));
        QCOMPARE(Wartosc(kWierszKP), QString::fromUtf8("120,00 zł"));
        QCOMPARE(Wartosc(kWierszKW), QString::fromUtf8("60,00 zł"));
        QCOMPARE(Wartosc(3), QString("0"));
        QCOMPARE(Wartosc(kWierszRoznicy), QString::fromUtf8("+300,00 zł"));
        testy::ZapiszZrzut(okno.get(), "bilans");
        // With a range of several days F1 asks for the day list, not for a single day.
        Klawisz(Qt::Key_F1);
        QCOMPARE(wywolania, (std::vector<std::string>{"dni " + std::to_string(kPierwszy) + "-" +
                                                      std::to_string(kDzis)}));
    }

    // The first day typed after the last one moves the last day with it; a
    // loss shows red, an even day in black; the same day chosen again in the
    // calendar keeps the result.
    void sprzezenieIKolory() {
        okno->DateTimePickerDataDo->setDate(Data(kPierwszy + 1)); // not the user's: no invalidation
        QVERIFY(Wlaczone());
        okno->DateTimePickerDataOd->setFocus();
        okno->DateTimePickerDataOd->setCurrentSection(QDateTimeEdit::DaySection);
        // The day section is current, so Up moves the first day from kPierwszy+1 to kPierwszy+2,
        // past the last day, and the last day follows to kPierwszy+2.
        okno->DateTimePickerDataOd->setDate(Data(kPierwszy + 1));
        Klawisz(Qt::Key_Up);
        QCOMPARE(okno->DateTimePickerDataDo->date(), Data(kPierwszy + 2));
        // The range is the single day kPierwszy+2: opening 70, closing 10, so -60 zł, shown red.
        Klawisz(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(Wartosc(kWierszRoznicy), QString::fromUtf8("-60,00 zł"));
        QCOMPARE(okno->DrawGridBilans->item(kWierszRoznicy, 1)->foreground().color(), QColor(Qt::red));

        // Sets that day's closing equal to its opening, so the recomputed difference is 0 and
        // shown black.
        Wykonaj(stanowisko->nowa.baza, "UPDATE Bilans SET KwotaZamkniecia=KwotaOtwarcia WHERE Data=" +
                                           std::to_string(kPierwszy + 2));
        Klawisz(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(Wartosc(kWierszRoznicy), QString::fromUtf8("0,00 zł"));
        QCOMPARE(okno->DrawGridBilans->item(kWierszRoznicy, 1)->foreground().color(), QColor(Qt::black));

        okno->DateTimePickerDataOd->setFocus();
        // Insert opens the calendar; Return on the unchanged date closes it and the result stays
        // shown.
        Klawisz(Qt::Key_Insert);
        QTRY_VERIFY(okno->DateTimePickerDataOd->CzyKalendarzOtwarty());
        Klawisz(Qt::Key_Return);
        QTRY_VERIFY(!okno->DateTimePickerDataOd->CzyKalendarzOtwarty());
        QVERIFY(Wlaczone());
        Klawisz(Qt::Key_Insert);
        QTRY_VERIFY(okno->DateTimePickerDataOd->CzyKalendarzOtwarty());
        // Left picks kPierwszy+1 in the calendar; the changed date invalidates the result.
        Klawisz(Qt::Key_Left);
        Klawisz(Qt::Key_Return);
        QTRY_VERIFY(!okno->DateTimePickerDataOd->CzyKalendarzOtwarty());
        QCOMPARE(okno->DateTimePickerDataOd->date(), Data(kPierwszy + 1));
        QVERIFY(Wylaczone());
    }

    // The two warnings, each giving its picker the focus.
    void ostrzezenia() {
        // A last day after today gives the first warning; the scripted answer must match its text,
        // and focus goes to the last-day picker.
        okno->DateTimePickerDataDo->setDate(Data(kDzis + 1));
        skrypt::DodajOdpowiedz(
            QString::fromUtf8("Data do dnia nie może być późniejsza od daty dzisiejszej."));
        Klawisz(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(okno->DateTimePickerDataDo->hasFocus());

        // A first day after the last day gives the second warning, with focus to the first-day
        // picker.
        okno->DateTimePickerDataOd->setDate(Data(kDzis));
        okno->DateTimePickerDataDo->setDate(Data(kDzis - 1));
        skrypt::DodajOdpowiedz(QString::fromUtf8("Data od dnia nie może być późniejsza od daty do dnia."));
        Klawisz(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(okno->DateTimePickerDataOd->hasFocus());
        // Exactly the two warnings were shown, and the message text carries the warning prefix.
        QCOMPARE(skrypt::Pokazane().size(), 2);
        QVERIFY(skrypt::Pokazane()[0].startsWith(QString::fromUtf8("Ostrzeżenie: ")));
    }

    // Enter on the KW and KP rows opens the slip window for the shown range;
    // it recomputes the balance itself after a change. Other rows open nothing.
    void wejscieDoKPKW() {
        std::vector<int> rodzaje;
        // Stands in for the slip window: checks the range is today only and the panel is disabled
        // while it runs, then adds 5 zł to today's KP and closing and reloads the balance through
        // Wczytaj.
        okno->Uslugi.PokazKPKW = [&](TBilansForm& bilans, int rodzaj, int od, int do_) {
            rodzaje.push_back(rodzaj);
            QCOMPARE(od, kDzis);
            QCOMPARE(do_, kDzis);
            QVERIFY(!bilans.PanelBilans->isEnabled());
            Wykonaj(stanowisko->nowa.baza,
                    "UPDATE Bilans SET KP=KP+5000000, KwotaZamkniecia=KwotaZamkniecia+5000000 WHERE "
                    "Data=" +
                        std::to_string(kDzis));
            bilans.Wczytaj(&bilans);
        };
        // The KW row gives kind 1, the KP row kind 0, and row 2 opens nothing.
        for (int wiersz : {kWierszKW, kWierszKP, 2}) {
            okno->DrawGridBilans->setCurrentCell(wiersz, 0);
            Klawisz(Qt::Key_Return);
        }
        // A double click on the KP row opens it too.
        const QRect kp = okno->DrawGridBilans->visualRect(okno->DrawGridBilans->model()->index(kWierszKP, 0));
        QWidget* obszar = okno->DrawGridBilans->viewport();
        QTest::mouseClick(obszar, Qt::LeftButton, {}, kp.center());
        QTest::mouseDClick(obszar, Qt::LeftButton, {}, kp.center());
        QTest::mouseRelease(obszar, Qt::LeftButton, {}, kp.center());
        // Three calls in all, each adding 5 zł to today's KP, which starts at 0, hence 15 zł after
        // the last reload.
        QCOMPARE(rodzaje, (std::vector<int>{1, 0, 0}));
        QCOMPARE(Wartosc(kWierszKP), QString::fromUtf8("15,00 zł"));
        // After the hook returns, the panel is enabled again and the grid keeps focus and its row.
        okno->DrawGridBilans->setCurrentCell(2, 0);
        QVERIFY(okno->PanelBilans->isEnabled());
        QVERIFY(okno->DrawGridBilans->hasFocus());
        QCOMPARE(okno->DrawGridBilans->currentRow(), 2);
    }

    void escZamyka() {
        // Escape closes the window; the retrying check waits until the close has been processed.
        Klawisz(Qt::Key_Escape);
        QTRY_VERIFY(!okno->isVisible());
    }
};

KREDANA_TEST_QT(TestBilansOkno);
#include "TestBilansOkno.moc"
