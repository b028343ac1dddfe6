#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/KopiaBazy.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyIntEdit.h"
#include "events/ui/uObslugaUmowy.h"
#include "events/ui/uOknoZdarzenia.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// What a key must bring about.
enum class TSkutek {
    Okno,               // a window of the class named in tekst opens
    Komunikat,          // a question whose text holds tekst is asked (answered No)
    FokusNumeru,        // the number edit takes the focus, emptied
    RokWstecz,          // the year edit steps back by one
    RokNaprzod,         // the year edit steps on by one
    Kopia,              // the backup copy is made into a chosen file
    ZmianaKasjera,      // the program restarts for another cashier
    TrybAdministratora, // the administrator mode is switched over
    BezRabatu,          // the discount is cleared
};

struct TKlawisz {
    const char* nazwa;
    Qt::Key kod;
    Qt::KeyboardModifiers modyfikatory;
    TSkutek skutek;
    const char* tekst = "";
};

constexpr Qt::KeyboardModifiers kBez = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// Every CTRL, ALT and function key of the main window.
const std::vector<TKlawisz> kKlawiszeOknaGlownego = {
    {"F1", Qt::Key_F1, kBez, TSkutek::FokusNumeru},
    {"F3", Qt::Key_F3, kBez, TSkutek::Komunikat, kPytanieWydrukUmowy},
    {"F4", Qt::Key_F4, kBez, TSkutek::Okno, "kredana::TKalkulatorForm"},
    {"F5", Qt::Key_F5, kBez, TSkutek::Okno, "kredana::TObslugaUmowyForm"},
    {"F6", Qt::Key_F6, kBez, TSkutek::Okno, "kredana::TNowaUmowaForm"},
    {"F7", Qt::Key_F7, kBez, TSkutek::Okno, "kredana::TKlienciForm"},
    {"F8", Qt::Key_F8, kBez, TSkutek::RokWstecz},
    {"F9", Qt::Key_F9, kBez, TSkutek::RokNaprzod},
    {"F10", Qt::Key_F10, kBez, TSkutek::Komunikat, "Czy wydrukować historię umowy ?"},
    {"F12", Qt::Key_F12, kBez, TSkutek::Okno, "kredana::TBilansForm"},
    {"CTRL+F3", Qt::Key_F3, kCtrl, TSkutek::Komunikat, "Czy wydrukować dowód sprzedaży VAT-Marża ?"},
    {"CTRL+F", Qt::Key_F, kCtrl, TSkutek::Okno, "kredana::TFaktura"},
    {"CTRL+I", Qt::Key_I, kCtrl, TSkutek::Okno, "kredana::TUmowyKlientaWyborForm"},
    {"CTRL+K", Qt::Key_K, kCtrl, TSkutek::Kopia},
    {"CTRL+R", Qt::Key_R, kCtrl, TSkutek::Okno, "kredana::TRaportRodzajForm"},
    {"CTRL+S", Qt::Key_S, kCtrl, TSkutek::Okno, "kredana::TSzukanieUmowForm"},
    {"CTRL+U", Qt::Key_U, kCtrl, TSkutek::Okno, "kredana::TUstawieniaForm"},
    {"CTRL+W", Qt::Key_W, kCtrl, TSkutek::ZmianaKasjera},
    {"CTRL+ALT+H", Qt::Key_H, kCtrl | Qt::AltModifier, TSkutek::TrybAdministratora},
};

// The keys of the event windows' common frame; F1 and F5 belong to the
// windows with a payment, CTRL+D to those that may be dated back.
const TKlawisz kF1 = {"F1", Qt::Key_F1, kBez, TSkutek::Okno, "kredana::TZmianaOprocentowaniaForm"};
const TKlawisz kF5 = {"F5", Qt::Key_F5, kBez, TSkutek::BezRabatu};
const TKlawisz kF10 = {"F10", Qt::Key_F10, kBez, TSkutek::Komunikat, "Czy wydrukować historię umowy ?"};
const TKlawisz kCtrlF3 = {"CTRL+F3", Qt::Key_F3, kCtrl, TSkutek::Komunikat, "Czy wydrukować "};
const TKlawisz kCtrlD = {"CTRL+D", Qt::Key_D, kCtrl, TSkutek::Okno, "kredana::TDataForm"};

