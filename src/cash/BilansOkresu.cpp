/*
 * Reads the Bilans table over a range of days and lays the result out as the balance grid. Zakres
 * first clamps the requested range to the first and last stored days and rejects an end after
 * today. Odczyt then reads the columns of kKolumny: the opening of the first row returned, the
 * sums of the fourteen middle columns where positive, and the closing of the last row returned.
 * WierszeBilansu turns a result, or nullptr, into the fixed grid rows.
 */
#include "cash/BilansOkresu.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"

#include <algorithm>

namespace kredana {

namespace {

// Order matters: Odczyt reads the opening at index 0, the closing at the last index and the middle
// ones by position through Sumy.
constexpr const char* kKolumny[] = {"KwotaOtwarcia",
                                    "KwotaUmow",
                                    "IloscUmow",
                                    "KwotaOdebranychUmow",
                                    "IloscOdebranychUmow",
                                    "Oplaty",
                                    "KwotaSprzedazyVATMarza",
                                    "IloscSprzedazyVATMarza",
                                    "KwotaZwrotowSprzedazy",
                                    "IloscZwrotowSprzedazy",
                                    "KP",
                                    "KW",
                                    "PlatnoscKarta",
                                    "Kupno",
                                    "Sprzedaz",
                                    "KwotaZamkniecia"};
constexpr int kIloscKolumn = sizeof(kKolumny) / sizeof(kKolumny[0]);

// The fourteen day columns between the opening and the closing, in the order
// of kKolumny.
std::array<std::int64_t*, kIloscKolumn - 2> Sumy(TBilansOkresu& b) {
    // The pointer order must match kKolumny from index 1 to 14; a shifted entry would add each
    // day's value to the wrong field without any error.
    return {&b.KwotaUmow,
            &b.IloscUmow,
            &b.KwotaOdebranychUmow,
            &b.IloscOdebranychUmow,
            &b.Oplaty,
            &b.KwotaSprzedazyVATMarza,
            &b.IloscSprzedazyVATMarza,
            &b.KwotaZwrotowSprzedazy,
            &b.IloscZwrotowSprzedazy,
            &b.KP,
            &b.KW,
            &b.PlatnoscKarta,
            &b.Kupno,
            &b.Sprzedaz};
}

// IFNULL makes an empty table give 0 for both bounds. Example: the book holds days 100..200 and
// the request is 50..80, so od becomes 100, do_ becomes 80 and is raised to 100: the first day
// alone.
int Zakres(TZapytanie& q, int& od, int& do_, int dzisiaj) {
    q.Dodaj("SELECT");
    q.Dodaj("IFNULL(MIN(Data), 0) AS MIN_Data,");
    q.Dodaj("IFNULL(MAX(Data), 0) AS MAX_Data");
    q.Dodaj("FROM Bilans");
    q.Otworz();
    if (q.Eof()) {
        return -1;
    }
    const auto pierwszy = q.Pole("MIN_Data").JakoLiczba();
    const auto ostatni = q.Pole("MAX_Data").JakoLiczba();
    q.Zamknij();
    // A bound that cannot be read as a number fails the read.
    if (!pierwszy || !ostatni) {
        return -1;
    }
    od = static_cast<int>(std::max<std::int64_t>(od, *pierwszy));
    do_ = static_cast<int>(std::min<std::int64_t>(do_, *ostatni));
    if (do_ < od) {
        do_ = od;
    }
    return do_ > dzisiaj ? -1 : 0;
}

int Odczyt(TZapytanie& q, int od, int do_, TBilansOkresu& b) {
    q.Wyczysc();
    q.Dodaj("SELECT");
    for (int i = 0; i < kIloscKolumn; ++i) {
        q.Dodaj(std::string(kKolumny[i]) + (i + 1 < kIloscKolumn ? "," : ""));
    }
    q.Dodaj("FROM Bilans");
    q.Dodaj("WHERE");
    q.Dodaj("(");
    // A single day reads one row with LIMIT 1; a longer range reads every row it holds.
    if (od == do_) {
        q.Dodaj("(Data=:par_Data)");
        q.Dodaj(")");
        q.Dodaj("LIMIT 1");
        q.Ustaw("par_Data", od);
    } else {
        q.Dodaj("(Data>=:par_Data_OD)");
        q.Dodaj("AND (Data<=:par_Data_DO)");
        q.Dodaj(")");
        q.Ustaw("par_Data_OD", od);
        q.Ustaw("par_Data_DO", do_);
    }
    q.Otworz();
    // With no row in the range the read fails with -1 and b is left untouched.
    if (q.Eof()) {
        return -1;
    }
    // b is reset only once rows exist, and the opening comes from the first row read.
    b = {};
    b.DzienOd = od;
    b.DzienDo = do_;
    b.KwotaOtwarcia = q.Pole(0).JakoInt();
    const auto sumy = Sumy(b);
    for (; !q.Eof(); q.Nastepny()) {
        for (std::size_t i = 0; i < sumy.size(); ++i) {
            const std::int64_t wartosc = q.Pole(static_cast<int>(i) + 1).JakoInt();
            // Zero and negative day values are skipped.
            if (wartosc > 0) {
                *sumy[i] += wartosc;
            }
        }
        // Overwritten on each row, so the last row read supplies the closing.
        b.KwotaZamkniecia = q.Pole(kIloscKolumn - 1).JakoInt();
    }
    return 0;
}

std::string Ilosc(std::int64_t ilosc) {
    return std::to_string(ilosc);
}

} // namespace

// od and do_ are copies; Zakres narrows them, and Odczyt reads and stores the narrowed range in
// DzienOd and DzienDo.
int ObliczBilansOkresu(TBaza& baza, int od, int do_, int dzisiaj, TBilansOkresu& bilans,
                       std::string& komunikat) {
    return WykonajOperacje(baza, "TBilansForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               if (Zakres(q, od, do_, dzisiaj) != 0) {
                                   return -1;
                               }
                               return Odczyt(q, od, do_, bilans);
                           });
}

