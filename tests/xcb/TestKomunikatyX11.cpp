#include "core/Baza.h"
#include "invoices/ui/uUstawieniaFaktur.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uKasjer.h"
#include "people/ui/uKasjerzy.h"
#include "people/ui/uKlienci.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "settings/ui/uUstawienia.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <set>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

void Nacisnij(QWidget* okno, Qt::Key kod, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier) {
    QTest::keyClick(okno->windowHandle(), kod, modyfikatory);
}

int IloscKolorow(const QImage& obraz) {
    std::set<QRgb> kolory;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            kolory.insert(obraz.pixel(x, y));
        }
    }
    return static_cast<int>(kolory.size());
}

// The box as it reaches the screen: its text label on the server holds what
// Qt draws there (the letters, not one colour), and so does the whole box.
// Then the box is answered: "Nie" where it has one, else its default button.
void SprawdzPudelko(QDialog* d, const QString& fragment, QStringList& pokazane) {
    auto* pudelko = qobject_cast<QMessageBox*>(d);
    QVERIFY2(pudelko != nullptr, d->metaObject()->className());
    QVERIFY2(pudelko->text().contains(fragment), qPrintable(pudelko->text()));
    pokazane << pudelko->text();
    auto* etykieta = pudelko->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(etykieta != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(pudelko));
    const QRect tekst(etykieta->mapTo(pudelko, QPoint(0, 0)), etykieta->size());
    QTRY_VERIFY_WITH_TIMEOUT(testy::PikseleSerwera(pudelko, tekst) ==
                                 pudelko->grab(tekst).toImage().convertToFormat(QImage::Format_RGB32),
                             5000);
    QVERIFY(IloscKolorow(testy::PikseleSerwera(pudelko, tekst)) > 2);
    QVERIFY(IloscKolorow(testy::PikseleSerwera(pudelko, pudelko->rect())) > 2);
    QAbstractButton* odpowiedz = nullptr;
    for (QAbstractButton* b : pudelko->buttons()) {
        if (b->text() == "Nie") {
            odpowiedz = b;
        }
    }
    if (odpowiedz == nullptr) {
        odpowiedz = pudelko->defaultButton();
    }
    QVERIFY(odpowiedz != nullptr);
    odpowiedz->click();
}

// Waits for a window of the class to be shown and active, then runs krok.
std::function<void(QDialog*)> Okno(const char* klasa, std::function<void(QDialog*)> krok) {
    return [klasa, krok = std::move(krok)](QDialog* d) {
        QVERIFY2(d->inherits(klasa), d->metaObject()->className());
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::qWait(100);
        krok(d);
    };
}

} // namespace

// Message boxes reach the screen over every window: the text a box shows is
// read back from the X server while the box is open, over windows reached
// through the settings and over the client register.
class TestKomunikatyX11 : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    QStringList pokazane;

    // Real boxes, not the answer script, for the length of one function.
    void OtworzZKlawisza(Qt::Key kod, Qt::KeyboardModifiers modyfikatory,
                         const std::vector<std::function<void(QDialog*)>>& kroki) {
        for (const auto& krok : kroki) {
            platforma::OczekujOkna(krok);
        }
        skrypt::Wylacz();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));
        Nacisnij(okno, kod, modyfikatory);
        skrypt::Wlacz();
        const int pozostale = platforma::IloscOczekiwanychOkien();
        platforma::WyczyscOczekiwaneOkna();
        QCOMPARE(pozostale, 0);
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 120, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        pokazane.clear();
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // The settings window's question on closing with a change.
    void ustawienia() {
        OtworzZKlawisza(
            Qt::Key_U, Qt::ControlModifier,
            {Okno("kredana::TUstawieniaForm",
                  [](QDialog* d) {
                      auto* pole = d->findChild<QLineEdit*>("EditMinimalnaIloscDni");
                      QVERIFY(pole != nullptr);
                      pole->setFocus();
                      QTest::keyClicks(pole, "3");
                      Nacisnij(d, Qt::Key_Escape);
                  }),
             [this](QDialog* d) { SprawdzPudelko(d, platforma::kPytanieZapisacZmiany, pokazane); }});
        QCOMPARE(pokazane.size(), 1);
    }

    // The invoice settings opened from the settings: the message of a save.
    void ustawieniaFaktur() {
        OtworzZKlawisza(Qt::Key_U, Qt::ControlModifier,
                        {Okno("kredana::TUstawieniaForm",
                              [](QDialog* d) {
                                  Nacisnij(d, Qt::Key_F7);
                                  Nacisnij(d, Qt::Key_Escape);
                              }),
                         Okno("kredana::TUstawieniaFakturForm",
                              [](QDialog* d) {
                                  Nacisnij(d, Qt::Key_F2);
                                  Nacisnij(d, Qt::Key_Escape);
                              }),
                         [this](QDialog* d) { SprawdzPudelko(d, "", pokazane); }});
        QCOMPARE(pokazane.size(), 1);
    }

    // The cashier editor reached through the settings' cashier register.
    void edytorKasjera() {
        OtworzZKlawisza(
            Qt::Key_U, Qt::ControlModifier,
            {Okno("kredana::TUstawieniaForm", [](QDialog* d) { Nacisnij(d, Qt::Key_F9); }),
             Okno("kredana::TKasjerzyForm",
                  [](QDialog* d) {
                      Nacisnij(d, Qt::Key_F7);
                      Nacisnij(d, Qt::Key_Escape);
                  }),
             Okno("kredana::TKasjerForm",
                  [](QDialog* d) {
                      auto* pole = d->findChild<QLineEdit*>("EditKasjer");
                      QVERIFY(pole != nullptr);
                      pole->setFocus();
                      QTest::keyClicks(pole, "Ewa");
                      Nacisnij(d, Qt::Key_Escape);
                  }),
             [this](QDialog* d) { SprawdzPudelko(d, platforma::kPytanieZapisacZmiany, pokazane); },
             Okno("kredana::TUstawieniaForm", [](QDialog* d) { Nacisnij(d, Qt::Key_Escape); })});
        QCOMPARE(pokazane.size(), 1);
    }

    // The client register opened from the main window: a new client saved
    // without a surname.
    void rejestrKlientow() {
        OtworzZKlawisza(
            Qt::Key_F7, Qt::NoModifier,
            {Okno("kredana::TKlienciForm",
                  [](QDialog* d) {
                      Nacisnij(d, Qt::Key_F7);
                      Nacisnij(d, Qt::Key_F2);
                      Nacisnij(d, Qt::Key_Escape);
                      Nacisnij(d, Qt::Key_Escape);
                  }),
             [this](QDialog* d) { SprawdzPudelko(d, "Nazwisko nie może być puste.", pokazane); }});
        QCOMPARE(pokazane.size(), 1);
    }
};

KREDANA_TEST_QT(TestKomunikatyX11);
#include "TestKomunikatyX11.moc"
