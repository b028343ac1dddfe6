/*
 * Drives the invoice settings dialog with real key presses and checks both what it shows and what
 * it writes to the Stale table. Each test builds a TStanowisko, which gives a fresh database and a
 * clock fixed at 5 March 2014. It then queues, in order, the message boxes it expects, and calls
 * Otworz. Otworz registers a handler for the modal dialog before opening it, and runs the test's
 * steps inside that handler while the dialog is active. The init and cleanup slots bracket every
 * test: they start and finish the script of answers, drop pending window handlers, and point the
 * program-ending hook at a lambda that ignores the request.
 */
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "invoices/ui/uUstawieniaFaktur.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

void Klawisz(Qt::Key klawisz) {
    // Shortcut keys such as F8 must reach the dialog even when no field holds focus, so the active
    // window is the fallback target. A failing QVERIFY here only returns from this helper.
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz);
}

void Pisz(const QString& tekst) {
    // There is no fallback target here, unlike Klawisz, so callers first put focus on a field,
    // either by keys or with setFocus.
    QTest::keyClicks(QApplication::focusWidget(), tekst);
}

QWidget* Fokus() {
    return QApplication::focusWidget();
}

QString Przyklad(const TUstawieniaFakturForm* f) {
    // Strips the fixed prefix so that tests compare only the example number, for example
    // "1/03/2014" or "FV/1/03/2014".
    return f->LabelPrzyklad->text().remove("PRZYKŁAD - Faktura nr ");
}

// A database and a clock standing on 5 March 2014.
struct TStanowisko : testy::TStanowiskoOkna {
    // The month and year in every example number come from this day: monthly numbering shows
    // 1/03/2014 and yearly numbering shows 1/2014.
    TStanowisko() : TStanowiskoOkna(NumerDnia(2014, 3, 5)) {}
    void Sql(const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); }
    std::string Tekst(const std::string& kolumna) {
        // Selects one expression from Stale, so callers join several columns with || and '|' to
        // compare a whole row as a single string.
        return testy::Tekst(nowa.baza.Polaczenie, "SELECT " + kolumna + " FROM Stale");
    }
};

void Otworz(TKontekstProgramu& kontekst, const std::function<void(TUstawieniaFakturForm*)>& kroki) {
    // Stays false if the dialog never appears, so the check after PokazUstawieniaFaktur catches a
    // window that did not open.
    bool obsluzono = false;
    // The handler must be registered before PokazUstawieniaFaktur, because that call shows a modal
    // dialog and does not return until the dialog closes. The steps therefore run inside the
    // handler.
    platforma::OczekujOkna([&](QDialog* okno) {
        auto* f = qobject_cast<TUstawieniaFakturForm*>(okno);
        QVERIFY(f != nullptr);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Waits until loading has filled the example label, so the steps never act on a
        // half-loaded form.
        QTRY_VERIFY(!f->LabelPrzyklad->text().isEmpty());
        kroki(f);
        obsluzono = true;
    });
    PokazUstawieniaFaktur(nullptr, kontekst);
    QVERIFY(obsluzono);
    // The steps must close the dialog themselves. A dialog left open by a failed step shows up
    // here as a leftover modal.
    QCOMPARE(platforma::IloscOtwartychModalnych(), 0);
}

} // namespace

