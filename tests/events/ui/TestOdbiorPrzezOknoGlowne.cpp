#include "core/Baza.h"
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyIntEdit.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uOdbior.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace kredana;

// A cashier redeems the contract the main window shows: the redemption window
// opened through the modal service as the service window opens it, a
// discount typed, Enter, the confirmation dialog, the receipt, the printed
// confirmation, and the main window reloaded with the contract closed.
class TestOdbiorPrzezOknoGlowne : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 13), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void odbiorKluczami() {
        testy::TSinkTestowy sink;
        TKontekstProgramu& k = okno->Kontekst();
        // The receipt goes to a fake printer, the fees and the contract
        // amount as two items.
        testy::TDrukarkaStanowiska drukarka(k);
        k.UstawieniaLokalne.DwiePozycjeNaParagonieOdkup = 1;
        {
            TZapytanie q(baza.Polaczenie);
            q.Dodaj("UPDATE Stale SET RabatKoncowyProcent=100000000, WydrukPotwierdzeniaOdbioru=1, "
                    "PlatnoscKarta=1");
            q.Wykonaj();
        }
        // The main window shows an open buy-back contract within its term.
        const int dzis = k.Zegar.Dzisiaj();
        const std::string warunek = " FROM Umowy WHERE DataZamkniecia<0 AND TypUmowy=" +
                                    std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
                                    " AND MAX(DataZwrotu, DataOdroczenia)>=" + std::to_string(dzis) +
                                    " ORDER BY ID_Umowy DESC LIMIT 1";
        const auto numer = Liczba("SELECT Numer" + warunek);
        const auto rok = Liczba("SELECT Rok" + warunek);
        QVERIFY(numer > 0);
        okno->EditRok()->UstawWartosc(static_cast<int>(rok));
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), QString::number(numer));
        QTRY_COMPARE(okno->BiezacaUmowa.Numer, static_cast<int>(numer));
        const std::int32_t id = okno->BiezacaUmowa.ID_Umowy;
        QVERIFY(okno->Panel()->LabelStatus()->text().startsWith("OTWARTA"));

        TOdbiorForm f(k, okno);
        f.ID_Umowy = id;
        TKwota P = 0;
        TKwota K = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.EditKwota->hasFocus());
            QTest::keyClick(f.EditKwota, Qt::Key_Down);
            QTest::keyClicks(f.EditRabat, "5");
            K = f.Umowa().Kwota;
            P = K + f.F() - 5 * kJednostkaKwoty;
            QCOMPARE(f.EditKwota->text(), QString::fromStdString(FormatujKwoteZl(P)));
            QTest::keyClick(o, Qt::Key_Return);
        });
        // The confirmation dialog offers the receipt (ticked) and the card.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TZatwierdzenieTransakcjiForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QVERIFY(d->MyCheckBoxParagon != nullptr && d->MyCheckBoxParagon->isChecked());
            QVERIFY(d->MyCheckBoxPlatnoscKarta != nullptr && !d->MyCheckBoxPlatnoscKarta->isChecked());
            testy::ZapiszZrzut(o, "odbior-zatwierdzenie");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        // The fees at the 23 % letter, the contract amount at the technical one.
        const TUstawieniaLokalne& u = k.UstawieniaLokalne;
        QCOMPARE(drukarka.drukarka.Rozkazy(), drukarka.Paragon({{"Koszty odkupu", u.LiteraVAT23, P - K},
                                                                {"Kwota umowy", u.LiteraVAT0Techniczne, K}},
                                                               P));
        QVERIFY(!sink->Wydruki.empty());

        // The main window reloads as its caller will and shows it closed.
        QVERIFY(okno->PokazUmowe());
        QVERIFY(okno->Panel()->LabelStatus()->text().startsWith(QString::fromUtf8("ZAMKNIĘTA")));
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" +
                        std::to_string(id) + " AND KwotaPobrana=" + std::to_string(P)),
                 std::int64_t{1});
        testy::ZapiszZrzut(okno, "odbior-okno-glowne");
    }
};

KREDANA_TEST_QT(TestOdbiorPrzezOknoGlowne);

#include "TestOdbiorPrzezOknoGlowne.moc"
