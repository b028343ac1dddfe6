#include "tests/support/Zrzut.h"

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTest>

#include <QPixmap>
#include <QScreen>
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

QString OpisProstokata(const QRect& r) {
    return QString("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QImage PikseleSerwera(const QWidget* okno, const QRect& obszar) {
    const QPoint p = okno->mapToGlobal(obszar.topLeft());
    return okno->screen()
        ->grabWindow(0, p.x(), p.y(), obszar.width(), obszar.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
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

namespace {

// A header section's area between the heights gora and gora + wysokosc,
// inside its frame, in the header's picture; poczatek is the section's
// top-left corner there.
QRect ObszarNaglowka(QHeaderView* naglowek, int sekcja, int gora, int wysokosc, QPoint& poczatek) {
    poczatek =
        naglowek->viewport()->geometry().topLeft() + QPoint(naglowek->sectionViewportPosition(sekcja), 0);
    return QRect(poczatek.x(), poczatek.y() + gora, naglowek->sectionSize(sekcja), wysokosc)
        .adjusted(1, 1, -1, -1);
}

// The ink of any colour within the area: the pixels that stand apart from
// its background, the colour of its top-left pixel.
QRect TuszNaTle(const QImage& obraz, const QRect& obszar) {
    QRect tusz;
    const QRect r = obszar.intersected(obraz.rect());
    const QColor tlo = obraz.pixelColor(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (std::max({std::abs(c.red() - tlo.red()), std::abs(c.green() - tlo.green()),
                          std::abs(c.blue() - tlo.blue())}) > 96) {
                tusz |= QRect(x, y, 1, 1);
            }
        }
    }
    return tusz;
}

// Whether ink sits 4 pixels in from the side it is aligned to: a glyph's
// ink starts a pixel or two after the point it is drawn from and ends as far
// before the point it reaches.
bool Cztery(int odstep) {
    return odstep >= 4 && odstep <= 7;
}

} // namespace

QRect TuszKomorki(const QTableView* siatka, int wiersz, int kolumna) {
    const QRect komorka = siatka->visualRect(siatka->model()->index(wiersz, kolumna))
                              .translated(siatka->viewport()->geometry().topLeft());
    // The grid lines at the cell's right and bottom edges are not its ink.
    const QRect obszar = komorka.adjusted(0, 0, -1, -1);
    return TuszNaTle(const_cast<QTableView*>(siatka)->grab().toImage(), obszar)
        .translated(-komorka.topLeft());
}

void SprawdzStronyKomorek(const QTableView* siatka,
                          const std::vector<std::tuple<int, int, Qt::Alignment>>& komorki) {
    for (const auto& [wiersz, kolumna, strona] : komorki) {
        const QRect tusz = TuszKomorki(siatka, wiersz, kolumna);
        // The cell's last pixel is the grid line.
        const int lewy = tusz.left(), prawy = siatka->columnWidth(kolumna) - 2 - tusz.right();
        const bool naMiejscu = !tusz.isEmpty() && (strona == Qt::AlignLeft    ? Cztery(lewy)
                                                   : strona == Qt::AlignRight ? Cztery(prawy)
                                                                              : std::abs(lewy - prawy) <= 2);
        QVERIFY2(naMiejscu,
                 qPrintable(QString("row %1 column %2: %3 pixels free at the left, %4 at the right")
                                .arg(wiersz)
                                .arg(kolumna)
                                .arg(lewy)
                                .arg(prawy)));
    }
}

QRect TuszNaglowka(QHeaderView* naglowek, int sekcja, int gora, int wysokosc) {
    QPoint poczatek;
    const QRect obszar = ObszarNaglowka(naglowek, sekcja, gora, wysokosc, poczatek);
    return Tusz(naglowek->grab().toImage(), obszar).translated(-poczatek);
}

QColor KolorNaglowka(QHeaderView* naglowek, int sekcja, int gora, int wysokosc) {
    QPoint poczatek;
    const QRect obszar = ObszarNaglowka(naglowek, sekcja, gora, wysokosc, poczatek);
    const QImage obraz = naglowek->grab().toImage();
    QColor kolor;
    int najciemniejszy = 256;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y) {
        for (int x = obszar.left(); x <= obszar.right(); ++x) {
            if (const int szarosc = qGray(obraz.pixel(x, y)); szarosc < najciemniejszy) {
                najciemniejszy = szarosc;
                kolor = QColor(obraz.pixel(x, y));
            }
        }
    }
    return kolor;
}

void SprawdzStronyWierszaStalego(QHeaderView* naglowek, int wysokosc,
                                 const std::vector<std::pair<int, bool>>& poLewej) {
    const QImage obraz = naglowek->grab().toImage();
    for (const auto& [kolumna, lewa] : poLewej) {
        QPoint poczatek;
        const QRect tusz = TuszNaTle(obraz, ObszarNaglowka(naglowek, kolumna, naglowek->height() - wysokosc,
                                                           wysokosc, poczatek))
                               .translated(-poczatek);
        const int lewy = tusz.left(), prawy = naglowek->sectionSize(kolumna) - 1 - tusz.right();
        QVERIFY2(!tusz.isEmpty() && Cztery(lewa ? lewy : prawy),
                 qPrintable(QString("column %1: %2 pixels free at the left, %3 at the right")
                                .arg(kolumna)
                                .arg(lewy)
                                .arg(prawy)));
    }
}

} // namespace testy
