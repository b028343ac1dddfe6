/*
 * The settings window, built in code with fixed geometry: a fees group, a group of further
 * settings with the main password, a printer group and a row of buttons. Wczytaj reads the stored
 * state and shows it through Pokaz, and Wartosci collects the fields into TUstawieniaOkna. Zapisz
 * reads the state again, checks the values, asks about a missing password and stores them. Every
 * way of closing goes through Zamknij, which compares the fields with the stored state and offers
 * to save. An event filter on the edits and lists moves focus along three rings of fields and
 * reformats values on focus in and out. Zadanie holds what the caller opens next.
 */
#include "settings/ui/uUstawienia.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/KlawiszeListy.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/Pomocnicze.h"
#include "core/ui/WygladPol.h"
#include "events/ui/uOprocentowanie.h"
#include "invoices/ui/uUstawieniaFaktur.h"
#include "people/ui/uKasjerzy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PodgladHasla.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/uStawkiFiskalne.h"
#include "reports/ui/uFirmaPCC.h"
#include "settings/ZapisUstawien.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

namespace kredana {

namespace {

// Vertical step between rows of edits; each y += kWiersz moves one row down.
constexpr int kWiersz = 24;
// Items of both default date lists; the list index is what is stored.
const QStringList kDaty = {"1 dzień", "1 tydzień", "2 tygodnie", "1 MIESIĄC"};

// The label is a child of rodzic, which deletes it; the default height of 21 matches the edits.
QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int lewo, int gora, int szerokosc,
                 int wysokosc = 21) {
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setGeometry(lewo, gora, szerokosc, wysokosc);
    return etykieta;
}

// A label with its edit on one line.
template <typename T>
T* Pole(T* pole, const char* nazwa, const QString& etykieta, int gora, int szerEtykiety, int szerPola) {
    // The edit must already have its parent: the label goes on that parent at x 8, and the edit
    // follows at 8 + szerEtykiety with the same top. For example, with a label width of 262 and an
    // edit width of 100 the edit spans x 270 to 370.
    QWidget* rodzic = pole->parentWidget();
    Etykieta(rodzic, etykieta, 8, gora, szerEtykiety);
    pole->setObjectName(nazwa);
    pole->setGeometry(8 + szerEtykiety, gora, szerPola, 21);
    pole->setContextMenuPolicy(Qt::NoContextMenu);
    return pole;
}

// A whole-number edit: digits only, at most dlugosc of them.
QLineEdit* PoleLiczby(QWidget* rodzic, int dlugosc = 9) {
    // The pattern admits digits only, and an empty text too, so an empty field reaches the checks
    // as empty. The maximum length caps the digits: 9 by default, 3 for the needle printer's
    // offsets.
    auto* pole = new QLineEdit(rodzic);
    pole->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), pole));
    pole->setMaxLength(dlugosc);
    return pole;
}

// Check boxes and radio buttons are 20 pixels high and are placed directly on their parent.
QCheckBox* Pudelko(QWidget* rodzic, const char* nazwa, const QString& tekst, int lewo, int gora,
                   int szerokosc) {
    auto* pole = new QCheckBox(tekst, rodzic);
    pole->setObjectName(nazwa);
    pole->setGeometry(lewo, gora, szerokosc, 20);
    return pole;
}

QRadioButton* Radio(QWidget* rodzic, const char* nazwa, const QString& tekst, int lewo, int gora,
                    int szerokosc) {
    auto* pole = new QRadioButton(tekst, rodzic);
    pole->setObjectName(nazwa);
    pole->setGeometry(lewo, gora, szerokosc, 20);
    return pole;
}

QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, const QString& tytul, int lewo, int gora, int szerokosc,
                 int wysokosc) {
    auto* grupa = new QGroupBox(tytul, rodzic);
    grupa->setObjectName(nazwa);
    grupa->setGeometry(lewo, gora, szerokosc, wysokosc);
    return grupa;
}

// A small wrapped note under an option, indented to x 26 so it lines up with the option's text;
// the caller gives a height that fits its lines.
QLabel* Objasnienie(QWidget* rodzic, const QString& tekst, int gora, int wysokosc) {
    auto* etykieta = Etykieta(rodzic, tekst, 26, gora, 346, wysokosc);
    etykieta->setWordWrap(true);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = etykieta->font();
    f.setPointSize(7);
    etykieta->setFont(f);
    return etykieta;
}

void Zaznacz(QAbstractButton* pole, bool zaznaczone) {
    if (pole->isChecked() != zaznaczone) {
        pole->setChecked(zaznaczone);
    }
}

void UstawListe(TMyComboBox* lista, int indeks) {
    if (lista->currentIndex() != indeks) {
        lista->setCurrentIndex(indeks);
    }
}

// Maps a pair to a copy count: x2 checked gives 2, only the main box gives 1, neither gives 0. x2
// can be checked only while the main box is, because of the link made in the constructor.
int Potwierdzenie(const QCheckBox* glowne, const QCheckBox* x2) {
    return x2->isChecked() ? 2 : glowne->isChecked() ? 1 : 0;
}

// The inverse of Potwierdzenie. The main box is set first, so its toggle handler has enabled or
// cleared x2 before x2 is set. With kopie 2 both end checked; with 0 the main box is cleared and
// x2 is cleared and disabled.
void PokazPotwierdzenie(QCheckBox* glowne, QCheckBox* x2, int kopie) {
    Zaznacz(glowne, kopie > 0);
    Zaznacz(x2, kopie == 2);
}

} // namespace

