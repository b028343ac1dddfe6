/*
 * Creates and checks stored passwords for cashiers and for the main password. New values are
 * libsodium crypto_pwhash_str strings passed through ZakodujDoBazy. Older values are plain text in
 * the ZakodujDoBazy form and are checked by encoding the typed text. A match against an older
 * value rewrites it as a hash, and ZamienStareHasla converts every older value at once. The
 * hashing cost limits and the wait schedule after wrong tries are process-wide settings.
 */
#include "core/Hasla.h"

#include "core/Baza.h"
#include "core/BledneHasla.h"
#include "core/KodujTekst.h"
#include "core/TabelaKasjerow.h"
#include "core/TabelaUstawien.h"
#include "core/Teksty.h"
#include "core/UstawienieBazy.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kredana {

namespace {

// Read by every later ZapisHasla; they start at libsodium's interactive limits.
std::atomic<unsigned long long> limitOperacji{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<std::size_t> limitPamieci{crypto_pwhash_MEMLIMIT_INTERACTIVE};

void PrzygotujSodium() {
    static std::once_flag raz;
    // If sodium_init fails, the exception leaves the flag unset, so the next call tries again.
    std::call_once(raz, [] {
        if (sodium_init() < 0) {
            throw std::runtime_error("Nie można uruchomić biblioteki libsodium.");
        }
    });
}

// Empty means the built-in schedule in OpoznienieHasla.
std::function<int(int)>& FunkcjaOpoznienia() {
    static std::function<int(int)> funkcja;
    return funkcja;
}

// A match with an older scrambled value stores the hash in its place, in a
// transaction of its own. The old value is part of the condition, so a change
// made meanwhile elsewhere wins. Without a cashier: the main password.
void ZamienNaHasz(TZapytanie& z, std::optional<std::int64_t> ID_Kasjera, std::string_view doSprawdzenia,
                  const std::string& stary) {
    // The hash is made before the transaction begins, so the slow hashing keeps no transaction
    // open.
    const std::string nowy = ZapisHasla(doSprawdzenia);
    TTransakcja transakcja(z.Polaczenie());
    if (ID_Kasjera) {
        ZamienHasloKasjera(z, *ID_Kasjera, nowy, stary);
    } else {
        ZamienHasloGlowne(z, nowy, stary);
    }
    transakcja.Zatwierdz();
}

// A stored value in the older scrambled form that reads back exactly.
std::optional<std::string> StareHaslo(const std::string& zapisane) {
    // Blank values, the empty-password marker and hashes are not older values.
    if (CzyBrakHasla(zapisane) || CzyZapisHaszem(zapisane)) {
        return std::nullopt;
    }
    std::string jawne = OdkodujZBazy(zapisane);
    // The value counts as older only if encoding the decoded text gives it back byte for byte, and
    // the text is not empty.
    if (jawne.empty() || ZakodujDoBazy(jawne) != zapisane) {
        return std::nullopt;
    }
    return jawne;
}

struct TStareHaslo {
    std::optional<std::int64_t> ID_Kasjera; // none: the main password
    std::string Jawne;
};

// Collects every cashier first, then the main password; the query is cleared between the two reads
// and at the end.
std::vector<TStareHaslo> OdczytajStareHasla(TZapytanie& z) {
    std::vector<TStareHaslo> stare;
    z.Wyczysc();
    z.Dodaj("SELECT").Dodaj("ID_Kasjera,").Dodaj("Haslo").Dodaj("FROM Kasjerzy");
    z.Otworz();
    for (; !z.Eof(); z.Nastepny()) {
        if (auto jawne = StareHaslo(z.Pole("Haslo").JakoTekst())) {
            stare.push_back({z.Pole("ID_Kasjera").JakoInt(), std::move(*jawne)});
        }
    }
    z.Wyczysc();
    if (const auto set4 = OdczytajUstawienie(z, TUstawienie::HasloGlowne)) {
        if (auto jawne = StareHaslo(set4->JakoTekst())) {
            stare.push_back({std::nullopt, std::move(*jawne)});
        }
    }
    z.Wyczysc();
    return stare;
}

} // namespace

bool CzySaStareHasla(TZapytanie& z) {
    return !OdczytajStareHasla(z).empty();
}

int ZamienStareHasla(TZapytanie& z) {
    const std::vector<TStareHaslo> stare = OdczytajStareHasla(z);
    for (const TStareHaslo& haslo : stare) {
        if (haslo.ID_Kasjera) {
            // Unlike ZamienNaHasz, these writes do not test the old value and open no transaction
            // here.
            ZmienKasjera(z, *haslo.ID_Kasjera, {.Haslo = ZapisHasla(haslo.Jawne)});
        } else {
            ZmienUstawienia(z, {.SET4 = ZapisHasla(haslo.Jawne)});
        }
    }
    z.Wyczysc();
    // The number of values found in the older form, each of which was just rewritten.
    return static_cast<int>(stare.size());
}

void UstawLimityHasel(unsigned long long opslimit, std::size_t memlimit) {
    limitOperacji = opslimit;
    limitPamieci = memlimit;
}

void UstawDomyslneLimityHasel() {
    UstawLimityHasel(crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
}

void UstawNajmniejszeLimityHasel() {
    UstawLimityHasel(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}

std::string ZapisHasla(std::string_view haslo) {
    if (haslo.empty()) {
        // An empty password is stored as the encoded kPustaWartosc, not hashed, so CzyBrakHasla
        // still recognizes it.
        return ZakodujDoBazy(kPustaWartosc);
    }
    PrzygotujSodium();
    char hasz[crypto_pwhash_STRBYTES];
    // The buffer of crypto_pwhash_STRBYTES holds the whole NUL-terminated string; a failure throws
    // instead of storing anything.
    if (crypto_pwhash_str(hasz, haslo.data(), haslo.size(), limitOperacji, limitPamieci) != 0) {
        throw std::runtime_error("Nie można utworzyć skrótu hasła.");
    }
    return ZakodujDoBazy(hasz);
}

bool CzyBrakHasla(std::string_view zapisane) {
    // Either a blank column or the encoded empty marker means no password.
    return Przytnij(zapisane).empty() || OdkodujZBazy(zapisane) == kPustaWartosc;
}

bool CzyZapisHaszem(std::string_view zapisane) {
    return OdkodujZBazy(zapisane).starts_with(kZnacznikHasza);
}

bool HasloZgodne(std::string_view doSprawdzenia, std::string_view zapisane) {
    const std::string jawne = OdkodujZBazy(zapisane);
    if (!jawne.starts_with(kZnacznikHasza)) {
        // Older form: the typed text is encoded the same way and compared with what is stored.
        return ZakodujDoBazy(doSprawdzenia) == zapisane;
    }
    if (doSprawdzenia == kPustaWartosc) {
        // A hash always stands for a password that was typed.
        return false;
    }
    PrzygotujSodium();
    // The stored string carries its own limits, so hashes made under other limits still verify.
    return crypto_pwhash_str_verify(jawne.c_str(), doSprawdzenia.data(), doSprawdzenia.size()) == 0;
}

TWynikHasla PorownajHasloKasjera(TZapytanie& z, std::int64_t ID_Kasjera, std::string_view doSprawdzenia) {
    z.Wyczysc();
    z.Dodaj("SELECT").Dodaj("Haslo").Dodaj("FROM Kasjerzy").Dodaj("WHERE").Dodaj("(");
    z.Dodaj("(ID_Kasjera=:par_ID_Kasjera)").Dodaj(")").Dodaj("LIMIT 1");
    z.Ustaw(":par_ID_Kasjera", ID_Kasjera);
    z.Otworz();
    if (z.Eof()) {
        z.Wyczysc();
        return TWynikHasla::BrakWiersza;
    }
    const std::string zapisane = z.Pole("Haslo").JakoTekst();
    z.Wyczysc();
    if (!HasloZgodne(doSprawdzenia, zapisane)) {
        return TWynikHasla::Niezgodne;
    }
    // Only a matching older non-empty value is upgraded; the empty marker and hashes stay as they
    // are.
    if (!CzyZapisHaszem(zapisane) && !CzyBrakHasla(zapisane)) {
        ZamienNaHasz(z, ID_Kasjera, doSprawdzenia, zapisane);
        z.Wyczysc();
    }
    return TWynikHasla::Zgodne;
}

TWynikHasla PorownajHasloGlowne(TZapytanie& z, std::string_view doSprawdzenia) {
    const auto set4 = OdczytajUstawienie(z, TUstawienie::HasloGlowne);
    if (!set4) {
        return TWynikHasla::BrakWiersza;
    }
    const std::string zapisane = set4->JakoTekst();
    if (!HasloZgodne(doSprawdzenia, zapisane)) {
        return TWynikHasla::Niezgodne;
    }
    if (!CzyZapisHaszem(zapisane) && !CzyBrakHasla(zapisane)) {
        ZamienNaHasz(z, std::nullopt, doSprawdzenia, zapisane);
        z.Wyczysc();
    }
    return TWynikHasla::Zgodne;
}

int OpoznienieHasla(int iloscBledow) {
    if (const auto& funkcja = FunkcjaOpoznienia()) {
        return funkcja(iloscBledow);
    }
    if (iloscBledow <= 0) {
        return 0;
    }
    const int wykladnik = std::min(iloscBledow - 1, 5);
    // The wait doubles from one second: 1 try gives 1000, 2 gives 2000, 3 gives 4000, and 6 gives
    // 32000, held at 30000. Capping the exponent at 5 keeps the shift small.
    return std::min(1000 << wykladnik, 30000);
}

void UstawOpoznienieHasla(std::function<int(int)> funkcja) {
    FunkcjaOpoznienia() = std::move(funkcja);
    // Counts are cleared so no wait started under the old schedule outlives the change.
    ZapomnijBledneHasla();
}

} // namespace kredana
