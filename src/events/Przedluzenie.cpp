/*
 * Prices the extension and deferral of a contract's term and turns the entered payment into a
 * decision for the commit. DecyzjaPlatnosciPrzedluzenia sets the paid amount and the discount
 * against the period's fee. PodgladPrzedluzenia and PodgladOdroczenia build the preview texts from
 * the two fee functions, and every fee goes through OplatyUmowy with the interest list passed in.
 * Nothing is kept between calls.
 */
#include "events/Przedluzenie.h"

#include "core/ObliczKoszty.h"
#include "events/OkresOplat.h"

#include <algorithm>

namespace kredana {

namespace {

const std::string kCzyMimoTo = "Czy mimo to wykonać przedłużenie ?";
const std::string kNiedoplataDoliczona =
    "Niedopłata będzie doliczona do opłat przy odbiorze\r\nlub kolejnym przedłużeniu.\r\n\r\n";

std::string Kwota(TKwota k) {
    return FormatujKwote(k);
}

} // namespace

// The discount is checked first: above maks it is refused outright, otherwise the sum P + R is set
// against F. Without a discount only P counts. P equal to F, or P + R equal to F with P above 0,
// keeps the default Przyjeta with an empty text. Example: P 30, R 10, F 50 gives q1 with an
// underpayment of 10; P 0, R 10, F 50 gives q2 with 40.
TDecyzjaPlatnosci DecyzjaPlatnosciPrzedluzenia(TKwota P, TKwota R, TKwota F, TKwota maks) {
    using R_ = TDecyzjaPlatnosci::Rodzaj;
    TDecyzjaPlatnosci d;
    auto pytanie = [&d](std::string tekst, TKwota n) {
        d.Wynik = R_::Pytanie;
        d.Tekst = std::move(tekst);
        d.Niedoplata = n;
    };
    auto q1 = [&](TKwota n) {
        pytanie("UWAGA: Niedopłata w wysokości: " + Kwota(n) + " zł\r\n" + kNiedoplataDoliczona + kCzyMimoTo,
                n);
    };
    auto q2 = [&](TKwota n) {
        pytanie("UWAGA: Kwota wynosi 0,00 zł\r\noraz Niedopłata w wysokości: " + Kwota(n) + " zł\r\n" +
                    kNiedoplataDoliczona + kCzyMimoTo,
                n);
    };
    if (R > 0) {
        if (R > maks) {
            d.Wynik = R_::Odmowa;
            d.Tekst = "Maksymalna kwota rabatu wynosi: " + Kwota(maks);
        } else if (P + R == F) {
            if (P == 0) {
                pytanie("UWAGA: Kwota wynosi 0,00 zł\r\n\r\n" + kCzyMimoTo, 0);
            }
        } else if (P + R < F) {
            P > 0 ? q1(F - P - R) : q2(F - R);
        } else {
            d.Wynik = R_::Odmowa;
            d.Tekst = "Niedozwolona nadpłata w wysokości: " + Kwota(P + R - F) + " zł\r\n" +
                      "Suma kwoty i rabatu nie może przekroczyć: " + Kwota(F) + "\r\n\r\n" + kCzyMimoTo;
        }
    } else if (P > F) {
        // An overpayment without a discount only asks, and it carries no underpayment (Niedoplata
        // 0).
        pytanie(
            "UWAGA: Nadpłata w wysokości: " + Kwota(P - F) + " zł\r\n" +
                "Nadpłata nie pomniejszy kwoty umowy, ani opłat przy odbiorze\r\nlub kolejnym przedłużeniu."
                "\r\n\r\n" +
                kCzyMimoTo,
            0);
    } else if (P < F) {
        P > 0 ? q1(F - P) : q2(F);
    }
    return d;
}

TKwota OplatyKolejnegoOkresu(const TUmowa& u, int E, int N, const TListaOprocentowania& lista) {
    return OplatyUmowy(u, E, N, N, false, false, lista);
}

TKwota OplatyDoNowegoTerminu(const TUmowa& u, const TOkresOplat& o, int N,
                             const TListaOprocentowania& lista) {
    // The underpayment carried from the latest extension is added on top, so a deferral also
    // collects what that extension left short.
    return OplatyUmowy(u, o.Poczatek, N, N, o.PierwszyOkres, u.DoliczPCC, lista) + o.NiedoplataPrzeniesiona;
}

TPodgladTerminu PodgladPrzedluzenia(const TUmowa& u, int E, int N, TKwota P, TKwota R, TKwota F,
                                    const TListaOprocentowania& lista) {
    // Negative entries count as 0, and S is what p + r leave short of F, never below 0. Example: F
    // 50, P 30, R -5 gives p 30, r 0 and S 20, which is added to the next period's fee.
    const TKwota p = std::max<TKwota>(P, 0);
    const TKwota r = std::max<TKwota>(R, 0);
    const TKwota S = p + r < F ? F - (p + r) : 0;
    const TKwota oplaty = OplatyKolejnegoOkresu(u, E, N, lista) + S;
    TPodgladTerminu t;
    // A term before E counts as zero days; a contract with Przedluzenie2x gets one day more.
    t.IloscDni = std::to_string(std::max(0, N - E) + (u.Przedluzenie2x ? 1 : 0));
    t.KwotaUmowy = FormatujKwoteZl(u.Kwota);
    t.Oplaty = FormatujKwoteZl(oplaty);
    t.KwotaZwrotu = FormatujKwoteZl(u.Kwota + oplaty);
    return t;
}

TPodgladTerminu PodgladOdroczenia(const TUmowa& u, const TOkresOplat& o, int N,
                                  const TListaOprocentowania& lista) {
    const TKwota G = OplatyDoNowegoTerminu(u, o, N, lista);
    TPodgladTerminu t;
    // Days run from the period start, with one more when DzienDodatkowy holds for this contract
    // and period.
    t.IloscDni = std::to_string(std::max(0, N - o.Poczatek) + (DzienDodatkowy(u, o.PierwszyOkres) ? 1 : 0));
    t.KwotaUmowy = FormatujKwoteZl(u.Kwota);
    t.Oplaty = FormatujKwoteZl(G);
    t.KwotaZwrotu = FormatujKwoteZl(u.Kwota + G);
    return t;
}

std::string PytanieTerminWDniuZdarzenia(bool dzisiaj, const std::string& rodzaj,
                                        const std::string& czynnosc) {
    return dzisiaj ? "UWAGA: Data " + rodzaj + " ustawiona jest na dzisiaj.\r\n\r\nCzy mimo to wykonać " +
                         czynnosc + " ?"
                   : "UWAGA: Data " + rodzaj +
                         " ustawiona jest na ten sam dzień\r\nco data tego zdarzenia.\r\n\r\n"
                         "Czy mimo to wykonać " +
                         czynnosc + " ?";
}

} // namespace kredana
