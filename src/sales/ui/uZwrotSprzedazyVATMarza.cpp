/*
 * Takes back a VAT-margin sale, or corrects the receipt number, description and reason of a stored
 * return. The opener sets ID_Zdarzenia and calls Wczytaj, which loads the return data, checks the
 * cashier, and decides the return day and whether CTRL+D may back-date it. Zapisz first moves a
 * new return to today if midnight has passed, then optionally asks for confirmation. A new return
 * is then written through ZapiszNowy as a cash operation, and a stored one through
 * ZapiszEdycjeZwrotu. The three std::function hooks are filled by the constructor and may be
 * replaced before use. Closing with unsaved changes offers to save, and Zapisano tells the opener
 * whether anything was stored.
 */
#include "sales/ui/uZwrotSprzedazyVATMarza.h"

#include "contracts/ZapisUmowy.h"
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Uprawnienia.h"
#include "core/Wersja.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/WygladPol.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/OkresOplat.h"
#include "events/ui/OperacjaKasowa.h"
#include "platform/Komunikaty.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <memory>
#include <random>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// The left edge of the edit fields; the labels to their left are 16 px narrower than this.
constexpr int kLewoPola = 140;
constexpr int kSzerokoscPola = 300;

} // namespace

TZwrotSprzedazyVATMarzaForm::TZwrotSprzedazyVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("ZwrotSprzedazyVATMarzaForm");
    setWindowTitle(QString::fromUtf8("Kredana - Zwrot sprzedaży VAT-Marża v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(481, 409);
    QFont gruba = font();
    gruba.setBold(true);
    const QFont pole("Tahoma", 10);

    GroupBoxZwrot = new QGroupBox(QString::fromUtf8("  Zwrot sprzedaży VAT-Marża  "), this);
    GroupBoxZwrot->setObjectName("GroupBoxZwrot");
    GroupBoxZwrot->setFont(gruba);
    GroupBoxZwrot->setGeometry(8, 4, 465, 397);
    QWidget* g = GroupBoxZwrot;

    LabelNrUmowy = new QLabel("Umowa nr:", g);
    LabelNrUmowy->setObjectName("LabelNrUmowy");
    LabelNrUmowy->setFont(QFont("Tahoma", 12, QFont::Bold));
    LabelNrUmowy->setGeometry(12, 22, 441, 24);

    const auto etykieta = [&](const QString& tekst, int gora) {
        auto* l = new QLabel(tekst, g);
        l->setFont(pole);
        l->setGeometry(12, gora, kLewoPola - 16, 24);
        return l;
    };
    const auto edycja = [&](const char* nazwa, int gora, int limit) {
        auto* e = new TEditTekstuCP1250(g, limit);
        e->setObjectName(nazwa);
        e->setFont(pole);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setGeometry(kLewoPola, gora, kSzerokoscPola + 13, 24);
        e->installEventFilter(this);
        return e;
    };
    etykieta("Nr paragonu:", 56);
    // At most 9 characters, digits only, in a field narrower than the others.
    EditNrParagonu = edycja("EditNrParagonu", 56, 9);
    EditNrParagonu->setGeometry(kLewoPola, 56, 120, 24);
    EditNrParagonu->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), EditNrParagonu));
    etykieta("Przedmiot:", 88);
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        const std::string nazwa = "EditOpis" + std::to_string(i + 1);
        // Four 35-character lines, 26 px apart: their tops are 88, 114, 140 and 166.
        EditOpis[i] = edycja(nazwa.c_str(), 88 + static_cast<int>(i) * 26, 35);
    }
    etykieta(QString::fromUtf8("Powód zwrotu:"), 200);
    EditPowod = edycja("EditPowod", 200, 255);

    const auto wartosc = [&](const char* nazwa, int gora) {
        auto* l = new QLabel(g);
        l->setObjectName(nazwa);
        l->setFont(QFont("Tahoma", 10, QFont::Bold));
        l->setGeometry(kLewoPola + 60, gora, 200, 24);
        return l;
    };
    auto* sprzedaz = etykieta(QString::fromUtf8("Data sprzedaży:"), 240);
    sprzedaz->setGeometry(12, 240, kLewoPola + 44, 24);
    LabelDataSprzedazy = wartosc("LabelDataSprzedazy", 240);
    LabelDataZwrotuInfo = etykieta("Data zwrotu:", 266);
    LabelDataZwrotuInfo->setObjectName("LabelDataZwrotuInfo");
    LabelDataZwrotuInfo->setGeometry(12, 266, kLewoPola + 44, 24);
    LabelDataZwrotu = wartosc("LabelDataZwrotu", 266);
    auto* kwota = etykieta("KWOTA:", 298);
    kwota->setFont(QFont("Tahoma", 12, QFont::Bold));
    LabelKwota = wartosc("LabelKwota", 298);
    LabelKwota->setFont(QFont("Tahoma", 12, QFont::Bold));
    LabelKwota->setGeometry(kLewoPola, 298, 260, 24);

    const auto przycisk = [&](const char* nazwa, const QString& tekst, int lewo) {
        auto* p = new QPushButton(tekst, g);
        p->setObjectName(nazwa);
        p->setGeometry(lewo, 340, 141, 40);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonZapisWydruk = przycisk("SpeedButtonZapisWydruk", "[F3]  Zapis + Wydruk", 12);
    SpeedButtonZapis = przycisk("SpeedButtonZapis", "[F2]  Zapis", 162);
    SpeedButtonPowrot = przycisk("SpeedButtonPowrot", QString::fromUtf8("[ESC] Powrót"), 312);
    connect(SpeedButtonZapisWydruk, &QPushButton::clicked, this, [this] {
        if (Zapisz(true, true)) {
            // Both save buttons close the window with result 1, but only when the save succeeded.
            Zakoncz(1);
        }
    });
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] {
        if (Zapisz(true, false)) {
            Zakoncz(1);
        }
    });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zamknij(); });
    DodajKlawisz("[CTRL + D]", [this] { ZmienDate(); });

    // The generator is held through shared_ptr so that the copyable std::function shares one
    // engine seeded once.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    Losuj = [generator](int zakres) {
        // A range of 0 or less gives 0. Otherwise the value is uniform over 0 to zakres-1, so 60
        // gives 0 to 59.
        return zakres <= 0 ? 0 : std::uniform_int_distribution<int>(0, zakres - 1)(*generator);
    };
    // Only a Wynik of 0 counts as confirmed.
    ZatwierdzTransakcje = [](QWidget* okno) { return kredana::ZatwierdzTransakcje(okno).Wynik == 0; };
    WydrukZdarzenia = [&kontekst](QWidget* okno, std::int32_t id) {
        kredana::WydrukZdarzenia(kontekst, okno, id, 1, false);
    };
}

