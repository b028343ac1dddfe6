/*
 * The multi-day income window: a day grid whose columns read the rows of `raport.Dni`, a sums grid
 * below it filled from `raport.TekstySum`, and the F9 button for the periodic fiscal report. The
 * base window calls `WczytajDni` to fill `raport`, then `PokazRekordy` to show both grids.
 * `PoUstawieniuOkresu` enables F9 according to the chosen range. A chosen row opens a
 * `TRaportPrzychodForm` through `OtworzDzien`. The column getters and the margin colouring all
 * read the same `raport`, so they show whatever the last load left in it.
 */
#include "reports/ui/uRaportPrzychodWielodniowy.h"

#include "core/KontekstProgramu.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportPrzychod.h"

#include <QGroupBox>
#include <QPushButton>

namespace kredana {

namespace {

// The day column, and the names of the sums below it.
constexpr int kSzerokoscDaty = 139;
constexpr int kSzerokoscKwoty = 115;
constexpr int kWaskaKwota = 97;
constexpr int kWysokoscTytulowSum = 25;
// Height of the sums grid: a 25-pixel title row, 19 pixels for each kind, then 4 for the bar and
// 21 for the RAZEM row.
constexpr int kWysokoscSum = kWysokoscTytulowSum + kIloscKategoriiDochodu * 19 + 4 + 21;

// The window's width is the date column plus five amount columns, 139 + 5 × 115 = 714, the same as
// the day grid built below.
constexpr TUkladRaportuWielodniowego kUklad{"Kredana - Wielodniowy raport z przychodu",
                                            "  Wielodniowy raport z przychodu  ",
                                            "Wielodniowy raport z przychodu w dniach: ",
                                            kTytulWydrukuPrzychoduWielodniowego,
                                            kSzerokoscDaty + 5 * kSzerokoscKwoty,
                                            15,
                                            kWysokoscSum + 2 + 16,
                                            5,
                                            kSzerokoscKwoty,
                                            kWaskaKwota};

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// Keeps the order of the five texts, so each lands in the amount column of the same position.
std::vector<QString> Teksty(const std::array<std::string, 5>& teksty) {
    std::vector<QString> wynik;
    for (const std::string& t : teksty) {
        wynik.push_back(Q(t));
    }
    return wynik;
}

} // namespace

TRaportPrzychodWielodniowyForm::TRaportPrzychodWielodniowyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportuWielodniowego(kontekst, "TRaportPrzychodWielodniowyForm", kUklad, rodzic) {
    using W = TRaportPrzychodWielodniowy;
    // `tekst` turns a pointer to a row's text field into a column getter; `kolor` does the same
    // for a margin field of the row's `Kwoty`, handing it to `KolorMarzy`.
    const auto tekst = [](std::string W::*pole) { return [pole](const W& r) { return Q(r.*pole); }; };
    const auto kolor = [](TKwota TWierszDochodu::*pole) {
        return [pole](const W& r) { return KolorMarzy(r.Kwoty.*pole); };
    };
    const Qt::Alignment prawo = Qt::AlignRight;
    // The columns are bound to `raport.Dni`, so after each load they show its current rows without
    // being rebuilt.
    SiatkaDni()->UstawKolumny<W>(
        {{"Data", kSzerokoscDaty, Qt::AlignHCenter, {}, tekst(&W::DataTekst), {}, {}},
         {"Kw. nabycia", kSzerokoscKwoty, prawo, {}, tekst(&W::KwotaNabyciaTekst), {}, {}},
         {"Kw. sprzedaży", kSzerokoscKwoty, prawo, {}, tekst(&W::KwotaSprzedazyTekst), {}, {}},
         {"M. brutto",
          kSzerokoscKwoty,
          prawo,
          {},
          tekst(&W::MarzaBruttoTekst),
          {},
          kolor(&TWierszDochodu::Brutto)},
         {"VAT", kSzerokoscKwoty, prawo, {}, tekst(&W::VATTekst), {}, {}},
         {"M. netto",
          kSzerokoscKwoty,
          prawo,
          {},
          tekst(&W::MarzaNettoTekst),
          {},
          kolor(&TWierszDochodu::Netto)}},
        raport.Dni);

    // The sums by kind, below the day grid: only to be read, neither focused
    // nor clicked, and not greyed as a disabled panel would be.
    siatkaSum = new TSiatkaSumRodzajow(Grupa(), kWysokoscTytulowSum);
    siatkaSum->setFont(SiatkaDni()->font());
    QFont tytuly = SiatkaDni()->font();
    tytuly.setBold(true);
    siatkaSum->horizontalHeader()->setFont(tytuly);
    siatkaSum->setAttribute(Qt::WA_TransparentForMouseEvents);
    std::vector<QString> nazwy;
    for (const char* n : kEtykietySumDochodu) {
        nazwy.push_back(QString::fromUtf8(n));
    }
    siatkaSum->UstawNazwyWierszy(std::move(nazwy));
    std::vector<platforma::TKolumnaSiatki> kolumny = {
        {QString(), kSzerokoscDaty, Qt::AlignLeft | Qt::AlignVCenter, {}}};
    for (const char* n : {"Kwota nabycia", "Kwota sprzedaży", "Marża brutto", "VAT", "Marża netto"}) {
        kolumny.push_back({QString::fromUtf8(n), kSzerokoscKwoty, Qt::AlignRight | Qt::AlignVCenter, {}});
    }
    siatkaSum->UstawKolumnySum(std::move(kolumny));
    // Placed under the day grid and as wide as it; the extra 2 pixels are for the frame.
    siatkaSum->setGeometry(8, GoraPodSiatka(), SiatkaDni()->width(), kWysokoscSum + 2);
    // The margin columns: the loss row holds its loss as a positive amount,
    // so it is red whenever there is one; the profit row is never below zero.
    siatkaSum->Model()->Kolor = [this](int w, int k) {
        // Column 0 holds the names, so 3 and 5 are the gross and net margins; every other column,
        // and the bar row, stays black.
        if ((k != 3 && k != 5) || w == siatkaSum->WierszKreski()) {
            return QColor(Qt::black);
        }
        const bool brutto = k == 3;
        if (w == siatkaSum->WierszRazem()) {
            return KolorMarzy(brutto ? raport.Sumy.Razem.Brutto : raport.Sumy.Razem.Netto);
        }
        // Sums row `w` belongs to kind `w + 1`; for example, row 0 is the first kind.
        const TWierszDochodu& s = raport.Sumy.Wiersze[static_cast<std::size_t>(w)];
        const TKwota marza = brutto ? s.Brutto : s.Netto;
        if (static_cast<TKategoriaDochodu>(w + 1) == TKategoriaDochodu::SprzedazStrata) {
            return marza > 0 ? QColor(Qt::red) : QColor(Qt::black);
        }
        return KolorMarzy(marza);
    };
    // Runs this class's override, which needs `siatkaSum`, so it must come after the sums grid is
    // built.
    PokazRekordy();

    raportOkresowy = new QPushButton("[F9] Raport okresowy", Grupa());
    raportOkresowy->setGeometry(196, GoraPrzyciskow(), 180, 32);
    raportOkresowy->setFocusPolicy(Qt::NoFocus);
    QFont gruba = raportOkresowy->font();
    gruba.setBold(true);
    raportOkresowy->setFont(gruba);
    // Stays disabled until `PoUstawieniuOkresu` has judged the chosen range.
    raportOkresowy->setEnabled(false);
    connect(raportOkresowy, &QPushButton::clicked, this, [this] { RaportOkresowy(); });
}

TRaportPrzychodWielodniowyForm::~TRaportPrzychodWielodniowyForm() = default;

std::int32_t TRaportPrzychodWielodniowyForm::IdRekordu(int wiersz) const {
    // A day row is identified by its date.
    return raport.Dni[static_cast<std::size_t>(wiersz)].Data;
}

int TRaportPrzychodWielodniowyForm::WczytajDni(std::string& komunikat) {
    return WczytajRaportPrzychodWielodniowy(kontekst, DataOD(), DataDO(), raport, komunikat);
}

void TRaportPrzychodWielodniowyForm::OtworzDzien(int od, int doDnia) {
    // The multi-day header notes that the "Razem" row arrives here with the whole range.
    OtworzDzienne<TRaportPrzychodForm>(od, doDnia);
}

void TRaportPrzychodWielodniowyForm::PoUstawieniuOkresu() {
    // F9 is enabled only when the printer setting, the range and today's date call for the
    // periodic report; any other outcome leaves it disabled.
    raportOkresowy->setEnabled(RaportFiskalnyPrzychodu(kontekst.UstawieniaLokalne.DrukarkaFiskalna, DataOD(),
                                                       DataDO(), kontekst.Zegar.Dzisiaj()) ==
                               TRaportFiskalny::Okresowy);
}

void TRaportPrzychodWielodniowyForm::PokazRekordy() {
    TOknoRaportuWielodniowego::PokazRekordy();
    std::vector<std::vector<QString>> wiersze;
    for (int i = 0; i < kIloscKategoriiDochodu; ++i) {
        wiersze.push_back(Teksty(raport.TekstySum[static_cast<std::size_t>(i)]));
    }
    // `TekstySum` holds the kinds first, with the RAZEM texts at index `kIloscKategoriiDochodu`.
    siatkaSum->UstawWartosci(std::move(wiersze), Teksty(raport.TekstySum[kIloscKategoriiDochodu]));
}

void TRaportPrzychodWielodniowyForm::RaportOkresowy() {
    // Sent at once: the range is the one the cashier chose for the report.
    if (kontekst.DrukarkaFiskalna != nullptr) {
        kontekst.DrukarkaFiskalna->WydrukFiskalnyOkresowy(DataOD(), DataDO());
    }
}

} // namespace kredana