// The window has a fixed size of 1196 by 700, and every geometry below is in pixels within it.
TUstawieniaForm::TUstawieniaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : platforma::TForma(rodzic), kontekst(kontekst) {
    setObjectName("UstawieniaForm");
    setWindowTitle(QString("Kredana - Ustawienia v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(1196, 700);

    // The groups come before the buttons because the printer group creates SpeedButtonStawki,
    // which UtworzPrzyciski connects.
    UtworzGrupeOplat();
    UtworzGrupeDodatkowa();
    UtworzGrupeDrukarki();
    UtworzPrzyciski();
    // The lists placed themselves among the fields that Tab reaches; the
    // controls after them in their groups are placed once all exist.
    UstawKolejnoscTab({{CheckBoxDrukarkaFiskalnaPolskieZnaki, 6},
                       {CheckBoxDwiePozycjeNaParagonieOdkup, 7},
                       {CheckBoxDwiePozycjeNaParagonieVATMarza, 8},
                       {EditHasloGlowne, 29},
                       {GroupBoxDaneKlientaNaWydrukuUmowy, 30}});
    // The rings hold pointers to fields, so they are built only after every group exists.
    UtworzPierscienie();
    // Entered, an amount of money shows its grosze too ("12,50", not "12,5").
    for (TEditWartosci* kwota : {EditMinimalnaOplata, EditStalaOplataKwota, EditDopuszczalnyRabatKwota}) {
        kwota->WszystkieCyfryDoEdycji();
    }

    // Each check box turns bold while checked; Pokaz uses the same toggles, so loaded values are
    // highlighted too.
    for (QCheckBox* pole : findChildren<QCheckBox*>()) {
        connect(pole, &QCheckBox::toggled, pole, [pole](bool zaznaczone) { Pogrubienie(pole, zaznaczone); });
    }
    const std::pair<QCheckBox*, QCheckBox*> potwierdzenia[] = {
        {CheckBoxWydrukPotwierdzeniaOdbioru, CheckBoxPotwierdzenieOdbiorux2},
        {CheckBoxWydrukPotwierdzeniaPrzedluzenia, CheckBoxPotwierdzeniePrzedluzeniax2},
        {CheckBoxWydrukPotwierdzeniaOdroczenia, CheckBoxPotwierdzenieOdroczeniax2},
        {CheckBoxWydrukPotwierdzeniaSprzedazy, CheckBoxPotwierdzenieSprzedazyx2},
    };
    // x2 starts disabled and is enabled only while its main box is checked; clearing the main box
    // also clears x2, so a saved value of 2 always has its main box.
    for (auto [glowne, x2] : potwierdzenia) {
        x2->setEnabled(false);
        connect(glowne, &QCheckBox::toggled, x2, [x2](bool zaznaczone) {
            if (!zaznaczone) {
                x2->setChecked(false);
            }
            x2->setEnabled(zaznaczone);
        });
    }
    // Any radio toggle reapplies bold to every radio button, so both the newly checked button and
    // the one it unchecked are updated.
    for (QRadioButton* pole : findChildren<QRadioButton*>()) {
        connect(pole, &QRadioButton::toggled, this, [this] { WyroznijZaznaczone(); });
    }
    // Two contracts per page exist only on A4: leaving A4 clears the box and disables it, and it
    // starts disabled until A4 is checked.
    connect(RadioButtonDrukarakZwyklaPapierA4, &QRadioButton::toggled, this, [this](bool a4) {
        if (!a4) {
            CheckBoxDrukarkaZwyklaA4_2Na1->setChecked(false);
        }
        CheckBoxDrukarkaZwyklaA4_2Na1->setEnabled(a4);
    });
    CheckBoxDrukarkaZwyklaA4_2Na1->setEnabled(false);

    // Every line edit and list is filtered, so the window's eventFilter sees their focus, key and
    // wheel events before they do.
    for (QLineEdit* pole : findChildren<QLineEdit*>()) {
        pole->installEventFilter(this);
    }
    for (TMyComboBox* lista : listy) {
        lista->installEventFilter(this);
    }
    // F1 held in the password edit shows what is typed there; F1 does
    // nothing else in this window, so a press meant for help removes nothing.
    platforma::PodgladHaslaPodKlawiszem(EditHasloGlowne);
}

// The children are Qt children of the window and are deleted with it.
TUstawieniaForm::~TUstawieniaForm() = default;

// Left group: label width e and edit width p for each row, starting 22 pixels under the group
// title.
void TUstawieniaForm::UtworzGrupeOplat() {
    QGroupBox* g = Grupa(this, "GroupBoxOplaty", "  Warunki umów / Opłaty (brutto)  ", 8, 4, 380, 440);
    const int e = 262, p = 100;
    int y = 22;
    EditMinimalnaOplata =
        Pole<TEditWartosci>(new TEditKwoty(g), "EditMinimalnaOplata", "Minimalna opłata w zł:", y, e, p);
    EditMinimalnaIloscDni = Pole(PoleLiczby(g), "EditMinimalnaIloscDni",
                                 "Minimalna ilość dni za przechowanie:", y += kWiersz, e, p);
    EditOprocentowanieZa1Dzien = Pole<TEditWartosci>(new TEditOprocentowania(g), "EditOprocentowanieZa1Dzien",
                                                     "Oprocentowanie za 1 dzień:", y += kWiersz, e, p);
    EditOprocentowanieZa1DzienPoTerminie =
        Pole<TEditWartosci>(new TEditOprocentowania(g), "EditOprocentowanieZa1DzienPoTerminie",
                            "Oprocentowanie za 1 dzień po terminie:", y += kWiersz, e, p);
    EditDodatkoweDniDoPrzeterminowania = Pole(PoleLiczby(g), "EditDodatkoweDniDoPrzeterminowania",
                                              "Dodatkowe dni do przeterminowania:", y += kWiersz, e, p);
    EditStalaOplataProcent = Pole<TEditWartosci>(new TEditOprocentowania(g), "EditStalaOplataProcent",
                                                 "Stała opłata od kwoty umowy w %:", y += kWiersz, e, p);
    EditStalaOplataKwota = Pole<TEditWartosci>(new TEditKwoty(g), "EditStalaOplataKwota",
                                               "Stała opłata w zł:", y += kWiersz, e, p);

    // A wider gap separates the check boxes from the edits above them.
    y += 34;
    CheckBoxZawszeDoliczajStaleOplaty =
        Pudelko(g, "CheckBoxZawszeDoliczajStaleOplaty", "Zawsze doliczaj stałe opłaty", 8, y, 366);
    Objasnienie(
        g,
        "Gdy powyższa opcja jest zaznaczona, to stałe opłaty są doliczane przy każdym przedłużeniu lub "
        "odbiorze. Jeśli nie jest zaznaczona, to stałe opłaty są doliczone tylko raz (przy pierwszym "
        "przedłużeniu lub przy odbiorze jeśli nie było przedłużeń).",
        y + 20, 64);
    // Leaves room for the 64-pixel note under the previous option.
    y += 90;
    CheckBoxZaokraglanie = Pudelko(g, "CheckBoxZaokraglanie", "Zaokrąglanie kwot do pełnych zł", 8, y, 366);
    CheckBoxBez1Dnia =
        Pudelko(g, "CheckBoxBez1Dnia", "Nie pobieraj opłat za pierwszy dzień", 8, y += kWiersz, 366);
    CheckBoxPrzedluzenie_2x = Pudelko(g, "CheckBoxPrzedluzenie_2x",
                                      "Opłaty za dzień przedłużenia liczone podwójnie", 8, y += kWiersz, 366);
    Objasnienie(
        g,
        "Gdy powyższa opcja jest zaznaczona, to dzień przedłużenia jest traktowany jako pierwszy dzień "
        "wliczany do następnego przedłużenia lub odbioru.",
        y + 20, 42);
    // The note under the doubling option is 42 pixels high, and this step clears it.
    y += 66;
    CheckBoxPCC = Pudelko(g, "CheckBoxPCC", "PCC - Dolicz przy odkupie lub 1-szym przedłużeniu", 8, y, 366);
    Objasnienie(g, "Dotyczy tylko umów Kupno-Odkup", y + 20, 16);
}

void TUstawieniaForm::UtworzGrupeDodatkowa() {
    QGroupBox* g = Grupa(this, "GroupBoxDodatkowe", "  Ustawienia dodatkowe  ", 396, 4, 792, 440);
    const int e = 226, p = 150;
    int y = 22;
    // The panel holds the first contract number's label and edit, so Pokaz can disable both at
    // once; inside it the edit sits at top 0.
    PanelNumerPierwszejUmowy = new QWidget(g);
    PanelNumerPierwszejUmowy->setObjectName("PanelNumerPierwszejUmowy");
    PanelNumerPierwszejUmowy->setGeometry(0, y, 390, 22);
    EditNumerPierwszejUmowy = Pole(PoleLiczby(PanelNumerPierwszejUmowy), "EditNumerPierwszejUmowy",
                                   "Numer pierwszej umowy:", 0, e, p);
    EditIloscDniWDatach =
        Pole(PoleLiczby(g), "EditIloscDniWDatach", "Ilość dni w datach:", y += kWiersz, e, p);
    EditDopuszczalnyRabatProcent =
        Pole<TEditWartosci>(new TEditOprocentowania(g), "EditDopuszczalnyRabatProcent",
                            "Max. rabat w % odbiór/przedłuż.:", y += kWiersz, e, p);
    EditDopuszczalnyRabatKwota = Pole<TEditWartosci>(new TEditKwoty(g), "EditDopuszczalnyRabatKwota",
                                                     "Max. rabat w zł odbiór/przedłuż.:", y += kWiersz, e, p);
    EditMinimalneOprocentowanieZa1Dzien =
        Pole<TEditWartosci>(new TEditOprocentowania(g), "EditMinimalneOprocentowanieZa1Dzien",
                            "Nowa umowa - Min. % za 1 dzień:", y += kWiersz, e, p);
    EditMaksymalneOprocentowanieZa1Dzien =
        Pole<TEditWartosci>(new TEditOprocentowania(g), "EditMaksymalneOprocentowanieZa1Dzien",
                            "Nowa umowa - Max. % za 1 dzień:", y += kWiersz, e, p);

    // Holds a reference to the member pointer, so the loop below assigns the member itself.
    struct Lista {
        TMyComboBox*& lista;
        const char* nazwa;
        const char* etykieta;
        QStringList elementy;
        int tab;
    };
    const Lista opisy[] = {
        {MyComboBoxDomyslnyTypUmowy,
         "MyComboBoxDomyslnyTypUmowy",
         "Domyślny typ umowy:",
         {"Kupno-Odkup", "Przechowanie"},
         24},
        {MyComboBoxDomyslnyRodzajPrzedmiotu,
         "MyComboBoxDomyslnyRodzajPrzedmiotu",
         "Domyślny rodzaj przedmiotu:",
         {"Złoto", "Srebro", "Inny metal", "Telefon", "Laptop", "RTV", "AGD", "Narzędzia", "Inne"},
         25},
        {MyComboBoxNowaUmowaData, "MyComboBoxNowaUmowaData", "Nowa umowa - Domyślna data zwr.:", kDaty, 26},
        {MyComboBoxPrzedluzenieOdroczenieData, "MyComboBoxPrzedluzenieOdroczenieData",
         "Przedłuż/Odrocz. - Domyślna data:", kDaty, 27},
        {MyComboBoxOprocentowaniePodobnaUmowa,
         "MyComboBoxOprocentowaniePodobnaUmowa",
         "Podobna umowa - Oprocentowanie:",
         {"Z poprzed. umowy", "Z ust. lub klienta", "Najniższe", "Najwyższe"},
         28},
    };
    // Each list takes the next row; its tab value fixes its place among the fields Tab reaches,
    // and listy collects it for Insert, wheel and filter handling.
    for (const Lista& l : opisy) {
        y += kWiersz;
        Etykieta(g, l.etykieta, 8, y, e);
        l.lista = new TMyComboBox(g, l.nazwa, 8, true, 15, 21, 8 + e, y, p, l.tab);
        l.lista->setFont(QFont("Tahoma", 8, QFont::Bold));
        l.lista->addItems(l.elementy);
        listy.push_back(l.lista);
    }
    // The password row follows the last list, and its state label and removal button share the row
    // below.
    EditHasloGlowne = Pole(new QLineEdit(g), "EditHasloGlowne", "Hasło główne:", y += kWiersz, e, p);
    EditHasloGlowne->setEchoMode(QLineEdit::Password);
    LabelHasloGlowneStan = Etykieta(g, "", 8, y += kWiersz, e);
    LabelHasloGlowneStan->setObjectName("LabelHasloGlowneStan");
    SpeedButtonUsunHaslo = new QPushButton("[F3] Usuń hasło główne", g);
    SpeedButtonUsunHaslo->setObjectName("SpeedButtonUsunHaslo");
    // Ends before the column of check boxes on the right.
    SpeedButtonUsunHaslo->setGeometry(8 + e, y, p + 4, 22);
    SpeedButtonUsunHaslo->setFocusPolicy(Qt::NoFocus);
    SpeedButtonUsunHaslo->setAutoDefault(false);
    connect(SpeedButtonUsunHaslo, &QPushButton::clicked, this, [this] { UsunHaslo(); });
    // Objasnienie indents the note, but here it is moved back to x 8 and widened to 376 to fit
    // under the whole password block.
    Objasnienie(g,
                "Hasło główne nie jest pokazywane. Wpisany tekst zastąpi je przy zapisie, puste pole "
                "pozostawia je bez zmian.",
                y + 26, 42)
        ->setGeometry(8, y + 26, 376, 42);

    // The right column starts at x 390 with width 396, and its rows restart at the group's top.
    const int x = 390, s = 396;
    y = 20;
    CheckBoxPokazujNiedzieleWDatach =
        Pudelko(g, "CheckBoxPokazujNiedzieleWDatach", "Pokazuj niedzielę w datach", x, y, s);
    CheckBoxPokazujGodzine = Pudelko(g, "CheckBoxPokazujGodzine", "Pokazuj godzinę w datach", x, y += 22, s);
    // References to the member pointers let the loop create each confirmation box with its x2 box.
    const std::tuple<QCheckBox*&, QCheckBox*&, const char*, const char*, const char*> pary[] = {
        {CheckBoxWydrukPotwierdzeniaOdbioru, CheckBoxPotwierdzenieOdbiorux2,
         "CheckBoxWydrukPotwierdzeniaOdbioru", "CheckBoxPotwierdzenieOdbiorux2",
         "Wydruk potwierdzenia odbioru"},
        {CheckBoxWydrukPotwierdzeniaPrzedluzenia, CheckBoxPotwierdzeniePrzedluzeniax2,
         "CheckBoxWydrukPotwierdzeniaPrzedluzenia", "CheckBoxPotwierdzeniePrzedluzeniax2",
         "Wydruk potwierdzenia przedłużenia"},
        {CheckBoxWydrukPotwierdzeniaOdroczenia, CheckBoxPotwierdzenieOdroczeniax2,
         "CheckBoxWydrukPotwierdzeniaOdroczenia", "CheckBoxPotwierdzenieOdroczeniax2",
         "Wydruk potwierdzenia odroczenia"},
        {CheckBoxWydrukPotwierdzeniaSprzedazy, CheckBoxPotwierdzenieSprzedazyx2,
         "CheckBoxWydrukPotwierdzeniaSprzedazy", "CheckBoxPotwierdzenieSprzedazyx2",
         "Wydruk potwierdzenia sprzedaży"},
    };
    // Each pair takes one 22-pixel row, with x2 placed 300 pixels to the right of the main box.
    for (const auto& [glowne, x2, nazwa, nazwaX2, tekst] : pary) {
        y += 22;
        glowne = Pudelko(g, nazwa, tekst, x, y, 296);
        x2 = Pudelko(g, nazwaX2, "x2", x + 300, y, 56);
    }
    const std::tuple<QCheckBox*&, const char*, const char*> pudelka[] = {
        {CheckBoxWydrukNIPu, "CheckBoxWydrukNIPu", "Wydrukuj mój NIP na dokumentach"},
        {CheckBoxBlokowanieUmow, "CheckBoxBlokowanieUmow", "Blokada sprz/wyst/auk/przewł. umów w terminie"},
        {CheckBoxBlokowanieUmowPrzechowaniaPoTerminie, "CheckBoxBlokowanieUmowPrzechowaniaPoTerminie",
         "Blokada odb/przedł/odr um. przechowania po terminie"},
        {CheckBoxCofniecieWystawyAukcji, "CheckBoxCofniecieWystawyAukcji",
         "Przedłużenie/Odroczenie - Cofa wystawę/aukcje"},
        {CheckBoxPlatnoscKarta, "CheckBoxPlatnoscKarta", "Możliwa płatność kartą"},
        {CheckBoxNowaUmowaPrzedmiotUzywany, "CheckBoxNowaUmowaPrzedmiotUzywany",
         "Nowa umowa dodaj - \"przedmiot używany\""},
        {CheckBoxPrzewijanieBezCTRL, "CheckBoxPrzewijanieBezCTRL", "Przewijanie bez klawisza CTRL"},
        {CheckBoxLogowanieKasjerow, "CheckBoxLogowanieKasjerow", "Logowanie kasjerów"},
    };
    // These boxes continue down the same column under the confirmation pairs.
    for (const auto& [pole, nazwa, tekst] : pudelka) {
        pole = Pudelko(g, nazwa, tekst, x, y += 22, s);
    }
    // The two radio buttons in their own group switch only each other, apart from the printer
    // choice.
    GroupBoxDaneKlientaNaWydrukuUmowy =
        Grupa(g, "GroupBoxDaneKlientaNaWydrukuUmowy", "  Dane klienta na wydruku umowy  ", x, y + 30, s, 50);
    RadioButtonDaneKlientaNaWydrukuUmowyPoLewej =
        Radio(GroupBoxDaneKlientaNaWydrukuUmowy, "RadioButtonDaneKlientaNaWydrukuUmowyPoLewej", "Po lewej",
              12, 22, 120);
    RadioButtonDaneKlientaNaWydrukuUmowyPoPrawej =
        Radio(GroupBoxDaneKlientaNaWydrukuUmowy, "RadioButtonDaneKlientaNaWydrukuUmowyPoPrawej", "Po prawej",
              150, 22, 120);
}

void TUstawieniaForm::UtworzGrupeDrukarki() {
    // The printer group spans the window's width under the two upper groups.
    QGroupBox* g = Grupa(this, "GroupBoxDrukarka", "  Ustawienia drukarki  ", 8, 450, 1180, 196);
    RadioButtonDrukarkaZwykla = Radio(g, "RadioButtonDrukarkaZwykla", "Laserowa / Atramentowa", 12, 20, 220);
    // The paper choice lives in its own panel, so A4 and A5 switch each other without affecting
    // the choice between regular and needle printers.
    PanelDrukarkaZwykla = new QWidget(g);
    PanelDrukarkaZwykla->setObjectName("PanelDrukarkaZwykla");
    PanelDrukarkaZwykla->setGeometry(28, 44, 260, 100);
    RadioButtonDrukarakZwyklaPapierA4 =
        Radio(PanelDrukarkaZwykla, "RadioButtonDrukarakZwyklaPapierA4", "Papier A4", 0, 0, 200);
    CheckBoxDrukarkaZwyklaA4_2Na1 = Pudelko(PanelDrukarkaZwykla, "CheckBoxDrukarkaZwyklaA4_2Na1",
                                            "Dwie umowy na jednej stronie", 18, 22, 240);
    RadioButtonDrukarakZwyklaPapierA5 =
        Radio(PanelDrukarkaZwykla, "RadioButtonDrukarakZwyklaPapierA5", "Papier A5", 0, 44, 200);
    CheckBoxDrukarkaZwyklaRemanentODDO = Pudelko(PanelDrukarkaZwykla, "CheckBoxDrukarkaZwyklaRemanentODDO",
                                                 "Raport remanent: ustaw OD - DO", 0, 72, 260);

    RadioButtonDrukarkaIglowa = Radio(g, "RadioButtonDrukarkaIglowa", "Igłowa", 310, 20, 200);
    // The needle printer's offsets and options sit in their own panel, under their radio button.
    PanelDrukarkaIglowa = new QWidget(g);
    PanelDrukarkaIglowa->setObjectName("PanelDrukarkaIglowa");
    PanelDrukarkaIglowa->setGeometry(318, 44, 230, 146);
    EditDrukarkaIglowaWciagnac =
        Pole(PoleLiczby(PanelDrukarkaIglowa, 3), "EditDrukarkaIglowaWciagnac", "Wciągnąć:", 0, 130, 50);
    EditDrukarkaIglowaWysunac =
        Pole(PoleLiczby(PanelDrukarkaIglowa, 3), "EditDrukarkaIglowaWysunac", "Wysunąć:", 24, 130, 50);
    EditDrukarkaIglowaPrzesunWPrawo =
        Pole(PoleLiczby(PanelDrukarkaIglowa, 3), "EditDrukarkaIglowaPrzesunWPrawo", "Przesunąć w prawo:", 48,
             130, 50);
    CheckBoxDrukarkaIglowaPortUSB =
        Pudelko(PanelDrukarkaIglowa, "CheckBoxDrukarkaIglowaPortUSB", "Port USB", 8, 74, 100);
    CheckBoxDrukarkaIglowaBezKopii =
        Pudelko(PanelDrukarkaIglowa, "CheckBoxDrukarkaIglowaBezKopii", "Papier bez kopii", 8, 96, 200);
    CheckBoxDrukarkaIglowaPauza =
        Pudelko(PanelDrukarkaIglowa, "CheckBoxDrukarkaIglowaPauza", "Pauza", 8, 118, 100);

    // Fiscal printer column on the right of the printer group.
    const int x = 580;
    Etykieta(g, "Drukarka fiskalna: ", x, 20, 120);
    MyComboBoxDrukarkaFiskalna =
        new TMyComboBox(g, "MyComboBoxDrukarkaFiskalna", 8, true, 15, 21, x + 120, 20, 150, 4);
    MyComboBoxDrukarkaFiskalna->setFont(QFont("Tahoma", 8, QFont::Bold));
    MyComboBoxDrukarkaFiskalna->addItems({"Wyłączona", "Posnet (Thermal)", "Posnet (Posnet)", "ELZAB"});
    MyComboBoxDrukarkaFiskalna->setCurrentIndex(0);
    Etykieta(g, "Port COM: ", x, 46, 120);
    MyComboBoxDrukarkaFiskalnaPortCOM =
        new TMyComboBox(g, "MyComboBoxDrukarkaFiskalnaPortCOM", 8, true, 15, 21, x + 120, 46, 90, 5);
    MyComboBoxDrukarkaFiskalnaPortCOM->setFont(QFont("Tahoma", 8, QFont::Bold));
    // Items COM 1 to COM 255, so the stored index is the port number minus one: index 0 is COM 1.
    for (int n = 1; n <= 255; ++n) {
        MyComboBoxDrukarkaFiskalnaPortCOM->addItem("COM " + QString::number(n));
    }
    MyComboBoxDrukarkaFiskalnaPortCOM->setCurrentIndex(0);
    // Added after the five lists of the further settings, giving seven in listy.
    listy.push_back(MyComboBoxDrukarkaFiskalna);
    listy.push_back(MyComboBoxDrukarkaFiskalnaPortCOM);
    CheckBoxDrukarkaFiskalnaPolskieZnaki =
        Pudelko(g, "CheckBoxDrukarkaFiskalnaPolskieZnaki",
                "Drukuj polskie znaki na paragonie fiskalnym (np.: Ą, ą, Ż, ż, itp, itd.)", x, 76, 576);
    CheckBoxDwiePozycjeNaParagonieOdkup =
        Pudelko(g, "CheckBoxDwiePozycjeNaParagonieOdkup",
                "Dwie pozycje na paragonie Odkup (dot. um. Kupno-Odkup)", x, 98, 446);
    CheckBoxDwiePozycjeNaParagonieVATMarza = Pudelko(g, "CheckBoxDwiePozycjeNaParagonieVATMarza",
                                                     "Dwie pozycje na paragonie VAT-Marża", x, 120, 576);
    SpeedButtonStawki = new QPushButton("[F10] Stawki", g);
    SpeedButtonStawki->setObjectName("SpeedButtonStawki");
    SpeedButtonStawki->setGeometry(x, 150, 160, 30);
}

void TUstawieniaForm::UtworzPrzyciski() {
    // Holds a reference to the member pointer, so the loop creates each button into its member.
    struct Przycisk {
        QPushButton*& przycisk;
        const char* nazwa;
        const char* tekst;
        int lewo, szerokosc;
    };
    const Przycisk przyciski[] = {
        {SpeedButtonZapisz, "SpeedButtonZapisz", "[F2] Zapis", 8, 130},
        {SpeedButtonOprocentowanie, "SpeedButtonOprocentowanie", "[F6] Tabela oprocentowania", 144, 200},
        {SpeedButtonUstawieniaFaktur, "SpeedButtonUstawieniaFaktur", "[F7] Ust. faktur", 350, 140},
        {SpeedButtonPCC, "SpeedButtonPCC", "[F8] Ust. PCC", 496, 130},
        {SpeedButtonUstawieniaAdministracyjne, "SpeedButtonUstawieniaAdministracyjne",
         "[F4] Ustawienia administracyjne", 632, 240},
        {SpeedButtonKasjerzy, "SpeedButtonKasjerzy", "[F9] Kasjerzy", 878, 140},
        {SpeedButtonZamknij, "SpeedButtonZamknij", "[ESC] Zamknij", 1040, 148},
    };
    // All buttons share one row at y 656 and are 36 pixels high.
    for (const Przycisk& p : przyciski) {
        p.przycisk = new QPushButton(p.tekst, this);
        p.przycisk->setObjectName(p.nazwa);
        p.przycisk->setGeometry(p.lewo, 656, p.szerokosc, 36);
    }
    // Covers every button in the window, including those inside the groups. With no focus and no
    // auto-default, a button never takes keyboard focus or acts as the default button, and Enter
    // stays with the field's own handling.
    for (QPushButton* przycisk : findChildren<QPushButton*>()) {
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoDefault(false);
    }
    connect(SpeedButtonZapisz, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zamknij(); });
    // Both requests close the window through Zadaj, and the caller opens the requested window
    // afterwards.
    connect(SpeedButtonUstawieniaAdministracyjne, &QPushButton::clicked, this,
            [this] { Zadaj(TZadanieUstawien::UstawieniaAdministracyjne); });
    connect(SpeedButtonKasjerzy, &QPushButton::clicked, this, [this] { Zadaj(TZadanieUstawien::Kasjerzy); });
    // The interest table is a modal child over this window and is destroyed when it closes.
    connect(SpeedButtonOprocentowanie, &QPushButton::clicked, this, [this] {
        TOprocentowanieForm okno(kontekst, this);
        platforma::PokazModalnie(&okno);
    });
    connect(SpeedButtonUstawieniaFaktur, &QPushButton::clicked, this,
            [this] { PokazUstawieniaFaktur(this, kontekst); });
    connect(SpeedButtonPCC, &QPushButton::clicked, this, [this] { PokazFirmePCC(this, kontekst); });
    connect(SpeedButtonStawki, &QPushButton::clicked, this, [this] { PokazStawkiFiskalne(this, kontekst); });
    // Insert opens the dropdown of the list that has focus, unless the dropdown is already open.
    DodajKlawisz("[INSERT]", [this] {
        for (TMyComboBox* lista : listy) {
            if (lista->hasFocus() && !lista->view()->isVisible()) {
                lista->showPopup();
            }
        }
    });
}

// Up, Down and Enter move through three rings: the fees, the further settings from the first
// contract number to the password, and the needle printer's offsets. Each ring's order decides the
// next field. Its first and last members must match the arrays in Przejdz.
void TUstawieniaForm::UtworzPierscienie() {
    pierscienie = {
        platforma::TKolejnoscPol({EditMinimalnaOplata, EditMinimalnaIloscDni, EditOprocentowanieZa1Dzien,
                                  EditOprocentowanieZa1DzienPoTerminie, EditDodatkoweDniDoPrzeterminowania,
                                  EditStalaOplataProcent, EditStalaOplataKwota},
                                 true),
        platforma::TKolejnoscPol({EditNumerPierwszejUmowy, EditIloscDniWDatach, EditDopuszczalnyRabatProcent,
                                  EditDopuszczalnyRabatKwota, EditMinimalneOprocentowanieZa1Dzien,
                                  EditMaksymalneOprocentowanieZa1Dzien, MyComboBoxDomyslnyTypUmowy,
                                  MyComboBoxDomyslnyRodzajPrzedmiotu, MyComboBoxNowaUmowaData,
                                  MyComboBoxPrzedluzenieOdroczenieData, MyComboBoxOprocentowaniePodobnaUmowa,
                                  EditHasloGlowne},
                                 true),
        platforma::TKolejnoscPol(
            {EditDrukarkaIglowaWciagnac, EditDrukarkaIglowaWysunac, EditDrukarkaIglowaPrzesunWPrawo}, true),
    };
}

// Finds the ring holding the field and asks it for the next field: Up goes back, while Down and
// Enter go forward. A field outside every ring keeps its focus.
void TUstawieniaForm::Przejdz(QWidget* pole, int klawisz) {
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    const bool wstecz = klawisz == Qt::Key_Up;
    for (std::size_t i = 0; i < pierscienie.size(); ++i) {
        const platforma::TKolejnoscPol& p = pierscienie[i];
        if (!p.Zawiera(pole)) {
            continue;
        }
        // Enter on a ring's last field goes on to the next ring's first.
        const std::size_t n = (i + 1) % pierscienie.size();
        // Both arrays are indexed by ring and follow the order of pierscienie.
        QWidget* const pierwsze[] = {EditMinimalnaOplata, EditNumerPierwszejUmowy,
                                     EditDrukarkaIglowaWciagnac};
        QWidget* const ostatnie[] = {EditStalaOplataKwota, EditHasloGlowne, EditDrukarkaIglowaPrzesunWPrawo};
        QWidget* cel = p.Nastepne(pole, wstecz);
        if (enter && pole == ostatnie[i]) {
            cel = platforma::TKolejnoscPol::MozeMiecFokus(pierwsze[n]) ? pierwsze[n]
                                                                       : pierscienie[n].Nastepne(pierwsze[n]);
        }
        UstawFokus(cel);
        return;
    }
}

// Without a database the fields stay as they are. A failed read ends the program, since the window
// cannot show stored values.
void TUstawieniaForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    TStanUstawien stan;
    std::string komunikat;
    if (WczytajStanUstawien(kontekst.Baza, stan, "TUstawieniaForm.Wczytaj 1", komunikat) != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    // The workstation record comes from memory, not from the database, before the fields are
    // derived from the state.
    stan.Lokalne = kontekst.UstawieniaLokalne;
    // The stored scrolling option, not the check box, decides how KlawiszListy treats Up and Down
    // until the next save.
    PrzewijanieBezCTRL = stan.Stale.PrzewijanieBezCTRL;
    hasloZapisane = stan.HasloGlowne;
    Pokaz(OknoZeStanu(stan));
    // Setting focus on a field that already has it sends no focus-in event, so the entry handling
    // is called directly to format it.
    if (EditMinimalnaOplata->hasFocus()) {
        ZmianaFokusu(EditMinimalnaOplata, true);
    } else {
        UstawFokus(EditMinimalnaOplata);
    }
}

void TUstawieniaForm::Pokaz(const TUstawieniaOkna& o) {
    // The cursor goes to the start, so a long text shows its beginning.
    const auto tekst = [](QLineEdit* pole, const std::string& wartosc) {
        pole->setText(QString::fromStdString(wartosc));
        pole->setCursorPosition(0);
    };
    tekst(EditMinimalnaOplata, o.MinimalnaOplata);
    tekst(EditMinimalnaIloscDni, o.MinimalnaIloscDni);
    tekst(EditOprocentowanieZa1Dzien, o.OprocentowanieZa1Dzien);
    tekst(EditOprocentowanieZa1DzienPoTerminie, o.OprocentowanieZa1DzienPoTerminie);
    tekst(EditDodatkoweDniDoPrzeterminowania, o.DodatkoweDniDoPrzeterminowania);
    tekst(EditStalaOplataProcent, o.StalaOplataProcent);
    tekst(EditStalaOplataKwota, o.StalaOplataKwota);
    tekst(EditNumerPierwszejUmowy, o.NumerPierwszejUmowy);
    // The first contract number can be edited only while Pokaz is told so, and the edit is
    // coloured as read-only otherwise; Wartosci reports the panel's state back.
    PanelNumerPierwszejUmowy->setEnabled(o.NumerPierwszejUmowyEdytowalny);
    KolorPola(EditNumerPierwszejUmowy, false, !o.NumerPierwszejUmowyEdytowalny);
    tekst(EditIloscDniWDatach, o.IloscDniWDatach);
    tekst(EditDopuszczalnyRabatProcent, o.RabatKoncowyProcent);
    tekst(EditDopuszczalnyRabatKwota, o.RabatKoncowyKwota);
    tekst(EditMinimalneOprocentowanieZa1Dzien, o.MinimalneOprocentowanie);
    tekst(EditMaksymalneOprocentowanieZa1Dzien, o.MaksymalneOprocentowanie);
    tekst(EditDrukarkaIglowaWciagnac, o.Wciagnac);
    tekst(EditDrukarkaIglowaWysunac, o.Wysunac);
    tekst(EditDrukarkaIglowaPrzesunWPrawo, o.PrzesunWPrawo);
    // The stored password is never shown, and a pending removal is dropped on every load.
    EditHasloGlowne->clear();
    usunHaslo = false;
    PokazStanHasla();

    Zaznacz(CheckBoxZawszeDoliczajStaleOplaty, o.ZawszeDoliczajStaleOplaty);
    Zaznacz(CheckBoxZaokraglanie, o.Zaokraglanie);
    Zaznacz(CheckBoxBez1Dnia, o.Bez1Dnia);
    Zaznacz(CheckBoxPrzedluzenie_2x, o.Przedluzenie2x);
    Zaznacz(CheckBoxPCC, o.DoliczPCC);
    Zaznacz(CheckBoxPokazujNiedzieleWDatach, o.PokazujNiedzieleWDatach);
    Zaznacz(CheckBoxPokazujGodzine, o.PokazujGodzine);
    PokazPotwierdzenie(CheckBoxWydrukPotwierdzeniaOdbioru, CheckBoxPotwierdzenieOdbiorux2,
                       o.WydrukPotwierdzeniaOdbioru);
    PokazPotwierdzenie(CheckBoxWydrukPotwierdzeniaPrzedluzenia, CheckBoxPotwierdzeniePrzedluzeniax2,
                       o.WydrukPotwierdzeniaPrzedluzenia);
    PokazPotwierdzenie(CheckBoxWydrukPotwierdzeniaOdroczenia, CheckBoxPotwierdzenieOdroczeniax2,
                       o.WydrukPotwierdzeniaOdroczenia);
    PokazPotwierdzenie(CheckBoxWydrukPotwierdzeniaSprzedazy, CheckBoxPotwierdzenieSprzedazyx2,
                       o.WydrukPotwierdzeniaSprzedazy);
    Zaznacz(CheckBoxWydrukNIPu, o.WydrukNIPu);
    Zaznacz(CheckBoxBlokowanieUmow, o.BlokowanieUmow);
    Zaznacz(CheckBoxBlokowanieUmowPrzechowaniaPoTerminie, o.BlokowanieUmowPrzechowaniaPoTerminie);
    Zaznacz(CheckBoxCofniecieWystawyAukcji, o.CofniecieWystawyAukcji);
    Zaznacz(CheckBoxPlatnoscKarta, o.PlatnoscKarta);
    Zaznacz(CheckBoxNowaUmowaPrzedmiotUzywany, o.NowaUmowaPrzedmiotUzywany);
    Zaznacz(CheckBoxPrzewijanieBezCTRL, o.PrzewijanieBezCTRL);
    Zaznacz(CheckBoxLogowanieKasjerow, o.LogowanieKasjerow);
    UstawListe(MyComboBoxDomyslnyTypUmowy, o.TypUmowy);
    UstawListe(MyComboBoxDomyslnyRodzajPrzedmiotu, o.RodzajPrzedmiotu);
    UstawListe(MyComboBoxNowaUmowaData, o.DataOdbioru);
    UstawListe(MyComboBoxPrzedluzenieOdroczenieData, o.DataPrzedluzenia);
    UstawListe(MyComboBoxOprocentowaniePodobnaUmowa, o.OprocentowaniePodobnaUmowa);
    // Only the matching radio is checked; its sibling is unchecked by the exclusive switching of
    // the group.
    Zaznacz(o.DaneKlientaPoPrawej ? RadioButtonDaneKlientaNaWydrukuUmowyPoPrawej
                                  : RadioButtonDaneKlientaNaWydrukuUmowyPoLewej,
            true);

    // With neither printer flag set, no printer radio is touched, so the window keeps what it
    // showed before.
    if (o.DrukarkaZwykla || o.DrukarkaIglowa) {
        Zaznacz(o.DrukarkaZwykla ? RadioButtonDrukarkaZwykla : RadioButtonDrukarkaIglowa, true);
    }
    // A4 is checked before its two-on-one box, so the toggle handler has enabled the box before it
    // is set. With neither paper flag set, the paper radios are left as they were.
    if (o.PapierA4) {
        Zaznacz(RadioButtonDrukarakZwyklaPapierA4, true);
        Zaznacz(CheckBoxDrukarkaZwyklaA4_2Na1, o.DwieUmowyNaA4);
    } else if (o.PapierA5) {
        Zaznacz(RadioButtonDrukarakZwyklaPapierA5, true);
    }
    Zaznacz(CheckBoxDrukarkaZwyklaRemanentODDO, o.RemanentODDO);
    Zaznacz(CheckBoxDrukarkaIglowaPortUSB, o.PortUSB);
    Zaznacz(CheckBoxDrukarkaIglowaBezKopii, o.BezKopii);
    Zaznacz(CheckBoxDrukarkaIglowaPauza, o.Pauza);
    // Called directly because Zaznacz may change no radio, and then no toggle would update the
    // bold marking.
    WyroznijZaznaczone();
    UstawListe(MyComboBoxDrukarkaFiskalna, o.DrukarkaFiskalna);
    UstawListe(MyComboBoxDrukarkaFiskalnaPortCOM, o.PortCOM);
    Zaznacz(CheckBoxDrukarkaFiskalnaPolskieZnaki, o.PolskieZnaki);
    Zaznacz(CheckBoxDwiePozycjeNaParagonieOdkup, o.DwiePozycjeNaParagonieOdkup);
    Zaznacz(CheckBoxDwiePozycjeNaParagonieVATMarza, o.DwiePozycjeNaParagonieVATMarza);
}

// Returns the fields as entered, without checks; SprawdzUstawienia judges them in Zapisz, and
// Zamknij compares them with the stored state.
TUstawieniaOkna TUstawieniaForm::Wartosci() const {
    const auto t = [](const QLineEdit* pole) { return pole->text().toStdString(); };
    TUstawieniaOkna o;
    o.MinimalnaOplata = t(EditMinimalnaOplata);
    o.MinimalnaIloscDni = t(EditMinimalnaIloscDni);
    o.OprocentowanieZa1Dzien = t(EditOprocentowanieZa1Dzien);
    o.OprocentowanieZa1DzienPoTerminie = t(EditOprocentowanieZa1DzienPoTerminie);
    o.DodatkoweDniDoPrzeterminowania = t(EditDodatkoweDniDoPrzeterminowania);
    o.StalaOplataProcent = t(EditStalaOplataProcent);
    o.StalaOplataKwota = t(EditStalaOplataKwota);
    o.NumerPierwszejUmowy = t(EditNumerPierwszejUmowy);
    // Tells the storing whether the first contract number may be written; it mirrors what Pokaz
    // received.
    o.NumerPierwszejUmowyEdytowalny = PanelNumerPierwszejUmowy->isEnabled();
    o.IloscDniWDatach = t(EditIloscDniWDatach);
    o.RabatKoncowyProcent = t(EditDopuszczalnyRabatProcent);
    o.RabatKoncowyKwota = t(EditDopuszczalnyRabatKwota);
    o.MinimalneOprocentowanie = t(EditMinimalneOprocentowanieZa1Dzien);
    o.MaksymalneOprocentowanie = t(EditMaksymalneOprocentowanieZa1Dzien);
    o.Wciagnac = t(EditDrukarkaIglowaWciagnac);
    o.Wysunac = t(EditDrukarkaIglowaWysunac);
    o.PrzesunWPrawo = t(EditDrukarkaIglowaPrzesunWPrawo);

    o.ZawszeDoliczajStaleOplaty = CheckBoxZawszeDoliczajStaleOplaty->isChecked();
    o.Zaokraglanie = CheckBoxZaokraglanie->isChecked();
    o.Bez1Dnia = CheckBoxBez1Dnia->isChecked();
    o.Przedluzenie2x = CheckBoxPrzedluzenie_2x->isChecked();
    o.DoliczPCC = CheckBoxPCC->isChecked();
    o.PokazujNiedzieleWDatach = CheckBoxPokazujNiedzieleWDatach->isChecked();
    o.PokazujGodzine = CheckBoxPokazujGodzine->isChecked();
    o.WydrukPotwierdzeniaOdbioru =
        Potwierdzenie(CheckBoxWydrukPotwierdzeniaOdbioru, CheckBoxPotwierdzenieOdbiorux2);
    o.WydrukPotwierdzeniaPrzedluzenia =
        Potwierdzenie(CheckBoxWydrukPotwierdzeniaPrzedluzenia, CheckBoxPotwierdzeniePrzedluzeniax2);
    o.WydrukPotwierdzeniaOdroczenia =
        Potwierdzenie(CheckBoxWydrukPotwierdzeniaOdroczenia, CheckBoxPotwierdzenieOdroczeniax2);
    o.WydrukPotwierdzeniaSprzedazy =
        Potwierdzenie(CheckBoxWydrukPotwierdzeniaSprzedazy, CheckBoxPotwierdzenieSprzedazyx2);
    o.WydrukNIPu = CheckBoxWydrukNIPu->isChecked();
    o.BlokowanieUmow = CheckBoxBlokowanieUmow->isChecked();
    o.BlokowanieUmowPrzechowaniaPoTerminie = CheckBoxBlokowanieUmowPrzechowaniaPoTerminie->isChecked();
    o.CofniecieWystawyAukcji = CheckBoxCofniecieWystawyAukcji->isChecked();
    o.PlatnoscKarta = CheckBoxPlatnoscKarta->isChecked();
    o.NowaUmowaPrzedmiotUzywany = CheckBoxNowaUmowaPrzedmiotUzywany->isChecked();
    o.PrzewijanieBezCTRL = CheckBoxPrzewijanieBezCTRL->isChecked();
    o.LogowanieKasjerow = CheckBoxLogowanieKasjerow->isChecked();
    o.TypUmowy = MyComboBoxDomyslnyTypUmowy->currentIndex();
    o.RodzajPrzedmiotu = MyComboBoxDomyslnyRodzajPrzedmiotu->currentIndex();
    o.DataOdbioru = MyComboBoxNowaUmowaData->currentIndex();
    o.DataPrzedluzenia = MyComboBoxPrzedluzenieOdroczenieData->currentIndex();
    o.OprocentowaniePodobnaUmowa = MyComboBoxOprocentowaniePodobnaUmowa->currentIndex();
    // Both radio flags are reported; Pokaz reads only DaneKlientaPoPrawej.
    o.DaneKlientaPoLewej = RadioButtonDaneKlientaNaWydrukuUmowyPoLewej->isChecked();
    o.DaneKlientaPoPrawej = RadioButtonDaneKlientaNaWydrukuUmowyPoPrawej->isChecked();

    o.DrukarkaZwykla = RadioButtonDrukarkaZwykla->isChecked();
    o.DrukarkaIglowa = RadioButtonDrukarkaIglowa->isChecked();
    o.PapierA4 = RadioButtonDrukarakZwyklaPapierA4->isChecked();
    o.PapierA5 = RadioButtonDrukarakZwyklaPapierA5->isChecked();
    o.DwieUmowyNaA4 = CheckBoxDrukarkaZwyklaA4_2Na1->isChecked();
    o.RemanentODDO = CheckBoxDrukarkaZwyklaRemanentODDO->isChecked();
    o.PortUSB = CheckBoxDrukarkaIglowaPortUSB->isChecked();
    o.BezKopii = CheckBoxDrukarkaIglowaBezKopii->isChecked();
    o.Pauza = CheckBoxDrukarkaIglowaPauza->isChecked();
    o.DrukarkaFiskalna = MyComboBoxDrukarkaFiskalna->currentIndex();
    o.PortCOM = MyComboBoxDrukarkaFiskalnaPortCOM->currentIndex();
    o.PolskieZnaki = CheckBoxDrukarkaFiskalnaPolskieZnaki->isChecked();
    o.DwiePozycjeNaParagonieOdkup = CheckBoxDwiePozycjeNaParagonieOdkup->isChecked();
    o.DwiePozycjeNaParagonieVATMarza = CheckBoxDwiePozycjeNaParagonieVATMarza->isChecked();

    // The typed password and the pending removal are passed on; an empty text leaves the stored
    // password unchanged.
    o.NoweHaslo = EditHasloGlowne->text().toStdString();
    o.UsunHaslo = usunHaslo;
    return o;
}

// The label shows one of three states. A pending removal gives "zostanie usunięte", a stored
// password gives "jest ustawione" and enables the removal button, and otherwise it says there is
// no main password.
void TUstawieniaForm::PokazStanHasla() {
    const bool jest = hasloZapisane && !usunHaslo;
    LabelHasloGlowneStan->setText(usunHaslo ? "Hasło główne zostanie usunięte."
                                  : jest    ? "Hasło główne jest ustawione."
                                            : "Brak hasła głównego.");
    SpeedButtonUsunHaslo->setEnabled(jest);
}

// Removal is only marked here and carried out by Zapisz. It is ignored with no stored password or
// one already marked, and it clears the typed text.
void TUstawieniaForm::UsunHaslo() {
    if (!hasloZapisane || usunHaslo) {
        return;
    }
    usunHaslo = true;
    EditHasloGlowne->clear();
    PokazStanHasla();
}

void TUstawieniaForm::WyroznijZaznaczone() {
    for (QRadioButton* pole : findChildren<QRadioButton*>()) {
        Pogrubienie(pole, pole->isChecked());
    }
}

// Maps a failed check to the edit that holds the value; every field listed is a line edit, and any
// other value gives nullptr.
QWidget* TUstawieniaForm::PolePrzyBledzie(TPoleUstawien pole) const {
    switch (pole) {
    case TPoleUstawien::MinimalnaOplata:
        return EditMinimalnaOplata;
    case TPoleUstawien::MinimalnaIloscDni:
        return EditMinimalnaIloscDni;
    case TPoleUstawien::OprocentowanieZa1Dzien:
        return EditOprocentowanieZa1Dzien;
    case TPoleUstawien::OprocentowanieZa1DzienPoTerminie:
        return EditOprocentowanieZa1DzienPoTerminie;
    case TPoleUstawien::DodatkoweDniDoPrzeterminowania:
        return EditDodatkoweDniDoPrzeterminowania;
    case TPoleUstawien::StalaOplataProcent:
        return EditStalaOplataProcent;
    case TPoleUstawien::StalaOplataKwota:
        return EditStalaOplataKwota;
    case TPoleUstawien::NumerPierwszejUmowy:
        return EditNumerPierwszejUmowy;
    case TPoleUstawien::IloscDniWDatach:
        return EditIloscDniWDatach;
    case TPoleUstawien::RabatKoncowyProcent:
        return EditDopuszczalnyRabatProcent;
    case TPoleUstawien::RabatKoncowyKwota:
        return EditDopuszczalnyRabatKwota;
    case TPoleUstawien::MinimalneOprocentowanie:
        return EditMinimalneOprocentowanieZa1Dzien;
    case TPoleUstawien::MaksymalneOprocentowanie:
        return EditMaksymalneOprocentowanieZa1Dzien;
    case TPoleUstawien::Wciagnac:
        return EditDrukarkaIglowaWciagnac;
    case TPoleUstawien::Wysunac:
        return EditDrukarkaIglowaWysunac;
    case TPoleUstawien::PrzesunWPrawo:
        return EditDrukarkaIglowaPrzesunWPrawo;
    }
    return nullptr;
}

// The state is read again because the number of contracts, which SprawdzUstawienia uses, can
// change while the window is open; a failed read ends the program.
bool TUstawieniaForm::Zapisz() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    TStanUstawien stan;
    std::string komunikat;
    if (WczytajStanUstawien(kontekst.Baza, stan, "TUstawieniaForm.Zapisz 1", komunikat) != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return false;
    }
    const TUstawieniaOkna o = Wartosci();
    TZapisUstawien z;
    // The first failed check stops the save: it shows its message, clears the field when asked to,
    // and puts focus on it.
    if (const auto blad = SprawdzUstawienia(o, stan.IloscUmow, z)) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8(blad->Komunikat));
        auto* pole = qobject_cast<QLineEdit*>(PolePrzyBledzie(blad->Pole));
        if (blad->Wyczysc) {
            pole->clear();
        }
        UstawFokus(pole);
        return false;
    }
    // The question about having no main password uses the stored state; Nie, the default, cancels
    // the save.
    if (CzyPytacOBrakHasla(o, stan.HasloGlowne) &&
        platforma::ZadajPytanie(this, kPytanieBrakHaslaGlownego, platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return false;
    }
    // A failed store ends the program after the message; the storing has rolled back its changes
    // by then.
    if (ZapiszUstawienia(kontekst.Baza, o, z, kontekst.UstawieniaLokalne, komunikat) != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return false;
    }
    // With cashier logging turned off, the main window's description of the operation changes, if
    // the caller set that callback.
    if (!o.LogowanieKasjerow && UstawOpisOperacji) {
        UstawOpisOperacji(QString::fromUtf8(kOpisOperacjiBezKasjera));
    }
    // The window's own copies follow what was stored.
    PrzewijanieBezCTRL = o.PrzewijanieBezCTRL;
    // Typed text means a password is now stored; without text a marked removal clears the flag,
    // and otherwise it keeps its value. For example, empty text with a marked removal gives false,
    // and empty text without one keeps true.
    hasloZapisane = !o.NoweHaslo.empty() || (hasloZapisane && !o.UsunHaslo);
    usunHaslo = false;
    EditHasloGlowne->clear();
    PokazStanHasla();
    platforma::PokazInformacje(this, kKomunikatUstawieniaZapisane);
    return true;
}

