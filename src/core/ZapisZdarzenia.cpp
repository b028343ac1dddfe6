#include "core/ZapisZdarzenia.h"

#include "core/Baza.h"
#include "core/Daty.h"

#include <variant>
#include <vector>

namespace kredana {

double CzasNowegoZdarzenia(TZapytanie& q, int dzien, int dzis, double chwila, const TLosuj& losuj) {
    if (dzien == dzis) {
        return chwila;
    }
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("DataCzas").Dodaj("FROM Zdarzenia").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(Data=:par_Data)").Dodaj(")").Dodaj("ORDER BY Kolejny DESC").Dodaj("LIMIT 1");
    q.Ustaw("par_Data", dzien);
    q.Otworz();
    const double czas = q.Eof() ? CzasZdarzenia(dzien, 0, chwila, losuj)
                                : CzasZdarzenia(dzien, 1, q.Pole("DataCzas").JakoDouble(), losuj);
    q.Wyczysc();
    return czas;
}

namespace {

using TWartosc = std::variant<std::monostate, std::int64_t, double, std::string>;

// The set columns of a statement in their order, each with the value its
// parameter (":par_" and the column's name) takes, or with an SQL expression
// of its own.
class TKolumny {
public:
    template <typename T> void Dodaj(const char* nazwa, const std::optional<T>& wartosc) {
        if (wartosc) {
            Dodaj(nazwa, DoWartosci(*wartosc));
        }
    }
    void Dodaj(const char* nazwa, TWartosc wartosc) { kolumny_.push_back({nazwa, std::move(wartosc), {}}); }
    void Wyrazenie(const char* nazwa, std::string sql) { kolumny_.push_back({nazwa, {}, std::move(sql)}); }

