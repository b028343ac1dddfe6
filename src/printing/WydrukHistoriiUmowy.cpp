/*
 * Builds the printed history of a contract as one framed text table: a title row, the parties and
 * terms block, the column heads and one row per recorded event. WczytajHistorieUmowy first reads
 * the contract and its events in a single rolled-back database operation. It then reads the
 * point's data and which side the client is printed on. TrescHistoriiUmowy turns these into lines,
 * calling WierszHistoriiUmowy for each event, and that function asks OpisZdarzenia for the
 * description and for which amount columns are filled. Text from the database passes through
 * NeutralizujZnaczniki before it enters a row. The [[B]]/[[B0]] markers the code writes itself are
 * left as they are.
 */
#include "printing/WydrukHistoriiUmowy.h"

#include "printing/PoleLiczby.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/OperacjaBazy.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// Operation tag passed to both reads this module starts, the contract read in WykonajOperacje and
// the point read in WczytajPunktIStroneWydruku.
constexpr std::string_view kTag = "TKredanaMainForm.WydrukHistoriiUmowy 1";

// Called with 104 here, for the top and bottom borders and the rule under the title.
std::string Kreski(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}

// The description of an event and whether it shows the money taken (with a
// minus for a return) and the fees, discount and shortfall.
struct TOpisZdarzenia {
    std::string Opis;
    // Oplaty switches the fee, discount and shortfall columns together: an event shows all three
    // or none.
    bool Razem = false;
    bool Zwrot = false;
    bool Oplaty = false;
};

// Worked case: an Odbior on a buy-back contract gives "Odkup" with the money taken and all fee
// columns shown. A Przedluzenie shows only the fees. The disposal kinds (sale, confiscation, loss,
// closed transfer and their reversals) show only their description with the value in brackets. Any
// kind not listed gives an empty description and blank columns.
TOpisZdarzenia OpisZdarzenia(const TZdarzenieUmowa& z, TTypUmowy typUmowy) {
    using R = TRodzajZdarzenia;
    // Built once for every event, and appended only by the kinds that quote the event's own value.
    const std::string wartosc = " (" + FormatujKwote(z.Wartosc) + ")";
    // A positive invoice ID means an invoice exists for the sale, so its number replaces the
    // generic sale text.
    const bool zFaktura = z.ID_Faktury > 0;
    switch (z.RodzajZdarzenia) {
    case R::Odbior:
        // On a contract of any other type a collection still fills the money and fee columns, but
        // under an empty description.
        return {typUmowy == TTypUmowy::KupnoOdkup     ? "Odkup"
                : typUmowy == TTypUmowy::Przechowanie ? "Odbiór"
                                                      : "",
                true, false, true};
    case R::Przedluzenie:
        return {"Przedłużenie do dnia " + DataNaTekst(z.DataOdroczenia), false, false, true};
    case R::Odroczenie:
        // Only the text is given, so all three flags stay false and every amount column is blank.
        return {"Odroczenie do dnia " + DataNaTekst(z.DataOdroczenia)};
    case R::SprzedazVATMarza:
        return {(zFaktura ? "F.VAT-Marża: " + z.NumerFaktury : std::string("Sprzedaż VAT-Marża")) + wartosc,
                true};
    case R::SprzedazVATMarzaCzesciowa:
        return {(zFaktura ? "Cz.F.VAT-Marża: " + z.NumerFaktury : std::string("Cz.Sprz. VAT-Marża")) +
                    wartosc,
                true};
    case R::Konfiskata:
        return {"Konfiskata" + wartosc};
    case R::KonfiskataCzesciowa:
        return {"Cz. Konfiskata" + wartosc};
    case R::CofniecieKonfiskaty:
        return {"Cofn. konfiskaty" + wartosc};
    case R::CofniecieKonfiskatyCzesciowa:
        return {"Cz. cofn. konfiskaty" + wartosc};
    case R::Strata:
        return {"Strata" + wartosc};
    case R::StrataCzesciowa:
        return {"Cz. Strata" + wartosc};
    case R::CofniecieStraty:
        return {"Cofn. straty" + wartosc};
    case R::CofniecieStratyCzesciowa:
        return {"Cz. cofn. straty" + wartosc};
    case R::PrzewlaszczenieZamkniete:
        return {"Przewł. zamknięte" + wartosc};
    case R::PrzewlaszczenieZamknieteCzesciowa:
        return {"Cz. Przewł. zamknięte" + wartosc};
    case R::CofnieciePrzewlaszczeniaZamkniete:
        return {"Cofn. Przewł. zamknięte" + wartosc};
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
        return {"Cz. cofn. Przewł. zamknięte" + wartosc};
    case R::Zwrot:
        // Zwrot makes the RAZEM column show the money taken with a leading minus, while the fee
        // columns stay blank.
        return {"Zwrot sprzedaży", true, true};
    case R::ZwrotCzesciowa:
        return {"Cz. Zwrot sprzedaży", true, true};
    default:
        return {};
    }
}

// " | " and an amount right-aligned in its width, or blanks when not shown.
// An amount wider than its column is printed whole: cut, it would read as a
// smaller amount.
std::string Kolumna(bool pokazana, TKwota kwota, int szerokosc, bool zMinusem = false) {
    // The minus is joined before the width is applied, so it takes one of the column's places.
    const std::string tekst = pokazana ? (zMinusem ? "-" : "") + FormatujKwote(kwota) : std::string();
    return " | " + WyrownajLiczbe(tekst, szerokosc);
}

} // namespace

