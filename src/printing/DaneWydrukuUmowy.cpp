/*
 * Reads what a printed contract needs besides the contract itself. WczytajUmoweDoWydruku loads the
 * contract with its events, then WczytajPunktIStroneWydruku reads the Stale switches and passes
 * the NIP switch to WczytajDanePunktuWydruku, which builds the header from the MAINSQLSETTINGS row
 * and the point's configuration. Each database read runs through WykonajOperacje under a tag
 * naming the operation.
 */
#include "printing/DaneWydrukuUmowy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/Kody.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/UstawienieBazy.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/ZnacznikiWydruku.h"

#include <cctype>

namespace kredana {

namespace {

constexpr const char* kKomunikatBrakPunktu = "W pliku Kredana.ini nie ma danych punktu o numerze zapisanym w "
                                             "bazie danych.\r\nProgram zostanie wyłączony.";

// A line counts when it holds more than whitespace and is not kPustaWartosc.
bool Ustawiona(const std::string& linia) {
    return !Przytnij(linia).empty() && linia != kPustaWartosc;
}

// The phone line of the header: "Tel.: " unless the text names itself so,
// bold in style 1. The typed text is made inert before the bold mark-up goes
// around it, so a phone can never style or break the header.
std::string LiniaTelefonu(const std::string& wpisany, int styl) {
    const std::string telefon = NeutralizujZnaczniki(wpisany);
    std::string duze = telefon;
    // The upper-case copy serves only to find "TEL" anywhere in the text, so "tel." or "Telefon"
    // also skip the prefix.
    for (char& c : duze) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string tekst =
        styl == 1 ? std::string(kZnacznikB) + telefon + std::string(kZnacznikB0) : telefon;
    // Example: "555 123" in style 1 gives "Tel.: " and the number between the bold marks; "Tel.
    // 555" in style 0 stays as typed.
    return duze.find("TEL") != std::string::npos ? tekst : "Tel.: " + tekst;
}

} // namespace

int WczytajDanePunktuWydruku(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, bool zNIP,
                             TDanePunktuWydruku& punkt, std::string& komunikat) {
    punkt = TDanePunktuWydruku{};
    return WykonajOperacje(
        baza, "TKredanaMainForm.WczytajDanePunktu 1", TRodzajOperacji::OdczytWycofaj, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("SET5,")
                .Dodaj("SET6,")
                .Dodaj("SET7")
                .Dodaj("FROM MAINSQLSETTINGS")
                .Dodaj("LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                return -1;
            }
            const auto numer = NumerPunktuZUstawienia(q.Pole("SET5"));
            const std::string telefon = OdkodujZBazy(q.Pole("SET6").JakoTekst());
            const std::string styl = OdkodujZBazy(q.Pole("SET7").JakoTekst());
            q.Wyczysc();
            if (!numer) {
                return -1;
            }
            const TPunkt* p = konfiguracja.Punkt(*numer);
            // The point must be listed and have its switches in the configuration; otherwise the
            // program-ending message is set.
            if (!p || !konfiguracja.DyrektywyPunktu(*numer, punkt.Dyrektywy)) {
                komunikat = kKomunikatBrakPunktu;
                return -1;
            }
            // Name, street and city enter the header in this order, each only when set, with their
            // mark-up kept.
            for (const std::string* linia : {&p->Nazwa, &p->Ulica, &p->Miasto}) {
                if (Ustawiona(*linia)) {
                    punkt.LinieNaglowka.push_back(*linia);
                }
            }
            const std::string nip = UsunZnacznikiWydruku(konfiguracja.FirmaNIP);
            std::int64_t kluczNIP = 0;
            // The NIP line needs the Stale switch and a NIP that NIPZTekstu accepts.
            if (zNIP && NIPZTekstu(nip, kluczNIP)) {
                punkt.LinieNaglowka.push_back("NIP: " + nip);
            }
            if (Ustawiona(p->Ulica)) {
                punkt.AdresLinia1 = UsunZnacznikiWydruku(p->Ulica);
            }
            if (Ustawiona(p->Miasto)) {
                punkt.AdresLinia2 = UsunZnacznikiWydruku(p->Miasto);
            }
            // The firm name from the configuration wins when set; otherwise the point's own name
            // is used.
            punkt.NazwaFirmy = Ustawiona(konfiguracja.FirmaNazwa) ? konfiguracja.FirmaNazwa : p->Nazwa;
            // A phone equal to kPustaWartosc means no phone line, and the read still succeeds.
            if (telefon == kPustaWartosc) {
                return 0;
            }
            const auto rodzaj = TPole(styl).JakoLiczba();
            // The style must read as 0 or 1 (plain or bold in LiniaTelefonu); anything else fails
            // the read with -1.
            if (!rodzaj || (*rodzaj != 0 && *rodzaj != 1)) {
                return -1;
            }
            punkt.LinieNaglowka.push_back(LiniaTelefonu(telefon, static_cast<int>(*rodzaj)));
            return 0;
        });
}

