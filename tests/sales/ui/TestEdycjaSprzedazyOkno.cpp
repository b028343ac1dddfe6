/*
 * Opens the view of one whole sale through PokazSprzedaz while scripted answers handle its message
 * boxes. It checks the margin labels of a sale made at a loss, and what F2, ESC and each answer
 * leave stored as the description. initTestCase builds the generated workstation once. init opens
 * the main window, commits a fresh sale of today through the sale's own write, and gives it a
 * description. cleanup closes the window again. Each data row sets the stored description, queues
 * its answers, and drives the dialog from the callback given to OczekujOkna.
 */
#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "events/ui/EdycjaZdarzen.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "sales/SprzedazUmowy.h"
#include "sales/ui/OknaSprzedazy.h"
#include "sales/ui/uEdycjaSprzedazyVATMarza.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

// The sale view, opened through its event hook: the margin at the sale's
// stored rate, the description saved by F2, and the close question against
// the stored description.
class TestEdycjaSprzedazyOkno : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    // Id of the sale that init writes, read by Opis and UstawOpis.
    std::int32_t sprzedaz = 0;
    // The contract's amount, shown as the purchase amount.
    TKwota P = 0;

    TKontekstProgramu& K() { return okno->Kontekst(); }
    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    std::string Opis() {
        return testy::Tekst(baza.Polaczenie,
                            "SELECT Opis FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(sprzedaz));
    }
    // Writes the description through bound parameters, so the CR, LF and Polish letters go in as
    // they are.
    void UstawOpis(const std::string& opis) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("UPDATE Zdarzenia SET Opis=:par_Opis WHERE ID_Zdarzenia=:par_ID");
        q.Ustaw("par_Opis", opis);
        q.Ustaw("par_ID", sprzedaz);
        q.Wykonaj();
    }

