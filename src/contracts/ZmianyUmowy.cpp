#include "contracts/ZmianyUmowy.h"

#include "contracts/AktualizacjaUmowy.h"
#include "contracts/ZapisUmowy.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/Oprocentowanie.h"
#include "core/Teksty.h"

namespace kredana {

namespace {

// A copied text with its sort key; an empty text has an empty key.
void UstawTekstZKluczem(TZapytanie& q, std::string_view kolumna, const std::string& tekst,
                        const std::string& doKlucza) {
    const std::string nazwa(kolumna);
    q.Ustaw("par_" + nazwa, tekst);
    q.Ustaw("par_" + nazwa + "00", tekst.empty() ? std::string() : KluczSortowania(doKlucza));
}

} // namespace

TZnakiUmowy PrzelaczZnaki(TZnakiUmowy zapisane, bool aukcja, bool wystawa) {
    if (aukcja && wystawa) {
        const bool oba = zapisane.Wystawa && zapisane.Aukcja;
        return {!oba, !oba};
    }
    if (wystawa) {
        zapisane.Wystawa = !zapisane.Wystawa;
    }
    if (aukcja) {
        zapisane.Aukcja = !zapisane.Aukcja;
    }
    return zapisane;
}

int ZapiszAukcjeWystawe(TBaza& baza, std::int32_t ID_Umowy, bool aukcja, bool wystawa, std::string& odmowa,
                        std::string& komunikat) {
    odmowa.clear();
    if (ID_Umowy <= 0 || (!aukcja && !wystawa)) {
        komunikat.clear();
        return -2;
    }
    return WykonajOperacje(
        baza, "TKredanaMainForm.WykonajAukcjeWystawe 1", TRodzajOperacji::Zapis, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("Status,").Dodaj("SprzedazCzesciowa,").Dodaj("Wystawa,").Dodaj("Aukcja");
            q.Dodaj("FROM Umowy");
            WarunekUmowy(q, ID_Umowy);
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            const TStatusUmowy status = StatusUmowyZBazy(q.Pole("Status").JakoInt());
            const bool czesciowa = q.Pole("SprzedazCzesciowa").JakoInt() == 1;
            const TZnakiUmowy zapisane{q.Pole("Wystawa").JakoInt() == 1, q.Pole("Aukcja").JakoInt() == 1};
            q.Nastepny();
            if (!q.Eof()) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            if (status != TStatusUmowy::Otwarta) {
                if (status == TStatusUmowy::Zamknieta) {
                    odmowa = kUmowaZamknietaZnaki;
                }
                throw TNiepowodzenie{-2, "", true};
            }
            if (czesciowa) {
                odmowa = kWejdzDoSprzedazyCzesciowej;
                throw TNiepowodzenie{-2, "", true};
            }
            const TZnakiUmowy nowe = PrzelaczZnaki(zapisane, aukcja, wystawa);
            q.Wyczysc();
            q.Dodaj("UPDATE Umowy SET");
            if (wystawa) {
                q.Dodaj("Wystawa=:par_Wystawa");
                q.Ustaw("par_Wystawa", nowe.Wystawa ? 1 : 0);
            }
            if (wystawa && aukcja) {
                q.Dodaj(",");
            }
            if (aukcja) {
                q.Dodaj("Aukcja=:par_Aukcja");
                q.Ustaw("par_Aukcja", nowe.Aukcja ? 1 : 0);
            }
            WarunekUmowy(q, ID_Umowy);
            q.Wykonaj();
            return 0;
        });
}

