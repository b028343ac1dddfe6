#include "contracts/UsuniecieZdarzenReguly.h"

#include "core/Baza.h"

#include <initializer_list>
#include <string_view>

namespace kredana {

using R = TRodzajZdarzenia;

bool ZdarzenieCzesciowe(R r) {
    switch (r) {
    case R::SprzedazVATMarzaCzesciowa:
    case R::KonfiskataCzesciowa:
    case R::CofniecieKonfiskatyCzesciowa:
    case R::StrataCzesciowa:
    case R::CofniecieStratyCzesciowa:
    case R::PrzewlaszczenieZamknieteCzesciowa:
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
    case R::ZwrotCzesciowa:
        return true;
    default:
        return false;
    }
}

bool ZdarzenieZamykajacePrzedmiot(R r) {
    return r == R::SprzedazVATMarzaCzesciowa || r == R::KonfiskataCzesciowa || r == R::StrataCzesciowa ||
           r == R::PrzewlaszczenieZamknieteCzesciowa;
}

bool ZdarzenieCofajacePrzedmiot(R r) {
    return r == R::ZwrotCzesciowa || r == R::CofniecieKonfiskatyCzesciowa ||
           r == R::CofniecieStratyCzesciowa || r == R::CofnieciePrzewlaszczeniaZamknieteCzesciowa;
}

TStatusPrzedmiotu StatusPoCofnieciu(R r) {
    switch (r) {
    case R::ZwrotCzesciowa:
        return TStatusPrzedmiotu::SprzedazVATMarza;
    case R::CofniecieKonfiskatyCzesciowa:
        return TStatusPrzedmiotu::Konfiskata;
    case R::CofniecieStratyCzesciowa:
        return TStatusPrzedmiotu::Strata;
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
        return TStatusPrzedmiotu::PrzewlaszczenieZamkniete;
    default:
        return TStatusPrzedmiotu::Nieznany;
    }
}

std::optional<TKsiegowanieBilansu> KsiegowanieZdarzenia(const TZdarzenieUmowa& z) {
    switch (z.RodzajZdarzenia) {
    case R::Odbior:
        return KsiegowanieOdbioru(z.Data, z.Wartosc, z.Oplaty, z.KwotaPobrana, z.PlatnoscKarta);
    case R::Przedluzenie:
        if (z.KwotaPobrana <= 0) {
            return std::nullopt;
        }
        return KsiegowaniePrzedluzenia(z.Data, z.KwotaPobrana, z.PlatnoscKarta);
    case R::SprzedazVATMarza:
    case R::SprzedazVATMarzaCzesciowa:
        return KsiegowanieSprzedazy(z.Data, z.KwotaPobrana, z.PlatnoscKarta);
    case R::Zwrot:
    case R::ZwrotCzesciowa:
        // A return is always paid back in cash.
        return KsiegowanieZwrotu(z.Data, z.KwotaPobrana);
    default:
        return std::nullopt;
    }
}

namespace {

enum class TTyp { Sprzedaz, KonfPrzewlStrata, ZamkniecieCzesciowe };

int KodTypu(TTyp t) {
    switch (t) {
    case TTyp::Sprzedaz:
        return TypSprzedazyDoBazy(TTypSprzedazy::SprzedazVATMarza);
    case TTyp::KonfPrzewlStrata:
        return TypSprzedazyDoBazy(TTypSprzedazy::KonfPrzewlStrata);
    default:
        return TypSprzedazyDoBazy(TTypSprzedazy::ZamkniecieCzesciowe);
    }
}

class TOkresy {
public:
    TOkresy(TZapytanie& q, std::int32_t ID_Umowy) : q_(q), ID_Umowy_(ID_Umowy) {}

    void Otworz(std::int32_t ID_Zdarzenia, std::int32_t ID_SprzedazCzesciowa, TTyp typ, int dzien) {
        Linie({"INSERT INTO SprzedazKonfiskata", "("});
        q_.Dodaj("ID_Umowy,");
        if (ID_Zdarzenia > 0) {
            q_.Dodaj("ID_Zdarzenia,");
            q_.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
        }
        if (ID_SprzedazCzesciowa > 0) {
            q_.Dodaj("ID_SprzedazCzesciowa,");
            q_.Ustaw("par_ID_SprzedazCzesciowa", ID_SprzedazCzesciowa);
        }
        q_.Dodaj("Typ,").Dodaj("DataOD").Dodaj(")").Dodaj("VALUES").Dodaj("(").Dodaj(":par_ID_Umowy,");
        if (ID_Zdarzenia > 0) {
            q_.Dodaj(":par_ID_Zdarzenia,");
        }
        if (ID_SprzedazCzesciowa > 0) {
            q_.Dodaj(":par_ID_SprzedazCzesciowa,");
        }
        q_.Dodaj(":par_Typ,").Dodaj(":par_DataOD").Dodaj(")");
        q_.Ustaw("par_ID_Umowy", ID_Umowy_);
        q_.Ustaw("par_Typ", KodTypu(typ));
        q_.Ustaw("par_DataOD", dzien);
        Wykonaj();
    }