private slots:
    void initTestCase() {
        // Stanowisko.Blad() gives the failure message if preparing the workstation fails.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 13), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        // One whole sale of today, at a loss of 50 zł, written by the sale's own commit.
        const int dzis = K().Zegar.Dzisiaj();
        // Picks the highest open contract that has no partial sale, is worth over 100 units and
        // has no event dated today or later, so a sale dated today is its latest event.
        const std::int32_t id = static_cast<std::int32_t>(L(
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND SprzedazCzesciowa=0 AND "
            "Kwota>" +
            std::to_string(100 * kJednostkaKwoty) + " AND NOT EXISTS (SELECT 1 FROM Zdarzenia z WHERE " +
            "z.ID_Umowy=u.ID_Umowy AND z.Data>=" + std::to_string(dzis) + ")"));
        QVERIFY(id > 0);
        TDaneOknaZdarzenia dane;
        std::string komunikat;
        QCOMPARE(WczytajOknoZdarzenia(K(), id, true, "test", dane, komunikat), 0);
        P = dane.Umowa.Kwota;
        TSprzedazUmowy s;
        s.Umowa = &dane.Umowa;
        s.Zdarzenia = &dane.Zdarzenia;
        s.Data = dzis;
        // The sale price is 50 units below the contract's amount, which gives the -50,00 margins
        // checked below.
        s.S = P - 50 * kJednostkaKwoty;
        const TWynikZapisuZdarzenia w = ZapiszZdarzenieOkna(
            K().Baza, ZapisSprzedazyUmowy(s), dzis, K().Zegar.Teraz(), [](int) { return 0; }, "test");
        QCOMPARE(w.wynik, 0);
        sprzedaz = w.ID_Zdarzenia;
        UstawOpis("Kolczyki\r\nzłote\r\n\r\n");
    }
    void cleanup() {
        const bool zamkniete = stanowisko.Zamknij(baza);
        okno = nullptr;
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // Each row: the stored description, the lines typed over the shown ones
    // (none: nothing typed), the key, the answers, and what is stored then.
    void opis_data() {
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QStringList>("odpowiedzi"); // "fragment|Tak" / "fragment|Enter"
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<bool>("zapisano");
        const QString z = "Kolczyki\r\nzłote\r\n\r\n";
        QTest::newRow("F2 saves the lines trimmed")
            << z << QStringList{"  Pierścionek ", "złoty", "", ""} << int(Qt::Key_F2) << QStringList{}
            << QString("Pierścionek\r\nzłoty\r\n\r\n") << true;
        QTest::newRow("ESC asks, Yes saves")
            << z << QStringList{"Bransoleta", "złota", "", ""} << int(Qt::Key_Escape)
            << QStringList{"Czy zapisać zmiany ?|Tak"} << QString("Bransoleta\r\nzłota\r\n\r\n") << true;
        QTest::newRow("ESC asks, No keeps")
            << z << QStringList{"Bransoleta", "", "", ""} << int(Qt::Key_Escape)
            << QStringList{"Czy zapisać zmiany ?|Nie"} << z << false;
        QTest::newRow("ESC unchanged asks nothing")
            << z << QStringList{} << int(Qt::Key_Escape) << QStringList{} << z << false;
        // A stored form that saving from the window would not produce (trailing spaces, two
        // lines), so the shown lines differ from it even untouched.
        QTest::newRow("ESC on a stored form of its own asks")
            << QString("Kolczyki  \r\nzłote") << QStringList{} << int(Qt::Key_Escape)
            << QStringList{"Czy zapisać zmiany ?|Nie"} << QString("Kolczyki  \r\nzłote") << false;
        // F2 on blank lines warns; Enter refuses and the form stays, then ESC asks and No keeps
        // the old text.
        QTest::newRow("blank: Enter refuses, then No")
            << z << QStringList{"", "", "", ""} << int(Qt::Key_F2)
            << QStringList{"bez opisu przedmiotu|Enter", "Czy zapisać zmiany ?|Nie"} << z << false;
        // Yes accepts a sale without a description, and the stored text reads back empty.
        QTest::newRow("blank: Yes stores none")
            << z << QStringList{" ", "", "", ""} << int(Qt::Key_F2) << QStringList{"bez opisu przedmiotu|Tak"}
            << QString() << true;
    }
    void opis() {
        QFETCH(QString, zapisany);
        QFETCH(QStringList, linie);
        QFETCH(int, klawisz);
        QFETCH(QStringList, odpowiedzi);
        QFETCH(QString, wynik);
        QFETCH(bool, zapisano);
        UstawOpis(zapisany.toStdString());
        // Each answer is "message fragment|reply": Enter for the blank warning, otherwise Tak or
        // Nie. All are queued before the view opens.
        for (const QString& o : odpowiedzi) {
            const QStringList c = o.split('|');
            if (c[1] == "Enter") {
                skrypt::DodajEnter(c[0]);
            } else {
                skrypt::DodajOdpowiedz(c[0], c[1] == "Tak" ? Odpowiedz::Tak : Odpowiedz::Nie);
            }
        }
        // Runs when the dialog appears, and waits until it is active and its contract number has
        // been filled in.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TEdycjaSprzedazVATMarzaForm*>(o);
            QVERIFY(f != nullptr);
            QTRY_VERIFY(o->isActiveWindow() && !f->LabelNrUmowy->text().isEmpty());
            // A loss shows the gross and the net with a minus and no VAT.
            QCOMPARE(f->LabelKwotaNabycia->text(), Q(FormatujKwote(P)));
            QCOMPARE(f->LabelMarzaBrutto->text(), QString("-50,00"));
            QCOMPARE(f->LabelVAT->text(), QString("0,00"));
            QCOMPARE(f->LabelMarzaNetto->text(), QString("-50,00"));
            QVERIFY(f->EditOpis[0]->hasFocus());
            // Types over only as many lines as the row gives; an empty list leaves the shown text.
            for (int i = 0; i < linie.size(); ++i) {
                f->EditOpis[static_cast<std::size_t>(i)]->setText(linie[i]);
            }
            testy::ZapiszZrzut(o, "edycja-sprzedazy");
            QTest::keyClick(o, static_cast<Qt::Key>(klawisz));
            // A dialog still visible after F2 means the save was refused.
            if (o->isVisible() && klawisz == Qt::Key_F2) {
                // Refused: the lines emptied, the first focused; ESC leaves.
                QVERIFY(f->EditOpis[0]->hasFocus());
                QTest::keyClick(o, Qt::Key_Escape);
            }
        });
        // Returns whether the view saved anything.
        const bool zapisane = PokazSprzedaz(okno, K(), sprzedaz);
        platforma::WyczyscOczekiwaneOkna();
        // Every scripted answer must have been used by a message box.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(zapisane, zapisano);
        QCOMPARE(Q(Opis()), wynik);
    }
};

KREDANA_TEST_QT(TestEdycjaSprzedazyOkno);

#include "TestEdycjaSprzedazyOkno.moc"
