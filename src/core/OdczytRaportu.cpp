/*
 * Wraps a report's load in the store-operation frame. It adds a read transaction and a guard that
 * makes the query read-only, so every statement sees one state of the file and none can change it.
 * The guard puts back the query's earlier setting when it ends.
 */
#include "core/OdczytRaportu.h"

#include "core/Baza.h"

namespace kredana {

namespace {

// The query refuses writes for the guard's life, whatever way it ends.
class TTylkoOdczyt {
public:
    // The earlier setting is saved before switching, so a nested guard restores the outer one's
    // state.
    explicit TTylkoOdczyt(TZapytanie& q) : q_(q), poprzednio_(q.CzyTylkoOdczyt()) {
        q_.UstawTylkoOdczyt(true);
    }
    ~TTylkoOdczyt() { q_.UstawTylkoOdczyt(poprzednio_); }
    TTylkoOdczyt(const TTylkoOdczyt&) = delete;
    TTylkoOdczyt& operator=(const TTylkoOdczyt&) = delete;

private:
    TZapytanie& q_;
    bool poprzednio_;
};

} // namespace

std::string TagWczytania(std::string_view klasa) {
    return std::string(klasa) + ".Wczytaj 1";
}

int WykonajOdczytRaportuCiala(TBaza& baza, std::string_view klasa, std::string& komunikat,
                              const TCialoOperacji& cialo) {
    const std::string tag = TagWczytania(klasa);
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q, std::string_view& funkcja) {
                               TTransakcja transakcja(q.Polaczenie(), TTransakcja::Rodzaj::Odczyt);
                               const TTylkoOdczyt tylkoOdczyt(q);
                               const int wynik = cialo(q, funkcja);
                               // Committed only for a result of 0 or more; a negative result or a
                               // throw skips the commit, and the frame treats it as a failure.
                               if (wynik >= 0) {
                                   transakcja.Zatwierdz();
                               }
                               return wynik;
                           });
}

} // namespace kredana
