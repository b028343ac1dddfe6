/*
 * Deferral window on the term frame. It supplies the deferral's list rule, preview, messages and
 * copy column. Przygotuj fills the event record with the new term, the previous term and the fees
 * up to the new term, with no card or VAT column.
 */
#include "events/ui/uOdroczenie.h"

#include "core/KontekstProgramu.h"
#include "events/ModelOknaTerminu.h"

namespace kredana {

TOdroczenieForm::TOdroczenieForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoTerminuForm(kontekst, QString::fromUtf8("Kredana - Odroczenie v"), "TOdroczenieForm", false,
                       QString::fromUtf8("  Odroczenie do:  "), rodzic) {
    setObjectName("OdroczenieForm");
}

bool TOdroczenieForm::DzienDodatkowyListy() const {
    return kredana::DzienDodatkowyListy(model, TRodzajTerminu::Odroczenie);
}

TPodgladTerminu TOdroczenieForm::PodgladTerminu(int N) const {
    // N is the day read from the chosen list entry.
    return PodgladTerminuOkna(model, TRodzajTerminu::Odroczenie, N, 0, 0, kontekst.Dane.ListaOprocentowania);
}

std::string TOdroczenieForm::KomunikatPoTerminie() const {
    return "Nie można wykonać odroczenia, ponieważ umowa jest po terminie\r\ni została przewłaszczona.";
}

std::string TOdroczenieForm::KolumnaKopii() const {
    return "WydrukPotwierdzeniaOdroczenia";
}

bool TOdroczenieForm::Przygotuj(TPrzygotowaneZdarzenie& p) {
    int N = 0;
    // False means NowyTermin has already warned, or the cashier answered No, so nothing more is
    // shown here.
    if (!NowyTermin(N, "odroczenia", "odroczenie")) {
        return false;
    }
    const TUmowa& u = dane.Umowa;
    TZapisZdarzenia& z = p.Zapis;
    z.Rodzaj = TRodzajZdarzenia::Odroczenie;
    // A deferral takes no money: neither the card nor the VAT column.
    z.KolumnaKarty = false;
    z.KolumnaVAT = false;
    z.Pola.DataOdroczenia = N;
    // Only a new event records the contract's current term as the previous one; in edit mode the
    // field is left as it is.
    if (!TrybEdycji()) {
        z.Pola.DataPoprzedniegoTerminu = TerminBiezacy(u);
    }
    // Fees counted from the event period up to the new day N with the rate list.
    z.Pola.OplatyKolejnyTermin = OplatyDoNowegoTerminu(u, okres, N, kontekst.Dane.ListaOprocentowania);
    return true;
}

} // namespace kredana
