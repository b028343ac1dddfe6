#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/MyComboBox.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/uStawkiFiskalne.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <filesystem>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

void Aktywuj(QWidget* okno) {
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QTRY_COMPARE(QApplication::activeWindow(), okno);
}

void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

QString Litery(const TStawkiFiskalneForm* f) {
    QString s;
    for (const TMyComboBox* lista : f->Listy) {
        s += lista->currentText();
    }
    return s;
}

QString Litery(const TUstawieniaLokalne& u) {
    QString s;
    for (std::int32_t l :
         {u.LiteraVAT23, u.LiteraVAT8, u.LiteraVAT0, u.LiteraVAT5, u.LiteraVAT0Techniczne, u.LiteraVATzw}) {
        s += QChar(l);
    }
    return s;
}

// The letters stored in "Kredana.dat", or "" when there is no such file.
QString LiteryWPliku() {
    TUstawieniaLokalne u;
    u.LiteraVAT23 = 0;
    if (WczytajUstawieniaLokalne(u) != TWynikUstawien::Ok) {
        return {};
    }
    return Litery(u);
}

// Opens the window, waits for it to load and hands it to the test's steps.
void Otworz(TKontekstProgramu& kontekst, const std::function<void(TStawkiFiskalneForm*)>& kroki) {
    bool obsluzono = false;
    platforma::OczekujOkna([&](QDialog* okno) {
        auto* f = qobject_cast<TStawkiFiskalneForm*>(okno);
        QVERIFY(f != nullptr);
        Aktywuj(f);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Listy[0]));
        kroki(f);
        obsluzono = true;
    });
    PokazStawkiFiskalne(nullptr, kontekst);
    QVERIFY(obsluzono);
    QCOMPARE(platforma::IloscOtwartychModalnych(), 0);
}

} // namespace

// The tax-letter window driven by keys: lists, saving into the workstation
// record and its file, the question on closing, the write failure.
class TestStawkiFiskalne : public QObject {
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

