/*
 * Carries out the changes of one contract that write no event. Each public write first turns away
 * an id not above 0 with -2 and an empty komunikat, then runs its work as one named
 * WykonajOperacje whose lambda builds its query on the given TZapytanie. Inside the lambda a
 * missing or duplicated row is thrown as TNiepowodzenie -1 with kKomunikatNieMoznaZmienic, and a
 * refusal is thrown as -2, with odmowa set when there is a warning to show. Writes fill a
 * TWierszUmowy with only the fields being changed and hand it to ZmienUmowe. The return-day change
 * is split in three: WczytajZmianeDatyZwrotu supplies the TUmowa and span,
 * OprocentowanieDatyZwrotu prices the new day, and ZapiszDateZwrotu writes it.
 */
#include "contracts/ZmianyUmowy.h"
#include "contracts/TabelaUmow.h"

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
// The sort key of a text copied from the client: empty when the text is.
std::string Klucz(const std::string& tekst, const std::string& doKlucza) {
    // The emptiness test is on the copied text, but the key is computed from doKlucza. That lets a
    // document number or NIP pass through its own converter first, while a blank field still
    // stores a blank key.
    return tekst.empty() ? std::string() : KluczSortowania(doKlucza);
}

} // namespace

// Example with both switches: saved {Wystawa true, Aukcja false} gives {true, true}, and saved
// {true, true} gives {false, false}. With one switch only its own mark flips and the other keeps
// its saved value.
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
    // With no switch pressed nothing is read or written, and komunikat is cleared so the caller
    // shows no failure.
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
            // A contract id with no row is a failure, not a refusal.
            if (q.Eof()) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            const TStatusUmowy status = StatusUmowyZBazy(q.Pole("Status").JakoInt());
            const bool czesciowa = q.Pole("SprzedazCzesciowa").JakoInt() == 1;
            const TZnakiUmowy zapisane{q.Pole("Wystawa").JakoInt() == 1, q.Pole("Aukcja").JakoInt() == 1};
            q.Nastepny();
            // A second row for the same id also fails rather than changing one of them.
            if (!q.Eof()) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            // The status is checked before the partial-sale flag. A closed contract gets its own
            // warning, while any other non-open status refuses with odmowa left empty.
            if (status != TStatusUmowy::Otwarta) {
                if (status == TStatusUmowy::Zamknieta) {
                    odmowa = kUmowaZamknietaZnaki;
                }
                throw TNiepowodzenie{-2, "", true};
            }
            // A contract in partial sale is refused here; the cashier is told to make the change
            // from the partial sale instead.
            if (czesciowa) {
                odmowa = kWejdzDoSprzedazyCzesciowej;
                throw TNiepowodzenie{-2, "", true};
            }
            // Only the marks whose switch was pressed are put into the row, so the other mark
            // keeps its stored value.
            const TZnakiUmowy nowe = PrzelaczZnaki(zapisane, aukcja, wystawa);
            TWierszUmowy r;
            if (wystawa) {
                r.Wystawa = nowe.Wystawa;
            }
            if (aukcja) {
                r.Aukcja = nowe.Aukcja;
            }
            ZmienUmowe(q, ID_Umowy, r);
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
            // Unlike the mark toggle, a duplicated id is not detected here; the first row is used.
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
            // The grant day is the cost day written when the type becomes Kupno-Odkup.
            int DataKoszty = umowa.DataUdzielenia;
            if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
                umowa.TypUmowy = TTypUmowy::KupnoOdkup;
            } else if (umowa.TypUmowy == TTypUmowy::KupnoOdkup) {
                // The cost day the recompute itself would keep for the new
                // type, so that the next event leaves it as it is.
                umowa.TypUmowy = TTypUmowy::Przechowanie;
                // The type is set to Przechowanie before this call, so the replay of events runs
                // as the new type.
                DataKoszty = OdtworzStanUmowy(q, ID_Umowy, umowa, false).DataKoszty;
            } else {
                // Any type other than the two is refused with -2 and nothing is written.
                throw TNiepowodzenie{-2, "", true};
            }
            TWierszUmowy r;
            r.TypUmowy = TypUmowyDoBazy(umowa.TypUmowy);
            r.DataKoszty = DataKoszty;
            ZmienUmowe(q, ID_Umowy, r);
            return 0;
        });
}

