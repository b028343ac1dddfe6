/*
 * Shows one cash slip in a fixed dialog and, where the loaded rights allow, saves changes to its
 * cashier, amount or comment. UstawTryb sets the kind and event before Wczytaj, which loads the
 * slip, checks the logged-in cashier and decides per field whether it may change by enabling the
 * panel that holds it. Zapis checks the fields, builds the change against the loaded slip,
 * authorizes it through the replaceable ZatwierdzTransakcje and HasloKasjera hooks and writes it.
 * Zamknij and the close box ask first, then run the same save. Database results other than 0 and
 * -2 end the program through Zakonczenie.
 */
#include "cash/ui/uEdycjaKPKW.h"

#include "cash/SlipyKPKW.h"
#include "cash/ui/uKPKW.h"
#include "cash/ui/uKPKWHaslo.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

// Builds every widget at a fixed position. The three field panels start disabled, so the form is
// view-only until Wczytaj enables them. The three hooks get their default dialogs here and may be
// replaced before use.
TEdycjaKPKWForm::TEdycjaKPKWForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("EdycjaKPKWForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(489, 257);
    QFont gruba = font();
    gruba.setBold(true);
    const QFont pole("Tahoma", 10);

    GroupBoxEdycjaKPKW = new QGroupBox(this);
    GroupBoxEdycjaKPKW->setObjectName("GroupBoxEdycjaKPKW");
    GroupBoxEdycjaKPKW->setFont(gruba);
    GroupBoxEdycjaKPKW->setGeometry(8, 4, 473, 245);
    LabelNumerKPKW = new QLabel(GroupBoxEdycjaKPKW);
    LabelNumerKPKW->setObjectName("LabelNumerKPKW");
    LabelNumerKPKW->setFont(QFont("Tahoma", 12, QFont::Bold));
    LabelNumerKPKW->setAlignment(Qt::AlignCenter);
    LabelNumerKPKW->setGeometry(12, 22, 449, 24);
    // Each row is a caption plus an empty panel that owns the editor. Enabling the panel, not the
    // editor, is what later makes a field editable, and Przejdz tests the panel for the same
    // reason.
    const auto wiersz = [&](const char* etykieta, const char* nazwa, int gora) {
        auto* l = new QLabel(etykieta, GroupBoxEdycjaKPKW);
        l->setFont(pole);
        l->setGeometry(12, gora, 90, 26);
        auto* panel = new QWidget(GroupBoxEdycjaKPKW);
        panel->setObjectName(nazwa);
        panel->setGeometry(104, gora, 357, 29);
        panel->setEnabled(false);
        return panel;
    };
    PanelKasjer = wiersz("Kasjer:", "PanelKasjer", 56);
    PanelKwota = wiersz("Kwota:", "PanelKwota", 96);
    PanelKomentarz = wiersz("Komentarz:", "PanelKomentarz", 136);
    MyComboBoxKasjer = new TMyComboBox(PanelKasjer, "MyComboBoxKasjer", 10, true, 20, 26, 0, 0, 357, 0);
    MyComboBoxKasjer->installEventFilter(this);
    EditKwota = new TEditKwoty(PanelKwota);
    EditKwota->setObjectName("EditKwota");
    EditKwota->setFont(pole);
    EditKwota->setContextMenuPolicy(Qt::NoContextMenu);
    EditKwota->setGeometry(0, 0, 357, 26);
    EditKwota->installEventFilter(this);
    EditKomentarz = new TEditTekstuCP1250(PanelKomentarz, 255);
    EditKomentarz->setObjectName("EditKomentarz");
    EditKomentarz->setFont(pole);
    EditKomentarz->setContextMenuPolicy(Qt::NoContextMenu);
    EditKomentarz->setGeometry(0, 0, 357, 26);
    EditKomentarz->installEventFilter(this);

    // The buttons never take focus, so keyboard focus stays in the fields while a button or its
    // key saves.
    const auto przycisk = [this](const char* nazwa, int lewo) {
        auto* p = new QPushButton(GroupBoxEdycjaKPKW);
        p->setObjectName(nazwa);
        p->setGeometry(lewo, 190, 145, 40);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonZapisWydruk = przycisk("SpeedButtonZapisWydruk", 12);
    SpeedButtonZapis = przycisk("SpeedButtonZapis", 164);
    SpeedButtonZapis->setText("[F2]  Zapis");
    auto* zamknij = przycisk("SpeedButtonZamknij", 316);
    zamknij->setText("[ESC] Zamknij");
    // The form closes with 1 only when a save in this session changed the slip. A save with
    // nothing changed still closes, with 0.
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] {
        if (Zapis(false)) {
            Zakoncz(Zmieniono ? 1 : 0);
        }
    });
    // In view mode F3 only prints, asking first, and does nothing when the event id is 0 or less
    // or no hook is set. In edit mode it saves, prints without asking and closes as Zapis does.
    connect(SpeedButtonZapisWydruk, &QPushButton::clicked, this, [this] {
        if (!pola.Edycja()) {
            if (slip.ID_Zdarzenia > 0 && WydrukZdarzenia) {
                WydrukZdarzenia(this, slip.ID_Zdarzenia, true);
            }
        } else if (Zapis(true)) {
            Zakoncz(Zmieniono ? 1 : 0);
        }
    });
    connect(zamknij, &QPushButton::clicked, this, [this] { Zamknij(); });

    ZatwierdzTransakcje = [](QWidget* okno) { return kredana::ZatwierdzTransakcje(okno).Zatwierdzono(); };
    // Captures kontekst by reference, so the hooks must not outlive the program context. A correct
    // password counts only if the program is not ending by the time the dialog returns.
    HasloKasjera = [&kontekst](QWidget* okno, std::int32_t kasjer) {
        TKPKWHasloForm forma(kontekst, kasjer, okno);
        platforma::PokazModalnie(&forma);
        return forma.HasloPoprawne && !platforma::CzyProgramKonczy();
    };
    WydrukZdarzenia = [&kontekst](QWidget* okno, std::int32_t zdarzenie, bool pytaj) {
        kredana::WydrukZdarzenia(kontekst, okno, zdarzenie, 1, pytaj);
    };
    // View captions are shown until a load shows edit rights.
    Napisy(false);
}

