#include "contracts/ui/SiatkaZdarzen.h"
#include "contracts/ui/uKonfPrzewlStrata.h"
#include "contracts/ui/uNowaUmowa.h"
#include "contracts/ui/uPowodUsunieciaUmowy.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uObslugaUmowy.h"
#include "events/ui/uOdbior.h"
#include "events/ui/uOdbiorCzesciowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uKlienci.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"
#include "sales/ui/uSprzedazVATMarza.h"
#include "sales/ui/uZwrotSprzedazyVATMarza.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <utility>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The next modal window, which must be a T, once it is active.
template <typename T> void Okno(std::function<void(T*)> krok) {
    platforma::OczekujOkna([k = std::move(krok)](QDialog* d) {
        auto* f = qobject_cast<T*>(d);
        QVERIFY2(f != nullptr, d->metaObject()->className());
        QVERIFY(QTest::qWaitForWindowActive(d));
        k(f);
    });
}

// The service window on the contract, the choice ticked, Enter.
void Obsluga(std::int32_t id, TOperacjaObslugi wybor) {
    Okno<TObslugaUmowyForm>([id, wybor](TObslugaUmowyForm* f) {
        QTRY_COMPARE(f->Stan().Umowa.ID_Umowy, id);
        QRadioButton* r = f->Wybor(wybor);
        QVERIFY(r->isEnabled());
        r->setFocus();
        QTest::keyClick(r, Qt::Key_Space);
        QVERIFY(r->isChecked());
        QTest::keyClick(f, Qt::Key_Return);
    });
}

// The confirmation of a cash operation: the write runs on its Enter.
void Zatwierdz(const std::function<void()>& przedZapisem) {
    Okno<TZatwierdzenieTransakcjiForm>([przedZapisem](TZatwierdzenieTransakcjiForm* d) {
        // No receipt: the write alone is what the route is about.
        if (d->MyCheckBoxParagon != nullptr) {
            d->MyCheckBoxParagon->setChecked(false);
        }
        przedZapisem();
        QTest::keyClick(d, Qt::Key_Return);
    });
}

// The forfeit window, or its undo: a reason typed, F2 writes.
void Utrata(const std::function<void()>& przedZapisem) {
    Okno<TKonfPrzewlStrataForm>([przedZapisem](TKonfPrzewlStrataForm* f) {
        QTRY_VERIFY(f->EditPowod->hasFocus());
        QTest::keyClicks(f->EditPowod, "Wyrok sadu");
        przedZapisem();
        QTest::keyClick(f, Qt::Key_F2);
    });
}

// Moves the focus from wherever it stands by the key until it reaches cel.
bool DojdzDo(QWidget* okno, QWidget* cel, Qt::Key klawisz) {
    for (int i = 0; i < 20 && !cel->hasFocus() && okno->focusWidget() != nullptr; ++i) {
        QTest::keyClick(okno->focusWidget(), klawisz);
    }
    return cel->hasFocus();
}

// The new-contract window: the last return day of the list (End; a
// contract for one day would ask first), the amount and the description
// typed unless they came from the similar contract; F2 writes.
void NowaUmowa(bool zPodobnej, const std::function<void()>& przedZapisem) {
    Okno<TNowaUmowaForm>([zPodobnej, przedZapisem](TNowaUmowaForm* f) {
        QTRY_VERIFY(f->MyComboBoxDataZwrotu->count() > 0);
        QTRY_VERIFY(f->focusWidget() != nullptr);
        QVERIFY(DojdzDo(f, f->MyComboBoxDataZwrotu, Qt::Key_Up));
        QTest::keyClick(f->MyComboBoxDataZwrotu, Qt::Key_End);
        QVERIFY(f->MyComboBoxDataZwrotu->currentIndex() > 0);
        QTest::keyClick(f->MyComboBoxDataZwrotu, Qt::Key_Down);
        QVERIFY(f->EditKwota->hasFocus());
        if (zPodobnej) {
            QVERIFY(!f->EditKwota->text().isEmpty());
            QVERIFY(!f->EditOpis[0]->text().trimmed().isEmpty());
        } else {
            QTest::keyClicks(f->EditKwota, "350");
            QVERIFY(DojdzDo(f, f->EditOpis[0], Qt::Key_Down));
            QTest::keyClicks(f->EditOpis[0], QString("Obraczka zlota"));
        }
        przedZapisem();
        QTest::keyClick(f, Qt::Key_F2);
    });
}

