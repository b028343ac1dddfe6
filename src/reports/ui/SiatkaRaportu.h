#pragma once
#include "core/Kwoty.h"
#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"

#include <QColor>
#include <QHeaderView>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kredana {

// A margin's colour in the reports: green when earned, red when lost.
QColor KolorMarzy(TKwota marza);

// The sum row under the column titles: a label and the row count in the
// first cell, then each column's total text ("-" for a column without one).
using platforma::TWierszSumy;

// The grid of a report: the title row, an optional sum row, rows of one line
// or of four (a description of up to four lines beside single texts), and
// the colours each column gives per record.
class TSiatkaRaportu : public platforma::TSiatka {
    Q_OBJECT
public:
    // wysokoscWiersza 62 gives the four-line rows.
    explicit TSiatkaRaportu(QWidget* rodzic = nullptr, int wysokoscWiersza = 19, int wysokoscTytulow = 36);

    // Adds the sum row (of the given height) under the titles.
    void UstawWierszSumy(int wysokosc = 19);
    void UstawSumy(TWierszSumy sumy);
    const TWierszSumy& Sumy() const { return naglowek->Sumy(); }
    // Column titles drawn in their own colours (per column, black where not given).
    void UstawKoloryTytulow(std::vector<QColor> kolory);
    // Where each text of the sum row sits (a total or a "-"), from the second
    // column on as the row's texts are: left or right, 4 pixels in; right
    // where not given.
    void UstawWyrownaniaSumy(std::vector<Qt::Alignment> wyrownania);

    // A text cut at load to what fits the column (its width less 8 pixels,
    // or the report's own limit) in the grid's font.
    QString Dopasuj(const std::string& tekst, int kolumna, int limit = -1) const;
    // The same for a text a long list repeats (a name, a status) and cuts
    // when it shows it: each distinct text of a column is measured once,
    // until the column's width changes.
    const std::string& DopasujPamietany(const std::string& tekst, int kolumna) const;

    // A column that leaves room for the scroll bar when the records outnumber
    // the visible rows.
    void DopasujDoPrzewijania(int kolumna, int szeroka, int waska, int iloscRekordow);

private:
    struct TDopasowaneKolumny {
        int szerokosc = -1;
        std::unordered_map<std::string, std::string> teksty;
    };
    platforma::TNaglowekSiatki* naglowek;
    mutable std::unordered_map<int, TDopasowaneKolumny> dopasowane;
};

// The totals grid: the column titles (a row of 19 pixels, as the kinds'
// rows, unless a window asks for another height), one row per kind (by
// default the item kinds), a black bar 4 pixels high and the RAZEM row, 21
// pixels high and bold at size 10.
class TSiatkaSumRodzajow : public platforma::TSiatka {
    Q_OBJECT
public:
    explicit TSiatkaSumRodzajow(QWidget* rodzic = nullptr, int wysokoscTytulow = 19);

    // The names of the rows above the bar, in place of the item kinds.
    void UstawNazwyWierszy(std::vector<QString> nazwy);
    // The first column holds the rows' names; the others their values.
    void UstawKolumnySum(std::vector<platforma::TKolumnaSiatki> kolumny);
    // Texts of the value columns: one list per row, then the RAZEM row's.
    void UstawWartosci(std::vector<std::vector<QString>> wiersze, std::vector<QString> razem);
    // Only the name "RAZEM" bold at size 10 and, of its values, those of the
    // given columns bold in the grid's size; by default the whole row is bold
    // at size 10.
    void UstawPogrubioneSumyRazem(std::vector<int> kolumny);
    // The font a cell of the RAZEM row is written in, from the grid's.
    QFont CzcionkaRazem(QFont czcionka, int kolumna) const;

    int WierszKreski() const { return static_cast<int>(nazwy.size()); }
    int WierszRazem() const { return WierszKreski() + 1; }

private:
    void UstawWysokosci();

    std::vector<QString> nazwy;
    std::vector<std::vector<QString>> wartosci;
    std::vector<QString> sumaRazem;
    std::optional<std::vector<int>> pogrubioneSumyRazem;
};

} // namespace kredana
