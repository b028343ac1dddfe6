/*
 * Writes a redemption event inside one transaction that WykonajOperacje runs. ZapiszOdbior picks a
 * path from z.ID_Zdarzenia. An edit updates the event row and the contract's comment and warning
 * mark, then swaps the event's old cash-book booking for a new one. A new event first gets a time
 * stamp, then ZapiszNowyOdbior inserts it, records the cashier, closes the contract through
 * zamknij and books the day. Both paths then read the confirmation copies from Stale. Every
 * failure is thrown as TNiepowodzenie, which WykonajOperacje turns into the result code and
 * message.
 */
#include "events/OdbiorZapis.h"

#include "cash/KsiegowanieBilansu.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZapisZdarzenia.h"
#include "core/ZapiszBlad.h"

namespace kredana {

namespace {

// Appended to the cash-book message. The leading CRLF puts it on a line of its own.
constexpr const char* kNieZapisano = "\r\nZdarzenie nie zostało zapisane.";

// Both the insert and the edit store the discount reason through this helper, so it is trimmed the
// same way in each.
std::string Powod(const TZapisOdbioru& z) {
    return std::string(Przytnij(z.RabatOpis));
}

// The stored (scrambled) name of the logged-in cashier goes with the event.
void ZapiszKasjera(TZapytanie& q, std::int32_t ID_Zdarzenia, std::int32_t ID_Kasjera) {
    // An id below 1 means no cashier. The event then keeps the ID_Kasjera 0 that ZapiszNowyOdbior
    // stored.
    if (ID_Kasjera < 1) {
        return;
    }
    q.Wyczysc();
    // The subquery copies the cashier's stored name from Kasjerzy. In SQL, an id with no matching
    // row sets the column to NULL.
    q.Dodaj("UPDATE Zdarzenia SET")
        .Dodaj("Kasjer=(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer))");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")");
    q.Ustaw("par_ID_Kasjera_Kasjer", ID_Kasjera);
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Wykonaj();
    q.Wyczysc();
}

// Only the amounts, the discount and the card flag change. Data and Wartosc keep their stored
// values, which is why ZapiszOdbior builds the new booking from the edited event's own day and
// value.
void ZmienZdarzenie(TZapytanie& q, const TZapisOdbioru& z) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("KwotaPobrana=:par_KwotaPobrana,").Dodaj("Oplaty=:par_Oplaty,");
    q.Dodaj("Rabat=:par_Rabat,").Dodaj("RabatOpis=:par_RabatOpis,").Dodaj("PlatnoscKarta=:par_PlatnoscKarta");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")");
    q.Ustaw("par_KwotaPobrana", z.KwotaPobrana);
    q.Ustaw("par_Oplaty", z.Oplaty);
    q.Ustaw("par_Rabat", z.Rabat);
    q.Ustaw("par_RabatOpis", Powod(z));
    q.Ustaw("par_PlatnoscKarta", z.Karta ? 1 : 0);
    q.Ustaw("par_ID_Zdarzenia", z.ID_Zdarzenia);
    q.Wykonaj();
    q.Wyczysc();
}

void ZapiszKomentarzIUwage(TZapytanie& q, const TZapisOdbioru& z) {
    // When the comment flag is off, an empty text and an empty sort key are stored, so any earlier
    // comment is cleared.
    const std::string opis = z.Komentarz ? std::string(Przytnij(z.KomentarzOpis)) : std::string();
    q.Wyczysc();
    q.Dodaj("UPDATE Umowy SET").Dodaj("Komentarz=:par_Komentarz,").Dodaj("KomentarzOpis=:par_KomentarzOpis,");
    q.Dodaj("KomentarzOpis00=:par_KomentarzOpis00,").Dodaj("Uwaga=:par_Uwaga");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    q.Ustaw("par_Komentarz", z.Komentarz ? 1 : 0);
    q.Ustaw("par_KomentarzOpis", opis);
    q.Ustaw("par_KomentarzOpis00", opis.empty() ? std::string() : KluczSortowania(opis));
    q.Ustaw("par_Uwaga", z.Uwaga ? 1 : 0);
    q.Ustaw("par_ID_Umowy", z.ID_Umowy);
    q.Wykonaj();
    q.Wyczysc();
}

} // namespace

// A discount above 0 sets the mark at once. Otherwise other marked events keep it, and the edited
// event is skipped so that its old mark does not. Example: the edited event had Uwaga, the
// discount is now 0 and no other event is marked, so the result is false.
bool UwagaPoEdycjiOdbioru(const TListaZdarzen& zdarzenia, std::int32_t ID_Zdarzenia, TKwota rabat) {
    if (rabat > 0) {
        return true;
    }
    for (const TZdarzenieUmowa& z : zdarzenia) {
        if (z.ID_Zdarzenia != ID_Zdarzenia && z.Uwaga) {
            return true;
        }
    }
    return false;
}

