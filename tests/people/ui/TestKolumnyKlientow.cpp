/*
 * Checks the columns of the client register grid and the client search grid. Headers, widths,
 * alignments, cell texts, pictures and text colours are read from a TModelSiatki filled with
 * KolumnyRejestruKlientow or KolumnyWyszukiwaniaKlientow and a vector of clients. The okna test
 * then opens both forms over a new database and counts painted pixels of chosen colours in chosen
 * cells, to confirm that red text and the comment and stop pictures reach the screen. A
 * queued-answers script is started before and ended after each test.
 */
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "people/ui/KolumnyKlientow.h"
#include "people/ui/uKlienci.h"
#include "people/ui/uKlientZnajdz.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QTest>

#include <vector>

using namespace kredana;

namespace {

// A client whose every grid copy names its field, so that a column showing
// the wrong field shows it at once.
TKlient Klient() {
    TKlient k;
    k.NazwiskoSiatka = "nazwisko";
    k.ImieSiatka = "imię";
    k.UlicaSiatka = "ulica";
    k.MiastoSiatka = "miasto";
    k.NrDowoduSiatka = "dowód";
    k.PESELSiatka = "pesel";
    k.NIPSiatka = "nip";
    k.InnyDokumentSiatka = "inny";
    k.UpowaznionySiatka = "upoważniony";
    k.TelefonSiatka = "telefon";
    k.OprocentowanieZa1DzienTekst = "0,5 %";
    return k;
}

// Each column as "header width alignment [picture]" and each cell as
// "text" + "*" for a picture, joined by "|".
QString Naglowki(const platforma::TModelSiatki& m) {
    QStringList l;
    for (const auto& k : m.Kolumny) {
        // Right maps to P and centre to S; any other alignment, left included, gives L.
        const char* wyr = k.Wyrownanie == Qt::AlignRight ? "P" : k.Wyrownanie == Qt::AlignHCenter ? "S" : "L";
        l << QString("%1 %2 %3%4")
                 .arg(k.Naglowek)
                 .arg(k.Szerokosc)
                 .arg(wyr)
                 .arg(k.ObrazekNaglowka.isNull() ? "" : " obrazek");
    }
    return l.join('|');
}

QString Wiersz(const platforma::TModelSiatki& m, int w) {
    QStringList l;
    for (int k = 0; k < m.columnCount(); ++k) {
        const QModelIndex i = m.index(w, k);
        // A cell with both text and picture shows as text followed by "*"; a picture-only cell is
        // just "*".
        l << m.data(i, Qt::DisplayRole).toString() + (m.data(i, Qt::DecorationRole).isValid() ? "*" : "");
    }
    return l.join('|');
}

// How many pixels of a grid cell are close to a colour.
int Piksele(platforma::TSiatka* siatka, int wiersz, int kolumna, QColor kolor) {
    // Compares against the viewport's painted image, so the grid must be shown and laid out before
    // this is called.
    const QImage obraz = siatka->viewport()->grab().toImage();
    const QRect komorka = siatka->visualRect(siatka->Model()->index(wiersz, kolumna));
    int ile = 0;
    for (int y = komorka.top(); y <= komorka.bottom(); ++y) {
        for (int x = komorka.left(); x <= komorka.right(); ++x) {
            const QColor k = obraz.pixelColor(x, y);
            // A pixel counts when its summed RGB difference is under 90. For example (210,0,0)
            // against pure red differs by 45, so a red check on a cell also counts dark-red
            // pixels.
            ile += std::abs(k.red() - kolor.red()) + std::abs(k.green() - kolor.green()) +
                       std::abs(k.blue() - kolor.blue()) <
                   90;
        }
    }
    return ile;
}

} // namespace

