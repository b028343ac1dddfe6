/*
 * Stores the workstation's local settings as one fixed 310-byte binary record in Kredana.dat in
 * the program folder. ZapiszRekord and CzytajRekord map the struct to and from byte offsets, with
 * 32-bit values stored little-endian. The backup folder is a length byte followed by up to 255
 * CP1250 bytes. Saving writes a temporary file and renames it over the record. Loading accepts
 * only a file of exactly the record's size, so an older-sized file has to go through
 * PrzekonwertujPlikUstawien first.
 */
#include "core/UstawieniaLokalne.h"

#include "core/StronaKodowa.h"
#include "platform/system/FolderProgramu.h"
#include "platform/system/PlikiPrywatne.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace kredana {

namespace {

// The lowest byte goes first: 0x01020304 is written as 04 03 02 01. A negative value is stored
// through its unsigned two's-complement bits, and Czytaj32 reverses this.
void Wpisz32(TRekordUstawien& r, std::size_t poz, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
        r[poz + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
    }
}

std::int32_t Czytaj32(const std::uint8_t* r, std::size_t poz) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        u |= static_cast<std::uint32_t>(r[poz + i]) << (8 * i);
    }
    return static_cast<std::int32_t>(u);
}

void UstawOpis(std::string* opis, const std::string& tekst) {
    if (opis != nullptr) {
        *opis = tekst;
    }
}

} // namespace

bool CzyKatalogMiesciSie(const std::string& katalogUtf8) {
    // The limit matches the 255-byte folder field and is counted in decoded characters, since
    // CP1250 is a single-byte code page.
    return DekodujUtf8(katalogUtf8).size() <= 255;
}

TRekordUstawien ZapiszRekord(const TUstawieniaLokalne& u) {
    TRekordUstawien r{};
    Wpisz32(r, 0, u.ZalogowanyKasjer);
    std::string katalog = NaCP1250(u.KatalogKopii);
    // Longer text is cut to fit the field rather than rejected; CzyKatalogMiesciSie lets callers
    // check beforehand.
    if (katalog.size() > 255) {
        katalog.resize(255);
    }
    // The length byte tells CzytajRekord how many of bytes 5..259 hold text; the rest stay zero
    // from r{}.
    r[4] = static_cast<std::uint8_t>(katalog.size());
    for (std::size_t i = 0; i < katalog.size(); ++i) {
        r[5 + i] = static_cast<std::uint8_t>(katalog[i]);
    }
    r[260] = u.RodzajDrukarki;
    r[261] = u.Papier;
    r[262] = u.RemanentODDO;
    Wpisz32(r, 263, u.Wciagnac);
    Wpisz32(r, 267, u.Wysunac);
    Wpisz32(r, 271, u.PrzesunWPrawo);
    r[275] = u.PortUSB;
    r[276] = u.BezKopii;
    r[277] = u.Pauza;
    r[278] = u.DrukarkaFiskalna;
    Wpisz32(r, 279, u.PortCOM);
    Wpisz32(r, 283, u.LiteraVAT23);
    Wpisz32(r, 287, u.LiteraVAT8);
    Wpisz32(r, 291, u.LiteraVAT0);
    Wpisz32(r, 295, u.LiteraVAT5);
    Wpisz32(r, 299, u.LiteraVAT0Techniczne);
    Wpisz32(r, 303, u.LiteraVATzw);
    r[307] = u.PolskieZnaki;
    r[308] = u.DwiePozycjeNaParagonieOdkup;
    r[309] = u.DwiePozycjeNaParagonieVATMarza;
    return r;
}

TUstawieniaLokalne CzytajRekord(const TRekordUstawien& r) {
    TUstawieniaLokalne u;
    u.ZalogowanyKasjer = Czytaj32(r.data(), 0);
    const std::size_t dl = r[4];
    // dl is at most 255, so the read stays within bytes 5..259.
    u.KatalogKopii = ZCP1250(std::string(reinterpret_cast<const char*>(r.data() + 5), dl));
    u.RodzajDrukarki = r[260];
    u.Papier = r[261];
    u.RemanentODDO = r[262];
    u.Wciagnac = Czytaj32(r.data(), 263);
    u.Wysunac = Czytaj32(r.data(), 267);
    u.PrzesunWPrawo = Czytaj32(r.data(), 271);
    u.PortUSB = r[275];
    u.BezKopii = r[276];
    u.Pauza = r[277];
    u.DrukarkaFiskalna = r[278];
    u.PortCOM = Czytaj32(r.data(), 279);
    u.LiteraVAT23 = Czytaj32(r.data(), 283);
    u.LiteraVAT8 = Czytaj32(r.data(), 287);
    u.LiteraVAT0 = Czytaj32(r.data(), 291);
    u.LiteraVAT5 = Czytaj32(r.data(), 295);
    u.LiteraVAT0Techniczne = Czytaj32(r.data(), 299);
    u.LiteraVATzw = Czytaj32(r.data(), 303);
    u.PolskieZnaki = r[307];
    u.DwiePozycjeNaParagonieOdkup = r[308];
    u.DwiePozycjeNaParagonieVATMarza = r[309];
    return u;
}

