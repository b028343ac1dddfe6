/*
 * Checks the contract-deletion reason window and the deletion dialogue through scripted keys and
 * scripted message-box answers. Obsluz registers a handler that runs once the reason window is
 * modal and active. The test then calls PodajPowodUsunieciaUmowy or the dialogue's PodajPowod, and
 * compares the result: a trimmed text, an empty text when no reason is confirmed, or nullopt on
 * Escape. Each test starts and ends the scripted answers, and skrypt::Pokazane counts the messages
 * shown.
 */
#include "contracts/ui/UsuwanieUmow.h"
#include "contracts/ui/uPowodUsunieciaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <optional>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Drives the reason window when it opens; a failed step closes it.
void Obsluz(const std::function<void(TPowodUsunieciaUmowyForm*)>& kroki) {
    // kroki is captured by value because the handler runs after Obsluz has returned.
    platforma::OczekujOkna([kroki](QDialog* o) {
        auto* d = qobject_cast<TPowodUsunieciaUmowyForm*>(o);
        QVERIFY(d != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        // The steps start only once the reason edit has focus, so typed keys land in it.
        QTRY_VERIFY(d->EditPowod->hasFocus());
        kroki(d);
    });
}

} // namespace

// The reason window as the cashier uses it: typing, Enter, ESC, and the
// question before deleting without a reason.
class TestPowodUsunieciaUmowy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Drops any handler a failed test left unused, so it cannot catch the next test's window.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    void powodPrzyciety() {
        Obsluz([](TPowodUsunieciaUmowyForm* d) {
            QVERIFY(d->windowTitle().startsWith(QString::fromUtf8("Kredana - Powód usunięcia umowy v")));
            QCOMPARE(d->GroupBoxPowod->title(), QString::fromUtf8("  Powód usunięcia umowy  "));
            QCOMPARE(d->size(), QSize(537, 121));
            QCOMPARE(d->EditPowod->maxLength(), 255);
            QTest::keyClicks(d->EditPowod, "  Umowa wpisana ");
            // Typing the trailing spaces as well means the result below checks trimming at both
            // ends: "  Umowa wpisana omyłkowo  " becomes "Umowa wpisana omyłkowo".
            d->EditPowod->insert(QString::fromUtf8("omyłkowo  ")); // keys type ASCII only
            testy::ZapiszZrzut(d, "PowodUsunieciaUmowy");
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(PodajPowodUsunieciaUmowy(nullptr), std::optional<std::string>("Umowa wpisana omyłkowo"));
    }

    // Blanks are no reason: the question comes, No by default keeps the
    // window; Yes confirms with an empty reason.
    void bezPowodu() {
        Obsluz([](TPowodUsunieciaUmowyForm* d) {
            QTest::keyClicks(d->EditPowod, "   ");
            // Enter takes the question's default, No, so the window stays open with the blank
            // reason.
            skrypt::DodajEnter("Czy usunąć umowę bez podawania powodu ?");
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(d->isVisible());
            skrypt::DodajOdpowiedz("Czy usunąć umowę bez podawania powodu ?", platforma::Odpowiedz::Tak);
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        // A confirmed blank reason gives an empty string, not nullopt. Only Escape gives nullopt.
        QCOMPARE(PodajPowodUsunieciaUmowy(nullptr), std::optional<std::string>(""));
        QCOMPARE(skrypt::Pokazane().size(), 2);
    }

    void escAnuluje() {
        Obsluz([](TPowodUsunieciaUmowyForm* d) {
            QTest::keyClicks(d->EditPowod, "Pomylka");
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(PodajPowodUsunieciaUmowy(nullptr), std::nullopt);
    }

    // The deletions' questions default to No; the reason comes from the window.
    void rozmowaOkien() {
        const TRozmowaUsuwania r = RozmowaUsuwania(nullptr, {});
        skrypt::DodajEnter("Czy usunąć umowę ?");
        QVERIFY(!r.Pytaj("Czy usunąć umowę ?"));
        skrypt::DodajOdpowiedz("Czy wykonać usunięcie wszystkiego ?", platforma::Odpowiedz::Tak);
        QVERIFY(r.Pytaj("Czy wykonać usunięcie wszystkiego ?"));
        skrypt::DodajOdpowiedz("Nie ma nic do usunięcia.");
        r.Informuj("Nie ma nic do usunięcia.");
        // Answering questions and showing information alone leave the contract count unflagged for
        // refresh.
        QVERIFY(!r.OdswiezIloscUmow);
        Obsluz([](TPowodUsunieciaUmowyForm* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(r.PodajPowod(), std::nullopt);
        const QStringList pokazane = skrypt::Pokazane();
        // The two questions and the information. Only the information is listed with the
        // "Informacja: " prefix.
        QCOMPARE(pokazane.size(), 3);
        QVERIFY(pokazane[2].startsWith("Informacja: "));
    }
};

KREDANA_TEST_QT(TestPowodUsunieciaUmowy);

#include "TestPowodUsunieciaUmowy.moc"
