#include "bench/Generator.h"
#include "contracts/ui/uOpisPrzedmiotow.h"
#include "contracts/ui/uZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyComboBox.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/Pisanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;
using TOkno = TZmianaRodzajuMasyOpisuPrzedmiotuForm;

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

// The item change window as a cashier uses it from the service window: the
// loaded pledge, keys, the save's row, the close question and the printout.
class TestZmianaPrzedmiotuOkno : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    std::int32_t umowa = 0;

    TKontekstProgramu& K() { return okno->Kontekst(); }
    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    std::string Wiersz() {
        return testy::Tekst(baza.Polaczenie, "SELECT RodzajPrzedmiotu || '|' || Masa || '|' || IFNULL(Opis, "
                                             "'NULL') || '|' || IFNULL(Opis00, 'NULL') FROM Umowy WHERE "
                                             "ID_Umowy=" +
                                                 std::to_string(umowa));
    }
    void Wykonaj(const std::string& sql) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(sql);
        q.Wykonaj();
    }
    // Opens the window on the test's contract and drives it once it has
    // loaded; the window's result code.
    int Otworz(const std::function<void(TOkno*)>& kroki) {
        platforma::OczekujOkna([kroki](QDialog* o) {
            auto* f = qobject_cast<TOkno*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->MyComboBoxRodzajPrzedmiotu->hasFocus());
            kroki(f);
        });
        return ZmienRodzajMasaOpis(K(), okno, umowa);
    }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 23), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        umowa = static_cast<std::int32_t>(L("SELECT MAX(ID_Umowy) FROM Umowy WHERE DataZamkniecia<0"));
        QVERIFY(umowa > 0);
        // A known pledge: gold ring, 2.5 g; the lists move the focus without CTRL.
        Wykonaj("UPDATE Stale SET PrzewijanieBezCTRL=0");
        Wykonaj("UPDATE Umowy SET RodzajPrzedmiotu=1, Masa=2500000, Opis='Pierścionek\r\nzłoty\r\n\r\n', "
                "TypUmowy=1 WHERE ID_Umowy=" +
                std::to_string(umowa));
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        const bool zamkniete = stanowisko.Zamknij(baza);
        okno = nullptr;
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // Load, then by keys: kind, mass, a phrase and F2.
    void klawiszamiDoZapisu() {
        const std::int64_t zdarzenia = L("SELECT COUNT(*) FROM Zdarzenia");
        const std::int64_t bilans = L("SELECT TOTAL(KwotaZamkniecia) FROM Bilans");
        const std::string numer =
            testy::Tekst(baza.Polaczenie,
                         "SELECT Numer || ' / ' || Rok FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa));
        const int wynik = Otworz([&](TOkno* f) {
            QVERIFY(f->windowTitle().startsWith(
                QString::fromUtf8("Kredana - Zmiana rodzaju, masy i opisu przedmiotu v")));
            QVERIFY(f->LabelNrUmowy->text().endsWith("  -  KUPNO-ODKUP"));
            QVERIFY2(f->LabelNrUmowy->text().startsWith(Q(numer)),
                     qPrintable(f->LabelNrUmowy->text() + " / " + Q(numer)));
            QCOMPARE(f->MyComboBoxRodzajPrzedmiotu->currentText(), QString::fromUtf8("Złoto"));
            QCOMPARE(f->EditMasa->text(), QString::fromUtf8("2,50 g"));
            QCOMPARE(f->EditOpis[0]->text(), QString::fromUtf8("Pierścionek"));
            QCOMPARE(f->EditOpis[1]->text(), QString::fromUtf8("złoty"));
            QCOMPARE(f->LabelOpis[0]->text(), QString("24"));
            // Captioned for the contract's kind before any change of it.
            QCOMPARE(f->Edytor->Akcja("ActionPrzedmiotUzywany")->text(),
                     QString::fromUtf8("Wyrób jubilerski używany"));
            // Ctrl+Down changes the kind; Down moves on to the mass.
            QTest::keyClick(f->MyComboBoxRodzajPrzedmiotu, Qt::Key_Down, Qt::ControlModifier);
            QCOMPARE(f->MyComboBoxRodzajPrzedmiotu->currentText(), QString("Srebro"));
            QTest::keyClick(f->MyComboBoxRodzajPrzedmiotu, Qt::Key_Down);
            QVERIFY(f->EditMasa->hasFocus());
            QCOMPARE(f->EditMasa->text(), QString("2,5"));
            f->EditMasa->selectAll();
            testy::Wpisz(f->EditMasa, "12.5");
            QCOMPARE(f->EditMasa->text(), QString("12,5"));
            QTest::keyClick(f->EditMasa, Qt::Key_Return);
            QVERIFY(f->EditOpis[0]->hasFocus());
            QCOMPARE(f->EditMasa->text(), QString::fromUtf8("12,50 g"));
            // Up from line 1 goes back to the mass; Ctrl+M from there puts the
            // mass after the last line written.
            QTest::keyClick(f->EditOpis[0], Qt::Key_Up);
            QVERIFY(f->EditMasa->hasFocus());
            QTest::keyClick(f->EditMasa, Qt::Key_Down);
            QTest::keyClick(f->EditOpis[0], Qt::Key_Down);
            QVERIFY(f->EditOpis[1]->hasFocus());
            testy::Wpisz(f->EditOpis[1], " ");
            QTest::keyClick(f->EditOpis[1], Qt::Key_M, Qt::ControlModifier);
            QCOMPARE(f->EditOpis[1]->text(), QString::fromUtf8("złoty 12.50g - SREBRO"));
            // Line 4 leads down to the kind list, which leads up to line 4.
            QTest::keyClick(f->EditOpis[1], Qt::Key_Down);
            QTest::keyClick(f->EditOpis[2], Qt::Key_Down);
            QTest::keyClick(f->EditOpis[3], Qt::Key_Return);
            QVERIFY(f->EditOpis[3]->hasFocus());
            QTest::keyClick(f->EditOpis[3], Qt::Key_Down);
            QVERIFY(f->MyComboBoxRodzajPrzedmiotu->hasFocus());
            QTest::keyClick(f->MyComboBoxRodzajPrzedmiotu, Qt::Key_Up);
            QVERIFY(f->EditOpis[3]->hasFocus());
            testy::ZapiszZrzut(f, "ZmianaPrzedmiotu");
            skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            QTest::keyClick(f, Qt::Key_F2);
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(wynik, 0);
        const std::string opis = "Pierścionek\r\nzłoty 12.50g - SREBRO\r\n\r\n";
        QCOMPARE(Q(Wiersz()), Q("2|12500000|" + opis + "|" + KluczSortowania(opis)));
        QCOMPARE(L("SELECT COUNT(*) FROM Zdarzenia"), zdarzenia);
        QCOMPARE(L("SELECT TOTAL(KwotaZamkniecia) FROM Bilans"), bilans);
    }

    // Each row: what the cashier types into a line (-1: nothing), the close
    // key's answers in order, and whether the row is saved in the end.
    void zamykanie_data() {
        QTest::addColumn<int>("linia");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("odpowiedzi"); // "Tak" / "Nie" / "Anuluj", each at a close
        QTest::addColumn<QString>("opis");           // stored in the end
        QTest::addColumn<qint64>("masa");            // stored before the window opens
        const QString z = QString::fromUtf8("Pierścionek\r\nzłoty\r\n\r\n");
        QTest::newRow("unchanged closes at once") << -1 << QString() << QStringList{} << z << qint64(2500000);
        QTest::newRow("trailing blanks are no change") << 0 << "  " << QStringList{} << z << qint64(2500000);
        QTest::newRow("line 3 changed: Cancel stays, No leaves")
            << 2 << "x" << QStringList{"Anuluj", "Nie"} << z << qint64(2500000);
        QTest::newRow("line 3 changed: Yes saves")
            << 2 << "x" << QStringList{"Tak"} << QString::fromUtf8("Pierścionek\r\nzłoty\r\nx\r\n")
            << qint64(2500000);
        // Shown rounded to the two decimals it is edited with, so it differs.
        QTest::newRow("stored mass of three decimals asks")
            << -1 << QString() << QStringList{"Nie"} << z << qint64(2555000);
    }
    void zamykanie() {
        QFETCH(int, linia);
        QFETCH(QString, tekst);
        QFETCH(QStringList, odpowiedzi);
        QFETCH(QString, opis);
        QFETCH(qint64, masa);
        Wykonaj("UPDATE Umowy SET Masa=" + std::to_string(masa) + " WHERE ID_Umowy=" + std::to_string(umowa));
        const int wynik = Otworz([&](TOkno* f) {
            if (linia >= 0) {
                f->EditOpis[linia]->setFocus();
                testy::Wpisz(f->EditOpis[linia], tekst);
            }
            for (const QString& o : odpowiedzi) {
                const Odpowiedz a = o == "Tak"   ? Odpowiedz::Tak
                                    : o == "Nie" ? Odpowiedz::Nie
                                                 : Odpowiedz::Anuluj;
                skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", a);
                if (a == Odpowiedz::Tak) {
                    skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
                }
                QTest::keyClick(f, Qt::Key_Escape);
                QCOMPARE(f->isVisible(), a == Odpowiedz::Anuluj);
            }
            if (odpowiedzi.isEmpty()) {
                QTest::keyClick(f, Qt::Key_Escape);
                QVERIFY(!f->isVisible());
            }
        });
        const bool zapisano = odpowiedzi.contains("Tak");
        QCOMPARE(wynik, zapisano ? 0 : -2);
        QCOMPARE(Q(testy::Tekst(baza.Polaczenie,
                                "SELECT Opis FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa))),
                 opis);
    }

    // A change of kind in the list swaps the used-item prefix of line 1 and
    // the action's caption; Insert drops the list down, where the keys
    // change nothing until it closes.
    void rodzajZmieniaPrefiks() {
        Wykonaj("UPDATE Umowy SET Opis='Wyrób jubilerski używany: \r\nzłoty\r\n\r\n' WHERE ID_Umowy=" +
                std::to_string(umowa));
        const int wynik = Otworz([&](TOkno* f) {
            TMyComboBox* lista = f->MyComboBoxRodzajPrzedmiotu;
            QTest::keyClick(lista, Qt::Key_PageDown);
            QCOMPARE(lista->currentText(), QString("Inne"));
            QCOMPARE(f->EditOpis[0]->text(), QString::fromUtf8("Towar używany: "));
            QCOMPARE(f->Edytor->Akcja("ActionPrzedmiotUzywany")->text(), QString::fromUtf8("Towar używany"));
            QTest::keyClick(lista, Qt::Key_Left);
            QCOMPARE(lista->currentText(), QString("Inne"));
            QTest::keyClick(lista, Qt::Key_Insert);
            QTRY_VERIFY(lista->view()->isVisible());
            QTest::keyClick(lista->view(), Qt::Key_Home);
            QCOMPARE(f->EditOpis[0]->text(), QString::fromUtf8("Towar używany: "));
            QTest::keyClick(lista->view(), Qt::Key_Return);
            QTRY_VERIFY(!lista->view()->isVisible());
            QCOMPARE(lista->currentText(), QString::fromUtf8("Złoto"));
            QCOMPARE(f->EditOpis[0]->text(), QString::fromUtf8("Wyrób jubilerski używany: "));
            skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Nie);
            QTest::keyClick(f, Qt::Key_Escape);
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(wynik, -2);
    }

    // What the mass edit holds at F2 (typed, the edit still focused) and the
    // mass stored: none is -1.
    void masa_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<qint64>("masa");
        QTest::newRow("empty") << QString() << qint64(-1);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("a comma alone") << "," << qint64(-1);
        QTest::newRow("grams") << "7.5" << qint64(7500000);
    }
    void masa() {
        QFETCH(QString, tekst);
        QFETCH(qint64, masa);
        QCOMPARE(Otworz([&](TOkno* f) {
                     f->EditMasa->setFocus();
                     f->EditMasa->selectAll();
                     QTest::keyClick(f->EditMasa, Qt::Key_Backspace);
                     testy::Wpisz(f->EditMasa, tekst);
                     skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
                     QTest::keyClick(f, Qt::Key_F2);
                     QVERIFY(!f->isVisible());
                 }),
                 0);
        QCOMPARE(L("SELECT Masa FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)), masa);
    }

    // A line saved with its leading blanks cut differs from what is typed:
    // the close after F2 asks once more.
    void zapisPrzyZamknieciuPytaPonownie() {
        Otworz([&](TOkno* f) {
            // One item window at a time.
            QCOMPARE(ZmienRodzajMasaOpis(K(), f, umowa), -2);
            f->EditOpis[2]->setFocus();
            testy::Wpisz(f->EditOpis[2], "  y");
            skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            QVERIFY(f->Zapisz(false));
            QVERIFY(f->isVisible());
            QCOMPARE(Q(f->Umowa().OpisLinia3), QString("y"));
            skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Nie);
            QTest::keyClick(f, Qt::Key_Escape);
            QVERIFY(!f->isVisible());
        });
    }

    // Four blank lines: Enter answers No and the window stays with the lines
    // emptied and line 1 focused; Yes stores no description.
    void bezOpisu() {
        const int wynik = Otworz([&](TOkno* f) {
            f->EditOpis[0]->setFocus();
            QTest::keyClick(f->EditOpis[0], Qt::Key_G, Qt::ControlModifier);
            testy::Wpisz(f->EditOpis[1], "   ");
            f->EditMasa->setFocus();
            skrypt::DodajEnter("Czy umowa ma być bez opisu przedmiotu ?");
            QTest::keyClick(f, Qt::Key_F2);
            QVERIFY(f->isVisible());
            QVERIFY(f->EditOpis[0]->hasFocus());
            QCOMPARE(f->EditOpis[1]->text(), QString());
            QVERIFY(f->GroupBoxZmianaRodzajuMasyOpisuPrzedmiotu->isEnabled());
            skrypt::DodajOdpowiedz("Czy umowa ma być bez opisu przedmiotu ?", Odpowiedz::Tak);
            skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            QTest::keyClick(f, Qt::Key_F2);
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(wynik, 0);
        QCOMPARE(Q(Wiersz()), QString("1|2500000||"));
    }

    // F3 saves and prints the contract as stored, asking nothing.
    void wydrukPoZapisie() {
        testy::TSinkTestowy sink;
        const int wynik = Otworz([&](TOkno* f) {
            f->EditOpis[2]->setFocus();
            testy::Wpisz(f->EditOpis[2], "PROBA WYDRUKU");
            QTest::keyClick(f, Qt::Key_F3);
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(wynik, 0);
        QVERIFY(!sink->Wydruki.empty());
        std::string tresc;
        for (const auto& w : sink->Wydruki) {
            tresc += w.Bajty;
            for (const auto& s : w.Strony) {
                for (const auto& l : s.Tekst) {
                    tresc += l + "\n";
                }
            }
        }
        QVERIFY2(tresc.find("PROBA WYDRUKU") != std::string::npos, tresc.c_str());
        testy::ZapiszStronyWydruku(*sink, "zmiana-przedmiotu-wydruk");
    }

    // The opener runs no window for a contract id that is not above 0.
    void otwieranieOdmowa() {
        QCOMPARE(ZmienRodzajMasaOpis(K(), okno, 0), -2);
        QCOMPARE(ZmienRodzajMasaOpis(K(), okno, -5), -2);
    }
};

KREDANA_TEST_QT(TestZmianaPrzedmiotuOkno);

#include "TestZmianaPrzedmiotuOkno.moc"
