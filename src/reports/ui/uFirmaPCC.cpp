/*
 * Edits the company data used for PCC declarations in a modal form. Two radio buttons choose
 * between a natural person and another taxpayer and relabel each field; NIP is shown read-only
 * above a column of text fields driven by the kPolaFirmyPCC table. Wczytaj fills the form from the
 * database and Zapisz checks and writes it. Zamknij compares the form with the stored data and
 * offers to save before closing; the title bar's close goes through Zamknij too. A failed database
 * read or write ends the program.
 */
#include "reports/ui/uFirmaPCC.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "reports/FirmaPCC.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kredana {

namespace {

// The index of the postal-code field, the only field limited to digits and '-'.
constexpr std::size_t kPoleKod = 11;

// Object names of the fields, indexed like kPolaFirmyPCC, Pola and Etykiety.
const char* const kNazwyPol[] = {"EditImieINazwiko_NazwaPelna",
                                 "EditDataUrodzenia_REGON",
                                 "EditImieOjcaMatki_NazwaSkrocona",
                                 "EditKraj",
                                 "EditWojewodztwo",
                                 "EditPowiat",
                                 "EditGmina",
                                 "EditUlica",
                                 "EditNRDomu",
                                 "EditNRLokalu",
                                 "EditMiasto",
                                 "EditKod",
                                 "EditPoczta",
                                 "EditUS",
                                 "EditNazwiskoOsobyReprezentujacej",
                                 "EditImieOsobyReprezentujacej"};

platforma::TEditTekstu* UtworzPole(QWidget* rodzic, std::size_t i) {
    // The postal-code field gets a character filter of digits and '-'; every other field is a
    // TEditTekstuCP1250.
    platforma::TEditTekstu* pole =
        i == kPoleKod ? new platforma::TEditTekstu(
                            rodzic, [](char32_t z) { return (z >= U'0' && z <= U'9') || z == U'-'; })
                      : new TEditTekstuCP1250(rodzic);
    // The upper-case flag comes from the same table JakPokazane reads, so the comparison in
    // Zamknij cases texts as the fields do.
    if (kPolaFirmyPCC[i].WielkieLitery) {
        pole->UstawWielkieLitery();
    }
    pole->setObjectName(kNazwyPol[i]);
    pole->setContextMenuPolicy(Qt::NoContextMenu);
    pole->setFixedWidth(360);
    return pole;
}

} // namespace

