/*
 * Holds the transaction confirmation dialog and its single entry point. The constructor builds a
 * two-button box whose result starts at 2. UstawOpcje may grow the box and add receipt and card
 * check boxes, then binds their keys, and Zatwierdz reads the boxes and closes with 1 or 0.
 * ZatwierdzTransakcje guards the dialog with a file-level flag, so a call made while one is shown
 * returns a cancelled result at once.
 */
#include "core/ui/uZatwierdzenieTransakcji.h"

#include "core/Wersja.h"
#include "platform/Modalne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace kredana {

namespace {

// Set while ZatwierdzTransakcje has the dialog shown; CzyZatwierdzenieTransakcjiOtwarte reads it.
bool otwarte = false;

constexpr int kSzerokosc = 361;
constexpr int kWysokosc = 65;
// The height with the row of check boxes: 24 more than kWysokosc, as the boxes sit at y 64 and are
// 17 high.
constexpr int kWysokoscZPolami = 89;

// A ticked box is bold, so the cashier sees at a glance what will happen.
void Pogrub(QCheckBox* pole) {
    QFont f = pole->font();
    f.setBold(pole->isChecked());
    pole->setFont(f);
}

} // namespace

TZatwierdzenieTransakcjiForm::TZatwierdzenieTransakcjiForm(QWidget* rodzic) : TForma(rodzic) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("ZatwierdzenieTransakcjiForm");
    setWindowTitle(QString("Kredana - Zatwierdzenie transakcji v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(kSzerokosc, kWysokosc);
    UstawWynik(2);

    GroupBoxZatwierdzenie = new QGroupBox("  Zatwierdzenie transakcji  ", this);
    GroupBoxZatwierdzenie->setObjectName("GroupBoxZatwierdzenie");
    QFont tytul = font();
    tytul.setBold(true);
    GroupBoxZatwierdzenie->setFont(tytul);
    GroupBoxZatwierdzenie->setGeometry(0, 0, kSzerokosc, kWysokosc);

    SpeedButtonZapis = new QPushButton(QString::fromUtf8("[ENTER]  Zatwierdź"), GroupBoxZatwierdzenie);
    SpeedButtonZapis->setObjectName("SpeedButtonZapis");
    SpeedButtonZapis->setGeometry(8, 24, 161, 25);
    SpeedButtonAnuluj = new QPushButton("[ESC] Anuluj", GroupBoxZatwierdzenie);
    SpeedButtonAnuluj->setObjectName("SpeedButtonAnuluj");
    SpeedButtonAnuluj->setGeometry(192, 24, 161, 25);
    for (QPushButton* przycisk : {SpeedButtonZapis, SpeedButtonAnuluj}) {
        przycisk->setFont(font());
        przycisk->setFocusPolicy(Qt::NoFocus);
        // With no focus and no auto-default, Enter never clicks a button merely because it has the
        // focus or is the default.
        przycisk->setAutoDefault(false);
    }
    connect(SpeedButtonZapis, &QPushButton::clicked, this, &TZatwierdzenieTransakcjiForm::Zatwierdz);
    // Cancelling leaves the result as it was made: 2, no card.
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, [this] { reject(); });
}

QCheckBox* TZatwierdzenieTransakcjiForm::DodajPole(const char* nazwa, const QString& tekst, int lewo,
                                                   bool zaznaczone) {
    auto* pole = new QCheckBox(tekst, GroupBoxZatwierdzenie);
    pole->setObjectName(nazwa);
    QFont f = font();
    f.setPointSize(8);
    pole->setFont(f);
    // Both boxes share one row at y 64, and lewo 8 or 192 lines each up under a button.
    pole->setGeometry(lewo, 64, 161, 17);
    pole->setFocusPolicy(Qt::NoFocus);
    pole->setChecked(zaznaczone);
    Pogrub(pole);
    // F1 and F7 are bound from the captions and click the box, so the key
    // and the mouse both pass through this rule.
    connect(pole, &QCheckBox::clicked, this, [pole] { Pogrub(pole); });
    pole->show();
    return pole;
}

void TZatwierdzenieTransakcjiForm::Powieksz() {
    setFixedSize(kSzerokosc, kWysokoscZPolami);
    GroupBoxZatwierdzenie->setGeometry(0, 0, kSzerokosc, kWysokoscZPolami);
}

void TZatwierdzenieTransakcjiForm::UstawOpcje(bool pokazParagon, bool zaznaczParagon, bool pokazKarte,
                                              bool zaznaczKarte) {
    // Each box is added only once, so a repeated call only rebinds the keys. Powieksz may run
    // twice, which is harmless as it sets the same size.
    if ((pokazParagon || zaznaczParagon) && MyCheckBoxParagon == nullptr) {
        Powieksz();
        MyCheckBoxParagon = DodajPole("MyCheckBoxParagon", "[F1]  Wydruk paragonu", 8, zaznaczParagon);
    }
    if ((pokazKarte || zaznaczKarte) && MyCheckBoxPlatnoscKarta == nullptr) {
        Powieksz();
        MyCheckBoxPlatnoscKarta =
            DodajPole("MyCheckBoxPlatnoscKarta", QString::fromUtf8("[F7]  Płatność kartą"),
                      MyCheckBoxParagon != nullptr ? 192 : 8, zaznaczKarte);
    }
    // The boxes' keys exist only once the boxes do.
    PowiazKlawisze();
}

void TZatwierdzenieTransakcjiForm::Zatwierdz() {
    // A box never added counts as unticked, so without a receipt box the result is 0, never 1.
    platnoscKarta = MyCheckBoxPlatnoscKarta != nullptr && MyCheckBoxPlatnoscKarta->isChecked();
    const bool paragon = MyCheckBoxParagon != nullptr && MyCheckBoxParagon->isChecked();
    Zakoncz(paragon ? 1 : 0);
}

TZatwierdzenieTransakcji ZatwierdzTransakcje(QWidget* rodzic, bool pokazParagon, bool zaznaczParagon,
                                             bool pokazKarte, bool zaznaczKarte) {
    TZatwierdzenieTransakcji wynik;
    // When a confirmation is already open, nothing is shown and the default Wynik 2 comes back.
    if (otwarte) {
        return wynik;
    }
    otwarte = true;
    TZatwierdzenieTransakcjiForm okno(rodzic);
    okno.UstawOpcje(pokazParagon, zaznaczParagon, pokazKarte, zaznaczKarte);
    platforma::PokazModalnie(&okno);
    // The flag is cleared as soon as the modal loop returns. The form lives until the function
    // ends, so its getters can still be read.
    otwarte = false;
    wynik.Wynik = okno.Wynik();
    wynik.WydrukParagonu = okno.WydrukParagonu();
    wynik.PlatnoscKarta = okno.PlatnoscKarta();
    return wynik;
}

bool CzyZatwierdzenieTransakcjiOtwarte() {
    return otwarte;
}

} // namespace kredana