// Every way of closing comes here. Without a database, or after a failed read that ends the
// program, the window closes without asking.
void TUstawieniaForm::Zamknij() {
    if (kontekst.Baza.CzyBazaDostepna()) {
        TStanUstawien stan;
        std::string komunikat;
        if (WczytajStanUstawien(kontekst.Baza, stan, "TUstawieniaForm.FormCloseQuery 1", komunikat) != 0) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
            platforma::ZakonczProgram();
        } else {
            stan.Lokalne = kontekst.UstawieniaLokalne;
            // With changes the user is asked. Keeping the window, or a save that fails or ends the
            // program, returns without closing.
            if (CzyZmienioneUstawienia(Wartosci(), stan) &&
                !platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany, [this] {
                    return Zapisz() && !platforma::CzyProgramKonczy();
                })) {
                return;
            }
        }
    }
    // Lets the close event through closeEvent instead of sending it back here.
    zamykanie = true;
    Zakoncz(0);
}

// The request is set before Zamknij, so the caller sees it once the window is closed. If the user
// keeps the window open, the request stays set.
void TUstawieniaForm::Zadaj(TZadanieUstawien z) {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    // The administrative settings come first once both were asked for.
    if (zadanie != TZadanieUstawien::UstawieniaAdministracyjne) {
        zadanie = z;
    }
    Zamknij();
}

