/*
 * Base of the modal report windows. The records come from WczytajRekordy, PokazRekordy,
 * IloscRekordow and IdRekordu; this class reloads them into its grid, restores the selected row by
 * record id, enables the row buttons only when there are records, prints, and opens child windows.
 * Before a reload, a caller can store the selected id, its top row and a neighbour's id with
 * ZapamietajWybor, and every Wczytaj clears what was stored. An event filter on the grid turns
 * Enter, and a double click on a record, into the row action. A failed load ends the program.
 */
#include "reports/ui/OknoRaportu.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/Pomocnicze.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Drukarki.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/Drukuj.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace kredana {

TOknoRaportu::TOknoRaportu(TKontekstProgramu& kontekst, const char* klasa, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst), klasa(klasa) {
    setModal(true);
}

TOknoRaportu::~TOknoRaportu() = default;

void TOknoRaportu::UstawWyborDoPrzywrocenia(std::int32_t id, int gornyWiersz, std::int32_t zapasowy,
                                            int gornyZapasowyWiersz) {
    idDoPrzywrocenia = id;
    gornyDoPrzywrocenia = gornyWiersz;
    idZapasowy = zapasowy;
    gornyZapasowy = gornyZapasowyWiersz;
}

void TOknoRaportu::UstawSiatke(platforma::TSiatka* siatkaRaportu, QWidget* panelSiatki) {
    siatka = siatkaRaportu;
    panel = panelSiatki;
    // The grid itself gets the key filter, and its viewport gets the mouse filter, since clicks
    // arrive at the viewport.
    siatka->installEventFilter(this);
    siatka->viewport()->installEventFilter(this);
}

void TOknoRaportu::UstawPrzyciskWiersza(QAbstractButton* przycisk) {
    przyciskWiersza = przycisk;
    // The row-action button also joins the buttons that are enabled only when there are records.
    DodajPrzyciskWiersza(przycisk);
}

void TOknoRaportu::DodajPrzyciskWiersza(QWidget* przycisk) {
    // Held by QPointer, so a button deleted elsewhere is skipped when buttons are enabled.
    przyciskiWiersza.emplace_back(przycisk);
}

QPushButton* TOknoRaportu::UtworzPrzyciskPowrotu(QWidget* rodzic, const QString& napis) {
    auto* przycisk = new QPushButton(napis, rodzic);
    przycisk->setFocusPolicy(Qt::NoFocus);
    connect(przycisk, &QPushButton::clicked, this, [this] { Powrot(); });
    return przycisk;
}

void TOknoRaportu::UlozPrzyciskiNaDole(std::initializer_list<std::pair<QPushButton*, int>> przyciski) {
    int x = 8;
    for (const auto& [przycisk, szerokosc] : przyciski) {
        // Left to right from x 8, with 8 pixels between buttons: widths 100 and 120 put them at x
        // 8 and 116.
        przycisk->setGeometry(x, 628, szerokosc, 32);
        x += szerokosc + 8;
    }
}

void TOknoRaportu::Powrot() {
    reject();
}

void TOknoRaportu::AkcjaWiersza() {
    // Only an enabled button is clicked, so with no records, when the buttons are disabled, Enter
    // or a double click does nothing.
    if (przyciskWiersza && przyciskWiersza->isEnabled()) {
        przyciskWiersza->click();
    }
}

bool TOknoRaportu::CzyBazaDostepna() const {
    return kontekst.Baza.CzyBazaDostepna() && !platforma::CzyProgramKonczy();
}

int TOknoRaportu::WybranyRekord() const {
    if (siatka == nullptr) {
        return -1;
    }
    const int wiersz = siatka->WybranyWiersz();
    // A row counts only inside the record count and with an id above 0; otherwise the result is
    // -1.
    return wiersz >= 0 && wiersz < IloscRekordow() && IdRekordu(wiersz) > 0 ? wiersz : -1;
}

