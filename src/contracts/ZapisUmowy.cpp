/*
 * Writes a new contract. The grant date is checked first; then, inside one write transaction, the
 * code runs the caller's first step, takes the year's number, reads the client, times the event,
 * renumbers later contracts when back-dated, inserts the row, books the payout in Bilans, writes
 * the NowaUmowa event, optionally reads the contract back, and runs the caller's last check. Each
 * failing step throws TNiepowodzenie with a result code and a message, and WykonajOperacje turns
 * that into the result. Helpers build the sort keys of document numbers and read the first day of
 * the cash book.
 */
#include "contracts/ZapisUmowy.h"
#include "contracts/TabelaUmow.h"
#include "core/KomunikatyBazy.h"

#include "cash/KsiegowanieBilansu.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/NumeracjaUmow.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaKlientow.h"
#include "core/Teksty.h"
#include "core/ZapisZdarzenia.h"
#include "core/ZapiszBlad.h"

#include <initializer_list>
#include <string_view>

namespace kredana {

namespace {

// This tag names the operation and marks every error logged by the save.
constexpr const char* kTagZapisu = "TNowaUmowaForm.Zapisz 1";

// A sort key column: NULL when the text is blank.
TTekstLubNull Klucz(std::string_view tekst) {
    return TekstLubNull(tekst.empty() ? std::string() : KluczSortowania(tekst));
}

// A document is copied only with its numeric key.
void Dokument(const std::string& t, std::int64_t k, std::string& tekst, std::int64_t& wartosc) {
    // Outputs the pair only when both parts are present; otherwise the output keeps what it held
    // before. For example, a NIP with key 0 copies neither the text nor the key.
    if (k > 0 && !t.empty()) {
        tekst = t;
        wartosc = k;
    }
}

// The year's contracts numbered from Numer up move up by one, the highest
// first, so that no two rows ever share a number of the year: room for a
// back-dated contract.
void PrzenumerujUmowy(TZapytanie& q, int Rok, int Numer) {
    // The year's highest number is read first. The code returns when the year has no contracts (0)
    // or when that highest number is below Numer: with Numer 12 and highest 11, nothing needs to
    // move.
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(Numer), 0) AS MAX_Numer").Dodaj("FROM Umowy").Dodaj("WHERE");
    q.Dodaj("(").Dodaj("(Rok=:par_Rok)").Dodaj(")");
    q.Ustaw("par_Rok", Rok);
    q.Otworz();
    const int najwyzszy = static_cast<int>(q.Pole("MAX_Numer").JakoInt());
    q.Wyczysc();
    if (najwyzszy <= 0 || najwyzszy < Numer) {
        return;
    }
    PodniesNumeryUmow(q, Rok, Numer, najwyzszy);
    q.Wyczysc();
}

// The contract row with the client's data copied; its new ID_Umowy (below 1
// when none can be found).
std::int32_t WstawNowaUmowe(TZapytanie& q, const TNowaUmowa& u, const TKlientUmowy& k, int Numer, int Rok,
                            double DataCzas) {
    const TUstawienia& w = u.Warunki;
    const std::string upowazniony(Przytnij(u.Upowazniony));
    const std::string komentarz = u.Komentarz ? std::string(Przytnij(u.KomentarzOpis)) : std::string();
    TWierszUmowy r;
    r.ID_Klienta = u.ID_Klienta;
    r.TypUmowy = TypUmowyDoBazy(u.TypUmowy);
    r.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(u.RodzajPrzedmiotu);
    r.Numer = Numer;
    r.Rok = Rok;
    r.Nazwisko = TekstLubNull(k.Nazwisko);
    r.Imie = TekstLubNull(k.Imie);
    r.Ulica = TekstLubNull(k.Ulica);
    r.Miasto = TekstLubNull(k.Miasto);
    r.NrDowodu = TekstLubNull(k.NrDowodu);
    r.NrDowodu2 = k.NrDowodu2;
    r.PESEL = TekstLubNull(k.PESEL);
    r.PESEL2 = k.PESEL2;
    r.NIP = TekstLubNull(k.NIP);
    r.NIP2 = k.NIP2;
    r.InnyDokument = TekstLubNull(k.InnyDokument);
    r.DataCzasUdzielenia = DataCzas;
    r.DataUdzielenia = u.DataUdzielenia;
    r.DataZwrotu = u.DataZwrotu;
    // KupnoOdkup counts costs from the grant day and Przechowanie from the day after the return
    // date; any other type stores NULL.
    if (u.TypUmowy == TTypUmowy::KupnoOdkup) {
        r.DataKoszty = u.DataUdzielenia;
    } else if (u.TypUmowy == TTypUmowy::Przechowanie) {
        r.DataKoszty = u.DataZwrotu + 1;
    } else {
        r.DataKoszty = kNull;
    }
    r.Kwota = u.Kwota;
    r.KwotaZwrotuReczna = u.KwotaZwrotuReczna;
    r.MinimalnaOplata = w.MinimalnaOplata;
    r.MinimalnaIloscDni = w.MinimalnaIloscDni;
    // A hand-typed return amount (0 or more) stores -1 as the daily rate.
    r.OprocentowanieZa1Dzien = u.KwotaZwrotuReczna >= 0 ? TKwota{-1} : u.OprocentowanieZa1Dzien;
    r.OprocentowanieZa1DzienPoTerminie = w.OprocentowanieZa1DzienPoTerminie;
    r.AutoZaawansowaneOprocentowanie = u.AutoZaawansowaneOprocentowanie;
    r.StalaOplataProcent = w.StalaOplataProcent;
    r.StalaOplataKwota = w.StalaOplataKwota;
    r.ZawszeDoliczajStaleOplaty = w.ZawszeDoliczajStaleOplaty;
    r.VATProcent = kVATProcentUmowy;
    r.DodatkoweDniDoPrzeterminowania = w.DodatkoweDniDoPrzeterminowania;
    r.Zaokraglanie = w.Zaokraglanie;
    r.Bez1Dnia = w.Bez1Dnia;
    r.Przedluzenie2x = w.Przedluzenie2x;
    r.Upowazniony = TekstLubNull(upowazniony);
    r.Opis = TekstLubNull(u.Opis);
    r.Status = StatusUmowyDoBazy(TStatusUmowy::Otwarta);
    r.Komentarz = u.Komentarz;
    r.KomentarzOpis = TekstLubNull(komentarz);
    r.RabatPoczatkowyOpis = TekstLubNull(Przytnij(u.RabatPoczatkowyOpis));
    r.PrzedmiotParagonFiskalny = kNull;
    // A cashier ID below 1 stores 0 with Kasjer NULL; otherwise KasjerZKasjera is set to the ID.
    r.ID_Kasjera = u.ID_Kasjera >= 1 ? u.ID_Kasjera : 0;
    if (u.ID_Kasjera >= 1) {
        r.KasjerZKasjera = u.ID_Kasjera;
    } else {
        r.Kasjer = kNull;
    }
    // Any negative mass is stored as -1.
    r.Masa = u.Masa >= 0 ? u.Masa : TKwota{-1};
    r.DoliczPCC = w.DoliczPCC;
    r.Nazwisko00 = Klucz(k.Nazwisko);
    r.Imie00 = Klucz(k.Imie);
    r.Ulica00 = Klucz(k.Ulica);
    r.Miasto00 = Klucz(k.Miasto);
    // The card and NIP keys are built from the numbers after their spaces or dashes are removed.
    r.NrDowodu00 = Klucz(NrDowoduDoKlucza(k.NrDowodu));
    r.NIP00 = Klucz(NIPDoKlucza(k.NIP));
    r.InnyDokument00 = Klucz(k.InnyDokument);
    r.Upowazniony00 = Klucz(upowazniony);
    r.Opis00 = Klucz(u.Opis);
    r.KomentarzOpis00 = Klucz(komentarz);
    WstawUmowe(q, r);
    q.Wyczysc();

    // The new ID is read as the largest ID_Umowy in the table, on the same transaction right after
    // the insert; an empty table gives 0, which the caller treats as a failure.
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Umowy), 0) AS MAX_ID_Umowy").Dodaj("FROM Umowy");
    q.Otworz();
    const auto id = static_cast<std::int32_t>(q.Pole("MAX_ID_Umowy").JakoInt());
    q.Wyczysc();
    return id;
}

} // namespace

