/*
 * Drives the contract-change dialogs through their entry points (ZmienUpowaznionego,
 * ZmienDateZwrotuUmowy, ZmienKlientaUmowy, WykonajAukcjeWystawe, WykonajZmianeTypuUmowy) on a
 * fresh window workstation for each test. Each step list is registered with Obsluz before the
 * entry point is called, because the entry point opens the dialog itself and the queued steps run
 * only once it shows. Scripted answers queued with DodajOdpowiedz take the place of message boxes.
 * init inserts one contract with known days and a blank-padded authorised name, and each result is
 * checked by reading the row back through SQL or OdczytajUmowe.
 */
#include "contracts/ui/ZmianyUmowy.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uEdycjaUpowaznionego.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "people/ui/uKlienci.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// G is the contract's grant day and R its return day, 30 later; the return-day test expects the
// offered range and the saved days as offsets from these two.
constexpr int G = 45000;
constexpr int R = G + 30;

// Drives the next window of type T when it opens; a failed step closes it.
template <typename T> void Obsluz(const std::function<void(T*)>& kroki) {
    // QVERIFY returns from this lambda on failure, so a wrong window type or an inactive window
    // skips all of the test's steps.
    platforma::OczekujOkna([kroki](QDialog* o) {
        auto* d = qobject_cast<T*>(o);
        QVERIFY(d != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        kroki(d);
    });
}

} // namespace

