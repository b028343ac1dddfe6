#include "sales/ZapisPrzedmiotu.h"

#include "cash/KsiegowanieBilansu.h"
#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/Ladowanie.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "sales/PrzedmiotReguly.h"

#include <cmath>

namespace kredana {

namespace {

using S = TStatusPrzedmiotu;

// The item description as a sale event stores it: four lines of at most 35
// characters joined by CR LF; empty when blank.
std::string OpisZdarzenia(std::string_view przedmiot) {
    const std::string_view t = Przytnij(przedmiot);
    if (t.empty()) {
        return {};
    }
    std::string opis;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) {
            opis += "\r\n";
        }
        opis += PodtekstZnakow(t, i * 35, 35);
    }
    return opis;
}

void Wykonaj1(TZapytanie& q) {
    if (q.Wykonaj() != 1) {
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
}

void DodajOkres(TZapytanie& q, std::int32_t ID_Umowy, std::int32_t ID_Zdarzenia, std::int32_t ID_Przedmiotu,
                TTypSprzedazy typ, int dataOD) {
    q.Wyczysc();
    q.Dodaj("INSERT INTO SprzedazKonfiskata")
        .Dodaj("(ID_Umowy, ID_Zdarzenia, ID_SprzedazCzesciowa, Typ, DataOD)");
    q.Dodaj("VALUES").Dodaj(
        "(:par_ID_Umowy, :par_ID_Zdarzenia, :par_ID_SprzedazCzesciowa, :par_Typ, :par_DataOD)");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Ustaw("par_ID_SprzedazCzesciowa", ID_Przedmiotu);
    q.Ustaw("par_Typ", TypSprzedazyDoBazy(typ));
    q.Ustaw("par_DataOD", dataOD);
    Wykonaj1(q);
}

// The whole contract closed through its items opens a period; reopened, the
// period ends on the operation's day, or goes when it began that day.
void RegulaZamkniecia(TZapytanie& q, std::int32_t ID_Umowy, const TWynikAktualizacjiUmowy& stan, int dzien) {
    if (stan.StatusPrzed == TStatusUmowy::Otwarta && stan.StatusPo == TStatusUmowy::Zamknieta) {
        DodajOkres(q, ID_Umowy, 0, 0, TTypSprzedazy::ZamkniecieCzesciowe, stan.DataZamkniecia);
        return;
    }
    if (stan.StatusPrzed != TStatusUmowy::Zamknieta || stan.StatusPo != TStatusUmowy::Otwarta) {
        return;
    }
    const int typ3 = TypSprzedazyDoBazy(TTypSprzedazy::ZamkniecieCzesciowe);
    q.Wyczysc();
    q.Dodaj("SELECT DataOD FROM SprzedazKonfiskata").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj("AND").Dodaj("(Typ=:par_Typ)").Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_Typ", typ3);
    q.Otworz();
    if (q.Eof()) {
        q.Wyczysc();
        return;
    }
    const std::int64_t od = q.Pole("DataOD").JakoInt();
    q.Wyczysc();
    if (od < dzien) {
        q.Dodaj("UPDATE SprzedazKonfiskata SET DataDO=:par_DataDO").Dodaj("WHERE").Dodaj("(");
        q.Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj("AND").Dodaj("(Typ=:par_Typ)").Dodaj(")");
        q.Ustaw("par_DataDO", dzien);
    } else {
        q.Dodaj("DELETE FROM SprzedazKonfiskata").Dodaj("WHERE").Dodaj("(");
        q.Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj("AND").Dodaj("(Typ=:par_Typ)").Dodaj("AND");
        q.Dodaj("(DataOD=:par_DataOD)").Dodaj(")");
        q.Ustaw("par_DataOD", od);
    }
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_Typ", typ3);
    q.Wykonaj();
    q.Wyczysc();
}

// The event of a new final status, or the stored event of an edited sale or
// forfeit brought in line with the item.
std::optional<TZapisZdarzenia> ZdarzeniePrzedmiotu(const TZapisPrzedmiotu& z) {
    TZapisZdarzenia e;
    e.ID_Umowy = z.ID_Umowy;
    e.Data = z.DataSprzedazy;
    e.Wartosc = z.KwotaNabycia;
    e.ID_Kasjera = z.ID_Kasjera;
    e.PrzeliczUmowe = false; // after the item row
    e.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
    const std::string opis = OpisZdarzenia(z.Przedmiot);
    const bool sprzedaz = z.Status == S::SprzedazVATMarza;
    if (NowyStatusKoncowy(z)) {
        e.Rodzaj =
            sprzedaz ? TRodzajZdarzenia::SprzedazVATMarzaCzesciowa : RodzajZdarzeniaPrzepadku(z.Status);
        e.KPKW = sprzedaz ? TKPKW::KP : TKPKW::Nieznany;
        e.Karta = sprzedaz && z.Karta;
        e.KolumnaKarty = sprzedaz;
        if (sprzedaz) {
            e.Kolumny.push_back({"KwotaPobrana", std::int64_t{z.KwotaSprzedazy}});
            e.Ksiegowanie = KsiegowanieSprzedazy(z.DataSprzedazy, z.KwotaSprzedazy, z.Karta);
        }
        e.Kolumny.push_back({"RodzajPrzedmiotu", std::int64_t{RodzajPrzedmiotuDoBazy(z.Rodzaj)}});
        e.Kolumny.push_back({"Masa", std::int64_t{z.Masa}});
        e.Kolumny.push_back({"Opis", opis});
        if (!sprzedaz) {
            TKolumnaZdarzenia powod{"Powod", {}};
            if (!Przytnij(z.Powod).empty()) {
                powod.Wartosc = z.Powod;
            }
            e.Kolumny.push_back(powod);
        }
        return e;
    }
    if (z.ID_Zdarzenia <= 0 || !z.StaryStatus || *z.StaryStatus != z.Status || !StatusKoncowy(z.Status)) {
        return std::nullopt;
    }
    e.ID_Zdarzenia = z.ID_Zdarzenia;
    e.Kolumny.push_back({"Wartosc", std::int64_t{z.KwotaNabycia}});
    if (sprzedaz) {
        e.Karta = z.Karta;
        e.Kolumny.push_back({"KwotaPobrana", std::int64_t{z.KwotaSprzedazy}});
        e.Kolumny.push_back({"Opis", opis});
        e.KsiegowanieStare =
            KsiegowanieSprzedazy(z.DataSprzedazy, z.StaraKwotaSprzedazy, z.ZdarzeniePlatnoscKarta);
        e.Ksiegowanie = KsiegowanieSprzedazy(z.DataSprzedazy, z.KwotaSprzedazy, z.Karta);
    } else {
        // A forfeit's event follows the item's purchase amount; nothing else.
        e.KolumnaKarty = false;
    }
    return e;
}

struct TDatyPrzedmiotu {
    bool Zapisz = false;
    double DataCzas = -1.0;
    int Data = -1;
};

TDatyPrzedmiotu DatyPrzedmiotu(TZapytanie& q, const TZapisPrzedmiotu& z, std::int32_t ID_Zdarzenia,
                               double chwila) {
    if (NowyStatusKoncowy(z)) {
        q.Wyczysc();
        q.Dodaj("SELECT DataCzas, Data FROM Zdarzenia WHERE (ID_Zdarzenia=:par_ID_Zdarzenia)");
        q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
        q.Otworz();
        if (q.Eof()) {
            throw TNiepowodzenie{};
        }
        TDatyPrzedmiotu d{true, q.Pole("DataCzas").JakoDouble(), static_cast<int>(q.Pole("Data").JakoInt())};
        q.Wyczysc();
        return d;
    }
    if (z.Status == S::OznaczonyJakoSprzedany) {
        if (z.StaryStatus && *z.StaryStatus == S::OznaczonyJakoSprzedany) {
            return {};
        }
        return {true, CzasOznaczenia(z.DataSprzedazy, chwila), z.DataSprzedazy};
    }
    if (StatusOtwarty(z.Status)) {
        return {true, -1.0, -1};
    }
    return {};
}

std::int32_t ZapiszWiersz(TZapytanie& q, const TZapisPrzedmiotu& z, std::int32_t ID_Nowego,
                          const TDatyPrzedmiotu& daty) {
    const bool nowy = z.ID_SprzedazCzesciowa <= 0;
    struct TKol {
        const char* Nazwa;
        std::function<void()> Ustaw;
    };
    std::vector<TKol> kolumny;
    const auto liczba = [&q](const char* n, std::int64_t v) {
        return TKol{n, [&q, n, v] { q.Ustaw(std::string("par_") + n, v); }};
    };
    const auto tekst = [&q](const char* n, const std::string& v) {
        return TKol{n, [&q, n, v] {
                        if (v.empty()) {
                            q.UstawNull(std::string("par_") + n);
                        } else {
                            q.Ustaw(std::string("par_") + n, v);
                        }
                    }};
    };
    if (nowy) {
        kolumny.push_back(liczba("ID_Umowy", z.ID_Umowy));
    }
    if (ID_Nowego > 0) {
        kolumny.push_back(liczba("ID_Zdarzenia", ID_Nowego));
    }
    kolumny.push_back(liczba("RodzajPrzedmiotu", RodzajPrzedmiotuDoBazy(z.Rodzaj)));
    kolumny.push_back(TKol{"Przedmiot", [&q, &z] { q.Ustaw("par_Przedmiot", z.Przedmiot); }});
    kolumny.push_back(tekst("PrzedmiotParagonFiskalny", z.Paragon));
    kolumny.push_back(liczba("Masa", z.Masa));
    kolumny.push_back(liczba("Proba", z.Proba));
    kolumny.push_back(liczba("KwotaNabycia", z.KwotaNabycia));
    kolumny.push_back(liczba("KwotaSprzedazy", z.KwotaSprzedazy));
    kolumny.push_back(liczba("Status", StatusPrzedmiotuDoBazy(z.Status)));
    kolumny.push_back(tekst("StatusOpis", z.Status == S::InnyOtwarty ? z.StatusOpis : std::string()));
    if (daty.Zapisz) {
        kolumny.push_back(
            TKol{"DataCzasSprzedazy", [&q, &daty] { q.Ustaw("par_DataCzasSprzedazy", daty.DataCzas); }});
        kolumny.push_back(liczba("DataSprzedazy", daty.Data));
    }
    q.Wyczysc();
    if (nowy) {
        q.Dodaj("INSERT INTO SprzedazCzesciowa").Dodaj("(");
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            q.Dodaj(std::string(kolumny[i].Nazwa) + (i + 1 < kolumny.size() ? "," : ""));
        }
        q.Dodaj(")").Dodaj("VALUES").Dodaj("(");
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            q.Dodaj(std::string(":par_") + kolumny[i].Nazwa + (i + 1 < kolumny.size() ? "," : ""));
        }
        q.Dodaj(")");
    } else {
        q.Dodaj("UPDATE SprzedazCzesciowa SET");
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            q.Dodaj(std::string(kolumny[i].Nazwa) + "=:par_" + kolumny[i].Nazwa +
                    (i + 1 < kolumny.size() ? "," : ""));
        }
        q.Dodaj("WHERE (ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)");
        q.Ustaw("par_ID_SprzedazCzesciowa", z.ID_SprzedazCzesciowa);
    }
    for (const TKol& k : kolumny) {
        k.Ustaw();
    }
    Wykonaj1(q);
    if (!nowy) {
        return z.ID_SprzedazCzesciowa;
    }
    q.Dodaj("SELECT IFNULL(MAX(ID_SprzedazCzesciowa), 0) AS MAX_ID_SprzedazCzesciowa FROM SprzedazCzesciowa "
            "WHERE "
            "(ID_Umowy=:par_ID_Umowy)");
    q.Ustaw("par_ID_Umowy", z.ID_Umowy);
    q.Otworz();
    const std::int64_t id = q.Eof() ? 0 : q.Pole("MAX_ID_SprzedazCzesciowa").JakoInt();
    q.Wyczysc();
    if (id < 1) {
        throw TNiepowodzenie{};
    }
    return static_cast<std::int32_t>(id);
}

} // namespace