// Outside edit mode Zapis is hidden and disabled, which also stops Enter in eventFilter from
// saving, because zapisz checks both states.
void TEdycjaKPKWForm::Napisy(bool edycja) {
    const char* kind = rodzaj == TKPKW::KW ? "KW" : "KP";
    const QString tryb = edycja ? "Edycja " : "Podgląd ";
    setWindowTitle("Kredana - " + tryb + kind + " v" + kWersjaProgramu);
    GroupBoxEdycjaKPKW->setTitle("  " + tryb + kind + "  ");
    SpeedButtonZapisWydruk->setText(edycja ? "[F3]  Zapis + Wydruk" : "[F3]  Wydruk");
    SpeedButtonZapis->setVisible(edycja);
    SpeedButtonZapis->setEnabled(edycja);
}

void TEdycjaKPKWForm::UstawTryb(TKPKW r, std::int32_t ID_Zdarzenia, bool edycja) {
    rodzaj = r;
    // An id of 0 or less keeps the event already set, so the mode can be changed without naming
    // the slip again.
    if (ID_Zdarzenia > 0) {
        id = ID_Zdarzenia;
    }
    Napisy(edycja);
}

void TEdycjaKPKWForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TEdycjaKPKWForm::Wczytaj() {
    // Nothing loads until UstawTryb has given a positive id.
    if (!kontekst.Baza.CzyBazaDostepna() || id <= 0) {
        return;
    }
    std::string komunikat;
    const int wynik = WczytajSlipDoEdycji(kontekst.Baza, id, slip, komunikat);
    // -2 returns with the form unchanged and the program still running. Any other nonzero result
    // ends the program with the message.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    // The rights context is the admin mode, the logged-in cashier, today's date and that cashier's
    // permissions read just below.
    TKontekstUprawnienKPKW k;
    k.TrybAdministratora = kontekst.TrybAdministratora;
    k.ZalogowanyKasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    k.Dzisiaj = kontekst.Zegar.Dzisiaj();
    if (!SprawdzKasjera(kontekst.Baza, k.ZalogowanyKasjer, k.Uprawnienia, komunikat)) {
        Zakonczenie(komunikat);
        return;
    }
    // The loaded slip's kind overrides whatever UstawTryb set.
    rodzaj = slip.Rodzaj;
    LabelNumerKPKW->setText(Q(slip.NumerTekst));
    MyComboBoxKasjer->clear();
    // Combobox items follow slip.Wybory in order, and WybranyKasjer relies on this to map an index
    // back to an ID. The item matching WczytanyKasjer is selected; the last one wins if several
    // match. With no match the first item, which addItem selects, stays current.
    for (const TKasjer& kasjer : slip.Wybory) {
        MyComboBoxKasjer->addItem(Q(kasjer.Kasjer));
        if (kasjer.ID_Kasjera == slip.WczytanyKasjer) {
            MyComboBoxKasjer->setCurrentIndex(MyComboBoxKasjer->count() - 1);
        }
    }
    EditKwota->UstawWartosc(slip.Wartosc);
    EditKomentarz->setText(Q(slip.Komentarz));
    // pola decides each field from the rights, the slip's own cashier and its date. Panels,
    // captions, key bindings and focus all follow it.
    pola = PolaEdycjiKPKW(k, slip.ID_Kasjera, slip.Data);
    PanelKasjer->setEnabled(pola.Kasjer);
    PanelKwota->setEnabled(pola.Kwota);
    PanelKomentarz->setEnabled(pola.Komentarz);
    Napisy(pola.Edycja());
    PowiazKlawisze();
    if (pola.Komentarz) {
        EditKomentarz->setFocus();
    }
}

