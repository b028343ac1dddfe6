/*
 * Runs the contract service dialog and its entry point ObslugaUmowy. The dialog lists every
 * operation as a radio button, enables the buttons from freshly read state, and on Dalej evaluates
 * the chosen operation. The operation then runs through Uslugi: Okna holds window callbacks that
 * return TWynikOknaObslugi, Operacje holds int-returning actions, and SprawdzUmowe and UsunUmowe
 * cover the extra check and the delete. ObslugaUmowy checks the day, the contract and the cashier,
 * sends partial-sale contracts straight to their own window, otherwise shows the dialog modally
 * and turns its flags into 0 to 3. A partial payment that leaves a rest is not written inside the
 * dialog; its NowaUmowaReszty callback runs after the dialog closes.
 */
#include "events/ui/uObslugaUmowy.h"

#include "contracts/KomentarzUmowy.h"

#include "contracts/UsuniecieUmowy.h"
#include "contracts/ui/UsuwanieUmow.h"
#include "contracts/ui/ZmianyUmowy.h"
#include "contracts/ui/uKonfPrzewlStrata.h"
#include "contracts/ui/uZmianaKwotyUmowy.h"
#include "contracts/ui/uZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/BilansOkna.h"
#include "core/ui/Nawigacja.h"
#include "events/ObslugaUmowyOdczyt.h"
#include "events/ui/uOdbior.h"
#include "events/ui/uOdbiorCzesciowy.h"
#include "events/ui/uOdroczenie.h"
#include "events/ui/uOplaty.h"
#include "events/ui/uPrzedluzenie.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace kredana {

namespace {

using O = TOperacjaObslugi;

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// The 1-based operation number, used as a radio button's Tag and as WybranaOperacja.
int Tag(O o) {
    return static_cast<int>(o);
}

// The program end is requested even when there is no message to show.
void PokazBladZakoncz(QWidget* okno, const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(okno, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

// The cash-book roll-over with its questions: 0 go on, -2 stop quietly, -1
// the program is being ended after the message.
int SprawdzDzien(QWidget* okno, TKontekstProgramu& kontekst) {
    return SprawdzBilansOkna(okno, kontekst.Baza, kontekst.Zegar.Dzisiaj());
}

// The contract counts of the main window, through the navigation.
std::function<bool()> OdswiezanieIlosci(TKontekstProgramu& kontekst) {
    // The lambda holds the context by reference, so it must not outlive the context.
    return [&kontekst] { return kontekst.Nawigacja->OdswiezIloscUmow(); };
}

template <typename TOkno>
TWynikOknaObslugi OknoZdarzenia(TKontekstProgramu& kontekst, QWidget* rodzic, std::int32_t ID_Umowy) {
    // The window lives on the stack for its modal run; afterwards only its two saved flags are
    // read, and the other result fields stay zero or empty.
    TOkno okno(kontekst, rodzic);
    okno.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&okno);
    return {okno.ZdarzenieZapisane, okno.KomentarzZapisany, 0, 0, {}};
}

// The fee payment: without a rest it is written by its window; with one it
// comes back prepared, and the new contract for the rest writes both.
TWynikOknaObslugi OknoSplaty(TKontekstProgramu& kontekst, QWidget* rodzic, std::int32_t ID_Umowy) {
    TOdbiorCzesciowyForm okno(kontekst, rodzic);
    okno.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&okno);
    TWynikOknaObslugi w{okno.ZdarzenieZapisane, okno.KomentarzZapisany, 0, 0, {}};
    // A prepared payment is returned only when the window saved nothing, holds a Splata and has a
    // new amount above 0.
    if (!okno.ZdarzenieZapisane && okno.Splata && okno.NowaKwotaUmowy > 0) {
        w.NowaKwotaUmowy = okno.NowaKwotaUmowy;
        // splata is copied into the callback, so the callback stays usable after this window is
        // destroyed; the context is captured by reference.
        w.NowaUmowaReszty = [&kontekst, splata = *okno.Splata, ID_Umowy](QWidget* o, bool& komentarz) {
            const auto zapiszKomentarz = [&](QWidget* w) {
                std::string komunikat;
                const int wynik =
                    SprawdzZapiszKomentarz(kontekst.Baza, ID_Umowy, splata.Aktualizacja.Komentarz,
                                           splata.Aktualizacja.KomentarzOpis, komunikat);
                if (wynik == -1) {
                    PokazBladZakoncz(w, komunikat);
                }
                komentarz = komentarz || wynik == 1;
            };
            const TWynikNowejUmowy nowa = ZaplacIOtworzNowaUmowe(o, kontekst, splata, zapiszKomentarz);
            // Gives the new contract's id, or 0 when the new contract was not saved.
            return nowa.UmowaZapisana ? nowa.ID_NowejUmowy : 0;
        };
    }
    return w;
}

} // namespace

