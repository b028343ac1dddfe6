/*
 * Loads program data from the store into memory: client lists, name and city lists, the interest
 * table, settings, invoice settings, the tax-office company record and the scrolling flag. Each
 * public loader first resets its outputs and message. When the store is not available it returns
 * at once without querying. Otherwise it runs its queries inside a callback that Laduj passes to
 * WykonajOperacje, and treats a zero return as success. Inside the callbacks, a missing required
 * row or point number raises TNiepowodzenie. Loaders called with wycofaj true use the rolling-back
 * operation kind.
 */
#include "core/Ladowanie.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/UstawienieBazy.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include <sys/mman.h>

namespace kredana {

// --- resets ----------------------------------------------------------------

void TDaneProgramu::WyczyscListyKlientow(int rodzaj) {
    // rodzaj 0 clears all three groups, and 1, 2 and 3 clear one group each; any other value
    // clears nothing.
    if (rodzaj == 0 || rodzaj == 1) {
        ListaKlientow.clear();
    }
    if (rodzaj == 0 || rodzaj == 2) {
        ListaNazwisk.clear();
        ListaNazwisk00.clear();
        ListaImion.clear();
        ListaImion00.clear();
    }
    if (rodzaj == 0 || rodzaj == 3) {
        DomyslneMiasto.clear();
        ListaMiast.clear();
        ListaMiast00.clear();
    }
}

void TDaneProgramu::WyczyscOprocentowanie() {
    ListaOprocentowania.clear();
}

void TDaneProgramu::WyczyscDaneKalkulatora() {
    // Reset only while Aktywne is set; inactive calculator data is left as it is.
    if (DaneKalkulatora.Aktywne) {
        DaneKalkulatora = TDaneKalkulatora{};
    }
}

namespace {

// The loaders that answer true or false, in the frame of every store
// operation; wycofaj: a failure also rolls back the open transaction.
bool Laduj(TBaza& baza, std::string_view tag, bool wycofaj, std::string& komunikat,
           const std::function<void(TZapytanie&)>& odczyt) {
    // True only when WykonajOperacje returns 0; komunikat is handed on to it untouched.
    return WykonajOperacje(baza, tag, wycofaj ? TRodzajOperacji::OdczytWycofaj : TRodzajOperacji::Odczyt,
                           komunikat, odczyt) == 0;
}

void Zapytaj(TZapytanie& q, std::initializer_list<std::string_view> linie) {
    // Clears the query first, so each call starts a new statement made of the given lines, in
    // order.
    q.Wyczysc();
    for (std::string_view l : linie) {
        q.Dodaj(l);
    }
}

// The columns named ...ANSI hold the code-page bytes themselves.
std::string TekstANSI(const TZapytanie& q, std::string_view kolumna) {
    return ZCP1250(q.TekstPola(q.NumerPola(kolumna)));
}

// A text column: NULL or blank leaves the output as it was, else trimmed.
void UstawTekst(const TZapytanie& q, std::string_view kolumna, std::string& wyjscie) {
    const TPole pole = q.Pole(kolumna);
    if (pole.CzyNull()) {
        return;
    }
    const std::string tekst(Przytnij(pole.JakoTekst()));
    if (!tekst.empty()) {
        wyjscie = tekst;
    }
}

// The point number, or a failure.
int NumerPunktu(TZapytanie& q) {
    // OdczytajNumerPunktu answers with an optional; when it has no value, the callback ends by
    // throwing.
    const auto numer = OdczytajNumerPunktu(q);
    if (!numer) {
        throw TNiepowodzenie{};
    }
    return *numer;
}

// The single Stale row, or a failure.
void OtworzStale(TZapytanie& q) {
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{};
    }
}

// The client list of a branch takes tens of megabytes, filled once at the
// start. Backed by huge pages where the system offers them, it costs the
// kernel a few dozen page faults instead of over ten thousand; elsewhere the
// request is refused and changes nothing.
void ProsOWielkieStrony(void* poczatek, std::size_t rozmiar) {
    constexpr std::uintptr_t kWielkaStrona = std::uintptr_t{2} << 20;
    // The start is rounded up and the end down to a 2 MiB boundary, so only whole huge pages
    // inside the block are advised. A block at 0x1234000 of 5 MiB gives 0x1400000 to 0x1600000,
    // one page. A block too small to hold an aligned page gets no advice.
    const auto od = (reinterpret_cast<std::uintptr_t>(poczatek) + kWielkaStrona - 1) & ~(kWielkaStrona - 1);
    const auto doo = (reinterpret_cast<std::uintptr_t>(poczatek) + rozmiar) & ~(kWielkaStrona - 1);
    if (doo > od) {
        madvise(reinterpret_cast<void*>(od), doo - od, MADV_HUGEPAGE);
    }
}

std::optional<std::int64_t> Liczba(const TZapytanie& q, std::string_view kolumna) {
    // Comparing this optional with 1 is false when JakoLiczba gives no value, so such a flag reads
    // as off.
    return q.Pole(kolumna).JakoLiczba();
}

} // namespace

