/*
 * Reads and writes KP and KW cash slips: per-cashier totals over a date range, cashier name and
 * password lookups, and saving a new slip with its Bilans booking. Each public function wraps its
 * queries in WykonajOperacje under its own log tag. CzytajSumyKPKW first builds the cashier rows,
 * then spreads each slip's value over them, then drops rows with neither role nor sum.
 * ZapiszNowySlip writes the slip event and books it in one write operation, so a missing Bilans
 * day ends that operation with a failure.
 */
#include "cash/SlipyKPKW.h"

#include "cash/KsiegowanieBilansu.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZapisZdarzenia.h"

#include <cmath>

namespace kredana {

void DodajWarunekOkresuKPKW(TZapytanie& q, int Od, int Do) {
    // Both ends are inclusive; a single day binds one parameter and compares with equality.
    if (Od == Do) {
        q.Dodaj("(Data=:par_Data)");
        q.Ustaw(":par_Data", Od);
    } else {
        q.Dodaj("(Data>=:par_DataOD)").Dodaj("AND (Data<=:par_DataDO)");
        q.Ustaw(":par_DataOD", Od);
        q.Ustaw(":par_DataDO", Do);
    }
}

int BitRoliKPKW(TKPKW rodzaj) {
    // The role bit in Kasjerzy.Inne: 1 for KP, 2 for KW.
    return rodzaj == TKPKW::KW ? 2 : 1;
}

bool CzyWierszObcy(const TKasjer& wiersz, TKPKW rodzaj) {
    // The deleted-cashiers row always counts as foreign; other non-positive ids, such as the
    // system row, never do; a real cashier does when lacking the role for this kind.
    if (wiersz.ID_Kasjera == kKasjerUsuniety) {
        return true;
    }
    if (wiersz.ID_Kasjera <= 0) {
        return false;
    }
    return rodzaj == TKPKW::KW ? !wiersz.KW : !wiersz.KP;
}

TSumyKPKW CzytajSumyKPKW(TZapytanie& q, int Od, int Do, TKPKW rodzaj, int Dzisiaj) {
    TSumyKPKW s;
    const int bit = BitRoliKPKW(rodzaj);
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("ID_Kasjera,")
        .Dodaj("Kasjer,")
        .Dodaj("Inne")
        .Dodaj("FROM Kasjerzy")
        .Dodaj("ORDER BY Kasjer00 ASC");
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        TKasjer k;
        k.ID_Kasjera = static_cast<std::int32_t>(q.Pole("ID_Kasjera").JakoInt());
        const std::string nazwa = q.Pole("Kasjer").JakoTekst();
        // A blank stored name stays empty instead of being decoded.
        k.Kasjer = Przytnij(nazwa).empty() ? std::string{} : OdkodujZBazy(nazwa);
        k.KasjerSiatka = k.Kasjer;
        const auto rola = LiczbaZKolumny(q.Pole("Inne").JakoTekst());
        // Inne is read as a number; a missing, zero or negative value grants no role, 3 holds both
        // roles, and 2 only KW.
        const bool maRole = rola && *rola > 0 && (*rola & bit) != 0;
        k.KP = rodzaj == TKPKW::KP && maRole;
        k.KW = rodzaj == TKPKW::KW && maRole;
        k.SumaTekst = FormatujKwoteZl(0);
        // A cashier is offered for new slips only with the role and only when the range ends
        // today.
        if (maRole && Do == Dzisiaj) {
            s.Wybory.push_back(k);
        }
        s.Wiersze.push_back(k);
    }
    // Two fixed rows follow the real cashiers to collect slips whose cashier does not match any
    // row.
    for (auto [id, nazwa] :
         {std::pair{kKasjerSystem, kNazwaKasjerSystem}, std::pair{kKasjerUsuniety, kNazwaKasjerUsuniety}}) {
        TKasjer k;
        k.ID_Kasjera = id;
        k.Kasjer = k.KasjerSiatka = nazwa;
        k.SumaTekst = FormatujKwoteZl(0);
        s.Wiersze.push_back(k);
    }
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("ID_Kasjera,")
        .Dodaj("ZmianaKwotyUmowy,")
        .Dodaj("Wartosc")
        .Dodaj("FROM Zdarzenia")
        .Dodaj("WHERE")
        .Dodaj("(");
    DodajWarunekOkresuKPKW(q, Od, Do);
    q.Dodaj("AND (RodzajZdarzenia=:par_RodzajZdarzenia)").Dodaj(")");
    q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(KPKWRodzajZdarzenia(rodzaj)));
    const auto wiersz = [&s](std::int32_t id) -> TKasjer* {
        for (TKasjer& k : s.Wiersze) {
            if (k.ID_Kasjera == id) {
                return &k;
            }
        }
        return nullptr;
    };
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const TKwota wartosc = q.Pole("Wartosc").JakoInt();
        // Slips of zero or below count in neither the grand total nor any cashier's.
        if (wartosc <= 0) {
            continue;
        }
        s.Suma += wartosc;
        TKasjer* k = wiersz(static_cast<std::int32_t>(q.Pole("ID_Kasjera").JakoInt()));
        // An unmatched slip goes to the system row when it came from a contract amount change,
        // otherwise to the deleted-cashiers row; both rows were added above.
        if (k == nullptr && q.Pole("ZmianaKwotyUmowy").JakoInt() == 1) {
            k = wiersz(kKasjerSystem);
        }
        if (k == nullptr) {
            k = wiersz(kKasjerUsuniety);
        }
        k->Suma += wartosc;
        k->SumaTekst = FormatujKwoteZl(k->Suma);
    }
    q.Wyczysc();
    // Kept rows: real cashiers holding the role, plus any row with a positive sum, so the fixed
    // rows and role-less cashiers appear only when they have slips.
    std::erase_if(s.Wiersze, [&](const TKasjer& k) {
        const bool posiadaczRoli = k.ID_Kasjera > 0 && (k.KP || k.KW);
        return !posiadaczRoli && k.Suma <= 0;
    });
    s.SumaTekst = FormatujKwoteZl(s.Suma);
    return s;
}

