#pragma once
#include "people/KlientReguly.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kredana {

// One value of a client row of an earlier version's file, as SQLite holds it.
// Tekst is the stored bytes (code page 1250) of a text, and the decimal form
// of a number; it is borrowed from the statement for the one row.
struct TStaraWartosc {
    enum class Typ { Null, Calkowita, Rzeczywista, Tekst, Blob };
    Typ Rodzaj = Typ::Null;
    std::int64_t Calkowita = 0;
    double Rzeczywista = 0;
    std::string_view Tekst;
};

// The columns of the earlier client table in the order they are read.
enum class TStaraKolumna {
    Nazwisko,
    Imie,
    Adres,
    Miasto,
    Dane,
    Pesel,
    Upowazniony,
    Przechowanie,
    Uwaga,
    Uwaga_opis,
    Telefon,
    Ilosc
};
using TStaryWiersz = std::array<TStaraWartosc, static_cast<std::size_t>(TStaraKolumna::Ilosc)>;

// The longest text an earlier row may hold, in characters (bytes of code
// page 1250).
inline constexpr std::size_t kNajdluzszyStaryTekst = 255;

// The client row to write made of an earlier row, or nullopt for a row that
// is not sound: a BLOB anywhere, a Uwaga or Przechowanie that is no number, a
// text over 255 characters or holding a control character. zTelefonem: the
// earlier table has the phone column (otherwise the phone stays empty).
std::optional<TZapisKlienta> KlientZeStaregoWiersza(const TStaryWiersz& wiersz, bool zTelefonem);

// The clients collected from the earlier file in its row order: a row whose
// card or PESEL key a collected client already holds is dropped; an unsound
// row is skipped and counted.
class TStarzyKlienci {
public:
    void Dodaj(const TStaryWiersz& wiersz, bool zTelefonem);
    // Leaves out every client holding a card or PESEL key of the lists
    // (sorted in place first).
    void UsunIstniejacych(std::vector<std::int64_t>& nrDowodu, std::vector<std::int64_t>& pesel);

    std::deque<TZapisKlienta> Klienci; // no moves as fifty thousand grow
    int Pominiete = 0;                 // unsound rows

private:
    std::unordered_set<std::int64_t> nrDowodu_, pesel_;
};

} // namespace kredana