// --- clients -----------------------------------------------------------------

bool WczytajKlientow(TBaza& baza, TDaneProgramu& dane, std::string& komunikat) {
    // With no store the client list is left untouched and success is reported; otherwise the list
    // is emptied before the read.
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    dane.WyczyscListyKlientow(1);
    return Laduj(baza, "TKredanaMainForm.WczytajKlientow 1", true, komunikat, [&](TZapytanie& q) {
        // A branch holds tens of thousands of clients: the list is sized once
        // instead of growing (and moving every record) row by row.
        Zapytaj(q, {"SELECT", "COUNT(1) AS Ilosc", "FROM Klienci"});
        // The row count is read first, only to size the list.
        q.Otworz();
        if (!q.Eof()) {
            // A negative count is clamped to zero; if more rows arrive than were counted, the
            // vector grows as usual.
            dane.ListaKlientow.reserve(
                static_cast<std::size_t>(std::max<std::int64_t>(q.Pole("Ilosc").JakoInt(), 0)));
            // The advice covers the whole reserved capacity, not only the part filled so far.
            ProsOWielkieStrony(dane.ListaKlientow.data(), dane.ListaKlientow.capacity() * sizeof(TKlient));
        }
        // DodajOdczytKlientow builds the select on the emptied query, and the ORDER BY line is
        // appended after it.
        q.Wyczysc();
        DodajOdczytKlientow(q, TTekstyKlienta::ANSI);
        // The list comes back ordered by these key columns, surname first.
        q.Dodaj("ORDER BY Nazwisko00 ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC");
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            // Filled where it sits: the records are large, and one built aside
            // and moved in doubles the memory traffic of the load.
            WypelnijKlienta(q, TTekstyKlienta::ANSI, dane.ListaKlientow.emplace_back());
        }
    });
}

bool WczytajNazwiskaImiona(TBaza& baza, TDaneProgramu& dane, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    // Only the surname and first-name lists are cleared (rodzaj 2).
    dane.WyczyscListyKlientow(2);
    return Laduj(baza, "TKredanaMainForm.WczytajNazwiskaImiona 1", true, komunikat, [&](TZapytanie& q) {
        // The distinct applies to the pair: two spellings of one key give two entries.
        Zapytaj(q,
                {"SELECT", "DISTINCT(Nazwisko00) AS DISTINCT_Nazwisko00,", "NazwiskoANSI", "FROM Klienci"});
        // There is no ORDER BY, so entries stay in the order the store returns them.
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            // The two lists are filled in step: entry i of ListaNazwisk belongs to entry i of
            // ListaNazwisk00.
            dane.ListaNazwisk.push_back(TekstANSI(q, "NazwiskoANSI"));
            dane.ListaNazwisk00.push_back(q.Pole("DISTINCT_Nazwisko00").JakoTekst());
        }
        Zapytaj(q, {"SELECT", "DISTINCT(Imie00) AS DISTINCT_Imie00,", "ImieANSI", "FROM Klienci"});
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            dane.ListaImion.push_back(TekstANSI(q, "ImieANSI"));
            dane.ListaImion00.push_back(q.Pole("DISTINCT_Imie00").JakoTekst());
        }
    });
}