    std::size_t Ilosc() const { return kolumny_.size(); }
    const std::string& Nazwa(std::size_t i) const { return kolumny_[i].Nazwa; }
    // What the statement holds for the column: its parameter or expression.
    std::string Sql(std::size_t i) const {
        const TKolumna& k = kolumny_[i];
        return k.Wyrazenie.empty() ? ":par_" + k.Nazwa : k.Wyrazenie;
    }
    void Ustaw(TZapytanie& q) const {
        for (const TKolumna& k : kolumny_) {
            if (!k.Wyrazenie.empty()) {
                continue;
            }
            const std::string parametr = "par_" + k.Nazwa;
            if (const auto* liczba = std::get_if<std::int64_t>(&k.Wartosc)) {
                q.Ustaw(parametr, *liczba);
            } else if (const auto* ulamek = std::get_if<double>(&k.Wartosc)) {
                q.Ustaw(parametr, *ulamek);
            } else if (const auto* tekst = std::get_if<std::string>(&k.Wartosc)) {
                q.Ustaw(parametr, *tekst);
            } else {
                q.UstawNull(parametr);
            }
        }
    }

private:
    struct TKolumna {
        std::string Nazwa;
        TWartosc Wartosc;
        std::string Wyrazenie;
    };
    static TWartosc DoWartosci(std::int64_t w) { return w; }
    static TWartosc DoWartosci(int w) { return std::int64_t{w}; }
    static TWartosc DoWartosci(bool w) { return std::int64_t{w ? 1 : 0}; }
    static TWartosc DoWartosci(const std::string& w) { return w; }
    static TWartosc DoWartosci(const TTekstLubNull& w) {
        const auto* tekst = std::get_if<std::string>(&w);
        return tekst != nullptr ? TWartosc{*tekst} : TWartosc{std::monostate{}};
    }
    std::vector<TKolumna> kolumny_;
};

void DodajPola(TKolumny& k, const TPolaZdarzenia& p) {
    k.Dodaj("ID_SprzedazCzesciowa", p.ID_SprzedazCzesciowa);
    k.Dodaj("DataOdroczenia", p.DataOdroczenia);
    k.Dodaj("DataPoprzedniegoTerminu", p.DataPoprzedniegoTerminu);
    k.Dodaj("DataSprzedazy", p.DataSprzedazy);
    k.Dodaj("KwotaPobrana", p.KwotaPobrana);
    k.Dodaj("RodzajPrzedmiotu", p.RodzajPrzedmiotu);
    k.Dodaj("Masa", p.Masa);
    k.Dodaj("Oplaty", p.Oplaty);
    k.Dodaj("OplatyKolejnyTermin", p.OplatyKolejnyTermin);
    k.Dodaj("Rabat", p.Rabat);
    k.Dodaj("RabatOpis", p.RabatOpis);
    k.Dodaj("Niedoplata", p.Niedoplata);
    k.Dodaj("NrParagonuZwrot", p.NrParagonuZwrot);
    k.Dodaj("Opis", p.Opis);
    k.Dodaj("Powod", p.Powod);
}

// UPDATE of the set columns of zmiana; the caller adds the condition.
void Zmiana(TZapytanie& q, const TZmianaZdarzenia& z) {
    TKolumny k;
    k.Dodaj("ID_Kasjera", z.ID_Kasjera);
    if (z.ID_Kasjera) {
        k.Wyrazenie("Kasjer", "(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer))");
    }
    k.Dodaj("Wartosc", z.Wartosc);
    DodajPola(k, z);
    k.Dodaj("Komentarz", z.Komentarz);
    k.Dodaj("ID_Zdarzenia2", z.ID_Zdarzenia2);
    k.Dodaj("PlatnoscKarta", z.PlatnoscKarta);
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET");
    for (std::size_t i = 0; i < k.Ilosc(); ++i) {
        q.Dodaj(k.Nazwa(i) + "=" + k.Sql(i) + (i + 1 < k.Ilosc() ? "," : ""));
    }
    k.Ustaw(q);
    if (z.ID_Kasjera) {
        q.Ustaw("par_ID_Kasjera_Kasjer", *z.ID_Kasjera);
    }
}

int Wykonaj(TZapytanie& q) {
    const int wiersze = q.Wykonaj();
    q.Wyczysc();
    return wiersze;
}

std::int32_t NajnowszeZdarzenie(TZapytanie& q) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Zdarzenia), 0) AS MAX_ID_Zdarzenia").Dodaj("FROM Zdarzenia");
    q.Otworz();
    const auto id = static_cast<std::int32_t>(q.Pole("MAX_ID_Zdarzenia").JakoInt());
    q.Wyczysc();
    return id;
}

} // namespace

std::int32_t ZapiszZdarzenie(TZapytanie& q, const TNoweZdarzenie& z) {
    TKolumny k;
    k.Dodaj("ID_Umowy", std::int64_t{z.ID_Umowy});
    k.Dodaj("DataCzas", z.DataCzas);
    k.Dodaj("Data", std::int64_t{z.Data});
    // The next number of the day, taken in the same statement.
    k.Wyrazenie("Kolejny",
                "(SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=:par_Data_Kolejny)))");
    k.Dodaj("KPKW", std::int64_t{KPKWDoBazy(z.KPKW)});
    k.Dodaj("RodzajZdarzenia", std::int64_t{RodzajZdarzeniaDoBazy(z.RodzajZdarzenia)});
    k.Dodaj("PlatnoscKarta", z.PlatnoscKarta);
    k.Dodaj("ID_Kasjera", z.ID_Kasjera);
    k.Dodaj("Kasjer", z.Kasjer);
    k.Dodaj("VATProcent", z.VATProcent);
    DodajPola(k, z);
    k.Dodaj("Wartosc", std::int64_t{z.Wartosc});
    q.Wyczysc();
    q.Dodaj("INSERT INTO Zdarzenia").Dodaj("(");
    for (std::size_t i = 0; i < k.Ilosc(); ++i) {
        q.Dodaj(k.Nazwa(i) + (i + 1 < k.Ilosc() ? "," : ""));
    }
    q.Dodaj(")").Dodaj("VALUES").Dodaj("(");
    for (std::size_t i = 0; i < k.Ilosc(); ++i) {
        q.Dodaj(k.Sql(i) + (i + 1 < k.Ilosc() ? "," : ""));
    }
    q.Dodaj(")");
    k.Ustaw(q);
    q.Ustaw("par_Data_Kolejny", z.Data);
    q.Wykonaj();
    return NajnowszeZdarzenie(q);
}

