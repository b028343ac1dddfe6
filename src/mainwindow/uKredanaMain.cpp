/*
 * Main window of the contract program: two browse edits pick a contract by number and year, a
 * button group runs the operations, a contract panel shows the contract and its events, and four
 * status-bar labels show contract counts. The first show or activation schedules Wczytaj, which
 * loads local settings, the site configuration, the database, the cashier and the client data in
 * order; any failure ends the program. The window's state is shared through BiezacaUmowa,
 * ListaZdarzen and three selection fields (ZaznaczOstatnieZdarzenie, ZdarzenieDoZaznaczenia,
 * GornyWierszZdarzen); handlers set these, then call PokazUmowe, which reads them. Most operations
 * first run KrokiWspolne, and the helpers' result codes follow one scheme: -1 has ended the
 * program, -2 means no database.
 */
#include "mainwindow/uKredanaMain.h"

#include "cash/ui/UslugiBilansu.h"
#include "cash/ui/uBilansDzien.h"
#include "contracts/IloscUmow.h"
#include "contracts/KomentarzUmowy.h"
#include "contracts/ui/OtwarcieNowejUmowy.h"
#include "contracts/ui/SiatkaZdarzen.h"
#include "contracts/ui/uKalkulator.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KopiaBazy.h"
#include "core/StartBazy.h"
#include "core/Wersja.h"
#include "core/ZaladowanieBazy.h"
#include "core/ui/KopiaBazyDanych.h"
#include "core/ui/MyIntEdit.h"
#include "core/ui/Nawigacja.h"
#include "events/EdycjaZdarzen.h"
#include "events/ui/EdycjaZdarzen.h"
#include "invoices/ui/WykonajFakture.h"
#include "mainwindow/NumeracjaUmow.h"
#include "mainwindow/OknoGlowneDane.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uUmowa.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKlienci.h"
#include "people/ui/uKlientZnajdz.h"
#include "platform/JedynaInstancja.h"
#include "platform/Klawisze.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Restart.h"
#include "platform/Wysrodkowanie.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/DrukarkaFiskalnaQt.h"
#include "printing/ui/WydrukUmowy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

namespace kredana {

namespace {

// Converts a std::string to QString, reading its bytes as UTF-8, as QString::fromStdString does.
QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// The grey circle beside the browse edits while the administrator mode is on.
class TZnacznikTrybu : public QWidget {
public:
    // Placed at a fixed spot in the browse group's coordinates, as a 20 by 20 pixel square.
    explicit TZnacznikTrybu(QWidget* rodzic) : QWidget(rodzic) { setGeometry(160, 16, 20, 20); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::gray);
        p.setPen(Qt::gray);
        // Shrinking the 20 by 20 rect by one pixel on each side draws an 18 by 18 circle, so the
        // antialiased edge stays inside the widget.
        p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

// The order matters: the controls must exist before the application-wide event filter is
// installed, because eventFilter reads both browse edits on every wheel event.
TKredanaMainForm::TKredanaMainForm(TBaza& baza_, platforma::TJedynaInstancja& instancja_, QWidget* rodzic)
    : QMainWindow(rodzic), kontekst(baza_), baza(baza_), instancja(instancja_) {
    setObjectName("TKredanaMainForm");
    setWindowTitle(kTytulAplikacji);
    WyczyscUmowe(BiezacaUmowa);
    // WylogujKasjera calls this hook before ending the program.
    UruchomPonownie = [this]() { return platforma::UruchomNowaInstancje(instancja); };
    // PrzelaczTrybAdministratora treats an empty hook as a refused password.
    ZapytajOHasloGlowne = [this]() { return SprawdzHasloGlowne(this, kontekst); };
    UtworzKontrolki();
    // Installed on qApp, not on this window, so wheel events reach eventFilter from every widget,
    // including the grids.
    qApp->installEventFilter(this);
    drukarkaFiskalna =
        std::make_unique<TDrukarkaFiskalnaQt>(this, kontekst.UstawieniaLokalne, kontekst.Konfiguracja);
    // The context keeps a raw pointer into the printer owned by drukarkaFiskalna, so it is valid
    // only while this form lives.
    kontekst.DrukarkaFiskalna = &drukarkaFiskalna->Lacze();

    // New contracts: the client register and the client search open the
    // new-contract window for the chosen client through this hook.
    OtworzNowaUmowe = [this](QWidget* okno, std::int32_t ID_Klienta) {
        // Callers get only whether the contract was saved, not its id.
        return OtworzOknoNowejUmowy(okno, kontekst, ID_Klienta).UmowaZapisana;
    };
}

TKredanaMainForm::~TKredanaMainForm() = default;

// Takes ownership, and the context borrows the pointer; it stays valid until another navigation
// replaces it.
void TKredanaMainForm::UstawNawigacje(std::unique_ptr<TNawigacja> nawigacja) {
    wlasnaNawigacja = std::move(nawigacja);
    kontekst.Nawigacja = wlasnaNawigacja.get();
}

// Borrows: the caller must keep the navigation alive for as long as the context uses it.
void TKredanaMainForm::UstawNawigacje(TNawigacja& nawigacja) {
    kontekst.Nawigacja = &nawigacja;
}

// Builds every widget with fixed geometry. The only layout is the grid of operation buttons: three
// rows of four, placed by (row, column).
void TKredanaMainForm::UtworzKontrolki() {
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);
    auto* srodek = new QWidget(this);
    setCentralWidget(srodek);

