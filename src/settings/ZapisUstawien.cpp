/*
 * Loads the stored state the settings window starts from and saves what the window checked.
 * WczytajStanUstawien reads the shared row, then in one read operation counts contracts and asks
 * whether a main password exists. ZapiszUstawienia computes any new password hash first, then in
 * one write operation recounts contracts, updates the constants row, optionally replaces SET4 and
 * writes the workstation file. On success the caller's record is updated; if the file was written
 * but the operation failed, the previous file is written back.
 */
#include "settings/ZapisUstawien.h"
#include "core/TabelaStalych.h"

#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaUstawien.h"
#include "core/UstawienieBazy.h"
#include "core/ZapiszBlad.h"

#include <optional>
#include <stdexcept>

namespace kredana {

namespace {

// Clears the query before and after, so the caller's next statement starts empty. A missing row or
// a non-numeric count throws, failing the operation with the read-error message.
std::int64_t PoliczUmowy(TZapytanie& q) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Umowy");
    q.Otworz();
    const auto ilosc = q.Pole("Ilosc").JakoLiczba();
    if (q.Eof() || !ilosc) {
        throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
    }
    q.Wyczysc();
    return *ilosc;
}

// With zNumerem false, the first contract number is not copied into the row.
void ZapiszStale(TZapytanie& q, const TUstawienia& s, bool zNumerem) {
    TWierszStalych w;
    w.MinimalnaOplata = s.MinimalnaOplata;
    w.MinimalnaIloscDni = s.MinimalnaIloscDni;
    w.OprocentowanieZa1Dzien = s.OprocentowanieZa1Dzien;
    w.OprocentowanieZa1DzienPoTerminie = s.OprocentowanieZa1DzienPoTerminie;
    w.StalaOplataProcent = s.StalaOplataProcent;
    w.StalaOplataKwota = s.StalaOplataKwota;
    w.ZawszeDoliczajStaleOplaty = s.ZawszeDoliczajStaleOplaty;
    w.DodatkoweDniDoPrzeterminowania = s.DodatkoweDniDoPrzeterminowania;
    w.Zaokraglanie = s.Zaokraglanie;
    w.Bez1Dnia = s.Bez1Dnia;
    w.Przedluzenie2x = s.Przedluzenie2x;
    w.PokazujNiedzieleWDatach = s.PokazujNiedzieleWDatach;
    w.PokazujGodzine = s.PokazujGodzine;
    w.WydrukPotwierdzeniaOdbioru = s.WydrukPotwierdzeniaOdbioru;
    w.WydrukPotwierdzeniaPrzedluzenia = s.WydrukPotwierdzeniaPrzedluzenia;
    w.WydrukPotwierdzeniaOdroczenia = s.WydrukPotwierdzeniaOdroczenia;
    w.WydrukPotwierdzeniaSprzedazy = s.WydrukPotwierdzeniaSprzedazy;
    w.WydrukNIPu = s.WydrukNIPu;
    w.BlokowanieUmow = s.BlokowanieUmow;
    w.BlokowanieUmowPrzechowaniaPoTerminie = s.BlokowanieUmowPrzechowaniaPoTerminie;
    w.CofniecieWystawyAukcji = s.CofniecieWystawyAukcji;
    w.PlatnoscKarta = s.PlatnoscKarta;
    w.NowaUmowaPrzedmiotUzywany = s.NowaUmowaPrzedmiotUzywany;
    w.PrzewijanieBezCTRL = s.PrzewijanieBezCTRL;
    w.LogowanieKasjerow = s.LogowanieKasjerow;
    if (zNumerem) {
        w.NumerPierwszejUmowy = s.NumerPierwszejUmowy;
    }
    w.DoliczPCC = s.DoliczPCC;
    w.IloscDniWDatach = s.IloscDniWDatach;
    w.RabatKoncowyProcent = s.RabatKoncowyProcent;
    w.RabatKoncowyKwota = s.RabatKoncowyKwota;
    w.MinimalneOprocentowanie = s.MinimalneOprocentowanie;
    w.MaksymalneOprocentowanie = s.MaksymalneOprocentowanie;
    w.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(s.RodzajPrzedmiotu);
    w.DataOdbioru = KodDoBazy(s.DataOdbioru);
    w.DataPrzedluzenia = KodDoBazy(s.DataPrzedluzenia);
    w.TypUmowy = TypUmowyDoBazy(s.TypUmowy);
    w.OprocentowaniePodobnaUmowa = KodDoBazy(s.OprocentowaniePodobnaUmowa);
    // The client-data flag is stored as 2 for the right side and 1 for the left.
    w.WydrukDanychKlienta = s.WydrukDanychKlienta ? 2 : 1;
    // Any count of changed rows other than exactly one throws, which fails the surrounding
    // operation.
    if (ZmienStale(q, w) != 1) {
        throw std::runtime_error("Stale: nie zmieniono dokładnie jednego wiersza");
    }
    q.Wyczysc();
}

} // namespace