int ZakresDniDatyZwrotu(std::int64_t IloscDniWDatach) {
    // Examples: 90 stays 90, 31 and 730 stay as they are, while 30, 731 or 0 become 61.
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
            // One row with no FROM: two counts for the contract, plus the first row's
            // IloscDniWDatach from Stale.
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
            // A missing row or a count that cannot be read is a failure.
            if (q.Eof() || !zdarzenia || !przedmioty) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            // Refusals return 1 instead of throwing, so the read operation ends normally with
            // odmowa set. Events are checked first, so a contract with both events and
            // partial-sale rows gets the events message.
            if (*zdarzenia > 0) {
                odmowa = kDataZwrotuZdarzenia;
                return 1;
            }
            if (*przedmioty > 0) {
                odmowa = kDataZwrotuSprzedazCzesciowa;
                return 1;
            }
            dane.Zakres = ZakresDniDatyZwrotu(q.Pole("IloscDniWDatach").JakoInt());
            // The contract is read only once both counts are zero; failing to read it is a
            // failure.
            if (!OdczytajUmowe(q, ID_Umowy, false, 0, TDyrektywyPunktu{}, dane.Umowa)) {
                throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
            }
            return 0;
        });
}

TKwota OprocentowanieDatyZwrotu(const TUmowa& umowa, int DataZwrotu, bool ZaawansowaneOprocentowanie,
                                const TListaOprocentowania& lista) {
    // A contract with a manual amount to return (0 or more) stores -1 as its rate.
    if (umowa.KwotaZwrotuReczna >= 0) {
        return -1;
    }
    if (ZaawansowaneOprocentowanie && umowa.AutoZaawansowaneOprocentowanie) {
        // The days count the grant day itself unless Bez1Dnia is set. Example: grant day 100 and
        // return day 130 give 31 days, or 30 with Bez1Dnia. The table is searched by those days
        // and the contract amount.
        const int dni = DataZwrotu - umowa.DataUdzielenia + (umowa.Bez1Dnia ? 0 : 1);
        return ZnajdzOprocentowanie(lista, dni, umowa.Kwota);
    }
    // Otherwise the contract keeps the rate it already has, even when the table is switched on.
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
                               TWierszUmowy r;
                               r.DataZwrotu = DataZwrotu;
                               // For Przechowanie the cost day becomes the day after the new
                               // return day (return 200 gives cost 201). Kupno-Odkup keeps its
                               // stored cost day.
                               if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
                                   r.DataKoszty = DataZwrotu + 1;
                               }
                               // The rate is always written, including -1 for a manual amount.
                               r.OprocentowanieZa1Dzien = oprocentowanie;
                               ZmienUmowe(q, umowa.ID_Umowy, r);
                               return 0;
                           });
}

int ZapiszKlientaUmowy(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_Klienta, std::string& komunikat) {
    // Either id not above 0 returns -2 before any query.
    if (ID_Umowy <= 0 || ID_Klienta <= 0) {
        komunikat.clear();
        return -2;
    }
    return WykonajOperacje(baza, "TKredanaMainForm.ZmienKlientaUmowy 1", TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q) {
                               TKlientUmowy k;
                               // A client id with no client is a failure with -1, not a refusal.
                               if (!WczytajKlientaUmowy(q, ID_Klienta, k)) {
                                   throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
                               }
                               TWierszUmowy r;
                               r.ID_Klienta = ID_Klienta;
                               r.Nazwisko = k.Nazwisko;
                               r.Imie = k.Imie;
                               r.Ulica = k.Ulica;
                               r.Miasto = k.Miasto;
                               r.NrDowodu = k.NrDowodu;
                               r.NrDowodu2 = k.NrDowodu2;
                               r.PESEL = k.PESEL;
                               r.PESEL2 = k.PESEL2;
                               r.NIP = k.NIP;
                               r.NIP2 = k.NIP2;
                               r.InnyDokument = k.InnyDokument;
                               // Search keys are stored beside the copied texts. NrDowodu2, PESEL,
                               // PESEL2 and NIP2 are copied without a key.
                               r.Nazwisko00 = Klucz(k.Nazwisko, k.Nazwisko);
                               r.Imie00 = Klucz(k.Imie, k.Imie);
                               r.Ulica00 = Klucz(k.Ulica, k.Ulica);
                               r.Miasto00 = Klucz(k.Miasto, k.Miasto);
                               r.NrDowodu00 = Klucz(k.NrDowodu, NrDowoduDoKlucza(k.NrDowodu));
                               r.NIP00 = Klucz(k.NIP, NIPDoKlucza(k.NIP));
                               r.InnyDokument00 = Klucz(k.InnyDokument, k.InnyDokument);
                               ZmienUmowe(q, ID_Umowy, r);
                               return 0;
                           });
}

} // namespace kredana
