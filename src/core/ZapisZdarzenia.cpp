/*
 * Reads and writes the events table: it stamps a new event's time, inserts events and KP/KW slips,
 * changes, links, unlinks and deletes them, and looks up a cashier's name. Inserts and plain field
 * changes go through the row builder (TPolaWiersza with WstawWiersz and ZmienWiersze). Statements
 * the builder cannot express are written out on the shared query, bound and run through Wykonana.
 * The query is cleared before each statement, and both insert functions read the new id back as
 * the table's highest ID_Zdarzenia.
 */
#include "core/ZapisZdarzenia.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/ZapisWiersza.h"

#include <variant>
#include <vector>

namespace kredana {

// For today the given moment is used as it is. For another day, that day's latest event by Kolejny
// gives the base: a day without events passes 0 and chwila to CzasZdarzenia, and a day with events
// passes 1 and that event's DataCzas.
double CzasNowegoZdarzenia(TZapytanie& q, int dzien, int dzis, double chwila, const TLosuj& losuj) {
    if (dzien == dzis) {
        return chwila;
    }
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("DataCzas").Dodaj("FROM Zdarzenia").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(Data=:par_Data)").Dodaj(")").Dodaj("ORDER BY Kolejny DESC").Dodaj("LIMIT 1");
    q.Ustaw("par_Data", dzien);
    q.Otworz();
    const double czas = q.Eof() ? CzasZdarzenia(dzien, 0, chwila, losuj)
                                : CzasZdarzenia(dzien, 1, q.Pole("DataCzas").JakoDouble(), losuj);
    // Cleared after reading, so the next statement on the shared query starts empty.
    q.Wyczysc();
    return czas;
}

namespace {

constexpr std::string_view kTabela = "Zdarzenia";

// Appends the shared optional columns in member order; TPolaWiersza::Pole skips each unset
// optional.
void DodajPola(TPolaWiersza& k, const TPolaZdarzenia& p) {
    k.Pole("ID_SprzedazCzesciowa", p.ID_SprzedazCzesciowa);
    k.Pole("DataOdroczenia", p.DataOdroczenia);
    k.Pole("DataPoprzedniegoTerminu", p.DataPoprzedniegoTerminu);
    k.Pole("DataSprzedazy", p.DataSprzedazy);
    k.Pole("KwotaPobrana", p.KwotaPobrana);
    k.Pole("RodzajPrzedmiotu", p.RodzajPrzedmiotu);
    k.Pole("Masa", p.Masa);
    k.Pole("Oplaty", p.Oplaty);
    k.Pole("OplatyKolejnyTermin", p.OplatyKolejnyTermin);
    k.Pole("Rabat", p.Rabat);
    k.Pole("RabatOpis", p.RabatOpis);
    k.Pole("Niedoplata", p.Niedoplata);
    k.Pole("NrParagonuZwrot", p.NrParagonuZwrot);
    k.Pole("Opis", p.Opis);
    k.Pole("Powod", p.Powod);
}

// The set columns of zmiana.
TPolaWiersza Zmiana(const TZmianaZdarzenia& z) {
    TPolaWiersza k;
    k.Pole("ID_Kasjera", z.ID_Kasjera);
    // The name subquery is added only when a cashier id is set. Its parameter has its own suffix,
    // so it does not share the name the ID_Kasjera column is bound under.
    if (z.ID_Kasjera) {
        k.Wyrazenie("Kasjer", "(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer))",
                    {{"par_ID_Kasjera_Kasjer", std::int64_t{*z.ID_Kasjera}}});
    }
    k.Pole("Wartosc", z.Wartosc);
    DodajPola(k, z);
    k.Pole("Komentarz", z.Komentarz);
    k.Pole("ID_Zdarzenia2", z.ID_Zdarzenia2);
    k.Pole("PlatnoscKarta", z.PlatnoscKarta);
    return k;
}

// IFNULL turns an empty table's NULL maximum into 0.
std::int32_t NajnowszeZdarzenie(TZapytanie& q) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Zdarzenia), 0) AS MAX_ID_Zdarzenia").Dodaj("FROM Zdarzenia");
    q.Otworz();
    const auto id = static_cast<std::int32_t>(q.Pole("MAX_ID_Zdarzenia").JakoInt());
    q.Wyczysc();
    return id;
}

} // namespace