bool NowyStatusKoncowy(const TZapisPrzedmiotu& z) {
    return StatusKoncowy(z.Status) && z.ID_Zdarzenia <= 0;
}

bool EdytowanaSprzedaz(const TZapisPrzedmiotu& z) {
    return z.Status == S::SprzedazVATMarza && z.ID_Zdarzenia > 0;
}

double CzasOznaczenia(int dzien, double chwila) {
    const double dzienChwili = std::floor(chwila);
    return dzien == static_cast<int>(dzienChwili) ? chwila : dzien + (chwila - dzienChwili);
}

int WczytajPrzedmiot(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa, int dzis,
                     TDanePrzedmiotu& d, std::string& komunikat) {
    d = TDanePrzedmiotu{};
    d.DataSprzedazy = dzis;
    d.DataMinimalna = dzis;
    const int p = WczytajPrzewijanieBezCTRL(baza, d.PrzewijanieBezCTRL, komunikat);
    if (p != 0) {
        return p;
    }
    return WykonajOperacje(
        baza, kTagWczytaniaPrzedmiotu, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT PlatnoscKarta FROM Stale LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            d.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
            q.Wyczysc();
            q.Dodaj("SELECT RodzajPrzedmiotu, DataUdzielenia, Kwota FROM Umowy WHERE "
                    "(ID_Umowy=:par_ID_Umowy) LIMIT 1");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            d.Rodzaj = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
            d.DataMinimalna = static_cast<int>(q.Pole("DataUdzielenia").JakoInt());
            const TKwota kwota = q.Pole("Kwota").JakoInt();
            q.Wyczysc();
            q.Dodaj("SELECT ID_SprzedazCzesciowa, ID_Zdarzenia, RodzajPrzedmiotu, Przedmiot, "
                    "PrzedmiotParagonFiskalny,");
            q.Dodaj("Masa, Proba, KwotaNabycia, KwotaSprzedazy, Status, StatusOpis, DataSprzedazy");
            q.Dodaj("FROM SprzedazCzesciowa WHERE (ID_Umowy=:par_ID_Umowy)");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            std::vector<TKwota> inne;
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                const TKwota nabycie = q.Pole("KwotaNabycia").JakoInt();
                if (ID_SprzedazCzesciowa <= 0 ||
                    q.Pole("ID_SprzedazCzesciowa").JakoInt() != ID_SprzedazCzesciowa) {
                    if (ID_SprzedazCzesciowa > 0 || nabycie > 0) {
                        inne.push_back(nabycie);
                    }
                    continue;
                }
                d.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
                d.Rodzaj = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
                d.Przedmiot = std::string(Przytnij(q.Pole("Przedmiot").JakoTekst())).empty()
                                  ? std::string()
                                  : q.Pole("Przedmiot").JakoTekst();
                d.Paragon = std::string(Przytnij(q.Pole("PrzedmiotParagonFiskalny").JakoTekst())).empty()
                                ? std::string()
                                : q.Pole("PrzedmiotParagonFiskalny").JakoTekst();
                d.Masa = q.Pole("Masa").JakoInt();
                d.Proba = q.Pole("Proba").JakoInt();
                d.KwotaNabycia = nabycie;
                d.KwotaSprzedazy = q.Pole("KwotaSprzedazy").JakoInt();
                d.StaraKwotaSprzedazy = d.KwotaSprzedazy;
                d.Status = StatusPrzedmiotuZBazy(q.Pole("Status").JakoInt());
                d.StaryStatus = d.Status;
                if (d.Status == S::OznaczonyJakoSprzedany || StatusKoncowy(d.Status)) {
                    d.DataSprzedazy = static_cast<int>(q.Pole("DataSprzedazy").JakoInt());
                    d.DataSprzedazyWlasna = true;
                }
                if (d.Status == S::InnyOtwarty && !Przytnij(q.Pole("StatusOpis").JakoTekst()).empty()) {
                    d.StatusOpis = q.Pole("StatusOpis").JakoTekst();
                }
            }
            q.Wyczysc();
            d.MaksymalnaKwotaNabycia = MaksymalnaKwotaNabycia(kwota, inne);
            if (d.ID_Zdarzenia > 0 && d.Status == S::SprzedazVATMarza) {
                q.Dodaj("SELECT PlatnoscKarta FROM ZdarzeniaUmowy WHERE (ID_Zdarzenia=:par_ID_Zdarzenia) "
                        "LIMIT 1");
                q.Ustaw("par_ID_Zdarzenia", d.ID_Zdarzenia);
                q.Otworz();
                d.ZdarzeniePlatnoscKarta = !q.Eof() && q.Pole("PlatnoscKarta").JakoInt() == 1;
                q.Wyczysc();
            }
            q.Dodaj(
                "SELECT Data FROM ZdarzeniaUmowy WHERE (ID_Umowy=:par_ID_Umowy) ORDER BY Data DESC LIMIT 1");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            q.Otworz();
            if (!q.Eof()) {
                d.DataMinimalna = std::max(d.DataMinimalna, static_cast<int>(q.Pole("Data").JakoInt()));
            }
            q.Wyczysc();
        });
}