TObslugaUmowyForm::TObslugaUmowyForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("TObslugaUmowyForm");
    setWindowTitle(QString::fromUtf8("Kredana - Obsługa umowy v") + kWersjaProgramu);
    // The contract is cleared before Utworz, so the captions built there come from an empty
    // contract until UstawOpisyOperacji sets the real ones.
    WyczyscUmowe(stan.Umowa);
    Utworz();
    PowiazOperacje();
}

void TObslugaUmowyForm::Utworz() {
    setFixedSize(505, 632);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    GroupBoxZdarzenie = new QGroupBox("  Zdarzenie  ", this);
    GroupBoxZdarzenie->setObjectName("GroupBoxZdarzenie");
    GroupBoxZdarzenie->setGeometry(8, 8, 489, 577);
    QFont grupa("Tahoma");
    grupa.setPixelSize(17);
    grupa.setBold(true);
    GroupBoxZdarzenie->setFont(grupa);
    // Entry i names the button whose Tag is i + 1, so the list must follow the order of
    // TOperacjaObslugi.
    static const char* const kNazwy[kIloscOperacjiObslugi] = {
        "RadioButtonOdbiorOdkup",      "RadioButtonPrzedluzenie",
        "RadioButtonOdroczenie",       "RadioButtonOdbiorCzesciowy",
        "RadioButtonSprzedazVATMarza", "RadioButtonSprzedazCzesciowa",
        "RadioButtonWystawa",          "RadioButtonAukcja",
        "RadioButtonWystawaAukcja",    "RadioButtonKonfiskata",
        "RadioButtonStrata",           "RadioButtonPrzewlaszczenieZamknieta",
        "RadioButtonZmianaTypuUmowy",  "RadioButtonZmianaRodzajuIMasyPrzedmiotu",
        "RadioButtonZmianaKwotyUmowy", "RadioButtonOplaty",
        "RadioButtonUsuniecieUmowy"};
    QFont wybor("Tahoma");
    wybor.setPixelSize(21);
    const auto opisy = OpisyOperacji(stan.Umowa);
    for (int i = 0; i < kIloscOperacjiObslugi; ++i) {
        auto* r = new QRadioButton(Q(opisy[static_cast<std::size_t>(i)]), GroupBoxZdarzenie);
        r->setObjectName(kNazwy[i]);
        r->setProperty("Tag", i + 1);
        r->setFont(wybor);
        // Rows are 32 px apart starting at y 32: the 17th starts at 32 + 32 × 16 = 544 and ends at
        // 572, inside the 577-tall group box.
        r->setGeometry(16, 32 + 32 * i, 465, 28);
        // All buttons and the group box start disabled; WczytajUmowe enables them from the read
        // state.
        r->setEnabled(false);
        r->installEventFilter(this);
        connect(r, &QRadioButton::clicked, this, [this] { WyroznijWybranaOperacje(); });
        RadioButtony[static_cast<std::size_t>(i)] = r;
    }
    GroupBoxZdarzenie->setEnabled(false);
    SpeedButtonDalej = new QPushButton("[ENTER]  Dalej", this);
    SpeedButtonDalej->setObjectName("SpeedButtonDalej");
    SpeedButtonDalej->setGeometry(192, 600, 121, 25);
    SpeedButtonDalej->setFocusPolicy(Qt::NoFocus);
    QFont pogrubiona = SpeedButtonDalej->font();
    pogrubiona.setBold(true);
    SpeedButtonDalej->setFont(pogrubiona);
    connect(SpeedButtonDalej, &QPushButton::clicked, this, &TObslugaUmowyForm::SpeedButtonDalejClick);
    DodajKlawisz("[ESC]", [this] { reject(); });
}

