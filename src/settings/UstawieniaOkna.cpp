/*
 * Translates between the stored settings (the shared row and this workstation's record) and the
 * values of the settings window's controls, in both directions. OknoZeStanu fills the window,
 * showing a stored -1 as an empty edit. SprawdzUstawienia then reads the edits back in a fixed
 * order, stops at the first bad value and fills TZapisUstawien for the save, which
 * UstawPolaLokalne completes for the workstation record. CzyZmienioneUstawienia answers the close
 * question by parsing the same texts with fallback values. The two text helpers normalise
 * whole-number edits as they take and lose the focus.
 */
#include "settings/UstawieniaOkna.h"

#include "core/Kwoty.h"
#include "core/Teksty.h"

#include <charconv>

namespace kredana {

namespace {

using P = TPoleUstawien;

constexpr TKwota kSto = 100'000'000; // 100 % in fixed point

// A stored value that may be "not set" (-1): shown with its unit or empty.
std::string KwotaLubPusto(TKwota wartosc, std::string (*format)(TKwota)) {
    // Any negative value shows as empty, not only -1. So -1 gives "" and 0 gives the formatted
    // zero, and an empty edit parses back to nullopt, which callers turn into -1 again.
    return wartosc >= 0 ? format(wartosc) : std::string();
}

// Same rule for whole numbers: 0 shows "0", and -1 shows nothing.
std::string LiczbaLubPusto(int wartosc) {
    return wartosc >= 0 ? std::to_string(wartosc) : std::string();
}

// Returns nullopt for unreadable money text, so callers can tell "no number" apart from a negative
// amount that was read.
std::optional<TKwota> Pieniadze(std::string_view tekst) {
    TKwota k = 0;
    return KwotaPieniezna(tekst, k) ? std::optional<TKwota>(k) : std::nullopt;
}

// Reads a rate with KwotaZTekstu. Like Pieniadze, it gives nullopt only when the text cannot be
// read.
std::optional<TKwota> Stawka(std::string_view tekst) {
    TKwota k = 0;
    return KwotaZTekstu(tekst, k) ? std::optional<TKwota>(k) : std::nullopt;
}

// The list index of a stored fiscal printer: 3 is "Wyłączona", the first item.
int IndeksDrukarkiFiskalnej(std::uint8_t wartosc) {
    // Stored 3 maps to index 0, and 0, 1, 2 map to 1, 2, 3. Any other value gives -1, which
    // OknoZeStanu skips so the list keeps its item from creation.
    return wartosc == 3 ? 0 : wartosc <= 2 ? wartosc + 1 : -1;
}

// Inverse of IndeksDrukarkiFiskalnej: index 0 gives 3, and 1 to 3 give 0 to 2. An index outside
// 0..3 gives nullopt, so the record keeps its stored value and the close question ignores it.
std::optional<std::uint8_t> DrukarkaFiskalnaZListy(int indeks) {
    if (indeks < 0 || indeks > 3) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(indeks == 0 ? 3 : indeks - 1);
}

// Ordinary printer is 0 and dot-matrix is 1. With neither radio set the result is nullopt and the
// stored kind is kept.
std::optional<std::uint8_t> RodzajDrukarki(const TUstawieniaOkna& o) {
    if (o.DrukarkaZwykla) {
        return 0;
    }
    if (o.DrukarkaIglowa) {
        return 1;
    }
    return std::nullopt;
}

// A4 with one contract is 0, A4 with two contracts is 1, A5 is 2. A4 is tested first, so it wins
// if both radios were ever set.
std::optional<std::uint8_t> Papier(const TUstawieniaOkna& o) {
    if (o.PapierA4) {
        return o.DwieUmowyNaA4 ? 1 : 0;
    }
    if (o.PapierA5) {
        return 2;
    }
    return std::nullopt;
}

// A dot-matrix margin as the close question reads it: a text that is no
// number is a change only when something above 0 is stored.
bool ZmienionyMargines(const std::string& tekst, int zapisany) {
    // Example: text "abc" with 0 stored is no change, but with 5 stored it is a change. Text "3"
    // with 3 stored is no change.
    const auto liczba = LiczbaCalkowita(tekst);
    return liczba ? *liczba != zapisany : zapisany > 0;
}

} // namespace

// from_chars rejects a leading '+', so one is stripped here first. A "+-" prefix is refused
// because from_chars would otherwise accept the "-5" that remains.
std::optional<int> LiczbaCalkowita(std::string_view tekst) {
    tekst = Przytnij(tekst);
    if (!tekst.empty() && tekst.front() == '+') {
        tekst.remove_prefix(1);
        if (!tekst.empty() && tekst.front() == '-') {
            return std::nullopt;
        }
    }
    int wartosc = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    // Fails on empty text (also "+" alone), on trailing characters such as "12a", and on values
    // outside int range (result_out_of_range). Example: " +12 " gives 12, "+-3" gives nullopt.
    if (tekst.empty() || blad != std::errc() || koniec != tekst.data() + tekst.size()) {
        return std::nullopt;
    }
    return wartosc;
}

TUstawieniaOkna OknoZeStanu(const TStanUstawien& stan) {
    const TUstawienia& s = stan.Stale;
    const TUstawieniaLokalne& l = stan.Lokalne;
    TUstawieniaOkna o;
    // The minimum fee has no "not set" state here: it is always formatted, even when negative.
    o.MinimalnaOplata = FormatujKwoteZl(s.MinimalnaOplata);
    o.MinimalnaIloscDni = LiczbaLubPusto(s.MinimalnaIloscDni);
    o.OprocentowanieZa1Dzien = KwotaLubPusto(s.OprocentowanieZa1Dzien, FormatujProcent);
    o.OprocentowanieZa1DzienPoTerminie = KwotaLubPusto(s.OprocentowanieZa1DzienPoTerminie, FormatujProcent);
    o.DodatkoweDniDoPrzeterminowania = LiczbaLubPusto(s.DodatkoweDniDoPrzeterminowania);
    o.StalaOplataProcent = KwotaLubPusto(s.StalaOplataProcent, FormatujProcent);
    o.StalaOplataKwota = KwotaLubPusto(s.StalaOplataKwota, FormatujKwoteZl);
    o.NumerPierwszejUmowy = std::to_string(s.NumerPierwszejUmowy);
    // The first contract number is always shown, but it can be edited only while no contract
    // exists.
    o.NumerPierwszejUmowyEdytowalny = stan.IloscUmow == 0;
    o.IloscDniWDatach = std::to_string(s.IloscDniWDatach);
    o.RabatKoncowyProcent = KwotaLubPusto(s.RabatKoncowyProcent, FormatujProcent);
    o.RabatKoncowyKwota = KwotaLubPusto(s.RabatKoncowyKwota, FormatujKwoteZl);
    o.MinimalneOprocentowanie = KwotaLubPusto(s.MinimalneOprocentowanie, FormatujProcent);
    o.MaksymalneOprocentowanie = KwotaLubPusto(s.MaksymalneOprocentowanie, FormatujProcent);

    o.ZawszeDoliczajStaleOplaty = s.ZawszeDoliczajStaleOplaty;
    o.Zaokraglanie = s.Zaokraglanie;
    o.Bez1Dnia = s.Bez1Dnia;
    o.Przedluzenie2x = s.Przedluzenie2x;
    o.DoliczPCC = s.DoliczPCC;
    o.PokazujNiedzieleWDatach = s.PokazujNiedzieleWDatach;
    o.PokazujGodzine = s.PokazujGodzine;
    o.WydrukNIPu = s.WydrukNIPu;
    o.BlokowanieUmow = s.BlokowanieUmow;
    o.BlokowanieUmowPrzechowaniaPoTerminie = s.BlokowanieUmowPrzechowaniaPoTerminie;
    o.CofniecieWystawyAukcji = s.CofniecieWystawyAukcji;
    o.PlatnoscKarta = s.PlatnoscKarta;
    o.NowaUmowaPrzedmiotUzywany = s.NowaUmowaPrzedmiotUzywany;
    o.PrzewijanieBezCTRL = s.PrzewijanieBezCTRL;
    o.LogowanieKasjerow = s.LogowanieKasjerow;
    o.WydrukPotwierdzeniaOdbioru = s.WydrukPotwierdzeniaOdbioru;
    o.WydrukPotwierdzeniaPrzedluzenia = s.WydrukPotwierdzeniaPrzedluzenia;
    o.WydrukPotwierdzeniaOdroczenia = s.WydrukPotwierdzeniaOdroczenia;
    o.WydrukPotwierdzeniaSprzedazy = s.WydrukPotwierdzeniaSprzedazy;
    o.TypUmowy = PozycjaNaLiscie(s.TypUmowy);
    o.RodzajPrzedmiotu = PozycjaNaLiscie(s.RodzajPrzedmiotu);
    o.DataOdbioru = PozycjaNaLiscie(s.DataOdbioru);
    o.DataPrzedluzenia = PozycjaNaLiscie(s.DataPrzedluzenia);
    o.OprocentowaniePodobnaUmowa = PozycjaNaLiscie(s.OprocentowaniePodobnaUmowa);
    // The single stored flag drives both radios, so exactly one of them is set after loading.
    o.DaneKlientaPoPrawej = s.WydrukDanychKlienta;
    o.DaneKlientaPoLewej = !s.WydrukDanychKlienta;

    // A stored kind other than 0 or 1 leaves both radios cleared.
    o.DrukarkaZwykla = l.RodzajDrukarki == 0;
    o.DrukarkaIglowa = l.RodzajDrukarki == 1;
    // Papier 0 and 1 both select A4, with 1 also ticking two contracts per sheet. Papier 2 selects
    // A5.
    o.PapierA4 = l.Papier <= 1;
    o.DwieUmowyNaA4 = l.Papier == 1;
    o.PapierA5 = l.Papier == 2;
    o.RemanentODDO = l.RemanentODDO == 1;
    // Margins are shown as plain numbers, including 0 (no empty "not set" form).
    o.Wciagnac = std::to_string(l.Wciagnac);
    o.Wysunac = std::to_string(l.Wysunac);
    o.PrzesunWPrawo = std::to_string(l.PrzesunWPrawo);
    o.PortUSB = l.PortUSB == 1;
    o.BezKopii = l.BezKopii == 1;
    o.Pauza = l.Pauza == 1;
    // An unknown stored value leaves DrukarkaFiskalna at its default index 0.
    if (const int indeks = IndeksDrukarkiFiskalnej(l.DrukarkaFiskalna); indeks >= 0) {
        o.DrukarkaFiskalna = indeks;
    }
    // A stored COM port from 1 to 255 becomes list index 0 to 254 (COM3 gives 2). Anything else
    // gives -1, meaning no selection.
    o.PortCOM = l.PortCOM >= 1 && l.PortCOM <= 255 ? l.PortCOM - 1 : -1;
    o.PolskieZnaki = l.PolskieZnaki == 1;
    o.DwiePozycjeNaParagonieOdkup = l.DwiePozycjeNaParagonieOdkup == 1;
    o.DwiePozycjeNaParagonieVATMarza = l.DwiePozycjeNaParagonieVATMarza == 1;
    return o;
}

// Every check works on values read before it, so the daily rate must be read before the min/max
// rate checks. The third field of an error is true for unreadable text (the edit is emptied) and
// false for most range errors, so the typed text stays for correction.
std::optional<TBladUstawien> SprawdzUstawienia(const TUstawieniaOkna& o, std::int64_t iloscUmow,
                                               TZapisUstawien& wynik) {
    TUstawienia& s = wynik.Stale;
    // The shared row is reset first. After an error, wynik.Stale holds defaults plus only the
    // values read before the failing check.
    s = TUstawienia{};

    const auto minimalna = Pieniadze(o.MinimalnaOplata);
    if (!minimalna) {
        return TBladUstawien{P::MinimalnaOplata, "Nieprawidłowa wartość: Minimalna opłata w zł.", true};
    }
    if (*minimalna < 0) {
        return TBladUstawien{P::MinimalnaOplata, "Minimalna opłata w zł nie może być mniejsza niż 0,00 zł.",
                             true};
    }
    s.MinimalnaOplata = *minimalna;

    // A text that is no number leaves the minimum not set.
    const auto minimalnaIloscDni = LiczbaCalkowita(o.MinimalnaIloscDni);
    if (minimalnaIloscDni && *minimalnaIloscDni < 0) {
        return TBladUstawien{P::MinimalnaIloscDni,
                             "Minimalna ilość dni za przechowanie nie może być mniejsza niż 0.", true};
    }
    s.MinimalnaIloscDni = minimalnaIloscDni.value_or(-1);

    const auto dzienna = Stawka(o.OprocentowanieZa1Dzien);
    if (!dzienna) {
        return TBladUstawien{P::OprocentowanieZa1Dzien, "Nieprawidłowa wartość: Oprocentowanie za 1 dzień.",
                             true};
    }
    if (*dzienna < 0) {
        return TBladUstawien{P::OprocentowanieZa1Dzien,
                             "Oprocentowanie za 1 dzień nie może być mniejsze niż 0 %.", true};
    }
    s.OprocentowanieZa1Dzien = *dzienna;

    s.OprocentowanieZa1DzienPoTerminie = Stawka(o.OprocentowanieZa1DzienPoTerminie).value_or(-1);
    // The rate is optional: unreadable or empty text stores -1 (not set). Only a negative value
    // that was actually read is an error; for example "" gives -1 with no error, while a negative
    // number is rejected.
    if (s.OprocentowanieZa1DzienPoTerminie < 0 && Stawka(o.OprocentowanieZa1DzienPoTerminie)) {
        return TBladUstawien{P::OprocentowanieZa1DzienPoTerminie,
                             "Oprocentowanie za 1 dzień po terminie nie może być mniejsze niż 0 %.", true};
    }

    const auto dodatkowe = LiczbaCalkowita(o.DodatkoweDniDoPrzeterminowania);
    if (!dodatkowe) {
        return TBladUstawien{P::DodatkoweDniDoPrzeterminowania,
                             "Nieprawidłowa wartość: Dodatkowe dni do przeterminowania.", true};
    }
    if (*dodatkowe < 0) {
        return TBladUstawien{P::DodatkoweDniDoPrzeterminowania,
                             "Dodatkowe dni do przeterminowania nie mogą być mniejsze niż 0.", true};
    }
    s.DodatkoweDniDoPrzeterminowania = *dodatkowe;

    // Same optional pattern as the overdue rate: unreadable text means not set (-1), and a
    // negative amount that was read is refused. The fee in zł below follows the same rule.
    s.StalaOplataProcent = Stawka(o.StalaOplataProcent).value_or(-1);
    if (s.StalaOplataProcent < 0 && Stawka(o.StalaOplataProcent)) {
        return TBladUstawien{P::StalaOplataProcent,
                             "Stała opłata od kwoty umowy w % nie może być mniejsza niż 0 %.", true};
    }
    s.StalaOplataKwota = Pieniadze(o.StalaOplataKwota).value_or(-1);
    if (s.StalaOplataKwota < 0 && Pieniadze(o.StalaOplataKwota)) {
        return TBladUstawien{P::StalaOplataKwota, "Stała opłata w zł nie może być mniejsza niż 0,00 zł.",
                             true};
    }

    // The number stays 1 unless the caller's current count is 0 and the window allowed editing;
    // both conditions are needed.
    s.NumerPierwszejUmowy = 1;
    if (iloscUmow == 0 && o.NumerPierwszejUmowyEdytowalny) {
        const auto numer = LiczbaCalkowita(o.NumerPierwszejUmowy);
        if (!numer) {
            return TBladUstawien{P::NumerPierwszejUmowy, "Nieprawidłowa wartość: Numer pierwszej umowy.",
                                 true};
        }
        // A number below 1 keeps its text (no clearing), unlike unreadable text.
        if (*numer < 1) {
            return TBladUstawien{P::NumerPierwszejUmowy, "Numer pierwszej umowy nie może być mniejszy niż 1.",
                                 false};
        }
        s.NumerPierwszejUmowy = *numer;
    }

    const auto dni = LiczbaCalkowita(o.IloscDniWDatach);
    if (!dni) {
        return TBladUstawien{P::IloscDniWDatach, "Nieprawidłowa wartość: Ilość dni w datach.", false};
    }
    // Both ends are inclusive: 31 and 730 pass, while 30 and 731 fail.
    if (*dni < 31 || *dni > 730) {
        return TBladUstawien{P::IloscDniWDatach, "Ilość dni w datach musi być z przedziału od 31 do 730.",
                             false};
    }
    s.IloscDniWDatach = *dni;

    const auto rabat = Stawka(o.RabatKoncowyProcent);
    if (!rabat) {
        return TBladUstawien{P::RabatKoncowyProcent,
                             "Nieprawidłowa wartość: Max. rabat w % odbiór/przedłużenie.", true};
    }
    // The upper bound is tested before the sign, and it keeps the typed text. A negative value is
    // cleared instead.
    if (*rabat > kSto) {
        return TBladUstawien{P::RabatKoncowyProcent,
                             "Max. rabat w % odbiór/przedłużenie nie może być większy niż 100 %.", false};
    }
    if (*rabat < 0) {
        return TBladUstawien{P::RabatKoncowyProcent,
                             "Max. rabat w % odbiór/przedłużenie nie może być mniejszy niż 0 %.", true};
    }
    s.RabatKoncowyProcent = *rabat;

    // Optional like the fixed fees: unreadable text stores -1, and only a negative amount that was
    // read is refused.
    s.RabatKoncowyKwota = Pieniadze(o.RabatKoncowyKwota).value_or(-1);
    if (s.RabatKoncowyKwota < 0 && Pieniadze(o.RabatKoncowyKwota)) {
        return TBladUstawien{P::RabatKoncowyKwota,
                             "Max. rabat w zł odbiór/przedłużenie nie może być mniejsze niż 0 zł.", true};
    }

    const auto minimalne = Stawka(o.MinimalneOprocentowanie);
    if (!minimalne) {
        return TBladUstawien{P::MinimalneOprocentowanie,
                             "Nieprawidłowa wartość: Nowa umowa - Min. % za 1 dzień.", true};
    }
    if (*minimalne < 0) {
        return TBladUstawien{P::MinimalneOprocentowanie,
                             "Nowa umowa - Min. % za 1 dzień nie może być mniejsze niż 0 %.", true};
    }
    // Depends on s.OprocentowanieZa1Dzien having been checked above. The minimum may equal the
    // daily rate but may not exceed it.
    if (*minimalne > s.OprocentowanieZa1Dzien) {
        return TBladUstawien{
            P::MinimalneOprocentowanie,
            "Nowa umowa - Min. % za 1 dzień nie może być większe niż Oprocentowanie za 1 dzień.", false};
    }
    s.MinimalneOprocentowanie = *minimalne;

    const auto maksymalne = Stawka(o.MaksymalneOprocentowanie);
    // Stored before its checks, so an error here still leaves the read value in wynik. An empty
    // edit gives -1 and skips both checks.
    s.MaksymalneOprocentowanie = maksymalne.value_or(-1);
    if (maksymalne && *maksymalne < 0) {
        return TBladUstawien{P::MaksymalneOprocentowanie,
                             "Nowa umowa - Max. % za 1 dzień nie może być mniejsze niż 0 %.", true};
    }
    // When set, the maximum must be at least the daily rate (equal passes).
    if (maksymalne && *maksymalne < s.OprocentowanieZa1Dzien) {
        return TBladUstawien{
            P::MaksymalneOprocentowanie,
            "Nowa umowa - Max. % za 1 dzień nie może być mniejsze niż Oprocentowanie za 1 dzień.", false};
    }

    // Holds references, so the loop writes straight into wynik's margin fields. The three margins
    // share one read-and-check routine.
    struct Margines {
        const std::string& tekst;
        int& cel;
        P pole;
        const char* nieprawidlowa;
        const char* ujemna;
    };
    const Margines marginesy[] = {
        {o.Wciagnac, wynik.Wciagnac, P::Wciagnac, "Nieprawidłowa wartość: Drukarka igłowa - Wciągnąć.",
         "Drukarka igłowa - Wciągnąć nie może być mniejsze niż 0."},
        {o.Wysunac, wynik.Wysunac, P::Wysunac, "Nieprawidłowa wartość: Drukarka igłowa - Wysunąć.",
         "Drukarka igłowa - Wysunąć nie może być mniejsze niż 0."},
        {o.PrzesunWPrawo, wynik.PrzesunWPrawo, P::PrzesunWPrawo,
         "Nieprawidłowa wartość: Drukarka igłowa - Przesunąć w prawo.",
         "Drukarka igłowa - Przesunąć w prawo nie może być mniejsze niż 0."},
    };
    // Stops at the first bad margin, and the margins before it are already written to wynik.
    for (const Margines& m : marginesy) {
        const auto liczba = LiczbaCalkowita(m.tekst);
        if (!liczba) {
            return TBladUstawien{m.pole, m.nieprawidlowa, true};
        }
        if (*liczba < 0) {
            return TBladUstawien{m.pole, m.ujemna, true};
        }
        m.cel = *liczba;
    }

    s.ZawszeDoliczajStaleOplaty = o.ZawszeDoliczajStaleOplaty;
    s.Zaokraglanie = o.Zaokraglanie;
    s.Bez1Dnia = o.Bez1Dnia;
    s.Przedluzenie2x = o.Przedluzenie2x;
    s.DoliczPCC = o.DoliczPCC;
    s.PokazujNiedzieleWDatach = o.PokazujNiedzieleWDatach;
    s.PokazujGodzine = o.PokazujGodzine;
    s.WydrukNIPu = o.WydrukNIPu;
    s.BlokowanieUmow = o.BlokowanieUmow;
    s.BlokowanieUmowPrzechowaniaPoTerminie = o.BlokowanieUmowPrzechowaniaPoTerminie;
    s.CofniecieWystawyAukcji = o.CofniecieWystawyAukcji;
    s.PlatnoscKarta = o.PlatnoscKarta;
    s.NowaUmowaPrzedmiotUzywany = o.NowaUmowaPrzedmiotUzywany;
    s.PrzewijanieBezCTRL = o.PrzewijanieBezCTRL;
    s.LogowanieKasjerow = o.LogowanieKasjerow;
    s.WydrukPotwierdzeniaOdbioru = o.WydrukPotwierdzeniaOdbioru;
    s.WydrukPotwierdzeniaPrzedluzenia = o.WydrukPotwierdzeniaPrzedluzenia;
    s.WydrukPotwierdzeniaOdroczenia = o.WydrukPotwierdzeniaOdroczenia;
    s.WydrukPotwierdzeniaSprzedazy = o.WydrukPotwierdzeniaSprzedazy;
    s.TypUmowy = WartoscZListy<TTypUmowy>(o.TypUmowy);
    s.RodzajPrzedmiotu = WartoscZListy<TRodzajPrzedmiotu>(o.RodzajPrzedmiotu);
    s.DataOdbioru = WartoscZListy<TDataDomyslna>(o.DataOdbioru);
    s.DataPrzedluzenia = WartoscZListy<TDataDomyslna>(o.DataPrzedluzenia);
    s.OprocentowaniePodobnaUmowa = WartoscZListy<TOprocentowaniePodobnaUmowa>(o.OprocentowaniePodobnaUmowa);
    // Only the right-hand radio is read; the left one is treated as its complement.
    s.WydrukDanychKlienta = o.DaneKlientaPoPrawej;
    return std::nullopt;
}

bool CzyPytacOBrakHasla(const TUstawieniaOkna& o, bool hasloZapisane) {
    // A password counts as present when a new one is typed, or when a stored one is kept (not
    // marked for removal). Example: stored password, removal ticked, empty edit and login on gives
    // true.
    const bool haslo = !o.NoweHaslo.empty() || (hasloZapisane && !o.UsunHaslo);
    return o.LogowanieKasjerow && !haslo;
}

// An unreadable edit is compared as a fixed fallback: 0 for the minimum fee, daily rate, discount
// % and minimum rate; -1 for the optional values; 0 for extra days; 61 for days in dates. Example:
// "abc" in days in dates is no change when 61 is stored, but is a change when 90 is stored.
bool CzyZmienioneUstawienia(const TUstawieniaOkna& o, const TStanUstawien& stan) {
    const TUstawienia& s = stan.Stale;
    const TUstawieniaLokalne& l = stan.Lokalne;
    const auto pieniadze = [](const std::string& t, TKwota brak) { return Pieniadze(t).value_or(brak); };
    const auto stawka = [](const std::string& t, TKwota brak) { return Stawka(t).value_or(brak); };
    if (pieniadze(o.MinimalnaOplata, 0) != s.MinimalnaOplata ||
        LiczbaCalkowita(o.MinimalnaIloscDni).value_or(-1) != s.MinimalnaIloscDni ||
        stawka(o.OprocentowanieZa1Dzien, 0) != s.OprocentowanieZa1Dzien ||
        stawka(o.OprocentowanieZa1DzienPoTerminie, -1) != s.OprocentowanieZa1DzienPoTerminie ||
        LiczbaCalkowita(o.DodatkoweDniDoPrzeterminowania).value_or(0) != s.DodatkoweDniDoPrzeterminowania ||
        stawka(o.StalaOplataProcent, -1) != s.StalaOplataProcent ||
        pieniadze(o.StalaOplataKwota, -1) != s.StalaOplataKwota ||
        LiczbaCalkowita(o.IloscDniWDatach).value_or(61) != s.IloscDniWDatach ||
        stawka(o.RabatKoncowyProcent, 0) != s.RabatKoncowyProcent ||
        pieniadze(o.RabatKoncowyKwota, -1) != s.RabatKoncowyKwota ||
        stawka(o.MinimalneOprocentowanie, 0) != s.MinimalneOprocentowanie ||
        stawka(o.MaksymalneOprocentowanie, -1) != s.MaksymalneOprocentowanie) {
        return true;
    }
    // The first number counts only while no contract exists. A number read as 0 or less is never a
    // change, and unreadable text is a change only when more than 1 is stored. Example: stored 5
    // and "abc" is a change, while "0" is not.
    if (stan.IloscUmow == 0) {
        const auto numer = LiczbaCalkowita(o.NumerPierwszejUmowy);
        if (numer ? (*numer > 0 && *numer != s.NumerPierwszejUmowy) : s.NumerPierwszejUmowy > 1) {
            return true;
        }
    }
    if (o.ZawszeDoliczajStaleOplaty != s.ZawszeDoliczajStaleOplaty || o.Zaokraglanie != s.Zaokraglanie ||
        o.Bez1Dnia != s.Bez1Dnia || o.Przedluzenie2x != s.Przedluzenie2x || o.DoliczPCC != s.DoliczPCC ||
        o.PokazujNiedzieleWDatach != s.PokazujNiedzieleWDatach || o.PokazujGodzine != s.PokazujGodzine ||
        o.WydrukNIPu != s.WydrukNIPu || o.BlokowanieUmow != s.BlokowanieUmow ||
        o.BlokowanieUmowPrzechowaniaPoTerminie != s.BlokowanieUmowPrzechowaniaPoTerminie ||
        o.CofniecieWystawyAukcji != s.CofniecieWystawyAukcji || o.PlatnoscKarta != s.PlatnoscKarta ||
        o.NowaUmowaPrzedmiotUzywany != s.NowaUmowaPrzedmiotUzywany ||
        o.PrzewijanieBezCTRL != s.PrzewijanieBezCTRL || o.LogowanieKasjerow != s.LogowanieKasjerow ||
        o.WydrukPotwierdzeniaOdbioru != s.WydrukPotwierdzeniaOdbioru ||
        o.WydrukPotwierdzeniaPrzedluzenia != s.WydrukPotwierdzeniaPrzedluzenia ||
        o.WydrukPotwierdzeniaOdroczenia != s.WydrukPotwierdzeniaOdroczenia ||
        o.WydrukPotwierdzeniaSprzedazy != s.WydrukPotwierdzeniaSprzedazy) {
        return true;
    }
    if (WartoscZListy<TTypUmowy>(o.TypUmowy) != s.TypUmowy ||
        WartoscZListy<TRodzajPrzedmiotu>(o.RodzajPrzedmiotu) != s.RodzajPrzedmiotu ||
        WartoscZListy<TDataDomyslna>(o.DataOdbioru) != s.DataOdbioru ||
        WartoscZListy<TDataDomyslna>(o.DataPrzedluzenia) != s.DataPrzedluzenia ||
        WartoscZListy<TOprocentowaniePodobnaUmowa>(o.OprocentowaniePodobnaUmowa) !=
            s.OprocentowaniePodobnaUmowa ||
        (s.WydrukDanychKlienta && o.DaneKlientaPoLewej) ||
        (!s.WydrukDanychKlienta && o.DaneKlientaPoPrawej)) {
        return true;
    }
    // A typed password is always a change. Removal counts only when a main password is stored.
    if (!o.NoweHaslo.empty() || (o.UsunHaslo && stan.HasloGlowne)) {
        return true;
    }
    // Only the radio opposite a stored 0 or 1 counts. Other stored kinds never register here.
    if ((l.RodzajDrukarki == 0 && o.DrukarkaIglowa) || (l.RodzajDrukarki == 1 && o.DrukarkaZwykla)) {
        return true;
    }
    // Stored 0 needs A4 alone, stored 1 needs A4 with two contracts, stored 2 needs A5. Any other
    // stored value never counts as changed.
    if ((l.Papier == 0 && !(o.PapierA4 && !o.PapierA5 && !o.DwieUmowyNaA4)) ||
        (l.Papier == 1 && !(o.PapierA4 && o.DwieUmowyNaA4 && !o.PapierA5)) ||
        (l.Papier == 2 && !o.PapierA5)) {
        return true;
    }
    if (ZmienionyMargines(o.Wciagnac, l.Wciagnac) || ZmienionyMargines(o.Wysunac, l.Wysunac) ||
        ZmienionyMargines(o.PrzesunWPrawo, l.PrzesunWPrawo)) {
        return true;
    }
    const auto drukarka = DrukarkaFiskalnaZListy(o.DrukarkaFiskalna);
    // A fiscal printer with no valid selection is ignored. The COM index is compared as index+1,
    // so no selection (-1) matches only a stored 0.
    return o.RemanentODDO != (l.RemanentODDO == 1) || o.PortUSB != (l.PortUSB == 1) ||
           o.BezKopii != (l.BezKopii == 1) || o.Pauza != (l.Pauza == 1) ||
           (drukarka && *drukarka != l.DrukarkaFiskalna) || o.PortCOM + 1 != l.PortCOM ||
           o.PolskieZnaki != (l.PolskieZnaki == 1) ||
           o.DwiePozycjeNaParagonieOdkup != (l.DwiePozycjeNaParagonieOdkup == 1) ||
           o.DwiePozycjeNaParagonieVATMarza != (l.DwiePozycjeNaParagonieVATMarza == 1);
}

// Takes the margins from z, not from the window texts, so it belongs after SprawdzUstawienia has
// succeeded. Printer kind, paper and fiscal printer keep the record's values when their radios or
// list give nothing.
void UstawPolaLokalne(TUstawieniaLokalne& u, const TUstawieniaOkna& o, const TZapisUstawien& z) {
    if (const auto rodzaj = RodzajDrukarki(o)) {
        u.RodzajDrukarki = *rodzaj;
    }
    if (const auto papier = Papier(o)) {
        u.Papier = *papier;
    }
    u.RemanentODDO = o.RemanentODDO ? 1 : 0;
    u.Wciagnac = z.Wciagnac;
    u.Wysunac = z.Wysunac;
    u.PrzesunWPrawo = z.PrzesunWPrawo;
    u.PortUSB = o.PortUSB ? 1 : 0;
    u.BezKopii = o.BezKopii ? 1 : 0;
    u.Pauza = o.Pauza ? 1 : 0;
    if (const auto drukarka = DrukarkaFiskalnaZListy(o.DrukarkaFiskalna)) {
        u.DrukarkaFiskalna = *drukarka;
    }
    // No selection (-1) writes port 0.
    u.PortCOM = o.PortCOM + 1;
    u.PolskieZnaki = o.PolskieZnaki ? 1 : 0;
    u.DwiePozycjeNaParagonieOdkup = o.DwiePozycjeNaParagonieOdkup ? 1 : 0;
    u.DwiePozycjeNaParagonieVATMarza = o.DwiePozycjeNaParagonieVATMarza ? 1 : 0;
    // Turning cashier login off clears the logged-in cashier. Turning it on leaves the record as
    // it is.
    if (!o.LogowanieKasjerow) {
        u.ZalogowanyKasjer = 0;
    }
}

std::string TekstWejsciaLiczby(std::string_view tekst) {
    const auto liczba = LiczbaCalkowita(tekst);
    // Example: " 007 " becomes "7", while "-3" and "x" become "".
    return liczba && *liczba >= 0 ? std::to_string(*liczba) : std::string();
}

std::string TekstWyjsciaLiczby(TPoleUstawien pole, std::string_view tekst) {
    const auto liczba = LiczbaCalkowita(tekst);
    // Example: "0" in the first contract number becomes "1", and "abc" in days in dates becomes
    // "31".
    if (liczba && *liczba > 0) {
        return std::to_string(*liczba);
    }
    switch (pole) {
    case P::NumerPierwszejUmowy:
        return "1";
    case P::IloscDniWDatach:
        return "31";
    case P::MinimalnaIloscDni:
        // For the minimum days, 0 stays "0" and anything else unreadable becomes "" (not set).
        // Other fields fall back to "0".
        return liczba && *liczba == 0 ? "0" : "";
    default:
        return "0";
    }
}

} // namespace kredana
