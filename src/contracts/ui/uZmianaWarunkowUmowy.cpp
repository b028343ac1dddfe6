/*
 * Runs the window that edits a saved contract's fee terms: minimum fee and days, daily and
 * after-term rates, grace days, fixed fees, a manual return amount and the fee switches.
 * ZmienWarunkiUmowy blocks re-entry, may disable the caller's panel, shows the form modally and
 * reports whether Zapis committed. Wczytaj loads the rate-table setting and the contract, and
 * PokazWarunki copies the contract into the fields. Only after that does uzbrojone let check-box
 * toggles rework the rate and manual-amount fields. Zapis checks the texts from Pola with
 * SprawdzWarunki, points at a rejected field through PoleWarunku, asks, and writes with
 * ZapiszWarunkiUmowy.
 */
#include "contracts/ui/uZmianaWarunkowUmowy.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace kredana {

namespace {

// Set while ZmienWarunkiUmowy has a window open; a second call then returns false at once.
bool otwarte = false;

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

std::string S(const QLineEdit* pole) {
    return pole->text().toStdString();
}

// A negative amount or rate means none and empties the field.
void PokazWartosc(TEditWartosci* pole, TKwota wartosc) {
    if (wartosc >= 0) {
        pole->UstawWartosc(wartosc);
    } else {
        pole->clear();
    }
}

// A negative day count empties the field; otherwise it is shown as a plain decimal number.
void PokazDni(QLineEdit* pole, std::int32_t dni) {
    if (dni >= 0) {
        pole->setText(QString::number(dni));
    } else {
        pole->clear();
    }
}

// A field switched on or off, with the look of either.
void WlaczPole(QWidget* pole, bool wlaczone) {
    pole->setEnabled(wlaczone);
    KolorPola(pole, wlaczone && pole->hasFocus(), !wlaczone);
}

} // namespace

TZmianaWarunkowUmowyForm::TZmianaWarunkowUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    // The contract starts cleared and stays so if Wczytaj returns early.
    WyczyscUmowe(umowa);
    Zbuduj();
}

