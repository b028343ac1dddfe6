/*
 * Keeps wrong-password counts and wait deadlines per owner in one function-local static table,
 * guarded by a single mutex for the life of the process. ZapiszBledneHaslo raises the count and
 * sets the deadline to the current time plus OpoznienieHasla of the new count.
 * PozostaleOczekiwanieHasla measures what is left of that deadline. ZapiszPoprawneHaslo drops the
 * owner's entry. The clock can be replaced for tests.
 */
#include "core/BledneHasla.h"

#include "core/Hasla.h"

#include <chrono>
#include <map>
#include <mutex>

namespace kredana {

namespace {

struct TBledy {
    int Ilosc = 0;
    std::int64_t Koniec = 0; // the end of the current wait, in ms of the clock
};

struct TRejestr {
    std::mutex Blokada;
    std::map<TWlascicielHasla, TBledy> Bledy;
    // Empty means the steady clock; see Teraz.
    std::function<std::int64_t()> Zegar;

    // Called only with Blokada already held, so a swapped Zegar cannot change mid-call.
    std::int64_t Teraz() const {
        if (Zegar) {
            return Zegar();
        }
        const auto teraz = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(teraz).count();
    }
};

TRejestr& Rejestr() {
    static TRejestr rejestr;
    return rejestr;
}

} // namespace

int PozostaleOczekiwanieHasla(const TWlascicielHasla& wlasciciel) {
    TRejestr& r = Rejestr();
    const std::scoped_lock blokada(r.Blokada);
    const auto it = r.Bledy.find(wlasciciel);
    if (it == r.Bledy.end()) {
        return 0;
    }
    // With Koniec 5000 and now 3200, 1800 ms remain; once past the deadline it is 0, but the entry
    // stays, so the count keeps growing.
    const std::int64_t pozostalo = it->second.Koniec - r.Teraz();
    return pozostalo > 0 ? static_cast<int>(pozostalo) : 0;
}

int ZapiszBledneHaslo(const TWlascicielHasla& wlasciciel) {
    TRejestr& r = Rejestr();
    const std::scoped_lock blokada(r.Blokada);
    // operator[] creates a zeroed entry for a new owner, so that owner's first wrong try counts as
    // 1.
    TBledy& bledy = r.Bledy[wlasciciel];
    const int ms = OpoznienieHasla(++bledy.Ilosc);
    // A negative delay from a replaced schedule is treated as no wait.
    bledy.Koniec = r.Teraz() + (ms > 0 ? ms : 0);
    return ms > 0 ? ms : 0;
}

void ZapiszPoprawneHaslo(const TWlascicielHasla& wlasciciel) {
    TRejestr& r = Rejestr();
    const std::scoped_lock blokada(r.Blokada);
    r.Bledy.erase(wlasciciel);
}

void ZapomnijBledneHasla() {
    TRejestr& r = Rejestr();
    const std::scoped_lock blokada(r.Blokada);
    r.Bledy.clear();
}

void UstawZegarHasel(std::function<std::int64_t()> zegarMs) {
    TRejestr& r = Rejestr();
    const std::scoped_lock blokada(r.Blokada);
    r.Zegar = std::move(zegarMs);
}

} // namespace kredana