    GroupBoxPrzegladaj = new QGroupBox(QString::fromUtf8("  Przeglądanie umów  "), srodek);
    GroupBoxPrzegladaj->setObjectName("GroupBoxPrzegladaj");
    GroupBoxPrzegladaj->setGeometry(8, 4, 262, 80);
    auto* etykietaNumer = new QLabel("[F1] Numer:", GroupBoxPrzegladaj);
    etykietaNumer->setGeometry(8, 22, 100, 18);
    auto* ukosnik = new QLabel("/", GroupBoxPrzegladaj);
    ukosnik->setGeometry(100, 46, 12, 20);
    auto* etykietaRok = new QLabel("Rok:", GroupBoxPrzegladaj);
    etykietaRok->setGeometry(120, 22, 40, 18);
    MyIntEditNumer = new TMyIntEdit(GroupBoxPrzegladaj, "MyIntEditNumer", true, false, true, 1, 999999, 6, 11,
                                    24, 8, 44, 81, 0);
    MyIntEditRok = new TMyIntEdit(GroupBoxPrzegladaj, "MyIntEditRok", false, true, true, 1000, 9999, 4, 11,
                                  24, 120, 44, 65, 1);
    // The year edit gets the current year from the program clock, not from the system date.
    MyIntEditRok->BiezacyRok = [this] { return kontekst.Zegar.BiezacyRok(); };
    // A text change in either edit reloads the contract. ZmianaNumeruRoku ignores these changes
    // until Wczytano is set.
    connect(MyIntEditNumer, &QLineEdit::textChanged, this, [this]() { ZmianaNumeruRoku(); });
    connect(MyIntEditRok, &QLineEdit::textChanged, this, [this]() { ZmianaNumeruRoku(); });
    // Disabled until Wczytaj has loaded the database, so nothing can be browsed before then.
    GroupBoxPrzegladaj->setEnabled(false);

    GroupBoxOperacje = new QGroupBox(QString::fromUtf8("  Operacje  "), srodek);
    GroupBoxOperacje->setObjectName("GroupBoxOperacje");
    // Three rows of buttons reach below the browse group; the contract panel
    // starts under them, so the state line above the events is not covered.
    GroupBoxOperacje->setGeometry(278, 4, 723, 104);
    auto* uklad = new QGridLayout(GroupBoxOperacje);
    // The group box already keeps its caption's height above the layout.
    uklad->setContentsMargins(8, 2, 8, 6);
    uklad->setVerticalSpacing(2);
    auto* drukuj = new QPushButton("[F3] Drukuj", GroupBoxOperacje);
    drukuj->setObjectName("SpeedButtonDrukuj");
    connect(drukuj, &QPushButton::clicked, this, &TKredanaMainForm::DrukujUmowe);
    auto* podobna = new QPushButton("[F6] Podobna umowa", GroupBoxOperacje);
    podobna->setObjectName("SpeedButtonPodobnaUmowa");
    connect(podobna, &QPushButton::clicked, this, &TKredanaMainForm::PodobnaUmowa);
    auto* klienci = new QPushButton("[F7] Nowa umowa / Klienci", GroupBoxOperacje);
    klienci->setObjectName("SpeedButtonNowaUmowaKlienci");
    connect(klienci, &QPushButton::clicked, this, &TKredanaMainForm::NowaUmowaKlienci);
    SpeedButtonNowaUmowaKlienci = klienci;
    auto* kopia = new QPushButton("[CTRL + K] Kopia bazy danych", GroupBoxOperacje);
    kopia->setObjectName("SpeedButtonKopiaBazyDanych");
    connect(kopia, &QPushButton::clicked, this, &TKredanaMainForm::KopiaBazyDanych);
    SpeedButtonWylogujKasjera =
        new QPushButton(QString::fromUtf8("[CTRL + W] Zmień kasjera"), GroupBoxOperacje);
    SpeedButtonWylogujKasjera->setObjectName("SpeedButtonWylogujKasjera");
    SpeedButtonWylogujKasjera->setEnabled(false);
    connect(SpeedButtonWylogujKasjera, &QPushButton::clicked, this, &TKredanaMainForm::WylogujKasjera);
    uklad->addWidget(drukuj, 0, 0);
    uklad->addWidget(podobna, 0, 1);
    uklad->addWidget(klienci, 0, 2);
    uklad->addWidget(kopia, 1, 0);
    uklad->addWidget(SpeedButtonWylogujKasjera, 1, 1);
    auto* obsluga = new QPushButton(QString::fromUtf8("[F5] Obsługa umowy"), GroupBoxOperacje);
    obsluga->setObjectName("SpeedButtonObslugaUmowy");
    connect(obsluga, &QPushButton::clicked, this, &TKredanaMainForm::SpeedButtonObslugaUmowyClick);
    uklad->addWidget(obsluga, 1, 2);
    auto* kasa = new QPushButton("[F12] Kasa", GroupBoxOperacje);
    kasa->setObjectName("SpeedButtonKasa");
    connect(kasa, &QPushButton::clicked, this, &TKredanaMainForm::Kasa);
    uklad->addWidget(kasa, 0, 3);
    auto* oblicz = new QPushButton("[F4] Oblicz", GroupBoxOperacje);
    oblicz->setObjectName("SpeedButtonOblicz");
    connect(oblicz, &QPushButton::clicked, this, &TKredanaMainForm::Oblicz);
    uklad->addWidget(oblicz, 1, 3);
    auto* umowyKlienta =
        new QPushButton(QString::fromUtf8("[CTRL + I] Pokaż umowy klienta"), GroupBoxOperacje);
    umowyKlienta->setObjectName("SpeedButtonPokazUmowyKlienta");
    connect(umowyKlienta, &QPushButton::clicked, this, &TKredanaMainForm::PokazUmowyKlienta);
    uklad->addWidget(umowyKlienta, 2, 0);
    auto* szukanie = new QPushButton("[CTRL + S] Szukanie", GroupBoxOperacje);
    szukanie->setObjectName("SpeedButtonSzukanie");
    connect(szukanie, &QPushButton::clicked, this, &TKredanaMainForm::SzukanieUmow);
    uklad->addWidget(szukanie, 2, 1);
    auto* raporty = new QPushButton("[CTRL + R] Raporty", GroupBoxOperacje);
    raporty->setObjectName("SpeedButtonRaporty");
    connect(raporty, &QPushButton::clicked, this, &TKredanaMainForm::Raporty);
    uklad->addWidget(raporty, 2, 2);
    SpeedButtonUstawienia = new QPushButton("Ustawienia", GroupBoxOperacje);
    SpeedButtonUstawienia->setObjectName("SpeedButtonUstawienia");
    connect(SpeedButtonUstawienia, &QPushButton::clicked, this, &TKredanaMainForm::Ustawienia);
    uklad->addWidget(SpeedButtonUstawienia, 2, 3);
    // With NoFocus, clicking a button leaves keyboard focus where it was, for example in a browse
    // edit, which the wheel handling in eventFilter relies on.
    for (auto* p : GroupBoxOperacje->findChildren<QPushButton*>()) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setFixedHeight(24);
    }

