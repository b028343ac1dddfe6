/*
 * Saves VAT-margin invoices: it inserts a new invoice with one line, resaves a stored invoice with
 * an optional added line, and removes a line. Each runs as one write operation through
 * WykonajOperacje, and refusals and failures are thrown as TNiepowodzenie. The helpers fill
 * TWierszFaktury and TWierszPozycjiFaktury records for the table writers, which write only set
 * fields, so ZapiszZmianyFaktury sets just the columns it means to change. Each path that links or
 * unlinks a sale ends with PrzeliczUmowy on the touched contracts.
 */
#include "invoices/ZapisFaktury.h"
#include "invoices/TabeleFaktur.h"

#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "invoices/FakturaPowiazania.h"
#include "invoices/NumeracjaFaktur.h"
#include "invoices/StronyFaktury.h"
#include "invoices/UstawieniaFaktur.h"

#include <set>

namespace kredana {

namespace {

// Sets all eleven buyer columns at once from the buyer row that was read, so they are written
// together.
void UstawNabywce(TWierszFaktury& w, const TNabywca& n) {
    w.Nabywca_ID_Firmy = n.ID_Firmy;
    w.Nabywca_Nazwa1 = n.Nazwa1;
    w.Nabywca_Nazwa2 = n.Nazwa2;
    w.Nabywca_Ulica = n.Ulica;
    w.Nabywca_Miasto = n.Miasto;
    w.Nabywca_NrDowodu = n.NrDowodu;
    w.Nabywca_NrDowodu2 = n.NrDowodu2;
    w.Nabywca_PESEL = n.PESEL;
    w.Nabywca_PESEL2 = n.PESEL2;
    w.Nabywca_NIP = n.NIP;
    w.Nabywca_NIP2 = n.NIP2;
}

// These four fields are always set, so every save rewrites them. The texts are trimmed.
void UstawDane(TWierszFaktury& w, const TDaneFaktury& d) {
    w.TerminPlatnosci = d.TerminPlatnosci;
    w.SposobPlatnosci = SposobPlatnosciDoBazy(d.SposobPlatnosci);
    w.KontoBankowe = std::string(Przytnij(d.KontoBankowe));
    w.Wystawil = std::string(Przytnij(d.Wystawil));
}

// The sale read again inside the transaction: it must still be on no invoice.
TSprzedazDoFaktury SprzedazDoDodania(TZapytanie& q, std::int32_t ID_Zdarzenia) {
    TSprzedazDoFaktury s;
    // Fails both when the sale cannot be read and when it already carries an invoice key.
    if (!WczytajSprzedazZBazy(q, ID_Zdarzenia, s) || s.ID_Faktury != 0) {
        throw TNiepowodzenie{};
    }
    return s;
}

// Stores the line of the sale and links the sale to it; the key of the line.
std::int32_t DodajPozycje(TZapytanie& q, std::int32_t ID_Faktury, const TPozycjaFaktury& p,
                          const TSprzedazDoFaktury& s) {
    // A line that is already stored cannot be added a second time.
    if (p.Zapisana()) {
        throw TNiepowodzenie{};
    }
    TWierszPozycjiFaktury w;
    w.ID_Faktury = ID_Faktury;
    w.Data = s.Data;
    // A description made only of spaces is stored empty; any other description is kept as typed,
    // untrimmed.
    w.Opis = Przytnij(p.Opis).empty() ? std::string() : p.Opis;
    w.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(p.RodzajPrzedmiotu);
    w.IloscMasa = p.IloscMasa;
    w.Jednostka = JednostkaDoBazy(p.Jednostka);
    // The value comes from the sale read inside the transaction, not from the window.
    w.Wartosc = s.KwotaPobrana;
    if (WstawPozycjeFaktury(q, w) != 1) {
        throw TNiepowodzenie{};
    }
    // The key is read straight after the insert, before any further statement on q. A key below 1
    // counts as a failure.
    const auto ID_Pozycji = static_cast<std::int32_t>(q.Polaczenie().OstatniId());
    if (ID_Pozycji < 1) {
        throw TNiepowodzenie{};
    }
    PolaczSprzedaz(q, s.ID_Zdarzenia, ID_Faktury, ID_Pozycji);
    return ID_Pozycji;
}

std::string NazwaSprzedawcy(const TSprzedawca& s) {
    std::string nazwa;
    // Each non-blank line is trimmed and ended with CRLF. {"Firma ", "", "Oddział"} gives
    // "Firma\r\nOddział\r\n", while all-blank lines give "".
    for (const std::string& linia : s.Nazwa) {
        if (!Przytnij(linia).empty()) {
            nazwa += std::string(Przytnij(linia)) + "\r\n";
        }
    }
    return nazwa;
}

std::string NIPSprzedawcy(const TSprzedawca& s) {
    std::int64_t klucz = 0;
    // The trimmed NIP is kept only when NIPZTekstu succeeds with a key above 0; otherwise an empty
    // NIP is stored.
    return NIPZTekstu(Przytnij(s.NIP), klucz) && klucz > 0 ? std::string(Przytnij(s.NIP)) : std::string();
}

} // namespace

TWynikZapisuFaktury ZapiszNowaFakture(TBaza& baza, const TNowaFaktura& f, int dzis) {
    TWynikZapisuFaktury w;
    w.wynik =
        WykonajOperacje(baza, kTagZapisNowejFaktury, TRodzajOperacji::Zapis, w.komunikat,
                        [&](TZapytanie& q, std::string_view& funkcja) {
                            // The seller is checked first, so a missing firm name is refused
                            // before any read.
                            const std::string nazwaSprzedawcy = NazwaSprzedawcy(f.Sprzedawca);
                            if (nazwaSprzedawcy.empty()) {
                                throw TNiepowodzenie{kOdmowaBrakSprzedawcy, kKomunikatBrakSprzedawcy};
                            }
                            TUstawieniaFaktur u;
                            // The settings are read inside the transaction, so the number follows
                            // the numbering kind and first number stored at this moment.
                            if (!WczytajUstawieniaFaktur(q, u)) {
                                throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
                            }
                            TNabywca n;
                            if (!WczytajNabywce(q, f.Dane.Nabywca_ID_Firmy, n)) {
                                throw TNiepowodzenie{kOdmowaBrakNabywcy, kKomunikatBrakNabywcy};
                            }
                            // A back-dated day is refused here, before the sale is read or a
                            // number is taken.
                            if (!CzyDataWystawieniaDozwolona(q, f.DataWystawienia, dzis, u.NumeracjaRodzaj)) {
                                throw TNiepowodzenie{kOdmowaDatyWystawienia, kKomunikatPozniejszeFaktury};
                            }
                            const TSprzedazDoFaktury s = SprzedazDoDodania(q, f.ID_Zdarzenia);
                            // The number depends on the issue day, the numbering kind and the
                            // first VAT-margin number from the settings.
                            w.Numer =
                                NumerFaktury(q, f.DataWystawienia, u.NumeracjaRodzaj, u.FakturaNumerVATMarza);

                            TWierszFaktury r;
                            // Every column of the record is set, so the new row gets all of them.
                            r.TypFaktury = TypFakturyDoBazy(TTypFaktury::VATMarza);
                            r.DataWystawienia = f.DataWystawienia;
                            r.Numer = w.Numer;
                            r.NumeracjaRodzaj = NumeracjaRodzajDoBazy(u.NumeracjaRodzaj);
                            r.Symbol = std::string(Przytnij(u.Symbol));
                            r.SymbolRodzaj = SymbolRodzajDoBazy(u.SymbolRodzaj);
                            UstawDane(r, f.Dane);
                            r.KwotaSprzedazy = s.KwotaPobrana;
                            UstawNabywce(r, n);
                            r.Sprzedawca_Nazwa = nazwaSprzedawcy;
                            r.Sprzedawca_Ulica = std::string(Przytnij(f.Sprzedawca.Ulica));
                            r.Sprzedawca_Miasto = std::string(Przytnij(f.Sprzedawca.Miasto));
                            r.Sprzedawca_NIP = NIPSprzedawcy(f.Sprzedawca);
                            if (WstawFakture(q, r) != 1) {
                                throw TNiepowodzenie{};
                            }
                            // The invoice key comes from the connection right after the insert,
                            // and the line insert depends on it.
                            w.ID_Faktury = static_cast<std::int32_t>(q.Polaczenie().OstatniId());
                            if (w.ID_Faktury < 1) {
                                throw TNiepowodzenie{};
                            }
                            w.ID_Pozycji_Faktury = DodajPozycje(q, w.ID_Faktury, f.Pozycja, s);
                            // A new invoice has one sale, so only that sale's contract is
                            // recomputed.
                            PrzeliczUmowy(q, std::set<std::int32_t>{s.ID_Umowy}, funkcja);
                        });
    // Values assigned before a failure are reset, so a caller never sees a key or number that was
    // not kept.
    if (w.wynik != 0) {
        w.ID_Faktury = 0;
        w.ID_Pozycji_Faktury = 0;
        w.Numer = 0;
    }
    return w;
}

TWynikZapisuFaktury ZapiszZmianyFaktury(TBaza& baza, const TZmianyFaktury& f) {
    TWynikZapisuFaktury w;
    // Unlike a new invoice, the invoice key stays in the result even when the save fails.
    w.ID_Faktury = f.ID_Faktury;
    w.wynik =
        WykonajOperacje(baza, kTagZapisZmianFaktury, TRodzajOperacji::Zapis, w.komunikat,
                        [&](TZapytanie& q, std::string_view& funkcja) {
                            TNabywca n;
                            // The buyer is read again only when it was changed; otherwise n stays
                            // unused.
                            if (f.Dane.ZmianaNabywcy && !WczytajNabywce(q, f.Dane.Nabywca_ID_Firmy, n)) {
                                throw TNiepowodzenie{kOdmowaBrakNabywcy, kKomunikatBrakNabywcy};
                            }
                            std::set<std::int32_t> umowy;
                            if (f.ID_Zdarzenia > 0) {
                                const TSprzedazDoFaktury s = SprzedazDoDodania(q, f.ID_Zdarzenia);
                                w.ID_Pozycji_Faktury = DodajPozycje(q, f.ID_Faktury, f.Pozycja, s);
                                umowy.insert(s.ID_Umowy);
                            }
                            // The total is summed again only when a line was added. Otherwise
                            // KwotaSprzedazy stays unset and the stored total is kept.
                            const TKwota suma = f.ID_Zdarzenia > 0 ? SumaPozycjiFaktury(q, f.ID_Faktury) : 0;
                            TWierszFaktury r;
                            if (f.ID_Zdarzenia > 0) {
                                r.KwotaSprzedazy = suma;
                            }
                            if (f.Dane.ZmianaNabywcy) {
                                UstawNabywce(r, n);
                            }
                            UstawDane(r, f.Dane);
                            // Exactly one invoice row must change, so a missing invoice fails the
                            // whole save, including any line added above.
                            if (ZmienFakture(q, f.ID_Faktury, r) != 1) {
                                throw TNiepowodzenie{};
                            }
                            // With no line added, umowy is empty.
                            PrzeliczUmowy(q, umowy, funkcja);
                        });
    if (w.wynik != 0) {
        w.ID_Pozycji_Faktury = 0;
    }
    return w;
}

int UsunPozycjeFaktury(TBaza& baza, std::int32_t ID_Faktury, std::int32_t ID_Pozycji_Faktury,
                       std::string& komunikat) {
    return WykonajOperacje(
        baza, kTagUsunPozycjeFaktury, TRodzajOperacji::Zapis, komunikat,
        [&](TZapytanie& q, std::string_view& funkcja) -> int {
            q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc,");
            q.Dodaj("SUM(CASE WHEN ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury THEN 1 ELSE 0 END) AS Ta");
            q.Dodaj("FROM PozycjeFaktury")
                .Dodaj("WHERE")
                .Dodaj("(")
                .Dodaj("(ID_Faktury=:par_ID_Faktury)")
                .Dodaj(")");
            q.Ustaw("par_ID_Faktury", ID_Faktury);
            q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
            q.Otworz();
            const bool mozna = !q.Eof() && q.Pole("Ilosc").JakoInt() >= 2 && q.Pole("Ta").JakoInt() == 1;
            q.Wyczysc();
            if (!mozna) {
                // The refusal returns before any write.
                return 1;
            }
            // The sale of this line is unlinked before the line is deleted, and its contract is
            // kept for the recompute.
            const std::set<std::int32_t> umowy = OdlaczSprzedaze(q, ID_Faktury, ID_Pozycji_Faktury);
            if (UsunWierszPozycjiFaktury(q, ID_Pozycji_Faktury) != 1) {
                throw TNiepowodzenie{};
            }
            // The total is summed from the lines that remain and written back as the only changed
            // column.
            const TKwota suma = SumaPozycjiFaktury(q, ID_Faktury);
            TWierszFaktury r;
            r.KwotaSprzedazy = suma;
            if (ZmienFakture(q, ID_Faktury, r) != 1) {
                throw TNiepowodzenie{};
            }
            PrzeliczUmowy(q, umowy, funkcja);
            return 0;
        });
}

} // namespace kredana