// A key as the X11 platform hands it over: to the window, whose focused
// field is asked first whether it claims the key for itself.
void Nacisnij(QWidget* okno, Qt::Key kod, Qt::KeyboardModifiers modyfikatory = kBez) {
    QTest::keyClick(okno->windowHandle(), kod, modyfikatory);
}

// Every field of a window that can hold the focus now.
QList<QWidget*> Pola(QWidget* okno) {
    QList<QWidget*> pola;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() == okno && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() &&
            w->isVisible() && w->focusProxy() == nullptr) {
            pola << w;
        }
    }
    return pola;
}

QString Nazwa(const QWidget* pole) {
    return pole->objectName().isEmpty() ? QString(pole->metaObject()->className()) : pole->objectName();
}

// The windows a key opens, in order: each is closed as soon as it is shown.
QStringList OknaPoKlawiszu(const std::function<void()>& nacisniecie) {
    QStringList okna;
    for (int i = 0; i < 3; ++i) {
        platforma::OczekujOkna([&okna](QDialog* d) {
            okna << d->metaObject()->className();
            d->reject();
        });
    }
    nacisniecie();
    platforma::WyczyscOczekiwaneOkna();
    return okna;
}

} // namespace

// The program's keys on the real X11 platform. There a focused line edit
// claims Ctrl+U, Ctrl+K, Ctrl+D, Ctrl+E and more for its own editing, which
// the offscreen platform of the other tests never does. Every CTRL, ALT and
// function key of the main window, the contract service window and the event
// windows is pressed with the focus in every field of its window that can hold
// it, and must bring about its window or effect. Each function reports every
// (key, field) that failed.
class TestKlawiszeX11 : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    std::unique_ptr<testy::TSinkTestowy> sink;
    int uruchomienia = 0;
    int kopie = 0;

    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

    // The newest VAT-margin sale: its contract is shown with the sale
    // selected, so that every key of the main window has something to do.
    struct TSprzedaz {
        std::int32_t ID_Zdarzenia = 0;
        int Numer = 0;
        int Rok = 0;
    };
    TSprzedaz Sprzedaz() {
        const std::string warunek =
            " FROM ZdarzeniaUmowy WHERE RodzajZdarzenia=" +
            std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza)) +
            " ORDER BY ID_Zdarzenia DESC LIMIT 1";
        return {static_cast<std::int32_t>(L("SELECT ID_Zdarzenia" + warunek)),
                static_cast<int>(L("SELECT UmowyNumer" + warunek)),
                static_cast<int>(L("SELECT UmowyRok" + warunek))};
    }
    bool PokazSprzedaz(const TSprzedaz& s) {
        if (okno->BiezacaUmowa.Numer == s.Numer && okno->Panel()->WybraneZdarzenie() == s.ID_Zdarzenia) {
            return true;
        }
        QTest::keyClick(okno, Qt::Key_F1);
        okno->EditRok()->setText(QString::number(s.Rok));
        QTest::keyClicks(okno->EditNumer(), QString::number(s.Numer));
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        for (std::size_t i = 0; i < okno->ListaZdarzen.size(); ++i) {
            if (okno->ListaZdarzen[i].ID_Zdarzenia == s.ID_Zdarzenia) {
                siatka->WybierzWiersz(static_cast<int>(i));
            }
        }
        return okno->Panel()->WybraneZdarzenie() == s.ID_Zdarzenia;
    }

    // Presses one key in a window with the focus in one field; empty when
    // the key did what it must, else what happened instead.
    QString Sprawdz(QWidget* w, QWidget* pole, const TKlawisz& k) {
        if (!QTest::qWaitFor([w] { return w->isActiveWindow(); }, 2000)) {
            return "okno nieaktywne";
        }
        pole->setFocus(Qt::OtherFocusReason);
        if (!QTest::qWaitFor([pole] { return pole->hasFocus(); }, 2000)) {
            return "pole nie przyjęło fokusu";
        }
        const int bledySkryptu = static_cast<int>(skrypt::Bledy().size());
        int rok = okno->EditRok()->text().toInt();
        const bool tryb = okno->Kontekst().TrybAdministratora;
        const int uruchomieniaPrzed = uruchomienia;
        auto* zdarzenia = qobject_cast<TOknoZdarzeniaForm*>(w);
        switch (k.skutek) {
        case TSkutek::Komunikat:
            skrypt::DodajOdpowiedz(QString::fromUtf8(k.tekst), platforma::Odpowiedz::Nie);
            break;
        case TSkutek::Kopia: {
            const auto plik = stanowisko.Oddzial().Folder() / "Backup" /
                              ("Kopia" + std::to_string(++kopie) + "_Kredana.dpl");
            skrypt::DodajPlik(QString::fromStdString(plik.string()));
            skrypt::DodajOdpowiedz(kKomunikatKopiaWykonana);
            break;
        }
        case TSkutek::ZmianaKasjera:
            // As with cashier login on and nobody logged in: no question.
            okno->findChild<QPushButton*>("SpeedButtonWylogujKasjera")->setEnabled(true);
            okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 0;
            break;
        case TSkutek::BezRabatu:
            zdarzenia->EditRabat->UstawWartosc(500);
            break;
        default:
            break;
        }
        const QStringList okna = OknaPoKlawiszu([&] { Nacisnij(w, k.kod, k.modyfikatory); });
        QString blad;
        switch (k.skutek) {
        case TSkutek::Okno:
            if (!okna.value(0).startsWith(QString::fromUtf8(k.tekst))) {
                blad = "otwarto [" + okna.join(", ") + "]";
            }
            break;
        case TSkutek::Komunikat:
        case TSkutek::Kopia:
            if (skrypt::IloscPozostalych() != 0) {
                blad = "bez komunikatu";
            }
            break;
        case TSkutek::FokusNumeru:
            if (!okno->EditNumer()->hasFocus() || !okno->EditNumer()->text().isEmpty()) {
                blad = "numer bez fokusu lub niepusty";
            }
            break;
        case TSkutek::RokWstecz:
        case TSkutek::RokNaprzod:
            rok += k.skutek == TSkutek::RokWstecz ? -1 : 1;
            if (okno->EditRok()->text() != QString::number(rok)) {
                blad = "rok " + okno->EditRok()->text();
            }
            break;
        case TSkutek::ZmianaKasjera:
            platforma::ZresetujZakonczenie();
            if (uruchomienia != uruchomieniaPrzed + 1) {
                blad = "bez ponownego uruchomienia";
            }
            break;
        case TSkutek::TrybAdministratora:
            if (okno->Kontekst().TrybAdministratora == tryb) {
                blad = "tryb bez zmiany";
            }
            break;
        case TSkutek::BezRabatu:
            if (!zdarzenia->EditRabat->text().startsWith("0,00")) {
                blad = "rabat " + zdarzenia->EditRabat->text();
            }
            break;
        }
        if (k.skutek != TSkutek::Okno && !okna.isEmpty()) {
            blad += " otwarto [" + okna.join(", ") + "]";
        }
        if (skrypt::Bledy().size() > bledySkryptu) {
            blad += " " + skrypt::Bledy().mid(bledySkryptu).join("; ");
        }
        if (!blad.isEmpty()) {
            // A failed case leaves nothing queued for the next one.
            skrypt::Wylacz();
            skrypt::Wlacz();
        }
        return blad;
    }

    // The event window opened from the main window's F5 through the service
    // window, by keys alone; its keys are checked from every field.
    void OknoZdarzenia(TOperacjaObslugi operacja, const char* klasa, const std::vector<TKlawisz>& klawisze) {
        const std::string dzis = std::to_string(okno->Kontekst().Zegar.Dzisiaj());
        const auto id = static_cast<std::int32_t>(
            L("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND TypUmowy=" +
              std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
              " AND SprzedazCzesciowa=0 AND Wystawa=0 AND Aukcja=0 AND MAX(DataZwrotu, DataOdroczenia)>=" +
              dzis + " AND (SELECT COUNT(*) FROM ZdarzeniaUmowy z WHERE z.ID_Umowy=u.ID_Umowy)>=2"));
        QVERIFY(id > 0);
        QVERIFY(testy::PokazUmowe(*okno, baza, id));
        QStringList bledy;
        bool otwarte = false;
        platforma::OczekujOkna([&](QDialog* o) {
            auto* obsluga = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(obsluga != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(obsluga->Stan().Umowa.ID_Umowy == id);
            platforma::OczekujOkna([&](QDialog* z) {
                auto* f = qobject_cast<TOknoZdarzeniaForm*>(z);
                QVERIFY2(z->inherits(klasa), z->metaObject()->className());
                QVERIFY(QTest::qWaitForWindowActive(z));
                QTRY_VERIFY(f->DrawGridZdarzenia->isEnabled());
                otwarte = true;
                if (!f->CheckBoxKomentarz->isChecked()) {
                    f->CheckBoxKomentarz->click();
                }
                testy::ZapiszZrzut(z, QString("klawisze-x11-") + klasa);
                const QList<QWidget*> pola = Pola(z);
                for (const TKlawisz& k : klawisze) {
                    for (QWidget* pole : pola) {
                        const QString blad = Sprawdz(z, pole, k);
                        if (!blad.isEmpty()) {
                            bledy << QString(k.nazwa) + " z " + Nazwa(pole) + ": " + blad;
                        }
                    }
                }
                Nacisnij(z, Qt::Key_Escape);
                if (z->isVisible()) {
                    z->reject();
                }
            });
            // The choice is taken by keys: Space on it, then Enter.
            obsluga->Wybor(operacja)->setFocus();
            Nacisnij(o, Qt::Key_Space);
            Nacisnij(o, Qt::Key_Return);
            QTRY_VERIFY(o->isActiveWindow());
            Nacisnij(o, Qt::Key_Escape);
        });
        okno->EditNumer()->setFocus();
        Nacisnij(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QVERIFY(otwarte);
        QVERIFY2(bledy.isEmpty(), qPrintable("\n" + bledy.join("\n")));
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 120, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        sink = std::make_unique<testy::TSinkTestowy>();
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        okno->UruchomPonownie = [this] { return ++uruchomienia > 0; };
        okno->CzySaDrukarki = [] { return true; };
    }
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
        sink.reset();
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // Every key of the main window from its number and year edits, the
    // comment edit and the grids, on a shown contract with a sale selected.
    void oknoGlowne() {
        const TSprzedaz sprzedaz = Sprzedaz();
        QVERIFY(sprzedaz.ID_Zdarzenia > 0);
        QVERIFY(PokazSprzedaz(sprzedaz));
        if (!okno->Panel()->CheckBoxKomentarz()->isChecked()) {
            okno->Panel()->CheckBoxKomentarz()->click();
        }
        const QList<QWidget*> pola = Pola(okno);
        QVERIFY(pola.contains(okno->EditNumer()));
        QVERIFY(pola.contains(okno->Panel()->EditKomentarzOpis()));
        QStringList bledy;
        for (const TKlawisz& k : kKlawiszeOknaGlownego) {
            for (QWidget* pole : pola) {
                if (!PokazSprzedaz(sprzedaz)) {
                    bledy << QString(k.nazwa) + ": umowa nie wróciła";
                    continue;
                }
                const QString blad = Sprawdz(okno, pole, k);
                if (!blad.isEmpty()) {
                    bledy << QString(k.nazwa) + " z " + Nazwa(pole) + ": " + blad;
                }
            }
        }
        okno->Kontekst().TrybAdministratora = false;
        testy::ZapiszZrzut(okno, "klawisze-x11-okno-glowne");
        QVERIFY2(bledy.isEmpty(), qPrintable("\n" + bledy.join("\n")));
    }

    void odbior() {
        OknoZdarzenia(TOperacjaObslugi::OdbiorOdkup, "kredana::TOdbiorForm",
                      {kF1, kF5, kF10, kCtrlF3, kCtrlD});
    }
    void przedluzenie() {
        OknoZdarzenia(TOperacjaObslugi::Przedluzenie, "kredana::TPrzedluzenieForm",
                      {kF1, kF5, kF10, kCtrlF3, kCtrlD});
    }
    void odroczenie() {
        OknoZdarzenia(TOperacjaObslugi::Odroczenie, "kredana::TOdroczenieForm", {kF10, kCtrlF3, kCtrlD});
    }
    void splataOplat() {
        OknoZdarzenia(TOperacjaObslugi::OdbiorCzesciowy, "kredana::TOdbiorCzesciowyForm",
                      {kF1, kF5, kF10, kCtrlF3});
    }
};

KREDANA_TEST_QT(TestKlawiszeX11);
#include "TestKlawiszeX11.moc"
