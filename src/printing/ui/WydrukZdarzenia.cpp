/*
 * Prints the document of one saved event. After the database and cashier checks it reads the
 * event's kind and invoice number. A sale on an invoice is sent to the replaceable invoice
 * printer. Other kinds with a document are read, optionally confirmed by the cashier, expanded to
 * the requested copies and printed through Drukuj.
 */
#include "printing/ui/WydrukZdarzenia.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/WydrukZdarzenia.h"
#include "printing/ui/Drukuj.h"
#include "printing/ui/WydrukFakturyVATMarza.h"

#include <QString>

namespace kredana {

namespace {

void Zakoncz(QWidget* okno, const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(okno, QString::fromStdString(komunikat));
    }
    platforma::ZakonczProgram(1);
}

} // namespace

// The function-local static is set up once and returned by reference, so callers can replace it or
// empty it for the rest of the run.
TWydrukFakturySprzedazy& WydrukFakturySprzedazy() {
    // The invoice of a sale prints as the invoice report prints it: asking.
    static TWydrukFakturySprzedazy wydruk = [](TKontekstProgramu& kontekst, QWidget* Handle,
                                               std::int32_t ID_Faktury) {
        WydrukFakturyVATMarza(kontekst, Handle, ID_Faktury, 3);
    };
    return wydruk;
}

void WydrukZdarzenia(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Zdarzenia,
                     std::int32_t Copies, bool Ask) {
    TBaza& baza = kontekst.Baza;
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // A failed cashier check ends the program, and it comes before the ID check, so it applies
    // even for ID 0.
    if (!SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, kontekst.Uprawnienia, komunikat)) {
        Zakoncz(Handle, komunikat);
        return;
    }
    if (ID_Zdarzenia <= 0) {
        return;
    }
    TRodzajZdarzenia rodzaj = TRodzajZdarzenia::Nieznany;
    std::int32_t ID_Faktury = 0;
    if (WczytajRodzajZdarzenia(baza, ID_Zdarzenia, rodzaj, ID_Faktury, komunikat) != 0) {
        Zakoncz(Handle, komunikat);
        return;
    }
    // A positive invoice number marks a sale on an invoice; 0 means the event has no invoice.
    const bool zFaktura = ID_Faktury > 0;
    if (!CzyWolnoDrukowacZdarzenie(rodzaj, zFaktura, kontekst.Uprawnienia, kontekst.TrybAdministratora)) {
        platforma::PokazInformacje(Handle, QString::fromStdString(KomunikatOdmowyWydrukuZdarzenia(
                                               zFaktura, kontekst.UstawieniaLokalne.ZalogowanyKasjer)));
        return;
    }
    // Kinds that have no document end here, after the rights check.
    if (!CzyZdarzenieZDokumentem(rodzaj)) {
        return;
    }
    if (zFaktura) {
        // A sale on an invoice prints the invoice and no proof of its own.
        if (WydrukFakturySprzedazy()) {
            WydrukFakturySprzedazy()(kontekst, Handle, ID_Faktury);
        }
        return;
    }
    TDokumentZdarzenia dokument;
    if (WczytajDokumentZdarzenia(baza, kontekst.Konfiguracja, kontekst.Dyrektywy, ID_Zdarzenia, rodzaj,
                                 dokument, komunikat) != 0) {
        Zakoncz(Handle, komunikat);
        return;
    }
    if (dokument.Linie.empty()) {
        return;
    }
    // The question is asked only when Ask is set and the document carries a question that is not
    // blank; a blank question prints without asking.
    if (Ask && !QString::fromStdString(dokument.Pytanie).trimmed().isEmpty() &&
        platforma::PokazKomunikat(Handle, QString::fromStdString(dokument.Pytanie), "Pytanie",
                                  platforma::Ikona::Pytanie,
                                  platforma::Przyciski::TakNie) != platforma::Odpowiedz::Tak) {
        return;
    }
    TParametryWydruku parametry = ParametryWydrukuZdarzenia(dokument);
    // Documents marked WedlugKopii are expanded to Copies copies using TwoUp; other documents
    // print their lines as they are.
    const std::vector<std::string> linie =
        dokument.WedlugKopii
            ? LinieWydrukuZdarzenia(dokument.Linie, kontekst.UstawieniaLokalne, Copies, parametry.TwoUp)
            : dokument.Linie;
    if (!linie.empty()) {
        Drukuj(Handle, linie, parametry, kontekst.UstawieniaLokalne, kontekst.Konfiguracja.UrzadzenieLPT);
    }
}

} // namespace kredana
