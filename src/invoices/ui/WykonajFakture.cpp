#include "invoices/ui/WykonajFakture.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "events/ui/EdycjaZdarzen.h"
#include "invoices/ZdarzenieFaktury.h"
#include "invoices/ui/uFakturaVATMarza.h"
#include "invoices/ui/uFakturaWybor.h"
#include "invoices/ui/uListaFaktur.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "printing/ui/WydrukFakturyVATMarza.h"

#include <QString>

namespace kredana {

namespace {

// One instance of each invoice window at a time: the flag of a window type
// is up while one of them is shown.
class TJednoOkno {
public:
    explicit TJednoOkno(bool& otwarte) : otwarte(otwarte), wolne(!otwarte) { otwarte = true; }
    ~TJednoOkno() {
        if (wolne) {
            otwarte = false;
        }
    }
    TJednoOkno(const TJednoOkno&) = delete;
    TJednoOkno& operator=(const TJednoOkno&) = delete;
    // False when another window of the type was already open.
    bool Wolne() const { return wolne; }

private:
    bool& otwarte;
    bool wolne;
};

bool otwartyWybor = false;
bool otwartaLista = false;
bool otwartaFaktura = false;

// The invoice window on an invoice and/or a sale; true when it saved. Nothing
// opens while one is already shown.
bool PokazFakture(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Faktury,
                  std::int32_t ID_Zdarzenia, std::int32_t ID_Pozycji_Faktury) {
    TJednoOkno jedno(otwartaFaktura);
    if (!jedno.Wolne()) {
        return false;
    }
    TFakturaVATMarzaForm okno(kontekst, Handle);
    okno.ID_Faktury = ID_Faktury;
    okno.ID_Zdarzenia = ID_Zdarzenia;
    okno.ID_Pozycji_Faktury = ID_Pozycji_Faktury;
    platforma::PokazModalnie(&okno);
    return okno.Zapisano;
}

// The sale becomes a further line of an invoice chosen in the list; the list
// comes back on the same invoice and rows until a window saves or the list is
// left without a choice.
int DolaczDoFaktury(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Zdarzenia) {
    std::int32_t ID_Faktury = 0;
    std::int32_t PierwszyWiersz = -1;
    for (;;) {
        {
            TJednoOkno jedno(otwartaLista);
            if (!jedno.Wolne()) {
                return 0;
            }
            TListaFakturForm lista(kontekst.Baza, Handle);
            lista.ID_Faktury = ID_Faktury;
            lista.PierwszyWiersz = PierwszyWiersz;
            platforma::PokazModalnie(&lista);
            if (!lista.Wybrano || lista.ID_Faktury <= 0) {
                return 0;
            }
            ID_Faktury = lista.ID_Faktury;
            PierwszyWiersz = lista.PierwszyWiersz;
        }
        if (otwartaFaktura) {
            return 0;
        }
        if (PokazFakture(kontekst, Handle, ID_Faktury, ID_Zdarzenia, -1)) {
            return 1;
        }
    }
}

// The choice for a sale on no invoice yet: 0 a new invoice, 1 an existing
// one, anything else nothing.
int WybierzFakture(QWidget* Handle) {
    TJednoOkno jedno(otwartyWybor);
    if (!jedno.Wolne()) {
        return -1;
    }
    TFakturaWyborForm wybor(Handle);
    platforma::PokazModalnie(&wybor);
    return wybor.Wybrano ? wybor.WyborFaktury : -1;
}

} // namespace

int WykonajFaktureVATMarza(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Zdarzenia,
                           std::int32_t ID_Faktury) {
    TBaza& baza = kontekst.Baza;
    if (!baza.CzyBazaDostepna()) {
        return 0;
    }
    if (!CzyDozwolone(kontekst.Uprawnienia, kontekst.TrybAdministratora, TPrawoKasjera::WystawianieFaktur)) {
        platforma::PokazInformacje(Handle, QString::fromStdString(KomunikatOdmowy(
                                               "Nie można wykonać operacji związanej z fakturami.",
                                               kontekst.UstawieniaLokalne.ZalogowanyKasjer)));
        return 0;
    }
    if (ID_Zdarzenia <= 0) {
        return ID_Faktury > 0 && PokazFakture(kontekst, Handle, ID_Faktury, 0, -1) ? 1 : 0;
    }
    TZdarzenieFaktury zdarzenie;
    std::string komunikat;
    if (WczytajZdarzenieFaktury(baza, ID_Zdarzenia, zdarzenie, komunikat) != 0) {
        platforma::PokazBlad(Handle, QString::fromStdString(komunikat));
        return -1;
    }
    if (!CzyZdarzenieDoFaktury(zdarzenie.RodzajZdarzenia)) {
        platforma::PokazInformacje(Handle, QString::fromUtf8(kKomunikatZdarzenieNieDoFaktury));
        return 0;
    }
    if (zdarzenie.ID_Faktury > 0) {
        const std::int32_t pozycja = zdarzenie.ID_Pozycji_Faktury > 0 ? zdarzenie.ID_Pozycji_Faktury : -1;
        return PokazFakture(kontekst, Handle, zdarzenie.ID_Faktury, 0, pozycja) ? 1 : 0;
    }
    switch (WybierzFakture(Handle)) {
    case 0:
        return PokazFakture(kontekst, Handle, 0, ID_Zdarzenia, -1) ? 1 : 0;
    case 1:
        return DolaczDoFaktury(kontekst, Handle, ID_Zdarzenia);
    default:
        return 0;
    }
}

} // namespace kredana
