/*
 * Configures the shared term window for an extension and turns the window's input into a prepared
 * event. When the user confirms, Przygotuj reads the new term and the amount, then asks
 * DecyzjaPrzedluzenia whether the payment is refused, needs a yes/no answer, or passes. Only after
 * every check passes does it fill the event record, a receipt with one storage line, and a booking
 * callback. No early return writes anything into p.
 */
#include "events/ui/uPrzedluzenie.h"

#include "core/KontekstProgramu.h"
#include "events/ModelOknaTerminu.h"
#include "platform/Komunikaty.h"

#include <QLabel>
#include <QLineEdit>

namespace kredana {

TPrzedluzenieForm::TPrzedluzenieForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoTerminuForm(kontekst, QString::fromUtf8("Kredana - Przedłużenie v"), "TPrzedluzenieForm", true,
                       QString::fromUtf8("  Przedłużenie do:  "), rodzic) {
    setObjectName("PrzedluzenieForm");
    LabelOplatyInfo->setText("Przechowanie:");
}

bool TPrzedluzenieForm::DzienDodatkowyListy() const {
    return kredana::DzienDodatkowyListy(model, TRodzajTerminu::Przedluzenie);
}

TPodgladTerminu TPrzedluzenieForm::PodgladTerminu(int N) const {
    return PodgladTerminuOkna(model, TRodzajTerminu::Przedluzenie, N, Kwota(), Rabat(),
                              kontekst.Dane.ListaOprocentowania);
}

std::string TPrzedluzenieForm::KomunikatPoTerminie() const {
    return "Nie można wykonać przedłużenia, ponieważ umowa jest po terminie\r\ni została przewłaszczona.";
}

std::string TPrzedluzenieForm::KolumnaKopii() const {
    return "WydrukPotwierdzeniaPrzedluzenia";
}

bool TPrzedluzenieForm::Przygotuj(TPrzygotowaneZdarzenie& p) {
    int N = 0;
    if (!NowyTermin(N, "przedłużenia", "przedłużenie")) {
        return false;
    }
    TKwota P = 0;
    if (!OdczytajKwote(P)) {
        return false;
    }
    const TKwota R = Rabat();
    const TDecyzjaPlatnosci d = DecyzjaPrzedluzenia(model, P, R);
    if (d.Wynik == TDecyzjaPlatnosci::Rodzaj::Odmowa) {
        platforma::PokazOstrzezenie(this, QString::fromStdString(d.Tekst));
        return false;
    }
    // A question cancels unless the answer is Tak, and Nie is the default button. Odmowa already
    // returned above, so any other outcome goes on to build the record.
    if (d.Wynik == TDecyzjaPlatnosci::Rodzaj::Pytanie &&
        platforma::ZadajPytanie(this, QString::fromStdString(d.Tekst), platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return false;
    }
    const TUmowa& u = dane.Umowa;
    const int E = okres.DzienZdarzenia;
    const TKwota kolejne =
        OplatyKolejnyTerminPrzedluzenia(model, N, d.Niedoplata, kontekst.Dane.ListaOprocentowania);
    TZapisZdarzenia& z = p.Zapis;
    z.Rodzaj = TRodzajZdarzenia::Przedluzenie;
    z.KPKW = TKPKW::KP;
    z.Pola.DataOdroczenia = N;
    // Only outside edit mode is the contract's current term taken as the previous term. In edit
    // mode this field is not set here.
    if (!TrybEdycji()) {
        z.Pola.DataPoprzedniegoTerminu = TerminBiezacy(u);
    }
    z.Pola.KwotaPobrana = P;
    z.Pola.Oplaty = P;
    z.Pola.OplatyKolejnyTermin = kolejne;
    z.Pola.Rabat = R;
    z.Pola.RabatOpis = EditPowodUdzieleniaRabatu->text().trimmed().toStdString();
    z.Pola.Niedoplata = d.Niedoplata;
    z.KsiegowanieStare = KsiegowanieStarePrzedluzenia(model);
    p.Paragon = true;
    p.KwotaParagonu = P;
    p.Pozycje.push_back({"Przechowanie", kontekst.UstawieniaLokalne.LiteraVAT23, P});
    // The lambda holds copies of the event day and the amount, so it does not depend on the form
    // when it runs. The caller supplies karta at booking time.
    p.Ksiegowanie = [E, P](bool karta) { return KsiegowanieWplatyPrzedluzenia(E, P, karta); };
    return true;
}

} // namespace kredana
