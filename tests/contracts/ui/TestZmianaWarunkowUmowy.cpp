#include "bench/Generator.h"
#include "contracts/ui/uZmianaWarunkowUmowy.h"
#include "core/Baza.h"
#include "core/ui/EditKwoty.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Niezmienniki.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

// Names one by one: the invariant check's namespace would make testy ambiguous.
using kredana::TBaza;
using kredana::TKredanaMainForm;
using kredana::TRozmiarGeneratora;
using kredana::TZapytanie;
using kredana::TZmianaWarunkowUmowyForm;
using kredana::ZmienWarunkiUmowy;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

const QString kPytanie = QString::fromUtf8("Czy zapisać zmiany ?");

// The cashier empties the focused field and types over it.
void Nadpisz(QWidget* pole, const QString& tekst) {
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClicks(pole, tekst);
}

} // namespace

// The terms window as the cashier uses it on a contract of a generated branch.
class TestZmianaWarunkowUmowy : public QObject {
    Q_OBJECT
    ::testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    std::string Wiersz(std::int32_t id, const std::string& kolumny) {
        return ::testy::Tekst(baza.Polaczenie,
                              "SELECT " + kolumny + " FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
    }
    // The first broken invariant of the branch's file ("" when all hold). The
    // small generated branch may carry a fault of its own, so a write is
    // judged by adding none.
    std::string Niezmienniki() {
        const std::string plik =
            ::testy::Tekst(baza.Polaczenie, "SELECT file FROM pragma_database_list WHERE name='main'");
        const auto naruszenie = kredana::testy::SprawdzNiezmienniki(plik);
        return naruszenie ? naruszenie->Opis() : std::string();
    }
    // A contract of the branch without a manual amount or the automatic rate,
    // with terms the test sets.
    std::int32_t Umowa(const std::string& ustaw = "") {
        const auto id = static_cast<std::int32_t>(::testy::Liczba(
            baza.Polaczenie, "SELECT ID_Umowy FROM Umowy WHERE KwotaZwrotuReczna=-1 AND Kwota>=10000000 "
                             "ORDER BY ID_Umowy DESC LIMIT 1"));
        std::string sql = "UPDATE Umowy SET AutoZaawansowaneOprocentowanie=0, MinimalnaOplata=5000000, "
                          "OprocentowanieZa1Dzien=500000, OprocentowanieZa1DzienPoTerminie=700000, "
                          "DodatkoweDniDoPrzeterminowania=2";
        if (!ustaw.empty()) {
            sql += ", " + ustaw;
        }
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(sql + " WHERE ID_Umowy=" + std::to_string(id));
        q.Wykonaj();
        return id;
    }
    // Opens the window on the contract and hands it to the steps once loaded.
    bool Otworz(std::int32_t id, const std::function<void(TZmianaWarunkowUmowyForm*)>& kroki) {
        platforma::OczekujOkna([kroki](QDialog* o) {
            auto* w = qobject_cast<TZmianaWarunkowUmowyForm*>(o);
            QVERIFY(w != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(w->EditMinimalnaOplata->hasFocus());
            kroki(w);
        });
        return ZmienWarunkiUmowy(okno->Kontekst(), okno, id, nullptr, nullptr);
    }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // By keys through the ring: the money typed is taken to the grosz, the
    // rate to five decimals, empty grace days become 0; F2 asks with No as
    // its default, Yes stores the row, and the books still agree.
    void klawiszamiDoZapisu() {
        const std::int32_t id = Umowa();
        const std::string niezmiennikiPrzed = Niezmienniki();
        const bool zapisano = Otworz(id, [](TZmianaWarunkowUmowyForm* w) {
            // The focused money edit shows its grosze.
            QCOMPARE(w->EditMinimalnaOplata->text(), QString("5,00"));
            QCOMPARE(w->EditOprocentowanieZa1Dzien->text(), QString("0,5 %"));
            QVERIFY(!w->EditKwotaZwrotuReczna->isEnabled());
            Nadpisz(w->EditMinimalnaOplata, "12.345");
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            QCOMPARE(w->EditMinimalnaOplata->text(), QString::fromUtf8("12,35 zł"));
            QVERIFY(w->EditMinimalnaIloscDni->hasFocus());
            Nadpisz(w->EditMinimalnaIloscDni, "10");
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            QVERIFY(w->EditOprocentowanieZa1Dzien->hasFocus());
            Nadpisz(w->EditOprocentowanieZa1Dzien, "0,123456");
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            Nadpisz(w->EditOprocentowanieZa1DzienPoTerminie, "");
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            QVERIFY(w->EditDodatkoweDniDoPrzeterminowania->hasFocus());
            Nadpisz(w->EditDodatkoweDniDoPrzeterminowania, "");
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            QCOMPARE(w->EditDodatkoweDniDoPrzeterminowania->text(), QString("0"));
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            QVERIFY(w->EditStalaOplataKwota->hasFocus());
            Nadpisz(w->EditStalaOplataKwota, "2,555");
            w->CheckBoxBez1Dnia->click();
            QVERIFY(w->CheckBoxBez1Dnia->font().bold());
            ::testy::ZapiszZrzut(w, "ZmianaWarunkowUmowy");
            // Enter on the last field in use saves; Enter on the question
            // takes its default, No, and nothing is stored.
            skrypt::DodajEnter(kPytanie);
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            QVERIFY(w->isVisible());
            skrypt::DodajOdpowiedz(kPytanie, Odpowiedz::Tak);
            QTest::keyClick(w, Qt::Key_F2);
            QTRY_VERIFY(!w->isVisible());
        });
        QVERIFY(zapisano);
        QCOMPARE(
            Wiersz(id,
                   "MinimalnaOplata || ' ' || MinimalnaIloscDni || ' ' || OprocentowanieZa1Dzien || ' ' || "
                   "OprocentowanieZa1DzienPoTerminie || ' ' || DodatkoweDniDoPrzeterminowania || ' ' || "
                   "StalaOplataKwota || ' ' || Bez1Dnia || ' ' || KwotaZwrotuReczna"),
            std::string("12350000 10 123460 -1 0 2560000 1 -1"));
        QCOMPARE(Niezmienniki(), niezmiennikiPrzed);
    }

    // A refusal shows its warning, empties the field at fault and focuses it;
    // the manual amount below the contract's keeps its text.
    void odmowaPola() {
        const std::int32_t id = Umowa();
        const std::string kwota = ::testy::Tekst(
            baza.Polaczenie,
            "SELECT replace(printf('%.2f', Kwota / 1000000.0), '.', ',') FROM Umowy WHERE ID_Umowy=" +
                std::to_string(id));
        const std::string przed = Wiersz(id, "*");
        const bool zapisano = Otworz(id, [&](TZmianaWarunkowUmowyForm* w) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            Nadpisz(w->EditOprocentowanieZa1Dzien, "");
            skrypt::DodajOdpowiedz(QString::fromUtf8("Nieprawidłowa wartość: Oprocentowanie za 1 dzień."));
            QTest::keyClick(w, Qt::Key_F2);
            QVERIFY(w->EditOprocentowanieZa1Dzien->hasFocus());

            w->CheckBoxKwotaZwrotuReczna->click();
            QVERIFY(w->EditKwotaZwrotuReczna->isEnabled());
            QVERIFY(!w->PanelOprocentowanieZa1Dzien->isEnabled());
            QVERIFY(w->EditOprocentowanieZa1Dzien->text().isEmpty());
            w->EditKwotaZwrotuReczna->setFocus();
            QTest::keyClicks(w->EditKwotaZwrotuReczna, "1");
            skrypt::DodajOdpowiedz(
                QString::fromUtf8("Kwota zwrotu wpisana ręcznie nie może być mniejsza niż ") +
                QString::fromStdString(kwota) + QString::fromUtf8(" zł."));
            QTest::keyClick(w, Qt::Key_F2);
            QCOMPARE(w->EditKwotaZwrotuReczna->text(), QString("1"));
            QVERIFY(w->EditKwotaZwrotuReczna->hasFocus());

            // Unticked again: the contract's own rate comes back.
            w->CheckBoxKwotaZwrotuReczna->click();
            QVERIFY(w->EditKwotaZwrotuReczna->text().isEmpty());
            QCOMPARE(w->EditOprocentowanieZa1Dzien->text(), QString("0,5 %"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QVERIFY(!zapisano);
        QCOMPARE(Wiersz(id, "*"), przed);
    }

    // Closing: nothing changed asks nothing; a change asks with No as the
    // default; Cancel stays, No leaves the row alone, Yes with a refused
    // field stays, Yes with good fields saves and closes.
    void pytanieOZapis() {
        const std::int32_t id = Umowa("MinimalnaOplata=-1");
        const std::string przed = Wiersz(id, "*");
        QVERIFY(!Otworz(id, [](TZmianaWarunkowUmowyForm* w) {
            QVERIFY(w->EditMinimalnaOplata->text().isEmpty());
            QTest::keyClick(w, Qt::Key_Escape);
        }));
        QVERIFY(!Otworz(id, [](TZmianaWarunkowUmowyForm* w) {
            w->CheckBoxPCC->click();
            skrypt::DodajOdpowiedz(kPytanie, Odpowiedz::Anuluj);
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(w->isVisible());
            skrypt::DodajEnter(kPytanie);
            QTest::keyClick(w, Qt::Key_Escape);
            QTRY_VERIFY(!w->isVisible());
        }));
        QCOMPARE(Wiersz(id, "*"), przed);

        QVERIFY(Otworz(id, [](TZmianaWarunkowUmowyForm* w) {
            // The stored -1 shows empty; leaving the field shows 0,00 zł,
            // which now differs from what was loaded.
            QTest::keyClick(w->focusWidget(), Qt::Key_Down);
            QCOMPARE(w->EditMinimalnaOplata->text(), QString::fromUtf8("0,00 zł"));
            w->EditDodatkoweDniDoPrzeterminowania->setFocus();
            Nadpisz(w->EditDodatkoweDniDoPrzeterminowania, "");
            // Still in the emptied grace-days field: Yes meets the refusal
            // and the window stays.
            skrypt::DodajOdpowiedz(kPytanie, Odpowiedz::Tak);
            skrypt::DodajOdpowiedz(
                QString::fromUtf8("Nieprawidłowa wartość: Dodatkowe dni do przeterminowania."));
            w->close();
            QVERIFY(w->isVisible());
            QVERIFY(w->EditDodatkoweDniDoPrzeterminowania->hasFocus());
            QTest::keyClicks(w->EditDodatkoweDniDoPrzeterminowania, "6");
            skrypt::DodajOdpowiedz(kPytanie, Odpowiedz::Tak);
            w->close();
            QTRY_VERIFY(!w->isVisible());
        }));
        QCOMPARE(Wiersz(id, "MinimalnaOplata || ' ' || DodatkoweDniDoPrzeterminowania"), std::string("0 6"));
    }
};

KREDANA_TEST_QT(TestZmianaWarunkowUmowy);

#include "TestZmianaWarunkowUmowy.moc"
