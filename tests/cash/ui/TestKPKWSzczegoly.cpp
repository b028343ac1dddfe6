/*
 * Drives the KP slip list window and the slip edit window through keys and scripted message-box
 * answers, then checks the database and the cash book. TStanowisko builds a workstation on a test
 * database with three cash-book days, cashier login on and two cashiers. Its Slip helper books a
 * KP slip and carries the amount into that day's totals and into every later day's balances. The
 * free Lista and Slip functions open the two windows on that workstation. Slip replaces the
 * confirmation, password and print hooks, so no real dialog appears. init and cleanup start and
 * finish the answer script and set and reset the password delay and the program's end state around
 * each test.
 */
#include "cash/ui/uEdycjaKPKW.h"
#include "cash/ui/uKPKWSzczegoly.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/MyComboBox.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

// The day every test treats as today: the workstation clock stands at noon of it (kDzis + 0.5),
// and slips are dated relative to it.
const int kDzis = NumerDnia(2024, 6, 10);

// Three days of cash book at 1000 zł, cashier login on with a main password:
// Anna (KP, logged in, rights as the test sets) and Bogdan (KP, password
// "tajne").
struct TStanowisko : testy::TStanowiskoOkna {
    TStanowisko() : TStanowiskoOkna(kDzis + 0.5) {
        // If the base workstation could not build its context, construction stops here and each
        // test's QVERIFY(s.kontekst) reports it, instead of the code below dereferencing a null
        // context.
        if (!kontekst) {
            return;
        }
        // Anna, ID 1, is the logged-in cashier, so her rights decide what the windows allow.
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 1;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        // Clears existing cashiers so only the two inserted below exist.
        Wykonaj("DELETE FROM Kasjerzy");
        Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        TZapytanie h(nowa.baza.Polaczenie);
        // The main password goes into SET4, encoded with ZakodujDoBazy like the other stored text.
        h.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        h.Ustaw(":par_SET4", ZakodujDoBazy("Szef"));
        h.Wykonaj();
        // Book rows for kDzis-2 to kDzis, each opening and closing at 1000000000. Amounts are in
        // millionths of a złoty: 1000000000 is 1000 zł, and 50'000000 is 50 zł.
        for (int d = kDzis - 2; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 1000000000, 1000000000)");
        }
        Kasjer(1, "Anna", "");
        Kasjer(2, "Bogdan", "tajne");
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(nowa.baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // INSERT OR REPLACE lets a test call this again for the same ID to change a cashier's rights;
    // DeletingUnderRight35 takes right 35 away that way. Inne stores the KP role, Inne1 the given
    // rights (none by default) and Inne2 an empty rights set.
    void Kasjer(int id, const std::string& nazwa, const std::string& haslo, std::int64_t prawa = 0) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES "
                "(:par_ID, :par_Kasjer, :par_Klucz, :par_Haslo, :par_Inne, :par_Inne1, :par_Inne2)");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Kasjer", ZakodujDoBazy(nazwa));
        q.Ustaw(":par_Klucz", KluczSortowania(nazwa));
        q.Ustaw(":par_Haslo", ZapisHasla(haslo));
        q.Ustaw(":par_Inne", ZakodujDoBazy(RoleNaTekst(kRolaKP)));
        q.Ustaw(":par_Inne1", ZakodujDoBazy(PrawaNaTekst(prawa)));
        q.Ustaw(":par_Inne2", ZakodujDoBazy(PrawaNaTekst(0)));
        q.Wykonaj();
    }

    // A KP slip booked as a new slip books it.
    std::int32_t Slip(int dzien, TKwota kwota, int kasjer, const std::string& komentarz) {
        TZapytanie q(nowa.baza.Polaczenie);
        // Kolejny is one past the day's highest sequence number (1 on an empty day) and NumerKPKW
        // one past the count of all events. The slip is timed at noon of its day, and the
        // cashier's name is copied from Kasjerzy.
        q.Dodaj(
            "INSERT INTO Zdarzenia (Kolejny, Data, DataCzas, RodzajZdarzenia, KPKW, NumerKPKW, Wartosc, "
            "ID_Kasjera, Kasjer, Komentarz) VALUES ((SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE "
            "Data=:par_Data), :par_Data, :par_Data + 0.5, 21, 1, (SELECT COUNT(*)+1 FROM Zdarzenia), "
            ":par_Wartosc, :par_Kasjer, (SELECT Kasjer FROM Kasjerzy WHERE ID_Kasjera=:par_Kasjer), "
            ":par_Komentarz)");
        q.Ustaw(":par_Data", dzien);
        q.Ustaw(":par_Wartosc", kwota);
        q.Ustaw(":par_Kasjer", kasjer);
        q.Ustaw(":par_Komentarz", komentarz);
        q.Wykonaj();
        // The slip's own day gains the amount in KP and in its closing balance.
        Wykonaj("UPDATE Bilans SET KP=KP+" + std::to_string(kwota) + ", KwotaZamkniecia=KwotaZamkniecia+" +
                std::to_string(kwota) + " WHERE Data=" + std::to_string(dzien));
        // Every later day's opening and closing balance rise as well, keeping the book continuous.
        // Example: a 50 zł slip on kDzis-1 makes that day close at 1050 zł and makes kDzis open
        // and close at 1050 zł.
        Wykonaj("UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia+" + std::to_string(kwota) +
                ", KwotaZamkniecia=KwotaZamkniecia+" + std::to_string(kwota) + " WHERE Data>" +
                std::to_string(dzien));
        // Takes the highest ID_Zdarzenia as the ID of the slip just inserted.
        return static_cast<std::int32_t>(Liczba("SELECT MAX(ID_Zdarzenia) FROM Zdarzenia"));
    }

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(nowa.baza.Polaczenie, sql); }
};