// Shows the message when there is one, then ends the whole program with code 1.
void TZwrotSprzedazyVATMarzaForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TZwrotSprzedazyVATMarzaForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    if (ID_Zdarzenia <= 0) {
        // An opener that names no event is a fault of the program.
        Zakonczenie(kKomunikatBladOdczytu);
        return;
    }
    std::string komunikat;
    TUprawnienia prawa;
    if (!SprawdzKasjera(kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
        Zakonczenie(komunikat);
        return;
    }
    int wynik = WczytajZwrotSprzedazy(kontekst.Baza, ID_Zdarzenia, dane, komunikat);
    // -2 returns quietly with wczytany still false, so save, date change and close-with-changes
    // checks all stay inert.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    // A new return starts on today; a stored one keeps its stored date.
    dzienZwrotu = dane.NowyZwrot() ? dzis : dane.DataZwrotu;
    // The earliest day is today unless back-dating is allowed, in which case it comes from the
    // first balance day and the return data.
    najwczesniejszy = dzis;
    cofanieDaty = CzyCofanieDatyZwrotu(dane, prawa, kontekst.TrybAdministratora);
    if (cofanieDaty) {
        const int pierwszy = PierwszyDzienBilansu(kontekst.Baza, komunikat);
        // As above, -2 leaves quietly, while any other negative result ends the program.
        if (pierwszy == -2) {
            return;
        }
        if (pierwszy < 0) {
            Zakonczenie(komunikat);
            return;
        }
        najwczesniejszy = NajwczesniejszyDzienZwrotu(dane, pierwszy);
    }
    LabelNrUmowy->setText(Q("Umowa nr: " + dane.NumerUmowy));
    const std::array<std::string, 4> linie = LinieOpisuZwrotu(dane.Opis);
    for (std::size_t i = 0; i < linie.size(); ++i) {
        EditOpis[i]->setText(Q(linie[i]));
    }
    EditPowod->setText(Q(dane.Powod));
    LabelKwota->setText(Q(FormatujKwoteZl(dane.KwotaPobrana)));
    PokazDaty();
    wczytany = true;
    PowiazKlawisze();
    // The number is shown as stored (a stored 0 as "0"), selected, after the
    // edit has the focus so that entering it does not rewrite it.
    EditNrParagonu->setFocus();
    // A new return with no stored number leaves the field empty instead of showing "0".
    if (dane.NrParagonuZwrot > 0 || !dane.NowyZwrot()) {
        EditNrParagonu->setText(QString::number(std::max(dane.NrParagonuZwrot, 0)));
    }
    EditNrParagonu->selectAll();
}

