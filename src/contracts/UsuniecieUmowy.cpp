/*
 * Checks and carries out the deletion of one contract. SprawdzUmowe and UsunUmowe both run
 * SprawdzUmoweWZapytaniu inside a read operation to learn three things about the contract: whether
 * it is the newest, whether it has events besides its grant, and whether it appears on an invoice.
 * OdmowaUsunieciaUmowy turns those answers, the contract and the cashier's rights into a
 * permission or a refusal. UsunUmowe then asks for confirmation and a reason through the
 * TRozmowaUsuwania callbacks. In a separate write operation it reverses every cash posting and the
 * grant, writes an audit row, and removes the contract's rows.
 */
#include "contracts/UsuniecieUmowy.h"

#include "cash/KsiegowanieBilansu.h"
#include "contracts/TabelaUmow.h"
#include "contracts/UsuniecieZdarzenReguly.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaSprzedazyCzesciowej.h"
#include "core/TabelaSprzedazyKonfiskaty.h"
#include "core/TabelaUstawien.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "core/Uprawnienia.h"
#include "core/ZapisZdarzenia.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace kredana {

namespace {

// Tags handed to WykonajOperacje. The check inside UsunUmowe also runs under kTagSprawdz, so both
// checks carry the same tag.
constexpr std::string_view kTagSprawdz = "TKredanaMainForm.SprawdzUmowe 1";
constexpr std::string_view kTagUsun = "TKredanaMainForm.UsunUmowe 1";
// Appended after a line break to the missing-balance-day message that Zaksieguj throws.
constexpr const char* kUmowaNieUsunieta = "\r\nUmowa nie została usunięta.";

// Replaces the query text. It clears q first so that no line of a previous statement stays in
// front, then adds the lines in the given order.
void Linie(TZapytanie& q, std::initializer_list<std::string_view> linie) {
    q.Wyczysc();
    for (std::string_view linia : linie) {
        q.Dodaj(linia);
    }
}

// A count read as text: a whole number of 0 or more, else the read fails.
std::int64_t Liczba(const TZapytanie& q, std::string_view kolumna) {
    // A failed parse throws a default TNiepowodzenie, which aborts the whole surrounding operation
    // rather than returning a fallback value.
    const std::optional<std::int64_t> n = TPole(q.Pole(kolumna).JakoTekst()).JakoLiczba();
    if (!n || *n < 0) {
        throw TNiepowodzenie{};
    }
    return *n;
}

// Fills stan from two queries and returns 0 only when both rows are read. Ostatnia compares
// against MAX(ID_Umowy). For example, with contracts 1 to 40, ID 40 gives true and ID 39 gives
// false. This function does not check that the contract itself exists.
int SprawdzUmoweWZapytaniu(TZapytanie& q, std::int32_t ID_Umowy, TStanUsunieciaUmowy& stan) {
    Linie(q, {"SELECT", "IFNULL(MAX(ID_Umowy), 0) AS MAX_ID_Umowy", "FROM Umowy"});
    q.Otworz();
    const std::int64_t maks = q.Eof() ? 0 : Liczba(q, "MAX_ID_Umowy");
    // IFNULL turns an empty Umowy table into 0. A maximum of 0 or less is treated as a failure,
    // not as "not the newest".
    if (maks <= 0) {
        throw TNiepowodzenie{};
    }
    stan.Ostatnia = ID_Umowy == maks;
    // Both counts come back in a single row. The first counts events in Zdarzenia that are not of
    // the NowaUmowa kind. The second counts rows in ZdarzeniaUmowy with an ID_Faktury greater than
    // the bound parameter, which is set to 0 below.
    Linie(q, {"SELECT",
              "(SELECT COUNT(1) FROM Zdarzenia WHERE ((ID_Umowy=:par_ID_Umowy_Zdarzenia) AND "
              "(RodzajZdarzenia<>:par_RodzajZdarzenia_Zdarzenia))) AS IloscZdarzen,",
              "(SELECT COUNT(1) FROM ZdarzeniaUmowy WHERE ((ID_Umowy=:par_ID_Umowy_ZdarzeniaUmowy) AND "
              "(ID_Faktury>:par_ID_Faktury_ZdarzeniaUmowy))) AS IloscFaktur"});
    q.Ustaw("par_ID_Umowy_Zdarzenia", ID_Umowy);
    q.Ustaw("par_RodzajZdarzenia_Zdarzenia", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa));
    q.Ustaw("par_ID_Umowy_ZdarzeniaUmowy", ID_Umowy);
    q.Ustaw("par_ID_Faktury_ZdarzeniaUmowy", 0);
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{};
    }
    stan.MaZdarzenia = Liczba(q, "IloscZdarzen") > 0;
    stan.NaFakturze = Liczba(q, "IloscFaktur") > 0;
    // Leaves q empty, so the next statement in the same operation starts from clean text.
    q.Wyczysc();
    return 0;
}

