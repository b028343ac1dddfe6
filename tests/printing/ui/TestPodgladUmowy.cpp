/*
 * Tests the read-only preview of an unsaved contract: the window's look, its text and formatting,
 * how it closes, and the warning shown instead when no printer is found. Each test registers a
 * handler with platforma::OczekujOkna that runs once the modal dialog opens, then calls
 * PokazPodgladUmowy, which returns only after the handler has closed the window. The test then
 * checks what the handler captured. init and cleanup give every test fresh scripted answers,
 * ending state, expected-window list, temporary folder and print sink.
 */
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"
#include "printing/ui/uPodgladUmowy.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// An unsaved contract as the new-contract window hands it over.
TUmowa NowaUmowa() {
    TUmowa u;
    u.ID_Umowy = -1;
    u.TypUmowy = TTypUmowy::KupnoOdkup;
    u.Numer = 18;
    u.Rok = 2024;
    u.NumerRokTekst = "18 / 2024";
    // The '<', "<b>" and "&amp;" are meant to reach the preview as literal text; the check after
    // the window closes expects "Nowak <b>&amp; Ewa" unchanged.
    u.Nazwisko = "Nowak <b>&amp;";
    u.Imie = "Ewa";
    u.Ulica = "ul. Polna 3";
    u.Miasto = "Kraków";
    u.NrDowodu = "ABC 123456";
    u.NrDowodu2 = 656667123456;
    u.DataUdzielenia = NumerDnia(2024, 3, 1);
    u.DataCzasUdzieleniaTekst = "2024-03-01";
    u.DataZwrotu = NumerDnia(2024, 3, 30);
    u.DataZwrotuTekst = "2024-03-30";
    u.Kwota = 500'000'000;
    u.KwotaTekst = FormatujKwoteZl(u.Kwota);
    u.OprocentowanieZa1Dzien = 500'000;
    u.OplatyDoTerminuTekst = "75,00 zł";
    u.KwotaDoZwrotu = 575'000'000;
    u.KwotaDoZwrotuTekst = FormatujKwoteZl(u.KwotaDoZwrotu);
    // Mark-up inside the client's own description must not switch on bold; the check after closing
    // expects it to appear as "([B]]złoty".
    u.OpisLinia1 = "Łańcuszek [[B]]złoty";
    return u;
}

TDanePunktuWydruku Punkt() {
    TDanePunktuWydruku p;
    // The header mark-up is expected to become bold in the preview and never to show, which the
    // per-line check on "[[B]]" enforces.
    p.LinieNaglowka = {"[[B]]LOMBARD POD ZEGAREM[[B0]]", "ul. Piękna 12", "00-549 Warszawa"};
    p.AdresLinia1 = "ul. Piękna 12";
    p.AdresLinia2 = "00-549 Warszawa";
    return p;
}

} // namespace