void TZwrotSprzedazyVATMarzaForm::PokazDaty() {
    LabelDataSprzedazy->setText(Q(DataNaTekst(dane.DataSprzedazy)));
    // The label shows the CTRL+D hint only when back-dating is allowed.
    LabelDataZwrotuInfo->setText(cofanieDaty ? "[CTRL + D] Data zwrotu:" : "Data zwrotu:");
    LabelDataZwrotu->setText(Q(DataNaTekst(dzienZwrotu)));
}

void TZwrotSprzedazyVATMarzaForm::ZmienDate() {
    // CTRL+D works only after loading, with back-dating allowed, and while the window is unlocked.
    if (!wczytany || !cofanieDaty || CzyZablokowane()) {
        return;
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    // The lower bound is never later than today, even if the earliest computed day is.
    const int dzien = PobierzDateZdarzenia(this, kontekst, dzienZwrotu, std::min(najwczesniejszy, dzis), dzis,
                                           "Data zwrotu");
    // A result of 0 or less counts as cancelled. dataZCtrlD marks the day as chosen, so the
    // midnight check in Zapisz leaves it alone.
    if (dzien > 0 && dzien != dzienZwrotu) {
        dzienZwrotu = dzien;
        dataZCtrlD = true;
        PokazDaty();
    }
}

std::array<std::string, 4> TZwrotSprzedazyVATMarzaForm::LinieOpisu() const {
    std::array<std::string, 4> linie;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        linie[i] = EditOpis[i]->text().toStdString();
    }
    return linie;
}

TDaneZwrotu TZwrotSprzedazyVATMarzaForm::Wpisane() const {
    return DaneZwrotu(EditNrParagonu->text().toStdString(), LinieOpisu(), EditPowod->text().toStdString());
}

bool TZwrotSprzedazyVATMarzaForm::Zapisz(bool potwierdz, bool drukuj) {
    if (!wczytany || !kontekst.Baza.CzyBazaDostepna() || CzyZablokowane()) {
        return false;
    }
    if (dane.NowyZwrot()) {
        // A window left open past midnight writes today, and says so first.
        const int dzis = kontekst.Zegar.Dzisiaj();
        // Moves the day only if it was not picked with CTRL+D; the return then stops so the user
        // confirms again.
        const int dzien = DzienPoPolnocy(dzienZwrotu, dataZCtrlD, dzis);
        if (dzien != dzienZwrotu) {
            dzienZwrotu = dzien;
            PokazDaty();
            platforma::PokazInformacje(this, Q("Zmieniła się data.\r\nZwrot zostanie zapisany z datą " +
                                               DataNaTekst(dzien) + ".\r\nProszę ponownie zatwierdzić."));
            return false;
        }
    }
    if (potwierdz &&
        (CzyZatwierdzenieTransakcjiOtwarte() || !ZatwierdzTransakcje || !ZatwierdzTransakcje(this))) {
        return false;
    }
    if (platforma::CzyProgramKonczy()) {
        return false;
    }
    const TDaneZwrotu d = Wpisane();
    if (dane.NowyZwrot()) {
        return ZapiszNowy(drukuj);
    }
    // The window stays locked while the edit is written. After -2 it is unlocked and stays open;
    // any other failure ends the program.
    ZablokujOkno(true);
    std::string komunikat;
    const int wynik = ZapiszEdycjeZwrotu(kontekst.Baza, dane.ID_Zdarzenia, d, komunikat);
    if (wynik == -2) {
        ZablokujOkno(false);
        return false;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return false;
    }
    if (drukuj && WydrukZdarzenia) {
        WydrukZdarzenia(this, dane.ID_Zdarzenia);
    }
    // dane takes the saved values, so a later Zamknij sees no change and does not ask again.
    dane.NrParagonuZwrot = d.NrParagonuZwrot;
    dane.Opis = d.Opis;
    dane.Powod = d.Powod;
    Zapisano = true;
    ZablokujOkno(false);
    return true;
}

