#pragma once
#include <QAbstractTableModel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <vector>

namespace platforma {

// A grid column: header text (or picture), width in pixels and where its
// texts sit (left or right, 4 pixels in; centred for pictures).
struct TKolumnaSiatki {
    QString Naglowek;
    int Szerokosc = 80;
    Qt::Alignment Wyrownanie = Qt::AlignLeft;
    QPixmap ObrazekNaglowka;
};

// The rows a grid shows, read through functions over the caller's list, so
// that drawing uses only texts the caller prepared.
class TModelSiatki : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModelSiatki(QObject* rodzic = nullptr) : QAbstractTableModel(rodzic) {}

    std::function<int()> IloscWierszy;
    std::function<QString(int wiersz, int kolumna)> Tekst;
    std::function<QPixmap(int wiersz, int kolumna)> Obrazek;
    std::function<bool(int wiersz)> Czerwony;
    std::vector<TKolumnaSiatki> Kolumny;

    // The caller's list changed: the grid reads it again.
    void Odswiez();

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
};

// Paints a row the way every grid of the program does: the selected row in
// the focus colour while the grid has the focus, grey otherwise; texts 4
// pixels in from the cell edge and centred vertically; pictures centred.
class TDelegatSiatki : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
};

// An owner-drawn grid: whole-row selection, one fixed bold header row, rows
// of a fixed height, a vertical scroll bar only, nothing editable.
class TSiatka : public QTableView {
    Q_OBJECT
public:
    explicit TSiatka(QWidget* rodzic = nullptr, int wysokoscWiersza = 19, int wysokoscNaglowka = 25);

    TModelSiatki* Model() const { return modelSiatki; }
    void UstawKolumny(std::vector<TKolumnaSiatki> kolumny);
    void UstawSzerokosci(const std::vector<int>& szerokosci);

    // Data rows from 0; -1 when none is selected.
    int WybranyWiersz() const;
    void WybierzWiersz(int wiersz);
    int GornyWiersz() const;
    void UstawGornyWiersz(int wiersz);
    // How many whole data rows the grid shows at once.
    int IloscWidocznychWierszy() const;

protected:
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    TModelSiatki* modelSiatki;
};

} // namespace platforma
