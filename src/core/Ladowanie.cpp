#include "core/Ladowanie.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/StartBazy.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/ZapiszBlad.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include <sys/mman.h>

namespace kredana {

// --- resets ----------------------------------------------------------------

void TDaneProgramu::WyczyscListyKlientow(int rodzaj) {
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
    if (DaneKalkulatora.Aktywne) {
        DaneKalkulatora = TDaneKalkulatora{};
    }
}

namespace {

// A failure reported without an exception: the message, and a rollback where
// the loader's callers expect one.
struct TNiepowodzenie {};

// The frame of every loader: the shared query closed and cleared before and
// after, an exception logged under the tag, the message set, false returned.
bool Laduj(TBaza& baza, std::string_view tag, bool wycofaj, std::string& komunikat,
           const std::function<void(TZapytanie&)>& odczyt) {
    komunikat.clear();
    TZapytanie& q = baza.Zapytanie;
    bool wynik = true;
    try {
        odczyt(q);
    } catch (const TNiepowodzenie&) {
        wynik = false;
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), q.Tekst(), tag);
        wynik = false;
    }
    if (!wynik) {
        if (wycofaj) {
            baza.Polaczenie.Wycofaj();
        }
        komunikat = kKomunikatBladOdczytu;
    }
    q.Wyczysc();
    return wynik;
}

void Zapytaj(TZapytanie& q, std::initializer_list<std::string_view> linie) {
    q.Wyczysc();
    for (std::string_view l : linie) {
        q.Dodaj(l);
    }
}

