#include "invoices/ZapisFaktury.h"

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

void UstawNabywce(TZapytanie& q, const TNabywca& n) {
    q.Ustaw("par_Nabywca_ID_Firmy", n.ID_Firmy);
    q.Ustaw("par_Nabywca_Nazwa1", n.Nazwa1);
    q.Ustaw("par_Nabywca_Nazwa2", n.Nazwa2);
    q.Ustaw("par_Nabywca_Ulica", n.Ulica);
    q.Ustaw("par_Nabywca_Miasto", n.Miasto);
    q.Ustaw("par_Nabywca_NrDowodu", n.NrDowodu);
    q.Ustaw("par_Nabywca_NrDowodu2", n.NrDowodu2);
    q.Ustaw("par_Nabywca_PESEL", n.PESEL);
    q.Ustaw("par_Nabywca_PESEL2", n.PESEL2);
    q.Ustaw("par_Nabywca_NIP", n.NIP);
    q.Ustaw("par_Nabywca_NIP2", n.NIP2);
}

void UstawDane(TZapytanie& q, const TDaneFaktury& d) {
    q.Ustaw("par_TerminPlatnosci", d.TerminPlatnosci);
    q.Ustaw("par_SposobPlatnosci", SposobPlatnosciDoBazy(d.SposobPlatnosci));
    q.Ustaw("par_KontoBankowe", Przytnij(d.KontoBankowe));
    q.Ustaw("par_Wystawil", Przytnij(d.Wystawil));
}

// The sale read again inside the transaction: it must still be on no invoice.
TSprzedazDoFaktury SprzedazDoDodania(TZapytanie& q, std::int32_t ID_Zdarzenia) {
    TSprzedazDoFaktury s;
    if (!WczytajSprzedazZBazy(q, ID_Zdarzenia, s) || s.ID_Faktury != 0) {
        throw TNiepowodzenie{};
    }
    return s;
}

// Stores the line of the sale and links the sale to it; the key of the line.
std::int32_t DodajPozycje(TZapytanie& q, std::int32_t ID_Faktury, const TPozycjaFaktury& p,
                          const TSprzedazDoFaktury& s) {
    if (p.Zapisana()) {
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
    q.Dodaj("INSERT INTO PozycjeFaktury")
        .Dodaj("(ID_Faktury, Data, Opis, RodzajPrzedmiotu, IloscMasa, Jednostka,");
    q.Dodaj("Wartosc)")
        .Dodaj("VALUES")
        .Dodaj("(:par_ID_Faktury, :par_Data, :par_Opis, :par_RodzajPrzedmiotu,");
    q.Dodaj(":par_IloscMasa, :par_Jednostka, :par_Wartosc)");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Ustaw("par_Data", s.Data);
    q.Ustaw("par_Opis", Przytnij(p.Opis).empty() ? std::string() : p.Opis);
    q.Ustaw("par_RodzajPrzedmiotu", RodzajPrzedmiotuDoBazy(p.RodzajPrzedmiotu));
    q.Ustaw("par_IloscMasa", p.IloscMasa);
    q.Ustaw("par_Jednostka", JednostkaDoBazy(p.Jednostka));
    q.Ustaw("par_Wartosc", s.KwotaPobrana);
    if (q.Wykonaj() != 1) {
        throw TNiepowodzenie{};
    }
    const auto ID_Pozycji = static_cast<std::int32_t>(q.Polaczenie().OstatniId());
    if (ID_Pozycji < 1) {
        throw TNiepowodzenie{};
    }
    PolaczSprzedaz(q, s.ID_Zdarzenia, ID_Faktury, ID_Pozycji);
    return ID_Pozycji;
}

std::string NazwaSprzedawcy(const TSprzedawca& s) {
    std::string nazwa;
    for (const std::string& linia : s.Nazwa) {
        if (!Przytnij(linia).empty()) {
            nazwa += std::string(Przytnij(linia)) + "\r\n";
        }
    }
    return nazwa;
}

std::string NIPSprzedawcy(const TSprzedawca& s) {
    std::int64_t klucz = 0;
    return NIPZTekstu(Przytnij(s.NIP), klucz) && klucz > 0 ? std::string(Przytnij(s.NIP)) : std::string();
}

} // namespace