// A close that this window started, or one during the program's end, goes through; any other close
// is turned into Zamknij's question.
void TUstawieniaForm::closeEvent(QCloseEvent* zdarzenie) {
    // The title bar's close button asks like "[ESC] Zamknij".
    if (zamykanie || platforma::CzyProgramKonczy()) {
        TForma::closeEvent(zdarzenie);
        return;
    }
    zdarzenie->ignore();
    Zamknij();
}

// Amount and percentage edits get their own entry and exit formatting. On exit, the minimum fee,
// the daily interest and the percentage discount pass 0 to WyjscieWartosci, and the other value
// edits pass no value.
void TUstawieniaForm::ZmianaFokusu(QObject* obiekt, bool wejscie) {
    if (auto* wartosc = qobject_cast<TEditWartosci*>(obiekt)) {
        if (wejscie) {
            WejscieWartosci(wartosc, true);
            return;
        }
        const bool zero = wartosc == EditMinimalnaOplata || wartosc == EditOprocentowanieZa1Dzien ||
                          wartosc == EditDopuszczalnyRabatProcent;
        WyjscieWartosci(wartosc, zero ? std::optional<TKwota>(0) : std::nullopt);
        return;
    }
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    if (pole == nullptr) {
        return;
    }
    // Whole-number fields reformat their text: on entry for editing, on exit according to the
    // field's kind.
    const std::pair<QLineEdit*, TPoleUstawien> liczby[] = {
        {EditMinimalnaIloscDni, TPoleUstawien::MinimalnaIloscDni},
        {EditDodatkoweDniDoPrzeterminowania, TPoleUstawien::DodatkoweDniDoPrzeterminowania},
        {EditNumerPierwszejUmowy, TPoleUstawien::NumerPierwszejUmowy},
        {EditIloscDniWDatach, TPoleUstawien::IloscDniWDatach},
        {EditDrukarkaIglowaWciagnac, TPoleUstawien::Wciagnac},
        {EditDrukarkaIglowaWysunac, TPoleUstawien::Wysunac},
        {EditDrukarkaIglowaPrzesunWPrawo, TPoleUstawien::PrzesunWPrawo},
    };
    for (const auto& [edit, rodzaj] : liczby) {
        if (edit == pole) {
            const std::string tekst = pole->text().toStdString();
            pole->setText(QString::fromStdString(wejscie ? TekstWejsciaLiczby(tekst)
                                                         : TekstWyjsciaLiczby(rodzaj, tekst)));
        }
    }
    // Every line edit, the password included, then gets the common entry or exit handling.
    if (wejscie) {
        WejsciePola(pole);
    } else {
        WyjsciePola(pole);
    }
}