std::int32_t ZapiszZdarzenie(TZapytanie& q, const TNoweZdarzenie& z) {
    TPolaWiersza k;
    k.Pole("ID_Umowy", z.ID_Umowy);
    k.Pole("DataCzas", z.DataCzas);
    k.Pole("Data", z.Data);
    // The next number of the day, taken in the same statement.
    k.Wyrazenie("Kolejny",
                "(SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=:par_Data_Kolejny)))",
                {{"par_Data_Kolejny", std::int64_t{z.Data}}});
    // The enums are stored as codes through KPKWDoBazy and RodzajZdarzeniaDoBazy.
    k.Pole("KPKW", KPKWDoBazy(z.KPKW));
    k.Pole("RodzajZdarzenia", RodzajZdarzeniaDoBazy(z.RodzajZdarzenia));
    k.Pole("PlatnoscKarta", z.PlatnoscKarta);
    k.Pole("ID_Kasjera", z.ID_Kasjera);
    k.Pole("Kasjer", z.Kasjer);
    k.Pole("VATProcent", z.VATProcent);
    DodajPola(k, z);
    k.Pole("Wartosc", z.Wartosc);
    WstawWiersz(q, kTabela, k);
    // The returned id is the table's highest ID_Zdarzenia, read right after the insert.
    return NajnowszeZdarzenie(q);
}

std::int32_t ZapiszSlipZdarzenia(TZapytanie& q, const TNowySlipZdarzenia& slip) {
    // The day number is split into year and month so the KP/KW numbering range can start at the
    // first of that month.
    const TDataKalendarzowa d = DataZNumeruDnia(slip.Data);
    q.Wyczysc();
    q.Dodaj("INSERT INTO Zdarzenia")
        .Dodaj("(DataCzas, Data, Kolejny, KPKW, NumerKPKW, RodzajZdarzenia, Wartosc, ID_Kasjera, Kasjer, "
               "Komentarz)")
        .Dodaj("VALUES")
        .Dodaj("(")
        .Dodaj(":par_DataCzas,")
        .Dodaj(":par_Data,")
        .Dodaj("(SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=:par_Data_Kolejny))),")
        .Dodaj(":par_KPKW,")
        .Dodaj("(SELECT IFNULL(MAX(NumerKPKW), 0)+1 FROM Zdarzenia WHERE ((Data>=:par_DataOD_NumerKPKW) AND "
               "(Data<=:par_DataDO_NumerKPKW) AND (RodzajZdarzenia=:par_RodzajZdarzenia_NumerKPKW) AND "
               "(NumerKPKW>:par_NumerKPKW))),")
        .Dodaj(":par_RodzajZdarzenia,")
        .Dodaj(":par_Wartosc,")
        .Dodaj(":par_ID_Kasjera,")
        .Dodaj("(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer)),")
        .Dodaj(":par_Komentarz")
        .Dodaj(")");
    q.Ustaw(":par_DataCzas", slip.DataCzas);
    q.Ustaw(":par_Data", slip.Data);
    q.Ustaw(":par_Data_Kolejny", slip.Data);
    q.Ustaw(":par_KPKW", KPKWDoBazy(slip.KPKW));
    // NumerKPKW counts events of this kind from the first of the month up to this day whose number
    // is above 0. With numbers 1 to 3 already there, this slip gets 4; a month without numbered
    // slips gives 1.
    q.Ustaw(":par_DataOD_NumerKPKW", NumerDnia(d.Rok, d.Miesiac, 1));
    q.Ustaw(":par_DataDO_NumerKPKW", slip.Data);
    q.Ustaw(":par_RodzajZdarzenia_NumerKPKW", RodzajZdarzeniaDoBazy(slip.RodzajZdarzenia));
    q.Ustaw(":par_NumerKPKW", 0);
    q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(slip.RodzajZdarzenia));
    q.Ustaw(":par_Wartosc", slip.Wartosc);
    q.Ustaw(":par_ID_Kasjera", slip.ID_Kasjera);
    q.Ustaw(":par_ID_Kasjera_Kasjer", slip.ID_Kasjera);
    // When Komentarz holds TNull rather than text, NULL is bound.
    if (const auto* komentarz = std::get_if<std::string>(&slip.Komentarz)) {
        q.Ustaw(":par_Komentarz", *komentarz);
    } else {
        q.UstawNull(":par_Komentarz");
    }
    q.Wykonaj();
    return NajnowszeZdarzenie(q);
}

int ZmienZdarzenie(TZapytanie& q, std::int32_t ID_Zdarzenia, const TZmianaZdarzenia& zmiana) {
    // The field list converts to a condition of equality on ID_Zdarzenia.
    return ZmienWiersze(q, kTabela, Zmiana(zmiana), TPolaWiersza().Pole("ID_Zdarzenia", ID_Zdarzenia));
}

int ZmienZdarzenieSprzedazyPrzedmiotu(TZapytanie& q, std::int32_t ID_SprzedazCzesciowa,
                                      const TZmianaZdarzenia& zmiana) {
    // The subquery reads the event id from the item's row. When no item matches, it yields NULL,
    // so no event matches and 0 is returned.
    return ZmienWiersze(
        q, kTabela, Zmiana(zmiana),
        TWarunekWiersza().Tekst("ID_Zdarzenia=(SELECT ID_Zdarzenia FROM SprzedazCzesciowa WHERE "
                                "(ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa))",
                                {{"par_ID_SprzedazCzesciowa", std::int64_t{ID_SprzedazCzesciowa}}}));
}

