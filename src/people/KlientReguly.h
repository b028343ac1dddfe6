#pragma once
#include "core/Kwoty.h"
#include "core/TabelaKlientow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kredana {

struct TKlient;

// The details panel of the client register as typed (UTF-8 texts).
struct TPanelKlienta {
    std::string Nazwisko, Imie, Ulica, Miasto, NrDowodu, PESEL, NIP, InnyDokument, Telefon, Upowazniony;
    std::string Oprocentowanie;         // the rate field's text
    bool OprocentowanieOtwarte = false; // the rate field may be changed
    bool Komentarz = false;
    std::string KomentarzOpis;
    bool NieZawieracUmow = false;
};

// The field a refused check points at.
enum class TPoleKlienta { Brak, Nazwisko, Imie, NrDowodu, PESEL, NIP, Oprocentowanie };

struct TSprawdzenieKlienta {
    TPoleKlienta Pole = TPoleKlienta::Brak; // Brak: the panel passed
    std::string Komunikat;                  // the warning to show
    bool WyczyscPole = false;               // an all-blank surname or first name is emptied
};

inline constexpr const char* kKomunikatNazwiskoPuste = "Nazwisko nie może być puste.";
inline constexpr const char* kKomunikatImiePuste = "Imię nie może być puste.";
inline constexpr const char* kKomunikatNrDowoduBledny = "Nr dowodu jest nieprawidłowy.";
inline constexpr const char* kKomunikatPESELBledny = "PESEL jest nieprawidłowy.";
inline constexpr const char* kKomunikatNIPBledny = "NIP jest nieprawidłowy.";
inline constexpr const char* kKomunikatOprocentowanieBledne = "Oprocentowanie za 1 dzień jest nieprawidłowe.";
inline constexpr const char* kPytanieBrakDokumentow =
    "UWAGA: Nr dowodu, PESEL, NIP i Inny dokument\r\nżadne z tych pól nie jest wypełnione prawidłowo.\r\n\r\n"
    "Czy mimo to zapisać dane klienta ?";
inline constexpr const char* kKomunikatDuplikatKlienta =
    "Istnieje już klient który posiada podany Nr dowodu lub PESEL lub NIP lub Inny dokument.";

// The checks of a save in their fixed order; when all pass, zapis holds the
// row to write. In edit mode a locked rate field keeps the client's shown rate.
TSprawdzenieKlienta SprawdzDaneKlienta(const TPanelKlienta& panel, bool trybEdycji, TZapisKlienta& zapis);

// The street as written: capitalised unless it starts with a street prefix.
std::string UlicaDoZapisu(std::string_view tekst);
bool UlicaZPrzedrostkiem(std::string_view przycietaUlica);

// No card number, PESEL, NIP or other document: the save must ask first.
bool BrakDokumentow(const TZapisKlienta& zapis);

// The client record as the loaders build it from a written row.
TKlient KlientZZapisu(const TZapisKlienta& zapis, std::int32_t ID_Klienta);

// The rate as shown in the grid and the panel ("0,5 %"), empty without one.
std::string TekstOprocentowania(TKwota oprocentowanie);

// The text cut from its end, one character at a time, until the measured
// width is at most szerokosc.
std::string UtnijDoSzerokosci(std::string_view tekst, int szerokosc,
                              const std::function<int(std::string_view)>& zmierz);

} // namespace kredana
