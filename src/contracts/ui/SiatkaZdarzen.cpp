/*
 * Shows a contract's events in an eight-column grid whose model reads from two members: a copy of
 * the list, and a table of prepared cell texts. Pokaz rebuilds both together. The grid draws a
 * warning icon in the first column for events with Uwaga and paints the edited event's row red. It
 * emits ZaznaczenieZmienione when the current row changes and after each reload. A click release
 * arms stanKlikniecia to 1, a double click then raises it to 2, and the release after that asks
 * for the event to be shown.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Widoki.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace kredana {

namespace {

constexpr int kIloscKolumn = TSiatkaZdarzen::kIloscKolumn;
// Headers and pixel widths by column index 0 to 7. Column 0 holds only the icon.
const char* const kNaglowki[kIloscKolumn] = {"",       "Data",  "Zdarzenie", "Razem",
                                             "Opłaty", "Rabat", "Niedopł.",  "Kasjer"};
constexpr int kSzerokosci[kIloscKolumn] = {20, 94, 158, 57, 57, 57, 57, 180};

// Column 0 is centred, the date and the four amounts (columns 3 to 6) are right-aligned, and the
// event and cashier texts are left-aligned.
Qt::Alignment Wyrownanie(int kolumna) {
    if (kolumna == 0) {
        return Qt::AlignHCenter;
    }
    return kolumna == 1 || (kolumna >= 3 && kolumna <= 6) ? Qt::AlignRight : Qt::AlignLeft;
}

const std::string& TekstKolumny(const TZdarzenieUmowa& z KREDANA_ZWIAZANY, int kolumna) {
    // Static, so the reference returned for column 0 or an unknown column stays valid after the
    // call.
    static const std::string pusty;
    switch (kolumna) {
    case 1:
        return z.DataTekst;
    case 2:
        return z.ZdarzenieTekst;
    case 3:
        return z.KwotaPobranaTekst;
    case 4:
        return z.OplatyTekst;
    case 5:
        return z.RabatTekst;
    case 6:
        return z.NiedoplataTekst;
    case 7:
        return z.Kasjer;
    default:
        return pusty;
    }
}

} // namespace

// The title row as high as the event rows.
TSiatkaZdarzen::TSiatkaZdarzen(QWidget* rodzic)
    : platforma::TSiatka(rodzic, kWysokoscWiersza, kWysokoscWiersza) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Pokaz measures its truncation with this font, so changing it changes where texts are cut.
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    std::vector<platforma::TKolumnaSiatki> kolumny;
    for (int k = 0; k < kIloscKolumn; ++k) {
        kolumny.push_back({QString::fromUtf8(kNaglowki[k]), kSzerokosci[k], Wyrownanie(k), {}});
    }
    UstawKolumny(std::move(kolumny));
    // The model reads lista and teksty by row, so Pokaz must keep both the same length.
    Model()->IloscWierszy = [this] { return static_cast<int>(lista.size()); };
    Model()->Tekst = [this](int w, int k) {
        return teksty[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
    };
    Model()->Obrazek = [this](int w, int k) {
        // Only column 0 of an event with Uwaga gets a picture.
        if (k != 0 || !lista[static_cast<std::size_t>(w)].Uwaga) {
            return QPixmap();
        }
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(14, 14);
    };
    Model()->Kolor = [this](int w, int) {
        // An edytowane of 0 or below marks no row, even for events whose own id is 0.
        return edytowane > 0 && lista[static_cast<std::size_t>(w)].ID_Zdarzenia == edytowane
                   ? QColor(Qt::red)
                   : QColor(Qt::black);
    };
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this]() { emit ZaznaczenieZmienione(); });
}

void TSiatkaZdarzen::Pokaz(const TListaZdarzen& zrodlo, const TZaznaczenieZdarzen& zaznaczenie) {
    // The long texts lose their last characters until they fit their columns.
    lista = zrodlo;
    const QFontMetrics miara(font());
    const auto szerokosc = [&miara](const std::string& t) {
        return miara.horizontalAdvance(QString::fromStdString(t));
    };
    for (auto& z : lista) {
        // Only the event and cashier texts are cut, 8 pixels short of their column width, and only
        // in the copy; the caller's list is untouched.
        UtnijDoSzerokosci(z.ZdarzenieTekst, kSzerokosci[2] - 8, szerokosc);
        UtnijDoSzerokosci(z.Kasjer, kSzerokosci[7] - 8, szerokosc);
    }
    // Blank texts draw nothing.
    teksty.assign(lista.size(), {});
    for (std::size_t w = 0; w < lista.size(); ++w) {
        for (int k = 0; k < kIloscKolumn; ++k) {
            QString tekst = QString::fromStdString(TekstKolumny(lista[w], k));
            if (!tekst.trimmed().isEmpty()) {
                teksty[w][static_cast<std::size_t>(k)] = std::move(tekst);
            }
        }
    }
    Model()->Odswiez();
    // The widths of columns 3 to 6 are recomputed from the row count and the visible rows on every
    // reload.
    const auto szerokosci = SzerokosciKolumnZdarzen(static_cast<int>(lista.size()), WidoczneWiersze());
    for (int k = 0; k < 4; ++k) {
        setColumnWidth(3 + k, szerokosci[static_cast<std::size_t>(k)]);
    }
    if (!lista.empty()) {
        // The saved selection counts rows from 1. Example: Wiersz 0 selects row 0, and Wiersz 12
        // with 5 rows selects row 4.
        const int wiersz = std::clamp(zaznaczenie.Wiersz - 1, 0, static_cast<int>(lista.size()) - 1);
        WybierzWiersz(wiersz);
        // A GornyWiersz below 1 leaves the scroll position alone.
        if (zaznaczenie.GornyWiersz >= 1) {
            UstawGornyWiersz(zaznaczenie.GornyWiersz - 1);
        }
        scrollTo(Model()->index(wiersz, 1));
    }
    // A click state armed on the old list is dropped, so it cannot open an event of the new one.
    stanKlikniecia = 0;
    emit ZaznaczenieZmienione();
}

void TSiatkaZdarzen::UstawEdytowane(std::int32_t ID_Zdarzenia) {
    edytowane = ID_Zdarzenia;
    viewport()->update();
}

int TSiatkaZdarzen::BiezacyIndeks() const {
    const QModelIndex i = currentIndex();
    // Returns -1 with no current row or a row past the list.
    return i.isValid() && i.row() < static_cast<int>(lista.size()) ? i.row() : -1;
}

void TSiatkaZdarzen::keyPressEvent(QKeyEvent* zdarzenie) {
    const int k = zdarzenie->key();
    // Left and right, and Ctrl with up or down, are swallowed, so they neither move the cell nor
    // reach the window.
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        zdarzenie->accept();
        return;
    }
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && (zdarzenie->modifiers() & Qt::ControlModifier)) {
        zdarzenie->accept();
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
        // Left to the window (its own Enter and Esc).
        zdarzenie->ignore();
        return;
    }
    TSiatka::keyPressEvent(zdarzenie);
}

void TSiatkaZdarzen::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
    // A double click counts only after a release has armed state 1. It is accepted so the base
    // grid does nothing with it.
    if (stanKlikniecia == 1) {
        stanKlikniecia = 2;
    }
    zdarzenie->accept();
}

void TSiatkaZdarzen::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    TSiatka::mouseReleaseEvent(zdarzenie);
    // With no events, a release changes no state.
    if (lista.empty()) {
        return;
    }
    const QModelIndex i = indexAt(zdarzenie->position().toPoint());
    // A release outside any cell cancels a pending double click.
    if (!i.isValid()) {
        stanKlikniecia = 0;
        return;
    }
    if (stanKlikniecia == 2) {
        stanKlikniecia = 0;
        // Only events with an id above 0 are asked for, by their row index.
        if (lista[static_cast<std::size_t>(i.row())].ID_Zdarzenia > 0) {
            emit PokazZdarzenieZadane(i.row());
        }
        return;
    }
    // Any other release over a cell arms the state for a double click.
    stanKlikniecia = 1;
}

} // namespace kredana
