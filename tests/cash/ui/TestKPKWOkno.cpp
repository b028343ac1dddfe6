/*
 * Exercises the KP/KW slip window and the cashier password dialog by keys, checking what lands in
 * the database. Each test builds its own TStanowisko, a fresh database with today's book row at
 * 1000 zł and four cashiers, then opens windows through Okno. Okno sets the period and kind and
 * replaces the confirmation, password and balance-refresh hooks with counters kept in a THaki. A
 * save is judged by those counts, by the rows in Zdarzenia and Bilans, and for F3 by the voucher
 * caught in a test print sink. init sets the smallest password limits and no password delay;
 * cleanup undoes both.
 */
#include "cash/ui/uKPKW.h"
#include "cash/ui/uKPKWHaslo.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/MyComboBox.h"
#include "platform/Komunikaty.h"
#include "platform/NaglowekSiatki.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);

// A fresh database with today's cash book and three cashiers: Anna (KP,
// logged in), Bogdan (KP and KW, with the password "tajne") and Celina (KP,
// no password); Damian holds no role.
struct TStanowisko : testy::TStanowiskoOkna {
    // The workstation can fail to open; then kontekst is null, setup is skipped, and each test
    // stops at its QVERIFY(s.kontekst).
    TStanowisko() : TStanowiskoOkna(kDzis + 0.5) {
        if (!kontekst) {
            return;
        }
        // Cashier 1, Anna, is logged in, so she is the window's default cashier.
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 1;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1",
                                            "00-001 Warszawa", "", ""};
        Wykonaj("DELETE FROM Kasjerzy");
        // Today's book opens and closes at 1000 zł with no KP or KW, so a saved slip shows up
        // exactly in KP and in the closing amount.
        Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(kDzis) +
                ", 1000000000, 1000000000)");
        Kasjer(1, "Anna", "1", "");
        Kasjer(2, "Bogdan", "3", "tajne");
        Kasjer(3, "Celina", "1", "");
        Kasjer(4, "Damian", "0", "");
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(nowa.baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // Name and role are stored encoded for the database, the name also as a sort key, and the
    // password through ZapisHasla; the role string goes into Inne.
    void Kasjer(int id, const std::string& nazwa, const std::string& rola, const std::string& haslo) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES "
                "(:par_ID, :par_Kasjer, :par_Klucz, :par_Haslo, :par_Inne, '', '')");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Kasjer", ZakodujDoBazy(nazwa));
        q.Ustaw(":par_Klucz", KluczSortowania(nazwa));
        q.Ustaw(":par_Haslo", ZapisHasla(haslo));
        q.Ustaw(":par_Inne", ZakodujDoBazy(rola));
        q.Wykonaj();
    }

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(nowa.baza.Polaczenie, sql); }
};

// What the window asked of its hooks during one save.
struct THaki {
    // Counts of calls to each hook; zatwierdz and haslo are what the confirmation and password
    // hooks answer.
    int zatwierdzenia = 0, hasla = 0, bilanse = 0;
    bool zatwierdz = true, haslo = true;
};

// The hooks capture h by reference, so h must outlive the window; the tests declare h before the
// window, so it is destroyed after it.
std::unique_ptr<TKPKWForm> Okno(TStanowisko& s, THaki& h, TKPKW rodzaj, int od = kDzis, int doDnia = kDzis) {
    auto o = std::make_unique<TKPKWForm>(*s.kontekst);
    o->PierwszyDzien = od;
    o->OstatniDzien = doDnia;
    o->Rodzaj = rodzaj;
    o->UstawOkres();
    o->ZatwierdzTransakcje = [&h](QWidget*) {
        ++h.zatwierdzenia;
        return h.zatwierdz;
    };
    o->HasloKasjera = [&h](QWidget*, std::int32_t) {
        ++h.hasla;
        return h.haslo;
    };
    o->OdswiezBilans = [&h] { ++h.bilanse; };
    o->show();
    (void)QTest::qWaitForWindowExposed(o.get());
    return o;
}

// Focuses the field first so the typed keys reach it; the text is appended to what the field
// already holds.
void Wpisz(QWidget* pole, const QString& tekst) {
    pole->setFocus();
    QTest::keyClicks(pole, tekst);
}

} // namespace

