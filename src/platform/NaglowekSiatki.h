#pragma once
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFontMetrics;
class QPainter;
class QTableView;

namespace platforma {

// The second fixed row of a grid, under its column titles: a label and a
// count in the first cell, then each column's text ("-" where not given).
struct TWierszSumy {
    QString Etykieta;
    QString Ilosc;
    std::vector<QString> Teksty; // from the second column on
    std::vector<QColor> Kolory;  // of Teksty; black where missing or invalid
    // Where the label sits in the first cell (the count keeps to the right).
    Qt::Alignment WyrownanieEtykiety = Qt::AlignLeft;
};

// Writes a text 4 pixels in from the cell's edge it is aligned to (or
// centred), with its top at y.
void TekstOdGory(QPainter* malarz, const QRect& komorka, int y, Qt::Alignment wyrownanie,
                 const QString& tekst);

// Whether a text written as TekstOdGory writes it into a cell of that width
// stays inside the cell's lines, a pixel wide at each side.
bool MiesciSieWKomorce(const QFontMetrics& miara, const QString& tekst, int szerokosc,
                       Qt::Alignment wyrownanie);

// The font made smaller until miesci holds for it, down to najmniejsza
// points: one sized in points half a point at a time, one sized in pixels a
// pixel at a time (the floor in pixels at the 96 dpi the windows were laid
// out for, 8 pixels for 6 points). As it is where it already fits; at the
// smallest size it is returned whether the texts fit or not.
QFont ZmniejszonaDoMiejsca(QFont czcionka, double najmniejsza,
                           const std::function<bool(const QFontMetrics&)>& miesci);

// The fixed rows of a grid drawn in its header, in the fixed colour: the
// column titles, bold and centred (a title with "\n" in two lines around the
// row's middle), and, when the grid has one, the second fixed row below them
// in the header's font, which no selection or scrolling reaches.
class TNaglowekSiatki : public QHeaderView {
    Q_OBJECT
public:
    // Becomes the grid's header, with titles wysokoscTytulow pixels high.
    TNaglowekSiatki(QTableView* siatka, int wysokoscTytulow);

    int WysokoscTytulow() const { return wysokoscTytulow; }
    // Titles in the header's font as it is, not made bold.
    void UstawTytulyPogrubione(bool pogrubione);
    // The font the column titles are painted in: the header's, made bold
    // unless the titles are set not to be. What measures a title asks here.
    QFont CzcionkaTytulow() const;

    // Adds the second fixed row (of the given height) under the titles.
    void UstawWierszSumy(int wysokosc);
    // The second row written in a font of its own; by default the header's.
    void UstawCzcionkeSumy(const QFont& czcionka);
    // A text of the second row (from the second column on) that would not
    // stand inside its column's lines in that font is written in it made
    // smaller until it does, down to najmniejsza points; 0, the default: never.
    void UstawZmniejszanieSum(double najmniejsza);
    // The font the second row's text of a column is written in.
    QFont CzcionkaSumy(int sekcja) const;
    void UstawSumy(TWierszSumy sumy);
    const TWierszSumy& Sumy() const { return sumy; }
    // Column titles drawn in their own colours (per column, black where not given).
    void UstawKoloryTytulow(std::vector<QColor> kolory);
    // Where each text of the second row sits, from the second column on as
    // its Teksty: left or right, 4 pixels in; right where not given.
    void UstawWyrownaniaSumy(std::vector<Qt::Alignment> wyrownania);

protected:
    void paintSection(QPainter* malarz, const QRect& obszar, int sekcja) const override;

private:
    QString TekstSumy(int sekcja) const;
    Qt::Alignment WyrownanieSumy(int sekcja) const;

    int wysokoscTytulow;
    int wysokoscSumy = 0; // 0: no second row
    bool tytulyPogrubione = true;
    std::optional<QFont> czcionkaSumy;
    double najmniejszaSuma = 0;
    TWierszSumy sumy;
    std::vector<QColor> koloryTytulow;
    std::vector<Qt::Alignment> wyrownaniaSumy;
};

} // namespace platforma
