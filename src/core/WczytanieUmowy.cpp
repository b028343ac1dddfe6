/*
 * Loads a contract and its events for the main window. WczytajUmoweZdarzenia first decides from
 * the key whether to load, clear or do nothing. For a load it runs one read-only operation in
 * which TJedenOdczyt holds a single snapshot. Inside it, CzytajPokazujGodzine, CzytajUmowe and
 * CzytajZdarzeniaUmowy run in that order on the same query. The hour-display setting read first
 * shapes the texts of both the contract and its events, and the contract identifier found second
 * selects the events.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZdarzeniaUmowy.h"

namespace kredana {

namespace {

// The settings row, the contract and its events are read in one snapshot.
// Outside a caller's transaction each statement would take and drop the
// file's shared lock on its own (a lock call, a check for a journal and a
// read of the header every time), which costs more than browsing reads.
class TJedenOdczyt {
public:
    // BEGIN is issued only when no transaction is open. Inside a caller's transaction the reads
    // already share its snapshot, and ending it stays with the caller.
    explicit TJedenOdczyt(TPolaczenie& polaczenie) : polaczenie_(polaczenie) {
        if (!polaczenie_.CzyTransakcja()) {
            polaczenie_.Wykonaj("BEGIN");
            wlasny_ = true;
        }
    }
    // Runs on every exit from the operation's body, a thrown exception included, so a snapshot
    // this object began does not stay open.
    ~TJedenOdczyt() {
        // Nothing was written: ending the snapshot only releases the lock.
        if (wlasny_) {
            polaczenie_.Wycofaj();
        }
    }
    // Copying is deleted so that two objects can never both end the same transaction.
    TJedenOdczyt(const TJedenOdczyt&) = delete;
    TJedenOdczyt& operator=(const TJedenOdczyt&) = delete;

private:
    TPolaczenie& polaczenie_;
    bool wlasny_ = false;
};

bool CzytajPokazujGodzine(TZapytanie& q) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("PokazujGodzine").Dodaj("FROM Stale").Dodaj("LIMIT 1");
    q.Otworz();
    if (q.Eof()) {
        // A missing settings row is reported without a log entry.
        throw TNiepowodzenie{};
    }
    // Only the stored value 1 turns the hour display on.
    const bool pokazujGodzine = q.Pole("PokazujGodzine").JakoInt() == 1;
    q.Wyczysc();
    return pokazujGodzine;
}

void CzytajUmowe(TZapytanie& q, std::int32_t ID_Umowy, int Numer, int Rok, bool pokazujGodzine, int dzis,
                 const TDyrektywyPunktu& dyrektywy, TUmowa& umowa) {
    q.Wyczysc();
    q.Dodaj("SELECT");
    for (const std::string& kolumna : KolumnyUmowy()) {
        q.Dodaj(kolumna);
    }
    q.Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(");
    // A positive identifier takes precedence; otherwise the contract is found by year and number.
    // With ID_Umowy 0 the WHERE part reads ((Rok=:par_Rok) AND (Numer=:par_Numer)).
    if (ID_Umowy > 0) {
        q.Dodaj("(ID_Umowy=:par_ID_Umowy)");
        q.Ustaw(":par_ID_Umowy", ID_Umowy);
    } else {
        q.Dodaj("(Rok=:par_Rok)").Dodaj("AND (Numer=:par_Numer)");
        q.Ustaw(":par_Rok", Rok);
        q.Ustaw(":par_Numer", Numer);
    }
    q.Dodaj(")").Dodaj("LIMIT 1");
    q.Otworz();
    // The contract is read from the open row before the query is cleared.
    WczytajUmoweZZapytania(q, umowa, pokazujGodzine, dzis, dyrektywy);
    q.Wyczysc();
}

} // namespace

// Appends every event of the contract in the order the database returns them, since there is no
// ORDER BY. The list is not emptied here, so a caller wanting only these events clears it first,
// as WczytajUmoweZdarzenia does.
void CzytajZdarzeniaUmowy(TZapytanie& q, std::int32_t ID_Umowy, bool pokazujGodzine,
                          TListaZdarzen& zdarzenia) {
    q.Wyczysc();
    // Every column line but the last ends in a comma, because the lines form one statement.
    for (std::string_view linia : {"SELECT",
                                   "ID_Zdarzenia,",
                                   "ID_Umowy,",
                                   "UmowyTypUmowy,",
                                   "ID_Faktury,",
                                   "ID_Pozycji_Faktury,",
                                   "DataCzas,",
                                   "Data,",
                                   "DataOdroczenia,",
                                   "RodzajZdarzenia,",
                                   "Wartosc,",
                                   "KwotaPobrana,",
                                   "Oplaty,",
                                   "Rabat,",
                                   "RabatOpis,",
                                   "Niedoplata,",
                                   "PlatnoscKarta,",
                                   "ID_Kasjera,",
                                   "Kasjer,",
                                   "VATProcent,",
                                   "FakturyTypFaktury,",
                                   "FakturyDataWystawienia,",
                                   "FakturyNumer,",
                                   "FakturyNumeracjaRodzaj,",
                                   "FakturySymbol,",
                                   "FakturySymbolRodzaj",
                                   "FROM ZdarzeniaUmowy",
                                   "WHERE",
                                   "(",
                                   "(ID_Umowy=:par_ID_Umowy)",
                                   ")"}) {
        q.Dodaj(linia);
    }
    // The parameter is bound after the whole text is written and before the query is opened.
    q.Ustaw(":par_ID_Umowy", ID_Umowy);
    q.Otworz();
    while (!q.Eof()) {
        TZdarzenieUmowa z;
        z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
        z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
        z.ID_Faktury = static_cast<std::int32_t>(q.Pole("ID_Faktury").JakoInt());
        z.ID_Pozycji_Faktury = static_cast<std::int32_t>(q.Pole("ID_Pozycji_Faktury").JakoInt());
        z.DataCzas = q.Pole("DataCzas").JakoDouble();
        z.Data = static_cast<int>(q.Pole("Data").JakoInt());
        z.DataOdroczenia = static_cast<int>(q.Pole("DataOdroczenia").JakoInt());
        z.RodzajZdarzenia = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
        z.Wartosc = q.Pole("Wartosc").JakoInt();
        z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
        z.Oplaty = q.Pole("Oplaty").JakoInt();
        z.Rabat = q.Pole("Rabat").JakoInt();
        z.RabatOpis = std::string(Przytnij(q.Pole("RabatOpis").JakoTekst()));
        z.Niedoplata = q.Pole("Niedoplata").JakoInt();
        z.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
        z.ID_Kasjera = static_cast<std::int32_t>(q.Pole("ID_Kasjera").JakoInt());
        // The cashier name is decoded only when an identifier is set and the stored text is not
        // blank. Otherwise Kasjer keeps its default.
        if (z.ID_Kasjera > 0) {
            const std::string kasjer = q.Pole("Kasjer").JakoTekst();
            if (!Przytnij(kasjer).empty()) {
                z.Kasjer = std::string(Przytnij(OdkodujZBazy(kasjer)));
            }
        }
        // The invoice number; none when the invoice row is missing.
        std::string numerFaktury;
        const TPole numer = q.Pole("FakturyNumer");
        const TPole data = q.Pole("FakturyDataWystawienia");
        const TPole numeracja = q.Pole("FakturyNumeracjaRodzaj");
        // All three invoice columns must be non-NULL and the number at least 1. An event without
        // an invoice, or whose invoice row is missing, therefore gets an empty number.
        if (!numer.CzyNull() && !data.CzyNull() && !numeracja.CzyNull() && numer.JakoInt() >= 1) {
            numerFaktury = NumerFakturyTekst(numer.JakoInt(), NumeracjaRodzajZBazy(numeracja.JakoInt()),
                                             static_cast<int>(data.JakoInt()));
        }
        // The texts are built from numerFaktury before it is moved into the event, so these two
        // steps must keep this order.
        UzupelnijTekstyZdarzenia(z, TypUmowyZBazy(q.Pole("UmowyTypUmowy").JakoInt()), numerFaktury,
                                 pokazujGodzine);
        z.NumerFaktury = std::move(numerFaktury);
        zdarzenia.push_back(std::move(z));
        q.Nastepny();
    }
    q.Wyczysc();
}

int WczytajUmoweZdarzenia(TBaza& baza, bool wczytajUmowe, bool wczytajZdarzenia, std::int32_t ID_Umowy,
                          int Numer, int Rok, int dzis, const TDyrektywyPunktu& dyrektywy, TUmowa& umowa,
                          TListaZdarzen& zdarzenia, std::string& komunikat) {
    // Cleared first, so the early returns below leave an empty message.
    komunikat.clear();
    // Nic returns without touching the outputs, Wyczysc empties only the parts asked for, and only
    // Wczytaj reaches the database.
    switch (RodzajKluczaUmowy(ID_Umowy, Numer, Rok)) {
    case TKluczUmowy::Nic:
        return 0;
    case TKluczUmowy::Wyczysc:
        if (wczytajUmowe) {
            WyczyscUmowe(umowa);
        }
        if (wczytajZdarzenia) {
            WyczyscZdarzenia(zdarzenia);
        }
        return 0;
    case TKluczUmowy::Wczytaj:
        break;
    }
    // The tag follows the step: the settings, the contract, its events.
    return WykonajOperacje(baza, "TKredanaMainForm.WczytajUmoweZdarzenia 1", TRodzajOperacji::OdczytWycofaj,
                           komunikat, [&](TZapytanie& q, std::string_view& tag) {
                               // Declared first in the body, so the snapshot spans all three reads
                               // and ends when the body exits, normally or by exception.
                               const TJedenOdczyt odczyt(baza.Polaczenie);
                               // A missing settings row throws here, so neither the contract nor
                               // its events are read.
                               const bool pokazujGodzine = CzytajPokazujGodzine(q);
                               if (wczytajUmowe) {
                                   tag = "TKredanaMainForm.WczytajUmoweZdarzenia 2";
                                   CzytajUmowe(q, ID_Umowy, Numer, Rok, pokazujGodzine, dzis, dyrektywy,
                                               umowa);
                               }
                               if (wczytajZdarzenia) {
                                   tag = "TKredanaMainForm.WczytajUmoweZdarzenia 3";
                                   // Emptied before the identifier check, so a contract without an
                                   // identifier ends with an empty list rather than stale events.
                                   WyczyscZdarzenia(zdarzenia);
                                   // Without the contract's identifier (not found, or not
                                   // looked up by number and year) there are no events.
                                   const std::int32_t id = wczytajUmowe ? umowa.ID_Umowy : ID_Umowy;
                                   if (id > 0) {
                                       CzytajZdarzeniaUmowy(q, id, pokazujGodzine, zdarzenia);
                                   }
                               }
                           });
}

} // namespace kredana