bool WczytajMiasta(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, TDaneProgramu& dane,
                   std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    dane.WyczyscListyKlientow(3);
    return Laduj(baza, "TKredanaMainForm.WczytajMiasta 1", true, komunikat, [&](TZapytanie& q) {
        // The point number is required. If the configuration has no such point, DomyslneMiasto
        // stays empty, since WyczyscListyKlientow(3) cleared it.
        const int numer = NumerPunktu(q);
        if (const TPunkt* punkt = konfiguracja.Punkt(numer)) {
            dane.DomyslneMiasto = punkt->DomyslneMiasto;
        }
        // The default city is matched by its sort key, not by its spelling.
        const std::string kluczDomyslnego = KluczSortowania(dane.DomyslneMiasto);
        bool jestDomyslne = false;
        Zapytaj(q, {"SELECT", "DISTINCT(Miasto00) AS DISTINCT_Miasto00,", "MiastoANSI", "FROM Klienci"});
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            const std::string miasto(Przytnij(TekstANSI(q, "MiastoANSI")));
            // A blank city is skipped together with its key, so the two lists stay in step until
            // the default is appended.
            if (miasto.empty()) {
                continue;
            }
            const std::string klucz = q.Pole("DISTINCT_Miasto00").JakoTekst();
            dane.ListaMiast.push_back(miasto);
            dane.ListaMiast00.push_back(klucz);
            if (!dane.DomyslneMiasto.empty() && klucz == kluczDomyslnego) {
                jestDomyslne = true;
            }
        }
        // Offered even before any client lives there, without a key, so the
        // lists then differ in length.
        if (!jestDomyslne && !dane.DomyslneMiasto.empty()) {
            dane.ListaMiast.push_back(dane.DomyslneMiasto);
        }
    });
}

// --- interest table ----------------------------------------------------------

bool WczytajOprocentowanieProcent(TBaza& baza, TDaneProgramu& dane, bool& ZaawansowaneOprocentowanie,
                                  bool& AutoZaawansowaneOprocentowanie, std::string& komunikat) {
    komunikat.clear();
    // Both flags are reset before the availability check, so they read false whenever nothing was
    // loaded.
    ZaawansowaneOprocentowanie = false;
    AutoZaawansowaneOprocentowanie = false;
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    dane.WyczyscOprocentowanie();
    // This loader passes false for wycofaj, so a failure uses the plain read kind.
    return Laduj(
        baza, "TKredanaMainForm.WczytajOprocentowanieProcent 1", false, komunikat, [&](TZapytanie& q) {
            Zapytaj(q, {"SELECT", "ZaawansowaneOprocentowanie,", "AutoZaawansowaneOprocentowanie",
                        "FROM Stale", "LIMIT 1"});
            OtworzStale(q);
            // Only a stored 1 turns a flag on.
            ZaawansowaneOprocentowanie = Liczba(q, "ZaawansowaneOprocentowanie") == 1;
            AutoZaawansowaneOprocentowanie = Liczba(q, "AutoZaawansowaneOprocentowanie") == 1;
            // Left joins keep every rate row even when its amount or day range has no match.
            Zapytaj(
                q,
                {"SELECT",
                 "OprocentowanieProcent.Lp_KwotaUmowy AS Lp_KwotaUmowy,",
                 "OprocentowanieKwotaUmowy.KwotaUmowyOD AS KwotaUmowyOD,",
                 "OprocentowanieKwotaUmowy.KwotaUmowyDO AS KwotaUmowyDO,",
                 "OprocentowanieProcent.Lp_IloscDni AS Lp_IloscDni,",
                 "OprocentowanieIloscDni.IloscDniOD AS IloscDniOD,",
                 "OprocentowanieIloscDni.IloscDniDO AS IloscDniDO,",
                 "OprocentowanieProcent.Oprocentowanie AS Oprocentowanie",
                 "FROM OprocentowanieProcent",
                 "LEFT JOIN OprocentowanieKwotaUmowy",
                 "ON",
                 "(",
                 "(OprocentowanieKwotaUmowy.Lp_KwotaUmowy=OprocentowanieProcent.Lp_KwotaUmowy)",
                 ")",
                 "LEFT JOIN OprocentowanieIloscDni",
                 "ON",
                 "(",
                 "(OprocentowanieIloscDni.Lp_IloscDni=OprocentowanieProcent.Lp_IloscDni)",
                 ")",
                 "ORDER BY OprocentowanieProcent.Lp_KwotaUmowy ASC, OprocentowanieProcent.Lp_IloscDni ASC"});
            // Rows arrive sorted by amount index, then day index.
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                TOprocentowanieProcent k;
                k.Lp_KwotaUmowy = static_cast<std::int32_t>(q.Pole("Lp_KwotaUmowy").JakoInt());
                k.Lp_IloscDni = static_cast<std::int32_t>(q.Pole("Lp_IloscDni").JakoInt());
                k.IloscDniOD = static_cast<std::int32_t>(q.Pole("IloscDniOD").JakoInt());
                k.IloscDniDO = static_cast<std::int32_t>(q.Pole("IloscDniDO").JakoInt());
                k.KwotaUmowyOD = q.Pole("KwotaUmowyOD").JakoInt();
                k.KwotaUmowyDO = q.Pole("KwotaUmowyDO").JakoInt();
                k.Oprocentowanie = q.Pole("Oprocentowanie").JakoInt();
                // The display text of each rate is computed once here, at load time.
                k.OprocentowanieTekst = OprocentowanieTekst(k.Oprocentowanie);
                dane.ListaOprocentowania.push_back(std::move(k));
            }
        });
}