// The widths 10, 38, 8, 7, 7, 7 and 7, each with one blank on both sides, match the cells of the
// heading row in TrescHistoriiUmowy. Changing one means changing both rows.
std::string WierszHistoriiUmowy(const TZdarzenieUmowa& z, TTypUmowy typUmowy) {
    const TOpisZdarzenia opis = OpisZdarzenia(z, typUmowy);
    // The loader sets the cashier's name only for an event with a cashier.
    const std::string kasjer = z.ID_Kasjera > 0 ? NeutralizujZnaczniki(z.Kasjer) : std::string();
    return "| " + WyrownajPole(DataNaTekst(z.Data), 10, kDoLewej) + " | " +
           WyrownajPole(NeutralizujZnaczniki(opis.Opis), 38, kDoLewej) +
           Kolumna(opis.Razem, z.KwotaPobrana, 8, opis.Zwrot) + Kolumna(opis.Oplaty, z.Oplaty, 7) +
           Kolumna(opis.Oplaty, z.Rabat, 7) + Kolumna(opis.Oplaty, z.Niedoplata, 7) + " | " +
           WyrownajPole(kasjer, 7, kDoLewej) + " |";
}

// Line order: top border, title, rule, parties and terms (buy-back and storage only), heads,
// optional rule, the events in list order, and the bottom border.
std::vector<std::string> TrescHistoriiUmowy(const TUmowa& umowa, const TListaZdarzen& zdarzenia,
                                            const TDanePunktuWydruku& punkt, int ClientSide) {
    std::vector<std::string> l;
    l.push_back(" " + Kreski(104));
    l.push_back("|                                     HISTORIA UMOWY NR: " +
                WyrownajPole(NeutralizujZnaczniki(umowa.NumerRokTekst), 20, kDoLewej, true) +
                " ZAWARTA W DNIU: [[B]]" + umowa.DataCzasUdzieleniaTekst + "[[B0]] |");
    l.push_back("|" + Kreski(104) + "|");
    // The buy-back block also receives the point's directive choosing the sale-and-usage wording.
    // Storage passes no directive, and any other contract type gets no block, so the heads follow
    // the title rule directly.
    if (umowa.TypUmowy == TTypUmowy::KupnoOdkup) {
        WydrukStronIWarunkowUmowy(l, punkt.LinieNaglowka, "SPRZEDAJĄCY", "KUPUJĄCY", umowa, ClientSide, 102,
                                  true, punkt.Dyrektywy.WariantUmowaSprzedazyIUzytkowania);
    } else if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
        WydrukStronIWarunkowUmowy(l, punkt.LinieNaglowka, "SKŁADAJĄCY", "PRZECHOWAWCA", umowa, ClientSide,
                                  102, true);
    }
    l.push_back(
        "|    DATA    |               ZDARZENIE                |  RAZEM   | OPŁATY  |  RABAT  | NIEDOP. "
        "| KASJER  |");
    // With no events the inner rule is left out, and the bottom border follows the heads at once.
    if (!zdarzenia.empty()) {
        l.push_back(
            "|------------+----------------------------------------+----------+---------+---------+------"
            "---+---------|");
        for (const TZdarzenieUmowa& z : zdarzenia) {
            l.push_back(WierszHistoriiUmowy(z, umowa.TypUmowy));
        }
    }
    l.push_back(" " + Kreski(104));
    return l;
}

int WczytajHistorieUmowy(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t ID_Umowy,
                         const TDyrektywyPunktu& dyrektywy, TUmowa& umowa, TListaZdarzen& zdarzenia,
                         TDanePunktuWydruku& punkt, int& ClientSide, std::string& komunikat) {
    // The outputs are reset before any check, so an early return leaves ClientSide 0 and an empty
    // message and event list.
    ClientSide = 0;
    komunikat.clear();
    zdarzenia.clear();
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return -2;
    }
    bool jest = false;
    // The contract and its events are read in one read-only operation that is rolled back, so both
    // come from the same query.
    const int odczyt =
        WykonajOperacje(baza, kTag, TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
            // The day column shows the day alone, so the time setting plays no part.
            jest = OdczytajUmowe(q, ID_Umowy, false, 0, dyrektywy, umowa);
            if (jest) {
                // Events are read only for a contract that was found.
                CzytajZdarzeniaUmowy(q, ID_Umowy, false, zdarzenia);
            }
        });
    if (odczyt != 0) {
        // Every failure code other than -2 is reported to the caller as -1.
        return odczyt == -2 ? -2 : -1;
    }
    // A read that succeeded but found no contract counts as nothing to print, not as a failure.
    if (!jest) {
        return -2;
    }
    // Whatever text the loader set is replaced by the day alone, which the title shows after
    // "ZAWARTA W DNIU".
    umowa.DataCzasUdzieleniaTekst = DataNaTekst(umowa.DataUdzielenia);
    bool poPrawej = false;
    const int punktOdczyt = WczytajPunktIStroneWydruku(baza, konfiguracja, kTag, punkt, poPrawej, komunikat);
    // ClientSide is set from poPrawej even when the point read fails; the -1 returned then is what
    // tells the caller.
    ClientSide = poPrawej ? 1 : 0;
    return punktOdczyt == 0 ? 0 : -1;
}

// The history is printed with font 7 on A4 and 6 on A5, pitch 15, TwoUp off and no page numbers.
// The contract print uses font 8 on A4 and leaves TwoUp to the line builder.
TParametryWydruku ParametryWydrukuHistoriiUmowy() {
    TParametryWydruku p;
    p.Title = "Kredana - Historia umowy";
    p.FontA4 = 7;
    p.FontA5 = 6;
    p.Pitch = 15;
    p.TwoUp = false;
    p.Spacing8 = true;
    p.PageNumbers = false;
    return p;
}

} // namespace kredana
