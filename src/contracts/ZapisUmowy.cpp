#include "contracts/ZapisUmowy.h"
#include "core/KomunikatyBazy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/NumeracjaUmow.h"
#include "core/TabelaKlientow.h"
#include "core/Teksty.h"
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

std::string BezZnaku(std::string_view tekst, char znak) {
    std::string wynik;
    for (char c : tekst) {
        if (c != znak) {
            wynik += c;
        }
    }
    return wynik;
}

struct TKlientUmowy {
    std::string Nazwisko, Imie, Ulica, Miasto, NrDowodu, PESEL, NIP, InnyDokument;
    std::int64_t NrDowodu2 = 0, PESEL2 = 0, NIP2 = 0;
};

// A document is copied only with its numeric key.
void Dokument(const std::string& t, std::int64_t k, std::string& tekst, std::int64_t& wartosc) {
    if (k > 0 && !t.empty()) {
        tekst = t;
        wartosc = k;
    }
}

} // namespace

int PierwszyDzienBilansu(TBaza& baza, std::string& komunikat) {
    TZapytanie& q = baza.Zapytanie;
    try {
        q.Wyczysc();
        q.Dodaj("SELECT").Dodaj("IFNULL(MIN(Data), 0) AS MIN_Data").Dodaj("FROM Bilans");
        q.Otworz();
        const int dzien = static_cast<int>(q.Pole("MIN_Data").JakoInt());
        q.Wyczysc();
        return dzien;
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), q.Tekst(), "PierwszyDzienBilansu 1");
        q.Wyczysc();
        komunikat = kKomunikatBladOdczytu;
        return -1;
    }
}