std::int32_t TEdycjaKPKWForm::WybranyKasjer() const {
    const int i = MyComboBoxKasjer->currentIndex();
    // 0 means no choice. For example, an empty combobox gives index -1, which maps to 0.
    if (i < 0 || i >= static_cast<int>(slip.Wybory.size())) {
        return 0;
    }
    return slip.Wybory[static_cast<std::size_t>(i)].ID_Kasjera;
}

// Moving a slip to another cashier takes his password when he has one, as a
// new slip for him does; anything else is confirmed.
bool TEdycjaKPKWForm::Autoryzuj(std::int32_t nowyKasjer) {
    // A target of 0 means the change keeps the cashier, because Zapis passes value_or(0). Both
    // that and a move to the logged-in cashier go straight to confirmation. Example: logged in as
    // 5, moving the slip to 7, who has a password, asks for 7's password and skips the
    // confirmation.
    if (nowyKasjer > 0 && nowyKasjer != kontekst.UstawieniaLokalne.ZalogowanyKasjer) {
        bool bezHasla = false;
        std::string komunikat;
        const int wynik = CzytajBrakHaslaKasjera(kontekst.Baza, nowyKasjer, bezHasla, komunikat);
        // -2 refuses quietly. Other errors end the program, with a generic read error when no
        // message came back.
        if (wynik == -2) {
            return false;
        }
        if (wynik != 0) {
            Zakonczenie(komunikat.empty() ? kKomunikatBladOdczytu : komunikat);
            return false;
        }
        if (!bezHasla) {
            return HasloKasjera && HasloKasjera(this, nowyKasjer);
        }
    }
    // Refused while another confirmation is already open or when no hook is set.
    return !CzyZatwierdzenieTransakcjiOtwarte() && ZatwierdzTransakcje && ZatwierdzTransakcje(this);
}

