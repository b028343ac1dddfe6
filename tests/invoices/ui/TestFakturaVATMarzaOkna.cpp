/*
 * Tests the VAT-margin invoice window by keys on a fresh base built by TBazaFaktur, whose context
 * has a fixed clock, so preview numbers, issue days and default terms are predictable. Each test
 * queues one handler with OczekujOkna, then PokazModalnie shows the window and that handler runs:
 * it activates the window, waits for CzyWczytano, presses keys and closes the window with Escape.
 * Dialogs opened from inside the window (confirmation, firm register, date entry, line editor) get
 * their handlers queued just before the key that opens them, and message boxes take their answers,
 * in order, from the script filled by DodajOdpowiedz. After the window closes, the base is queried
 * to prove what was stored or left untouched.
 */
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Zegar.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "invoices/ZapisFaktury.h"
#include "invoices/ui/uFakturaVATMarza.h"
#include "invoices/ui/uFakturaVATMarzaPozycja.h"
#include "invoices/ui/uFakturaVATMarzaSiatka.h"
#include "invoices/ui/uFirmy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

// The fixed today of every test; contract, sale and invoice days are set relative to it.
const int kDzis = NumerDnia(2024, 6, 10);
// The colour the window uses for what is not yet stored; stored data show black.
const QColor kZielony(0, 128, 0);

void Aktywuj(QWidget* okno) {
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QTRY_COMPARE(QApplication::activeWindow(), okno);
}

// Sends to the focused widget, or to the active window when nothing has focus; a null target fails
// the running test.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// The label colours are compared through the WindowText role of the palette.
QColor KolorTekstu(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Three VAT-margin sales (gold 12.5 g for 250 zł, a phone without mass for
// 99.99 zł, silver for 10 zł) of two contracts, one buyer firm, today
// 2024-06-10 and the point's firm configured.
struct TBazaFaktur : testy::TNowaBaza {
    // Base-class members are constructed first, so the base is ready when this context is built on
    // it and later passed to each window.
    TKontekstProgramu kontekst{baza};

    TBazaFaktur() {
        Utworz();
        // With a fixed clock the preview number, the issue day and the default term all follow
        // kDzis.
        kontekst.Zegar = ZegarStaly(kDzis);
        kontekst.Konfiguracja.FirmaNazwa = "Lombard Test Sp. z o.o.";
        kontekst.Konfiguracja.FirmaNazwa2 = "Oddział Radom";
        kontekst.Konfiguracja.FirmaUlica = "ul. Długa 1";
        kontekst.Konfiguracja.FirmaMiasto = "26-600 Radom";
        kontekst.Konfiguracja.FirmaNIP = "526-104-08-28";
        // On the empty base ids follow insert order: contracts 1 and 2, sales 1 and 2 on contract
        // 1, sale 3 on contract 2, which the tests use as plain ids.
        for (int umowa = 1; umowa <= 2; ++umowa) {
            Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, "
                    "RodzajPrzedmiotu, Masa, Opis) VALUES (1, " +
                    std::to_string(umowa) + ", 2024, " + std::to_string(kDzis - 90) + ", " +
                    std::to_string(kDzis - 60) + ", 100000000, 1, 1, 12500000, 'Obrączka')");
        }
        // Amounts and masses are stored scaled by a million: 250'000'000 shows as 250,00 and
        // 12'500'000 as 12,50, giving a unit price of 250 / 12.5 = 20,00.
        Sprzedaz(1, kDzis - 7, 250'000'000, 1, 12'500'000, "Obrączka\r\nzłota");
        // With mass -1 the window shows a quantity of 1, so this sale's unit price equals its
        // value of 99,99.
        Sprzedaz(1, kDzis - 6, 99'990'000, 4, -1, "Telefon");
        Sprzedaz(2, kDzis - 5, 10'000'000, 2, -1, "Łańcuszek");
        // The only firm gets id 1, which WybierzPierwszaFirme picks as the buyer.
        Wykonaj("INSERT INTO Firmy (Nazwa1, Nazwa2, Nazwa00, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, "
                "PESEL2, NIP, NIP2) VALUES ('Hurt-Złoto', 'Sp. z o.o.', '1', 'Długa 1', 'Kraków', '', 0, "
                "'', 0, '526-104-08-28', 5261040828)");
    }
    void Sprzedaz(int umowa, int dzien, std::int64_t kwota, int rodzaj, std::int64_t masa,
                  const std::string& opis) {
        // Data and DataCzas both take the day number; value and amount taken are equal.
        Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, RodzajZdarzenia, Data, DataCzas, Wartosc, KwotaPobrana, "
                "RodzajPrzedmiotu, Masa, Opis) VALUES (" +
                std::to_string(umowa) + ", 6, " + std::to_string(dzien) + ", " + std::to_string(dzien) +
                ", " + std::to_string(kwota) + ", " + std::to_string(kwota) + ", " + std::to_string(rodzaj) +
                ", " + std::to_string(masa) + ", '" + opis + "')");
    }
    // A stored invoice of sale 1 and then sale 2, paid in neither way.
    std::int32_t FakturaDwochSprzedazy() {
        // A new invoice is saved for sale 1, then a change adds the line for sale 2, so the base
        // holds one invoice with two stored lines and both sales linked.
        TNowaFaktura f;
        f.Dane.Nabywca_ID_Firmy = 1;
        f.DataWystawienia = kDzis;
        f.ID_Zdarzenia = 1;
        f.Sprzedawca.Nazwa = {"Lombard Stary"};
        TSprzedazDoFaktury s;
        s.Masa = 12'500'000;
        s.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        s.Opis = "Obrączka";
        f.Pozycja = PozycjaZeSprzedazy(s);
        const TWynikZapisuFaktury w = ZapiszNowaFakture(baza, f, kDzis);
        TZmianyFaktury z;
        z.Dane = f.Dane;
        // False keeps the buyer already stored with the invoice when the change is saved.
        z.Dane.ZmianaNabywcy = false;
        z.ID_Faktury = w.ID_Faktury;
        z.ID_Zdarzenia = 2;
        s.RodzajPrzedmiotu = TRodzajPrzedmiotu::Telefon;
        s.Opis = "Telefon";
        z.Pozycja = PozycjaZeSprzedazy(s);
        ZapiszZmianyFaktury(baza, z);
        // With the payment way cleared, the window opens with neither option chosen, as
        // zapisanaFakturaIUsuniecie expects.
        Wykonaj("UPDATE Faktury SET SposobPlatnosci=0");
        return w.ID_Faktury;
    }
    void Wykonaj(const std::string& sql) { baza.Polaczenie.Wykonaj(sql); }
    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
};

