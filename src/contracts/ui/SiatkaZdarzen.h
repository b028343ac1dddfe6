#pragma once
#include "core/ZdarzeniaUmowy.h"
#include "platform/Siatka.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kredana {

// The event grid of the contract views: the program's grid with eight
// columns over the prepared event texts. A double click shows an event on
// the second release, as the cashier's mouse does it.
class TSiatkaZdarzen : public platforma::TSiatka {
    Q_OBJECT
public:
    explicit TSiatkaZdarzen(QWidget* rodzic = nullptr);

    // Loads the events and selects as the reload rules say.
    void Pokaz(const TListaZdarzen& lista, const TZaznaczenieZdarzen& zaznaczenie);
    const TListaZdarzen& Lista() const { return lista; }
    // The event being edited (its row is written in red); 0 none.
    void UstawEdytowane(std::int32_t ID_Zdarzenia);

    // Index in the list of the current row; -1 none.
    int BiezacyIndeks() const;
    // Whole rows the grid shows at once (at least one, also before it is laid out).
    int WidoczneWiersze() const { return std::max(1, IloscWidocznychWierszy()); }

    static constexpr int kWysokoscWiersza = 19;
    static constexpr int kIloscKolumn = 8;

signals:
    void PokazZdarzenieZadane(int indeks);
    void ZaznaczenieZmienione();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    TListaZdarzen lista;
    // The drawn texts of every row and column, built once per shown list.
    std::vector<std::array<QString, kIloscKolumn>> teksty;
    int stanKlikniecia = 0;
    std::int32_t edytowane = 0;
};

} // namespace kredana