// Nothing is committed here. ZapiszOdbior turns a return of 1 or -1 into a throw, so the rows
// written earlier in the transaction are not kept.
int ZapiszNowyOdbior(TZapytanie& q, const TZapisOdbioru& z, const TZamkniecieUmowy& zamknij,
                     std::int32_t& ID_Zdarzenia, std::string& komunikat) {
    TNoweZdarzenie n;
    n.ID_Umowy = z.ID_Umowy;
    n.DataCzas = z.DataCzas;
    n.Data = z.Data;
    n.KPKW = TKPKW::KP;
    n.RodzajZdarzenia = TRodzajZdarzenia::Odbior;
    n.Wartosc = z.Wartosc;
    n.Dodatkowe = {
        {"KwotaPobrana", z.KwotaPobrana},
        {"RodzajPrzedmiotu", static_cast<std::int64_t>(RodzajPrzedmiotuDoBazy(z.RodzajPrzedmiotu))},
        {"Masa", z.Masa},
        {"Oplaty", z.Oplaty},
        {"Rabat", z.Rabat},
        {"RabatOpis", Powod(z)}};
    if (z.Karta) {
        n.Dodatkowe.push_back({"PlatnoscKarta", std::int64_t{1}});
    }
    // Any id of 0 or less is stored as 0.
    n.Dodatkowe.push_back({"ID_Kasjera", static_cast<std::int64_t>(z.ID_Kasjera >= 1 ? z.ID_Kasjera : 0)});
    n.Dodatkowe.push_back({"Opis", z.Opis});
    n.Dodatkowe.push_back({"VATProcent", std::int64_t{23'000'000}});
    // ZapiszKasjera needs the new id, so the insert must come first.
    ID_Zdarzenia = ZapiszZdarzenie(q, n);
    ZapiszKasjera(q, ID_Zdarzenia, z.ID_Kasjera);
    if (!zamknij(q, z.ID_Umowy)) {
        return -1;
    }
    if (!ZaksiegujWBilansie(q, KsiegowanieOdbioru(z.Data, z.Wartosc, z.Oplaty, z.KwotaPobrana, z.Karta))) {
        komunikat = KomunikatBrakuDniaBilansu(z.Data) + kNieZapisano;
        return 1;
    }
    return 0;
}

// Only the first Stale row is read. Example: a stored 3 gives 0, and a missing row gives -1, which
// ZapiszOdbior treats as a failure.
int KopiePotwierdzeniaOdbioru(TZapytanie& q) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("WydrukPotwierdzeniaOdbioru").Dodaj("FROM Stale").Dodaj("LIMIT 1");
    q.Otworz();
    if (q.Eof()) {
        q.Wyczysc();
        return -1;
    }
    const std::int64_t kopie = q.Pole("WydrukPotwierdzeniaOdbioru").JakoInt();
    q.Wyczysc();
    return kopie == 1 || kopie == 2 ? static_cast<int>(kopie) : 0;
}

TWynikZapisuOdbioru ZapiszOdbior(TBaza& baza, const TZapisOdbioru& z, const TZdarzenieUmowa* edytowane,
                                 const TZamkniecieUmowy& zamknij,
                                 const std::function<bool()>& odswiezIloscUmow, int dzis, double chwila,
                                 const TLosuj& losuj, std::string_view funkcja) {
    TWynikZapisuOdbioru wynik;
    // The two structs stay separate because a failure returns wynik, with its code and message,
    // while a success returns zapis, whose wynik is still 0.
    TWynikZapisuOdbioru zapis;
    wynik.wynik = WykonajOperacje(baza, funkcja, TRodzajOperacji::Zapis, wynik.komunikat, [&](TZapytanie& q) {
        const bool edycja = z.ID_Zdarzenia > 0;
        if (edycja) {
            // Without the loaded event, the old booking cannot be reversed. The call stops here
            // rather than booking the redemption twice.
            if (edytowane == nullptr) {
                ZapiszBlad("Brak edytowanego zdarzenia na liście zdarzeń umowy.", "", funkcja);
                throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
            }
            ZmienZdarzenie(q, z);
            ZapiszKomentarzIUwage(q, z);
            // stare rebuilds the booking the event made when it was saved. nowe keeps that day and
            // value but applies the new fee, amount taken and card flag.
            const TKsiegowanieBilansu stare =
                KsiegowanieOdbioru(edytowane->Data, edytowane->Wartosc, edytowane->Oplaty,
                                   edytowane->KwotaPobrana, edytowane->PlatnoscKarta);
            const TKsiegowanieBilansu nowe =
                KsiegowanieOdbioru(edytowane->Data, edytowane->Wartosc, z.Oplaty, z.KwotaPobrana, z.Karta);
            if (!ZmienKsiegowanie(q, stare, nowe)) {
                throw TNiepowodzenie{1, KomunikatBrakuDniaBilansu(edytowane->Data) + kNieZapisano};
            }
            zapis.ID_Zdarzenia = z.ID_Zdarzenia;
        } else {
            std::string komunikat;
            // z is const, and the time stamp is computed inside the transaction, so a copy carries
            // it.
            TZapisOdbioru nowy = z;
            nowy.DataCzas = CzasNowegoZdarzenia(q, z.Data, dzis, chwila, losuj);
            const int w = ZapiszNowyOdbior(q, nowy, zamknij, zapis.ID_Zdarzenia, komunikat);
            if (w != 0) {
                // A -1 means the contract could not be recomputed and gets the generic message. A
                // 1 carries the cash-book message.
                throw TNiepowodzenie{w, w == -1 ? std::string(kKomunikatNieMoznaZmienic) : komunikat};
            }
        }
        zapis.Kopie = KopiePotwierdzeniaOdbioru(q);
        if (zapis.Kopie < 0) {
            ZapiszBlad("Brak ustawień w tabeli Stale.", "", funkcja);
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        // Guards against a new event that came back without an id.
        if (zapis.ID_Zdarzenia < 1) {
            ZapiszBlad("Brak nowego zdarzenia po zapisie.", "", funkcja);
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        // Only a new event changes the contract counts. The callback reports its own failure, so
        // the throw carries an empty message with its third field set.
        if (!edycja && odswiezIloscUmow && !odswiezIloscUmow()) {
            throw TNiepowodzenie{-1, {}, true};
        }
    });
    if (wynik.wynik == 0) {
        return zapis;
    }
    return wynik;
}

} // namespace kredana
