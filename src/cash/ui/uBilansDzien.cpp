/*
 * Implements the window that lists one day's cash events. The constructor builds an eight-column
 * grid whose model reads dane through callbacks, and UstawDzien chooses the day. Wczytaj loads the
 * day, fits the description and cashier texts to their columns, and refreshes the totals and
 * column widths. Choosing a row opens the contract card. The buttons print the day's cash report
 * or reprint the selected row's document.
 */
#include "cash/ui/uBilansDzien.h"
#include "platform/SkracanieTekstu.h"

#include "cash/ui/SiatkaBilansu.h"
#include "cash/ui/WydrukBilansuKasowego.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/Nawigacja.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QGroupBox>
#include <QPushButton>

namespace kredana {

namespace {

// Column widths in pixels, in column order: 3 is the description, 4 the cashier and 7 the card
// payment column.
const std::vector<int> kSzerokosci = {54, 99, 117, 220, 220, 80, 80, 98};
constexpr int kKolumnaOpisu = 3;
constexpr int kKolumnaKasjera = 4;
constexpr int kKolumnaKarty = 7;

} // namespace

TBilansDzienForm::TBilansDzienForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_), dzien(kontekst_.Zegar.Dzisiaj()) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("TBilansDzienForm");
    setWindowTitle(QString("Kredana - Bilans dzień v") + kWersjaProgramu);
    setFixedSize(1009, 673);
    grupa = new QGroupBox(this);
    grupa->setGeometry(8, 4, 993, 612);
    panel = new QWidget(grupa);
    panel->setGeometry(8, 20, 977, 584);
    siatka = new TSiatkaBilansu(panel);
    siatka->setGeometry(0, 0, 977, 584);
    std::vector<platforma::TKolumnaSiatki> kolumny;
    const char* naglowki[] = {"Lp",     "Data",     "Numer",   "Komentarz / Opis",
                              "Kasjer", "Przychód", "Rozchód", "Płatność kartą"};
    for (std::size_t k = 0; k < kSzerokosci.size(); ++k) {
        const bool lewo = k == kKolumnaOpisu || k == kKolumnaKasjera;
        kolumny.push_back(
            {QString::fromUtf8(naglowki[k]), kSzerokosci[k], lewo ? Qt::AlignLeft : Qt::AlignRight, {}});
    }
    platforma::TModelSiatki* model = siatka->Model();
    // The grid always has at least one row, so an empty day shows one blank row; Tekst returns
    // empty text for it.
    model->IloscWierszy = [this] { return static_cast<int>(std::max<std::size_t>(dane.Wiersze.size(), 1)); };
    model->Tekst = [this](int w, int k) -> QString {
        const auto i = static_cast<std::size_t>(w);
        if (i >= dane.Wiersze.size()) {
            return {};
        }
        const TBilansDzien& r = dane.Wiersze[i];
        // Description and cashier have null entries because they are answered from opisy and
        // kasjerzy before any dereference.
        const std::string* teksty[] = {&r.LpTekst, &r.DataTekst,     &r.NumerTekst,   nullptr,
                                       nullptr,    &r.PrzychodTekst, &r.RozchodTekst, &r.KwotaKartaTekst};
        if (k == kKolumnaOpisu) {
            // Wczytaj pushes exactly one entry into opisy and kasjerzy per row of dane, so index i
            // is valid here.
            return opisy[i];
        }
        if (k == kKolumnaKasjera) {
            return kasjerzy[i];
        }
        return QString::fromStdString(*teksty[k]);
    };
    siatka->UstawKolumny(std::move(kolumny));
    // Before the first load, dane is empty and the totals show its empty sums.
    PokazSumy();
    connect(siatka, &TSiatkaBilansu::WybranoWiersz, this, &TBilansDzienForm::PokazKarteUmowy);

    auto* raport = new QPushButton("[F3] Wydruk raportu", this);
    raport->setGeometry(8, 628, 200, 32);
    raport->setFocusPolicy(Qt::NoFocus);
    connect(raport, &QPushButton::clicked, this,
            [this] { WydrukBilansuKasowego(kontekst, this, dzien, dzien); });
    wydrukPotwierdzenia = new QPushButton("[CTRL + F3] Wydruk umowy / potwierdzenia", this);
    wydrukPotwierdzenia->setGeometry(216, 628, 320, 32);
    wydrukPotwierdzenia->setFocusPolicy(Qt::NoFocus);
    connect(wydrukPotwierdzenia, &QPushButton::clicked, this, &TBilansDzienForm::WydrukPotwierdzenia);
    auto* zamknij = new QPushButton("[ESC] Zamknij", this);
    zamknij->setGeometry(851, 628, 150, 32);
    zamknij->setFocusPolicy(Qt::NoFocus);
    connect(zamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    UstawDzien(dzien);
}