// Every choice's operation, bound once: the switch names each choice, so a
// choice without its operation does not compile.
void TObslugaUmowyForm::PowiazOperacje() {
    // Tags 1 to kIloscOperacjiObslugi are cast straight to the enum, so its values must run
    // contiguously from 1.
    for (int tag = 1; tag <= kIloscOperacjiObslugi; ++tag) {
        const auto o = static_cast<O>(tag);
        const std::size_t i = IndeksOperacji(o);
        switch (o) {
        case O::OdbiorOdkup:
            // Choices that open a window go into Okna; those that only act and return an int go
            // into Operacje (Wykonaj consults Okna first).
            Uslugi.Okna[i] = [this](QWidget* okno, std::int32_t id, const TDecyzjaObslugi&) {
                return OknoZdarzenia<TOdbiorForm>(kontekst, okno, id);
            };
            break;
        case O::OdbiorCzesciowy:
            Uslugi.Okna[i] = [this](QWidget* okno, std::int32_t id, const TDecyzjaObslugi&) {
                return OknoSplaty(kontekst, okno, id);
            };
            break;
        case O::Przedluzenie:
            Uslugi.Okna[i] = [this](QWidget* okno, std::int32_t id, const TDecyzjaObslugi&) {
                return OknoZdarzenia<TPrzedluzenieForm>(kontekst, okno, id);
            };
            break;
        case O::Odroczenie:
            Uslugi.Okna[i] = [this](QWidget* okno, std::int32_t id, const TDecyzjaObslugi&) {
                return OknoZdarzenia<TOdroczenieForm>(kontekst, okno, id);
            };
            break;
        case O::SprzedazVATMarza:
            // The sale of an open contract, or the return of a contract sold whole.
            Uslugi.Okna[i] = [this](QWidget* okno, std::int32_t ID, const TDecyzjaObslugi& decyzja) {
                TWynikOknaObslugi w;
                // For a return, Wykonaj passes the sale event's id as ID, not the contract's id.
                if (decyzja.Zwrot) {
                    // The return has no comment of its own; its save closes the service window.
                    w.Zapisano = kontekst.Nawigacja->OtworzZwrotSprzedazy(okno, kontekst, ID);
                    return w;
                }
                w.Zapisano = kontekst.Nawigacja->SprzedajUmowe(okno, kontekst, ID, w.KomentarzZapisany);
                return w;
            };
            break;
        case O::SprzedazCzesciowa:
            Uslugi.Okna[i] = [this](QWidget* okno, std::int32_t id, const TDecyzjaObslugi&) {
                TWynikOknaObslugi w;
                w.Wynik = kontekst.Nawigacja->OtworzSprzedazCzesciowa(okno, kontekst, id);
                // Only Wynik 2 counts as saved here, while Wykonaj also treats 1 as a change that
                // closes the dialog.
                w.Zapisano = w.Wynik == 2;
                return w;
            };
            break;
        case O::Wystawa:
        case O::Aukcja:
        case O::WystawaAukcja:
            // aukcja is true for Aukcja and WystawaAukcja, and wystawa is true for Wystawa and
            // WystawaAukcja.
            Uslugi.Operacje[i] = [this, aukcja = o != O::Wystawa, wystawa = o != O::Aukcja](
                                     QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi&) {
                return WykonajAukcjeWystawe(kontekst, okno, ID_Umowy, aukcja, wystawa);
            };
            break;
        case O::Konfiskata:
        case O::Strata:
        case O::PrzewlaszczenieZamknieta:
            // The forfeit window (or its undo, by the contract's marks).
            Uslugi.Operacje[i] = [this](QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi& d) {
                return WykonajKonfPrzewlStrate(kontekst, okno, ID_Umowy, 0, 0, d.RodzajZdarzenia);
            };
            break;
        case O::ZmianaTypuUmowy:
            Uslugi.Operacje[i] = [this](QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi&) {
                return WykonajZmianeTypuUmowy(kontekst, okno, ID_Umowy);
            };
            break;
        case O::ZmianaRodzajuIMasyPrzedmiotu:
            Uslugi.Operacje[i] = [this](QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi&) {
                return ZmienRodzajMasaOpis(kontekst, okno, ID_Umowy);
            };
            break;
        case O::ZmianaKwotyUmowy:
            Uslugi.Operacje[i] = [this](QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi&) {
                return ZmienKwoteUmowy(kontekst, okno, ID_Umowy);
            };
            break;
        case O::Oplaty:
            Uslugi.Okna[i] = [this](QWidget* okno, std::int32_t id, const TDecyzjaObslugi&) {
                PokazOplaty(kontekst, okno, id);
                // The fee window's result is ignored; Wykonaj returns at once for Oplaty.
                return TWynikOknaObslugi{};
            };
            break;
        case O::UsuniecieUmowy:
            // SprawdzUmowe is bound only here, yet Dalej calls it for any decision that asks for
            // the check, including the amount change.
            Uslugi.SprawdzUmowe = [this](QWidget* okno, std::int32_t id, TFaktyUmowy& fakty) {
                std::string komunikat;
                const int wynik = kredana::SprawdzUmowe(kontekst.Baza, id, fakty, komunikat);
                // The error is shown only when komunikat is non-empty; Dalej ends the program on
                // -1.
                if (wynik == -1 && !komunikat.empty()) {
                    platforma::PokazBlad(okno, Q(komunikat));
                }
                return wynik;
            };
            Uslugi.UsunUmowe = [this](QWidget* okno, std::int32_t id) {
                // The delete dialog gets a callback that refreshes the main window's contract
                // counts.
                return kredana::UsunUmowe(kontekst, id, RozmowaUsuwania(okno, OdswiezanieIlosci(kontekst)));
            };
            break;
        }
    }
}

