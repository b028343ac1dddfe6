/*
 * Tests the database backup steps that WykonajKopieBazyDanych runs, with the file pick and message
 * answers scripted in the order the function asks for them, or, in one test, with the real Qt
 * dialogs handled by queued callbacks. Each test opens a database at SciezkaBazy inside a
 * temporary folder, wraps it in a TKontekstProgramu and a TDialogKopiiBazy, and then runs the
 * backup. Afterwards it checks whether the connection is open again, which files exist, and what
 * the dialog and the local settings remember.
 */
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/KopiaBazy.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/KopiaBazyDanych.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {
// Both the scripted answers and the real dialog report paths as QString, so every expected path is
// turned into a QString the same way here.
QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}
} // namespace

// The backup dialogue as a cashier goes through it (answers scripted).
class TestKopiaBazyDanych : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // Each test starts with a fresh answer script.
    void init() { odpowiedzi.Rozpocznij(); }
    // The script is ended and windows still awaited are dropped, so one test's unused answers
    // cannot reach the next test.
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
    }

    void kopiaNaZadanieOdmowaFolderuProgramuIPonownePolaczenie() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj("CREATE TABLE T (x)");
        TKontekstProgramu kontekst(baza);
        TUstawieniaLokalne& ustawienia = kontekst.UstawieniaLokalne;
        TDialogKopiiBazy dialog;

        // The script is replayed in order. The first pick, in the folder's root, is refused with
        // kKomunikatKopiaWKataloguProgramu. The second pick, under Backup, is written and
        // confirmed with kKomunikatKopiaWykonana.
        skrypt::DodajPlik(Q(folder / "Kredana.dpl"));
        skrypt::DodajOdpowiedz(kKomunikatKopiaWKataloguProgramu);
        skrypt::DodajPlik(Q(folder / "Backup" / "Kopia_Kredana.dpl"));
        skrypt::DodajOdpowiedz(kKomunikatKopiaWykonana);
        WykonajKopieBazyDanych(nullptr, kontekst, dialog);

        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(baza.CzyBazaDostepna());
        QVERIFY(std::filesystem::exists(folder / "Backup" / "Kopia_Kredana.dpl"));
        // The remembered backup folder keeps a trailing slash, so for a folder F the stored value
        // is "F/Backup/".
        QCOMPARE(QString::fromStdString(ustawienia.KatalogKopii), Q(folder / "Backup") + "/");
        QCOMPARE(dialog.NazwaPliku, QString("Kopia_Kredana.dpl"));
    }

    void anulowanieIPytanie() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        TKontekstProgramu kontekst(baza);
        TDialogKopiiBazy dialog;
        // An empty file name stands for a cancelled pick. The question that follows is answered
        // with Enter (yes), which shows the dialog again. The second cancel is answered Nie, which
        // ends the backup.
        skrypt::DodajPlik("");
        skrypt::DodajEnter(kPytanieOKopie); // Tak: the dialog again
        skrypt::DodajPlik("");
        skrypt::DodajOdpowiedz(kPytanieOKopie, Odpowiedz::Nie);
        // This must be set before the call, because the name is proposed when the first dialog
        // opens. The check at the end expects it to start with "Kredana__".
        kontekst.Dyrektywy.WariantNazwaKopiiZData = true;
        WykonajKopieBazyDanych(nullptr, kontekst, dialog);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(baza.CzyBazaDostepna());
        QVERIFY(!std::filesystem::exists(folder / "Kredana.dat"));
        QVERIFY(dialog.NazwaPliku.startsWith("Kredana__"));
    }

    // The real dialog and boxes (in Polish): a refused name is proposed
    // again, and an existing copy of that name is replaced without a question.
    void dialogProponujeOstatniaNazweIZastepujeBezPytania() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj("CREATE TABLE T (x)");
        TKontekstProgramu kontekst(baza);
        TDialogKopiiBazy dialog;
        std::filesystem::create_directories(folder / "Backup");
        // A file of this name already exists with text content. The check further down, which
        // expects the SQLite header, shows it was replaced, and no overwrite question appears in
        // the queue.
        folder.ZapiszPlik("Backup/Kopia_Kredana.dpl", "stara kopia");

        // With scripting off, the real QFileDialog and message boxes appear. Each one is handled
        // by the next callback queued through OczekujOkna, in the order they were queued.
        skrypt::Wylacz();
        QStringList przebieg;
        // Queues a handler for one file dialog. It checks the dialog is in Polish and asks no
        // overwrite question, records and checks the proposed path, then goes to the chosen
        // folder, types the chosen name and accepts.
        const auto plik = [&](const std::filesystem::path& proponowany, const std::filesystem::path& wybor) {
            platforma::OczekujOkna([&przebieg, proponowany, wybor](QDialog* okno) {
                auto* d = qobject_cast<QFileDialog*>(okno);
                QVERIFY(d != nullptr);
                QVERIFY(d->testOption(QFileDialog::DontConfirmOverwrite));
                przebieg << d->selectedFiles().value(0);
                QStringList przyciski;
                for (const auto* p : d->findChildren<QPushButton*>()) {
                    przyciski << p->text();
                }
                QVERIFY2(przyciski.contains("Anuluj"), qPrintable(przyciski.join(", ")));
                QCOMPARE(d->selectedFiles().value(0), Q(proponowany));
                testy::ZapiszZrzut(d, "kopia-bazy-dialog");
                // The cashier goes to the folder and types the name.
                d->setDirectory(Q(wybor.parent_path()));
                auto* nazwa = d->findChild<QLineEdit*>("fileNameEdit");
                QVERIFY(nazwa != nullptr);
                nazwa->clear();
                QTest::keyClicks(nazwa, Q(wybor.filename()));
                // This confirms that typing the name really changed the selection before the
                // dialog is accepted.
                QCOMPARE(d->selectedFiles().value(0), Q(wybor));
                static_cast<QDialog*>(d)->accept(); // as the dialog's Save button does
            });
        };
        // Queues a handler for one message box. It records the box's text and closes the box with
        // Return.
        const auto komunikat = [&przebieg]() {
            platforma::OczekujOkna([&przebieg](QDialog* okno) {
                okno->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(okno));
                przebieg << okno->findChild<QLabel*>("qt_msgbox_label")->text();
                testy::ZapiszZrzut(okno, "kopia-bazy-komunikat");
                QTest::keyClick(okno, Qt::Key_Return);
            });
        };
        // The first dialog proposes Backup/Kredana.dpl and the cashier picks a name in the root,
        // which is refused. The second dialog proposes the refused name, now under Backup, and the
        // cashier picks Kopia_Kredana.dpl.
        plik(folder / "Backup" / "Kredana.dpl", folder / "Zla_Kredana.dpl");
        komunikat();
        plik(folder / "Backup" / "Zla_Kredana.dpl", folder / "Backup" / "Kopia_Kredana.dpl");
        komunikat();
        WykonajKopieBazyDanych(nullptr, kontekst, dialog);

        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        // The record alternates between proposed path and message text. Indexes 0 and 2 hold
        // paths, and 1 and 3 hold the two messages.
        QVERIFY2(przebieg.size() == 4, qPrintable(przebieg.join(" | ")));
        QCOMPARE(przebieg[1], QString(kKomunikatKopiaWKataloguProgramu));
        QCOMPARE(przebieg[3], QString::fromUtf8(kKomunikatKopiaWykonana));
        QVERIFY(folder.CzytajPlik("Backup/Kopia_Kredana.dpl").starts_with("SQLite format 3"));
        QVERIFY(!std::filesystem::exists(folder / "Zla_Kredana.dpl"));
        QCOMPARE(dialog.NazwaPliku, QString("Kopia_Kredana.dpl"));
        skrypt::Wlacz();
    }

    void kopiaPrzyWyjsciuNieLaczyPonownie() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj("CREATE TABLE T (x)");
        // The connection is closed before the backup. The copy is still made, and the check that
        // follows expects no reconnection.
        baza.Zamknij();
        TKontekstProgramu kontekst(baza);
        TDialogKopiiBazy dialog;
        skrypt::DodajPlik(Q(folder / "Backup" / "Kredana.dpl"));
        skrypt::DodajOdpowiedz(kKomunikatKopiaWykonana);
        WykonajKopieBazyDanych(nullptr, kontekst, dialog);
        QVERIFY(!baza.CzyBazaDostepna());
        QVERIFY(std::filesystem::exists(folder / "Backup" / "Kredana.dpl"));
    }

    // The copy's check finds the live file damaged (a byte of a table's page
    // overwritten): the cashier is told the database is damaged, not that
    // the copy failed, and the program ends without opening the file again.
    void uszkodzonaBazaKonczyProgramBezPonownegoPolaczenia() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj("CREATE TABLE T (x)");
        // SQLite numbers pages from 1, so with 4096-byte pages a root page of 2 starts at byte
        // 4096. The 0xFF byte overwrites that page's first byte.
        const auto strona =
            testy::Liczba(baza.Polaczenie, "SELECT rootpage FROM sqlite_schema WHERE name='T'");
        baza.Zamknij();
        {
            std::fstream plik(SciezkaBazy(), std::ios::in | std::ios::out | std::ios::binary);
            plik.seekp((strona - 1) * 4096);
            plik.put('\xFF');
        }
        baza.Polaczenie.Otworz(SciezkaBazy());
        TKontekstProgramu kontekst(baza);
        TDialogKopiiBazy dialog;
        // The no-op handler lets the backup ask the program to end without anything actually
        // exiting. The request is read into konczy before the handler and the ending state are
        // reset.
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
        skrypt::DodajPlik(Q(folder / "Backup" / "Kredana.dpl"));
        skrypt::DodajOdpowiedz(kKomunikatBazaUszkodzona);
        WykonajKopieBazyDanych(nullptr, kontekst, dialog);
        const bool konczy = platforma::CzyProgramKonczy();
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(konczy);
        QVERIFY(!baza.CzyBazaDostepna());
        QVERIFY(!std::filesystem::exists(folder / "Backup" / "Kredana.dpl"));
    }
};

KREDANA_TEST_QT(TestKopiaBazyDanych);
#include "TestKopiaBazyDanych.moc"
