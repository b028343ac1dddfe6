#pragma once
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"
#include "core/TabelaKlientow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;

// What the calculator hands to the new-contract window. It lives only from
// the calculator's closing to the next dispatch, which clears it.
struct TDaneKalkulatora {
    bool Aktywne = false;
    int DataZwrotu = 0;
    TKwota Kwota = 0;
    TKwota OprocentowanieZa1Dzien = -1;
    TKwota KwotaZwrotuReczna = -1;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    // The calculator's interest-table switch when it handed over: on, the
    // new contract takes its rate from the table as if nothing was handed.
    bool ZaawansowaneOprocentowanie = false;
};

// The shared data the windows read: the client list with its name and city
// lists, the interest table and the calculator hand-over. The application
// owns one and hands it to the windows.
struct TDaneProgramu {
    std::vector<TKlient> ListaKlientow;
    std::vector<std::string> ListaNazwisk, ListaNazwisk00;
    std::vector<std::string> ListaImion, ListaImion00;
    // ListaMiast may hold one entry more than ListaMiast00: the default city
    // when no client lives there. The lists are parallel only while their
    // lengths agree.
    std::vector<std::string> ListaMiast, ListaMiast00;
    std::string DomyslneMiasto;
    TListaOprocentowania ListaOprocentowania;
    TDaneKalkulatora DaneKalkulatora;

    // Kind 0 all, 1 the client list, 2 the four name lists, 3 the city lists
    // with the default city; any other kind touches nothing.
    void WyczyscListyKlientow(int rodzaj);
    void WyczyscOprocentowanie();
    void WyczyscDaneKalkulatora();
};

// The shared settings of the Stale row, each with its default for a missing
// or out-of-range value.
struct TUstawienia {
    TKwota MinimalnaOplata = 0;
    int MinimalnaIloscDni = -1;
    TKwota OprocentowanieZa1Dzien = 0;
    TKwota OprocentowanieZa1DzienPoTerminie = -1;
    TKwota StalaOplataProcent = -1;
    TKwota StalaOplataKwota = -1;
    bool ZawszeDoliczajStaleOplaty = false;
    int DodatkoweDniDoPrzeterminowania = 0;
    bool Zaokraglanie = false;
    bool Bez1Dnia = false;
    bool Przedluzenie2x = true;
    bool PokazujNiedzieleWDatach = false;
    bool PokazujGodzine = false;
    int WydrukPotwierdzeniaOdbioru = 0; // copies 0, 1 or 2
    int WydrukPotwierdzeniaPrzedluzenia = 0;
    int WydrukPotwierdzeniaOdroczenia = 0;
    int WydrukPotwierdzeniaSprzedazy = 0;
    bool WydrukNIPu = false;
    bool BlokowanieUmow = true;
    bool BlokowanieUmowPrzechowaniaPoTerminie = true;
    bool CofniecieWystawyAukcji = false;
    bool PlatnoscKarta = false;
    bool NowaUmowaPrzedmiotUzywany = true;
    bool PrzewijanieBezCTRL = false;
    bool LogowanieKasjerow = true;
    int NumerPierwszejUmowy = 1;
    bool DoliczPCC = false;
    int IloscDniWDatach = 61;
    TKwota RabatKoncowyProcent = 0;
    TKwota RabatKoncowyKwota = -1;
    TKwota MinimalneOprocentowanie = 0;
    TKwota MaksymalneOprocentowanie = -1;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TDataDomyslna DataOdbioru = TDataDomyslna::Nieznany;
    TDataDomyslna DataPrzedluzenia = TDataDomyslna::Nieznany;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    TOprocentowaniePodobnaUmowa OprocentowaniePodobnaUmowa = TOprocentowaniePodobnaUmowa::Nieznany;
    bool WydrukDanychKlienta = true; // client data on the right
};

// The invoice options of the single Stale row, with the number of stored
// invoices of each type (a first number may change only while its type has
// none). A first number is 1 or more.
struct TUstawieniaFaktur {
    TNumeracjaRodzaj NumeracjaRodzaj = TNumeracjaRodzaj::Miesieczna;
    TSymbolRodzaj SymbolRodzaj = TSymbolRodzaj::Brak;
    std::int64_t FakturaNumerVAT = 1, IloscFakturVAT = 0, FakturaNumerVATMarza = 1, IloscFakturVATMarza = 0;
    std::string Symbol, NumerKontaBankowego, Wystawil;
};

// The taxpayer of the PCC-3 form.
struct TFirmaPCC {
    TRodzajFirmy RodzajFirmy = TRodzajFirmy::Nieznany;
    bool Znaleziono = false; // the FirmaPCC row exists
    std::string ImieINazwisko_NazwaPelna, DataUrodzenia_REGON, ImieOjcaMatki_NazwaSkrocona;
    std::string Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NRDomu, NRLokalu, Miasto, Kod, Poczta;
    std::string NIP; // the firm's NIP, from the point's configuration
    std::string US, NazwiskoOsobyReprezentujacej, ImieOsobyReprezentujacej;
};

// The loaders read through the shared query, which they leave closed and
// cleared. After a failure komunikat holds the message to show (caption
// "Błąd", error icon), the failure is logged, and the caller ends the program.
// Without a database they succeed and change nothing (but WczytajUstawienia).

// The client list, ordered by surname, first name, street and city.
bool WczytajKlientow(TBaza& baza, TDaneProgramu& dane, std::string& komunikat);
// The distinct surnames and first names with their sort keys.
bool WczytajNazwiskaImiona(TBaza& baza, TDaneProgramu& dane, std::string& komunikat);
// The distinct cities (blank ones left out) and the default city of this
// point (MAINSQLSETTINGS.SET5) from the configuration read at start.
bool WczytajMiasta(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, TDaneProgramu& dane,
                   std::string& komunikat);
// The interest table and its two switches (both false by default).
bool WczytajOprocentowanieProcent(TBaza& baza, TDaneProgramu& dane, bool& ZaawansowaneOprocentowanie,
                                  bool& AutoZaawansowaneOprocentowanie, std::string& komunikat);
// 1 success; 0 failure (komunikat set; the program must end) or no database
// (komunikat empty; the program goes on with the defaults).
int WczytajUstawienia(TBaza& baza, TUstawienia& ustawienia, std::string& komunikat);
// 1 success or no database; 0 after a failure.
int WczytajUstawieniaFaktur(TBaza& baza, TUstawieniaFaktur& faktury, std::string& komunikat);
// The same inside the caller's transaction on its query: false when the Stale
// row is missing or a count does not read (the caller shows the read failure
// message and ends the program); a database error throws.
bool WczytajUstawieniaFaktur(TZapytanie& q, TUstawieniaFaktur& faktury);
// True also when there is no FirmaPCC row (Znaleziono false) or no database.
bool WczytajFirmaPCC(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, TFirmaPCC& firma,
                     std::string& komunikat);
// The firm's NIP of this point; true also without a database.
bool WczytajNIP(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::string& NIP,
                std::string& komunikat);
// 1 success or no database (switch off); 0 after a failure.
int WczytajPrzewijanieBezCTRL(TBaza& baza, bool& PrzewijanieBezCTRL, std::string& komunikat);

} // namespace kredana