int ZapiszZmianeTypuUmowy(TBaza& baza, std::int32_t ID_Umowy, std::string& komunikat) {
    if (ID_Umowy <= 0) {
        komunikat.clear();
        return -2;
    }
    return WykonajOperacje(
        baza, "TKredanaMainForm.WykonajZmianeTypuUmowy 1", TRodzajOperacji::Zapis, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("TypUmowy,").Dodaj("DataUdzielenia,").Dodaj("DataZwrotu");
            q.Dodaj("FROM Umowy");
            WarunekUmowy(q, ID_Umowy);
            q.Dodaj("LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            TUmowa umowa;
            umowa.ID_Umowy = ID_Umowy;
            umowa.TypUmowy = TypUmowyZBazy(q.Pole("TypUmowy").JakoInt());
            umowa.DataUdzielenia = static_cast<int>(q.Pole("DataUdzielenia").JakoInt());
            umowa.DataZwrotu = static_cast<int>(q.Pole("DataZwrotu").JakoInt());
            int DataKoszty = umowa.DataUdzielenia;
            if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
                umowa.TypUmowy = TTypUmowy::KupnoOdkup;
            } else if (umowa.TypUmowy == TTypUmowy::KupnoOdkup) {
                // The cost day the recompute itself would keep for the new
                // type, so that the next event leaves it as it is.
                umowa.TypUmowy = TTypUmowy::Przechowanie;
                DataKoszty = OdtworzStanUmowy(q, ID_Umowy, umowa, false).DataKoszty;
            } else {
                throw TNiepowodzenie{-2, "", true};
            }
            q.Wyczysc();
            q.Dodaj("UPDATE Umowy SET").Dodaj("TypUmowy=:par_TypUmowy,").Dodaj("DataKoszty=:par_DataKoszty");
            WarunekUmowy(q, ID_Umowy);
            q.Ustaw("par_TypUmowy", TypUmowyDoBazy(umowa.TypUmowy));
            q.Ustaw("par_DataKoszty", DataKoszty);
            q.Wykonaj();
            return 0;
        });
}

int ZakresDniDatyZwrotu(std::int64_t IloscDniWDatach) {
    return IloscDniWDatach >= 31 && IloscDniWDatach <= 730 ? static_cast<int>(IloscDniWDatach) : 61;
}

int WczytajZmianeDatyZwrotu(TBaza& baza, std::int32_t ID_Umowy, TZmianaDatyZwrotu& dane, std::string& odmowa,
                            std::string& komunikat) {
    odmowa.clear();
    if (ID_Umowy <= 0) {
        komunikat.clear();
        return -2;
    }
    return WykonajOperacje(
        baza, "TKredanaMainForm.ZmienDateZwrotuUmowy 1", TRodzajOperacji::Odczyt, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT");
            q.Dodaj(
                "(SELECT COUNT(1) FROM ZdarzeniaUmowy WHERE ((ID_Umowy=:par_ID_Umowy_ZdarzeniaUmowy))) AS "
                "IloscZdarzen,");
            q.Dodaj("(SELECT COUNT(1) FROM SprzedazCzesciowa WHERE "
                    "((ID_Umowy=:par_ID_Umowy_SprzedazCzesciowa))) AS IloscSprzedazCzesciowa,");
            q.Dodaj("(SELECT IloscDniWDatach FROM Stale LIMIT 1) AS IloscDniWDatach");
            q.Ustaw("par_ID_Umowy_ZdarzeniaUmowy", static_cast<std::int64_t>(ID_Umowy));
            q.Ustaw("par_ID_Umowy_SprzedazCzesciowa", static_cast<std::int64_t>(ID_Umowy));
            q.Otworz();
            const auto zdarzenia = q.Pole("IloscZdarzen").JakoLiczba();
            const auto przedmioty = q.Pole("IloscSprzedazCzesciowa").JakoLiczba();
            if (q.Eof() || !zdarzenia || !przedmioty) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            if (*zdarzenia > 0) {
                odmowa = kDataZwrotuZdarzenia;
                return 1;
            }
            if (*przedmioty > 0) {
                odmowa = kDataZwrotuSprzedazCzesciowa;
                return 1;
            }
            dane.Zakres = ZakresDniDatyZwrotu(q.Pole("IloscDniWDatach").JakoInt());
            if (!OdczytajUmowe(q, ID_Umowy, false, 0, TDyrektywyPunktu{}, dane.Umowa)) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            return 0;
        });
}