bool TZwrotSprzedazyVATMarzaForm::ZapiszNowy(bool drukuj) {
    const TDaneZwrotu d = Wpisane();
    const int dzis = kontekst.Zegar.Dzisiaj();
    TOperacjaKasowa op;
    // The balance check runs only for a return dated today.
    op.SprawdzBilans = dzienZwrotu == dzis;
    // d and dzis are captured by reference; that holds because WykonajOperacjeKasowa runs the
    // lambda before this function returns.
    op.Zapis = [&] {
        TWynikZapisuZdarzenia w = ZapiszNowyZwrot(
            kontekst.Baza, dane, d, dzienZwrotu, kontekst.UstawieniaLokalne.ZalogowanyKasjer, dzis,
            kontekst.Zegar.Teraz(), Losuj, [this] { return kontekst.Nawigacja->OdswiezIloscUmow(); });
        // One copy when printing was asked for, otherwise none.
        w.Kopie = drukuj ? 1 : 0;
        return w;
    };
    op.Wydruk = [this](std::int32_t id, int) {
        if (WydrukZdarzenia) {
            WydrukZdarzenia(this, id);
        }
    };
    TWynikZapisuZdarzenia w;
    // Any nonzero result leaves the return unsaved and the window open.
    if (WykonajOperacjeKasowa(*this, kontekst, op, w) != 0) {
        return false;
    }
    // Saved once: the window now stands for the stored return.
    Zapisano = true;
    dane.ID_Zdarzenia = w.ID_Zdarzenia;
    // A return of a SprzedazVATMarza event becomes Zwrot; any other kind becomes ZwrotCzesciowa.
    dane.Rodzaj = dane.Rodzaj == TRodzajZdarzenia::SprzedazVATMarza ? TRodzajZdarzenia::Zwrot
                                                                    : TRodzajZdarzenia::ZwrotCzesciowa;
    dane.DataZwrotu = dzienZwrotu;
    dane.NrParagonuZwrot = d.NrParagonuZwrot;
    dane.Opis = d.Opis;
    dane.Powod = d.Powod;
    // Back-dating ends once the return is stored, which also drops the CTRL+D hint from the label.
    cofanieDaty = false;
    PokazDaty();
    return true;
}

void TZwrotSprzedazyVATMarzaForm::Zamknij() {
    if (CzyZablokowane()) {
        return;
    }
    // The close asks only when something was loaded and the fields differ from dane. A declined or
    // failed save leaves the window open.
    if (wczytany && CzyZmienionoZwrot(dane, EditNrParagonu->text().toStdString(), LinieOpisu(),
                                      EditPowod->text().toStdString())) {
        if (!platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany,
                                               [this] { return Zapisz(false, false); })) {
            return;
        }
    }
    // Result 1 when any save happened during this window's life, even if the close itself saved
    // nothing.
    Zakoncz(Zapisano ? 1 : 0);
}

void TZwrotSprzedazyVATMarzaForm::closeEvent(QCloseEvent* zdarzenie) {
    // The close box never closes directly; Zamknij decides. Nothing happens while the window is
    // locked or the program is ending.
    zdarzenie->ignore();
    if (!CzyZablokowane() && !platforma::CzyProgramKonczy()) {
        Zamknij();
    }
}

std::vector<QLineEdit*> TZwrotSprzedazyVATMarzaForm::Kolejnosc() const {
    // The field order for Up, Down and Enter in eventFilter.
    return {EditNrParagonu, EditOpis[0], EditOpis[1], EditOpis[2], EditOpis[3], EditPowod};
}

bool TZwrotSprzedazyVATMarzaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const auto typ = zdarzenie->type();
    if (obiekt == EditNrParagonu && (typ == QEvent::FocusIn || typ == QEvent::FocusOut)) {
        const std::string tekst = EditNrParagonu->text().toStdString();
        // The receipt number is rewritten both on entering and on leaving the field.
        EditNrParagonu->setText(
            Q(typ == QEvent::FocusIn ? NumerParagonuPrzyWejsciu(tekst) : NumerParagonuPrzyWyjsciu(tekst)));
    }
    if (ZmianaFokusuPola(obiekt, zdarzenie, {})) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (typ != QEvent::KeyPress) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const std::vector<QLineEdit*> kolejnosc = Kolejnosc();
    const auto it = std::find(kolejnosc.begin(), kolejnosc.end(), obiekt);
    if (it == kolejnosc.end()) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const auto i = static_cast<std::size_t>(it - kolejnosc.begin());
    const std::size_t n = kolejnosc.size();
    const int klawisz = static_cast<const QKeyEvent*>(zdarzenie)->key();
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    if (klawisz == Qt::Key_Up) {
        // Up wraps around: from the first field (i 0, n 6) it goes to index 5, the reason.
        kolejnosc[(i + n - 1) % n]->setFocus();
        return true;
    }
    // Down moves to the next field and wraps from the reason back to the receipt number. Enter
    // moves on everywhere except in the reason.
    if (klawisz == Qt::Key_Down || (enter && obiekt != EditPowod)) {
        kolejnosc[(i + 1) % n]->setFocus();
        return true;
    }
    // Enter in the reason is consumed without moving; every other key goes on to the edit itself.
    return enter;
}

} // namespace kredana
