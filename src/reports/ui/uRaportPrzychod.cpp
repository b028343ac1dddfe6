/*
 * Builds the income report window on the report-with-contract base: an events list over
 * raport.Lista, a TSiatkaSumRodzajow grid under it with income sums by category plus a total row,
 * and buttons for the fiscal report and the list order. WczytajWiersze loads with the current
 * order, and its first call also decides whether the fiscal button is enabled. PokazWiersze
 * narrows columns when the list scrolls, fills the sums grid from raport.TekstySum, and updates
 * the order button and the count. The sums grid's colour callback reads raport.Sumy when drawing,
 * so it follows the latest load. ZmienKolejnosc flips the order and reloads; RaportFiskalny asks,
 * then prints a daily or periodic fiscal report.
 */
#include "reports/ui/uRaportPrzychod.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "mainwindow/PanelUmowy.h"
#include "platform/Komunikaty.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace kredana {

namespace {

// Also places the sums grid just under the list.
constexpr int kWysokoscListy = 422;
constexpr int kSzerokoscEtykietSum = 139;
// The label column plus five amounts, 139 + 5×115 = 714, fill the 721-wide grid.
constexpr int kSzerokoscKwotySum = 115;

// The columns that give way to the scroll bar when the events outnumber the
// visible rows: column, width without it, width with it.
constexpr std::array<std::array<int, 3>, 6> kKolumnyPrzewijane = {
    {{1, 80, 77}, {3, 80, 77}, {4, 80, 77}, {5, 90, 87}, {6, 69, 66}, {8, 69, 66}}};

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// No similar-contract or contract-print feature, event keys on, labels and values 123 wide.
TUkladOknaZUmowa UkladPrzychodu() {
    TUkladOknaZUmowa u;
    u.PodobnaUmowa = false;
    u.WydrukUmowy = false;
    u.KluczeZdarzen = true;
    u.SzerokoscEtykiet = 123;
    u.SzerokoscWartosci = 123;
    u.WysokoscListy = kWysokoscListy;
    u.WysokoscTytulow = 19;
    return u;
}

} // namespace

TRaportPrzychodForm::TRaportPrzychodForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportuZUmowa(kontekst, "TRaportPrzychodForm", UkladPrzychodu(), rodzic),
      dataOD(kontekst.Zegar.Dzisiaj()), dataDO(dataOD) {
    OtwierajNaSrodkuOknaGlownego();
    setWindowTitle(QString::fromUtf8("Kredana - Raport - Przychód v") + kWersjaProgramu);
    UtworzKontrolki();
}

TRaportPrzychodForm::~TRaportPrzychodForm() = default;