// The KP/KW totals and the entry of a new slip, used as a cashier would.
class TestKPKWOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        UstawNajmniejszeLimityHasel();
        // A delay function returning 0, so refused passwords cost no waiting in these tests.
        UstawOpoznienieHasla([](int) { return 0; });
    }
    void cleanup() {
        // An empty function removes the delay override so the next test starts unaffected.
        UstawOpoznienieHasla({});
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    void CaptionsAndTotals() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // A 20 zł slip today by Damian, ID 4, who holds no role.
        s.Wykonaj("INSERT INTO Zdarzenia (Kolejny, Data, RodzajZdarzenia, KPKW, Wartosc, ID_Kasjera) VALUES "
                  "(1, " +
                  std::to_string(kDzis) + ", 21, 1, 20000000, 4)");
        THaki h;
        auto o = Okno(s, h, TKPKW::KP);
        QVERIFY(o->windowTitle().startsWith("Kredana - Wejścia do kasy - KP v"));
        QCOMPARE(o->GroupBoxKPKW->title(), QString("  Wejścia do kasy - KP w dniu: 2024-06-10  "));
        // Role holders at 0,00 zł, Damian in red only for his slip.
        auto* m = o->DrawGridKasjerzy->Model();
        // Four rows: the three role holders at 0,00 zł plus Damian, who appears only through his
        // slip.
        QCOMPARE(m->rowCount(), 4);
        QCOMPARE(m->Tekst(3, 0), QString("Damian"));
        QCOMPARE(m->Tekst(3, 1), QString("20,00 zł"));
        QCOMPARE(m->Kolor(3, 0), QColor(Qt::red));
        QCOMPARE(m->Kolor(0, 0), QColor(Qt::black));
        // "Razem" and the total are the grid's second fixed line, under the
        // titles: "Razem" 4 pixels from the left, the total 4 from the right.
        auto* naglowek = qobject_cast<platforma::TNaglowekSiatki*>(o->DrawGridKasjerzy->horizontalHeader());
        QVERIFY(naglowek);
        QCOMPARE(naglowek->Sumy().Etykieta, QString("Razem"));
        QCOMPARE(naglowek->Sumy().Teksty, std::vector<QString>{"20,00 zł"});
        testy::SprawdzStronyWierszaStalego(naglowek, 25, {{0, true}, {1, false}});
        QVERIFY(o->GroupBoxZmiana->isEnabled());
        // The combo lists only the three role holders, so Damian cannot be chosen.
        QCOMPARE(o->MyComboBoxKasjer->count(), 3);
        QCOMPARE(o->MyComboBoxKasjer->currentText(), QString("Anna"));
        QVERIFY(o->EditKwota->hasFocus());
        testy::ZapiszZrzut(o.get(), "kpkw_dzis");

        // Grid and combo follow each other; Damian is no choice.
        o->DrawGridKasjerzy->setFocus();
        // Each Down moves the grid and the combo follows; a third Down stays on Celina because
        // Damian's row is no choice.
        for (const char* oczekiwany : {"Bogdan", "Celina", "Celina"}) {
            QTest::keyClick(o->DrawGridKasjerzy, Qt::Key_Down);
            QCOMPARE(o->MyComboBoxKasjer->currentText(), QString(oczekiwany));
        }
        o->MyComboBoxKasjer->setFocus();
        // CTRL+Up in the combo changes the cashier and moves the grid to row 1; a plain Up leaves
        // the combo for the comment field.
        QTest::keyClick(o->MyComboBoxKasjer, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(o->MyComboBoxKasjer->currentText(), QString("Bogdan"));
        QCOMPARE(o->DrawGridKasjerzy->WybranyWiersz(), 1);
        QTest::keyClick(o->MyComboBoxKasjer, Qt::Key_Up);
        QVERIFY(o->EditKomentarz->hasFocus());

        // A period that ended yesterday is read only: F2 writes nothing.
        auto wczoraj = Okno(s, h, TKPKW::KW, kDzis - 3, kDzis - 1);
        QCOMPARE(wczoraj->GroupBoxKPKW->title(),
                 QString("  Wyjścia z kasy - KW w dniach: 2024-06-07  -  2024-06-09  "));
        QVERIFY(!wczoraj->GroupBoxZmiana->isEnabled());
        QTest::keyClick(wczoraj.get(), Qt::Key_F2);
        QCOMPARE(h.zatwierdzenia, 0);
        testy::ZapiszZrzut(wczoraj.get(), "kpkw_okres");
    }

    void SaveAndPrintAVoucher() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        testy::TSinkTestowy sink;
        THaki h;
        auto o = Okno(s, h, TKPKW::KP);
        // Typed to more than the grosz: stored to the grosz.
        QTest::keyClicks(o->EditKwota, "12,345");
        QTest::keyClick(o->EditKwota, Qt::Key_Return);
        QVERIFY(o->EditKomentarz->hasFocus());
        testy::Wpisz(o->EditKomentarz, "Wpłata do kasy");
        // F3 saves and prints; Anna is logged in, so she is asked only to confirm, and the balance
        // refresh runs once.
        QTest::keyClick(o.get(), Qt::Key_F3);
        QCOMPARE(h.zatwierdzenia, 1);
        QCOMPARE(h.hasla, 0);
        QCOMPARE(h.bilanse, 1);
        QCOMPARE(s.Liczba("SELECT Wartosc FROM Zdarzenia"), 12'350000);
        QCOMPARE(s.Liczba("SELECT KP FROM Bilans WHERE Data=" + std::to_string(kDzis)), 12'350000);
        QCOMPARE(s.Liczba("SELECT KwotaZamkniecia FROM Bilans"), 1012'350000);
        QCOMPARE(o->DrawGridKasjerzy->Model()->Tekst(0, 1), QString("12,35 zł"));
        // After the save the amount is empty or focused, the comment is cleared and the cashier is
        // back to Anna.
        QVERIFY(o->EditKwota->text().isEmpty() || o->EditKwota->hasFocus());
        QCOMPARE(o->EditKomentarz->text(), QString());
        QCOMPARE(o->MyComboBoxKasjer->currentText(), QString("Anna"));
        // The voucher of exactly this slip, once, without a question.
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Potwierdzenie KP"));
        std::string tekst;
        // All page lines are joined into one text so each expected line is found whatever page it
        // is on.
        for (const auto& strona : sink->Wydruki[0].Strony) {
            for (const auto& l : strona.Tekst) {
                tekst += l + "\n";
            }
        }
        QVERIFY2(tekst.find("DOWÓD NR: 1 KP/06/2024") != std::string::npos, tekst.c_str());
        QVERIFY(tekst.find("Opis: Wpłata do kasy") != std::string::npos);
        QVERIFY(tekst.find("Wpłacił: Anna") != std::string::npos);
        QVERIFY(tekst.find("Kwota: 12,35 zł") != std::string::npos);
        testy::ZapiszStronyWydruku(*sink, "kpkw_dowod");
    }

    void RefusalsWriteNothing() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        THaki h;
        auto o = Okno(s, h, TKPKW::KP);
        // An empty amount is refused with this message and the focus stays in the amount field.
        skrypt::DodajOdpowiedz("Kwota jest nieprawidłowa.");
        QTest::keyClick(o.get(), Qt::Key_F2);
        QVERIFY(o->EditKwota->hasFocus());
        // Zero is refused too; the field is cleared before typing 5 because Wpisz appends to its
        // text.
        Wpisz(o->EditKwota, "0");
        skrypt::DodajOdpowiedz("Kwota musi być większa niż 0,00 zł.");
        QTest::keyClick(o.get(), Qt::Key_F2);
        o->EditKwota->clear();
        Wpisz(o->EditKwota, "5");
        // A comment of spaces counts as empty: answering No returns focus to it with the spaces
        // removed.
        Wpisz(o->EditKomentarz, "   ");
        skrypt::DodajOdpowiedz("Czy komentarz ma być pusty ?", Odpowiedz::Nie);
        QTest::keyClick(o.get(), Qt::Key_F2);
        QVERIFY(o->EditKomentarz->hasFocus());
        QCOMPARE(o->EditKomentarz->text(), QString());
        // Yes accepts the empty comment, but the confirmation hook answers false, so nothing is
        // written and today's KP stays 0.
        h.zatwierdz = false;
        skrypt::DodajOdpowiedz("Czy komentarz ma być pusty ?", Odpowiedz::Tak);
        QTest::keyClick(o.get(), Qt::Key_F2);
        QCOMPARE(h.zatwierdzenia, 1);
        QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Zdarzenia"), 0);
        QCOMPARE(s.Liczba("SELECT KP FROM Bilans"), 0);
    }

    // Who is asked what: the logged-in cashier and another without a
    // password confirm; another with a password gives it and is not asked to
    // confirm; a refused password writes nothing.
    void AuthorisationByCashier_data() {
        // Columns: the chosen cashier, the password hook's answer, then the expected confirmation
        // calls, password calls and saved rows.
        QTest::addColumn<QString>("kasjer");
        QTest::addColumn<bool>("haslo");
        QTest::addColumn<int>("zatwierdzenia");
        QTest::addColumn<int>("hasla");
        QTest::addColumn<int>("zapisane");
        QTest::newRow("logged in") << "Anna" << true << 1 << 0 << 1;
        QTest::newRow("no password") << "Celina" << true << 1 << 0 << 1;
        QTest::newRow("password given") << "Bogdan" << true << 0 << 1 << 1;
        QTest::newRow("password refused") << "Bogdan" << false << 0 << 1 << 0;
    }
    void AuthorisationByCashier() {
        QFETCH(QString, kasjer);
        QFETCH(bool, haslo);
        QFETCH(int, zatwierdzenia);
        QFETCH(int, hasla);
        QFETCH(int, zapisane);
        TStanowisko s;
        QVERIFY(s.kontekst);
        THaki h;
        h.haslo = haslo;
        auto o = Okno(s, h, TKPKW::KP);
        // The cashier is selected by its text; amount 10 and comment "x" keep the empty-comment
        // question from being asked.
        o->MyComboBoxKasjer->setCurrentText(kasjer);
        Wpisz(o->EditKwota, "10");
        Wpisz(o->EditKomentarz, "x");
        QTest::keyClick(o.get(), Qt::Key_F2);
        QCOMPARE(h.zatwierdzenia, zatwierdzenia);
        QCOMPARE(h.hasla, hasla);
        QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Zdarzenia"), zapisane);
        if (zapisane == 1) {
            // The saved slip carries the chosen cashier's name, decoded from the database.
            QCOMPARE(OdkodujZBazy(testy::Tekst(s.nowa.baza.Polaczenie, "SELECT Kasjer FROM Zdarzenia")),
                     kasjer.toStdString());
        }
    }

    // The password dialog: an empty entry and a wrong one are refused, the
    // right one accepted; F1 pressed and released leaves the text masked.
    void PasswordDialog() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // The dialog for cashier 2, Bogdan, whose password is "tajne".
        TKPKWHasloForm f(*s.kontekst, 2);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.LabelKasjer->text(), QString("Bogdan"));
        QCOMPARE(f.EditHaslo->echoMode(), QLineEdit::Password);
        QVERIFY(f.EditHaslo->hasFocus());
        testy::ZapiszZrzut(&f, "kpkw_haslo");
        // Return on an empty entry is refused with the scripted message.
        skrypt::DodajOdpowiedz("Podane hasło jest nieprawidłowe.");
        QTest::keyClick(f.EditHaslo, Qt::Key_Return);
        // A wrong password is refused and the entry is cleared.
        QTest::keyClicks(f.EditHaslo, "zle");
        skrypt::DodajOdpowiedz("Podane hasło jest nieprawidłowe.");
        QTest::keyClick(f.EditHaslo, Qt::Key_Return);
        QVERIFY(!f.HasloPoprawne);
        QCOMPARE(f.EditHaslo->text(), QString());
        // F1 pressed and released leaves the echo mode masked.
        QTest::keyClick(f.EditHaslo, Qt::Key_F1);
        QCOMPARE(f.EditHaslo->echoMode(), QLineEdit::Password);
        // Only the right password sets HasloPoprawne.
        QTest::keyClicks(f.EditHaslo, "tajne");
        QTest::keyClick(f.EditHaslo, Qt::Key_Return);
        QVERIFY(f.HasloPoprawne);
    }
};

KREDANA_TEST_QT(TestKPKWOkno);
#include "TestKPKWOkno.moc"
