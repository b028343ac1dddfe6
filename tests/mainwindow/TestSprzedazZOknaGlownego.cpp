/*
 * Walks a partial sale and a whole-contract sale, each with its return, through the main window
 * and its dialogs. The fiscal printer is a recording fake and printouts go to a sink. Nested
 * OczekujOkna handlers answer each dialog in the order it opens: service window, sale or register
 * window, item editor, confirmation and return window. Each handler is queued before the key that
 * opens its dialog. The tests compare the recorded printer commands, the sale-proof text and SQL
 * snapshots of the till and the contract before and after. After a sale and its return, the till
 * and the contract must read back as they were.
 */
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyIntEdit.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"
#include "sales/ui/uSprzedazVATMarza.h"
#include "sales/ui/uZwrotSprzedazyVATMarza.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Converts each recorded command to a QByteArray so QCOMPARE can compare two lists of them and
// print both on mismatch.
QList<QByteArray> Bajty(const std::vector<std::string>& rozkazy) {
    QList<QByteArray> r;
    for (const auto& b : rozkazy) {
        r.append(QByteArray::fromStdString(b));
    }
    return r;
}

// Joins every line of every page of one print, each followed by a newline, so text can be searched
// across pages.
QString Tekst(const platforma::TWydrukZapisany& w) {
    QString tekst;
    for (const auto& strona : w.Strony) {
        for (const auto& linia : strona.Tekst) {
            tekst += QString::fromStdString(linia) + "\n";
        }
    }
    return tekst;
}

// The confirmation with its receipt box ticked, answered with Enter.
void ZatwierdzZParagonem(const QString& zrzut) {
    platforma::OczekujOkna([zrzut](QDialog* d) {
        auto* z = qobject_cast<TZatwierdzenieTransakcjiForm*>(d);
        QVERIFY(z != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(d));
        // The receipt box must already be ticked when the confirmation opens. Enter accepts it as
        // it stands.
        QVERIFY(z->MyCheckBoxParagon != nullptr && z->MyCheckBoxParagon->isChecked());
        testy::ZapiszZrzut(d, zrzut);
        QTest::keyClick(d, Qt::Key_Return);
    });
}