TFirmaPCCForm::TFirmaPCCForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("FirmaPCCForm");
    setWindowTitle(QString("Kredana - Firma PCC v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    QFont gruba = font();
    gruba.setBold(true);

    auto* grupa = new QGroupBox("  Dane firmy do PCC  ", this);
    grupa->setFont(gruba);
    auto* siatka = new QGridLayout(grupa);
    RadioButtonOsobaFizyczna = new QRadioButton("[F5] Osoba fizyczna", grupa);
    RadioButtonOsobaFizyczna->setObjectName("RadioButtonOsobaFizyczna");
    RadioButtonPodatnik = new QRadioButton("[F8] Podatnik niebędący osobą fizyczną", grupa);
    RadioButtonPodatnik->setObjectName("RadioButtonPodatnik");
    auto* rodzaje = new QHBoxLayout;
    for (QRadioButton* przycisk : {RadioButtonOsobaFizyczna, RadioButtonPodatnik}) {
        Pogrubienie(przycisk, false);
        rodzaje->addWidget(przycisk);
        // A click only redraws the kind; PokazRodzajFirmy ignores a button that is not checked.
        connect(przycisk, &QRadioButton::clicked, this, [this, przycisk] { PokazRodzajFirmy(przycisk); });
    }
    rodzaje->addStretch();
    siatka->addLayout(rodzaje, 0, 0, 1, 2);
    auto* etykietaNIP = new QLabel("NIP:", grupa);
    etykietaNIP->setFont(font());
    LabelNIP = new QLabel(grupa);
    LabelNIP->setObjectName("LabelNIP");
    siatka->addWidget(etykietaNIP, 1, 0, Qt::AlignRight);
    siatka->addWidget(LabelNIP, 1, 1);
    std::vector<QWidget*> kolejne;
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        // The labels start in their natural-person form, until Wczytaj or a choice of kind
        // switches them.
        Etykiety[i] = new QLabel(EtykietaPolaFirmyPCC(kPolaFirmyPCC[i], TRodzajFirmy::OsobaFizyczna), grupa);
        Etykiety[i]->setFont(font());
        Pola[i] = UtworzPole(grupa, i);
        // Through this filter the form sees each field's focus changes and its Enter and arrow
        // keys.
        Pola[i]->installEventFilter(this);
        // Rows 0 and 1 hold the kind buttons and NIP, so field i sits in row i + 2.
        const int wiersz = static_cast<int>(i) + 2;
        siatka->addWidget(Etykiety[i], wiersz, 0, Qt::AlignRight);
        siatka->addWidget(Pola[i], wiersz, 1);
        kolejne.push_back(Pola[i]);
    }
    auto* uwaga = new QLabel("(*) - pola obowiązkowe", grupa);
    uwaga->setFont(font());
    siatka->addWidget(uwaga, static_cast<int>(Pola.size()) + 2, 1);
    // The fields in display order become the order the arrow keys and Enter move through.
    kolejnosc = platforma::TKolejnoscPol(kolejne, true);

    SpeedButtonZapisz = new QPushButton("[F2] Zapisz", this);
    SpeedButtonZapisz->setObjectName("SpeedButtonZapisz");
    SpeedButtonAnuluj = new QPushButton("[ESC] Anuluj", this);
    SpeedButtonAnuluj->setObjectName("SpeedButtonAnuluj");
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {SpeedButtonZapisz, SpeedButtonAnuluj}) {
        // The buttons take no focus and are not default, so Enter stays with the fields and
        // reaches the event filter.
        p->setFocusPolicy(Qt::NoFocus);
        p->setAutoDefault(false);
        p->setMinimumHeight(31);
        przyciski->addWidget(p);
    }
    connect(SpeedButtonZapisz, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, [this] { Zamknij(); });
    // F5 and F8 choose the kinds from the keyboard, as a click on the buttons does.
    DodajKlawisz("[F5]", [this] { Wybierz(RadioButtonOsobaFizyczna); });
    DodajKlawisz("[F8]", [this] { Wybierz(RadioButtonPodatnik); });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TFirmaPCCForm::Wczytaj() {
    // Without a database the form stays as constructed: natural-person labels, no kind checked and
    // empty fields.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    TFirmaPCC f;
    std::string komunikat;
    if (!WczytajFirmaPCC(kontekst.Baza, kontekst.Konfiguracja, f, komunikat)) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    // A company not yet stored is shown as a natural person. A stored kind that is neither of the
    // two leaves both buttons unchecked.
    const TRodzajFirmy rodzaj = f.Znaleziono ? f.RodzajFirmy : TRodzajFirmy::OsobaFizyczna;
    if (rodzaj == TRodzajFirmy::OsobaFizyczna) {
        RadioButtonOsobaFizyczna->setChecked(true);
        PokazRodzajFirmy(RadioButtonOsobaFizyczna);
    } else if (rodzaj == TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna) {
        RadioButtonPodatnik->setChecked(true);
        PokazRodzajFirmy(RadioButtonPodatnik);
    }
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        // Each field reads its member through the table's member pointer. The cursor goes to the
        // start so a long text shows its beginning.
        Pola[i]->setText(QString::fromStdString(f.*kPolaFirmyPCC[i].Wartosc));
        Pola[i]->setCursorPosition(0);
    }
    LabelNIP->setText(QString::fromStdString(f.NIP));
    // Setting the focus on a field that already has it brings no focus event, so the field's entry
    // handling is called directly.
    if (Pola[0]->hasFocus()) {
        WejsciePola(Pola[0]);
    } else {
        Pola[0]->setFocus();
    }
}

void TFirmaPCCForm::Wybierz(QRadioButton* przycisk) {
    // Choosing the kind that is already checked changes nothing.
    if (!przycisk->isChecked()) {
        przycisk->setChecked(true);
        PokazRodzajFirmy(przycisk);
    }
}

void TFirmaPCCForm::PokazRodzajFirmy(QRadioButton* wybrany) {
    if (!wybrany->isChecked()) {
        return;
    }
    Pogrubienie(RadioButtonOsobaFizyczna, wybrany == RadioButtonOsobaFizyczna);
    Pogrubienie(RadioButtonPodatnik, wybrany == RadioButtonPodatnik);
    // Any button other than RadioButtonPodatnik counts as a natural person.
    const TRodzajFirmy rodzaj = wybrany == RadioButtonPodatnik ? TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna
                                                               : TRodzajFirmy::OsobaFizyczna;
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        Etykiety[i]->setText(EtykietaPolaFirmyPCC(kPolaFirmyPCC[i], rodzaj));
    }
    // When the clicked radio button holds the focus, the focus goes back to the first field.
    if (wybrany->hasFocus()) {
        Pola[0]->setFocus();
    }
}

