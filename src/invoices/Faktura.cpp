/*
 * Builds invoice lines and reads invoices and sales from the database. Lines come either from a
 * stored invoice, read by WczytajFaktureZBazy, or from a sale event, read by WczytajSprzedazZBazy
 * and turned into a line by PozycjaZeSprzedazy. Display texts are filled only by
 * UzupelnijTekstyPozycji. WczytajFaktureZBazy calls it itself, while PozycjaZeSprzedazy leaves
 * that to its caller. Both ZBazy readers work on the caller's q and clear it on every return.
 * WczytajFakture and WczytajSprzedazDoFaktury wrap them in their own read operation and turn a
 * missing row into a thrown failure.
 */
#include "invoices/Faktura.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZdarzeniaUmowy.h"
#include "invoices/StronyFaktury.h"

namespace kredana {

namespace {

// The three kinds sold by mass. Nieznany and every other kind are not metal here.
bool Metal(TRodzajPrzedmiotu r) {
    return r == TRodzajPrzedmiotu::Zloto || r == TRodzajPrzedmiotu::Srebro ||
           r == TRodzajPrzedmiotu::InnyMetal;
}

std::string Tekst(const TPole& p) {
    return std::string(Przytnij(p.JakoTekst()));
}

} // namespace

TJednostka JednostkaRodzaju(TRodzajPrzedmiotu r) {
    // Checked first because Metal(Nieznany) is false, which would otherwise give Sztuka.
    if (r == TRodzajPrzedmiotu::Nieznany) {
        return TJednostka::Nieznany;
    }
    return Metal(r) ? TJednostka::Gram : TJednostka::Sztuka;
}

TKwota CenaJednostkowa(TKwota wartosc, TKwota iloscMasa) {
    if (wartosc <= 0 || iloscMasa <= 0) {
        return 0;
    }
    // Quantities are fixed-point, with one whole unit equal to kJednostkaKwoty (see the one-piece
    // default below). Scaling the value by kJednostkaKwoty before dividing therefore gives the
    // price per whole unit. For example, a value of 300.00 over a quantity of 3 × kJednostkaKwoty
    // gives 100.00. The product is formed in 128 bits so it cannot overflow TKwota.
    const TKwota cena = KwotaZUlamka(2, static_cast<__int128>(wartosc) * kJednostkaKwoty, iloscMasa);
    return cena < 0 ? 0 : cena;
}

void UzupelnijTekstyPozycji(TPozycjaFaktury& p, int lp) {
    // Cleared first so that a line the split leaves untouched cannot keep text from an earlier
    // call.
    p.OpisLinia1.clear();
    p.OpisLinia2.clear();
    p.OpisLinia3.clear();
    p.OpisLinia4.clear();
    PodzielOpisPrzedmiotu(p.Opis, p.OpisLinia1, p.OpisLinia2, p.OpisLinia3, p.OpisLinia4);
    for (std::string* l : {&p.OpisLinia1, &p.OpisLinia2, &p.OpisLinia3, &p.OpisLinia4}) {
        *l = std::string(Przytnij(*l));
    }
    p.LpTekst = std::to_string(lp);
    p.DataTekst = DataNaTekst(p.Data);
    if (p.RodzajPrzedmiotu == TRodzajPrzedmiotu::Nieznany) {
        p.IloscMasaTekst.clear();
    } else {
        // Metals and pieces get different decimal arguments (2,2 and 0,4). A Nieznany kind shows
        // no quantity at all.
        p.IloscMasaTekst =
            Metal(p.RodzajPrzedmiotu) ? FormatujLiczbe(p.IloscMasa, 2, 2) : FormatujLiczbe(p.IloscMasa, 0, 4);
    }
    p.JednostkaTekst = JednostkaNazwa(p.Jednostka);
    // The unit price is derived, not stored. A line with no value or no quantity shows it as 0.
    p.CenaJednostkowaTekst = FormatujKwote(CenaJednostkowa(p.Wartosc, p.IloscMasa));
    p.WartoscTekst = FormatujKwote(p.Wartosc);
}

TPozycjaFaktury PozycjaZeSprzedazy(const TSprzedazDoFaktury& s) {
    TPozycjaFaktury p;
    p.Data = s.Data;
    p.Opis = s.Opis;
    p.RodzajPrzedmiotu = s.RodzajPrzedmiotu;
    p.Jednostka = JednostkaRodzaju(s.RodzajPrzedmiotu);
    // A Masa below 0 marks an unset mass, and WczytajSprzedazZBazy gives -1 for NULL. A piece kind
    // then counts as one piece, which is kJednostkaKwoty in fixed point. A metal or Nieznany kind
    // gets 0.
    if (s.Masa >= 0) {
        p.IloscMasa = s.Masa;
    } else {
        p.IloscMasa = p.Jednostka == TJednostka::Sztuka ? kJednostkaKwoty : 0;
    }
    p.Wartosc = s.KwotaPobrana;
    return p;
}

TKwota SumaPozycji(const std::vector<TPozycjaFaktury>& pozycje) {
    TKwota suma = 0;
    for (const TPozycjaFaktury& p : pozycje) {
        suma += p.Wartosc;
    }
    return suma;
}

std::string TFakturaVATMarza::NumerTekst() const {
    return NumerFakturyTekst(Numer, NumeracjaRodzaj, DataWystawienia, Symbol, SymbolRodzaj);
}

// Copies the stored buyer fields into a TNabywca so the block is built by the shared LinieNabywcy.
std::vector<std::string> TFakturaVATMarza::NabywcaLinie() const {
    TNabywca n;
    n.Nazwa1 = Nabywca_Nazwa1;
    n.Nazwa2 = Nabywca_Nazwa2;
    n.Ulica = Nabywca_Ulica;
    n.Miasto = Nabywca_Miasto;
    n.NrDowodu = Nabywca_NrDowodu;
    n.NrDowodu2 = Nabywca_NrDowodu2;
    n.PESEL = Nabywca_PESEL;
    n.PESEL2 = Nabywca_PESEL2;
    n.NIP = Nabywca_NIP;
    n.NIP2 = Nabywca_NIP2;
    return LinieNabywcy(n);
}

std::vector<std::string> TFakturaVATMarza::SprzedawcaLinie() const {
    TSprzedawca s;
    // Sprzedawca_Nazwa is loaded untrimmed, and each '\n' starts a new name line. Pieces are
    // pushed untrimmed. The loop stops once the remainder trims to empty, so trailing blank text
    // is dropped while a blank line between two names is kept.
    std::string_view reszta = Sprzedawca_Nazwa;
    while (!Przytnij(reszta).empty()) {
        const std::size_t koniec = reszta.find('\n');
        s.Nazwa.emplace_back(reszta.substr(0, koniec));
        // The last piece has no newline, and substr with npos has already taken it whole.
        if (koniec == std::string_view::npos) {
            break;
        }
        reszta.remove_prefix(koniec + 1);
    }
    s.Ulica = Sprzedawca_Ulica;
    s.Miasto = Sprzedawca_Miasto;
    s.NIP = Sprzedawca_NIP;
    return LinieSprzedawcy(s);
}

bool WczytajFaktureZBazy(TZapytanie& q, std::int32_t ID_Faktury, TFakturaVATMarza& f) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("*").Dodaj("FROM Faktury").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Faktury=:par_ID_Faktury)").Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Otworz();
    if (q.Eof()) {
        q.Wyczysc();
        return false;
    }
    // The record is reset only after the row is found, so a missing invoice leaves f untouched.
    // From here every field starts fresh, including Pozycje, which the loop below appends to.
    f = TFakturaVATMarza{};
    f.ID_Faktury = ID_Faktury;
    f.DataWystawienia = static_cast<int>(q.Pole("DataWystawienia").JakoInt());
    f.Numer = q.Pole("Numer").JakoInt();
    f.NumeracjaRodzaj = NumeracjaRodzajZBazy(q.Pole("NumeracjaRodzaj").JakoInt());
    f.Symbol = Tekst(q.Pole("Symbol"));
    f.SymbolRodzaj = SymbolRodzajZBazy(q.Pole("SymbolRodzaj").JakoInt());
    f.TerminPlatnosci = static_cast<int>(q.Pole("TerminPlatnosci").JakoInt());
    f.SposobPlatnosci = SposobPlatnosciZBazy(q.Pole("SposobPlatnosci").JakoInt());
    f.KontoBankowe = Tekst(q.Pole("KontoBankowe"));
    f.Wystawil = Tekst(q.Pole("Wystawil"));
    f.Nabywca_ID_Firmy = static_cast<std::int32_t>(q.Pole("Nabywca_ID_Firmy").JakoInt());
    f.Nabywca_Nazwa1 = Tekst(q.Pole("Nabywca_Nazwa1"));
    f.Nabywca_Nazwa2 = Tekst(q.Pole("Nabywca_Nazwa2"));
    f.Nabywca_Ulica = Tekst(q.Pole("Nabywca_Ulica"));
    f.Nabywca_Miasto = Tekst(q.Pole("Nabywca_Miasto"));
    f.Nabywca_NrDowodu = Tekst(q.Pole("Nabywca_NrDowodu"));
    f.Nabywca_NrDowodu2 = q.Pole("Nabywca_NrDowodu2").JakoInt();
    f.Nabywca_PESEL = Tekst(q.Pole("Nabywca_PESEL"));
    f.Nabywca_PESEL2 = q.Pole("Nabywca_PESEL2").JakoInt();
    f.Nabywca_NIP = Tekst(q.Pole("Nabywca_NIP"));
    f.Nabywca_NIP2 = q.Pole("Nabywca_NIP2").JakoInt();
    // Not trimmed, unlike the other texts, because SprzedawcaLinie splits it on its newlines.
    f.Sprzedawca_Nazwa = q.Pole("Sprzedawca_Nazwa").JakoTekst();
    f.Sprzedawca_Ulica = Tekst(q.Pole("Sprzedawca_Ulica"));
    f.Sprzedawca_Miasto = Tekst(q.Pole("Sprzedawca_Miasto"));
    f.Sprzedawca_NIP = Tekst(q.Pole("Sprzedawca_NIP"));

    // q is reused for the lines query, so the invoice row is cleared first.
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj(
        "ID_Pozycji_Faktury, Data, Opis, RodzajPrzedmiotu, IloscMasa, Jednostka, Wartosc");
    q.Dodaj("FROM PozycjeFaktury").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Faktury=:par_ID_Faktury)").Dodaj(")");
    // Ascending key order fixes the Lp numbers assigned after the loop.
    q.Dodaj("ORDER BY ID_Pozycji_Faktury ASC");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        TPozycjaFaktury p;
        p.ID_Pozycji_Faktury = static_cast<std::int32_t>(q.Pole("ID_Pozycji_Faktury").JakoInt());
        p.Data = static_cast<int>(q.Pole("Data").JakoInt());
        // A blank description becomes empty. A non-blank one is kept whole, surrounding spaces
        // included, for PodzielOpisPrzedmiotu to split.
        p.Opis = Przytnij(q.Pole("Opis").JakoTekst()).empty() ? std::string() : q.Pole("Opis").JakoTekst();
        p.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
        p.IloscMasa = q.Pole("IloscMasa").JakoInt();
        p.Jednostka = JednostkaZBazy(q.Pole("Jednostka").JakoInt());
        p.Wartosc = q.Pole("Wartosc").JakoInt();
        f.Pozycje.push_back(std::move(p));
    }
    q.Wyczysc();
    // Texts are filled once the query is cleared, numbering lines from 1 in the order they were
    // read.
    for (std::size_t i = 0; i < f.Pozycje.size(); ++i) {
        UzupelnijTekstyPozycji(f.Pozycje[i], static_cast<int>(i) + 1);
    }
    return true;
}

