/*
 * Builds the window where the workstation's six fiscal tax letters are chosen. Six labelled lists
 * are built in one fixed order taken from kStawki, and each is preset from the matching letter
 * field of the shared settings record through PolaLiter. Wczytaj reads the scroll option and then
 * focuses the first list. Each list's key presses reach KlawiszListy through the form's event
 * filter, and a wheel turn over the window steps the focused list. Zapis writes the list positions
 * back into the settings record and saves it. Zamknij compares the lists with that record to
 * decide whether to ask about saving, and closeEvent sends the title-bar close through Zamknij,
 * with zamykanie letting the final close pass.
 */
#include "printing/ui/uStawkiFiskalne.h"

#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "core/UstawieniaLokalne.h"
#include "core/Wersja.h"
#include "core/ZapiszBlad.h"
#include "core/ui/MyComboBox.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>

namespace kredana {

namespace {

// One row of the window: its label text, its list's object name, and whether the label and list
// are drawn bold.
struct TOpisStawki {
    const char* Etykieta;
    const char* Nazwa;
    bool Pogrubiona;
};

// The index i pairs kStawki[i] with the settings field PolaLiter gives at i and with Listy[i], so
// these rows must keep PolaLiter's order. Rows 2 and 4 share the label "Stawka 0 %:"; the extra
// "ZERO Techniczne" label placed beside row 4 tells them apart.
constexpr std::array<TOpisStawki, TStawkiFiskalneForm::kIloscStawek> kStawki{{
    {"Stawka 23 %:", "MyComboBoxVAT23", true},
    {"Stawka 8 %:", "MyComboBoxVAT8", false},
    {"Stawka 0 %:", "MyComboBoxVAT0", false},
    {"Stawka 5 %:", "MyComboBoxVAT5", false},
    {"Stawka 0 %:", "MyComboBoxVAT0Techniczne", true},
    {"Stawka zw:", "MyComboBoxVATzw", false},
}};

// A stored value that is no letter code at all shows as "A", like any other
// unknown letter.
int IndeksLitery(std::int32_t litera) {
    // The range check keeps the narrowing to char inside 1..127; only then does LiteraVATNaListe
    // map the letter to a list index.
    return litera > 0 && litera < 128 ? LiteraVATNaListe(static_cast<char>(litera)) : 0;
}

// The record's letter fields in the column's order.
std::array<std::int32_t*, TStawkiFiskalneForm::kIloscStawek> PolaLiter(TUstawieniaLokalne& u) {
    // The same order as kStawki, so litery[i] is always the field shown in Listy[i].
    return {&u.LiteraVAT23, &u.LiteraVAT8,           &u.LiteraVAT0,
            &u.LiteraVAT5,  &u.LiteraVAT0Techniczne, &u.LiteraVATzw};
}

} // namespace

TStawkiFiskalneForm::TStawkiFiskalneForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("StawkiFiskalneForm");
    setWindowTitle(QString("Kredana - Stawki fiskalne v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(321, 275);

    GroupBoxStawkiFiskalne = new QGroupBox("  Stawki fiskalne  ", this);
    GroupBoxStawkiFiskalne->setObjectName("GroupBoxStawkiFiskalne");
    QFont tytulGrupy = font();
    tytulGrupy.setBold(true);
    GroupBoxStawkiFiskalne->setFont(tytulGrupy);
    GroupBoxStawkiFiskalne->setGeometry(8, 4, 305, 224);

    const auto litery = PolaLiter(kontekst.UstawieniaLokalne);
    for (int i = 0; i < kIloscStawek; ++i) {
        const TOpisStawki& opis = kStawki[static_cast<std::size_t>(i)];
        // Rows are 32 pixels apart from 24, so row 4 sits at 24 + 4 * 32 = 152, the height where
        // the "ZERO Techniczne" label is placed below.
        const int gora = 24 + i * 32;
        QFont czcionka("Tahoma", 10);
        czcionka.setBold(opis.Pogrubiona);
        auto* etykieta = new QLabel(opis.Etykieta, GroupBoxStawkiFiskalne);
        etykieta->setFont(czcionka);
        etykieta->setGeometry(12, gora, 100, 24);
        auto* lista = new TMyComboBox(GroupBoxStawkiFiskalne, opis.Nazwa, 10, opis.Pogrubiona, 18, 24, 116,
                                      gora, 57, i);
        // Seven items, "A" to "G", give list indexes 0..6, the range that KlawiszListy clamps to.
        for (char c = 'A'; c <= 'G'; ++c) {
            lista->addItem(QString(QChar(c)));
        }
        // An unrecognised stored value presets index 0, and CzyZmieniono maps it the same way, so
        // it counts as a change only once the user picks another letter.
        lista->setCurrentIndex(IndeksLitery(*litery[static_cast<std::size_t>(i)]));
        // The form sees each list's key presses before the list does, so eventFilter can hand them
        // to KlawiszListy.
        lista->installEventFilter(this);
        Listy[static_cast<std::size_t>(i)] = lista;
    }
    auto* zero = new QLabel("ZERO Techniczne", GroupBoxStawkiFiskalne);
    QFont gruba("Tahoma", 10);
    gruba.setBold(true);
    zero->setFont(gruba);
    zero->setGeometry(184, 24 + 4 * 32, 116, 24);

    SpeedButtonZapis = new QPushButton("[F2] Zapis", this);
    SpeedButtonZapis->setObjectName("SpeedButtonZapis");
    SpeedButtonZapis->setGeometry(8, 236, 149, 31);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(164, 236, 149, 31);
    for (QPushButton* przycisk : {SpeedButtonZapis, SpeedButtonZamknij}) {
        // The buttons take no focus and are not auto-default, so Enter and the arrows stay with
        // the lists and Enter is handled by KlawiszListy, not by a button.
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoDefault(false);
    }
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { Zapis(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zamknij(); });
}

// With no database nothing is read and no list gets focus. A zero result from
// WczytajPrzewijanieBezCTRL ends the program, with a message shown only when one was returned.
void TStawkiFiskalneForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    if (WczytajPrzewijanieBezCTRL(kontekst.Baza, przewijanieBezCTRL, komunikat) == 0) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
        }
        platforma::ZakonczProgram();
        return;
    }
    Listy[0]->setFocus();
}

