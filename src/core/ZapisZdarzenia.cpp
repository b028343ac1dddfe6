#include "core/ZapisZdarzenia.h"

#include "core/Baza.h"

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

std::int32_t ZapiszZdarzenie(TZapytanie& q, const TNoweZdarzenie& z) {
    std::vector<std::string> kolumny = {"ID_Umowy", "DataCzas", "Data", "Kolejny", "KPKW", "RodzajZdarzenia"};
    for (const TKolumnaZdarzenia& k : z.Dodatkowe) {
        kolumny.push_back(k.Nazwa);
    }
    kolumny.push_back("Wartosc");
    q.Wyczysc();
    q.Dodaj("INSERT INTO Zdarzenia").Dodaj("(");
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        q.Dodaj(kolumny[i] + (i + 1 < kolumny.size() ? "," : ""));
    }
    q.Dodaj(")").Dodaj("VALUES").Dodaj("(");
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const std::string koniec = i + 1 < kolumny.size() ? "," : "";
        if (kolumny[i] == "Kolejny") {
            // The next number of the day, taken in the same statement.
            q.Dodaj("(SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=:par_Data_Kolejny)))" +
                    koniec);
        } else {
            q.Dodaj(":par_" + kolumny[i] + koniec);
        }
    }
    q.Dodaj(")");
    q.Ustaw("par_ID_Umowy", z.ID_Umowy);
    q.Ustaw("par_DataCzas", z.DataCzas);
    q.Ustaw("par_Data", z.Data);
    q.Ustaw("par_Data_Kolejny", z.Data);
    q.Ustaw("par_KPKW", KPKWDoBazy(z.KPKW));
    q.Ustaw("par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(z.RodzajZdarzenia));
    q.Ustaw("par_Wartosc", z.Wartosc);
    for (const TKolumnaZdarzenia& k : z.Dodatkowe) {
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
    q.Wykonaj();
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Zdarzenia), 0) AS MAX_ID_Zdarzenia").Dodaj("FROM Zdarzenia");
    q.Otworz();
    const auto id = static_cast<std::int32_t>(q.Pole("MAX_ID_Zdarzenia").JakoInt());
    q.Wyczysc();
    return id;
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