void TZmianaWarunkowUmowyForm::Zbuduj() {
    setObjectName("ZmianaWarunkowUmowyForm");
    setWindowTitle(QString::fromUtf8("Kredana - Zmiana warunków umowy v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(560, 600);

    QFont gruba = font();
    gruba.setBold(true);
    GroupBoxWarunki = new QGroupBox(QString::fromUtf8("  Warunki umowy / Opłaty (brutto)  "), this);
    GroupBoxWarunki->setObjectName("GroupBoxWarunki");
    GroupBoxWarunki->setFont(gruba);
    GroupBoxWarunki->setGeometry(8, 4, 544, 554);

    // Only captions taller than 20 px wrap, so the two notes wrap and the 18 px captions do not.
    const auto etykieta = [&](QWidget* rodzic, const char* tekst, int lewo, int gora, int szer, int wys) {
        auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
        l->setFont(font());
        l->setGeometry(lewo, gora, szer, wys);
        l->setWordWrap(wys > 20);
        return l;
    };
    // Shared by amount, rate and day fields: common font and column, no context menu, and this
    // form's event filter.
    const auto pole = [&](auto* edit, const char* nazwa, int gora) {
        edit->setObjectName(nazwa);
        edit->setFont(gruba);
        edit->setGeometry(360, gora, 170, 24);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->installEventFilter(this);
        return edit;
    };
    const auto dni = [&](const char* nazwa, int gora) {
        auto* e = pole(new QLineEdit(GroupBoxWarunki), nazwa, gora);
        // Only digits are accepted, and an empty text is allowed, so a day count cannot be typed
        // negative or with a fraction.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        return e;
    };
    const auto pudelko = [&](const char* nazwa, const char* tekst, int lewo, int gora, int szer) {
        auto* c = new QCheckBox(QString::fromUtf8(tekst), GroupBoxWarunki);
        c->setObjectName(nazwa);
        c->setFont(font());
        c->setGeometry(lewo, gora, szer, 22);
        // Every toggle reaches ZmianaPola, which sets the box's weight and, once armed, reworks
        // the dependent fields.
        connect(c, &QCheckBox::toggled, this, [this, c] { ZmianaPola(c); });
        return c;
    };

    etykieta(GroupBoxWarunki, "Minimalna opłata w zł:", 12, 28, 340, 18);
    EditMinimalnaOplata = pole(new TEditKwoty(GroupBoxWarunki), "EditMinimalnaOplata", 24);
    etykieta(GroupBoxWarunki, "Minimalna ilość dni za przechowanie:", 12, 58, 340, 18);
    EditMinimalnaIloscDni = dni("EditMinimalnaIloscDni", 54);

    // The daily-rate row sits in its own panel. The panel is disabled when the automatic rate or
    // the manual amount is on, apart from the field's own enabled state.
    PanelOprocentowanieZa1Dzien = new QWidget(GroupBoxWarunki);
    PanelOprocentowanieZa1Dzien->setObjectName("PanelOprocentowanieZa1Dzien");
    PanelOprocentowanieZa1Dzien->setGeometry(0, 84, 544, 26);
    etykieta(PanelOprocentowanieZa1Dzien, "Oprocentowanie za 1 dzień:", 12, 4, 340, 18);
    EditOprocentowanieZa1Dzien =
        pole(new TEditOprocentowania(PanelOprocentowanieZa1Dzien), "EditOprocentowanieZa1Dzien", 0);
    CheckBoxAutoZaawansowaneOprocentowanie =
        pudelko("CheckBoxAutoZaawansowaneOprocentowanie", "Automatyczna zmiana oprocentowania wg tabeli", 12,
                112, 520);

    etykieta(GroupBoxWarunki, "Oprocentowanie za 1 dzień po terminie:", 12, 142, 340, 18);
    EditOprocentowanieZa1DzienPoTerminie =
        pole(new TEditOprocentowania(GroupBoxWarunki), "EditOprocentowanieZa1DzienPoTerminie", 138);
    etykieta(GroupBoxWarunki, "Dodatkowe dni do przeterminowania:", 12, 172, 340, 18);
    EditDodatkoweDniDoPrzeterminowania = dni("EditDodatkoweDniDoPrzeterminowania", 168);
    etykieta(GroupBoxWarunki, "Stała opłata od kwoty umowy w %:", 12, 202, 340, 18);
    EditStalaOplataProcent = pole(new TEditOprocentowania(GroupBoxWarunki), "EditStalaOplataProcent", 198);
    etykieta(GroupBoxWarunki, "Stała opłata w zł:", 12, 232, 340, 18);
    EditStalaOplataKwota = pole(new TEditKwoty(GroupBoxWarunki), "EditStalaOplataKwota", 228);
    CheckBoxZawszeDoliczajStaleOplaty =
        pudelko("CheckBoxZawszeDoliczajStaleOplaty", "Zawsze doliczaj stałe opłaty", 12, 258, 520);
    etykieta(GroupBoxWarunki,
             "Gdy powyższa opcja jest zaznaczona, to stałe opłaty są doliczane przy każdym przedłużeniu lub "
             "odbiorze. Jeśli nie jest zaznaczona, to stałe opłaty są doliczone tylko raz (przy pierwszym "
             "przedłużeniu lub przy odbiorze jeśli nie było przedłużeń).",
             30, 280, 500, 44);

    CheckBoxKwotaZwrotuReczna =
        pudelko("CheckBoxKwotaZwrotuReczna", "Kwota zwrotu wpisana ręcznie:", 12, 334, 340);
    EditKwotaZwrotuReczna = pole(new TEditKwoty(GroupBoxWarunki), "EditKwotaZwrotuReczna", 333);
    // Entered, an amount of money shows its grosze too ("12,50", not "12,5").
    for (TEditKwoty* kwota : {EditMinimalnaOplata, EditStalaOplataKwota, EditKwotaZwrotuReczna}) {
        kwota->WszystkieCyfryDoEdycji();
    }
    CheckBoxZaokraglanie = pudelko("CheckBoxZaokraglanie", "Zaokrąglanie kwot do pełnych zł", 12, 364, 520);
    CheckBoxBez1Dnia = pudelko("CheckBoxBez1Dnia", "Nie pobieraj opłat za pierwszy dzień", 12, 388, 520);
    CheckBoxPrzedluzenie_2x =
        pudelko("CheckBoxPrzedluzenie_2x", "Opłaty za dzień przedłużenia liczone podwójnie", 12, 412, 520);
    etykieta(GroupBoxWarunki,
             "Gdy powyższa opcja jest zaznaczona, to dzień przedłużenia jest traktowany jako pierwszy dzień "
             "wliczany do następnego przedłużenia lub odbioru.",
             30, 434, 500, 30);
    CheckBoxPCC = pudelko("CheckBoxPCC", "PCC - Dolicz przy odkupie lub 1-szym przedłużeniu", 12, 470, 330);
    etykieta(GroupBoxWarunki, "Dotyczy tylko umów Kupno-Odkup", 350, 472, 180, 18);

    LabelUwaga = new QLabel(QString::fromUtf8("UWAGA: Wprowadzenie zmian może spowodować różnice pomiędzy "
                                              "wartościami na wydrukach umów, potwierdzeń i aneksów a "
                                              "wartościami wyliczanymi po wprowadzeniu i zapisaniu zmian."),
                            GroupBoxWarunki);
    LabelUwaga->setObjectName("LabelUwaga");
    LabelUwaga->setFont(gruba);
    LabelUwaga->setStyleSheet("color: red;");
    LabelUwaga->setWordWrap(true);
    LabelUwaga->setGeometry(12, 500, 520, 46);

    // Only the eight text fields are listed, top to bottom, so Enter and the arrows skip the check
    // boxes. The manual amount is last, so Enter there saves.
    kolejnosc =
        platforma::TKolejnoscPol({EditMinimalnaOplata, EditMinimalnaIloscDni, EditOprocentowanieZa1Dzien,
                                  EditOprocentowanieZa1DzienPoTerminie, EditDodatkoweDniDoPrzeterminowania,
                                  EditStalaOplataProcent, EditStalaOplataKwota, EditKwotaZwrotuReczna},
                                 true);

    SpeedButtonZapis = new QPushButton("[F2] Zapis", this);
    SpeedButtonZapis->setObjectName("SpeedButtonZapis");
    SpeedButtonZapis->setGeometry(8, 566, 268, 27);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(284, 566, 268, 27);
    for (QPushButton* przycisk : {SpeedButtonZapis, SpeedButtonZamknij}) {
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoDefault(false);
    }
    // F2 saves after a question and closes with 1 only when the save went through.
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] {
        if (Zapis(true)) {
            Zakoncz(1);
        }
    });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, &TZmianaWarunkowUmowyForm::Zamknij);
}

