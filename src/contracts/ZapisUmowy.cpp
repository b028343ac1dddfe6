#include "contracts/ZapisUmowy.h"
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

constexpr const char* kTagZapisu = "TNowaUmowaForm.Zapisz 1";

constexpr const char* kKolumnyUmowy[] = {"ID_Klienta",
                                         "TypUmowy",
                                         "RodzajPrzedmiotu",
                                         "Numer",
                                         "Rok",
                                         "Nazwisko",
                                         "Imie",
                                         "Ulica",
                                         "Miasto",
                                         "NrDowodu",
                                         "NrDowodu2",
                                         "PESEL",
                                         "PESEL2",
                                         "NIP",
                                         "NIP2",
                                         "InnyDokument",
                                         "DataCzasUdzielenia",
                                         "DataUdzielenia",
                                         "DataZwrotu",
                                         "DataKoszty",
                                         "Kwota",
                                         "KwotaZwrotuReczna",
                                         "MinimalnaOplata",
                                         "MinimalnaIloscDni",
                                         "OprocentowanieZa1Dzien",
                                         "OprocentowanieZa1DzienPoTerminie",
                                         "AutoZaawansowaneOprocentowanie",
                                         "StalaOplataProcent",
                                         "StalaOplataKwota",
                                         "ZawszeDoliczajStaleOplaty",
                                         "VATProcent",
                                         "DodatkoweDniDoPrzeterminowania",
                                         "Zaokraglanie",
                                         "Bez1Dnia",
                                         "Przedluzenie2x",
                                         "Upowazniony",
                                         "Opis",
                                         "Status",
                                         "Komentarz",
                                         "KomentarzOpis",
                                         "RabatPoczatkowyOpis",
                                         "PrzedmiotParagonFiskalny",
                                         "ID_Kasjera",
                                         "Kasjer",
                                         "Masa",
                                         "DoliczPCC",
                                         "Nazwisko00",
                                         "Imie00",
                                         "Ulica00",
                                         "Miasto00",
                                         "NrDowodu00",
                                         "NIP00",
                                         "InnyDokument00",
                                         "Upowazniony00",
                                         "Opis00",
                                         "KomentarzOpis00"};

// A text column: NULL when blank.
void UstawTekst(TZapytanie& q, const std::string& kolumna, std::string_view tekst) {
    if (tekst.empty()) {
        q.UstawNull("par_" + kolumna);
    } else {
        q.Ustaw("par_" + kolumna, tekst);
    }
}

void UstawKlucz(TZapytanie& q, const std::string& kolumna, std::string_view tekst) {
    UstawTekst(q, kolumna + "00", tekst.empty() ? std::string() : KluczSortowania(tekst));
}

// A document is copied only with its numeric key.
void Dokument(const std::string& t, std::int64_t k, std::string& tekst, std::int64_t& wartosc) {
    if (k > 0 && !t.empty()) {
        tekst = t;
        wartosc = k;
    }
}

// The year's contracts numbered from Numer up move up by one, the highest
// first, so that no two rows ever share a number of the year: room for a
// back-dated contract.
void PrzenumerujUmowy(TZapytanie& q, int Rok, int Numer) {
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
    q.Dodaj("UPDATE Umowy SET").Dodaj("Numer=Numer+1").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(Rok=:par_Rok)").Dodaj("AND (Numer=:par_Numer)").Dodaj(")");
    q.Ustaw("par_Rok", Rok);
    for (int numer = najwyzszy; numer >= Numer; --numer) {
        q.Ustaw("par_Numer", numer);
        q.Wykonaj();
    }
    q.Wyczysc();
}

