/*
 * Deletes events of one contract in one of five modes, tryb 0 to 4, whose confirmation questions
 * name them: the last event, events up to the chosen one inclusive, the trailing partial-sale
 * events, the whole partial sale, and everything. A read operation loads every event of the
 * contract that owns ID_Zdarzenia into TOdczyt. Decyzja then picks the cut index or a refusal.
 * After confirmation, a write operation deletes events from the end back to the cut, reversing
 * each balance posting. It then restores or removes the partial-sale items, rebuilds the sale
 * periods and updates the contract. Items are compared as before and after vectors, and only
 * changed rows are written.
 */
#include "contracts/UsuniecieZdarzen.h"

#include "cash/KsiegowanieBilansu.h"
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/UsuniecieZdarzenReguly.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaSprzedazyCzesciowej.h"
#include "core/ZapisZdarzenia.h"
#include "core/ZdarzeniaUmowy.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kredana {

namespace {

// Operation tag. While AktualizujUmowe runs, the tag is switched to kTagAktualizujUmowe.
constexpr std::string_view kTag = "TKredanaMainForm.UsunZdarzenia 1";
using R = TRodzajZdarzenia;

// One partial-sale item as a deletion restores it.
struct TPrzedmiot {
    std::int32_t ID_SprzedazCzesciowa = 0;
    std::int32_t ID_Zdarzenia = 0;
    TStatusPrzedmiotu Status = TStatusPrzedmiotu::Nieznany;
    // -1 in both sale fields means no sale; Przywroc writes these values when an item goes back to
    // Sejf.
    double DataCzasSprzedazy = -1.0;
    int DataSprzedazy = -1;
};

// Depends on the enumerator order: every status from SprzedazVATMarza up to, but not including,
// Nieznany counts as closed.
bool Zamkniety(TStatusPrzedmiotu s) {
    return s >= TStatusPrzedmiotu::SprzedazVATMarza && s < TStatusPrzedmiotu::Nieznany;
}

// What was read before the question.
struct TOdczyt {
    std::int32_t ID_Umowy = 0;
    TListaZdarzen Zdarzenia;
    bool MaPrzedmioty = false;
    // Holds only the class of the last row read, because each row overwrites it.
    bool OstatnieCzesciowe = false;
    bool ZaznaczoneCalej = false; // the given event is a whole-contract one
    bool ZaznaczoneCzesciowe = false;
};

// Appends to q without clearing it, so q must be empty on entry. The subquery selects every event
// of the contract that owns ID_Zdarzenia. If that event does not exist, no rows come back and
// ID_Umowy stays 0. Later code treats the last row as the latest event.
void CzytajZdarzenia(TZapytanie& q, std::int32_t ID_Zdarzenia, TOdczyt& o) {
    for (std::string_view linia :
         {"SELECT",
          "ID_Zdarzenia,",
          "ID_Zdarzenia2,",
          "ID_Umowy,",
          "ID_SprzedazCzesciowa,",
          "ID_Faktury,",
          "DataCzas,",
          "Data,",
          "DataOdroczenia,",
          "RodzajZdarzenia,",
          "Wartosc,",
          "KwotaPobrana,",
          "Oplaty,",
          "Rabat,",
          "PlatnoscKarta",
          "FROM ZdarzeniaUmowy",
          "WHERE",
          "(",
          "(ID_Umowy=(SELECT ID_Umowy FROM ZdarzeniaUmowy WHERE (ID_Zdarzenia=:par_ID_Zdarzenia) LIMIT 1))",
          ")"}) {
        q.Dodaj(linia);
    }
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Otworz();
    bool pierwszy = true;
    for (; !q.Eof(); q.Nastepny()) {
        TZdarzenieUmowa z;
        z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
        z.ID_Zdarzenia2 = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia2").JakoInt());
        z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
        z.ID_SprzedazCzesciowa = static_cast<std::int32_t>(q.Pole("ID_SprzedazCzesciowa").JakoInt());
        z.ID_Faktury = static_cast<std::int32_t>(q.Pole("ID_Faktury").JakoInt());
        z.DataCzas = q.Pole("DataCzas").JakoDouble();
        z.Data = static_cast<int>(q.Pole("Data").JakoInt());
        z.RodzajZdarzenia = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
        // DataOdroczenia is read only for extensions and deferrals; every other kind keeps the
        // default.
        if (z.RodzajZdarzenia == R::Przedluzenie || z.RodzajZdarzenia == R::Odroczenie) {
            z.DataOdroczenia = static_cast<int>(q.Pole("DataOdroczenia").JakoInt());
        }
        z.Wartosc = q.Pole("Wartosc").JakoInt();
        z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
        z.Oplaty = q.Pole("Oplaty").JakoInt();
        z.Rabat = q.Pole("Rabat").JakoInt();
        z.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
        if (pierwszy) {
            o.ID_Umowy = z.ID_Umowy;
            pierwszy = false;
        }
        o.OstatnieCzesciowe = ZdarzenieCzesciowe(z.RodzajZdarzenia);
        // Only the chosen event sets these two flags. If the event is not found, both stay false.
        if (z.ID_Zdarzenia == ID_Zdarzenia) {
            o.ZaznaczoneCalej = !o.OstatnieCzesciowe;
            o.ZaznaczoneCzesciowe = o.OstatnieCzesciowe;
        }
        o.Zdarzenia.push_back(std::move(z));
    }
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM SprzedazCzesciowa");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    q.Ustaw("par_ID_Umowy", o.ID_Umowy);
    q.Otworz();
    // The count is read as text and parsed. A missing row or a non-number fails the whole
    // operation.
    const std::optional<std::int64_t> ilosc =
        q.Eof() ? std::nullopt : TPole(q.Pole("Ilosc").JakoTekst()).JakoLiczba();
    if (!ilosc) {
        throw TNiepowodzenie{};
    }
    o.MaPrzedmioty = *ilosc > 0;
    q.Wyczysc();
}

std::vector<TPrzedmiot> CzytajPrzedmioty(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Wyczysc();
    for (std::string_view linia :
         {"SELECT", "ID_SprzedazCzesciowa,", "ID_Zdarzenia,", "Status,", "StatusOpis,", "DataCzasSprzedazy,",
          "DataSprzedazy", "FROM SprzedazCzesciowa", "WHERE", "(", "(ID_Umowy=:par_ID_Umowy)", ")"}) {
        q.Dodaj(linia);
    }
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    std::vector<TPrzedmiot> lista;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        TPrzedmiot p;
        p.ID_SprzedazCzesciowa = static_cast<std::int32_t>(q.Pole("ID_SprzedazCzesciowa").JakoInt());
        p.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
        p.Status = StatusPrzedmiotuZBazy(q.Pole("Status").JakoInt());
        p.DataCzasSprzedazy = q.Pole("DataCzasSprzedazy").JakoDouble();
        p.DataSprzedazy = static_cast<int>(q.Pole("DataSprzedazy").JakoInt());
        lista.push_back(p);
    }
    q.Wyczysc();
    return lista;
}

