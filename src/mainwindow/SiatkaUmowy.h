#pragma once
#include "core/Umowa.h"

#include <QString>
#include <QWidget>

#include <array>
#include <utility>

namespace kredana {

// The contract data grid: two columns (110 and 136 pixels), 26 rows of 15
// pixels, each row with a fixed label and a prepared text of the shown
// contract. It never takes the focus and draws only prepared texts.
class TSiatkaUmowy : public QWidget {
    Q_OBJECT
public:
    explicit TSiatkaUmowy(QWidget* rodzic = nullptr);

    void Pokaz(const TUmowa& umowa);
    const TUmowa& Umowa() const { return umowa; }

    // The texts of a row as drawn (label, value); for tests.
    std::pair<QString, QString> TekstyWiersza(int wiersz) const;

    static constexpr int kIloscWierszy = 26;
    static constexpr int kWysokoscWiersza = 15;
    static constexpr int kSzerokosc0 = 110;
    static constexpr int kSzerokosc1 = 136;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    void PrzygotujTeksty();

    TUmowa umowa;
    // The drawn texts of every row, built once per shown contract.
    std::array<std::pair<QString, QString>, kIloscWierszy> teksty;
};

} // namespace kredana
