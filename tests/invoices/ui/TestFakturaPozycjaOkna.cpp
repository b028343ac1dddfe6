#include "core/Daty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyComboBox.h"
#include "invoices/ui/uFakturaVATMarzaPozycja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

using TOkno = TFakturaVATMarzaPozycjaForm;

void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

QWidget* Fokus() {
    return QApplication::focusWidget();
}

// A database with one invoice and its one stored line (raw codes, so a test
// may store codes that no list offers).
struct TBazaPozycji : testy::TNowaBaza {
    std::int32_t id = 0;
    explicit TBazaPozycji(int rodzaj = 1, int jednostka = 1, const std::string& opis = "Obrączka\r\nzłota") {
        Utworz();
        baza.Polaczenie.Wykonaj(
            "INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer) VALUES (1, 45000, 1)");
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(
            "INSERT INTO PozycjeFaktury (ID_Faktury, Data, Opis, RodzajPrzedmiotu, IloscMasa, Jednostka, "
            "Wartosc) VALUES (1, :par_Data, :par_Opis, :par_Rodzaj, 12500000, :par_Jednostka, 250000000)");
        q.Ustaw("par_Data", NumerDnia(2024, 6, 3));
        q.Ustaw("par_Opis", opis);
        q.Ustaw("par_Rodzaj", rodzaj);
        q.Ustaw("par_Jednostka", jednostka);
        q.Wykonaj();
        id = static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }
    std::int64_t Liczba(const std::string& kolumna) {
        return testy::Liczba(baza.Polaczenie, "SELECT " + kolumna + " FROM PozycjeFaktury");
    }
    std::string Tekst(const std::string& kolumna) {
        return testy::Tekst(baza.Polaczenie, "SELECT " + kolumna + " FROM PozycjeFaktury");
    }
};

// Shows the window modally and drives it by the steps once it is active.
void Otworz(TOkno& f, const std::function<void()>& kroki) {
    bool obsluzono = false;
    platforma::OczekujOkna([&](QDialog* okno) {
        QCOMPARE(okno, static_cast<QDialog*>(&f));
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));
        kroki();
        obsluzono = true;
        if (okno->isVisible()) {
            okno->close(); // a step failed midway: do not leave the loop waiting
        }
    });
    platforma::PokazModalnie(&f);
    QVERIFY(obsluzono);
}

} // namespace