bool WczytajSprzedazZBazy(TZapytanie& q, std::int32_t ID_Zdarzenia, TSprzedazDoFaktury& s) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj(
        "ID_Umowy, ID_Faktury, RodzajZdarzenia, Data, KwotaPobrana, RodzajPrzedmiotu, Masa, Opis");
    q.Dodaj("FROM Zdarzenia").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")");
    q.Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Otworz();
    if (q.Eof()) {
        q.Wyczysc();
        return false;
    }
    // A row that exists but is not one of the two SprzedazVATMarza kinds counts as not found, and
    // s is left untouched.
    const TRodzajZdarzenia rodzaj = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
    if (rodzaj != TRodzajZdarzenia::SprzedazVATMarza &&
        rodzaj != TRodzajZdarzenia::SprzedazVATMarzaCzesciowa) {
        q.Wyczysc();
        return false;
    }
    s = TSprzedazDoFaktury{};
    s.ID_Zdarzenia = ID_Zdarzenia;
    s.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
    s.ID_Faktury = static_cast<std::int32_t>(q.Pole("ID_Faktury").JakoInt());
    s.Data = static_cast<int>(q.Pole("Data").JakoInt());
    s.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
    s.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
    // NULL becomes -1, the unset marker that PozycjaZeSprzedazy replaces with a default quantity.
    // A stored 0 stays 0.
    s.Masa = q.Pole("Masa").CzyNull() ? -1 : q.Pole("Masa").JakoInt();
    s.Opis = Przytnij(q.Pole("Opis").JakoTekst()).empty() ? std::string() : q.Pole("Opis").JakoTekst();
    q.Wyczysc();
    return true;
}