int WczytajStanUstawien(TBaza& baza, TStanUstawien& stan, std::string_view funkcja, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // A result other than 1 returns -1, with komunikat set by WczytajUstawienia.
    if (WczytajUstawienia(baza, stan.Stale, komunikat) != 1) {
        return -1;
    }
    return WykonajOperacje(baza, funkcja, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        stan.IloscUmow = PoliczUmowy(q);
        const auto haslo = OdczytajCzyHasloGlowne(q);
        if (!haslo) {
            // An unknown password state throws a TNiepowodzenie built with no arguments.
            throw TNiepowodzenie{};
        }
        stan.HasloGlowne = *haslo;
    });
}

int ZapiszUstawienia(TBaza& baza, const TUstawieniaOkna& o, const TZapisUstawien& z,
                     TUstawieniaLokalne& lokalne, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // Kept so the workstation file can be written back if the database part fails after the file
    // was saved.
    const TUstawieniaLokalne poprzednie = lokalne;
    TUstawieniaLokalne nowe = lokalne;
    UstawPolaLokalne(nowe, o, z);
    bool plikZapisany = false;
    // The hash takes its time: it is made before the transaction holds the file.
    std::optional<std::string> set4;
    try {
        if (!o.NoweHaslo.empty()) {
            set4 = ZapisHasla(o.NoweHaslo);
        } else if (o.UsunHaslo) {
            // Removal stores the hash of an empty text.
            set4 = ZapisHasla("");
        }
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), "", "TUstawieniaForm.Zapisz 2");
        komunikat = kKomunikatNieMoznaZmienic;
        return -1;
    }
    const int wynik = WykonajOperacje(baza, "TUstawieniaForm.Zapisz 1", TRodzajOperacji::Zapis, komunikat,
                                      [&](TZapytanie& q, std::string_view& funkcja) {
                                          // The count taken inside the transaction, not the
                                          // window's flag, decides whether the first contract
                                          // number is written.
                                          const bool bezUmow = PoliczUmowy(q) == 0;
                                          // Errors after this point are reported under the second
                                          // operation name.
                                          funkcja = "TUstawieniaForm.Zapisz 2";
                                          ZapiszStale(q, z.Stale, bezUmow);
                                          if (set4) {
                                              ZmienUstawienia(q, {.SET4 = *set4});
                                          }
                                          std::string opis;
                                          // The file is written last inside the operation. A
                                          // failure throws with the file name and the description.
                                          if (!ZapiszUstawieniaLokalne(nowe, &opis)) {
                                              throw std::runtime_error("Kredana.dat: " + opis);
                                          }
                                          plikZapisany = true;
                                      });
    if (wynik == 0) {
        UstawPolaLokalne(lokalne, o, z);
    } else if (plikZapisany) {
        ZapiszUstawieniaLokalne(poprzednie);
    }
    return wynik;
}

} // namespace kredana
