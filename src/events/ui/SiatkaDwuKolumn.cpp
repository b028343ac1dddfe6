/*
 * Builds a two-column grid, label on the left and value on the right, without a header. Its row
 * count and cell texts come from callbacks, and the font of each cell comes from a list of row
 * styles. UstawStyleWierszy swaps the font callback and refreshes the model, so styles can change
 * after the grid is built.
 */
#include "events/ui/SiatkaDwuKolumn.h"

#include "platform/Siatka.h"

#include <QHeaderView>

namespace kredana {

platforma::TSiatka* SiatkaDwuKolumn(QWidget* rodzic, const char* nazwa, int wiersze, int wysokoscWiersza,
                                    int wysokoscCzcionki, int k0, int k1,
                                    std::function<QString(int, int)> tekst, std::vector<TStylWiersza> style) {
    auto* s = new platforma::TSiatka(rodzic, wysokoscWiersza);
    s->setObjectName(nazwa);
    QFont czcionka("Tahoma");
    // The font is set in pixels, so row height and font height are both pixel values.
    czcionka.setPixelSize(wysokoscCzcionki);
    s->setFont(czcionka);
    // The style's minimum row height (from the font) would push the last
    // rows out of a grid sized for its rows.
    s->verticalHeader()->setMinimumSectionSize(wysokoscWiersza);
    s->verticalHeader()->setDefaultSectionSize(wysokoscWiersza);
    s->horizontalHeader()->hide();
    s->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->setFocusPolicy(Qt::NoFocus);
    s->UstawKolumny({{QString(), k0, Qt::AlignLeft, {}}, {QString(), k1, Qt::AlignRight, {}}});
    // The row count is captured by value, so it is fixed for the grid's lifetime.
    s->Model()->IloscWierszy = [wiersze] { return wiersze; };
    s->Model()->Tekst = std::move(tekst);
    UstawStyleWierszy(s, std::move(style));
    return s;
}

void UstawStyleWierszy(platforma::TSiatka* siatka, std::vector<TStylWiersza> style) {
    // The base font is captured when styles are set; a later setFont on the grid does not reach
    // rows that have a style. Rows past the end of the list, and negative rows, get the base font
    // unchanged. Column 0 uses Etykieta and every other column uses Wartosc. For example, a style
    // {{false,0},{true,12}} on row 2 leaves its label plain and makes its value bold at 12 points.
    siatka->Model()->Czcionka = [podstawowa = siatka->font(), style = std::move(style)](int w, int k) {
        QFont czcionka = podstawowa;
        if (w >= 0 && static_cast<std::size_t>(w) < style.size()) {
            const TStylWiersza& s = style[static_cast<std::size_t>(w)];
            const TStylKomorki& komorka = k == 0 ? s.Etykieta : s.Wartosc;
            czcionka.setBold(komorka.Pogrubiona);
            // Punkty 0 keeps the base font's pixel height; a positive value switches that cell to
            // a point size.
            if (komorka.Punkty > 0) {
                czcionka.setPointSize(komorka.Punkty);
            }
        }
        return czcionka;
    };
    // The refresh makes rows already on screen take the new fonts.
    siatka->Model()->Odswiez();
}

} // namespace kredana
