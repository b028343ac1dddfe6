#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>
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

// A column of a grid over records of type T: its header and place, and what
// a cell shows of a record. Texts come from what the caller prepared (cut to
// the column, formatted), so drawing formats nothing. A column without a
// picture function shows no pictures; one without a colour writes in black.
template <typename T> struct TKolumna {
    QString Naglowek;
    int Szerokosc = 80;
    Qt::Alignment Wyrownanie = Qt::AlignLeft;
    QPixmap ObrazekNaglowka;
    std::function<QString(const T&)> Tekst;
    std::function<QPixmap(const T&)> Obrazek;
    std::function<QColor(const T&)> Kolor;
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
    std::function<QColor(int wiersz, int kolumna)> Kolor; // none: black
    // A cell written in a font of its own (a bold row, a smaller label); the
    // font is whole, not a change to the grid's. None: the grid's font.
    std::function<QFont(int wiersz, int kolumna)> Czcionka;
    // A cell placed otherwise than its column says. None: the column's place.
    std::function<Qt::Alignment(int wiersz, int kolumna)> WyrownanieKomorki;
    // A column title in a colour of its own; an invalid colour or none: the
    // header's text colour.
    std::function<QColor(int kolumna)> KolorTytulu;
    std::vector<TKolumnaSiatki> Kolumny;

    // Shows the caller's records (a vector or a deque of T) through a table of
    // columns; the list is read where it lives, so after it changes Odswiez is
    // all the grid needs.
    template <typename T, typename L> void UstawRekordy(std::vector<TKolumna<T>> kolumny, const L& rekordy);

    // The caller's list changed: the grid reads it again.
    void Odswiez();
    // ilosc rows are appended to the caller's list by dopisz, which runs
    // between the model's notices: the selection and the view stay.
    template <typename F> void Dopisz(int ilosc, F&& dopisz) {
        if (ilosc <= 0) {
            return;
        }
        const int n = rowCount();
        beginInsertRows({}, n, n + ilosc - 1);
        dopisz();
        endInsertRows();
    }

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
};

// Paints a row the way every grid of the program does: the selected row in
// the focus colour while the grid has the focus, grey otherwise; texts 4
// pixels in from the cell edge and centred vertically, in the cell's font;
// pictures centred.
class TDelegatSiatki : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

    // The font a cell is written in: its own when the model gives one, else
    // the grid's.
    static QFont CzcionkaKomorki(const QStyleOptionViewItem& opcje, const QModelIndex& indeks);
};

// An owner-drawn grid: whole-row selection, one fixed bold header row, rows
// of a fixed height, a vertical scroll bar only, nothing editable.
class TSiatka : public QTableView {
    Q_OBJECT
public:
    explicit TSiatka(QWidget* rodzic = nullptr, int wysokoscWiersza = 19, int wysokoscNaglowka = 25);

    TModelSiatki* Model() const { return modelSiatki; }
    void UstawKolumny(std::vector<TKolumnaSiatki> kolumny);
    // The grid of the caller's records, with the columns' headers and widths.
    template <typename T, typename L> void UstawKolumny(std::vector<TKolumna<T>> kolumny, const L& rekordy) {
        modelSiatki->UstawRekordy(std::move(kolumny), rekordy);
        UstawKolumny(modelSiatki->Kolumny);
    }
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

template <typename T, typename L>
void TModelSiatki::UstawRekordy(std::vector<TKolumna<T>> kolumny, const L& rekordy) {
    Kolumny.clear();
    for (const TKolumna<T>& k : kolumny) {
        Kolumny.push_back({k.Naglowek, k.Szerokosc, k.Wyrownanie, k.ObrazekNaglowka});
    }
    // Shared by the three functions below; the columns live as long as they do.
    const auto tabela = std::make_shared<const std::vector<TKolumna<T>>>(std::move(kolumny));
    const L* lista = &rekordy;
    IloscWierszy = [lista] { return static_cast<int>(lista->size()); };
    Tekst = [tabela, lista](int w, int k) {
        const auto& f = (*tabela)[static_cast<std::size_t>(k)].Tekst;
        return f ? f((*lista)[static_cast<std::size_t>(w)]) : QString();
    };
    Obrazek = [tabela, lista](int w, int k) {
        const auto& f = (*tabela)[static_cast<std::size_t>(k)].Obrazek;
        return f ? f((*lista)[static_cast<std::size_t>(w)]) : QPixmap();
    };
    Kolor = [tabela, lista](int w, int k) {
        const auto& f = (*tabela)[static_cast<std::size_t>(k)].Kolor;
        return f ? f((*lista)[static_cast<std::size_t>(w)]) : QColor(Qt::black);
    };
    Odswiez();
}

} // namespace platforma