TWynikZapisuFaktury ZapiszNowaFakture(TBaza& baza, const TNowaFaktura& f, int dzis) {
    TWynikZapisuFaktury w;
    w.wynik = WykonajOperacje(
        baza, kTagZapisNowejFaktury, TRodzajOperacji::Zapis, w.komunikat,
        [&](TZapytanie& q, std::string_view& funkcja) {
            const std::string nazwaSprzedawcy = NazwaSprzedawcy(f.Sprzedawca);
            if (nazwaSprzedawcy.empty()) {
                throw TNiepowodzenie{kOdmowaBrakSprzedawcy, kKomunikatBrakSprzedawcy};
            }
            TUstawieniaFaktur u;
            if (!WczytajUstawieniaFaktur(q, u)) {
                throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
            }
            TNabywca n;
            if (!WczytajNabywce(q, f.Dane.Nabywca_ID_Firmy, n)) {
                throw TNiepowodzenie{kOdmowaBrakNabywcy, kKomunikatBrakNabywcy};
            }
            if (!CzyDataWystawieniaDozwolona(q, f.DataWystawienia, dzis, u.NumeracjaRodzaj)) {
                throw TNiepowodzenie{kOdmowaDatyWystawienia, kKomunikatPozniejszeFaktury};
            }
            const TSprzedazDoFaktury s = SprzedazDoDodania(q, f.ID_Zdarzenia);
            w.Numer = NumerFaktury(q, f.DataWystawienia, u.NumeracjaRodzaj, u.FakturaNumerVATMarza);

            q.Wyczysc();
            q.Dodaj("INSERT INTO Faktury")
                .Dodaj("(TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol,");
            q.Dodaj(
                "SymbolRodzaj, TerminPlatnosci, SposobPlatnosci, KontoBankowe, Wystawil, KwotaSprzedazy,");
            q.Dodaj("Nabywca_ID_Firmy, Nabywca_Nazwa1, Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto,");
            q.Dodaj("Nabywca_NrDowodu, Nabywca_NrDowodu2, Nabywca_PESEL, Nabywca_PESEL2, Nabywca_NIP,");
            q.Dodaj("Nabywca_NIP2, Sprzedawca_Nazwa, Sprzedawca_Ulica, Sprzedawca_Miasto, Sprzedawca_NIP)");
            q.Dodaj("VALUES").Dodaj(
                "(:par_TypFaktury, :par_DataWystawienia, :par_Numer, :par_NumeracjaRodzaj,");
            q.Dodaj(":par_Symbol, :par_SymbolRodzaj, :par_TerminPlatnosci, :par_SposobPlatnosci,");
            q.Dodaj(":par_KontoBankowe, :par_Wystawil, :par_KwotaSprzedazy, :par_Nabywca_ID_Firmy,");
            q.Dodaj(":par_Nabywca_Nazwa1, :par_Nabywca_Nazwa2, :par_Nabywca_Ulica, :par_Nabywca_Miasto,");
            q.Dodaj(
                ":par_Nabywca_NrDowodu, :par_Nabywca_NrDowodu2, :par_Nabywca_PESEL, :par_Nabywca_PESEL2,");
            q.Dodaj(":par_Nabywca_NIP, :par_Nabywca_NIP2, :par_Sprzedawca_Nazwa, :par_Sprzedawca_Ulica,");
            q.Dodaj(":par_Sprzedawca_Miasto, :par_Sprzedawca_NIP)");
            q.Ustaw("par_TypFaktury", TypFakturyDoBazy(TTypFaktury::VATMarza));
            q.Ustaw("par_DataWystawienia", f.DataWystawienia);
            q.Ustaw("par_Numer", w.Numer);
            q.Ustaw("par_NumeracjaRodzaj", NumeracjaRodzajDoBazy(u.NumeracjaRodzaj));
            q.Ustaw("par_Symbol", Przytnij(u.Symbol));
            q.Ustaw("par_SymbolRodzaj", SymbolRodzajDoBazy(u.SymbolRodzaj));
            UstawDane(q, f.Dane);
            q.Ustaw("par_KwotaSprzedazy", s.KwotaPobrana);
            UstawNabywce(q, n);
            q.Ustaw("par_Sprzedawca_Nazwa", nazwaSprzedawcy);
            q.Ustaw("par_Sprzedawca_Ulica", Przytnij(f.Sprzedawca.Ulica));
            q.Ustaw("par_Sprzedawca_Miasto", Przytnij(f.Sprzedawca.Miasto));
            q.Ustaw("par_Sprzedawca_NIP", NIPSprzedawcy(f.Sprzedawca));
            if (q.Wykonaj() != 1) {
                throw TNiepowodzenie{};
            }
            w.ID_Faktury = static_cast<std::int32_t>(q.Polaczenie().OstatniId());
            if (w.ID_Faktury < 1) {
                throw TNiepowodzenie{};
            }
            w.ID_Pozycji_Faktury = DodajPozycje(q, w.ID_Faktury, f.Pozycja, s);
            PrzeliczUmowy(q, std::set<std::int32_t>{s.ID_Umowy}, funkcja);
        });
    if (w.wynik != 0) {
        w.ID_Faktury = 0;
        w.ID_Pozycji_Faktury = 0;
        w.Numer = 0;
    }
    return w;
}

