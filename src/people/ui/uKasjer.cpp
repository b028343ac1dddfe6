/*
 * Edits one cashier: name, password change, the KP, KW and administrator roles, and a bitmask of
 * rights. The constructor builds one check box per right, stored by its index in kPrawaKasjera,
 * and routes every check box's toggled signal to CheckBoxKPClick, which keeps fonts and dependent
 * widgets in step. Wczytaj fills the widgets from the stored cashier, or from defaults when
 * ID_Kasjera is 0. Zapisz gathers the widgets into a TZapisKasjera and saves it. FormCloseQuery
 * compares the widgets with what is stored and offers to save; both close paths call it.
 */
#include "people/ui/uKasjer.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/UstawieniaLokalne.h"
#include "core/Wersja.h"
#include "people/Kasjerzy.h"
#include "platform/Komunikaty.h"
#include "platform/PodgladHasla.h"
#include "platform/Zakonczenie.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string_view>

namespace kredana {

namespace {

using enum TPrawoKasjera;

// The right boxes as they stand on the screen and in the Tab order: one row a
// line, a second right of a row in the right half.
const std::vector<std::vector<TPrawoKasjera>>& WierszePraw() {
    // Built once and reused. The row order here is also the Tab order that the constructor chains
    // together.
    static const std::vector<std::vector<TPrawoKasjera>> wiersze = {
        {WejscieDoBilansuKasowego},
        {ZmianaOprocentowania},
        {UdzielanieRabatow},
        {OdraczanieUmow},
        {UstawianieKwotySprzedazyVATMarza},
        {WejscieDoSprzedazyCzesciowej},
        {UstawianieCenWSprzedazyCzesciowej},
        {UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc},
        {ZmianaTypuUmowy},
        {ZmianaRodzajuPrzedmiotuIMasy},
        {ZmianaKwotyUmowy},
        {EdycjaUmow},
        {UsuniecieOstatniejUmowy},
        {UsuwanieWszystkichUmow},
        {EdycjaUsuwanieOstatniegoZdarzenia},
        {EdycjaUsuwanieZdarzen},
        {EdycjaUsuwanieWlasnychKPKW},
        {EdycjaUsuwanieWszystkichKPKW},
        {Aukcja, CofniecieAukcji},
        {Wystawa, CofniecieWystawy},
        {Konfiskata, CofniecieKonfiskaty},
        {Strata, CofniecieStraty},
        {PrzewlaszczenieZamknieta, CofnieciePrzewlaszczeniaZamknieta},
        {Zwrot},
        {WystawianieFaktur, UsuwanieFaktur},
        {RaportZawarteUmowy, RaportPCC},
        {RaportKoszty, RaportPrzychod},
        {RaportKsiegowosc, RaportRemanent},
        {RaportOdkup, RaportSprzedazVATMarza},
        {RaportFakturyVATMarza},
    };
    return wiersze;
}

// A linear search of kPrawaKasjera. A right that is not in the table maps to index 0.
std::size_t IndeksPrawa(TPrawoKasjera prawo) {
    for (std::size_t i = 0; i < kPrawaKasjera.size(); ++i) {
        if (kPrawaKasjera[i].Prawo == prawo) {
            return i;
        }
    }
    return 0;
}

QString Q(std::string_view tekst) {
    // Passes an explicit length, so the view need not be null-terminated.
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

} // namespace

TKasjerForm::TKasjerForm(TKontekstProgramu& kontekst, TUstawOpisOperacji ustawOpisOperacji, QWidget* rodzic)
    : TForma(rodzic), baza(kontekst.Baza), ustawienia(kontekst.UstawieniaLokalne),
      ustawOpisOperacji(std::move(ustawOpisOperacji)) {
    setObjectName("KasjerForm");
    setWindowTitle(QString("Kredana - Kasjer v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    QFont gruba = font();
    gruba.setBold(true);

    auto* grupa = new QGroupBox("  Kasjer  ", this);
    grupa->setObjectName("GroupBoxKasjer");
    grupa->setFont(gruba);

    auto* etykietaKasjer = new QLabel("Kasjer:", grupa);
    EditKasjer = new QLineEdit(grupa);
    EditKasjer->setObjectName("EditKasjer");
    auto* etykietaHaslo = new QLabel("Hasło:", grupa);
    EditHaslo = new QLineEdit(grupa);
    EditHaslo->setObjectName("EditHaslo");
    EditHaslo->setEchoMode(QLineEdit::Password);
    EditHaslo->setPlaceholderText("(bez zmian)");
    for (QLineEdit* pole : {EditKasjer, EditHaslo}) {
        pole->setContextMenuPolicy(Qt::NoContextMenu);
        pole->installEventFilter(this);
    }

    CheckBoxKP = new QCheckBox("[F5] Wejścia do kasy - KP", grupa);
    CheckBoxKP->setObjectName("CheckBoxKP");
    CheckBoxKW = new QCheckBox("[F6] Wyjścia z kasy - KW", grupa);
    CheckBoxKW->setObjectName("CheckBoxKW");
    CheckBoxPokazHaslo = new QCheckBox("[F1] Pokaż hasło", grupa);
    CheckBoxPokazHaslo->setObjectName("CheckBoxPokazHaslo");
    CheckBoxUsunHaslo = new QCheckBox("[F8] Usuń hasło", grupa);
    CheckBoxUsunHaslo->setObjectName("CheckBoxUsunHaslo");
    CheckBoxUsunHaslo->setEnabled(false);
    CheckBoxAdministrator = new QCheckBox("[F9] Administrator", grupa);
    CheckBoxAdministrator->setObjectName("CheckBoxAdministrator");

    auto* siatkaKasjera = new QGridLayout(grupa);
    siatkaKasjera->addWidget(etykietaKasjer, 0, 0);
    siatkaKasjera->addWidget(EditKasjer, 0, 1, 1, 3);
    siatkaKasjera->addWidget(etykietaHaslo, 1, 0);
    siatkaKasjera->addWidget(EditHaslo, 1, 1, 1, 3);
    siatkaKasjera->addWidget(CheckBoxKP, 2, 1);
    siatkaKasjera->addWidget(CheckBoxKW, 2, 2);
    siatkaKasjera->addWidget(CheckBoxPokazHaslo, 3, 1);
    siatkaKasjera->addWidget(CheckBoxAdministrator, 3, 2);
    siatkaKasjera->addWidget(CheckBoxUsunHaslo, 4, 1);
    siatkaKasjera->setColumnStretch(1, 1);
    siatkaKasjera->setColumnStretch(2, 1);

    GroupBoxPrawaKredana =
        new QGroupBox("  Kredana (zaznaczone = dostęp, niezaznaczone = brak dostępu)  ", this);
    GroupBoxPrawaKredana->setObjectName("GroupBoxPrawaKredana");
    GroupBoxPrawaKredana->setFont(gruba);
    GroupBoxPrawaKredana->setEnabled(false);
    // Sized to the table so that PrawaKredana[i] always corresponds to kPrawaKasjera[i], whatever
    // row or column the box lands in on screen.
    PrawaKredana.assign(kPrawaKasjera.size(), nullptr);
    auto* siatkaPraw = new QGridLayout(GroupBoxPrawaKredana);
    siatkaPraw->setVerticalSpacing(1);
    QWidget* poprzedni = CheckBoxAdministrator;
    int wiersz = 0;
    for (const auto& prawaWiersza : WierszePraw()) {
        int kolumna = 0;
        for (const TPrawoKasjera prawo : prawaWiersza) {
            const TOpisPrawa& opis = kPrawaKasjera[IndeksPrawa(prawo)];
            auto* pole = new QCheckBox(Q(opis.Opis), GroupBoxPrawaKredana);
            pole->setObjectName("CheckBoxKredana" + Q(opis.Nazwa));
            pole->setProperty("kredanaPrawo", true);
            pole->setFont(font());
            pole->setEnabled(false);
            PrawaKredana[IndeksPrawa(prawo)] = pole;
            siatkaPraw->addWidget(pole, wiersz, kolumna++);
            // Chains Tab from the administrator box through every right in reading order. For
            // example, Aukcja is in column 0 and CofniecieAukcji in column 1 of one row, so Tab
            // goes Aukcja, CofniecieAukcji, Wystawa.
            setTabOrder(poprzedni, pole);
            poprzedni = pole;
        }
        ++wiersz;
    }
    siatkaPraw->setColumnStretch(0, 1);
    siatkaPraw->setColumnStretch(1, 1);

    SpeedButtonZapis = new QPushButton("[F2] Zapis", this);
    SpeedButtonZapis->setObjectName("SpeedButtonZapis");
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {SpeedButtonZapis, SpeedButtonZamknij}) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setMinimumHeight(31);
        przyciski->addWidget(p);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(GroupBoxPrawaKredana, 1);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // Only the right boxes can take focus. The role and option boxes get NoFocus, so Tab never
    // stops on them.
    for (QCheckBox* pole : findChildren<QCheckBox*>()) {
        pole->setFocusPolicy(pole->property("kredanaPrawo").toBool() ? Qt::StrongFocus : Qt::NoFocus);
        connect(pole, &QCheckBox::toggled, this, [this, pole] { CheckBoxKPClick(pole); });
    }
    // Runs the handler once for every box in its starting, unticked state. This leaves the rights
    // enabled, the password edit enabled and hidden, and no box bold.
    for (QCheckBox* pole : findChildren<QCheckBox*>()) {
        CheckBoxKPClick(pole);
    }
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { SpeedButtonZamknijClick(); });
}

// Handles every check box. Each becomes bold while ticked, and three of them also drive other
// widgets.
void TKasjerForm::CheckBoxKPClick(QCheckBox* pole) {
    QFont czcionka = pole->font();
    czcionka.setBold(pole->isChecked());
    pole->setFont(czcionka);
    if (pole == CheckBoxAdministrator) {
        const bool prawa = !pole->isChecked();
        GroupBoxPrawaKredana->setEnabled(prawa);
        for (QCheckBox* p : PrawaKredana) {
            // Ticking administrator clears every right and disables it. Unticking re-enables the
            // rights, but the earlier ticks are gone. Each setChecked(false) here emits toggled
            // again, which un-bolds that right.
            if (!prawa) {
                p->setChecked(false);
            }
            p->setEnabled(prawa);
        }
    } else if (pole == CheckBoxPokazHaslo) {
        platforma::PokazHaslo(EditHaslo, pole->isChecked());
    } else if (pole == CheckBoxUsunHaslo) {
        // A password to be removed cannot be typed at the same time.
        if (pole->isChecked()) {
            EditHaslo->clear();
        }
        EditHaslo->setEnabled(!pole->isChecked());
    }
}

void TKasjerForm::Wczytaj() {
    TDaneKasjera dane;
    if (ID_Kasjera > 0) {
        std::string komunikat;
        // Only -1 is treated as a failure. For a new cashier (ID 0) nothing is read and the
        // defaults of TDaneKasjera are shown.
        if (WczytajKasjera(baza, ID_Kasjera, dane, komunikat, "TKasjerForm.Wczytaj 1") == -1) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
            platforma::ZakonczProgram();
            return;
        }
    }
    maHaslo = dane.MaHaslo;
    EditKasjer->setText(QString::fromStdString(dane.Kasjer));
    EditHaslo->clear();
    // Removal is offered only when a password is stored.
    CheckBoxUsunHaslo->setEnabled(maHaslo);
    // A new cashier's password is typed in clear.
    CheckBoxPokazHaslo->setChecked(ID_Kasjera == 0);
    CheckBoxKP->setChecked(dane.KP);
    CheckBoxKW->setChecked(dane.KW);
    CheckBoxAdministrator->setChecked(dane.Administrator);
    // Called directly because setChecked emits toggled only on a change; without this call the
    // rights group could keep a stale enabled state when the administrator flag is unchanged.
    CheckBoxKPClick(CheckBoxAdministrator);
    // An administrator's rights stay cleared and disabled, so the stored mask is not shown for
    // them.
    if (!dane.Administrator) {
        for (std::size_t i = 0; i < PrawaKredana.size(); ++i) {
            PrawaKredana[i]->setChecked((dane.Prawa & BitPrawa(kPrawaKasjera[i].Prawo)) != 0);
        }
    }
    activateWindow();
    EditKasjer->setFocus();
    // Puts the cursor after the name without selecting it.
    EditKasjer->end(false);
}

// ORs BitPrawa of every ticked right, using index i of kPrawaKasjera. When administrator is
// ticked, all boxes are cleared and the mask is 0.
std::int64_t TKasjerForm::ZaznaczonePrawa() const {
    std::int64_t maska = 0;
    for (std::size_t i = 0; i < PrawaKredana.size(); ++i) {
        if (PrawaKredana[i]->isChecked()) {
            maska |= BitPrawa(kPrawaKasjera[i].Prawo);
        }
    }
    return maska;
}

bool TKasjerForm::Zapisz() {
    TZapisKasjera zapis;
    zapis.ID_Kasjera = ID_Kasjera;
    zapis.Kasjer = EditKasjer->text().toStdString();
    // Removal takes priority over typed text. With neither removal nor text, ZmianaHasla keeps the
    // record's default value.
    if (CheckBoxUsunHaslo->isChecked()) {
        zapis.ZmianaHasla = TZmianaHasla::Usun;
    } else if (!EditHaslo->text().isEmpty()) {
        zapis.ZmianaHasla = TZmianaHasla::Nowe;
        zapis.NoweHaslo = EditHaslo->text().toStdString();
    }
    zapis.KP = CheckBoxKP->isChecked();
    zapis.KW = CheckBoxKW->isChecked();
    zapis.Administrator = CheckBoxAdministrator->isChecked();
    zapis.Prawa = ZaznaczonePrawa();

    std::string komunikat;
    // Only Zapisano reaches the code below. Every other result returns false and leaves the form
    // open; Blad also ends the program.
    switch (ZapiszKasjera(baza, zapis, komunikat)) {
    case TWynikZapisuKasjera::BrakBazy:
        return false;
    case TWynikZapisuKasjera::PustaNazwa:
        platforma::PokazOstrzezenie(this, QString::fromStdString(komunikat));
        EditKasjer->clear();
        EditKasjer->setFocus();
        return false;
    case TWynikZapisuKasjera::NazwaZajeta:
        platforma::PokazOstrzezenie(this, QString::fromStdString(komunikat));
        EditKasjer->setFocus();
        return false;
    case TWynikZapisuKasjera::Blad:
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return false;
    case TWynikZapisuKasjera::Zapisano:
        break;
    }
    // For a new cashier the save hands back the new id, so a later save updates that cashier
    // instead of adding another one.
    ID_Kasjera = zapis.ID_Kasjera;
    // What is stored now: the typed password is saved, a removal done.
    maHaslo =
        zapis.ZmianaHasla == TZmianaHasla::Nowe || (maHaslo && zapis.ZmianaHasla == TZmianaHasla::BezZmian);
    EditHaslo->clear();
    CheckBoxUsunHaslo->setChecked(false);
    CheckBoxUsunHaslo->setEnabled(maHaslo);
    // The main window's caption is refreshed only when the saved cashier is the one logged in on
    // this machine.
    if (ID_Kasjera == ustawienia.ZalogowanyKasjer && ustawOpisOperacji) {
        ustawOpisOperacji("  Operacje - [Kasjer: " + QString::fromStdString(zapis.Kasjer) + "]  ");
    }
    Zapisano = true;
    platforma::PokazInformacje(this, kKomunikatZmianyZapisane);
    return true;
}

bool TKasjerForm::FormCloseQuery() {
    // While the program is ending or the database is unavailable, the window closes without
    // comparing or asking.
    if (platforma::CzyProgramKonczy() || !baza.CzyBazaDostepna()) {
        return true;
    }
    const std::string nazwa(Przytnij(EditKasjer->text().toStdString()));
    bool rozni = false;
    if (ID_Kasjera == 0) {
        // A new cashier counts as unchanged only while it matches the blank form: empty trimmed
        // name, no password typed, KP and KW ticked, administrator unticked, and no rights.
        rozni = !nazwa.empty() || !EditHaslo->text().isEmpty() || !CheckBoxKP->isChecked() ||
                !CheckBoxKW->isChecked() || CheckBoxAdministrator->isChecked() || ZaznaczonePrawa() != 0;
    } else {
        TDaneKasjera dane;
        // Cleared before the read, so that KP and KW are compared against false if the read leaves
        // them untouched.
        dane.KP = dane.KW = false;
        std::string komunikat;
        if (WczytajKasjera(baza, ID_Kasjera, dane, komunikat, "TKasjerForm.FormCloseQuery 1") == -1) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
            platforma::ZakonczProgram();
            return true;
        }
        // The password differs only when a new one was typed or its removal
        // chosen: what is stored is never read back as text.
        rozni = dane.Kasjer != nazwa || !EditHaslo->text().isEmpty() ||
                (CheckBoxUsunHaslo->isChecked() && dane.MaHaslo) || dane.KP != CheckBoxKP->isChecked() ||
                dane.KW != CheckBoxKW->isChecked() ||
                dane.Administrator != CheckBoxAdministrator->isChecked() || dane.Prawa != ZaznaczonePrawa();
    }
    if (!rozni) {
        return true;
    }
    // Yes closes only if the save succeeds; No closes without saving; any other answer keeps the
    // window open.
    switch (platforma::ZadajPytanie(this, kPytanieZapisacZmiany, platforma::Przyciski::TakNieAnuluj)) {
    case platforma::Odpowiedz::Tak:
        return Zapisz();
    case platforma::Odpowiedz::Nie:
        return true;
    default:
        return false;
    }
}

