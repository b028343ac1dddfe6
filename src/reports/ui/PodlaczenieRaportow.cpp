/*
 * Fills three hooks of the main window with lambdas. Each lambda builds a report window on the
 * main window's context and contract services, shows it modally and destroys it when it returns.
 * The client's list is also given its client, range and starting contract, and its change code is
 * handed back as an int.
 */
#include "reports/ui/PodlaczenieRaportow.h"

#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "reports/ui/uRaportRodzaj.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uSzukanieUmow.h"

namespace kredana {

void PodlaczRaporty(TKredanaMainForm& okno) {
    okno.OtworzRaporty = [&okno](QWidget* rodzic) {
        TRaportRodzajForm wybor(okno.Kontekst(), okno.UslugiObslugiUmowy, rodzic);
        platforma::PokazModalnie(&wybor);
    };
    okno.OtworzSzukanieUmow = [&okno](QWidget* rodzic) {
        TSzukanieUmowForm szukanie(okno.Kontekst(), okno.UslugiObslugiUmowy, rodzic);
        platforma::PokazModalnie(&szukanie);
    };
    okno.OtworzUmowyKlienta = [&okno](QWidget* rodzic, std::int32_t ID_Klienta, TZakresUmowKlienta zakres,
                                      std::int32_t ID_Umowy) {
        TRaportUmowyForm lista(okno.Kontekst(), okno.UslugiObslugiUmowy, rodzic);
        lista.UstawUmowyKlienta(ID_Klienta, zakres);
        lista.UmowaPoczatkowa = ID_Umowy;
        platforma::PokazModalnie(&lista);
        // KodZmiany is read after the modal loop ends, while the window still lives on the stack.
        return static_cast<int>(lista.KodZmiany());
    };
}

} // namespace kredana
