/*
 * Finds what a shown window does not fit and returns it as readable lines. BledyUkladu takes every
 * visible label, button, group box and table view of the window and measures its text, in the font
 * it is painted in, against the room its style or column leaves. It then walks the widget tree
 * from the window to find overlapping siblings. Each check appends to one shared list, so the
 * messages follow the order of the checks and of findChildren. Nazwa names the controls in those
 * messages, and the listed intended overlaps are matched against the same names.
 */
#include "tests/support/UkladOkna.h"

#include "platform/NaglowekSiatki.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace testy {

namespace {

// The grids draw a text 4 pixels inside the edge it is aligned to.
constexpr int kMarginesKomorki = 4;
// Rows of a long grid looked at: the visible ones and more.
constexpr int kWierszeSiatki = 300;

// The object name wins when it is set. Otherwise the name is the class name plus the trimmed
// caption, e.g. QPushButton "OK", or the bare class name when there is no text. Intended overlaps
// must be listed under exactly these strings.
QString Nazwa(const QWidget* w) {
    if (!w->objectName().isEmpty()) {
        return w->objectName();
    }
    QString tekst;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        tekst = l->text();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        tekst = b->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        tekst = g->title();
    }
    QString nazwa = QString::fromLatin1(w->metaObject()->className());
    if (!tekst.trimmed().isEmpty()) {
        nazwa += " \"" + tekst.trimmed() + "\"";
    }
    return nazwa;
}

// A doubled ampersand is first parked on the character 1, so removing the single ones leaves it
// alone, and is then restored: "Save && &Quit" becomes "Save & Quit".
QString BezSkrotu(QString tekst) {
    tekst.replace("&&", QChar(1));
    tekst.remove('&');
    tekst.replace(QChar(1), '&');
    return tekst;
}

// A text of several lines needs only the width of its longest line, and an empty text measures 0.
int SzerokoscTekstu(const QFontMetrics& fm, const QString& tekst) {
    int szerokosc = 0;
    for (const QString& linia : tekst.split('\n')) {
        szerokosc = std::max(szerokosc, fm.horizontalAdvance(linia));
    }
    return szerokosc;
}

// isVisible already requires every ancestor to be shown. Comparing window() leaves out controls
// that live in other top-level windows, and a zero-sized control has no room to check.
bool Widoczny(const QWidget* w, const QWidget* okno) {
    return w->isVisible() && w->window() == okno && w->width() > 0 && w->height() > 0;
}

void SprawdzSzerokosc(QStringList& bledy, const QWidget* w, const QString& tekst, int potrzeba, int jest) {
    if (potrzeba > jest) {
        bledy << QString("%1: \"%2\" needs %3 px, has %4").arg(Nazwa(w), tekst).arg(potrzeba).arg(jest);
    }
}

void SprawdzEtykiete(QStringList& bledy, const QLabel* l) {
    // A label shows its ampersands as shortcut markers only when it has a buddy, so only then are
    // they stripped before measuring.
    const QString tekst = l->buddy() != nullptr ? BezSkrotu(l->text()) : l->text();
    if (tekst.trimmed().isEmpty()) {
        return;
    }
    // Auto text counts as rich when Qt's own guess would take it as rich.
    const bool bogaty =
        l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(tekst));
    const int m = l->margin();
    QRect obszar = l->contentsRect().adjusted(m, m, -m, -m);
    int wciecie = l->indent();
    const QFontMetrics fm(l->font());
    // A negative indent on a framed label falls back to half the width of an 'x', which is the
    // indent the label then draws with.
    if (wciecie < 0 && l->frameWidth() > 0) {
        wciecie = fm.horizontalAdvance('x') / 2;
    }
    // The indent takes room from one side only, and only when the text is aligned left or right.
    if (wciecie > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0) {
        obszar.setWidth(obszar.width() - wciecie);
    }
    if (bogaty) {
        QTextDocument dokument;
        dokument.setDefaultFont(l->font());
        dokument.setDocumentMargin(0);
        dokument.setHtml(tekst);
        // With wrapping on, the document lays the text out at the area's width, so idealWidth
        // measures the wrapped layout.
        if (l->wordWrap()) {
            dokument.setTextWidth(obszar.width());
        }
        SprawdzSzerokosc(bledy, l, tekst, static_cast<int>(dokument.idealWidth()), obszar.width());
        return;
    }
    // A wrapped plain text breaks its lines to the width, so its height is what can run out.
    // boundingRect lays the text out in the area with the label's alignment and reports how tall
    // it comes.
    if (l->wordWrap()) {
        const QRect potrzeba =
            fm.boundingRect(obszar, static_cast<int>(l->alignment()) | Qt::TextWordWrap, tekst);
        if (potrzeba.height() > obszar.height()) {
            bledy << QString("%1: \"%2\" needs %3 px of height, has %4")
                         .arg(Nazwa(l), tekst)
                         .arg(potrzeba.height())
                         .arg(obszar.height());
        }
        return;
    }
    SprawdzSzerokosc(bledy, l, tekst, SzerokoscTekstu(fm, tekst), obszar.width());
}