// The closing event an undo event undid: it points at the undo and names the
// same item. -1 when there is none.
int ZamkniecieCofniete(const TListaZdarzen& lista, const TZdarzenieUmowa& cofniecie) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].ID_Zdarzenia2 == cofniecie.ID_Zdarzenia &&
            lista[i].ID_SprzedazCzesciowa == cofniecie.ID_SprzedazCzesciowa) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Does nothing when the event's item is not in the list. Deleting a closing event puts the item
// back in Sejf with no event and no sale dates. Deleting an undo event re-closes the item using
// the closing found by ZamkniecieCofniete, with the status from StatusPoCofnieciu and that
// closing's event, time and day. If no such closing is found, the item is left unchanged.
void Przywroc(std::vector<TPrzedmiot>& przedmioty, const TZdarzenieUmowa& z, const TListaZdarzen& lista) {
    const auto p = std::find_if(przedmioty.begin(), przedmioty.end(), [&z](const TPrzedmiot& p) {
        return p.ID_SprzedazCzesciowa == z.ID_SprzedazCzesciowa;
    });
    if (p == przedmioty.end()) {
        return;
    }
    if (ZdarzenieZamykajacePrzedmiot(z.RodzajZdarzenia)) {
        *p = TPrzedmiot{p->ID_SprzedazCzesciowa, 0, TStatusPrzedmiotu::Sejf, -1.0, -1};
        return;
    }
    const int i = ZamkniecieCofniete(lista, z);
    if (i >= 0) {
        const TZdarzenieUmowa& zamkniecie = lista[static_cast<std::size_t>(i)];
        *p = TPrzedmiot{p->ID_SprzedazCzesciowa, zamkniecie.ID_Zdarzenia,
                        StatusPoCofnieciu(z.RodzajZdarzenia), zamkniecie.DataCzas, zamkniecie.Data};
    }
}