// Left and Right are swallowed so they change nothing, and PageDown and PageUp jump to the last
// and first items. Up and Down step through the items when the Ctrl state differs from
// PrzewijanieBezCTRL, and otherwise move to the next field. For example, with PrzewijanieBezCTRL
// false, Ctrl+Down picks the next item and plain Down moves on. Enter moves on like Down.
bool TUstawieniaForm::KlawiszListy(TMyComboBox* lista, QKeyEvent* klawisz) {
    const int k = klawisz->key();
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        return true;
    }
    if (k == Qt::Key_PageDown || k == Qt::Key_PageUp) {
        lista->setCurrentIndex(k == Qt::Key_PageDown ? lista->count() - 1 : 0);
        return true;
    }
    // The two fiscal printer lists belong to no ring, so moves from them are skipped; their keys
    // are still consumed.
    const bool drukarka = lista == MyComboBoxDrukarkaFiskalna || lista == MyComboBoxDrukarkaFiskalnaPortCOM;
    if (k == Qt::Key_Up || k == Qt::Key_Down) {
        const bool ctrl = klawisz->modifiers().testFlag(Qt::ControlModifier);
        if (ctrl != PrzewijanieBezCTRL) {
            const int indeks = lista->currentIndex() + (k == Qt::Key_Down ? 1 : -1);
            // Stepping stops at the ends of the list instead of wrapping.
            if (indeks >= 0 && indeks < lista->count()) {
                lista->setCurrentIndex(indeks);
            }
        } else if (!drukarka) {
            Przejdz(lista, k);
        }
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (!drukarka) {
            Przejdz(lista, Qt::Key_Down);
        }
        return true;
    }
    return false;
}

