// Reading a contract and its events by number and year, as the main window
// does for the number typed into it: the show-times setting, the contract row
// and the events from the view.
#include "bench/Pomiary.h"
#include "core/Baza.h"

#include <sqlite3.h>

#include <array>
#include <string_view>

namespace kredana::pomiary {

namespace {

// Times the loading of one contract and its events in two ways. The first goes through the
// program's TZapytanie object, fed with the same SQL lines the main window uses. The second uses
// bare sqlite3 statements that are prepared once. Both runs cycle through a sample of (year,
// number) pairs and, for each pair, read the show-times setting, then the contract row by year and
// number, then every event row for that contract's ID_Umowy. The column lists below build the SQL
// text and also drive the field reads, so a column added to a list is both selected and read back.
constexpr std::string_view kKolumnyUmowy[] = {
    "ID_Umowy",
    "ID_Klienta",
    "TypUmowy",
    "RodzajPrzedmiotu",
    "Numer",
    "Rok",
    "Nazwisko",
    "Imie",
    "Ulica",
    "Miasto",
    "NrDowodu",
    "NrDowodu2",
    "PESEL",
    "PESEL2",
    "NIP",
    "NIP2",
    "InnyDokument",
    "DataCzasUdzielenia",
    "DataUdzielenia",
    "DataZwrotu",
    "DataKoszty",
    "DataOdroczenia",
    "DataZamkniecia",
    "Kwota",
    "KwotaZwrotuReczna",
    "KwotaSprzedazyReczna",
    "MinimalnaOplata",
    "MinimalnaIloscDni",
    "OprocentowanieZa1Dzien",
    "OprocentowanieZa1DzienPoTerminie",
    "AutoZaawansowaneOprocentowanie",
    "StalaOplataProcent",
    "StalaOplataKwota",
    "ZawszeDoliczajStaleOplaty",
    "VATProcent",
    "DodatkoweDniDoPrzeterminowania",
    "Zaokraglanie",
    "Bez1Dnia",
    "Przedluzenie2x",
    "Upowazniony",
    "(SELECT Telefon FROM Klienci WHERE Klienci.ID_Klienta=Umowy.ID_Klienta) AS Telefon",
    "Opis",
    "Status",
    "Komentarz",
    "KomentarzOpis",
    "RabatPoczatkowyOpis",
    "PrzedmiotParagonFiskalny",
    "Uwaga",
    "ID_Kasjera",
    "Kasjer",
    "Masa",
    "DoliczPCC",
    "Odbior",
    "SprzedazVATMarza",
    "SprzedazVATMarzaCzesciowa",
    "SprzedazCzesciowa",
    "Wystawa",
    "WystawaCzesciowa",
    "Aukcja",
    "AukcjaCzesciowa",
    "Konfiskata",
    "KonfiskataCzesciowa",
    "Strata",
    "StrataCzesciowa",
    "PrzewlaszczenieZamkniete",
    "PrzewlaszczenieZamknieteCzesciowa"};
// Derived from the array itself, so the comma placement in LinieUmowy and the read loop in
// WczytanieProgram follow any edit to the list.
constexpr std::size_t kIleKolumnUmowy = std::size(kKolumnyUmowy);

// The explicit size 25 must match the initializer: with fewer names the trailing elements are
// empty string_views, which would produce empty SELECT lines and empty field names.
constexpr std::array<std::string_view, 25> kKolumnyZdarzen = {"ID_Zdarzenia",
                                                              "ID_Umowy",
                                                              "UmowyTypUmowy",
                                                              "ID_Faktury",
                                                              "ID_Pozycji_Faktury",
                                                              "DataCzas",
                                                              "Data",
                                                              "DataOdroczenia",
                                                              "RodzajZdarzenia",
                                                              "Wartosc",
                                                              "KwotaPobrana",
                                                              "Oplaty",
                                                              "Rabat",
                                                              "RabatOpis",
                                                              "Niedoplata",
                                                              "PlatnoscKarta",
                                                              "ID_Kasjera",
                                                              "Kasjer",
                                                              "VATProcent",
                                                              "FakturyTypFaktury",
                                                              "FakturyDataWystawienia",
                                                              "FakturyNumer",
                                                              "FakturyNumeracjaRodzaj",
                                                              "FakturySymbol",
                                                              "FakturySymbolRodzaj"};

// The name a column is read back by ("... AS Telefon" reads as Telefon).
std::string_view NazwaPola(std::string_view kolumna) {
    // rfind takes the last " AS ", so a subquery column keeps only its alias. For example "(SELECT
    // Telefon ...) AS Telefon" gives "Telefon", while a plain name such as "Kwota" has no match
    // and comes back unchanged.
    const auto as = kolumna.rfind(" AS ");
    return as == std::string_view::npos ? kolumna : kolumna.substr(as + 4);
}

// Each column gets its own line and a trailing comma except the last. With columns A, B, C the
// lines are "SELECT", "A,", "B,", "C". The WHERE lines then filter by the named parameters
// :par_Rok and :par_Numer.
std::vector<std::string> LinieUmowy() {
    std::vector<std::string> linie{"SELECT"};
    for (std::size_t i = 0; i < kIleKolumnUmowy; ++i) {
        // The i + 1 < count test leaves the comma off the final column, which keeps the SELECT
        // list valid before FROM.
        linie.push_back(std::string(kKolumnyUmowy[i]) + (i + 1 < kIleKolumnUmowy ? "," : ""));
    }
    for (const char* l :
         {"FROM Umowy", "WHERE", "(", "(Rok=:par_Rok)", "AND (Numer=:par_Numer)", ")", "LIMIT 1"}) {
        linie.emplace_back(l);
    }
    return linie;
}

// Built the same way as LinieUmowy, but it reads from the ZdarzeniaUmowy view with a single
// parameter, so in WczytanieSql that parameter has bind index 1.
std::vector<std::string> LinieZdarzen() {
    std::vector<std::string> linie{"SELECT"};
    for (std::size_t i = 0; i < kKolumnyZdarzen.size(); ++i) {
        linie.push_back(std::string(kKolumnyZdarzen[i]) + (i + 1 < kKolumnyZdarzen.size() ? "," : ""));
    }
    for (const char* l : {"FROM ZdarzeniaUmowy", "WHERE", "(", "(ID_Umowy=:par_ID_Umowy)", ")"}) {
        linie.emplace_back(l);
    }
    return linie;
}

// Takes no parameters, so both runs can execute it as soon as it is loaded.
const std::vector<std::string> kLinieUstawienia = {"SELECT", "PokazujGodzine", "FROM Stale", "LIMIT 1"};

// Joins the lines with a newline after each one, the last included, giving the raw path the same
// statement text the query object is built from.
std::string Tekst(const std::vector<std::string>& linie) {
    std::string s;
    for (const auto& l : linie) {
        s += l + "\n";
    }
    return s;
}

// Calls z.Wyczysc before adding any lines, so z holds only the given lines and nothing left over
// from the previous statement.
void Dodaj(TZapytanie& z, const std::vector<std::string>& linie) {
    z.Wyczysc();
    for (const auto& l : linie) {
        z.Dodaj(l);
    }
}

void WczytanieProgram(benchmark::State& stan) {
    const auto probka = ProbkaUmow(1000);
    if (probka.empty()) {
        stan.SkipWithError("brak umów");
        return;
    }
    const auto linieUmowy = LinieUmowy();
    const auto linieZdarzen = LinieZdarzen();
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    TZapytanie& z = baza.Zapytanie;
    std::size_t i = 0;
    std::size_t zdarzen = 0;
    std::vector<TPole> pola;
    for (auto _ : stan) {
        // i++ modulo the sample size wraps around, so with 1000 pairs iteration 1000 reuses pair
        // 0.
        const auto [rok, numer] = probka[i++ % probka.size()];
        Dodaj(z, kLinieUstawienia);
        z.Otworz();
        // DoNotOptimize on the next line keeps this read from being optimized away, even though
        // the value is never used.
        const bool godziny = z.Pole("PokazujGodzine").JakoInt() == 1;
        benchmark::DoNotOptimize(godziny);
        Dodaj(z, linieUmowy);
        z.Ustaw(":par_Rok", rok);
        z.Ustaw(":par_Numer", numer);
        z.Otworz();
        // Clearing pola keeps its capacity, so after the first iteration collecting the fields
        // mostly costs only the reads.
        pola.clear();
        for (std::size_t k = 0; k < kIleKolumnUmowy; ++k) {
            // The contract's fields are looked up by their read-back name, which is why the
            // subquery column goes through NazwaPola.
            pola.push_back(z.Pole(NazwaPola(kKolumnyUmowy[k])));
        }
        // ID_Umowy is read from the contract row just loaded and becomes the only parameter of the
        // events statement.
        const std::int64_t id = z.Pole("ID_Umowy").JakoInt();
        Dodaj(z, linieZdarzen);
        z.Ustaw(":par_ID_Umowy", id);
        for (z.Otworz(); !z.Eof(); z.Nastepny()) {
            for (auto kolumna : kKolumnyZdarzen) {
                pola.push_back(z.Pole(kolumna));
            }
            ++zdarzen;
        }
        z.Wyczysc();
        benchmark::DoNotOptimize(pola.data());
    }
    // kAvgIterations divides the total event count by the number of iterations, so the counter
    // reports the average number of events per loaded contract.
    stan.counters["zdarzen"] =
        benchmark::Counter(static_cast<double>(zdarzen), benchmark::Counter::kAvgIterations);
}

// Reads every column of the current row the cheapest way there is.
void CzytajWiersz(sqlite3_stmt* s, std::int64_t& suma) {
    // Text columns add their byte length plus their first character. Every other column, NULL and
    // REAL included, goes through sqlite3_column_int64's conversion, where NULL reads as 0. Adding
    // everything to suma keeps each column read from being optimized away.
    const int ile = sqlite3_column_count(s);
    for (int k = 0; k < ile; ++k) {
        if (sqlite3_column_type(s, k) == SQLITE_TEXT) {
            suma += sqlite3_column_bytes(s, k) + sqlite3_column_text(s, k)[0];
        } else {
            suma += sqlite3_column_int64(s, k);
        }
    }
}

void WczytanieSql(benchmark::State& stan) {
    const auto probka = ProbkaUmow(1000);
    if (probka.empty()) {
        stan.SkipWithError("brak umów");
        return;
    }
    TSurowaBaza baza(Srodowisko().PlikBazy);
    // All three statements are prepared once, outside the timed loop. Each iteration only resets,
    // binds and steps them.
    TSurowePolecenie ustawienie(baza, Tekst(kLinieUstawienia));
    TSurowePolecenie umowa(baza, Tekst(LinieUmowy()));
    TSurowePolecenie zdarzenia(baza, Tekst(LinieZdarzen()));
    // Parameter indexes are looked up once by name, so the bind calls in the loop do not depend on
    // the order of the SQL text.
    const int rokNr = sqlite3_bind_parameter_index(*umowa, ":par_Rok");
    const int numerNr = sqlite3_bind_parameter_index(*umowa, ":par_Numer");
    std::size_t i = 0;
    std::int64_t suma = 0;
    for (auto _ : stan) {
        const auto [rok, numer] = probka[i++ % probka.size()];
        ustawienie.Reset();
        if (sqlite3_step(*ustawienie) == SQLITE_ROW) {
            suma += sqlite3_column_int(*ustawienie, 0);
        }
        umowa.Reset();
        sqlite3_bind_int(*umowa, rokNr, rok);
        sqlite3_bind_int(*umowa, numerNr, numer);
        // When no contract matches the pair, the iteration ends here: its events are not read and
        // the setting read still counts toward the time.
        if (sqlite3_step(*umowa) != SQLITE_ROW) {
            continue;
        }
        CzytajWiersz(*umowa, suma);
        zdarzenia.Reset();
        // Column 0 of the contract statement is ID_Umowy, the first entry of kKolumnyUmowy. Index
        // 1 is the events statement's only parameter, :par_ID_Umowy.
        sqlite3_bind_int64(*zdarzenia, 1, sqlite3_column_int64(*umowa, 0));
        while (sqlite3_step(*zdarzenia) == SQLITE_ROW) {
            CzytajWiersz(*zdarzenia, suma);
        }
        benchmark::DoNotOptimize(suma);
    }
}

// Registers the pair at static initialization under one operation name. The flag exists only so
// that the call runs.
[[maybe_unused]] const bool kZarejestrowane =
    DodajOperacje("WczytanieUmowyIZdarzen", WczytanieProgram, WczytanieSql);

} // namespace

} // namespace kredana::pomiary
