/*
 * Redeems a buy-back contract through F5 and then deletes that redemption from the event grid's
 * DELETE menu. It runs three ways: cash today, cash three days back and card three days back. For
 * each run a fake fiscal printer is put into the window's context and restored afterwards, so the
 * receipt commands can be read back. The event list, the contract row and the cash book from the
 * redemption's day on are captured before F5. They are compared after the commit and again after
 * the deletion. Each modal window is handled by a handler queued before the key that opens it, and
 * the confirmation handler is queued from inside the redemption one.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyIntEdit.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uObslugaUmowy.h"
#include "events/ui/uOdbior.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ZnakiDrukarkiFiskalnej.h"
#include "printing/ui/DrukarkaFiskalnaQt.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/FalszywaDrukarkaFiskalna.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The same index is set as the local port and mapped in the configuration to the fake printer's
// device.
constexpr int kPort = 3;

// The workstation's fiscal printer, a fake Posnet printer on a pseudo-terminal.
struct TDrukarkaStanowiska {
    // The context must outlive this object, whose destructor writes back into it.
    TKontekstProgramu& kontekst;
    testy::TFalszywaDrukarkaFiskalna drukarka{testy::TProtokolFiskalny::Posnet};
    // The context points into this link, and the destructor body puts the old pointer back before
    // members are destroyed. So the context never points at a destroyed link.
    std::unique_ptr<TDrukarkaFiskalnaQt> lacze;
    TDrukarkaFiskalnaProgramu* poprzednia;
    // A whole copy, restored as one in the destructor.
    TUstawieniaLokalne ustawieniaPrzed;

    // The settings and port mapping are changed before the link is built, since the link is given
    // them.
    explicit TDrukarkaStanowiska(TKontekstProgramu& k)
        : kontekst(k), poprzednia(k.DrukarkaFiskalna), ustawieniaPrzed(k.UstawieniaLokalne) {
        kontekst.UstawieniaLokalne.DrukarkaFiskalna =
            static_cast<std::uint8_t>(TDrukarkaFiskalna::PosnetPosnet);
        kontekst.UstawieniaLokalne.PortCOM = kPort;
        kontekst.Konfiguracja.PortyCOM[kPort] = drukarka.Urzadzenie();
        lacze =
            std::make_unique<TDrukarkaFiskalnaQt>(nullptr, kontekst.UstawieniaLokalne, kontekst.Konfiguracja);
        kontekst.DrukarkaFiskalna = &lacze->Lacze();
    }
    ~TDrukarkaStanowiska() {
        kontekst.DrukarkaFiskalna = poprzednia;
        kontekst.UstawieniaLokalne = ustawieniaPrzed;
    }
};

// The window with its open pop-up drawn where it stands on the screen.
void ZrzutZMenu(QWidget* w, QMenu* menu, const QString& nazwa) {
    // No screenshot unless KREDANA_ZRZUTY names a folder.
    if (qEnvironmentVariable("KREDANA_ZRZUTY").isEmpty()) {
        return;
    }
    // grab renders the window without the pop-up, which is its own window. So the menu is drawn
    // over it at its global position mapped into the window. For example, a menu at global
    // (500,300) over a window at (400,200) lands at (100,100).
    QPixmap obraz = w->grab();
    QPainter p(&obraz);
    p.drawPixmap(w->mapFromGlobal(menu->pos()), menu->grab());
    p.end();
    const QString folder = qEnvironmentVariable("KREDANA_ZRZUTY");
    obraz.save(folder + "/" + nazwa + ".png");
}

} // namespace

// A cashier redeems the shown contract from F5 and then takes the redemption
// back with DELETE on the event grid: the contract is open again and the cash
// book is as it was before, on the redemption's day and every later day.
class TestOdkupIUsuniecie : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Shared branch, built once and released in cleanupTestCase.
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    // Runs a one-value query and returns it as text.
    std::string Tekst(const std::string& sql) { return testy::Tekst(baza.Polaczenie, sql); }
    // Every money and count column of the cash book from a day on, one row a line.
    std::string KsiegaKasowa(int od) {
        // One line per Bilans row from day od, in date order, so one string comparison covers the
        // redemption day and every later day.
        return Tekst("SELECT group_concat(w, char(10)) FROM (SELECT Data||' '||KwotaOtwarcia||' '||"
                     "KwotaOdebranychUmow||' '||IloscOdebranychUmow||' '||Oplaty||' '||PlatnoscKarta||' '||"
                     "KwotaZamkniecia AS w FROM Bilans WHERE Data>=" +
                     std::to_string(od) + " ORDER BY Data)");
    }
    // An open buy-back contract within its term today, with nothing after
    // today and no display, auction or partial sale.
    std::int32_t Umowa(int dzis) {
        // Granted before the redemption day, with no event on or after it. The redemption
        // therefore becomes the last event, and deleting the last event removes exactly it.
        return static_cast<std::int32_t>(
            Liczba("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND TypUmowy=" +
                   std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
                   " AND SprzedazCzesciowa=0 AND Wystawa=0 AND Aukcja=0 AND DataUdzielenia<" +
                   std::to_string(dzis) + " AND MAX(DataZwrotu, DataOdroczenia)>=" + std::to_string(dzis) +
                   " AND NOT EXISTS (SELECT 1 FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>=" +
                   std::to_string(dzis) + ")"));
    }
    void Pokaz(std::int32_t id) { QVERIFY(testy::PokazUmowe(*okno, baza, id)); }

private slots:
    void initTestCase() {
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{60, 400, 2, 2}, 17);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        // A failed test can leave the DELETE menu open; it is hidden before the window closes.
        if (okno != nullptr && okno->Panel()->MenuZdarzen() != nullptr) {
            okno->Panel()->MenuZdarzen()->hide();
        }
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
        platforma::UstawObslugeZakonczenia({});
    }
    void cleanupTestCase() { oddzial.reset(); }

    void odkupIUsuniecie_data() {
        // A redemption dated back (CTRL+D) books on its own day and, in cash,
        // shifts the opening and closing of every later day.
        QTest::addColumn<bool>("karta");
        QTest::addColumn<int>("wstecz");
        QTest::newRow("cash today") << false << 0;
        QTest::newRow("cash three days back") << false << 3;
        QTest::newRow("card three days back") << true << 3;
    }
    void odkupIUsuniecie() {
        QFETCH(bool, karta);
        QFETCH(int, wstecz);
        // Names the screenshots, for example "gotowka3".
        const QString opis = QString(karta ? "karta" : "gotowka") + QString::number(wstecz);
        testy::TSinkTestowy sink;
        TKontekstProgramu& k = okno->Kontekst();
        // Lives to the end of the test, so the context is restored only after the final checks.
        TDrukarkaStanowiska drukarka(k);
        // The redemption day: with wstecz 3, three days before today.
        const int dzis = k.Zegar.Dzisiaj() - wstecz;
        // Card payment is enabled, so the confirmation is expected to offer its card checkbox.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET PlatnoscKarta=1");
        // The cash book has one row for each later day: three rows after the day for wstecz 3,
        // none for 0.
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Bilans WHERE Data>" + std::to_string(dzis)),
                 std::int64_t{wstecz});

        const std::int32_t id = Umowa(dzis);
        QVERIFY(id > 0);
        Pokaz(id);
        QVERIFY(okno->Panel()->LabelStatus()->text().startsWith("OTWARTA"));
        // Snapshots compared after the deletion.
        const std::size_t zdarzenPrzed = okno->ListaZdarzen.size();
        const std::string ksiegaPrzed = KsiegaKasowa(dzis);
        const std::string umowaPrzed =
            Tekst("SELECT Status||' '||Odbior||' '||DataZamkniecia FROM Umowy WHERE ID_Umowy=" +
                  std::to_string(id));
        testy::ZapiszZrzut(okno, "odkup-" + opis + "-1-okno-glowne");

        // The confirmation: a receipt ticked for today's redemption only, F7
        // for the card.
        const auto zatwierdzenie = [&](QDialog* o) {
            auto* d = qobject_cast<TZatwierdzenieTransakcjiForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // A receipt checkbox exists only for a redemption dated today, and then it starts
            // ticked.
            QCOMPARE(d->MyCheckBoxParagon != nullptr, wstecz == 0);
            QVERIFY(d->MyCheckBoxParagon == nullptr || d->MyCheckBoxParagon->isChecked());
            QVERIFY(d->MyCheckBoxPlatnoscKarta != nullptr);
            if (karta) {
                // F7 must tick the card checkbox.
                QTest::keyClick(o, Qt::Key_F7);
                QVERIFY(d->MyCheckBoxPlatnoscKarta->isChecked());
            }
            testy::ZapiszZrzut(o, "odkup-" + opis + "-4-zatwierdzenie");
            QTest::keyClick(o, Qt::Key_Return);
        };
        // F5: the service window on "Odkup", Enter.
        platforma::OczekujOkna([&](QDialog* o) {
            // Queued before F5, first in the order the windows open.
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == id);
            QCOMPARE(f->Wybor(TOperacjaObslugi::OdbiorOdkup)->text(), QString("Odkup"));
            QTRY_VERIFY(f->Wybor(TOperacjaObslugi::OdbiorOdkup)->hasFocus());
            QVERIFY(f->Wybor(TOperacjaObslugi::OdbiorOdkup)->isChecked());
            testy::ZapiszZrzut(o, "odkup-" + opis + "-2-obsluga");
            // Return goes to the focused "Odkup" button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        // The redemption window: the amount as offered, Enter.
        TKwota P = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TOdbiorForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->Umowa().ID_Umowy == id);
            if (wstecz > 0) {
                // The date dialog's handler is queued before CTRL+D opens it; the day is typed as
                // text in DataNaTekst form.
                platforma::OczekujOkna([&](QDialog* d) {
                    auto* data = qobject_cast<TDataForm*>(d);
                    QVERIFY(data != nullptr);
                    QTRY_VERIFY(d->isActiveWindow());
                    data->EditData->setText(QString::fromStdString(DataNaTekst(dzis)));
                    QTest::keyClick(d, Qt::Key_Return);
                });
                QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
                QTRY_VERIFY(o->isActiveWindow());
                // Back in the redemption window, now dated on the chosen day.
                QCOMPARE(f->Okres().DzienZdarzenia, dzis);
            }
            // The expected amount: the contract's amount plus the fees F of the event day.
            P = f->Umowa().Kwota + f->F();
            // After a date change too the amount to pay is the contract's
            // amount and the fees of the new day.
            TKwota pokazana = -1;
            // Wartosc fails when the field does not hold an amount; -1 makes an unread value show
            // up in the comparison.
            QVERIFY(f->EditKwota->Wartosc(pokazana));
            QCOMPARE(pokazana, P);
            testy::ZapiszZrzut(o, "odkup-" + opis + "-3-odbior");
            // Queued here because the Return below opens the confirmation.
            platforma::OczekujOkna(zatwierdzenie);
            QTest::keyClick(o, Qt::Key_Return);
        });
        // Every queued handler runs inside this key press.
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);

        // Committed: one redemption today, the receipt printed, the window
        // reloaded on the closed contract.
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" +
                        std::to_string(id) + " AND Data=" + std::to_string(dzis) + " AND KwotaPobrana=" +
                        std::to_string(P) + " AND PlatnoscKarta=" + std::to_string(karta ? 1 : 0)),
                 std::int64_t{1});
        bool paragon = false;
        // A printer command containing "trend" counts as a printed receipt; one is expected only
        // for today's redemption.
        for (const auto& r : drukarka.drukarka.Rozkazy()) {
            paragon = paragon || r.find("trend") != std::string::npos;
        }
        QCOMPARE(paragon, wstecz == 0);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        QVERIFY(okno->Panel()->LabelStatus()->text().startsWith(QString::fromUtf8("ZAMKNIĘTA")));
        QCOMPARE(okno->ListaZdarzen.size(), zdarzenPrzed + 1);
        QCOMPARE(okno->ListaZdarzen.back().RodzajZdarzenia, TRodzajZdarzenia::Odbior);
        // The redemption changed the cash book from its day on.
        QVERIFY(KsiegaKasowa(dzis) != ksiegaPrzed);
        testy::ZapiszZrzut(okno, "odkup-" + opis + "-5-po-odkupie");

        // DELETE on the event grid, "Usunięcie ostatniego zdarzenia", Yes.
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        siatka->setFocus();
        // DELETE on the focused grid opens the events menu.
        QTest::keyClick(siatka, Qt::Key_Delete);
        QMenu* menu = okno->Panel()->MenuZdarzen();
        QVERIFY(menu != nullptr && menu->isVisible());
        QAction* usuniecie = okno->Panel()->PozycjaMenu(TPozycjaMenuZdarzen::UsuniecieOstatniego);
        QCOMPARE(usuniecie->text(), QString::fromUtf8("Usunięcie ostatniego zdarzenia"));
        // Down moves the active item until it is the deletion entry.
        while (menu->activeAction() != usuniecie) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        ZrzutZMenu(okno, menu, "odkup-" + opis + "-6-menu");
        // The question is answered Yes before Return triggers it.
        skrypt::DodajOdpowiedz(QString::fromUtf8("Czy wykonać usunięcie ostatniego zdarzenia ?"),
                               platforma::Odpowiedz::Tak);
        QTest::keyClick(menu, Qt::Key_Return);
        // QTRY waits until the answer has been used and the window has reloaded without the
        // redemption.
        QTRY_COMPARE(skrypt::IloscPozostalych(), 0);
        QTRY_COMPARE(okno->ListaZdarzen.size(), zdarzenPrzed);

        // Open again, and the cash book as before the redemption.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        QVERIFY(okno->Panel()->LabelStatus()->text().startsWith("OTWARTA"));
        // Status, Odbior and DataZamkniecia are back to the values captured before F5.
        QCOMPARE(Tekst("SELECT Status||' '||Odbior||' '||DataZamkniecia FROM Umowy WHERE ID_Umowy=" +
                       std::to_string(id)),
                 umowaPrzed);
        // Every cash-book line from the redemption day on matches again, so later openings and
        // closings were shifted back too.
        QCOMPARE(KsiegaKasowa(dzis), ksiegaPrzed);
        // With no event left DELETE opens no menu.
        if (okno->ListaZdarzen.empty()) {
            siatka->setFocus();
            QTest::keyClick(siatka, Qt::Key_Delete);
            // The menu captured earlier stays hidden.
            QVERIFY(!menu->isVisible());
        }
        testy::ZapiszZrzut(okno, "odkup-" + opis + "-7-po-usunieciu");
    }
};

KREDANA_TEST_QT(TestOdkupIUsuniecie);

#include "TestOdkupIUsuniecie.moc"