// The return window: its amount shown, F2 and the confirmation's Enter.
void Zwroc(TKwota S, const QString& zrzut) {
    // S is the amount the return window must show, formatted with " zł". The confirmation's
    // handler is queued inside, before F2, because F2 opens it.
    platforma::OczekujOkna([S, zrzut](QDialog* o) {
        auto* f = qobject_cast<TZwrotSprzedazyVATMarzaForm*>(o);
        QVERIFY(f != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        QTRY_VERIFY(f->EditNrParagonu->hasFocus());
        QCOMPARE(f->LabelKwota->text(), QString::fromStdString(FormatujKwote(S)) + QString::fromUtf8(" zł"));
        // "41" is typed as the receipt number the return refers to.
        QTest::keyClicks(f->EditNrParagonu, "41");
        testy::ZapiszZrzut(o, zrzut);
        platforma::OczekujOkna([](QDialog* d) {
            QVERIFY(qobject_cast<TZatwierdzenieTransakcjiForm*>(d) != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(o, Qt::Key_F2);
    });
}

} // namespace

// A cashier sells from the main window with every binding the program makes,
// the fiscal printer a fake one and the printer a sink: an item described,
// priced and sold in the partial-sale register and then taken back, and a
// whole contract sold and taken back through the service window. A sale and
// its return leave the till's closing, the contract and the item as they
// were.
class TestSprzedazZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    TKontekstProgramu& K() { return okno->Kontekst(); }
    // L and T run a query on the test's connection and read its single result as a number or as
    // text.
    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    std::string T(const std::string& sql) { return testy::Tekst(baza.Polaczenie, sql); }
    std::string Dzis() { return std::to_string(K().Zegar.Dzisiaj()); }
    // Today's till and every later day's.
    std::string Kasa() {
        // All of today's and later till days, as "date opening closing" in date order, joined by
        // commas. A sale or return that touches the till changes this string.
        return T("SELECT group_concat(Data||' '||KwotaOtwarcia||' '||KwotaZamkniecia, ',') FROM (SELECT * "
                 "FROM Bilans WHERE Data>=" +
                 Dzis() + " ORDER BY Data)");
    }
    std::string StanUmowy(std::int32_t id) {
        // One string of the contract's status, closing date and three sale flags, so a whole
        // before/after comparison takes a single QCOMPARE.
        return T("SELECT Status||' '||DataZamkniecia||' '||SprzedazVATMarza||' '||SprzedazVATMarzaCzesciowa||"
                 "' '||SprzedazCzesciowa FROM Umowy WHERE ID_Umowy=" +
                 std::to_string(id));
    }
    void Pokaz(std::int32_t id) { QVERIFY(testy::PokazUmowe(*okno, baza, id)); }
    // The service window with its choice ticked by the arrows, Enter.
    void Obsluga(std::int32_t id, TOperacjaObslugi wybor, const QString& tekst, const QString& zrzut) {
        platforma::OczekujOkna([=](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == id);
            QRadioButton* r = f->Wybor(wybor);
            QCOMPARE(r->text(), tekst);
            QVERIFY(r->isEnabled());
            // Down is pressed until the wanted option is ticked, at most 12 times, so an
            // unreachable option fails the check below instead of looping.
            for (int i = 0; i < 12 && !r->isChecked(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            QVERIFY(r->isChecked());
            testy::ZapiszZrzut(o, zrzut);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 23), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        // Two receipt positions per margin sale, which is why the expected receipts list a margin
        // line and an item line.
        K().UstawieniaLokalne.DwiePozycjeNaParagonieVATMarza = 1;
        K().UstawieniaLokalne.RodzajDrukarki = 0;
        K().UstawieniaLokalne.Papier = 0;
        // Card payment and the sale-proof print are switched on, so each sale sends exactly one
        // print to the sink.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET PlatnoscKarta=1, WydrukPotwierdzeniaSprzedazy=1");
    }
    void cleanup() {
        // The result is taken before okno is cleared, so the pointer is cleared even when the
        // check fails and QVERIFY returns early.
        const bool zamkniete = stanowisko.Zamknij(baza);
        okno = nullptr;
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // F5, "Sprzedaż częściowa", F7: an item described with the phrase keys
    // and priced, F2; F10 with the receipt box ticked sells it (two receipt
    // lines, its sale proof printed, the register showing it sold with its
    // margin); F6 takes it back to the safe.
    void przedmiotSprzedanyIZwrocony() {
        testy::TSinkTestowy sink;
        testy::TDrukarkaStanowiska drukarka(K());
        // Picks the highest-id contract that is still open, not partly sold, on display or at
        // auction, and gold with an amount of at least 200000000. It must not be past its return
        // or deferral date and must have no partial-sale rows. If none qualifies the result is 0,
        // and the next check fails.
        const std::int32_t id = static_cast<std::int32_t>(L(
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND SprzedazCzesciowa=0 AND "
            "Wystawa=0 AND Aukcja=0 AND Kwota>=200000000 AND RodzajPrzedmiotu=" +
            std::to_string(RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto)) +
            " AND MAX(DataZwrotu, DataOdroczenia)>=" + Dzis() +
            " AND NOT EXISTS (SELECT 1 FROM SprzedazCzesciowa s WHERE s.ID_Umowy=u.ID_Umowy)"));
        QVERIFY(id > 0);
        Pokaz(id);
        // The till and the contract once the item is in the register, before its sale.
        std::string kasaPrzed;
        std::string umowaPrzed;
        const TUstawieniaLokalne& u = K().UstawieniaLokalne;

        Obsluga(id, TOperacjaObslugi::SprzedazCzesciowa, QString::fromUtf8("Sprzedaż częściowa"),
                "spacer-1-obsluga-sprzedaz-czesciowa");
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TSprzedazCzesciowaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->LabelNumerUmowy->text().size() > 0);
            // The register opens empty for this contract.
            QVERIFY(f->Rejestr().Przedmioty.empty());

            // F7: the item editor.
            platforma::OczekujOkna([&](QDialog* d) {
                auto* e = qobject_cast<TSprzedazCzesciowaPrzedmiotForm*>(d);
                QVERIFY(e != nullptr);
                QTRY_VERIFY(e->CzyWczytano());
                QVERIFY(QTest::qWaitForWindowActive(d));
                QVERIFY(e->EditPrzedmiot->hasFocus());
                // The Ctrl phrase keys build the description: U then R give the full item text,
                // and E then R give the short receipt text.
                QTest::keyClick(d, Qt::Key_U, Qt::ControlModifier);
                QTest::keyClick(d, Qt::Key_R, Qt::ControlModifier);
                QCOMPARE(e->EditPrzedmiot->text(),
                         QString::fromUtf8("Wyrób jubilerski używany - Pierścionek"));
                QTest::keyClick(e->EditPrzedmiot, Qt::Key_Down);
                QVERIFY(e->EditPrzedmiotParagonFiskalny->hasFocus());
                QTest::keyClick(d, Qt::Key_E, Qt::ControlModifier);
                QTest::keyClick(d, Qt::Key_R, Qt::ControlModifier);
                QCOMPARE(e->EditPrzedmiotParagonFiskalny->text(),
                         QString::fromUtf8("wyr.jub.używ.-Pierścionek"));
                e->EditKwotaNabycia->setFocus();
                QTest::keyClicks(e->EditKwotaNabycia, "80");
                QTest::keyClick(e->EditKwotaNabycia, Qt::Key_Return);
                QVERIFY(e->EditKwotaSprzedazy->hasFocus());
                QTest::keyClicks(e->EditKwotaSprzedazy, "123.5");
                // 123.5 typed against 80 bought gives the 43,50 gross margin shown.
                QCOMPARE(e->LabelMarzaBrutto->text(), QString::fromUtf8("+43,50 zł"));
                testy::ZapiszZrzut(d, "spacer-3-przedmiot");
                QTest::keyClick(d, Qt::Key_F2);
            });
            // Adding the item writes no printer commands and leaves it in the safe.
            QTest::keyClick(f->DrawGridPrzedmioty, Qt::Key_F7);
            QCOMPARE(f->Rejestr().Przedmioty.size(), std::size_t{1});
            QCOMPARE(f->Rejestr().Przedmioty[0].Status, TStatusPrzedmiotu::Sejf);
            QVERIFY(drukarka.drukarka.Rozkazy().empty());
            testy::ZapiszZrzut(o, "spacer-2-rejestr-po-f7");
            // The till and contract are captured here, after the item was added but before its
            // sale, so the final checks compare against this state.
            kasaPrzed = Kasa();
            umowaPrzed = StanUmowy(id);

            // F10: the sale with its receipt.
            ZatwierdzZParagonem("spacer-4-zatwierdzenie");
            QTest::keyClick(f->DrawGridPrzedmioty, Qt::Key_F10);
            // The receipt is polled for. Its lines of 43'500'000 and 80'000'000 add up to the
            // 123'500'000 total.
            QTRY_COMPARE(
                Bajty(drukarka.drukarka.Rozkazy()),
                Bajty(drukarka.Paragon({{"Marża od sprzedaży", u.LiteraVAT23, 43'500'000},
                                        {"wyr.jub.używ.-Pierścionek", u.LiteraVAT0Techniczne, 80'000'000}},
                                       123'500'000)));
            const TPozycjaRejestru& p = f->Rejestr().Przedmioty[0];
            QCOMPARE(p.Status, TStatusPrzedmiotu::SprzedazVATMarza);
            QCOMPARE(p.MarzaBruttoTekst, std::string("+43,50"));
            QCOMPARE(sink->Wydruki.size(), std::size_t{1});
            const QString dowod = Tekst(sink->Wydruki[0]);
            QVERIFY2(dowod.contains(QString::fromUtf8("DOWÓD SPRZEDAŻY UMOWA NR ") +
                                    QString::fromStdString(okno->BiezacaUmowa.NumerRokTekst)),
                     qPrintable(dowod));
            // The proof's item column shows the description cut at "Pierścio".
            QVERIFY2(dowod.contains(QString::fromUtf8("| Wyrób jubilerski używany - Pierścio")),
                     qPrintable(dowod));
            QVERIFY2(dowod.contains("123,50"), qPrintable(dowod));
            testy::ZapiszStronyWydruku(*sink, "spacer-dowod-przedmiotu");
            testy::ZapiszZrzut(o, "spacer-5-rejestr-po-sprzedazy");
            QVERIFY(Kasa() != kasaPrzed);

            // F6: the return, no receipt; the item back in the safe.
            drukarka.drukarka.WyczyscZapis();
            Zwroc(123'500'000, "spacer-6-zwrot-przedmiotu");
            QTest::keyClick(f->DrawGridPrzedmioty, Qt::Key_F6);
            QCOMPARE(f->Rejestr().Przedmioty.size(), std::size_t{1});
            QCOMPARE(f->Rejestr().Przedmioty[0].Status, TStatusPrzedmiotu::Sejf);
            QVERIFY(drukarka.drukarka.Rozkazy().empty());
            testy::ZapiszZrzut(o, "spacer-7-rejestr-po-zwrocie");
            QTest::keyClick(o, Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);

        QCOMPARE(Kasa(), kasaPrzed);
        QCOMPARE(StanUmowy(id), umowaPrzed);
        const std::string umowa = std::to_string(id);
        // The register row is back in the safe with no event, and its sale date and sale time are
        // -1.
        QCOMPARE(T("SELECT Status||' '||ID_Zdarzenia||' '||DataSprzedazy||' '||DataCzasSprzedazy FROM "
                   "SprzedazCzesciowa WHERE ID_Umowy=" +
                   umowa),
                 std::to_string(KodDoBazy(TStatusPrzedmiotu::Sejf)) + " 0 -1 -1.0");
        // Neither the sale nor the return may leave a row in SprzedazKonfiskata for this contract.
        QCOMPARE(L("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE ID_Umowy=" + umowa), std::int64_t{0});
    }

    // F5, the sale choice: the price typed, Enter, the receipt box ticked;
    // the receipt, the sale proof and the contract sold. F5 and the same
    // choice again take the sale back.
    void calaUmowaSprzedanaIZwrocona() {
        testy::TSinkTestowy sink;
        testy::TDrukarkaStanowiska drukarka(K());
        // Picks an open contract that is not partly sold, on display or at auction, and has an
        // amount. Its return and deferral dates must have passed, and it must have no events dated
        // today or later.
        const std::int32_t id = static_cast<std::int32_t>(L(
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND SprzedazCzesciowa=0 AND "
            "Wystawa=0 AND Aukcja=0 AND Kwota>0 AND MAX(DataZwrotu, DataOdroczenia)<" +
            Dzis() + " AND NOT EXISTS (SELECT 1 FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>=" +
            Dzis() + ")"));
        QVERIFY(id > 0);
        Pokaz(id);
        const std::string kasaPrzed = Kasa();
        const std::string umowaPrzed = StanUmowy(id);
        const TKwota P = okno->BiezacaUmowa.Kwota;
        // The sale price is the loan amount plus 25 units, so 25 units is the margin on the
        // receipt.
        const TKwota S = P + 25 * kJednostkaKwoty;
        const TUstawieniaLokalne& u = K().UstawieniaLokalne;
        std::string nazwa;

        Obsluga(id, TOperacjaObslugi::SprzedazVATMarza, QString::fromUtf8("Sprzedaż VAT-Marża"),
                "spacer-8-obsluga-sprzedaz");
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TSprzedazVATMarzaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->EditKwotaSprzedazy->hasFocus());
            // The price is typed in the same format FormatujKwote gives S.
            QTest::keyClicks(f->EditKwotaSprzedazy, QString::fromStdString(FormatujKwote(S)));
            // The item name is read from the dialog, because the expected receipt line for the
            // item uses it.
            nazwa = f->EditPrzedmiot->text().toStdString();
            testy::ZapiszZrzut(o, "spacer-9-sprzedaz-calej-umowy");
            ZatwierdzZParagonem("spacer-10-zatwierdzenie-calej");
            // The confirmation's handler is queued first, because Enter on the sale window opens
            // it.
            QTest::keyClick(o, Qt::Key_Return);
        });
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QTRY_COMPARE(Bajty(drukarka.drukarka.Rozkazy()),
                     Bajty(drukarka.Paragon({{"Marża od sprzedaży", u.LiteraVAT23, 25 * kJednostkaKwoty},
                                             {nazwa, u.LiteraVAT0Techniczne, P}},
                                            S)));
        QCOMPARE(sink->Wydruki.size(), std::size_t{1});
        const QString dowod = Tekst(sink->Wydruki[0]);
        QVERIFY2(dowod.contains(QString::fromUtf8("DOWÓD SPRZEDAŻY UMOWA NR ") +
                                QString::fromStdString(okno->BiezacaUmowa.NumerRokTekst)),
                 qPrintable(dowod));
        QVERIFY2(dowod.contains(QString::fromStdString(FormatujKwote(S))), qPrintable(dowod));
        testy::ZapiszStronyWydruku(*sink, "spacer-dowod-calej-umowy");
        // The sold contract stays loaded in the main window, which is why F5 below can open the
        // service window for it again.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        QVERIFY(StanUmowy(id) != umowaPrzed);
        QVERIFY(Kasa() != kasaPrzed);
        testy::ZapiszZrzut(okno, "spacer-11-okno-glowne-po-sprzedazy");

        drukarka.drukarka.WyczyscZapis();
        // The same service choice now reads as the return, since the contract is sold.
        Obsluga(id, TOperacjaObslugi::SprzedazVATMarza, QString::fromUtf8("Zwrot sprzedaży VAT-Marża"),
                "spacer-12-obsluga-zwrot");
        Zwroc(S, "spacer-13-zwrot-calej-umowy");
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // The return sends no receipt commands.
        QVERIFY(drukarka.drukarka.Rozkazy().empty());
        // After the return, the till days and the contract read back exactly as they did before
        // the sale.
        QCOMPARE(Kasa(), kasaPrzed);
        QCOMPARE(StanUmowy(id), umowaPrzed);
        QCOMPARE(L("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE ID_Umowy=" + std::to_string(id)),
                 std::int64_t{0});
        testy::ZapiszZrzut(okno, "spacer-14-okno-glowne-po-zwrocie");
    }
};

KREDANA_TEST_QT(TestSprzedazZOknaGlownego);
#include "TestSprzedazZOknaGlownego.moc"