std::int32_t ZapiszSlipZdarzenia(TZapytanie& q, const TNowySlipZdarzenia& slip) {
    const TDataKalendarzowa d = DataZNumeruDnia(slip.Data);
    q.Wyczysc();
    q.Dodaj("INSERT INTO Zdarzenia")
        .Dodaj("(DataCzas, Data, Kolejny, KPKW, NumerKPKW, RodzajZdarzenia, Wartosc, ID_Kasjera, Kasjer, "
               "Komentarz)")
        .Dodaj("VALUES")
        .Dodaj("(")
        .Dodaj(":par_DataCzas,")
        .Dodaj(":par_Data,")
        .Dodaj("(SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=:par_Data_Kolejny))),")
        .Dodaj(":par_KPKW,")
        .Dodaj("(SELECT IFNULL(MAX(NumerKPKW), 0)+1 FROM Zdarzenia WHERE ((Data>=:par_DataOD_NumerKPKW) AND "
               "(Data<=:par_DataDO_NumerKPKW) AND (RodzajZdarzenia=:par_RodzajZdarzenia_NumerKPKW) AND "
               "(NumerKPKW>:par_NumerKPKW))),")
        .Dodaj(":par_RodzajZdarzenia,")
        .Dodaj(":par_Wartosc,")
        .Dodaj(":par_ID_Kasjera,")
        .Dodaj("(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer)),")
        .Dodaj(":par_Komentarz")
        .Dodaj(")");
    q.Ustaw(":par_DataCzas", slip.DataCzas);
    q.Ustaw(":par_Data", slip.Data);
    q.Ustaw(":par_Data_Kolejny", slip.Data);
    q.Ustaw(":par_KPKW", KPKWDoBazy(slip.KPKW));
    q.Ustaw(":par_DataOD_NumerKPKW", NumerDnia(d.Rok, d.Miesiac, 1));
    q.Ustaw(":par_DataDO_NumerKPKW", slip.Data);
    q.Ustaw(":par_RodzajZdarzenia_NumerKPKW", RodzajZdarzeniaDoBazy(slip.RodzajZdarzenia));
    q.Ustaw(":par_NumerKPKW", 0);
    q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(slip.RodzajZdarzenia));
    q.Ustaw(":par_Wartosc", slip.Wartosc);
    q.Ustaw(":par_ID_Kasjera", slip.ID_Kasjera);
    q.Ustaw(":par_ID_Kasjera_Kasjer", slip.ID_Kasjera);
    if (const auto* komentarz = std::get_if<std::string>(&slip.Komentarz)) {
        q.Ustaw(":par_Komentarz", *komentarz);
    } else {
        q.UstawNull(":par_Komentarz");
    }
    q.Wykonaj();
    return NajnowszeZdarzenie(q);
}

int ZmienZdarzenie(TZapytanie& q, std::int32_t ID_Zdarzenia, const TZmianaZdarzenia& zmiana) {
    Zmiana(q, zmiana);
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")");
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    return Wykonaj(q);
}

int ZmienZdarzenieSprzedazyPrzedmiotu(TZapytanie& q, std::int32_t ID_SprzedazCzesciowa,
                                      const TZmianaZdarzenia& zmiana) {
    Zmiana(q, zmiana);
    q.Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Zdarzenia=(SELECT ID_Zdarzenia FROM SprzedazCzesciowa WHERE "
            "(ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)))");
    q.Dodaj(")");
    q.Ustaw("par_ID_SprzedazCzesciowa", ID_SprzedazCzesciowa);
    return Wykonaj(q);
}