enum class TTrasa {
    Odkup,
    Sprzedaz,
    SplataZNowaUmowa,
    ZamkniecieCzesciowe,
    Usuniecie,
    Konfiskata,
    CofniecieKonfiskaty,
    ZwrotSprzedazy,
    UsuniecieOdbioru,
    NowaUmowaF7,
    PodobnaUmowaF6,
};

} // namespace

// Every route that opens, closes, reopens or deletes a contract, walked from
// the main window's own keys (F5 and its service window, the event grid's
// DELETE menu, F6, F7) with the services the window wires itself: the status
// bar's "Umowy / Otwarte / Zamknięte" read what the database holds
// afterwards, and the counts check runs inside the write, just before its
// commit: with one contract of an unknown status the counts do not add up,
// the write is rolled back whole and the program ends.
class TestIloscUmowZObslugi : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    std::string T(const std::string& sql) { return testy::Tekst(baza.Polaczenie, sql); }
    std::string Dzis() { return std::to_string(okno->Kontekst().Zegar.Dzisiaj()); }
    // The status bar's three counts, and the same as the database holds them.
    QStringList Pasek() { return {okno->TekstPanelu(0), okno->TekstPanelu(1), okno->TekstPanelu(2)}; }
    QStringList Ilosci() {
        return {"Umowy: " + QString::number(L("SELECT COUNT(*) FROM Umowy")),
                "Otwarte: " + QString::number(L("SELECT COUNT(*) FROM Umowy WHERE Status=1")),
                QString::fromUtf8("Zamknięte: ") +
                    QString::number(L("SELECT COUNT(*) FROM Umowy WHERE Status=2"))};
    }
    // Everything a route writes: the contracts with their forfeit, sale and
    // redemption marks, the events, the items, the stock-out periods, the
    // numbering and the cash book.
    std::string Stan() {
        return T(
            "SELECT (SELECT COUNT(*)||' '||TOTAL(Status)||' '||TOTAL(DataZamkniecia)||' '||"
            "TOTAL(Konfiskata)||' '||TOTAL(SprzedazVATMarza)||' '||TOTAL(Odbior) FROM Umowy)||' '||"
            "(SELECT COUNT(*) FROM Zdarzenia)||' '||(SELECT COUNT(*)||' '||TOTAL(Status) FROM "
            "SprzedazCzesciowa)||' '||(SELECT COUNT(*)||' '||TOTAL(DataDO) FROM SprzedazKonfiskata)||' '||"
            "(SELECT COUNT(*) FROM MAINSQLSETTINGS2)||' '||(SELECT "
            "TOTAL(KwotaZamkniecia)||' '||TOTAL(PlatnoscKarta) FROM Bilans)");
    }
    // The newest open contract of at least 200 zł matching warunek, with no
    // item, not on display or at auction, with nothing dated today or later.
    std::int32_t Umowa(const std::string& warunek) {
        return static_cast<std::int32_t>(L(
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND Status=1 AND "
            "SprzedazCzesciowa=0 AND Wystawa=0 AND Aukcja=0 AND Kwota>=200000000 AND NOT EXISTS (SELECT 1 "
            "FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>=" +
            Dzis() + ") AND NOT EXISTS (SELECT 1 FROM SprzedazCzesciowa s WHERE s.ID_Umowy=u.ID_Umowy) AND " +
            warunek));
    }
    // The newest closed contract matching warunek, with no item, whose own
    // newest event is of the kind given and not later than today.
    std::int32_t Zamknieta(TRodzajZdarzenia ostatnie, const std::string& warunek) {
        return static_cast<std::int32_t>(
            L("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE Status=2 AND SprzedazCzesciowa=0 AND "
              "NOT EXISTS (SELECT 1 FROM SprzedazCzesciowa s WHERE s.ID_Umowy=u.ID_Umowy) AND NOT EXISTS "
              "(SELECT 1 FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>" +
              Dzis() +
              ") AND (SELECT RodzajZdarzenia FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy ORDER BY Data "
              "DESC, Kolejny DESC LIMIT 1)=" +
              std::to_string(RodzajZdarzeniaDoBazy(ostatnie)) + " AND " + warunek));
    }
    // The contract a route starts from, shown in the main window.
    std::int32_t UmowaTrasy(TTrasa trasa) {
        // A sale after the term, a redemption or fee payment of a buy-back
        // within it, the rest within it too.
        const std::string wTerminie = "MAX(DataZwrotu, DataOdroczenia)>=" + Dzis();
        const std::string kupnoOdkup = " AND TypUmowy=" + std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup));
        // The client of a similar contract may take new ones, and its
        // description comes along.
        const std::string klient = " AND TRIM(IFNULL(Opis, ''))<>'' AND EXISTS (SELECT 1 FROM Klienci k "
                                   "WHERE k.ID_Klienta=u.ID_Klienta AND k.NieZawieracUmow=0)";
        switch (trasa) {
        case TTrasa::Sprzedaz:
            return Umowa("MAX(DataZwrotu, DataOdroczenia)<" + Dzis());
        case TTrasa::Odkup:
        case TTrasa::SplataZNowaUmowa:
            return Umowa(wTerminie + kupnoOdkup);
        case TTrasa::ZamkniecieCzesciowe:
        case TTrasa::Usuniecie:
        case TTrasa::Konfiskata:
        case TTrasa::NowaUmowaF7:
            return Umowa(wTerminie);
        case TTrasa::PodobnaUmowaF6:
            return Umowa(wTerminie + klient);
        case TTrasa::CofniecieKonfiskaty:
            return Zamknieta(TRodzajZdarzenia::Konfiskata, "Konfiskata=1");
        case TTrasa::ZwrotSprzedazy:
            return Zamknieta(TRodzajZdarzenia::SprzedazVATMarza, "SprzedazVATMarza=1");
        case TTrasa::UsuniecieOdbioru:
            // Nothing of it on an invoice, which would refuse the deletion.
            return Zamknieta(TRodzajZdarzenia::Odbior, "Odbior=1 AND NOT EXISTS (SELECT 1 FROM Zdarzenia z "
                                                       "WHERE z.ID_Umowy=u.ID_Umowy AND z.ID_Faktury>0)");
        }
        return 0;
    }

    // The windows of a route, up to the key whose write commits: przedZapisem
    // runs just before that key. Only when the write commits do the windows
    // after it come (zapisane). Then the main window's key that opens them.
    void Skrypt(TTrasa trasa, std::int32_t id, const std::function<void()>& przedZapisem, bool zapisane) {
        Qt::Key klawisz = Qt::Key_F5;
        switch (trasa) {
        case TTrasa::Odkup:
            Obsluga(id, TOperacjaObslugi::OdbiorOdkup);
            Okno<TOdbiorForm>([](TOdbiorForm* f) {
                QTRY_VERIFY(f->EditKwota->hasFocus());
                QTest::keyClick(f, Qt::Key_Return);
            });
            Zatwierdz(przedZapisem);
            break;
        case TTrasa::Sprzedaz:
            Obsluga(id, TOperacjaObslugi::SprzedazVATMarza);
            Okno<TSprzedazVATMarzaForm>([id, this](TSprzedazVATMarzaForm* f) {
                QTRY_VERIFY(f->EditKwotaSprzedazy->hasFocus());
                const TKwota P = L("SELECT Kwota FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
                QTest::keyClicks(f->EditKwotaSprzedazy,
                                 QString::fromStdString(FormatujKwote(P + 25 * kJednostkaKwoty)));
                QTest::keyClick(f, Qt::Key_Return);
            });
            Zatwierdz(przedZapisem);
            break;
        case TTrasa::SplataZNowaUmowa:
            Obsluga(id, TOperacjaObslugi::OdbiorCzesciowy);
            Okno<TOdbiorCzesciowyForm>([](TOdbiorCzesciowyForm* f) {
                QTRY_VERIFY(f->EditKwota->hasFocus());
                f->EditKwota->selectAll();
                QTest::keyClicks(f->EditKwota,
                                 QString::fromStdString(FormatujKwote(f->F() + 100 * kJednostkaKwoty)));
                QTest::keyClick(f, Qt::Key_Return);
            });
            Zatwierdz([] {});
            // The new contract for the rest writes the payment with it on F2.
            Okno<TNowaUmowaForm>([przedZapisem, zapisane](TNowaUmowaForm* f) {
                QTRY_VERIFY(f->MyComboBoxDataZwrotu->count() > 0);
                skrypt::DodajOdpowiedz(QString::fromUtf8("Czy mimo to zapisać umowę ?"),
                                       platforma::Odpowiedz::Tak);
                przedZapisem();
                if (zapisane) {
                    skrypt::DodajOdpowiedz(QString::fromUtf8("NIE WYDAWAĆ PIENIĘDZY"));
                }
                QTest::keyClick(f, Qt::Key_F2);
            });
            break;
        case TTrasa::ZamkniecieCzesciowe:
            // One item for the whole amount put in the register and sold: the
            // contract closes with the sale.
            Obsluga(id, TOperacjaObslugi::SprzedazCzesciowa);
            Okno<TSprzedazCzesciowaForm>([this, id, przedZapisem](TSprzedazCzesciowaForm* f) {
                QTRY_VERIFY(f->LabelNumerUmowy->text().size() > 0);
                const TKwota K = L("SELECT Kwota FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
                Okno<TSprzedazCzesciowaPrzedmiotForm>([K](TSprzedazCzesciowaPrzedmiotForm* e) {
                    QTRY_VERIFY(e->CzyWczytano());
                    QTest::keyClicks(e->EditPrzedmiot, QString("Pierscionek"));
                    QTest::keyClicks(e->EditPrzedmiotParagonFiskalny, QString("Pierscionek"));
                    QTest::keyClicks(e->EditKwotaNabycia, QString::fromStdString(FormatujKwote(K)));
                    QTest::keyClicks(e->EditKwotaSprzedazy,
                                     QString::fromStdString(FormatujKwote(K + 50 * kJednostkaKwoty)));
                    QTest::keyClick(e, Qt::Key_F2);
                });
                QTest::keyClick(f->DrawGridPrzedmioty, Qt::Key_F7);
                QCOMPARE(f->Rejestr().Przedmioty.size(), std::size_t{1});
                Zatwierdz(przedZapisem);
                QTest::keyClick(f->DrawGridPrzedmioty, Qt::Key_F10);
                if (!platforma::CzyProgramKonczy()) {
                    QTest::keyClick(f, Qt::Key_Escape);
                }
            });
            break;
        case TTrasa::Usuniecie:
            okno->Kontekst().TrybAdministratora = true;
            Obsluga(id, TOperacjaObslugi::UsuniecieUmowy);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy usunąć umowę ?"), platforma::Odpowiedz::Tak);
            Okno<TPowodUsunieciaUmowyForm>([przedZapisem, zapisane](TPowodUsunieciaUmowyForm* d) {
                QTRY_VERIFY(d->EditPowod->hasFocus());
                QTest::keyClicks(d->EditPowod, "Pomylka");
                przedZapisem();
                if (zapisane) {
                    skrypt::DodajOdpowiedz(QString::fromUtf8("Umowa została usunięta pomyślnie."));
                }
                QTest::keyClick(d, Qt::Key_Return);
            });
            break;
        case TTrasa::Konfiskata:
        case TTrasa::CofniecieKonfiskaty:
            // A confiscated contract offers the undo in the same choice.
            Obsluga(id, TOperacjaObslugi::Konfiskata);
            Utrata(przedZapisem);
            break;
        case TTrasa::ZwrotSprzedazy:
            // The sold contract's sale choice is its return.
            Obsluga(id, TOperacjaObslugi::SprzedazVATMarza);
            Okno<TZwrotSprzedazyVATMarzaForm>([](TZwrotSprzedazyVATMarzaForm* f) {
                QTRY_VERIFY(f->EditNrParagonu->hasFocus());
                QTest::keyClick(f->EditNrParagonu, Qt::Key_Up);
                QVERIFY(f->EditPowod->hasFocus());
                QTest::keyClicks(f->EditPowod, "Reklamacja");
                QTest::keyClick(f, Qt::Key_F2);
            });
            Zatwierdz(przedZapisem);
            break;
        case TTrasa::UsuniecieOdbioru: {
            // DELETE on the event grid, "Usunięcie ostatniego zdarzenia", Yes:
            // the write runs on that answer, which the script gives, so the
            // counts are broken before the entry's Enter (nothing is written
            // before the question).
            TSiatkaZdarzen* siatka = okno->Panel()->SiatkaZdarzen();
            QCOMPARE(okno->ListaZdarzen.back().RodzajZdarzenia, TRodzajZdarzenia::Odbior);
            siatka->setFocus();
            QTest::keyClick(siatka, Qt::Key_Delete);
            QMenu* menu = okno->Panel()->MenuZdarzen();
            QVERIFY(menu->isVisible());
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QCOMPARE(menu->activeAction(),
                     okno->Panel()->PozycjaMenu(TPozycjaMenuZdarzen::UsuniecieOstatniego));
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy wykonać usunięcie ostatniego zdarzenia ?"),
                                   platforma::Odpowiedz::Tak);
            przedZapisem();
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_COMPARE(skrypt::IloscPozostalych(), 0);
            klawisz = Qt::Key_unknown;
            break;
        }
        case TTrasa::NowaUmowaF7:
            // The register opens on a new client: ESC leaves the entry for the
            // grid, whose Enter is "NOWA UMOWA" for the client on it.
            Okno<TKlienciForm>([](TKlienciForm* r) {
                QTRY_VERIFY(r->TrybNowegoKlienta);
                QTest::keyClick(r, Qt::Key_Escape);
                QTRY_VERIFY(r->DrawGridKlienci->hasFocus());
                QTest::keyClick(r->DrawGridKlienci, Qt::Key_Return);
            });
            NowaUmowa(false, przedZapisem);
            klawisz = Qt::Key_F7;
            break;
        case TTrasa::PodobnaUmowaF6:
            NowaUmowa(true, przedZapisem);
            klawisz = Qt::Key_F6;
            break;
        }
        if (klawisz != Qt::Key_unknown) {
            QTest::keyClick(okno, klawisz);
        }
    }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 29), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        baza.Polaczenie.Wykonaj("UPDATE Stale SET PlatnoscKarta=0");
    }
    void cleanup() {
        okno = nullptr;
        // A row whose write was refused ends the program on purpose.
        stanowisko.Zamknij(baza);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void ilosciPoTrasie_data() {
        QTest::addColumn<int>("numer");
        QTest::addColumn<bool>("zepsute");
        // How the three counts move: all, open, closed.
        QTest::addColumn<QList<int>>("zmiana");
        const struct {
            const char* nazwa;
            TTrasa trasa;
            QList<int> zmiana;
        } trasy[] = {
            {"redemption", TTrasa::Odkup, {0, -1, 1}},
            {"whole sale", TTrasa::Sprzedaz, {0, -1, 1}},
            {"fee payment with a new contract", TTrasa::SplataZNowaUmowa, {1, 0, 1}},
            {"partial-sale closing", TTrasa::ZamkniecieCzesciowe, {0, -1, 1}},
            {"deletion", TTrasa::Usuniecie, {-1, -1, 0}},
            {"forfeit", TTrasa::Konfiskata, {0, -1, 1}},
            {"forfeit taken back", TTrasa::CofniecieKonfiskaty, {0, 1, -1}},
            {"sale taken back", TTrasa::ZwrotSprzedazy, {0, 1, -1}},
            {"redemption event deleted", TTrasa::UsuniecieOdbioru, {0, 1, -1}},
            {"new contract by F7", TTrasa::NowaUmowaF7, {1, 1, 0}},
            {"similar contract by F6", TTrasa::PodobnaUmowaF6, {1, 1, 0}},
        };
        for (const auto& t : trasy) {
            QTest::newRow(t.nazwa) << static_cast<int>(t.trasa) << false << t.zmiana;
            QTest::newRow((std::string(t.nazwa) + ", counts not adding up").c_str())
                << static_cast<int>(t.trasa) << true << t.zmiana;
        }
    }
    void ilosciPoTrasie() {
        QFETCH(int, numer);
        const auto trasa = static_cast<TTrasa>(numer);
        QFETCH(bool, zepsute);
        QFETCH(QList<int>, zmiana);
        testy::TSinkTestowy sink;
        const std::int32_t id = UmowaTrasy(trasa);
        QVERIFY(id > 0);
        QVERIFY(testy::PokazUmowe(*okno, baza, id));
        const QStringList przed = Ilosci();
        QCOMPARE(Pasek(), przed);

        // Broken: another contract given an unknown status just before the
        // committing key; whatever the route wrote before that stays.
        const std::string inna =
            std::to_string(L("SELECT MIN(ID_Umowy) FROM Umowy WHERE ID_Umowy<>" + std::to_string(id)));
        const std::string statusInnej = std::to_string(L("SELECT Status FROM Umowy WHERE ID_Umowy=" + inna));
        const auto naprawa = qScopeGuard([&] {
            baza.Polaczenie.Wykonaj("UPDATE Umowy SET Status=" + statusInnej + " WHERE ID_Umowy=" + inna);
        });
        std::string stanPrzed;
        const auto przedZapisem = [&] {
            if (!zepsute) {
                return;
            }
            stanPrzed = Stan();
            baza.Polaczenie.Wykonaj("UPDATE Umowy SET Status=9 WHERE ID_Umowy=" + inna);
            skrypt::DodajOdpowiedz(QString::fromUtf8(kKomunikatBladOdczytu));
        };
        Skrypt(trasa, id, przedZapisem, !zepsute);
        okno->Kontekst().TrybAdministratora = false;
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);

        if (zepsute) {
            baza.Polaczenie.Wykonaj("UPDATE Umowy SET Status=" + statusInnej + " WHERE ID_Umowy=" + inna);
            QVERIFY(platforma::CzyProgramKonczy());
            QVERIFY(!stanPrzed.empty());
            QCOMPARE(Stan(), stanPrzed);
            return;
        }
        QVERIFY(!platforma::CzyProgramKonczy());
        const QStringList po = Ilosci();
        QCOMPARE(Pasek(), po);
        for (int i = 0; i < 3; ++i) {
            const int liczba = po[i].section(' ', -1).toInt() - przed[i].section(' ', -1).toInt();
            QCOMPARE(liczba, zmiana[i]);
        }
        testy::ZapiszZrzut(okno->statusBar(), QString("ilosci-") + QTest::currentDataTag());
    }
};

KREDANA_TEST_QT(TestIloscUmowZObslugi);
#include "TestIloscUmowZObslugi.moc"
