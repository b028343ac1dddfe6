#include "reports/RaportUmow.h"

#include "core/Baza.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "reports/DaneRaportu.h"
#include "reports/RaportUmowWydruk.h"
#include "reports/RaportUmowZapytanie.h"

namespace kredana {

namespace {

std::string TekstKlienta(const TZapytanie& q, std::string_view kolumna) {
    const TPole pole = q.Pole(kolumna);
    return pole.CzyNull() ? std::string() : std::string(Przytnij(pole.JakoTekst()));
}

// The client's header values. A client row that has gone (its contracts
// keep their ID_Klienta) leaves them empty: the list is still shown.
TKlientRaportuUmow CzytajKlienta(TZapytanie& q, std::int32_t ID_Klienta) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("Nazwisko,")
        .Dodaj("Imie,")
        .Dodaj("Ulica,")
        .Dodaj("Miasto,")
        .Dodaj("NrDowodu,")
        .Dodaj("NrDowodu2,")
        .Dodaj("PESEL,")
        .Dodaj("PESEL2,")
        .Dodaj("NIP,")
        .Dodaj("NIP2")
        .Dodaj("FROM Klienci")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Klienta=:par_ID_Klienta)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw(":par_ID_Klienta", ID_Klienta);
    q.Otworz();
    TKlientRaportuUmow k;
    if (!q.Eof()) {
        k.Nazwisko = TekstKlienta(q, "Nazwisko");
        k.Imie = TekstKlienta(q, "Imie");
        k.Ulica = TekstKlienta(q, "Ulica");
        k.Miasto = TekstKlienta(q, "Miasto");
        k.NrDowodu = TekstKlienta(q, "NrDowodu");
        k.NrDowodu2 = q.Pole("NrDowodu2").JakoInt();
        k.PESEL = TekstKlienta(q, "PESEL");
        k.PESEL2 = q.Pole("PESEL2").JakoInt();
        k.NIP = TekstKlienta(q, "NIP");
        k.NIP2 = q.Pole("NIP2").JakoInt();
    }
    q.Wyczysc();
    return k;
}

} // namespace

int WczytajRaportUmow(TKontekstProgramu& kontekst, const TParametryRaportuUmow& parametry, TRaportUmow& wynik,
                      std::string& komunikat) {
    TRaportUmow raport;
    std::vector<std::string> linieKlienta;
    TDaneRaportu dane;
    const int dzis = kontekst.Zegar.Dzisiaj();
    const int w =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      "TRaportUmowyForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& d) {
                          if (parametry.Tryb == TTrybRaportuUmow::Brak) {
                              return;
                          }
                          const TWarunekSql warunek = WarunekRaportuUmow(parametry);
                          q.Wyczysc();
                          q.Dodaj("SELECT");
                          DodajKolumnyUmowyZTerminem(q);
                          q.Dodaj("FROM Umowy");
                          warunek.DodajLinie(q);
                          warunek.UstawParametry(q);
                          for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                              TUmowa& u = raport.ListaUmow.emplace_back();
                              WczytajUmoweZZapytania(q, u, d.PokazujGodzine, dzis, kontekst.Dyrektywy);
                          }
                          q.Wyczysc();
                          if (parametry.Tryb == TTrybRaportuUmow::UmowyKlienta) {
                              linieKlienta = LinieKlientaRaportu(CzytajKlienta(q, parametry.ID_Klienta));
                          }
                      });
    if (w != 0) {
        return w;
    }
    ZlozRaportUmow(parametry, linieKlienta, dane, raport);
    wynik = std::move(raport);
    return 0;
}

} // namespace kredana