    // The top of the operations group is 4, its height is 104, and the panel at 110 starts just
    // below the group's bottom edge at 108.
    panel = new TPanelUmowy(TUkladPanelu::Glowny, srodek);
    panel->move(8, 110);
    panel->UdostepnijWydrukPotwierdzenia(kontekst);
    panel->UdostepnijWydrukHistorii(kontekst);
    // The invoice runs the common first steps too: the calculator's hand-over
    // cleared and a typed comment saved before the invoice opens.
    panel->UdostepnijFakture(kontekst, [this] { return KrokiWspolne(true); });
    UtworzMenuZdarzen();

    // Four status-bar labels. OdswiezIloscUmow keeps the first three up to date; the fourth starts
    // empty.
    const int szerokosci[4] = {200, 200, 200, 50};
    const char* teksty[4] = {"Umowy: 0", "Otwarte: 0", "Zamknięte: 0", ""};
    for (int i = 0; i < 4; ++i) {
        panele[i] = new QLabel(QString::fromUtf8(teksty[i]), this);
        panele[i]->setFixedWidth(szerokosci[i]);
        statusBar()->addWidget(panele[i]);
    }
    // The height is fixed at 673 plus whatever height the status bar asks for, so the central area
    // keeps the same size under any style.
    setFixedSize(1009, 673 + statusBar()->sizeHint().height());
    platforma::UstawOknoGlowne(this);
    platforma::WysrodkujNaObszarzeRoboczym(this);