// Reads the contract's events of the six listed kinds, keeping the order the query returns them.
// Only the fields that KsiegowanieZdarzenia needs are filled; the rest keep their defaults.
TListaZdarzen CzytajZdarzeniaKasowe(TZapytanie& q, std::int32_t ID_Umowy) {
    Linie(q, {"SELECT", "Data,", "RodzajZdarzenia,", "Wartosc,", "KwotaPobrana,", "Oplaty,", "PlatnoscKarta",
              "FROM ZdarzeniaUmowy", "WHERE", "(", "(ID_Umowy=:par_ID_Umowy)",
              "AND (RodzajZdarzenia IN (:par_RodzajZdarzenia_Odbior, :par_RodzajZdarzenia_Przedluzenie, "
              ":par_RodzajZdarzenia_SprzedazVATMarza, :par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa, "
              ":par_RodzajZdarzenia_Zwrot, :par_RodzajZdarzenia_ZwrotCzesciowa))",
              ")"});
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    using R = TRodzajZdarzenia;
    q.Ustaw("par_RodzajZdarzenia_Odbior", RodzajZdarzeniaDoBazy(R::Odbior));
    q.Ustaw("par_RodzajZdarzenia_Przedluzenie", RodzajZdarzeniaDoBazy(R::Przedluzenie));
    q.Ustaw("par_RodzajZdarzenia_SprzedazVATMarza", RodzajZdarzeniaDoBazy(R::SprzedazVATMarza));
    q.Ustaw("par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa",
            RodzajZdarzeniaDoBazy(R::SprzedazVATMarzaCzesciowa));
    q.Ustaw("par_RodzajZdarzenia_Zwrot", RodzajZdarzeniaDoBazy(R::Zwrot));
    q.Ustaw("par_RodzajZdarzenia_ZwrotCzesciowa", RodzajZdarzeniaDoBazy(R::ZwrotCzesciowa));
    TListaZdarzen lista;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        TZdarzenieUmowa z;
        z.Data = static_cast<int>(q.Pole("Data").JakoInt());
        z.RodzajZdarzenia = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
        z.Wartosc = q.Pole("Wartosc").JakoInt();
        z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
        z.Oplaty = q.Pole("Oplaty").JakoInt();
        // The column holds an integer, and only 1 counts as a card payment.
        z.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
        lista.push_back(z);
    }
    q.Wyczysc();
    return lista;
}

// When ZaksiegujWBilansie refuses, this throws code 1 with the message for the posting's day plus
// kUmowaNieUsunieta. Code 1 is the result UsunUmowe answers with Ostrzez instead of Blad.
void Zaksieguj(TZapytanie& q, const TKsiegowanieBilansu& k) {
    if (!ZaksiegujWBilansie(q, k)) {
        throw TNiepowodzenie{1, KomunikatBrakuDniaBilansu(k.Data) + kUmowaNieUsunieta};
    }
}