TWynikZapisuZdarzenia ZapiszPrzedmiot(TBaza& baza, const TZapisPrzedmiotu& z, int dzis, double chwila,
                                      const TLosuj& losuj, std::int32_t& ID_SprzedazCzesciowa) {
    TWynikZapisuZdarzenia w;
    w.wynik =
        WykonajOperacje(baza, kTagZapisuPrzedmiotu, TRodzajOperacji::Zapis, w.komunikat, [&](TZapytanie& q) {
            std::int32_t ID_Nowego = 0;
            const std::optional<TZapisZdarzenia> e = ZdarzeniePrzedmiotu(z);
            if (e) {
                ZapiszZdarzenieWTransakcji(q, *e, dzis, chwila, losuj, w);
                ID_Nowego = e->ID_Zdarzenia > 0 ? 0 : w.ID_Zdarzenia;
            }
            const TDatyPrzedmiotu daty = DatyPrzedmiotu(q, z, ID_Nowego, chwila);
            const std::int32_t id = ZapiszWiersz(q, z, ID_Nowego, daty);
            if (ID_Nowego > 0) {
                q.Dodaj("UPDATE Zdarzenia SET ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa WHERE "
                        "(ID_Zdarzenia=:par_ID_Zdarzenia)");
                q.Ustaw("par_ID_SprzedazCzesciowa", id);
                q.Ustaw("par_ID_Zdarzenia", ID_Nowego);
                Wykonaj1(q);
                DodajOkres(q, z.ID_Umowy, ID_Nowego, id,
                           z.Status == S::SprzedazVATMarza ? TTypSprzedazy::SprzedazVATMarza
                                                           : TTypSprzedazy::KonfPrzewlStrata,
                           z.DataSprzedazy);
            }
            TWynikAktualizacjiUmowy stan;
            if (!AktualizujUmowe(q, z.ID_Umowy, TAktualizacjaUmowy{}, stan)) {
                throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
            }
            RegulaZamkniecia(q, z.ID_Umowy, stan, z.DataSprzedazy);
            if (z.OdswiezIloscUmow && !z.OdswiezIloscUmow()) {
                throw TNiepowodzenie{-1, {}, true};
            }
            ID_SprzedazCzesciowa = id;
            // Copies only for a new sale; a forfeit or an edit prints nothing.
            if (!(NowyStatusKoncowy(z) && z.Status == S::SprzedazVATMarza)) {
                w.Kopie = 0;
            }
            w.ID_Zdarzenia = ID_Nowego;
        });
    return w;
}

std::vector<TPozycjaParagonu> PozycjeParagonuPrzedmiotu(TKwota S, TKwota P, const std::string& nazwa,
                                                        const TUstawieniaLokalne& u) {
    if (u.DwiePozycjeNaParagonieVATMarza == 1 && S > P) {
        return {{"Marża od sprzedaży", u.LiteraVAT23, S - P}, {nazwa, u.LiteraVAT0Techniczne, P}};
    }
    return {{nazwa, u.LiteraVAT0Techniczne, S}};
}

} // namespace kredana
