/*
 * Term-moving frame on the event window: a group with a combo box of new term dates and a
 * two-column preview grid. WczytajWlasne refills the list from the model with the subclass's list
 * rule. Podglad then asks the subclass for the preview of the chosen day and redraws the grid,
 * which reads its values through PodgladWiersz. The gotowa flag holds previews back while the list
 * is refilled. NowyTermin reads the entered day back for the subclass's Przygotuj, and the event
 * filter gives the combo box its keys.
 */
#include "events/ui/uOknoTerminu.h"

#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/WygladPol.h"
#include "events/ModelOknaTerminu.h"
#include "events/ui/SiatkaDwuKolumn.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "platform/Styl.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>

namespace kredana {

TOknoTerminuForm::TOknoTerminuForm(TKontekstProgramu& kontekst, const QString& tytul,
                                   const std::string& klasa, bool platnosc, const QString& podpisGrupy,
                                   QWidget* rodzic)
    : TOknoZdarzeniaForm(kontekst, tytul, klasa, platnosc, rodzic) {
    GroupBoxTermin = new QGroupBox(podpisGrupy, this);
    // platnosc picks the extension's names and sizes; otherwise the deferral's are used, with a
    // taller box.
    GroupBoxTermin->setObjectName(platnosc ? "GroupBoxPrzedluzenieDo" : "GroupBoxOdroczenieDo");
    GroupBoxTermin->setGeometry(376, 8, 281, platnosc ? 177 : 241);
    MyComboBoxTermin =
        new TMyComboBox(GroupBoxTermin, platnosc ? "MyComboBoxDataPrzedluzenia" : "MyComboBoxDataOdroczenia",
                        12, true, 18, 24, 8, 24, 265, 0);
    QFont f("Courier New");
    f.setPointSize(12);
    f.setBold(true);
    MyComboBoxTermin->setFont(f);
    MyComboBoxTermin->installEventFilter(this);
    // Only a change made while the box has focus and its drop-down is closed refreshes the
    // preview. Changes while it lacks focus, as during a refill, or while its list is open do not.
    connect(MyComboBoxTermin, &QComboBox::currentIndexChanged, this, [this] {
        if (MyComboBoxTermin->hasFocus() && !MyComboBoxTermin->view()->isVisible()) {
            Podglad();
        }
    });
    // The extension's preview is a compact grid; the deferral, with no payment
    // panel, has room for larger rows.
    // The amount to return is named in bold.
    DrawGridPodglad =
        SiatkaDwuKolumn(GroupBoxTermin, platnosc ? "DrawGridPrzedluzenie" : "DrawGridOdroczenie", 6,
                        platnosc ? 15 : 20, platnosc ? 12 : 13, 161, 101,
                        [this](int w, int k) {
                            // Labels by row index; rows 1 and 4 are empty spacers, and column 1
                            // comes from PodgladWiersz.
                            static const char* const etykiety[6] = {"Ilość dni", "", "KWOTA UMOWY",
                                                                    "Opłaty",    "", "KWOTA ZWROTU"};
                            return k == 0 ? QString::fromUtf8(etykiety[w]) : PodgladWiersz(w);
                        },
                        {{}, {}, {}, {}, {}, {{true, 0}, {}}});
    DrawGridPodglad->setGeometry(8, platnosc ? 64 : 88, 265, platnosc ? 98 : 128);
    // Fills the grid once with the still empty preview.
    DrawGridPodglad->Model()->Odswiez();
}

// Rows 1 and 4, and any other index, give an empty cell.
QString TOknoTerminuForm::PodgladWiersz(int w) const {
    switch (w) {
    case 0:
        return QString::fromStdString(podglad.IloscDni);
    case 2:
        return QString::fromStdString(podglad.KwotaUmowy);
    case 3:
        return QString::fromStdString(podglad.Oplaty);
    case 5:
        return QString::fromStdString(podglad.KwotaZwrotu);
    default:
        return {};
    }
}

QWidget* TOknoTerminuForm::KontrolkaWejscia() const {
    return MyComboBoxTermin;
}

void TOknoTerminuForm::WczytajWlasne() {
    // Cleared first so that the index changes from clear, addItem and setCurrentIndex start no
    // previews on a half-filled list.
    gotowa = false;
    lista = ListaTerminowOkna(model, DzienDodatkowyListy());
    MyComboBoxTermin->clear();
    for (const TPozycjaDatyZwrotu& p : lista.Pozycje) {
        MyComboBoxTermin->addItem(QString::fromStdString(p.Tekst));
    }
    // lista.Wybrana is the model's preselected entry; Qt takes -1 as no selection.
    MyComboBoxTermin->setCurrentIndex(lista.Wybrana);
    // Focus goes to the list only without an enabled amount panel; otherwise Wczytaj places the
    // focus itself.
    if (PanelKwotaRabat == nullptr || !PanelKwotaRabat->isEnabled()) {
        Fokus(MyComboBoxTermin);
    }
    gotowa = true;
    // A single preview for the whole refill, now that gotowa allows it.
    Podglad();
}

void TOknoTerminuForm::Podglad() {
    // Skipped during a refill and while the list is disabled.
    if (!gotowa || !MyComboBoxTermin->isEnabled()) {
        return;
    }
    // Reset first, so an unloaded contract or a text that is not a date leaves the grid empty
    // instead of showing the previous preview.
    podglad = {};
    int N = 0;
    if (wczytana && DataZTekstu(MyComboBoxTermin->currentText().toStdString(), N)) {
        podglad = PodgladTerminu(N);
    }
    DrawGridPodglad->Model()->Odswiez();
    DrawGridPodglad->viewport()->update();
}

bool TOknoTerminuForm::NowyTermin(int& N, const char* rodzaj, const char* czynnosc) {
    const int E = okres.DzienZdarzenia;
    // The model judges the current text and fills N with the day.
    const TOcenaTerminu ocena = OcenaTerminu(model, MyComboBoxTermin->currentText().toStdString(), N);
    if (ocena == TOcenaTerminu::Nieprawidlowy) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Data ") + QString::fromUtf8(rodzaj) +
                                              QString::fromUtf8(" jest nieprawidłowa."));
        Fokus(MyComboBoxTermin);
        return false;
    }
    if (ocena == TOcenaTerminu::WDniuZdarzenia) {
        // The question's wording depends on whether the event day is today.
        const std::string pytanie = PytanieTerminWDniuZdarzenia(E == Dzis(), rodzaj, czynnosc);
        // Only Tak accepts a new term on the event day; any other answer returns false.
        return platforma::ZadajPytanie(this, QString::fromStdString(pytanie)) == platforma::Odpowiedz::Tak;
    }
    return true;
}