// Shows the message, if there is one, then ends the whole program with code 1.
void TZmianaWarunkowUmowyForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TZmianaWarunkowUmowyForm::Wczytaj() {
    // Without a database the window stays empty and uzbrojone stays false.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    bool automatyczne = false;
    // A failed rate-table setting or a non-positive id ends the program; for the id the message
    // may be empty.
    if (!WczytajOprocentowanieProcent(kontekst.Baza, kontekst.Dane, zaawansowaneOprocentowanie, automatyczne,
                                      komunikat) ||
        ID_Umowy <= 0) {
        Zakonczenie(komunikat);
        return;
    }
    if (WczytajUmoweWarunkow(kontekst.Baza, ID_Umowy, umowa, komunikat) != 0) {
        Zakonczenie(komunikat);
        return;
    }
    PokazWarunki();
    // Armed only after the fields are filled, so the toggles PokazWarunki causes do no more than
    // set the boxes' weight.
    uzbrojone = true;
}

void TZmianaWarunkowUmowyForm::PokazWarunki() {
    PokazWartosc(EditMinimalnaOplata, umowa.MinimalnaOplata);
    PokazDni(EditMinimalnaIloscDni, umowa.MinimalnaIloscDni);
    CheckBoxAutoZaawansowaneOprocentowanie->setChecked(umowa.AutoZaawansowaneOprocentowanie);
    // The automatic box can be used when the table is available, or when the contract already has
    // the setting, so it can still be switched off.
    CheckBoxAutoZaawansowaneOprocentowanie->setEnabled(umowa.AutoZaawansowaneOprocentowanie ||
                                                       zaawansowaneOprocentowanie);
    // A manual amount of 0 or more means manual return is on. That enables the manual field and
    // disables and empties the daily rate; otherwise it is the reverse.
    const bool reczna = umowa.KwotaZwrotuReczna >= 0;
    CheckBoxKwotaZwrotuReczna->setChecked(reczna);
    WlaczPole(EditKwotaZwrotuReczna, reczna);
    PokazWartosc(EditKwotaZwrotuReczna, reczna ? umowa.KwotaZwrotuReczna : -1);
    WlaczPole(EditOprocentowanieZa1Dzien, !reczna);
    PokazWartosc(EditOprocentowanieZa1Dzien, reczna ? -1 : umowa.OprocentowanieZa1Dzien);
    // The rate row is editable only with neither manual amount nor automatic rate.
    PanelOprocentowanieZa1Dzien->setEnabled(!reczna && !umowa.AutoZaawansowaneOprocentowanie);
    PokazWartosc(EditOprocentowanieZa1DzienPoTerminie, umowa.OprocentowanieZa1DzienPoTerminie);
    PokazWartosc(EditStalaOplataProcent, umowa.StalaOplataProcent);
    PokazWartosc(EditStalaOplataKwota, umowa.StalaOplataKwota);
    PokazDni(EditDodatkoweDniDoPrzeterminowania, umowa.DodatkoweDniDoPrzeterminowania);
    CheckBoxZawszeDoliczajStaleOplaty->setChecked(umowa.ZawszeDoliczajStaleOplaty);
    CheckBoxZaokraglanie->setChecked(umowa.Zaokraglanie);
    CheckBoxBez1Dnia->setChecked(umowa.Bez1Dnia);
    CheckBoxPrzedluzenie_2x->setChecked(umowa.Przedluzenie2x);
    CheckBoxPCC->setChecked(umowa.DoliczPCC);
    // toggled fires only on a change of state, so this loop sets every box's weight whatever state
    // it had before.
    for (QCheckBox* c : GroupBoxWarunki->findChildren<QCheckBox*>()) {
        Pogrubienie(c, c->isChecked());
    }
    if (EditMinimalnaOplata->hasFocus()) {
        // The field took the focus before its text was set.
        WejscieWartosci(EditMinimalnaOplata, true);
    } else {
        EditMinimalnaOplata->setFocus();
    }
}

