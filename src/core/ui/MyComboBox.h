#pragma once
#include <QComboBox>

#include <functional>

class QPainter;
class QWheelEvent;

namespace kredana {

// What an item-drawing handler is told about the item it draws.
struct TStanElementu {
    bool Zaznaczony = false; // the selected item of the list, or the closed box with the focus
    bool Fokus = false;
    bool PoleEdycji = false; // the closed box's own field, not a row of the list
};

// The owner-drawn combo box: a selected item is drawn on the focus colour in
// the normal text colour (not the system's highlight colours); a window may
// draw the items itself through RysowanieElementu.
class TMyComboBox : public QComboBox {
    Q_OBJECT
public:
    // Position and size are fixed as given; kolejnoscTab places the box among
    // its siblings in the Tab chain.
    TMyComboBox(QWidget* rodzic, const QString& nazwa, int rozmiarCzcionki, bool pogrubiona,
                int wysokoscElementu, int wysokosc, int lewo, int gora, int szerokosc, int kolejnoscTab);

    // Called with the painter ready: brush = the item's background, pen = the
    // text colour, font = the box's font. Index -1 is the closed box without
    // a current item.
    using TRysowanieElementu =
        std::function<void(QPainter& plotno, int indeks, const QRect& prostokat, TStanElementu stan)>;
    TRysowanieElementu RysowanieElementu;

    int WysokoscElementu() const { return wysokoscElementu; }
    void UstawWysokoscElementu(int wysokosc) { wysokoscElementu = wysokosc; }

    // Draws one item as the list and the closed box show it: prepares the
    // painter's colours, then fills (index below 0) or calls DrawItem.
    void RysujElement(QPainter& plotno, int indeks, const QRect& prostokat, TStanElementu stan) const;

    // The window's handler when set; otherwise the background and the item's
    // text, its line at left + 2, top + 1: the baseline one text cell's ascent
    // below that (platforma::WzniesienieKomorki).
    void DrawItem(QPainter& plotno, int indeks, const QRect& prostokat, TStanElementu stan) const;

    // One wheel step over the window while the box has the focus: the entry
    // before (wheel up) or after (wheel down), stopping at the ends. The wheel
    // over the box itself does the same on its own. Either way the wheel
    // sends no arrow key, so a window's rule for Up and Down needs no wheel
    // state: the next arrow key pressed obeys that rule as usual.
    void KrokKolka(const QWheelEvent* zdarzenie);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    // The item's background: the focus colour for a selected item, else the
    // window colour.
    QColor KolorTla(int indeks, TStanElementu stan) const;
    // Where the closed box draws its current item within the style's field:
    // the field's width at the item height, (height - item height) / 2 pixels
    // in from the box's top.
    QRect ProstokatElementuPola(const QRect& pole) const;

    int wysokoscElementu;
};

} // namespace kredana