// Up, Down and Enter move along the rings and are consumed; other keys reach the edit.
bool TUstawieniaForm::KlawiszPola(QWidget* pole, QKeyEvent* klawisz) {
    const int k = klawisz->key();
    if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Return && k != Qt::Key_Enter) {
        return false;
    }
    Przejdz(pole, k);
    return true;
}

// The wheel is offered to each list in turn, and the first one that takes it ends the search.
bool TUstawieniaForm::KolkoListyZFokusem(QEvent* zdarzenie) {
    for (TMyComboBox* lista : listy) {
        if (KolkoListy(lista, zdarzenie)) {
            return true;
        }
    }
    return false;
}

// A wheel over the window scrolls a list that takes it, and the window handles it only when none
// does.
void TUstawieniaForm::wheelEvent(QWheelEvent* zdarzenie) {
    if (!KolkoListyZFokusem(zdarzenie)) {
        TForma::wheelEvent(zdarzenie);
    }
}

// Wheel turns on a list are handled by the lists. Focus changes recolour a list or reformat an
// edit, and the event still reaches the widget. Key presses go to the list or field handlers, and
// every other event goes to the base filter.
bool TUstawieniaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const QEvent::Type typ = zdarzenie->type();
    if (typ == QEvent::Wheel && qobject_cast<TMyComboBox*>(obiekt) != nullptr &&
        KolkoListyZFokusem(zdarzenie)) {
        return true;
    }
    if (typ == QEvent::FocusIn || typ == QEvent::FocusOut) {
        if (auto* lista = qobject_cast<TMyComboBox*>(obiekt)) {
            KolorPola(lista, typ == QEvent::FocusIn);
        } else {
            ZmianaFokusu(obiekt, typ == QEvent::FocusIn);
        }
        return false;
    }
    if (typ != QEvent::KeyPress) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
    if (auto* lista = qobject_cast<TMyComboBox*>(obiekt)) {
        return KlawiszListy(lista, klawisz);
    }
    // The filter is installed only on line edits and lists, so any other object here is a line
    // edit.
    if (auto* pole = qobject_cast<QWidget*>(obiekt)) {
        return KlawiszPola(pole, klawisz);
    }
    return false;
}

} // namespace kredana