int WczytajFakture(TBaza& baza, std::int32_t ID_Faktury, TFakturaVATMarza& f, std::string& komunikat) {
    // A missing invoice is thrown as TNiepowodzenie, so the caller sees it as a read failure
    // rather than a separate return code.
    return WykonajOperacje(baza, kTagWczytajFakture, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        if (!WczytajFaktureZBazy(q, ID_Faktury, f)) {
            throw TNiepowodzenie{};
        }
    });
}

int WczytajSprzedazDoFaktury(TBaza& baza, std::int32_t ID_Zdarzenia, TSprzedazDoFaktury& s,
                             std::string& komunikat) {
    return WykonajOperacje(baza, kTagWczytajNowaFakture, TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               if (!WczytajSprzedazZBazy(q, ID_Zdarzenia, s)) {
                                   throw TNiepowodzenie{};
                               }
                           });
}

// Refreshes only the editable fields of a stored line, keyed by p.ID_Pozycji_Faktury. Data,
// Wartosc and the display texts are not rebuilt here. A missing row throws.
int WczytajZmianyPozycjiFaktury(TBaza& baza, TPozycjaFaktury& p, std::string& komunikat) {
    return WykonajOperacje(
        baza, kTagWczytajZmianyPozycji, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("Opis, RodzajPrzedmiotu, IloscMasa, Jednostka")
                .Dodaj("FROM PozycjeFaktury");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury)").Dodaj(")");
            q.Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Pozycji_Faktury", p.ID_Pozycji_Faktury);
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            const std::string opis = q.Pole("Opis").JakoTekst();
            p.Opis = Przytnij(opis).empty() ? std::string() : opis;
            p.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
            p.IloscMasa = q.Pole("IloscMasa").JakoInt();
            p.Jednostka = JednostkaZBazy(q.Pole("Jednostka").JakoInt());
            q.Wyczysc();
        });
}

} // namespace kredana