// The preview of an unsaved contract: the document as it would print, shown
// read-only, nothing printed.
class TestPodgladUmowy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TFolderTymczasowy> folder;
    std::unique_ptr<testy::TSinkTestowy> sink;

    TOpcjeWydrukuUmowy Opcje() {
        TOpcjeWydrukuUmowy o;
        // The lambda reads the sink each time it is called, so a test that sets SaDrukarki to
        // false after init is still seen.
        o.CzySaDrukarki = [] { return SinkWydruku() != nullptr && SinkWydruku()->SaDrukarki; };
        return o;
    }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        platforma::WyczyscOczekiwaneOkna();
        folder = std::make_unique<testy::TFolderTymczasowy>();
        // Each test creates its own sink, so recorded print jobs start empty; cleanup releases the
        // sink before the folder, the reverse of creation.
        sink = std::make_unique<testy::TSinkTestowy>();
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        sink.reset();
        folder.reset();
        odpowiedzi.Zakoncz();
    }

    // The window, its text (two empty lines, every line indented by 20
    // blanks, bold shown as bold, the mark-up and the client's '<' and '&'
    // as they stand), and ESC closing it.
    void podgladPokazujeDokument() {
        bool obsluzono = false;
        QString tekst;
        // The handler runs inside the modal call. Its results are copied into obsluzono and tekst
        // so the checks after PokazPodgladUmowy can use them.
        platforma::OczekujOkna([&](QDialog* okno) {
            obsluzono = true;
            // closed even when a check below fails, so the test cannot hang
            const auto zamknij = testy::ZamknijNaKoniec(okno);
            auto* podglad = qobject_cast<TPodgladUmowyForm*>(okno);
            QVERIFY(podglad);
            QCOMPARE(podglad->windowTitle(), QString("Kredana - Podgląd umowy v2.08"));
            QCOMPARE(podglad->size(), QSize(1009, 675));
            QCOMPARE(podglad->GroupBoxPodgladUmowy->title(), QString("  Podgląd umowy  "));
            QCOMPARE(podglad->SpeedButtonZamknij->text(), QString("[ESC] Zamknij"));
            QTextEdit* edycja = podglad->RichEditPodglad;
            QVERIFY(edycja->isReadOnly());
            QCOMPARE(edycja->contextMenuPolicy(), Qt::NoContextMenu);
            tekst = edycja->toPlainText();
            const QStringList linie = tekst.split('\n');
            QVERIFY(linie.size() > 40);
            QCOMPARE(linie[0], QString());
            QCOMPARE(linie[1], QString());
            // Index 2 is the top frame: the 20-blank indent, one more blank, then a rule of 104
            // dashes.
            QCOMPARE(linie[2], QString(20, ' ') + " " + QString(104, '-'));
            // The loop starts at 2 because the first two lines are expected to be empty and so
            // carry no indent.
            for (int i = 2; i < linie.size(); ++i) {
                QVERIFY2(linie[i].startsWith(QString(20, ' ')), qPrintable(linie[i]));
                QVERIFY2(!linie[i].contains("[[B]]") && !linie[i].contains("[[U0]]"), qPrintable(linie[i]));
            }
            // the contract number bold, the role bold and underlined, the frame plain
            QTextCursor kursor = edycja->document()->find("18 / 2024");
            QVERIFY(!kursor.isNull());
            QVERIFY(kursor.charFormat().fontWeight() >= QFont::Bold);
            kursor = edycja->document()->find("SPRZEDAWCA:");
            QVERIFY(kursor.charFormat().fontWeight() >= QFont::Bold && kursor.charFormat().fontUnderline());
            kursor = edycja->document()->find("KUPUJĄCY:");
            QVERIFY(kursor.charFormat().fontWeight() < QFont::Bold && kursor.charFormat().fontUnderline());
            kursor = edycja->document()->find("UMOWA SPRZEDAŻY");
            QVERIFY(kursor.charFormat().fontWeight() < QFont::Bold);
            // Enter typed into the text changes nothing
            edycja->setFocus();
            QTest::keyClick(edycja, Qt::Key_Return);
            // Read-only means a typed Return leaves the plain text exactly as it was captured.
            QCOMPARE(edycja->toPlainText(), tekst);
            testy::ZapiszZrzut(podglad, "TestPodgladUmowy_podglad");
            QTest::keyClick(podglad, Qt::Key_Escape);
        });
        PokazPodgladUmowy(nullptr, NowaUmowa(), Punkt(), 1, Opcje());
        QVERIFY(obsluzono);
        // After ESC, no instance of the form may remain.
        QVERIFY(!TPodgladUmowyForm::CzyIstnieje());
        QVERIFY(tekst.contains("Nowak <b>&amp; Ewa"));
        QVERIFY(tekst.contains("Łańcuszek ([B]]złoty"));
        // Previewing must send nothing to the printer and show no scripted message.
        QCOMPARE((*sink)->Wydruki.size(), std::size_t{0});
        QCOMPARE(skrypt::Pokazane().size(), 0);
    }

    // The preview needs a printer too: without one the warning, no window.
    void bezDrukarkiNieMaPodgladu() {
        (*sink)->SaDrukarki = false;
        // The warning is matched by this fragment of its text; its answer must be used up, and
        // IloscPozostalych checks that below.
        skrypt::DodajOdpowiedz("nie wykrył żadnej drukarki");
        bool pokazano = false;
        platforma::OczekujOkna([&](QDialog* okno) {
            pokazano = true;
            okno->reject();
        });
        PokazPodgladUmowy(nullptr, NowaUmowa(), Punkt(), 0, Opcje());
        QVERIFY(!pokazano);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // The handler never ran, so it is cleared here to keep it from catching a window in a
        // later step.
        platforma::WyczyscOczekiwaneOkna();
    }

    // "[ESC] Zamknij" closes the preview by its button too.
    void przyciskZamyka() {
        bool obsluzono = false;
        platforma::OczekujOkna([&](QDialog* okno) {
            obsluzono = true;
            QTest::mouseClick(qobject_cast<TPodgladUmowyForm*>(okno)->SpeedButtonZamknij, Qt::LeftButton);
        });
        PokazPodgladUmowy(nullptr, NowaUmowa(), Punkt(), 0, Opcje());
        QVERIFY(obsluzono);
        // Clicking the button must leave no modal window open.
        QCOMPARE(platforma::IloscOtwartychModalnych(), 0);
    }
};

KREDANA_TEST_QT(TestPodgladUmowy);

#include "TestPodgladUmowy.moc"