void TKasjerForm::SpeedButtonZamknijClick() {
    // Zakoncz is skipped when FormCloseQuery has just ended the program after a load error.
    if (FormCloseQuery() && !platforma::CzyProgramKonczy()) {
        Zakoncz(Zapisano ? 1 : 0);
    }
}

void TKasjerForm::closeEvent(QCloseEvent* zdarzenie) {
    if (FormCloseQuery()) {
        // Closing from the title bar gives the same result as the close button: 1 when any save
        // succeeded, 0 otherwise.
        UstawWynik(Zapisano ? 1 : 0);
        TForma::closeEvent(zdarzenie);
    } else {
        zdarzenie->ignore();
    }
}

bool TKasjerForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::KeyPress && (obiekt == EditKasjer || obiekt == EditHaslo)) {
        const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
        const bool strzalka = k == Qt::Key_Up || k == Qt::Key_Down;
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (obiekt == EditKasjer && (strzalka || enter)) {
            (EditHaslo->isEnabled() ? EditHaslo : EditKasjer)->setFocus();
            return true;
        }
        if (obiekt == EditHaslo && strzalka) {
            EditKasjer->setFocus();
            return true;
        }
        // Enter on the password edit saves (if the save button is enabled) and is always consumed,
        // so it never reaches the form.
        if (obiekt == EditHaslo && enter) {
            if (SpeedButtonZapis->isEnabled()) {
                Zapisz();
            }
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