void TRaportPrzychodForm::UtworzKontrolki() {
    // Wraps a std::string member of TRaportPrzychod as a column getter.
    const auto tekst = [](std::string TRaportPrzychod::*pole) {
        return [pole](const TRaportPrzychod& r) { return Q(r.*pole); };
    };
    const auto prawa = Qt::AlignRight;
    // The contract number comes from the nested Umowa. The margin columns take KolorMarzy of the
    // event's Marza.Brutto or Marza.Netto.
    UstawKolumnyListy<TRaportPrzychod>(
        {{"",
          20,
          Qt::AlignHCenter,
          {},
          {},
          [this](const TRaportPrzychod& r) { return Ostrzezenie(r.Umowa.Uwaga || r.Umowa.Komentarz); },
          {}},
         {"Nr umowy",
          80,
          prawa,
          {},
          [](const TRaportPrzychod& r) { return Q(r.Umowa.NumerRokTekst); },
          {},
          {}},
         {"Zdarzenie", 159, Qt::AlignLeft, {}, tekst(&TRaportPrzychod::ZdarzenieTekst), {}, {}},
         {"Data", 80, prawa, {}, tekst(&TRaportPrzychod::DataTekst), {}, {}},
         {"Kw. nabycia", 80, prawa, {}, tekst(&TRaportPrzychod::KwotaNabyciaTekst), {}, {}},
         {QString::fromUtf8("Kw. sprzedaży"),
          90,
          prawa,
          {},
          tekst(&TRaportPrzychod::KwotaSprzedazyTekst),
          {},
          {}},
         {"M. brutto",
          69,
          prawa,
          {},
          tekst(&TRaportPrzychod::MarzaBruttoTekst),
          {},
          [](const TRaportPrzychod& r) { return KolorMarzy(r.Marza.Brutto); }},
         {"VAT", 64, prawa, {}, tekst(&TRaportPrzychod::VATTekst), {}, {}},
         {"M. netto",
          69,
          prawa,
          {},
          tekst(&TRaportPrzychod::MarzaNettoTekst),
          {},
          [](const TRaportPrzychod& r) { return KolorMarzy(r.Marza.Netto); }}},
        raport.Lista);
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    DrawGridUmowy->horizontalHeader()->setFont(pogrubiona);

    UtworzSiatkeSum();

    // "[F3] Wydruk raportu", the fiscal key, the order switch, then the
    // contract buttons.
    SpeedButtonRaportFiskalny = DodajPrzyciskOpcji(Q(TekstPrzyciskuFiskalnego(dataOD, dataDO)), 1);
    SpeedButtonRaportFiskalny->setObjectName("SpeedButtonRaportFiskalny");
    QFont fiskalny = SpeedButtonRaportFiskalny->font();
    fiskalny.setBold(true);
    SpeedButtonRaportFiskalny->setFont(fiskalny);
    SpeedButtonRaportFiskalny->setEnabled(false);
    connect(SpeedButtonRaportFiskalny, &QPushButton::clicked, this, [this] { RaportFiskalny(); });

    // Its text follows sortowanieWgDat. It is a row button and is blocked while a comment is being
    // edited.
    SpeedButtonSortowanie = DodajPrzyciskOpcji(Q(TekstPrzyciskuKolejnosci(sortowanieWgDat)), 2);
    SpeedButtonSortowanie->setObjectName("SpeedButtonSortowanie");
    SpeedButtonSortowanie->setEnabled(false);
    DodajPrzyciskWiersza(SpeedButtonSortowanie);
    BlokujPrzyEdycji(SpeedButtonSortowanie, true);
    connect(SpeedButtonSortowanie, &QPushButton::clicked, this, [this] { ZmienKolejnosc(); });

    PanelIlosc->setText(QString::fromUtf8("Ilość zdarzeń: 0"));
    PokazWiersze();
}