void TZmianaWarunkowUmowyForm::PokazStawkeAutomatyczna() {
    // A negative table rate leaves the field as it was.
    const TKwota stawka =
        StawkaAutomatyczna(umowa, zaawansowaneOprocentowanie, kontekst.Dane.ListaOprocentowania);
    if (stawka >= 0) {
        EditOprocentowanieZa1Dzien->UstawWartosc(stawka);
    }
}

void TZmianaWarunkowUmowyForm::ZmianaPola(QCheckBox* pole) {
    Pogrubienie(pole, pole->isChecked());
    if (!uzbrojone) {
        return;
    }
    // Disarmed while the fields are reworked, so any toggle arriving meanwhile only sets weight.
    uzbrojone = false;
    const bool automatyczne = CheckBoxAutoZaawansowaneOprocentowanie->isChecked();
    // Toggling the automatic rate matters only while the manual amount is off. Turning it on fills
    // the table rate, turning it off keeps the current figure.
    if (pole == CheckBoxAutoZaawansowaneOprocentowanie && !CheckBoxKwotaZwrotuReczna->isChecked()) {
        EditOprocentowanieZa1Dzien->setEnabled(true);
        PanelOprocentowanieZa1Dzien->setEnabled(!automatyczne);
        KolorPola(EditOprocentowanieZa1Dzien, !automatyczne && EditOprocentowanieZa1Dzien->hasFocus());
        if (automatyczne) {
            PokazStawkeAutomatyczna();
        }
    } else if (pole == CheckBoxKwotaZwrotuReczna) {
        const bool reczna = pole->isChecked();
        EditOprocentowanieZa1Dzien->clear();
        EditKwotaZwrotuReczna->clear();
        WlaczPole(EditKwotaZwrotuReczna, reczna);
        WlaczPole(EditOprocentowanieZa1Dzien, !reczna);
        PanelOprocentowanieZa1Dzien->setEnabled(!reczna && !automatyczne);
        if (reczna) {
            PokazWartosc(EditKwotaZwrotuReczna, umowa.KwotaZwrotuReczna);
        } else if (automatyczne) {
            PokazStawkeAutomatyczna();
        } else {
            // Manual off without the automatic rate: the daily rate comes from StawkaAutomatyczna
            // with automatic rates off and an empty table.
            PokazWartosc(EditOprocentowanieZa1Dzien, StawkaAutomatyczna(umowa, false, {}));
        }
    }
    uzbrojone = true;
}

