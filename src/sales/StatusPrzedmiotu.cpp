/*
 * Holds the status rules of an item: where a button press leads among open statuses, which cashier
 * rights each change needs and in what order, the confirmation question, the sale's own input
 * checks and which register buttons a status enables. The Prawa functions build ordered lists of
 * TSprawdzeniePraw. PierwszaOdmowa walks these lists and stops at the first check whose rights are
 * not all granted, so list order decides which refusal the cashier sees. ZmianaStatusuOtwartego
 * turns a pressed button into a TZmianaStatusu, and PytanieZmianyStatusu phrases it as a question.
 * Everything works on values alone, with no database access.
 */
#include "sales/StatusPrzedmiotu.h"

#include <algorithm>
#include <array>

namespace kredana {

namespace {

using S = TStatusPrzedmiotu;
using P = TPrawoKasjera;

// Refusal heads shared by the status change and forfeit checks, so the same operation gives the
// same message on each path.
const char* const kWykonanieAukcji = "Nie można wykonać aukcji.";
const char* const kWykonanieWystawy = "Nie można wykonać wystawy.";
const char* const kCofniecieAukcji = "Nie można cofnąć aukcji.";
const char* const kCofniecieWystawy = "Nie można cofnąć wystawy.";

// AukcjaWystawa counts as both on display and on auction, so it passes both tests.
bool NaWystawie(S s) {
    return s == S::Wystawa || s == S::AukcjaWystawa;
}
bool NaAukcji(S s) {
    return s == S::Aukcja || s == S::AukcjaWystawa;
}

// Leaving display, then auction: the checks every way off them asks.
void DodajOpuszczenie(std::vector<TSprawdzeniePraw>& w, S C, const char* wystawa, const char* aukcja) {
    // Display is checked before auction, so an item on both reports the display refusal first when
    // both rights are missing.
    if (NaWystawie(C)) {
        w.push_back({{P::CofniecieWystawy}, wystawa});
    }
    if (NaAukcji(C)) {
        w.push_back({{P::CofniecieAukcji}, aukcja});
    }
}

// The forfeits with their rights and refusals, done and undone.
struct TPrawaKonfiskaty {
    S Status;
    P Wykonanie;
    const char* NaglowekWykonania;
    P Cofniecie;
    const char* NaglowekCofniecia;
};
// Each forfeit status pairs the right to do it with the right to undo it; PrawaKonfPrzewlStraty
// picks the row whose Status equals the pressed R.
constexpr std::array<TPrawaKonfiskaty, 3> kKonfiskaty{{
    {S::Konfiskata, P::Konfiskata, "Nie można wykonać konfiskaty.", P::CofniecieKonfiskaty,
     "Nie można wykonać cofnięcia konfiskaty."},
    {S::PrzewlaszczenieZamkniete, P::PrzewlaszczenieZamknieta, "Nie można wykonać przewłaszczenia.",
     P::CofnieciePrzewlaszczeniaZamknieta, "Nie można wykonać cofnięcia przewłaszczenia."},
    {S::Strata, P::Strata, "Nie można wykonać straty.", P::CofniecieStraty,
     "Nie można wykonać cofnięcia straty."},
}};

} // namespace

bool CzyStatusOtwarty(TStatusPrzedmiotu s) {
    // Open means a database code from 1 to 7 inclusive, whatever order the enum members have.
    return StatusPrzedmiotuDoBazy(s) >= 1 && StatusPrzedmiotuDoBazy(s) <= 7;
}

std::optional<std::string> PierwszaOdmowa(const std::vector<TSprawdzeniePraw>& sprawdzenia,
                                          const TUprawnienia& u, bool TrybAdministratora) {
    for (const TSprawdzeniePraw& s : sprawdzenia) {
        // A check passes only when every listed right is allowed; an empty right list passes,
        // since all_of over nothing is true.
        const bool dozwolone = std::all_of(s.Prawa.begin(), s.Prawa.end(), [&](TPrawoKasjera p) {
            return CzyDozwolone(u, TrybAdministratora, p);
        });
        if (!dozwolone) {
            // Checks are tried in list order, and only the first refusal's head is returned.
            return s.Naglowek;
        }
    }
    return std::nullopt;
}

TZmianaStatusu ZmianaStatusuOtwartego(TStatusPrzedmiotu C, TStatusPrzedmiotu R) {
    // Pressing the other one of display and auction combines the two.
    if ((C == S::Wystawa && R == S::Aukcja) || (C == S::Aukcja && R == S::Wystawa)) {
        return {S::AukcjaWystawa};
    }
    // Pressing the status an item already has, when it is only on display or only on auction,
    // sends it back to Sejf and flags which undo happened.
    if (C == S::Wystawa && R == S::Wystawa) {
        return {S::Sejf, true, false};
    }
    if (C == S::Aukcja && R == S::Aukcja) {
        return {S::Sejf, false, true};
    }
    // From AukcjaWystawa, pressing one of the two removes just that one; e.g. pressing Wystawa
    // leaves Aukcja with CofniecieWystawy set.
    if (C == S::AukcjaWystawa && R == S::Wystawa) {
        return {S::Aukcja, true, false};
    }
    if (C == S::AukcjaWystawa && R == S::Aukcja) {
        return {S::Wystawa, false, true};
    }
    // Any other pair moves straight to the pressed status with no undo flags, including Sejf
    // pressed on a Sejf item.
    return {R};
}

std::vector<TSprawdzeniePraw> PrawaZmianyStatusu(TStatusPrzedmiotu C, TStatusPrzedmiotu N) {
    std::vector<TSprawdzeniePraw> w;
    // What is taken away.
    if (C == S::Wystawa && N == S::AukcjaWystawa) {
        w.push_back({{P::Aukcja}, kWykonanieAukcji});
    } else if (C == S::Aukcja && N == S::AukcjaWystawa) {
        w.push_back({{P::Wystawa}, kWykonanieWystawy});
    } else if (C == S::AukcjaWystawa && N == S::Wystawa) {
        w.push_back({{P::CofniecieAukcji}, kCofniecieAukcji});
    } else if (C == S::AukcjaWystawa && N == S::Aukcja) {
        w.push_back({{P::CofniecieWystawy}, kCofniecieWystawy});
    } else if (C == S::Wystawa) {
        w.push_back({{P::CofniecieWystawy}, kCofniecieWystawy});
    } else if (C == S::Aukcja) {
        w.push_back({{P::CofniecieAukcji}, kCofniecieAukcji});
    } else if (C == S::AukcjaWystawa) {
        w.push_back({{P::CofniecieAukcji, P::CofniecieWystawy}, "Nie można cofnąć aukcji i wystawy."});
    }
    // What is added.
    if (N == S::Wystawa && C != S::Wystawa) {
        w.push_back({{P::Wystawa}, kWykonanieWystawy});
    } else if (N == S::Aukcja && C != S::Aukcja) {
        w.push_back({{P::Aukcja}, kWykonanieAukcji});
    } else if (N == S::AukcjaWystawa && C != S::AukcjaWystawa) {
        w.push_back({{P::Wystawa, P::Aukcja}, "Nie można wykonać aukcji i wystawy."});
    }
    return w;
}

std::string PytanieZmianyStatusu(const TZmianaStatusu& z) {
    // The undo flags win over the new status, display before auction, so no status name is asked
    // about then.
    if (z.CofniecieWystawy) {
        return "Czy cofnąć wystawę ?";
    }
    if (z.CofniecieAukcji) {
        return "Czy cofnąć aukcję ?";
    }
    // A status without a listed name leaves the question ending at the colon.
    const char* nazwa = "";
    switch (z.Nowy) {
    case S::Sejf:
        nazwa = " Sejf ?";
        break;
    case S::Wystawa:
        nazwa = " Wystawa ?";
        break;
    case S::Aukcja:
        nazwa = " Aukcja ?";
        break;
    case S::AukcjaWystawa:
        nazwa = " Aukcja, Wystawa ?";
        break;
    case S::OznaczonyJakoSprzedany:
        nazwa = " Oznaczony jako sprzedany ?";
        break;
    case S::Zlom:
        nazwa = " Złom ?";
        break;
    default:
        break;
    }
    return std::string("Czy zmienić status przedmiotu na:") + nazwa;
}

std::vector<TSprawdzeniePraw> PrawaKonfPrzewlStraty(TStatusPrzedmiotu C, TStatusPrzedmiotu R) {
    std::vector<TSprawdzeniePraw> w;
    for (const TPrawaKonfiskaty& k : kKonfiskaty) {
        // Only the forfeit matching R contributes; an R outside the three yields an empty list,
        // which PierwszaOdmowa passes.
        if (k.Status != R) {
            continue;
        }
        // Pressing the forfeit an item already has is its undo, and only the undo right is needed.
        if (C == R) {
            w.push_back({{k.Cofniecie}, k.NaglowekCofniecia});
        } else if (CzyStatusOtwarty(C)) {
            DodajOpuszczenie(w, C, kCofniecieWystawy, kCofniecieAukcji);
            w.push_back({{k.Wykonanie}, k.NaglowekWykonania});
        }
    }
    return w;
}

std::vector<TSprawdzeniePraw> PrawaUsunieciaPrzedmiotu(TStatusPrzedmiotu C) {
    std::vector<TSprawdzeniePraw> w;
    // Only an item on display or auction needs a right; any other status gives an empty list.
    DodajOpuszczenie(w, C,
                     "Nie można usunąć przedmiotu.\r\nPowód: Zalogowany kasjer nie posiada uprawnień do "
                     "cofnięcia wystawy.",
                     "Nie można usunąć przedmiotu.\r\nPowód: Zalogowany kasjer nie posiada uprawnień do "
                     "cofnięcia aukcji.");
    return w;
}

std::optional<std::string> SprawdzSprzedazPrzedmiotu(TKwota S, const std::string& nazwaParagonu,
                                                     bool drukarkaFiskalna) {
    // -1 marks an amount that does not read and is tested before the zero and negative cases.
    if (S == -1) {
        return "Kwota sprzedaży jest niezdefiniowana.";
    }
    if (S == 0) {
        return "Kwota sprzedaży musi być większa od 0,00 zł.";
    }
    // Any other negative amount stops the sale silently with an empty message.
    if (S < 0) {
        return std::string();
    }
    // With a fiscal printer the receipt name must hold some character other than space, tab, CR or
    // LF; without one, any name passes.
    if (drukarkaFiskalna && nazwaParagonu.find_first_not_of(" \t\r\n") == std::string::npos) {
        return "Nazwa przedmiotu na paragonie fiskalnym nie może być pusta.";
    }
    return std::nullopt;
}

bool TPrzyciskiPrzedmiotu::CzyWlaczony(TPrzyciskPrzedmiotu p) const {
    return std::find(Wlaczone.begin(), Wlaczone.end(), p) != Wlaczone.end();
}

std::optional<TPrzyciskiPrzedmiotu> PrzyciskiPrzedmiotu(TStatusPrzedmiotu s) {
    using B = TPrzyciskPrzedmiotu;
    TPrzyciskiPrzedmiotu p;
    // Every open status gets the same eight buttons, then Sejf, Zlom and OznaczSprzedany unless
    // that is already its status.
    if (CzyStatusOtwarty(s)) {
        p.Wlaczone = {B::Edycja, B::Usuniecie,       B::SprzedazVATMarza, B::Wystawa,
                      B::Aukcja, B::Przewlaszczenie, B::Konfiskata,       B::Strata};
        if (s != S::Sejf) {
            p.Wlaczone.push_back(B::Sejf);
        }
        if (s != S::Zlom) {
            p.Wlaczone.push_back(B::Zlom);
        }
        if (s != S::OznaczonyJakoSprzedany) {
            p.Wlaczone.push_back(B::OznaczSprzedany);
        }
        // While the item is on display or auction, those buttons carry undo captions;
        // AukcjaWystawa relabels both.
        if (NaWystawie(s)) {
            p.Wystawa = "Cofn. wystawy";
        }
        if (NaAukcji(s)) {
            p.Aukcja = "Cofn. aukcji";
        }
        return p;
    }
    // A final status enables editing and printing the confirmation; a forfeit adds its own button
    // captioned as its undo, while a sale adds return and invoice.
    switch (s) {
    case S::SprzedazVATMarza:
        p.Wlaczone = {B::Edycja, B::Zwrot, B::Faktura, B::WydrukPotwierdzenia};
        return p;
    case S::Konfiskata:
        p.Wlaczone = {B::Edycja, B::WydrukPotwierdzenia, B::Konfiskata};
        p.Konfiskata = "Cofn. konfiskaty";
        return p;
    case S::PrzewlaszczenieZamkniete:
        p.Wlaczone = {B::Edycja, B::WydrukPotwierdzenia, B::Przewlaszczenie};
        p.Przewlaszczenie = "Cofnięcie przewłaszczenia";
        return p;
    case S::Strata:
        p.Wlaczone = {B::Edycja, B::WydrukPotwierdzenia, B::Strata};
        p.Strata = "Cofn. straty";
        return p;
    // Any status neither open nor one of the four above gives no button set.
    default:
        return std::nullopt;
    }
}

} // namespace kredana
