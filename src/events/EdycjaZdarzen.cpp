/*
 * Decides, from the cashier's rights, what editing or showing an event opens, and reads from the
 * database the event those decisions are made on. The caller first reads the event with
 * WczytajZdarzenieDoEdycji, or its kind with WczytajRodzajZdarzenia. It then passes the result to
 * DecyzjaEdycji or DecyzjaPokazania, which return a window or a refusal text. Event kinds are
 * grouped by ranges of their database codes. The forfeit kinds map to cashier rights in the same
 * consecutive order, so both depend on how those codes and rights are numbered.
 */
#include "events/EdycjaZdarzen.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"

namespace kredana {

namespace {

constexpr const char* kBrakUprawnienEdycji =
    "Nie można edytować zdarzenia.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.";
constexpr const char* kBrakUprawnienOdroczenia =
    "Nie można edytować odroczenia umowy.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.";
constexpr const char* kNieDzisiaj =
    "Nie można edytować zdarzenia.\r\nPowód: Zdarzenie nie było w dniu dzisiejszym.";
constexpr const char* kPrzedmiotUsuniety =
    "Nie można edytować zdarzenia.\r\nPowód: Przedmiot został usunięty ze sprzedaży częściowej.";

// Tests the right's bit, from BitPrawa, against the cashier's rights mask.
bool Ma(const TUprawnienia& u, TPrawoKasjera prawo) {
    return (u.PrawaKasjera & BitPrawa(prawo)) != 0;
}

int Kod(TRodzajZdarzenia r) {
    return RodzajZdarzeniaDoBazy(r);
}

// Only these five kinds have an edit window. Any other kind in the term-and-sale range gets Brak,
// which DecyzjaEdycji then returns with no message, so nothing happens.
TOknoZdarzenia OknoEdycji(TRodzajZdarzenia r) {
    switch (r) {
    case TRodzajZdarzenia::Odbior:
        return TOknoZdarzenia::Odbior;
    case TRodzajZdarzenia::Przedluzenie:
        return TOknoZdarzenia::Przedluzenie;
    case TRodzajZdarzenia::Odroczenie:
        return TOknoZdarzenia::Odroczenie;
    case TRodzajZdarzenia::SprzedazVATMarza:
        return TOknoZdarzenia::SprzedazVATMarza;
    case TRodzajZdarzenia::SprzedazVATMarzaCzesciowa:
        return TOknoZdarzenia::SprzedazCzesciowaPrzedmiot;
    default:
        return TOknoZdarzenia::Brak;
    }
}

// The group is a range of database codes from Odbior to SprzedazVATMarzaCzesciowa inclusive, so
// any kind coded between them belongs here too.
bool CzyTerminSprzedaz(TRodzajZdarzenia r) {
    return Kod(r) >= Kod(TRodzajZdarzenia::Odbior) &&
           Kod(r) <= Kod(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa);
}

bool CzyZwrot(TRodzajZdarzenia r) {
    return r == TRodzajZdarzenia::Zwrot || r == TRodzajZdarzenia::ZwrotCzesciowa;
}

TDecyzjaZdarzenia Odmowa(const char* komunikat) {
    return {TOknoZdarzenia::Brak, komunikat};
}

} // namespace

bool CzyKonfPrzewlStrata(TRodzajZdarzenia r) {
    return Kod(r) >= Kod(TRodzajZdarzenia::Konfiskata) &&
           Kod(r) <= Kod(TRodzajZdarzenia::CofnieciePrzewlaszczeniaZamknieteCzesciowa);
}

TPrawoKasjera PrawoKonfPrzewlStraty(TRodzajZdarzenia r) {
    // Each operation and its partial-sale form share one right, in pairs from
    // the confiscation on.
    const int para = (Kod(r) - Kod(TRodzajZdarzenia::Konfiskata)) / 2;
    // Example: a kind whose code is Konfiskata's plus 3 gives para 1, the right one place after
    // Konfiskata's. Every call in this file comes after CzyKonfPrzewlStrata has held.
    return static_cast<TPrawoKasjera>(static_cast<int>(TPrawoKasjera::Konfiskata) + para);
}

int PoziomEdycjiZdarzen(const TUprawnienia& u, bool TrybAdministratora) {
    // The full right is checked first, so a cashier holding both rights gets 2, not 3.
    if (CzyDozwoloneBezLogowania(u, TrybAdministratora, TPrawoKasjera::EdycjaUsuwanieZdarzen)) {
        return 2;
    }
    return Ma(u, TPrawoKasjera::EdycjaUsuwanieOstatniegoZdarzenia) ? 3 : 0;
}

bool CzyMoznaEdytowacZdarzenia(const TUprawnienia& u, bool TrybAdministratora) {
    return PoziomEdycjiZdarzen(u, TrybAdministratora) != 0;
}

TDecyzjaZdarzenia DecyzjaEdycji(const TZdarzenieDoEdycji& z, int tryb, const TUprawnienia& u,
                                bool TrybAdministratora, int dzis) {
    // Failing the first gate returns an empty decision: no window and no message.
    if (!CzyMoznaEdytowacZdarzenia(u, TrybAdministratora)) {
        return {};
    }
    const bool administracyjne = PelneUprawnieniaBezLogowania(u, TrybAdministratora);
    const bool pelne = administracyjne || Ma(u, TPrawoKasjera::EdycjaUsuwanieZdarzen);
    // Right 33 alone: the newest event only.
    const bool tylkoOstatnie = !pelne;
    TDecyzjaZdarzenia d;
    if (CzyTerminSprzedaz(z.Rodzaj)) {
        // A cashier limited to the newest event who asked for a chosen event gets nothing,
        // silently.
        if (tylkoOstatnie && tryb != kEdycjaOstatniego) {
            return {};
        }
        // Deferrals need their own right even with the full event right; only administrative
        // rights skip it. Because this comes before the date test, an old deferral without that
        // right gets the rights message, not the day message.
        if (!administracyjne && z.Rodzaj == TRodzajZdarzenia::Odroczenie &&
            !Ma(u, TPrawoKasjera::OdraczanieUmow)) {
            return Odmowa(kBrakUprawnienOdroczenia);
        }
        if (tylkoOstatnie && z.Data != dzis) {
            return Odmowa(kNieDzisiaj);
        }
        d.Okno = OknoEdycji(z.Rodzaj);
        // A partial-sale item whose ID_SprzedazCzesciowa is zero or less has lost its item, so its
        // editor is refused.
        if (d.Okno == TOknoZdarzenia::SprzedazCzesciowaPrzedmiot && z.ID_SprzedazCzesciowa <= 0) {
            return Odmowa(kPrzedmiotUsuniety);
        }
        return d;
    }
    // Returns open with no check of the mode, the date or any further right.
    if (CzyZwrot(z.Rodzaj)) {
        // The first gate already holds one of the two event rights here.
        return {TOknoZdarzenia::Zwrot, {}};
    }
    // With the full right any forfeit kind opens. Limited cashiers need the newest-event mode and
    // the right paired to that kind, and unlike the term kinds there is no same-day test.
    if (CzyKonfPrzewlStrata(z.Rodzaj)) {
        if (!tylkoOstatnie) {
            return {TOknoZdarzenia::KonfPrzewlStrata, {}};
        }
        if (tryb != kEdycjaOstatniego) {
            return {};
        }
        if (!Ma(u, PrawoKonfPrzewlStraty(z.Rodzaj))) {
            return Odmowa(kBrakUprawnienEdycji);
        }
        return {TOknoZdarzenia::KonfPrzewlStrata, {}};
    }
    return {};
}

TDecyzjaZdarzenia DecyzjaPokazania(TRodzajZdarzenia rodzaj, const TUprawnienia& u, bool TrybAdministratora,
                                   int ZalogowanyKasjer) {
    // Without full rights, whole and partial sales are shown to anyone, returns need the return
    // right, forfeit kinds their paired right, and every other kind stays refused.
    bool dozwolone = PelneUprawnienia(u, TrybAdministratora);
    if (!dozwolone) {
        if (rodzaj == TRodzajZdarzenia::SprzedazVATMarza ||
            rodzaj == TRodzajZdarzenia::SprzedazVATMarzaCzesciowa) {
            dozwolone = true;
        } else if (CzyZwrot(rodzaj)) {
            dozwolone = Ma(u, TPrawoKasjera::Zwrot);
        } else if (CzyKonfPrzewlStrata(rodzaj)) {
            dozwolone = Ma(u, PrawoKonfPrzewlStraty(rodzaj));
        }
    }
    if (!dozwolone) {
        // A negative ZalogowanyKasjer gives an empty text, so the refusal is silent.
        return {TOknoZdarzenia::Brak,
                ZalogowanyKasjer < 0 ? std::string()
                                     : KomunikatOdmowy("Nie można wyświetlić zdarzenia.", ZalogowanyKasjer)};
    }
    // Both sale kinds share the sale view here, unlike editing, where the partial sale opens the
    // item editor. Even with full rights, kinds outside these groups open nothing.
    switch (rodzaj) {
    case TRodzajZdarzenia::SprzedazVATMarza:
    case TRodzajZdarzenia::SprzedazVATMarzaCzesciowa:
        return {TOknoZdarzenia::SprzedazVATMarza, {}};
    case TRodzajZdarzenia::Zwrot:
    case TRodzajZdarzenia::ZwrotCzesciowa:
        return {TOknoZdarzenia::Zwrot, {}};
    default:
        return {CzyKonfPrzewlStrata(rodzaj) ? TOknoZdarzenia::KonfPrzewlStrata : TOknoZdarzenia::Brak, {}};
    }
}

int WczytajZdarzenieDoEdycji(TBaza& baza, std::int32_t ID_Zdarzenia, int tryb, TZdarzenieDoEdycji& z,
                             bool& znaleziono, std::string& komunikat) {
    // Cleared before the read so a failed or empty read leaves it false; z is written only when a
    // row is found.
    znaleziono = false;
    return WykonajOperacje(
        baza, "TKredanaMainForm.EdytujZdarzenie 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("ID_Zdarzenia,")
                .Dodaj("ID_Umowy,")
                .Dodaj("ID_SprzedazCzesciowa,")
                .Dodaj("Data,")
                .Dodaj("RodzajZdarzenia")
                .Dodaj("FROM ZdarzeniaUmowy")
                .Dodaj("WHERE")
                .Dodaj("(");
            // The subquery finds the given event's contract. Ordering by Data then Kolejny, both
            // descending, with LIMIT 1 picks that contract's latest event, which may differ from
            // the given one. Each branch closes the WHERE parenthesis itself, so ORDER BY stays
            // outside it.
            if (tryb == kEdycjaOstatniego) {
                q.Dodaj("(ID_Umowy=(SELECT ID_Umowy FROM ZdarzeniaUmowy WHERE "
                        "(ID_Zdarzenia=:par_ID_Zdarzenia) LIMIT 1))")
                    .Dodaj(")")
                    .Dodaj("ORDER BY Data DESC, Kolejny DESC");
            } else {
                q.Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")");
            }
            q.Dodaj("LIMIT 1");
            q.Ustaw(":par_ID_Zdarzenia", static_cast<std::int64_t>(ID_Zdarzenia));
            q.Otworz();
            // No row is not a failure: the operation still returns 0 and the caller tells the
            // cases apart by znaleziono.
            if (q.Eof()) {
                return 0;
            }
            znaleziono = true;
            z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
            z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
            z.ID_SprzedazCzesciowa = static_cast<std::int32_t>(q.Pole("ID_SprzedazCzesciowa").JakoInt());
            z.Data = static_cast<int>(q.Pole("Data").JakoInt());
            z.Rodzaj = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
            return 0;
        });
}

int WczytajRodzajZdarzenia(TBaza& baza, std::int32_t ID_Zdarzenia, TRodzajZdarzenia& rodzaj, bool& znaleziono,
                           std::string& komunikat) {
    // Unlike the edit read, this one reads the Zdarzenia table, not the ZdarzeniaUmowy view;
    // rodzaj keeps its value when no row matches.
    znaleziono = false;
    return WykonajOperacje(baza, "TKredanaMainForm.PokazZdarzenie 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               q.Dodaj("SELECT")
                                   .Dodaj("RodzajZdarzenia")
                                   .Dodaj("FROM Zdarzenia")
                                   .Dodaj("WHERE")
                                   .Dodaj("(")
                                   .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
                                   .Dodaj(")")
                                   .Dodaj("LIMIT 1");
                               q.Ustaw(":par_ID_Zdarzenia", static_cast<std::int64_t>(ID_Zdarzenia));
                               q.Otworz();
                               if (!q.Eof()) {
                                   znaleziono = true;
                                   rodzaj = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
                               }
                               return 0;
                           });
}

} // namespace kredana