// po is a copy of przed, changed in place, so index i names the same item in both vectors. A row
// is written when the closed state flips, or when it stays closed but the status or sale day
// differs. Two open states are skipped. Each write sets StatusOpis to kNull.
void ZapiszPrzedmioty(TZapytanie& q, const std::vector<TPrzedmiot>& przed,
                      const std::vector<TPrzedmiot>& po) {
    for (std::size_t i = 0; i < przed.size(); ++i) {
        const TPrzedmiot& b = przed[i];
        const TPrzedmiot& a = po[i];
        const bool zmiana =
            Zamkniety(b.Status) != Zamkniety(a.Status) ||
            (Zamkniety(b.Status) && (b.Status != a.Status || b.DataSprzedazy != a.DataSprzedazy));
        if (!zmiana) {
            continue;
        }
        const TWierszSprzedazyCzesciowej w{.ID_Zdarzenia = a.ID_Zdarzenia,
                                           .Status = a.Status,
                                           .StatusOpis = kNull,
                                           .DataCzasSprzedazy = a.DataCzasSprzedazy,
                                           .DataSprzedazy = a.DataSprzedazy};
        ZmienWierszeSprzedazyCzesciowej(q, w, {.ID_SprzedazCzesciowa = a.ID_SprzedazCzesciowa});
    }
    q.Wyczysc();
}

// Same as Linie in the contract-deletion code: clears q, then adds the lines in order.
void Wykonaj(TZapytanie& q, std::initializer_list<std::string_view> linie) {
    q.Wyczysc();
    for (std::string_view linia : linie) {
        q.Dodaj(linia);
    }
}

// Decides, from what was read, what the call deletes: the index of the cut
// point (-1 none) and the question, or the refusal.
struct TDecyzja {
    // True only when every check passed. With false and an empty Odmowa, the call stops without a
    // message.
    bool Dalej = false;
    std::string Odmowa; // empty: stop silently
    std::string Pytanie;
    // Index of the first event to delete. -1 means no event is deleted.
    int Ciecie = -1;
};

// Returns the index of the first event in the trailing run of partial-sale events, or -1 when the
// last event is not one. For example, kinds [grant, P, P] move i from 3 to 2 to 1 and return 1,
// [P, grant] returns -1, and an all-partial list returns 0.
int PoczatekSeriiCzesciowej(const TListaZdarzen& l) {
    int i = static_cast<int>(l.size());
    while (i > 0 && ZdarzenieCzesciowe(l[static_cast<std::size_t>(i - 1)].RodzajZdarzenia)) {
        --i;
    }
    return i < static_cast<int>(l.size()) ? i : -1;
}