void TOknoRaportu::ZapamietajWybor(bool zZapasowym) {
    const int wiersz = WybranyRekord();
    if (wiersz < 0) {
        // With nothing selected, the stored choice is cleared, and the reload falls back to
        // przywracanie.
        UstawWyborDoPrzywrocenia(0, -1);
        return;
    }
    const int gorny = siatka->GornyWiersz();
    std::int32_t zapasowy = 0;
    const int n = IloscRekordow();
    if (zZapasowym && n > 2) {
        // The neighbour is the next row, or the previous one for the last row: with 5 records and
        // row 4 selected, it is row 3. A neighbour is only taken with more than 2 records.
        zapasowy = IdRekordu(wiersz + 1 < n ? wiersz + 1 : wiersz - 1);
    }
    UstawWyborDoPrzywrocenia(IdRekordu(wiersz), gorny, zapasowy, zapasowy > 0 ? gorny : -1);
}

bool TOknoRaportu::Wczytaj(QWidget* Owner, bool FocusGrid) {
    wlascicielKomunikatu = Owner;
    fokusSiatki = FocusGrid;
    Wczytaj();
    // The owner and focus choice hold for this load only; a later Wczytaj() reports over this
    // window and focuses the grid.
    wlascicielKomunikatu = nullptr;
    fokusSiatki = true;
    return wczytano && !platforma::CzyProgramKonczy();
}

void TOknoRaportu::Wczytaj() {
    wczytano = false;
    if (CzyBazaDostepna()) {
        // Taken before the reload, for the BiezacyWiersz fallback.
        const int poprzedni = siatka != nullptr ? siatka->WybranyWiersz() : -1;
        std::string komunikat;
        const int wynik = WczytajRekordy(komunikat);
        // -2 is neither an error nor a success: nothing is shown, but the stored choice is still
        // cleared below. Any other negative result ends the program.
        if (wynik < 0 && wynik != -2) {
            ZakonczPoBledzie(komunikat);
            return;
        }
        if (wynik >= 0) {
            wczytano = true;
            PokazRekordy();
            const bool sa = IloscRekordow() > 0;
            if (siatka != nullptr) {
                siatka->Model()->Odswiez();
                // The scroll range must know the new rows before a top row is set.
                siatka->doItemsLayout();
                if (sa) {
                    PrzywrocWybor(poprzedni);
                }
            }
            if (panel) {
                panel->setEnabled(sa);
            }
            for (const QPointer<QWidget>& p : przyciskiWiersza) {
                if (p) {
                    p->setEnabled(sa);
                }
            }
            if (sa && siatka != nullptr && fokusSiatki) {
                siatka->setFocus();
            }
        }
    }
    // Cleared after every load attempt, so a stored choice serves only the next reload after
    // ZapamietajWybor.
    UstawWyborDoPrzywrocenia(0, -1);
    if (siatka != nullptr) {
        siatka->viewport()->update();
    }
}

bool TOknoRaportu::ZnajdzIWybierz(std::int32_t id, int gorny) {
    if (id <= 0) {
        return false;
    }
    const int n = IloscRekordow();
    for (int i = 0; i < n; ++i) {
        if (IdRekordu(i) == id) {
            siatka->WybierzWiersz(i);
            // The stored top row is used only when i is below gorny plus the visible rows: with 20
            // visible and gorny 10, row 25 gets top 10, and row 40 leaves the top row as it is.
            if (gorny >= 0 && i - siatka->IloscWidocznychWierszy() < gorny) {
                siatka->UstawGornyWiersz(gorny);
            }
            return true;
        }
    }
    return false;
}

void TOknoRaportu::PrzywrocWybor(int poprzedni) {
    // The stored id first, then the neighbour; an id of 0 or a record no longer listed falls
    // through to przywracanie.
    if (ZnajdzIWybierz(idDoPrzywrocenia, gornyDoPrzywrocenia) || ZnajdzIWybierz(idZapasowy, gornyZapasowy)) {
        return;
    }
    const int n = IloscRekordow();
    switch (przywracanie) {
    case TPrzywracanieWyboru::BiezacyWiersz:
        // Called only with records, so 0 to n-1 is a valid range; a previous row of -1 gives 0,
        // and one past the new end gives the last row.
        siatka->WybierzWiersz(std::clamp(poprzedni, 0, n - 1));
        break;
    case TPrzywracanieWyboru::PierwszyWiersz:
    case TPrzywracanieWyboru::PierwszyWierszPrzewiniety:
        siatka->WybierzWiersz(0);
        break;
    }
    if (przywracanie == TPrzywracanieWyboru::PierwszyWierszPrzewiniety) {
        const int biezacy = siatka->WybranyWiersz();
        const int widoczne = std::max(1, siatka->IloscWidocznychWierszy());
        // A selected row below the visible rows becomes the last visible one: row 30 with 20
        // visible gives top 11.
        if (biezacy >= siatka->GornyWiersz() + widoczne) {
            siatka->UstawGornyWiersz(biezacy - widoczne + 1);
        }
    }
}

