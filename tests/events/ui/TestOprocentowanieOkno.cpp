/*
 * Drives the interest-table editor with simulated keys inside its modal dialogs, then checks the
 * grid text, the rows stored in the database and the rate list the program holds in memory.
 * Showing a window blocks until it closes. Each test therefore queues a handler with Oczekuj
 * before the key or call that opens a window, and that handler runs inside the window's own loop.
 * Every message box the editor raises must be scripted in advance, in the order it appears, with
 * skrypt::DodajOdpowiedz or DodajEnter. init builds a fresh window station with its own database
 * for each test, and cleanup tears it down.
 */
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/EditKwoty.h"
#include "events/ui/uOprocentowanie.h"
#include "events/ui/uOprocentowanieIloscDni.h"
#include "events/ui/uOprocentowanieKwotaUmowy.h"
#include "events/ui/uOprocentowanieProcent.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

// The next modal window is a T: the handler drives it once it is active; a
// failure closes it so the test does not hang.
template <typename T> void Oczekuj(std::function<void(T*)> obsluga) {
    // The handler is moved into the queued callback because it runs later, when the next modal
    // dialog appears, after Oczekuj has returned.
    platforma::OczekujOkna([obsluga = std::move(obsluga)](QDialog* o) {
        // qobject_cast gives null when the next modal window is a different dialog class; QVERIFY
        // then fails and leaves the callback before obsluga can run.
        auto* okno = qobject_cast<T*>(o);
        QVERIFY(okno != nullptr);
        // Keys sent before the dialog becomes the active window could reach the window underneath
        // it.
        QVERIFY(QTest::qWaitForWindowActive(o));
        obsluga(okno);
    });
}

// A band dialog: the text typed into its edit, then Enter.
void Granica(QWidget* okno, QLineEdit* pole, const QString& tekst) {
    // Polls until the edit has focus, so the typed characters land in that edit and nowhere else.
    QTRY_VERIFY(pole->hasFocus());
    QTest::keyClicks(pole, tekst);
    // Return goes to the dialog rather than the edit, so the dialog's own accept path validates
    // the text.
    QTest::keyClick(okno, Qt::Key_Return);
}

// Takes grid coordinates counted from 1 and subtracts one to get the model index; for example,
// Komorka(o, 3, 2) reads model row 1, column 2.
QString Komorka(const TOprocentowanieForm* o, int kolumna, int wiersz) {
    auto* m = o->DrawGridOprocentowanie->Model();
    return m->data(m->index(wiersz - 1, kolumna - 1), Qt::DisplayRole).toString();
}

} // namespace