// Queues the Enter that accepts the transaction confirmation a save opens; it must be queued
// before the F2 that triggers it.
void Zatwierdz() {
    platforma::OczekujOkna([](QDialog* o) {
        QVERIFY(qobject_cast<TZatwierdzenieTransakcjiForm*>(o) != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        QTest::keyClick(o, Qt::Key_Return);
    });
}

// The register loads its list after showing, so Enter is pressed only once CzyWczytano holds; it
// then picks the highlighted firm. Queue this before the Insert that opens the register.
void WybierzPierwszaFirme() {
    platforma::OczekujOkna([](QDialog* o) {
        auto* r = qobject_cast<TFirmyForm*>(o);
        QVERIFY(r != nullptr);
        Aktywuj(r);
        QTRY_VERIFY(r->CzyWczytano());
        Klawisz(Qt::Key_Return);
    });
}

// The day text is captured by value because the handler runs after this function returns; each
// call answers one date dialog.
void PodajDate(const QString& dzien) {
    platforma::OczekujOkna([dzien](QDialog* o) {
        auto* d = qobject_cast<TDataForm*>(o);
        QVERIFY(d != nullptr);
        Aktywuj(d);
        QTRY_VERIFY(d->CzyWczytano());
        d->EditData->setText(dzien);
        Klawisz(Qt::Key_Return);
    });
}

} // namespace