// Compares each list's index with the stored letter mapped by IndeksLitery; the first difference
// returns true.
bool TStawkiFiskalneForm::CzyZmieniono() const {
    const auto litery = PolaLiter(kontekst.UstawieniaLokalne);
    for (std::size_t i = 0; i < Listy.size(); ++i) {
        if (Listy[i]->currentIndex() != IndeksLitery(*litery[i])) {
            return true;
        }
    }
    return false;
}

// Every letter is written into the shared settings record before the file is saved, so when the
// save fails the record in memory already holds the new letters while the program is ended.
bool TStawkiFiskalneForm::Zapis() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    const auto litery = PolaLiter(kontekst.UstawieniaLokalne);
    for (std::size_t i = 0; i < Listy.size(); ++i) {
        *litery[i] = LiteraVATZListy(Listy[i]->currentIndex());
    }
    std::string opis;
    if (!ZapiszUstawieniaLokalne(kontekst.UstawieniaLokalne, &opis)) {
        ZapiszBlad(opis, kontekst.Baza.Zapytanie.Tekst(), "TStawkiFiskalneForm.Zapis 1");
        platforma::PokazBlad(this, kKomunikatStawkiBladZapisu);
        platforma::ZakonczProgram();
        return false;
    }
    platforma::PokazInformacje(this, kKomunikatStawkiZapisane);
    return true;
}

