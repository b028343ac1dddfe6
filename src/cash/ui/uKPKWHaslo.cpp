/*
 * Asks one cashier's password in a small fixed-size window with the cashier's name, a masked
 * password edit and two buttons. Wczytaj fills in the name from the database and puts focus on the
 * edit. Zaloguj sends the typed text to SprawdzHasloKasjera. A match sets HasloPoprawne and closes
 * with 1; a mismatch warns and tells TOczekiwanieHasla about the failure. The shared ID_Kasjera
 * drives both the name lookup and the check, and database errors other than -2 end the whole
 * program.
 */
#include "cash/ui/uKPKWHaslo.h"

#include "cash/SlipyKPKW.h"
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/OczekiwanieHasla.h"
#include "platform/Komunikaty.h"
#include "platform/PodgladHasla.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kredana {

TKPKWHasloForm::TKPKWHasloForm(TKontekstProgramu& kontekst, std::int32_t ID_Kasjera, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst), ID_Kasjera(ID_Kasjera) {
    setObjectName("KPKWHasloForm");
    setWindowTitle(QString("Kredana - Hasło kasjera v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(569, 169);

    QFont gruba("Tahoma", 10);
    gruba.setBold(true);
    QFont zwykla("Tahoma", 10);

    auto* grupa = new QGroupBox("  Hasło  ", this);
    grupa->setObjectName("GroupBoxHaslo");
    QFont tytulGrupy = font();
    tytulGrupy.setBold(true);
    grupa->setFont(tytulGrupy);
    grupa->setGeometry(8, 4, 553, 118);

    auto* etykietaKasjer = new QLabel("Kasjer:", grupa);
    etykietaKasjer->setFont(zwykla);
    etykietaKasjer->setGeometry(12, 28, 70, 24);
    LabelKasjer = new QLabel(grupa);
    LabelKasjer->setObjectName("LabelKasjer");
    LabelKasjer->setFont(gruba);
    LabelKasjer->setGeometry(88, 28, 453, 24);

    auto* etykietaHaslo = new QLabel("Hasło:", grupa);
    etykietaHaslo->setFont(zwykla);
    etykietaHaslo->setGeometry(12, 70, 70, 24);
    EditHaslo = new QLineEdit(grupa);
    EditHaslo->setObjectName("EditHaslo");
    EditHaslo->setFont(gruba);
    EditHaslo->setEchoMode(QLineEdit::Password);
    EditHaslo->setContextMenuPolicy(Qt::NoContextMenu);
    EditHaslo->setGeometry(88, 68, 453, 26);
    // The filter lets eventFilter see this edit's key presses and focus changes.
    EditHaslo->installEventFilter(this);
    platforma::PodgladHaslaPodKlawiszem(EditHaslo);

    SpeedButtonZaloguj = new QPushButton("[ENTER] Zaloguj", this);
    SpeedButtonZaloguj->setObjectName("SpeedButtonZaloguj");
    SpeedButtonZaloguj->setGeometry(8, 130, 273, 31);
    SpeedButtonZaloguj->setFocusPolicy(Qt::NoFocus);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(288, 130, 273, 31);
    SpeedButtonZamknij->setFocusPolicy(Qt::NoFocus);
    // The wait helper is bound to the login button and to the cashier id as the password's owner.
    // SpeedButtonZalogujClick asks it CzyCzeka before checking and reports Poprawne or Bledne
    // after.
    oczekiwanie = new TOczekiwanieHasla(SpeedButtonZaloguj,
                                        [this] { return TWlascicielHasla::Kasjer(this->ID_Kasjera); });

    connect(SpeedButtonZaloguj, &QPushButton::clicked, this, [this] { SpeedButtonZalogujClick(); });
    // Closing with 0 leaves HasloPoprawne false, so the caller treats the password as not given.
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

// Any message is shown first, then the whole program ends with code 1, not just this window.
void TKPKWHasloForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TKPKWHasloForm::Wczytaj() {
    // With no database or a non-positive id nothing is read, and the name label stays empty.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Kasjera <= 0) {
        return;
    }
    std::string nazwa, komunikat;
    const int wynik = CzytajNazweKasjera(kontekst.Baza, ID_Kasjera, nazwa, komunikat);
    // A result of -2 leaves the window as it is with no message. Any other non-zero result ends
    // the program.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat.empty() ? kKomunikatBladOdczytu : komunikat);
        return;
    }
    LabelKasjer->setText(QString::fromStdString(nazwa));
    EditHaslo->setFocus();
}

bool TKPKWHasloForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == EditHaslo) {
        switch (zdarzenie->type()) {
        case QEvent::KeyPress: {
            const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
            // Up and Down are swallowed (the filter returns true), so the edit never receives
            // them.
            if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // The edit's background uses the focus colour while it has focus and turns white when
            // focus leaves.
            QPalette p = EditHaslo->palette();
            p.setColor(QPalette::Base, zdarzenie->type() == QEvent::FocusIn
                                           ? QColor::fromRgb(platforma::kKolorFokusu)
                                           : QColor(Qt::white));
            EditHaslo->setPalette(p);
            break;
        }
        default:
            break;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TKPKWHasloForm::SpeedButtonZalogujClick() {
    // Clicks and Enter are ignored while the helper still makes the user wait after a wrong try.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Kasjera <= 0 || oczekiwanie->CzyCzeka()) {
        return;
    }
    const std::string wpisane = EditHaslo->text().toStdString();
    // An empty entry is replaced by kPustaWartosc before the check rather than sent as an empty
    // string.
    const std::string haslo = wpisane.empty() ? std::string(kPustaWartosc) : wpisane;
    // The edit is cleared before the check, so the typed text is gone whatever the outcome.
    EditHaslo->clear();
    TWynikHasla zgodnosc = TWynikHasla::BrakWiersza;
    std::string komunikat;
    const int wynik = SprawdzHasloKasjera(kontekst.Baza, ID_Kasjera, haslo, zgodnosc, komunikat);
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    // zgodnosc starts as BrakWiersza. If the check succeeds without finding the cashier's row, the
    // window just stays open, with no warning and no penalty.
    if (zgodnosc == TWynikHasla::BrakWiersza) {
        return;
    }
    if (zgodnosc == TWynikHasla::Zgodne) {
        oczekiwanie->Poprawne();
        HasloPoprawne = true;
        Zakoncz(1);
        return;
    }
    // Any other result counts as a wrong password: the user is warned, focus goes back to the edit
    // and the helper records the failure.
    platforma::PokazOstrzezenie(this, kKomunikatZleHasloKPKW);
    EditHaslo->setFocus();
    oczekiwanie->Bledne();
}

} // namespace kredana