TKwota OprocentowanieDatyZwrotu(const TUmowa& umowa, int DataZwrotu, bool ZaawansowaneOprocentowanie,
                                const TListaOprocentowania& lista) {
    if (umowa.KwotaZwrotuReczna >= 0) {
        return -1;
    }
    if (ZaawansowaneOprocentowanie && umowa.AutoZaawansowaneOprocentowanie) {
        const int dni = DataZwrotu - umowa.DataUdzielenia + (umowa.Bez1Dnia ? 0 : 1);
        return ZnajdzOprocentowanie(lista, dni, umowa.Kwota);
    }
    return umowa.OprocentowanieZa1Dzien;
}

int ZapiszDateZwrotu(TBaza& baza, const TUmowa& umowa, int DataZwrotu, TKwota oprocentowanie,
                     std::string& komunikat) {
    if (umowa.ID_Umowy <= 0) {
        komunikat.clear();
        return -2;
    }
    return WykonajOperacje(baza, "TKredanaMainForm.ZmienDateZwrotuUmowy 2", TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q) {
                               q.Dodaj("UPDATE Umowy SET").Dodaj("DataZwrotu=:par_Data_Zwrotu,");
                               if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
                                   q.Dodaj("DataKoszty=:par_Data_Koszty,");
                                   q.Ustaw("par_Data_Koszty", DataZwrotu + 1);
                               }
                               q.Dodaj("OprocentowanieZa1Dzien=:par_OprocentowanieZa1Dzien");
                               WarunekUmowy(q, umowa.ID_Umowy);
                               q.Ustaw("par_Data_Zwrotu", DataZwrotu);
                               q.Ustaw("par_OprocentowanieZa1Dzien",
                                       static_cast<std::int64_t>(oprocentowanie));
                               q.Wykonaj();
                               return 0;
                           });
}

int ZapiszKlientaUmowy(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_Klienta, std::string& komunikat) {
    if (ID_Umowy <= 0 || ID_Klienta <= 0) {
        komunikat.clear();
        return -2;
    }
    return WykonajOperacje(
        baza, "TKredanaMainForm.ZmienKlientaUmowy 1", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            TKlientUmowy k;
            if (!WczytajKlientaUmowy(q, ID_Klienta, k)) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            q.Wyczysc();
            q.Dodaj("UPDATE Umowy SET").Dodaj("ID_Klienta=:par_ID_Klienta,");
            for (const char* kolumna : {"Nazwisko", "Imie", "Ulica", "Miasto", "NrDowodu", "NrDowodu2",
                                        "PESEL", "PESEL2", "NIP", "NIP2", "InnyDokument"}) {
                q.Dodaj(std::string(kolumna) + "=:par_" + kolumna + ",");
            }
            q.Dodaj("Nazwisko00=:par_Nazwisko00,")
                .Dodaj("Imie00=:par_Imie00,")
                .Dodaj("Ulica00=:par_Ulica00,");
            q.Dodaj("Miasto00=:par_Miasto00,")
                .Dodaj("NrDowodu00=:par_NrDowodu00,")
                .Dodaj("NIP00=:par_NIP00,");
            q.Dodaj("InnyDokument00=:par_InnyDokument00");
            WarunekUmowy(q, ID_Umowy);
            q.Ustaw("par_ID_Klienta", static_cast<std::int64_t>(ID_Klienta));
            UstawTekstZKluczem(q, "Nazwisko", k.Nazwisko, k.Nazwisko);
            UstawTekstZKluczem(q, "Imie", k.Imie, k.Imie);
            UstawTekstZKluczem(q, "Ulica", k.Ulica, k.Ulica);
            UstawTekstZKluczem(q, "Miasto", k.Miasto, k.Miasto);
            UstawTekstZKluczem(q, "NrDowodu", k.NrDowodu, NrDowoduDoKlucza(k.NrDowodu));
            UstawTekstZKluczem(q, "NIP", k.NIP, NIPDoKlucza(k.NIP));
            UstawTekstZKluczem(q, "InnyDokument", k.InnyDokument, k.InnyDokument);
            q.Ustaw("par_PESEL", k.PESEL);
            q.Ustaw("par_NrDowodu2", k.NrDowodu2);
            q.Ustaw("par_PESEL2", k.PESEL2);
            q.Ustaw("par_NIP2", k.NIP2);
            q.Wykonaj();
            return 0;
        });
}

} // namespace kredana