int WczytajUmoweDoWydruku(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t ID_Umowy,
                          const TDyrektywyPunktu& dyrektywy, TUmowa& umowa, TDanePunktuWydruku& punkt,
                          int& ClientSide, std::string& komunikat) {
    // Outputs are reset first, so an early -2 leaves ClientSide 0 and komunikat empty.
    ClientSide = 0;
    komunikat.clear();
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return -2;
    }
    TListaZdarzen zdarzenia;
    // The status line is not printed, so the day it is seen on does not matter.
    const int wynik =
        WczytajUmoweZdarzenia(baza, true, false, ID_Umowy, 0, 0, 0, dyrektywy, umowa, zdarzenia, komunikat);
    // -2 from the loader passes through as nothing to print; any other failure becomes -1.
    if (wynik == -2) {
        return -2;
    }
    if (wynik != 0) {
        return -1;
    }
    // A loaded row with another ID means the requested contract is not there, treated like a
    // missing database.
    if (umowa.ID_Umowy != ID_Umowy) {
        return -2;
    }
    umowa.DataCzasUdzieleniaTekst = DataNaTekst(umowa.DataUdzielenia);

    bool poPrawej = false;
    const int odczyt = WczytajPunktIStroneWydruku(baza, konfiguracja, "TKredanaMainForm.WydrukUmowy 1", punkt,
                                                  poPrawej, komunikat);
    // ClientSide is 1 only when the Stale row was read and asks for the right side.
    ClientSide = poPrawej ? 1 : 0;
    return odczyt;
}

int WczytajPunktIStroneWydruku(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::string_view tag,
                               TDanePunktuWydruku& punkt, bool& daneKlientaPoPrawej, std::string& komunikat) {
    bool zNIP = false;
    const int odczyt =
        WykonajOperacje(baza, tag, TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("WydrukNIPu,")
                .Dodaj("WydrukDanychKlienta")
                .Dodaj("FROM Stale")
                .Dodaj("LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                return -1;
            }
            zNIP = q.Pole("WydrukNIPu").JakoInt() == 1;
            daneKlientaPoPrawej = WydrukDanychKlientaZBazy(q.Pole("WydrukDanychKlienta").JakoInt());
            return 0;
        });
    if (odczyt != 0) {
        return odczyt;
    }
    // Any non-zero code from the point's data, -2 included, becomes -1.
    return WczytajDanePunktuWydruku(baza, konfiguracja, zNIP, punkt, komunikat) == 0 ? 0 : -1;
}

// Fixed values, built fresh on each call.
TParametryWydruku ParametryWydrukuUmowy() {
    TParametryWydruku parametry;
    parametry.Title = kTytulWydrukuUmowy;
    parametry.FontA4 = 8;
    parametry.FontA5 = 6;
    parametry.Pitch = 15;
    parametry.Spacing8 = true;
    parametry.PageNumbers = false;
    return parametry;
}

} // namespace kredana