TDecyzja Decyzja(const TOdczyt& o, std::int32_t ID_Zdarzenia, int tryb, bool pelne, int dzis) {
    const TListaZdarzen& l = o.Zdarzenia;
    const int n = static_cast<int>(l.size());
    TDecyzja d;
    // An unknown tryb stops silently.
    if (tryb < 0 || tryb > 4) {
        return d;
    }
    if ((tryb == 0 || tryb == 1) && n == 0) {
        d.Odmowa = "Brak zdarzeń do usunięcia.";
        return d;
    }
    if (tryb == 2 && !o.OstatnieCzesciowe) {
        d.Odmowa = "Brak zdarzeń sprzedaży częściowej do usunięcia.";
        return d;
    }
    if (tryb == 3 && !o.MaPrzedmioty) {
        d.Odmowa = "Umowa nie jest w trybie sprzedaży częściowej.";
        return d;
    }
    if (tryb == 4 && n == 0 && !o.MaPrzedmioty) {
        d.Odmowa = "Nie ma nic do usunięcia.";
        return d;
    }
    // Without full rights, only tryb 0 is allowed, and only when the last event is dated dzis. The
    // earlier n == 0 refusal for tryb 0 guarantees that l.back() exists.
    if (!pelne) {
        if (tryb != 0) {
            d.Odmowa =
                "Nie można wykonać usunięcia zdarzeń.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.";
        } else if (l.back().Data != dzis) {
            d.Odmowa =
                "Nie można wykonać usunięcia zdarzenia.\r\nPowód: Zdarzenie nie było w dniu dzisiejszym.";
        }
        if (!d.Odmowa.empty()) {
            return d;
        }
    }
    switch (tryb) {
    case 0:
        d.Pytanie = "Czy wykonać usunięcie ostatniego zdarzenia ?";
        d.Ciecie = n - 1;
        break;
    case 1: {
        d.Pytanie = "Czy wykonać usunięcie do zaznaczonego zdarzenia (włącznie) ?";
        const auto it = std::find_if(l.begin(), l.end(), [ID_Zdarzenia](const TZdarzenieUmowa& z) {
            return z.ID_Zdarzenia == ID_Zdarzenia;
        });
        // A chosen event that is not among this contract's events stops silently.
        if (it == l.end()) {
            return d;
        }
        d.Ciecie = static_cast<int>(it - l.begin());
        break;
    }
    case 2:
    case 3:
        d.Pytanie = tryb == 2 ? "Czy wykonać usunięcie zdarzeń sprzedaży częściowej ?"
                              : "Czy wykonać usunięcie całej sprzedaży częściowej ?";
        // For tryb 3 with no trailing partial events, the cut is -1. No event is deleted, but the
        // items are still removed later.
        d.Ciecie = PoczatekSeriiCzesciowej(l);
        break;
    default:
        d.Pytanie = "Czy wykonać usunięcie wszystkiego ?";
        // For tryb 4 with no events, only the items are removed.
        d.Ciecie = n > 0 ? 0 : -1;
        break;
    }
    if (d.Ciecie >= 0) {
        for (int i = d.Ciecie; i < n; ++i) {
            // Every event from the cut to the end must be free of invoices.
            if (l[static_cast<std::size_t>(i)].ID_Faktury > 0) {
                d.Odmowa = "Nie można wykonać usunięcia zdarzeń.\r\nPowód: Przynajmniej jedno z usuwanych "
                           "zdarzeń występuje na fakturze.";
                return d;
            }
        }
        // A kept closing whose item left the register must keep its undo.
        for (int i = 0; i < d.Ciecie; ++i) {
            const TZdarzenieUmowa& z = l[static_cast<std::size_t>(i)];
            // Only closing events with ID_SprzedazCzesciowa 0 are checked. Such a closing passes
            // only when its ID_Zdarzenia2 names an event after it that is also kept. For example,
            // a closing at index 2 pointing at the event at index 4 is refused with a cut of 4
            // (only index 3 is scanned) and passes with a cut of 5.
            if (!ZdarzenieZamykajacePrzedmiot(z.RodzajZdarzenia) || z.ID_SprzedazCzesciowa != 0) {
                continue;
            }
            bool zostaje = false;
            for (int j = i + 1; j < d.Ciecie && z.ID_Zdarzenia2 > 0; ++j) {
                zostaje = zostaje || l[static_cast<std::size_t>(j)].ID_Zdarzenia == z.ID_Zdarzenia2;
            }
            if (!zostaje) {
                d.Odmowa = "Nie można wykonać usunięcia zdarzeń.\r\nPowód: Zostałoby zdarzenie ze sprzedaży "
                           "częściowej dla którego przedmiot już nie istnieje.";
                return d;
            }
        }
    }
    d.Dalej = true;
    return d;
}

