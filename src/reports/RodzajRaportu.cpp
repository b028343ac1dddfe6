/*
 * Holds the report chooser's table of kinds and the rules around it: date checks, date presets,
 * the rights gate and which window opens with which days. The functions are independent of each
 * other and keyed by TRodzajRaportu; OpisRodzaju indexes kRodzajeRaportow by the enum's value, so
 * the table's rows must stay in enum order. Days are integer day numbers, compared and subtracted
 * directly.
 */
#include "reports/RodzajRaportu.h"

#include "core/Daty.h"

namespace kredana {

using P = TPrawoKasjera;
using R = TRodzajRaportu;

// Both stock-taking rows share one right and one refusal name; the returns row is gated by the
// Zwrot right.
const std::array<TOpisRodzajuRaportu, kIloscRodzajowRaportu> kRodzajeRaportow{{
    {R::ZawarteUmowy, "Zawarte umowy", "RadioButtonZawarteUmowy", P::RaportZawarteUmowy, "Zawarte umowy"},
    {R::PCC, "PCC", "RadioButtonPCC", P::RaportPCC, "PCC"},
    {R::Koszty, "Koszty", "RadioButtonKoszty", P::RaportKoszty, "Koszty"},
    {R::Przychod, "Przychód", "RadioButtonPrzychod", P::RaportPrzychod, "Przychód"},
    {R::Ksiegowosc, "Księgowość", "RadioButtonKsiegowosc", P::RaportKsiegowosc, "Księgowość"},
    {R::Odkup, "Odkup (tylko umowy Kupno-Odkup)", "RadioButtonOdkup", P::RaportOdkup, "Odkup"},
    {R::SprzedazVATMarza, "Sprzedaż VAT-Marża", "RadioButtonSprzedazVATMarza", P::RaportSprzedazVATMarza,
     "Sprzedaż VAT-Marża"},
    {R::FakturyVATMarza, "Faktury VAT-Marża", "RadioButtonFakturyVATMarza", P::RaportFakturyVATMarza,
     "Faktury VAT-Marża"},
    {R::Zwroty, "Zwroty sprzedaży VAT-Marża", "RadioButtonZwroty", P::Zwrot, "Zwroty sprzedaży VAT-Marża"},
    {R::RemanentMagazyn, "Remanent - Magazyn", "RadioButtonRemanentMagazyn", P::RaportRemanent, "Remanent"},
    {R::RemanentKsiegowosc, "Remanent - Księgowość", "RadioButtonRemanentKsiegowosc", P::RaportRemanent,
     "Remanent"},
    {R::Konfiskaty, "Konfiskaty", "RadioButtonKonfiskaty", P::Konfiskata, "Konfiskaty"},
    {R::CofnieciaKonfiskat, "Cofnięcia konfiskat", "RadioButtonCofnieciaKonfiskat", P::CofniecieKonfiskaty,
     "Cofnięcia konfiskat"},
    {R::PrzewlaszczeniaZamkniete, "Przewłaszczenia zamknięte", "RadioButtonPrzewlaszczeniaZamkniete",
     P::PrzewlaszczenieZamknieta, "Przewłaszczenia zamknięte"},
    {R::CofnieciaPrzewlaszczenZamknietych, "Cofnięcia przewłaszczeń zamkniętych",
     "RadioButtonCofnieciaPrzewlaszczenZamknietych", P::CofnieciePrzewlaszczeniaZamknieta,
     "Cofnięcia przewłaszczeń zamkniętych"},
    {R::Straty, "Straty", "RadioButtonStraty", P::Strata, "Straty"},
    {R::CofnieciaStrat, "Cofnięcia strat", "RadioButtonCofnieciaStrat", P::CofniecieStraty,
     "Cofnięcia strat"},
}};

// The enum value is the row index: Zwroty (8) gives the ninth row.
const TOpisRodzajuRaportu& OpisRodzaju(TRodzajRaportu rodzaj) {
    return kRodzajeRaportow[static_cast<std::size_t>(rodzaj)];
}

bool CzyRemanent(TRodzajRaportu rodzaj) {
    return rodzaj == R::RemanentMagazyn || rodzaj == R::RemanentKsiegowosc;
}

std::optional<TBladDatRaportu> SprawdzDatyRaportu(TRodzajRaportu rodzaj, int dataOD, int dataDO,
                                                  int dzisiaj) {
    // Stock-taking uses only the end day, so the start day is not checked at all.
    if (CzyRemanent(rodzaj)) {
        if (dataDO > dzisiaj) {
            return TBladDatRaportu{"Data remanentu dnia nie może być późniejsza niż data dzisiejsza.",
                                   TPoleDatyRaportu::Do};
        }
        return std::nullopt;
    }
    if (dataDO > dzisiaj) {
        return TBladDatRaportu{"Data do dnia nie może być późniejsza niż data dzisiejsza.",
                               TPoleDatyRaportu::Do};
    }
    // With today 100: OD 101, DO 95 reports the future start and focuses Od; OD 98, DO 95 reports
    // the wrong order, moving the focus only when no picker has it.
    if (dataOD > dataDO) {
        if (dataOD > dzisiaj) {
            return TBladDatRaportu{"Data od dnia nie może być późniejsza niż data dzisiejsza.",
                                   TPoleDatyRaportu::Od};
        }
        return TBladDatRaportu{"Data od dnia nie może być późniejsza niż data do dnia.", TPoleDatyRaportu::Od,
                               true};
    }
    return std::nullopt;
}

int IloscDniRaportu(int dataOD, int dataDO) {
    // Both ends count: days 10 to 12 give 3, a single day gives 1.
    return dataDO - dataOD + 1;
}

TOkresRaportu UstawDaty(TUstawienieDat ustawienie, int dzisiaj) {
    const TDataKalendarzowa d = DataZNumeruDnia(dzisiaj);
    switch (ustawienie) {
    case TUstawienieDat::PoprzedniMiesiac: {
        // In January the previous month is December of the year before; its last day is the day
        // before the next month's first, so month lengths and leap years come from NumerDnia.
        const int rok = d.Miesiac == 1 ? d.Rok - 1 : d.Rok;
        const int miesiac = d.Miesiac == 1 ? 12 : d.Miesiac - 1;
        const int pierwszy = NumerDnia(rok, miesiac, 1);
        const int nastepny = miesiac == 12 ? NumerDnia(rok + 1, 1, 1) : NumerDnia(rok, miesiac + 1, 1);
        return {pierwszy, nastepny - 1};
    }
    case TUstawienieDat::OdPoczatkuMiesiaca:
        return {NumerDnia(d.Rok, d.Miesiac, 1), dzisiaj};
    case TUstawienieDat::OdPoczatkuRoku:
        return {NumerDnia(d.Rok, 1, 1), dzisiaj};
    case TUstawienieDat::Dzisiaj:
        break;
    }
    // Dzisiaj leaves the switch and gets the one-day range of today.
    return {dzisiaj, dzisiaj};
}

TDecyzjaRaportu SprawdzPrawoRaportu(TRodzajRaportu rodzaj, const TUprawnienia& uprawnienia,
                                    bool TrybAdministratora, int ZalogowanyKasjer) {
    const TOpisRodzajuRaportu& opis = OpisRodzaju(rodzaj);
    // An allowed report returns the defaults: allowed, no message.
    if (CzyDozwolone(uprawnienia, TrybAdministratora, opis.Prawo)) {
        return {};
    }
    // A negative cashier id refuses with an empty message, which shows no box.
    if (ZalogowanyKasjer < 0) {
        return {false, {}};
    }
    return {false, KomunikatOdmowy(std::string("Nie można wykonać raportu: ") + opis.NazwaOdmowy + ".",
                                   ZalogowanyKasjer)};
}

TOtwarcieRaportu OtwarcieRaportu(TRodzajRaportu rodzaj, int dataOD, int dataDO) {
    using O = TOknoRaportuRodzaj;
    const TOkresRaportu okres{dataOD, dataDO};
    const bool jedenDzien = dataOD == dataDO;
    switch (rodzaj) {
    case R::ZawarteUmowy:
        return {O::Umowy, okres};
    case R::PCC:
        return {O::PCC, okres};
    case R::Koszty:
        // Costs and income choose their daily window for one day and the multi-day window for a
        // range.
        return {jedenDzien ? O::Koszty : O::KosztyWielodniowy, okres};
    case R::Przychod:
        return {jedenDzien ? O::Przychod : O::PrzychodWielodniowy, okres};
    case R::Ksiegowosc:
        return {O::Ksiegowosc, okres};
    case R::Odkup:
        return {O::Odkup, okres};
    case R::SprzedazVATMarza:
        return {O::SprzedazVATMarza, okres};
    case R::FakturyVATMarza:
        return {O::FakturyVATMarza, okres};
    case R::Zwroty:
        return {O::Zwroty, okres};
    case R::RemanentMagazyn:
    case R::RemanentKsiegowosc:
        // Stock-taking windows get the end day as both ends of the period.
        return {O::Remanent, {dataDO, dataDO}};
    // The remaining six kinds (forfeits, closed transfers of ownership, losses and their
    // reversals) share one window.
    default:
        return {O::KonfPrzewlStrata, okres};
    }
}

} // namespace kredana
