/*
 * Fills the shared multi-day window with the costs per day. Four columns sit over raport.Dni, and
 * each row is keyed by its date. The days are loaded for the window's DataOD to DataDO, and the
 * print-out comes from raport. A chosen row opens a TRaportKosztyForm for its day or its range.
 */
#include "reports/ui/uRaportKosztyWielodniowy.h"

#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportKoszty.h"

namespace kredana {

namespace {

// The first width is the four 179 pixel columns the constructor sets, 4 * 179 = 716.
constexpr TUkladRaportuWielodniowego kUklad{"Kredana - Wielodniowy raport z kosztów",
                                            "  Wielodniowy raport z kosztów  ",
                                            "Wielodniowy raport z kosztów w dniach: ",
                                            "Raport Koszty Wielodniowy",
                                            4 * 179,
                                            20,
                                            0,
                                            3,
                                            179,
                                            161,
                                            19};

} // namespace

TRaportKosztyWielodniowyForm::TRaportKosztyWielodniowyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportuWielodniowego(kontekst, "TRaportKosztyWielodniowyForm", kUklad, rodzic) {
    const auto tekst = [](std::string TRaportKosztyWielodniowy::*pole) {
        return [pole](const TRaportKosztyWielodniowy& r) { return QString::fromStdString(r.*pole); };
    };
    SiatkaDni()->UstawKolumny<TRaportKosztyWielodniowy>(
        {{"Data", 179, Qt::AlignHCenter, {}, tekst(&TRaportKosztyWielodniowy::DataTekst), {}, {}},
         {"Koszty (um. Kupno-Odkup)",
          179,
          Qt::AlignRight,
          {},
          tekst(&TRaportKosztyWielodniowy::KwotaKupnoOdkupTekst),
          {},
          {}},
         {"Koszty (um. Przechowania)",
          179,
          Qt::AlignRight,
          {},
          tekst(&TRaportKosztyWielodniowy::KwotaPrzechowanieTekst),
          {},
          {}},
         {"Koszty (um. Razem)",
          179,
          Qt::AlignRight,
          {},
          tekst(&TRaportKosztyWielodniowy::KwotaRazemTekst),
          {},
          {}}},
        raport.Dni);
}

TRaportKosztyWielodniowyForm::~TRaportKosztyWielodniowyForm() = default;

std::int32_t TRaportKosztyWielodniowyForm::IdRekordu(int wiersz) const {
    // A row's id is its day's date, not a record number.
    return raport.Dni[static_cast<std::size_t>(wiersz)].Data;
}

int TRaportKosztyWielodniowyForm::WczytajDni(std::string& komunikat) {
    // The window's own DataOD and DataDO bound the load; raport gets the days and the Wydruk that
    // the window prints.
    return WczytajRaportKosztyWielodniowy(kontekst, DataOD(), DataDO(), raport, komunikat);
}

void TRaportKosztyWielodniowyForm::OtworzDzien(int od, int doDnia) {
    // od and doDnia are one day, or the whole range for the "Razem" row; OtworzDzienne opens the
    // daily costs window for them.
    OtworzDzienne<TRaportKosztyForm>(od, doDnia);
}

} // namespace kredana