void TOknoRaportu::DrukujRaport(const std::vector<std::string>& wydruk, const TParametryWydruku& parametry) {
    // Printing needs the database, a non-empty report and a printer check that passes.
    if (MoznaDrukowacRaport(wydruk)) {
        DrukujSprawdzony(wydruk, parametry);
    }
}

bool TOknoRaportu::MoznaDrukowacRaport(const std::vector<std::string>& wydruk) {
    const auto czySa = [] { return platforma::UrzadzeniaDruku().CzySaDrukarki(); };
    return CzyBazaDostepna() && !wydruk.empty() &&
           SprawdzDrukarke(this, kontekst.UstawieniaLokalne, czySa,
                           QString::fromStdString(kontekst.Konfiguracja.UrzadzenieLPT));
}

void TOknoRaportu::DrukujSprawdzony(const std::vector<std::string>& wydruk,
                                    const TParametryWydruku& parametry) {
    Drukuj(this, wydruk, parametry, kontekst.UstawieniaLokalne, kontekst.Konfiguracja.UrzadzenieLPT);
}

void TOknoRaportu::ZakonczPoBledzie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        // Shown over the owner given to Wczytaj if it still exists, else over this window. The
        // program ends even with an empty message.
        QWidget* nad = wlascicielKomunikatu ? wlascicielKomunikatu.data() : this;
        platforma::PokazBlad(nad, QString::fromStdString(komunikat));
    }
    platforma::ZakonczProgram();
}

bool TOknoRaportu::PokazPotomne(std::type_index klasaOkna, bool blokujPanel,
                                const std::function<QDialog*()>& utworz,
                                const std::function<void(int)>& poZamknieciu) {
    // One child window per class at a time; a second request returns false without calling utworz.
    if (otwartePotomne.count(klasaOkna) != 0) {
        return false;
    }
    otwartePotomne.insert(klasaOkna);
    struct TZwolnienie {
        std::set<std::type_index>& otwarte;
        std::type_index klasa;
        ~TZwolnienie() { otwarte.erase(klasa); }
    } zwolnienie{otwartePotomne, klasaOkna};
    QDialog* okno = utworz();
    int wynik = 0;
    {
        // The block lasts only while the dialog is modal; the braces end it before poZamknieciu
        // runs.
        const platforma::TBlokadaPanelu blokada(blokujPanel ? panel.data() : nullptr, siatka);
        wynik = platforma::PokazModalnie(okno);
    }
    // poZamknieciu is skipped while the program is ending.
    if (!platforma::CzyProgramKonczy()) {
        poZamknieciu(wynik);
    }
    return true;
}

bool TOknoRaportu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (siatka != nullptr && obiekt == siatka && zdarzenie->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Ctrl+Up and Ctrl+Down are swallowed; plain Up and Down reach the grid.
            return ctrl;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (IloscRekordow() > 0 && siatka->hasFocus()) {
                AkcjaWiersza();
            }
            // Enter is always swallowed, but it acts only with records and with the focus on the
            // grid.
            return true;
        default:
            return false;
        }
    }
    if (siatka != nullptr && obiekt == siatka->viewport()) {
        if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
            // A double click counts only after a release on a record (state 1); the next release
            // on a record then runs the action.
            if (stanKlikniecia == 1) {
                stanKlikniecia = 2;
            }
        } else if (zdarzenie->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(zdarzenie);
            const QModelIndex indeks = siatka->indexAt(m->position().toPoint());
            if (!indeks.isValid() || indeks.row() >= IloscRekordow()) {
                // A release outside the records resets the state, so a later double click starts
                // over.
                stanKlikniecia = 0;
            } else if (stanKlikniecia == 2) {
                stanKlikniecia = 0;
                AkcjaWiersza();
                return true;
            } else {
                stanKlikniecia = 1;
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
