#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/EdycjaZdarzen.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "sales/ui/OknoPrzedmiotu.h"
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

void Aktywuj(QDialog* okno) {
    QTRY_VERIFY(okno->isActiveWindow());
}

QList<QByteArray> Bajty(const std::vector<std::string>& rozkazy) {
    QList<QByteArray> r;
    for (const auto& b : rozkazy) {
        r.append(QByteArray::fromStdString(b));
    }
    return r;
}

} // namespace

// The item editor opened through its binding, as the register and the event
// editing open it, and used by keys as a cashier would.
class TestSprzedazCzesciowaPrzedmiot : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    TKontekstProgramu& K() { return okno->Kontekst(); }
    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    QString T(const std::string& sql) { return QString::fromStdString(testy::Tekst(baza.Polaczenie, sql)); }

    // An open gold contract with no items yet.
    std::int32_t Umowa() {
        return static_cast<std::int32_t>(
            L("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND RodzajPrzedmiotu=" +
              std::to_string(RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto)) +
              " AND Kwota>=10000000 AND NOT EXISTS (SELECT 1 FROM SprzedazCzesciowa s WHERE "
              "s.ID_Umowy=u.ID_Umowy)"));
    }
    // Opens the editor through the program's binding; obsluga drives it.
    bool Otworz(std::int32_t ID_Przedmiotu, std::int32_t ID_Umowy,
                std::function<void(TSprzedazCzesciowaPrzedmiotForm&)> obsluga) {
        platforma::OczekujOkna([=](QDialog* d) {
            auto* f = qobject_cast<TSprzedazCzesciowaPrzedmiotForm*>(d);
            QVERIFY(f != nullptr);
            QTRY_VERIFY(f->CzyWczytano());
            Aktywuj(d);
            obsluga(*f);
        });
        return K().Nawigacja->EdytujPrzedmiotSprzedazyCzesciowej(okno, K(), ID_Przedmiotu, ID_Umowy);
    }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        baza.Polaczenie.Wykonaj("UPDATE Stale SET PlatnoscKarta=1, WydrukPotwierdzeniaSprzedazy=0");
    }
    void cleanup() {
        const bool zamkniete = stanowisko.Zamknij(baza);
        okno = nullptr;
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // A new item described with the phrase keys, priced, marked sold and
    // saved with F2 through the receipt box: the two-line receipt, the sale
    // event, the item and the cash book of the day.
    void sprzedaz() {
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        testy::TDrukarkaStanowiska drukarka(K());
        K().UstawieniaLokalne.DwiePozycjeNaParagonieVATMarza = 1;
        const int dzis = K().Zegar.Dzisiaj();
        const std::string dzien = std::to_string(dzis);
        const std::int64_t zamkniecie =
            L("SELECT IFNULL(MAX(KwotaZamkniecia), 0) FROM Bilans WHERE Data=" + dzien);
        const bool zapisano = Otworz(0, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            QVERIFY(f.EditPrzedmiot->hasFocus());
            QCOMPARE(f.MyComboBoxRodzajPrzedmiotu->currentIndex(), 0);
            QVERIFY(f.PanelKwotaNabycia->isEnabled());
            QTest::keyClick(&f, Qt::Key_U, Qt::ControlModifier);
            QTest::keyClick(&f, Qt::Key_R, Qt::ControlModifier);
            QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(f.EditPrzedmiot->text(),
                     QString::fromUtf8("Wyrób jubilerski używany - Pierścionek Obrączka"));
            QTest::keyClick(f.EditPrzedmiot, Qt::Key_Down);
            QVERIFY(f.EditPrzedmiotParagonFiskalny->hasFocus());
            QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier);
            QTest::keyClick(&f, Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(f.EditPrzedmiotParagonFiskalny->text(), QString::fromUtf8("wyr.jub.używ.-Pierścionek"));
            QCOMPARE(f.LabelIloscZnakow->text(), QString("25"));
            f.EditKwotaNabycia->setFocus();
            QTest::keyClicks(f.EditKwotaNabycia, "80");
            QTest::keyClick(f.EditKwotaNabycia, Qt::Key_Return);
            QVERIFY(f.EditKwotaSprzedazy->hasFocus());
            QTest::keyClicks(f.EditKwotaSprzedazy, "123.5");
            QCOMPARE(f.LabelMarzaBrutto->text(), QString::fromUtf8("+43,50 zł"));
            QCOMPARE(f.LabelVAT->text(), QString::fromUtf8("8,13 zł"));
            QCOMPARE(f.LabelMarzaNetto->text(), QString::fromUtf8("+35,37 zł"));
            f.RadioButtonStatus[7]->click();
            QVERIFY(!f.EditPowod->isEnabled());
            testy::ZapiszZrzut(&f, "sprzedaz-czesciowa-przedmiot");
            platforma::OczekujOkna([](QDialog* d) {
                auto* z = qobject_cast<TZatwierdzenieTransakcjiForm*>(d);
                QVERIFY(z != nullptr);
                Aktywuj(d);
                QVERIFY(z->MyCheckBoxParagon != nullptr && z->MyCheckBoxParagon->isChecked());
                QVERIFY(z->MyCheckBoxPlatnoscKarta != nullptr && !z->MyCheckBoxPlatnoscKarta->isChecked());
                QTest::keyClick(d, Qt::Key_Return);
            });
            QTest::keyClick(&f, Qt::Key_F2);
        });
        QVERIFY(zapisano);
        const TUstawieniaLokalne& u = K().UstawieniaLokalne;
        QTRY_COMPARE(
            Bajty(drukarka.drukarka.Rozkazy()),
            Bajty(drukarka.Paragon({{"Marża od sprzedaży", u.LiteraVAT23, 43'500'000},
                                    {"wyr.jub.używ.-Pierścionek", u.LiteraVAT0Techniczne, 80'000'000}},
                                   123'500'000)));
        const std::string umowa = std::to_string(id);
        QCOMPARE(T("SELECT Status||'|'||KwotaNabycia||'|'||KwotaSprzedazy||'|'||DataSprzedazy||'|'||"
                   "PrzedmiotParagonFiskalny FROM SprzedazCzesciowa WHERE ID_Umowy=" +
                   umowa),
                 QString::fromUtf8("8|80000000|123500000|") + QString::fromStdString(dzien) +
                     QString::fromUtf8("|wyr.jub.używ.-Pierścionek"));
        QCOMPARE(
            T("SELECT RodzajZdarzenia||'|'||Wartosc||'|'||KwotaPobrana||'|'||PlatnoscKarta FROM Zdarzenia "
              "WHERE ID_Umowy=" +
              umowa + " AND ID_SprzedazCzesciowa>0"),
            QString("6|80000000|123500000|0"));
        QCOMPARE(L("SELECT KwotaZamkniecia FROM Bilans WHERE Data=" + dzien), zamkniecie + 123'500'000);
        QCOMPARE(L("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE Typ=1 AND ID_Umowy=" + umowa),
                 std::int64_t{1});
    }

    // A window left open past midnight: the day it would write becomes the
    // new today and the cashier is told before anything is written.
    void poPolnocy() {
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        const auto zegar = K().Zegar.Teraz;
        const double teraz = zegar();
        const bool zapisano = Otworz(0, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            const int dzis = f.DataSprzedazy();
            QTest::keyClicks(f.EditPrzedmiot, "Kolia");
            f.EditKwotaNabycia->setFocus();
            QTest::keyClicks(f.EditKwotaNabycia, "10");
            f.RadioButtonStatus[4]->click();
            K().Zegar.Teraz = [teraz] { return teraz + 1; };
            skrypt::DodajOdpowiedz("Zmieniła się data.", Odpowiedz::Ok);
            QTest::keyClick(&f, Qt::Key_F2);
            QCOMPARE(f.DataSprzedazy(), dzis + 1);
            QVERIFY(f.isVisible());
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        K().Zegar.Teraz = zegar;
        QVERIFY(!zapisano);
        QCOMPARE(L("SELECT COUNT(*) FROM SprzedazCzesciowa WHERE ID_Umowy=" + std::to_string(id)),
                 std::int64_t{0});
    }

    // The window freed while it is shown and its description holds the keys
    // (as when its opener goes first) gives the focus up without reaching
    // into its own parts already released: the focus change it hears while
    // it is being taken down must not run its handler.
    void zwolnienieZFokusem() {
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        auto f = std::make_unique<TSprzedazCzesciowaPrzedmiotForm>(K(), okno);
        f->ID_Umowy = id;
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTRY_VERIFY(f->CzyWczytano());
        QTRY_VERIFY(f->EditPrzedmiot->hasFocus());
        f.reset();
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() == okno);
    }

    // The 40-character limit of the receipt name binds typing only: a phrase
    // and the prefix swapped on a kind change make the name longer and it is
    // kept whole, saved whole and loaded whole; typing adds nothing then,
    // while Backspace still deletes.
    void nazwaNaParagonie() {
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        const QString dlugi = QString::fromUtf8("Towar używany - ") + QString(24, 'x');
        const QString zamieniony = QString::fromUtf8("Wyrób jubilerski używany - ") + QString(24, 'x');
        bool zapisano = Otworz(0, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            QLineEdit* e = f.EditPrzedmiotParagonFiskalny;
            QTest::keyClicks(f.EditPrzedmiot, "Kolia");
            QTest::keyClick(f.EditPrzedmiot, Qt::Key_Down);
            QVERIFY(e->hasFocus());
            QTest::keyClicks(e, QString(45, 'a'));
            QCOMPARE(e->text(), QString(40, 'a'));
            QTest::keyClick(&f, Qt::Key_G, Qt::ControlModifier);
            QTest::keyClicks(e, QString(35, 'b'));
            QTest::keyClick(&f, Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(e->text(), QString(35, 'b') + QString::fromUtf8("Pierścionek"));
            QCOMPARE(f.LabelIloscZnakow->text(), QString("46"));
            QTest::keyClick(e, Qt::Key_Z);
            QCOMPARE(e->text().size(), 46);
            QTest::keyClick(e, Qt::Key_Backspace);
            QCOMPARE(e->text(), QString(35, 'b') + QString::fromUtf8("Pierścione"));
            QCOMPARE(f.LabelIloscZnakow->text(), QString("45"));

            // The long prefix of a phone, typed up to the limit, becomes the
            // jewellery one when the kind turns to gold.
            f.MyComboBoxRodzajPrzedmiotu->setCurrentIndex(3);
            QTest::keyClick(&f, Qt::Key_G, Qt::ControlModifier);
            QTest::keyClick(&f, Qt::Key_U, Qt::ControlModifier);
            QTest::keyClicks(e, QString(30, 'x'));
            QCOMPARE(e->text(), dlugi);
            f.MyComboBoxRodzajPrzedmiotu->setCurrentIndex(0);
            QCOMPARE(e->text(), zamieniony);
            QCOMPARE(f.LabelIloscZnakow->text(), QString::number(zamieniony.size()));
            testy::ZapiszZrzut(&f, "sprzedaz-czesciowa-przedmiot-nazwa");
            f.EditKwotaNabycia->setFocus();
            QTest::keyClicks(f.EditKwotaNabycia, "10");
            QTest::keyClick(&f, Qt::Key_F2);
        });
        QVERIFY(zapisano);
        const std::string warunek = " FROM SprzedazCzesciowa WHERE ID_Umowy=" + std::to_string(id);
        QCOMPARE(T("SELECT PrzedmiotParagonFiskalny" + warunek), zamieniony);
        const auto ID_Przedmiotu = static_cast<std::int32_t>(L("SELECT ID_SprzedazCzesciowa" + warunek));
        zapisano = Otworz(ID_Przedmiotu, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            QCOMPARE(f.EditPrzedmiotParagonFiskalny->text(), zamieniony);
            QCOMPARE(f.LabelIloscZnakow->text(), QString::number(zamieniony.size()));
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        QVERIFY(!zapisano);
    }

    // The kind list's keys: Page Up and Page Down go to the first and the
    // last kind; Up and Down step the kind when exactly one of CTRL and the
    // scrolling-without-CTRL setting holds, else they move the focus.
    void klawiszeRodzaju_data() {
        QTest::addColumn<bool>("bezCtrl");
        QTest::newRow("CTRL steps") << false;
        QTest::newRow("arrows step") << true;
    }
    void klawiszeRodzaju() {
        QFETCH(bool, bezCtrl);
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        const std::string bylo = std::to_string(L("SELECT PrzewijanieBezCTRL FROM Stale"));
        const auto przywroc =
            qScopeGuard([&] { baza.Polaczenie.Wykonaj("UPDATE Stale SET PrzewijanieBezCTRL=" + bylo); });
        baza.Polaczenie.Wykonaj(std::string("UPDATE Stale SET PrzewijanieBezCTRL=") + (bezCtrl ? "1" : "0"));
        Otworz(0, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            TMyComboBox* lista = f.MyComboBoxRodzajPrzedmiotu;
            QCOMPARE(f.Dane().PrzewijanieBezCTRL, bezCtrl);
            const Qt::KeyboardModifiers krok = bezCtrl ? Qt::NoModifier : Qt::ControlModifier;
            const Qt::KeyboardModifiers przejscie = bezCtrl ? Qt::ControlModifier : Qt::NoModifier;
            lista->setFocus();
            QTRY_VERIFY(lista->hasFocus());
            QTest::keyClick(lista, Qt::Key_PageDown);
            QCOMPARE(lista->currentIndex(), lista->count() - 1);
            QTest::keyClick(lista, Qt::Key_PageUp);
            QCOMPARE(lista->currentIndex(), 0);
            QTest::keyClick(lista, Qt::Key_Down, krok);
            QCOMPARE(lista->currentIndex(), 1);
            QTest::keyClick(lista, Qt::Key_Down, przejscie);
            QVERIFY(f.EditMasa->hasFocus());
            QCOMPARE(lista->currentIndex(), 1);
            lista->setFocus();
            QTRY_VERIFY(lista->hasFocus());
            QTest::keyClick(lista, Qt::Key_Up, przejscie);
            QVERIFY(f.EditPrzedmiotParagonFiskalny->hasFocus());
            QCOMPARE(lista->currentIndex(), 1);
            QTest::keyClick(&f, Qt::Key_Escape);
        });
    }

    // Tahoma 8 throughout; bold only the two group captions, the kind list,
    // the two large amounts with their captions and the status chosen (the
    // margin and the sale day are plain); the caption ends in the program's
    // version.
    void wyglad() {
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        Otworz(0, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            QCOMPARE(f.windowTitle(), QString::fromUtf8("Kredana - Sprzedaż częściowa - Przedmiot v") +
                                          QString::fromUtf8(kWersjaProgramu));
            QList<QWidget*> kontrolki{&f};
            for (QWidget* w : f.findChildren<QWidget*>()) {
                if (w->window() == &f && !f.MyComboBoxRodzajPrzedmiotu->isAncestorOf(w)) {
                    kontrolki << w;
                }
            }
            for (QWidget* w : std::initializer_list<QWidget*>{f.LabelMarzaBrutto, f.LabelVAT,
                                                              f.LabelMarzaNetto, f.LabelDataSprzedazy}) {
                QVERIFY(kontrolki.contains(w));
            }
            for (QWidget* w : kontrolki) {
                const QWidget* r = w->parentWidget();
                const bool kwota = r == f.PanelKwotaNabycia || r == f.PanelKwotaSprzedazy;
                const bool pogrubiona = qobject_cast<QGroupBox*>(w) != nullptr ||
                                        w == f.MyComboBoxRodzajPrzedmiotu || kwota ||
                                        w == f.RadioButtonStatus[0]; // the status chosen
                const QString opis = QString("%1 \"%2\" at %3,%4")
                                         .arg(w->metaObject()->className(), w->property("text").toString())
                                         .arg(w->x())
                                         .arg(w->y());
                QCOMPARE(w->font().family(), QString("Tahoma"));
                // 8 points: the 11 pixels they make at the forms' 96 dpi.
                if (!kwota) {
                    QCOMPARE(QFontInfo(w->font()).pixelSize(), 11);
                }
                QVERIFY2(w->font().bold() == pogrubiona, qPrintable(opis));
            }
            testy::ZapiszZrzut(&f, "sprzedaz-czesciowa-przedmiot-wyglad");
            QTest::keyClick(&f, Qt::Key_Escape);
        });
    }

    // The fineness shows its bare number while it is edited and nothing for
    // a 0: a 0 left in it is emptied on the way back in, a number typed with
    // a leading 0 comes back as the number; leaving keeps what was typed.
    void proba() {
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        Otworz(0, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            const std::pair<const char*, const char*> przypadki[] = {{"0", ""}, {"0585", "585"}};
            for (const auto& [wpisane, poWejsciu] : przypadki) {
                f.EditProba->setFocus();
                QTRY_VERIFY(f.EditProba->hasFocus());
                f.EditProba->clear();
                QTest::keyClicks(f.EditProba, wpisane);
                QTest::keyClick(f.EditProba, Qt::Key_Up);
                QVERIFY(f.EditMasa->hasFocus());
                QCOMPARE(f.EditProba->text(), QString(wpisane));
                QTest::keyClick(f.EditMasa, Qt::Key_Down);
                QVERIFY(f.EditProba->hasFocus());
                QCOMPARE(f.EditProba->text(), QString(poWejsciu));
                QCOMPARE(f.EditProba->cursorPosition(), f.EditProba->text().size());
            }
            QTest::keyClick(&f, Qt::Key_Escape);
        });
    }

    // A refusal keeps the window open and writes nothing; ESC then leaves.
    void odmowa() {
        const std::int32_t id = Umowa();
        QVERIFY(id > 0);
        const bool zapisano = Otworz(0, id, [&](TSprzedazCzesciowaPrzedmiotForm& f) {
            QTest::keyClicks(f.EditPrzedmiot, "Kolia");
            skrypt::DodajOdpowiedz("Kwota nabycia jest nieprawidłowa.", Odpowiedz::Ok);
            QTest::keyClick(&f, Qt::Key_F2);
            QVERIFY(f.EditKwotaNabycia->hasFocus());
            QVERIFY(f.isVisible());
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        QVERIFY(!zapisano);
        QCOMPARE(L("SELECT COUNT(*) FROM SprzedazCzesciowa WHERE ID_Umowy=" + std::to_string(id)),
                 std::int64_t{0});
    }
};

KREDANA_TEST_QT(TestSprzedazCzesciowaPrzedmiot);

#include "TestSprzedazCzesciowaPrzedmiot.moc"