bool TOknoTerminuForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Other watched objects, such as the amount fields, go to the event frame's filter.
    if (obiekt != MyComboBoxTermin) {
        return TOknoZdarzeniaForm::eventFilter(obiekt, zdarzenie);
    }
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
        // Highlighted on focus only while its drop-down is closed.
        KolorPola(MyComboBoxTermin, !MyComboBoxTermin->view()->isVisible());
        break;
    case QEvent::FocusOut:
        KolorPola(MyComboBoxTermin, false);
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Left and Right are swallowed so they do not change the entry.
            return true;
        case Qt::Key_Insert:
            MyComboBoxTermin->showPopup();
            return true;
        case Qt::Key_End:
            // A negative IndeksEnd means the list has no End entry, and the key then does nothing.
            if (lista.IndeksEnd >= 0) {
                MyComboBoxTermin->setCurrentIndex(lista.IndeksEnd);
                Podglad();
            }
            return true;
        case Qt::Key_PageDown:
            // PageDown and PageUp jump to the last and first entries; with an empty list both give
            // -1. The preview follows through the index-change handler, as the box has focus.
            MyComboBoxTermin->setCurrentIndex(MyComboBoxTermin->count() - 1);
            return true;
        case Qt::Key_PageUp:
            MyComboBoxTermin->setCurrentIndex(MyComboBoxTermin->count() > 0 ? 0 : -1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // Left to the window's own Enter and ESC.
            k->ignore();
            return false;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return TOknoZdarzeniaForm::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
