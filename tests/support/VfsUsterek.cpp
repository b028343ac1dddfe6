/*
 * Lays a fault-injecting SQLite VFS over the default one. The constructor copies the default VFS,
 * swaps in Otworz as its open function and registers the copy as the default. Otworz puts a TPlik
 * header in front of the default VFS's own file and points SQLite at metody, whose wrappers
 * forward each call to that inner file. All wrappers read one file-scope TUsterki, which the
 * public setters change and the destructor resets.
 */
#include "tests/support/VfsUsterek.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace testy {

namespace {

// A zero field means no fault; zapisy counts the writes that went through to the main file.
struct TUsterki {
    sqlite3_vfs* podstawowy = nullptr;
    int bladZapisu = 0;
    std::uint32_t stronaBledu = 0;
    int kodBledu = 0;
    std::uint32_t stronaZepsuta = 0;
    int zapisy = 0;
};
TUsterki usterki;
sqlite3_vfs vfs{};

// The file of this VFS: the default VFS's own file follows it in memory.
struct TPlik {
    sqlite3_file baza;
    sqlite3_file* wlasciwy;
    int flagi;
};

sqlite3_file* Wlasciwy(sqlite3_file* plik) {
    return reinterpret_cast<TPlik*>(plik)->wlasciwy;
}

bool CzyGlowny(sqlite3_file* plik) {
    return (reinterpret_cast<TPlik*>(plik)->flagi & SQLITE_OPEN_MAIN_DB) != 0;
}

bool CzyBazaLubDziennik(sqlite3_file* plik) {
    return (reinterpret_cast<TPlik*>(plik)->flagi & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
}

int Zamknij(sqlite3_file* plik) {
    sqlite3_file* w = Wlasciwy(plik);
    // The inner file's method table is null when its open failed, and then there is nothing to
    // close.
    return w->pMethods != nullptr ? w->pMethods->xClose(w) : SQLITE_OK;
}

// Pages are read whole, at a multiple of their size.
std::uint32_t Strona(int ile, sqlite3_int64 polozenie) {
    // Reads shorter than 512 bytes or off a page boundary give 0 and are never faulted. A
    // 4096-byte read at offset 8192 is page 8192 / 4096 + 1 = 3.
    if (ile < 512 || polozenie % ile != 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(polozenie / ile) + 1;
}

int Czytaj(sqlite3_file* plik, void* bufor, int ile, sqlite3_int64 polozenie) {
    sqlite3_file* w = Wlasciwy(plik);
    const int rc = w->pMethods->xRead(w, bufor, ile, polozenie);
    // Faults apply only to successful reads of the main database file, after the real bytes are
    // already in the buffer.
    if (rc != SQLITE_OK || !CzyGlowny(plik)) {
        return rc;
    }
    const std::uint32_t strona = Strona(ile, polozenie);
    if (strona != 0 && strona == usterki.stronaBledu) {
        return usterki.kodBledu;
    }
    if (strona != 0 && strona == usterki.stronaZepsuta) {
        // The b-tree header follows the file header on the first page.
        static_cast<unsigned char*>(bufor)[strona == 1 ? 100 : 0] = 0xFF;
    }
    return rc;
}

int Pisz(sqlite3_file* plik, const void* bufor, int ile, sqlite3_int64 polozenie) {
    // A set write code fails writes to the main file and its journal before anything reaches the
    // disk. Other files write through.
    if (usterki.bladZapisu != 0 && CzyBazaLubDziennik(plik)) {
        return usterki.bladZapisu;
    }
    sqlite3_file* w = Wlasciwy(plik);
    const int rc = w->pMethods->xWrite(w, bufor, ile, polozenie);
    // Only writes that reached the main file are counted, so injected failures add nothing.
    if (rc == SQLITE_OK && CzyGlowny(plik)) {
        ++usterki.zapisy;
    }
    return rc;
}

int Obetnij(sqlite3_file* plik, sqlite3_int64 rozmiar) {
    // Truncation counts as a write and fails with the same code.
    if (usterki.bladZapisu != 0 && CzyBazaLubDziennik(plik)) {
        return usterki.bladZapisu;
    }
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xTruncate(w, rozmiar);
}

int Synchronizuj(sqlite3_file* plik, int flagi) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xSync(w, flagi);
}

int Rozmiar(sqlite3_file* plik, sqlite3_int64* rozmiar) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xFileSize(w, rozmiar);
}

int Zablokuj(sqlite3_file* plik, int poziom) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xLock(w, poziom);
}

