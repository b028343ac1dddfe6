/*
 * Follows one KP deposit across the cash-desk windows, pressing keys as a cashier would. Enter on
 * the balance's KP row opens the slip window, where 25 zł is typed and saved with F3 through the
 * transaction confirmation. Then the voucher must be printed once, the balance must show the new
 * KP total, and F1 must open the day view listing the slip. Modal dialogs are handled by callbacks
 * queued with platforma::OczekujOkna before the key that opens them. A callback queued inside
 * another serves the dialog that one opens. IloscOczekiwanychOkien at zero shows every queued
 * callback was used.
 */
#include "cash/BilansOkresu.h"
#include "cash/ui/UslugiBilansu.h"
#include "cash/ui/uBilans.h"
#include "cash/ui/uBilansDzien.h"
#include "cash/ui/uKPKW.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Zegar.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace kredana;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);

// Sends the key to whichever widget has focus, as a real keypress would.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), klawisz, modyfikatory);
}

// A window a handler was given is closed when the handler ends, whatever
// check failed in it, so a failure never leaves the test waiting.
struct TZamknijNaKoniec {
    // Not owned; it must be non-null for the whole handler.
    QDialog* okno;
    ~TZamknijNaKoniec() {
        // reject ends the dialog's modal loop, so the key press that opened it returns.
        if (okno->isVisible())
            okno->reject();
    }
};

} // namespace

// The cash desk walked by keys through the windows as they are linked for
// the program: the balance, Enter on "Wejścia do kasy - KP", a slip typed
// and saved with its voucher, the balance recomputed, F1 and the day view
// showing the slip.
class TestKasaPrzejscie : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    // Drops callbacks a failed test left queued, so they never meet the next test's dialogs.
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    void slipOdBilansuDoWidokuDnia() {
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        testy::TNowaBaza& nowa = stanowisko.nowa;
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 1;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        const auto wykonaj = [&](const std::string& sql) {
            TZapytanie w(nowa.baza.Polaczenie);
            w.Dodaj(sql);
            w.Wykonaj();
        };
        wykonaj("DELETE FROM Kasjerzy");
        // The book holds only today, opening and closing at 100 zł.
        wykonaj("DELETE FROM Bilans");
        wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(kDzis) +
                ", 100000000, 100000000)");
        {
            TZapytanie q(nowa.baza.Polaczenie);
            // Anna, with an empty password, is the only cashier.
            q.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES "
                    "(1, :par_Kasjer, :par_Klucz, :par_Haslo, :par_Inne, '', '')");
            q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna"));
            q.Ustaw(":par_Klucz", KluczSortowania("Anna"));
            q.Ustaw(":par_Haslo", ZapisHasla(""));
            q.Ustaw(":par_Inne", ZakodujDoBazy("1"));
            q.Wykonaj();
        }
        // Collects everything printed while it lives, for the voucher check below.
        testy::TSinkTestowy sink;

        TBilansForm bilans(kontekst);
        bilans.Uslugi = UslugiBilansuKasy(kontekst);
        bilans.show();
        bilans.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&bilans));
        QTRY_VERIFY(bilans.CzyWynikPokazany());
        // No slips yet, so the KP row shows 0,00 zł.
        QCOMPARE(bilans.DrawGridBilans->item(kWierszKP, 1)->text(), QString::fromUtf8("0,00 zł"));
        testy::ZapiszZrzut(&bilans, "kasa-1-bilans");

        // Set inside the callback; checking it afterwards proves the slip window really opened.
        bool slip = false;
        platforma::OczekujOkna([&](QDialog* d) {
            TZamknijNaKoniec zamknij{d};
            auto* kpkw = qobject_cast<TKPKWForm*>(d);
            QVERIFY(kpkw != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Typing 25 gives 25 zł, and Return leaves the amount field before the comment is
            // typed.
            QTest::keyClicks(kpkw->EditKwota, "25");
            QTest::keyClick(kpkw->EditKwota, Qt::Key_Return);
            testy::Wpisz(kpkw->EditKomentarz, "Wpłata na zmianę");
            testy::ZapiszZrzut(d, "kasa-2-kpkw");
            // The confirmation without receipt or card boxes: Enter confirms.
            platforma::OczekujOkna([&](QDialog* z) {
                TZamknijNaKoniec zamknijZ{z};
                QVERIFY(qobject_cast<TZatwierdzenieTransakcjiForm*>(z) != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(z));
                QTest::keyClick(z, Qt::Key_Return);
            });
            QTest::keyClick(d, Qt::Key_F3);
            slip = true;
            // Escape goes to the focused widget, which closes the slip window.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        bilans.DrawGridBilans->setCurrentCell(kWierszKP, 0);
        bilans.DrawGridBilans->setFocus();
        // Enter on the focused KP row opens the slip window. The call returns only after that
        // modal window has closed.
        Klawisz(Qt::Key_Return);
        QVERIFY(slip);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);

        // Booked today, its voucher printed once, the balance recomputed.
        QCOMPARE(
            testy::Liczba(nowa.baza.Polaczenie, "SELECT KP FROM Bilans WHERE Data=" + std::to_string(kDzis)),
            std::int64_t{25'000000});
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Potwierdzenie KP"));
        // QTRY allows the balance to recompute after the slip window closes.
        QTRY_COMPARE(bilans.DrawGridBilans->item(kWierszKP, 1)->text(), QString::fromUtf8("25,00 zł"));
        testy::ZapiszZrzut(&bilans, "kasa-3-bilans-po-wplacie");

        // F1: the day view lists the slip.
        bool dzien = false;
        platforma::OczekujOkna([&](QDialog* d) {
            TZamknijNaKoniec zamknij{d};
            auto* widok = qobject_cast<TBilansDzienForm*>(d);
            QVERIFY(widok != nullptr);
            // The day view loads its rows, so QTRY waits for the single KP row; its income column
            // holds the 25 zł.
            QTRY_COMPARE(widok->Dane().Wiersze.size(), std::size_t(1));
            QCOMPARE(widok->Dane().Wiersze[0].RodzajZdarzenia, TRodzajZdarzenia::KP);
            QCOMPARE(widok->Dane().Wiersze[0].Kwoty.Przychod.value_or(0), TKwota{25'000000});
            testy::ZapiszZrzut(d, "kasa-4-dzien");
            dzien = true;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // F1 goes to the focused widget, so the grid takes focus first.
        bilans.DrawGridBilans->setFocus();
        Klawisz(Qt::Key_F1);
        QVERIFY(dzien);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
    }
};

KREDANA_TEST_QT(TestKasaPrzejscie);
#include "TestKasaPrzejscie.moc"