void TObslugaUmowyForm::UstawOpisyOperacji(const TUmowa& umowa) {
    // Without a database or a contract id, the method does nothing. Otherwise it sets ID_Umowy,
    // which WczytajUmowe needs to be above 0 or it ends the program.
    if (!kontekst.Baza.CzyBazaDostepna() || umowa.ID_Umowy <= 0) {
        return;
    }
    ID_Umowy = umowa.ID_Umowy;
    const auto opisy = OpisyOperacji(umowa);
    for (std::size_t i = 0; i < opisy.size(); ++i) {
        RadioButtony[i]->setText(Q(opisy[i]));
    }
}

void TObslugaUmowyForm::Wczytaj() {
    WczytajUmowe();
}

bool TObslugaUmowyForm::WczytajUmowe() {
    // WybranaOperacja is used once: it is taken, reset, and handed to WlaczenieOperacji so that a
    // re-read can restore the choice.
    const int wybrana = WybranaOperacja;
    WybranaOperacja = 0;
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    if (ID_Umowy <= 0) {
        platforma::ZakonczProgram(1);
        return false;
    }
    stan.Dzis = kontekst.Zegar.Dzisiaj();
    stan.TrybAdministratora = kontekst.TrybAdministratora;
    std::string komunikat;
    // The state is read fresh on each load. A -1 shows the error and ends the program; any other
    // non-zero code returns false silently.
    const int wynik = WczytajStanObslugi(kontekst.Baza, ID_Umowy, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                                         kontekst.Dyrektywy, stan, komunikat);
    if (wynik != 0) {
        if (wynik == -1) {
            PokazBladZakoncz(this, komunikat);
        }
        return false;
    }
    UstawOpisyOperacji(stan.Umowa);
    // WlaczenieOperacji decides each button's enabled and struck-out state and which button is
    // checked.
    const TWlaczenieOperacji w = WlaczenieOperacji(stan, wybrana);
    GroupBoxZdarzenie->setEnabled(w.GrupaWlaczona);
    for (std::size_t i = 0; i < RadioButtony.size(); ++i) {
        QRadioButton* r = RadioButtony[i];
        r->setEnabled(w.Wlaczone[i]);
        QFont f = r->font();
        f.setStrikeOut(w.Przekreslone[i]);
        r->setFont(f);
    }
    // (A closed contract in partial sale keeps its choice selected inside the
    // disabled group.)
    const int zaznaczona = w.Zaznaczona;
    // Auto-exclusive radio buttons cannot be unchecked by setChecked(false); turning exclusivity
    // off for a moment clears every one.
    for (QRadioButton* r : RadioButtony) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    // Zaznaczona is 1-based; 0 leaves no button checked.
    if (zaznaczona > 0) {
        QRadioButton* r = RadioButtony[static_cast<std::size_t>(zaznaczona - 1)];
        r->setChecked(true);
        r->setFocus();
    }
    // On a closed contract the captions keep their weight until a click.
    if (w.WyroznijZaznaczona) {
        WyroznijWybranaOperacje();
    }
    return true;
}