// The invoice settings window driven by keys: its locks, the example number,
// the symbol boxes, the checks of a save and the question on closing.
class TestUstawieniaFakturOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        // Replaces the program-ending hook with a lambda that ignores the request, so an end
        // request raised by the form only reaches that lambda.
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        // Finishes the script of answers, which is where unused or unexpected message boxes are
        // reported, before the window handlers are dropped and the hook is restored.
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia({});
    }

    // No invoice: everything is open. The boxes move the symbol, the example
    // follows, Enter in the issuer field saves, and ESC after it asks nothing.
    void ustawieniaKlawiszami() {
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        // Only one answer is queued: the confirmation for the single save made by Enter in the
        // issuer field. The final Escape raises no question, because by then the form matches what
        // is stored.
        skrypt::DodajOdpowiedz(kKomunikatUstawieniaFakturZapisane);
        Otworz(*s.kontekst, [&](TUstawieniaFakturForm* f) {
            QCOMPARE(f->windowTitle(), QString("Kredana - Ustawienia faktur v2.08"));
            QVERIFY(f->GroupBoxNumeracja->isEnabled());
            QVERIFY(f->RadioButtonMiesieczna->isChecked() && f->RadioButtonMiesieczna->font().bold());
            // The symbol edit stays disabled until one of the two symbol boxes is ticked.
            QVERIFY(!f->EditSymbol->isEnabled());
            QCOMPARE(Fokus(), f->EditNumerFakturyVAT);
            QCOMPARE(Przyklad(f), QString("1/03/2014"));

            // F8 ticks the "before" box. This enables the symbol edit and marks that box in bold.
            Klawisz(Qt::Key_F8);
            QVERIFY(f->EditSymbol->isEnabled() && f->CheckBoxSymbolPrzed->font().bold());
            Klawisz(Qt::Key_Up); // up the ring into the symbol field
            QCOMPARE(Fokus(), f->EditSymbol);
            Pisz("FV");
            // With the "before" box ticked, the symbol is placed in front of the number and
            // separated by a slash.
            QCOMPARE(Przyklad(f), QString("FV/1/03/2014"));
            Klawisz(Qt::Key_F9); // the other box: the typed symbol stays
            QVERIFY(!f->CheckBoxSymbolPrzed->isChecked() && f->CheckBoxSymbolPo->isChecked());
            QCOMPARE(f->EditSymbol->text(), QString("FV"));
            QCOMPARE(Przyklad(f), QString("1/03/2014/FV"));
            // F5 switches to yearly numbering, which drops the month: 1/03/2014/FV becomes
            // 1/2014/FV.
            Klawisz(Qt::Key_F5);
            QVERIFY(f->RadioButtonRoczna->font().bold() && !f->RadioButtonMiesieczna->font().bold());
            QCOMPARE(Przyklad(f), QString("1/2014/FV"));

            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f->EditNumerFakturyVAT);
            Pisz("x3"); // digits only
            // The field already held 1. The x is refused and the 3 is appended, which gives 13.
            QCOMPARE(f->EditNumerFakturyVAT->text(), QString("13"));
            // In these fields Return moves focus forward rather than saving. Two presses reach the
            // field that ends up storing the bank account text.
            Klawisz(Qt::Key_Return);
            Klawisz(Qt::Key_Return);
            Pisz("PL 61 1090");
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), f->EditWystawil);
            Pisz("Anna Nowak");
            testy::ZapiszZrzut(f, "ustawienia-faktur");
            // Return in the issuer field saves and consumes the queued confirmation. The window
            // stays open, as the key steps after it show.
            Klawisz(Qt::Key_Return);
            // Yearly numbering is stored as 1 and the "after" box as symbol kind 2, followed by
            // the symbol, the VAT number, the account and the issuer.
            QCOMPARE(
                s.Tekst("FakturaNumeracjaRodzaj || '|' || FakturaSymbolRodzaj || '|' || FakturaSymbol || "
                        "'|' || FakturaNumerVAT || '|' || FakturaNumerKontaBankowego || '|' || "
                        "FakturaWystawil"),
                std::string("1|2|FV|13|PL 61 1090|Anna Nowak"));
            Klawisz(Qt::Key_Down); // from the issuer round to the symbol
            QCOMPARE(Fokus(), f->EditSymbol);

            Klawisz(Qt::Key_Escape); // as stored: no question
        });
    }

    // The locks follow the invoices of each type stored at loading.
    void blokady_data() {
        // Each row gives how many VAT and margin invoices to store before the form loads, whether
        // the numbering group should be enabled, and the name of the field expected to get first
        // focus.
        QTest::addColumn<int>("vat");
        QTest::addColumn<int>("marza");
        QTest::addColumn<bool>("numeracja");
        QTest::addColumn<QString>("fokus");
        // Numbering is locked in every row, because any stored invoice locks it. First focus goes
        // to the first number field that is still enabled, and to the bank account field when both
        // are locked.
        QTest::newRow("margin invoice") << 0 << 1 << false << "EditNumerFakturyVAT";
        QTest::newRow("VAT invoice") << 1 << 0 << false << "EditNumerFakturyVATMarza";
        QTest::newRow("both") << 1 << 2 << false << "EditNumerKontaBankowego";
    }
    void blokady() {
        QFETCH(int, vat);
        QFETCH(int, marza);
        QFETCH(bool, numeracja);
        QFETCH(QString, fokus);
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        // Stores yearly numbering, the numbers 4 and 9 and the symbol FV, so the locked fields can
        // be checked for these exact texts.
        s.Sql("UPDATE Stale SET FakturaNumeracjaRodzaj=1, FakturaNumerVAT=4, FakturaNumerVATMarza=9, "
              "FakturaSymbol='FV'");
        for (int i = 0; i < vat; ++i) {
            // Rows of invoice type 2 count as VAT invoices here: their count decides whether
            // EditNumerFakturyVAT is locked.
            s.Sql("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer) VALUES (2, 1, " +
                  std::to_string(i + 1) + ")");
        }
        for (int i = 0; i < marza; ++i) {
            // Rows of invoice type 1 count as margin invoices and lock EditNumerFakturyVATMarza.
            s.Sql("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer) VALUES (1, 2, " +
                  std::to_string(i + 1) + ")");
        }
        // This answer is for the F2 save at the end of the steps.
        skrypt::DodajOdpowiedz(kKomunikatUstawieniaFakturZapisane);
        Otworz(*s.kontekst, [&](TUstawieniaFakturForm* f) {
            QCOMPARE(f->GroupBoxNumeracja->isEnabled(), numeracja);
            QCOMPARE(f->EditNumerFakturyVAT->isEnabled(), vat == 0);
            QCOMPARE(f->EditNumerFakturyVATMarza->isEnabled(), marza == 0);
            QCOMPARE(f->EditNumerFakturyVAT->text(), QString("4"));
            QCOMPARE(f->EditNumerFakturyVATMarza->text(), QString("9"));
            QCOMPARE(Fokus()->objectName(), fokus);
            Klawisz(Qt::Key_F6); // locked: stays yearly
            QVERIFY(f->RadioButtonRoczna->isChecked());
            // Yearly numbering with no symbol box ticked shows only the number and the year.
            QCOMPARE(Przyklad(f), QString("1/2014"));
            // A tick brings the symbol stored at loading, not the one typed since.
            Klawisz(Qt::Key_F8);
            QCOMPARE(f->EditSymbol->text(), QString("FV"));
            f->EditSymbol->setFocus();
            // Whatever this does to the edit, unticking empties it and ticking again restores FV,
            // not the typed text.
            Pisz("Z");
            Klawisz(Qt::Key_F8);
            QCOMPARE(f->EditSymbol->text(), QString());
            Klawisz(Qt::Key_F8);
            QCOMPARE(f->EditSymbol->text(), QString("FV"));
            // F2 saves and consumes the queued confirmation. The following Escape then finds
            // nothing to ask.
            Klawisz(Qt::Key_F2);
            Klawisz(Qt::Key_Escape);
        });
        // "11FV" means the numbering kind is unchanged at 1, the symbol kind is 1 for the "before"
        // box ticked by F8, and the symbol is FV.
        QCOMPARE(s.Tekst("FakturaNumeracjaRodzaj || FakturaSymbolRodzaj || FakturaSymbol"),
                 std::string("11FV"));
    }

    // The checks of a save, each with its message and the field it focuses;
    // the window stays open and keeps what was typed.
    void kontroleZapisu() {
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        // The answers follow the order of the checks. The second and third saves still carry
        // earlier faults, yet each reports its own: a blank symbol is reported before an empty VAT
        // number, which is reported before a margin number below 1.
        skrypt::DodajOdpowiedz("Numer pierwszej faktury VAT-Marża nie może być mniejszy niż 1.");
        skrypt::DodajOdpowiedz("Numer pierwszej faktury VAT wpisany jest nieprawidłowo.");
        skrypt::DodajOdpowiedz(kKomunikatPustySymbolFaktur);
        Otworz(*s.kontekst, [&](TUstawieniaFakturForm* f) {
            f->EditNumerFakturyVATMarza->setText("0");
            Klawisz(Qt::Key_F2);
            // A failed check focuses its own field and leaves the window open.
            QCOMPARE(Fokus(), f->EditNumerFakturyVATMarza);
            f->EditNumerFakturyVAT->clear();
            Klawisz(Qt::Key_F2);
            QCOMPARE(Fokus(), f->EditNumerFakturyVAT);
            Klawisz(Qt::Key_F8);
            f->EditSymbol->setText("   ");
            Klawisz(Qt::Key_F2);
            QCOMPARE(Fokus(), f->EditSymbol);
            // A symbol of spaces is emptied when it is refused, while the other fields keep what
            // was typed.
            QCOMPARE(f->EditSymbol->text(), QString());
            QCOMPARE(f->EditNumerFakturyVATMarza->text(), QString("0"));
            QVERIFY(f->isVisible());
            // Unticks the box and puts 1 back in both number fields, so Escape finds nothing to
            // ask. No answer to the save question is queued.
            f->CheckBoxSymbolPrzed->click();
            f->EditNumerFakturyVAT->setText("1");
            f->EditNumerFakturyVATMarza->setText("1");
            Klawisz(Qt::Key_Escape);
        });
    }

    // ESC with a change asks; each answer, and Enter for the default.
    void zamykanie_data() {
        // A value of -1 means the question is answered with Enter, that is, the default button.
        QTest::addColumn<int>("odpowiedz"); // -1: Enter
        QTest::addColumn<bool>("zapisano");
        QTest::addColumn<bool>("zamknieto");
        // Enter saves and closes just like Tak, so Tak is the question's default. Nie closes
        // without saving, and Anuluj leaves the window open.
        QTest::newRow("Tak") << static_cast<int>(Odpowiedz::Tak) << true << true;
        QTest::newRow("Enter") << -1 << true << true;
        QTest::newRow("Nie") << static_cast<int>(Odpowiedz::Nie) << false << true;
        QTest::newRow("Anuluj") << static_cast<int>(Odpowiedz::Anuluj) << false << false;
    }
    void zamykanie() {
        QFETCH(int, odpowiedz);
        QFETCH(bool, zapisano);
        QFETCH(bool, zamknieto);
        TStanowisko s;
        QVERIFY2(s.kontekst, s.nowa.komunikat.c_str());
        if (odpowiedz < 0) {
            // DodajEnter answers with the default button instead of naming one.
            skrypt::DodajEnter(platforma::kPytanieZapisacZmiany);
        } else {
            skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, static_cast<Odpowiedz>(odpowiedz));
        }
        if (zapisano) {
            // The saved confirmation only appears after a save, so it is queued only for the rows
            // that save.
            skrypt::DodajOdpowiedz(kKomunikatUstawieniaFakturZapisane);
        }
        Otworz(*s.kontekst, [&](TUstawieniaFakturForm* f) {
            f->EditWystawil->setText("Jan");
            Klawisz(Qt::Key_Escape);
            QCOMPARE(f->isVisible(), !zamknieto);
            if (!zamknieto) {
                // Restoring the stored empty issuer leaves no change, so the close that follows
                // asks nothing.
                f->EditWystawil->clear();
                f->close(); // the close box, with nothing to ask any more
            }
        });
        // Every queued answer must have been used, including the confirmation of a save.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // The fresh database has an empty issuer, and it becomes the typed name only in the rows
        // that save.
        QCOMPARE(s.Tekst("FakturaWystawil"), std::string(zapisano ? "Jan" : ""));
    }
};

KREDANA_TEST_QT(TestUstawieniaFakturOkna);

#include "TestUstawieniaFakturOkna.moc"
