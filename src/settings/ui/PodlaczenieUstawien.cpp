/*
 * Builds the services the administrative window uses to reach the main window, and installs the
 * main window's settings entry. The entry alternates: the settings window runs modally and, once
 * destroyed, its request decides whether the administrative window or the cashier register opens
 * next. After that window closes the loop opens the settings again, so fresh values are read. It
 * stops when the settings close without a request or when the program is ending.
 */
#include "settings/ui/PodlaczenieUstawien.h"

#include "mainwindow/uKredanaMain.h"
#include "people/ui/uKasjerzy.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "settings/ui/uUstawienia.h"
#include "settings/ui/uUstawieniaAdministracyjne.h"

namespace kredana {

TUslugiAdministracji UslugiAdministracji(TKredanaMainForm& okno) {
    TUslugiAdministracji uslugi;
    // Each lambda keeps a reference to the main window and is valid only while that window lives.
    uslugi.PrzeladujOknoGlowne = [&okno] { return okno.PrzeladujPoZmianieBazy(); };
    uslugi.PrzeladujListyKlientow = [&okno] { return okno.PrzeladujListyKlientow(); };
    uslugi.OdswiezTytul = [&okno] { okno.OdswiezTytul(); };
    return uslugi;
}

void PodlaczUstawienia(TKredanaMainForm& okno) {
    okno.OtworzUstawienia = [&okno](QWidget* rodzic) {
        while (!platforma::CzyProgramKonczy()) {
            TZadanieUstawien zadanie = TZadanieUstawien::Brak;
            {
                TUstawieniaForm ustawienia(okno.Kontekst(), rodzic);
                ustawienia.UstawOpisOperacji = [&okno](const QString& opis) { okno.UstawOpisOperacji(opis); };
                platforma::PokazModalnie(&ustawienia);
                zadanie = ustawienia.Zadanie();
            }
            // Checked after every settings window, since a failure inside it can end the program
            // and no further window may open then.
            if (platforma::CzyProgramKonczy()) {
                return;
            }
            if (zadanie == TZadanieUstawien::UstawieniaAdministracyjne) {
                TUstawieniaAdministracyjneForm administracja(okno.Kontekst(), UslugiAdministracji(okno),
                                                             rodzic);
                platforma::PokazModalnie(&administracja);
            } else if (zadanie == TZadanieUstawien::Kasjerzy) {
                TKasjerzyForm kasjerzy(okno.Kontekst(), {}, rodzic);
                platforma::PokazModalnie(&kasjerzy);
            } else {
                // Brak, the request of a plain close, ends the entry.
                return;
            }
        }
    };
}

} // namespace kredana
