/*
 * Reads the contract list, either at once (WczytajRaportUmow) or in portions
 * (TWczytywanieRaportuUmow::Dalej), turning each query row into a TUmowaListy and adding it to the
 * totals as it arrives. The first portion runs inside WczytajRaport, which also gives the options,
 * the printing cashier, the point's lines and, in client mode, the client's header. Later portions
 * run through WykonajOdczytRaportu and continue after the key of the last row read. The private
 * TStan carries the totals, that key and the load's day and directives between calls. Zloz and
 * DaneWczytania hand them to a TRaportUmow once reading ends.
 */
#include "reports/RaportUmow.h"
#include "reports/StanUmowyWiersza.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "core/WartosciUmowy.h"
#include "reports/DaneRaportu.h"
#include "reports/RaportUmowWydruk.h"
#include "reports/RaportUmowZapytanie.h"

#include <array>
#include <optional>

namespace kredana {

namespace {

// A NULL column gives an empty text, any other its trimmed text.
std::string TekstKlienta(const TZapytanie& q, std::string_view kolumna) {
    const TPole pole = q.Pole(kolumna);
    return pole.CzyNull() ? std::string() : std::string(Przytnij(pole.JakoTekst()));
}

// The client's header values. A client row that has gone (its contracts
// keep their ID_Klienta) leaves them empty: the list is still shown.
TKlientRaportuUmow CzytajKlienta(TZapytanie& q, std::int32_t ID_Klienta) {
    // The query is cleared before and after, so it holds neither the caller's earlier statement
    // nor this one when it is used again.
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
    // Without a client row the text fields stay empty, and LinieKlientaRaportu turns that into the
    // bare "KLIENT:" line.
    if (!q.Eof()) {
        k.Nazwisko = TekstKlienta(q, "Nazwisko");
        k.Imie = TekstKlienta(q, "Imie");
        k.Ulica = TekstKlienta(q, "Ulica");
        k.Miasto = TekstKlienta(q, "Miasto");
        k.NrDowodu = TekstKlienta(q, "NrDowodu");
        // The *2 columns are read as numbers: LinieKlientaRaportu prints a document's number only
        // when its one is above 0.
        k.NrDowodu2 = q.Pole("NrDowodu2").JakoInt();
        k.PESEL = TekstKlienta(q, "PESEL");
        k.PESEL2 = q.Pole("PESEL2").JakoInt();
        k.NIP = TekstKlienta(q, "NIP");
        k.NIP2 = q.Pole("NIP2").JakoInt();
    }
    q.Wyczysc();
    return k;
}

// The current row of the list's query (ZapytanieListyUmow) into a row of
// the list, its name and status as UzupelnijTekstyUmowy makes them.
void CzytajWierszListy(const TZapytanie& q, const TStanUmowyWiersza& stan, int dzis, TUmowaListy& u) {
    const auto liczba = [&q](int kolumna) { return q.LiczbaPola(kolumna); };
    const auto int32 = [&](int kolumna) { return static_cast<std::int32_t>(liczba(kolumna)); };
    // Only the value 1 counts as a set mark.
    const auto flaga = [&](int kolumna) { return liczba(kolumna) == 1; };
    u.ID_Umowy = int32(kKolumnaID_Umowy);
    const TTypUmowy typ = TypUmowyZBazy(liczba(kKolumnaTypUmowy));
    u.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(liczba(kKolumnaRodzajPrzedmiotu));
    u.Numer = int32(kKolumnaNumer);
    u.Rok = int32(kKolumnaRok);
    const std::string_view nazwisko = Przytnij(q.TekstPola(kKolumnaNazwisko));
    const std::string_view imie = Przytnij(q.TekstPola(kKolumnaImie));
    // Without a surname the name is the first name alone, with no leading space; surname "A" and
    // first name "B" give "A B".
    if (nazwisko.empty()) {
        u.NazwiskoImie = imie;
    } else {
        u.NazwiskoImie.reserve(nazwisko.size() + 1 + imie.size());
        u.NazwiskoImie.append(nazwisko).append(" ").append(imie);
    }
    u.DataUdzielenia = int32(kKolumnaDataUdzielenia);
    // A negative day means none: the term is the deferral day if there is one, else the return
    // day, and the end day is the closing day if there is one, else the term. Deferral -1, return
    // 100 and closing -1 give DataZakonczenia 100.
    const int odroczenie = int32(kKolumnaDataOdroczenia);
    const int termin = odroczenie >= 0 ? odroczenie : int32(kKolumnaDataZwrotu);
    const int zamkniecie = int32(kKolumnaDataZamkniecia);
    u.DataZakonczenia = zamkniecie >= 0 ? zamkniecie : termin;
    u.Kwota = liczba(kKolumnaKwota);
    u.Masa = liczba(kKolumnaMasa);
    u.Uwaga = flaga(kKolumnaUwaga);
    u.Komentarz = flaga(kKolumnaKomentarz);
    // The status and colour are worked out from the term, not the closing day, and from the day of
    // this read.
    stan.Czytaj(q, typ, termin, dzis, u.StatusTekstSiatka, u.Kolor);
    u.Opis = q.TekstPola(kKolumnaOpis);
}

} // namespace

std::string NumerRokTekst(const TUmowaListy& u, const TDyrektywyPunktu& dyrektywy) {
    return NumerRokUmowyTekst(u.Numer, u.Rok, dyrektywy);
}

std::string MasaTekst(const TUmowaListy& u) {
    return u.Masa >= 0 ? FormatujKwote(u.Masa) : std::string();
}

TUmowa UmowaWierszaListy(TZapytanie& q, const TUmowaListy& wiersz, bool pokazujGodzine, int dzis,
                         const TDyrektywyPunktu& dyrektywy) {
    TUmowa umowa;
    // When the contract cannot be read again, the row's own values fill it, so the panel still
    // shows the row's contract.
    if (!OdczytajWartosciUmowy(q, wiersz.ID_Umowy, true, umowa)) {
        umowa.ID_Umowy = wiersz.ID_Umowy;
        umowa.RodzajPrzedmiotu = wiersz.RodzajPrzedmiotu;
        umowa.Numer = wiersz.Numer;
        umowa.Rok = wiersz.Rok;
        umowa.DataUdzielenia = wiersz.DataUdzielenia;
        umowa.Kwota = wiersz.Kwota;
        umowa.Masa = wiersz.Masa;
        umowa.Uwaga = wiersz.Uwaga;
        umowa.Komentarz = wiersz.Komentarz;
    }
    // The texts are made for the day passed in, which is the load's day and not necessarily the
    // current one.
    UzupelnijTekstyUmowy(umowa, pokazujGodzine, dzis, dyrektywy);
    return umowa;
}

struct TWczytywanieRaportuUmow::TStan {
    TDaneRaportu dane;
    std::vector<std::string> linieKlienta;
    std::array<TSumaRodzaju, kIloscSumRaportuUmow> sumy{};
    std::optional<TKluczListyUmow> po; // none before the first contract
    // True until the first portion succeeds; it picks WczytajRaport over the bare read and the
    // whole-list condition over the portion one.
    bool pierwsza = true;
    int dzis = 0;
    TDyrektywyPunktu dyrektywy;
};

TWczytywanieRaportuUmow::TWczytywanieRaportuUmow(TKontekstProgramu& kontekst, TParametryRaportuUmow parametry)
    : kontekst(kontekst), parametry(std::move(parametry)), stan(std::make_unique<TStan>()) {}

// Defaulted here, where TStan is complete, so that the unique_ptr can delete it.
TWczytywanieRaportuUmow::~TWczytywanieRaportuUmow() = default;

void TWczytywanieRaportuUmow::DaneWczytania(TRaportUmow& wynik) const {
    wynik.PokazujGodzine = stan->dane.PokazujGodzine;
    wynik.Dzis = stan->dzis;
    wynik.Dyrektywy = stan->dyrektywy;
}

int TWczytywanieRaportuUmow::Dalej(std::size_t ilosc, std::vector<TUmowaListy>& porcja,
                                   std::string& komunikat) {
    porcja.clear();
    porcja.reserve(ilosc);
    return Czytaj(ilosc, porcja, komunikat);
}

int TWczytywanieRaportuUmow::Dalej(std::size_t ilosc, std::deque<TUmowaListy>& porcja,
                                   std::string& komunikat) {
    porcja.clear();
    return Czytaj(ilosc, porcja, komunikat);
}

template <typename L>
int TWczytywanieRaportuUmow::Czytaj(std::size_t ilosc, L& porcja, std::string& komunikat) {
    // After the last portion or a failure every later call returns 0 and reads nothing, leaving
    // porcja as Dalej cleared it.
    if (koniec) {
        return 0;
    }
    const bool pierwsza = stan->pierwsza;
    // Taken at every call for the rows' status, but stored for the load only by the first
    // successful one.
    const int dzis = kontekst.Zegar.Dzisiaj();
    const auto czytajUmowy = [&](TZapytanie& q) {
        // Without a mode no contract query runs; the first portion still reads the rest of the
        // report.
        if (parametry.Tryb == TTrybRaportuUmow::Brak) {
            return;
        }
        // The whole list in one portion is the query as it has always been.
        const TWarunekSql warunek =
            ilosc == 0 && pierwsza
                ? WarunekRaportuUmow(parametry)
                : WarunekPorcjiRaportuUmow(parametry, stan->po,
                                           ilosc == 0 ? -1 : static_cast<std::int64_t>(ilosc));
        const TWarunekSql zapytanie = ZapytanieListyUmow(warunek);
        q.Wyczysc();
        zapytanie.DodajLinie(q);
        zapytanie.UstawParametry(q);
        q.Otworz();
        // Made once per opened result and used for every row of it.
        const TStanUmowyWiersza stanUmowy(q);
        for (; !q.Eof(); q.Nastepny()) {
            TUmowaListy& u = porcja.emplace_back();
            CzytajWierszListy(q, stanUmowy, dzis, u);
            // The totals are counted as rows arrive, so they cover every portion without the rows
            // being read again.
            DodajDoSum(stan->sumy, u);
        }
        q.Wyczysc();
    };
    int w = 0;
    if (pierwsza) {
        TDaneRaportu dane;
        // Only the first portion reads the options, cashier, point and client; their data is kept
        // only if the whole read succeeds.
        w = WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                          "TRaportUmowyForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu&) {
                              czytajUmowy(q);
                              if (parametry.Tryb == TTrybRaportuUmow::UmowyKlienta) {
                                  stan->linieKlienta =
                                      LinieKlientaRaportu(CzytajKlienta(q, parametry.ID_Klienta));
                              }
                          });
        if (w == 0) {
            stan->dane = std::move(dane);
            stan->dzis = dzis;
            stan->dyrektywy = kontekst.Dyrektywy;
        }
    } else {
        w = WykonajOdczytRaportu(kontekst.Baza, "TRaportUmowyForm", komunikat, czytajUmowy);
    }
    // A failure clears this portion and ends reading, so the list never continues after a gap.
    if (w != 0) {
        porcja.clear();
        koniec = true;
        return w;
    }
    stan->pierwsza = false;
    // The key of the last row is where the next portion starts; an empty portion keeps the earlier
    // key.
    if (!porcja.empty()) {
        const TUmowaListy& ostatnia = porcja.back();
        stan->po = TKluczListyUmow{ostatnia.DataUdzielenia, ostatnia.Rok, ostatnia.Numer};
    }
    // The end comes when all that was left was asked for, or a portion came short. With ilosc 100,
    // 37 rows end the list, but exactly 100 need one more call, which returns no rows.
    koniec = ilosc == 0 || porcja.size() < ilosc;
    return 0;
}

void TWczytywanieRaportuUmow::Zloz(TRaportUmow& wynik) {
    // This uses stan->dane, so it is meaningful only after the first portion succeeded.
    wynik.NaglowekWydruku = NaglowekWydrukuRaportuUmow(parametry, stan->linieKlienta, stan->dane.LiniePunktu);
    wynik.Drukujacy = stan->dane.Drukujacy;
    wynik.Sumy = stan->sumy;
    wynik.SumyTekst = TekstySum(wynik.Sumy);
}

// The list is built in a local report and moved into wynik only on success, so a failure leaves
// wynik as it was.
int WczytajRaportUmow(TKontekstProgramu& kontekst, const TParametryRaportuUmow& parametry, TRaportUmow& wynik,
                      std::string& komunikat) {
    TWczytywanieRaportuUmow wczytywanie(kontekst, parametry);
    TRaportUmow raport;
    const int w = wczytywanie.Dalej(0, raport.ListaUmow, komunikat);
    if (w != 0) {
        return w;
    }
    wczytywanie.Zloz(raport);
    wczytywanie.DaneWczytania(raport);
    wynik = std::move(raport);
    return 0;
}

} // namespace kredana