// The magnitude is formatted and the sign added here, so a gain carries an explicit "+".
std::string TekstRoznicy(TKwota roznica) {
    if (roznica > 0) {
        return "+" + FormatujKwoteZl(roznica);
    }
    if (roznica < 0) {
        return "-" + FormatujKwoteZl(-roznica);
    }
    return FormatujKwoteZl(0);
}

// Rows not set here (1, 11, 14, 16, 19 and 21) keep the default empty label and serve as
// separators.
std::array<TWierszBilansu, kIloscWierszyBilansu> WierszeBilansu(const TBilansOkresu* b) {
    std::array<TWierszBilansu, kIloscWierszyBilansu> w{};
    // The value is passed as a callable and called only when b is set, so no member read through b
    // runs on nullptr.
    auto ustaw = [&](int wiersz, const char* etykieta, bool pogrubiony, auto wartosc) {
        w[static_cast<std::size_t>(wiersz)] = {etykieta, pogrubiony,
                                               b != nullptr ? wartosc() : std::string()};
    };
    auto kwota = [&](TKwota TBilansOkresu::*pole) {
        // The inner lambda captures b by reference and is only called inside ustaw before this
        // function returns, so the reference stays valid.
        return [&b, pole] { return FormatujKwoteZl(b->*pole); };
    };
    auto ilosc = [&](std::int64_t TBilansOkresu::*pole) { return [&b, pole] { return Ilosc(b->*pole); }; };
    ustaw(0, "Kasa - początek", true, kwota(&TBilansOkresu::KwotaOtwarcia));
    ustaw(2, "Kwota umów", false, kwota(&TBilansOkresu::KwotaUmow));
    ustaw(3, "Ilość umów", false, ilosc(&TBilansOkresu::IloscUmow));
    ustaw(4, "Kwota odebranych umów", false, kwota(&TBilansOkresu::KwotaOdebranychUmow));
    ustaw(5, "Ilość odebranych umów", false, ilosc(&TBilansOkresu::IloscOdebranychUmow));
    ustaw(6, "Przyjęte opłaty", false, kwota(&TBilansOkresu::Oplaty));
    ustaw(7, "Kwota sprzedaży VAT-Marża", false, kwota(&TBilansOkresu::KwotaSprzedazyVATMarza));
    ustaw(8, "Ilość sprzedaży VAT-Marża", false, ilosc(&TBilansOkresu::IloscSprzedazyVATMarza));
    ustaw(9, "Kwota zwrotów sprzedaży", false, kwota(&TBilansOkresu::KwotaZwrotowSprzedazy));
    ustaw(10, "Ilość zwrotów sprzedaży", false, ilosc(&TBilansOkresu::IloscZwrotowSprzedazy));
    ustaw(kWierszKW, "Wyjścia z kasy - KW", false, kwota(&TBilansOkresu::KW));
    ustaw(kWierszKP, "Wejścia do kasy - KP", false, kwota(&TBilansOkresu::KP));
    ustaw(15, "Płatność kartą", false, kwota(&TBilansOkresu::PlatnoscKarta));
    ustaw(17, "Kupno", false, kwota(&TBilansOkresu::Kupno));
    ustaw(18, "Sprzedaż", false, kwota(&TBilansOkresu::Sprzedaz));
    ustaw(20, "Kasa - koniec", true, kwota(&TBilansOkresu::KwotaZamkniecia));
    ustaw(kWierszRoznicy, "BILANS", true, [&b] { return TekstRoznicy(b->Roznica()); });
    return w;
}

} // namespace kredana