// The interest table editor driven by keys as the owner prices contracts.
class TestOprocentowanieOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Recreated in init for every test, so each test starts from an untouched database and
    // context.
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;

    // Opens the editor on the fresh database and hands it to obsluga.
    void Edytor(std::function<void(TOprocentowanieForm*)> obsluga) {
        // Queued before PokazModalnie because that call blocks for the editor's lifetime; the
        // handler waits for the grid to take focus so that keys reach it.
        Oczekuj<TOprocentowanieForm>([obsluga = std::move(obsluga)](TOprocentowanieForm* o) {
            QTRY_VERIFY(o->DrawGridOprocentowanie->hasFocus());
            obsluga(o);
        });
        // The editor lives on this stack frame and is closed when Edytor returns, so database
        // checks made after Edytor see the final stored state.
        TOprocentowanieForm okno(*stanowisko->kontekst);
        platforma::PokazModalnie(&okno);
    }
    // Runs the SQL on the station's database connection and returns the result as text; the tests
    // use single group_concat rows.
    std::string Tabela(const char* sql) { return testy::Tekst(stanowisko->nowa.baza.Polaczenie, sql); }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        stanowisko = std::make_unique<testy::TStanowiskoOkna>();
        // On failure the station's own message is shown as the reason.
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
    }
    void cleanup() {
        // Handlers a failed test never used are dropped first, so they cannot catch a window in
        // the next test; the station is destroyed last.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
        stanowisko.reset();
    }

    // Two bands added, the unset cells refusing F2, the rates set (0 only
    // after its question, whose default is No), a band removed, F6, F2: the
    // stored table and the in-memory one priced from at once.
    void pasmaStawkiIZapis() {
        Edytor([this](TOprocentowanieForm* o) {
            // The fresh table has one day band and one amount band, and their single cell holds
            // 0,5 %.
            QCOMPARE(Komorka(o, 1, 1), QString("0,5 %"));
            skrypt::DodajOdpowiedz("Nie można usunąć ostatniej ilości dni.");
            // Ctrl+F8 removes a day band and plain F8 an amount band; with only one of each, both
            // are refused with a message.
            QTest::keyClick(o, Qt::Key_F8, Qt::ControlModifier);
            skrypt::DodajOdpowiedz("Nie można usunąć ostatniej kwoty pożyczki.");
            QTest::keyClick(o, Qt::Key_F8);

            Oczekuj<TOprocentowanieIloscDniForm>([](TOprocentowanieIloscDniForm* d) {
                QCOMPARE(d->LabelIloscDni->text(), QString::fromUtf8("Ilość dni: od 1 do"));
                QTRY_VERIFY(d->EditIloscDni->hasFocus());
                QTest::keyClick(d->EditIloscDni, Qt::Key_Up);
                QTest::keyClick(d->EditIloscDni, Qt::Key_Up);
                // Two Up presses from the empty edit give "2"; the edit is cleared afterwards so
                // that typing "30" leaves exactly "30".
                QCOMPARE(d->EditIloscDni->text(), QString("2"));
                d->EditIloscDni->clear();
                Granica(d, d->EditIloscDni, "30");
            });
            QTest::keyClick(o, Qt::Key_F7, Qt::ControlModifier);
            // Ctrl+F7 adds a day band; the new band 31 and up becomes column 2, and the cursor
            // moves there.
            QCOMPARE(o->BiezacaKolumna(), 2);
            Oczekuj<TOprocentowanieIloscDniForm>([](TOprocentowanieIloscDniForm* d) {
                skrypt::DodajOdpowiedz("Ilość dni nie może być mniejsza od 31");
                // The new band must start at 31 or more, so "3" is refused and the dialog stays
                // open; the next keys append "1", which makes the text "31".
                Granica(d, d->EditIloscDni, "3");
                QVERIFY(d->isVisible());
                Granica(d, d->EditIloscDni, "1");
            });
            QTest::keyClick(o, Qt::Key_F7, Qt::ControlModifier);
            Oczekuj<TOprocentowanieKwotaUmowyForm>([](TOprocentowanieKwotaUmowyForm* d) {
                QCOMPARE(d->LabelKwotaUmowy->text(), QString::fromUtf8("Kwota umowy: od 0,01 zł do"));
                // Typing "1000.5" closes the first amount band at 1000,50 zł, so the next band
                // opens at 1000,51.
                Granica(d, d->EditKwotaUmowy, "1000.5");
            });
            QTest::keyClick(o, Qt::Key_F7);
            QCOMPARE(o->BiezacyWiersz(), 2);
            // Cells created by a new band show "-" until a rate is set.
            QCOMPARE(Komorka(o, 3, 2), QString("-"));
            QCOMPARE(o->SprawdzZmiany(), 2);
            skrypt::DodajOdpowiedz("Powyższa tabela nie może zawierać pustych (niezdefiniowanych) wartości.");
            // F2 with any "-" cell left is refused with the message, and nothing is stored.
            QTest::keyClick(o, Qt::Key_F2);

            // The last day band (32+) goes: 31-31 is open again.
            skrypt::DodajOdpowiedz("Czy usunąć ostatnią ilość dni: od 32 - więcej ?", Odpowiedz::Tak);
            // After adding 30 and then 31, the day bands are 1-30, 31-31 and 32 and up; Yes
            // removes the last one, which leaves 31 and up.
            QTest::keyClick(o, Qt::Key_F8, Qt::ControlModifier);
            QCOMPARE(o->Edycja().Tabela.IloscDni.back().IloscDniTekst, std::string("od 31 - więcej dni"));

            // Selects the cell, queues the rate dialog's handler, then sends Return to the grid so
            // the dialog opens for that cell.
            const auto stawka = [o](int kolumna, int wiersz, const QString& tekst) {
                o->UstawBiezacaKomorke(kolumna, wiersz);
                Oczekuj<TOprocentowanieProcentForm>([tekst](TOprocentowanieProcentForm* d) {
                    QTRY_VERIFY(d->EditOprocentowanieProcent->hasFocus());
                    if (tekst == "0") {
                        // The labels name the cell's bands: column 2 is day band 31 and up, and
                        // row 2 is the amount band from 1000,51 zł.
                        QCOMPARE(d->LabelIloscDni->text(), QString::fromUtf8("od 31 - więcej dni"));
                        QCOMPARE(d->LabelKwotaUmowy->text(), QString::fromUtf8("od 1000,51 - więcej zł"));
                        testy::ZapiszZrzut(d, "ZmianaOprocentowaniaKomorki");
                        // DodajEnter takes the question's default answer, No, so the dialog stays
                        // open with 0 typed; Yes on the repeated Return then accepts it.
                        skrypt::DodajEnter("Czy oprocentowanie ma wynosić 0% ?");
                        Granica(d, d->EditOprocentowanieProcent, tekst);
                        QVERIFY(d->isVisible());
                        skrypt::DodajOdpowiedz("Czy oprocentowanie ma wynosić 0% ?", Odpowiedz::Tak);
                        QTest::keyClick(d, Qt::Key_Return);
                    } else {
                        Granica(d, d->EditOprocentowanieProcent, tekst);
                    }
                });
                QTest::keyClick(o, Qt::Key_Return);
            };
            stawka(2, 1, "0,35");
            stawka(1, 2, "0,25");
            // Together with the original 0,5 % cell, these three rates fill every cell, so F2 can
            // save.
            stawka(2, 2, "0");
            QCOMPARE(Komorka(o, 2, 2), QString("0 %"));
            QCOMPARE(Komorka(o, 2, 1), QString("0,35 %"));
            QTest::keyClick(o, Qt::Key_F6);
            // F6 ticks the advanced-rate box; the bold font marks the ticked box, while the auto
            // box stays plain.
            QVERIFY(o->CheckBoxZaawansowaneOprocentowanie->isChecked());
            QVERIFY(o->CheckBoxZaawansowaneOprocentowanie->font().bold());
            QVERIFY(!o->CheckBoxAutoZaawansowaneOprocentowanie->font().bold());
            o->UstawBiezacaKomorke(2, 1);
            testy::ZapiszZrzut(o, "TabelaOprocentowania");

            skrypt::DodajOdpowiedz("Dane zostały zapisane pomyślnie.");
            QTest::keyClick(o, Qt::Key_F2);
            // After a successful save, SprawdzZmiany reports 0, so Escape closes the editor
            // without asking anything.
            QCOMPARE(o->SprawdzZmiany(), 0);
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        // The open last band is stored with -1 as its upper end, as in "31--1".
        QCOMPARE(Tabela("SELECT group_concat(IloscDniOD||'-'||IloscDniDO, ' ') FROM OprocentowanieIloscDni"),
                 std::string("1-30 31--1"));
        // Amounts are stored scaled by 1 000 000: 0,01 zł becomes 10000, 1000,50 zł becomes
        // 1000500000 and 1000,51 zł becomes 1000510000.
        QCOMPARE(
            Tabela("SELECT group_concat(KwotaUmowyOD||'-'||KwotaUmowyDO, ' ') FROM OprocentowanieKwotaUmowy"),
            std::string("10000-1000500000 1000510000--1"));
        // Rates use the same scale (0,35 % becomes 350000). The key is amount band/day band, so
        // cell column 2, row 1 is stored as 1/2.
        QCOMPARE(Tabela("SELECT group_concat(Lp_KwotaUmowy||'/'||Lp_IloscDni||'='||Oprocentowanie, ' ') FROM "
                        "(SELECT * FROM OprocentowanieProcent ORDER BY 1, 2)"),
                 std::string("1/1=500000 1/2=350000 2/1=250000 2/2=0"));
        // Advanced rate on (1), auto advanced off (0).
        QCOMPARE(Tabela("SELECT ZaawansowaneOprocentowanie||AutoZaawansowaneOprocentowanie FROM Stale"),
                 std::string("10"));
        const auto& lista = stanowisko->kontekst->Dane.ListaOprocentowania;
        // 45 days falls in day band 2 and 1000,50 zł in amount band 1, giving 0,35 % (350000); the
        // list in memory is searched without reopening anything.
        QCOMPARE(ZnajdzOprocentowanie(lista, 45, 1'000'500'000), TKwota{350'000});
        QCOMPARE(ZnajdzOprocentowanie(lista, 30, 1'000'510'000), TKwota{250'000});
        // 31 days and 1000,51 zł fall in the last cell of both bands, which was set to 0.
        QCOMPARE(ZnajdzOprocentowanie(lista, 31, 1'000'510'000), TKwota{0});
    }

    // An unset cell: the close question defaults to No and keeps the window;
    // Yes leaves the stored table as it was.
    void zamkniecieZPustaKomorka() {
        Edytor([](TOprocentowanieForm* o) {
            Oczekuj<TOprocentowanieIloscDniForm>(
                [](TOprocentowanieIloscDniForm* d) { Granica(d, d->EditIloscDni, "10"); });
            QTest::keyClick(o, Qt::Key_F7, Qt::ControlModifier);
            // Enter takes the close question's default, No, which keeps the editor open.
            skrypt::DodajEnter(
                "Uwaga zmiany nie zostały zapisane !\r\n\r\nCzy zamknąć okno bez zapisywania zmian ?");
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(o->isVisible());
            skrypt::DodajOdpowiedz("Uwaga zmiany nie zostały zapisane !", Odpowiedz::Tak);
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        // Closing without saving leaves the single stored band from 1 to the open end.
        QCOMPARE(Tabela("SELECT group_concat(IloscDniOD||'-'||IloscDniDO, ' ') FROM OprocentowanieIloscDni"),
                 std::string("1--1"));
    }

    // A switch alone is a change: Cancel keeps the window, No closes unsaved.
    // A cell set to 0 opens empty, and empty is then refused; an unset cell
    // confirmed empty stays unset.
    void przelacznikIOdpowiedziKomorki() {
        Edytor([](TOprocentowanieForm* o) {
            QTest::keyClick(o, Qt::Key_F1);
            // F1 toggles the auto advanced-rate box; its bold font shows that it is on.
            QVERIFY(o->CheckBoxAutoZaawansowaneOprocentowanie->font().bold());
            // Cancel on the save question keeps the window open.
            skrypt::DodajOdpowiedz("Czy zapisać zmiany ?", Odpowiedz::Anuluj);
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(o->isVisible());
            QTest::keyClick(o, Qt::Key_F1);
            // Toggling the box back restores the original state, so no change remains.
            QCOMPARE(o->SprawdzZmiany(), 0);

            Oczekuj<TOprocentowanieProcentForm>([](TOprocentowanieProcentForm* d) {
                QTRY_VERIFY(d->EditOprocentowanieProcent->hasFocus());
                // The rate dialog opens holding the cell's current rate without the percent sign.
                QCOMPARE(d->EditOprocentowanieProcent->text(), QString("0,5"));
                d->EditOprocentowanieProcent->clear();
                skrypt::DodajOdpowiedz("Czy oprocentowanie ma wynosić 0% ?", Odpowiedz::Tak);
                Granica(d, d->EditOprocentowanieProcent, "0");
            });
            QTest::keyClick(o, Qt::Key_Return);
            Oczekuj<TOprocentowanieProcentForm>([](TOprocentowanieProcentForm* d) {
                QTRY_VERIFY(d->EditOprocentowanieProcent->hasFocus());
                // A cell set to 0 reopens with an empty edit; Return on empty is refused with the
                // message, and Escape leaves the cell at 0.
                QCOMPARE(d->EditOprocentowanieProcent->text(), QString());
                skrypt::DodajOdpowiedz("Oprocentowanie jest wpisane nieprawidłowo ?");
                QTest::keyClick(d, Qt::Key_Return);
                QVERIFY(d->isVisible());
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QTest::keyClick(o, Qt::Key_Return);
            QCOMPARE(Komorka(o, 1, 1), QString("0 %"));

            Oczekuj<TOprocentowanieKwotaUmowyForm>(
                [](TOprocentowanieKwotaUmowyForm* d) { Granica(d, d->EditKwotaUmowy, "100"); });
            QTest::keyClick(o, Qt::Key_F7);
            Oczekuj<TOprocentowanieProcentForm>([](TOprocentowanieProcentForm* d) {
                QTRY_VERIFY(d->EditOprocentowanieProcent->hasFocus());
                QTest::keyClick(d, Qt::Key_Return);
                QVERIFY(!d->isVisible());
                // Return on an empty edit in an unset cell closes the dialog at once with
                // Zatwierdzono set, yet the cell stays "-".
                QVERIFY(d->Zatwierdzono);
            });
            QTest::keyClick(o, Qt::Key_Return);
            QCOMPARE(Komorka(o, 1, 2), QString("-"));
            skrypt::DodajOdpowiedz("Uwaga zmiany nie zostały zapisane !", Odpowiedz::Tak);
            QTest::keyClick(o, Qt::Key_Escape);
        });
        // Only the original cell is stored; the 0 set in the editor was discarded when it closed
        // without saving.
        QCOMPARE(Tabela("SELECT Oprocentowanie FROM OprocentowanieProcent"), std::string("500000"));
    }

    // The corner cell writes "Ilość dni" with its right end 4 pixels left of
    // the cell's right edge and its top 12 pixels below the cell's top: its
    // ink, above the cell's diagonal, is that of the text written there on
    // a clean cell.
    void naroznik() {
        Edytor([](TOprocentowanieForm* o) {
            // The corner is found by its object name among the grid's children.
            auto* naroznik = o->DrawGridOprocentowanie->findChild<QAbstractButton*>("NaroznikOprocentowania");
            QVERIFY(naroznik != nullptr);
            const QImage obraz = naroznik->grab().toImage();
            const int w = obraz.width();
            const int h = obraz.height();
            // The check below depends on this fixed height.
            QCOMPARE(h, 49);
            // Only the ink above the diagonal, well clear of the line.
            QRect tusz;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Keeps dark pixels (gray below 96) strictly right of the diagonal from (0,0)
                    // to (w-1,h-1), shifted 3w/(h-1) pixels; with h=49 and w=160 that is 10 pixels
                    // clear of the line.
                    if (y * (w - 1) + 3 * w < x * (h - 1) && qGray(obraz.pixel(x, y)) < 96) {
                        tusz |= QRect(x, y, 1, 1);
                    }
                }
            }
            const QString tekst = QString::fromUtf8("Ilość dni");
            const QFontMetrics miary(naroznik->font());
            // A white reference of the same size gets the same text in the same font, so both ink
            // boxes can be compared exactly.
            QImage wzor(obraz.size(), QImage::Format_RGB32);
            wzor.fill(Qt::white);
            {
                QPainter malarz(&wzor);
                malarz.setFont(naroznik->font());
                malarz.setPen(Qt::black);
                // drawText places the baseline, so adding the ascent puts the text's top 12 pixels
                // down, and subtracting the advance ends it 4 pixels from the right edge.
                malarz.drawText(QPoint(w - 4 - miary.horizontalAdvance(tekst), 12 + miary.ascent()), tekst);
            }
            QVERIFY(!tusz.isEmpty());
            // Compared with the ink box that testy::Tusz finds in the reference.
            QCOMPARE(tusz, testy::Tusz(wzor, wzor.rect()));
            QTest::keyClick(o, Qt::Key_Escape);
        });
    }

    // With nothing changed F2 writes the table again and says so.
    void zapisBezZmian() {
        Edytor([](TOprocentowanieForm* o) {
            skrypt::DodajOdpowiedz("Dane zostały zapisane pomyślnie.");
            // F2 saves and confirms even when SprawdzZmiany would report no change.
            QTest::keyClick(o, Qt::Key_F2);
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        // The context's rate list still has exactly one entry after the unchanged table is saved
        // again.
        QCOMPARE(stanowisko->kontekst->Dane.ListaOprocentowania.size(), std::size_t{1});
    }
};

KREDANA_TEST_QT(TestOprocentowanieOkno);

#include "TestOprocentowanieOkno.moc"
