#include "invoices/UstawieniaFaktur.h"

#include "core/Baza.h"
#include "core/Teksty.h"

#include <algorithm>
#include <optional>

namespace kredana {

namespace {

std::string TekstStalych(const TZapytanie& q, std::string_view kolumna) {
    return std::string(Przytnij(q.Pole(kolumna).JakoTekst()));
}

// The number of stored invoices of one type; nullopt when it does not read
// as a whole number of 0 or more.
std::optional<std::int64_t> IloscFaktur(TZapytanie& q, TTypFaktury typ) {
    q.Wyczysc();
    q.Dodaj("SELECT COUNT(*) AS IloscFaktur").Dodaj("FROM Faktury").Dodaj("WHERE TypFaktury=:par_TypFaktury");
    q.Ustaw("par_TypFaktury", TypFakturyDoBazy(typ));
    q.Otworz();
    const auto ilosc = q.Eof() ? std::nullopt : q.Pole("IloscFaktur").JakoLiczba();
    if (!ilosc || *ilosc < 0) {
        return std::nullopt;
    }
    return ilosc;
}

} // namespace

bool WczytajUstawieniaFaktur(TZapytanie& q, TUstawieniaFaktur& u) {
    u = TUstawieniaFaktur{};
    q.Wyczysc();
    for (std::string_view linia :
         {"SELECT", "FakturaNumeracjaRodzaj,", "FakturaSymbolRodzaj,", "FakturaSymbol,", "FakturaNumerVAT,",
          "FakturaNumerVATMarza,", "FakturaNumerKontaBankowego,", "FakturaWystawil", "FROM Stale",
          "LIMIT 1"}) {
        q.Dodaj(linia);
    }
    q.Otworz();
    if (q.Eof()) {
        return false;
    }
    u.NumeracjaRodzaj = NumeracjaRodzajZBazy(q.Pole("FakturaNumeracjaRodzaj").JakoInt());
    u.SymbolRodzaj = SymbolRodzajZBazy(q.Pole("FakturaSymbolRodzaj").JakoInt());
    u.Symbol = TekstStalych(q, "FakturaSymbol");
    // A first number of 1 or less is no choice: numbering starts at 1.
    u.FakturaNumerVAT = std::max<std::int64_t>(q.Pole("FakturaNumerVAT").JakoInt(), 1);
    u.FakturaNumerVATMarza = std::max<std::int64_t>(q.Pole("FakturaNumerVATMarza").JakoInt(), 1);
    u.NumerKontaBankowego = TekstStalych(q, "FakturaNumerKontaBankowego");
    u.Wystawil = TekstStalych(q, "FakturaWystawil");

    const auto vat = IloscFaktur(q, TTypFaktury::VAT);
    if (!vat) {
        return false;
    }
    const auto marza = IloscFaktur(q, TTypFaktury::VATMarza);
    if (!marza) {
        return false;
    }
    u.IloscFakturVAT = *vat;
    u.IloscFakturVATMarza = *marza;
    q.Wyczysc();
    return true;
}

} // namespace kredana
