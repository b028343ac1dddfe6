/*
 * Edits the person authorised to redeem one contract in a small modal form. Wczytaj loads the
 * stored text into the field, and Zapisz writes the trimmed field back. Closing by the close
 * button or the window frame goes through Zamknij, which asks about saving when the text differs
 * from the last saved one. Load and write failures reported as -1 end the program with code 1.
 * ZmienUpowaznionego opens the form while a panel lock is held and refuses to open a second form
 * while one is showing.
 */
#include "contracts/ui/uEdycjaUpowaznionego.h"

#include "contracts/EdycjaUpowaznionego.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Wersja.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/WygladPol.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

bool otwarte = false;

// The field's text passed through Przytnij. Comparing this with zapisany means changes that only
// add surrounding blanks do not count as unsaved.
std::string Przyciety(const QLineEdit* pole) {
    return std::string(Przytnij(pole->text().toStdString()));
}

void PokazBladZakoncz(QWidget* okno, const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(okno, QString::fromStdString(komunikat));
    }
    platforma::ZakonczProgram(1);
}

} // namespace

TEdycjaUpowaznionyForm::TEdycjaUpowaznionyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("EdycjaUpowaznionyForm");
    setWindowTitle(QString::fromUtf8("Kredana - Upoważniony v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(417, 109);

    GroupBoxUpowazniony = new QGroupBox(QString::fromUtf8("  Upoważniony  "), this);
    GroupBoxUpowazniony->setObjectName("GroupBoxUpowazniony");
    GroupBoxUpowazniony->setGeometry(8, 4, 401, 62);
    auto* etykieta = new QLabel(QString::fromUtf8("Upoważniony:"), GroupBoxUpowazniony);
    etykieta->setGeometry(10, 26, 84, 18);
    EditUpowazniony = new TEditTekstuCP1250(GroupBoxUpowazniony);
    EditUpowazniony->setObjectName("EditUpowazniony");
    QFont gruba("Tahoma", 8);
    gruba.setBold(true);
    EditUpowazniony->setFont(gruba);
    EditUpowazniony->setGeometry(96, 22, 292, 24);
    EditUpowazniony->setContextMenuPolicy(Qt::NoContextMenu);
    EditUpowazniony->installEventFilter(this);

    SpeedButtonZapis = new QPushButton("[F2]  Zapis", this);
    SpeedButtonZapis->setObjectName("SpeedButtonZapis");
    SpeedButtonZapis->setGeometry(8, 74, 197, 27);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(212, 74, 197, 27);
    // The buttons take no focus and never act as the default button. This keeps the field focused
    // and lets Enter reach keyPressEvent.
    for (QPushButton* przycisk : {SpeedButtonZapis, SpeedButtonZamknij}) {
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoDefault(false);
    }
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] {
        if (Zapisz()) {
            Zakoncz(1);
        }
    });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, &TEdycjaUpowaznionyForm::Zamknij);
}

void TEdycjaUpowaznionyForm::Wczytaj() {
    // Without a database nothing is loaded and the field stays empty.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // A missing contract id or any non-zero load result ends the program. For a missing id no
    // message is shown, because komunikat is still empty.
    if (ID_Umowy <= 0 || WczytajUpowaznionego(kontekst.Baza, ID_Umowy, zapisany, komunikat) != 0) {
        PokazBladZakoncz(this, komunikat);
        return;
    }
    EditUpowazniony->setText(QString::fromStdString(zapisany));
    UstawFokus(EditUpowazniony);
    WejsciePola(EditUpowazniony);
}

bool TEdycjaUpowaznionyForm::Zapisz() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    if (ID_Umowy <= 0) {
        PokazBladZakoncz(this, {});
        return false;
    }
    const std::string tekst = Przyciety(EditUpowazniony);
    // The form is locked for the length of the write. closeEvent and the Enter handler both check
    // CzyZablokowane before acting.
    ZablokujOkno(true);
    std::string komunikat;
    const int wynik = ZapiszUpowaznionego(kontekst.Baza, ID_Umowy, tekst, komunikat);
    ZablokujOkno(false);
    // -1 ends the program. Other non-zero results return false with no message and leave the form
    // open with the typed text.
    if (wynik != 0) {
        if (wynik == -1) {
            PokazBladZakoncz(this, komunikat);
        }
        return false;
    }
    // Updating zapisany here means a later close sees no unsaved change and does not ask again.
    zapisany = tekst;
    Zapisano = true;
    return true;
}

void TEdycjaUpowaznionyForm::Zamknij() {
    // The save question appears only when the trimmed text differs from the saved one. If
    // ZapiszPrzedZamknieciem returns false, the form stays open.
    if (kontekst.Baza.CzyBazaDostepna() && Przyciety(EditUpowazniony) != zapisany &&
        !platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany,
                                           [this] { return Zapisz(); })) {
        return;
    }
    // The result is 1 whenever any save succeeded during this session, even if later edits were
    // discarded at closing.
    Zakoncz(Zapisano ? 1 : 0);
}

void TEdycjaUpowaznionyForm::closeEvent(QCloseEvent* zdarzenie) {
    // A close from the frame is always refused and routed through Zamknij, which closes via
    // Zakoncz. Nothing happens while the form is locked or the program is ending.
    zdarzenie->ignore();
    if (!CzyZablokowane() && !platforma::CzyProgramKonczy()) {
        Zamknij();
    }
}

void TEdycjaUpowaznionyForm::keyPressEvent(QKeyEvent* zdarzenie) {
    const int klawisz = zdarzenie->key();
    // Plain Enter acts like a click on the save button, so it takes the same path and closes the
    // form on success. Enter with modifiers, or while locked, goes to the base form.
    if (!CzyZablokowane() && zdarzenie->modifiers() == Qt::NoModifier &&
        (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)) {
        zdarzenie->accept();
        if (SpeedButtonZapis->isEnabled()) {
            SpeedButtonZapis->click();
        }
        return;
    }
    TForma::keyPressEvent(zdarzenie);
}

bool TEdycjaUpowaznionyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == EditUpowazniony) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            WejsciePola(EditUpowazniony);
        } else if (zdarzenie->type() == QEvent::FocusOut) {
            WyjsciePola(EditUpowazniony);
        } else if (zdarzenie->type() == QEvent::KeyPress) {
            const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
            // Up and Down are consumed in the field, so they never reach the base form's handling.
            if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
                return true;
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

bool ZmienUpowaznionego(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, QWidget* panel,
                        QWidget* siatka) {
    // Returns false at once, with no message, when the database is unavailable, the id is not
    // positive, or an editor is already open.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Umowy <= 0 || otwarte) {
        return false;
    }
    otwarte = true;
    bool zapisano = false;
    {
        const platforma::TBlokadaPanelu blokada(panel, siatka);
        TEdycjaUpowaznionyForm okno(kontekst, Handle);
        okno.ID_Umowy = ID_Umowy;
        platforma::PokazModalnie(&okno);
        zapisano = okno.Zapisano;
    }
    otwarte = false;
    return zapisano;
}

} // namespace kredana
