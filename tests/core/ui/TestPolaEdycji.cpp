/*
 * Checks the program's text and number edits through typed keys, Ctrl+V pastes and setText.
 * stronaKodowa compares how a CP1250 text edit treats typed and pasted letters. odczytWartosci and
 * pokazWartosci build an amount, rate or mass edit through Utworz and check the value it reads and
 * the text it shows. Values come back as TKwota, where 1 is 1'000'000; for example, 100.01 reads
 * as 100'010'000 and a rate of 1.5 as 1'500'000.
 */
#include "core/Kwoty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace kredana;

namespace {

void Pisz(QWidget* pole, const QString& tekst) {
    // Each code point becomes one key event carrying its text with Key_unknown, so letters outside
    // the keyboard layout still arrive as typed text. toUcs4 keeps characters beyond 16 bits
    // whole.
    for (const char32_t z : tekst.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString::fromUcs4(&z, 1), Qt::NoModifier);
    }
}

void Wklej(QWidget* pole, const QString& tekst) {
    QGuiApplication::clipboard()->setText(tekst);
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// The program's edits with the program's rules: the code page of the stored
// texts, and the number edits read by their kinds' rules from whatever they took.
class TestPolaEdycji : public QObject {
    Q_OBJECT
private slots:
    void stronaKodowa_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("Polish letters") << "Zażółć gęślą jaźń"
                                        << "Zażółć gęślą jaźń";
        QTest::newRow("other letters of the page") << "Kő Čapek €„”–"
                                                   << "Kő Čapek €„”–";
        QTest::newRow("letters the page lacks") << "Øre Жук"
                                                << "re ";
    }
    // Typing drops only the letters the code page lacks, so "Øre Жук" gives "re ". A paste holding
    // any such letter is refused whole and leaves the edit empty.
    void stronaKodowa() {
        QFETCH(QString, tekst);
        QFETCH(QString, wynik);
        QWidget okno;
        // The edit is owned by okno and freed with it.
        auto* edit = new TEditTekstuCP1250(&okno, 20);
        okno.show();
        edit->setFocus();
        Pisz(edit, tekst);
        QCOMPARE(edit->text(), wynik);
        edit->clear();
        Wklej(edit, tekst);
        QCOMPARE(edit->text(), tekst == wynik ? wynik : QString());
    }

    // Each number edit reads by its kind's rule whatever it took: typed,
    // pasted, or set by the window (with the unit it shows).
    void odczytWartosci_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("ustawiony");
        QTest::addColumn<QString>("pisane");
        QTest::addColumn<QString>("wklejane");
        QTest::addColumn<bool>("czyta");
        QTest::addColumn<qint64>("wartosc");
        auto wiersz = [](const char* nazwa, TRodzaj r, const char* ustawiony, const char* pisane,
                         const char* wklejane, bool czyta, qint64 wartosc) {
            QTest::newRow(nazwa) << int(r) << QString::fromUtf8(ustawiony) << QString(pisane)
                                 << QString(wklejane) << czyta << wartosc;
        };
        wiersz("amount: typed half grosz rounds up", Kwota, "", "100.005", "", true, 100'010'000);
        wiersz("amount: pasted below half rounds down", Kwota, "", "", "1000.494", true, 1'000'490'000);
        wiersz("amount: pasted with a comma", Kwota, "", "", "0,015", true, 20'000);
        wiersz("amount: typed with junk", Kwota, "", "12a,3x4", "", true, 12'340'000);
        wiersz("amount: under half a grosz is nothing", Kwota, "", "0,004", "", true, 0);
        wiersz("amount: shown with its unit", Kwota, "1250,50 zł", "", "", true, 1'250'500'000);
        wiersz("amount: below zero, half away from zero", Kwota, "-2,345", "", "", true, -2'350'000);
        wiersz("amount: empty", Kwota, "", "", "", false, -1);
        wiersz("amount: a lone comma", Kwota, "", ".", "", false, -1);
        wiersz("rate: five decimals kept", Stawka, "", "0,12345", "", true, 123'450);
        wiersz("rate: the sixth rounds half up", Stawka, "", "0,123455", "", true, 123'460);
        wiersz("rate: pasted with a point", Stawka, "", "", "1.5", true, 1'500'000);
        wiersz("rate: not rounded to the grosz", Stawka, "", "", "0.005", true, 5'000);
        wiersz("rate: shown with its unit", Stawka, "0,25 %", "", "", true, 250'000);
        wiersz("mass: typed half rounds up", Masa, "", "2,345", "", true, 2'350'000);
        wiersz("mass: pasted below half", Masa, "", "", "12.344", true, 12'340'000);
        wiersz("mass: half a hundredth", Masa, "", "0,005", "", true, 10'000);
        wiersz("mass: shown with its unit", Masa, "3,50 g", "", "", true, 3'500'000);
        wiersz("mass: below zero, half away from zero", Masa, "-0,125", "", "", true, -130'000);
        wiersz("mass: empty", Masa, "", "", "", false, -1);
    }
    // Each row fills one of three inputs: set text, typed keys or a paste. Amounts and masses
    // round to hundredths and rates to five decimals, half away from zero. For example, typed
    // "100.005" reads 100.01 (100'010'000) and set "-2,345" reads -2.35 (-2'350'000). Junk typed
    // between digits is dropped, so "12a,3x4" reads 12.34.
    void odczytWartosci() {
        QFETCH(int, rodzaj);
        QFETCH(QString, ustawiony);
        QFETCH(QString, pisane);
        QFETCH(QString, wklejane);
        QFETCH(bool, czyta);
        QFETCH(qint64, wartosc);
        QWidget okno;
        TEditWartosci* edit = Utworz(TRodzaj(rodzaj), &okno);
        okno.show();
        edit->setFocus();
        edit->setText(ustawiony);
        Pisz(edit, pisane);
        if (!wklejane.isEmpty()) {
            Wklej(edit, wklejane);
        }
        // w is compared only after a successful read, so a failed read is not required to write
        // it.
        TKwota w = -1;
        QCOMPARE(edit->Wartosc(w), czyta);
        if (czyta) {
            QCOMPARE(w, wartosc);
        }
    }

    // What the window shows while the cashier types in the edit and once
    // the edit is left: both from the value the edit reads.
    void pokazWartosci_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("zeroPokazane");
        QTest::addColumn<QString>("doEdycji");
        QTest::addColumn<QString>("zJednostka");
        auto wiersz = [](const char* nazwa, TRodzaj r, const char* tekst, bool zero, const char* doEdycji,
                         const char* zJednostka) {
            QTest::newRow(nazwa) << int(r) << QString::fromUtf8(tekst) << zero << QString::fromUtf8(doEdycji)
                                 << QString::fromUtf8(zJednostka);
        };
        wiersz("amount", Kwota, "1200,004", false, "1200", "1200,00 zł");
        wiersz("amount from its unit", Kwota, "12,50 zł", false, "12,5", "12,50 zł");
        wiersz("amount zero emptied for typing", Kwota, "0", false, "", "0,00 zł");
        wiersz("rate", Stawka, "0,123456", false, "0,12346", "0,12346 %");
        wiersz("rate zero kept when asked", Stawka, "0", true, "0", "0 %");
        wiersz("mass rounded", Masa, "2,345", true, "2,35", "2,35 g");
        wiersz("mass zero kept when asked", Masa, "0,004", true, "0", "0,00 g");
        wiersz("negative emptied", Kwota, "-5", true, "", "");
        wiersz("unreadable emptied", Stawka, ",", true, "", "");
    }
    // The window is not shown, because the two methods rewrite the text directly. Each call starts
    // again from the raw text. For example, "12,50 zł" becomes "12,5" for editing, with the unit
    // dropped and the trailing zero trimmed, and "12,50 zł" with its unit. Zero empties for
    // editing unless zeroPokazane is set.
    void pokazWartosci() {
        QFETCH(int, rodzaj);
        QFETCH(QString, tekst);
        QFETCH(bool, zeroPokazane);
        QFETCH(QString, doEdycji);
        QFETCH(QString, zJednostka);
        QWidget okno;
        TEditWartosci* edit = Utworz(TRodzaj(rodzaj), &okno);
        edit->setText(tekst);
        edit->PokazDoEdycji(zeroPokazane);
        QCOMPARE(edit->text(), doEdycji);
        edit->setText(tekst);
        edit->PokazZJednostka();
        QCOMPARE(edit->text(), zJednostka);
    }

private:
    // The kinds the data rows name, stored in the table as int.
    enum TRodzaj { Kwota, Stawka, Masa };
    static TEditWartosci* Utworz(TRodzaj r, QWidget* okno) {
        switch (r) {
        case Kwota:
            return new TEditKwoty(okno);
        case Stawka:
            return new TEditOprocentowania(okno);
        // Masa breaks out of the switch to the final return, so any value other than Kwota or
        // Stawka yields a mass edit.
        case Masa:
            break;
        }
        return new TEditMasy(okno);
    }
};

KREDANA_TEST_QT(TestPolaEdycji);
#include "TestPolaEdycji.moc"
