#pragma once
#include "core/Umowa.h"

#include <QString>
#include <QWidget>

#include <array>
#include <utility>

namespace kredana {

// The contract data grid: two columns (110 and 136 pixels unless set), 26 rows of 15
// pixels, each row with a fixed label and a prepared text of the shown
// contract. It never takes the focus and draws only prepared texts.
class TSiatkaUmowy : public QWidget {
    Q_OBJECT
public:
    explicit TSiatkaUmowy(QWidget* rodzic = nullptr);

    void Pokaz(const TUmowa& umowa);
    // The caption and value columns' widths; a value is cut to its column
    // less 8 pixels when it is shown.
    void UstawSzerokosci(int etykiet, int wartosci);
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
    int szerokosc0 = kSzerokosc0;
    int szerokosc1 = kSzerokosc1;
    // The drawn texts of every row, built once per shown contract.
    std::array<std::pair<QString, QString>, kIloscWierszy> teksty;
};

} // namespace kredana