TWynikZapisuUmowy ZapiszNowaUmowe(TBaza& baza, const TNowaUmowa& u, int dzis, double chwila,
                                  const TLosuj& losuj, bool wczytajUmowe, const TDyrektywyPunktu& dyrektywy,
                                  const std::function<bool(std::string&)>& przedZatwierdzeniem) {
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
    TZapytanie& q = baza.Zapytanie;
    try {
        TTransakcja transakcja(baza.Polaczenie);
        auto wycofaj = [&](int kod, std::string komunikat) {
            q.Wyczysc();
            transakcja.Wycofaj();
            wynik.wynik = kod;
            wynik.komunikat = std::move(komunikat);
            return wynik;
        };

        // The number is taken inside the transaction, so that no other writer
        // can take it between the look-up and the insert.
        std::string komunikat;
        if (PobierzNumerRok(baza, wstecz ? G : -1, dzis, wynik.Numer, wynik.Rok, komunikat) != 0) {
            return wycofaj(-1, komunikat.empty() ? kKomunikatNieMoznaZmienic : komunikat);
        }

        const auto klient = OdczytajKlienta(q, u.ID_Klienta, TTekstyKlienta::UTF8);
        if (!klient) {
            return wycofaj(2, kKomunikatBrakKlienta);
        }
        TKlientUmowy k;
        k.Nazwisko = klient->Nazwisko;
        k.Imie = klient->Imie;
        k.Ulica = klient->Ulica;
        k.Miasto = klient->Miasto;
        k.InnyDokument = klient->InnyDokument;
        Dokument(klient->NrDowodu, klient->NrDowodu2, k.NrDowodu, k.NrDowodu2);
        Dokument(klient->PESEL, klient->PESEL2, k.PESEL, k.PESEL2);
        Dokument(klient->NIP, klient->NIP2, k.NIP, k.NIP2);

        // The time stamp: now, or a little after the last event of a past day.
        wynik.DataCzas = chwila;
        if (wstecz) {
            q.Dodaj("SELECT").Dodaj("DataCzas").Dodaj("FROM Zdarzenia").Dodaj("WHERE").Dodaj("(");
            q.Dodaj("(Data=:par_Data)").Dodaj(")").Dodaj("ORDER BY Kolejny DESC").Dodaj("LIMIT 1");
            q.Ustaw("par_Data", G);
            q.Otworz();
            wynik.DataCzas = q.Eof() ? CzasZdarzenia(G, 0, chwila, losuj)
                                     : CzasZdarzenia(G, 1, q.Pole("DataCzas").JakoDouble(), losuj);
            q.Wyczysc();

            // The year's later contracts move up by one, the highest first, so
            // that no two rows ever share a number of the year.
            q.Dodaj("SELECT").Dodaj("IFNULL(MAX(Numer), 0) AS MAX_Numer").Dodaj("FROM Umowy").Dodaj("WHERE");
            q.Dodaj("(").Dodaj("(Rok=:par_Rok)").Dodaj(")");
            q.Ustaw("par_Rok", wynik.Rok);
            q.Otworz();
            const int najwyzszy = static_cast<int>(q.Pole("MAX_Numer").JakoInt());
            q.Wyczysc();
            if (najwyzszy > 0 && najwyzszy >= wynik.Numer) {
                q.Dodaj("UPDATE Umowy SET").Dodaj("Numer=Numer+1").Dodaj("WHERE").Dodaj("(");
                q.Dodaj("(Rok=:par_Rok)").Dodaj("AND (Numer=:par_Numer)").Dodaj(")");
                q.Ustaw("par_Rok", wynik.Rok);
                for (int numer = najwyzszy; numer >= wynik.Numer; --numer) {
                    q.Ustaw("par_Numer", numer);
                    q.Wykonaj();
                }
                q.Wyczysc();
            }
        }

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
        q.Ustaw("par_Numer", wynik.Numer);
        q.Ustaw("par_Rok", wynik.Rok);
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
        q.Ustaw("par_DataCzasUdzielenia", wynik.DataCzas);
        q.Ustaw("par_DataUdzielenia", G);
        q.Ustaw("par_DataZwrotu", u.DataZwrotu);
        if (u.TypUmowy == TTypUmowy::KupnoOdkup) {
            q.Ustaw("par_DataKoszty", G);
        } else if (u.TypUmowy == TTypUmowy::Przechowanie) {
            q.Ustaw("par_DataKoszty", u.DataZwrotu + 1);
        } else {
            q.UstawNull("par_DataKoszty");
        }
        q.Ustaw("par_Kwota", u.Kwota);
        q.Ustaw("par_KwotaZwrotuReczna", u.KwotaZwrotuReczna);
        q.Ustaw("par_MinimalnaOplata", w.MinimalnaOplata);
        q.Ustaw("par_MinimalnaIloscDni", w.MinimalnaIloscDni);
        q.Ustaw("par_OprocentowanieZa1Dzien",
                u.KwotaZwrotuReczna >= 0 ? TKwota{-1} : u.OprocentowanieZa1Dzien);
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
        UstawKlucz(q, "NrDowodu", BezZnaku(k.NrDowodu, ' '));
        UstawKlucz(q, "NIP", BezZnaku(k.NIP, '-'));
        UstawKlucz(q, "InnyDokument", k.InnyDokument);
        UstawKlucz(q, "Upowazniony", upowazniony);
        UstawKlucz(q, "Opis", u.Opis);
        UstawKlucz(q, "KomentarzOpis", komentarz);
        q.Wykonaj();
        q.Wyczysc();

        q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Umowy), 0) AS MAX_ID_Umowy").Dodaj("FROM Umowy");
        q.Otworz();
        wynik.ID_Umowy = static_cast<std::int32_t>(q.Pole("MAX_ID_Umowy").JakoInt());
        q.Wyczysc();
        if (wynik.ID_Umowy < 1) {
            ZapiszBlad("Brak nowej umowy po zapisie.", "", kTagZapisu);
            return wycofaj(-1, kKomunikatNieMoznaZmienic);
        }

        // The payout leaves the cash of its day; a day the book lacks refuses
        // the whole save rather than lose the payout.
        q.Dodaj("UPDATE Bilans SET").Dodaj("KwotaUmow=KwotaUmow+:par_KwotaUmow,");
        q.Dodaj("IloscUmow=IloscUmow+:par_IloscUmow,")
            .Dodaj("KwotaZamkniecia=KwotaZamkniecia+:par_KwotaZamkniecia");
        q.Dodaj("WHERE").Dodaj("(").Dodaj("(Data=:par_Data)").Dodaj(")");
        q.Ustaw("par_KwotaUmow", u.Kwota);
        q.Ustaw("par_IloscUmow", 1);
        q.Ustaw("par_KwotaZamkniecia", -u.Kwota);
        q.Ustaw("par_Data", G);
        if (q.Wykonaj() != 1) {
            return wycofaj(1, "Brak dnia " + DataNaTekst(G) +
                                  " w bilansie kasowym.\r\nUmowa nie została zapisana.");
        }
        q.Wyczysc();
        if (wstecz) {
            q.Dodaj("UPDATE Bilans SET").Dodaj("KwotaOtwarcia=KwotaOtwarcia+:par_KwotaOtwarcia,");
            q.Dodaj("KwotaZamkniecia=KwotaZamkniecia+:par_KwotaZamkniecia");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(Data>:par_Data)").Dodaj(")");
            q.Ustaw("par_KwotaOtwarcia", -u.Kwota);
            q.Ustaw("par_KwotaZamkniecia", -u.Kwota);
            q.Ustaw("par_Data", G);
            q.Wykonaj();
            q.Wyczysc();
        }

        for (const char* linia :
             {"INSERT INTO Zdarzenia",
              "(",
              "ID_Umowy,",
              "DataCzas,",
              "Data,",
              "Kolejny,",
              "KPKW,",
              "RodzajZdarzenia,",
              "Wartosc",
              ")",
              "VALUES",
              "(",
              ":par_ID_Umowy,",
              ":par_DataCzas,",
              ":par_Data,",
              "(SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=:par_Data_Kolejny))),",
              ":par_KPKW,",
              ":par_RodzajZdarzenia,",
              ":par_Wartosc",
              ")"}) {
            q.Dodaj(linia);
        }
        q.Ustaw("par_ID_Umowy", wynik.ID_Umowy);
        q.Ustaw("par_DataCzas", wynik.DataCzas);
        q.Ustaw("par_Data", G);
        q.Ustaw("par_Data_Kolejny", G);
        q.Ustaw("par_KPKW", KPKWDoBazy(TKPKW::KW));
        q.Ustaw("par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa));
        q.Ustaw("par_Wartosc", u.Kwota);
        q.Wykonaj();
        q.Wyczysc();

        if (wczytajUmowe) {
            q.Dodaj("SELECT");
            for (const auto& kolumna : KolumnyUmowy()) {
                q.Dodaj(kolumna);
            }
            q.Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
            q.Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Umowy", wynik.ID_Umowy);
            q.Otworz();
            if (q.Eof()) {
                ZapiszBlad("Brak zapisanej umowy.", q.Tekst(), kTagZapisu);
                return wycofaj(-1, kKomunikatNieMoznaZmienic);
            }
            WczytajUmoweZZapytania(q, wynik.Umowa, false, dzis, dyrektywy);
            q.Wyczysc();
        }
        if (przedZatwierdzeniem) {
            std::string blad;
            if (!przedZatwierdzeniem(blad)) {
                return wycofaj(-1, blad.empty() ? kKomunikatNieMoznaZmienic : blad);
            }
        }
        transakcja.Zatwierdz();
        wynik.wynik = 0;
        return wynik;
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), q.Tekst(), kTagZapisu);
        // The guard has rolled back what it began.
        q.Wyczysc();
        wynik = {};
        wynik.wynik = -1;
        wynik.komunikat = kKomunikatBladOdczytu;
        return wynik;
    }
}

} // namespace kredana
