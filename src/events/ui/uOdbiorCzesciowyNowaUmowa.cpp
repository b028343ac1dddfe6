/*
 * Builds the callbacks that the new-contract window runs around its save for a payment the
 * fee-payment window prepared, then opens that window. The receipt callback prints first. The
 * write callback adds the payment's event to the save's transaction, dated the save's day. The
 * after-save callback prints the confirmation from the id and copy count that the write stored in
 * a shared record. The lambdas capture k and s by reference, so both must outlive the window call.
 */
#include "events/ui/uOdbiorCzesciowyNowaUmowa.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCoreApplication>

#include <memory>

namespace kredana {

TWynikNowejUmowy ZaplacIOtworzNowaUmowe(QWidget* okno, TKontekstProgramu& k, const TPrzygotowanaSplata& s,
                                        const std::function<void(QWidget* okno)>& zapiszKomentarz) {
    struct TZapisane {
        std::int32_t ID_Zdarzenia = 0;
        int Kopie = 0;
    };
    // Shared between the write and the after-save lambdas: the write fills it, PoZapisie reads it,
    // and copies of either lambda still see the same record.
    auto zapisane = std::make_shared<TZapisane>();
    TSplataPrzedNowaUmowa u;
    u.ID_Klienta = s.ID_Klienta;
    u.ID_Umowy = s.Zdarzenie.Zapis.ID_Umowy;
    u.Reszta = s.Reszta;
    u.DzienPrzygotowania = s.DzienPrzygotowania;
    u.Paragon = [&k, &s](QWidget*) {
        const TPrzygotowaneZdarzenie& p = s.Zdarzenie;
        // No receipt due, no lines, no positive receipt amount or no printer all return true, as
        // if printed, so the save goes on.
        if (!s.WydrukParagonu || p.Pozycje.empty() || p.KwotaParagonu <= 0 || k.DrukarkaFiskalna == nullptr) {
            return true;
        }
        // Lets pending UI events run before the printer call.
        QCoreApplication::processEvents();
        // Only a printer result of exactly 1 counts as printed.
        return k.DrukarkaFiskalna->WydrukFiskalnyParagon(LinieParagonu(p.Pozycje, k.UstawieniaLokalne),
                                                         p.KwotaParagonu) == 1;
    };
    u.Zapis = [&k, &s, zapisane](TZapytanie& q, std::string&) {
        // The payment is dated the day of the save, in the save's transaction.
        const int dzis = k.Zegar.Dzisiaj();
        TZapisZdarzenia z = s.Zdarzenie.Zapis;
        z.Data = dzis;
        z.Aktualizacja = s.Aktualizacja;
        z.PrzedZatwierdzeniem = {}; // the new contract's save recounts the contracts
        if (z.Ksiegowanie) {
            z.Ksiegowanie->Data = dzis;
        }
        TWynikZapisuZdarzenia w;
        ZapiszZdarzenieWTransakcji(
            q, z, dzis, k.Zegar.Teraz(), [](int) { return 0; }, w);
        zapisane->ID_Zdarzenia = w.ID_Zdarzenia;
        zapisane->Kopie = w.Kopie;
        return 0;
    };
    u.PoZapisie = [&k, zapisane](QWidget* o) {
        // Prints only when the write stored a positive id and copy count; without a save both stay
        // 0 and nothing prints.
        if (zapisane->Kopie > 0 && zapisane->ID_Zdarzenia > 0) {
            WydrukZdarzenia(k, o, zapisane->ID_Zdarzenia, zapisane->Kopie, false);
        }
    };
    u.Porzucona = zapiszKomentarz;
    return OtworzOknoNowejUmowyPoSplacie(okno, k, u);
}

} // namespace kredana
