#pragma once
#include "reports/RaportUmow.h"
#include "reports/ui/OknoRaportuZUmowa.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace kredana {

class TSiatkaSumRodzajow;

// The contract list: the contracts concluded in a period, one client's
// contracts, or the result of a contract search, with the selected
// contract's details and comment, the totals by item kind and the print-out.
// It tells its opener by KodZmiany what to show again.
//
// A long list comes in portions: the first screen at once, the rest between
// the window's events, each portion in a read transaction of its own. Until
// the last portion the count and the totals show nothing; the print-out and
// the keys that go to the list's end read the rest first; a new load or the
// window's closing stops it.
class TRaportUmowyForm : public TOknoRaportuZUmowa {
    Q_OBJECT
public:
    TRaportUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportUmowyForm() override;

    // One setter is called once, before the window is shown.
    void UstawZawarteUmowy(int dataOD, int dataDO);
    void UstawUmowyKlienta(std::int32_t ID_Klienta, TZakresUmowKlienta zakres);
    // The criteria are the search window's filter, copied here.
    void UstawSzukanieUmow(const TFiltr& filtr);

    // The opener's current contract: selected at the first load, and the
    // contract whose changes raise KodZmiany.
    std::int32_t UmowaPoczatkowa = 0;
    // 0 nothing, 1 the contract changed (keep its event), 2 changed (drop
    // the event selection), 3 a similar contract was written; only raised.
    std::int32_t KodZmiany() const { return kodZmiany; }

    const TRaportUmow& Raport() const { return raport; }
    // The last confirmed title of a printed search result.
    const std::string& TytulRaportu() const { return tytulRaportu; }

    TSiatkaSumRodzajow* DrawGridSuma = nullptr;

    // Contracts per portion (at least a screenful): small enough that a
    // portion read between the window's events keeps the window answering
    // keys within a tenth of a second on a branch's whole list.
    static constexpr std::size_t kPorcja = 500;
    void UstawPorcje(std::size_t ilosc) { porcja = ilosc; }
    // The list is still coming in.
    bool CzyWczytuje() const { return wczytywanie != nullptr; }

    void done(int wynikOkna) override;

protected:
    int IloscRekordow() const override;
    std::int32_t IdRekordu(int wiersz) const override;
    const TUmowa& UmowaWiersza(int wiersz) const override;
    int WczytajWiersze(std::string& komunikat) override;
    void PokazWiersze() override;
    void WydrukRaportu() override;
    // Raises the change code to kod when the contract is the opener's.
    void ZmianaUmowy(std::int32_t ID_Umowy, int kod) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzKontrolki();
    void DodajTytul(const char* slowa);
    // The status texts of the rows from od on cut to their column (a row
    // keeps its name in full, for the print-out: the grid cuts it when it
    // shows it).
    void DopasujWiersze(std::size_t od);
    void PokazSumy();
    // The next portion, from the timer: put off while another window or a
    // transaction holds the program.
    void DalszaPorcja();
    // Every contract left, read now (ilosc 0) or one portion more; false
    // when the load failed (the program ends).
    bool Wczytuj(std::size_t ilosc);
    void DokonczWczytywanie();
    void ZatrzymajWczytywanie();

    TParametryRaportuUmow parametry;
    TRaportUmow raport;
    std::int32_t kodZmiany = 0;
    std::string tytulRaportu;
    std::size_t porcja = kPorcja;
    std::unique_ptr<TWczytywanieRaportuUmow> wczytywanie;
    QTimer* zegarWczytywania = nullptr;
    bool pierwszyKrok = false; // the next turn is the first after the load
    // The shown row's contract, read whole when its row is shown; -1 none.
};

} // namespace kredana