// --- settings ----------------------------------------------------------------

int WczytajUstawienia(TBaza& baza, TUstawienia& u, std::string& komunikat) {
    // Every field starts from its default; the checks below overwrite only values they accept.
    u = TUstawienia{};
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        // With no store this returns 0, while the invoice-settings and scrolling loaders return 1
        // in the same case.
        return 0;
    }
    const bool ok = Laduj(baza, "TKredanaMainForm.WczytajUstawienia 1", false, komunikat, [&](TZapytanie& q) {
        Zapytaj(q, {"SELECT",
                    "MinimalnaOplata,",
                    "MinimalnaIloscDni,",
                    "OprocentowanieZa1Dzien,",
                    "OprocentowanieZa1DzienPoTerminie,",
                    "StalaOplataProcent,",
                    "StalaOplataKwota,",
                    "ZawszeDoliczajStaleOplaty,",
                    "DodatkoweDniDoPrzeterminowania,",
                    "Zaokraglanie,",
                    "Bez1Dnia,",
                    "Przedluzenie2x,",
                    "PokazujNiedzieleWDatach,",
                    "PokazujGodzine,",
                    "WydrukPotwierdzeniaOdbioru,",
                    "WydrukPotwierdzeniaPrzedluzenia,",
                    "WydrukPotwierdzeniaOdroczenia,",
                    "WydrukPotwierdzeniaSprzedazy,",
                    "WydrukNIPu,",
                    "BlokowanieUmow,",
                    "BlokowanieUmowPrzechowaniaPoTerminie,",
                    "CofniecieWystawyAukcji,",
                    "PlatnoscKarta,",
                    "NowaUmowaPrzedmiotUzywany,",
                    "PrzewijanieBezCTRL,",
                    "LogowanieKasjerow,",
                    "NumerPierwszejUmowy,",
                    "DoliczPCC,",
                    "IloscDniWDatach,",
                    "RabatKoncowyProcent,",
                    "RabatKoncowyKwota,",
                    "MinimalneOprocentowanie,",
                    "MaksymalneOprocentowanie,",
                    "RodzajPrzedmiotu,",
                    "DataOdbioru,",
                    "DataPrzedluzenia,",
                    "TypUmowy,",
                    "OprocentowaniePodobnaUmowa,",
                    "WydrukDanychKlienta",
                    "FROM Stale",
                    "LIMIT 1"});
        OtworzStale(q);
        auto n = [&](std::string_view kolumna) { return q.Pole(kolumna).JakoInt(); };
        // wlaczone is true only for a stored 1. wylaczone is true only for a stored 0, so
        // !wylaczone is on for any other value: 5 gives true.
        auto wlaczone = [&](std::string_view kolumna) { return n(kolumna) == 1; };
        auto wylaczone = [&](std::string_view kolumna) { return n(kolumna) == 0; };
        // The print-copy counts accept only 1 or 2; a stored 3 or -1 becomes 0.
        auto kopie = [&](std::string_view kolumna) {
            const auto v = n(kolumna);
            return v == 1 || v == 2 ? static_cast<int>(v) : 0;
        };
        // A negative value leaves the default in place.
        auto nieujemna = [&](std::string_view kolumna, TKwota& wyjscie) {
            if (const auto v = n(kolumna); v >= 0) {
                wyjscie = v;
            }
        };
        nieujemna("MinimalnaOplata", u.MinimalnaOplata);
        u.MinimalnaIloscDni = static_cast<int>(n("MinimalnaIloscDni"));
        u.OprocentowanieZa1Dzien = n("OprocentowanieZa1Dzien");
        nieujemna("OprocentowanieZa1DzienPoTerminie", u.OprocentowanieZa1DzienPoTerminie);
        nieujemna("StalaOplataProcent", u.StalaOplataProcent);
        nieujemna("StalaOplataKwota", u.StalaOplataKwota);
        u.ZawszeDoliczajStaleOplaty = wlaczone("ZawszeDoliczajStaleOplaty");
        // Only a positive count replaces the default.
        if (const auto v = n("DodatkoweDniDoPrzeterminowania"); v > 0) {
            u.DodatkoweDniDoPrzeterminowania = static_cast<int>(v);
        }
        u.Zaokraglanie = wlaczone("Zaokraglanie");
        u.Bez1Dnia = wlaczone("Bez1Dnia");
        u.Przedluzenie2x = !wylaczone("Przedluzenie2x");
        u.PokazujNiedzieleWDatach = wlaczone("PokazujNiedzieleWDatach");
        u.PokazujGodzine = wlaczone("PokazujGodzine");
        u.WydrukPotwierdzeniaOdbioru = kopie("WydrukPotwierdzeniaOdbioru");
        u.WydrukPotwierdzeniaPrzedluzenia = kopie("WydrukPotwierdzeniaPrzedluzenia");
        u.WydrukPotwierdzeniaOdroczenia = kopie("WydrukPotwierdzeniaOdroczenia");
        u.WydrukPotwierdzeniaSprzedazy = kopie("WydrukPotwierdzeniaSprzedazy");
        u.WydrukNIPu = wlaczone("WydrukNIPu");
        u.BlokowanieUmow = !wylaczone("BlokowanieUmow");
        u.BlokowanieUmowPrzechowaniaPoTerminie = !wylaczone("BlokowanieUmowPrzechowaniaPoTerminie");
        u.CofniecieWystawyAukcji = wlaczone("CofniecieWystawyAukcji");
        u.PlatnoscKarta = wlaczone("PlatnoscKarta");
        u.NowaUmowaPrzedmiotUzywany = !wylaczone("NowaUmowaPrzedmiotUzywany");
        u.PrzewijanieBezCTRL = wlaczone("PrzewijanieBezCTRL");
        u.LogowanieKasjerow = !wylaczone("LogowanieKasjerow");
        // Only a number above 1 replaces the default first contract number.
        if (const auto v = n("NumerPierwszejUmowy"); v > 1) {
            u.NumerPierwszejUmowy = static_cast<int>(v);
        }
        u.DoliczPCC = wlaczone("DoliczPCC");
        u.IloscDniWDatach = static_cast<int>(n("IloscDniWDatach"));
        nieujemna("RabatKoncowyProcent", u.RabatKoncowyProcent);
        nieujemna("RabatKoncowyKwota", u.RabatKoncowyKwota);
        nieujemna("MinimalneOprocentowanie", u.MinimalneOprocentowanie);
        nieujemna("MaksymalneOprocentowanie", u.MaksymalneOprocentowanie);
        u.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(n("RodzajPrzedmiotu"));
        u.DataOdbioru = DataPrzedluzeniaZBazy(n("DataOdbioru"));
        u.DataPrzedluzenia = DataPrzedluzeniaZBazy(n("DataPrzedluzenia"));
        u.TypUmowy = TypUmowyZBazy(n("TypUmowy"));
        u.OprocentowaniePodobnaUmowa = OprocentowaniePodobnaUmowaZBazy(n("OprocentowaniePodobnaUmowa"));
        u.WydrukDanychKlienta = WydrukDanychKlientaZBazy(n("WydrukDanychKlienta"));
    });
    return ok ? 1 : 0;
}

