#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/Pomocnicze.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/SiatkaUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/RaportUmowWydruk.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uTytulRaportu.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);

// Client 1 with the contracts 1 to n (open, the odd ones with a comment),
// client 2 with one contract of its own.
struct TStanowisko : testy::TStanowiskoOkna {

    explicit TStanowisko(int umow) {
        if (!kontekst) {
            return;
        }
        kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "", "", ""};
        Wykonaj("INSERT INTO Klienci (ID_Klienta, Nazwisko, Imie, Ulica) VALUES (1, 'Kowalski', 'Jan', "
                "'Polna 1')");
        Wykonaj(
            "INSERT INTO Klienci (ID_Klienta, Nazwisko, Imie, Ulica) VALUES (2, 'Nowak', 'Ewa', 'Długa 2')");
        for (int i = 1; i <= umow; ++i) {
            Umowa(i, 1, i % 2 == 1 ? "uwaga " + std::to_string(i) : "");
        }
        Umowa(umow + 1, 2, "");
    }
    void Umowa(int id, int klient, const std::string& komentarz) {
        Wykonaj(
            "INSERT INTO Umowy (ID_Umowy, ID_Klienta, TypUmowy, Numer, Rok, Nazwisko, Imie, DataUdzielenia, "
            "DataZwrotu, Kwota, Status, RodzajPrzedmiotu, Opis, Komentarz, KomentarzOpis) VALUES (" +
            std::to_string(id) + ", " + std::to_string(klient) + ", 1, " + std::to_string(id) +
            ", 2024, 'Kowalski', 'Jan', " + std::to_string(kDzis) + ", " + std::to_string(kDzis + 30) + ", " +
            std::to_string(id * 100'000000LL) + ", 1, 1, 'Pierścionek " + std::to_string(id) + "', " +
            (komentarz.empty() ? "0, NULL" : "1, '" + komentarz + "'") + ")");
    }
    void Wykonaj(const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); }
    std::string Komentarz(int id) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("SELECT Komentarz, IFNULL(KomentarzOpis, '') AS K FROM Umowy WHERE ID_Umowy=:par_ID");
        q.Ustaw(":par_ID", id);
        q.Otworz();
        return std::to_string(q.Pole("Komentarz").JakoInt()) + ":" + q.Pole("K").JakoTekst();
    }
    std::int64_t Zmiany() { return sqlite3_total_changes(nowa.baza.Polaczenie.Uchwyt()); }
};

// The list of client 1 (all of its contracts unless given a scope) as the
// main window opens it on its contract.
std::unique_ptr<TRaportUmowyForm> ListaKlienta(TStanowisko& s, std::int32_t poczatkowa,
                                               TZakresUmowKlienta zakres = TZakresUmowKlienta::Wszystkie) {
    auto o = std::make_unique<TRaportUmowyForm>(*s.kontekst);
    o->UstawUmowyKlienta(1, zakres);
    o->UmowaPoczatkowa = poczatkowa;
    return o;
}

// The window shown modally; w runs inside it once it is loaded.
void Pokaz(TRaportUmowyForm& o, const std::function<void()>& w) {
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        QTRY_VERIFY(!o.Raport().ListaUmow.empty());
        w();
        // A failed check leaves the window open: close it.
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

int Wiersz(const TRaportUmowyForm& o) {
    return o.DrawGridUmowy->WybranyWiersz();
}

} // namespace

