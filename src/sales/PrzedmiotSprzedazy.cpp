/*
 * Reads and writes the partial-sale rows of a contract through a TZapytanie that the caller passes
 * in. DodajOdczyt clears the query and builds the shared SELECT. Both loaders append their WHERE,
 * map each row through Przedmiot and clear the query again afterwards. The writers map an item to
 * a row through Wiersz and throw TNiepowodzenie when the database does not report the expected
 * result.
 */
#include "sales/PrzedmiotSprzedazy.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaSprzedazyCzesciowej.h"
#include "core/Teksty.h"
#include "events/ZapisZdarzeniaOkna.h"

namespace kredana {

namespace {

void DodajOdczyt(TZapytanie& q) {
    q.Wyczysc();
    q.Dodaj("SELECT");
    for (const char* kolumna :
         {"ID_SprzedazCzesciowa", "ID_Umowy", "ID_Zdarzenia", "RodzajPrzedmiotu", "Przedmiot",
          "PrzedmiotParagonFiskalny", "Masa", "Proba", "KwotaNabycia", "KwotaSprzedazy", "Status",
          "StatusOpis", "DataCzasSprzedazy", "DataSprzedazy"}) {
        // Every listed column ends in a comma because the two event columns follow.
        q.Dodaj(std::string("SprzedazCzesciowa.") + kolumna + " AS " + kolumna + ",");
    }
    // The LEFT JOIN keeps items that have no event. For those items IFNULL gives ID_Faktury 0 and
    // VATProcent reads as null.
    q.Dodaj("IFNULL(Zdarzenia.ID_Faktury, 0) AS ID_Faktury,").Dodaj("Zdarzenia.VATProcent AS VATProcent");
    q.Dodaj("FROM SprzedazCzesciowa").Dodaj("LEFT JOIN Zdarzenia").Dodaj("ON").Dodaj("(");
    q.Dodaj("(Zdarzenia.ID_Zdarzenia=SprzedazCzesciowa.ID_Zdarzenia)").Dodaj(")");
}

// A text column: empty when blank.
std::string TekstKolumny(const TZapytanie& q, std::string_view kolumna) {
    std::string t = q.Pole(kolumna).JakoTekst();
    // A blank-only text becomes empty. Any other text is kept as stored, untrimmed.
    return Przytnij(t).empty() ? std::string() : t;
}

TPrzedmiotSprzedazy Przedmiot(const TZapytanie& q) {
    TPrzedmiotSprzedazy p;
    p.ID_SprzedazCzesciowa = static_cast<std::int32_t>(q.Pole("ID_SprzedazCzesciowa").JakoInt());
    p.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
    p.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
    p.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
    p.Przedmiot = TekstKolumny(q, "Przedmiot");
    p.PrzedmiotParagonFiskalny = TekstKolumny(q, "PrzedmiotParagonFiskalny");
    p.Masa = q.Pole("Masa").JakoInt();
    p.Proba = static_cast<std::int32_t>(q.Pole("Proba").JakoInt());
    p.KwotaNabycia = q.Pole("KwotaNabycia").JakoInt();
    p.KwotaSprzedazy = q.Pole("KwotaSprzedazy").JakoInt();
    p.Status = StatusPrzedmiotuZBazy(q.Pole("Status").JakoInt());
    p.StatusOpis = TekstKolumny(q, "StatusOpis");
    p.DataCzasSprzedazy = q.Pole("DataCzasSprzedazy").JakoDouble();
    p.DataSprzedazy = static_cast<int>(q.Pole("DataSprzedazy").JakoInt());
    p.ID_Faktury = q.Pole("ID_Faktury").JakoInt();
    const TPole vat = q.Pole("VATProcent");
    // The stored rate is used only for a sale row whose event has a non-null rate. Every other row
    // gets kVATProcentZdarzenia.
    p.VATProcent = p.Status == TStatusPrzedmiotu::SprzedazVATMarza && !vat.CzyNull() ? vat.JakoInt()
                                                                                     : kVATProcentZdarzenia;
    return p;
}

// Every column but the key.
TWierszSprzedazyCzesciowej Wiersz(const TPrzedmiotSprzedazy& p) {
    // ID_SprzedazCzesciowa is left out: adding obtains the new key, and changing passes the key as
    // the condition.
    TWierszSprzedazyCzesciowej w;
    w.ID_Umowy = p.ID_Umowy;
    w.ID_Zdarzenia = p.ID_Zdarzenia;
    w.RodzajPrzedmiotu = p.RodzajPrzedmiotu;
    w.Przedmiot = p.Przedmiot;
    w.PrzedmiotParagonFiskalny = TekstLubNull(p.PrzedmiotParagonFiskalny);
    w.Masa = p.Masa;
    w.Proba = p.Proba;
    w.KwotaNabycia = p.KwotaNabycia;
    w.KwotaSprzedazy = p.KwotaSprzedazy;
    w.Status = p.Status;
    w.StatusOpis = TekstLubNull(p.StatusOpis);
    w.DataCzasSprzedazy = p.DataCzasSprzedazy;
    w.DataSprzedazy = p.DataSprzedazy;
    return w;
}

} // namespace

std::vector<TPrzedmiotSprzedazy> WczytajPrzedmiotySprzedazy(TZapytanie& q, std::int32_t ID_Umowy) {
    DodajOdczyt(q);
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(SprzedazCzesciowa.ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    // The event id breaks ties between items with the same sale time, which keeps the list order
    // stable.
    q.Dodaj("ORDER BY SprzedazCzesciowa.DataCzasSprzedazy ASC, SprzedazCzesciowa.ID_Zdarzenia ASC");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    std::vector<TPrzedmiotSprzedazy> lista;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        lista.push_back(Przedmiot(q));
    }
    // The query is cleared after reading, so the caller gets q back empty.
    q.Wyczysc();
    return lista;
}

std::optional<TPrzedmiotSprzedazy> WczytajPrzedmiotSprzedazy(TZapytanie& q,
                                                             std::int32_t ID_SprzedazCzesciowa) {
    DodajOdczyt(q);
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(SprzedazCzesciowa.ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)");
    // The key selects at most one row. A missing row gives nullopt.
    q.Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_SprzedazCzesciowa", ID_SprzedazCzesciowa);
    q.Otworz();
    std::optional<TPrzedmiotSprzedazy> p;
    if (!q.Eof()) {
        p = Przedmiot(q);
    }
    q.Wyczysc();
    return p;
}

std::int32_t DodajPrzedmiotSprzedazy(TZapytanie& q, const TPrzedmiotSprzedazy& p) {
    const std::int32_t id = DodajWierszSprzedazyCzesciowej(q, Wiersz(p));
    // An id below 1 counts as a failed insert.
    if (id < 1) {
        throw TNiepowodzenie{};
    }
    return id;
}

void ZmienPrzedmiotSprzedazy(TZapytanie& q, const TPrzedmiotSprzedazy& p) {
    // Exactly one row must change. Zero or more than one both throw.
    if (ZmienWierszeSprzedazyCzesciowej(q, Wiersz(p), {.ID_SprzedazCzesciowa = p.ID_SprzedazCzesciowa}) !=
        1) {
        throw TNiepowodzenie{};
    }
}

} // namespace kredana