void SprawdzPrzycisk(QStringList& bledy, const QAbstractButton* b) {
    const QString tekst = BezSkrotu(b->text());
    if (tekst.trimmed().isEmpty()) {
        return;
    }
    // The option is filled the way the button paints itself, so the style reports the same
    // contents rectangle. Flat and default buttons can get a different frame and so a different
    // inner width.
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = tekst;
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    int jest = b->width();
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat()) {
            o.features |= QStyleOptionButton::Flat;
        }
        if (p->autoDefault() || p->isDefault()) {
            o.features |= QStyleOptionButton::AutoDefaultButton;
        }
        jest = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
        // The room left for the text loses the icon's width and a 4-pixel gap.
        if (!b->icon().isNull()) {
            jest -= b->iconSize().width() + 4;
        }
    } else if (qobject_cast<const QCheckBox*>(b) != nullptr) {
        jest = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b).width();
    } else if (qobject_cast<const QRadioButton*>(b) != nullptr) {
        jest = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b).width();
    } else if (qobject_cast<const QToolButton*>(b) != nullptr) {
        jest -= 6;
    }
    SprawdzSzerokosc(bledy, b, tekst, SzerokoscTekstu(QFontMetrics(b->font()), tekst), jest);
}

void SprawdzRamke(QStringList& bledy, const QGroupBox* g) {
    if (g->title().trimmed().isEmpty()) {
        return;
    }
    // The option mirrors the group box so that the style places the caption where it paints it.
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = BezSkrotu(g->title());
    o.lineWidth = 1;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) {
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    if (g->isFlat()) {
        o.features |= QStyleOptionFrame::Flat;
    }
    const QRect etykieta = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    // QRect::right is the last pixel column, so in a 200-pixel box the caption may end at 199 but
    // not at 200.
    if (etykieta.left() < 0 || etykieta.right() >= g->width()) {
        bledy << QString("%1: caption reaches %2..%3 of %4 px")
                     .arg(Nazwa(g))
                     .arg(etykieta.left())
                     .arg(etykieta.right())
                     .arg(g->width());
    }
}

// When the font role is not set, the QVariant cannot convert, and the fallback font is used.
QFont CzcionkaZModelu(const QVariant& czcionka, const QFont& domyslna) {
    return czcionka.canConvert<QFont>() ? czcionka.value<QFont>() : domyslna;
}

