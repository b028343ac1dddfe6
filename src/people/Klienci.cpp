/*
 * Checks, saves and deletes rows of the Klienci table, and keeps the in-memory client list,
 * dane.ListaKlientow, and the lists derived from it in step with the store. Each store step runs
 * as one operation through WykonajOperacje, and the in-memory lists are changed only inside it,
 * after the write has run. A saved client is read back from the store and inserted at its sorted
 * place. Save and delete name the client by its position in the list, which must exist.
 */
#include "people/Klienci.h"

#include "core/Baza.h"
#include "core/Ladowanie.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaKlientow.h"
#include "core/Teksty.h"
#include "people/KlienciListy.h"

#include <algorithm>
#include <stdexcept>

namespace kredana {

int SprawdzDuplikatKlienta(TBaza& baza, const TZapisKlienta& z, std::int32_t ID_Edytowanego, bool& duplikat,
                           std::string& komunikat) {
    duplikat = false;
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    std::vector<const char*> warunki;
    // Only the identifiers given (numbers above 0, a non-empty other document) take part; with
    // none there is nothing to match, and 0 is returned without a query.
    if (z.NrDowodu2 > 0) {
        warunki.push_back("(NrDowodu2=:par_NrDowodu2)");
    }
    if (z.PESEL2 > 0) {
        warunki.push_back("(PESEL2=:par_PESEL2)");
    }
    if (z.NIP2 > 0) {
        warunki.push_back("(NIP2=:par_NIP2)");
    }
    const std::string innyDokument00 = z.InnyDokument00.value_or("");
    if (!innyDokument00.empty()) {
        // The other document is matched with LIKE, so any SQL wildcard characters in it act as
        // patterns.
        warunki.push_back("(InnyDokument00 LIKE :par_InnyDokument00)");
    }
    if (warunki.empty()) {
        return 0;
    }
    return WykonajOperacje(
        baza, "TKlienciForm.Zapisz 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Klienci").Dodaj("WHERE").Dodaj("(");
            // When editing, the client's own row is excluded and the OR of the conditions gets its
            // own parentheses, e.g. for two: WHERE ((ID_Klienta<>:id) AND ((NrDowodu2=…) OR
            // (PESEL2=…))).
            const bool edycja = ID_Edytowanego >= 1;
            if (edycja) {
                q.Dodaj("(ID_Klienta<>:par_ID_Klienta)").Dodaj("AND").Dodaj("(");
                q.Ustaw(":par_ID_Klienta", static_cast<std::int64_t>(ID_Edytowanego));
            }
            for (std::size_t i = 0; i < warunki.size(); ++i) {
                if (i > 0) {
                    q.Dodaj("OR");
                }
                q.Dodaj(warunki[i]);
            }
            if (edycja) {
                q.Dodaj(")");
            }
            q.Dodaj(")");
            // The parameters are bound under the same tests that chose the conditions, so every
            // placeholder in the text gets a value.
            if (z.NrDowodu2 > 0) {
                q.Ustaw(":par_NrDowodu2", z.NrDowodu2);
            }
            if (z.PESEL2 > 0) {
                q.Ustaw(":par_PESEL2", z.PESEL2);
            }
            if (z.NIP2 > 0) {
                q.Ustaw(":par_NIP2", z.NIP2);
            }
            if (!innyDokument00.empty()) {
                q.Ustaw(":par_InnyDokument00", innyDokument00);
            }
            q.Otworz();
            // The count is read as text and parsed; no row or an unreadable count makes the body
            // return -1.
            const auto ilosc = q.Eof() ? std::nullopt : TPole(q.Pole("Ilosc").JakoTekst()).JakoLiczba();
            if (!ilosc) {
                return -1;
            }
            // Any other client holding one of the given identifiers counts as a duplicate.
            duplikat = *ilosc > 0;
            return 0;
        });
}