TWynikZapisuFaktury ZapiszZmianyFaktury(TBaza& baza, const TZmianyFaktury& f) {
    TWynikZapisuFaktury w;
    w.ID_Faktury = f.ID_Faktury;
    w.wynik = WykonajOperacje(
        baza, kTagZapisZmianFaktury, TRodzajOperacji::Zapis, w.komunikat,
        [&](TZapytanie& q, std::string_view& funkcja) {
            TNabywca n;
            if (f.Dane.ZmianaNabywcy && !WczytajNabywce(q, f.Dane.Nabywca_ID_Firmy, n)) {
                throw TNiepowodzenie{kOdmowaBrakNabywcy, kKomunikatBrakNabywcy};
            }
            std::set<std::int32_t> umowy;
            if (f.ID_Zdarzenia > 0) {
                const TSprzedazDoFaktury s = SprzedazDoDodania(q, f.ID_Zdarzenia);
                w.ID_Pozycji_Faktury = DodajPozycje(q, f.ID_Faktury, f.Pozycja, s);
                umowy.insert(s.ID_Umowy);
            }
            const TKwota suma = f.ID_Zdarzenia > 0 ? SumaPozycjiFaktury(q, f.ID_Faktury) : 0;
            q.Wyczysc();
            q.Dodaj("UPDATE Faktury SET");
            if (f.ID_Zdarzenia > 0) {
                q.Dodaj("KwotaSprzedazy=:par_KwotaSprzedazy,");
                q.Ustaw("par_KwotaSprzedazy", suma);
            }
            if (f.Dane.ZmianaNabywcy) {
                q.Dodaj("Nabywca_ID_Firmy=:par_Nabywca_ID_Firmy,")
                    .Dodaj("Nabywca_Nazwa1=:par_Nabywca_Nazwa1,");
                q.Dodaj("Nabywca_Nazwa2=:par_Nabywca_Nazwa2,").Dodaj("Nabywca_Ulica=:par_Nabywca_Ulica,");
                q.Dodaj("Nabywca_Miasto=:par_Nabywca_Miasto,")
                    .Dodaj("Nabywca_NrDowodu=:par_Nabywca_NrDowodu,");
                q.Dodaj("Nabywca_NrDowodu2=:par_Nabywca_NrDowodu2,")
                    .Dodaj("Nabywca_PESEL=:par_Nabywca_PESEL,");
                q.Dodaj("Nabywca_PESEL2=:par_Nabywca_PESEL2,").Dodaj("Nabywca_NIP=:par_Nabywca_NIP,");
                q.Dodaj("Nabywca_NIP2=:par_Nabywca_NIP2,");
                UstawNabywce(q, n);
            }
            q.Dodaj("TerminPlatnosci=:par_TerminPlatnosci,").Dodaj("SposobPlatnosci=:par_SposobPlatnosci,");
            q.Dodaj("KontoBankowe=:par_KontoBankowe,").Dodaj("Wystawil=:par_Wystawil");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Faktury=:par_ID_Faktury)").Dodaj(")");
            UstawDane(q, f.Dane);
            q.Ustaw("par_ID_Faktury", f.ID_Faktury);
            if (q.Wykonaj() != 1) {
                throw TNiepowodzenie{};
            }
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
                return 1;
            }
            const std::set<std::int32_t> umowy = OdlaczSprzedaze(q, ID_Faktury, ID_Pozycji_Faktury);
            q.Wyczysc();
            q.Dodaj("DELETE FROM PozycjeFaktury").Dodaj("WHERE").Dodaj("(");
            q.Dodaj("(ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury)").Dodaj(")");
            q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
            if (q.Wykonaj() != 1) {
                throw TNiepowodzenie{};
            }
            const TKwota suma = SumaPozycjiFaktury(q, ID_Faktury);
            q.Wyczysc();
            q.Dodaj("UPDATE Faktury SET")
                .Dodaj("KwotaSprzedazy=:par_KwotaSprzedazy")
                .Dodaj("WHERE")
                .Dodaj("(");
            q.Dodaj("(ID_Faktury=:par_ID_Faktury)").Dodaj(")");
            q.Ustaw("par_KwotaSprzedazy", suma);
            q.Ustaw("par_ID_Faktury", ID_Faktury);
            if (q.Wykonaj() != 1) {
                throw TNiepowodzenie{};
            }
            PrzeliczUmowy(q, umowy, funkcja);
            return 0;
        });
}

} // namespace kredana
