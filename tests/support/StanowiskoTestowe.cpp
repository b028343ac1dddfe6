/*
 * Holds the branch for the whole class and the main window for each test; each Otworz is paired
 * with a Zamknij that undoes its answer script and program-end hook in reverse order.
 */
#include "tests/support/StanowiskoTestowe.h"

#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"

#include <utility>

namespace testy {

bool TStanowiskoTestowe::Przygotuj(const kredana::TRozmiarGeneratora& rozmiar, std::uint64_t ziarno) {
    oddzial = std::make_unique<TOddzialTestowy>(rozmiar, ziarno);
    // A generator result of zero means success.
    return oddzial->Wynik().wynik == 0;
}

const char* TStanowiskoTestowe::Blad() const {
    // Before Przygotuj there is no branch, so an empty message is returned.
    return oddzial ? oddzial->Wynik().komunikat.c_str() : "";
}

kredana::TKredanaMainForm* TStanowiskoTestowe::Otworz(kredana::TBaza& baza,
                                                      std::function<void(int)> zakonczenie) {
    odpowiedzi.Rozpocznij();
    platforma::ZresetujZakonczenie();
    platforma::UstawObslugeZakonczenia(std::move(zakonczenie));
    return oddzial->OtworzOkno(baza);
}

bool TStanowiskoTestowe::Zamknij(kredana::TBaza& baza) {
    platforma::WyczyscOczekiwaneOkna();
    oddzial->ZamknijOkno(baza);
    odpowiedzi.Zakoncz();
    // The request to end is read before the program-end state is reset below.
    const bool konczy = platforma::CzyProgramKonczy();
    platforma::UstawObslugeZakonczenia({});
    platforma::ZresetujZakonczenie();
    return !konczy;
}

} // namespace testy