    platforma::PowiazKlawiszePrzyciskow(this);
    // F1, F8, F9, ESC and CTRL+ALT+H have no button, so they are bound one by one; F8 and F9 step
    // the year down and up.
    platforma::DodajKlawisz(this, "[F1]", [this]() { F1(); });
    platforma::DodajKlawisz(this, "[F8]", [this]() { ZmienRok(-1); });
    platforma::DodajKlawisz(this, "[F9]", [this]() { ZmienRok(1); });
    platforma::DodajKlawisz(this, "[ESC]", [this]() { Esc(); });
    platforma::DodajKlawisz(this, "[CTRL + ALT + H]", [this]() { PrzelaczTrybAdministratora(); });
    // The settings button names no key, so its key is bound here.
    platforma::DodajKlawisz(this, "[CTRL + U]", [this]() { SpeedButtonUstawienia->click(); });
}

bool TKredanaMainForm::CzyBazaDostepna() const {
    return baza.CzyBazaDostepna();
}

// Returns an empty string for any index outside 0..3 instead of indexing past the array.
QString TKredanaMainForm::TekstPanelu(int indeks) const {
    return indeks >= 0 && indeks < 4 ? panele[indeks]->text() : QString();
}

int TKredanaMainForm::Dzis() const {
    return kontekst.Zegar.Dzisiaj();
}

// Shows the message only when it is non-empty and ends the program with code 1. It always returns
// false, so bool methods can end with "return Zakoncz(...)".
bool TKredanaMainForm::Zakoncz(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
    return false;
}

// The labels are written even when counting fails. The error text then depends on whether the
// connection reports the database as damaged or the read simply failed.
bool TKredanaMainForm::OdswiezIloscUmow() {
    TIloscUmow ilosci;
    const bool ok = PoliczUmowy(baza, ilosci);
    panele[0]->setText("Umowy: " + QString::number(ilosci.Wszystkie));
    panele[1]->setText("Otwarte: " + QString::number(ilosci.Otwarte));
    panele[2]->setText(QString::fromUtf8("Zamknięte: ") + QString::number(ilosci.Zamkniete));
    if (!ok) {
        platforma::PokazBlad(this, baza.Polaczenie.CzyUszkodzona() ? kKomunikatBazaUszkodzona
                                                                   : kKomunikatBladOdczytu);
    }
    return ok;
}

// The base class handles the event first. The first Show or WindowActivate clears
// PierwszaAktywacja and defers Wczytaj through a zero-delay timer, so loading, with its message
// boxes, runs after this event has been handled and runs only once.
bool TKredanaMainForm::event(QEvent* zdarzenie) {
    const bool wynik = QMainWindow::event(zdarzenie);
    if ((zdarzenie->type() == QEvent::WindowActivate || zdarzenie->type() == QEvent::Show) &&
        PierwszaAktywacja) {
        PierwszaAktywacja = false;
        QTimer::singleShot(0, this, [this]() { Wczytaj(); });
    }
    return wynik;
}

// Each step needs the ones before it: settings, then configuration, then the database, then the
// counts, the title and the next number, then the cashier, the extra directives, the client data,
// and the rights. Wczytano is set only at the end, after everything has loaded.
void TKredanaMainForm::Wczytaj() {
    if (WczytajUstawieniaLokalne(kontekst.UstawieniaLokalne) == TWynikUstawien::Blad) {
        Zakoncz(kKomunikatBleduUstawien);
        return;
    }
    std::string opis;
    if (!WczytajKonfiguracjePunktu(kontekst.Konfiguracja, &opis)) {
        Zakoncz("Nie można odczytać pliku Kredana.ini.\r\n" + opis + "\r\nProgram zostanie wyłączony.");
        return;
    }
    // Information texts produced while the database loads are shown to the user straight away,
    // converted from UTF-8.
    const TWynikProby wynik = ZaladujBaze(baza, Dzis(), [this](std::string_view tekst) {
        platforma::PokazInformacje(this,
                                   QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
    });
    if (wynik.wynik != 0) {
        if (!wynik.komunikat.empty()) {
            // A "Ostrzeżenie" title gets the warning icon; any other title is shown as an error. A
            // result without message text ends the program silently.
            const bool ostrzezenie = wynik.tytul == "Ostrzeżenie";
            platforma::PokazKomunikat(this, Q(wynik.komunikat), ostrzezenie ? "Ostrzeżenie" : "Błąd",
                                      ostrzezenie ? platforma::Ikona::Ostrzezenie : platforma::Ikona::Blad);
        }
        platforma::ZakonczProgram(1);
        return;
    }

    // Browsing becomes possible only once the database has loaded, and focus goes to the number
    // edit.
    GroupBoxPrzegladaj->setEnabled(true);
    MyIntEditNumer->setFocus();

    std::string komunikat;
    if (!OdswiezIloscUmow()) {
        platforma::ZakonczProgram(1);
        return;
    }
    // These two failures return without ending the program here. When UstawNastepnyNumer has a
    // database error, it has already ended the program itself through Zakoncz.
    if (!OdswiezTytul() || !UstawNastepnyNumer()) {
        return;
    }
    bool wylogowanie = false;
    // The check also reports whether logging out is possible, and that decides whether the
    // change-cashier button is enabled.
    if (SprawdzWylogujZaloguj(baza, wylogowanie, komunikat) != 0) {
        Zakoncz(komunikat);
        return;
    }
    SpeedButtonWylogujKasjera->setEnabled(wylogowanie);
    // The || chain stops at the first failing loader, so komunikat holds that loader's message.
    if (WczytajExtraDyrektywy(baza, kontekst.Konfiguracja, kontekst.Dyrektywy, komunikat) != 0 ||
        !WczytajKlientow(baza, kontekst.Dane, komunikat) ||
        !WczytajNazwiskaImiona(baza, kontekst.Dane, komunikat) ||
        !WczytajMiasta(baza, kontekst.Konfiguracja, kontekst.Dane, komunikat)) {
        Zakoncz(komunikat);
        return;
    }
    std::string kasjer;
    if (WczytajZalogowanegoKasjera(baza, kontekst.UstawieniaLokalne, kasjer, komunikat) != 0) {
        Zakoncz(komunikat);
        return;
    }
    // The cashier's name goes into the group title only when one is logged in, that is, when the
    // name is non-empty.
    if (!kasjer.empty()) {
        GroupBoxOperacje->setTitle(Q("  Operacje - [Kasjer: " + kasjer + "]  "));
    }
    // Fills kontekst.Uprawnienia, which ZastosujRegulyEdycji reads right after.
    if (!SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, kontekst.Uprawnienia, komunikat)) {
        Zakoncz(komunikat);
        return;
    }
    ZastosujRegulyEdycji();
    // Until this point ZmianaNumeruRoku and Esc do nothing, so the text changes made while loading
    // cause no extra reloads.
    Wczytano = true;
}

// Run again after each contract load and each switch of the administrator mode, so the panel
// always matches the current rights and mode.
void TKredanaMainForm::ZastosujRegulyEdycji() {
    // The narrower form: cashier login switched off grants nothing here.
    panel->UstawEdycjeUmowy(CzyDozwoloneBezLogowania(kontekst.Uprawnienia, kontekst.TrybAdministratora,
                                                     TPrawoKasjera::EdycjaUmow));
    // The event menu level comes from the same rights and the administrator mode.
    panel->UstawPoziomMenuZdarzen(PoziomEdycjiZdarzen(kontekst.Uprawnienia, kontekst.TrybAdministratora));
}

void TKredanaMainForm::UtworzMenuZdarzen() {
    panel->UtworzMenuZdarzen(kontekst);
    connect(panel, &TPanelUmowy::WybranoZMenuZdarzen, this, &TKredanaMainForm::MenuZdarzen);
    panel->UtworzMenuUmowy();
    connect(panel, &TPanelUmowy::WybranoZMenuUmowy, this, &TKredanaMainForm::MenuUmowy);
    connect(panel, &TPanelUmowy::PokazZdarzenieZadane, this, &TKredanaMainForm::PokazZdarzenieSiatki);
    // After an invoice is saved, the reload selects the invoice's event and keeps the grid
    // scrolled to the same top row.
    connect(panel, &TPanelUmowy::FakturaZapisana, this, [this](std::int32_t ID_Zdarzenia, int gornyWiersz) {
        ZaznaczOstatnieZdarzenie = false;
        ZdarzenieDoZaznaczenia = ID_Zdarzenia;
        GornyWierszZdarzen = gornyWiersz;
        PokazUmowe();
    });
}

// Handles event-menu choices. Nothing happens without a database, without events, or when no event
// is selected (id 0 or less). Each branch sets the selection fields that PokazUmowe will use. A
// result of -1 ends the program, 1 reloads, and any other result leaves the view as it is.
void TKredanaMainForm::MenuZdarzen(TPozycjaMenuZdarzen pozycja) {
    if (!baza.CzyBazaDostepna() || ListaZdarzen.empty()) {
        return;
    }
    const std::int32_t ID_Zdarzenia = panel->WybraneZdarzenie();
    if (ID_Zdarzenia <= 0) {
        return;
    }
    QWidget* zdarzenia = panel->PanelZdarzenia();
    QWidget* siatka = panel->SiatkaZdarzen();
    int wynik = 0;
    switch (pozycja) {
    case TPozycjaMenuZdarzen::EdycjaOstatniego:
        wynik = EdytujZdarzenie(kontekst, this, ID_Zdarzenia, kEdycjaOstatniego, zdarzenia, siatka);
        // Editing the last event reselects the last event after the reload, and only when the edit
        // was saved.
        ZaznaczOstatnieZdarzenie = wynik == 1;
        break;
    case TPozycjaMenuZdarzen::EdycjaZaznaczonego:
        wynik = EdytujZdarzenie(kontekst, this, ID_Zdarzenia, kEdycjaZaznaczonego, zdarzenia, siatka);
        if (wynik == 1) {
            ZaznaczOstatnieZdarzenie = false;
            ZdarzenieDoZaznaczenia = ID_Zdarzenia;
            // Editing the selected event keeps that event selected and restores the grid's current
            // top row.
            GornyWierszZdarzen = panel->GornyWierszZdarzen();
        }
        break;
    default: {
        // The delete mode is the item's distance from UsuniecieOstatniego: that item gives 0 and
        // the next enumerator gives 1. This requires the delete items to follow
        // UsuniecieOstatniego in order in the enum.
        const int tryb =
            static_cast<int>(pozycja) - static_cast<int>(TPozycjaMenuZdarzen::UsuniecieOstatniego);
        wynik = Nawigacja().UsunZdarzenia(this, kontekst, ID_Zdarzenia, tryb);
        ZaznaczOstatnieZdarzenie = wynik == 1;
        break;
    }
    }
    if (wynik == -1) {
        platforma::ZakonczProgram(1);
    } else if (wynik == 1) {
        PokazUmowe();
    }
}

// Opens the event at grid index indeks. An index outside the event list, or an event id of 0 or
// less, is ignored.
void TKredanaMainForm::PokazZdarzenieSiatki(int indeks) {
    if (indeks < 0 || indeks >= static_cast<int>(ListaZdarzen.size())) {
        return;
    }
    const std::int32_t ID_Zdarzenia = ListaZdarzen[static_cast<std::size_t>(indeks)].ID_Zdarzenia;
    if (ID_Zdarzenia <= 0) {
        return;
    }
    // The top row is read before the event window opens, so the reload restores the view as it was
    // when the event was chosen.
    const int gornyWiersz = panel->GornyWierszZdarzen();
    const int wynik =
        PokazZdarzenie(kontekst, this, ID_Zdarzenia, panel->PanelZdarzenia(), panel->SiatkaZdarzen());
    if (wynik == -1) {
        platforma::ZakonczProgram(1);
        return;
    }
    // A saved change (1) and a forfeit done (0) both reload, keeping the row.
    if (wynik == 0 || wynik == 1) {
        ZaznaczOstatnieZdarzenie = false;
        ZdarzenieDoZaznaczenia = ID_Zdarzenia;
        GornyWierszZdarzen = gornyWiersz;
        PokazUmowe();
    }
}

// Loads the contract named by the browse edits and shows it. An empty or invalid number or year is
// sent to the loader as 0/0. A result of -1 ends the program. A result of -2 returns true and
// leaves the panel unchanged.
bool TKredanaMainForm::PokazUmowe() {
    int numer = 0;
    int rok = 0;
    if (!MyIntEditNumer->PobierzWartosc(numer) || !MyIntEditRok->PobierzWartosc(rok) ||
        !PoprawnyNumerRok(numer, rok)) {
        numer = 0;
        rok = 0;
    }
    std::string komunikat;
    const int wynik = WczytajUmoweZdarzenia(baza, true, true, 0, numer, rok, Dzis(), kontekst.Dyrektywy,
                                            BiezacaUmowa, ListaZdarzen, komunikat);
    if (wynik == -1) {
        return Zakoncz(komunikat);
    }
    if (wynik == -2) {
        return true;
    }
    // Chooses the row to select from the three selection fields and the number of visible rows in
    // the grid.
    const auto zaznaczenie =
        ZaznaczenieZdarzen(ListaZdarzen, ZaznaczOstatnieZdarzenie, ZdarzenieDoZaznaczenia, GornyWierszZdarzen,
                           panel->SiatkaZdarzen()->WidoczneWiersze());
    // Selecting the last event is a one-time request, so it is cleared after use.
    // ZdarzenieDoZaznaczenia and GornyWierszZdarzen stay set until a handler resets them.
    ZaznaczOstatnieZdarzenie = false;
    panel->PokazUmowe(BiezacaUmowa, ListaZdarzen, zaznaczenie);
    ZastosujRegulyEdycji();
    return true;
}

// Moves the browse edits to the next free contract number and year, with the selection reset. It
// returns false on -2, and also when the program is ending.
bool TKredanaMainForm::UstawNastepnyNumer() {
    int numer = 0;
    int rok = 0;
    std::string komunikat;
    const int wynik = PobierzNastepnyNumer(baza, Dzis(), numer, rok, komunikat);
    if (wynik == -1) {
        return Zakoncz(komunikat);
    }
    if (wynik == -2) {
        return false;
    }
    ZdarzenieDoZaznaczenia = 0;
    GornyWierszZdarzen = -1;
    {
        // The number is written with its signal blocked, so writing it alone does not trigger a
        // reload paired with the old year.
        const QSignalBlocker blokada(MyIntEditNumer);
        MyIntEditNumer->UstawWartosc(numer);
    }
    MyIntEditRok->UstawWartosc(rok);
    // Before Wczytano is set, ZmianaNumeruRoku would return at once, so the first load calls
    // PokazUmowe directly.
    if (Wczytano) {
        ZmianaNumeruRoku();
    } else {
        return PokazUmowe();
    }
    return !platforma::CzyProgramKonczy();
}

// Saves the panel's comment if it changed. With no contract loaded it returns 0, or -2 when the
// database is unavailable. A result of 1 means the comment was saved, and -1 has ended the
// program.
int TKredanaMainForm::SprawdzZapiszKomentarz() {
    if (BiezacaUmowa.ID_Umowy <= 0) {
        return baza.CzyBazaDostepna() ? 0 : -2;
    }
    std::string komunikat;
    const int wynik = kredana::SprawdzZapiszKomentarz(baza, BiezacaUmowa.ID_Umowy, panel->Komentarz(),
                                                      panel->TekstKomentarza(), komunikat);
    if (wynik == -1) {
        Zakoncz(komunikat);
    }
    if (wynik == 1) {
        // Copying the saved text into BiezacaUmowa makes the next check see it as unchanged, so it
        // is not saved twice.
        BiezacaUmowa.Komentarz = panel->Komentarz();
        BiezacaUmowa.KomentarzOpis = std::string(panel->TekstKomentarza());
    }
    return wynik;
}

// The calculator data is cleared before the database check, so it is cleared even when the method
// returns false.
bool TKredanaMainForm::KrokiWspolne(bool wyczyscKalkulator) {
    if (wyczyscKalkulator) {
        kontekst.Dane.WyczyscDaneKalkulatora();
    }
    if (!baza.CzyBazaDostepna()) {
        return false;
    }
    // -1 has ended the program; -2 (no database) ends the dispatch quietly.
    const int komentarz = SprawdzZapiszKomentarz();
    return komentarz != -1 && komentarz != -2;
}

// The comment of the contract being left is saved before the new one loads. If saving ended the
// program or there is no database, nothing loads.
void TKredanaMainForm::ZmianaNumeruRoku() {
    if (!Wczytano) {
        return;
    }
    const int komentarz = SprawdzZapiszKomentarz();
    if (komentarz == -1 || komentarz == -2) {
        return;
    }
    // A contract reached by typing opens with the default selection, not with a row left over from
    // the previous contract.
    ZdarzenieDoZaznaczenia = 0;
    GornyWierszZdarzen = -1;
    PokazUmowe();
}

// Steps the year and keeps it in 1000..9999: at 9999 with krok +1 it stays 9999. Rewriting the
// text triggers the reload through textChanged.
void TKredanaMainForm::ZmienRok(int krok) {
    int rok = 0;
    if (!MyIntEditRok->PobierzWartosc(rok)) {
        return;
    }
    // Rewriting the text moves the cursor, so its old position is put back, but only when the edit
    // has focus.
    const int pozycja = MyIntEditRok->cursorPosition();
    MyIntEditRok->UstawWartosc(std::clamp(rok + krok, 1000, 9999));
    if (MyIntEditRok->hasFocus()) {
        MyIntEditRok->setCursorPosition(pozycja);
    }
}

void TKredanaMainForm::F1() {
    if (!MyIntEditNumer->isEnabled() || !MyIntEditNumer->isVisible()) {
        return;
    }
    // The flag is true only while setFocus runs, so the edit can tell this focus came from F1.
    // Clearing the text then reloads with number 0.
    MyIntEditNumer->OczekujeCzyszczenia = true;
    MyIntEditNumer->setFocus();
    MyIntEditNumer->OczekujeCzyszczenia = false;
    MyIntEditNumer->clear();
}

// Goes back to the next free number, but only after loading has finished.
void TKredanaMainForm::Esc() {
    if (Wczytano) {
        UstawNastepnyNumer();
    }
}

bool TKredanaMainForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The wheel steps the focused browse edit wherever the pointer is in this
    // window (over the grids too); with neither edit focused it goes on to
    // the control under the pointer.
    if (zdarzenie->type() != QEvent::Wheel) {
        return QMainWindow::eventFilter(obiekt, zdarzenie);
    }
    auto* widget = qobject_cast<QWidget*>(obiekt);
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(obiekt, zdarzenie);
    }
    // The number edit wins when both edits could report focus.
    TMyIntEdit* edit = MyIntEditNumer->hasFocus() ? MyIntEditNumer
                       : MyIntEditRok->hasFocus() ? MyIntEditRok
                                                  : nullptr;
    if (edit == nullptr) {
        return QMainWindow::eventFilter(obiekt, zdarzenie);
    }
    // Only the sign of the vertical delta counts: a delta of 120 or 240 makes one step up, and
    // -120 makes one step down. A delta of 0 is consumed without any change.
    const int krok = static_cast<QWheelEvent*>(zdarzenie)->angleDelta().y();
    if (krok < 0) {
        edit->Zmniejsz();
    } else if (krok > 0) {
        edit->Zwieksz();
    }
    zdarzenie->accept();
    return true;
}

