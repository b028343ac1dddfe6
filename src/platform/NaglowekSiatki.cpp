/*
 * Paints a table's horizontal header as the grid's fixed rows: a title row and, when its height is
 * set, a second row of sums below it. The setters store a value and repaint the viewport, except
 * UstawWierszSumy, which changes the header's height. paintSection reads every stored value anew
 * for each section. Section 0 holds the label and the count, and section n from 1 on takes entry
 * n-1 of the texts, colours and alignments.
 */
#include "platform/NaglowekSiatki.h"

#include <QPainter>
#include <QTableView>

#include <cmath>

namespace platforma {

namespace {

// A missing entry and an invalid colour both give black, so a colour list may be shorter than the
// columns.
QColor Kolor(const std::vector<QColor>& kolory, std::size_t i) {
    return i < kolory.size() && kolory[i].isValid() ? kolory[i] : QColor(Qt::black);
}

} // namespace

void TekstOdGory(QPainter* malarz, const QRect& komorka, int y, Qt::Alignment wyrownanie,
                 const QString& tekst) {
    const QFontMetrics miara = malarz->fontMetrics();
    const int szer = miara.horizontalAdvance(tekst);
    // QRect::right() is left+width-1, hence the +1: in a cell at 0 of width 100, a 30-pixel text
    // starts at 66 right-aligned, 35 centred and 4 left-aligned.
    int x = komorka.left() + 4;
    if (wyrownanie.testFlag(Qt::AlignRight)) {
        x = komorka.right() + 1 - szer - 4;
    } else if (wyrownanie.testFlag(Qt::AlignHCenter)) {
        x = komorka.left() + (komorka.width() - szer) / 2;
    }
    // drawText takes the baseline, so the ascent is added to put the text's top at y.
    malarz->drawText(x, y + miara.ascent(), tekst);
}

bool MiesciSieWKomorce(const QFontMetrics& miara, const QString& tekst, int szerokosc,
                       Qt::Alignment wyrownanie) {
    // Centred, a pixel free of each line; otherwise 4 pixels in from the
    // line it is aligned to and clear of the other.
    const int zajete = wyrownanie.testFlag(Qt::AlignHCenter) ? 2 : 4 + 1;
    // A 95-pixel text in a 100-pixel cell fits right-aligned (95+5=100) and also centred (97).
    return miara.horizontalAdvance(tekst) + zajete <= szerokosc;
}

QFont ZmniejszonaDoMiejsca(QFont czcionka, double najmniejsza,
                           const std::function<bool(const QFontMetrics&)>& miesci) {
    if (czcionka.pixelSize() > 0) {
        // 6 points give 6*96/72 = 8 pixels; the epsilon keeps a whole result computed a hair too
        // high from rounding up a pixel.
        const int najmniejszePiksele = static_cast<int>(std::ceil(najmniejsza * 96.0 / 72.0 - 1e-9));
        // The fit is tested before each step, so a font that already fits comes back unchanged.
        while (!miesci(QFontMetrics(czcionka)) && czcionka.pixelSize() > najmniejszePiksele) {
            czcionka.setPixelSize(czcionka.pixelSize() - 1);
        }
        return czcionka;
    }
    while (!miesci(QFontMetrics(czcionka)) && czcionka.pointSizeF() > najmniejsza) {
        czcionka.setPointSizeF(czcionka.pointSizeF() - 0.5);
    }
    return czcionka;
}

TNaglowekSiatki::TNaglowekSiatki(QTableView* siatka, int wysokoscTytulow)
    : QHeaderView(Qt::Horizontal, siatka), wysokoscTytulow(wysokoscTytulow) {
    // Sections keep the widths set on them (Fixed, down to 0) and ignore clicks; the height covers
    // only the titles until UstawWierszSumy adds the second row.
    setFont(siatka->font());
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
    setHighlightSections(false);
    setSectionsClickable(false);
    setFixedHeight(wysokoscTytulow);
    siatka->setHorizontalHeader(this);
}

void TNaglowekSiatki::UstawTytulyPogrubione(bool pogrubione) {
    tytulyPogrubione = pogrubione;
    viewport()->update();
}

QFont TNaglowekSiatki::CzcionkaTytulow() const {
    QFont czcionka = font();
    if (tytulyPogrubione) {
        czcionka.setBold(true);
    }
    return czcionka;
}

void TNaglowekSiatki::UstawCzcionkeSumy(const QFont& czcionka) {
    czcionkaSumy = czcionka;
    viewport()->update();
}

void TNaglowekSiatki::UstawZmniejszanieSum(double najmniejsza) {
    najmniejszaSuma = najmniejsza;
    viewport()->update();
}

QFont TNaglowekSiatki::CzcionkaSumy(int sekcja) const {
    const QFont czcionka = czcionkaSumy.value_or(font());
    // The first cell's label and count are never shrunk, and a limit of 0 or below turns shrinking
    // off; otherwise the fit is measured against the section's current width.
    if (sekcja == 0 || najmniejszaSuma <= 0) {
        return czcionka;
    }
    const QString tekst = TekstSumy(sekcja);
    const int szerokosc = sectionSize(sekcja);
    const Qt::Alignment wyrownanie = WyrownanieSumy(sekcja);
    return ZmniejszonaDoMiejsca(czcionka, najmniejszaSuma, [&](const QFontMetrics& miara) {
        return MiesciSieWKomorce(miara, tekst, szerokosc, wyrownanie);
    });
}

QString TNaglowekSiatki::TekstSumy(int sekcja) const {
    // Section 1 reads Teksty[0]; a section past the list's end gives "-".
    const auto i = static_cast<std::size_t>(sekcja - 1);
    return i < sumy.Teksty.size() ? sumy.Teksty[i] : QStringLiteral("-");
}

Qt::Alignment TNaglowekSiatki::WyrownanieSumy(int sekcja) const {
    const auto i = static_cast<std::size_t>(sekcja - 1);
    return i < wyrownaniaSumy.size() ? wyrownaniaSumy[i] : Qt::AlignRight;
}

void TNaglowekSiatki::UstawWierszSumy(int wysokosc) {
    wysokoscSumy = wysokosc;
    // The header grows to hold both rows, e.g. 20 + 18 = 38 pixels.
    setFixedHeight(wysokoscTytulow + wysokosc);
}

void TNaglowekSiatki::UstawSumy(TWierszSumy s) {
    sumy = std::move(s);
    viewport()->update();
}

void TNaglowekSiatki::UstawKoloryTytulow(std::vector<QColor> kolory) {
    koloryTytulow = std::move(kolory);
    viewport()->update();
}

void TNaglowekSiatki::UstawWyrownaniaSumy(std::vector<Qt::Alignment> wyrownania) {
    wyrownaniaSumy = std::move(wyrownania);
    viewport()->update();
}

void TNaglowekSiatki::paintSection(QPainter* malarz, const QRect& obszar, int sekcja) const {
    malarz->save();
    const QColor stale = palette().color(QPalette::Button);
    const QRect tytul(obszar.left(), obszar.top(), obszar.width(), wysokoscTytulow);
    malarz->fillRect(obszar, stale);
    malarz->setPen(palette().color(QPalette::Mid));
    malarz->drawRect(tytul.adjusted(0, 0, -1, -1));
    const QFont tytulowa = CzcionkaTytulow();
    malarz->setFont(tytulowa);
    const QFontMetrics miara(tytulowa);
    const QStringList linie =
        model() ? model()->headerData(sekcja, Qt::Horizontal).toString().split(QLatin1Char('\n'))
                : QStringList();
    const int srodek = tytul.top() + tytul.height() / 2;
    malarz->setPen(Kolor(koloryTytulow, static_cast<std::size_t>(sekcja)));
    if (linie.size() >= 2) {
        // Only the first two lines are drawn: with a 40-pixel title row and a 14-pixel font the
        // middle is 20, and the two tops fall at 5 and 21.
        TekstOdGory(malarz, tytul, srodek - 1 - miara.height(), Qt::AlignHCenter, linie[0]);
        TekstOdGory(malarz, tytul, srodek + 1, Qt::AlignHCenter, linie[1]);
    } else if (!linie.isEmpty()) {
        TekstOdGory(malarz, tytul, srodek - miara.height() / 2, Qt::AlignHCenter, linie[0]);
    }
    if (wysokoscSumy > 0) {
        const QRect suma(obszar.left(), tytul.bottom() + 1, obszar.width(), wysokoscSumy);
        malarz->setPen(palette().color(QPalette::Mid));
        malarz->drawRect(suma.adjusted(0, 0, -1, -1));
        malarz->setPen(Qt::black);
        const QFont sumowa = CzcionkaSumy(sekcja);
        malarz->setFont(sumowa);
        // Centres the sum font's height: a row at 40, 18 pixels high, with a 14-pixel font puts
        // the text's top at 42.
        const int y = suma.top() + suma.height() / 2 - QFontMetrics(sumowa).height() / 2;
        if (sekcja == 0) {
            TekstOdGory(malarz, suma, y, sumy.WyrownanieEtykiety, sumy.Etykieta);
            TekstOdGory(malarz, suma, y, Qt::AlignRight, sumy.Ilosc);
        } else {
            malarz->setPen(Kolor(sumy.Kolory, static_cast<std::size_t>(sekcja - 1)));
            TekstOdGory(malarz, suma, y, WyrownanieSumy(sekcja), TekstSumy(sekcja));
        }
    }
    malarz->restore();
}

} // namespace platforma