void TRaportPrzychodForm::UtworzSiatkeSum() {
    // Its parent is the window itself, not a panel; its position is set at the end of this method.
    DrawGridSuma = new TSiatkaSumRodzajow(this);
    DrawGridSuma->setObjectName("DrawGridSuma");
    QFont komorki("Tahoma");
    komorki.setPixelSize(11);
    DrawGridSuma->setFont(komorki);
    QFont tytuly = komorki;
    tytuly.setBold(true);
    DrawGridSuma->horizontalHeader()->setFont(tytuly);
    DrawGridSuma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It only shows, in its own colours: neither the focus nor the mouse reach it.
    DrawGridSuma->setAttribute(Qt::WA_TransparentForMouseEvents);
    std::vector<QString> nazwy;
    // There is one row label per name in kEtykietySumDochodu.
    for (const char* n : kEtykietySumDochodu) {
        nazwy.push_back(QString::fromUtf8(n));
    }
    DrawGridSuma->UstawNazwyWierszy(std::move(nazwy));
    std::vector<platforma::TKolumnaSiatki> kolumny = {
        {QString(), kSzerokoscEtykietSum, Qt::AlignLeft | Qt::AlignVCenter, {}}};
    for (const char* n : {"Kwota nabycia", "Kwota sprzedaży", "Marża brutto", "VAT", "Marża netto"}) {
        kolumny.push_back({QString::fromUtf8(n), kSzerokoscKwotySum, Qt::AlignRight | Qt::AlignVCenter, {}});
    }
    DrawGridSuma->UstawKolumnySum(std::move(kolumny));
    // The two margin columns by the sums: a kind's margin green when earned
    // and red when lost; the profit row only green, the loss row only red.
    DrawGridSuma->Model()->Kolor = [this](int w, int k) -> QColor {
        if (k != 3 && k != 5) {
            return Qt::black;
        }
        const bool brutto = k == 3;
        // The total row takes KolorMarzy of the summed margin in raport.Sumy.Razem.
        if (w == DrawGridSuma->WierszRazem()) {
            const TWierszDochodu& r = raport.Sumy.Razem;
            return KolorMarzy(brutto ? r.Brutto : r.Netto);
        }
        // Rows past the categories are black.
        if (w >= kIloscKategoriiDochodu) {
            return Qt::black;
        }
        const TWierszDochodu& r = raport.Sumy.Wiersze[static_cast<std::size_t>(w)];
        const TKwota marza = brutto ? r.Brutto : r.Netto;
        // Categories are numbered from 1, so row 0 is category 1.
        const auto kategoria = static_cast<TKategoriaDochodu>(w + 1);
        // The profit row is green above zero and otherwise black. The loss row is red above zero
        // and otherwise black.
        if (kategoria == TKategoriaDochodu::SprzedazZysk) {
            return marza > 0 ? QColor(Qt::darkGreen) : QColor(Qt::black);
        }
        if (kategoria == TKategoriaDochodu::SprzedazStrata) {
            return marza > 0 ? QColor(Qt::red) : QColor(Qt::black);
        }
        return KolorMarzy(marza);
    };
    // As wide as the events grid above it.
    DrawGridSuma->setGeometry(8, 8 + kWysokoscListy + 4, 721, 149);
}

// No range check. Only the button text changes here; whether the button is enabled is decided at
// the first load.
void TRaportPrzychodForm::UstawOkres(int od, int doDnia) {
    dataOD = od;
    dataDO = doDnia;
    SpeedButtonRaportFiskalny->setText(Q(TekstPrzyciskuFiskalnego(od, doDnia)));
}

int TRaportPrzychodForm::IloscRekordow() const {
    return static_cast<int>(raport.Lista.size());
}

std::int32_t TRaportPrzychodForm::IdRekordu(int wiersz) const {
    return raport.Lista[static_cast<std::size_t>(wiersz)].ID_Zdarzenia;
}

const TUmowa& TRaportPrzychodForm::UmowaWiersza(int wiersz) const {
    return UmowaCzytanaDlaWiersza(wiersz, [&](TZapytanie& q) {
        return UmowaWierszaPrzychodu(q, raport, static_cast<std::size_t>(wiersz), kontekst.Dyrektywy);
    });
}

std::int32_t TRaportPrzychodForm::ZdarzenieWiersza(int wiersz) const {
    // An event report: the row's event is its record id.
    return IdRekordu(wiersz);
}

int TRaportPrzychodForm::WczytajWiersze(std::string& komunikat) {
    // std::exchange returns true once and leaves false, so the fiscal button's state is set only
    // at the first load. Days set by UstawOkres after that change its text but not whether it is
    // enabled.
    if (std::exchange(pierwszeWczytanie, false)) {
        // Today alone or a range, with a fiscal printer: decided once.
        const TRaportFiskalny r = RaportFiskalnyPrzychodu(kontekst.UstawieniaLokalne.DrukarkaFiskalna, dataOD,
                                                          dataDO, kontekst.Zegar.Dzisiaj());
        SpeedButtonRaportFiskalny->setText(Q(TekstPrzyciskuFiskalnego(dataOD, dataDO)));
        SpeedButtonRaportFiskalny->setEnabled(r != TRaportFiskalny::Brak);
    }
    // The order chosen by sortowanieWgDat is passed to the load.
    const int wynik = WczytajRaportPrzychod(kontekst, dataOD, dataDO, sortowanieWgDat, raport, komunikat);
    // The old print-out and the cached row contract belong to the previous rows, so both are
    // dropped.
    wydruk.clear();
    ZapomnijUmoweWiersza();
    return wynik;
}

