/*
 * Describes the columns of the two client grids, the register and the search results, and draws
 * the two 16 by 16 pictures they use. Each column is a platforma::TKolumna<TKlient>, built here
 * positionally. The fields are header text, width, alignment, header picture, cell-text function,
 * cell-picture function and colour function. Text columns show the grid copies of the client
 * texts, and a client marked not to be contracted is drawn in red. Picture columns copy their
 * QPixmap into the lambda, so each column holds its own picture.
 */
#include "people/ui/KolumnyKlientow.h"

#include "core/Teksty.h"

#include <QPainter>
#include <QPolygon>

namespace kredana {

namespace {

using TKolumnaKlienta = platforma::TKolumna<TKlient>;

QColor KolorKlienta(const TKlient& k) {
    // Red for clients marked NieZawieracUmow, black for all others.
    return k.NieZawieracUmow ? QColor(Qt::red) : QColor(Qt::black);
}

// A column showing one prepared text of the client.
TKolumnaKlienta Tekstowa(const char* naglowek, int szerokosc, Qt::Alignment wyrownanie,
                         std::string TKlient::*pole) {
    return {QString::fromUtf8(naglowek),
            szerokosc,
            wyrownanie,
            {},
            [pole](const TKlient& k) { return QString::fromStdString(k.*pole); },
            {},
            KolorKlienta};
}

// The "do not contract" column: its picture heads it and marks such clients.
TKolumnaKlienta KolumnaStop(const QPixmap& stop) {
    // No header text and no colour function; the cell is empty for clients who are not marked.
    return {{},   20, Qt::AlignHCenter,
            stop, {}, [stop](const TKlient& k) { return k.NieZawieracUmow ? stop : QPixmap(); },
            {}};
}

} // namespace

std::vector<TKolumnaKlienta> KolumnyRejestruKlientow() {
    const QPixmap ostrzezenie = ObrazekOstrzezenie();
    // In the register grid, the unnamed column shows the warning picture for any client with the
    // comment flag set.
    return {Tekstowa("Nazwisko", 139, Qt::AlignLeft, &TKlient::NazwiskoSiatka),
            Tekstowa("Imię", 130, Qt::AlignLeft, &TKlient::ImieSiatka),
            Tekstowa("Ulica", 139, Qt::AlignLeft, &TKlient::UlicaSiatka),
            Tekstowa("Miasto", 139, Qt::AlignLeft, &TKlient::MiastoSiatka),
            Tekstowa("Oproc.", 70, Qt::AlignRight, &TKlient::OprocentowanieZa1DzienTekst),
            {{},
             20,
             Qt::AlignHCenter,
             ostrzezenie,
             {},
             [ostrzezenie](const TKlient& k) { return k.Komentarz ? ostrzezenie : QPixmap(); },
             {}},
            KolumnaStop(ObrazekStop())};
}

std::vector<TKolumnaKlienta> KolumnyWyszukiwaniaKlientow() {
    const QPixmap ostrzezenie = ObrazekOstrzezenie();
    // Narrower name columns leave room for every document, the phone and the comment.
    return {Tekstowa("Nazwisko", 90, Qt::AlignLeft, &TKlient::NazwiskoSiatka),
            Tekstowa("Imię", 89, Qt::AlignLeft, &TKlient::ImieSiatka),
            Tekstowa("Ulica", 90, Qt::AlignLeft, &TKlient::UlicaSiatka),
            Tekstowa("Miasto", 90, Qt::AlignLeft, &TKlient::MiastoSiatka),
            Tekstowa("Nr dowodu", 70, Qt::AlignLeft, &TKlient::NrDowoduSiatka),
            Tekstowa("PESEL", 70, Qt::AlignRight, &TKlient::PESELSiatka),
            Tekstowa("NIP", 70, Qt::AlignRight, &TKlient::NIPSiatka),
            Tekstowa("Inny dok.", 70, Qt::AlignLeft, &TKlient::InnyDokumentSiatka),
            Tekstowa("Upoważniony", 90, Qt::AlignLeft, &TKlient::UpowaznionySiatka),
            Tekstowa("Telefon", 70, Qt::AlignLeft, &TKlient::TelefonSiatka),
            Tekstowa("Oproc.", 70, Qt::AlignRight, &TKlient::OprocentowanieZa1DzienTekst),
            {"Komentarz",
             90,
             Qt::AlignLeft,
             {},
             [](const TKlient& k) {
                 // The comment text shows only when the flag is set.
                 return k.Komentarz ? QString::fromStdString(k.KomentarzOpisSiatka) : QString();
             },
             [ostrzezenie](const TKlient& k) {
                 // The warning marks a flagged comment whose description is blank, tested on the
                 // full description rather than the grid copy.
                 return k.Komentarz && Przytnij(k.KomentarzOpis).empty() ? ostrzezenie : QPixmap();
             },
             KolorKlienta},
            KolumnaStop(ObrazekStop())};
}

QPixmap ObrazekOstrzezenie() {
    QPixmap p(16, 16);
    // A transparent background, so only the drawn shape shows in the grid.
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setBrush(QColor(255, 200, 0));
    m.setPen(QColor(120, 80, 0));
    // An amber triangle with a dark outline; the thick black line and the point below it form the
    // exclamation mark.
    m.drawPolygon(QPolygon({QPoint(8, 1), QPoint(15, 14), QPoint(1, 14)}));
    m.setPen(QPen(Qt::black, 2));
    m.drawLine(8, 5, 8, 10);
    m.drawPoint(8, 12);
    return p;
}

QPixmap ObrazekStop() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setBrush(QColor(210, 0, 0));
    m.setPen(QColor(120, 0, 0));
    // A red octagon with a white bar drawn across its middle.
    m.drawPolygon(QPolygon({QPoint(5, 1), QPoint(11, 1), QPoint(15, 5), QPoint(15, 11), QPoint(11, 15),
                            QPoint(5, 15), QPoint(1, 11), QPoint(1, 5)}));
    m.setPen(QPen(Qt::white, 2));
    m.drawLine(4, 8, 12, 8);
    return p;
}

} // namespace kredana