    // The period of the closing event ends on dzien when that is later than
    // its start; a closing undone on its own day leaves no period.
    void Zakoncz(std::int32_t ID_Zdarzenia, int dzienZamkniecia, int dzien) {
        if (dzien > dzienZamkniecia) {
            Linie({"UPDATE SprzedazKonfiskata SET", "DataDO=:par_DataDO", "WHERE", "(",
                   "(ID_Zdarzenia=:par_ID_Zdarzenia)", ")"});
            q_.Ustaw("par_DataDO", dzien);
        } else {
            Linie({"DELETE FROM SprzedazKonfiskata", "WHERE", "(", "(ID_Zdarzenia=:par_ID_Zdarzenia)", ")"});
        }
        q_.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
        Wykonaj();
    }

    void ZakonczCzesciowe(int dzienZamkniecia, int dzien) {
        if (dzien > dzienZamkniecia) {
            Linie({"UPDATE SprzedazKonfiskata SET", "DataDO=:par_DataDO", "WHERE", "(",
                   "(ID_Umowy=:par_ID_Umowy)", "AND (Typ=:par_Typ)", ")"});
            q_.Ustaw("par_DataDO", dzien);
        } else {
            Linie({"DELETE FROM SprzedazKonfiskata", "WHERE", "(", "(ID_Umowy=:par_ID_Umowy)",
                   "AND (Typ=:par_Typ)", "AND (DataOD=:par_DataOD)", ")"});
            q_.Ustaw("par_DataOD", dzienZamkniecia);
        }
        q_.Ustaw("par_ID_Umowy", ID_Umowy_);
        q_.Ustaw("par_Typ", KodTypu(TTyp::ZamkniecieCzesciowe));
        Wykonaj();
    }

    void UsunWszystkie() {
        Linie({"DELETE FROM SprzedazKonfiskata", "WHERE", "(", "(ID_Umowy=:par_ID_Umowy)", ")"});
        q_.Ustaw("par_ID_Umowy", ID_Umowy_);
        Wykonaj();
    }

private:
    void Linie(std::initializer_list<std::string_view> linie) {
        q_.Wyczysc();
        for (std::string_view linia : linie) {
            q_.Dodaj(linia);
        }
    }
    void Wykonaj() {
        q_.Wykonaj();
        q_.Wyczysc();
    }

    TZapytanie& q_;
    std::int32_t ID_Umowy_;
};

} // namespace

void OdbudujOkresySprzedazy(TZapytanie& q, std::int32_t ID_Umowy, const TListaZdarzen& zdarzenia, TKwota K) {
    TOkresy okresy(q, ID_Umowy);
    okresy.UsunWszystkie();
    // Rp: what of the contract amount is still not closed through its items.
    TKwota Rp = K;
    int dzienCalej = -1;
    std::int32_t idCalej = 0;
    int dzienCzesciowej = -1;
    for (const TZdarzenieUmowa& z : zdarzenia) {
        const R r = z.RodzajZdarzenia;
        switch (r) {
        case R::SprzedazVATMarza:
        case R::Konfiskata:
        case R::Strata:
        case R::PrzewlaszczenieZamkniete:
            dzienCalej = z.Data;
            idCalej = z.ID_Zdarzenia;
            okresy.Otworz(z.ID_Zdarzenia, 0,
                          r == R::SprzedazVATMarza ? TTyp::Sprzedaz : TTyp::KonfPrzewlStrata, z.Data);
            continue;
        case R::CofniecieKonfiskaty:
        case R::CofniecieStraty:
        case R::CofnieciePrzewlaszczeniaZamkniete:
        case R::Zwrot:
            okresy.Zakoncz(idCalej, dzienCalej, z.Data);
            continue;
        default:
            break;
        }
        if (z.ID_SprzedazCzesciowa <= 0) {
            continue;
        }
        if (ZdarzenieZamykajacePrzedmiot(r)) {
            okresy.Otworz(z.ID_Zdarzenia, z.ID_SprzedazCzesciowa,
                          r == R::SprzedazVATMarzaCzesciowa ? TTyp::Sprzedaz : TTyp::KonfPrzewlStrata,
                          z.Data);
            if (z.Wartosc < Rp) {
                Rp -= z.Wartosc;
            } else {
                Rp = 0;
                okresy.Otworz(0, 0, TTyp::ZamkniecieCzesciowe, z.Data);
                dzienCzesciowej = z.Data;
            }
        } else if (ZdarzenieCofajacePrzedmiot(r)) {
            const TZdarzenieUmowa* zamkniecie = nullptr;
            for (const TZdarzenieUmowa& k : zdarzenia) {
                if (k.ID_Zdarzenia2 == z.ID_Zdarzenia && k.ID_SprzedazCzesciowa == z.ID_SprzedazCzesciowa) {
                    zamkniecie = &k;
                    break;
                }
            }
            if (zamkniecie == nullptr) {
                continue;
            }
            okresy.Zakoncz(zamkniecie->ID_Zdarzenia, zamkniecie->Data, z.Data);
            if (Rp > 0) {
                Rp += z.Wartosc;
            } else if (Rp == 0) {
                Rp = z.Wartosc;
                // The contract closed through its items is open again.
                if (dzienCzesciowej >= 0 && z.Data >= dzienCzesciowej) {
                    okresy.ZakonczCzesciowe(dzienCzesciowej, z.Data);
                    dzienCzesciowej = -1;
                }
            }
            if (Rp > K) {
                Rp = K;
            }
        }
    }
}

} // namespace kredana