int ZmienWartoscNowejUmowy(TZapytanie& q, std::int32_t ID_Umowy, TKwota roznica) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("Wartosc=Wartosc+:par_Wartosc").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Umowy=:par_ID_Umowy)")
        .Dodaj("AND (RodzajZdarzenia=:par_RodzajZdarzenia_NowaUmowa)")
        .Dodaj(")");
    q.Ustaw("par_Wartosc", roznica);
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_RodzajZdarzenia_NowaUmowa", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa));
    return q.Wykonaj();
}

int PolaczZdarzenieZFaktura(TZapytanie& q, std::int32_t ID_Zdarzenia, std::int32_t ID_Faktury,
                            std::int32_t ID_Pozycji_Faktury) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_Faktury=:par_ID_Faktury,");
    q.Dodaj("ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj("AND (ID_Faktury=:par_ID_Faktury_0)").Dodaj(")");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Ustaw("par_ID_Faktury_0", 0);
    return Wykonaj(q);
}

void OdlaczZdarzeniaOdFaktury(TZapytanie& q, std::int32_t ID_Faktury, std::int32_t ID_Pozycji_Faktury) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_Faktury=:par_ID_Faktury_0,");
    q.Dodaj("ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury_0");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Faktury=:par_ID_Faktury)");
    if (ID_Pozycji_Faktury > 0) {
        q.Dodaj("AND (ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury)");
        q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
    }
    q.Dodaj(")");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Ustaw("par_ID_Faktury_0", 0);
    q.Ustaw("par_ID_Pozycji_Faktury_0", 0);
    Wykonaj(q);
}

void OdlaczZdarzeniaOdPrzedmiotu(TZapytanie& q, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa1");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)");
    q.Dodaj("AND (ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa2)").Dodaj(")");
    q.Ustaw("par_ID_SprzedazCzesciowa1", 0);
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_ID_SprzedazCzesciowa2", ID_SprzedazCzesciowa);
    Wykonaj(q);
}

void OdlaczZdarzeniaOdUsunietychPrzedmiotow(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa1");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)");
    q.Dodaj("AND (ID_SprzedazCzesciowa>:par_ID_SprzedazCzesciowa2)");
    q.Dodaj("AND (ID_SprzedazCzesciowa NOT IN (SELECT ID_SprzedazCzesciowa FROM "
            "SprzedazCzesciowa WHERE (ID_Umowy=:par_ID_Umowy_ID_SprzedazCzesciowa)))");
    q.Dodaj(")");
    q.Ustaw("par_ID_SprzedazCzesciowa1", 0);
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_ID_SprzedazCzesciowa2", 0);
    q.Ustaw("par_ID_Umowy_ID_SprzedazCzesciowa", ID_Umowy);
    Wykonaj(q);
}

int UsunZdarzenie(TZapytanie& q, std::int32_t ID_Zdarzenia) {
    q.Wyczysc();
    q.Dodaj("DELETE FROM Zdarzenia")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
        .Dodaj(")");
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    return Wykonaj(q);
}

void UsunZdarzeniaUmowy(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Wyczysc();
    q.Dodaj("DELETE FROM Zdarzenia").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    Wykonaj(q);
}

std::string NazwaKasjeraZdarzenia(TZapytanie& q, std::int32_t ID_Kasjera) {
    std::string kasjer;
    if (ID_Kasjera >= 1) {
        q.Wyczysc();
        q.Dodaj("SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer)");
        q.Ustaw("par_ID_Kasjera_Kasjer", ID_Kasjera);
        q.Otworz();
        if (!q.Eof()) {
            kasjer = q.Pole("Kasjer").JakoTekst();
        }
        q.Wyczysc();
    }
    return kasjer;
}

} // namespace kredana
