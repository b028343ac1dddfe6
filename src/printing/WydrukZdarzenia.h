#pragma once
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"
#include "core/Uprawnienia.h"
#include "core/UstawieniaLokalne.h"
#include "printing/SilnikWydruku.h"
#include "printing/WydrukUmowyTresc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// The values of one event row a confirmation prints (the event's own, never
// the contract's later ones: a reprint shows the terms of that day).
struct TZdarzenieDoWydruku {
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    int Data = -1;
    int DataOdroczenia = -1;
    int DataPoprzedniegoTerminu = -1;
    TKwota KwotaPobrana = 0;
    TKwota Oplaty = 0;
    TKwota OplatyKolejnyTermin = 0;
};

// A composed event document: the question asked before a reprint (empty: no
// question), its lines, and how it prints. WedlugKopii: the copies asked for
// apply (else it prints once).
struct TDokumentZdarzenia {
    std::string Pytanie;
    std::vector<std::string> Linie;
    std::string Tytul;
    int FontA4 = 8;
    int FontA5 = 6;
    int Pitch = 15;
    bool WedlugKopii = true;
};

// The columns of a cash slip its voucher prints; Kasjer is the plain name
// and Komentarz the stored comment (either may be empty).
struct TSlipDoWydruku {
    TKPKW Rodzaj = TKPKW::KP;
    int Data = 0;
    std::int64_t NumerKPKW = 0;
    TKwota Wartosc = 0;
    std::int64_t ID_Kasjera = 0;
    std::string Kasjer;
    std::string Komentarz;
};

// The voucher of a KP or KW slip in the 80-column frame, printed once. The
// date stands right of the point's first header line, which is cut when
// needed so that the date always fits the frame.
TDokumentZdarzenia DokumentKPKW(const TSlipDoWydruku& slip, const TDanePunktuWydruku& punkt);

// Composes the document of a redemption, extension or deferral in the
// wording the contract's type and the point's switches choose (the
// sale-and-usage wording of buy-back documents, the second storage wording).
// ClientSide 1 puts the client's column on the right. Every value typed by a
// user is made safe against mark-up. Other kinds give no lines here: they
// print from their event row alone (the sale, return, forfeit and voucher
// composers).
TDokumentZdarzenia DokumentZdarzenia(const TZdarzenieDoWydruku& zdarzenie, const TUmowa& umowa,
                                     const TDanePunktuWydruku& punkt, int ClientSide,
                                     const TDyrektywyPunktu& dyrektywy);

// Whether the cashier may print the document of this kind (an event with an
// invoice prints the invoice, which takes the invoice right).
bool CzyWolnoDrukowacZdarzenie(TRodzajZdarzenia rodzaj, bool zFaktura, const TUprawnienia& uprawnienia,
                               bool TrybAdministratora);
// The refusal of CzyWolnoDrukowacZdarzenie (caption "Informacja").
std::string KomunikatOdmowyWydrukuZdarzenia(bool zFaktura, int ZalogowanyKasjer);

// Whether a kind has a document at all (the contract's kinds up to KP/KW).
bool CzyZdarzenieZDokumentem(TRodzajZdarzenia rodzaj);

// What goes to the printer for Copies asked: the document once, original and
// copy on separate sheets, side by side on one sheet (TwoUp), or with the
// dot-matrix tear-off pause, as the workstation's printer and paper give.
// Empty when they give nothing (an unknown printer or paper, or a number of
// copies two-per-sheet paper cannot take).
std::vector<std::string> LinieWydrukuZdarzenia(const std::vector<std::string>& tresc,
                                               const TUstawieniaLokalne& u, int Copies, bool& TwoUp);

TParametryWydruku ParametryWydrukuZdarzenia(const TDokumentZdarzenia& dokument);

// Reads an event's kind and invoice (0 when none). 0 read; -1 failure (no
// such event or a database error: logged, komunikat holds the message).
int WczytajRodzajZdarzenia(TBaza& baza, std::int32_t ID_Zdarzenia, TRodzajZdarzenia& rodzaj,
                           std::int32_t& ID_Faktury, std::string& komunikat);

// Reads what the event's document needs (the print switches of the Stale
// row, the point's header lines, the contract with its latest term, the event
// row) and composes it. 0 composed; -1 failure: logged, komunikat holds the
// message (empty when none is to be shown), and the caller ends the program.
int WczytajDokumentZdarzenia(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                             const TDyrektywyPunktu& dyrektywy, std::int32_t ID_Zdarzenia,
                             TRodzajZdarzenia rodzaj, TDokumentZdarzenia& dokument, std::string& komunikat);

} // namespace kredana