void TRaportPrzychodForm::PokazWiersze() {
    const int n = IloscRekordow();
    for (const auto& [kolumna, szeroka, waska] : kKolumnyPrzewijane) {
        DrawGridUmowy->DopasujDoPrzewijania(kolumna, szeroka, waska, n);
    }
    std::vector<std::vector<QString>> wiersze;
    // TekstySum needs kIloscKategoriiDochodu + 1 rows: one per category, then the total row read
    // below.
    for (int i = 0; i < kIloscKategoriiDochodu; ++i) {
        const auto& teksty = raport.TekstySum[static_cast<std::size_t>(i)];
        wiersze.emplace_back(teksty.size());
        // The target is sized to the texts beforehand, so transform writes into it instead of
        // appending.
        std::transform(teksty.begin(), teksty.end(), wiersze.back().begin(), Q);
    }
    const auto& razem = raport.TekstySum[kIloscKategoriiDochodu];
    std::vector<QString> tekstyRazem(razem.size());
    std::transform(razem.begin(), razem.end(), tekstyRazem.begin(), Q);
    DrawGridSuma->UstawWartosci(std::move(wiersze), std::move(tekstyRazem));
    // The order button's text is refreshed after each reload, since ZmienKolejnosc changes the
    // order.
    SpeedButtonSortowanie->setText(Q(TekstPrzyciskuKolejnosci(sortowanieWgDat)));
    PanelIlosc->setText(QString::fromUtf8("Ilość zdarzeń: ") + QString::number(n));
}

void TRaportPrzychodForm::WydrukRaportu() {
    if (!CzyBazaDostepna()) {
        return;
    }
    // The print-out is built once per load; an empty result prints nothing.
    if (wydruk.empty()) {
        wydruk = WydrukRaportuPrzychod(raport);
    }
    if (wydruk.empty()) {
        return;
    }
    DrukujRaport(wydruk, ParametryWydrukuRaportu(kTytulWydrukuPrzychodu, kCzcionkiPrzychodu));
}

void TRaportPrzychodForm::ZmienKolejnosc() {
    // Nothing happens while a comment is being edited, without a database, or with an empty list.
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna() || IloscRekordow() == 0) {
        return;
    }
    sortowanieWgDat = !sortowanieWgDat;
    // No row to keep: the new order starts at its first row.
    UstawWyborDoPrzywrocenia(0, -1);
    Wczytaj();
}

void TRaportPrzychodForm::RaportFiskalny() {
    // The kind is worked out again at the click with today's date, and nothing is printed for Brak
    // or without a fiscal printer.
    const TRaportFiskalny r = RaportFiskalnyPrzychodu(kontekst.UstawieniaLokalne.DrukarkaFiskalna, dataOD,
                                                      dataDO, kontekst.Zegar.Dzisiaj());
    if (r == TRaportFiskalny::Brak || kontekst.DrukarkaFiskalna == nullptr) {
        return;
    }
    // The default answer is No, so only an explicit Yes prints.
    if (platforma::ZadajPytanie(this, Q(PytanieRaportuFiskalnego(r)), platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return;
    }
    if (r == TRaportFiskalny::Dobowy) {
        // The daily report takes the clock; the periodic one takes the stored days.
        kontekst.DrukarkaFiskalna->WydrukFiskalnyDobowy(kontekst.Zegar);
    } else {
        kontekst.DrukarkaFiskalna->WydrukFiskalnyOkresowy(dataOD, dataDO);
    }
}

} // namespace kredana
