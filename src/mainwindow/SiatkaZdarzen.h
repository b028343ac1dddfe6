#pragma once
#include "core/ZdarzeniaUmowy.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace kredana {

// The events of one contract, one row each, with the prepared texts.
class TModelZdarzen : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void Ustaw(const TListaZdarzen& lista);
    const TListaZdarzen& Lista() const { return lista; }

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

private:
    TListaZdarzen lista;
};

// The event grid of the contract views: eight columns, whole-row selection,
// the current row painted RGB 196,219,244 while the grid has the focus and
// RGB 211,211,211 while it has not. A double click shows an event on the
// second release, as the cashier's mouse does it.
class TSiatkaZdarzen : public QTableView {
    Q_OBJECT
public:
    explicit TSiatkaZdarzen(QWidget* rodzic = nullptr);

    // Loads the events and selects as the reload rules say.
    void Pokaz(const TListaZdarzen& lista, const TZaznaczenieZdarzen& zaznaczenie);
    const TListaZdarzen& Lista() const { return modelZdarzen.Lista(); }

    // Index in the list of the current row; -1 none.
    int BiezacyIndeks() const;
    const TZdarzenieUmowa* BiezaceZdarzenie() const;
    int GornyWiersz() const;
    int WidoczneWiersze() const;

    static constexpr int kWysokoscWiersza = 19;

signals:
    void PokazZdarzenieZadane(int indeks);
    void ZaznaczenieZmienione();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    TModelZdarzen modelZdarzen;
    int stanKlikniecia = 0;
};

} // namespace kredana
