#include "settings/ZapisUstawien.h"

#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/UstawienieBazy.h"
#include "core/ZapiszBlad.h"

#include <optional>
#include <stdexcept>

namespace kredana {

namespace {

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

// One line per column, "Kolumna=:par_Kolumna,", the last without a comma.
void UstawKolumne(TZapytanie& q, std::string_view kolumna, std::int64_t wartosc, bool ostatnia = false) {
    std::string linia(kolumna);
    linia.append("=:par_").append(kolumna);
    if (!ostatnia) {
        linia.push_back(',');
    }
    q.Dodaj(linia);
    q.Ustaw(std::string(":par_").append(kolumna), wartosc);
}

void ZapiszStale(TZapytanie& q, const TUstawienia& s, bool zNumerem) {
    const auto b = [](bool wartosc) -> std::int64_t { return wartosc ? 1 : 0; };
    q.Dodaj("UPDATE Stale SET");
    UstawKolumne(q, "MinimalnaOplata", s.MinimalnaOplata);
    UstawKolumne(q, "MinimalnaIloscDni", s.MinimalnaIloscDni);
    UstawKolumne(q, "OprocentowanieZa1Dzien", s.OprocentowanieZa1Dzien);
    UstawKolumne(q, "OprocentowanieZa1DzienPoTerminie", s.OprocentowanieZa1DzienPoTerminie);
    UstawKolumne(q, "StalaOplataProcent", s.StalaOplataProcent);
    UstawKolumne(q, "StalaOplataKwota", s.StalaOplataKwota);
    UstawKolumne(q, "ZawszeDoliczajStaleOplaty", b(s.ZawszeDoliczajStaleOplaty));
    UstawKolumne(q, "DodatkoweDniDoPrzeterminowania", s.DodatkoweDniDoPrzeterminowania);
    UstawKolumne(q, "Zaokraglanie", b(s.Zaokraglanie));
    UstawKolumne(q, "Bez1Dnia", b(s.Bez1Dnia));
    UstawKolumne(q, "Przedluzenie2x", b(s.Przedluzenie2x));
    UstawKolumne(q, "PokazujNiedzieleWDatach", b(s.PokazujNiedzieleWDatach));
    UstawKolumne(q, "PokazujGodzine", b(s.PokazujGodzine));
    UstawKolumne(q, "WydrukPotwierdzeniaOdbioru", s.WydrukPotwierdzeniaOdbioru);
    UstawKolumne(q, "WydrukPotwierdzeniaPrzedluzenia", s.WydrukPotwierdzeniaPrzedluzenia);
    UstawKolumne(q, "WydrukPotwierdzeniaOdroczenia", s.WydrukPotwierdzeniaOdroczenia);
    UstawKolumne(q, "WydrukPotwierdzeniaSprzedazy", s.WydrukPotwierdzeniaSprzedazy);
    UstawKolumne(q, "WydrukNIPu", b(s.WydrukNIPu));
    UstawKolumne(q, "BlokowanieUmow", b(s.BlokowanieUmow));
    UstawKolumne(q, "BlokowanieUmowPrzechowaniaPoTerminie", b(s.BlokowanieUmowPrzechowaniaPoTerminie));
    UstawKolumne(q, "CofniecieWystawyAukcji", b(s.CofniecieWystawyAukcji));
    UstawKolumne(q, "PlatnoscKarta", b(s.PlatnoscKarta));
    UstawKolumne(q, "NowaUmowaPrzedmiotUzywany", b(s.NowaUmowaPrzedmiotUzywany));
    UstawKolumne(q, "PrzewijanieBezCTRL", b(s.PrzewijanieBezCTRL));
    UstawKolumne(q, "LogowanieKasjerow", b(s.LogowanieKasjerow));
    if (zNumerem) {
        UstawKolumne(q, "NumerPierwszejUmowy", s.NumerPierwszejUmowy);
    }
    UstawKolumne(q, "DoliczPCC", b(s.DoliczPCC));
    UstawKolumne(q, "IloscDniWDatach", s.IloscDniWDatach);
    UstawKolumne(q, "RabatKoncowyProcent", s.RabatKoncowyProcent);
    UstawKolumne(q, "RabatKoncowyKwota", s.RabatKoncowyKwota);
    UstawKolumne(q, "MinimalneOprocentowanie", s.MinimalneOprocentowanie);
    UstawKolumne(q, "MaksymalneOprocentowanie", s.MaksymalneOprocentowanie);
    UstawKolumne(q, "RodzajPrzedmiotu", RodzajPrzedmiotuDoBazy(s.RodzajPrzedmiotu));
    UstawKolumne(q, "DataOdbioru", KodDoBazy(s.DataOdbioru));
    UstawKolumne(q, "DataPrzedluzenia", KodDoBazy(s.DataPrzedluzenia));
    UstawKolumne(q, "TypUmowy", TypUmowyDoBazy(s.TypUmowy));
    UstawKolumne(q, "OprocentowaniePodobnaUmowa", KodDoBazy(s.OprocentowaniePodobnaUmowa));
    UstawKolumne(q, "WydrukDanychKlienta", s.WydrukDanychKlienta ? 2 : 1, true);
    if (q.Wykonaj() != 1) {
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
    if (WczytajUstawienia(baza, stan.Stale, komunikat) != 1) {
        return -1;
    }
    return WykonajOperacje(baza, funkcja, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        stan.IloscUmow = PoliczUmowy(q);
        const auto haslo = OdczytajCzyHasloGlowne(q);
        if (!haslo) {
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
            set4 = ZapisHasla("");
        }
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), "", "TUstawieniaForm.Zapisz 2");
        komunikat = kKomunikatNieMoznaZmienic;
        return -1;
    }
    const int wynik = WykonajOperacje(baza, "TUstawieniaForm.Zapisz 1", TRodzajOperacji::Zapis, komunikat,
                                      [&](TZapytanie& q, std::string_view& funkcja) {
                                          const bool bezUmow = PoliczUmowy(q) == 0;
                                          funkcja = "TUstawieniaForm.Zapisz 2";
                                          ZapiszStale(q, z.Stale, bezUmow);
                                          if (set4) {
                                              q.Dodaj("UPDATE MAINSQLSETTINGS SET").Dodaj("SET4=:par_SET4");
                                              q.Ustaw(":par_SET4", *set4);
                                              q.Wykonaj();
                                              q.Wyczysc();
                                          }
                                          std::string opis;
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
