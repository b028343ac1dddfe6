/*
 * Prints contracts or previews them. WydrukUmowy loads a saved contract and passes it to
 * WydrukTresciUmowy. PokazPodgladUmowy sends an unsaved contract to the same function with Preview
 * set. WydrukTresciUmowy composes the text once, then shows it in a modal preview or turns it into
 * print lines for Drukuj.
 */
#include "printing/ui/WydrukUmowy.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/Pomocnicze.h"
#include "platform/Drukarki.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/Drukuj.h"
#include "printing/ui/uPodgladUmowy.h"

#include <memory>

namespace kredana {

namespace {

bool SprawdzDrukarkeUmowy(QWidget* okno, const TOpcjeWydrukuUmowy& opcje) {
    // An empty presence test falls back to the printers in use, so callers can leave CzySaDrukarki
    // unset.
    const auto czySa = opcje.CzySaDrukarki ? opcje.CzySaDrukarki : std::function<bool()>([] {
        return platforma::UrzadzeniaDruku().CzySaDrukarki();
    });
    return SprawdzDrukarke(okno, opcje.UstawieniaLokalne, czySa, QString::fromStdString(opcje.UrzadzenieLPT));
}

void Zakonczenie(QWidget* okno, const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(okno, QString::fromStdString(komunikat));
    }
    platforma::ZakonczProgram(1);
}

} // namespace

// CzySaDrukarki is left empty here, so the fallback presence test applies.
TOpcjeWydrukuUmowy OpcjeWydrukuUmowy(const TKontekstProgramu& kontekst) {
    TOpcjeWydrukuUmowy o;
    o.Dyrektywy = kontekst.Dyrektywy;
    o.UstawieniaLokalne = kontekst.UstawieniaLokalne;
    o.UrzadzenieLPT = kontekst.Konfiguracja.UrzadzenieLPT;
    return o;
}

void WydrukTresciUmowy(QWidget* Handle, const TDanePunktuWydruku& punkt, const TUmowa& Umowa, int ClientSide,
                       bool OneCopy, bool Preview, const TOpcjeWydrukuUmowy& opcje) {
    // Only IDs above 0 and exactly -1 go on; 0 or -5, for example, return silently.
    if (Umowa.ID_Umowy <= 0 && Umowa.ID_Umowy != -1) {
        return;
    }
    if (!SprawdzDrukarkeUmowy(Handle, opcje)) {
        return;
    }
    const std::vector<std::string> tresc = TrescUmowy(Umowa, punkt, ClientSide, opcje.Dyrektywy);
    // The question is asked only for a single-copy print. Previews and multi-copy prints never
    // ask.
    if (OneCopy && !Preview &&
        platforma::PokazKomunikat(Handle, kPytanieWydrukUmowy, "Pytanie", platforma::Ikona::Pytanie,
                                  platforma::Przyciski::TakNie) != platforma::Odpowiedz::Tak) {
        return;
    }
    if (Preview) {
        // Only one preview window may exist at a time, and a second request simply does nothing.
        if (TPodgladUmowyForm::CzyIstnieje()) {
            return;
        }
        // The unique_ptr destroys the window once the modal loop returns, which lowers the count
        // that CzyIstnieje reads.
        auto okno = std::make_unique<TPodgladUmowyForm>(Handle);
        okno->PokazDokument(tresc);
        platforma::PokazModalnie(okno.get());
        return;
    }
    TParametryWydruku parametry = ParametryWydrukuUmowy();
    // LinieWydrukuUmowy uses TwoUp from the parameters to lay out the copies.
    const std::vector<std::string> linie =
        LinieWydrukuUmowy(tresc, opcje.UstawieniaLokalne, OneCopy, parametry.TwoUp);
    if (!linie.empty()) {
        Drukuj(Handle, linie, parametry, opcje.UstawieniaLokalne, opcje.UrzadzenieLPT);
    }
}

void PokazPodgladUmowy(QWidget* okno, const TUmowa& umowa, const TDanePunktuWydruku& punkt, int ClientSide,
                       const TOpcjeWydrukuUmowy& opcje) {
    WydrukTresciUmowy(okno, punkt, umowa, ClientSide, false, true, opcje);
}

void WydrukUmowy(QWidget* Handle, TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t ID_Umowy,
                 bool Ask, const TOpcjeWydrukuUmowy& opcje) {
    // The printer check comes before the database read, so a workstation without a printer never
    // loads the contract.
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0 || !SprawdzDrukarkeUmowy(Handle, opcje)) {
        return;
    }
    TUmowa umowa;
    TDanePunktuWydruku punkt;
    int strona = 0;
    std::string komunikat;
    const int wynik =
        WczytajUmoweDoWydruku(baza, konfiguracja, ID_Umowy, opcje.Dyrektywy, umowa, punkt, strona, komunikat);
    // -1 is also nonzero, so if the program goes on after Zakonczenie, the next check returns.
    if (wynik == -1) {
        Zakonczenie(Handle, komunikat);
    }
    if (wynik != 0) {
        return;
    }
    // The side read from the database becomes ClientSide, and Ask becomes OneCopy.
    WydrukTresciUmowy(Handle, punkt, umowa, strona, Ask, false, opcje);
}

} // namespace kredana
