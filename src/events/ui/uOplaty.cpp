/*
 * Builds and drives a fixed-size fee window with two framed halves. The left half shows what an
 * event would charge on a day picked in a date picker, and the right half shows the same at the
 * contract's term. Wczytaj loads the contract's fee data, sets the `liczenie` flag and fills both
 * halves. After that, only the left half is recomputed, each time the picker changes. Each half
 * keeps its last TPolowaOplat. Drukuj prints that half's stored printout after a yes/no question.
 */
#include "events/ui/uOplaty.h"

#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/DatyQt.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/WyborDaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/Drukuj.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

// Shared conversion for every label text set from the fee data.
QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// The labels of one half.
struct TEtykietyPolowy {
    QLabel* IloscDni;
    QLabel* Oplaty;
    QLabel* Oprocentowanie;
    QLabel* DoZwrotu;
};

// Copies one computed half into its labels. When PokazStawke is false, the rate label is emptied,
// hidden and disabled, so a rate from an earlier day cannot stay on screen.
void Pokaz(const TEtykietyPolowy& e, const TPolowaOplat& p) {
    e.IloscDni->setText(Q(p.IloscDniTekst));
    e.Oplaty->setText(Q(p.OplatyTekst));
    e.DoZwrotu->setText(Q(p.DoZwrotuTekst));
    e.Oprocentowanie->setText(p.PokazStawke ? Q(p.Stawka) : QString());
    e.Oprocentowanie->setVisible(p.PokazStawke);
    e.Oprocentowanie->setEnabled(p.PokazStawke);
}

} // namespace

TOplatyForm::TOplatyForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_) {
    setObjectName("TOplatyForm");
    setWindowTitle(QString::fromUtf8("Kredana - Opłaty v") + kWersjaProgramu);
    // The contract record starts cleared; nothing is computed until Wczytaj succeeds.
    WyczyscUmowe(dane.Umowa);
    Utworz();
}

void TOplatyForm::Utworz() {
    // The two halves are 313 wide at x 8 and x 329, so they end at 321 and 642 with an 8-pixel
    // gap. The close button spans 8 to 642 (width 634) beneath both.
    setFixedSize(650, 288);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(13);
    setFont(tahoma);
    QFont grupa = tahoma;
    grupa.setBold(true);
    QFont duza("Tahoma");
    duza.setPixelSize(19);
    duza.setBold(true);

    auto etykieta = [&](QWidget* rodzic, const char* tekst, QRect miejsce, const QFont& czcionka) {
        auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
        l->setFont(czcionka);
        l->setGeometry(miejsce);
        return l;
    };
    // A value sits at x 140, width 160, right-aligned in the large font, beside a caption at x 12
    // that is 120 wide.
    auto wartosc = [&](QWidget* rodzic, const char* nazwa, int gora) {
        auto* l = etykieta(rodzic, "", {140, gora, 160, 28}, duza);
        l->setObjectName(nazwa);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto przycisk = [&](QWidget* rodzic, const char* tekst, const char* nazwa, QRect miejsce) {
        auto* p = new QPushButton(QString::fromUtf8(tekst), rodzic);
        p->setObjectName(nazwa);
        p->setFont(tahoma);
        p->setGeometry(miejsce);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    // One half: its frame, the captions and the value labels.
    auto polowa = [&](const char* tytul, int lewo, const char* przedrostek) {
        auto* g = new QGroupBox(QString::fromUtf8(tytul), this);
        g->setFont(grupa);
        g->setGeometry(lewo, 8, 313, 232);
        etykieta(g, "DATA:", {12, 28, 120, 28}, duza)->setObjectName(QString(przedrostek) + "DataInfo");
        etykieta(g, "Ilość dni:", {12, 64, 120, 28}, duza);
        etykieta(g, "Opłaty:", {12, 96, 120, 28}, duza);
        etykieta(g, "DO ZWROTU:", {12, 152, 128, 28}, duza);
        return g;
    };

    QGroupBox* lewa = polowa("  OPŁATY NA WYBRANY DZIEŃ  ", 8, "LabelWybrany");
    lewa->setObjectName("GroupBoxWybrany");
    // The left half's date is editable and starts at today; the right half gets a plain label in
    // the same place instead.
    DateTimePickerWybranyData = new platforma::TWyborDaty(lewa);
    DateTimePickerWybranyData->setObjectName("DateTimePickerWybranyData");
    DateTimePickerWybranyData->setFont(duza);
    DateTimePickerWybranyData->setGeometry(140, 28, 160, 28);
    DateTimePickerWybranyData->setDate(DataZDnia(kontekst.Zegar.Dzisiaj()));
    LabelWybranyIloscDni = wartosc(lewa, "LabelWybranyIloscDni", 64);
    LabelWybranyOplaty = wartosc(lewa, "LabelWybranyOplaty", 96);
    // The rate line uses the small font and stays hidden until Pokaz finds a rate to show.
    LabelWybranyOprocentowanie = etykieta(lewa, "", {140, 126, 160, 22}, tahoma);
    LabelWybranyOprocentowanie->setObjectName("LabelWybranyOprocentowanie");
    LabelWybranyOprocentowanie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelWybranyOprocentowanie->hide();
    LabelWybranyKwotaDoZwrotu = wartosc(lewa, "LabelWybranyKwotaDoZwrotu", 152);
    SpeedButtonWybranyWydruk = przycisk(lewa, "[F3] Drukuj", "SpeedButtonWybranyWydruk", {12, 190, 289, 32});

    QGroupBox* prawa = polowa("  OPŁATY NA TERMIN ZWROTU  ", 329, "LabelTermin");
    prawa->setObjectName("GroupBoxTermin");
    LabelTerminData = wartosc(prawa, "LabelTerminData", 28);
    LabelTerminIloscDni = wartosc(prawa, "LabelTerminIloscDni", 64);
    LabelTerminOplaty = wartosc(prawa, "LabelTerminOplaty", 96);
    LabelTerminOprocentowanie = etykieta(prawa, "", {140, 126, 160, 22}, tahoma);
    LabelTerminOprocentowanie->setObjectName("LabelTerminOprocentowanie");
    LabelTerminOprocentowanie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelTerminOprocentowanie->hide();
    LabelTerminKwotaDoZwrotu = wartosc(prawa, "LabelTerminKwotaDoZwrotu", 152);
    SpeedButtonTerminWydruk = przycisk(prawa, "[F6] Drukuj", "SpeedButtonTerminWydruk", {12, 190, 289, 32});

    SpeedButtonZamknij = przycisk(this, "[Esc] Zamknij", "SpeedButtonZamknij", {8, 248, 634, 32});

    // A picked date recomputes only the left half; the right half depends on the term, not on the
    // picker.
    connect(DateTimePickerWybranyData, &platforma::TWyborDaty::ZmienionoPrzezUzytkownika, this,
            [this](bool) { PokazOplaty(false); });
    connect(SpeedButtonWybranyWydruk, &QPushButton::clicked, this, [this] { Drukuj(false); });
    connect(SpeedButtonTerminWydruk, &QPushButton::clicked, this, [this] { Drukuj(true); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] {
        // ESC with the calendar dropped down closes only the calendar.
        if (!DateTimePickerWybranyData->CzyKalendarzOtwarty()) {
            // Closes with result 0 only when the calendar is not open.
            Zakoncz(0);
        }
    });
    DateTimePickerWybranyData->setFocus();
}

void TOplatyForm::Wczytaj() {
    std::string komunikat;
    // A result of -2 returns quietly and leaves `liczenie` false, so both halves stay blank and
    // Drukuj does nothing. Any other non-zero result shows its message, if there is one, and ends
    // the program with 1.
    const int wynik = WczytajOplaty(kontekst.Baza, kontekst.Dane, kontekst.Konfiguracja, kontekst.Dyrektywy,
                                    ID_Umowy, kontekst.Zegar.Dzisiaj(), dane, komunikat);
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(this, Q(komunikat));
        }
        platforma::ZakonczProgram(1);
        return;
    }
    // The picker cannot go before the start of the contract's period.
    DateTimePickerWybranyData->setMinimumDate(DataZDnia(dane.Okres.Poczatek));
    // `liczenie` must be set before the two calls, because PokazOplaty returns at once without it.
    liczenie = true;
    PokazOplaty(true);
    PokazOplaty(false);
}

