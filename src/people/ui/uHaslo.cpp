/*
 * Shows a modal prompt for the main password and reports whether it was entered correctly.
 * SprawdzHasloGlowne uses a file-level flag so that only one prompt is open at a time, builds the
 * form on the stack, shows it modally and then reads HasloPoprawne. While the prompt is open, each
 * login click goes through SpeedButtonZalogujClick. That method checks the typed text through
 * SprawdzWpisaneHasloGlowne, closes the form with result 1 on a match, and passes each result to
 * the wait object.
 */
#include "people/ui/uHaslo.h"

#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/OczekiwanieHasla.h"
#include "people/HasloGlowne.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PodgladHasla.h"
#include "platform/Zakonczenie.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kredana {

namespace {
// Set while a prompt is on screen, so a second call to SprawdzHasloGlowne returns false at once
// instead of stacking another modal prompt.
bool oknoOtwarte = false;
}

THasloForm::THasloForm(TKontekstProgramu& kontekst, QWidget* rodzic) : TForma(rodzic), baza(kontekst.Baza) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("HasloForm");
    setWindowTitle(QString("Kredana - Hasło v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(457, 113);

    QFont gruba("Tahoma", 10);
    gruba.setBold(true);

    auto* grupa = new QGroupBox("  Hasło  ", this);
    grupa->setObjectName("GroupBoxHaslo");
    QFont tytulGrupy = font();
    tytulGrupy.setBold(true);
    grupa->setFont(tytulGrupy);
    grupa->setGeometry(8, 4, 441, 62);

    auto* etykieta = new QLabel("Hasło:", grupa);
    etykieta->setObjectName("LabelHasloInfo");
    etykieta->setFont(gruba);
    etykieta->setGeometry(12, 26, 56, 24);

    EditHaslo = new QLineEdit(grupa);
    EditHaslo->setObjectName("EditHaslo");
    EditHaslo->setFont(gruba);
    EditHaslo->setEchoMode(QLineEdit::Password);
    EditHaslo->setFrame(false);
    EditHaslo->setContextMenuPolicy(Qt::NoContextMenu);
    EditHaslo->setGeometry(72, 24, 357, 26);
    EditHaslo->installEventFilter(this);
    platforma::PodgladHaslaPodKlawiszem(EditHaslo);

    SpeedButtonZaloguj = new QPushButton("[ENTER] Zaloguj", this);
    SpeedButtonZaloguj->setObjectName("SpeedButtonZaloguj");
    SpeedButtonZaloguj->setGeometry(8, 74, 217, 31);
    SpeedButtonZaloguj->setFocusPolicy(Qt::NoFocus);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(232, 74, 217, 31);
    SpeedButtonZamknij->setFocusPolicy(Qt::NoFocus);
    // The wait object receives the login button and a callable returning
    // TWlascicielHasla::HasloGlowne(). SpeedButtonZalogujClick asks it whether a wait is running
    // and reports each correct or wrong attempt to it.
    oczekiwanie = new TOczekiwanieHasla(SpeedButtonZaloguj, [] { return TWlascicielHasla::HasloGlowne(); });

    connect(SpeedButtonZaloguj, &QPushButton::clicked, this, [this] { SpeedButtonZalogujClick(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

void THasloForm::Wczytaj() {
    EditHaslo->setFocus();
}

bool THasloForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == EditHaslo && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        // Up and Down are consumed so they never reach the edit; every other key goes on to
        // TForma.
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void THasloForm::SpeedButtonZalogujClick() {
    // While the database is unavailable, or while the wait after a wrong password is running, a
    // click is ignored without any message.
    if (!baza.CzyBazaDostepna() || oczekiwanie->CzyCzeka()) {
        return;
    }
    const std::string haslo = EditHaslo->text().toStdString();
    if (haslo.empty()) {
        platforma::PokazOstrzezenie(this, kKomunikatPusteHaslo);
        EditHaslo->clear();
        EditHaslo->setFocus();
        return;
    }
    bool zgodne = false;
    std::string komunikat;
    const int wynik = SprawdzWpisaneHasloGlowne(baza, haslo, zgodne, komunikat);
    // A result of -2 returns quietly and leaves the prompt open. Any other non-zero result shows
    // the message and ends the program. Only 0 means the check ran, and then zgodne gives the
    // outcome.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    if (zgodne) {
        oczekiwanie->Poprawne();
        // Set before Zakoncz(1), so SprawdzHasloGlowne can read it once the modal call returns.
        HasloPoprawne = true;
        Zakoncz(1);
        return;
    }
    EditHaslo->clear();
    platforma::PokazOstrzezenie(this, kKomunikatZleHaslo);
    EditHaslo->setFocus();
    // Bledne is called last, after the edit has been cleared and the warning dismissed.
    oczekiwanie->Bledne();
}

bool SprawdzHasloGlowne(QWidget* okno, TKontekstProgramu& kontekst) {
    if (oknoOtwarte || platforma::CzyProgramKonczy()) {
        return false;
    }
    oknoOtwarte = true;
    THasloForm forma(kontekst, okno);
    platforma::PokazModalnie(&forma);
    oknoOtwarte = false;
    // Even a correct password gives false if the program began ending while the prompt was open.
    return forma.HasloPoprawne && !platforma::CzyProgramKonczy();
}

} // namespace kredana
