/*
 * Checks the new-contract window of a generated test branch by driving it from the keyboard and
 * clipboard: the order in which Up and Down move focus, what the amount and text fields accept,
 * and how long client texts are cut to fit the contract grid. A single main window is opened once
 * for all tests and closed at the end. Each test registers a handler with OczekujOkna before
 * calling PokazModalnie. The modal loop then runs that handler, which checks the form and closes
 * it with Escape, so no contract is ever saved.
 */
#include "bench/Generator.h"
#include "contracts/ui/uNowaUmowa.h"
#include "contracts/ui/uOpisPrzedmiotow.h"
#include "core/Baza.h"
#include "core/ui/MyComboBox.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Sends one key event per Unicode code point, with the text but no key code. A character beyond
// the BMP, such as an emoji, therefore arrives as one event rather than two surrogate halves, and
// the field's filtering of non-ASCII characters can be checked.
void Pisz(QWidget* pole, const QString& tekst) {
    for (const char32_t z : tekst.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString::fromUcs4(&z, 1), Qt::NoModifier);
    }
}

// Replaces the system clipboard's text before pasting with Ctrl+V, so the field receives the whole
// string as a single paste.
void Wklej(QWidget* pole, const QString& tekst) {
    QGuiApplication::clipboard()->setText(tekst);
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
}

// The fields the focus visits from the date list by one key, back to it.
QList<QWidget*> Obchod(QDialog* okno, QWidget* start, Qt::Key klawisz) {
    // The list starts with start itself. The start field is not added again when focus comes back
    // to it. The cap of 20 steps ends the walk if focus never returns.
    QList<QWidget*> pola;
    start->setFocus();
    for (int i = 0; i < 20; ++i) {
        pola << okno->focusWidget();
        QTest::keyClick(okno->focusWidget(), klawisz);
        if (okno->focusWidget() == start) {
            break;
        }
    }
    return pola;
}

} // namespace