// The invoice window driven by keys as a cashier uses it.
class TestFakturaVATMarzaOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    // Handlers a failed test left unused are cleared so they cannot take a later test's dialog.
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // A new invoice of one sale: green, numbered by preview, refused until a
    // buyer is chosen and the term reads, then stored with its line and link
    // and shown again as a stored invoice.
    void nowaFakturaZeSprzedazy() {
        TBazaFaktur t;
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Zdarzenia = 1;
        QCOMPARE(okno.windowTitle(), QString("Kredana - Faktura VAT-Marża v2.08"));
        // Answers in order: the refusal without a buyer, the refusal for the unreadable term, then
        // the report after the save.
        skrypt::DodajOdpowiedz("Nie ustawiono danych nabywcy faktury.");
        skrypt::DodajOdpowiedz("Niepoprawnie wpisano termin płatności.");
        skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
        // Runs when PokazModalnie below shows the window.
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            // A preview number: number 1 of the month for the fixed day, in green as nothing is
            // stored yet.
            QCOMPARE(okno.LabelNrInfo->text(),
                     QString("FAKTURA VAT-MARŻA NR: 1/06/2024  Z DNIA: 2024-06-10"));
            QCOMPARE(KolorTekstu(okno.LabelNrInfo), kZielony);
            QCOMPARE(okno.MemoSprzedawca->toPlainText(),
                     QString("Lombard Test Sp. z o.o.\nOddział Radom\nul. Długa 1\n26-600 Radom\nNIP: "
                             "526-104-08-28"));
            QCOMPARE(okno.ListaPozycji.size(), std::size_t(1));
            QCOMPARE(okno.ListaPozycji[0].IloscMasaTekst, std::string("12,50"));
            QCOMPARE(okno.ListaPozycji[0].CenaJednostkowaTekst, std::string("20,00"));
            QCOMPARE(okno.DrawGridPozycje->Suma(), QString("250,00"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(okno.DrawGridPozycje));
            // With a single line there is nothing to remove.
            QVERIFY(!okno.CzyUsuwanieDostepne());
            QCOMPARE(okno.EditTerminPlatnosci->text(), QString("2024-06-10"));
            testy::ZapiszZrzut(&okno, "faktura-nowa");
            Klawisz(Qt::Key_F2); // no buyer
            // The term is spoiled now, so the second F2 can fail only on it once a buyer exists.
            okno.EditTerminPlatnosci->setText("2024-06");
            WybierzPierwszaFirme();
            Klawisz(Qt::Key_Insert);
            QCOMPARE(okno.Nabywca_ID_Firmy, 1);
            QVERIFY(okno.MemoNabywca->toPlainText().startsWith("Hurt-Złoto\nSp. z o.o."));
            QCOMPARE(KolorTekstu(okno.LabelNabywca), kZielony);
            Klawisz(Qt::Key_F2); // the term does not read
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(okno.EditTerminPlatnosci));
            okno.EditTerminPlatnosci->setText("2024-06-24");
            // Neither refusal wrote an invoice.
            QCOMPARE(t.Liczba("SELECT COUNT(*) FROM Faktury"), 0);
            // Queued before F2, since the save asks for confirmation.
            Zatwierdz();
            Klawisz(Qt::Key_F2);
            QCOMPARE(okno.ID_Faktury, 1);
            QVERIFY(okno.Zapisano);
            QCOMPARE(KolorTekstu(okno.LabelNrInfo), QColor(Qt::black));
            QCOMPARE(KolorTekstu(okno.LabelNabywca), QColor(Qt::black));
            // After the save the line counts as stored and the issue day can no longer be changed.
            QVERIFY(okno.ListaPozycji[0].Zapisana());
            QVERIFY(!okno.CzyZmianaDatyDostepna());
            testy::ZapiszZrzut(&okno, "faktura-zapisana");
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
        QCOMPARE(t.Liczba("SELECT Numer FROM Faktury"), 1);
        // The term is stored as its day number.
        QCOMPARE(t.Liczba("SELECT TerminPlatnosci FROM Faktury"), NumerDnia(2024, 6, 24));
        QCOMPARE(t.Liczba("SELECT KwotaSprzedazy FROM Faktury"), 250'000'000);
        QCOMPARE(t.Liczba("SELECT COUNT(*) FROM PozycjeFaktury WHERE ID_Faktury=1"), 1);
        QCOMPARE(t.Liczba("SELECT ID_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=1"), 1);
        // The seller's name lines are stored joined by CRLF, each line ended.
        QCOMPARE(testy::Tekst(t.baza.Polaczenie, "SELECT Sprzedawca_Nazwa FROM Faktury"),
                 std::string("Lombard Test Sp. z o.o.\r\nOddział Radom\r\n"));
    }

    // A stored invoice with a sale being added: black, its buyer kept, no
    // payment way refused; DEL removes a stored line and keeps the green one.
    void zapisanaFakturaIUsuniecie() {
        TBazaFaktur t;
        // Sale 3 is not on the invoice, so the window lists two stored lines plus it as the line
        // being added.
        const std::int32_t id = t.FakturaDwochSprzedazy();
        QVERIFY(id > 0);
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Faktury = id;
        okno.ID_Zdarzenia = 3;
        skrypt::DodajOdpowiedz("Nie wybrano sposobu płatności.");
        skrypt::DodajOdpowiedz("Czy usunąć Obrączka z tej faktury ?", Odpowiedz::Nie);
        skrypt::DodajOdpowiedz("Czy usunąć Obrączka z tej faktury ?", Odpowiedz::Tak);
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            QCOMPARE(KolorTekstu(okno.LabelNrInfo), QColor(Qt::black));
            QVERIFY(!okno.ZmianaNabywcy);
            QCOMPARE(KolorTekstu(okno.LabelNabywca), QColor(Qt::black));
            QCOMPARE(okno.MemoSprzedawca->toPlainText(), QString("Lombard Stary"));
            QCOMPARE(okno.ListaPozycji.size(), std::size_t(3));
            QVERIFY(!okno.ListaPozycji[2].Zapisana());
            QCOMPARE(okno.DrawGridPozycje->WybranyWiersz(), 2); // the line being added
            QVERIFY(!okno.CzyZmianaDatyDostepna());
            QVERIFY(okno.CzyUsuwanieDostepne());
            QVERIFY(!okno.RadioButtonGotowka->isChecked() && !okno.RadioButtonPrzelew->isChecked());
            Klawisz(Qt::Key_F2);
            Klawisz(Qt::Key_Delete); // the green line cannot be removed: no question
            okno.DrawGridPozycje->WybierzWiersz(0);
            Klawisz(Qt::Key_Delete); // answered No
            QCOMPARE(okno.ListaPozycji.size(), std::size_t(3));
            // Removing a stored line writes at once: Zapisano turns true and the sale of that line
            // loses its invoice link.
            Klawisz(Qt::Key_Delete);
            QCOMPARE(okno.ListaPozycji.size(), std::size_t(2));
            QVERIFY(okno.Zapisano);
            QCOMPARE(okno.DrawGridPozycje->WybranyWiersz(), 0); // the line that followed
            QVERIFY(!okno.ListaPozycji[1].Zapisana());
            // The lines left hold 99,99 + 10,00 = 109,99.
            QCOMPARE(okno.DrawGridPozycje->Suma(), QString("109,99"));
            QVERIFY(!okno.CzyUsuwanieDostepne()); // one stored line left
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
        // Only sale 2 stays on the invoice; sale 3 was never stored, as the window was left by
        // Escape.
        QCOMPARE(t.Liczba("SELECT KwotaSprzedazy FROM Faktury"), 99'990'000);
        QCOMPARE(t.Liczba("SELECT ID_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=1"), 0);
        QCOMPARE(t.Liczba("SELECT ID_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=3"), 0);
    }

    // CTRL+D: a day with a later invoice in its month is refused and asked
    // again; a later day of last month is taken with that month's number.
    void zmianaDaty() {
        TBazaFaktur t;
        // An invoice late in the previous month already holds that month's number 1.
        t.Wykonaj("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj) VALUES (1, " +
                  std::to_string(NumerDnia(2024, 5, 20)) + ", 1, 2)");
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Zdarzenia = 1;
        skrypt::DodajOdpowiedz("w późniejszym terminie od podanej daty");
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            QVERIFY(okno.CzyZmianaDatyDostepna());
            // Two date dialogs are queued: the first day falls before the existing invoice and is
            // refused, so the window asks again and takes the second, which falls after it.
            PodajDate("2024-05-03");
            PodajDate("2024-05-25");
            Klawisz(Qt::Key_D, Qt::ControlModifier);
            // That month already has number 1, so the invoice gets 2; the payment term stays on
            // today.
            QCOMPARE(okno.LabelNrInfo->text(),
                     QString("FAKTURA VAT-MARŻA NR: 2/05/2024  Z DNIA: 2024-05-25"));
            QCOMPARE(okno.EditTerminPlatnosci->text(), QString("2024-06-10"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(okno.DrawGridPozycje));
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
        // Only the invoice inserted above is in the base; Escape stored nothing.
        QCOMPARE(t.Liczba("SELECT COUNT(*) FROM Faktury"), 1);
    }

    // With a main password set, cashier login being off does not grant the
    // issue-day change.
    void zmianaDatyBezPrawa() {
        TBazaFaktur t;
        // Cashier login is switched off and a main password is stored encoded; with both, the
        // window must deny the date change.
        t.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
        {
            TZapytanie q(t.baza.Polaczenie);
            q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
            q.Ustaw(":par_SET4", ZakodujDoBazy("Szef"));
            q.Wykonaj();
        }
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Zdarzenia = 1;
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            QVERIFY(!okno.CzyZmianaDatyDostepna());
            Klawisz(Qt::Key_D, Qt::ControlModifier); // no date dialog
            // No date dialog may open; nothing was queued, so the count stays zero.
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
    }

    // Enter on a line opens the line editor: a line not yet stored takes back
    // what the editor hands over, a stored one is read again from the base.
    void edytorPozycji() {
        TBazaFaktur t;
        const std::int32_t id = t.FakturaDwochSprzedazy();
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Faktury = id;
        okno.ID_Zdarzenia = 3;
        // The window opens with the row of this stored line selected.
        okno.ID_Pozycji_Faktury = 2;
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            QCOMPARE(okno.DrawGridPozycje->WybranyWiersz(), 1); // the line asked for
            platforma::OczekujOkna([&](QDialog* o) {
                auto* e = qobject_cast<TFakturaVATMarzaPozycjaForm*>(o);
                QVERIFY(e != nullptr);
                QCOMPARE(e->ID_Pozycji_Faktury, 2);
                // Instead of typing in the editor, the handler changes the stored row in the base
                // and marks the editor saved; the window must then read the line again.
                t.Wykonaj("UPDATE PozycjeFaktury SET Opis='Smartfon\r\nczarny\r\n\r\n', IloscMasa=2000000 "
                          "WHERE ID_Pozycji_Faktury=2");
                e->Zapisano = true;
                e->reject();
            });
            Klawisz(Qt::Key_Return);
            QCOMPARE(okno.ListaPozycji[1].OpisLinia2, std::string("czarny"));
            // Value 99,99 over quantity 2 is 49,995, shown as 50,00.
            QCOMPARE(okno.ListaPozycji[1].IloscMasaTekst, std::string("2"));
            QCOMPARE(okno.ListaPozycji[1].CenaJednostkowaTekst,
                     std::string("50,00")); // 49.995 rounds half up
            QVERIFY(!okno.Zapisano);
            // Row 2 is sale 3, not yet stored: the editor gets id 0 with the sale's description
            // and value.
            okno.DrawGridPozycje->WybierzWiersz(2);
            platforma::OczekujOkna([&](QDialog* o) {
                auto* e = qobject_cast<TFakturaVATMarzaPozycjaForm*>(o);
                QVERIFY(e != nullptr);
                QCOMPARE(e->ID_Pozycji_Faktury, 0);
                QCOMPARE(e->OpisLinia1, std::string("Łańcuszek"));
                QCOMPARE(e->Wartosc, TKwota{10'000'000});
                e->OpisLinia2 = "próba 925, długość pięćdziesiąt centymetrów";
                e->Jednostka = TJednostka::Sztuka;
                e->IloscMasa = 1'000'000;
                e->Zapisano = true;
                e->reject();
            });
            Klawisz(Qt::Key_Return);
            // A line not yet stored takes the editor's lines back uncut.
            QCOMPARE(okno.ListaPozycji[2].Opis,
                     std::string("Łańcuszek\r\npróba 925, długość pięćdziesiąt centymetrów\r\n\r\n"));
            QCOMPARE(okno.ListaPozycji[2].JednostkaTekst, std::string("szt."));
            // Still two stored lines: the editor's values went only into the window's list.
            QCOMPARE(t.Liczba("SELECT COUNT(*) FROM PozycjeFaktury"), 2);
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
    }

    // ESC stores nothing, and does nothing while the window is locked.
    void escapeNicNieZapisuje() {
        TBazaFaktur t;
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Zdarzenia = 2;
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            // Sale 2 has no mass, so the line shows quantity 1 and a unit price equal to its
            // value.
            QCOMPARE(okno.ListaPozycji[0].IloscMasaTekst, std::string("1"));
            QCOMPARE(okno.ListaPozycji[0].CenaJednostkowaTekst, std::string("99,99"));
            WybierzPierwszaFirme();
            Klawisz(Qt::Key_Insert);
            // While locked, Escape is ignored; once unlocked it closes the window without saving,
            // although a buyer was chosen.
            okno.ZablokujOkno(true);
            Klawisz(Qt::Key_Escape);
            QVERIFY(okno.isVisible());
            okno.ZablokujOkno(false);
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
        QVERIFY(!okno.Zapisano);
        QCOMPARE(t.Liczba("SELECT COUNT(*) FROM Faktury"), 0);
        // Sale 2 stays without an invoice.
        QCOMPARE(t.Liczba("SELECT ID_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=2"), 0);
    }

    // A stored invoice whose buyer firm is deleted in the register keeps its
    // own copy of the buyer when the register is left by ESC: the block stays
    // black and the invoice saves.
    void usunietaFirmaZapisanejFaktury() {
        TBazaFaktur t;
        const std::int32_t id = t.FakturaDwochSprzedazy();
        // The term is set to today so the save is not refused for it.
        t.Wykonaj("UPDATE Faktury SET TerminPlatnosci=" + std::to_string(kDzis));
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Faktury = id;
        // Yes to deleting the firm in the register, then the report after the save.
        skrypt::DodajOdpowiedz("Czy usunąć firmę: Hurt-Złoto Sp. z o.o. ?", Odpowiedz::Tak);
        skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            const QString blok = okno.MemoNabywca->toPlainText();
            QVERIFY(blok.startsWith(QString::fromUtf8("Hurt-Złoto")));
            // The register deletes its only firm and is left by Escape without choosing one.
            platforma::OczekujOkna([](QDialog* o) {
                auto* r = qobject_cast<TFirmyForm*>(o);
                QVERIFY(r != nullptr);
                Aktywuj(r);
                QTRY_VERIFY(r->CzyWczytano());
                QCOMPARE(r->ListaFirm.size(), std::size_t(1));
                Klawisz(Qt::Key_Delete);
                QVERIFY(r->ListaFirm.empty());
                Klawisz(Qt::Key_Escape);
            });
            Klawisz(Qt::Key_Insert);
            QCOMPARE(t.Liczba("SELECT COUNT(*) FROM Firmy"), 0);
            // The buyer id and block come from the stored invoice, although the firm row is gone.
            QCOMPARE(okno.Nabywca_ID_Firmy, 1);
            QVERIFY(!okno.ZmianaNabywcy);
            QCOMPARE(okno.MemoNabywca->toPlainText(), blok);
            QCOMPARE(KolorTekstu(okno.LabelNabywca), QColor(Qt::black));
            // Pressed before the save; the base then holds 1 in SposobPlatnosci, as checked below.
            Klawisz(Qt::Key_F5);
            Zatwierdz();
            Klawisz(Qt::Key_F2);
            QVERIFY(okno.Zapisano);
            QCOMPARE(okno.MemoNabywca->toPlainText(), blok);
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
        QCOMPARE(t.Liczba("SELECT SposobPlatnosci FROM Faktury"), 1);
        QCOMPARE(t.Liczba("SELECT Nabywca_ID_Firmy FROM Faktury"), 1);
        // The buyer name and tax id copied into the invoice remain after the firm is deleted.
        QCOMPARE(testy::Tekst(t.baza.Polaczenie, "SELECT Nabywca_Nazwa1 || '|' || Nabywca_NIP FROM Faktury"),
                 std::string("Hurt-Złoto|526-104-08-28"));
    }

    // A buyer deleted in the register while chosen: the save refuses and the
    // window drops the buyer.
    void usunietyNabywca() {
        TBazaFaktur t;
        TFakturaVATMarzaForm okno(t.kontekst);
        okno.ID_Zdarzenia = 1;
        skrypt::DodajOdpowiedz("Nie ustawiono danych nabywcy faktury.");
        platforma::OczekujOkna([&](QDialog*) {
            Aktywuj(&okno);
            QTRY_VERIFY(okno.CzyWczytano());
            WybierzPierwszaFirme();
            Klawisz(Qt::Key_Insert);
            // The chosen firm is deleted in the base while the window still shows it as the buyer.
            t.Wykonaj("DELETE FROM Firmy");
            Zatwierdz();
            Klawisz(Qt::Key_F2);
            // After the refusal the window drops the buyer, marks it changed, clears the block and
            // is not left locked.
            QCOMPARE(okno.Nabywca_ID_Firmy, 0);
            QVERIFY(okno.ZmianaNabywcy);
            QVERIFY(okno.MemoNabywca->toPlainText().isEmpty());
            QVERIFY(!okno.CzyZablokowane());
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&okno);
        // The refused save wrote no invoice.
        QCOMPARE(t.Liczba("SELECT COUNT(*) FROM Faktury"), 0);
    }
};

KREDANA_TEST_QT(TestFakturaVATMarzaOkna);
#include "TestFakturaVATMarzaOkna.moc"