void TOplatyForm::PokazOplaty(bool naTermin) {
    if (!liczenie) {
        return;
    }
    const TListaOprocentowania& lista = kontekst.Dane.ListaOprocentowania;
    if (naTermin) {
        // Kept in `termin` so Drukuj and Termin() use exactly what is shown.
        termin = OplatyNaTermin(dane, lista);
        LabelTerminData->setText(Q(termin.DzienTekst));
        Pokaz({LabelTerminIloscDni, LabelTerminOplaty, LabelTerminOprocentowanie, LabelTerminKwotaDoZwrotu},
              termin);
        return;
    }
    // The picked date goes back to a day number for the calculation; the result is stored in
    // `wybrany`.
    wybrany = OplatyNaDzien(dane, DzienZDaty(DateTimePickerWybranyData->date()), lista);
    Pokaz({LabelWybranyIloscDni, LabelWybranyOplaty, LabelWybranyOprocentowanie, LabelWybranyKwotaDoZwrotu},
          wybrany);
}

void TOplatyForm::Drukuj(bool naTermin) {
    // Prints the half as last computed, not a fresh calculation. Nothing happens before loading,
    // or when that half has no printout.
    const TPolowaOplat& p = naTermin ? termin : wybrany;
    if (!liczenie || p.Wydruk.empty()) {
        return;
    }
    const char* pytanie =
        naTermin ? "Czy wydrukować opłaty na termin odkupu ?" : "Czy wydrukować opłaty na wybrany dzień ?";
    if (platforma::ZadajPytanie(this, QString::fromUtf8(pytanie)) != platforma::Odpowiedz::Tak) {
        return;
    }
    // Each half has its own print parameters; output goes through the local settings and the
    // configured LPT device.
    kredana::Drukuj(this, p.Wydruk, ParametryWydrukuOplat(naTermin), kontekst.UstawieniaLokalne,
                    kontekst.Konfiguracja.UrzadzenieLPT);
}

void PokazOplaty(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Umowy) {
    // The form lives on the stack for the length of the modal run. ID_Umowy must be set before
    // showing, since Wczytaj reads it.
    TOplatyForm oplaty(kontekst, okno);
    oplaty.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&oplaty);
}

} // namespace kredana