// How wide a column's title is as its header paints it. The fixed rows'
// header paints every title in the font it names. Any other header paints on
// its viewport, whose font the painter starts with, in the model's font where
// it gives one; a header of the grids' own may set its font on the painter
// instead, so there the wider of the two counts.
int SzerokoscTytulu(const QHeaderView* naglowek, bool zwykly, int kolumna, const QString& tytul) {
    if (const auto* stale = qobject_cast<const platforma::TNaglowekSiatki*>(naglowek)) {
        return SzerokoscTekstu(QFontMetrics(stale->CzcionkaTytulow()), tytul);
    }
    const QFont czcionka = CzcionkaZModelu(
        naglowek->model()->headerData(kolumna, Qt::Horizontal, Qt::FontRole), naglowek->viewport()->font());
    const int szerokosc = SzerokoscTekstu(QFontMetrics(czcionka), tytul);
    return zwykly ? szerokosc : std::max(szerokosc, SzerokoscTekstu(QFontMetrics(naglowek->font()), tytul));
}

void SprawdzSiatke(QStringList& bledy, const QTableView* v) {
    const QAbstractItemModel* model = v->model();
    if (model == nullptr) {
        return;
    }
    const QHeaderView* naglowek = v->horizontalHeader();
    // The plain header draws its titles inside the style's margin; the grids'
    // own headers draw them as their cells, and the fixed rows' header
    // centres them, so that, like a centred cell's text, a title needs only
    // the room inside its column's lines.
    const bool zwykly = naglowek->metaObject() == &QHeaderView::staticMetaObject;
    const bool wysrodkowane = qobject_cast<const platforma::TNaglowekSiatki*>(naglowek) != nullptr;
    // The margin counts on both sides of a title: with a header margin of 4, a 50-pixel title
    // needs 58 pixels.
    const int marginesNaglowka =
        zwykly ? naglowek->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, naglowek)
               : (wysrodkowane ? 1 : kMarginesKomorki);
    for (int k = 0; k < model->columnCount(); ++k) {
        const int szerokosc = v->columnWidth(k);
        // Hidden and zero-width columns show nothing, so neither their title nor their cells are
        // checked.
        if (v->isColumnHidden(k) || szerokosc <= 0) {
            continue;
        }
        // A hidden header paints no titles, but the column's cells are still measured.
        if (naglowek->isVisible()) {
            const QString tytul = model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
            const int potrzeba = SzerokoscTytulu(naglowek, zwykly, k, tytul) + 2 * marginesNaglowka;
            if (!tytul.trimmed().isEmpty() && potrzeba > szerokosc) {
                bledy << QString("%1: column %2 title \"%3\" needs %4 px, has %5")
                             .arg(Nazwa(v))
                             .arg(k)
                             .arg(tytul)
                             .arg(potrzeba)
                             .arg(szerokosc);
            }
        }
        // At most kWierszeSiatki rows per column are read; rows past that are never measured.
        const int wiersze = std::min(model->rowCount(), kWierszeSiatki);
        for (int w = 0; w < wiersze; ++w) {
            const QModelIndex i = model->index(w, k);
            const QString tekst = i.data(Qt::DisplayRole).toString();
            if (tekst.trimmed().isEmpty() || v->isRowHidden(w)) {
                continue;
            }
            const QFont czcionka = CzcionkaZModelu(i.data(Qt::FontRole), v->font());
            // An unset alignment role converts to 0, which is neither centred nor right, so such a
            // cell is measured as left-aligned with its margin.
            const auto wyrownanie = static_cast<Qt::Alignment>(i.data(Qt::TextAlignmentRole).toInt());
            // Only one margin counts, on the side the text is aligned to. An 80-pixel left-aligned
            // text needs 84 pixels, and a centred one needs 80.
            const int margines = wyrownanie.testFlag(Qt::AlignHCenter) ? 0 : kMarginesKomorki;
            const int potrzeba = SzerokoscTekstu(QFontMetrics(czcionka), tekst) + margines;
            if (potrzeba > szerokosc) {
                bledy << QString("%1: row %2 column %3 \"%4\" needs %5 px, has %6")
                             .arg(Nazwa(v))
                             .arg(w)
                             .arg(k)
                             .arg(tekst)
                             .arg(potrzeba)
                             .arg(szerokosc);
            }
        }
    }
}

