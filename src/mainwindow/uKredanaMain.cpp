#include "mainwindow/uKredanaMain.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/StartBazy.h"
#include "core/Wersja.h"
#include "core/ZaladowanieBazy.h"
#include "core/KopiaBazy.h"
#include "core/ui/KopiaBazyDanych.h"
#include "mainwindow/IloscUmow.h"
#include "platform/Klawisze.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace kredana {

TKredanaMainForm::TKredanaMainForm(TBaza& baza_, platforma::TJedynaInstancja& instancja_, QWidget* rodzic)
    : QMainWindow(rodzic), baza(baza_), instancja(instancja_) {
    setObjectName("TKredanaMainForm");
    setWindowTitle(kTytulAplikacji);
    resize(1024, 700);
    auto* srodek = new QWidget(this);
    setCentralWidget(srodek);
    auto* kopia = new QPushButton("[CTRL + K] Kopia bazy danych", srodek);
    kopia->setObjectName("ButtonKopiaBazyDanych");
    kopia->setGeometry(8, 8, 220, 28);
    connect(kopia, &QPushButton::clicked, this, &TKredanaMainForm::KopiaBazyDanych);
    platforma::PowiazKlawiszePrzyciskow(this);
    const int szerokosci[4] = {200, 200, 200, 50};
    const char* teksty[4] = {"Umowy: 0", "Otwarte: 0", "Zamknięte: 0", ""};
    for (int i = 0; i < 4; ++i) {
        panele[i] = new QLabel(QString::fromUtf8(teksty[i]), this);
        panele[i]->setFixedWidth(szerokosci[i]);
        statusBar()->addWidget(panele[i]);
    }
}

TKredanaMainForm::~TKredanaMainForm() = default;

bool TKredanaMainForm::CzyBazaDostepna() const { return baza.CzyBazaDostepna(); }

QString TKredanaMainForm::TekstPanelu(int indeks) const {
    return indeks >= 0 && indeks < 4 ? panele[indeks]->text() : QString();
}

bool TKredanaMainForm::OdswiezIloscUmow() {
    TIloscUmow ilosci;
    const bool ok = PoliczUmowy(baza, ilosci);
    panele[0]->setText("Umowy: " + QString::number(ilosci.Wszystkie));
    panele[1]->setText("Otwarte: " + QString::number(ilosci.Otwarte));
    panele[2]->setText(QString::fromUtf8("Zamknięte: ") + QString::number(ilosci.Zamkniete));
    if (!ok) {
        platforma::PokazBlad(this, kKomunikatBladOdczytu);
    }
    return ok;
}

bool TKredanaMainForm::event(QEvent* zdarzenie) {
    const bool wynik = QMainWindow::event(zdarzenie);
    if ((zdarzenie->type() == QEvent::WindowActivate || zdarzenie->type() == QEvent::Show) && !wczytano) {
        wczytano = true;
        QTimer::singleShot(0, this, [this]() { Wczytaj(); });
    }
    return wynik;
}

void TKredanaMainForm::Wczytaj() {
    if (WczytajUstawieniaLokalne(UstawieniaLokalne) == TWynikUstawien::Blad) {
        platforma::PokazBlad(this, kKomunikatBleduUstawien);
        platforma::ZakonczProgram(1);
        return;
    }
    std::string opis;
    if (!WczytajKonfiguracjePunktu(KonfiguracjaPunktu, &opis)) {
        platforma::PokazBlad(this, QString::fromStdString("Nie można odczytać pliku Kredana.ini.\r\n" + opis +
                                                          "\r\nProgram zostanie wyłączony."));
        platforma::ZakonczProgram(1);
        return;
    }
    const QDate dzis = QDate::currentDate();
    const TWynikProby wynik = ZaladujBaze(baza, NumerDnia(dzis.year(), dzis.month(), dzis.day()), [this](std::string_view tekst) {
        platforma::PokazInformacje(this, QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
    });
    if (wynik.wynik != 0) {
        if (!wynik.komunikat.empty()) {
            const bool ostrzezenie = wynik.tytul == "Ostrzeżenie";
            platforma::PokazKomunikat(this, QString::fromStdString(wynik.komunikat),
                                      ostrzezenie ? "Ostrzeżenie" : "Błąd",
                                      ostrzezenie ? platforma::Ikona::Ostrzezenie : platforma::Ikona::Blad);
        }
        platforma::ZakonczProgram(1);
        return;
    }
    if (!OdswiezIloscUmow()) {
        platforma::ZakonczProgram(1);
        return;
    }
}

void TKredanaMainForm::KopiaBazyDanych() {
    WykonajKopieBazyDanych(this, baza, UstawieniaLokalne, false);
}

void TKredanaMainForm::closeEvent(QCloseEvent* zdarzenie) {
    if (zamykanie || platforma::CzyProgramKonczy()) {
        baza.Zamknij();
        zdarzenie->accept();
        return;
    }
    const auto odpowiedz =
        platforma::ZadajPytanie(this, kPytanieOKopie, platforma::Przyciski::TakNieAnuluj);
    if (odpowiedz != platforma::Odpowiedz::Tak && odpowiedz != platforma::Odpowiedz::Nie) {
        zdarzenie->ignore();
        return;
    }
    zamykanie = true;
    baza.Zamknij();
    if (odpowiedz == platforma::Odpowiedz::Tak) {
        WykonajKopieBazyDanych(this, baza, UstawieniaLokalne, false);
    }
    zdarzenie->accept();
}

} // namespace kredana