bool TEdycjaKPKWForm::Zapis(bool druk) {
    // Nothing is saved unless the form is in edit mode with a loaded event and is not locked by a
    // save in progress.
    if (!pola.Edycja() || !kontekst.Baza.CzyBazaDostepna() || slip.ID_Zdarzenia <= 0 || CzyZablokowane()) {
        return false;
    }
    const std::int32_t kasjer = WybranyKasjer();
    // Checked only when the cashier may change. Any positive ID and the kKasjerSystem and
    // kKasjerUsuniety values pass; anything else, such as the 0 for no selection, is refused.
    if (pola.Kasjer && kasjer != kKasjerSystem && kasjer != kKasjerUsuniety && kasjer <= 0) {
        platforma::PokazOstrzezenie(this, kKomunikatNieWybranoKasjera);
        MyComboBoxKasjer->setFocus();
        return false;
    }
    // A locked amount keeps the slip's value and its text is never parsed.
    TKwota kwota = slip.Wartosc;
    if (pola.Kwota) {
        if (!EditKwota->Wartosc(kwota)) {
            platforma::PokazOstrzezenie(this, kKomunikatKwotaNieprawidlowa);
            EditKwota->setFocus();
            return false;
        }
        if (kwota <= 0) {
            platforma::PokazOstrzezenie(this, kKomunikatKwotaNieDodatnia);
            EditKwota->setFocus();
            return false;
        }
    }
    const QString komentarz = EditKomentarz->text().trimmed();
    // An empty comment is kept only after a yes. Otherwise any whitespace the trim ignored is
    // cleared from the field.
    if (pola.Komentarz && komentarz.isEmpty() &&
        platforma::ZadajPytanie(this, kPytanieKomentarzPusty) != platforma::Odpowiedz::Tak) {
        EditKomentarz->clear();
        EditKomentarz->setFocus();
        return false;
    }
    // The change holds only what differs from the slip. An empty change skips authorization and
    // writing, but still prints when asked and returns true.
    const TZmianaSlipu zmiana = ZmianaSlipu(slip, pola, kasjer, kwota, komentarz.toStdString());
    if (!zmiana.Pusta()) {
        if (!Autoryzuj(zmiana.ID_Kasjera.value_or(0)) || platforma::CzyProgramKonczy()) {
            return false;
        }
        // The lock lasts for the write, so closeEvent and Zapis ignore the window meanwhile.
        ZablokujOkno(true);
        std::string komunikat;
        const int wynik = ZapiszZmianeSlipu(kontekst.Baza, slip, zmiana, komunikat);
        ZablokujOkno(false);
        if (wynik == -2) {
            return false;
        }
        // 1 is a refusal the user can correct: it is shown as a warning and the form stays open.
        // Other nonzero results end the program.
        if (wynik == 1) {
            platforma::PokazOstrzezenie(this, Q(komunikat));
            return false;
        }
        if (wynik != 0) {
            Zakonczenie(komunikat);
            return false;
        }
        // The local slip takes the saved values, so a later Zamknij finds no change and does not
        // ask again.
        if (zmiana.ID_Kasjera) {
            slip.WczytanyKasjer = slip.ID_Kasjera = *zmiana.ID_Kasjera;
        }
        slip.Wartosc = zmiana.Wartosc.value_or(slip.Wartosc);
        slip.Komentarz = zmiana.Komentarz.value_or(slip.Komentarz);
        Zmieniono = true;
    }
    // Printing after a save asks no question, unlike the view-mode F3.
    if (druk && WydrukZdarzenia) {
        WydrukZdarzenia(this, slip.ID_Zdarzenia, false);
    }
    return true;
}

void TEdycjaKPKWForm::Zamknij() {
    // Only edit mode can have unsaved changes. The change is built as in Zapis, except that an
    // unreadable amount counts as unchanged.
    if (pola.Edycja()) {
        TKwota kwota = slip.Wartosc;
        if (!EditKwota->Wartosc(kwota)) {
            kwota = slip.Wartosc; // an unreadable amount is no change
        }
        const TZmianaSlipu zmiana =
            ZmianaSlipu(slip, pola, WybranyKasjer(), kwota, EditKomentarz->text().toStdString());
        // When a change exists, the question is given Zapis as its save step. A false result keeps
        // the form open.
        if (!zmiana.Pusta() && !platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany,
                                                                  [this] { return Zapis(false); })) {
            return;
        }
    }
    Zakoncz(Zmieniono ? 1 : 0);
}

void TEdycjaKPKWForm::closeEvent(QCloseEvent* zdarzenie) {
    // The event is always ignored, so the window closes only through Zamknij and Zakoncz. While a
    // save holds the lock, or the program is ending, the close box does nothing.
    zdarzenie->ignore();
    if (!CzyZablokowane() && !platforma::CzyProgramKonczy()) {
        Zamknij();
    }
}