TFirmaPCC TFirmaPCCForm::Wartosci() const {
    TFirmaPCC f;
    // With neither button checked the kind is Nieznany.
    f.RodzajFirmy = RadioButtonOsobaFizyczna->isChecked() ? TRodzajFirmy::OsobaFizyczna
                    : RadioButtonPodatnik->isChecked()    ? TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna
                                                          : TRodzajFirmy::Nieznany;
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        f.*kPolaFirmyPCC[i].Wartosc = Pola[i]->text().toStdString();
    }
    return f;
}

std::string TFirmaPCCForm::JakPokazane(std::size_t pole, const std::string& tekst) const {
    const QString t = QString::fromStdString(tekst);
    return (kPolaFirmyPCC[pole].WielkieLitery ? t.toUpper() : t).toStdString();
}

bool TFirmaPCCForm::Zapisz() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    const TFirmaPCC f = Wartosci();
    // A failed check shows its message. Where it names a field, that field is emptied and given
    // the focus.
    if (const auto blad = SprawdzFirmePCC(f)) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8(blad->Komunikat));
        if (blad->Pole) {
            QLineEdit* pole = Pola[*blad->Pole];
            pole->clear();
            pole->setFocus();
        }
        return false;
    }
    std::string komunikat;
    // Any nonzero code is a failed write and ends the program.
    if (ZapiszFirmePCC(kontekst.Baza, f, komunikat) != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return false;
    }
    platforma::PokazInformacje(this, kKomunikatFirmaPCCZapisana);
    return true;
}

void TFirmaPCCForm::Zamknij() {
    if (kontekst.Baza.CzyBazaDostepna()) {
        TFirmaPCC zapisana;
        std::string komunikat;
        if (!WczytajFirmaPCC(kontekst.Baza, kontekst.Konfiguracja, zapisana, komunikat)) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
            platforma::ZakonczProgram();
            return;
        }
        // The stored texts are cased as the fields show them, so upper-casing alone does not count
        // as a change.
        for (std::size_t i = 0; i < Pola.size(); ++i) {
            std::string& tekst = zapisana.*kPolaFirmyPCC[i].Wartosc;
            tekst = JakPokazane(i, tekst);
        }
        // The form stays open when there are changes and ZapiszPrzedZamknieciem returns false. The
        // save lambda reports false when saving fails or the program has begun closing.
        if (CzyZmienionaFirmaPCC(Wartosci(), zapisana) &&
            !platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany, [this] {
                return Zapisz() && !platforma::CzyProgramKonczy();
            })) {
            return;
        }
    }
    // Set before Zakoncz, so any closeEvent from here on passes straight to TForma.
    zamykanie = true;
    Zakoncz(0);
}

void TFirmaPCCForm::closeEvent(QCloseEvent* zdarzenie) {
    // The title bar's close button asks like "[ESC] Anuluj".
    if (zamykanie || platforma::CzyProgramKonczy()) {
        TForma::closeEvent(zdarzenie);
        return;
    }
    // Any other close is ignored and goes through Zamknij, which may keep the form open.
    zdarzenie->ignore();
    Zamknij();
}

bool TFirmaPCCForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Focus changes of the fields are handled by ZmianaFokusuPola and still passed on.
    if (ZmianaFokusuPola(obiekt, zdarzenie, [](TEditWartosci*, bool) {})) {
        return false;
    }
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    // Only key presses on the fields in the navigation order are handled here.
    if (zdarzenie->type() != QEvent::KeyPress || pole == nullptr || !kolejnosc.Zawiera(pole)) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    switch (static_cast<QKeyEvent*>(zdarzenie)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the last field presses Zapisz when it is enabled, and the key is consumed
        // either way. On any other field Enter falls through and moves on as Down does.
        if (pole == Pola.back()) {
            if (SpeedButtonZapisz->isEnabled()) {
                SpeedButtonZapisz->click();
            }
            return true;
        }
        [[fallthrough]];
    case Qt::Key_Down:
    case Qt::Key_Up:
        // Up moves back through the fields; Down and Enter move forward.
        UstawFokus(kolejnosc.Nastepne(pole, static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Up));
        return true;
    default:
        return TForma::eventFilter(obiekt, zdarzenie);
    }
}

// The form lives on the stack for the modal show and is destroyed when it returns.
void PokazFirmePCC(QWidget* okno, TKontekstProgramu& kontekst) {
    TFirmaPCCForm forma(kontekst, okno);
    platforma::PokazModalnie(&forma);
}

} // namespace kredana
