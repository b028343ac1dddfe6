/*
 * Edits one buyer firm's seven text fields and saves them. Wczytaj fills the fields from the
 * database when ID_Firmy names a firm. SpeedButtonZapiszClick gathers the texts and lets
 * SprawdzFirme check them into a TZapisFirmy; it then asks about missing data, counts firms with
 * the same document numbers and calls ZapiszFirme. The event filter on every field moves Enter, Up
 * and Down through the kolejnosc order, puts in and takes out the street prefix, and turns Enter
 * on the last field into a save. A database call returning -1 shows its message and ends the whole
 * program.
 */
#include "invoices/ui/uFirma.h"

#include "core/Baza.h"
#include "core/Wersja.h"
#include "core/ui/EditDokumentow.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/WygladPol.h"
#include "invoices/Firmy.h"
#include "invoices/FirmyReguly.h"
#include "platform/EditTekstu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kredana {

namespace {

// A buyer is typed whole into one save; the street prefix a cashier starts
// from is put in only while the edit is blank.
constexpr const char* kPrefiksUlicy = "ul. ";

} // namespace

TFirmaForm::TFirmaForm(TBaza& baza, QWidget* rodzic) : TForma(rodzic), baza(baza) {
    setObjectName("FirmaForm");
    setWindowTitle(QString("Kredana - Firma v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    QFont gruba = font();
    gruba.setBold(true);

    auto* grupa = new QGroupBox("  Firma  ", this);
    grupa->setFont(gruba);
    EditNazwaFirmy1 = new TEditTekstuCP1250(grupa);
    EditNazwaFirmy2 = new TEditTekstuCP1250(grupa);
    EditUlica = new TEditTekstuCP1250(grupa);
    EditMiasto = new TEditTekstuCP1250(grupa);
    EditNIP = UtworzEditNIP(grupa);
    EditNrDowodu = UtworzEditNrDowodu(grupa);
    EditPESEL = UtworzEditPESEL(grupa);
    auto* formularz = new QFormLayout(grupa);
    // Each field is named, gets the label at the same index in etykiety and joins the form in this
    // order; the empty label puts the second name line under the first.
    const std::pair<const char*, QLineEdit*> pola[] = {{"EditNazwaFirmy1", EditNazwaFirmy1},
                                                       {"EditNazwaFirmy2", EditNazwaFirmy2},
                                                       {"EditUlica", EditUlica},
                                                       {"EditMiasto", EditMiasto},
                                                       {"EditNIP", EditNIP},
                                                       {"EditNrDowodu", EditNrDowodu},
                                                       {"EditPESEL", EditPESEL}};
    const char* etykiety[] = {"Nazwa firmy:", "", "Ulica:", "Miasto:", "NIP:", "Nr dowodu:", "PESEL:"};
    std::vector<QWidget*> kolejne;
    for (std::size_t i = 0; i < std::size(pola); ++i) {
        QLineEdit* pole = pola[i].second;
        pole->setObjectName(pola[i].first);
        pole->setFont(gruba);
        // The three document fields (i 4 to 6: NIP, ID number, PESEL) are 160 wide; the name,
        // street and city lines are 380.
        pole->setFixedWidth(i >= 4 ? 160 : 380);
        pole->setContextMenuPolicy(Qt::NoContextMenu);
        // The form filters its own fields' events, so the focus and key handling in eventFilter
        // run before the edit sees them.
        pole->installEventFilter(this);
        formularz->addRow(new QLabel(etykiety[i], grupa), pole);
        kolejne.push_back(pole);
    }
    // kolejne holds the fields in form order; Enter and Down step forward through it and Up steps
    // back.
    kolejnosc = platforma::TKolejnoscPol(kolejne, true);

    SpeedButtonZapisz = new QPushButton("[F2] Zapisz", this);
    SpeedButtonZapisz->setObjectName("SpeedButtonZapisz");
    SpeedButtonPowrot = new QPushButton("[ESC] Anuluj", this);
    SpeedButtonPowrot->setObjectName("SpeedButtonPowrot");
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {SpeedButtonZapisz, SpeedButtonPowrot}) {
        // Buttons never take focus, so clicking one leaves focus in the field being typed in.
        p->setFocusPolicy(Qt::NoFocus);
        p->setMinimumHeight(31);
        przyciski->addWidget(p);
    }
    connect(SpeedButtonZapisz, &QPushButton::clicked, this, [this] { SpeedButtonZapiszClick(); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TFirmaForm::Wczytaj() {
    // A new firm (ID_Firmy 0) or an unavailable database leaves every field blank.
    if (baza.CzyBazaDostepna() && ID_Firmy > 0) {
        TDaneFirmy d;
        std::string komunikat;
        // Any result other than 1 is fatal here: the message is shown and the program ends.
        if (WczytajFirme(baza, ID_Firmy, d, komunikat) != 1) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
            platforma::ZakonczProgram();
            return;
        }
        EditNazwaFirmy1->setText(QString::fromStdString(d.Nazwa1));
        EditNazwaFirmy2->setText(QString::fromStdString(d.Nazwa2));
        EditUlica->setText(QString::fromStdString(d.Ulica));
        EditMiasto->setText(QString::fromStdString(d.Miasto));
        EditNIP->setText(QString::fromStdString(d.NIP));
        EditNrDowodu->setText(QString::fromStdString(d.NrDowodu));
        EditPESEL->setText(QString::fromStdString(d.PESEL));
    }
    EditNazwaFirmy1->setFocus();
    // Entry handling is called directly, so the first field gets it as soon as the form loads.
    WejsciePola(EditNazwaFirmy1);
}

void TFirmaForm::Odmowa(const std::string& tekst, QLineEdit* pole) {
    platforma::PokazOstrzezenie(this, QString::fromStdString(tekst));
    pole->setFocus();
}

void TFirmaForm::SpeedButtonZapiszClick() {
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    // The texts go in as typed; SprawdzFirme judges them and fills zapis, which is what is then
    // checked for duplicates and saved.
    const TDaneFirmy dane{EditNazwaFirmy1->text().toStdString(), EditNazwaFirmy2->text().toStdString(),
                          EditUlica->text().toStdString(),       EditMiasto->text().toStdString(),
                          EditNIP->text().toStdString(),         EditNrDowodu->text().toStdString(),
                          EditPESEL->text().toStdString()};
    TZapisFirmy zapis;
    switch (const TBladFirmy blad = SprawdzFirme(dane, zapis)) {
    case TBladFirmy::Brak:
        break;
    case TBladFirmy::PustaNazwa:
        // A rejected name is emptied before the warning, so it is retyped from blank.
        EditNazwaFirmy1->clear();
        return Odmowa(TekstBleduFirmy(blad), EditNazwaFirmy1);
    case TBladFirmy::NIP:
        return Odmowa(TekstBleduFirmy(blad), EditNIP);
    case TBladFirmy::NrDowodu:
        return Odmowa(TekstBleduFirmy(blad), EditNrDowodu);
    case TBladFirmy::PESEL:
        return Odmowa(TekstBleduFirmy(blad), EditPESEL);
    }
    // An empty question means nothing is missing; otherwise the default answer is Nie, and
    // anything but Tak cancels the save.
    if (const std::string pytanie = PytanieOBrakachFirmy(zapis); !pytanie.empty()) {
        if (platforma::ZadajPytanie(this, QString::fromStdString(pytanie), platforma::Przyciski::TakNie,
                                    platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
            return;
        }
    }
    std::string komunikat;
    // Duplicates are counted only when at least one document number in zapis is above 0; ID_Firmy
    // is passed along with them.
    if (zapis.NIP2 > 0 || zapis.NrDowodu2 > 0 || zapis.PESEL2 > 0) {
        std::int64_t ilosc = 0;
        const int wynik = PoliczFirmyZDokumentem(baza, ID_Firmy, zapis.NIP2, zapis.NrDowodu2, zapis.PESEL2,
                                                 ilosc, komunikat);
        // -1 is fatal; any other non-zero result leaves the form open without a message, and a
        // count above 0 refuses the save as a duplicate.
        if (wynik == -1) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
            platforma::ZakonczProgram();
            return;
        }
        if (wynik != 0) {
            return;
        }
        if (ilosc > 0) {
            platforma::PokazOstrzezenie(this, kKomunikatDuplikatFirmy);
            return;
        }
    }
    // ZapiszFirme works on a copy of the key, so ID_Firmy changes only after a successful save
    // (0); a new firm's 0 then becomes the key ZapiszFirme returns.
    std::int32_t id = ID_Firmy;
    const int wynik = ZapiszFirme(baza, id, zapis, komunikat);
    if (wynik == -1) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    if (wynik != 0) {
        return;
    }
    // These three are what the caller reads after Zakoncz(1).
    ID_Firmy = id;
    Nazwa00 = zapis.Nazwa00;
    Zapisano = true;
    Zakoncz(1);
}

bool TFirmaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    if (pole == nullptr || !kolejnosc.Zawiera(pole)) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    // A blank street gets the prefix before WejsciePola runs below, so the entry handling already
    // sees it.
    if (zdarzenie->type() == QEvent::FocusIn && pole == EditUlica && EditUlica->text().trimmed().isEmpty()) {
        EditUlica->setText(kPrefiksUlicy);
    }
    // Leaving the street holding only the prefix (trimmed to "ul.") clears it again, so an
    // untouched street is saved empty.
    if (zdarzenie->type() == QEvent::FocusOut && pole == EditUlica && EditUlica->text().trimmed() == "ul.") {
        EditUlica->clear();
    }
    if (zdarzenie->type() == QEvent::FocusIn) {
        WejsciePola(pole);
    } else if (zdarzenie->type() == QEvent::FocusOut) {
        WyjsciePola(pole);
    } else if (zdarzenie->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        // Enter on PESEL, the last field, saves instead of moving; the key is consumed either way,
        // so the edit never sees it.
        if (enter && pole == EditPESEL) {
            if (SpeedButtonZapisz->isEnabled()) {
                SpeedButtonZapiszClick();
            }
            return true;
        }
        // When Nastepne gives no field, focus stays put; returning true keeps the key from the
        // edit.
        if (enter || k == Qt::Key_Down || k == Qt::Key_Up) {
            if (QWidget* nastepne = kolejnosc.Nastepne(pole, k == Qt::Key_Up)) {
                nastepne->setFocus();
            }
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