// Removes the event row, then posts the reverse of its balance entry. A refused posting throws
// code 1 with kZdarzeniaNieUsuniete, which UsunZdarzenia shows as a warning.
void UsunZdarzenie(TZapytanie& q, const TZdarzenieUmowa& z) {
    UsunZdarzenie(q, z.ID_Zdarzenia);
    if (const std::optional<TKsiegowanieBilansu> k = KsiegowanieZdarzenia(z)) {
        if (!ZaksiegujWBilansie(q, Odwrotne(*k))) {
            throw TNiepowodzenie{1, KomunikatBrakuDniaBilansu(k->Data) + kZdarzeniaNieUsuniete};
        }
    }
}

// Clears the link both in the database and in the in-memory copy. The list passed on to
// OdbudujOkresySprzedazy and to later lookups then matches the stored rows.
void ZerujPowiazanie(TZapytanie& q, TZdarzenieUmowa& zamkniecie) {
    TZmianaZdarzenia zmiana;
    zmiana.ID_Zdarzenia2 = 0;
    ZmienZdarzenie(q, zamkniecie.ID_Zdarzenia, zmiana);
    zamkniecie.ID_Zdarzenia2 = 0;
}

TKwota KwotaUmowy(TZapytanie& q, std::int32_t ID_Umowy) {
    Wykonaj(q, {"SELECT", "Kwota", "FROM Umowy", "WHERE", "(", "(ID_Umowy=:par_ID_Umowy)", ")", "LIMIT 1"});
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Otworz();
    // A missing contract gives an amount of 0.
    const TKwota kwota = q.Eof() ? 0 : q.Pole("Kwota").JakoInt();
    q.Wyczysc();
    return kwota;
}

} // namespace

