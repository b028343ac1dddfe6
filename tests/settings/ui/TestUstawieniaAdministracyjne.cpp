/*
 * Drives the administrative settings window with real key presses over a fresh test database and a
 * three-point Kredana.ini, then checks what it stored in MAINSQLSETTINGS and what follows from the
 * chosen point. TStanowisko builds the database, the context and the caption hook, and its Otworz
 * registers a handler with OczekujOkna before PokazModalnie blocks, so the steps run inside the
 * modal loop. Message boxes are answered from a script queued with skrypt::DodajOdpowiedz in the
 * order they will appear. Ustawienie and UstawWartosc read and plant single columns directly, and
 * LiniaTelefonu rebuilds the print-out header to see how the phone prints.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/MyComboBox.h"
#include "mainwindow/OknoGlowneDane.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/ZnacznikiWydruku.h"
#include "settings/ui/uUstawieniaAdministracyjne.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

// Three points; the second turns a switch on and has its own default city,
// the third has no street.
constexpr const char* kKonfiguracja = "[Firma]\n"
                                      "Nazwa=[[B]]Lombard Złoty Róg sp. z o.o.[[B0]]\n"
                                      "Ulica=ul. Prosta 1\n"
                                      "Miasto=00-001 Warszawa\n"
                                      "NIP=5260250274\n"
                                      "[Punkt1]\n"
                                      "Nazwa=Punkt Centrum\n"
                                      "Ulica=ul. Marszałkowska 10\n"
                                      "Miasto=00-590 Warszawa\n"
                                      "[Punkt2]\n"
                                      "Nazwa=Punkt Praga\n"
                                      "Ulica=ul. Targowa 5\n"
                                      "Miasto=03-728 Warszawa\n"
                                      "DomyslneMiasto=Ząbki\n"
                                      "Wariant=WariantNumerZII\n"
                                      "[Punkt3]\n"
                                      "Nazwa=Punkt Wola\n"
                                      "Miasto=01-100 Warszawa\n";

// The text of the box a successful save shows; each test that saves queues it first, so the script
// matches the boxes one for one.
constexpr const char* kZapisano = "Zapis został wykonany pomyślnie.";

// Keys go to the focused widget, or to the active window when nothing has focus, as a user's key
// would; QVERIFY here only leaves this helper, so a missing target fails the test but the caller's
// steps go on.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

QWidget* Fokus() {
    return QApplication::focusWidget();
}

// Reads the column from the first row the query returns and decodes it with OdkodujZBazy, so tests
// compare plain text such as "00000002" rather than the stored form.
std::string Ustawienie(TBaza& baza, const char* kolumna) {
    TZapytanie q(baza.Polaczenie);
    q.Dodaj(std::string("SELECT ") + kolumna + " FROM MAINSQLSETTINGS");
    q.Otworz();
    return OdkodujZBazy(q.Pole(0).JakoTekst());
}

// Encodes with ZakodujDoBazy, the counterpart of the read above, so values planted here load as if
// the window had written them, e.g. an unknown point "00000009".
void UstawWartosc(TBaza& baza, const char* kolumna, const std::string& wartosc) {
    TZapytanie q(baza.Polaczenie);
    q.Dodaj(std::string("UPDATE MAINSQLSETTINGS SET ") + kolumna + "=:par_W");
    q.Ustaw("par_W", ZakodujDoBazy(wartosc));
    q.Wykonaj();
}

// The phone line of the print-out headers, "" when there is none.
std::string LiniaTelefonu(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja) {
    TDanePunktuWydruku punkt;
    std::string komunikat;
    // A nonzero result is a failed load; its message comes back prefixed with "błąd: " so the
    // failure shows up in the comparison instead of as an empty line.
    if (WczytajDanePunktuWydruku(baza, konfiguracja, false, punkt, komunikat) != 0) {
        return "błąd: " + komunikat;
    }
    // The first header line containing "tel" in any case; in the "z TEL" row the typed phone
    // itself contains "tel" and prints with no "Tel.:" label, and this search still finds it.
    for (const std::string& l : punkt.LinieNaglowka) {
        if (QString::fromStdString(l).contains("tel", Qt::CaseInsensitive)) {
            return l;
        }
    }
    return "";
}

// A branch with the three points, and the window over its context; the
// caption service records the caption the main window would get.
struct TStanowisko {
    testy::TNowaBaza t;
    std::unique_ptr<TKontekstProgramu> kontekst;
    std::string tytul;
    int odswiezenia = 0;
    testy::TNawigacjaTestowa nawigacja;

    bool Przygotuj(const char* konfiguracja = kKonfiguracja) {
        if (!t.Utworz()) {
            return false;
        }
        // The configuration is written before the context and window exist, so whatever later
        // reads Kredana.ini finds these points.
        t.folder.ZapiszPlik("Kredana.ini", konfiguracja);
        kontekst = std::make_unique<TKontekstProgramu>(t.baza);
        kontekst->Nawigacja = &nawigacja;
        // Counts refreshes and rebuilds the caption from the stored point; odswiezenia tells the
        // tests whether a save reached the main window: 1 after the save, 0 when closing wrote
        // nothing.
        nawigacja.Dzialanie.OdswiezTytul = [this] {
            ++odswiezenia;
            std::string l1, l2, komunikat;
            PobierzDanePunktu(t.baza, kontekst->Konfiguracja, l1, l2, komunikat);
            tytul = TytulZPunktem("Kredana v2.08", l1, l2);
        };
        return true;
    }

    // Opens the window and hands it, loaded and active, to the steps.
    void Otworz(const std::function<void(TUstawieniaAdministracyjneForm*)>& kroki,
                bool czekajNaFokus = true) {
        bool obsluzono = false;
        // Registered before PokazModalnie, which blocks until the window closes; the handler runs
        // while the window is shown. A failed QVERIFY inside only returns from the lambda, leaving
        // obsluzono false.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* f = qobject_cast<TUstawieniaAdministracyjneForm*>(d);
            QVERIFY(f != nullptr);
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            // On opening the point list takes the focus; bledyWczytania passes false because there
            // the load fails and the program is told to end, so the list need not get it.
            if (czekajNaFokus) {
                QTRY_COMPARE(Fokus(), static_cast<QWidget*>(f->MyComboBoxPunkt));
            }
            kroki(f);
            obsluzono = true;
        });
        // A new window on each call, so the second Otworz shows what the first stored, loaded
        // again from the database.
        TUstawieniaAdministracyjneForm okno(*kontekst);
        platforma::PokazModalnie(&okno);
        QVERIFY(obsluzono);
    }
};

} // namespace

// The point, its phone and the phone's style chosen by keys and stored, and
// what follows the point: the switches, the default city, the caption and
// the print-out header.
class TestUstawieniaAdministracyjne : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // The ending handler is replaced by one that does nothing, so a requested end is only recorded
    // and CzyProgramKonczy can be checked.
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        // Clears handlers a failed test left waiting and the recorded end, so the next test starts
        // from nothing.
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia({});
    }

    void punktTelefonPogrubienie() {
        TStanowisko s;
        QVERIFY(s.Przygotuj());
        // Off before the window opens, so the check after the save proves choosing Punkt2, whose
        // Wariant names this switch, turned it on.
        QVERIFY(!s.kontekst->Dyrektywy.WariantNumerZII);
        // Spaces at both ends and a page-break tag: the stored value must keep them, the printed
        // line must neutralise the tag.
        const QString telefon = QString::fromUtf8(" 22 [[NEWPAGE]]628 10 10 ");
        skrypt::DodajOdpowiedz(kZapisano);
        s.Otworz([&](TUstawieniaAdministracyjneForm* f) {
            QCOMPARE(f->windowTitle(), QString("Kredana - Ustawienia administracyjne v2.08"));
            QCOMPARE(f->MyComboBoxPunkt->count(), 3);
            QCOMPARE(f->MyComboBoxPunkt->itemText(0),
                     QString::fromUtf8("ul. Marszałkowska 10, 00-590 Warszawa"));
            // Punkt3 has no street, so its item is one space and the city, with no comma.
            QCOMPARE(f->MyComboBoxPunkt->itemText(2), QString::fromUtf8(" 01-100 Warszawa"));
            QCOMPARE(f->MyComboBoxPunkt->currentIndex(), 0);
            QCOMPARE(f->RichEditPunkt->toPlainText(),
                     QString::fromUtf8("Punkt Centrum\nul. Marszałkowska 10\n00-590 Warszawa"));
            QCOMPARE(f->RichEditFirma->toPlainText(),
                     QString::fromUtf8("Lombard Złoty Róg sp. z o.o.\nul. Prosta 1\n00-001 Warszawa\nNIP: "
                                       "5260250274"));
            QVERIFY(f->EditPunktTelefon->text().isEmpty());
            QVERIFY(!f->CheckBoxPunktTelefonPogrubienie->isChecked());

            // A plain arrow leaves the list for the phone, and back; Ctrl
            // with it steps the points; Left and Right do nothing.
            Klawisz(Qt::Key_Down);
            QCOMPARE(Fokus(), static_cast<QWidget*>(f->EditPunktTelefon));
            Klawisz(Qt::Key_Up);
            QCOMPARE(Fokus(), static_cast<QWidget*>(f->MyComboBoxPunkt));
            // Ctrl+Down moves the list to Punkt2; the Right that follows must leave it there, as
            // the index check shows.
            Klawisz(Qt::Key_Down, Qt::ControlModifier);
            Klawisz(Qt::Key_Right);
            QCOMPARE(f->MyComboBoxPunkt->currentIndex(), 1);
            QCOMPARE(f->RichEditPunkt->toPlainText(),
                     QString::fromUtf8("Punkt Praga\nul. Targowa 5\n03-728 Warszawa"));
            // Return in the list moves on to the phone edit.
            Klawisz(Qt::Key_Return);
            QCOMPARE(Fokus(), static_cast<QWidget*>(f->EditPunktTelefon));
            QTest::keyClicks(f->EditPunktTelefon, telefon);
            Klawisz(Qt::Key_Tab);
            QCOMPARE(Fokus(), static_cast<QWidget*>(f->CheckBoxPunktTelefonPogrubienie));
            Klawisz(Qt::Key_Space);
            QVERIFY(f->CheckBoxPunktTelefonPogrubienie->isChecked());
            // Checking the box makes both the box and the phone edit bold.
            QVERIFY(f->CheckBoxPunktTelefonPogrubienie->font().bold() && f->EditPunktTelefon->font().bold());
            testy::ZapiszZrzut(f, "ustawienia-administracyjne");
            // Enter in the phone saves.
            f->EditPunktTelefon->setFocus();
            // This Return saves; IloscPozostalych of 0 shows the queued success box was the one
            // shown.
            Klawisz(Qt::Key_Return);
            QCOMPARE(skrypt::IloscPozostalych(), 0);
            Klawisz(Qt::Key_Escape); // saved: no question
        });
        // SET5 holds the point's number from 1, eight digits wide (index 1 gives "00000002"), SET6
        // the phone exactly as typed with its spaces, SET7 "00000001" for bold.
        QCOMPARE(Ustawienie(s.t.baza, "SET5"), std::string("00000002"));
        QCOMPARE(Ustawienie(s.t.baza, "SET6"), telefon.toStdString());
        QCOMPARE(Ustawienie(s.t.baza, "SET7"), std::string("00000001"));
        // The save carries the new point's switch and default city into the context and calls the
        // caption hook once.
        QVERIFY(s.kontekst->Dyrektywy.WariantNumerZII);
        QCOMPARE(s.kontekst->Dane.DomyslneMiasto, std::string("Ząbki"));
        QCOMPARE(s.odswiezenia, 1);
        QCOMPARE(s.tytul, std::string("Kredana v2.08 - PUNKT: ul. Targowa 5, 03-728 Warszawa"));
        // The typed mark-up prints as text inside the bold.
        QCOMPARE(LiniaTelefonu(s.t.baza, s.kontekst->Konfiguracja),
                 "Tel.: [[B]]" + NeutralizujZnaczniki(telefon.toStdString()) + "[[B0]]");
        QVERIFY(LiniaTelefonu(s.t.baza, s.kontekst->Konfiguracja).find("[[NEWPAGE") == std::string::npos);

        // Opened again, the window shows what was stored.
        s.Otworz([&](TUstawieniaAdministracyjneForm* f) {
            QCOMPARE(f->MyComboBoxPunkt->currentIndex(), 1);
            QCOMPARE(f->EditPunktTelefon->text(), telefon);
            QVERIFY(f->CheckBoxPunktTelefonPogrubienie->isChecked() && f->EditPunktTelefon->font().bold());
            Klawisz(Qt::Key_Escape);
        });
    }

    // What a phone is stored as and how the header prints it.
    void telefon_data() {
        QTest::addColumn<QString>("wpisany");
        QTest::addColumn<bool>("pogrubienie");
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<QString>("linia");
        // Blanks alone are stored as kPustaWartosc and give no phone line; spaces around a number
        // are kept, after "Tel.: "; a phone already holding "tel" prints bold with no label.
        QTest::newRow("same spacje") << "   " << true << QString::fromStdString(std::string(kPustaWartosc))
                                     << "";
        QTest::newRow("spacje wokół") << " 601 " << false << " 601 "
                                      << "Tel.:  601 ";
        QTest::newRow("z TEL") << "tel. kom. 601" << true << "tel. kom. 601"
                               << "[[B]]tel. kom. 601[[B0]]";
    }
    void telefon() {
        QFETCH(QString, wpisany);
        QFETCH(bool, pogrubienie);
        QFETCH(QString, zapisany);
        QFETCH(QString, linia);
        TStanowisko s;
        QVERIFY(s.Przygotuj());
        skrypt::DodajOdpowiedz(kZapisano);
        if (wpisany.trimmed().isEmpty()) {
            // The blanks still in the edit differ from the empty phone stored.
            skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Nie);
        }
        s.Otworz([&](TUstawieniaAdministracyjneForm* f) {
            f->EditPunktTelefon->setText(wpisany);
            f->CheckBoxPunktTelefonPogrubienie->setChecked(pogrubienie);
            // F2 saves, then Escape closes; for the blank phone the close asks, answered No.
            Klawisz(Qt::Key_F2);
            Klawisz(Qt::Key_Escape);
        });
        QCOMPARE(QString::fromStdString(Ustawienie(s.t.baza, "SET6")), zapisany);
        QCOMPARE(QString::fromStdString(Ustawienie(s.t.baza, "SET7")),
                 QString(pogrubienie ? "00000001" : "00000000"));
        QCOMPARE(QString::fromStdString(LiniaTelefonu(s.t.baza, s.kontekst->Konfiguracja)), linia);
        s.Otworz([&](TUstawieniaAdministracyjneForm* f) {
            QCOMPARE(f->EditPunktTelefon->text(),
                     zapisany == QString::fromStdString(std::string(kPustaWartosc)) ? QString() : zapisany);
            Klawisz(Qt::Key_Escape);
        });
    }

    // A stored point the configuration does not know shows the first one, so
    // closing untouched asks; Cancel stays, No closes without a write.
    void nieznanyPunktPytaPrzyZamknieciu() {
        TStanowisko s;
        QVERIFY(s.Przygotuj());
        // Point 9 is not among the three in the configuration.
        UstawWartosc(s.t.baza, "SET5", "00000009");
        // The first Escape is answered Cancel and the window stays; the second is answered No and
        // it closes, so SET5 keeps "00000009" and the caption is never refreshed.
        skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Anuluj);
        skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Nie);
        s.Otworz([&](TUstawieniaAdministracyjneForm* f) {
            QCOMPARE(f->MyComboBoxPunkt->currentIndex(), 0);
            Klawisz(Qt::Key_Escape);
            QVERIFY(f->isVisible());
            Klawisz(Qt::Key_Escape);
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(Ustawienie(s.t.baza, "SET5"), std::string("00000009"));
        QCOMPARE(s.odswiezenia, 0);
    }

    // What the load cannot read ends the program after its message.
    void bledyWczytania_data() {
        QTest::addColumn<QString>("konfiguracja");
        QTest::addColumn<QString>("kolumna");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("komunikat");
        const QString bladBazy = QString::fromUtf8("Nie można odczytać danych z bazy.");
        // With no [PunktN] section the ini message is expected; in the other two rows a bold style
        // of "00000002" or a non-numeric point gives the database message.
        QTest::newRow("bez punktów") << "[Firma]\nNazwa=Lombard\n"
                                     << ""
                                     << "" << QString::fromUtf8("Nie można odczytać pliku Kredana.ini.");
        QTest::newRow("styl 2") << kKonfiguracja << "SET7"
                                << "00000002" << bladBazy;
        QTest::newRow("punkt nie liczbą") << kKonfiguracja << "SET5"
                                          << "punkt" << bladBazy;
    }
    void bledyWczytania() {
        QFETCH(QString, konfiguracja);
        QFETCH(QString, kolumna);
        QFETCH(QString, wartosc);
        QFETCH(QString, komunikat);
        TStanowisko s;
        const std::string ini = konfiguracja.toStdString();
        QVERIFY(s.Przygotuj(ini.c_str()));
        // Rows that name no column leave the database as created.
        if (!kolumna.isEmpty()) {
            UstawWartosc(s.t.baza, kolumna.toStdString().c_str(), wartosc.toStdString());
        }
        skrypt::DodajOdpowiedz(komunikat);
        // No wait for the focus; the steps only wait until the load has asked the program to end,
        // and the scripted message must then be used up.
        s.Otworz([&](TUstawieniaAdministracyjneForm*) { QTRY_VERIFY(platforma::CzyProgramKonczy()); }, false);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }
};

KREDANA_TEST_QT(TestUstawieniaAdministracyjne);

#include "TestUstawieniaAdministracyjne.moc"