TRekordUstawien KonwertujStaryRekord(const std::array<std::uint8_t, kRozmiarUstawienStary>& stary) {
    TRekordUstawien r{};
    // Bytes 0..307 keep their places; only the length-counted part of the
    // folder text is significant, the rest of its field is written as zeros.
    for (std::size_t i = 0; i < 308; ++i) {
        r[i] = stary[i];
    }
    for (std::size_t i = 5 + stary[4]; i < 260; ++i) {
        r[i] = 0;
    }
    // The new byte 308 starts at 1, and the old record's byte 308 moves to 309.
    r[308] = 1;
    r[309] = stary[308];
    return r;
}

std::filesystem::path SciezkaUstawien() {
    return platforma::FolderProgramu() / "Kredana.dat";
}

TWynikUstawien WczytajUstawieniaLokalne(TUstawieniaLokalne& u, std::string* opisBledu) {
    const auto sciezka = SciezkaUstawien();
    std::error_code blad;
    // A failing existence check also reads as a missing file here and gives the defaults.
    if (!std::filesystem::exists(sciezka, blad)) {
        u = TUstawieniaLokalne{};
        return TWynikUstawien::BrakPliku;
    }
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik) {
        UstawOpis(opisBledu, "nie można otworzyć pliku");
        return TWynikUstawien::Blad;
    }
    TRekordUstawien r{};
    plik.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size()));
    // Both a short file and one with bytes past 310 are refused; the peek after a full read
    // detects the extra bytes.
    if (plik.gcount() != static_cast<std::streamsize>(r.size()) ||
        plik.peek() != std::ifstream::traits_type::eof()) {
        UstawOpis(opisBledu, "plik nie jest rekordem 310 bajtów");
        return TWynikUstawien::Blad;
    }
    u = CzytajRekord(r);
    return TWynikUstawien::Ok;
}

namespace {

bool ZapiszBajty(const TRekordUstawien& r, std::string* opisBledu) {
    const auto sciezka = SciezkaUstawien();
    auto tymczasowy = sciezka;
    tymczasowy += ".tmp";
    // A leftover of an interrupted save goes first: the new file is made
    // with the owner-only mode that the record keeps after the rename.
    std::error_code blad;
    std::filesystem::remove(tymczasowy, blad);
    std::FILE* plik = platforma::OtworzPlikPrywatnyStdio(tymczasowy, "wb");
    if (plik == nullptr) {
        UstawOpis(opisBledu, "nie można utworzyć pliku");
        return false;
    }
    // Each later step runs even after an earlier failure, so the file is always closed; ok ends
    // true only if write, flush, fsync and close all succeed.
    bool ok = std::fwrite(r.data(), 1, r.size(), plik) == r.size();
    ok = std::fflush(plik) == 0 && ok;
    // fsync pushes the bytes to disk before the rename, so the rename publishes data that is
    // already written.
    ok = fsync(fileno(plik)) == 0 && ok;
    ok = std::fclose(plik) == 0 && ok;
    if (!ok) {
        std::filesystem::remove(tymczasowy, blad);
        UstawOpis(opisBledu, "nie można zapisać pliku");
        return false;
    }
    // The rename replaces the old record in one step, so a reader sees either the old file or the
    // new one.
    std::filesystem::rename(tymczasowy, sciezka, blad);
    if (blad) {
        std::filesystem::remove(tymczasowy, blad);
        UstawOpis(opisBledu, "nie można zastąpić pliku");
        return false;
    }
    return true;
}

} // namespace

bool ZapiszUstawieniaLokalne(const TUstawieniaLokalne& u, std::string* opisBledu) {
    return ZapiszBajty(ZapiszRekord(u), opisBledu);
}

bool PrzekonwertujPlikUstawien(std::string* opisBledu) {
    const auto sciezka = SciezkaUstawien();
    std::error_code blad;
    if (!std::filesystem::exists(sciezka, blad)) {
        // No file means nothing to convert; WczytajUstawieniaLokalne then gives the defaults.
        return true;
    }
    const auto rozmiar = std::filesystem::file_size(sciezka, blad);
    if (blad) {
        UstawOpis(opisBledu, "nie można odczytać rozmiaru pliku");
        return false;
    }
    // A current-size file is left untouched, so this can run on every start.
    if (rozmiar == kRozmiarUstawien) {
        return true;
    }
    if (rozmiar != kRozmiarUstawienStary) {
        UstawOpis(opisBledu, "nieznany rozmiar pliku");
        return false;
    }
    std::array<std::uint8_t, kRozmiarUstawienStary> stary{};
    {
        std::ifstream plik(sciezka, std::ios::binary);
        plik.read(reinterpret_cast<char*>(stary.data()), static_cast<std::streamsize>(stary.size()));
        if (plik.gcount() != static_cast<std::streamsize>(stary.size())) {
            UstawOpis(opisBledu, "nie można odczytać pliku");
            return false;
        }
    }
    // The converted record goes through the same temporary-file save, so the old file stays in
    // place until the new one replaces it.
    return ZapiszBajty(KonwertujStaryRekord(stary), opisBledu);
}

} // namespace kredana