// Returns 1 when events were deleted and committed, 0 when nothing was done (including refusals
// and a No answer), and -1 after a reported failure.
int UsunZdarzenia(TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia, int tryb,
                  const TRozmowaUsuwania& rozmowa) {
    TBaza& baza = kontekst.Baza;
    const TUprawnienia& u = kontekst.Uprawnienia;
    const bool pelne =
        CzyDozwoloneBezLogowania(u, kontekst.TrybAdministratora, TPrawoKasjera::EdycjaUsuwanieZdarzen);
    // Tested directly against the PrawaKasjera bits, without the administrator mode that pelne
    // takes into account.
    const bool ostatnie = (u.PrawaKasjera & BitPrawa(TPrawoKasjera::EdycjaUsuwanieOstatniegoZdarzenia)) != 0;
    // No database, a non-positive ID, or neither right ends the call silently with 0.
    if (!baza.CzyBazaDostepna() || ID_Zdarzenia <= 0 || (!pelne && !ostatnie)) {
        return 0;
    }
    const auto blad = [&rozmowa](const std::string& komunikat) {
        if (!komunikat.empty() && rozmowa.Blad) {
            rozmowa.Blad(komunikat);
        }
    };

    TOdczyt o;
    std::string komunikat;
    int wynik = WykonajOperacje(baza, kTag, TRodzajOperacji::Odczyt, komunikat,
                                [&](TZapytanie& q) { CzytajZdarzenia(q, ID_Zdarzenia, o); });
    if (wynik == -2) {
        return 0;
    }
    if (wynik < 0) {
        blad(komunikat);
        return -1;
    }
    if (tryb != static_cast<int>(TTrybUsuwaniaZdarzen::DoZaznaczonego)) {
        // Only a cut at a chosen event tells by that event's class.
        o.ZaznaczoneCalej = o.ZaznaczoneCzesciowe = false;
    }
    const TDecyzja d = Decyzja(o, ID_Zdarzenia, tryb, pelne, kontekst.Zegar.Dzisiaj());
    if (!d.Dalej) {
        if (!d.Odmowa.empty() && rozmowa.Informuj) {
            rozmowa.Informuj(d.Odmowa);
        }
        return 0;
    }
    if (!rozmowa.Pytaj || !rozmowa.Pytaj(d.Pytanie)) {
        return 0;
    }

    // Items follow the deleted events one by one only when the deletion does
    // not end the partial sale whole.
    const bool wszystkiePrzedmioty = tryb == 3 || tryb == 4 || (tryb == 1 && o.ZaznaczoneCalej);
    // The two flags never hold together. Removing all items replaces the per-item restore. For
    // tryb 1, the class of the chosen event decides between them.
    const bool odtworzPrzedmioty = tryb == 0 || tryb == 2 || (tryb == 1 && o.ZaznaczoneCzesciowe);
    wynik = WykonajOperacje(
        baza, kTag, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q, std::string_view& funkcja) -> int {
            TListaZdarzen& l = o.Zdarzenia;
            std::vector<TPrzedmiot> przed;
            // Items are read only when they might be compared afterwards. A cut at a
            // whole-contract event skips the read.
            if (o.MaPrzedmioty && !o.ZaznaczoneCalej) {
                przed = CzytajPrzedmioty(q, o.ID_Umowy);
            }
            std::vector<TPrzedmiot> po = przed;
            if (d.Ciecie >= 0) {
                // Deletes from the end down to the cut. For example, five events with a cut of 3
                // delete indices 4 and 3. Each event is still in l while Przywroc and
                // ZamkniecieCofniete search the list, and it is popped only afterwards.
                while (static_cast<int>(l.size()) > d.Ciecie) {
                    // Taken by value because pop_back below destroys the element.
                    const TZdarzenieUmowa z = l.back();
                    UsunZdarzenie(q, z);
                    if (odtworzPrzedmioty && z.ID_SprzedazCzesciowa > 0 &&
                        (ZdarzenieZamykajacePrzedmiot(z.RodzajZdarzenia) ||
                         ZdarzenieCofajacePrzedmiot(z.RodzajZdarzenia))) {
                        Przywroc(po, z, l);
                    }
                    if (ZdarzenieCofajacePrzedmiot(z.RodzajZdarzenia) && z.ID_SprzedazCzesciowa > 0) {
                        const int i = ZamkniecieCofniete(l, z);
                        if (i >= 0) {
                            // The closing that this undo had undone loses its link, so the kept
                            // closing no longer points at a deleted event.
                            ZerujPowiazanie(q, l[static_cast<std::size_t>(i)]);
                        }
                    }
                    l.pop_back();
                }
            }
            if (o.MaPrzedmioty && wszystkiePrzedmioty) {
                UsunWierszeSprzedazyCzesciowej(q, {.ID_Umowy = o.ID_Umowy});
            } else if (o.MaPrzedmioty && !przed.empty()) {
                ZapiszPrzedmioty(q, przed, po);
            }
            // The contract amount is read only when items remain relevant; otherwise the periods
            // are rebuilt with 0.
            const TKwota K = o.MaPrzedmioty && !o.ZaznaczoneCalej ? KwotaUmowy(q, o.ID_Umowy) : 0;
            OdbudujOkresySprzedazy(q, o.ID_Umowy, l, K);
            // A failure inside AktualizujUmowe is reported under kTagAktualizujUmowe. The tag is
            // switched back right after.
            funkcja = kTagAktualizujUmowe;
            TWynikAktualizacjiUmowy w;
            if (!AktualizujUmowe(q, o.ID_Umowy, TAktualizacjaUmowy{}, w)) {
                throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
            }
            funkcja = kTag;
            if (rozmowa.OdswiezIloscUmow && !rozmowa.OdswiezIloscUmow()) {
                // A false from the refresh callback fails the operation with code -1 and no
                // message of its own.
                throw TNiepowodzenie{-1, {}, true};
            }
            return 0;
        });
    // Result 1 comes from a refused balance posting. It is shown as a warning, and the call
    // reports 0.
    if (wynik == 1) {
        if (rozmowa.Ostrzez) {
            rozmowa.Ostrzez(komunikat);
        }
        return 0;
    }
    if (wynik < 0) {
        blad(komunikat);
        return -1;
    }
    return 1;
}

} // namespace kredana