// The logged-in cashier's name, or PustaWartosc.
std::string NazwaKasjera(TZapytanie& q, std::int32_t ZalogowanyKasjer) {
    std::string nazwa;
    // A value of 0 or less means no cashier is logged in, so the query is skipped and the fallback
    // is returned.
    if (ZalogowanyKasjer > 0) {
        Linie(q, {"SELECT", "Kasjer", "FROM Kasjerzy", "WHERE", "(", "(ID_Kasjera=:par_ID_Kasjera)", ")",
                  "LIMIT 1"});
        q.Ustaw("par_ID_Kasjera", ZalogowanyKasjer);
        q.Otworz();
        if (!q.Eof() && !q.Pole("Kasjer").CzyNull()) {
            const std::string zapisana = q.Pole("Kasjer").JakoTekst();
            // A stored name that is blank after trimming counts as absent. The return line repeats
            // the check on the decoded text.
            if (!Przytnij(zapisana).empty()) {
                nazwa = OdkodujZBazy(zapisana);
            }
        }
        q.Wyczysc();
    }
    return Przytnij(nazwa).empty() ? std::string(kPustaWartosc) : nazwa;
}

std::string OpisWJednejLinii(const TUmowa& u) {
    std::string opis = u.OpisLinia1;
    for (const std::string* linia : {&u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
        opis += ' ';
        opis += PrzytnijPrawo(*linia);
    }
    return std::string(Przytnij(opis));
}

// Fills SET1 to SET7 in this order: deletion time, number/type/date/amount summary, NazwiskoImie,
// one-line description, reason, TAK or NIE for the newest contract, and cashier. Each value is
// encoded with ZakodujDoBazy before WstawWierszUstawien2 stores the row.
void ZapiszWierszSladu(TZapytanie& q, const TUmowa& u, double chwila, const std::string& powod, bool ostatnia,
                       const std::string& kasjer) {
    // chwila is taken by UsunUmowe after the reason was given and before the write operation
    // began.
    const TDataCzas teraz = DataCzasZLiczby(chwila);
    TWierszUstawien w;
    w.SET1 = ZakodujDoBazy(DataCzasNaTekst(teraz.Dzien, teraz.Sekunda));
    w.SET2 = ZakodujDoBazy("Nr: " + u.NumerRokTekst + " - " + u.TypUmowyTekst +
                           ", Data udzielenia: " + u.DataCzasUdzieleniaTekst + ", Kwota: " + u.KwotaTekst);
    w.SET3 = ZakodujDoBazy(u.NazwiskoImie);
    w.SET4 = ZakodujDoBazy(OpisWJednejLinii(u));
    // An empty reason is logged as kPustaWartosc rather than as an empty field.
    w.SET5 = ZakodujDoBazy(powod.empty() ? std::string(kPustaWartosc) : powod);
    w.SET6 = ZakodujDoBazy(ostatnia ? "TAK" : "NIE");
    w.SET7 = ZakodujDoBazy(kasjer);
    WstawWierszUstawien2(q, w);
}

// Child rows are removed first (partial-sale rows, confiscation-sale rows, events), and the Umowy
// row last.
void UsunWierszeUmowy(TZapytanie& q, std::int32_t ID_Umowy) {
    UsunWierszeSprzedazyCzesciowej(q, {.ID_Umowy = ID_Umowy});
    UsunWierszeSprzedazyKonfiskaty(q, {.ID_Umowy = ID_Umowy});
    UsunZdarzeniaUmowy(q, ID_Umowy);
    UsunUmoweZTabeli(q, ID_Umowy);
    q.Wyczysc();
}

} // namespace

int SprawdzUmowe(TBaza& baza, std::int32_t ID_Umowy, TStanUsunieciaUmowy& stan, std::string& komunikat) {
    // Resets stan before the operation, so a read that fails or is skipped leaves every answer
    // false.
    stan = {};
    return WykonajOperacje(baza, kTagSprawdz, TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) { return SprawdzUmoweWZapytaniu(q, ID_Umowy, stan); });
}

