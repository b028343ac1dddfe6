#pragma once
#include "contracts/StanUmowy.h"
#include "core/Kody.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

class TZapytanie;

// What the calling window also writes into the contract row.
struct TAktualizacjaUmowy {
    bool ZapiszKomentarz = false; // also write Komentarz, KomentarzOpis, KomentarzOpis00
    bool ZapiszPrzedmiotParagonFiskalny = false;
    bool Komentarz = false; // value of the column Komentarz
    bool UsunWystaweAukcje = false;
    std::string KomentarzOpis;            // UTF-8
    std::string PrzedmiotParagonFiskalny; // UTF-8
};

struct TWynikAktualizacjiUmowy {
    std::int32_t DataZamkniecia = -1;
    TStatusUmowy StatusPrzed = TStatusUmowy::Nieznany;
    TStatusUmowy StatusPo = TStatusUmowy::Nieznany;
};

// The log tag of the recompute: a caller's store frame may switch to it
// before the call, so that a failure inside is logged under it.
inline constexpr std::string_view kTagAktualizujUmowe = "TKredanaMainForm.AktualizujUmowe 1";

// Recomputes the contract's stored state from its events and partial-sale
// items, inside the caller's open transaction (begins one only when none is
// open; never commits). False when the contract row is not found, ID_Umowy is
// not above 0 or there is no connection: nothing is written, and the caller
// rolls back and shows kKomunikatBladOdczytu. Database errors throw as every
// store step does (the caller's frame logs them with the query's SQL and
// rolls back). The query is left closed and cleared unless a step threw.
bool AktualizujUmowe(TZapytanie& q, std::int32_t ID_Umowy, const TAktualizacjaUmowy& a,
                     TWynikAktualizacjiUmowy& wynik);

// The state the recompute gives the contract umowa describes (the row as
// read, or as a caller is about to change it, such as another type), replayed
// from its stored events and partial-sale items. Every writer of a value the
// recompute owns takes it from here, so that the next recompute keeps it.
// Database errors throw; the query is left cleared.
TStanUmowy OdtworzStanUmowy(TZapytanie& q, std::int32_t ID_Umowy, const TUmowa& umowa,
                            bool UsunWystaweAukcje);

} // namespace kredana