std::string NrDowoduDoKlucza(std::string_view NrDowodu) {
    std::string wynik(NrDowodu);
    std::erase(wynik, ' ');
    return wynik;
}

std::string NIPDoKlucza(std::string_view NIP) {
    std::string wynik(NIP);
    std::erase(wynik, '-');
    return wynik;
}

bool WczytajKlientaUmowy(TZapytanie& q, std::int32_t ID_Klienta, TKlientUmowy& k) {
    // Cleared first, so a missing client leaves every field empty.
    k = {};
    const auto klient = OdczytajKlienta(q, ID_Klienta, TTekstyKlienta::UTF8);
    if (!klient) {
        return false;
    }
    k.Nazwisko = klient->Nazwisko;
    k.Imie = klient->Imie;
    k.Ulica = klient->Ulica;
    k.Miasto = klient->Miasto;
    k.InnyDokument = klient->InnyDokument;
    Dokument(klient->NrDowodu, klient->NrDowodu2, k.NrDowodu, k.NrDowodu2);
    Dokument(klient->PESEL, klient->PESEL2, k.PESEL, k.PESEL2);
    Dokument(klient->NIP, klient->NIP2, k.NIP, k.NIP2);
    return true;
}

int PierwszyDzienBilansu(TBaza& baza, std::string& komunikat) {
    return WykonajOperacje(
        baza, "PierwszyDzienBilansu 1", TRodzajOperacji::Odczyt, komunikat, [](TZapytanie& q) {
            // IFNULL turns an empty cash book into 0; the day read becomes the operation's result.
            q.Dodaj("SELECT").Dodaj("IFNULL(MIN(Data), 0) AS MIN_Data").Dodaj("FROM Bilans");
            q.Otworz();
            return static_cast<int>(q.Pole("MIN_Data").JakoInt());
        });
}