// The columns named ...ANSI hold the code-page bytes themselves. Most of
// them are plain ASCII, which reads the same in UTF-8: the client list holds
// tens of thousands of rows, so such a text is kept as read.
std::string TekstANSI(std::string_view bajty) {
    if (std::all_of(bajty.begin(), bajty.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(bajty);
    }
    return ZCP1250(bajty);
}

std::string TekstANSI(const TZapytanie& q, std::string_view kolumna) {
    return TekstANSI(q.TekstPola(q.NumerPola(kolumna)));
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

// The point number of MAINSQLSETTINGS.SET5; a missing row or a value that is
// no whole number is a failure.
int NumerPunktu(TZapytanie& q) {
    Zapytaj(q, {"SELECT", "SET5", "FROM MAINSQLSETTINGS", "LIMIT 1"});
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{};
    }
    const auto numer = TPole(std::string(Przytnij(OdkodujZBazy(q.Pole("SET5").JakoTekst())))).JakoLiczba();
    if (!numer || *numer < INT32_MIN || *numer > INT32_MAX) {
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
    return static_cast<int>(*numer);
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
    const auto od = (reinterpret_cast<std::uintptr_t>(poczatek) + kWielkaStrona - 1) & ~(kWielkaStrona - 1);
    const auto doo = (reinterpret_cast<std::uintptr_t>(poczatek) + rozmiar) & ~(kWielkaStrona - 1);
    if (doo > od) {
        madvise(reinterpret_cast<void*>(od), doo - od, MADV_HUGEPAGE);
    }
}

std::optional<std::int64_t> Liczba(const TZapytanie& q, std::string_view kolumna) {
    return q.Pole(kolumna).JakoLiczba();
}

} // namespace

// --- clients -----------------------------------------------------------------

const std::vector<std::string>& KolumnyKlienta() {
    static const std::vector<std::string> kolumny = {"ID_Klienta,",
                                                     "NazwiskoANSI,",
                                                     "ImieANSI,",
                                                     "UlicaANSI,",
                                                     "MiastoANSI,",
                                                     "NrDowoduANSI,",
                                                     "NrDowodu2,",
                                                     "PESELANSI,",
                                                     "PESEL2,",
                                                     "NIPANSI,",
                                                     "NIP2,",
                                                     "InnyDokumentANSI,",
                                                     "TelefonANSI,",
                                                     "UpowaznionyANSI,",
                                                     "OprocentowanieZa1Dzien,",
                                                     "Komentarz,",
                                                     "KomentarzOpisANSI,",
                                                     "NieZawieracUmow,",
                                                     "Nazwisko00,",
                                                     "Imie00,",
                                                     "Ulica00,",
                                                     "Miasto00"};
    return kolumny;
}

namespace {

// The numbers of the client columns in the open query, looked up once for
// all its rows instead of by name for every field of every row.
struct TNumeryKolumnKlienta {
    explicit TNumeryKolumnKlienta(const TZapytanie& q)
        : ID_Klienta(q.NumerPola("ID_Klienta")), NazwiskoANSI(q.NumerPola("NazwiskoANSI")),
          ImieANSI(q.NumerPola("ImieANSI")), UlicaANSI(q.NumerPola("UlicaANSI")),
          MiastoANSI(q.NumerPola("MiastoANSI")), NrDowoduANSI(q.NumerPola("NrDowoduANSI")),
          NrDowodu2(q.NumerPola("NrDowodu2")), PESELANSI(q.NumerPola("PESELANSI")),
          PESEL2(q.NumerPola("PESEL2")), NIPANSI(q.NumerPola("NIPANSI")), NIP2(q.NumerPola("NIP2")),
          InnyDokumentANSI(q.NumerPola("InnyDokumentANSI")), TelefonANSI(q.NumerPola("TelefonANSI")),
          UpowaznionyANSI(q.NumerPola("UpowaznionyANSI")),
          OprocentowanieZa1Dzien(q.NumerPola("OprocentowanieZa1Dzien")), Komentarz(q.NumerPola("Komentarz")),
          KomentarzOpisANSI(q.NumerPola("KomentarzOpisANSI")),
          NieZawieracUmow(q.NumerPola("NieZawieracUmow")), Nazwisko00(q.NumerPola("Nazwisko00")),
          Imie00(q.NumerPola("Imie00")), Ulica00(q.NumerPola("Ulica00")), Miasto00(q.NumerPola("Miasto00")) {}
    int ID_Klienta, NazwiskoANSI, ImieANSI, UlicaANSI, MiastoANSI, NrDowoduANSI, NrDowodu2, PESELANSI, PESEL2,
        NIPANSI, NIP2, InnyDokumentANSI, TelefonANSI, UpowaznionyANSI, OprocentowanieZa1Dzien, Komentarz,
        KomentarzOpisANSI, NieZawieracUmow, Nazwisko00, Imie00, Ulica00, Miasto00;
};

// Fills a record in place: the list's records are large, and building one
// aside and moving it in doubles the memory traffic of the load.
void WypelnijKlienta(const TZapytanie& q, const TNumeryKolumnKlienta& n, TKlient& k) {
    k.ID_Klienta = static_cast<std::int32_t>(q.Pole(n.ID_Klienta).JakoInt());
    k.Nazwisko = k.NazwiskoSiatka = TekstANSI(q.TekstPola(n.NazwiskoANSI));
    k.Nazwisko00 = q.TekstPola(n.Nazwisko00);
    k.Imie = k.ImieSiatka = TekstANSI(q.TekstPola(n.ImieANSI));
    k.Imie00 = q.TekstPola(n.Imie00);
    k.Ulica = k.UlicaSiatka = TekstANSI(q.TekstPola(n.UlicaANSI));
    k.Ulica00 = q.TekstPola(n.Ulica00);
    k.Miasto = k.MiastoSiatka = TekstANSI(q.TekstPola(n.MiastoANSI));
    k.Miasto00 = q.TekstPola(n.Miasto00);
    k.NrDowodu = k.NrDowoduSiatka = TekstANSI(q.TekstPola(n.NrDowoduANSI));
    k.NrDowodu2 = std::max<std::int64_t>(q.Pole(n.NrDowodu2).JakoInt(), 0);
    k.PESEL = k.PESELSiatka = TekstANSI(q.TekstPola(n.PESELANSI));
    k.PESEL2 = std::max<std::int64_t>(q.Pole(n.PESEL2).JakoInt(), 0);
    k.NIP = k.NIPSiatka = TekstANSI(q.TekstPola(n.NIPANSI));
    k.NIP2 = std::max<std::int64_t>(q.Pole(n.NIP2).JakoInt(), 0);
    k.InnyDokument = k.InnyDokumentSiatka = TekstANSI(q.TekstPola(n.InnyDokumentANSI));
    k.Telefon = k.TelefonSiatka = TekstANSI(q.TekstPola(n.TelefonANSI));
    k.Upowazniony = k.UpowaznionySiatka = TekstANSI(q.TekstPola(n.UpowaznionyANSI));
    const TKwota stawka = q.Pole(n.OprocentowanieZa1Dzien).JakoInt();
    k.OprocentowanieZa1Dzien = stawka >= 0 ? stawka : -1;
    if (k.OprocentowanieZa1Dzien >= 0) {
        k.OprocentowanieZa1DzienTekst = FormatujProcent(k.OprocentowanieZa1Dzien);
    }
    k.Komentarz = q.Pole(n.Komentarz).JakoInt() == 1;
    k.KomentarzOpis = k.KomentarzOpisSiatka = TekstANSI(q.TekstPola(n.KomentarzOpisANSI));
    k.NieZawieracUmow = q.Pole(n.NieZawieracUmow).JakoInt() == 1;
}

} // namespace

TKlient KlientZZapytania(const TZapytanie& q) {
    TKlient k;
    WypelnijKlienta(q, TNumeryKolumnKlienta(q), k);
    return k;
}

bool WczytajKlientow(TBaza& baza, TDaneProgramu& dane, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    dane.WyczyscListyKlientow(1);
    return Laduj(baza, "TKredanaMainForm.WczytajKlientow 1", true, komunikat, [&](TZapytanie& q) {
        // A branch holds tens of thousands of clients: the list is sized once
        // instead of growing (and moving every record) row by row.
        Zapytaj(q, {"SELECT", "COUNT(1) AS Ilosc", "FROM Klienci"});
        q.Otworz();
        if (!q.Eof()) {
            dane.ListaKlientow.reserve(
                static_cast<std::size_t>(std::max<std::int64_t>(q.Pole("Ilosc").JakoInt(), 0)));
            ProsOWielkieStrony(dane.ListaKlientow.data(), dane.ListaKlientow.capacity() * sizeof(TKlient));
        }
        q.Wyczysc();
        q.Dodaj("SELECT");
        for (const auto& kolumna : KolumnyKlienta()) {
            q.Dodaj(kolumna);
        }
        q.Dodaj("FROM Klienci").Dodaj("ORDER BY Nazwisko00 ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC");
        q.Otworz();
        const TNumeryKolumnKlienta numery(q);
        for (; !q.Eof(); q.Nastepny()) {
            WypelnijKlienta(q, numery, dane.ListaKlientow.emplace_back());
        }
    });
}

bool WczytajNazwiskaImiona(TBaza& baza, TDaneProgramu& dane, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    dane.WyczyscListyKlientow(2);
    return Laduj(baza, "TKredanaMainForm.WczytajNazwiskaImiona 1", true, komunikat, [&](TZapytanie& q) {
        // The distinct applies to the pair: two spellings of one key give two entries.
        Zapytaj(q,
                {"SELECT", "DISTINCT(Nazwisko00) AS DISTINCT_Nazwisko00,", "NazwiskoANSI", "FROM Klienci"});
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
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

bool WczytajMiasta(TBaza& baza, TDaneProgramu& dane, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    dane.WyczyscListyKlientow(3);
    return Laduj(baza, "TKredanaMainForm.WczytajMiasta 1", true, komunikat, [&](TZapytanie& q) {
        const int numer = NumerPunktu(q);
        if (const TPunkt* punkt = dane.KonfiguracjaPunktu.Punkt(numer)) {
            dane.DomyslneMiasto = punkt->DomyslneMiasto;
        }
        const std::string kluczDomyslnego = KluczSortowania(dane.DomyslneMiasto);
        bool jestDomyslne = false;
        Zapytaj(q, {"SELECT", "DISTINCT(Miasto00) AS DISTINCT_Miasto00,", "MiastoANSI", "FROM Klienci"});
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            const std::string miasto(Przytnij(TekstANSI(q, "MiastoANSI")));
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
    ZaawansowaneOprocentowanie = false;
    AutoZaawansowaneOprocentowanie = false;
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    dane.WyczyscOprocentowanie();
    return Laduj(
        baza, "TKredanaMainForm.WczytajOprocentowanieProcent 1", false, komunikat, [&](TZapytanie& q) {
            Zapytaj(q, {"SELECT", "ZaawansowaneOprocentowanie,", "AutoZaawansowaneOprocentowanie",
                        "FROM Stale", "LIMIT 1"});
            OtworzStale(q);
            ZaawansowaneOprocentowanie = Liczba(q, "ZaawansowaneOprocentowanie") == 1;
            AutoZaawansowaneOprocentowanie = Liczba(q, "AutoZaawansowaneOprocentowanie") == 1;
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
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                TOprocentowanieProcent k;
                k.Lp_KwotaUmowy = static_cast<std::int32_t>(q.Pole("Lp_KwotaUmowy").JakoInt());
                k.Lp_IloscDni = static_cast<std::int32_t>(q.Pole("Lp_IloscDni").JakoInt());
                k.IloscDniOD = static_cast<std::int32_t>(q.Pole("IloscDniOD").JakoInt());
                k.IloscDniDO = static_cast<std::int32_t>(q.Pole("IloscDniDO").JakoInt());
                k.KwotaUmowyOD = q.Pole("KwotaUmowyOD").JakoInt();
                k.KwotaUmowyDO = q.Pole("KwotaUmowyDO").JakoInt();
                k.Oprocentowanie = q.Pole("Oprocentowanie").JakoInt();
                k.OprocentowanieTekst = OprocentowanieTekst(k.Oprocentowanie);
                dane.ListaOprocentowania.push_back(std::move(k));
            }
        });
}

// --- settings ----------------------------------------------------------------

int WczytajUstawienia(TBaza& baza, TUstawienia& u, std::string& komunikat) {
    u = TUstawienia{};
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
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
        auto wlaczone = [&](std::string_view kolumna) { return n(kolumna) == 1; };
        auto wylaczone = [&](std::string_view kolumna) { return n(kolumna) == 0; };
        auto kopie = [&](std::string_view kolumna) {
            const auto v = n(kolumna);
            return v == 1 || v == 2 ? static_cast<int>(v) : 0;
        };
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

int WczytajUstawieniaFaktur(TBaza& baza, TUstawieniaFaktur& f, std::string& komunikat) {
    f = TUstawieniaFaktur{};
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return 1;
    }
    const bool ok =
        Laduj(baza, "TKredanaMainForm.WczytajUstawieniaFaktur 1", false, komunikat, [&](TZapytanie& q) {
            Zapytaj(q, {"SELECT", "FakturaNumeracjaRodzaj,", "FakturaSymbolRodzaj,", "FakturaSymbol,",
                        "FakturaNumerVAT,", "FakturaNumerVATMarza,", "FakturaNumerKontaBankowego,",
                        "FakturaWystawil", "FROM Stale", "LIMIT 1"});
            OtworzStale(q);
            f.NumeracjaRodzaj = NumeracjaRodzajZBazy(q.Pole("FakturaNumeracjaRodzaj").JakoInt());
            f.SymbolRodzaj = SymbolRodzajZBazy(q.Pole("FakturaSymbolRodzaj").JakoInt());
            if (const auto v = q.Pole("FakturaNumerVAT").JakoInt(); v > 1) {
                f.PierwszyNumerVAT = static_cast<int>(v);
            }
            if (const auto v = q.Pole("FakturaNumerVATMarza").JakoInt(); v > 1) {
                f.PierwszyNumerVATMarza = static_cast<int>(v);
            }
            UstawTekst(q, "FakturaSymbol", f.Symbol);
            UstawTekst(q, "FakturaNumerKontaBankowego", f.NumerKontaBankowego);
            UstawTekst(q, "FakturaWystawil", f.Wystawil);

            Zapytaj(
                q,
                {"SELECT",
                 "(SELECT COUNT(1) FROM Faktury WHERE (TypFaktury=:par_TypFaktury_VAT)) AS IloscFakturVAT,",
                 "(SELECT COUNT(1) FROM Faktury WHERE (TypFaktury=:par_TypFaktury_VATMarza)) AS "
                 "IloscFakturVATMarza"});
            q.Ustaw(":par_TypFaktury_VAT", TypFakturyDoBazy(TTypFaktury::VAT));
            q.Ustaw(":par_TypFaktury_VATMarza", TypFakturyDoBazy(TTypFaktury::VATMarza));
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            auto ilosc = [&](std::string_view kolumna, int& wyjscie) {
                const auto v = TPole(q.Pole(kolumna).JakoTekst()).JakoLiczba();
                if (!v || *v < 0 || *v > INT32_MAX) {
                    throw TNiepowodzenie{};
                }
                if (*v > 0) {
                    wyjscie = static_cast<int>(*v);
                }
            };
            ilosc("IloscFakturVAT", f.IloscFakturVAT);
            ilosc("IloscFakturVATMarza", f.IloscFakturVATMarza);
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
        if (q.Eof()) {
            return;
        }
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
        return 1;
    }
    const bool ok =
        Laduj(baza, "TKredanaMainForm.WczytajPrzewijanieBezCTRL 1", false, komunikat, [&](TZapytanie& q) {
            Zapytaj(q, {"SELECT", "PrzewijanieBezCTRL", "FROM Stale", "LIMIT 1"});
            OtworzStale(q);
            PrzewijanieBezCTRL = q.Pole("PrzewijanieBezCTRL").JakoInt() == 1;
        });
    return ok ? 1 : 0;
}

} // namespace kredana