void TStawkiFiskalneForm::Zamknij() {
    // When something changed, ZapiszPrzedZamknieciem asks the question, and a false result keeps
    // the window open. The save callback counts as done only when Zapis succeeded and the program
    // is not ending.
    if (CzyZmieniono() && !platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany, [this] {
            return Zapis() && !platforma::CzyProgramKonczy();
        })) {
        return;
    }
    // Set before Zakoncz so that the close event that follows passes closeEvent instead of calling
    // Zamknij again.
    zamykanie = true;
    Zakoncz(0);
}

void TStawkiFiskalneForm::closeEvent(QCloseEvent* zdarzenie) {
    // The title bar's close button asks like "[ESC] Zamknij".
    if (zamykanie || platforma::CzyProgramKonczy()) {
        TForma::closeEvent(zdarzenie);
        return;
    }
    // Any other close is refused here and left to Zamknij, which may close the window itself.
    zdarzenie->ignore();
    Zamknij();
}

// A true result consumes the key so the list never sees it; false lets the list handle it.
bool TStawkiFiskalneForm::KlawiszListy(int numer, QKeyEvent* klawisz) {
    TMyComboBox* lista = Listy[static_cast<std::size_t>(numer)];
    const auto przejdz = [&](int krok) {
        // The modulo wraps around: from list 5, one step down gives (5 + 1 + 6) % 6 = 0; from list
        // 0, one step up gives (0 - 1 + 6) % 6 = 5.
        Listy[static_cast<std::size_t>((numer + krok + kIloscStawek) % kIloscStawek)]->setFocus();
        return true;
    };
    const auto wybierz = [&](int indeks) {
        // The clamp keeps the index in 0..count-1, so Up on "A" stays on "A" and Down on "G" stays
        // on "G".
        lista->setCurrentIndex(std::clamp(indeks, 0, lista->count() - 1));
        return true;
    };
    switch (klawisz->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the last list presses save; on any other list it moves focus to the next one.
        if (numer == kIloscStawek - 1) {
            SpeedButtonZapis->click();
            return true;
        }
        return przejdz(1);
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int krok = klawisz->key() == Qt::Key_Up ? -1 : 1;
        const bool ctrl = (klawisz->modifiers() & Qt::ControlModifier) != 0;
        // With przewijanieBezCTRL false, Ctrl with an arrow changes the letter and a plain arrow
        // moves between lists; with it true the roles swap.
        if (ctrl != przewijanieBezCTRL) {
            return wybierz(lista->currentIndex() + krok);
        }
        return przejdz(krok);
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    // These keys are consumed so the list does nothing with them.
    case Qt::Key_Escape:
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_Home:
        return wybierz(0);
    case Qt::Key_PageDown:
    case Qt::Key_End:
        return wybierz(lista->count() - 1);
    case Qt::Key_Insert:
        lista->showPopup();
        return true;
    default:
        return false;
    }
}

bool TStawkiFiskalneForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::KeyPress) {
        // Only key presses on the six lists are handled here; every other object and event goes to
        // the base class.
        const auto it = std::find(Listy.begin(), Listy.end(), obiekt);
        if (it != Listy.end()) {
            return KlawiszListy(static_cast<int>(it - Listy.begin()), static_cast<QKeyEvent*>(zdarzenie));
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TStawkiFiskalneForm::wheelEvent(QWheelEvent* zdarzenie) {
    // A wheel turn anywhere over the window steps the focused list.
    for (TMyComboBox* lista : Listy) {
        // A list whose drop-down is open is skipped, leaving the wheel to the open popup.
        if (lista->hasFocus() && !lista->view()->isVisible()) {
            lista->KrokKolka(zdarzenie);
            zdarzenie->accept();
            return;
        }
    }
    TForma::wheelEvent(zdarzenie);
}

void PokazStawkiFiskalne(QWidget* okno, TKontekstProgramu& kontekst) {
    // The form lives on the stack for the modal run and is destroyed when PokazModalnie returns.
    TStawkiFiskalneForm forma(kontekst, okno);
    platforma::PokazModalnie(&forma);
}

} // namespace kredana
