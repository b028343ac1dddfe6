#include "tests/support/Zrzut.h"

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableView>

#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace testy {

void ZapiszZrzut(QWidget* okno, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("KREDANA_ZRZUTY");
    if (folder.isEmpty() || okno == nullptr) {
        return;
    }
    QDir().mkpath(folder);
    okno->grab().save(QDir(folder).filePath(nazwa + ".png"));
}

QRect Tusz(const QImage& obraz, const QRect& obszar) {
    QRect tusz;
    const QRect r = obszar.intersected(obraz.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(obraz.pixel(x, y)) < 96) {
                tusz |= QRect(x, y, 1, 1);
            }
        }
    }
    return tusz;
}

namespace {

// How far two pictures of the same size lie apart, pixel by pixel.
long long Odleglosc(const QImage& a, const QImage& b) {
    long long suma = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            suma += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
    }
    return suma;
}

} // namespace

int CzcionkaKomorki(const QTableView* siatka, int wiersz, int kolumna, const std::vector<QFont>& czcionki) {
    const QModelIndex i = siatka->model()->index(wiersz, kolumna);
    const QRect komorka = siatka->visualRect(i).translated(siatka->viewport()->geometry().topLeft());
    const QImage obraz = const_cast<QTableView*>(siatka)->grab().toImage().copy(komorka);
    // The text written in each font as the grids write it: 4 pixels in from
    // the side it is aligned to, centred vertically.
    const QString tekst = i.data(Qt::DisplayRole).toString();
    const auto wyrownanie = static_cast<Qt::Alignment>(i.data(Qt::TextAlignmentRole).toInt());
    QRect miejsce(QPoint(0, 0), komorka.size());
    if (wyrownanie.testFlag(Qt::AlignRight)) {
        miejsce.setRight(miejsce.right() - 4);
    } else if (!wyrownanie.testFlag(Qt::AlignHCenter)) {
        miejsce.setLeft(4);
    }
    int najblizsza = -1;
    long long roznica = 0;
    for (std::size_t n = 0; n < czcionki.size(); ++n) {
        QImage wzor(komorka.size(), QImage::Format_RGB32);
        wzor.fill(obraz.pixel(0, 0));
        {
            QPainter malarz(&wzor);
            malarz.setFont(czcionki[n]);
            malarz.setPen(Qt::black);
            malarz.drawText(miejsce, static_cast<int>(wyrownanie | Qt::AlignVCenter), tekst);
        }
        const long long r = Odleglosc(obraz, wzor);
        if (najblizsza < 0 || r < roznica) {
            najblizsza = static_cast<int>(n);
            roznica = r;
        }
    }
    return najblizsza;
}

QRect TuszNaglowka(QHeaderView* naglowek, int sekcja, int gora, int wysokosc) {
    const QPoint poczatek =
        naglowek->viewport()->geometry().topLeft() + QPoint(naglowek->sectionViewportPosition(sekcja), 0);
    const QRect obszar = QRect(poczatek.x(), poczatek.y() + gora, naglowek->sectionSize(sekcja), wysokosc)
                             .adjusted(1, 1, -1, -1);
    return Tusz(naglowek->grab().toImage(), obszar).translated(-poczatek);
}

} // namespace testy