void TZmianaWarunkowUmowyForm::ZmianaFokusuDni(QLineEdit* pole, bool wejscie) {
    std::int32_t dni = -1;
    // Readable means it parses and is not negative.
    const bool liczba = LiczbaDni(S(pole), dni) && dni >= 0;
    if (wejscie) {
        // On entry an unreadable count is cleared before the field's entry look is applied.
        if (!liczba) {
            pole->clear();
        }
        WejsciePola(pole);
        return;
    }
    // Disabled fields keep their text on exit.
    if (!pole->isEnabled()) {
        return;
    }
    if (!liczba) {
        // No grace days means none; no minimum of days stays empty.
        pole->setText(pole == EditDodatkoweDniDoPrzeterminowania ? "0" : "");
    }
    WyjsciePola(pole);
}

bool TZmianaWarunkowUmowyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    if (pole == nullptr || !kolejnosc.Zawiera(pole)) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut) {
        const bool wejscie = zdarzenie->type() == QEvent::FocusIn;
        // Amount and rate fields reformat on focus changes; day fields go through ZmianaFokusuDni.
        if (auto* wartosc = qobject_cast<TEditWartosci*>(pole)) {
            if (wejscie) {
                WejscieWartosci(wartosc, true);
            } else if (wartosc->isEnabled()) {
                // An unreadable minimum fee or manual amount shows as 0,00 zł.
                const bool zero = wartosc == EditMinimalnaOplata || wartosc == EditKwotaZwrotuReczna;
                WyjscieWartosci(wartosc, zero ? std::optional<TKwota>(0) : std::nullopt);
            }
        } else {
            ZmianaFokusuDni(pole, wejscie);
        }
    } else if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
        // Enter on the last field acts as F2 while that button is enabled, and is swallowed either
        // way.
        if (enter && kolejnosc.CzyOstatnie(pole)) {
            if (SpeedButtonZapis->isEnabled()) {
                SpeedButtonZapis->click();
            }
            return true;
        }
        // Up moves back, Enter and Down forward; the key never reaches the field.
        if (enter || klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            UstawFokus(kolejnosc.Nastepne(pole, klawisz == Qt::Key_Up));
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

TPolaWarunkow TZmianaWarunkowUmowyForm::Pola() const {
    // Only raw texts and box states are gathered here; SprawdzWarunki does the parsing.
    TPolaWarunkow p;
    p.MinimalnaOplata = S(EditMinimalnaOplata);
    p.MinimalnaIloscDni = S(EditMinimalnaIloscDni);
    p.OprocentowanieZa1Dzien = S(EditOprocentowanieZa1Dzien);
    p.OprocentowanieZa1DzienPoTerminie = S(EditOprocentowanieZa1DzienPoTerminie);
    p.DodatkoweDniDoPrzeterminowania = S(EditDodatkoweDniDoPrzeterminowania);
    p.StalaOplataProcent = S(EditStalaOplataProcent);
    p.StalaOplataKwota = S(EditStalaOplataKwota);
    p.KwotaZwrotuReczna = S(EditKwotaZwrotuReczna);
    p.Reczna = CheckBoxKwotaZwrotuReczna->isChecked();
    p.AutoZaawansowaneOprocentowanie = CheckBoxAutoZaawansowaneOprocentowanie->isChecked();
    p.ZawszeDoliczajStaleOplaty = CheckBoxZawszeDoliczajStaleOplaty->isChecked();
    p.Zaokraglanie = CheckBoxZaokraglanie->isChecked();
    p.Bez1Dnia = CheckBoxBez1Dnia->isChecked();
    p.Przedluzenie2x = CheckBoxPrzedluzenie_2x->isChecked();
    p.DoliczPCC = CheckBoxPCC->isChecked();
    return p;
}

QWidget* TZmianaWarunkowUmowyForm::PoleWarunku(TPoleWarunkow pole) const {
    switch (pole) {
    case TPoleWarunkow::MinimalnaOplata:
        return EditMinimalnaOplata;
    case TPoleWarunkow::MinimalnaIloscDni:
        return EditMinimalnaIloscDni;
    case TPoleWarunkow::OprocentowanieZa1Dzien:
        return EditOprocentowanieZa1Dzien;
    case TPoleWarunkow::OprocentowanieZa1DzienPoTerminie:
        return EditOprocentowanieZa1DzienPoTerminie;
    case TPoleWarunkow::DodatkoweDniDoPrzeterminowania:
        return EditDodatkoweDniDoPrzeterminowania;
    case TPoleWarunkow::StalaOplataProcent:
        return EditStalaOplataProcent;
    case TPoleWarunkow::StalaOplataKwota:
        return EditStalaOplataKwota;
    case TPoleWarunkow::KwotaZwrotuReczna:
        return EditKwotaZwrotuReczna;
    case TPoleWarunkow::Brak:
        break;
    }
    // TPoleWarunkow::Brak maps to no widget, so Zapis warns without moving the focus.
    return nullptr;
}

bool TZmianaWarunkowUmowyForm::Zapis(bool pytaj) {
    // Without a database nothing is said. A non-positive id ends the program.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    if (ID_Umowy <= 0) {
        Zakonczenie({});
        return false;
    }
    // The texts are checked against the contract amount. On rejection the named field gets the
    // focus and is emptied unless ZachowajTekst is set.
    const TSprawdzenieWarunkow sprawdzenie = SprawdzWarunki(Pola(), umowa.Kwota);
    if (!sprawdzenie.Przyjete) {
        platforma::PokazOstrzezenie(this, Q(sprawdzenie.Komunikat));
        auto* pole = qobject_cast<QLineEdit*>(PoleWarunku(sprawdzenie.Pole));
        if (pole != nullptr) {
            if (!sprawdzenie.ZachowajTekst) {
                pole->clear();
            }
            UstawFokus(pole);
        }
        return false;
    }
    // F2 asks first, with Nie as the default. From Zamknij the question was already asked, so
    // pytaj is false.
    if (pytaj && platforma::ZadajPytanie(this, platforma::kPytanieZapisacZmiany, platforma::Przyciski::TakNie,
                                         platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return false;
    }
    // The window is locked only for the write itself.
    ZablokujOkno(true);
    std::string komunikat;
    const int wynik = ZapiszWarunkiUmowy(kontekst.Baza, ID_Umowy, sprawdzenie.Warunki, umowa, komunikat);
    ZablokujOkno(false);
    // -2 keeps the window open with nothing saved; any other failure ends the program.
    if (wynik == -2) {
        return false;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return false;
    }
    Zapisano = true;
    return true;
}

void TZmianaWarunkowUmowyForm::Zamknij() {
    // Asks only with a database, after loading, and when the fields differ from the contract; Nie
    // is the default. A failed save keeps the window open.
    if (kontekst.Baza.CzyBazaDostepna() && CzyWczytano() && CzyWarunkiZmienione(Pola(), umowa) &&
        !platforma::ZapiszPrzedZamknieciem(
            this, platforma::kPytanieZapisacZmiany, [this] { return Zapis(false); },
            platforma::Odpowiedz::Nie)) {
        return;
    }
    if (!platforma::CzyProgramKonczy()) {
        // Closes with 1 when Zapis committed during this window, else with 0.
        Zakoncz(Zapisano ? 1 : 0);
    }
}

void TZmianaWarunkowUmowyForm::closeEvent(QCloseEvent* zdarzenie) {
    // Closing is always refused here and routed through Zamknij, so the save question applies.
    // Nothing happens while locked or while the program is ending.
    zdarzenie->ignore();
    if (!CzyZablokowane() && !platforma::CzyProgramKonczy()) {
        Zamknij();
    }
}

bool ZmienWarunkiUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, QWidget* panel,
                       QWidget* siatka) {
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Umowy <= 0 || otwarte) {
        return false;
    }
    otwarte = true;
    // QPointer turns null if the widget is destroyed while the modal window runs, so the restore
    // below skips it.
    QPointer<QWidget> wylaczony;
    QPointer<QWidget> siatkaZFokusem;
    // Whenever a panel and grid are given and the panel is enabled, the panel is disabled. The
    // grid is refocused afterwards only if it had the focus now.
    if (panel != nullptr && siatka != nullptr && panel->isEnabled()) {
        wylaczony = panel;
        if (siatka->hasFocus()) {
            siatkaZFokusem = siatka;
        }
        panel->setEnabled(false);
    }
    bool zapisano = false;
    {
        // Scoped so the form is destroyed before the panel is re-enabled.
        TZmianaWarunkowUmowyForm okno(kontekst, Handle);
        okno.ID_Umowy = ID_Umowy;
        platforma::PokazModalnie(&okno);
        zapisano = okno.Zapisano;
    }
    if (wylaczony) {
        wylaczony->setEnabled(true);
        if (siatkaZFokusem) {
            siatkaZFokusem->setFocus();
        }
    }
    otwarte = false;
    return zapisano;
}

} // namespace kredana
