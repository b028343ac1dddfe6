#include "NawigacjaProgramu.h"
#include "bench/Generator.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KopiaBazy.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/JedynaInstancja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

QString Tekst(int dzien) {
    return QString::fromStdString(DataNaTekst(dzien));
}

} // namespace

// One setting of the program's clock is what the main window, the
// new-contract window, the date dialog and the backup dialogue take for
// today, and the moment a contract is saved at.
class TestZegarProgramu : public QObject {
    Q_OBJECT
private slots:
    void init() {
        skrypt::Wylacz();
        skrypt::Wlacz();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n')));
        platforma::WyczyscOczekiwaneOkna();
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
    }

    void jedenZegarDlaOkien() {
        testy::TFolderTymczasowy folder;
        QCOMPARE(GenerujBaze(folder.Sciezka(), TRozmiarGeneratora{20, 60, 1, 1}, 5).wynik, 0);
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        // As the program's start does.
        okno.UstawNawigacje(std::make_unique<TNawigacjaProgramu>(okno));
        // New Year's Eve after the generated cash book, 15:00: a year that no
        // system clock shows any more.
        const int dzis = NumerDnia(2025, 12, 31);
        okno.Kontekst().Zegar = ZegarStaly(dzis + 0.625);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTRY_VERIFY(okno.CzyWczytano());

        // The main window: the cash book reaches today, the browse edits show
        // this year, and a step from an empty year starts from it.
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT MAX(Data) FROM Bilans"), dzis);
        QCOMPARE(okno.EditRok()->text(), QString("2025"));
        okno.EditRok()->setFocus();
        okno.EditRok()->clear();
        QTest::keyClick(okno.EditRok(), Qt::Key_Down);
        QCOMPARE(okno.EditRok()->text(), QString("2024"));
        QTest::keyClick(&okno, Qt::Key_Escape);
        QCOMPARE(okno.EditRok()->text(), QString("2025"));

        // The new-contract window opened as the client register opens it.
        okno.Kontekst().Dyrektywy.WariantZmianaDatyUmowy = true;
        const auto idKlienta = testy::Liczba(baza.Polaczenie, "SELECT MIN(ID_Klienta) FROM Klienci");
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TNowaUmowaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->MyComboBoxDataZwrotu->count() > 0);
            QCOMPARE(f->DataUdzielenia(), dzis);
            QCOMPARE(f->GroupBoxNowaUmowa->title(), QString("  Nowa umowa  "));
            QCOMPARE(f->Rok(), 2025);

            // The date dialog of CTRL+D: today, and no day after it.
            platforma::OczekujOkna([&](QDialog* d) {
                auto* data = qobject_cast<TDataForm*>(d);
                QVERIFY(data != nullptr);
                QTRY_VERIFY(d->isActiveWindow());
                QTRY_VERIFY(data->EditData->hasFocus());
                QCOMPARE(data->EditData->text(), Tekst(dzis));
                testy::ZapiszZrzut(d, "zegar-data");
                QTest::keyClick(data->EditData, Qt::Key_Up);
                skrypt::DodajOdpowiedz("Data nie może przekroczyć dnia: " + Tekst(dzis) + ".");
                QTest::keyClick(d, Qt::Key_Return);
                QVERIFY(d->isVisible());
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
            QTRY_VERIFY(o->isActiveWindow());
            QCOMPARE(f->DataUdzielenia(), dzis);

            f->EditKwota->setFocus();
            QTest::keyClicks(f->EditKwota, "500");
            f->EditOpis[0]->setText(QString::fromUtf8("Pierścionek złoty"));
            f->MyComboBoxDataZwrotu->setCurrentIndex(10);
            testy::ZapiszZrzut(o, "zegar-nowa-umowa");
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(!o->isVisible());
        });
        QVERIFY(okno.OtworzNowaUmowe(&okno, static_cast<std::int32_t>(idKlienta)));

        // The save: the day's first event at the clock's time of day.
        const std::string zdarzenie = "FROM Zdarzenia WHERE ID_Umowy=(SELECT MAX(ID_Umowy) FROM Umowy)";
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Data " + zdarzenie), dzis);
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT CAST(ROUND((DataCzas - Data) * 86400) AS INTEGER) " + zdarzenie),
                 std::int64_t(15 * 3600));
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Rok FROM Umowy ORDER BY ID_Umowy DESC LIMIT 1"),
                 2025);

        // The backup dialogue proposes a name with today's date.
        okno.Kontekst().Dyrektywy.WariantNazwaKopiiZData = true;
        skrypt::DodajPlik("");
        skrypt::DodajOdpowiedz(kPytanieOKopie, platforma::Odpowiedz::Nie);
        okno.KopiaBazyDanych();
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(okno.SaveDialogKopiaBazyDanych.NazwaPliku,
                 QString::fromStdString(DomyslnaNazwaKopii(true, 2025, 12, 31)));
    }
};

KREDANA_TEST_QT(TestZegarProgramu);
#include "TestZegarProgramu.moc"
