/*
 * Keeps the surname, first-name and city completion lists in step with the in-memory client list
 * after a client is added, changed or deleted, and finds where a record goes in the sorted client
 * list. Each completion list is a pair of vectors in the program data: the shown texts and their
 * sort keys. Para reaches a pair by field index 0, 1 or 2, and kPola reads the matching field from
 * a client using the same index. Each update first scans the client list to learn whether other
 * clients still use a key or text, and stops once nothing is left to learn. It then appends or
 * removes list entries. Callers must keep the order given in the header: a changed or deleted
 * record is out of the client list before the call, and a new one is not yet in it.
 */
#include "people/KlienciListy.h"

#include "core/Ladowanie.h"
#include "core/Teksty.h"

#include <algorithm>
#include <string>

namespace kredana {

namespace {

// Binds one text list to its key list by reference, so a pair returned by Para writes straight
// into the program data. The entry at index i of one list belongs with index i of the other.
struct TPara {
    std::vector<std::string>& Teksty;
    std::vector<std::string>& Klucze;
    bool Rownolegle() const { return Teksty.size() == Klucze.size(); }
    void Dopisz(const std::string& tekst, const std::string& klucz) {
        Teksty.push_back(tekst);
        Klucze.push_back(klucz);
    }
    // Removes only the first entry with the key. It does nothing while the two lengths differ or
    // the lists are empty, so the two lists are never shifted out of step.
    void UsunKlucz(const std::string& klucz) {
        if (!Rownolegle() || Klucze.empty()) {
            return;
        }
        const auto it = std::find(Klucze.begin(), Klucze.end(), klucz);
        if (it != Klucze.end()) {
            // The index is taken before the erase from Klucze, because the erase invalidates the
            // iterator; the same index then removes the matching text.
            const auto i = it - Klucze.begin();
            Klucze.erase(it);
            Teksty.erase(Teksty.begin() + i);
        }
    }
};

// The three name fields of a client: surname, first name, city.
struct TPole {
    // Plain function pointers filled from capture-less lambdas: Tekst gives the name as shown,
    // Klucz its sort key.
    const std::string& (*Tekst)(const TKlient&);
    const std::string& (*Klucz)(const TKlient&);
};

// The order surname, first name, city must match the cases of Para, since both are indexed by the
// same i.
const TPole kPola[3] = {
    {[](const TKlient& k) -> const std::string& { return k.Nazwisko; },
     [](const TKlient& k) -> const std::string& { return k.Nazwisko00; }},
    {[](const TKlient& k) -> const std::string& { return k.Imie; },
     [](const TKlient& k) -> const std::string& { return k.Imie00; }},
    {[](const TKlient& k) -> const std::string& { return k.Miasto; },
     [](const TKlient& k) -> const std::string& { return k.Miasto00; }},
};

// Any index other than 0 or 1 gives the city lists.
TPara Para(TDaneProgramu& d, int i) {
    switch (i) {
    case 0:
        return {d.ListaNazwisk, d.ListaNazwisk00};
    case 1:
        return {d.ListaImion, d.ListaImion00};
    default:
        return {d.ListaMiast, d.ListaMiast00};
    }
}

// The default city is always listed, whether or not a client lives there.
bool JestDomyslnymMiastem(const TDaneProgramu& d, const std::string& klucz) {
    // A blank default city matches no key.
    const std::string_view domyslne = Przytnij(d.DomyslneMiasto);
    return !domyslne.empty() && klucz == KluczSortowania(domyslne);
}

} // namespace

void AktualizujListyPoDodaniu(TDaneProgramu& d, const TKlient& nowy) {
    // Surname and first name always take part. The city takes part only when it is not blank and
    // is not the default city, so a blank city is never listed and the default city is left to its
    // own listing.
    bool udzial[3] = {true, true, true};
    udzial[2] = !Przytnij(nowy.Miasto).empty() && !JestDomyslnymMiastem(d, nowy.Miasto00);
    bool kluczZnany[3] = {}, tekstZnany[3] = {};
    // Stops at the first client after which every field that takes part has been seen both as a
    // key and as a text; a field left out counts as seen.
    for (const TKlient& k : d.ListaKlientow) {
        bool wszystko = true;
        for (int i = 0; i < 3; ++i) {
            if (!udzial[i]) {
                continue;
            }
            kluczZnany[i] = kluczZnany[i] || kPola[i].Klucz(k) == kPola[i].Klucz(nowy);
            tekstZnany[i] = tekstZnany[i] || kPola[i].Tekst(k) == kPola[i].Tekst(nowy);
            wszystko = wszystko && kluczZnany[i] && tekstZnany[i];
        }
        if (wszystko) {
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (!udzial[i]) {
            continue;
        }
        TPara para = Para(d, i);
        const std::string& tekst = kPola[i].Tekst(nowy);
        const std::string& klucz = kPola[i].Klucz(nowy);
        // An unseen key is appended at the end of the pair; the completion lists are not re-sorted
        // here.
        if (!kluczZnany[i]) {
            para.Dopisz(tekst, klucz);
        } else if (!tekstZnany[i] && para.Rownolegle()) {
            // Another spelling of a listed name: the newest one is offered.
            const auto it = std::find(para.Klucze.begin(), para.Klucze.end(), klucz);
            if (it != para.Klucze.end()) {
                para.Teksty[it - para.Klucze.begin()] = tekst;
            }
        }
    }
}

void AktualizujListyPoZmianie(TDaneProgramu& d, const TKlient& stary, const TKlient& nowy) {
    bool nowyKlucz[3] = {}, nowyTekst[3] = {}, staryUzywany[3] = {};
    // Covers only surname and first name. An old value that shares the new value's key or text
    // keeps its list entry in use, and a new value equal to the old one counts as already listed.
    for (int i = 0; i < 2; ++i) {
        nowyKlucz[i] = kPola[i].Klucz(nowy) == kPola[i].Klucz(stary);
        nowyTekst[i] = kPola[i].Tekst(nowy) == kPola[i].Tekst(stary);
        staryUzywany[i] = nowyKlucz[i] || nowyTekst[i];
    }
    const bool staryPusty = Przytnij(stary.Miasto).empty();
    const bool nowyPusty = Przytnij(nowy.Miasto).empty();
    // Cities are compared only when both are filled; otherwise the flags stay false until the
    // checks below or the scan set them.
    if (!staryPusty && !nowyPusty) {
        nowyKlucz[2] = nowy.Miasto00 == stary.Miasto00;
        nowyTekst[2] = nowy.Miasto == stary.Miasto;
        staryUzywany[2] = nowyKlucz[2] || nowyTekst[2];
    }
    // A blank or default new city is never appended, and a blank or default old city is never
    // removed.
    if (nowyPusty || JestDomyslnymMiastem(d, nowy.Miasto00)) {
        nowyKlucz[2] = nowyTekst[2] = true;
    }
    if (staryPusty || JestDomyslnymMiastem(d, stary.Miasto00)) {
        staryUzywany[2] = true;
    }
    const auto wszystkoZnane = [&] {
        for (int i = 0; i < 3; ++i) {
            if (!nowyKlucz[i] || !nowyTekst[i] || !staryUzywany[i]) {
                return false;
            }
        }
        return true;
    };
    // The old record is already out of the list, so only other clients can keep an old entry in
    // use. Example: Nowak is changed to Nowakowski and no other client is a Nowak, so
    // staryUzywany[0] stays false and the Nowak key is removed below.
    for (const TKlient& k : d.ListaKlientow) {
        if (wszystkoZnane()) {
            break;
        }
        for (int i = 0; i < 3; ++i) {
            nowyKlucz[i] = nowyKlucz[i] || kPola[i].Klucz(k) == kPola[i].Klucz(nowy);
            nowyTekst[i] = nowyTekst[i] || kPola[i].Tekst(k) == kPola[i].Tekst(nowy);
            staryUzywany[i] = staryUzywany[i] || kPola[i].Klucz(k) == kPola[i].Klucz(stary) ||
                              kPola[i].Tekst(k) == kPola[i].Tekst(stary);
        }
    }
    for (int i = 0; i < 3; ++i) {
        TPara para = Para(d, i);
        // A new name is appended only when neither its key nor its exact text was found; the add
        // path, by contrast, looks at the key alone. The append comes before the removal of the
        // old key.
        if (!nowyKlucz[i] && !nowyTekst[i]) {
            para.Dopisz(kPola[i].Tekst(nowy), kPola[i].Klucz(nowy));
        }
        if (!staryUzywany[i]) {
            para.UsunKlucz(kPola[i].Klucz(stary));
        }
    }
}

void AktualizujListyPoUsunieciu(TDaneProgramu& d, const TKlient& usuniety) {
    // With the client list empty nothing is removed, so the names of the last deleted client stay
    // listed.
    if (d.ListaKlientow.empty()) {
        return;
    }
    bool uzywany[3] = {false, false, false};
    // A blank or default city counts as used and is never removed. Only keys are compared here,
    // whereas the change path also accepts an equal text.
    uzywany[2] = Przytnij(usuniety.Miasto).empty() || JestDomyslnymMiastem(d, usuniety.Miasto00);
    for (const TKlient& k : d.ListaKlientow) {
        for (int i = 0; i < 3; ++i) {
            uzywany[i] = uzywany[i] || kPola[i].Klucz(k) == kPola[i].Klucz(usuniety);
        }
        if (uzywany[0] && uzywany[1] && uzywany[2]) {
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (!uzywany[i]) {
            Para(d, i).UsunKlucz(kPola[i].Klucz(usuniety));
        }
    }
}

// Keys are compared in order. When surname and first-name keys are equal, an empty street key goes
// before the first such client. Example: with list keys (A,B,X,C) then (A,C,...), a new client
// (A,B,empty,empty) gets index 0, and (A,B,X,C) gets index 1, after its equal.
std::size_t MiejsceKlienta(const std::vector<TKlient>& lista, const TKlient& n) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TKlient& r = lista[i];
        if (n.Nazwisko00 < r.Nazwisko00) {
            return i;
        }
        if (n.Nazwisko00 != r.Nazwisko00) {
            continue;
        }
        if (n.Imie00 < r.Imie00) {
            return i;
        }
        if (n.Imie00 != r.Imie00) {
            continue;
        }
        if (n.Ulica00.empty() || n.Ulica00 < r.Ulica00) {
            return i;
        }
        if (n.Ulica00 != r.Ulica00) {
            continue;
        }
        if (n.Miasto00.empty() || n.Miasto00 < r.Miasto00) {
            return i;
        }
    }
    // Past every client, including on an empty list, the record goes at the end.
    return lista.size();
}

} // namespace kredana
