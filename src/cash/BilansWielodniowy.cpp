/*
 * Builds the multi-day cash view. WczytajDniBilansu reads the Bilans rows of a range in date
 * order, with the ten middle columns of kKolumnyBilansu kept by index. WczytajBilansWielodniowy
 * makes one row per calendar day of the range, fills the days that have a stored row and sums
 * positive column values into the totals. Days with no stored row keep "0,00" in every column and
 * empty opening and closing texts.
 */
#include "cash/BilansWielodniowy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/OperacjaBazy.h"

namespace kredana {

// The order here fixes each value's index in TDzienBilansu::Kolumny and in the view's columns and
// sums.
const std::array<const char*, kIloscKolumnBilansu> kKolumnyBilansu = {"KwotaUmow",
                                                                      "KwotaOdebranychUmow",
                                                                      "Oplaty",
                                                                      "KwotaSprzedazyVATMarza",
                                                                      "KwotaZwrotowSprzedazy",
                                                                      "KP",
                                                                      "KW",
                                                                      "PlatnoscKarta",
                                                                      "Kupno",
                                                                      "Sprzedaz"};

int WczytajDniBilansu(TBaza& baza, int od, int doDnia, const char* tag, std::vector<TDzienBilansu>& dni,
                      std::string& komunikat) {
    // Cleared before the read, so earlier contents never mix with this range's days.
    dni.clear();
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("Data,").Dodaj("KwotaOtwarcia,");
        for (const char* kolumna : kKolumnyBilansu) {
            q.Dodaj(std::string(kolumna) + ",");
        }
        q.Dodaj("KwotaZamkniecia")
            .Dodaj("FROM Bilans")
            .Dodaj("WHERE")
            .Dodaj("(")
            .Dodaj("(Data>=:par_DataOD)");
        q.Dodaj("AND (Data<=:par_DataDO)").Dodaj(")").Dodaj("ORDER BY Data ASC");
        q.Ustaw("par_DataOD", od);
        q.Ustaw("par_DataDO", doDnia);
        q.Otworz();
        // Field numbers are looked up once after opening and reused for every row.
        std::array<int, kIloscKolumnBilansu> pola{};
        for (int k = 0; k < kIloscKolumnBilansu; ++k) {
            pola[static_cast<std::size_t>(k)] = q.NumerPola(kKolumnyBilansu[static_cast<std::size_t>(k)]);
        }
        const int fData = q.NumerPola("Data"), fOtwarcie = q.NumerPola("KwotaOtwarcia"),
                  fZamkniecie = q.NumerPola("KwotaZamkniecia");
        for (; !q.Eof(); q.Nastepny()) {
            TDzienBilansu d;
            d.Data = static_cast<int>(q.Pole(fData).JakoInt());
            d.KwotaOtwarcia = q.Pole(fOtwarcie).JakoInt();
            for (std::size_t k = 0; k < pola.size(); ++k) {
                d.Kolumny[k] = q.Pole(pola[k]).JakoInt();
            }
            d.KwotaZamkniecia = q.Pole(fZamkniecie).JakoInt();
            dni.push_back(d);
        }
        return 0;
    });
}

// A negative amount gets its sign here, e.g. -1250 becomes "-" followed by FormatujKwote(1250).
std::string TekstKwotyKasy(TKwota kwota) {
    return kwota < 0 ? "-" + FormatujKwote(-kwota) : FormatujKwote(kwota);
}

int WczytajBilansWielodniowy(TBaza& baza, int od, int doDnia, TDaneBilansuWielodniowego& dane,
                             std::string& komunikat) {
    dane = {};
    std::vector<TDzienBilansu> dni;
    const int wynik = WczytajDniBilansu(baza, od, doDnia, "TBilansWielodniowyForm.Wczytaj 1", dni, komunikat);
    if (wynik != 0) {
        return wynik;
    }
    // One row per day from od to doDnia inclusive, so day d sits at index d - od; if doDnia is
    // before od no rows are made.
    for (int d = od; d <= doDnia; ++d) {
        TBilansWielodniowy w;
        w.Data = d;
        w.DataTekst = DataNaTekst(d);
        w.KolumnyTekst.fill("0,00");
        dane.Wiersze.push_back(std::move(w));
    }
    for (const TDzienBilansu& d : dni) {
        // Keeps the index within the rows built above; days outside the range are skipped.
        if (d.Data < od || d.Data > doDnia) {
            continue;
        }
        TBilansWielodniowy& w = dane.Wiersze[static_cast<std::size_t>(d.Data - od)];
        w.KwotaOtwarcia = d.KwotaOtwarcia;
        w.KwotaOtwarciaTekst = TekstKwotyKasy(d.KwotaOtwarcia);
        w.KwotaZamkniecia = d.KwotaZamkniecia;
        w.KwotaZamknieciaTekst = TekstKwotyKasy(d.KwotaZamkniecia);
        for (std::size_t k = 0; k < d.Kolumny.size(); ++k) {
            // Values at or below zero leave the "0,00" text and the numeric column as they were,
            // and add nothing to Sumy.
            if (d.Kolumny[k] > 0) {
                w.Kolumny[k] = d.Kolumny[k];
                w.KolumnyTekst[k] = FormatujKwote(d.Kolumny[k]);
                dane.Sumy[k] += d.Kolumny[k];
            }
        }
    }
    return 0;
}

} // namespace kredana