// Printing needs a selected contract. CzySaDrukarki is passed on in the print options.
void TKredanaMainForm::DrukujUmowe() {
    if (!KrokiWspolne(true)) {
        return;
    }
    if (BiezacaUmowa.ID_Umowy <= 0) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Nie wybrano żadnej umowy."));
        return;
    }
    TOpcjeWydrukuUmowy opcje = OpcjeWydrukuUmowy(kontekst);
    opcje.CzySaDrukarki = CzySaDrukarki;
    WydrukUmowy(this, baza, kontekst.Konfiguracja, BiezacaUmowa.ID_Umowy, true, opcje);
}

// Opens a new-contract window prefilled from the current contract's client and contract.
void TKredanaMainForm::PodobnaUmowa() {
    if (!KrokiWspolne(true)) {
        return;
    }
    if (BiezacaUmowa.ID_Umowy <= 0) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Nie wybrano żadnej umowy."));
        return;
    }
    if (BiezacaUmowa.ID_Klienta <= 0) {
        return;
    }
    std::string komunikat;
    const int klient = SprawdzKlienta(baza, BiezacaUmowa.ID_Klienta, komunikat);
    // Client check results: -1 ends the program, 2 shows a warning, 1 continues, and any other
    // value stops silently.
    if (klient == -1) {
        Zakoncz(komunikat);
        return;
    }
    if (klient == 2) {
        platforma::PokazOstrzezenie(this, kKomunikatNieZawieracUmow);
        return;
    }
    if (klient != 1) {
        return;
    }
    QWidget* zdarzenia = panel->PanelZdarzenia();
    const bool mialaFokus = panel->SiatkaZdarzen()->hasFocus();
    // The events panel is disabled while the window is open. Afterwards it is enabled only if
    // there are events, and the grid gets focus back if it had it.
    zdarzenia->setEnabled(false);
    const auto wynik = OtworzOknoNowejUmowy(this, kontekst, BiezacaUmowa.ID_Klienta, BiezacaUmowa.ID_Umowy);
    zdarzenia->setEnabled(!ListaZdarzen.empty());
    if (mialaFokus) {
        panel->SiatkaZdarzen()->setFocus();
    }
    // After a new contract is saved, the browse edits move on to the next free number.
    if (wynik.UmowaZapisana && wynik.ID_NowejUmowy > 0 && !platforma::CzyProgramKonczy()) {
        UstawNastepnyNumer();
    }
}