// Works inside the caller's query and operation and opens no frame of its own; the outputs are
// reset first.
bool WczytajUstawieniaFaktur(TZapytanie& q, TUstawieniaFaktur& f) {
    f = TUstawieniaFaktur{};
    Zapytaj(q, {"SELECT", "FakturaNumeracjaRodzaj,", "FakturaSymbolRodzaj,", "FakturaSymbol,",
                "FakturaNumerVAT,", "FakturaNumerVATMarza,", "FakturaNumerKontaBankowego,", "FakturaWystawil",
                "FROM Stale", "LIMIT 1"});
    q.Otworz();
    if (q.Eof()) {
        return false;
    }
    f.NumeracjaRodzaj = NumeracjaRodzajZBazy(q.Pole("FakturaNumeracjaRodzaj").JakoInt());
    f.SymbolRodzaj = SymbolRodzajZBazy(q.Pole("FakturaSymbolRodzaj").JakoInt());
    // Invoice numbers replace the defaults only when above 1; the same holds on the next line.
    if (const auto v = q.Pole("FakturaNumerVAT").JakoInt(); v > 1) {
        f.FakturaNumerVAT = v;
    }
    if (const auto v = q.Pole("FakturaNumerVATMarza").JakoInt(); v > 1) {
        f.FakturaNumerVATMarza = v;
    }
    // A NULL or blank column keeps the default text.
    UstawTekst(q, "FakturaSymbol", f.Symbol);
    UstawTekst(q, "FakturaNumerKontaBankowego", f.NumerKontaBankowego);
    UstawTekst(q, "FakturaWystawil", f.Wystawil);

    Zapytaj(q, {"SELECT",
                "(SELECT COUNT(1) FROM Faktury WHERE (TypFaktury=:par_TypFaktury_VAT)) AS IloscFakturVAT,",
                "(SELECT COUNT(1) FROM Faktury WHERE (TypFaktury=:par_TypFaktury_VATMarza)) AS "
                "IloscFakturVATMarza"});
    // The parameters are bound after Zapytaj, which begins with q.Wyczysc().
    q.Ustaw(":par_TypFaktury_VAT", TypFakturyDoBazy(TTypFaktury::VAT));
    q.Ustaw(":par_TypFaktury_VATMarza", TypFakturyDoBazy(TTypFaktury::VATMarza));
    q.Otworz();
    if (q.Eof()) {
        return false;
    }
    // Each count is read as text and parsed through TPole again; a count with no value or below
    // zero fails the whole read.
    const auto vat = TPole(q.Pole("IloscFakturVAT").JakoTekst()).JakoLiczba();
    const auto marza = TPole(q.Pole("IloscFakturVATMarza").JakoTekst()).JakoLiczba();
    if (!vat || *vat < 0 || !marza || *marza < 0) {
        return false;
    }
    f.IloscFakturVAT = *vat;
    f.IloscFakturVATMarza = *marza;
    // The query is cleared only on the success path.
    q.Wyczysc();
    return true;
}