int WczytajSumyKPKW(TBaza& baza, int Od, int Do, TKPKW rodzaj, int Dzisiaj, TSumyKPKW& sumy,
                    std::string& komunikat) {
    return WykonajOperacje(baza, "TKPKWForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               sumy = CzytajSumyKPKW(q, Od, Do, rodzaj, Dzisiaj);
                               // The scrolling setting is read in the same operation as the
                               // totals.
                               sumy.PrzewijanieBezCTRL = CzytajPrzewijanieBezCTRL(q);
                           });
}

int CzytajBrakHaslaKasjera(TBaza& baza, std::int32_t ID_Kasjera, bool& bezHasla, std::string& komunikat) {
    return WykonajOperacje(baza, "TKPKWForm.Zapisz 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               q.Dodaj("SELECT")
                                   .Dodaj("Haslo")
                                   .Dodaj("FROM Kasjerzy")
                                   .Dodaj("WHERE")
                                   .Dodaj("(")
                                   .Dodaj("(ID_Kasjera=:par_ID_Kasjera)")
                                   .Dodaj(")")
                                   .Dodaj("LIMIT 1");
                               q.Ustaw(":par_ID_Kasjera", ID_Kasjera);
                               q.Otworz();
                               // A cashier id with no row fails the read with -1.
                               if (q.Eof()) {
                                   return -1;
                               }
                               bezHasla = CzyBrakHasla(q.Pole("Haslo").JakoTekst());
                               return 0;
                           });
}

int CzytajNazweKasjera(TBaza& baza, std::int32_t ID_Kasjera, std::string& nazwa, std::string& komunikat) {
    return WykonajOperacje(baza, "TKPKWHasloForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               q.Dodaj("SELECT")
                                   .Dodaj("Kasjer")
                                   .Dodaj("FROM Kasjerzy")
                                   .Dodaj("WHERE")
                                   .Dodaj("(")
                                   .Dodaj("(ID_Kasjera=:par_ID_Kasjera)")
                                   .Dodaj(")")
                                   .Dodaj("LIMIT 1");
                               q.Ustaw(":par_ID_Kasjera", ID_Kasjera);
                               q.Otworz();
                               if (q.Eof()) {
                                   return -1;
                               }
                               const std::string k = q.Pole("Kasjer").JakoTekst();
                               nazwa = Przytnij(k).empty() ? std::string{} : OdkodujZBazy(k);
                               return 0;
                           });
}

int SprawdzHasloKasjera(TBaza& baza, std::int32_t ID_Kasjera, std::string_view haslo, TWynikHasla& wynik,
                        std::string& komunikat) {
    return WykonajOperacje(baza, "TKPKWHasloForm.SpeedButtonZalogujClick 1", TRodzajOperacji::Odczyt,
                           komunikat,
                           [&](TZapytanie& q) { wynik = PorownajHasloKasjera(q, ID_Kasjera, haslo); });
}

int ZapiszNowySlip(TBaza& baza, const TNowySlip& slip, std::int32_t& ID_Zdarzenia, std::string& komunikat) {
    ID_Zdarzenia = 0;
    // The day is DataCzas rounded down, so a stamp of 45000.75 books on day 45000.
    const int dzis = static_cast<int>(std::floor(slip.DataCzas));
    const TRodzajZdarzenia rodzaj = KPKWRodzajZdarzenia(slip.Rodzaj);
    return WykonajOperacje(baza, "TKPKWForm.Zapisz 2", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
        TNowySlipZdarzenia n;
        n.DataCzas = slip.DataCzas;
        n.Data = dzis;
        n.KPKW = slip.Rodzaj;
        n.RodzajZdarzenia = rodzaj;
        n.Wartosc = slip.Kwota;
        n.ID_Kasjera = slip.ID_Kasjera;
        // A blank comment is left unset instead of stored as whitespace.
        const std::string_view komentarz = Przytnij(slip.Komentarz);
        if (!komentarz.empty()) {
            n.Komentarz = std::string(komentarz);
        }
        const std::int32_t ID_Nowego = ZapiszSlipZdarzenia(q, n);
        const TKsiegowanieBilansu k =
            slip.Rodzaj == TKPKW::KW ? KsiegowanieKW(dzis, slip.Kwota) : KsiegowanieKP(dzis, slip.Kwota);
        // Booked with the default refusal; a missing day throws from inside the operation, so it
        // fails with the missing-day message instead of completing.
        if (!ZaksiegujWBilansie(q, k)) {
            throw TNiepowodzenie{-1, KomunikatBrakuDniaBilansu(dzis)};
        }
        q.Wyczysc();
        // Set only after the booking succeeded, so on any failure the caller sees 0.
        ID_Zdarzenia = ID_Nowego;
    });
}

} // namespace kredana