// Runs KrokiWspolne(false) so that figures handed over by the calculator survive until the
// new-contract path uses them. They are cleared after the loop.
void TKredanaMainForm::NowaUmowaKlienci() {
    if (!KrokiWspolne(false)) {
        return;
    }
    if (!UstawNastepnyNumer()) {
        return;
    }
    std::int32_t klient = 0;
    int gornyWiersz = -1;
    bool pierwsze = true;
    // Alternates between the client register and the client search until the register closes
    // without asking for a search, the search finishes a choice, or the program starts ending.
    // Only the first register opens on a new client.
    while (!platforma::CzyProgramKonczy()) {
        TKlienciForm rejestr(kontekst, this);
        rejestr.NowyKlientNaStart = pierwsze;
        pierwsze = false;
        rejestr.WybranyKlient = klient;
        rejestr.GornyWiersz = gornyWiersz;
        rejestr.ZOknaGlownego = true;
        platforma::PokazModalnie(&rejestr);
        if (!rejestr.SzukanieKlienta) {
            break;
        }
        klient = rejestr.WybranyKlient;
        gornyWiersz = rejestr.GornyWiersz;
        TKlientZnajdzForm szukanie(kontekst, this);
        szukanie.ZOknaGlownego = true;
        platforma::PokazModalnie(&szukanie);
        if (szukanie.WyborZakonczony) {
            break;
        }
        // A different client found by the search becomes the register's selection, and its top row
        // is reset. The same client, or no client, keeps the previous row.
        if (szukanie.WybranyKlient > 0 && szukanie.WybranyKlient != klient) {
            klient = szukanie.WybranyKlient;
            gornyWiersz = -1;
        }
    }
    if (!platforma::CzyProgramKonczy()) {
        UstawNastepnyNumer();
    }
    kontekst.Dane.WyczyscDaneKalkulatora();
}