class TestRaportUmowy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // Opened from the main window on its contract: that row is selected and
    // shown beside the list, with its comment; the caption names the mode
    // and the version; ESC closes with nothing to report.
    void ClientListOpensOnStartingContract() {
        TStanowisko s(5);
        QVERIFY(s.kontekst);
        auto o = ListaKlienta(s, 3);
        QCOMPARE(o->windowTitle(), QString("Kredana - Umowy klienta - Wszystkie v") + kWersjaProgramu);
        const std::int64_t zmiany = s.Zmiany();
        bool zamkniete = false;
        Pokaz(*o, [&] {
            QCOMPARE(o->Raport().ListaUmow.size(), std::size_t(5));
            QCOMPARE(Wiersz(*o), 2);
            QVERIFY(o->DrawGridUmowy->hasFocus());
            QCOMPARE(o->PanelLp->text(), QString("Lp: 3"));
            QCOMPARE(o->PanelIlosc->text(), QString::fromUtf8("Ilość umów: 5"));
            QCOMPARE(o->DrawGridUmowy->Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                     QString::fromUtf8("Nazwisko i imię"));
            // The warning mark stands on the contracts with a comment only.
            QVERIFY(!o->DrawGridUmowy->Model()->Obrazek(0, 0).isNull());
            QVERIFY(o->DrawGridUmowy->Model()->Obrazek(1, 0).isNull());
            TPanelUmowy& p = *o->PanelDanych;
            QCOMPARE(p.SiatkaUmowy()->TekstyWiersza(0).second,
                     QString::fromStdString(NumerRokTekst(o->Raport().ListaUmow[2], o->Raport().Dyrektywy)));
            QCOMPARE(p.MemoOpis()->toPlainText(), QString::fromUtf8("Pierścionek 3"));
            QVERIFY(p.CheckBoxKomentarz()->isChecked());
            QCOMPARE(p.EditKomentarzOpis()->text(), QString("uwaga 3"));
            QVERIFY(p.PrzyciskZmien()->isEnabled());
            QVERIFY(!p.PrzyciskZapis()->isEnabled() && !p.PanelKomentarz()->isEnabled());
            // Moving down follows with the panel.
            QTest::keyClick(o->DrawGridUmowy, Qt::Key_Down);
            QCOMPARE(o->PanelLp->text(), QString("Lp: 4"));
            QVERIFY(!p.CheckBoxKomentarz()->isChecked());
            QVERIFY(p.EditKomentarzOpis()->text().isEmpty() && !p.EditKomentarzOpis()->isEnabled());
            testy::ZapiszZrzut(o.get(), "lista_umow_klienta");
            QTest::keyClick(o.get(), Qt::Key_Escape);
            zamkniete = !o->isVisible();
        });
        QVERIFY(zamkniete);
        QCOMPARE(o->KodZmiany(), 0);
        QCOMPARE(s.Zmiany(), zmiany);
    }

    // The comment editor by keys: F6 opens it on the selected row and locks
    // the list, F2 (or Enter) saves and reloads onto the same row, a save on
    // the opener's contract raises the code to 1 and on another row leaves
    // it; a save that changes nothing, and ESC, close it showing the stored
    // comment again; ESC then closes the window.
    void CommentEditorByKeys_data() {
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<bool>("zapis");
        QTest::addColumn<int>("kod");
        // Keys: T " nowa" typed, W two blanks typed, E Enter, S space on the
        // box, B back to the box, 2 F2, X ESC.
        QTest::newRow("opener's contract, typed then F2") << 2 << "T2"
                                                          << "1:uwaga 3 nowa" << true << 1;
        QTest::newRow("another contract, typed then F2") << 0 << "T2"
                                                         << "1:uwaga 1 nowa" << true << 0;
        QTest::newRow("unticked: space ticks and moves to the edit, Enter saves") << 3 << "STE"
                                                                                  << "1:nowa" << true << 0;
        QTest::newRow("Enter on the ticked box goes to the edit, then saves")
            << 2 << "BETE"
            << "1:uwaga 3 nowa" << true << 1;
        QTest::newRow("Enter on the unticked box saves the removal") << 2 << "BSE"
                                                                     << "0:" << true << 1;
        QTest::newRow("trailing blanks are a change, stored trimmed") << 2 << "W2"
                                                                      << "1:uwaga 3" << true << 1;
        QTest::newRow("nothing changed: F2 closes without a save") << 2 << "2"
                                                                   << "1:uwaga 3" << false << 0;
        QTest::newRow("ESC discards the typed text") << 2 << "TX"
                                                     << "1:uwaga 3" << false << 0;
    }
    void CommentEditorByKeys() {
        QFETCH(int, wiersz);
        QFETCH(QString, klawisze);
        QFETCH(QString, zapisany);
        QFETCH(bool, zapis);
        QFETCH(int, kod);
        TStanowisko s(5);
        QVERIFY(s.kontekst);
        auto o = ListaKlienta(s, 3);
        const int id = wiersz + 1;
        const std::int64_t zmiany = s.Zmiany();
        bool zamkniete = false;
        Pokaz(*o, [&] {
            TPanelUmowy& p = *o->PanelDanych;
            o->DrawGridUmowy->WybierzWiersz(wiersz);
            const bool zaznaczony = p.CheckBoxKomentarz()->isChecked();
            QTest::keyClick(o.get(), Qt::Key_F6);
            QVERIFY(p.EdycjaKomentarza());
            QVERIFY(!o->PanelUmowy->isEnabled());
            for (QPushButton* b :
                 {o->SpeedButtonWydrukRaportu, o->SpeedButtonWydrukUmowy, o->SpeedButtonHistoriaUmowy,
                  o->SpeedButtonObslugaUmowy, o->SpeedButtonPodobnaUmowa, p.PrzyciskZmien()}) {
                QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
            }
            QVERIFY(p.PrzyciskZapis()->isEnabled() && p.PrzyciskAnuluj()->isEnabled());
            QCOMPARE(QApplication::focusWidget(),
                     zaznaczony ? static_cast<QWidget*>(p.EditKomentarzOpis()) : p.CheckBoxKomentarz());
            // The selection is not followed while the editor is open.
            o->PokazZaznaczonaUmowe(0);
            QCOMPARE(o->PanelLp->text(), "Lp: " + QString::number(wiersz + 1));
            for (qsizetype i = 0; i < klawisze.size(); ++i) {
                const QChar k = klawisze[i];
                QWidget* f = QApplication::focusWidget();
                switch (k.toLatin1()) {
                case 'T':
                    QTest::keyClicks(p.EditKomentarzOpis(), " nowa");
                    break;
                case 'W':
                    QTest::keyClicks(p.EditKomentarzOpis(), "  ");
                    break;
                case 'E':
                    QTest::keyClick(f, Qt::Key_Return);
                    break;
                case 'S':
                    QTest::keyClick(p.CheckBoxKomentarz(), Qt::Key_Space);
                    break;
                case 'B':
                    p.CheckBoxKomentarz()->setFocus();
                    break;
                case '2':
                    QTest::keyClick(o.get(), Qt::Key_F2);
                    break;
                case 'X':
                    QTest::keyClick(f, Qt::Key_Escape);
                    break;
                default:
                    QFAIL("unknown key");
                }
                if (k == 'S' && p.CheckBoxKomentarz()->isChecked()) {
                    // Ticking in the editor moves on to the edit.
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.EditKomentarzOpis()));
                }
                if (k == 'E' && i + 1 < klawisze.size()) {
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.EditKomentarzOpis()));
                }
            }
            QVERIFY(!p.EdycjaKomentarza());
            QVERIFY(p.PrzyciskZmien()->isEnabled());
            QVERIFY(o->PanelUmowy->isEnabled() && o->SpeedButtonHistoriaUmowy->isEnabled());
            QVERIFY(o->SpeedButtonWydrukRaportu->isEnabled());
            QVERIFY(o->DrawGridUmowy->hasFocus());
            QCOMPARE(Wiersz(*o), wiersz);
            QCOMPARE(s.Komentarz(id), zapisany.toStdString());
            // The panel shows what is stored now.
            const std::string stored = s.Komentarz(id);
            QCOMPARE(p.CheckBoxKomentarz()->isChecked(), stored[0] == '1');
            QCOMPARE(p.EditKomentarzOpis()->text().toStdString(), stored.substr(2));
            testy::ZapiszZrzut(o.get(), "lista_umow_komentarz");
            QTest::keyClick(o.get(), Qt::Key_Escape);
            zamkniete = !o->isVisible();
        });
        QVERIFY(zamkniete);
        QCOMPARE(o->KodZmiany(), kod);
        QCOMPARE(s.Zmiany() != zmiany, zapis);
    }

    // A history change reloads keeping the row, or its neighbour when the
    // contract left the list (the one before it at the end of the list);
    // with two contracts no neighbour is kept and the first row is taken.
    // The opener's contract raises the code to 2, another row leaves it.
    void HistoryChangeSelection_data() {
        QTest::addColumn<int>("umow");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<bool>("zamknij");
        QTest::addColumn<int>("poczatkowa");
        QTest::addColumn<int>("oczekiwany");
        QTest::addColumn<int>("kod");
        QTest::newRow("stays listed") << 4 << 1 << false << 2 << 1 << 2;
        QTest::newRow("last of three drops out: the one before") << 3 << 2 << true << 3 << 1 << 2;
        QTest::newRow("middle drops out: the next one") << 4 << 1 << true << 1 << 1 << 0;
        QTest::newRow("last of two drops out: the first row") << 2 << 1 << true << 2 << 0 << 2;
    }
    void HistoryChangeSelection() {
        QFETCH(int, umow);
        QFETCH(int, wiersz);
        QFETCH(bool, zamknij);
        QFETCH(int, poczatkowa);
        QFETCH(int, oczekiwany);
        QFETCH(int, kod);
        TStanowisko s(umow);
        QVERIFY(s.kontekst);
        auto o = ListaKlienta(s, poczatkowa, TZakresUmowKlienta::Otwarte);
        std::int32_t oczekiwaneId = 0;
        Pokaz(*o, [&] {
            o->DrawGridUmowy->WybierzWiersz(wiersz);
            const std::int32_t id = o->Raport().ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
            bool otwarta = false;
            platforma::OczekujOkna([&](QDialog* d) {
                auto* h = qobject_cast<THistoriaUmowyForm*>(d);
                QVERIFY(h != nullptr);
                QCOMPARE(h->ID_Umowy, id);
                QVERIFY(!o->PanelUmowy->isEnabled());
                otwarta = true;
                if (zamknij) {
                    s.Wykonaj("UPDATE Umowy SET Status=2 WHERE ID_Umowy=" + std::to_string(id));
                }
                h->Zmieniono = true;
                h->reject();
            });
            QTest::keyClick(o->DrawGridUmowy, Qt::Key_Return);
            QVERIFY(otwarta);
            QCOMPARE(Wiersz(*o), oczekiwany);
            oczekiwaneId = o->Raport().ListaUmow[static_cast<std::size_t>(oczekiwany)].ID_Umowy;
            QCOMPARE(o->PanelDanych->SiatkaUmowy()->Umowa().ID_Umowy, oczekiwaneId);
            QVERIFY(o->DrawGridUmowy->hasFocus());
            QTest::keyClick(o.get(), Qt::Key_Escape);
        });
        QVERIFY(oczekiwaneId > 0);
        QCOMPARE(o->KodZmiany(), kod);
    }

    // The neighbour taken when the changed contract left the list is shown
    // scrolled into view: the top row of the moment of the change (here the
    // list scrolled past the selected row, as the wheel leaves it) is not
    // put back with it.
    void NeighbourScrolledIntoView() {
        TStanowisko s(40);
        QVERIFY(s.kontekst);
        auto o = ListaKlienta(s, 0, TZakresUmowKlienta::Otwarte);
        Pokaz(*o, [&] {
            platforma::TSiatka* siatka = o->DrawGridUmowy;
            const int widoczne = siatka->IloscWidocznychWierszy();
            QVERIFY(widoczne > 3 && widoczne < 18);
            const int wiersz = 20;
            siatka->WybierzWiersz(wiersz);
            siatka->UstawGornyWiersz(wiersz + 2);
            QCOMPARE(siatka->GornyWiersz(), wiersz + 2);
            const std::int32_t id = o->Raport().ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
            platforma::OczekujOkna([&](QDialog* d) {
                s.Wykonaj("UPDATE Umowy SET Status=2 WHERE ID_Umowy=" + std::to_string(id));
                qobject_cast<THistoriaUmowyForm*>(d)->Zmieniono = true;
                d->reject();
            });
            QTest::keyClick(siatka, Qt::Key_Return);
            QCOMPARE(Wiersz(*o), wiersz);
            QCOMPARE(o->Raport().ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy, id + 1);
            QVERIFY2(wiersz >= siatka->GornyWiersz() && wiersz < siatka->GornyWiersz() + widoczne,
                     qPrintable(QString::number(siatka->GornyWiersz())));
            QTest::keyClick(o.get(), Qt::Key_Escape);
        });
    }

    // A similar contract for a client who may not have contracts: the
    // warning and nothing opened, the calculator's hand-over cleared first
    // all the same.
    void SimilarContractRefusedClient() {
        TStanowisko s(2);
        QVERIFY(s.kontekst);
        s.Wykonaj("UPDATE Klienci SET NieZawieracUmow=1 WHERE ID_Klienta=1");
        s.kontekst->Dane.DaneKalkulatora.Aktywne = true;
        s.kontekst->Dane.DaneKalkulatora.Kwota = 500'000000;
        auto o = ListaKlienta(s, 1);
        Pokaz(*o, [&] {
            skrypt::DodajOdpowiedz(QString::fromUtf8("Nie zawierać umów z tym klientem."));
            QTest::keyClick(o.get(), Qt::Key_F4);
            QVERIFY(!s.kontekst->Dane.DaneKalkulatora.Aktywne);
            QCOMPARE(Wiersz(*o), 0);
            QTest::keyClick(o.get(), Qt::Key_Escape);
        });
        QCOMPARE(o->KodZmiany(), 0);
        QVERIFY(skrypt::Pokazane().join('\n').contains(QString::fromUtf8("Ostrzeżenie")));
    }

    // A long list comes in portions between the window's events, each read
    // when no transaction is open (the test holds one to stop the load where
    // it is): meanwhile the count and the totals show nothing; in the end
    // the rows, totals and print-out are those of the whole load. CTRL+End and
    // F3 read the rest first, a new load starts over, closing stops it, and a
    // contract to select again is read before the list is shown.
    void PortionsBetweenEvents() {
        TStanowisko s(40);
        QVERIFY(s.kontekst);
        TParametryRaportuUmow wszystkie;
        wszystkie.Tryb = TTrybRaportuUmow::ZawarteUmowy;
        wszystkie.DataOD = wszystkie.DataDO = kDzis;
        TRaportUmow calosc;
        std::string komunikat;
        QCOMPARE(WczytajRaportUmow(*s.kontekst, wszystkie, calosc, komunikat), 0);
        QCOMPARE(calosc.ListaUmow.size(), std::size_t(41));
        const auto ids = [](const TRaportUmow& r) {
            std::vector<std::int32_t> v;
            for (const TUmowaListy& u : r.ListaUmow) {
                v.push_back(u.ID_Umowy);
            }
            return v;
        };

        enum class Krok { Czekaj, End, F3, Zamknij, Ponownie };
        for (const Krok krok : {Krok::Czekaj, Krok::End, Krok::F3, Krok::Zamknij, Krok::Ponownie}) {
            TRaportUmowyForm o(*s.kontekst);
            o.UstawZawarteUmowy(kDzis, kDzis);
            o.UstawPorcje(5);
            s.Wykonaj("BEGIN");
            bool wTransakcji = true;
            const auto zwolnij = [&] {
                if (wTransakcji) {
                    s.Wykonaj("ROLLBACK");
                    wTransakcji = false;
                }
            };
            Pokaz(o, [&] {
                const std::size_t pierwsza = o.Raport().ListaUmow.size();
                QVERIFY(pierwsza > std::size_t(o.DrawGridUmowy->IloscWidocznychWierszy()));
                QVERIFY(pierwsza < std::size_t(41));
                QTest::qWait(100);
                QCOMPARE(o.Raport().ListaUmow.size(), pierwsza);
                QVERIFY(o.CzyWczytuje());
                QCOMPARE(o.PanelIlosc->text(), QString::fromUtf8("Ilość umów: "));
                QCOMPARE(o.DrawGridSuma->Model()->Tekst(o.DrawGridSuma->WierszRazem(), 1), QString("-"));
                QCOMPARE(o.DrawGridUmowy->Model()->rowCount(), int(pierwsza));
                if (krok == Krok::Czekaj) {
                    testy::ZapiszZrzut(&o, "lista_umow_w_trakcie");
                }
                switch (krok) {
                case Krok::Czekaj:
                    break;
                case Krok::End:
                    QTest::keyClick(o.DrawGridUmowy, Qt::Key_End, Qt::ControlModifier);
                    QVERIFY(!o.CzyWczytuje());
                    QCOMPARE(Wiersz(o), 40);
                    break;
                case Krok::F3: {
                    testy::TSinkTestowy sink;
                    QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
                    QVERIFY(!o.CzyWczytuje());
                    QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                    break;
                }
                case Krok::Zamknij:
                    o.reject();
                    zwolnij();
                    QTest::qWait(100);
                    QCOMPARE(o.Raport().ListaUmow.size(), pierwsza);
                    QVERIFY(!o.CzyWczytuje());
                    return;
                case Krok::Ponownie:
                    QVERIFY(o.Wczytaj(&o, true));
                    QCOMPARE(o.Raport().ListaUmow.size(), pierwsza);
                    break;
                }
                zwolnij();
                QTRY_VERIFY(!o.CzyWczytuje());
                QCOMPARE(ids(o.Raport()), ids(calosc));
                QCOMPARE(WydrukRaportuUmow(o.Raport()), WydrukRaportuUmow(calosc));
                QCOMPARE(o.Raport().SumyTekst, calosc.SumyTekst);
                QCOMPARE(o.PanelIlosc->text(), QString::fromUtf8("Ilość umów: 41"));
                QCOMPARE(o.DrawGridUmowy->Model()->rowCount(), 41);
                QCOMPARE(o.DrawGridSuma->Model()->Tekst(o.DrawGridSuma->WierszRazem(), 1), QString("41"));
                if (krok == Krok::Czekaj) {
                    testy::ZapiszZrzut(&o, "lista_umow_wczytana");
                }
            });
            zwolnij();
        }

        // The opener's contract lies beyond the first portion: it is read
        // and selected before the window shows the list.
        auto o = ListaKlienta(s, 38);
        o->UstawPorcje(5);
        Pokaz(*o, [&] {
            QCOMPARE(o->Raport().ListaUmow.at(std::size_t(Wiersz(*o))).ID_Umowy, 38);
            QTRY_VERIFY(!o->CzyWczytuje());
            QCOMPARE(o->Raport().ListaUmow.size(), std::size_t(40));
        });
    }

    // F3 prints under each mode's title; a search result asks its title
    // first: a typed title heads the print-out with its Polish letters and
    // names the job without them, the next print offers it again, closing
    // the dialog prints nothing, and an empty title confirmed twice prints
    // the bare heading under the search's own name.
    void PrintTitlesByMode() {
        TStanowisko s(3);
        QVERIFY(s.kontekst);
        const struct {
            const char* tytul;
            std::function<void(TRaportUmowyForm&)> ustaw;
        } tryby[] = {
            {"Kredana - Raport Zawarte Umowy",
             [](TRaportUmowyForm& o) { o.UstawZawarteUmowy(kDzis, kDzis); }},
            {"Kredana - Raport Umowy Klienta",
             [](TRaportUmowyForm& o) { o.UstawUmowyKlienta(1, TZakresUmowKlienta::Otwarte); }},
        };
        for (const auto& t : tryby) {
            TRaportUmowyForm o(*s.kontekst);
            t.ustaw(o);
            Pokaz(o, [&] {
                testy::TSinkTestowy sink;
                QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                QCOMPARE(sink->Wydruki[0].Tytul, std::string(t.tytul));
            });
        }

        TRaportUmowyForm o(*s.kontekst);
        o.UstawSzukanieUmow(TFiltr{});
        QCOMPARE(o.windowTitle(), QString::fromUtf8("Kredana - Szukanie umów v") + kWersjaProgramu);
        Pokaz(o, [&] {
            testy::TSinkTestowy sink;
            platforma::OczekujOkna([&](QDialog* d) {
                auto* t = qobject_cast<TTytulRaportuForm*>(d);
                QVERIFY(t != nullptr);
                t->EditTytulRaportu->insert(QString::fromUtf8(" Złote łańcuszki/2024 "));
                QTest::keyClick(t->EditTytulRaportu, Qt::Key_Return);
            });
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Zlote lancuszki2024"));
            QCOMPARE(sink->Wydruki[0].Strony.at(0).Tekst.at(0),
                     std::string(">>  RAPORT: Złote łańcuszki/2024 <<"));
            testy::ZapiszStronyWydruku(*sink, "lista_umow_szukanie");

            platforma::OczekujOkna([&](QDialog* d) {
                auto* t = qobject_cast<TTytulRaportuForm*>(d);
                QVERIFY(t != nullptr);
                QTRY_COMPARE(t->EditTytulRaportu->text(), QString::fromUtf8("Złote łańcuszki/2024"));
                QTest::keyClick(t->EditTytulRaportu, Qt::Key_Escape);
            });
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(o.TytulRaportu(), std::string("Złote łańcuszki/2024"));

            platforma::OczekujOkna([&](QDialog* d) {
                auto* t = qobject_cast<TTytulRaportuForm*>(d);
                QVERIFY(t != nullptr);
                t->EditTytulRaportu->clear();
                skrypt::DodajOdpowiedz(QString::fromUtf8("Czy tytuł raportu ma być pusty ?"), Odpowiedz::Tak);
                skrypt::DodajOdpowiedz(QString::fromUtf8("Czy na pewno tytuł raportu ma być pusty ?"),
                                       Odpowiedz::Tak);
                QTest::keyClick(t->EditTytulRaportu, Qt::Key_Return);
            });
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(2));
            QCOMPARE(sink->Wydruki[1].Tytul, std::string("Kredana - Raport Wyszukiwanie Umow"));
            QCOMPARE(sink->Wydruki[1].Strony.at(0).Tekst.at(0), std::string(">>  RAPORT: <<"));
            QCOMPARE(o.TytulRaportu(), std::string());

            // Without a usable printer the warning comes first and the title
            // is never asked for.
            sink->SaDrukarki = false;
            platforma::OczekujOkna([](QDialog* d) { d->reject(); });
            skrypt::DodajOdpowiedz(QString::fromUtf8(kKomunikatBrakDrukarki));
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 1);
            platforma::WyczyscOczekiwaneOkna();
            QCOMPARE(sink->Wydruki.size(), std::size_t(2));
        });
    }

    // A name wider than its column is cut on the grid only: F3 prints the
    // contract's line with the name cut by nothing but its field of 26.
    void LongNameCutOnGridOnly() {
        TStanowisko s(1);
        QVERIFY(s.kontekst);
        s.Wykonaj("UPDATE Umowy SET Nazwisko='Konstantynopolitańczykiewicz', Imie='Bartłomiej' WHERE "
                  "ID_Umowy=1");
        TRaportUmowyForm o(*s.kontekst);
        o.UstawZawarteUmowy(kDzis, kDzis);
        Pokaz(o, [&] {
            const QString naSiatce = o.DrawGridUmowy->Model()
                                         ->data(o.DrawGridUmowy->Model()->index(0, 2), Qt::DisplayRole)
                                         .toString();
            QVERIFY(naSiatce.startsWith("Konstanty"));
            QVERIFY(naSiatce.size() < QString::fromUtf8("Konstantynopolitańczykiewicz Bartłomiej").size());
            testy::TSinkTestowy sink;
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            const auto& tekst = sink->Wydruki[0].Strony.at(0).Tekst;
            QVERIFY(std::any_of(tekst.begin(), tekst.end(), [](const std::string& linia) {
                return linia.find("| Konstantynopolitańczykiewi |") != std::string::npos;
            }));
        });
    }

    // The title dialog: a title is confirmed trimmed; a blank one asks
    // twice, No being the default of both, and only Yes to both confirms it
    // empty; ESC leaves it unconfirmed.
    void TitleDialogPaths() {
        TTytulRaportuForm d;
        d.TytulRaportu = "  Złote łańcuszki  ";
        QCOMPARE(d.windowTitle(), QString::fromUtf8("Kredana - Tytuł raportu v") + kWersjaProgramu);
        platforma::OczekujOkna([&](QDialog*) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QTRY_COMPARE(d.EditTytulRaportu->text(), QString::fromUtf8("Złote łańcuszki"));
            QVERIFY(d.EditTytulRaportu->hasFocus());
            QCOMPARE(d.EditTytulRaportu->cursorPosition(), d.EditTytulRaportu->text().size());
            testy::ZapiszZrzut(&d, "tytul_raportu");
            QTest::keyClicks(d.EditTytulRaportu, "  ");
            QTest::keyClick(d.EditTytulRaportu, Qt::Key_Return);
        });
        platforma::PokazModalnie(&d);
        QVERIFY(d.Zatwierdzono);
        QCOMPARE(d.TytulRaportu, std::string("Złote łańcuszki"));

        TTytulRaportuForm pusty;
        pusty.TytulRaportu = "stary";
        platforma::OczekujOkna([&](QDialog*) {
            QVERIFY(QTest::qWaitForWindowActive(&pusty));
            QTRY_VERIFY(!pusty.EditTytulRaportu->text().isEmpty());
            pusty.EditTytulRaportu->setText("   ");
            skrypt::DodajEnter(QString::fromUtf8("Czy tytuł raportu ma być pusty ?"));
            QTest::keyClick(pusty.EditTytulRaportu, Qt::Key_Return);
            QVERIFY(pusty.isVisible());
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy tytuł raportu ma być pusty ?"), Odpowiedz::Tak);
            skrypt::DodajEnter(QString::fromUtf8("Czy na pewno tytuł raportu ma być pusty ?"));
            QTest::keyClick(pusty.EditTytulRaportu, Qt::Key_Return);
            QVERIFY(pusty.isVisible());
            QVERIFY(!pusty.Zatwierdzono);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy tytuł raportu ma być pusty ?"), Odpowiedz::Tak);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy na pewno tytuł raportu ma być pusty ?"),
                                   Odpowiedz::Tak);
            QTest::keyClick(pusty.EditTytulRaportu, Qt::Key_Return);
        });
        platforma::PokazModalnie(&pusty);
        QVERIFY(pusty.Zatwierdzono);
        QCOMPARE(pusty.TytulRaportu, std::string());

        TTytulRaportuForm zamkniety;
        zamkniety.TytulRaportu = "stary";
        platforma::OczekujOkna([&](QDialog*) {
            QVERIFY(QTest::qWaitForWindowActive(&zamkniety));
            QTest::keyClicks(zamkniety.EditTytulRaportu, " nowy");
            QTest::keyClick(zamkniety.EditTytulRaportu, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&zamkniety);
        QVERIFY(!zamkniety.Zatwierdzono);
        QCOMPARE(zamkniety.TytulRaportu, std::string("stary"));
    }
};

KREDANA_TEST_QT(TestRaportUmowy);
#include "TestRaportUmowy.moc"