int Odblokuj(sqlite3_file* plik, int poziom) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xUnlock(w, poziom);
}

int SprawdzBlokade(sqlite3_file* plik, int* wynik) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xCheckReservedLock(w, wynik);
}

int Steruj(sqlite3_file* plik, int polecenie, void* argument) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xFileControl(w, polecenie, argument);
}

int RozmiarSektora(sqlite3_file* plik) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xSectorSize(w);
}

int Cechy(sqlite3_file* plik) {
    sqlite3_file* w = Wlasciwy(plik);
    return w->pMethods->xDeviceCharacteristics(w);
}

// Version 1: no shared memory and no memory map, so every page is read here.
const sqlite3_io_methods metody = {1,       Zamknij,  Czytaj,   Pisz,           Obetnij, Synchronizuj,
                                   Rozmiar, Zablokuj, Odblokuj, SprawdzBlokade, Steruj,  RozmiarSektora,
                                   Cechy,   nullptr,  nullptr,  nullptr,        nullptr, nullptr,
                                   nullptr};

int Otworz(sqlite3_vfs*, sqlite3_filename nazwa, sqlite3_file* plik, int flagi, int* flagiWyjscia) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    // pMethods stays null unless the inner open gave its file a method table, so a file whose
    // inner open failed has no methods.
    p->baza.pMethods = nullptr;
    // The inner file's memory starts right after the TPlik, and szOsFile reserves room for both.
    p->wlasciwy = reinterpret_cast<sqlite3_file*>(p + 1);
    p->flagi = flagi;
    const int rc = usterki.podstawowy->xOpen(usterki.podstawowy, nazwa, p->wlasciwy, flagi, flagiWyjscia);
    if (p->wlasciwy->pMethods != nullptr) {
        p->baza.pMethods = &metody;
    }
    return rc;
}

} // namespace

TVfsUsterek::TVfsUsterek() {
    // A second object would find this VFS as the default and wrap it while sharing its state, so
    // it is refused.
    if (usterki.podstawowy != nullptr) {
        throw std::logic_error("TVfsUsterek: only one at a time");
    }
    sqlite3_initialize();
    usterki = TUsterki{};
    usterki.podstawowy = sqlite3_vfs_find(nullptr);
    // Copying keeps every other function of the default VFS; only the name, xOpen and the file
    // size change.
    vfs = *usterki.podstawowy;
    vfs.pNext = nullptr;
    vfs.zName = "kredana-usterki";
    vfs.szOsFile = static_cast<int>(sizeof(TPlik)) + usterki.podstawowy->szOsFile;
    vfs.xOpen = Otworz;
    // The 1 makes this VFS the default, so connections opened without naming a VFS use it.
    sqlite3_vfs_register(&vfs, 1);
}

TVfsUsterek::~TVfsUsterek() {
    sqlite3_vfs_unregister(&vfs);
    // Registering the saved VFS again makes it the default once more, and the reset lets a new
    // object be built.
    sqlite3_vfs_register(usterki.podstawowy, 1);
    usterki = TUsterki{};
}

void TVfsUsterek::UstawBladZapisu(int kod) {
    usterki.bladZapisu = kod;
}

void TVfsUsterek::UstawBladOdczytu(std::uint32_t strona, int kod) {
    // A kod of 0 also clears the page. Strona never gives 0 for a read that can be faulted, so
    // then no page matches.
    usterki.stronaBledu = kod != 0 ? strona : 0;
    usterki.kodBledu = kod;
}

void TVfsUsterek::PsujStrone(std::uint32_t strona) {
    usterki.stronaZepsuta = strona;
}

int TVfsUsterek::PobierzIloscZapisow() {
    const int ile = usterki.zapisy;
    usterki.zapisy = 0;
    return ile;
}

} // namespace testy