void TObslugaUmowyForm::WyroznijWybranaOperacje() {
    for (QRadioButton* r : RadioButtony) {
        QFont f = r->font();
        // The caption is bold exactly when its button is checked.
        f.setBold(r->isChecked());
        r->setFont(f);
    }
}

int TObslugaUmowyForm::ZaznaczonaOperacja() const {
    for (std::size_t i = 0; i < RadioButtony.size(); ++i) {
        if (RadioButtony[i]->isChecked()) {
            // Gives the 1-based tag of the first checked button, or 0 when none is checked.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool TObslugaUmowyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
        auto* r = qobject_cast<QRadioButton*>(obiekt);
        // A double click on an enabled choice checks it and presses Dalej when Dalej is enabled.
        // The event is consumed either way; a disabled button's double click goes to the base
        // filter.
        if (r != nullptr && r->isEnabled()) {
            r->setChecked(true);
            WyroznijWybranaOperacje();
            if (SpeedButtonDalej->isEnabled()) {
                SpeedButtonDalej->click();
            }
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

int TObslugaUmowyForm::ZmianaDnia() {
    return SprawdzDzien(this, kontekst);
}

void TObslugaUmowyForm::SpeedButtonDalejClick() {
    // The guard reads the loaded state's contract id, so Dalej does nothing until WczytajUmowe has
    // succeeded.
    if (!kontekst.Baza.CzyBazaDostepna() || stan.Umowa.ID_Umowy < 1) {
        return;
    }
    // Today is refreshed so the decision uses the current day, even if the dialog was left open
    // past midnight.
    stan.Dzis = kontekst.Zegar.Dzisiaj();
    const int tag = ZaznaczonaOperacja();
    if (tag < 1) {
        return;
    }
    const auto o = static_cast<O>(tag);
    TDecyzjaObslugi d = OcenOperacje(stan, o);
    TFaktyUmowy fakty;
    // A two-stage decision: facts are read first, then judged by OcenUsuniecieUmowy for the delete
    // and by OcenZmianeKwoty for any other operation. A -1 also returns, because it is non-zero.
    if (d.Krok == TKrokObslugi::SprawdzUmowe) {
        const int wynik = Uslugi.SprawdzUmowe(this, stan.Umowa.ID_Umowy, fakty);
        if (wynik == -1) {
            platforma::ZakonczProgram(1);
        }
        if (wynik != 0) {
            return;
        }
        d = o == O::UsuniecieUmowy ? OcenUsuniecieUmowy(stan, fakty) : OcenZmianeKwoty(stan, fakty);
    }
    if (d.Krok == TKrokObslugi::Odmowa) {
        if (!d.Komunikat.empty()) {
            platforma::PokazInformacje(this, Q(d.Komunikat));
        }
        return;
    }
    // Any step other than Wykonaj after this point does nothing.
    if (d.Krok != TKrokObslugi::Wykonaj) {
        return;
    }
    // The question comes before the day check; a "no" or a non-zero day result stops with nothing
    // done.
    if (d.Pytanie && platforma::ZadajPytanie(this, Q(d.Komunikat)) != platforma::Odpowiedz::Tak) {
        return;
    }
    if (d.ZmianaDnia && ZmianaDnia() != 0) {
        return;
    }
    bool zmiana = false;
    bool zamknij = false;
    bool koniec = false;
    if (o == O::UsuniecieUmowy) {
        const int wynik = Uslugi.UsunUmowe(this, stan.Umowa.ID_Umowy);
        // A delete result of 0 marks a change and closes the dialog; -1 ends the program; anything
        // else leaves the dialog open.
        koniec = wynik == -1;
        zmiana = zamknij = wynik == 0;
    } else {
        Wykonaj(o, d, zmiana, zamknij, koniec);
    }
    // The program is also ended when a callee has already started ending it.
    if (koniec || platforma::CzyProgramKonczy()) {
        platforma::ZakonczProgram(1);
        return;
    }
    if (zmiana) {
        // Zmiany only ever turns true, so it records a change made by any operation during the
        // dialog's life.
        Zmiany = true;
    }
    if (zamknij) {
        Zakoncz(QDialog::Accepted);
    }
}

void TObslugaUmowyForm::Wykonaj(TOperacjaObslugi o, const TDecyzjaObslugi& d, bool& zmiana, bool& zamknij,
                                bool& koniec) {
    const std::size_t i = IndeksOperacji(o);
    // A window callback takes precedence; Operacje is used only for slots without one. Any
    // operation without a window callback must have an Operacje entry.
    if (Uslugi.Okna[i]) {
        const TWynikOknaObslugi w =
            Uslugi.Okna[i](this, d.Zwrot ? stan.ID_ZdarzeniaSprzedazy : stan.Umowa.ID_Umowy, d);
        // The comment flag accumulates across operations, even for the fee window.
        KomentarzZapisany = KomentarzZapisany || w.KomentarzZapisany;
        if (o == O::Oplaty) {
            return;
        }
        if (o == O::SprzedazCzesciowa) {
            // A partial-sale window result of 1 or 2 marks a change and closes the dialog.
            zmiana = zamknij = w.Wynik == 1 || w.Wynik == 2;
            return;
        }
        // In the rest case zmiana stays false: the dialog closes with nothing written, and
        // ObslugaUmowy then runs the stored callback.
        if (o == O::OdbiorCzesciowy && w.NowaKwotaUmowy > 0 && w.NowaUmowaReszty) {
            // Nothing is written yet: the caller opens the new contract for the rest.
            NowaKwotaUmowy = w.NowaKwotaUmowy;
            NowaUmowaReszty = w.NowaUmowaReszty;
            zamknij = true;
            return;
        }
        if (o == O::OdbiorCzesciowy && w.Zapisano) {
            SplataZapisana = true;
        }
        zmiana = zamknij = w.Zapisano;
        return;
    }
    const int wynik = Uslugi.Operacje[i](this, stan.Umowa.ID_Umowy, d);
    if (wynik == -1) {
        koniec = true;
        return;
    }
    // Any other non-zero result leaves the dialog open with nothing marked.
    if (wynik != 0) {
        return;
    }
    // Forfeits and the item and amount changes close the dialog at once; the marks and the type
    // change ask whether to close first.
    if (o != O::Wystawa && o != O::Aukcja && o != O::WystawaAukcja && o != O::ZmianaTypuUmowy) {
        zmiana = zamknij = true;
        return;
    }
    const auto odpowiedz = platforma::PokazKomunikat(
        this, QString::fromUtf8("Zmiany zostały zapisane pomyślnie.\r\nCzy zamknąć okno ?"), "Informacja",
        platforma::Ikona::Informacja, platforma::Przyciski::TakNie);
    if (odpowiedz == platforma::Odpowiedz::Tak) {
        zmiana = zamknij = true;
        return;
    }
    // When the dialog stays open, the operation's tag is kept so the re-read checks it again; a
    // failed re-read ends the program.
    WybranaOperacja = Tag(o);
    if (WczytajUmowe()) {
        zmiana = true;
    } else {
        koniec = true;
    }
}

int ObslugaUmowy(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Umowy,
                 std::int32_t& ID_NowejUmowy) {
    // The new id is reset, so it is 0 on every return except 3.
    ID_NowejUmowy = 0;
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return 0;
    }
    if (ID_Umowy < 1) {
        platforma::PokazOstrzezenie(okno, QString::fromUtf8("Nie wybrano żadnej umowy."));
        return 0;
    }
    // The day check shows its own questions and messages; any non-zero result stops with 0.
    if (SprawdzDzien(okno, kontekst) != 0) {
        return 0;
    }
    TUmowa umowa;
    std::string komunikat;
    // Any non-zero read result ends the program, with the message when there is one.
    if (WczytajUmoweObslugi(kontekst.Baza, ID_Umowy, kontekst.Zegar.Dzisiaj(), kontekst.Dyrektywy, umowa,
                            komunikat) != 0) {
        PokazBladZakoncz(okno, komunikat);
        return 0;
    }
    TUprawnienia uprawnienia;
    const int kasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    if (!SprawdzKasjera(kontekst.Baza, kasjer, uprawnienia, komunikat)) {
        PokazBladZakoncz(okno, komunikat);
        return 0;
    }
    const bool otwarta = umowa.Status == TStatusUmowy::Otwarta;
    // Only open and closed contracts go on; any other status returns 0 silently.
    if (!otwarta && umowa.Status != TStatusUmowy::Zamknieta) {
        return 0;
    }
    // A contract in partial sale skips the service dialog, whether it is open or closed. The
    // refusal is shown only when kasjer is 0 or above; window results 1 and 2 pass through, and
    // any other result becomes 0.
    if (umowa.SprzedazCzesciowa) {
        if (!CzyDozwolone(uprawnienia, kontekst.TrybAdministratora,
                          TPrawoKasjera::WejscieDoSprzedazyCzesciowej)) {
            if (kasjer >= 0) {
                platforma::PokazInformacje(
                    okno, Q(KomunikatOdmowy("Nie można otworzyć okna: Sprzedaż częściowa.", kasjer)));
            }
            return 0;
        }
        const int wynik = kontekst.Nawigacja->OtworzSprzedazCzesciowa(okno, kontekst, ID_Umowy);
        return wynik == 1 || wynik == 2 ? wynik : 0;
    }
    // A closed contract with Odbior set stops here; a closed contract without it still opens the
    // dialog.
    if (!otwarta && umowa.Odbior) {
        platforma::PokazInformacje(okno, QString::fromUtf8("Umowa zamknięta."));
        return 0;
    }
    // The display and auction warning is only informative; the dialog still opens.
    if (otwarta && (umowa.Wystawa || umowa.Aukcja)) {
        platforma::PokazInformacje(okno, QString::fromUtf8(umowa.Wystawa && umowa.Aukcja
                                                               ? "Uwaga - Umowa na wystawie i aukcji."
                                                           : umowa.Wystawa ? "Uwaga - Umowa na wystawie."
                                                                           : "Uwaga - Umowa na aukcji."));
    }
    TObslugaUmowyForm obsluga(kontekst, okno);
    obsluga.UstawOpisyOperacji(umowa);
    platforma::PokazModalnie(&obsluga);
    if (platforma::CzyProgramKonczy()) {
        return 0;
    }
    // The dialog object is still alive, and the callback holds its own copy of the payment.
    if (obsluga.NowaKwotaUmowy > 0 && obsluga.NowaUmowaReszty) {
        // Left unsaved, nothing of the payment was recorded.
        bool komentarz = false;
        const std::int32_t nowa = obsluga.NowaUmowaReszty(okno, komentarz);
        if (platforma::CzyProgramKonczy()) {
            return 0;
        }
        if (nowa > 0) {
            ID_NowejUmowy = nowa;
            // Codes: 3 a new contract for the rest (ID_NowejUmowy is set), 2 a partial payment
            // saved, 1 another change or a comment, 0 nothing.
            return 3;
        }
        // When the new contract was not saved, 1 is returned if any comment was saved in the
        // dialog or by the callback.
        return obsluga.KomentarzZapisany || komentarz ? 1 : 0;
    }
    if (obsluga.SplataZapisana) {
        return 2;
    }
    return obsluga.Zmiany || obsluga.KomentarzZapisany ? 1 : 0;
}

} // namespace kredana