// The new-contract window's fields as the keyboard reaches and fills them.
class TestNowaUmowaPola : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Builds the test branch. The test case stops early if generation reports a nonzero
        // result, with the generator's message.
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{20, 100, 2, 2}, 5);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
        skrypt::Wylacz();
        skrypt::Wlacz();
        platforma::ZresetujZakonczenie();
        // The ending handler ignores its code for the whole run. cleanupTestCase clears it again
        // with an empty function.
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanupTestCase() {
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n')));
        platforma::UstawObslugeZakonczenia({});
        oddzial.reset();
    }

    void kolejnoscPolKlawiszami() {
        // Administrator mode and a clock fixed on the generator's last day keep the date list and
        // the fields shown the same from run to run.
        okno->Kontekst().TrybAdministratora = true;
        okno->Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        TNowaUmowaForm f(okno->Kontekst(), okno);
        // Uses the lowest client id, so a generated client is sure to exist.
        f.ID_Klienta =
            static_cast<std::int32_t>(testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci"));
        platforma::OczekujOkna([&](QDialog* o) {
            // An empty return-date list means the form has not finished loading. Focus checks
            // before then would walk an incomplete form.
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            QTRY_VERIFY(o->isActiveWindow());
            QVERIFY(!f.CheckBoxRecznaKwotaZwrotu->isChecked());
            const QList<QWidget*> zeStawka = {f.MyComboBoxDataZwrotu,
                                              f.EditKwota,
                                              f.EditOprocentowanieZa1Dzien,
                                              f.EditPowodZmianyOprocentowania,
                                              f.MyComboBoxTypUmowy,
                                              f.MyComboBoxRodzajPrzedmiotu,
                                              f.EditMasa,
                                              f.EditUpowazniony,
                                              f.EditOpis[0],
                                              f.EditOpis[1],
                                              f.EditOpis[2],
                                              f.EditOpis[3]};
            QCOMPARE(Obchod(o, f.MyComboBoxDataZwrotu, Qt::Key_Down), zeStawka);
            // Up walks the same fields backwards.
            QList<QWidget*> wstecz(zeStawka.rbegin(), zeStawka.rend() - 1);
            wstecz.prepend(f.MyComboBoxDataZwrotu);
            QCOMPARE(Obchod(o, f.MyComboBoxDataZwrotu, Qt::Key_Up), wstecz);

            // The hand-typed total in place of the rate, and a comment.
            QTest::keyClick(o, Qt::Key_F1);
            f.CheckBoxKomentarz->click();
            // With the checkbox on, the rate and its reason leave the cycle. EditKwotaDoZwrotu
            // comes in after the contract type, and the comment edit comes in before the
            // descriptions.
            const QList<QWidget*> zKwotaZwrotu = {f.MyComboBoxDataZwrotu,
                                                  f.EditKwota,
                                                  f.MyComboBoxTypUmowy,
                                                  f.EditKwotaDoZwrotu,
                                                  f.MyComboBoxRodzajPrzedmiotu,
                                                  f.EditMasa,
                                                  f.EditUpowazniony,
                                                  f.EditKomentarzOpis,
                                                  f.EditOpis[0],
                                                  f.EditOpis[1],
                                                  f.EditOpis[2],
                                                  f.EditOpis[3]};
            QCOMPARE(Obchod(o, f.MyComboBoxDataZwrotu, Qt::Key_Down), zKwotaZwrotu);

            // Amounts keep the decimal comma, texts what code page 1250 holds.
            f.EditKwota->setFocus();
            f.EditKwota->clear();
            // A pasted dot becomes the decimal comma.
            Wklej(f.EditKwota, "1250.5");
            QCOMPARE(f.EditKwota->text(), QString("1250,5"));
            // Of "1a.", only the digit gets in. The letter is dropped, and so is the second
            // decimal separator.
            Pisz(f.EditKwota, "1a.");
            QCOMPARE(f.EditKwota->text(), QString("1250,51"));
            // Leaving the field formats it with the currency suffix.
            QTest::keyClick(f.EditKwota, Qt::Key_Down);
            QCOMPARE(f.EditKwota->text(), QString::fromUtf8("1250,51 zł"));
            f.EditUpowazniony->setFocus();
            Pisz(f.EditUpowazniony, "Żółć Жук €");
            // The Cyrillic word is dropped but its surrounding spaces stay, giving two spaces
            // before the euro sign.
            QCOMPARE(f.EditUpowazniony->text(), QString::fromUtf8("Żółć  €"));
            f.EditKomentarzOpis->setFocus();
            Wklej(f.EditKomentarzOpis, "Stały klient \U0001F600");
            // A paste holding any rejected character is refused whole, so the field stays empty.
            // The same text without the emoji goes in.
            QCOMPARE(f.EditKomentarzOpis->text(), QString());
            Wklej(f.EditKomentarzOpis, "Stały klient");
            QCOMPARE(f.EditKomentarzOpis->text(), QString::fromUtf8("Stały klient"));
            f.EditOpis[0]->setFocus();
            f.EditOpis[0]->clear();
            Pisz(f.EditOpis[0], "Øbrączka");
            QCOMPARE(f.EditOpis[0]->text(), QString::fromUtf8("brączka"));
            testy::ZapiszZrzut(o, "nowa-umowa-pola");
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        platforma::PokazModalnie(&f);
        // Escape closed the window, so nothing may be flagged as saved.
        QVERIFY(!f.UmowaZapisana);
    }

    // The client's texts in the grid lose their last characters until they
    // fit the value column less 8 pixels, the surname measured in bold;
    // nothing is added to a cut text.
    void tekstyKlientaWSiatce() {
        okno->Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        const auto id =
            static_cast<std::int32_t>(testy::Liczba(baza.Polaczenie, "SELECT MAX(ID_Klienta) FROM Klienci"));
        const std::string ids = std::to_string(id);
        // Keeps the client's current surname, name and street joined by '|'. The restore splits on
        // '|', so it holds only while those values contain no '|'.
        const std::string przed = testy::Tekst(
            baza.Polaczenie, "SELECT Nazwisko||'|'||Imie||'|'||Ulica FROM Klienci WHERE ID_Klienta=" + ids);
        const QString nazwisko = QString::fromUtf8("Wierzbicka-Konstantynopolitańczykiewicz");
        const QString ulica = QString::fromUtf8("ul. Księcia Józefa Poniatowskiego 128 m. 14");
        baza.Polaczenie.Wykonaj("UPDATE Klienci SET Nazwisko='" + nazwisko.toStdString() +
                                "', Imie='Ewa', Ulica='" + ulica.toStdString() + "' WHERE ID_Klienta=" + ids);
        // The guard restores the row when the function returns, also when a QVERIFY fails early.
        const auto przywroc = qScopeGuard([&] {
            const QStringList p = QString::fromStdString(przed).split('|');
            baza.Polaczenie.Wykonaj("UPDATE Klienci SET Nazwisko='" + p[0].toStdString() + "', Imie='" +
                                    p[1].toStdString() + "', Ulica='" + p[2].toStdString() +
                                    "' WHERE ID_Klienta=" + ids);
        });
        TNowaUmowaForm f(okno->Kontekst(), okno);
        f.ID_Klienta = id;
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.MyComboBoxDataZwrotu->count() > 0);
            QTableWidget* s = f.DrawGridUmowa;
            const int szerokosc = s->columnWidth(1) - 8;
            const struct {
                int wiersz;
                QString tekst;
                bool gruby, skrocony;
            } wiersze[] = {{2, nazwisko, true, true}, {3, "Ewa", false, false}, {4, ulica, false, true}};
            for (const auto& w : wiersze) {
                QFont czcionka = s->font();
                czcionka.setBold(w.gruby);
                const QFontMetrics miara(czcionka);
                const QString pokazany = s->item(w.wiersz, 1)->text();
                // A cut text must be a prefix of the full text, so nothing has been added to it.
                QVERIFY2(w.tekst.startsWith(pokazany), qPrintable(pokazany));
                QCOMPARE(pokazany.size() < w.tekst.size(), w.skrocony);
                QVERIFY(miara.horizontalAdvance(pokazany) <= szerokosc);
                if (w.skrocony) {
                    // One more character must overflow. This proves the cut removes no more
                    // characters than it needs to.
                    QVERIFY(miara.horizontalAdvance(w.tekst.left(pokazany.size() + 1)) > szerokosc);
                }
            }
            // ElideNone keeps Qt from adding its own ellipsis on top of the cut.
            QCOMPARE(s->textElideMode(), Qt::ElideNone);
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.UmowaZapisana);
    }

private:
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    // Handed to OtworzOkno and ZamknijOkno, and queried directly by the tests for client rows.
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
};

KREDANA_TEST_QT(TestNowaUmowaPola);
#include "TestNowaUmowaPola.moc"
