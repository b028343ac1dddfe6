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
}

void TOdbiorCzesciowyForm::Etykieta(bool) {
    const TKwota P = Kwota();
    PokazWplate(EtykietaOdbioruCzesciowego(Kwoty(), P > 0 ? P : 0, Rabat()));
}

TSprawdzenieWplaty TOdbiorCzesciowyForm::Sprawdz() const {
    return SprawdzOdbiorCzesciowy(EditKwota->text().toStdString(), EditRabat->text().toStdString(), Kwoty());
}

bool TOdbiorCzesciowyForm::ZapiszSam(const TSprawdzenieWplaty& s) {
    if (s.Reszta <= 0) {
        return true;
    }
    // The rest: the dialog's answers go with the payment, which is written
    // only by the save of the new contract.
    const int T = Dzis();
    const bool oferujParagon = okres.DzienZdarzenia == T && kontekst.UstawieniaLokalne.DrukarkaFiskalna < 3;
    TOdpowiedzZatwierdzenia odp{true, false, false};
    if (ZatwierdzTransakcje) {
        odp = ZatwierdzTransakcje(this, oferujParagon, oferujParagon, dane.Ustawienia.PlatnoscKarta, false);
    }
    if (!odp.Zatwierdzono) {
        return false;
    }
    TPrzygotowanaSplata p;
    p.Zdarzenie = DaneZdarzenia(s, odp.PlatnoscKarta);
    p.Aktualizacja.ZapiszKomentarz = true;
    p.Aktualizacja.Komentarz = CheckBoxKomentarz->isChecked();
    p.Aktualizacja.KomentarzOpis = EditKomentarzOpis->text().toStdString();
    // A buy-back paid below its amount prints no receipt.
    p.WydrukParagonu = oferujParagon && odp.WydrukParagonu && (!KupnoOdkup() || s.P >= dane.Umowa.Kwota) &&
                       Paragon(s.O, p.LinieParagonu, p.SumaParagonu);
    p.DzienPrzygotowania = okres.DzienZdarzenia;
    p.ID_Klienta = dane.Umowa.ID_Klienta;
    p.Reszta = s.Reszta;
    Splata = std::move(p);
    NowaKwotaUmowy = s.Reszta;
    Zakoncz(1);
    return false;
}

void TOdbiorCzesciowyForm::PoOprocentowaniu(TKwota f) {
    // A lower override fee is a discount of F - f, never new debt.
    const TNadpisanieOplaty n = NadpisanieOplatyOdbioruCzesciowego(Kwoty(), f);
    Fokus(EditKwota);
    if (EditKwota->hasFocus()) {
        UstawKwote(EditKwota, n.Kwota);
    }
    EditRabat->UstawWartosc(n.Rabat);
    Etykieta(false);
}

} // namespace kredana
