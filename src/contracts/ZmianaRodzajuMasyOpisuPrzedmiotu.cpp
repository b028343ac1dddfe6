/*
 * Supports the window that edits a contract's pledged item: its heading, change detection,
 * loading, and saving the kind, mass and description. WczytajUmoweZmianyPrzedmiotu fills the umowa
 * that CzyZmienionoPrzedmiot later compares the fields with, so loading must come first. Both the
 * load and the save run through WykonajOperacje, which turns a thrown TNiepowodzenie into the
 * returned code and komunikat. The save writes the contract row and reads back the print data in
 * the same transaction, so a change and its printout succeed or fail together.
 */
#include "contracts/ZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "contracts/TabelaUmow.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/Ladowanie.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "printing/DaneWydrukuUmowy.h"

namespace kredana {

namespace {

// These tags are passed to WykonajOperacje as the name of each operation.
constexpr const char* kTagWczytaj = "TZmianaRodzajuMasyOpisuPrzedmiotuForm.Wczytaj 1";
constexpr const char* kTagZapisz = "TZmianaRodzajuMasyOpisuPrzedmiotuForm.Zapisz 1";

} // namespace

std::string NaglowekZmianyPrzedmiotu(const TUmowa& umowa) {
    switch (umowa.TypUmowy) {
    case TTypUmowy::KupnoOdkup:
        return umowa.NumerRokTekst + "  -  KUPNO-ODKUP";
    case TTypUmowy::Przechowanie:
        return umowa.NumerRokTekst + "  -  PRZECHOWANIE";
    // Any other contract type shows only its number.
    default:
        return umowa.NumerRokTekst;
    }
}

bool CzyZmienionoPrzedmiot(const TUmowa& umowa, const TPrzedmiotUmowy& przedmiot) {
    // Kinds are compared through their list entry, so two stored kinds that map to the same entry
    // count as unchanged.
    if (RodzajPrzedmiotuNaListe(przedmiot.Rodzaj) != RodzajPrzedmiotuNaListe(umowa.RodzajPrzedmiotu) ||
        przedmiot.Masa != umowa.Masa) {
        return true;
    }
    // Stored lines are compared as they are; only the typed lines are trimmed.
    const TLinieOpisu zapisane{umowa.OpisLinia1, umowa.OpisLinia2, umowa.OpisLinia3, umowa.OpisLinia4};
    for (std::size_t i = 0; i < zapisane.size(); ++i) {
        // Both sides are TLinieOpisu, so the same index is valid in Linie.
        if (PrzytnijPrawo(przedmiot.Linie[i]) != zapisane[i]) {
            return true;
        }
    }
    return false;
}

int WczytajUmoweZmianyPrzedmiotu(TBaza& baza, std::int32_t ID_Umowy, int dzis,
                                 const TDyrektywyPunktu& dyrektywy, TUmowa& umowa, bool& przewijanieBezCTRL,
                                 std::string& komunikat) {
    // The contract is cleared first, so a failed load leaves no data from an earlier contract in
    // umowa.
    WyczyscUmowe(umowa);
    const int wynik =
        WykonajOperacje(baza, kTagWczytaj, TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
            if (ID_Umowy <= 0) {
                // Nothing to load: the program ends without a message.
                throw TNiepowodzenie{-1, "", true};
            }
            if (!OdczytajUmowe(q, ID_Umowy, false, dzis, dyrektywy, umowa)) {
                // OdczytajUmowe returns false for a missing row too, which makes it a failure.
                throw TNiepowodzenie{};
            }
        });
    // A code of -1 or -2 from the operation is passed up as it is, and the switch is not read.
    if (wynik != 0) {
        return wynik;
    }
    // The switch's loader reports its own failure.
    if (WczytajPrzewijanieBezCTRL(baza, przewijanieBezCTRL, komunikat) != 1) {
        return -1;
    }
    return 0;
}

int ZapiszZmianePrzedmiotu(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                           const TDyrektywyPunktu& dyrektywy, std::int32_t ID_Umowy,
                           const TPrzedmiotUmowy& przedmiot, TWydrukZmianyPrzedmiotu& wydruk,
                           std::string& komunikat) {
    komunikat.clear();
    // This check runs before any transaction, so -2 means nothing was started.
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return -2;
    }
    const std::string opis = ZlaczOpis(przedmiot.Linie);
    return WykonajOperacje(baza, kTagZapisz, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
        TWierszUmowy r;
        r.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(przedmiot.Rodzaj);
        r.Opis = opis;
        // Any negative mass is stored as -1; for example, -5 becomes -1.
        r.Masa = przedmiot.Masa >= 0 ? przedmiot.Masa : -1;
        // An empty description gets an empty sort key rather than a key computed from nothing.
        r.Opis00 = opis.empty() ? std::string() : KluczSortowania(opis);
        // Exactly one row must change. Zero rows, for example a missing contract, fails the whole
        // transaction.
        if (ZmienUmowe(q, ID_Umowy, r) != 1) {
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        q.Wyczysc();
        // Read inside the transaction: a change is committed only with all
        // that printing it takes.
        std::string blad;
        const int odczyt = WczytajUmoweDoWydruku(baza, konfiguracja, ID_Umowy, dyrektywy, wydruk.Umowa,
                                                 wydruk.Punkt, wydruk.ClientSide, blad);
        // A -2 from the print read is shown as the cannot-change message. Other failures carry the
        // read's own message.
        if (odczyt == -2) {
            throw TNiepowodzenie{-1, kKomunikatNieMoznaZmienic};
        }
        if (odczyt != 0) {
            throw TNiepowodzenie{-1, blad, blad.empty()};
        }
    });
}

} // namespace kredana
