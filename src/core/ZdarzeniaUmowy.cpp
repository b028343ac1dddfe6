/*
 * Turns stored contract events into what the history grid shows, and decides how that grid is
 * sized and selected. UzupelnijTekstyZdarzenia fills an event's texts from its kind, using an
 * invoice number built by NumerFakturyTekst. ZaznaczenieZdarzen, SzerokosciKolumnZdarzen and
 * UtnijDoSzerokosci then place those events in the grid. RodzajKluczaUmowy sorts a load request,
 * CzyMoznaWystawicFakture gates the invoice action, and CzasZdarzenia gives a new event a random
 * time of day that keeps the day's order.
 */
#include "core/ZdarzeniaUmowy.h"

#include "core/Daty.h"
#include "core/Teksty.h"

#include <cmath>

namespace kredana {

std::string NumerFakturyTekst(std::int64_t numer, TNumeracjaRodzaj numeracja, int dataWystawienia,
                              std::string_view symbol, TSymbolRodzaj rodzaj) {
    // Month and year come from the issue day, and monthly numbering pads the month to two digits:
    // number 7 in March 2024 gives "7/03/2024", in November "7/11/2024".
    const TDataKalendarzowa d = DataZNumeruDnia(dataWystawienia);
    std::string tekst = std::to_string(numer);
    if (numeracja == TNumeracjaRodzaj::Miesieczna) {
        tekst += d.Miesiac < 10 ? "/0" : "/";
        tekst += std::to_string(d.Miesiac);
    }
    tekst += "/" + std::to_string(d.Rok);
    // The symbol is trimmed first, so a blank-only symbol adds nothing. With "MR" placed before,
    // "7/03/2024" becomes "MR/7/03/2024"; any placement but these two leaves the text bare.
    const std::string s(Przytnij(symbol));
    if (!s.empty() && rodzaj == TSymbolRodzaj::PrzedNumerem) {
        tekst = s + "/" + tekst;
    } else if (!s.empty() && rodzaj == TSymbolRodzaj::PoNumerze) {
        tekst += "/" + s;
    }
    return tekst;
}

void UzupelnijTekstyZdarzenia(TZdarzenieUmowa& z, TTypUmowy typUmowy, std::string_view numerFaktury,
                              bool pokazujGodzine) {
    // With the hour shown, the text comes from the stored date-time DataCzas; without it, only the
    // whole day Data is used.
    if (pokazujGodzine) {
        const TDataCzas dc = DataCzasZLiczby(z.DataCzas);
        z.DataTekst = DataCzasNaTekst(dc.Dzien, dc.Sekunda);
    } else {
        z.DataTekst = DataNaTekst(z.Data);
    }
    z.WartoscTekst = FormatujKwote(z.Wartosc);
    const bool odroczenie = z.RodzajZdarzenia == TRodzajZdarzenia::Przedluzenie ||
                            z.RodzajZdarzenia == TRodzajZdarzenia::Odroczenie;
    // Every kind but extensions and deferrals gets -1, so a stale deferral date cannot show.
    if (!odroczenie) {
        z.DataOdroczenia = -1;
    }
    // RabatOpis is saved before the clearing below and given back only to pickups and extensions.
    // Every text is cleared first, so a kind with no case keeps only DataTekst and WartoscTekst,
    // with Uwaga false.
    const std::string rabatOpis = z.RabatOpis;
    z.ZdarzenieTekst.clear();
    z.KwotaPobranaTekst.clear();
    z.OplatyTekst.clear();
    z.RabatTekst.clear();
    z.RabatOpis.clear();
    z.NiedoplataTekst.clear();
    z.Uwaga = false;

    using R = TRodzajZdarzenia;
    switch (z.RodzajZdarzenia) {
    case R::Odbior:
        // A pickup is named only for buy-back and storage contracts; for any other contract type
        // its ZdarzenieTekst stays empty.
        if (typUmowy == TTypUmowy::KupnoOdkup) {
            z.ZdarzenieTekst = "Odkup";
        } else if (typUmowy == TTypUmowy::Przechowanie) {
            z.ZdarzenieTekst = "Odbiór";
        }
        z.KwotaPobranaTekst = FormatujKwote(z.KwotaPobrana);
        // A pickup falls through to take the fee, discount and underpayment texts too; the kind
        // check below keeps its name from being overwritten.
        [[fallthrough]];
    case R::Przedluzenie:
        if (z.RodzajZdarzenia == R::Przedluzenie) {
            z.ZdarzenieTekst = "Przedłużenie do " + DataNaTekst(z.DataOdroczenia);
        }
        z.OplatyTekst = FormatujKwote(z.Oplaty);
        z.RabatTekst = FormatujKwote(z.Rabat);
        z.NiedoplataTekst = FormatujKwote(z.Niedoplata);
        z.RabatOpis = rabatOpis;
        z.Uwaga = z.Rabat > 0;
        break;
    case R::Odroczenie:
        z.ZdarzenieTekst = "Odroczenie do " + DataNaTekst(z.DataOdroczenia);
        break;
    case R::SprzedazVATMarza:
        // With an invoice (ID_Faktury above 0) the name carries the invoice number; Uwaga marks a
        // sale collected below the event's value.
        z.ZdarzenieTekst = z.ID_Faktury > 0 ? "Fakt. VAT-Marża: " + std::string(numerFaktury)
                                            : std::string("Sprzedaż VAT-Marża");
        z.KwotaPobranaTekst = FormatujKwote(z.KwotaPobrana);
        z.Uwaga = z.KwotaPobrana < z.Wartosc;
        break;
    case R::SprzedazVATMarzaCzesciowa:
        z.ZdarzenieTekst = z.ID_Faktury > 0 ? "Cz. F.VAT-Marża: " + std::string(numerFaktury)
                                            : "Cz. VAT-Marża (" + z.WartoscTekst + ")";
        z.KwotaPobranaTekst = FormatujKwote(z.KwotaPobrana);
        z.Uwaga = z.KwotaPobrana < z.Wartosc;
        break;
    case R::Konfiskata:
        z.ZdarzenieTekst = "Konfiskata";
        break;
    case R::KonfiskataCzesciowa:
        z.ZdarzenieTekst = "Cz. Konfiskata";
        break;
    case R::CofniecieKonfiskaty:
        z.ZdarzenieTekst = "Cofn. konfiskaty";
        break;
    case R::CofniecieKonfiskatyCzesciowa:
        z.ZdarzenieTekst = "Cz. cofn. konfiskaty";
        break;
    case R::Strata:
        z.ZdarzenieTekst = "Strata";
        break;
    case R::StrataCzesciowa:
        z.ZdarzenieTekst = "Cz. Strata";
        break;
    case R::CofniecieStraty:
        z.ZdarzenieTekst = "Cofn. straty";
        break;
    case R::CofniecieStratyCzesciowa:
        z.ZdarzenieTekst = "Cz. cofn. straty";
        break;
    case R::PrzewlaszczenieZamkniete:
        z.ZdarzenieTekst = "Przewł. zamknięte";
        break;
    case R::PrzewlaszczenieZamknieteCzesciowa:
        z.ZdarzenieTekst = "Cz. Przewł. zamknięte";
        break;
    case R::CofnieciePrzewlaszczeniaZamkniete:
        z.ZdarzenieTekst = "Cofn. Przewł. zamknięte";
        break;
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
        z.ZdarzenieTekst = "Cz. cofn. Przewł. zamknięte";
        break;
    case R::Zwrot:
        z.ZdarzenieTekst = "Zwrot sprzedaży";
        // Only the text is negative; the stored KwotaPobrana is left as it is.
        z.KwotaPobranaTekst = "-" + FormatujKwote(z.KwotaPobrana);
        break;
    case R::ZwrotCzesciowa:
        z.ZdarzenieTekst = "Cz. Zwrot sprzedaży";
        z.KwotaPobranaTekst = "-" + FormatujKwote(z.KwotaPobrana);
        break;
    default:
        break;
    }
}

bool CzyMoznaWystawicFakture(bool panelAktywny, const TListaZdarzen& lista, int indeks) {
    // The bounds are checked before the index is used, so -1 or an index past the end gives false.
    if (!panelAktywny || indeks < 0 || static_cast<std::size_t>(indeks) >= lista.size()) {
        return false;
    }
    const TRodzajZdarzenia r = lista[static_cast<std::size_t>(indeks)].RodzajZdarzenia;
    return r == TRodzajZdarzenia::SprzedazVATMarza || r == TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
}

TKluczUmowy RodzajKluczaUmowy(std::int32_t ID_Umowy, int Numer, int Rok) {
    // A positive id loads whatever the number and year are; id 0 loads only with a valid pair. For
    // example, id 0 with number 5 and year 999 is neither valid nor all zeros, so it gives Nic,
    // and so does any negative id.
    if (ID_Umowy > 0 || (ID_Umowy == 0 && PoprawnyNumerRok(Numer, Rok))) {
        return TKluczUmowy::Wczytaj;
    }
    if (ID_Umowy == 0 && Numer == 0 && Rok == 0) {
        return TKluczUmowy::Wyczysc;
    }
    return TKluczUmowy::Nic;
}

TZaznaczenieZdarzen ZaznaczenieZdarzen(const TListaZdarzen& lista, bool zaznaczOstatnie,
                                       std::int32_t zdarzenieDoZaznaczenia, int gornyWiersz,
                                       int widoczneWiersze) {
    TZaznaczenieZdarzen wynik;
    // An empty list keeps the defaults: row 1 and the grid's own top row.
    if (lista.empty()) {
        return wynik;
    }
    if (zaznaczOstatnie) {
        // Row 0 is the header, so the last of n events sits at row n.
        wynik.Wiersz = static_cast<int>(lista.size());
        return wynik;
    }
    if (zdarzenieDoZaznaczenia >= 1) {
        for (std::size_t i = 0; i < lista.size(); ++i) {
            if (lista[i].ID_Zdarzenia == zdarzenieDoZaznaczenia) {
                // Example: the event is at row 30 with 20 visible rows. With an old top row of 12,
                // 30 - 20 = 10 is below 12, so 12 is kept. With an old top row of 8 it is not, and
                // GornyWiersz stays -1.
                wynik.Wiersz = static_cast<int>(i) + 1;
                // The old top row is kept only while the row stays in view with it.
                if (gornyWiersz >= 0 && wynik.Wiersz - widoczneWiersze < gornyWiersz) {
                    wynik.GornyWiersz = gornyWiersz;
                }
                return wynik;
            }
        }
    }
    // An id that is not found, or one below 1, falls back to the first event at row 1.
    return wynik;
}

std::array<int, 4> SzerokosciKolumnZdarzen(int iloscZdarzen, int widoczneWiersze) {
    // When more events exist than rows are visible, the four columns give up 18 in all (228
    // against 210) for the scroll bar.
    if (iloscZdarzen > 0 && widoczneWiersze < iloscZdarzen) {
        return {53, 53, 52, 52};
    }
    return {57, 57, 57, 57};
}

void UtnijDoSzerokosci(std::string& tekst, int maks,
                       const std::function<int(const std::string&)>& szerokosc) {
    // The width is measured again after each removed character. An empty text ends the loop even
    // if maks is negative.
    while (!tekst.empty() && szerokosc(tekst) > maks) {
        // Drop one whole UTF-8 character: its continuation bytes, then its lead.
        while (!tekst.empty() && (static_cast<unsigned char>(tekst.back()) & 0xC0) == 0x80) {
            tekst.pop_back();
        }
        // The lead byte goes after its continuation bytes, so a two-byte letter such as ł is
        // removed in one step and no broken sequence remains.
        if (!tekst.empty()) {
            tekst.pop_back();
        }
    }
}

namespace {

constexpr long long kMsGodziny = 3'600'000;
constexpr long long kMsMinuty = 60'000;

} // namespace

double CzasZdarzenia(int dzien, int tryb, double odniesienie, const TLosuj& losuj) {
    // The reference is split into its day and its millisecond of the day; the hour, minute, second
    // and millisecond are read from that count.
    const TChwilaDnia chwila = ChwilaDniaZLiczby(odniesienie);
    int dzienChwili = chwila.Dzien;
    long long ms = chwila.Milisekunda;
    const long long godzina = ms / kMsGodziny;
    const long long minuta = ms / kMsMinuty % 60;
    const long long sekunda = ms / 1000 % 60;
    const long long milisekunda = ms % 1000;
    if (tryb == 0) {
        // A new day's first event is put within business hours.
        dzienChwili = dzien;
        // Only the hour is replaced, by 9 plus 0..8, giving 9..17. The reference's minutes,
        // seconds and milliseconds stay, so 06:42:10 may become 14:42:10.
        if (godzina < 9 || godzina > 17) {
            ms = (9 + losuj(9)) * kMsGodziny + minuta * kMsMinuty + sekunda * 1000 + milisekunda;
        }
        return LiczbaZChwiliDnia(dzienChwili, static_cast<int>(ms));
    }
    // Modes other than 0 and 1 return the reference unchanged.
    if (tryb != 1) {
        return odniesienie;
    }
    // After the day's last event, by a step that shrinks near midnight so the
    // event stays on its day.
    if (godzina < 23) {
        // Before 23:00 the step is 5 to 12 minutes, and then the seconds (0..54) and milliseconds
        // (0..994) are drawn again; even from 22:59 the result stays below 23:12.
        ms += (5 + losuj(8)) * kMsMinuty;
        ms = ms / kMsMinuty * kMsMinuty + losuj(55) * 1000 + losuj(995);
    } else if (minuta < 59) {
        // In the last hour the step is 12 to 52 seconds with new milliseconds, so from 23:58:59
        // the result is at most 23:59:51.
        ms += (12 + losuj(41)) * 1000;
        ms = ms / 1000 * 1000 + losuj(995);
    } else if (sekunda < 59) {
        // In the last minute the step is 1 to 500 ms before the milliseconds are drawn again, so
        // the second moves by at most one and never passes 59.
        ms += 1 + losuj(500);
        ms = ms / 1000 * 1000 + losuj(995);
    } else if (milisekunda < 999) {
        // At 23:59:59 one millisecond is added, and at 23:59:59.999 the time stays, so the day
        // never rolls over.
        ms += 1;
    }
    return LiczbaZChwiliDnia(dzienChwili, static_cast<int>(ms));
}

} // namespace kredana
