/*
 * A fixed-size dialog that shows one stored VAT-margin sale and lets the user change only its four
 * description lines. Wczytaj fills the labels and sets wczytana. Zapisz and closeEvent both
 * require that flag, so nothing is written or compared unless a load has succeeded. Zapisz stores
 * the joined description and may print it. closeEvent compares the description stored now with the
 * edited one and asks before dropping a change. A database error while loading, saving or
 * comparing ends the whole program.
 */
#include "sales/ui/uEdycjaSprzedazyVATMarza.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

void Kolor(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Gross and net: green above zero, red below, black at none.
void PokazMarze(QLabel* l, TKwota kwota) {
    l->setText(Q(ZnakowanaKwota(kwota)));
    // For example, a margin of 12.50 shows green, -3.00 red and exactly 0 black.
    Kolor(l, kwota > 0 ? QColor(0, 128, 0) : kwota < 0 ? QColor(Qt::red) : QColor(Qt::black));
}

} // namespace

TEdycjaSprzedazVATMarzaForm::TEdycjaSprzedazVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("EdycjaSprzedazVATMarzaForm");
    setWindowTitle(QString::fromUtf8("Kredana - Sprzedaż VAT-Marża v") + kWersjaProgramu);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(425, 393);
    // The default print hook prints one copy without asking. It is a public member, so a caller
    // may replace it before showing the form.
    WydrukZdarzenia = [&kontekst](QWidget* okno, std::int32_t id) {
        kredana::WydrukZdarzenia(kontekst, okno, id, 1, false);
    };
    auto* g = new QGroupBox(QString::fromUtf8("  Sprzedaż VAT-Marża  "), this);
    g->setObjectName("GroupBoxZdarzenie");
    g->setGeometry(8, 8, 409, 377);
    QFont gruba = g->font();
    gruba.setBold(true);
    g->setFont(gruba);
    auto etykieta = [g](const char* tekst, int y) {
        auto* l = new QLabel(QString::fromUtf8(tekst), g);
        l->setGeometry(12, y, 130, 22);
        return l;
    };
    auto wartosc = [g](const char* nazwa, int y) {
        auto* l = new QLabel(g);
        l->setObjectName(nazwa);
        l->setGeometry(150, y, 247, 22);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    etykieta("Umowa nr:", 24);
    LabelNrUmowy = wartosc("LabelNrUmowy", 24);
    LabelNrUmowy->setAlignment(Qt::AlignCenter);
    etykieta("Przedmiot:", 52);
    // The four description lines are stacked 26 pixels apart, at y 52, 78, 104 and 130. The form
    // filters their events for focus handling and for Up, Down and Enter navigation.
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        auto* e = new TEditTekstuCP1250(g, 35);
        e->setObjectName(QString("EditOpis%1").arg(i + 1));
        e->setGeometry(150, 52 + static_cast<int>(i) * 26, 247, 24);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
        EditOpis[i] = e;
    }
    etykieta("DATA:", 164);
    LabelData = wartosc("LabelData", 164);
    etykieta("Kwota nabycia:", 192);
    LabelKwotaNabycia = wartosc("LabelKwotaNabycia", 192);
    Kolor(etykieta("Kwota sprzedaży:", 218), QColor(Qt::blue));
    LabelKwotaSprzedazy = wartosc("LabelKwotaSprzedazy", 218);
    Kolor(LabelKwotaSprzedazy, QColor(Qt::blue));
    etykieta("Marża brutto:", 250);
    LabelMarzaBrutto = wartosc("LabelMarzaBrutto", 250);
    etykieta("VAT:", 276);
    LabelVAT = wartosc("LabelVAT", 276);
    etykieta("Marża netto:", 302);
    LabelMarzaNetto = wartosc("LabelMarzaNetto", 302);
    auto przycisk = [g](const char* tekst, const char* nazwa, int x) {
        auto* p = new QPushButton(QString::fromUtf8(tekst), g);
        p->setObjectName(nazwa);
        p->setGeometry(x, 334, 125, 33);
        // The buttons never take focus, so the keyboard stays in the description lines.
        p->setFocusPolicy(Qt::NoFocus);
        // The window's plain face, not the group's bold one.
        Pogrubienie(p, false);
        return p;
    };
    SpeedButtonZapisWydruk = przycisk("[F3]  Zapis + Wydruk", "SpeedButtonZapisWydruk", 12);
    SpeedButtonZapis = przycisk("[F2]  Zapis", "SpeedButtonZapis", 142);
    SpeedButtonPowrot = przycisk("[ESC] Powrót", "SpeedButtonPowrot", 272);
    // The dialog closes only after a successful save; a failed or declined save leaves it open.
    connect(SpeedButtonZapisWydruk, &QPushButton::clicked, this, [this] {
        if (Zapisz(true)) {
            close();
        }
    });
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] {
        if (Zapisz(false)) {
            close();
        }
    });
    // Return closes without saving here, and closeEvent then asks about any unsaved change.
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { close(); });
}