int WczytajUstawieniaFaktur(TBaza& baza, TUstawieniaFaktur& f, std::string& komunikat) {
    f = TUstawieniaFaktur{};
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        // With no store this answers 1, with the defaults set above.
        return 1;
    }
    const bool ok =
        Laduj(baza, "TKredanaMainForm.WczytajUstawieniaFaktur 1", false, komunikat, [&](TZapytanie& q) {
            // A false answer becomes TNiepowodzenie, the same signal the other callbacks raise on
            // a missing row.
            if (!WczytajUstawieniaFaktur(q, f)) {
                throw TNiepowodzenie{};
            }
        });
    return ok ? 1 : 0;
}

// --- PCC, NIP, scrolling -----------------------------------------------------

bool WczytajNIP(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::string& NIP,
                std::string& komunikat) {
    NIP.clear();
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    return Laduj(baza, "TKredanaMainForm.WczytajNIP 1", true, komunikat, [&](TZapytanie& q) {
        // Called only to require a point number, and its value is discarded; the NIP comes from
        // the configuration, not from the store.
        NumerPunktu(q);
        NIP = konfiguracja.FirmaNIP;
    });
}

bool WczytajFirmaPCC(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, TFirmaPCC& f,
                     std::string& komunikat) {
    f = TFirmaPCC{};
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    // The NIP is read in its own operation first; if that fails, this returns false with that
    // operation's message.
    if (!WczytajNIP(baza, konfiguracja, f.NIP, komunikat)) {
        return false;
    }
    return Laduj(baza, "TKredanaMainForm.WczytajFirmaPCC 1", true, komunikat, [&](TZapytanie& q) {
        Zapytaj(q, {"SELECT",
                    "RodzajFirmy,",
                    "ImieINazwisko_NazwaPelna,",
                    "DataUrodzenia_REGON,",
                    "ImieOjcaMatki_NazwaSkrocona,",
                    "Kraj,",
                    "Wojewodztwo,",
                    "Powiat,",
                    "Gmina,",
                    "Ulica,",
                    "NRDomu,",
                    "NRLokalu,",
                    "Miasto,",
                    "Kod,",
                    "Poczta,",
                    "US,",
                    "NazwiskoOsobyReprezentujacej,",
                    "ImieOsobyReprezentujacej",
                    "FROM FirmaPCC",
                    "LIMIT 1"});
        q.Otworz();
        // With no FirmaPCC row the callback returns normally, so the load succeeds with Znaleziono
        // false and only the NIP filled.
        if (q.Eof()) {
            return;
        }
        // Znaleziono is set only after a row has been found.
        f.RodzajFirmy = RodzajFirmyZBazy(q.Pole("RodzajFirmy").JakoInt());
        f.Znaleziono = true;
        UstawTekst(q, "ImieINazwisko_NazwaPelna", f.ImieINazwisko_NazwaPelna);
        UstawTekst(q, "DataUrodzenia_REGON", f.DataUrodzenia_REGON);
        UstawTekst(q, "ImieOjcaMatki_NazwaSkrocona", f.ImieOjcaMatki_NazwaSkrocona);
        UstawTekst(q, "Kraj", f.Kraj);
        UstawTekst(q, "Wojewodztwo", f.Wojewodztwo);
        UstawTekst(q, "Powiat", f.Powiat);
        UstawTekst(q, "Gmina", f.Gmina);
        UstawTekst(q, "Ulica", f.Ulica);
        UstawTekst(q, "NRDomu", f.NRDomu);
        UstawTekst(q, "NRLokalu", f.NRLokalu);
        UstawTekst(q, "Miasto", f.Miasto);
        UstawTekst(q, "Kod", f.Kod);
        UstawTekst(q, "Poczta", f.Poczta);
        UstawTekst(q, "US", f.US);
        UstawTekst(q, "NazwiskoOsobyReprezentujacej", f.NazwiskoOsobyReprezentujacej);
        UstawTekst(q, "ImieOsobyReprezentujacej", f.ImieOsobyReprezentujacej);
    });
}

int WczytajPrzewijanieBezCTRL(TBaza& baza, bool& PrzewijanieBezCTRL, std::string& komunikat) {
    PrzewijanieBezCTRL = false;
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        // With no store this answers 1 and leaves the flag false.
        return 1;
    }
    const bool ok =
        Laduj(baza, "TKredanaMainForm.WczytajPrzewijanieBezCTRL 1", false, komunikat, [&](TZapytanie& q) {
            Zapytaj(q, {"SELECT", "PrzewijanieBezCTRL", "FROM Stale", "LIMIT 1"});
            OtworzStale(q);
            // Only a stored 1 enables scrolling without CTRL.
            PrzewijanieBezCTRL = q.Pole("PrzewijanieBezCTRL").JakoInt() == 1;
        });
    return ok ? 1 : 0;
}

} // namespace kredana
