/*
 * Tests the message and file dialogs in script mode. Answers queued with skrypt::DodajOdpowiedz,
 * DodajPlik and DodajEnter are used by the dialogs that follow, and message answers must match a
 * fragment of the box's text. Every dialog shown is logged in skrypt::Pokazane. A dialog with no
 * matching answer adds an entry to skrypt::Bledy and yields Anuluj or an empty path. One case also
 * opens a real QMessageBox after skrypt::Wylacz, to check that Enter picks the same default button
 * there. WysrodkujKomunikat, which places a box over its window, is checked with worked numbers.
 */
#include "platform/Komunikaty.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace platforma;

class TestKomunikaty : public QObject {
    Q_OBJECT
private slots:
    // Turning the script off and on again between tests stops queued answers and recorded errors
    // from carrying over, and the exact Bledy counts asserted below depend on that.
    void init() {
        skrypt::Wylacz();
        skrypt::Wlacz();
    }
    void cleanup() {
        skrypt::Wylacz();
        skrypt::Wlacz();
    }

    void odpowiedziZeSkryptu() {
        skrypt::DodajOdpowiedz("kopię bezpieczeństwa", Odpowiedz::Tak);
        skrypt::DodajPlik("/tmp/kopia.dpl");
        skrypt::DodajOdpowiedz("Zapisano");
        QCOMPARE(
            ZadajPytanie(nullptr, "Czy wykonać kopię bezpieczeństwa bazy danych ?", Przyciski::TakNieAnuluj),
            Odpowiedz::Tak);
        QCOMPARE(WybierzPlikDoZapisu(nullptr, "Kopia", "/tmp", "Kredana.dpl", "*.dpl"),
                 QString("/tmp/kopia.dpl"));
        PokazInformacje(nullptr, "Zapisano.");
        QCOMPARE(skrypt::Pokazane(), QStringList({"Pytanie: Czy wykonać kopię bezpieczeństwa bazy danych ?",
                                                  "plik: Kopia", "Informacja: Zapisano."}));
        QVERIFY(skrypt::Bledy().isEmpty());
    }

    void nieoczekiwanyKomunikatToBlad() {
        // With nothing queued, the question counts as an error and returns Anuluj, even though the
        // box only offers Tak and Nie.
        QCOMPARE(ZadajPytanie(nullptr, "Usunąć?", Przyciski::TakNie), Odpowiedz::Anuluj);
        QCOMPARE(skrypt::Bledy().size(), 1);
        // A queued answer whose text does not occur in the box's message does not satisfy it, so
        // the error box adds a second error.
        skrypt::DodajOdpowiedz("inny tekst", Odpowiedz::Tak);
        PokazBlad(nullptr, "Błąd zapisu");
        QCOMPARE(skrypt::Bledy().size(), 2);
        // A file dialog with nothing queued returns an empty path and adds a third error.
        QCOMPARE(WybierzPlikDoOtwarcia(nullptr, "Plik", "/tmp", "*"), QString());
        QCOMPARE(skrypt::Bledy().size(), 3);
    }

    // Enter answers with the box's default button, in the script and on a real box alike.
    void enterNaciskaPrzyciskDomyslny_data() {
        QTest::addColumn<int>("przyciski");
        QTest::addColumn<int>("domyslna"); // -1: none named
        QTest::addColumn<int>("wynik");
        QTest::newRow("Tak/Nie, domyślne Nie")
            << int(Przyciski::TakNie) << int(Odpowiedz::Nie) << int(Odpowiedz::Nie);
        QTest::newRow("Tak/Nie bez domyślnego") << int(Przyciski::TakNie) << -1 << int(Odpowiedz::Tak);
        QTest::newRow("Tak/Nie/Anuluj, domyślne Anuluj")
            << int(Przyciski::TakNieAnuluj) << int(Odpowiedz::Anuluj) << int(Odpowiedz::Anuluj);
        QTest::newRow("Ok") << int(Przyciski::Ok) << -1 << int(Odpowiedz::Ok);
    }
    void enterNaciskaPrzyciskDomyslny() {
        QFETCH(int, przyciski);
        QFETCH(int, domyslna);
        QFETCH(int, wynik);
        const auto przyc = static_cast<Przyciski>(przyciski);
        // A value of -1 in the data row means no default is named, and the rows expect Tak for
        // Tak/Nie and Ok for Ok in that case.
        const auto dom =
            domyslna < 0 ? std::nullopt : std::optional<Odpowiedz>(static_cast<Odpowiedz>(domyslna));

        skrypt::DodajEnter("Usunąć");
        QCOMPARE(int(ZadajPytanie(nullptr, "Usunąć?", przyc, dom)), wynik);
        QVERIFY(skrypt::Bledy().isEmpty());

        // The same question is asked again with the script off, so a real QMessageBox opens
        // modally. The zero-delay timer then runs inside the box's event loop, finds it as the
        // active modal widget and presses Return.
        skrypt::Wylacz();
        QTimer::singleShot(0, [] {
            auto* pudelko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(pudelko != nullptr);
            QTest::keyClick(pudelko, Qt::Key_Return);
        });
        QCOMPARE(int(ZadajPytanie(nullptr, "Usunąć?", przyc, dom)), wynik);
    }

    void wysrodkowanie_data() {
        QTest::addColumn<QList<int>>("dane"); // window l,t,w,h, dialog w,h, screen w,h
        QTest::addColumn<QList<int>>("wynik");
        // Window at 100,100, size 800x600, box 200x100: left is 100+(800-200)/2=400 and top is
        // 100+(600-100)/2=350.
        QTest::newRow("środek") << QList<int>{100, 100, 800, 600, 200, 100, 1920, 1080}
                                << QList<int>{400, 350};
        // Centring over this window would give negative coordinates, and the expected result is
        // held at 0,0.
        QTest::newRow("ujemne") << QList<int>{-500, -400, 300, 200, 200, 100, 1920, 1080} << QList<int>{0, 0};
        // Centred, the box would sit at 1800+100=1900 and 1000+100=1100, past the 1920x1080
        // screen, so it is pulled back to 1920-200=1720 and 1080-100=980.
        QTest::newRow("poza prawym") << QList<int>{1800, 1000, 400, 300, 200, 100, 1920, 1080}
                                     << QList<int>{1720, 980};
    }
    void wysrodkowanie() {
        QFETCH(QList<int>, dane);
        QFETCH(QList<int>, wynik);
        const auto p =
            WysrodkujKomunikat(dane[0], dane[1], dane[2], dane[3], dane[4], dane[5], dane[6], dane[7]);
        QCOMPARE(p.lewo, wynik[0]);
        QCOMPARE(p.gora, wynik[1]);
    }
};

KREDANA_TEST_QT(TestKomunikaty);
#include "TestKomunikaty.moc"
