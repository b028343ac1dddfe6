#include "reports/RaportUmow.h"

#include "core/Baza.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "reports/DaneRaportu.h"
#include "reports/RaportUmowWydruk.h"
#include "reports/RaportUmowZapytanie.h"

#include <optional>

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

struct TWczytywanieRaportuUmow::TStan {
    TDaneRaportu dane;
    std::vector<std::string> linieKlienta;
    TSkladanieRaportuUmow skladanie;
    std::optional<TKluczListyUmow> po; // none before the first contract
    bool pierwsza = true;
};

TWczytywanieRaportuUmow::TWczytywanieRaportuUmow(TKontekstProgramu& kontekst, TParametryRaportuUmow parametry)
    : kontekst(kontekst), parametry(std::move(parametry)), stan(std::make_unique<TStan>()) {}

TWczytywanieRaportuUmow::~TWczytywanieRaportuUmow() = default;

int TWczytywanieRaportuUmow::Dalej(std::size_t ilosc, std::vector<TUmowa>& porcja, std::string& komunikat) {
    porcja.clear();
    porcja.reserve(ilosc);
    return Czytaj(ilosc, porcja, komunikat);
}

int TWczytywanieRaportuUmow::Dalej(std::size_t ilosc, std::deque<TUmowa>& porcja, std::string& komunikat) {
    porcja.clear();
    return Czytaj(ilosc, porcja, komunikat);
}

template <typename L>
int TWczytywanieRaportuUmow::Czytaj(std::size_t ilosc, L& porcja, std::string& komunikat) {
    if (koniec) {
        return 0;
    }
    const bool pierwsza = stan->pierwsza;
    const int dzis = kontekst.Zegar.Dzisiaj();
    bool pokazujGodzine = stan->dane.PokazujGodzine;
    const auto czytajUmowy = [&](TZapytanie& q) {
        if (parametry.Tryb == TTrybRaportuUmow::Brak) {
            return;
        }
        // The whole list in one portion is the query as it has always been.
        const TWarunekSql warunek =
            ilosc == 0 && pierwsza
                ? WarunekRaportuUmow(parametry)
                : WarunekPorcjiRaportuUmow(parametry, stan->po,
                                           ilosc == 0 ? -1 : static_cast<std::int64_t>(ilosc));
        q.Wyczysc();
        q.Dodaj("SELECT");
        DodajKolumnyUmowyZTerminem(q);
        q.Dodaj("FROM Umowy");
        warunek.DodajLinie(q);
        warunek.UstawParametry(q);
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            TUmowa& u = porcja.emplace_back();
            WczytajUmoweZZapytania(q, u, pokazujGodzine, dzis, kontekst.Dyrektywy);
        }
        q.Wyczysc();
    };
    int w = 0;
    if (pierwsza) {
        TDaneRaportu dane;
        w = WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                          "TRaportUmowyForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& d) {
                              pokazujGodzine = d.PokazujGodzine;
                              czytajUmowy(q);
                              if (parametry.Tryb == TTrybRaportuUmow::UmowyKlienta) {
                                  stan->linieKlienta =
                                      LinieKlientaRaportu(CzytajKlienta(q, parametry.ID_Klienta));
                              }
                          });
        if (w == 0) {
            stan->dane = std::move(dane);
        }
    } else {
        w = WykonajOdczytRaportu(kontekst.Baza, "TRaportUmowyForm", komunikat, czytajUmowy);
    }
    if (w != 0) {
        porcja.clear();
        koniec = true;
        return w;
    }
    for (const TUmowa& u : porcja) {
        stan->skladanie.Tabela.Dodaj(u);
    }
    stan->pierwsza = false;
    if (!porcja.empty()) {
        const TUmowa& ostatnia = porcja.back();
        stan->po = TKluczListyUmow{ostatnia.DataUdzielenia, ostatnia.Rok, ostatnia.Numer};
    }
    koniec = ilosc == 0 || porcja.size() < ilosc;
    return 0;
}

void TWczytywanieRaportuUmow::Zloz(TRaportUmow& wynik) {
    Zloz(0, wynik);
}

bool TWczytywanieRaportuUmow::Zloz(std::size_t ilosc, TRaportUmow& wynik) {
    if (!stan->skladanie.Rozpoczete()) {
        stan->skladanie.Poczatek(parametry, stan->linieKlienta, stan->dane);
    }
    return stan->skladanie.Dalej(ilosc, stan->dane, wynik);
}

int WczytajRaportUmow(TKontekstProgramu& kontekst, const TParametryRaportuUmow& parametry, TRaportUmow& wynik,
                      std::string& komunikat) {
    TWczytywanieRaportuUmow wczytywanie(kontekst, parametry);
    TRaportUmow raport;
    const int w = wczytywanie.Dalej(0, raport.ListaUmow, komunikat);
    if (w != 0) {
        return w;
    }
    wczytywanie.Zloz(raport);
    wynik = std::move(raport);
    return 0;
}

} // namespace kredana
