#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/Zegar.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/SiatkaUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/uRaportKoszty.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);
const std::string kDlugieNazwisko = "Konstantynopolitańczykowianeczka";

// Stands for the multi-day window that opened the daily one: it counts the
// reloads asked of it and succeeds or not as told.
class TWielodniowyTestowy : public TOknoRaportu {
public:
    TWielodniowyTestowy(TKontekstProgramu& kontekst, bool udany)
        : TOknoRaportu(kontekst, "TWielodniowyTestowy"), udany(udany) {}
    int Wczytan = 0;

protected:
    int IloscRekordow() const override { return 0; }
    std::int32_t IdRekordu(int) const override { return 0; }
    int WczytajRekordy(std::string&) override {
        ++Wczytan;
        return udany ? 0 : -2;
    }

private:
    bool udany;
};

// Client 1 and the contracts of a costs day: a Kupno-Odkup of 2000 zł (its
// PCC above 0), a Przechowanie of the same amount with a manual return
// amount and a comment, a Przechowanie of the next day and one without a
// costs day. Listed by number: Przechowanie (1), Kupno-Odkup (2, a name
// longer than its column).
struct TDzienKosztow : testy::TStanowiskoOkna {

    explicit TDzienKosztow(bool zUmowami = true) : TStanowiskoOkna(kDzien + 0.5) {
        if (!kontekst) {
            return;
        }
        kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "", "", ""};
        Wykonaj("INSERT INTO Klienci (ID_Klienta, Nazwisko, Imie, Ulica) VALUES (1, 'Kowalski', 'Jan', "
                "'Polna 1')");
        if (!zUmowami) {
            return;
        }
        const int ko = TypUmowyDoBazy(TTypUmowy::KupnoOdkup);
        const int pr = TypUmowyDoBazy(TTypUmowy::Przechowanie);
        Umowa(1, ko, 2, kDlugieNazwisko, 2000, kDzien, -1, false);
        Umowa(2, pr, 1, "Nowak", 2000, kDzien, 2100, true);
        Umowa(3, pr, 3, "Wiśniewska", 300, kDzien + 1, -1, false);
        Umowa(4, ko, 5, "Zieliński", 400, -1, -1, false);
    }
    void Umowa(int id, int typ, int numer, const std::string& nazwisko, int zl, int dataKoszty, int zwrotZl,
               bool komentarz) {
        Wykonaj("INSERT INTO Umowy (ID_Umowy, ID_Klienta, TypUmowy, Numer, Rok, Nazwisko, Imie, "
                "DataUdzielenia, DataZwrotu, DataKoszty, Kwota, KwotaZwrotuReczna, Status, RodzajPrzedmiotu, "
                "Opis, Komentarz, KomentarzOpis) VALUES (" +
                std::to_string(id) + ", 1, " + std::to_string(typ) + ", " + std::to_string(numer) +
                ", 2024, '" + nazwisko + "', 'Jan', " + std::to_string(kDzien - 30) + ", " +
                std::to_string(kDzien) + ", " + std::to_string(dataKoszty) + ", " +
                std::to_string(zl * 1'000000LL) + ", " +
                (zwrotZl < 0 ? std::string("-1") : std::to_string(zwrotZl * 1'000000LL)) +
                ", 1, 1, 'Obrączka', " + (komentarz ? "1, 'pilne'" : "0, NULL") + ")");
    }
    void Wykonaj(const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); }
};

// The window of the day shown modally; w runs inside it once it is loaded.
void Pokaz(TRaportKosztyForm& o, const std::function<void()>& w) {
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        QTRY_VERIFY(!o.Raport().NaglowekWydruku.empty());
        w();
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

QString Komorka(const platforma::TSiatka* s, int wiersz, int kolumna) {
    return s->Model()->Tekst(wiersz, kolumna);
}

// Whether a detail grid row holds red ink, and whether the value cell's
// first 20 pixels hold any ink at all.
bool CzerwonyWiersz(TSiatkaUmowy* s, int wiersz) {
    const QImage obraz = s->grab().toImage();
    for (int y = wiersz * 15; y < (wiersz + 1) * 15; ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) {
                return true;
            }
        }
    }
    return false;
}
bool ZnakNaPoczatkuWartosci(TSiatkaUmowy* s, int wiersz) {
    const QImage obraz = s->grab().toImage();
    for (int y = wiersz * 15; y < (wiersz + 1) * 15; ++y) {
        for (int x = TSiatkaUmowy::kSzerokosc0 + 1; x < TSiatkaUmowy::kSzerokosc0 + 20; ++x) {
            if (qGray(obraz.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestRaportKoszty : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A day's contracts by number with their costs, the total under the
    // titles and the totals by type; the panel follows the row: the warning
    // mark, "R" of a manual return amount, the PCC row red for a
    // Kupno-Odkup only; F3 prints under the report's title.
    void DayRowsTotalsAndPanel() {
        TDzienKosztow s;
        QVERIFY(s.kontekst);
        TRaportKosztyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        QCOMPARE(o.windowTitle(), QString("Kredana - Raport - Koszty v") + kWersjaProgramu);
        Pokaz(o, [&] {
            QCOMPARE(o.Raport().ListaUmow.size(), std::size_t(2));
            const auto* g = o.DrawGridUmowy;
            const QStringList tytuly = {"",
                                        "Nr umowy",
                                        QString::fromUtf8("Nazwisko i imię"),
                                        "Typ umowy",
                                        "Data udziel.",
                                        "Data zwrotu",
                                        QString::fromUtf8("Data kosztów"),
                                        "Koszty"};
            for (int k = 0; k < tytuly.size(); ++k) {
                QCOMPARE(g->Model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString(), tytuly[k]);
            }
            QCOMPARE(Komorka(g, 0, 1), QString("1 / 2024"));
            QCOMPARE(Komorka(g, 0, 2), QString("Nowak Jan"));
            QCOMPARE(Komorka(g, 0, 3), QString("Przechowanie"));
            QCOMPARE(Komorka(g, 0, 6), QString("2024-06-10"));
            QCOMPARE(Komorka(g, 0, 7), QString("2000,00"));
            QCOMPARE(Komorka(g, 1, 1), QString("2 / 2024"));
            // A long name is cut to the grid's column, printed in 26 characters.
            const QString nazwa = Komorka(g, 1, 2);
            QVERIFY(nazwa.size() > 10);
            QVERIFY2(QString::fromStdString(kDlugieNazwisko + " Jan").startsWith(nazwa) &&
                         nazwa.size() < static_cast<qsizetype>(kDlugieNazwisko.size()),
                     qPrintable(nazwa));
            QVERIFY(!g->Model()->Obrazek(0, 0).isNull());
            QVERIFY(g->Model()->Obrazek(1, 0).isNull());
            QCOMPARE(g->Sumy().Teksty, std::vector<QString>({"-", "-", "-", "-", "-", "-", "4000,00"}));
            // The name's and the type's dashes 4 pixels from the left, the
            // others and the total 4 pixels from the right.
            testy::SprawdzStronyWierszaStalego(
                g->horizontalHeader(), 19,
                {{1, false}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}, {7, false}});
            QCOMPARE(Komorka(o.DrawGridSuma, 0, 0), QString("2000,00 (1)"));
            QCOMPARE(Komorka(o.DrawGridSuma, 0, 1), QString("2000,00 (1)"));
            QCOMPARE(Komorka(o.DrawGridSuma, 0, 2), QString("4000,00 (2)"));
            QCOMPARE(o.PanelIlosc->text(), QString::fromUtf8("Ilość umów: 2"));

            TPanelUmowy& p = *o.PanelDanych;
            QVERIFY(g->hasFocus());
            QCOMPARE(o.PanelLp->text(), QString("Lp: 1"));
            QVERIFY(p.CheckBoxKomentarz()->isChecked());
            QCOMPARE(p.EditKomentarzOpis()->text(), QString("pilne"));
            QVERIFY(ZnakNaPoczatkuWartosci(p.SiatkaUmowy(), 18));
            QVERIFY(!CzerwonyWiersz(p.SiatkaUmowy(), 16));
            testy::ZapiszZrzut(&o, "raport_koszty");
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_Down);
            QCOMPARE(o.PanelLp->text(), QString("Lp: 2"));
            QVERIFY(!p.CheckBoxKomentarz()->isChecked());
            QVERIFY(!ZnakNaPoczatkuWartosci(p.SiatkaUmowy(), 18));
            QVERIFY(CzerwonyWiersz(p.SiatkaUmowy(), 16));

            testy::TSinkTestowy sink;
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Koszty"));
            const std::vector<std::string>& tekst = sink->Wydruki[0].Strony.at(0).Tekst;
            QCOMPARE(tekst.at(0), std::string(">>  RAPORT: KOSZTY <<"));
            QVERIFY(std::any_of(tekst.begin(), tekst.end(), [](const std::string& l) {
                return l.find(" | Konstantynopolitańczykowia | ") != std::string::npos;
            }));
            testy::ZapiszStronyWydruku(*sink, "raport_koszty");
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(!o.isVisible());
        });
    }

    // F3 prints the rows as the load read them, the long name to its field of
    // 26 whatever the grid's column cut it to: a contract changed since prints
    // as it was, at a second F3 as well; the next load prints it new.
    void PrintOutIsTheLoads() {
        TDzienKosztow s;
        QVERIFY(s.kontekst);
        TRaportKosztyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            testy::TSinkTestowy sink;
            const auto drukuj = [&] {
                QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
                return sink->Wydruki.back().Strony.at(0).Tekst;
            };
            const auto zLinia = [](const std::vector<std::string>& tekst, const std::string& poczatek) {
                return std::count_if(tekst.begin(), tekst.end(),
                                     [&](const std::string& l) { return l.starts_with(poczatek); });
            };
            const std::string dluga = "     2 / 2024 | Konstantynopolitańczykowia | Kupno-Odkup  |";
            const std::vector<std::string> pierwszy = drukuj();
            QCOMPARE(zLinia(pierwszy, dluga), 1);
            QVERIFY(Komorka(o.DrawGridUmowy, 1, 2).size() < QString::fromStdString(kDlugieNazwisko).size());
            s.Wykonaj("UPDATE Umowy SET Nazwisko='Lis', Kwota=Kwota*2 WHERE ID_Umowy=1");
            QCOMPARE(drukuj(), pierwszy);
            QVERIFY(o.Wczytaj(&o, true));
            const std::vector<std::string> poWczytaniu = drukuj();
            QCOMPARE(zLinia(poWczytaniu, dluga), 0);
            QCOMPARE(
                zLinia(poWczytaniu, "     2 / 2024 | Lis Jan" + std::string(19, ' ') + " | Kupno-Odkup  |"),
                1);
            QCOMPARE(sink->Wydruki.size(), std::size_t(3));
        });
    }

    // A day without contracts: the list's panel off, the contract panel
    // empty (no caption of the item kind row), "Lp: 0", the comment box
    // off, and the contract keys do nothing; the totals read 0; F3 prints.
    void EmptyDay() {
        TDzienKosztow s(false);
        QVERIFY(s.kontekst);
        TRaportKosztyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            QVERIFY(o.Raport().ListaUmow.empty());
            QVERIFY(!o.PanelUmowy->isEnabled());
            TPanelUmowy& p = *o.PanelDanych;
            QCOMPARE(p.SiatkaUmowy()->TekstyWiersza(0).first, QString("Numer"));
            QVERIFY(p.SiatkaUmowy()->TekstyWiersza(0).second.isEmpty());
            QVERIFY(p.SiatkaUmowy()->TekstyWiersza(20).first.isEmpty());
            QCOMPARE(o.PanelLp->text(), QString("Lp: 0"));
            QCOMPARE(o.PanelIlosc->text(), QString::fromUtf8("Ilość umów: 0"));
            QVERIFY(!p.CheckBoxKomentarz()->isEnabled() && !p.CheckBoxKomentarz()->isChecked());
            QCOMPARE(o.DrawGridUmowy->Sumy().Teksty.back(), QString("0,00"));
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(Komorka(o.DrawGridSuma, 0, k), QString("0,00 (0)"));
            }
            for (QPushButton* b : {o.SpeedButtonWydrukUmowy, o.SpeedButtonHistoriaUmowy,
                                   o.SpeedButtonObslugaUmowy, o.SpeedButtonPodobnaUmowa, p.PrzyciskZmien()}) {
                QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
            }
            // No window and no question opens.
            for (const auto& [klawisz, mod] : {std::pair{Qt::Key_F6, Qt::NoModifier},
                                               {Qt::Key_F4, Qt::NoModifier},
                                               {Qt::Key_F5, Qt::NoModifier},
                                               {Qt::Key_F3, Qt::ControlModifier},
                                               {Qt::Key_Return, Qt::NoModifier}}) {
                QTest::keyClick(&o, klawisz, mod);
            }
            QVERIFY(!p.EdycjaKomentarza());
            QVERIFY(o.isVisible());
            testy::TSinkTestowy sink;
            QTest::keyClick(&o, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            testy::ZapiszZrzut(&o, "raport_koszty_pusty");
        });
        QVERIFY(skrypt::Pokazane().isEmpty());
    }

    // Opened from a multi-day window: a change by the history reloads that
    // window first (once) and this one only when that succeeded; without a
    // multi-day window it reloads at once; a saved comment reloads this
    // window alone. The reload shows an amount changed meanwhile.
    void OwnerReloadedFirst_data() {
        QTest::addColumn<bool>("komentarz");
        QTest::addColumn<int>("wielodniowy"); // 0 none, 1 succeeds, 2 fails
        QTest::addColumn<int>("wczytanWielodniowego");
        QTest::addColumn<bool>("przeladowany");
        QTest::newRow("history, no multi-day window") << false << 0 << 0 << true;
        QTest::newRow("history, multi-day reloaded") << false << 1 << 1 << true;
        QTest::newRow("history, multi-day failed: no own reload") << false << 2 << 1 << false;
        QTest::newRow("comment: this window alone") << true << 2 << 0 << true;
    }
    void OwnerReloadedFirst() {
        QFETCH(bool, komentarz);
        QFETCH(int, wielodniowy);
        QFETCH(int, wczytanWielodniowego);
        QFETCH(bool, przeladowany);
        TDzienKosztow s;
        QVERIFY(s.kontekst);
        TWielodniowyTestowy wlasciciel(*s.kontekst, wielodniowy == 1);
        TRaportKosztyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        if (wielodniowy != 0) {
            o.UstawWielodniowy(&wlasciciel);
        }
        Pokaz(o, [&] {
            s.Wykonaj("UPDATE Umowy SET Kwota=3000000000 WHERE ID_Umowy=2");
            if (komentarz) {
                QTest::keyClick(&o, Qt::Key_F6);
                QTest::keyClicks(o.PanelDanych->EditKomentarzOpis(), " nowe");
                QTest::keyClick(&o, Qt::Key_F2);
            } else {
                platforma::OczekujOkna([&](QDialog* d) {
                    auto* h = qobject_cast<THistoriaUmowyForm*>(d);
                    QVERIFY(h != nullptr);
                    QCOMPARE(h->ID_Umowy, 2);
                    h->Zmieniono = true;
                    h->reject();
                });
                QTest::keyClick(o.DrawGridUmowy, Qt::Key_Return);
            }
            QCOMPARE(wlasciciel.Wczytan, wczytanWielodniowego);
            QCOMPARE(o.Raport().ListaUmow.at(0).Kwota, przeladowany ? 3000'000000LL : 2000'000000LL);
            QCOMPARE(o.DrawGridUmowy->WybranyWiersz(), 0);
            QVERIFY(!o.PanelDanych->EdycjaKomentarza());
        });
    }

    // A similar Przechowanie contract, whose costs day lies after its term,
    // is not in the day's list: the multi-day window is reloaded, and the
    // source contract stays selected.
    void SimilarContractOutsideDayKeepsSource() {
        TDzienKosztow s;
        QVERIFY(s.kontekst);
        s.Umowa(5, TypUmowyDoBazy(TTypUmowy::Przechowanie), 4, "Zając", 100, kDzien, -1, false);
        TWielodniowyTestowy wlasciciel(*s.kontekst, true);
        TRaportKosztyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        o.UstawWielodniowy(&wlasciciel);
        Pokaz(o, [&] {
            o.DrawGridUmowy->WybierzWiersz(1);
            bool otwarta = false;
            platforma::OczekujOkna([&](QDialog* d) {
                auto* n = qobject_cast<TNowaUmowaForm*>(d);
                QVERIFY(n != nullptr);
                otwarta = true;
                s.Umowa(6, TypUmowyDoBazy(TTypUmowy::Przechowanie), 6, "Kowalski", 2000, kDzien + 31, -1,
                        false);
                n->UmowaZapisana = true;
                n->ID_NowejUmowy = 6;
                n->reject();
            });
            QTest::keyClick(&o, Qt::Key_F4);
            QVERIFY(otwarta);
            QCOMPARE(wlasciciel.Wczytan, 1);
            QCOMPARE(o.Raport().ListaUmow.size(), std::size_t(3));
            QCOMPARE(o.DrawGridUmowy->WybranyWiersz(), 1);
            QCOMPARE(o.PanelDanych->SiatkaUmowy()->Umowa().ID_Umowy, 1);
            QVERIFY(o.DrawGridUmowy->hasFocus());
        });
    }
};

KREDANA_TEST_QT(TestRaportKoszty);
#include "TestRaportKoszty.moc"