// The addition happens in SQL, so the stored value grows by roznica without being read first. Only
// the contract's rows whose kind is the new-contract code change.
int ZmienWartoscNowejUmowy(TZapytanie& q, std::int32_t ID_Umowy, TKwota roznica) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("Wartosc=Wartosc+:par_Wartosc").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Umowy=:par_ID_Umowy)")
        .Dodaj("AND (RodzajZdarzenia=:par_RodzajZdarzenia_NowaUmowa)")
        .Dodaj(")");
    q.Ustaw("par_Wartosc", roznica);
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_RodzajZdarzenia_NowaUmowa", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa));
    return q.Wykonaj();
}

int PolaczZdarzenieZFaktura(TZapytanie& q, std::int32_t ID_Zdarzenia, std::int32_t ID_Faktury,
                            std::int32_t ID_Pozycji_Faktury) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_Faktury=:par_ID_Faktury,");
    q.Dodaj("ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury").Dodaj("WHERE").Dodaj("(");
    // Requiring ID_Faktury to be 0 leaves events already on an invoice untouched, giving 0 rows
    // changed.
    q.Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj("AND (ID_Faktury=:par_ID_Faktury_0)").Dodaj(")");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Ustaw("par_ID_Faktury_0", 0);
    return Wykonana(q);
}

void OdlaczZdarzeniaOdFaktury(TZapytanie& q, std::int32_t ID_Faktury, std::int32_t ID_Pozycji_Faktury) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_Faktury=:par_ID_Faktury_0,");
    q.Dodaj("ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury_0");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Faktury=:par_ID_Faktury)");
    // With 0 or less, both the line condition and its parameter are left out, so every event of
    // the invoice is unlinked.
    if (ID_Pozycji_Faktury > 0) {
        q.Dodaj("AND (ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury)");
        q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
    }
    q.Dodaj(")");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Ustaw("par_ID_Faktury_0", 0);
    q.Ustaw("par_ID_Pozycji_Faktury_0", 0);
    Wykonana(q);
}

void OdlaczZdarzeniaOdPrzedmiotu(TZapytanie& q, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa) {
    q.Wyczysc();
    // The column appears in SET and in WHERE with different values, so each use has its own
    // parameter name.
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa1");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)");
    q.Dodaj("AND (ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa2)").Dodaj(")");
    q.Ustaw("par_ID_SprzedazCzesciowa1", 0);
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_ID_SprzedazCzesciowa2", ID_SprzedazCzesciowa);
    Wykonana(q);
}

void OdlaczZdarzeniaOdUsunietychPrzedmiotow(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Wyczysc();
    q.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa1");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)");
    // Above 0 skips events already unlinked. With items 5 and 7 left in the contract, an event
    // pointing at 6 is reset to 0, while those at 5, 7 or 0 stay.
    q.Dodaj("AND (ID_SprzedazCzesciowa>:par_ID_SprzedazCzesciowa2)");
    q.Dodaj("AND (ID_SprzedazCzesciowa NOT IN (SELECT ID_SprzedazCzesciowa FROM "
            "SprzedazCzesciowa WHERE (ID_Umowy=:par_ID_Umowy_ID_SprzedazCzesciowa)))");
    q.Dodaj(")");
    q.Ustaw("par_ID_SprzedazCzesciowa1", 0);
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_ID_SprzedazCzesciowa2", 0);
    q.Ustaw("par_ID_Umowy_ID_SprzedazCzesciowa", ID_Umowy);
    Wykonana(q);
}

int UsunZdarzenie(TZapytanie& q, std::int32_t ID_Zdarzenia) {
    q.Wyczysc();
    q.Dodaj("DELETE FROM Zdarzenia")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
        .Dodaj(")");
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    // Returns the rows deleted, which is 0 when no event has that id.
    return Wykonana(q);
}

void UsunZdarzeniaUmowy(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Wyczysc();
    q.Dodaj("DELETE FROM Zdarzenia").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    Wykonana(q);
}

std::string NazwaKasjeraZdarzenia(TZapytanie& q, std::int32_t ID_Kasjera) {
    std::string kasjer;
    // Ids below 1 skip the query and give an empty name, as does an id that is not found.
    if (ID_Kasjera >= 1) {
        q.Wyczysc();
        q.Dodaj("SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer)");
        q.Ustaw("par_ID_Kasjera_Kasjer", ID_Kasjera);
        q.Otworz();
        if (!q.Eof()) {
            kasjer = q.Pole("Kasjer").JakoTekst();
        }
        q.Wyczysc();
    }
    return kasjer;
}

} // namespace kredana