// UstawOkres is called after Filtr and both days are set, so the period it sets up uses them.
std::unique_ptr<TKPKWSzczegolyForm> Lista(TStanowisko& s, std::int32_t filtr) {
    auto o = std::make_unique<TKPKWSzczegolyForm>(*s.kontekst);
    o->Filtr = filtr;
    o->PierwszyDzien = kDzis - 2;
    o->OstatniDzien = kDzis;
    o->UstawOkres();
    o->show();
    (void)QTest::qWaitForWindowExposed(o.get());
    return o;
}

// The password hook captures hasla and haslo by reference. It counts each call and returns haslo
// as it is at that moment, so a test can flip haslo between two saves. Both variables must outlive
// the returned window.
std::unique_ptr<TEdycjaKPKWForm> Slip(TStanowisko& s, std::int32_t id, int& hasla, bool& haslo) {
    auto o = std::make_unique<TEdycjaKPKWForm>(*s.kontekst);
    o->UstawTryb(TKPKW::KP, id, false);
    o->ZatwierdzTransakcje = [](QWidget*) { return true; };
    o->HasloKasjera = [&](QWidget*, std::int32_t) {
        ++hasla;
        return haslo;
    };
    o->WydrukZdarzenia = [](QWidget*, std::int32_t, bool) {};
    o->show();
    (void)QTest::qWaitForWindowExposed(o.get());
    return o;
}

} // namespace

