/*
 * Drives the new-contract window through key presses, as a cashier would, on a workstation
 * prepared once per class from a generated database. init opens the main window and cleanup closes
 * it. Between them, a test either presses F7 on the main window or builds a TNowaUmowaForm itself
 * and shows it with PokazModalnie. Each nested window is handled by a callback queued with
 * OczekujOkna before the key or call that opens it, and scripted answers are queued before the key
 * that raises the message. After the window closes, the test checks contract, event and cash-book
 * rows and the printouts caught by the sink.
 */
#include "bench/Generator.h"
#include "contracts/DatyZwrotu.h"
#include "contracts/OpisPrzedmiotu.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uNowaUmowa.h"
#include "contracts/ui/uOpisPrzedmiotow.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uKlienci.h"
#include "platform/JedynaInstancja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/uPodgladUmowy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/Pisanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Moves the focus down from wherever it stands until it reaches the field.
bool DojdzDo(QDialog* okno, QWidget* cel) {
    // At most 16 presses, so a field that the Down cycle never reaches ends the loop instead of
    // hanging. The caller checks the returned focus.
    for (int i = 0; i < 16 && !cel->hasFocus(); ++i) {
        QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
    }
    return cel->hasFocus();
}

// Keys go to a nested window once it is the active one.
void Aktywuj(QDialog* okno) {
    // Polls until the dialog is active, since keys sent earlier would go to the previous window.
    QTRY_VERIFY(okno->isActiveWindow());
}

// Joins every text line of every page of every caught printout, each followed by a newline, so a
// test can search the printed contract as one string.
std::string StronaTekst(const TSinkWydruku& sink) {
    std::string tekst;
    for (const auto& w : sink.Wydruki) {
        for (const auto& s : w.Strony) {
            for (const auto& l : s.Tekst) {
                tekst += l + "\n";
            }
        }
    }
    return tekst;
}

} // namespace