int ZapiszKlienta(TBaza& baza, TDaneProgramu& dane, const TZapisKlienta& z, bool nowy, std::size_t pozycja,
                  std::int32_t& ID_Zapisanego, const std::function<void(TKlient&)>& kopieSiatki,
                  std::string& komunikat) {
    komunikat.clear();
    ID_Zapisanego = 0;
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // For an edit the position must name a listed client with an id of at least 1; anything else
    // is a caller error, thrown before any store work.
    if (!nowy && (pozycja >= dane.ListaKlientow.size() || dane.ListaKlientow[pozycja].ID_Klienta < 1)) {
        throw std::logic_error("ZapiszKlienta: no client at the position");
    }
    const int wynik =
        WykonajOperacje(baza, "TKlienciForm.Zapisz 2", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            const std::int32_t id = nowy ? 0 : dane.ListaKlientow[pozycja].ID_Klienta;
            if (nowy) {
                WstawKlienta(q, z);
            } else {
                ZmienKlienta(q, id, z);
            }
            std::int32_t zapisany = id;
            if (nowy) {
                q.Wyczysc();
                // A new row's id is taken as the table's highest id after the insert; IFNULL gives
                // 0 for an empty table, and 0, anything below 1 or beyond int32 fails the save.
                q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Klienta), 0) AS MAX_ID_Klienta").Dodaj("FROM Klienci");
                q.Otworz();
                const auto maks = q.Eof() ? std::nullopt : q.Pole("MAX_ID_Klienta").JakoLiczba();
                if (!maks || *maks < 1 || *maks > INT32_MAX) {
                    throw TNiepowodzenie{};
                }
                zapisany = static_cast<std::int32_t>(*maks);
            }
            // The written row read back as the client list holds it.
            auto klient = OdczytajKlienta(q, zapisany, TTekstyKlienta::ANSI);
            if (!klient) {
                throw TNiepowodzenie{};
            }
            // The optional callback gets the client as read back, before it is moved into the
            // list.
            if (kopieSiatki) {
                kopieSiatki(*klient);
            }
            if (nowy) {
                AktualizujListyPoDodaniu(dane, *klient);
            } else {
                // The old entry is copied out and removed first, so the derived lists see the old
                // values and the changed client is placed anew by its sort order.
                const TKlient stary = dane.ListaKlientow[pozycja];
                dane.ListaKlientow.erase(dane.ListaKlientow.begin() + static_cast<std::ptrdiff_t>(pozycja));
                AktualizujListyPoZmianie(dane, stary, *klient);
            }
            // The place is found in the list without the client, so a client whose sort order
            // changed moves to its new position.
            const std::size_t miejsce = MiejsceKlienta(dane.ListaKlientow, *klient);
            dane.ListaKlientow.insert(dane.ListaKlientow.begin() + static_cast<std::ptrdiff_t>(miejsce),
                                      std::move(*klient));
            // ID_Zapisanego is set only at the end of a successful body, and cleared again if the
            // operation still fails.
            ID_Zapisanego = zapisany;
        });
    if (wynik != 0) {
        ID_Zapisanego = 0;
    }
    return wynik;
}

int UsunKlienta(TBaza& baza, TDaneProgramu& dane, std::size_t pozycja, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // The position is checked before the store is touched; a bad one is a caller error.
    if (pozycja >= dane.ListaKlientow.size()) {
        throw std::logic_error("UsunKlienta: no client at the position");
    }
    return WykonajOperacje(baza, "TKlienciForm.SpeedButtonUsuniecieKlientaClick 1", TRodzajOperacji::Zapis,
                           komunikat, [&](TZapytanie& q) {
                               UsunKlientaZTabeli(q, dane.ListaKlientow[pozycja].ID_Klienta);
                               // The client is copied before erase, which destroys the element the
                               // derived lists still need; the list changes only after the row
                               // delete has run.
                               const TKlient usuniety = dane.ListaKlientow[pozycja];
                               dane.ListaKlientow.erase(dane.ListaKlientow.begin() +
                                                        static_cast<std::ptrdiff_t>(pozycja));
                               AktualizujListyPoUsunieciu(dane, usuniety);
                           });
}

} // namespace kredana