TWynikZapisuUmowy ZapiszNowaUmowe(TBaza& baza, const TNowaUmowa& u, int dzis, double chwila,
                                  const TLosuj& losuj, bool wczytajUmowe, const TDyrektywyPunktu& dyrektywy,
                                  const std::function<bool(std::string&)>& przedZatwierdzeniem,
                                  const TKrokZapisu& najpierw) {
    TWynikZapisuUmowy wynik;
    if (!baza.CzyBazaDostepna()) {
        wynik.wynik = -2;
        return wynik;
    }
    const int G = u.DataUdzielenia;
    // Back-dated means a grant day from kPierwszyDzienNumeracji up to the day before dzis. A
    // future day, or a day before that limit, is refused here, before any transaction starts.
    const bool wstecz = G >= kPierwszyDzienNumeracji && G < dzis;
    if (G != dzis && !wstecz) {
        wynik.wynik = -1;
        wynik.komunikat = kKomunikatNieMoznaZmienic;
        ZapiszBlad("Nieprawidłowa data udzielenia umowy.", "", kTagZapisu);
        return wynik;
    }
    // The record is handed back only when the save is committed.
    TWynikZapisuUmowy zapis;
    const TOperacja operacja{.Polaczenie = baza.Polaczenie,
                             .Zapytanie = baza.Zapytanie,
                             .Funkcja = kTagZapisu,
                             .Rodzaj = TRodzajOperacji::Zapis,
                             .KomunikatBledu = kKomunikatBladOdczytu};
    // Failures inside the lambda are thrown, not returned, so every write made so far belongs to
    // the one operation that they end.
    wynik.wynik = WykonajOperacje(operacja, wynik.komunikat, [&](TZapytanie& q) {
        if (najpierw) {
            std::string komunikat;
            const int krok = najpierw(q, komunikat);
            // Any nonzero result of the first step becomes this save's result, carrying that
            // step's message.
            if (krok != 0) {
                throw TNiepowodzenie{krok, komunikat};
            }
        }
        // The number is taken inside the transaction, so that no other writer
        // can take it between the look-up and the insert.
        std::string komunikat;
        // A back-dated contract asks for a number fitting G; -1 asks for the next number of the
        // current year. An empty message falls back to the generic one.
        if (PobierzNumerRok(baza, wstecz ? G : -1, dzis, zapis.Numer, zapis.Rok, komunikat) != 0) {
            throw TNiepowodzenie{-1, komunikat.empty() ? kKomunikatNieMoznaZmienic : komunikat};
        }
        TKlientUmowy klient;
        if (!WczytajKlientaUmowy(q, u.ID_Klienta, klient)) {
            // A client missing at save time gives 2.
            throw TNiepowodzenie{2, kKomunikatBrakKlienta};
        }
        zapis.DataCzas = CzasNowegoZdarzenia(q, G, dzis, chwila, losuj);
        // Renumbering runs after the number is taken and before the insert, so the new row takes
        // the number just freed.
        if (wstecz) {
            PrzenumerujUmowy(q, zapis.Rok, zapis.Numer);
        }
        zapis.ID_Umowy = WstawNowaUmowe(q, u, klient, zapis.Numer, zapis.Rok, zapis.DataCzas);
        if (zapis.ID_Umowy < 1) {
            ZapiszBlad("Brak nowej umowy po zapisie.", "", kTagZapisu);
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        // The payout leaves the cash of its day; a day the book lacks refuses
        // the whole save rather than lose the payout.
        if (!ZaksiegujWBilansie(q, KsiegowanieNowejUmowy(G, u.Kwota))) {
            throw TNiepowodzenie{1, KomunikatBrakuDniaBilansu(G) + "\r\nUmowa nie została zapisana."};
        }
        TNoweZdarzenie zdarzenie;
        zdarzenie.ID_Umowy = zapis.ID_Umowy;
        zdarzenie.DataCzas = zapis.DataCzas;
        zdarzenie.Data = G;
        zdarzenie.KPKW = TKPKW::KW;
        zdarzenie.RodzajZdarzenia = TRodzajZdarzenia::NowaUmowa;
        zdarzenie.Wartosc = u.Kwota;
        ZapiszZdarzenie(q, zdarzenie);

        // Reading back on the same query lets the caller get the stored contract without a second
        // operation.
        if (wczytajUmowe && !OdczytajUmowe(q, zapis.ID_Umowy, false, dzis, dyrektywy, zapis.Umowa)) {
            ZapiszBlad("Brak zapisanej umowy.", q.Tekst(), kTagZapisu);
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        if (przedZatwierdzeniem) {
            std::string blad;
            if (!przedZatwierdzeniem(blad)) {
                // An empty text: the failing step has shown its own message.
                throw TNiepowodzenie{-1, blad, blad.empty()};
            }
        }
    });
    // On success zapis is returned with wynik 0, carrying the ID, number, year, time and contract.
    // On failure wynik goes back with only the code and message.
    if (wynik.wynik == 0) {
        zapis.wynik = 0;
        return zapis;
    }
    return wynik;
}

} // namespace kredana
