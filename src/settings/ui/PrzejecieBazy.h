#pragma once
#include <cstdint>
#include <functional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Puts the prepared temporary file in the live database's place and takes it
// over: the cashier kept logged in (0 nobody), "Kredana.dat", the main
// window's reload, then the success message when the administrative window's
// own reload succeeds. A failure before the rename shows niewykonanie and the
// old database stays open; one after it ends the program.
void PrzejmijBaze(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t zalogowany,
                  const char* niewykonanie, const char* sukces, const std::function<bool()>& wczytajOkno);

} // namespace kredana