// The contract row with the client's data copied; its new ID_Umowy (below 1
// when none can be found).
std::int32_t WstawUmowe(TZapytanie& q, const TNowaUmowa& u, const TKlientUmowy& k, int Numer, int Rok,
                        double DataCzas) {
    q.Wyczysc();
    const int iloscKolumn = static_cast<int>(std::size(kKolumnyUmowy));
    q.Dodaj("INSERT INTO Umowy").Dodaj("(");
    for (int i = 0; i < iloscKolumn; ++i) {
        q.Dodaj(std::string(kKolumnyUmowy[i]) + (i + 1 < iloscKolumn ? "," : ""));
    }
    q.Dodaj(")").Dodaj("VALUES").Dodaj("(");
    for (int i = 0; i < iloscKolumn; ++i) {
        const std::string kolumna = kKolumnyUmowy[i];
        if (kolumna == "Kasjer" && u.ID_Kasjera >= 1) {
            q.Dodaj("(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer)),");
        } else {
            q.Dodaj(":par_" + kolumna + (i + 1 < iloscKolumn ? "," : ""));
        }
    }
    q.Dodaj(")");
    const TUstawienia& w = u.Warunki;
    q.Ustaw("par_ID_Klienta", u.ID_Klienta);
    q.Ustaw("par_TypUmowy", TypUmowyDoBazy(u.TypUmowy));
    q.Ustaw("par_RodzajPrzedmiotu", RodzajPrzedmiotuDoBazy(u.RodzajPrzedmiotu));
    q.Ustaw("par_Numer", Numer);
    q.Ustaw("par_Rok", Rok);
    UstawTekst(q, "Nazwisko", k.Nazwisko);
    UstawTekst(q, "Imie", k.Imie);
    UstawTekst(q, "Ulica", k.Ulica);
    UstawTekst(q, "Miasto", k.Miasto);
    UstawTekst(q, "NrDowodu", k.NrDowodu);
    q.Ustaw("par_NrDowodu2", k.NrDowodu2);
    UstawTekst(q, "PESEL", k.PESEL);
    q.Ustaw("par_PESEL2", k.PESEL2);
    UstawTekst(q, "NIP", k.NIP);
    q.Ustaw("par_NIP2", k.NIP2);
    UstawTekst(q, "InnyDokument", k.InnyDokument);
    q.Ustaw("par_DataCzasUdzielenia", DataCzas);
    q.Ustaw("par_DataUdzielenia", u.DataUdzielenia);
    q.Ustaw("par_DataZwrotu", u.DataZwrotu);
    if (u.TypUmowy == TTypUmowy::KupnoOdkup) {
        q.Ustaw("par_DataKoszty", u.DataUdzielenia);
    } else if (u.TypUmowy == TTypUmowy::Przechowanie) {
        q.Ustaw("par_DataKoszty", u.DataZwrotu + 1);
    } else {
        q.UstawNull("par_DataKoszty");
    }
    q.Ustaw("par_Kwota", u.Kwota);
    q.Ustaw("par_KwotaZwrotuReczna", u.KwotaZwrotuReczna);
    q.Ustaw("par_MinimalnaOplata", w.MinimalnaOplata);
    q.Ustaw("par_MinimalnaIloscDni", w.MinimalnaIloscDni);
    q.Ustaw("par_OprocentowanieZa1Dzien", u.KwotaZwrotuReczna >= 0 ? TKwota{-1} : u.OprocentowanieZa1Dzien);
    q.Ustaw("par_OprocentowanieZa1DzienPoTerminie", w.OprocentowanieZa1DzienPoTerminie);
    q.Ustaw("par_AutoZaawansowaneOprocentowanie", u.AutoZaawansowaneOprocentowanie ? 1 : 0);
    q.Ustaw("par_StalaOplataProcent", w.StalaOplataProcent);
    q.Ustaw("par_StalaOplataKwota", w.StalaOplataKwota);
    q.Ustaw("par_ZawszeDoliczajStaleOplaty", w.ZawszeDoliczajStaleOplaty ? 1 : 0);
    q.Ustaw("par_VATProcent", kVATProcentUmowy);
    q.Ustaw("par_DodatkoweDniDoPrzeterminowania", w.DodatkoweDniDoPrzeterminowania);
    q.Ustaw("par_Zaokraglanie", w.Zaokraglanie ? 1 : 0);
    q.Ustaw("par_Bez1Dnia", w.Bez1Dnia ? 1 : 0);
    q.Ustaw("par_Przedluzenie2x", w.Przedluzenie2x ? 1 : 0);
    const std::string upowazniony(Przytnij(u.Upowazniony));
    const std::string komentarz = u.Komentarz ? std::string(Przytnij(u.KomentarzOpis)) : std::string();
    UstawTekst(q, "Upowazniony", upowazniony);
    UstawTekst(q, "Opis", u.Opis);
    q.Ustaw("par_Status", StatusUmowyDoBazy(TStatusUmowy::Otwarta));
    q.Ustaw("par_Komentarz", u.Komentarz ? 1 : 0);
    UstawTekst(q, "KomentarzOpis", komentarz);
    UstawTekst(q, "RabatPoczatkowyOpis", Przytnij(u.RabatPoczatkowyOpis));
    q.UstawNull("par_PrzedmiotParagonFiskalny");
    if (u.ID_Kasjera >= 1) {
        q.Ustaw("par_ID_Kasjera", u.ID_Kasjera);
        q.Ustaw("par_ID_Kasjera_Kasjer", u.ID_Kasjera);
    } else {
        q.Ustaw("par_ID_Kasjera", 0);
        q.UstawNull("par_Kasjer");
    }
    q.Ustaw("par_Masa", u.Masa >= 0 ? u.Masa : TKwota{-1});
    q.Ustaw("par_DoliczPCC", w.DoliczPCC ? 1 : 0);
    UstawKlucz(q, "Nazwisko", k.Nazwisko);
    UstawKlucz(q, "Imie", k.Imie);
    UstawKlucz(q, "Ulica", k.Ulica);
    UstawKlucz(q, "Miasto", k.Miasto);
    UstawKlucz(q, "NrDowodu", NrDowoduDoKlucza(k.NrDowodu));
    UstawKlucz(q, "NIP", NIPDoKlucza(k.NIP));
    UstawKlucz(q, "InnyDokument", k.InnyDokument);
    UstawKlucz(q, "Upowazniony", upowazniony);
    UstawKlucz(q, "Opis", u.Opis);
    UstawKlucz(q, "KomentarzOpis", komentarz);
    q.Wykonaj();
    q.Wyczysc();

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
    wynik.wynik = WykonajOperacje(operacja, wynik.komunikat, [&](TZapytanie& q) {
        if (najpierw) {
            std::string komunikat;
            const int krok = najpierw(q, komunikat);
            if (krok != 0) {
                throw TNiepowodzenie{krok, komunikat};
            }
        }
        // The number is taken inside the transaction, so that no other writer
        // can take it between the look-up and the insert.
        std::string komunikat;
        if (PobierzNumerRok(baza, wstecz ? G : -1, dzis, zapis.Numer, zapis.Rok, komunikat) != 0) {
            throw TNiepowodzenie{-1, komunikat.empty() ? kKomunikatNieMoznaZmienic : komunikat};
        }
        TKlientUmowy klient;
        if (!WczytajKlientaUmowy(q, u.ID_Klienta, klient)) {
            throw TNiepowodzenie{2, kKomunikatBrakKlienta};
        }
        zapis.DataCzas = CzasNowegoZdarzenia(q, G, dzis, chwila, losuj);
        if (wstecz) {
            PrzenumerujUmowy(q, zapis.Rok, zapis.Numer);
        }
        zapis.ID_Umowy = WstawUmowe(q, u, klient, zapis.Numer, zapis.Rok, zapis.DataCzas);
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
    if (wynik.wynik == 0) {
        zapis.wynik = 0;
        return zapis;
    }
    return wynik;
}

} // namespace kredana