// Focus to the first target that may change; false when none may.
bool TEdycjaKPKWForm::Przejdz(std::initializer_list<QWidget*> cele) {
    for (QWidget* cel : cele) {
        // Tests the parent panel because Wczytaj enables the panels, not the editors. Every target
        // must therefore have a parent.
        if (cel->parentWidget()->isEnabled()) {
            cel->setFocus();
            return true;
        }
    }
    return false;
}

bool TEdycjaKPKWForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const auto typ = zdarzenie->type();
    // Focused fields get the focus colour and others white. The amount switches to its plain edit
    // text on entry and back to the text with its unit on leaving.
    if ((typ == QEvent::FocusIn || typ == QEvent::FocusOut) &&
        (obiekt == EditKwota || obiekt == EditKomentarz || obiekt == MyComboBoxKasjer)) {
        auto* pole = static_cast<QWidget*>(obiekt);
        QPalette p = pole->palette();
        p.setColor(QPalette::Base,
                   typ == QEvent::FocusIn ? QColor::fromRgb(platforma::kKolorFokusu) : QColor(Qt::white));
        pole->setPalette(p);
        if (obiekt == EditKwota) {
            if (typ == QEvent::FocusIn) {
                EditKwota->PokazDoEdycji(false);
            } else {
                EditKwota->PokazZJednostka();
            }
        }
    }
    if (typ != QEvent::KeyPress) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const auto* k = static_cast<QKeyEvent*>(zdarzenie);
    const int klawisz = k->key();
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    const auto zapisz = [this] {
        if (SpeedButtonZapis->isVisible() && SpeedButtonZapis->isEnabled()) {
            SpeedButtonZapis->click();
        }
    };
    // Up and Down go to the first listed field that may change, and do nothing if none may. For
    // example, Up from the amount with the cashier locked goes to the comment.
    if (obiekt == EditKwota) {
        if (klawisz == Qt::Key_Up) {
            Przejdz({MyComboBoxKasjer, EditKomentarz});
            return true;
        }
        if (klawisz == Qt::Key_Down) {
            Przejdz({EditKomentarz, MyComboBoxKasjer});
            return true;
        }
        // Enter moves on to the comment, or saves when the comment is locked.
        if (enter) {
            if (!Przejdz({EditKomentarz})) {
                zapisz();
            }
            return true;
        }
    }
    if (obiekt == EditKomentarz) {
        if (klawisz == Qt::Key_Up) {
            Przejdz({EditKwota, MyComboBoxKasjer});
            return true;
        }
        if (klawisz == Qt::Key_Down) {
            Przejdz({MyComboBoxKasjer, EditKwota});
            return true;
        }
        if (enter) {
            zapisz();
            return true;
        }
    }
    if (obiekt == MyComboBoxKasjer) {
        switch (klawisz) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Arrows step through the list when the Ctrl state differs from PrzewijanieBezCTRL. If
            // it is true, plain Up steps to the previous cashier and Ctrl+Up moves focus; if
            // false, the reverse. Stepping stops at either end.
            if (k->modifiers().testFlag(Qt::ControlModifier) != slip.PrzewijanieBezCTRL) {
                const int i = MyComboBoxKasjer->currentIndex() + (klawisz == Qt::Key_Up ? -1 : 1);
                if (i >= 0 && i < MyComboBoxKasjer->count()) {
                    MyComboBoxKasjer->setCurrentIndex(i);
                }
            } else if (klawisz == Qt::Key_Up) {
                Przejdz({EditKomentarz, EditKwota});
            } else {
                Przejdz({EditKwota, EditKomentarz});
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!Przejdz({EditKwota, EditKomentarz})) {
                zapisz();
            }
            return true;
        // Insert opens the list only while the cashier may change. Left and Right are swallowed so
        // they cannot change the choice.
        case Qt::Key_Insert:
            if (PanelKasjer->isEnabled()) {
                MyComboBoxKasjer->showPopup();
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        // PageUp jumps to the first cashier and PageDown to the last.
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            if (MyComboBoxKasjer->count() > 0) {
                MyComboBoxKasjer->setCurrentIndex(klawisz == Qt::Key_PageUp ? 0
                                                                            : MyComboBoxKasjer->count() - 1);
            }
            return true;
        default:
            break;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