// The invoice line editor driven by keys as a cashier would.
class TestFakturaPozycjaOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia({});
    }

    // A stored line loads, the ring moves, the kind changes with Ctrl and the
    // wheel, and F2 stores the quantity as typed without leaving the field.
    void zapisanaPozycjaF2() {
        TBazaPozycji t;
        TOkno f(t.baza);
        f.ID_Pozycji_Faktury = t.id;
        Otworz(f, [&] {
            QCOMPARE(f.windowTitle(), QString::fromUtf8("Kredana - Faktura VAT-Marża pozycja v2.08"));
            QCOMPARE(f.EditOpis[0]->text(), QString::fromUtf8("Obrączka"));
            QCOMPARE(f.EditOpis[1]->text(), QString::fromUtf8("złota"));
            QCOMPARE(Fokus(), f.EditOpis[0]);
            QCOMPARE(f.EditOpis[0]->cursorPosition(), 8);
            QCOMPARE(f.MyComboBoxRodzajPrzedmiotu->currentText(), QString::fromUtf8("Złoto"));
            QVERIFY(f.RadioButtonJednostkaGram->isChecked() && f.RadioButtonJednostkaGram->font().bold());
            QVERIFY(!f.RadioButtonJednostkaSztuka->font().bold());
            QCOMPARE(f.EditIloscMasa->text(), QString("12,50"));
            QCOMPARE(f.LabelDataSprzedazy->text(), QString("2024-06-03"));
            QCOMPARE(f.LabelCenaJednostkowa->text(), QString("20,00"));
            QCOMPARE(f.LabelKwotaSprzedazy->text(), QString("250,00"));
            testy::ZapiszZrzut(&f, "faktura-pozycja");

            testy::Wpisz(" próby 585");
            Klawisz(Qt::Key_Up); // from the first line round to the quantity
            QCOMPARE(Fokus(), f.EditIloscMasa);
            QCOMPARE(f.EditIloscMasa->text(), QString("12,5"));
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f.EditOpis[0]);
            for (int i = 0; i < 4; ++i) {
                Klawisz(Qt::Key_Return);
            }
            QCOMPARE(Fokus(), f.MyComboBoxRodzajPrzedmiotu);
            Klawisz(Qt::Key_Right); // swallowed
            Klawisz(Qt::Key_Down, Qt::ControlModifier);
            QCOMPARE(f.MyComboBoxRodzajPrzedmiotu->currentText(), QString("Srebro"));
            QWheelEvent kolko(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&f, &kolko); // over the window, not the list
            QCOMPARE(f.MyComboBoxRodzajPrzedmiotu->currentText(), QString::fromUtf8("Złoto"));
            Klawisz(Qt::Key_PageDown);
            QCOMPARE(f.MyComboBoxRodzajPrzedmiotu->currentText(), QString("Inne"));
            Klawisz(Qt::Key_Up); // no Ctrl: the focus moves
            QCOMPARE(Fokus(), f.EditOpis[3]);
            Klawisz(Qt::Key_Down);
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f.EditIloscMasa);
            f.EditIloscMasa->selectAll();
            testy::Wpisz("2.345");
            QCOMPARE(f.EditIloscMasa->text(), QString("2,345"));
            QCOMPARE(f.LabelCenaJednostkowa->text(), QString("106,61")); // 250 / 2.345
            Klawisz(Qt::Key_F2);
            QVERIFY(!f.isVisible());
        });
        QVERIFY(f.Zapisano);
        QCOMPARE(t.Liczba("IloscMasa"), std::int64_t{2'345'000});
        QCOMPARE(t.Liczba("RodzajPrzedmiotu"), std::int64_t{9});
        QCOMPARE(t.Liczba("Jednostka"), std::int64_t{1});
        QCOMPARE(t.Tekst("Opis"), std::string("Obrączka próby 585\r\nzłota\r\n\r\n"));
    }

    // Unknown codes: no unit, no kind. The save waits for a unit; leaving the
    // field rounds the pieces shown, and Enter there stores what is shown.
    void nieznanaJednostkaEnter() {
        TBazaPozycji t(42, 7);
        TOkno f(t.baza);
        f.ID_Pozycji_Faktury = t.id;
        Otworz(f, [&] {
            QCOMPARE(f.MyComboBoxRodzajPrzedmiotu->currentIndex(), -1);
            QVERIFY(!f.RadioButtonJednostkaGram->isChecked() && !f.RadioButtonJednostkaSztuka->isChecked());
            QCOMPARE(f.EditIloscMasa->text(), QString());
            Klawisz(Qt::Key_Up);
            QCOMPARE(Fokus(), f.EditIloscMasa);
            testy::Wpisz("2,34,5"); // the second comma is refused
            QCOMPARE(f.EditIloscMasa->text(), QString("2,345"));
            skrypt::DodajOdpowiedz("Nie określono jednostki.");
            Klawisz(Qt::Key_Return);
            QVERIFY(f.isVisible());
            QCOMPARE(f.EditIloscMasa->text(), QString("2,345"));
            f.RadioButtonJednostkaSztuka->click();
            QVERIFY(f.RadioButtonJednostkaSztuka->font().bold());
            f.EditIloscMasa->setFocus();
            Klawisz(Qt::Key_Up);
            QCOMPARE(f.EditIloscMasa->text(), QString("2,35"));
            Klawisz(Qt::Key_Down);
            Klawisz(Qt::Key_Return);
            QVERIFY(!f.isVisible());
        });
        QVERIFY(f.Zapisano);
        QCOMPARE(t.Liczba("IloscMasa"), std::int64_t{2'350'000});
        QCOMPARE(t.Liczba("Jednostka"), std::int64_t{2});
        QCOMPARE(t.Liczba("RodzajPrzedmiotu"), std::int64_t{0});
    }

    // A line not yet stored: the checks keep the window and what was typed,
    // an empty description clears the lines, and the saved values go back
    // uncut without a write.
    void nowaPozycjaWracaNieucieta() {
        TBazaPozycji t;
        const QString dluga = QString(40, QChar('a'));
        TOkno f(t.baza);
        f.Data = NumerDnia(2024, 6, 4);
        f.RodzajPrzedmiotu = TRodzajPrzedmiotu::Srebro;
        f.Jednostka = TJednostka::Gram;
        f.IloscMasa = 0;
        f.Wartosc = 10'000;
        f.OpisLinia2 = "  " + dluga.toStdString();
        Otworz(f, [&] {
            QCOMPARE(f.EditOpis[1]->text(), dluga);
            QCOMPARE(f.EditIloscMasa->text(), QString("0,00"));
            QCOMPARE(f.LabelCenaJednostkowa->text(), QString("0,00"));
            skrypt::DodajOdpowiedz("Masa musi być większa od 0.00.");
            Klawisz(Qt::Key_F2);
            QVERIFY(f.isVisible());
            QCOMPARE(Fokus(), f.EditIloscMasa);
            QCOMPARE(f.EditIloscMasa->text(), QString("0"));
            testy::Wpisz("2");
            QCOMPARE(f.EditIloscMasa->text(), QString("2"));           // the zero shown is typed over
            QCOMPARE(f.LabelCenaJednostkowa->text(), QString("0,01")); // 0,005 rounds up
            Klawisz(Qt::Key_Down);
            testy::Wpisz(QString(40, QChar('b'))); // no limit while typing
            QCOMPARE(f.EditOpis[0]->text(), QString(40, QChar('b')));
            Klawisz(Qt::Key_F2);
            QVERIFY(!f.isVisible());
        });
        QVERIFY(f.Zapisano);
        QCOMPARE(f.OpisLinia1, std::string(40, 'b'));
        QCOMPARE(f.OpisLinia2, dluga.toStdString());
        QCOMPARE(f.IloscMasa, TKwota{2'000'000});
        QCOMPARE(f.Jednostka, TJednostka::Gram);
        QCOMPARE(f.RodzajPrzedmiotu, TRodzajPrzedmiotu::Srebro);
        QCOMPARE(f.Data, NumerDnia(2024, 6, 4));
        QCOMPARE(t.Tekst("Opis"), std::string("Obrączka\r\nzłota"));
    }

    // A stored line takes a longer line while typing; its save cuts each line
    // to 35 characters.
    void zapisanaPozycjaCietaPrzyZapisie() {
        TBazaPozycji t;
        TOkno f(t.baza);
        f.ID_Pozycji_Faktury = t.id;
        Otworz(f, [&] {
            testy::Wpisz(" próby 585 z białego złota i diamentem");
            QCOMPARE(f.EditOpis[0]->text(),
                     QString::fromUtf8("Obrączka próby 585 z białego złota i diamentem"));
            Klawisz(Qt::Key_F2);
            QVERIFY(!f.isVisible());
        });
        QVERIFY(f.Zapisano);
        // The first 35 characters of the trimmed line, its last blank kept.
        QCOMPARE(t.Tekst("Opis"), std::string("Obrączka próby 585 z białego złota \r\nzłota\r\n\r\n"));
    }

    void pustyOpisIEsc() {
        TBazaPozycji t;
        TOkno f(t.baza);
        f.ID_Pozycji_Faktury = t.id;
        Otworz(f, [&] {
            f.EditOpis[0]->setText("   ");
            f.EditOpis[1]->setText(" ");
            f.EditOpis[1]->setFocus();
            skrypt::DodajOdpowiedz("Opis przedmiotu nie może być pusty.");
            Klawisz(Qt::Key_F2);
            QVERIFY(f.isVisible());
            QCOMPARE(f.EditOpis[0]->text(), QString());
            QCOMPARE(Fokus(), f.EditOpis[0]);
            f.MyComboBoxRodzajPrzedmiotu->setFocus();
            Klawisz(Qt::Key_Insert);
            QTRY_VERIFY(f.MyComboBoxRodzajPrzedmiotu->view()->isVisible());
            f.MyComboBoxRodzajPrzedmiotu->hidePopup();
            QTRY_COMPARE(Fokus(), f.MyComboBoxRodzajPrzedmiotu);
            Klawisz(Qt::Key_Escape); // closes from the list too
            QVERIFY(!f.isVisible());
        });
        QVERIFY(!f.Zapisano);
        QCOMPARE(t.Tekst("Opis"), std::string("Obrączka\r\nzłota"));
    }

    // A stored line that is gone ends the program after its message.
    void brakWierszaKonczyProgram() {
        TBazaPozycji t;
        TOkno f(t.baza);
        f.ID_Pozycji_Faktury = t.id + 1;
        skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
        platforma::PokazModalnie(&f);
        QVERIFY(platforma::CzyProgramKonczy());
        QVERIFY(!f.isVisible());
        QVERIFY(!f.Zapisano);
    }
};

KREDANA_TEST_QT(TestFakturaPozycjaOkna);
#include "TestFakturaPozycjaOkna.moc"
