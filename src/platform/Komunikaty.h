#pragma once
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platforma {

enum class Ikona { Blad, Ostrzezenie, Informacja, Pytanie, Brak };
enum class Przyciski { Ok, OkAnuluj, TakNie, TakNieAnuluj };
enum class Odpowiedz { Ok, Anuluj, Tak, Nie };

// The message box of a window, centred over it and kept on the screen. Without
// an owner (before the main window exists) it is the application's own box.
// The captions are the system's: "Błąd", "Ostrzeżenie", "Informacja", "Pytanie".
// `domyslna` is the button that Enter presses; without one it is the first
// button (Ok or Tak). A question whose safe answer is No passes Odpowiedz::Nie.
Odpowiedz PokazKomunikat(QWidget* okno, const QString& tekst, const QString& tytul, Ikona ikona,
                         Przyciski przyciski = Przyciski::Ok,
                         std::optional<Odpowiedz> domyslna = std::nullopt);

// The usual four kinds, each with its caption and icon.
void PokazBlad(QWidget* okno, const QString& tekst);
void PokazOstrzezenie(QWidget* okno, const QString& tekst);
void PokazInformacje(QWidget* okno, const QString& tekst);
Odpowiedz ZadajPytanie(QWidget* okno, const QString& tekst, Przyciski przyciski = Przyciski::TakNie,
                       std::optional<Odpowiedz> domyslna = std::nullopt);

// Position of a box of the given size centred over a window's frame, moved
// fully onto the screen (negative left or top become 0).
struct Polozenie {
    int lewo;
    int gora;
};
Polozenie WysrodkujKomunikat(int oknoLewo, int oknoGora, int oknoSzer, int oknoWys, int dlgSzer, int dlgWys,
                             int ekranSzer, int ekranWys);

// File dialogs (non-native). Empty result = cancelled. A save dialog asks
// before it replaces an existing file unless the caller replaces it anyway.
QString WybierzPlikDoZapisu(QWidget* okno, const QString& tytul, const QString& folder, const QString& nazwa,
                            const QString& filtr, bool pytajPrzedZastapieniem = true);
QString WybierzPlikDoOtwarcia(QWidget* okno, const QString& tytul, const QString& folder,
                              const QString& filtr);

// Scripted answers. While a script is on (tests, or a process started with
// KREDANA_ODPOWIEDZI naming a file of answers), no box or dialog is shown:
// each one takes the next answer. A box whose text does not contain the
// expected fragment, or one that comes when no answer is left, is recorded as
// a failure and answered with Anuluj (Ok for a box with one button).
namespace skrypt {
void Wlacz();
void Wylacz();
bool CzyWlaczony();
void DodajOdpowiedz(const QString& fragmentTekstu, Odpowiedz odpowiedz = Odpowiedz::Ok);
// The cashier presses Enter: the box takes its default button's answer.
void DodajEnter(const QString& fragmentTekstu);
void DodajPlik(const QString& sciezka);
// Every box shown while the script was on, as "caption: text".
QStringList Pokazane();
QStringList Bledy();
int IloscPozostalych();
// A file of lines "fragment|answer" (answer Ok, Anuluj, Tak, Nie, Enter) or "plik|path".
bool WczytajZPliku(const QString& sciezka);
} // namespace skrypt

} // namespace platforma