// The slip list and the slip window, used as a cashier would.
class TestKPKWSzczegoly : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // Each test runs with the smallest password limits and no password delay.
    void init() {
        odpowiedzi.Rozpocznij();
        UstawNajmniejszeLimityHasel();
        UstawOpoznienieHasla([](int) { return 0; });
    }
    // Restores the delay and the end state before closing the script, so the next test starts
    // clean.
    void cleanup() {
        UstawOpoznienieHasla({});
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // Under right 35 only the own latest slip of today goes, after a question
    // whose default is No; the neighbour is selected after.
    void DeletingUnderRight35() {
        // Anna gets right 35. Her slips are 50 zł yesterday and 20 zł this morning; Bogdan's 5 zł
        // slip is booked today after hers.
        TStanowisko s;
        QVERIFY(s.kontekst);
        s.Kasjer(1, "Anna", "", BitPrawa(TPrawoKasjera::EdycjaUsuwanieWlasnychKPKW));
        s.Slip(kDzis - 1, 50'000000, 1, "wczoraj");
        s.Slip(kDzis, 20'000000, 1, "rano");
        s.Slip(kDzis, 5'000000, 2, "Bogdana");
        auto o = Lista(s, 1);
        QVERIFY(o->windowTitle().startsWith("Kredana - Szczegóły wejścia do kasy - KP v"));
        QCOMPARE(o->GroupBoxSzczegoly->title(),
                 QString("  Szczegóły wejścia do kasy - KP w dniach: 2024-06-08  -  2024-06-10  "));
        // Two rows totalling 70,00 zł, the 50 and 20 zł slips; the selection starts on the last
        // row.
        QCOMPARE(o->DrawGridKPKWSzczegoly->Model()->rowCount(), 2);
        QCOMPARE(o->LabelRazem->text(), QString("70,00 zł"));
        QCOMPARE(o->DrawGridKPKWSzczegoly->WybranyWiersz(), 1);

        // Each DodajOdpowiedz queues the message the next Delete must show. Row 1 is refused
        // because another KP slip follows it that day; row 0 is refused because it is from
        // yesterday.
        skrypt::DodajOdpowiedz("Powód: Operacja nie jest ostatnią operacją tego typu.");
        QTest::keyClick(o.get(), Qt::Key_Delete);
        o->DrawGridKPKWSzczegoly->WybierzWiersz(0);
        skrypt::DodajOdpowiedz("Powód: Operacja była wykonana w innym dniu.");
        QTest::keyClick(o.get(), Qt::Key_Delete);

        // A 7 zł slip becomes Anna's latest of today. Wczytaj reloads the grid, so it appears as
        // row 2.
        s.Slip(kDzis, 7'000000, 1, "popołudnie");
        o->Wczytaj();
        testy::ZapiszZrzut(o.get(), "kpkw_szczegoly");
        {
            // The test sink collects prints. F3 must print one report whose last line is a rule of
            // 99 dashes and whose second-last line names Anna as its printer.
            testy::TSinkTestowy sink;
            QTest::keyClick(o.get(), Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QVERIFY(QString::fromStdString(sink->Wydruki[0].Tytul).contains("Raport KP"));
            QCOMPARE(o->Raport.back(), " " + std::string(99, '-'));
            QVERIFY(o->Raport[o->Raport.size() - 2].starts_with("| Raport wydrukował: Anna "));
        }
        QCOMPARE(o->DrawGridKPKWSzczegoly->WybranyWiersz(), 2);
        // Enter takes the question's default answer, No, so all four events remain.
        skrypt::DodajEnter("Czy usunąć zaznaczoną operację ?");
        QTest::keyClick(o.get(), Qt::Key_Delete);
        QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Zdarzenia"), 4);
        skrypt::DodajOdpowiedz("Czy usunąć zaznaczoną operację ?", Odpowiedz::Tak);
        QTest::keyClick(o.get(), Qt::Key_Delete);
        QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Zdarzenia"), 3);
        // After the 7 zł slip goes, today's KP falls back to 25 zł: Anna's 20 plus Bogdan's 5.
        QCOMPARE(s.Liczba("SELECT KP FROM Bilans WHERE Data=" + std::to_string(kDzis)), 25'000000);
        QVERIFY(o->Zmieniono);
        // The selection moves to the neighbouring row 1, and the total returns to 70,00 zł.
        QCOMPARE(o->DrawGridKPKWSzczegoly->WybranyWiersz(), 1);
        QCOMPARE(o->LabelRazem->text(), QString("70,00 zł"));

        // Without right 35 the refusal names the missing rights.
        s.Kasjer(1, "Anna", "");
        // Anna has just been rewritten with rights 0, so the same Delete on her latest slip now
        // leaves the count at 3.
        skrypt::DodajOdpowiedz("Powód: Zalogowany kasjer nie posiada uprawnień.");
        QTest::keyClick(o.get(), Qt::Key_Delete);
        QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Zdarzenia"), 3);
    }

    // Cashier login off: today's slip may move to another cashier, whose
    // password is asked; the amount change moves the cash book.
    void MovingASlipAsksTheNewCashiersPassword() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // With login off, the cashier panel can reassign the slip, as the test comment above says.
        s.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
        const std::int32_t id = s.Slip(kDzis, 100'000000, 1, "wpłata");
        int hasla = 0;
        bool haslo = false;
        // haslo starts false, so the first password check fails.
        auto o = Slip(s, id, hasla, haslo);
        // QTRY waits until the window has loaded the slip and entered edit mode.
        QTRY_VERIFY(o->Pola().Edycja());
        QVERIFY(o->windowTitle().startsWith("Kredana - Edycja KP v"));
        // Number 1 comes from NumerKPKW of the only event; 06/2024 is the month and year of kDzis.
        QCOMPARE(o->LabelNumerKPKW->text(), QString("1 KP/06/2024"));
        QVERIFY(o->PanelKasjer->isEnabled() && o->PanelKwota->isEnabled());
        QCOMPARE(o->SpeedButtonZapisWydruk->text(), QString("[F3]  Zapis + Wydruk"));
        // Index 1 selects the cashier stored as ID 2 after the save.
        o->MyComboBoxKasjer->setCurrentIndex(1);
        o->EditKwota->setFocus();
        o->EditKwota->selectAll();
        QTest::keyClicks(o->EditKwota, "80");
        o->EditKomentarz->setFocus();
        testy::ZapiszZrzut(o.get(), "kpkw_edycja");
        // Zapis fails because the password hook answered false; the slip still belongs to cashier
        // 1.
        QVERIFY(!o->Zapis(false));
        QCOMPARE(hasla, 1);
        QCOMPARE(s.Liczba("SELECT ID_Kasjera FROM Zdarzenia"), 1);
        haslo = true;
        // F2 saves again, asking the password a second time. Today's closing balance moves from
        // 1100 to 1080 zł, since the amount fell by 20.
        QTest::keyClick(o.get(), Qt::Key_F2);
        QCOMPARE(hasla, 2);
        QVERIFY(o->Zmieniono);
        QCOMPARE(s.Liczba("SELECT ID_Kasjera FROM Zdarzenia"), 2);
        QCOMPARE(s.Liczba("SELECT Wartosc FROM Zdarzenia"), 80'000000);
        QCOMPARE(s.Liczba("SELECT KwotaZamkniecia FROM Bilans WHERE Data=" + std::to_string(kDzis)),
                 1080'000000);
    }

    // Another's slip without rights is shown only; an own earlier one lets
    // the comment change, and ESC asks about it.
    void ViewAndUnsavedComment() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        s.Kasjer(1, "Anna", "", BitPrawa(TPrawoKasjera::EdycjaUsuwanieWlasnychKPKW));
        // Bogdan's slip is today; Anna's own slip is from yesterday.
        const std::int32_t obcy = s.Slip(kDzis, 10'000000, 2, "Bogdana");
        const std::int32_t wlasny = s.Slip(kDzis - 1, 10'000000, 1, "Anny");
        int hasla = 0;
        bool haslo = true;
        // Anna may not edit another cashier's slip, so the window opens as a preview. Its title
        // changes, F3 only prints, the save button is hidden and the comment is locked.
        auto podglad = Slip(s, obcy, hasla, haslo);
        QTRY_COMPARE(podglad->LabelNumerKPKW->text(), QString("1 KP/06/2024"));
        QCOMPARE(podglad->GroupBoxEdycjaKPKW->title(), QString("  Podgląd KP  "));
        QCOMPARE(podglad->SpeedButtonZapisWydruk->text(), QString("[F3]  Wydruk"));
        QVERIFY(!podglad->SpeedButtonZapis->isVisible());
        QVERIFY(!podglad->PanelKomentarz->isEnabled());
        testy::ZapiszZrzut(podglad.get(), "kpkw_podglad");

        // On her own earlier slip only the comment is editable, and it receives focus.
        auto o = Slip(s, wlasny, hasla, haslo);
        QTRY_VERIFY(o->EditKomentarz->hasFocus());
        QVERIFY(!o->PanelKwota->isEnabled() && !o->PanelKasjer->isEnabled());
        testy::Wpisz(o->EditKomentarz, " i więcej");
        // Anuluj on the save question keeps the window open, both for ESC and for the close box.
        skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Anuluj);
        QTest::keyClick(o.get(), Qt::Key_Escape);
        QVERIFY(o->isVisible());
        skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Anuluj);
        o->close(); // the close box asks as ESC does
        QVERIFY(o->isVisible());
        // Tak saves and closes, and the appended text reaches the database.
        skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Tak);
        QTest::keyClick(o.get(), Qt::Key_Escape);
        QVERIFY(!o->isVisible());
        QCOMPARE(testy::Tekst(s.nowa.baza.Polaczenie,
                              "SELECT Komentarz FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(wlasny)),
                 std::string("Anny i więcej"));
    }

    // A slip on a day the cash book lacks: the deletion and an amount change
    // are refused with a warning, the windows stay open and the program runs
    // on; the slip and the book are as they were.
    void ADayMissingFromTheBookIsRefusedInTheWindows() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // Anna may edit and delete all slips, so only the missing book day can stop her.
        s.Kasjer(1, "Anna", "", BitPrawa(TPrawoKasjera::EdycjaUsuwanieWszystkichKPKW));
        // The slip lies on 2024-06-05, which has no Bilans row. Slip still raises all three book
        // days, since each is later than the slip.
        const std::int32_t id = s.Slip(kDzis - 5, 10'000000, 1, "dawno");
        // The sum of every opening and closing balance is the snapshot the end of the test
        // compares against.
        const std::int64_t ksiega = s.Liczba("SELECT SUM(KwotaOtwarcia) + SUM(KwotaZamkniecia) FROM Bilans");
        const QString brak = QString::fromUtf8("Brak dnia 2024-06-05 w bilansie kasowym.\r\n");

        // The list is built by hand so its period reaches back to the slip's day.
        auto lista = std::make_unique<TKPKWSzczegolyForm>(*s.kontekst);
        lista->Filtr = 1;
        lista->PierwszyDzien = kDzis - 5;
        lista->OstatniDzien = kDzis;
        lista->UstawOkres();
        lista->show();
        QVERIFY(QTest::qWaitForWindowExposed(lista.get()));
        QTRY_COMPARE(lista->DrawGridKPKWSzczegoly->Model()->rowCount(), 1);
        skrypt::DodajOdpowiedz("Czy usunąć zaznaczoną operację ?", Odpowiedz::Tak);
        // The answers are consumed in order: Tak confirms the deletion, then the warning naming
        // the missing day must follow.
        skrypt::DodajOdpowiedz(brak + QString::fromUtf8("Operacja nie została usunięta."));
        QTest::keyClick(lista.get(), Qt::Key_Delete);
        QVERIFY(lista->isVisible());
        // A refused deletion leaves Zmieniono false.
        QVERIFY(!lista->Zmieniono);

        int hasla = 0;
        bool haslo = true;
        auto o = Slip(s, id, hasla, haslo);
        QTRY_VERIFY(o->PanelKwota->isEnabled());
        o->EditKwota->setFocus();
        o->EditKwota->selectAll();
        // Replaces the amount 10 with 30.
        QTest::keyClicks(o->EditKwota, "30");
        skrypt::DodajOdpowiedz(brak + QString::fromUtf8("Zmiany nie zostały zapisane."));
        QTest::keyClick(o.get(), Qt::Key_F2);
        QVERIFY(o->isVisible());
        QVERIFY(!o->Zmieniono);

        // The warning must not end the program, and neither the slip's amount nor the book's sum
        // changed.
        QVERIFY(!platforma::CzyProgramKonczy());
        QCOMPARE(s.Liczba("SELECT Wartosc FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id)),
                 10'000000);
        QCOMPARE(s.Liczba("SELECT SUM(KwotaOtwarcia) + SUM(KwotaZamkniecia) FROM Bilans"), ksiega);
    }
};

KREDANA_TEST_QT(TestKPKWSzczegoly);
#include "TestKPKWSzczegoly.moc"