// Sets only the day and the title. The rows change on the next Wczytaj.
void TBilansDzienForm::UstawDzien(int d) {
    dzien = d;
    grupa->setTitle(QString::fromStdString("  Bilans kasowy w dniu: " + DataNaTekst(d) + "  "));
}

void TBilansDzienForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // A load failure shows the message and ends the program with code 1.
    if (WczytajBilansDzien(kontekst.Baza, dzien, dane, komunikat) != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram(1);
        return;
    }
    const QFontMetrics miara(siatka->font());
    opisy.clear();
    kasjerzy.clear();
    for (const TBilansDzien& r : dane.Wiersze) {
        // Texts are cut to the column width less 8 px, so the description fits in 212 px.
        opisy.push_back(platforma::SkrocDoSzerokosci(QString::fromStdString(r.OpisTekst), miara,
                                                     kSzerokosci[kKolumnaOpisu] - 8));
        kasjerzy.push_back(platforma::SkrocDoSzerokosci(QString::fromStdString(r.Kasjer), miara,
                                                        kSzerokosci[kKolumnaKasjera] - 8));
    }
    const bool sa = !dane.Wiersze.empty();
    siatka->Model()->Odswiez();
    PokazSumy();
    std::vector<int> szerokosci = kSzerokosci;
    // When the rows need a scroll bar, the card column shrinks from 98 to 80 px to leave room for
    // it.
    if (sa && siatka->CzyPrzewijana(static_cast<int>(dane.Wiersze.size()))) {
        szerokosci[kKolumnaKarty] = 80;
    }
    siatka->UstawSzerokosci(szerokosci);
    // With no rows, the panel and the reprint button are disabled, so choosing or reprinting a row
    // does nothing.
    panel->setEnabled(sa);
    wydrukPotwierdzenia->setEnabled(sa);
    if (sa) {
        siatka->WybierzWiersz(0);
        siatka->setFocus();
    }
}

void TBilansDzienForm::PokazSumy() {
    // "Razem" stands where the numbers of the rows do; the amounts under
    // their columns, the other cells empty.
    const auto s = [](TKwota v) { return QString::fromStdString(FormatujKwote(v)); };
    platforma::TWierszSumy sumy;
    sumy.Etykieta = "Razem";
    sumy.WyrownanieEtykiety = Qt::AlignRight;
    // The seven texts follow the label's column, so index 4 falls under Przychód (column 5).
    sumy.Teksty = {{}, {}, {}, {}, s(dane.Sumy.Przychod), s(dane.Sumy.Rozchod), s(dane.Sumy.Karta)};
    siatka->UstawSumy(std::move(sumy));
}

// Acts only on the selected row, and only when that row has an event id above 0.
void TBilansDzienForm::WydrukPotwierdzenia() {
    const int w = siatka->WybranyWiersz();
    if (!kontekst.Baza.CzyBazaDostepna() || w < 0 || w >= static_cast<int>(dane.Wiersze.size())) {
        return;
    }
    const TBilansDzien& r = dane.Wiersze[static_cast<std::size_t>(w)];
    if (r.ID_Zdarzenia <= 0) {
        return;
    }
    // Event kinds with their own printout reprint the event. A new contract with a contract id
    // reprints the contract. Any other kind prints nothing.
    if (CzyWydrukZdarzenia(r.RodzajZdarzenia)) {
        WydrukZdarzenia(kontekst, this, r.ID_Zdarzenia, 1, true);
    } else if (r.RodzajZdarzenia == TRodzajZdarzenia::NowaUmowa && r.ID_Umowy > 0) {
        WydrukUmowy(this, kontekst.Baza, kontekst.Konfiguracja, r.ID_Umowy, true,
                    OpcjeWydrukuUmowy(kontekst));
    }
}

// kartaOtwarta and the disabled panel stop a second card from opening while one is shown.
void TBilansDzienForm::PokazKarteUmowy(int w) {
    if (!kontekst.Baza.CzyBazaDostepna() || kartaOtwarta || !panel->isEnabled() || w < 0 ||
        w >= static_cast<int>(dane.Wiersze.size())) {
        return;
    }
    const TBilansDzien& r = dane.Wiersze[static_cast<std::size_t>(w)];
    if (r.ID_Umowy <= 0 || !CzyKartaUmowy(r.RodzajZdarzenia)) {
        return;
    }
    const bool fokus = siatka->hasFocus();
    kartaOtwarta = true;
    panel->setEnabled(false);
    kontekst.Nawigacja->OtworzKarteUmowy(
        this, kontekst, r.ID_Umowy,
        r.RodzajZdarzenia == TRodzajZdarzenia::NowaUmowa ? 0 : std::max(r.ID_Zdarzenia, 0));
    panel->setEnabled(true);
    kartaOtwarta = false;
    // Focus goes back to the grid only if the grid had it before the card opened.
    if (fokus) {
        siatka->setFocus();
    }
}

} // namespace kredana