void TKredanaMainForm::Oblicz() {
    // kalkulatorOtwarty stops a second calculator from opening while one is already open.
    if (!KrokiWspolne(true) || !UstawNastepnyNumer() || kalkulatorOtwarty) {
        return;
    }
    kalkulatorOtwarty = true;
    {
        TKalkulatorForm okno(kontekst, this);
        platforma::PokazModalnie(&okno);
    }
    kalkulatorOtwarty = false;
    // The figures handed over lead into the new-contract path, which clears
    // them after its loop.
    if (kontekst.Dane.DaneKalkulatora.Aktywne && !platforma::CzyProgramKonczy() &&
        SpeedButtonNowaUmowaKlienci->isEnabled()) {
        SpeedButtonNowaUmowaKlienci->click();
    }
}

void TKredanaMainForm::Kasa() {
    if (!KrokiWspolne(true)) {
        return;
    }
    // The cashier's rights are read again from the database each time, and the fresh copy replaces
    // kontekst.Uprawnienia before access is checked.
    const int kasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    std::string komunikat;
    TUprawnienia uprawnienia;
    if (!SprawdzKasjera(baza, kasjer, uprawnienia, komunikat)) {
        // A read failure is told; a cashier whose row is gone is not.
        if (!komunikat.empty()) {
            platforma::PokazBlad(this, Q(komunikat));
        }
        return;
    }
    kontekst.Uprawnienia = uprawnienia;
    if (!CzyDozwolone(kontekst.Uprawnienia, kontekst.TrybAdministratora,
                      TPrawoKasjera::WejscieDoBilansuKasowego)) {
        platforma::PokazInformacje(this, Q(KomunikatOdmowy("Nie można otworzyć okna: Kasa.", kasjer)));
        return;
    }
    // bilansOtwarty stops a second balance window from opening while one is open.
    if (!UstawNastepnyNumer() || bilansOtwarty) {
        return;
    }
    bilansOtwarty = true;
    {
        TBilansForm okno(kontekst, this);
        okno.Uslugi = UslugiBilansuKasy(kontekst);
        platforma::PokazModalnie(&okno);
    }
    bilansOtwarty = false;
}