// Shows the message if there is one and passes 1 to ZakonczProgram. Callers still return straight
// after this call.
void TEdycjaSprzedazVATMarzaForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TEdycjaSprzedazVATMarzaForm::Wczytaj() {
    TWidokSprzedazy w;
    std::string komunikat;
    const int wynik = WczytajWidokSprzedazy(kontekst.Baza, ID_Zdarzenia, w, komunikat);
    // A result of -2 leaves the form empty with wczytana still false, so saving and the close-time
    // comparison stay off, and the program keeps running. Any other nonzero result ends the
    // program.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    wczytana = true;
    LabelNrUmowy->setText(Q(w.Umowa));
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        EditOpis[i]->setText(Q(w.Opis[i]));
    }
    LabelData->setText(Q(w.Data));
    LabelKwotaNabycia->setText(Q(FormatujKwote(w.Wartosc)));
    LabelKwotaSprzedazy->setText(Q(FormatujKwote(w.KwotaPobrana)));
    PokazMarze(LabelMarzaBrutto, w.Marza.Brutto);
    LabelVAT->setText(Q(FormatujKwote(w.Marza.VAT)));
    PokazMarze(LabelMarzaNetto, w.Marza.Netto);
    EditOpis[0]->setFocus();
    // Focus lands on the first line with the cursor at its end, ready to append.
    EditOpis[0]->setCursorPosition(EditOpis[0]->text().size());
}

std::string TEdycjaSprzedazVATMarzaForm::Opis() const {
    // The lines are joined through OpisZLinii. This joined form is what Zapisz stores and what
    // closeEvent compares, so both always agree on what counts as a change.
    std::array<std::string, 4> linie;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        linie[i] = EditOpis[i]->text().toStdString();
    }
    return OpisZLinii(linie);
}

bool TEdycjaSprzedazVATMarzaForm::Zapisz(bool wydruk) {
    // Without a loaded sale there is no event to write to.
    if (!kontekst.Baza.CzyBazaDostepna() || !wczytana) {
        return false;
    }
    const std::string opis = Opis();
    // An empty joined description clears all four lines first and needs an explicit Yes; the
    // default answer is No.
    if (opis.empty()) {
        for (QLineEdit* e : EditOpis) {
            e->clear();
        }
        if (platforma::ZadajPytanie(this, QString::fromUtf8("Czy zapisać zdarzenie bez opisu przedmiotu ?"),
                                    platforma::Przyciski::TakNie,
                                    platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
            EditOpis[0]->setFocus();
            return false;
        }
    }
    std::string komunikat;
    const int wynik = ZapiszOpisSprzedazy(kontekst.Baza, ID_Zdarzenia, opis, komunikat);
    // A result of -1 ends the program. Other nonzero results keep the form open with nothing
    // saved.
    if (wynik == -1) {
        Zakonczenie(komunikat);
        return false;
    }
    if (wynik != 0) {
        return false;
    }
    // Printing follows the write, so the printout carries the stored description. An empty hook
    // skips printing.
    if (wydruk && WydrukZdarzenia) {
        WydrukZdarzenia(this, ID_Zdarzenia);
    }
    // Zapisano is set only after a successful write, and it is the flag the openers read.
    Zapisano = true;
    return true;
}

bool TEdycjaSprzedazVATMarzaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    if (pole != nullptr) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            WejsciePola(pole);
        } else if (zdarzenie->type() == QEvent::FocusOut) {
            WyjsciePola(pole);
        } else if (zdarzenie->type() == QEvent::KeyPress) {
            std::size_t i = 0;
            // Finds which description line owns the key. An index of 4 means some other line edit,
            // which gets only the focus handling.
            while (i < EditOpis.size() && EditOpis[i] != pole) {
                ++i;
            }
            const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
            if (i < EditOpis.size() && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down)) {
                EditOpis[(i + (klawisz == Qt::Key_Down ? 1 : 3)) % 4]->setFocus();
                return true;
            }
            if (i < EditOpis.size() && (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)) {
                // Enter moves to the next line and stops on the last. It is consumed either way,
                // so the form itself never receives it.
                if (i < 3) {
                    EditOpis[i + 1]->setFocus();
                }
                return true;
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TEdycjaSprzedazVATMarzaForm::closeEvent(QCloseEvent* zdarzenie) {
    // The check runs only when a sale was loaded and the database is reachable; otherwise the
    // window just closes.
    if (wczytana && kontekst.Baza.CzyBazaDostepna()) {
        std::string zapisany;
        std::string komunikat;
        const int wynik = WczytajOpisSprzedazy(kontekst.Baza, ID_Zdarzenia, zapisany, komunikat);
        if (wynik == -1) {
            Zakonczenie(komunikat);
            zdarzenie->ignore();
            return;
        }
        // The comparison uses the description read back at close time, not the one shown at load.
        // Only a successful read (0) with a difference asks the question. Cancel, or Yes followed
        // by a failed save, keeps the window open; No closes it and drops the edits.
        if (wynik == 0 && zapisany != Opis()) {
            const platforma::Odpowiedz o = platforma::ZadajPytanie(this, platforma::kPytanieZapisacZmiany,
                                                                   platforma::Przyciski::TakNieAnuluj);
            if (o == platforma::Odpowiedz::Anuluj || (o == platforma::Odpowiedz::Tak && !Zapisz(false))) {
                zdarzenie->ignore();
                return;
            }
        }
    }
    TForma::closeEvent(zdarzenie);
}

} // namespace kredana