// The authorised-person editor, the return-day change, the client change and
// the marks, as the cashier meets them.
class TestZmianyUmowyOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Rebuilt in every init, so each test starts from a new database; cleanup destroys it with
    // reset.
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;
    // Key of the contract inserted by init; PoleTekst and Odczytana always read this row.
    int id = 0;

    // Valid only between init and cleanup, while stanowisko is set.
    TBaza& Baza() { return stanowisko->nowa.baza; }
    void Wykonaj(const std::string& sql) {
        TZapytanie w(Baza().Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    // The column is pasted into the SQL as it is, so callers may pass an expression as well as a
    // name.
    std::string PoleTekst(const std::string& kolumna) {
        return testy::Tekst(Baza().Polaczenie,
                            "SELECT " + kolumna + " FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
    }
    // The contract as the program reads it back (an empty one when it is gone).
    TUmowa Odczytana() {
        TUmowa u;
        TZapytanie q(Baza().Polaczenie);
        OdczytajUmowe(q, id, false, 0, stanowisko->kontekst->Dyrektywy, u);
        return u;
    }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        stanowisko = std::make_unique<testy::TStanowiskoOkna>();
        // Stops the test with the workstation's own message when no program context was created.
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        // Cost day R + 1, rate 250000, client 1 'Stary', and an authorised name with leading and
        // trailing blanks, so the editor tests can see trimming.
        Wykonaj("INSERT INTO Umowy (TypUmowy, Numer, Rok, DataUdzielenia, DataZwrotu, DataKoszty, Kwota, "
                "OprocentowanieZa1Dzien, Status, ID_Klienta, Nazwisko, Upowazniony) VALUES (2, 1, 2023, " +
                std::to_string(G) + ", " + std::to_string(R) + ", " + std::to_string(R + 1) +
                ", 1000000000, 250000, 1, 1, 'Stary', '  Jan Lis ')");
        id = static_cast<int>(Baza().Polaczenie.OstatniId());
    }
    void cleanup() {
        // Handlers left unused by a failed test are dropped first, so they cannot catch a window
        // of the next test.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
        stanowisko.reset();
    }

    // Up and Down do nothing, Enter saves the trimmed text and closes.
    void upowaznionyEnterZapisuje() {
        Obsluz<TEdycjaUpowaznionyForm>([](TEdycjaUpowaznionyForm* d) {
            QVERIFY(d->windowTitle().startsWith(QString::fromUtf8("Kredana - Upoważniony v")));
            QCOMPARE(d->GroupBoxUpowazniony->title(), QString::fromUtf8("  Upoważniony  "));
            QTRY_VERIFY(d->EditUpowazniony->hasFocus());
            QCOMPARE(d->EditUpowazniony->text(), QString("Jan Lis"));
            // The text is shown trimmed to "Jan Lis", 7 characters, with the cursor at its end.
            QCOMPARE(d->EditUpowazniony->cursorPosition(), 7);
            QTest::keyClick(d->EditUpowazniony, Qt::Key_Up);
            QTest::keyClick(d->EditUpowazniony, Qt::Key_Down);
            QVERIFY(d->EditUpowazniony->hasFocus());
            // The trailing blanks are typed on purpose: the saved text must come out as "Jan Lis i
            // Ola".
            QTest::keyClicks(d->EditUpowazniony, " i Ola  ");
            testy::ZapiszZrzut(d, "EdycjaUpowaznionego");
            QTest::keyClick(d->EditUpowazniony, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(ZmienUpowaznionego(*stanowisko->kontekst, nullptr, id, nullptr, nullptr));
        QCOMPARE(PoleTekst("Upowazniony"), std::string("Jan Lis i Ola"));
        // The sort-key column is rewritten along with the text.
        QCOMPARE(PoleTekst("Upowazniony00"), KluczSortowania("Jan Lis i Ola"));
    }

    // Blanks added only are no change; a real change asks, Cancel stays, No
    // leaves, and Yes saves an emptied field as the empty text.
    void upowaznionyPytanieOZapis() {
        // Only blanks are added, so the trimmed text equals the stored one; Escape closes without
        // a question and the call returns false.
        Obsluz<TEdycjaUpowaznionyForm>([](TEdycjaUpowaznionyForm* d) {
            QTRY_VERIFY(d->EditUpowazniony->hasFocus());
            QTest::keyClicks(d->EditUpowazniony, "  ");
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!ZmienUpowaznionego(*stanowisko->kontekst, nullptr, id, nullptr, nullptr));

        Obsluz<TEdycjaUpowaznionyForm>([](TEdycjaUpowaznionyForm* d) {
            QTRY_VERIFY(d->EditUpowazniony->hasFocus());
            // Three blanks trim to the empty text, which is a real change against "Jan Lis".
            d->EditUpowazniony->setText("   ");
            skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", platforma::Odpowiedz::Anuluj);
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", platforma::Odpowiedz::Nie);
            // close() goes through the same question as Escape.
            d->close();
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!ZmienUpowaznionego(*stanowisko->kontekst, nullptr, id, nullptr, nullptr));
        // No writes nothing, so the padded original is still stored.
        QCOMPARE(PoleTekst("Upowazniony"), std::string("  Jan Lis "));

        Obsluz<TEdycjaUpowaznionyForm>([](TEdycjaUpowaznionyForm* d) {
            QTRY_VERIFY(d->EditUpowazniony->hasFocus());
            d->EditUpowazniony->setText("   ");
            skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", platforma::Odpowiedz::Tak);
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(ZmienUpowaznionego(*stanowisko->kontekst, nullptr, id, nullptr, nullptr));
        QCOMPARE(PoleTekst("Upowazniony"), std::string());
        QCOMPARE(PoleTekst("Upowazniony00"), std::string());
        // Key 0 gives false; no handler is queued for it.
        QVERIFY(!ZmienUpowaznionego(*stanowisko->kontekst, nullptr, 0, nullptr, nullptr));
    }

    // The dialog offers the grant day to grant + 61 from the current return
    // day; the same day writes nothing, a new one the day and the cost day.
    void dataZwrotu() {
        // The setting is fixed so the offered range is known; with it the dialog must end at G +
        // 61.
        Wykonaj("UPDATE Stale SET IloscDniWDatach=30");
        Obsluz<TDataForm>([](TDataForm* d) {
            QTRY_VERIFY(d->EditData->hasFocus());
            QCOMPARE(d->GroupBoxData->title(), QString::fromUtf8("  Data zwrotu  "));
            QCOMPARE(d->DzienOd, G);
            QCOMPARE(d->DzienDo, G + 61);
            QCOMPARE(d->Dzien, R);
            // Enter on the unchanged day R returns false and writes nothing.
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(!ZmienDateZwrotuUmowy(*stanowisko->kontekst, nullptr, id));
        Obsluz<TDataForm>([](TDataForm* d) {
            QTRY_VERIFY(d->EditData->hasFocus());
            // Up moves the day by one, to R + 1.
            QTest::keyClick(d->EditData, Qt::Key_Up);
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(ZmienDateZwrotuUmowy(*stanowisko->kontekst, nullptr, id));
        const TUmowa zmieniona = Odczytana();
        QCOMPARE(zmieniona.DataZwrotu, R + 1);
        // The cost day follows to R + 2, one after the new return day as R + 1 was after R, and
        // the rate is untouched.
        QCOMPARE(zmieniona.DataKoszty, R + 2);
        QCOMPARE(zmieniona.OprocentowanieZa1Dzien, TKwota(250000));

        // Any event on the contract makes the change refused with a warning and false.
        Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) VALUES (" +
                std::to_string(id) + ", " + std::to_string(G + 3) + ", 5, 4, " + std::to_string(R + 9) + ")");
        skrypt::DodajOdpowiedz("Nie można zmienić daty zwrotu ponieważ umowa posiada zdarzenia.");
        QVERIFY(!ZmienDateZwrotuUmowy(*stanowisko->kontekst, nullptr, id));
    }

    // The register opens on the contract's client with "Zmień klienta"; the
    // client picked there is copied into the contract.
    void zmianaKlienta() {
        // Sort keys are stored with the names so the register can order the two clients.
        const auto klient = [this](int nr, const std::string& nazwisko, const std::string& imie) {
            Wykonaj("INSERT INTO Klienci (ID_Klienta, Nazwisko, Imie, Nazwisko00, Imie00) VALUES (" +
                    std::to_string(nr) + ", '" + nazwisko + "', '" + imie + "', '" +
                    KluczSortowania(nazwisko) + "', '" + KluczSortowania(imie) + "')");
        };
        klient(1, "Stary", "Jan");
        klient(2, "Nowak", "Ewa");
        // The register reads its clients from the context's data, so they are loaded after the
        // inserts and before it opens.
        QVERIFY(WczytajKlientow(Baza(), stanowisko->kontekst->Dane, stanowisko->nowa.komunikat));
        Obsluz<TKlienciForm>([](TKlienciForm* d) {
            QTRY_VERIFY(d->DrawGridKlienci->hasFocus());
            QCOMPARE(d->SpeedButtonNowaUmowa->text(), QString::fromUtf8("Zmień klienta"));
            testy::ZapiszZrzut(d, "ZmianaKlientaUmowy");
            // Nowak sorts first; the contract's client is selected.
            QTest::keyClick(d->DrawGridKlienci, Qt::Key_Up);
            QTest::keyClick(d->DrawGridKlienci, Qt::Key_Return);
        });
        QVERIFY(ZmienKlientaUmowy(*stanowisko->kontekst, nullptr, id, 1));
        QCOMPARE(Odczytana().ID_Klienta, std::int32_t(2));
        QCOMPARE(PoleTekst("Nazwisko"), std::string("Nowak"));
        // Changing the client copies the surname but leaves the authorised person as it was.
        QCOMPARE(PoleTekst("Upowazniony"), std::string("  Jan Lis "));

        Obsluz<TKlienciForm>([](TKlienciForm* d) {
            QTRY_VERIFY(d->DrawGridKlienci->hasFocus());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // Escape in the register leaves client 2 in place and returns false.
        QVERIFY(!ZmienKlientaUmowy(*stanowisko->kontekst, nullptr, id, 2));
        QCOMPARE(Odczytana().ID_Klienta, std::int32_t(2));
    }

    // The marks: a refusal is a warning and writes nothing.
    void znakiOdmowa() {
        // The call returns 0 and the contract reads back with Wystawa set.
        QCOMPARE(WykonajAukcjeWystawe(*stanowisko->kontekst, nullptr, id, false, true), 0);
        QCOMPARE(Odczytana().Wystawa, true);
        // The update has no WHERE, which is fine while init's contract is the only row.
        Wykonaj("UPDATE Umowy SET Status=2");
        skrypt::DodajOdpowiedz("Nie można wykonać operacji ponieważ umowa jest zamknięta.");
        // -2 on the closed contract; Aukcja stays unset and the last shown message starts with
        // "Informacja: ".
        QCOMPARE(WykonajAukcjeWystawe(*stanowisko->kontekst, nullptr, id, true, true), -2);
        QCOMPARE(Odczytana().Aukcja, false);
        QVERIFY(skrypt::Pokazane().last().startsWith(QString::fromUtf8("Informacja: ")));
        // The type change still returns 0 on this contract: the type code becomes 1 and the cost
        // day becomes the grant day G.
        QCOMPARE(WykonajZmianeTypuUmowy(*stanowisko->kontekst, nullptr, id), 0);
        QCOMPARE(KodDoBazy(Odczytana().TypUmowy), 1);
        QCOMPARE(Odczytana().DataKoszty, G);
    }
};

KREDANA_TEST_QT(TestZmianyUmowyOkna);

#include "TestZmianyUmowyOkna.moc"
