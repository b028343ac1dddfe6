// The reader of client rows from an earlier version's file: any types, any
// bytes, any number of rows. A row is either a client or counted as skipped,
// and no two clients kept share a card or PESEL key.
#include "Fuzz.h"
#include "settings/PrzepisanieKlientowWiersz.h"

#include <algorithm>
#include <cstring>
#include <set>

using namespace kredana;

namespace {

class TCzytnik {
public:
    TCzytnik(const std::uint8_t* dane, std::size_t rozmiar) : dane_(dane), rozmiar_(rozmiar) {}
    bool Koniec() const { return pozycja_ >= rozmiar_; }
    std::uint8_t Bajt() { return Koniec() ? 0 : dane_[pozycja_++]; }
    std::string_view Bajty(std::size_t ile) {
        ile = std::min(ile, rozmiar_ - std::min(pozycja_, rozmiar_));
        const std::string_view wynik(reinterpret_cast<const char*>(dane_) + pozycja_, ile);
        pozycja_ += ile;
        return wynik;
    }

private:
    const std::uint8_t* dane_;
    std::size_t rozmiar_;
    std::size_t pozycja_ = 0;
};

TStaraWartosc Wartosc(TCzytnik& c) {
    TStaraWartosc w;
    const std::uint8_t typ = c.Bajt();
    w.Rodzaj = static_cast<TStaraWartosc::Typ>(typ % 5);
    // A length up to 300, so texts over the limit occur.
    const std::size_t dlugosc = static_cast<std::size_t>(c.Bajt()) + ((typ & 0x80) ? 45U : 0U);
    const std::string_view bajty = c.Bajty(dlugosc);
    std::uint64_t liczba = 0;
    std::memcpy(&liczba, bajty.data(), std::min(bajty.size(), sizeof liczba));
    w.Calkowita = static_cast<std::int64_t>(liczba);
    std::memcpy(&w.Rzeczywista, &liczba, sizeof liczba);
    w.Tekst = bajty;
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    TCzytnik czytnik(dane, rozmiar);
    const bool zTelefonem = (czytnik.Bajt() & 1) != 0;
    TStarzyKlienci klienci;
    int wiersze = 0;
    while (!czytnik.Koniec() && wiersze < 64) {
        TStaryWiersz wiersz{};
        for (auto& w : wiersz) {
            w = Wartosc(czytnik);
        }
        klienci.Dodaj(wiersz, zTelefonem);
        ++wiersze;
    }
    fuzz::Sprawdz(klienci.Pominiete >= 0 &&
                      static_cast<int>(klienci.Klienci.size()) + klienci.Pominiete <= wiersze,
                  "wiersz liczony dwa razy");
    std::set<std::int64_t> dowody, pesele;
    for (const auto& k : klienci.Klienci) {
        fuzz::Sprawdz(k.NrDowodu2 == 0 || dowody.insert(k.NrDowodu2).second, "powtórzony dowód");
        fuzz::Sprawdz(k.PESEL2 == 0 || pesele.insert(k.PESEL2).second, "powtórzony PESEL");
        fuzz::Sprawdz(k.OprocentowanieZa1Dzien >= -1, "stawka poniżej -1");
        fuzz::Sprawdz(zTelefonem || k.Telefon.empty(), "telefon bez kolumny");
        fuzz::Sprawdz(k.Komentarz || k.KomentarzOpis.empty(), "opis bez komentarza");
    }
    return 0;
}
