#pragma once
#include <cstddef>
#include <vector>

namespace kredana {

struct TDaneProgramu;
struct TKlient;

// The in-memory client list and the surname, first-name and city lists that
// feed the register's completion follow the database after a save or a
// deletion without being reloaded. Each text list and its key list change
// together, by position, only while their lengths agree.

// After a new client was written; the client is not yet in the client list.
void AktualizujListyPoDodaniu(TDaneProgramu& dane, const TKlient& nowy);

// After a client was changed; the old record has already left the client list.
void AktualizujListyPoZmianie(TDaneProgramu& dane, const TKlient& stary, const TKlient& nowy);

// After a client was deleted; the record has already left the client list.
void AktualizujListyPoUsunieciu(TDaneProgramu& dane, const TKlient& usuniety);

// Where a client goes in the list ordered by surname, first-name, street and
// city keys: before the first client it sorts before (an empty street or city
// key first), after every client equal in all four keys.
std::size_t MiejsceKlienta(const std::vector<TKlient>& lista, const TKlient& klient);

} // namespace kredana
