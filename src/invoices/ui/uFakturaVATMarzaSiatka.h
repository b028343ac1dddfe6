#pragma once
#include "invoices/Faktura.h"
#include "platform/Siatka.h"

#include <QHeaderView>

#include <functional>
#include <vector>

namespace kredana {

// The lines of an invoice: seven columns, a fixed total row under the
// captions, and rows of 62 pixels whose item column shows the four
// description lines one under another.
class TSiatkaPozycjiFaktury : public platforma::TSiatka {
    Q_OBJECT
public:
    TSiatkaPozycjiFaktury(const std::vector<TPozycjaFaktury>& pozycje, QWidget* rodzic = nullptr);

    // The text of the total row, in the last column.
    void UstawSume(const QString& suma);
    QString Suma() const { return suma; }

    // The room a description line has in the item column.
    static constexpr int kSzerokoscOpisu = 250 - 8;

    // Keeps the last column clear of the scroll bar when it shows.
    void DopasujOstatniaKolumne();

private:
    QString suma;
};

} // namespace kredana