// Controls built of parts of their own: their children are theirs to place.
bool Zlozony(const QWidget* w) {
    // The recursion in SprawdzNakrycia stops at these controls, so the parts they place inside
    // themselves are never compared.
    return qobject_cast<const QAbstractScrollArea*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QLabel*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractSlider*>(w) != nullptr || qobject_cast<const QTabBar*>(w) != nullptr ||
           qobject_cast<const QStatusBar*>(w) != nullptr || qobject_cast<const QMenuBar*>(w) != nullptr ||
           qobject_cast<const QToolBar*>(w) != nullptr ||
           qobject_cast<const QCalendarWidget*>(w) != nullptr ||
           qobject_cast<const QProgressBar*>(w) != nullptr;
}

bool Zamierzone(const QWidget* okno, const QString& a, const QString& b,
                const std::vector<TZamierzoneNakrycie>& zamierzone) {
    // An entry applies only in a window of its class, and it matches the pair of names in either
    // order.
    const QString klasa = QString::fromLatin1(okno->metaObject()->className());
    return std::any_of(zamierzone.begin(), zamierzone.end(), [&](const TZamierzoneNakrycie& z) {
        return klasa == QString::fromUtf8(z.Okno) &&
               ((a == QString::fromUtf8(z.Pierwszy) && b == QString::fromUtf8(z.Drugi)) ||
                (b == QString::fromUtf8(z.Pierwszy) && a == QString::fromUtf8(z.Drugi)));
    });
}

void SprawdzNakrycia(QStringList& bledy, const QWidget* okno, const QWidget* rodzic,
                     const std::vector<TZamierzoneNakrycie>& zamierzone) {
    // Only direct children that are visible in the window take part, compared by their geometry in
    // the parent's coordinates.
    std::vector<const QWidget*> dzieci;
    for (const QWidget* w : rodzic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (Widoczny(w, okno)) {
            dzieci.push_back(w);
        }
    }
    for (std::size_t i = 0; i < dzieci.size(); ++i) {
        // Each unordered pair is checked once, so each overlap is reported once. Controls that
        // only abut, one ending at x 99 and the next starting at 100, share no pixel and so do not
        // intersect.
        for (std::size_t j = i + 1; j < dzieci.size(); ++j) {
            if (!dzieci[i]->geometry().intersects(dzieci[j]->geometry())) {
                continue;
            }
            const QString a = Nazwa(dzieci[i]), b = Nazwa(dzieci[j]);
            if (!Zamierzone(okno, a, b, zamierzone)) {
                bledy << QString("%1 overlaps %2 in %3").arg(a, b, Nazwa(rodzic));
            }
        }
    }
    // Plain containers are descended into with the same window, so siblings are compared at every
    // nested level, each level on its own.
    for (const QWidget* w : dzieci) {
        if (!Zlozony(w)) {
            SprawdzNakrycia(bledy, okno, w, zamierzone);
        }
    }
}

} // namespace

QStringList BledyUkladu(const QWidget* okno, const std::vector<TZamierzoneNakrycie>& zamierzone) {
    QStringList bledy;
    // findChildren searches the whole tree, nested widgets included. A label showing a pixmap has
    // no text to fit and is skipped.
    for (const QLabel* l : okno->findChildren<QLabel*>()) {
        if (Widoczny(l, okno) && l->pixmap().isNull()) {
            SprawdzEtykiete(bledy, l);
        }
    }
    for (const QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (Widoczny(b, okno)) {
            SprawdzPrzycisk(bledy, b);
        }
    }
    for (const QGroupBox* g : okno->findChildren<QGroupBox*>()) {
        if (Widoczny(g, okno)) {
            SprawdzRamke(bledy, g);
        }
    }
    for (const QTableView* v : okno->findChildren<QTableView*>()) {
        if (Widoczny(v, okno)) {
            SprawdzSiatke(bledy, v);
        }
    }
    // The overlap walk starts at the window itself and runs after all the text checks, so its
    // messages come last.
    SprawdzNakrycia(bledy, okno, okno, zamierzone);
    return bledy;
}

} // namespace testy
