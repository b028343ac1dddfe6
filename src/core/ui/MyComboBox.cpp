#include "core/ui/MyComboBox.h"

#include "core/ui/Pomocnicze.h"
#include "platform/KomorkaZnaku.h"
#include "platform/Styl.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace kredana {

namespace {

// Draws the rows of the drop-down list through the box's own drawing.
class TDelegatElementow : public QStyledItemDelegate {
public:
    explicit TDelegatElementow(TMyComboBox* pole) : QStyledItemDelegate(pole), pole(pole) {}

    void paint(QPainter* plotno, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        TStanElementu stan;
        stan.Zaznaczony = (opcje.state & QStyle::State_Selected) != 0;
        stan.Fokus = (opcje.state & QStyle::State_HasFocus) != 0;
        plotno->save();
        pole->RysujElement(*plotno, indeks.row(), opcje.rect, stan);
        plotno->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        QSize rozmiar = QStyledItemDelegate::sizeHint(opcje, indeks);
        rozmiar.setHeight(pole->WysokoscElementu());
        return rozmiar;
    }

private:
    TMyComboBox* pole;
};

} // namespace

TMyComboBox::TMyComboBox(QWidget* rodzic, const QString& nazwa, int rozmiarCzcionki, bool pogrubiona,
                         int wysokoscElementu, int wysokosc, int lewo, int gora, int szerokosc,
                         int kolejnoscTab)
    : QComboBox(rodzic), wysokoscElementu(wysokoscElementu) {
    setObjectName(nazwa);
    QFont czcionka = font();
    czcionka.setPointSize(rozmiarCzcionki);
    czcionka.setBold(pogrubiona);
    setFont(czcionka);
    setEditable(false);
    setItemDelegate(new TDelegatElementow(this));
    setGeometry(lewo, gora, szerokosc, wysokosc);
    setFixedSize(szerokosc, wysokosc);
    UstawKolejnoscTab(this, kolejnoscTab);
}

QColor TMyComboBox::KolorTla(int indeks, TStanElementu stan) const {
    return indeks >= 0 && stan.Zaznaczony ? QColor::fromRgb(platforma::kKolorFokusu)
                                          : palette().color(QPalette::Base);
}

void TMyComboBox::RysujElement(QPainter& plotno, int indeks, const QRect& prostokat,
                               TStanElementu stan) const {
    const QColor tlo = KolorTla(indeks, stan);
    plotno.setFont(font());
    plotno.setBrush(tlo);
    plotno.setPen(palette().color(QPalette::Text));
    if (indeks < 0) {
        plotno.fillRect(prostokat, tlo);
        return;
    }
    DrawItem(plotno, indeks, prostokat, stan);
}

void TMyComboBox::DrawItem(QPainter& plotno, int indeks, const QRect& prostokat, TStanElementu stan) const {
    if (RysowanieElementu) {
        RysowanieElementu(plotno, indeks, prostokat, stan);
        return;
    }
    plotno.fillRect(prostokat, plotno.brush());
    if (indeks >= 0) {
        // The text's line starts at top + 1, its baseline one cell's ascent
        // below that.
        plotno.drawText(prostokat.left() + 2,
                        prostokat.top() + 1 + platforma::WzniesienieKomorki(plotno.font()), itemText(indeks));
    }
}

void TMyComboBox::KrokKolka(const QWheelEvent* zdarzenie) {
    const int delta = zdarzenie->angleDelta().y();
    if (delta == 0 || count() == 0) {
        return;
    }
    const int nowy = std::clamp(currentIndex() + (delta > 0 ? -1 : 1), 0, count() - 1);
    if (nowy != currentIndex()) {
        setCurrentIndex(nowy);
    }
}

void TMyComboBox::paintEvent(QPaintEvent* zdarzenie) {
    if (isEditable()) {
        QComboBox::paintEvent(zdarzenie);
        return;
    }
    // The frame and the arrow come from the style; the field itself is drawn
    // like an item, selected while the box has the focus.
    QStylePainter plotno(this);
    QStyleOptionComboBox opcje;
    initStyleOption(&opcje);
    opcje.currentText.clear();
    opcje.currentIcon = QIcon();
    plotno.drawComplexControl(QStyle::CC_ComboBox, opcje);
    const QRect pole =
        style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, this);
    TStanElementu stan;
    stan.Zaznaczony = hasFocus();
    stan.Fokus = hasFocus();
    stan.PoleEdycji = true;
    plotno.save();
    plotno.setClipRect(pole);
    // The whole field takes the item's colour; the item itself stands in it
    // at its own height, as far from the bottom as from the top, so that its
    // text (at top + 1) sits in the middle of the box and not under its frame.
    plotno.fillRect(pole, KolorTla(currentIndex(), stan));
    RysujElement(plotno, currentIndex(), ProstokatElementuPola(pole), stan);
    plotno.restore();
}

QRect TMyComboBox::ProstokatElementuPola(const QRect& pole) const {
    return QRect(pole.left(), (height() - wysokoscElementu) / 2, pole.width(), wysokoscElementu);
}

} // namespace kredana
