/*
 * Produces the PCC-3 declaration file for the form printer. PolaDeklaracjiPCC3 fills keyed values
 * from one contract and the taxpayer record, using the amount and date formatters, and then makes
 * every value single-line with WartoscDeklaracji. TrescDeklaracjiPCC3 joins the pairs into one
 * section of key=value lines and converts the text to code page 1250. ZapiszPlikDeklaracji writes
 * those bytes to a freshly created private file. Two small helpers give the earliest fill date for
 * a run and decide whether to ask about A4 paper.
 */
#include "reports/DeklaracjaPCC3.h"

#include "core/Daty.h"
#include "core/Kody.h"
#include "core/Ladowanie.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "platform/system/PlikiPrywatne.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace kredana {

namespace {

// Expects n in 0..99: 7 gives "07".
std::string DwieCyfry(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

void DodajPuste(TPolaDeklaracji& pola, int od, int doKlucza) {
    for (int k = od; k <= doKlucza; ++k) {
        pola.emplace_back(std::to_string(k), "");
    }
}

// Joins the step's name with the text of the errno code, for example "open: " followed by the
// system's message.
std::string BladSystemu(const char* krok, int kod) {
    return std::string(krok) + ": " + std::generic_category().message(kod);
}

} // namespace

std::string KwotaDeklaracji(TKwota kwota, TSeparatoryKwoty separatory) {
    // The amount is rounded to whole units and then divided by kJednostkaKwoty, so only the złoty
    // remain and the sign is handled separately.
    const TKwota zl = ZaokraglijKwote(kwota, 0) / kJednostkaKwoty;
    const std::string cyfry = std::to_string(zl < 0 ? -zl : zl);
    std::string wynik = zl < 0 ? "-" : "";
    for (std::size_t i = 0; i < cyfry.size(); ++i) {
        // A separator goes before each digit whose count of remaining digits is a multiple of
        // three: for "12346", i = 2 leaves 3, giving "12 346".
        if (i > 0 && (cyfry.size() - i) % 3 == 0) {
            wynik += separatory.Tysiecy;
        }
        wynik += cyfry[i];
    }
    // The decimals are always "00" because the amount was already rounded to whole złoty.
    return wynik + separatory.Dziesietny + "00";
}

std::string DataDeklaracji(int dzien) {
    if (dzien < 0) {
        return {};
    }
    const TDataKalendarzowa d = DataZNumeruDnia(dzien);
    char rok[8];
    // The year is padded to four digits; with day 5 and month 3 the result starts "05-03-".
    std::snprintf(rok, sizeof rok, "%04d", d.Rok);
    return DwieCyfry(d.Dzien) + "-" + DwieCyfry(d.Miesiac) + "-" + rok;
}

std::string WartoscDeklaracji(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    // Bytes are judged one at a time, so multi-byte UTF-8 letters pass unchanged. Control bytes
    // below 0x20 and DEL each become a blank, and the two bytes of a C1 code (0xC2 followed by
    // 0x80..0x9F) become a single blank.
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        if (b < 0x20 || b == 0x7F) {
            wynik += ' ';
        } else if (b == 0xC2 && i + 1 < tekst.size() && static_cast<unsigned char>(tekst[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(tekst[i + 1]) <= 0x9F) {
            wynik += ' '; // U+0080..U+009F
            ++i;
        } else {
            wynik += tekst[i];
        }
    }
    return wynik;
}

TPolaDeklaracji PolaDeklaracjiPCC3(const TUmowa& u, const TFirmaPCC& f, int dataWypelnienia,
                                   TSeparatoryKwoty separatory) {
    // The taxpayer's kind picks which of 8.1 and 8.2 is set, the wording of key 9, and which
    // signature keys get the representative's data.
    const bool osoba = f.RodzajFirmy == TRodzajFirmy::OsobaFizyczna;
    const std::string kwota = KwotaDeklaracji(u.Kwota, separatory);
    const std::string pcc = KwotaDeklaracji(u.KwotaPCC, separatory);
    // Non-empty trimmed description lines are joined with the literal marker "[ENTER]".
    std::string przedmioty = "UMOWA NR: " + u.NumerRokTekst + ", KUPNO PRZEDMIOTU(ÓW):";
    for (const std::string* l : {&u.OpisLinia1, &u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
        const std::string_view linia = Przytnij(*l);
        if (!linia.empty()) {
            przedmioty += "[ENTER]" + std::string(linia);
        }
    }
    const std::string wypelnienie = DataDeklaracji(dataWypelnienia);

    // The file lists keys in this vector's order, not in numeric order.
    TPolaDeklaracji p = {
        {"1", f.NIP},
        {"4", DataDeklaracji(u.DataUdzielenia)},
        {"5", f.US},
        {"6.1", "1"},
        {"6.2", "0"},
        {"7.1", "0"},
        {"7.2", "0"},
        {"7.3", "0"},
        {"7.4", "0"},
        {"7.5", "1"},
        {"8.1", osoba ? "0" : "1"},
        {"8.2", osoba ? "1" : "0"},
        {"9", f.ImieINazwisko_NazwaPelna + (osoba ? ", UR. " : ", REGON ") + f.DataUrodzenia_REGON},
        {"10", f.ImieOjcaMatki_NazwaSkrocona},
        {"11", f.Kraj},
        {"12", f.Wojewodztwo},
        {"13", f.Powiat},
        {"14", f.Gmina},
        {"15", f.Ulica},
        {"16", f.NRDomu},
        {"17", f.NRLokalu},
        {"18", f.Miasto},
        {"19", f.Kod},
        {"20", f.Poczta},
        {"21.1", "1"},
        {"21.2", "0"},
        {"21.3", "0"},
        {"21.4", "0"},
        {"22.1", "1"},
        {"22.2", "0"},
        {"23.1", "1"},
        {"23.2", "0"},
        {"24", przedmioty},
        {"25", ""},
        {"26", ""},
        {"27", kwota},
        {"28", pcc},
    };
    // Key "1000" is written between 43 and 44 because the order of insertion is the order of the
    // file.
    DodajPuste(p, 29, 43);
    p.emplace_back("1000", "");
    DodajPuste(p, 44, 46);
    p.emplace_back("47", pcc);
    p.emplace_back("48.1", "0");
    p.emplace_back("48.2", "0");
    for (int i = 1; i <= 8; ++i) {
        p.emplace_back("49." + std::to_string(i), "0");
    }
    DodajPuste(p, 50, 53);
    p.emplace_back("54", pcc);
    DodajPuste(p, 55, 64);
    // First name, surname and fill date: for a natural person they go to keys 65..67 and 69..71
    // stay blank; for any other kind it is the reverse.
    const std::string* podpis[] = {&f.ImieOsobyReprezentujacej, &f.NazwiskoOsobyReprezentujacej,
                                   &wypelnienie};
    for (int i = 0; i < 3; ++i) {
        p.emplace_back(std::to_string(65 + i), osoba ? *podpis[i] : std::string());
    }
    for (int i = 0; i < 3; ++i) {
        p.emplace_back(std::to_string(69 + i), osoba ? std::string() : *podpis[i]);
    }
    // Key 68 is added after 71, in that place in the file.
    p.emplace_back("68", "");
    DodajPuste(p, 72, 76);
    // Every value, the fixed ones included, is made single-line before it is returned.
    for (auto& [klucz, wartosc] : p) {
        wartosc = WartoscDeklaracji(wartosc);
    }
    return p;
}

std::string TrescDeklaracjiPCC3(const TPolaDeklaracji& pola) {
    std::string tresc = "[PCC3]\r\n";
    for (const auto& [klucz, wartosc] : pola) {
        tresc += klucz + "=" + wartosc + "\r\n";
    }
    // The whole text, the section line and the keys included, is converted in one step.
    return NaCP1250(tresc);
}

int NajwczesniejszaDataWypelnienia(const std::vector<TUmowa>& umowy, int indeks) {
    // With an index, the result is that contract's grant day, or -1 when the index is past the end
    // or the day is not set.
    if (indeks >= 0) {
        const auto i = static_cast<std::size_t>(indeks);
        return i < umowy.size() && umowy[i].DataUdzielenia >= 0 ? umowy[i].DataUdzielenia : -1;
    }
    // With no index, the result is the maximum grant day. An empty list gives -1, and an unset -1
    // never wins over a set day.
    int najpozniej = -1;
    for (const TUmowa& u : umowy) {
        najpozniej = std::max(najpozniej, u.DataUdzielenia);
    }
    return najpozniej;
}

bool PytacOPapierA4(std::uint8_t RodzajDrukarki, std::uint8_t Papier) {
    return RodzajDrukarki == 1 || (RodzajDrukarki == 0 && Papier == 2);
}

bool ZapiszPlikDeklaracji(const std::filesystem::path& plik, std::string_view tresc, std::string& blad) {
    blad.clear();
    // unlink: a link in the file's place goes itself, its target stays.
    if (::unlink(plik.c_str()) != 0 && errno != ENOENT) {
        blad = BladSystemu("unlink", errno);
        return false;
    }
    // O_NOFOLLOW makes the open fail on a symbolic link placed at the path after the unlink.
    const int f = platforma::OtworzPlikPrywatny(plik, O_WRONLY | O_EXCL | O_NOFOLLOW);
    if (f < 0) {
        blad = BladSystemu("open", errno);
        return false;
    }
    std::size_t zapisano = 0;
    while (zapisano < tresc.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from zapisano; EINTR only
        // repeats the call.
        const ssize_t n = ::write(f, tresc.data() + zapisano, tresc.size() - zapisano);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of zero bytes is reported as EIO so that the loop cannot spin without
            // progress.
            blad = BladSystemu("write", n < 0 ? errno : EIO);
            break;
        }
        zapisano += static_cast<std::size_t>(n);
    }
    // An error from close is kept only when no earlier error exists, so the first failure is the
    // one reported.
    if (::close(f) != 0 && blad.empty()) {
        blad = BladSystemu("close", errno);
    }
    if (!blad.empty()) {
        ::unlink(plik.c_str());
        return false;
    }
    return true;
}

} // namespace kredana