// The checks run in order: invoice, then the fully eligible newest contract, then
// UsuwanieWszystkichUmow, then named reasons for the newest contract. Anything else gets the
// rights refusal.
TOdmowaUsunieciaUmowy OdmowaUsunieciaUmowy(const TUmowa& umowa, const TStanUsunieciaUmowy& stan,
                                           const TUprawnienia& uprawnienia, bool TrybAdministratora,
                                           int ZalogowanyKasjer, int dzis) {
    constexpr std::string_view kNieMozna = "Nie można usunąć umowy.";
    // With a negative ZalogowanyKasjer the refusal text is empty, and UsunUmowe then shows
    // nothing.
    const auto brakPraw = [ZalogowanyKasjer, kNieMozna] {
        return TOdmowaUsunieciaUmowy{
            true, ZalogowanyKasjer < 0 ? std::string() : KomunikatOdmowy(kNieMozna, ZalogowanyKasjer)};
    };
    const auto powod = [kNieMozna](std::string_view p) {
        return TOdmowaUsunieciaUmowy{true, std::string(kNieMozna) + "\r\n" + std::string(p)};
    };
    // This refusal comes before any rights check, so no right lets an invoiced contract be
    // deleted.
    if (stan.NaFakturze) {
        return {true, "Nie można usunąć umowy, ponieważ przedmioty z tej umowy były sprzedane na fakturę."};
    }
    const bool otwarta = umowa.Status == TStatusUmowy::Otwarta;
    const bool wszystkie =
        CzyDozwoloneBezLogowania(uprawnienia, TrybAdministratora, TPrawoKasjera::UsuwanieWszystkichUmow);
    // The only case open to the narrower right UsuniecieOstatniejUmowy. The contract must be the
    // newest, granted on dzis, have no events beyond the grant, not be in partial sale, and be
    // open.
    if (stan.Ostatnia && umowa.DataUdzielenia == dzis && !stan.MaZdarzenia && !umowa.SprzedazCzesciowa &&
        otwarta) {
        if (CzyDozwolone(uprawnienia, TrybAdministratora, TPrawoKasjera::UsuniecieOstatniejUmowy) ||
            CzyDozwolone(uprawnienia, TrybAdministratora, TPrawoKasjera::UsuwanieWszystkichUmow)) {
            return {};
        }
        return brakPraw();
    }
    // Outside that case, UsuwanieWszystkichUmow (checked through CzyDozwoloneBezLogowania) allows
    // any contract that passed the invoice check.
    if (wszystkie) {
        return {};
    }
    // For the newest contract, the first failing condition is named, checked in the order date,
    // events, partial sale, status. A contract that is not the newest only ever gets the rights
    // refusal.
    if (stan.Ostatnia) {
        if (umowa.DataUdzielenia < dzis) {
            return powod("Powód: Umowa nie była zawarta dzisiaj.");
        }
        if (stan.MaZdarzenia) {
            return powod("Powód: Umowa posiada zdarzenia.");
        }
        if (umowa.SprzedazCzesciowa) {
            return powod("Powód: Umowa jest w trybie sprzedaży częściowej.");
        }
        if (!otwarta) {
            return powod("Powód: Umowa jest zamknięta.");
        }
    }
    return brakPraw();
}

