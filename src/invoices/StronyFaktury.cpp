/*
 * Builds the buyer and seller blocks of a VAT-margin invoice. WczytajNabywce reads the buyer from
 * a Firmy row into TNabywca through the caller's query, and LinieNabywcy turns it into display
 * lines. WczytajLinieNabywcy runs both as one read operation. The seller comes from the point's
 * configuration through SprzedawcaZKonfiguracji and LinieSprzedawcy.
 */
#include "invoices/StronyFaktury.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

namespace kredana {

namespace {

// Text and key are kept together only when the key is above 0 and the trimmed text is not blank;
// otherwise both are cleared, so a half-set document is dropped.
void Dokument(const TPole& tekst, const TPole& klucz, std::string& t, std::int64_t& k) {
    // The field's text is a copy: the trimmed view must not outlive it.
    const std::string caly = tekst.JakoTekst();
    const std::string_view przyciety = Przytnij(caly);
    if (klucz.JakoInt() > 0 && !przyciety.empty()) {
        t = std::string(przyciety);
        k = klucz.JakoInt();
    } else {
        t.clear();
        k = 0;
    }
}

// Blank fields add nothing, so a block never holds empty lines.
void DodajNiepusty(std::vector<std::string>& linie, std::string_view tekst) {
    const std::string_view t = Przytnij(tekst);
    if (!t.empty()) {
        linie.emplace_back(t);
    }
}

} // namespace

bool WczytajNabywce(TZapytanie& q, std::int32_t ID_Firmy, TNabywca& n) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("Nazwa1, Nazwa2, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, NIP, NIP2");
    q.Dodaj("FROM Firmy")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Firmy=:par_ID_Firmy)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Firmy", ID_Firmy);
    q.Otworz();
    // The query runs even for an id below 1, but such an id counts as not found. q is cleared on
    // both paths.
    if (ID_Firmy < 1 || q.Eof()) {
        q.Wyczysc();
        return false;
    }
    // n is reset only once the row is found, so a failed read leaves the caller's buyer unchanged.
    n = TNabywca{};
    n.ID_Firmy = ID_Firmy;
    n.Nazwa1 = Przytnij(q.Pole("Nazwa1").JakoTekst());
    n.Nazwa2 = Przytnij(q.Pole("Nazwa2").JakoTekst());
    n.Ulica = Przytnij(q.Pole("Ulica").JakoTekst());
    n.Miasto = Przytnij(q.Pole("Miasto").JakoTekst());
    Dokument(q.Pole("NrDowodu"), q.Pole("NrDowodu2"), n.NrDowodu, n.NrDowodu2);
    Dokument(q.Pole("PESEL"), q.Pole("PESEL2"), n.PESEL, n.PESEL2);
    Dokument(q.Pole("NIP"), q.Pole("NIP2"), n.NIP, n.NIP2);
    q.Wyczysc();
    return true;
}

std::vector<std::string> LinieNabywcy(const TNabywca& n) {
    std::vector<std::string> linie;
    for (const std::string* t : {&n.Nazwa1, &n.Nazwa2, &n.Ulica, &n.Miasto}) {
        DodajNiepusty(linie, *t);
    }
    // Each document line needs both a positive key and a non-blank text. The block lists NIP,
    // identity card and PESEL in that order.
    if (n.NIP2 > 0 && !Przytnij(n.NIP).empty()) {
        linie.push_back("NIP: " + std::string(Przytnij(n.NIP)));
    }
    if (n.NrDowodu2 > 0 && !Przytnij(n.NrDowodu).empty()) {
        linie.push_back("Nr dowodu: " + std::string(Przytnij(n.NrDowodu)));
    }
    if (n.PESEL2 > 0 && !Przytnij(n.PESEL).empty()) {
        linie.push_back("PESEL: " + std::string(Przytnij(n.PESEL)));
    }
    return linie;
}

int WczytajLinieNabywcy(TBaza& baza, std::int32_t ID_Firmy, std::vector<std::string>& linie,
                        std::string& komunikat) {
    // Cleared before the operation, so a failure leaves no old lines behind.
    linie.clear();
    return WykonajOperacje(baza, kTagWczytajNabywce, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        TNabywca n;
        if (!WczytajNabywce(q, ID_Firmy, n)) {
            throw TNiepowodzenie{};
        }
        linie = LinieNabywcy(n);
    });
}

TSprzedawca SprzedawcaZKonfiguracji(const TKonfiguracjaPunktu& k) {
    TSprzedawca s;
    // Both name lines go through DodajNiepusty, so a blank first line with a set second one gives
    // a single name line.
    DodajNiepusty(s.Nazwa, k.FirmaNazwa);
    DodajNiepusty(s.Nazwa, k.FirmaNazwa2);
    s.Ulica = Przytnij(k.FirmaUlica);
    s.Miasto = Przytnij(k.FirmaMiasto);
    s.NIP = Przytnij(k.FirmaNIP);
    return s;
}

std::vector<std::string> LinieSprzedawcy(const TSprzedawca& s) {
    std::vector<std::string> linie;
    for (const std::string& n : s.Nazwa) {
        DodajNiepusty(linie, n);
    }
    DodajNiepusty(linie, s.Ulica);
    DodajNiepusty(linie, s.Miasto);
    std::int64_t klucz = 0;
    // The seller holds no key, so the NIP is parsed here only to decide whether to show it: it
    // appears when it parses with a key above 0, and the key is then discarded.
    if (NIPZTekstu(Przytnij(s.NIP), klucz) && klucz > 0) {
        linie.push_back("NIP: " + std::string(Przytnij(s.NIP)));
    }
    return linie;
}

} // namespace kredana
