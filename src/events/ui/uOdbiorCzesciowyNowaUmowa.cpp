#include "events/ui/uOdbiorCzesciowyNowaUmowa.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCoreApplication>

#include <memory>

namespace kredana {

TWynikNowejUmowy ZaplacIOtworzNowaUmowe(QWidget* okno, TKontekstProgramu& k,
                                        const std::function<bool()>& odswiezIloscUmow,
                                        const TPrzygotowanaSplata& s,
                                        const std::function<void(QWidget* okno)>& zapiszKomentarz) {
    struct TZapisane {
        std::int32_t ID_Zdarzenia = 0;
        int Kopie = 0;
    };
    auto zapisane = std::make_shared<TZapisane>();
    TSplataPrzedNowaUmowa u;
    u.ID_Klienta = s.ID_Klienta;
    u.ID_Umowy = s.Zdarzenie.ID_Umowy;
    u.Reszta = s.Reszta;
    u.DzienPrzygotowania = s.DzienPrzygotowania;
    u.Paragon = [&k, &s](QWidget*) {
        if (!s.WydrukParagonu || s.LinieParagonu.empty() || k.DrukarkaFiskalna == nullptr) {
            return true;
        }
        QCoreApplication::processEvents();
        return k.DrukarkaFiskalna->WydrukFiskalnyParagon(s.LinieParagonu, s.SumaParagonu) == 1;
    };
    u.Zapis = [&k, &s, zapisane](TZapytanie& q, std::string& komunikat) {
        TZapisOdbioru z = s.Zdarzenie;
        z.Data = k.Zegar.Dzisiaj();
        z.DataCzas = k.Zegar.Teraz();
        const auto zamknij = [&s](TZapytanie& zq, std::int32_t ID_Umowy) {
            TWynikAktualizacjiUmowy wynik;
            return AktualizujUmowe(zq, ID_Umowy, s.Aktualizacja, wynik);
        };
        const int w = ZapiszNowyOdbior(q, z, zamknij, zapisane->ID_Zdarzenia, komunikat);
        if (w != 0) {
            if (w < 0) {
                komunikat = kKomunikatBladOdczytu;
            }
            return w;
        }
        zapisane->Kopie = KopiePotwierdzeniaOdbioru(q);
        if (zapisane->Kopie < 0) {
            komunikat = kKomunikatNieMoznaZmienic;
            return -1;
        }
        return 0;
    };
    u.PoZapisie = [&k, zapisane](QWidget* o) {
        if (zapisane->Kopie > 0 && zapisane->ID_Zdarzenia > 0) {
            WydrukZdarzenia(k, o, zapisane->ID_Zdarzenia, zapisane->Kopie, false);
        }
    };
    u.Porzucona = zapiszKomentarz;
    return OtworzOknoNowejUmowyPoSplacie(okno, k, odswiezIloscUmow, u);
}

} // namespace kredana
