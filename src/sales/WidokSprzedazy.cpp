/*
 * Loads one stored sale event for its view and reads or writes its description.
 * WczytajWidokSprzedazy reads the PokazujGodzine setting first, then the ZdarzeniaUmowy row. It
 * recomputes the margin at the row's own VATProcent. The two description functions touch only
 * Opis. Each returns -2 without querying when the database is unavailable, otherwise what
 * WykonajOperacje returns.
 */
#include "sales/WidokSprzedazy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZapisZdarzenia.h"

namespace kredana {

std::string ZnakowanaKwota(TKwota kwota) {
    // Zero gets no sign; a negative amount is formatted from its absolute value with a leading
    // minus, e.g. -1234 gives a minus followed by the text of 1234.
    if (kwota > 0) {
        return "+" + FormatujKwote(kwota);
    }
    return kwota < 0 ? "-" + FormatujKwote(-kwota) : FormatujKwote(0);
}

int WczytajWidokSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, TWidokSprzedazy& w,
                          std::string& komunikat) {
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    return WykonajOperacje(
        baza, "TEdycjaSprzedazVATMarzaForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT PokazujGodzine FROM Stale LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            // The time is shown only when the setting is exactly 1; it is read before the event
            // query because q is cleared and reused.
            const bool godzina = q.Pole("PokazujGodzine").JakoInt() == 1;
            q.Wyczysc();
            q.Dodaj("SELECT UmowyNumer, UmowyRok, DataCzas, Data, Wartosc, KwotaPobrana, Opis, VATProcent");
            q.Dodaj("FROM ZdarzeniaUmowy WHERE ( (ID_Zdarzenia=:par_ID_Zdarzenia) ) LIMIT 1");
            q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            w.Umowa = q.Pole("UmowyNumer").JakoTekst() + " / " + q.Pole("UmowyRok").JakoTekst();
            w.OpisZapisany = q.Pole("Opis").JakoTekst();
            // The four lines are reset first, so a description that is blank after trimming leaves
            // all of them empty.
            w.Opis = {};
            if (!Przytnij(w.OpisZapisany).empty()) {
                PodzielOpisPrzedmiotu(w.OpisZapisany, w.Opis[0], w.Opis[1], w.Opis[2], w.Opis[3]);
            }
            // With the time on, DataCzas is split into day and second; otherwise only the stored
            // day column is used.
            if (godzina) {
                const TDataCzas t = DataCzasZLiczby(q.Pole("DataCzas").JakoDouble());
                w.Data = DataCzasNaTekst(t.Dzien, t.Sekunda, true);
            } else {
                w.Data = DataNaTekst(static_cast<int>(q.Pole("Data").JakoInt()));
            }
            w.Wartosc = q.Pole("Wartosc").JakoInt();
            w.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
            // The margin takes S as the collected amount, P as the stored value and the VAT rate
            // stored with the event.
            w.Marza = ObliczMarze(w.KwotaPobrana, w.Wartosc, q.Pole("VATProcent").JakoInt());
            q.Wyczysc();
        });
}

int WczytajOpisSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, std::string& opis, std::string& komunikat) {
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    return WykonajOperacje(
        baza, "TEdycjaSprzedazVATMarzaForm.FormCloseQuery 1", TRodzajOperacji::Odczyt, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT Opis FROM ZdarzeniaUmowy WHERE ( (ID_Zdarzenia=:par_ID_Zdarzenia) ) LIMIT 1");
            q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
            q.Otworz();
            // A missing event is a failure, not an empty description.
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            opis = q.Pole("Opis").JakoTekst();
            q.Wyczysc();
        });
}

int ZapiszOpisSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, const std::string& opis,
                        std::string& komunikat) {
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    return WykonajOperacje(baza, "TEdycjaSprzedazVATMarzaForm.Zapisz 1", TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q) {
                               TZmianaZdarzenia zmiana;
                               zmiana.Opis = opis;
                               ZmienZdarzenie(q, ID_Zdarzenia, zmiana);
                           });
}

} // namespace kredana
