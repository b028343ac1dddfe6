/*
 * Fee-payment window for a payment that may leave a rest of the debt. When the checked payment
 * leaves a rest, Przekaz hands the prepared event up as Splata, with the rest as NowaKwotaUmowy,
 * instead of writing it. With no rest, Przekaz returns false and the frame's own commit writes the
 * event.
 */
#include "events/ui/uOdbiorCzesciowy.h"

#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/EditKwoty.h"
#include "events/OdbiorCzesciowy.h"

#include <QCheckBox>
#include <QLineEdit>

namespace kredana {

TOdbiorCzesciowyForm::TOdbiorCzesciowyForm(TKontekstProgramu& k, QWidget* rodzic)
    : TOknoOdbioruForm(k, QString::fromUtf8("Kredana - Odbiór częściowy v"), "TOdbiorCzesciowyForm", rodzic) {
    // Keeps the frame's CTRL+D day change off for this window; the payment's day comes from the
    // later save.
    bezCtrlD = true;
}

void TOdbiorCzesciowyForm::Etykieta(bool) {
    const TKwota P = Kwota();
    // A negative Kwota (no field, unreadable or below zero) is passed as 0, so an empty entry
    // shows as no money paid.
    PokazWplate(EtykietaOdbioruCzesciowego(Kwoty(), P > 0 ? P : 0, Rabat()));
}

TSprawdzenieWplaty TOdbiorCzesciowyForm::Sprawdz() const {
    // Works on the fields' raw texts, so malformed entries reach the check unparsed.
    return SprawdzOdbiorCzesciowy(EditKwota->text().toStdString(), EditRabat->text().toStdString(), Kwoty());
}

bool TOdbiorCzesciowyForm::Przekaz(TPrzygotowaneZdarzenie& p, const TOdpowiedzZatwierdzenia& odp) {
    // No rest (zero, or an overpayment) returns false, and the frame's own commit then writes the
    // event as a redemption.
    if (sprawdzenie.Reszta <= 0) {
        return false;
    }
    // The rest: the dialog's answers go with the payment, which is written
    // only by the save of the new contract.
    TPrzygotowanaSplata s;
    s.Aktualizacja = p.Zapis.Aktualizacja;
    s.Zdarzenie = std::move(p);
    // A receipt is due only when the event is dated today, the fiscal printer is on, the cashier
    // kept the receipt and there are receipt lines.
    s.WydrukParagonu = okres.DzienZdarzenia == Dzis() &&
                       DrukarkaFiskalnaWlaczona(kontekst.UstawieniaLokalne) && odp.WydrukParagonu &&
                       !s.Zdarzenie.Pozycje.empty();
    s.DzienPrzygotowania = okres.DzienZdarzenia;
    s.ID_Klienta = dane.Umowa.ID_Klienta;
    s.Reszta = sprawdzenie.Reszta;
    Splata = std::move(s);
    NowaKwotaUmowy = sprawdzenie.Reszta;
    // Returning true after Zakoncz stops SpeedButtonZatwierdzClick before it writes anything.
    Zakoncz(1);
    return true;
}

} // namespace kredana