int UsunUmowe(TKontekstProgramu& kontekst, std::int32_t ID_Umowy, const TRozmowaUsuwania& rozmowa) {
    TBaza& baza = kontekst.Baza;
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // Shows only non-empty messages, and only when a Blad callback is set.
    const auto blad = [&rozmowa](const std::string& komunikat) {
        if (!komunikat.empty() && rozmowa.Blad) {
            rozmowa.Blad(komunikat);
        }
    };
    const int dzis = kontekst.Zegar.Dzisiaj();
    const TDyrektywyPunktu& dyrektywy = kontekst.Dyrektywy;

    // The rule the service window applies holds for every caller.
    TUmowa umowa;
    TStanUsunieciaUmowy stan;
    std::string komunikat;
    int wynik = WykonajOperacje(baza, kTagSprawdz, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        // A contract that cannot be read ends the operation with -1 and kKomunikatNieMoznaZmienic.
        // Blad then shows that message and UsunUmowe returns -1.
        if (!OdczytajUmowe(q, ID_Umowy, true, dzis, dyrektywy, umowa)) {
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        return SprawdzUmoweWZapytaniu(q, ID_Umowy, stan);
    });
    // -2 from the operation means the database is not available, and it is passed on unchanged.
    if (wynik == -2) {
        return -2;
    }
    if (wynik < 0) {
        blad(komunikat);
        return -1;
    }
    const TOdmowaUsunieciaUmowy odmowa =
        OdmowaUsunieciaUmowy(umowa, stan, kontekst.Uprawnienia, kontekst.TrybAdministratora,
                             kontekst.UstawieniaLokalne.ZalogowanyKasjer, dzis);
    if (odmowa.Odmowa) {
        if (!odmowa.Tekst.empty() && rozmowa.Informuj) {
            rozmowa.Informuj(odmowa.Tekst);
        }
        // A refusal returns -2 whether or not a text was shown.
        return -2;
    }

    // A missing Pytaj callback counts as the answer No, so nothing is deleted without an explicit
    // Yes.
    if (!rozmowa.Pytaj ||
        !rozmowa.Pytaj(
            "UWAGA: usunięcie umowy spowoduje:\r\n- usunięcie wszystkich zdarzeń związanych z umową,\r\n"
            "- aktualizację raportów,\r\n- aktualizację stanu kasy,\r\n- jeśli umowa nie jest ostatnia, "
            "to będzie przerwa w numeracji.\r\n\r\nCzy usunąć umowę ?")) {
        return -2;
    }
    // A missing PodajPowod callback, or a nullopt from it, means no reason was confirmed. An empty
    // string is a confirmed reason and is logged as kPustaWartosc.
    const std::optional<std::string> powod = rozmowa.PodajPowod ? rozmowa.PodajPowod() : std::nullopt;
    if (!powod) {
        return -2;
    }

    const double chwila = kontekst.Zegar.Teraz();
    wynik = WykonajOperacje(baza, kTagUsun, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) -> int {
        TUmowa u;
        // The contract is read again inside the write operation. From here u, not the umowa from
        // the check, supplies the amounts and the audit fields. stan still comes from the earlier
        // read.
        if (!OdczytajUmowe(q, ID_Umowy, true, dzis, dyrektywy, u)) {
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        // Each event's posting is reversed with Odwrotne; events for which KsiegowanieZdarzenia
        // yields nothing are skipped. A refused posting throws code 1 before any row is removed.
        for (const TZdarzenieUmowa& z : CzytajZdarzeniaKasowe(q, ID_Umowy)) {
            if (const std::optional<TKsiegowanieBilansu> k = KsiegowanieZdarzenia(z)) {
                Zaksieguj(q, Odwrotne(*k));
            }
        }
        // The grant posting, built from the contract's date and amount, is reversed after the
        // event postings.
        Zaksieguj(q, Odwrotne(KsiegowanieNowejUmowy(u.DataUdzielenia, u.Kwota)));
        const std::string kasjer = NazwaKasjera(q, kontekst.UstawieniaLokalne.ZalogowanyKasjer);
        ZapiszWierszSladu(q, u, chwila, *powod, stan.Ostatnia, kasjer);
        UsunWierszeUmowy(q, ID_Umowy);
        if (rozmowa.OdswiezIloscUmow && !rozmowa.OdswiezIloscUmow()) {
            // A false from the refresh callback throws code -1 with no message of its own, so the
            // operation fails and UsunUmowe returns -1.
            throw TNiepowodzenie{-1, {}, true};
        }
        return 0;
    });
    // Result 1 comes from a refused balance posting. It is shown as a warning and reported as -2,
    // nothing done.
    if (wynik == 1) {
        if (rozmowa.Ostrzez) {
            rozmowa.Ostrzez(komunikat);
        }
        return -2;
    }
    if (wynik < 0) {
        blad(komunikat);
        return -1;
    }
    if (rozmowa.Informuj) {
        rozmowa.Informuj("Umowa została usunięta pomyślnie.");
    }
    return 0;
}

} // namespace kredana