// A cashier writing new contracts by keys, from F7 of the main window to the
// printed contract, and the window's own checks.
class TestNowaUmowaOkno : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Done once for the class, and the generated data persists across tests, so each test
        // reads its counts before acting rather than assuming fixed values.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        // Every test gets a freshly opened main window bound to baza.
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        // Cleared first, so nothing uses the window that Zamknij is about to close.
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void odF7DoWydrukowanejUmowy() {
        testy::TSinkTestowy sink;
        // The generator's last day serves as today, and its cash-book row is the one the payout
        // changes.
        const int dzis = OstatniDzienGeneratora();
        const std::string rok = std::to_string(DataZNumeruDnia(dzis).Rok);
        const auto ilePrzed = testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy");
        const auto zamknieciePrzed = testy::Liczba(
            baza.Polaczenie, "SELECT KwotaZamkniecia FROM Bilans WHERE Data=" + std::to_string(dzis));
        // The next number within the year is MAX + 1. IFNULL makes it 1 when the year has no
        // contract yet.
        const auto numerPrzed =
            testy::Liczba(baza.Polaczenie, "SELECT IFNULL(MAX(Numer), 0) FROM Umowy WHERE Rok=" + rok);
        TNowaUmowaForm* formularz = nullptr;
        // 1. The register opens on a new client: the cashier enters one and
        // presses Enter on the grid for a new contract.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* rejestr = qobject_cast<TKlienciForm*>(o);
            QVERIFY(rejestr != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // F7 opens the register in new-client mode with the surname box focused, so typing
            // starts there.
            QTRY_VERIFY(rejestr->TrybNowegoKlienta);
            QTRY_VERIFY(rejestr->ComboBoxKlientNazwisko->hasFocus());
            testy::Wpisz(o->focusWidget(), "Nowak");
            QTest::keyClick(o->focusWidget(), Qt::Key_Return);
            testy::Wpisz(o->focusWidget(), "Anna");
            // Queued before F2: the save raises this question, and Yes lets it write the client
            // anyway.
            skrypt::DodajOdpowiedz("Czy mimo to zapisać dane klienta ?", platforma::Odpowiedz::Tak);
            QTest::keyClick(o, Qt::Key_F2);
            QTRY_VERIFY(rejestr->DrawGridKlienci->hasFocus());
            // With the client saved and the grid focused, Return opens the new-contract window for
            // her, which the second handler catches.
            QTest::keyClick(rejestr->DrawGridKlienci, Qt::Key_Return);
        });
        // 2. The new-contract window for her.
        platforma::OczekujOkna([&](QDialog* o) {
            formularz = qobject_cast<TNowaUmowaForm*>(o);
            QVERIFY(formularz != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // The return-date list is filled after the window shows, so the test waits for it
            // before moving the focus.
            QTRY_VERIFY(formularz->MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            QTRY_VERIFY(o->focusWidget() != nullptr);
            QCOMPARE(formularz->DrawGridUmowa->item(2, 1)->text(), QString("Nowak"));
            // Row 0 of the grid shows the number to be given, for example 17 / year when 16 is the
            // year's highest.
            QCOMPARE(formularz->DrawGridUmowa->item(0, 1)->text(),
                     QString::number(numerPrzed + 1) + " / " + QString::fromStdString(rok));
            // A month from today by End in the date list, then the amount.
            if (!formularz->MyComboBoxDataZwrotu->hasFocus()) {
                // Up from wherever the focus lands, at most 8 times, until the date list has it.
                for (int i = 0; i < 8 && !formularz->MyComboBoxDataZwrotu->hasFocus(); ++i) {
                    QTest::keyClick(o->focusWidget(), Qt::Key_Up);
                }
            }
            QVERIFY(formularz->MyComboBoxDataZwrotu->hasFocus());
            // End picks the last entry, which begins with the date one month ahead. Only the first
            // 8 characters of that date are compared.
            QTest::keyClick(formularz->MyComboBoxDataZwrotu, Qt::Key_End);
            QVERIFY(formularz->MyComboBoxDataZwrotu->currentText().startsWith(
                QString::fromStdString(DataNaTekst(DodajMiesiac(dzis)).substr(0, 8))));
            QTest::keyClick(formularz->MyComboBoxDataZwrotu, Qt::Key_Down);
            QVERIFY(formularz->EditKwota->hasFocus());
            QTest::keyClicks(formularz->EditKwota, "1200.004");
            // The typed point becomes a comma. The third decimal stays in the text, but the stored
            // amount below is 1'200'000'000, not 1'200'004'000.
            QCOMPARE(formularz->EditKwota->text(), QString("1200,004"));
            // Page Up in the type list selects "Kupno-Odkup"; the change recomputes.
            QVERIFY(DojdzDo(o, formularz->MyComboBoxTypUmowy));
            // PageUp jumps to the first type, Kupno-Odkup, and the change of type recomputes the
            // tax and the fees.
            QTest::keyClick(formularz->MyComboBoxTypUmowy, Qt::Key_PageUp);
            QCOMPARE(formularz->MyComboBoxTypUmowy->currentText(), QString("Kupno-Odkup"));
            // PCC for a buy-back from 1000.50 zł, in red; fees in the grid.
            QCOMPARE(formularz->LabelPCC->text(), QString::fromUtf8("24,00 zł"));
            // Row 12 of the grid holds the fees.
            QVERIFY(!formularz->DrawGridUmowa->item(12, 1)->text().isEmpty());
            // The mass, then the description lines with their phrase keys.
            QVERIFY(DojdzDo(o, formularz->EditMasa));
            // 2,5 is stored as 2'500'000 and written into the description through TekstMasy.
            QTest::keyClicks(formularz->EditMasa, "2,5");
            QTest::keyClick(formularz->EditMasa, Qt::Key_Down);
            // Two Downs: off the mass field, then into the first description line.
            QTest::keyClick(o->focusWidget(), Qt::Key_Down);
            QVERIFY(formularz->EditOpis[0]->hasFocus());
            QTest::keyClick(formularz->EditOpis[0], Qt::Key_G, Qt::ControlModifier); // "Wyczyść"
            QTest::keyClick(formularz->EditOpis[0], Qt::Key_R, Qt::ControlModifier);
            QTest::keyClick(formularz->EditOpis[0], Qt::Key_M, Qt::ControlModifier);
            const TRodzajPrzedmiotu rodzaj =
                RodzajPrzedmiotuZListy(formularz->MyComboBoxRodzajPrzedmiotu->currentIndex());
            QCOMPARE(formularz->EditOpis[0]->text(),
                     QString::fromUtf8("Pierścionek, ") +
                         QString::fromStdString(TekstMasy(2'500'000, rodzaj)));
            // The counter beside the line shows how many of 35 characters are left.
            QCOMPARE(formularz->LabelOpis[0]->text(),
                     QString::number(35 - formularz->EditOpis[0]->text().size()));
            testy::ZapiszZrzut(o, "nowa-umowa");
            // F3 saves and prints, then closes the window.
            QTest::keyClick(o, Qt::Key_F3);
            QVERIFY(!o->isVisible());
        });
        // Starts the whole chain. Both queued handlers must have run, leaving none pending.
        QTest::keyClick(okno, Qt::Key_F7);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);

        // One contract more, its payout out of today's cash, its event.
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), ilePrzed + 1);
        const auto id = testy::Liczba(baza.Polaczenie, "SELECT MAX(ID_Umowy) FROM Umowy");
        const std::string gdzie = " FROM Umowy WHERE ID_Umowy=" + std::to_string(id);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Kwota" + gdzie), 1'200'000'000);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Numer" + gdzie), numerPrzed + 1);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Masa" + gdzie), 2'500'000);
        // The payout comes out of today's closing cash, so the closing amount drops by the full
        // 1'200'000'000.
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT KwotaZamkniecia FROM Bilans WHERE Data=" + std::to_string(dzis)),
                 zamknieciePrzed - 1'200'000'000);
        // Exactly one event of kind 1 with KPKW 2 exists for the new contract.
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=1 AND KPKW=2 "
                               "AND ID_Umowy=" +
                                   std::to_string(id)),
                 1);
        // The printed contract carries the number and the description.
        QVERIFY(!sink->Wydruki.empty());
        testy::ZapiszStronyWydruku(*sink, "nowa-umowa-wydruk");
        const std::string strona = StronaTekst(*sink);
        QVERIFY2(strona.find("Pierścionek") != std::string::npos, strona.c_str());
        // The number is accepted with or without spaces around the slash.
        QVERIFY2(strona.find(std::to_string(numerPrzed + 1) + "/" + rok) != std::string::npos ||
                     strona.find(std::to_string(numerPrzed + 1) + " / " + rok) != std::string::npos,
                 strona.c_str());
        // The main window shows the next free number.
        int numer = 0;
        QVERIFY(okno->EditNumer()->PobierzWartosc(numer));
        // With one contract more, the next free number is numerPrzed + 2.
        QCOMPARE(numer, static_cast<int>(numerPrzed) + 2);
    }

    void odmowyZapisuICtrlD() {
        const int dzis = OstatniDzienGeneratora();
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        // Set before the form is built, together with administrator mode; with both, CTRL+D opens
        // the date dialog further down.
        okno->Kontekst().Dyrektywy.WariantZmianaDatyUmowy = true;
        okno->Kontekst().TrybAdministratora = true;
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = static_cast<std::int32_t>(idKlienta);
        int dzien = dzis;
        // The clock reads dzien by reference, so the day it returns follows the variable.
        okno->Kontekst().Zegar.Teraz = [&dzien] { return static_cast<double>(dzien); };
        const auto ilePrzed = testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy");
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            // Each refusal names the field and writes nothing.
            f.MyComboBoxDataZwrotu->setCurrentIndex(5);
            f.EditKwota->clear();
            skrypt::DodajOdpowiedz("Kwota jest nieprawidłowa.");
            QTest::keyClick(o, Qt::Key_F2);
            // A refused save puts the focus on the field it names.
            QVERIFY(f.EditKwota->hasFocus());
            QTest::keyClicks(f.EditKwota, "0");
            skrypt::DodajOdpowiedz("Kwota musi być większa niż 0,00 zł.");
            QTest::keyClick(o, Qt::Key_F2);
            // The next refusal concerns the rate, so the amount now passes.
            QTest::keyClicks(f.EditKwota, "500");
            f.EditOprocentowanieZa1Dzien->setText("");
            skrypt::DodajOdpowiedz("Oprocentowanie za 1 dzień jest nieprawidłowe.");
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(f.EditOprocentowanieZa1Dzien->hasFocus());
            QTest::keyClicks(f.EditOprocentowanieZa1Dzien, "0,2");
            // Up moves the focus off the rate field before the next save.
            QTest::keyClick(f.EditOprocentowanieZa1Dzien, Qt::Key_Up);
            // Index 0 makes a one-day contract. The warning is answered No, and nothing is saved.
            f.MyComboBoxDataZwrotu->setCurrentIndex(0);
            skrypt::DodajOdpowiedz("UWAGA: Umowa na 1 dzień.", platforma::Odpowiedz::Nie);
            QTest::keyClick(o, Qt::Key_F2);
            f.MyComboBoxDataZwrotu->setCurrentIndex(5);
            // A line holding only a space counts as no description.
            f.Edytor->UstawLinie({" ", "", "", ""});
            // Enter answers No: the button that the question makes its default.
            skrypt::DodajEnter("Czy utworzyć umowę bez opisu przedmiotu ?");
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(f.EditOpis[0]->hasFocus());
            // After all five refusals, the contract count is unchanged.
            QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), ilePrzed);

            // Back-dating stops at the first day of the cash book.
            const int pierwszy =
                static_cast<int>(testy::Liczba(baza.Polaczenie, "SELECT MIN(Data) FROM Bilans"));
            platforma::OczekujOkna([&](QDialog* d) {
                auto* data = qobject_cast<TDataForm*>(d);
                QVERIFY(data != nullptr);
                Aktywuj(d);
                QTRY_VERIFY(data->EditData->hasFocus());
                QCOMPARE(data->GroupBoxData->title(), QString::fromUtf8("  Podaj datę udzielenia umowy  "));
                // One day too early: the scripted message names the first allowed day, and the
                // dialog stays open for another date.
                data->EditData->setText(QString::fromStdString(DataNaTekst(pierwszy - 1)));
                skrypt::DodajOdpowiedz("Data nie może być wcześniejsza niż: " +
                                       QString::fromStdString(DataNaTekst(pierwszy)) + ".");
                QTest::keyClick(d, Qt::Key_Return);
                data->EditData->setText(QString::fromStdString(DataNaTekst(dzis - 3)));
                // Down in the date field steps one day back, so dzis-3 becomes dzis-4.
                QTest::keyClick(data->EditData, Qt::Key_Down);
                QCOMPARE(data->EditData->text(), QString::fromStdString(DataNaTekst(dzis - 4)));
                QTest::keyClick(d, Qt::Key_Return);
            });
            QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
            Aktywuj(o);
            // The form takes the chosen issue date and shows it in its frame title.
            QCOMPARE(f.DataUdzielenia(), dzis - 4);
            QCOMPARE(f.GroupBoxNowaUmowa->title(),
                     QString::fromStdString("  Nowa umowa (" + DataNaTekst(dzis - 4) + ")  "));
            QVERIFY(f.MyComboBoxDataZwrotu->itemText(0).startsWith(
                        QString::fromStdString(DataNaTekst(dzis - 4))) ||
                    f.MyComboBoxDataZwrotu->itemText(0).contains("(2)"));
            f.EditOpis[0]->setText("Telefon komórkowy, Nokia");
            // Index 10 gives a return date well past the one-day warning.
            f.MyComboBoxDataZwrotu->setCurrentIndex(10);
            testy::ZapiszZrzut(o, "nowa-umowa-wstecz");
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(!o->isVisible());
        });
        // Shows the form modally. The queued handler runs inside it and closes it with the last
        // F2.
        platforma::PokazModalnie(&f);
        QVERIFY(f.UmowaZapisana);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), ilePrzed + 1);
        const auto id = testy::Liczba(baza.Polaczenie, "SELECT MAX(ID_Umowy) FROM Umowy");
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT DataUdzielenia FROM Umowy WHERE ID_Umowy=" + std::to_string(id)),
                 dzis - 4);
        // Back-dating must not give two contracts the same year and number.
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT COUNT(*) FROM (SELECT Rok, Numer FROM Umowy GROUP BY Rok, "
                               "Numer HAVING COUNT(*) > 1)"),
                 0);
    }

    void edytorOpisuKlawiszami() {
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        okno->Kontekst().TrybAdministratora = true;
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = static_cast<std::int32_t>(idKlienta);
        // A fixed clock keeps the date list stable for this test.
        okno->Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            // F1: the hand-typed total replaces the rate, and back.
            QTest::keyClick(o, Qt::Key_F1);
            // F1 switches to a hand-typed total: the total field opens and the rate field locks. A
            // second F1 reverses both.
            QVERIFY(f.CheckBoxRecznaKwotaZwrotu->isChecked());
            QVERIFY(f.EditKwotaDoZwrotu->isEnabled());
            QVERIFY(!f.EditOprocentowanieZa1Dzien->isEnabled());
            QTest::keyClick(o, Qt::Key_F1);
            QVERIFY(!f.CheckBoxRecznaKwotaZwrotu->isChecked());
            QVERIFY(f.EditOprocentowanieZa1Dzien->isEnabled());
            f.MyComboBoxRodzajPrzedmiotu->setCurrentIndex(0);
            f.Edytor->UstawLinie({"Wyrób jubilerski używany: ", "", "", ""});
            f.MyComboBoxRodzajPrzedmiotu->setFocus();
            QTRY_VERIFY(f.MyComboBoxRodzajPrzedmiotu->hasFocus());
            // Ctrl+Down changes the kind; from metal to goods the prefix swaps.
            QTest::keyClick(f.MyComboBoxRodzajPrzedmiotu, Qt::Key_Down, Qt::ControlModifier);
            // The first step keeps the jewellery prefix, which changes only once the kind is
            // goods.
            QCOMPARE(f.EditOpis[0]->text(), QString::fromUtf8("Wyrób jubilerski używany: "));
            QTest::keyClick(f.MyComboBoxRodzajPrzedmiotu, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(f.MyComboBoxRodzajPrzedmiotu, Qt::Key_Down, Qt::ControlModifier);
            // After three steps the kind is Telefon, and both the line prefix and the menu
            // action's text read Towar używany.
            QCOMPARE(f.MyComboBoxRodzajPrzedmiotu->currentText(), QString("Telefon"));
            QCOMPARE(f.EditOpis[0]->text(), QString::fromUtf8("Towar używany: "));
            QCOMPARE(f.Edytor->Akcja("ActionPrzedmiotUzywany")->text(), QString::fromUtf8("Towar używany"));
            // Down without Ctrl moves on to the mass; Ctrl+M there puts the
            // mass after the last written line.
            QTest::keyClick(f.MyComboBoxRodzajPrzedmiotu, Qt::Key_Down);
            QVERIFY(f.EditMasa->hasFocus());
            QTest::keyClicks(f.EditMasa, "3");
            // CTRL+M in the mass field writes the mass, 3.00 with a point, after the last written
            // line and moves the focus there.
            QTest::keyClick(f.EditMasa, Qt::Key_M, Qt::ControlModifier);
            QVERIFY(f.EditOpis[0]->hasFocus());
            QCOMPARE(f.EditOpis[0]->text(), QString::fromUtf8("Towar używany: 3.00"));
            QTest::keyClick(f.EditOpis[0], Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
            QTest::keyClick(f.EditOpis[0], Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(f.EditOpis[0]->text(), QString::fromUtf8("Towar używany: 3.00Tablet, Telefon "));
            QCOMPARE(f.EditOpis[1]->text(), QString::fromUtf8("komórkowy, "));
            QVERIFY(f.EditOpis[1]->hasFocus());
            QCOMPARE(f.LabelOpis[0]->text(), QString("0"));
            QCOMPARE(f.LabelOpis[1]->text(), QString("24"));
            // Enter in line 4 does nothing; Down there goes to the date list.
            QTest::keyClick(f.EditOpis[1], Qt::Key_Down);
            QTest::keyClick(f.EditOpis[2], Qt::Key_Down);
            // Return in the fourth line keeps the focus, as there is no next line.
            QTest::keyClick(f.EditOpis[3], Qt::Key_Return);
            QVERIFY(f.EditOpis[3]->hasFocus());
            QTest::keyClick(f.EditOpis[3], Qt::Key_Down);
            QVERIFY(f.MyComboBoxDataZwrotu->hasFocus());
            // Escape closes without saving, as UmowaZapisana shows afterwards.
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.UmowaZapisana);
    }

    void oknoPoPolnocyNieCofaDaty() {
        const int dzis = OstatniDzienGeneratora();
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        // The window opens the day before the last day of the cash book; the
        // clock passes midnight before the cashier saves.
        int dzien = dzis - 1;
        okno->Kontekst().TrybAdministratora = true;
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = static_cast<std::int32_t>(idKlienta);
        okno->Kontekst().Zegar.Teraz = [&dzien] { return static_cast<double>(dzien); };
        const auto ilePrzed = testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy");
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            QCOMPARE(f.DataUdzielenia(), dzis - 1);
            f.EditKwota->setText(QString::fromUtf8("300,00 zł"));
            f.EditOpis[0]->setText("Rower");
            // Midnight passes, so the next save sees a different day from the one the window
            // opened on.
            dzien = dzis;
            // The save is refused with this message. Nothing is written, and the issue date and
            // the date list move to the new day.
            skrypt::DodajOdpowiedz("Zmieniła się data.");
            QTest::keyClick(o, Qt::Key_F2);
            QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), ilePrzed);
            QCOMPARE(f.DataUdzielenia(), dzis);
            QVERIFY(
                f.MyComboBoxDataZwrotu->itemText(0).startsWith(QString::fromStdString(DataNaTekst(dzis))) ||
                f.MyComboBoxDataZwrotu->itemText(0).contains("(2)"));
            // A return date is picked again from the rebuilt list, and this save goes through on
            // dzis.
            f.MyComboBoxDataZwrotu->setCurrentIndex(3);
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(!o->isVisible());
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.UmowaZapisana);
        const auto id = testy::Liczba(baza.Polaczenie, "SELECT MAX(ID_Umowy) FROM Umowy");
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT DataUdzielenia FROM Umowy WHERE ID_Umowy=" + std::to_string(id)),
                 dzis);
    }

    // A save while the mass edit still has the focus stores the mass the edit
    // shows once left: rounded to two decimals, half away from zero.
    void masaZapisanaZFokusemWPolu() {
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        okno->Kontekst().TrybAdministratora = true;
        okno->Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = static_cast<std::int32_t>(idKlienta);
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            f.MyComboBoxDataZwrotu->setCurrentIndex(5);
            f.EditOpis[0]->setText("Pierścionek");
            // The amount is typed first, since the save would otherwise be refused for it.
            f.EditKwota->setFocus();
            QTest::keyClicks(f.EditKwota, "250");
            QVERIFY(DojdzDo(o, f.EditMasa));
            // While the field has the focus, the text stays as typed, with three decimals.
            QTest::keyClicks(f.EditMasa, "2,345");
            QCOMPARE(f.EditMasa->text(), QString("2,345"));
            // What the window reads from the focused edit is already rounded
            // (the save's lock moves the focus out first, so the stored value
            // alone would not show it).
            TKwota masa = -1;
            // Wartosc already rounds: 2,345 gives 2'350'000, that is 2,35, with the half going
            // away from zero.
            QVERIFY(f.EditMasa->Wartosc(masa));
            QCOMPARE(masa, TKwota{2'350'000});
            testy::ZapiszZrzut(o, "nowa-umowa-masa-z-fokusem");
            // F2 is pressed with the mass field still focused.
            QVERIFY(f.EditMasa->hasFocus());
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(!o->isVisible());
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.UmowaZapisana);
        const auto id = testy::Liczba(baza.Polaczenie, "SELECT MAX(ID_Umowy) FROM Umowy");
        const std::string gdzie = " FROM Umowy WHERE ID_Umowy=" + std::to_string(id);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Masa" + gdzie), 2'350'000);
        // 250 zł is stored as 250'000'000.
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Kwota" + gdzie), 250'000'000);
    }

    // F9 runs the save's checks, then shows the contract that the save then
    // writes: the preview's document is the printed contract of the same data.
    void podgladToUmowaDoZapisu() {
        testy::TSinkTestowy sink;
        const int dzis = OstatniDzienGeneratora();
        const auto idKlienta = testy::Liczba(
            baza.Polaczenie,
            "SELECT MIN(ID_Klienta) FROM Klienci WHERE NIP2 > 0 AND IFNULL(NieZawieracUmow, 0) = 0");
        QVERIFY(idKlienta > 0);
        const auto ilePrzed = testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy");
        QStringList podglad;
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TNowaUmowaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            // A refused check shows its message and no preview.
            QVERIFY(DojdzDo(o, f->EditKwota));
            f->EditKwota->clear();
            skrypt::DodajOdpowiedz("Kwota jest nieprawidłowa.");
            // F9 first runs the save's checks. With no amount it stops at the message, and no
            // preview is shown.
            QTest::keyClick(o, Qt::Key_F9);
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            QVERIFY(f->EditKwota->hasFocus());
            QTest::keyClicks(f->EditKwota, "1500");
            QVERIFY(DojdzDo(o, f->MyComboBoxTypUmowy));
            QTest::keyClick(f->MyComboBoxTypUmowy, Qt::Key_PageUp);
            QVERIFY(DojdzDo(o, f->MyComboBoxDataZwrotu));
            QTest::keyClick(f->MyComboBoxDataZwrotu, Qt::Key_End);
            QVERIFY(DojdzDo(o, f->EditMasa));
            QTest::keyClicks(f->EditMasa, "4,2");
            QVERIFY(DojdzDo(o, f->EditOpis[0]));
            QTest::keyClick(f->EditOpis[0], Qt::Key_G, Qt::ControlModifier);
            QTest::keyClick(f->EditOpis[0], Qt::Key_R, Qt::ControlModifier);
            QTest::keyClick(f->EditOpis[0], Qt::Key_M, Qt::ControlModifier);
            // The fees text, to be found in the preview below.
            const QString oplaty = f->DrawGridUmowa->item(12, 1)->text();
            QVERIFY(!oplaty.isEmpty());
            platforma::OczekujOkna([&](QDialog* p) {
                auto* okno = qobject_cast<TPodgladUmowyForm*>(p);
                QVERIFY(okno != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(p));
                testy::ZapiszZrzut(p, "nowa-umowa-podglad");
                // The preview's plain text, one entry per line, is kept for comparing with the
                // print.
                podglad = okno->RichEditPodglad->toPlainText().split('\n');
                QTest::keyClick(p, Qt::Key_Escape);
            });
            // This F9 passes the checks and opens the preview, which the handler above consumes.
            QTest::keyClick(o, Qt::Key_F9);
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            // Nothing was written and nothing printed.
            QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), ilePrzed);
            QVERIFY(sink->Wydruki.empty());
            QVERIFY(podglad.join('\n').contains(oplaty));
            // F3 then saves and prints the same data.
            QTest::keyClick(o, Qt::Key_F3);
            QVERIFY(!o->isVisible());
        });
        // Opens the new-contract window for the client modally, and the handler above runs inside
        // it.
        QVERIFY(okno->OtworzNowaUmowe(okno, static_cast<std::int32_t>(idKlienta)));
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), ilePrzed + 1);
        QVERIFY(!sink->Wydruki.empty());

        // Every line of the preview, in its order, is a line of the print.
        std::vector<std::string> druk;
        for (const auto& w : sink->Wydruki) {
            for (const auto& strona : w.Strony) {
                for (const auto& l : strona.Tekst) {
                    // Trimmed, as the preview lines are, so only the text counts.
                    druk.push_back(QString::fromStdString(l).trimmed().toStdString());
                }
            }
        }
        std::size_t j = 0;
        int linii = 0;
        // Ordered match: j only moves forward, so each non-empty preview line must be found in the
        // print after the previous one. Blank preview lines are skipped.
        for (const QString& linia : podglad) {
            const std::string l = linia.trimmed().toStdString();
            if (l.empty()) {
                continue;
            }
            ++linii;
            while (j < druk.size() && druk[j] != l) {
                ++j;
            }
            QVERIFY2(j < druk.size(), ("missing in the print: " + l).c_str());
            ++j;
        }
        // More than 30 compared lines, so a near-empty preview cannot pass.
        QVERIFY(linii > 30);
        const auto numer = testy::Liczba(baza.Polaczenie, "SELECT Numer FROM Umowy WHERE ID_Umowy=(SELECT "
                                                          "MAX(ID_Umowy) FROM Umowy)");
        const std::string rok = std::to_string(DataZNumeruDnia(dzis).Rok);
        const QString tekst = podglad.join('\n');
        QVERIFY2(tekst.contains(QString::number(numer) + " / " + QString::fromStdString(rok)),
                 qPrintable(tekst));
        QVERIFY(tekst.contains(QString::fromUtf8("Pierścionek")));
        QVERIFY(tekst.contains(QString::fromUtf8("1500,00 zł")));
    }

    // A failure of the contract counts inside the save: its own message is the
    // only one, everything is rolled back and the program ends.
    void jedenKomunikatGdyLiczenieZawiedzie() {
        const int dzis = OstatniDzienGeneratora();
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        okno->Kontekst().TrybAdministratora = true;
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = static_cast<std::int32_t>(idKlienta);
        okno->Kontekst().Zegar = ZegarStaly(dzis);
        testy::TNawigacjaTestowa nawigacja;
        // The test stub stands in for the context's navigation while zastepstwo is held.
        const auto zastepstwo = nawigacja.Zastap(okno->Kontekst());
        // Refreshing the contract count fails with this message inside the save, which must then
        // roll back and end the program.
        nawigacja.Dzialanie.OdswiezIloscUmow = [&f] {
            platforma::PokazBlad(&f, "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
            return false;
        };
        const auto ilePrzed = testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy");
        const std::string bilans = "SELECT KwotaZamkniecia FROM Bilans WHERE Data=" + std::to_string(dzis);
        const auto zamknieciePrzed = testy::Liczba(baza.Polaczenie, bilans);
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            QVERIFY(DojdzDo(o, f.EditKwota));
            QTest::keyClicks(f.EditKwota, "250");
            QVERIFY(DojdzDo(o, f.MyComboBoxDataZwrotu));
            QTest::keyClick(f.MyComboBoxDataZwrotu, Qt::Key_End);
            QVERIFY(DojdzDo(o, f.EditOpis[0]));
            QTest::keyClicks(f.EditOpis[0], "Rower");
            // The only scripted answer, for the failure's own message.
            skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.");
            QTest::keyClick(o, Qt::Key_F2);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(platforma::CzyProgramKonczy());
        // Reset so that later tests do not run in a program marked as ending.
        platforma::ZresetujZakonczenie();
        // The save added no message of its own.
        QCOMPARE(skrypt::Pokazane().size(), 1);
        QVERIFY(!f.UmowaZapisana);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), ilePrzed);
        // Rolled back: no contract was added, and today's closing cash is untouched.
        QCOMPARE(testy::Liczba(baza.Polaczenie, bilans), zamknieciePrzed);
    }

    // The description lines' pop-up menu inserts its phrase at the caret of
    // the line it was opened on; CTRL+G empties the lines and goes to line 1.
    void menuOpisuICtrlG() {
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        okno->Kontekst().TrybAdministratora = true;
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = static_cast<std::int32_t>(idKlienta);
        okno->Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            Aktywuj(o);
            QVERIFY(DojdzDo(o, f.EditOpis[1]));
            QTest::keyClicks(f.EditOpis[1], "zloty");
            // The caret goes to the start of the line, so the phrase lands before zloty.
            QTest::keyClick(f.EditOpis[1], Qt::Key_Home);
            QMenu* menu = f.Edytor->Menu();
            // A keyboard-style context-menu event on the second line opens the edit's pop-up menu.
            QContextMenuEvent zdarzenie(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                        f.EditOpis[1]->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(f.EditOpis[1], &zdarzenie);
            QTRY_VERIFY(menu->isVisible());
            QAction* pierscionek = f.Edytor->Akcja("ActionPierscionek");
            QVERIFY(pierscionek->isEnabled());
            QVERIFY(f.Edytor->Akcja("ActionWyczysc")->isEnabled());
            testy::ZapiszZrzut(o, "nowa-umowa-menu-opisu");
            // The ring action is chosen by keys: it is made active, then Return is pressed.
            menu->setActiveAction(pierscionek);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!menu->isVisible());
            QCOMPARE(f.EditOpis[1]->text(), QString::fromUtf8("Pierścionek, zloty"));
            QTRY_VERIFY(f.EditOpis[1]->hasFocus());
            QVERIFY(pierscionek->isEnabled());
            // Leaving the lines disables the phrases again.
            QVERIFY(DojdzDo(o, f.MyComboBoxDataZwrotu));
            QVERIFY(!pierscionek->isEnabled());
            // CTRL+G from line 3: all four lines empty, the caret in line 1.
            f.Edytor->UstawLinie({"a", "b", "c", "d"});
            QVERIFY(DojdzDo(o, f.EditOpis[2]));
            // CTRL+G from the third line clears all four lines and returns to the first.
            QTest::keyClick(f.EditOpis[2], Qt::Key_G, Qt::ControlModifier);
            QVERIFY(OpisPusty(f.Edytor->Linie()));
            QVERIFY(f.EditOpis[0]->hasFocus());
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        platforma::PokazModalnie(&f);
    }

    // A wheel step moves the focused list's entry and sends no arrow key: the
    // next Down after it is a plain Down, which leaves the list when the
    // setting makes plain arrows move between the fields, or steps it on.
    void kolkoNaLiscieIStrzalka_data() {
        QTest::addColumn<bool>("przewijanieBezCTRL");
        QTest::newRow("strzałki przechodzą") << false;
        QTest::newRow("strzałki przewijają") << true;
    }
    void kolkoNaLiscieIStrzalka() {
        QFETCH(bool, przewijanieBezCTRL);
        // Written to the settings table before the form is built, and the handler checks that the
        // form read it.
        baza.Polaczenie.Wykonaj(std::string("UPDATE Stale SET PrzewijanieBezCTRL=") +
                                (przewijanieBezCTRL ? "1" : "0"));
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = static_cast<std::int32_t>(idKlienta);
        // Sends one wheel step at the widget's centre. In Qt's angle units, -120 is one notch down
        // and 120 one notch up.
        const auto kolko = [](QWidget* nad, int kat) {
            const QPointF punkt(nad->width() / 2.0, nad->height() / 2.0);
            QWheelEvent z(punkt, nad->mapToGlobal(punkt), QPoint(), QPoint(0, kat), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(nad, &z);
        };
        platforma::OczekujOkna([&](QDialog* o) {
            // More than 12 entries, so indexes 10 and 11 exist.
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 12);
            Aktywuj(o);
            QCOMPARE(f.Warunki().PrzewijanieBezCTRL, przewijanieBezCTRL);
            // An amount is entered first, so the fees in row 12 have a value that can change.
            f.EditKwota->setFocus();
            QTest::keyClicks(f.EditKwota, "500");
            TMyComboBox* lista = f.MyComboBoxDataZwrotu;
            lista->setFocus();
            QTRY_VERIFY(lista->hasFocus());
            lista->setCurrentIndex(10);
            const QString oplatyPrzed = f.DrawGridUmowa->item(12, 1)->text();
            // One notch down moves to index 11, and the focus stays on the list.
            kolko(lista, -120);
            QCOMPARE(lista->currentIndex(), 11);
            QVERIFY(lista->hasFocus());
            QVERIFY(f.DrawGridUmowa->item(12, 1)->text() != oplatyPrzed); // the fees follow
            kolko(lista, 120);
            QCOMPARE(lista->currentIndex(), 10);
            QCOMPARE(f.DrawGridUmowa->item(12, 1)->text(), oplatyPrzed);
            lista->setCurrentIndex(0);
            // At index 0, a notch up leaves the list where it is.
            kolko(lista, 120); // the first entry stays
            QCOMPARE(lista->currentIndex(), 0);
            kolko(lista, -120);
            QCOMPARE(lista->currentIndex(), 1);
            // A plain Down after the wheel: with the setting on, it steps the list to 2; with it
            // off, it moves the focus to the amount field and the list stays at 1.
            QTest::keyClick(lista, Qt::Key_Down);
            if (przewijanieBezCTRL) {
                QCOMPARE(lista->currentIndex(), 2);
                QVERIFY(lista->hasFocus());
            } else {
                QCOMPARE(lista->currentIndex(), 1);
                QVERIFY(f.EditKwota->hasFocus());
            }
            testy::ZapiszZrzut(o, "nowa-umowa-kolko");
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        platforma::PokazModalnie(&f);
    }

private:
    // Prepared once in initTestCase and removed in cleanupTestCase.
    testy::TStanowiskoTestowe stanowisko;
    // Database connection the workstation opens for each test, through which every query reads.
    TBaza baza;
    // Main window of the current test, set by init and cleared by cleanup.
    TKredanaMainForm* okno = nullptr;
};

KREDANA_TEST_QT(TestNowaUmowaOkno);

#include "TestNowaUmowaOkno.moc"