void TKredanaMainForm::KopiaBazyDanych() {
    if (!KrokiWspolne(true)) {
        return;
    }
    WykonajKopieBazyDanych(this, kontekst, SaveDialogKopiaBazyDanych);
}

// Switching the mode off needs no password; it removes the grey marker and applies the rules
// again. Switching it on asks the database whether the main password is needed, and the mode stays
// off if the password is refused or the hook is missing.
void TKredanaMainForm::PrzelaczTrybAdministratora() {
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    if (kontekst.TrybAdministratora) {
        delete ZnacznikTrybuAdministratora;
        ZnacznikTrybuAdministratora = nullptr;
        kontekst.TrybAdministratora = false;
        ZastosujRegulyEdycji();
        return;
    }
    bool pytac = true;
    std::string komunikat;
    if (CzyPytacOHasloGlowne(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, pytac, komunikat) != 0) {
        Zakoncz(komunikat);
        return;
    }
    if (pytac && !(ZapytajOHasloGlowne && ZapytajOHasloGlowne())) {
        return;
    }
    // The marker is created only when none exists, so it is never duplicated.
    if (ZnacznikTrybuAdministratora == nullptr) {
        ZnacznikTrybuAdministratora = new TZnacznikTrybu(GroupBoxPrzegladaj);
        ZnacznikTrybuAdministratora->show();
    }
    kontekst.TrybAdministratora = true;
    ZastosujRegulyEdycji();
}

void TKredanaMainForm::WylogujKasjera() {
    if (!KrokiWspolne(true)) {
        return;
    }
    // The question is asked only when a cashier is logged in (id 1 or more); otherwise logout goes
    // ahead at once.
    if (kontekst.UstawieniaLokalne.ZalogowanyKasjer >= 1 &&
        platforma::ZadajPytanie(this, "Czy wylogować kasjera ?") != platforma::Odpowiedz::Tak) {
        return;
    }
    // Marks the logout, starts a new instance through the hook, then ends this one with code 0.
    Wylogowanie = true;
    if (UruchomPonownie) {
        UruchomPonownie();
    }
    platforma::ZakonczProgram(0);
}

// When the window is already closing, the program is ending, or there is no database, it closes
// the database and accepts without asking anything.
void TKredanaMainForm::closeEvent(QCloseEvent* zdarzenie) {
    if (zamykanie || platforma::CzyProgramKonczy() || !baza.CzyBazaDostepna()) {
        baza.Zamknij();
        zdarzenie->accept();
        return;
    }
    const int komentarz = SprawdzZapiszKomentarz();
    // A failed comment save has already ended the program, so the close is accepted.
    if (komentarz == -1) {
        zdarzenie->accept();
        return;
    }
    if (komentarz != -2) {
        const auto odpowiedz =
            platforma::ZadajPytanie(this, kPytanieOKopie, platforma::Przyciski::TakNieAnuluj);
        // Any answer other than Yes or No, such as Cancel, keeps the window open. With -2 the
        // backup question is skipped.
        if (odpowiedz != platforma::Odpowiedz::Tak && odpowiedz != platforma::Odpowiedz::Nie) {
            zdarzenie->ignore();
            return;
        }
        KopiaPrzyZamknieciu = odpowiedz == platforma::Odpowiedz::Tak;
    }
    // zamykanie is set before anything else can deliver another close event, so that event takes
    // the first branch. The backup runs after the database is closed.
    zamykanie = true;
    baza.Zamknij();
    if (KopiaPrzyZamknieciu) {
        WykonajKopieBazyDanych(this, kontekst, SaveDialogKopiaBazyDanych);
    }
    zdarzenie->accept();
}

// Remembers the grid's current event id. An index outside the list, as with an empty grid, gives
// 0, and then the top row becomes -1.
void TKredanaMainForm::ZapamietajZaznaczenie() {
    const int indeks = panel->SiatkaZdarzen()->BiezacyIndeks();
    ZdarzenieDoZaznaczenia = indeks >= 0 && indeks < static_cast<int>(ListaZdarzen.size())
                                 ? ListaZdarzen[static_cast<std::size_t>(indeks)].ID_Zdarzenia
                                 : 0;
    GornyWierszZdarzen = ZdarzenieDoZaznaczenia > 0 ? panel->SiatkaZdarzen()->GornyWiersz() + 1 : -1;
}

// Opens contract service for the current contract. The selection is reset beforehand. The results
// are: 1 reloads and keeps the grid's current row, 2 reloads and selects the last event, 3 moves
// to the next free number, and any other value leaves the view as it is. Nothing is done when the
// program is ending.
void TKredanaMainForm::SpeedButtonObslugaUmowyClick() {
    if (!KrokiWspolne(true)) {
        return;
    }
    ZdarzenieDoZaznaczenia = 0;
    GornyWierszZdarzen = -1;
    std::int32_t nowa = 0;
    const int wynik = ObslugaUmowy(kontekst, this, BiezacaUmowa.ID_Umowy, nowa);
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    switch (wynik) {
    case 1:
        ZaznaczOstatnieZdarzenie = false;
        ZapamietajZaznaczenie();
        PokazUmowe();
        break;
    case 2:
        ZaznaczOstatnieZdarzenie = true;
        PokazUmowe();
        break;
    case 3:
        UstawNastepnyNumer();
        break;
    default:
        break;
    }
}

} // namespace kredana
