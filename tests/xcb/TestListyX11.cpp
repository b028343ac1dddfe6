/*
 * Checks on the X11 server that the cash form's cashier list draws the cashier's name vertically
 * centred in its box. The test seeds the database with one cashier, renamed, and a balance row for
 * the day kDzis. It then opens the form for that single day and waits until the list shows the
 * name. It reads the list's pixels back from the server and finds the bounds of the ink. Finally
 * it compares the white rows above the ink with those below it.
 */
#include "cash/ui/uKPKW.h"
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/ui/MyComboBox.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace kredana;

namespace {

constexpr int kDzis = 46372;

} // namespace

// An owner-drawn list as it reaches the screen: its text in the middle of the
// box, as much white above the capitals as below the baseline.
class TestListyX11 : public QObject {
    Q_OBJECT
private slots:
    void kasjerPosrodkuListy() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        TPolaczenie& db = stanowisko.nowa.baza.Polaczenie;
        testy::PosadzKasjera(db, 0, kRolaKP);
        TZapytanie q(db);
        // The name is stored encoded, together with its sort key, and the UPDATE has no WHERE, so
        // it applies to every cashier row.
        q.Dodaj("UPDATE Kasjerzy SET Kasjer=:par_Kasjer, Kasjer00=:par_Klucz");
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Kowalska"));
        q.Ustaw(":par_Klucz", KluczSortowania("Anna Kowalska"));
        q.Wykonaj();
        q.Wyczysc();
        q.Dodaj("INSERT INTO Bilans (Data) VALUES (:par_Data)");
        q.Ustaw(":par_Data", kDzis);
        q.Wykonaj();
        // Cashier 1 is logged in, which is the name the list must come to show.
        stanowisko.kontekst->UstawieniaLokalne.ZalogowanyKasjer = 1;

        TKPKWForm okno(*stanowisko.kontekst);
        okno.PierwszyDzien = kDzis;
        okno.OstatniDzien = kDzis;
        okno.Rodzaj = TKPKW::KP;
        okno.UstawOkres();
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        TMyComboBox* lista = okno.MyComboBoxKasjer;
        QTRY_COMPARE(lista->currentText(), QString("Anna Kowalska"));
        // The fixed 26-pixel height is what the margin arithmetic below relies on.
        QCOMPARE(lista->height(), 26);
        QTest::qWait(300);
        testy::ZapiszZrzut(&okno, "kp-lista-kasjera");

        // Inside the frame (the box's first and last rows and columns), left
        // of the arrow.
        const QImage obraz = testy::PikseleSerwera(lista, lista->rect());
        // The 22 columns cut off the arrow, and rows 1 to 24 lie inside the frame.
        const QRect tusz = testy::Tusz(obraz, QRect(1, 1, lista->width() - 22, lista->height() - 2));
        QVERIFY2(!tusz.isEmpty(), "no name in the list");
        const int nad = tusz.top() - 1;
        // Example: ink from row 8 to 18 gives 7 rows above and 26-2-18=6 below, a difference of 1,
        // which passes.
        const int pod = lista->height() - 2 - tusz.bottom();
        QVERIFY2(
            std::abs(nad - pod) <= 2,
            qPrintable(QString("%1 white rows above the capitals, %2 below the baseline").arg(nad).arg(pod)));
    }
};

KREDANA_TEST_QT(TestListyX11);
#include "TestListyX11.moc"