    // Unknown stored letters show "A"; Up and Down walk the lists round,
    // Ctrl with them changes the letter; Enter on the last list saves.
    void zapisKlawiszami() {
        testy::TStanowiskoOkna stanowisko;
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.UstawieniaLokalne.LiteraVAT8 = 'H';
        kontekst.UstawieniaLokalne.LiteraVATzw = 0;
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 7;
        skrypt::DodajOdpowiedz(kKomunikatStawkiZapisane);
        skrypt::DodajOdpowiedz(kKomunikatStawkiZapisane);
        Otworz(kontekst, [&](TStawkiFiskalneForm* f) {
            QCOMPARE(f->windowTitle(), QString("Kredana - Stawki fiskalne v2.08"));
            QCOMPARE(Litery(f), QString("AACDEA"));
            QVERIFY(f->Listy[0]->font().bold() && f->Listy[4]->font().bold() && !f->Listy[1]->font().bold());

            Klawisz(Qt::Key_Up); // from the first list round to the last
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Listy[5]));
            Klawisz(Qt::Key_Down);
            Klawisz(Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Listy[1]));
            Klawisz(Qt::Key_Down, Qt::ControlModifier);
            Klawisz(Qt::Key_Left);
            Klawisz(Qt::Key_Right);
            QCOMPARE(f->Listy[1]->currentText(), QString("B"));
            Klawisz(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Listy[2]));
            Klawisz(Qt::Key_PageDown);
            QCOMPARE(f->Listy[2]->currentText(), QString("G"));
            Klawisz(Qt::Key_PageUp);
            QCOMPARE(f->Listy[2]->currentText(), QString("A"));
            testy::ZapiszZrzut(f, "stawki-fiskalne");

            Klawisz(Qt::Key_F2);
            QCOMPARE(Litery(kontekst.UstawieniaLokalne), QString("ABADEA"));
            QCOMPARE(LiteryWPliku(), QString("ABADEA"));
            TUstawieniaLokalne zPliku;
            QCOMPARE(WczytajUstawieniaLokalne(zPliku), TWynikUstawien::Ok);
            QCOMPARE(zPliku.ZalogowanyKasjer, 7); // the rest of the record is kept

            // Enter on the last list saves too; the same letter twice is fine.
            Klawisz(Qt::Key_Up);
            Klawisz(Qt::Key_Up);
            Klawisz(Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Listy[5]));
            Klawisz(Qt::Key_Up, Qt::ControlModifier); // stays on "A"
            Klawisz(Qt::Key_End);
            Klawisz(Qt::Key_Return);
            QCOMPARE(LiteryWPliku(), QString("ABADEG"));
            Klawisz(Qt::Key_Escape); // nothing changed since: no question
        });
        QCOMPARE(Litery(kontekst.UstawieniaLokalne), QString("ABADEG"));
    }

    // ESC with a changed list asks; each answer, and Enter for the default.
    void zamykanieZeZmianami_data() {
        QTest::addColumn<int>("odpowiedz"); // -1: Enter
        QTest::addColumn<bool>("zapisano");
        QTest::addColumn<bool>("zamknieto");
        QTest::newRow("Tak") << static_cast<int>(Odpowiedz::Tak) << true << true;
        QTest::newRow("Enter") << -1 << true << true;
        QTest::newRow("Nie") << static_cast<int>(Odpowiedz::Nie) << false << true;
        QTest::newRow("Anuluj") << static_cast<int>(Odpowiedz::Anuluj) << false << false;
    }
    void zamykanieZeZmianami() {
        QFETCH(int, odpowiedz);
        QFETCH(bool, zapisano);
        QFETCH(bool, zamknieto);
        testy::TStanowiskoOkna stanowisko;
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        if (odpowiedz < 0) {
            skrypt::DodajEnter(platforma::kPytanieZapisacZmiany);
        } else {
            skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, static_cast<Odpowiedz>(odpowiedz));
        }
        if (zapisano) {
            skrypt::DodajOdpowiedz(kKomunikatStawkiZapisane);
        }
        Otworz(kontekst, [&](TStawkiFiskalneForm* f) {
            Klawisz(Qt::Key_End);
            Klawisz(Qt::Key_Escape);
            QCOMPARE(f->isVisible(), !zamknieto);
            if (!zamknieto) {
                // Back to the stored letter: nothing to ask any more.
                Klawisz(Qt::Key_Home);
                Klawisz(Qt::Key_Escape);
            }
        });
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(Litery(kontekst.UstawieniaLokalne), QString(zapisano ? "GBCDEG" : "ABCDEG"));
        QCOMPARE(LiteryWPliku(), zapisano ? QString("GBCDEG") : QString());
    }

    // With the switch set in the database plain arrows change the letter and
    // Ctrl with them moves between the lists.
    void przewijanieBezCTRL() {
        testy::TStanowiskoOkna stanowisko;
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        testy::TNowaBaza& t = stanowisko.nowa;
        t.baza.Polaczenie.Wykonaj("UPDATE Stale SET PrzewijanieBezCTRL=1");
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Nie);
        Otworz(kontekst, [&](TStawkiFiskalneForm* f) {
            Klawisz(Qt::Key_Down);
            Klawisz(Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Listy[0]));
            QCOMPARE(f->Listy[0]->currentText(), QString("C"));
            Klawisz(Qt::Key_Down, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Listy[1]));
            Klawisz(Qt::Key_Escape);
        });
    }

    // A file that cannot be replaced: logged, the error shown, the program
    // ends; the letters are already in the record.
    void bladZapisu() {
        testy::TStanowiskoOkna stanowisko;
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        testy::TNowaBaza& t = stanowisko.nowa;
        std::filesystem::create_directory(t.folder / "Kredana.dat");
        std::filesystem::create_directory(t.folder / "Kredana.dat" / "zajete");
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        skrypt::DodajOdpowiedz("Nie można zmienić danych w pliku z ustawieniami.");
        Otworz(kontekst, [&](TStawkiFiskalneForm* f) {
            Klawisz(Qt::Key_Down, Qt::ControlModifier);
            QVERIFY(!f->Zapis());
            QVERIFY(platforma::CzyProgramKonczy());
        });
        QCOMPARE(Litery(kontekst.UstawieniaLokalne), QString("BBCDEG"));
        QVERIFY(t.folder.CzytajPlik("Error.log").find("TStawkiFiskalneForm.Zapis 1") != std::string::npos);
    }
};

KREDANA_TEST_QT(TestStawkiFiskalne);

#include "TestStawkiFiskalne.moc"