// The columns of the two client grids, read through the grid model from
// records, without opening a window.
class TestKolumnyKlientow : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() { odpowiedzi.Zakoncz(); }

    void naglowki() {
        const std::vector<TKlient> brak;
        platforma::TModelSiatki rejestr, szukanie;
        // With no records, only the column definitions are read.
        rejestr.UstawRekordy(KolumnyRejestruKlientow(), brak);
        szukanie.UstawRekordy(KolumnyWyszukiwaniaKlientow(), brak);
        QCOMPARE(Naglowki(rejestr), QString("Nazwisko 139 L|Imię 130 L|Ulica 139 L|Miasto 139 L|Oproc. 70 P|"
                                            " 20 S obrazek| 20 S obrazek"));
        QCOMPARE(
            Naglowki(szukanie),
            QString("Nazwisko 90 L|Imię 89 L|Ulica 90 L|Miasto 90 L|Nr dowodu 70 L|PESEL 70 P|NIP 70 P|"
                    "Inny dok. 70 L|Upoważniony 90 L|Telefon 70 L|Oproc. 70 P|Komentarz 90 L| 20 S obrazek"));
    }

    void komorki_data() {
        QTest::addColumn<bool>("komentarz");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<bool>("nieZawierac");
        QTest::addColumn<QString>("rejestr");
        QTest::addColumn<QString>("szukanie");
        // The search grid's first eleven cells, followed by the separator before its comment cell.
        const QString teksty = "nazwisko|imię|ulica|miasto|dowód|pesel|nip|inny|upoważniony|telefon|0,5 %|";
        // With no comment and no ban, both of the register's picture columns and the search grid's
        // comment and picture cells are empty.
        QTest::newRow("bez znaków") << false << "opis" << false << "nazwisko|imię|ulica|miasto|0,5 %||"
                                    << teksty + "|";
        QTest::newRow("komentarz z opisem")
            << true << "opis" << false << "nazwisko|imię|ulica|miasto|0,5 %|*|" << teksty + "opis|";
        // A blank comment shows the comment picture in its place.
        QTest::newRow("komentarz pusty")
            << true << "  " << false << "nazwisko|imię|ulica|miasto|0,5 %|*|" << teksty + "*|";
        // The ban shows as a picture in the last column of both grids, and the comment cells stay
        // empty.
        QTest::newRow("nie zawierać umów")
            << false << "" << true << "nazwisko|imię|ulica|miasto|0,5 %||*" << teksty + "|*";
    }
    void komorki() {
        QFETCH(bool, komentarz);
        QFETCH(QString, opis);
        QFETCH(bool, nieZawierac);
        QFETCH(QString, rejestr);
        QFETCH(QString, szukanie);
        TKlient k = Klient();
        k.Komentarz = komentarz;
        k.KomentarzOpis = opis.toStdString();
        // The grid copy is the description trimmed, so "  " becomes empty, which is what makes the
        // comment picture appear.
        k.KomentarzOpisSiatka = opis.trimmed().toStdString();
        k.NieZawieracUmow = nieZawierac;
        const std::vector<TKlient> lista = {k};
        platforma::TModelSiatki mRejestr, mSzukanie;
        mRejestr.UstawRekordy(KolumnyRejestruKlientow(), lista);
        mSzukanie.UstawRekordy(KolumnyWyszukiwaniaKlientow(), lista);
        QCOMPARE(Wiersz(mRejestr, 0), rejestr);
        QCOMPARE(Wiersz(mSzukanie, 0), szukanie);
        // Every text of a client not to be contracted with is red, the comment too.
        const QColor kolor = nieZawierac ? QColor(Qt::red) : QColor(Qt::black);
        for (const auto* m : {&mRejestr, &mSzukanie}) {
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(0, c);
                // Picture-only cells have no text, so only cells with text are checked for their
                // colour.
                if (!m->data(i, Qt::DisplayRole).toString().isEmpty()) {
                    QCOMPARE(m->data(i, Qt::ForegroundRole).value<QColor>(), kolor);
                }
            }
        }
    }

    // Both windows as a cashier sees them: a client not to be contracted with
    // in red with the stop picture, a blank comment as its picture.
    void okna() {
        testy::TNowaBaza nowa;
        // On failure, the message the database creation left is reported.
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TBaza& baza = nowa.baza;
        TKlient zwykly = Klient(), zakazany = Klient();
        zwykly.ID_Klienta = 1;
        zwykly.Nazwisko = "Nowak";
        zakazany.ID_Klienta = 2;
        zakazany.Nazwisko = "Wrona";
        zakazany.NieZawieracUmow = true;
        zakazany.Komentarz = true;
        TKontekstProgramu kontekst(baza);
        TDaneProgramu& dane = kontekst.Dane;
        // The list is filled before the form is built, so the register grid shows both clients
        // when it opens.
        dane.ListaKlientow = {zwykly, zakazany};

        TKlienciForm rejestr(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(rejestr.DrawGridKlienci->hasFocus());
            platforma::TSiatka* s = rejestr.DrawGridKlienci;
            // Column 5 is the register's first picture column, 20 pixels wide.
            QCOMPARE(s->columnWidth(5), 20);
            // Row 0 is the ordinary client, so none of its text is red; row 1 is the banned one.
            QCOMPARE(Piksele(s, 0, 0, Qt::red), 0);
            QVERIFY(Piksele(s, 1, 0, Qt::red) > 0);
            // Column 6 holds the stop picture, sampled as dark red, and column 5 holds the comment
            // picture, sampled as yellow-orange, which appears only for the client with Komentarz
            // set.
            QVERIFY(Piksele(s, 1, 6, QColor(210, 0, 0)) > 0);
            QVERIFY(Piksele(s, 1, 5, QColor(255, 200, 0)) > 0);
            QCOMPARE(Piksele(s, 0, 5, QColor(255, 200, 0)), 0);
            testy::ZapiszZrzut(okno, "rejestr-znaki-klientow");
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&rejestr);

        TKlientZnajdzForm szukanie(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            // No search is run; results are placed directly, the model is refreshed and the grid
            // enabled so that it paints them.
            szukanie.ZnalezieniKlienci = {zwykly, zakazany};
            szukanie.DrawGridKlienci->Model()->Odswiez();
            szukanie.DrawGridKlienci->setEnabled(true);
            platforma::TSiatka* s = szukanie.DrawGridKlienci;
            // In the search grid, column 11 is the comment, 12 the stop picture and 9 the
            // telephone text.
            QCOMPARE(Piksele(s, 0, 11, QColor(255, 200, 0)), 0);
            QVERIFY(Piksele(s, 1, 11, QColor(255, 200, 0)) > 0);
            QVERIFY(Piksele(s, 1, 12, QColor(210, 0, 0)) > 0);
            QVERIFY(Piksele(s, 1, 9, Qt::red) > 0);
            QCOMPARE(Piksele(s, 0, 9, Qt::red), 0);
            testy::ZapiszZrzut(okno, "szukanie-znaki-klientow");
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&szukanie);
        // Both windows have closed without any script errors.
        QVERIFY(platforma::skrypt::Bledy().isEmpty());
    }
};

KREDANA_TEST_QT(TestKolumnyKlientow);
#include "TestKolumnyKlientow.moc"
