/*
 * Runs the VAT-margin invoice report window by keys, as a cashier would, over a stanowisko seeded
 * with three invoices and a logged-in cashier. Each test sets the window's date range with
 * UstawOkres before showing it through Pokaz. It then checks rows, totals, the print-out and the
 * Delete and Enter actions against the database. The rights tests loop over tables of login
 * settings, building a fresh stanowisko and window per case, and compare the message shown, or the
 * invoice window opened, with the expected outcome. Scripted answers start in init; cleanup
 * finishes them and clears pending window handlers and the program-end state.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "invoices/ui/uFakturaVATMarza.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportFakturyVATMarza.h"
#include "tests/reports/TestRaportFakturyDane.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The first report day; invoice 3 lies on kDzien + 1.
const int kDzien = NumerDnia(2024, 6, 10);

// Three invoices: numbers 1 and 2 on the day, number 3 (the last) the day after.
struct TStanowisko : testy::TStanowiskoOkna {
    TStanowisko() : TStanowiskoOkna(kDzien + 1.5) {
        if (!kontekst) {
            return;
        }
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        TPolaczenie& p = nowa.baza.Polaczenie;
        // Cashier 3 is the one logged in for the print-out footer; Logowanie replaces this in the
        // rights tests.
        testy::DodajKasjeraProby(p, 3, "Anna Kowalska");
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        // Grid amounts are these values divided by one million: 1'250'500'000 + 10'000'000 +
        // 99'990'000 gives the expected total 1360,49, and 2 + 1 + 1 lines give the count 4.
        testy::DodajFaktureProby(p, {.Dzien = kDzien,
                                     .Numer = 1,
                                     .Kwota = 1'250'500'000,
                                     .Nazwa1 = "Kowalski",
                                     .Nazwa2 = "Jan",
                                     .NIP = "526-104-08-28",
                                     .PESEL = "80010112345",
                                     .NIP2 = 5261040828,
                                     .PESEL2 = 80010112345,
                                     .Pozycje = 2});
        testy::DodajFaktureProby(p, {.Dzien = kDzien, .Numer = 2, .Kwota = 10'000'000, .Pozycje = 1});
        // With Numeracja 1, the number shows as 3/2024 instead of carrying the month; the
        // 120-character name checks that cells are cut to the column.
        testy::DodajFaktureProby(p, {.Dzien = kDzien + 1,
                                     .Numer = 3,
                                     .Numeracja = 1,
                                     .Kwota = 99'990'000,
                                     .Nazwa1 = std::string(120, 'W'),
                                     .Pozycje = 1});
    }

    // Cashier login as given, a main password, and cashier 1 alone with the
    // given role and rights; the main window's rights read as at a login.
    void Logowanie(bool wlaczone, std::int64_t prawa, int role, int kasjer, bool tryb) {
        // SprawdzKasjera must succeed in every case, including cashier 0 with login off or in
        // administrator mode.
        testy::PosadzKasjera(nowa.baza.Polaczenie, prawa, role, wlaczone);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = kasjer;
        kontekst->TrybAdministratora = tryb;
        std::string komunikat;
        QVERIFY(SprawdzKasjera(nowa.baza, kasjer, kontekst->Uprawnienia, komunikat));
    }

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(nowa.baza.Polaczenie, sql); }
};

// The handler must be registered before PokazModalnie, which blocks until the window closes; w
// runs once the window is active.
template <typename Okno> void Pokaz(Okno& o, const std::function<void()>& w) {
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        w();
    });
    platforma::PokazModalnie(&o);
}

// Finds a button by the key label its text starts with; the first match in findChildren order
// wins, and the result is nullptr when nothing matches.
QPushButton* Przycisk(QWidget* okno, const QString& poczatek) {
    for (QPushButton* p : okno->findChildren<QPushButton*>()) {
        if (p->text().startsWith(poczatek)) {
            return p;
        }
    }
    return nullptr;
}

// Reads the display text of a grid cell from the model, not from the view.
QString Komorka(TSiatkaRaportu* siatka, int wiersz, int kolumna) {
    return siatka->Model()->index(wiersz, kolumna).data().toString();
}

// The warning DEL gives for an invoice that is not the last one; several tests match the shown
// text against it.
const char* const kNieOstatnia = "Nie można usunąć tej faktury, ponieważ nie jest ona ostatnia.";

} // namespace

// The invoices report used by keys as a cashier would.
class TestRaportFakturyVATMarzaOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A range: rows, totals, the print-out; DEL refuses every invoice but the
    // last, asks with Yes as the default, deletes it with its lines and
    // selects the previous row; deleting again goes newest first; No keeps it.
    void RangeDeletesTheLastOnly() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportFakturyVATMarzaForm o(*s.kontekst);
        // The title label reflects the range right after UstawOkres, before the window is shown.
        o.UstawOkres(kDzien, kDzien + 1);
        QCOMPARE(o.findChild<QLabel*>()->text(),
                 QString::fromUtf8("RAPORT FAKTURY VAT-MARŻA W DNIACH: 2024-06-10  -  2024-06-11"));
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Model()->rowCount(), 3);
            QCOMPARE(siatka->WybranyWiersz(), 0);
            QVERIFY(siatka->hasFocus());
            // Totals: 4 lines and 1360,49 from the three amounts; the outer columns hold dashes.
            QCOMPARE(siatka->Sumy().Teksty, (std::vector<QString>{"-", "4", "1360,49", "-"}));
            // The dashes at the left, the totals at the right.
            testy::SprawdzStronyWierszaStalego(siatka->horizontalHeader(), 19,
                                               {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}});
            QCOMPARE(Komorka(siatka, 0, 0), QString("1/06/2024"));
            QCOMPARE(Komorka(siatka, 0, 4), QString("Kowalski Jan, NIP: 526-104-08-28"));
            QCOMPARE(Komorka(siatka, 2, 0), QString("3/2024"));
            QVERIFY(Komorka(siatka, 2, 4).size() < 120); // cut to the column
            // With rows present, all three row-action buttons are enabled.
            for (const char* p : {"[CTRL + F3]", "[ENTER]", "[DEL]"}) {
                QVERIFY(Przycisk(&o, p)->isEnabled());
            }
            testy::ZapiszZrzut(&o, "raport_faktury_vat_marza");
            {
                testy::TSinkTestowy sink;
                QTest::keyClick(&o, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Faktury VAT-Marza"));
                testy::ZapiszStronyWydruku(*sink, "raport_faktury_vat_marza");
            }

            // Row 0 is invoice 1, which is not the last, so DEL warns and deletes nothing.
            skrypt::DodajOdpowiedz(QString::fromUtf8(kNieOstatnia));
            QTest::keyClick(siatka, Qt::Key_Delete);
            QCOMPARE(skrypt::Pokazane().last(), QString::fromUtf8("Ostrzeżenie: ") + kNieOstatnia);
            QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Faktury"), 3);

            // Row 2 is invoice 3, the last one; Enter takes the default Yes in the confirmation.
            siatka->WybierzWiersz(2);
            skrypt::DodajEnter(QString::fromUtf8("Czy usunąć Fakturę VAT-Marża NR: 3/2024 ?"));
            QTest::keyClick(siatka, Qt::Key_Delete);
            QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Faktury WHERE Numer=3"), 0);
            // Its single line goes with it, leaving 2 + 1 = 3 lines; the totals drop to 3 and
            // 1360,49 - 99,99 = 1260,50, and the selection moves to the previous row, 1.
            QCOMPARE(s.Liczba("SELECT COUNT(*) FROM PozycjeFaktury"), 3);
            QCOMPARE(siatka->Model()->rowCount(), 2);
            QCOMPARE(siatka->WybranyWiersz(), 1);
            QCOMPARE(siatka->Sumy().Teksty, (std::vector<QString>{"-", "3", "1260,50", "-"}));

            // Invoice 2 is now the last; answering No keeps it.
            skrypt::DodajOdpowiedz(QString::fromUtf8("NR: 2/06/2024 ?"), platforma::Odpowiedz::Nie);
            QTest::keyClick(siatka, Qt::Key_Delete);
            QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Faktury"), 2);

            // Yes deletes it, and the selection moves to row 0, the only row left.
            skrypt::DodajEnter(QString::fromUtf8("NR: 2/06/2024 ?"));
            QTest::keyClick(siatka, Qt::Key_Delete);
            QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Faktury"), 1);
            QCOMPARE(siatka->WybranyWiersz(), 0);
            // Every scripted answer was used, and no step ended the program.
            QCOMPARE(skrypt::IloscPozostalych(), 0);
            QVERIFY(!platforma::CzyProgramKonczy());
            o.reject();
        });
    }

    // A day's report: its last row is not the last invoice when a later day
    // has one. An empty day: zero totals, the row keys do nothing.
    void DayLastRowIsNotTheLastInvoiceAndEmptyDay() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportFakturyVATMarzaForm o(*s.kontekst);
        // Only invoices 1 and 2 fall on this day.
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Model()->rowCount(), 2);
            // Row 1, invoice 2, is the day's last row, but invoice 3 on the next day is later, so
            // DEL still refuses.
            siatka->WybierzWiersz(1);
            skrypt::DodajOdpowiedz(QString::fromUtf8(kNieOstatnia));
            QTest::keyClick(siatka, Qt::Key_Delete);
            QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Faktury"), 3);
            o.reject();
        });

        TRaportFakturyVATMarzaForm pusty(*s.kontekst);
        // No invoice falls on this day, so the report has no rows.
        pusty.UstawOkres(kDzien + 5, kDzien + 5);
        // The number of messages shown so far; it must not change, because no key on the empty
        // report shows one.
        const auto pokazane = skrypt::Pokazane().size();
        Pokaz(pusty, [&] {
            auto* siatka = pusty.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Sumy().Teksty, (std::vector<QString>{"-", "0", "0,00", "-"}));
            for (const char* p : {"[CTRL + F3]", "[ENTER]", "[DEL]"}) {
                QVERIFY(!Przycisk(&pusty, p)->isEnabled());
            }
            QVERIFY(!siatka->parentWidget()->isEnabled());
            // Neither key does anything when there are no rows.
            QTest::keyClick(&pusty, Qt::Key_Delete);
            QTest::keyClick(&pusty, Qt::Key_Return);
            testy::ZapiszZrzut(&pusty, "raport_faktury_vat_marza_pusty");
            {
                // F3 still makes one print job for the empty report.
                testy::TSinkTestowy sink;
                QTest::keyClick(&pusty, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            }
            QTest::keyClick(&pusty, Qt::Key_Escape);
        });
        QVERIFY(!pusty.isVisible());
        QCOMPARE(skrypt::Pokazane().size(), pokazane);
    }

    // Showing needs the invoice right, where cashier login being off grants;
    // Enter opens the invoice window on the selected invoice.
    void ShowRights() {
        // Each case gives whether cashier login is on, cashier 1's rights and role, the logged-in
        // cashier, administrator mode, and the expected message.
        struct {
            const char* Opis;
            bool Wlaczone;
            std::int64_t Prawa;
            int Role;
            int Kasjer;
            bool Tryb;
            const char* Komunikat; // nullptr: the invoice opens
        } const przypadki[] = {
            {"login off", false, 0, kRolaKP, 0, false, nullptr},
            {"own bit", true, BitPrawa(TPrawoKasjera::WystawianieFaktur), kRolaKP, 1, false, nullptr},
            {"another bit", true, BitPrawa(TPrawoKasjera::UsuwanieFaktur), kRolaKP, 1, false,
             "Nie można pokazać faktury.\r\nPowód: Zalogowany kasjer nie posiada uprawnień."},
            {"no cashier", true, 0, kRolaKP, 0, false,
             "Nie można pokazać faktury.\r\nPowód: Brak zalogowanego kasjera."},
            {"administrator mode", true, 0, kRolaKP, 0, true, nullptr},
        };
        // A fresh stanowisko for each case, so the rights set for one case do not carry over.
        for (const auto& p : przypadki) {
            TStanowisko s;
            QVERIFY(s.kontekst);
            s.Logowanie(p.Wlaczone, p.Prawa, p.Role, p.Kasjer, p.Tryb);
            TRaportFakturyVATMarzaForm o(*s.kontekst);
            o.UstawOkres(kDzien, kDzien + 1);
            int otwarte = 0;
            Pokaz(o, [&] {
                auto* siatka = o.findChild<TSiatkaRaportu*>();
                // Row 1 is invoice 2.
                siatka->WybierzWiersz(1);
                if (p.Komunikat != nullptr) {
                    skrypt::DodajOdpowiedz(QString::fromUtf8(p.Komunikat));
                } else {
                    // When the invoice should open, the handler counts a TFakturaVATMarzaForm and
                    // closes it.
                    platforma::OczekujOkna([&](QDialog* d) {
                        otwarte += qobject_cast<TFakturaVATMarzaForm*>(d) != nullptr ? 1 : 0;
                        d->reject();
                    });
                }
                QTest::keyClick(siatka, Qt::Key_Return);
                o.reject();
            });
            // Exactly one invoice window opens in each allowed case and none in the refused ones.
            QVERIFY2(otwarte == (p.Komunikat == nullptr ? 1 : 0), p.Opis);
            if (p.Komunikat != nullptr) {
                QCOMPARE(skrypt::Pokazane().last(), QString::fromUtf8("Informacja: ") + p.Komunikat);
            }
            // The script records no error in any case.
            QVERIFY2(skrypt::Bledy().isEmpty(), p.Opis);
            // Handlers left unused by a refused case are cleared before the next case.
            platforma::WyczyscOczekiwaneOkna();
        }
    }

    // Deleting needs its right in the narrower form: cashier login being off
    // grants nothing. A granted deletion of a non-last invoice meets the check.
    void DeleteRights() {
        struct {
            const char* Opis;
            bool Wlaczone;
            std::int64_t Prawa;
            int Role;
            int Kasjer;
            bool Tryb;
            const char* Komunikat;
        } const przypadki[] = {
            {"login off", false, 0, kRolaKP, 0, false,
             "Informacja: Nie można usunąć faktury.\r\nPowód: Brak zalogowanego kasjera."},
            {"login off, administrator mode", false, 0, kRolaKP, 0, true, kNieOstatnia},
            {"own bit", true, BitPrawa(TPrawoKasjera::UsuwanieFaktur), kRolaKP, 1, false, kNieOstatnia},
            {"another bit", true, BitPrawa(TPrawoKasjera::WystawianieFaktur), kRolaKP, 1, false,
             "Informacja: Nie można usunąć faktury.\r\nPowód: Zalogowany kasjer nie posiada uprawnień."},
            {"administrator", true, 0, kRolaAdministrator, 1, false, kNieOstatnia},
        };
        for (const auto& p : przypadki) {
            TStanowisko s;
            QVERIFY(s.kontekst);
            s.Logowanie(p.Wlaczone, p.Prawa, p.Role, p.Kasjer, p.Tryb);
            TRaportFakturyVATMarzaForm o(*s.kontekst);
            o.UstawOkres(kDzien, kDzien + 1);
            Pokaz(o, [&] {
                auto* siatka = o.findChild<TSiatkaRaportu*>();
                siatka->WybierzWiersz(1);
                // Both kinds of refusal begin with this text, so one scripted answer covers every
                // case.
                skrypt::DodajOdpowiedz(QString::fromUtf8("Nie można usunąć"));
                QTest::keyClick(siatka, Qt::Key_Delete);
                o.reject();
            });
            // Each case checks the end of the last message: a rights refusal in the two denied
            // cases, otherwise the not-last warning, because row 1 is invoice 2.
            QVERIFY2(skrypt::Pokazane().last().endsWith(QString::fromUtf8(p.Komunikat)), p.Opis);
            QVERIFY2(skrypt::Bledy().isEmpty(), p.Opis);
            // No case deletes anything.
            QCOMPARE(s.Liczba("SELECT COUNT(*) FROM Faktury"), 3);
        }
    }
};

KREDANA_TEST_QT(TestRaportFakturyVATMarzaOkno);
#include "TestRaportFakturyVATMarzaOkno.moc"
