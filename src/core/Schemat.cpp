/*
 * Describes the database's tables as data, each entry holding a name, column declarations, an
 * optional table-level constraint and a list of CREATE INDEX statements, and turns that data into
 * SQL text. ZbudujTabele assembles the whole list from per-table builders. TabeleSchematu caches
 * that list in a function-local static, and TabelaSchematu searches it by name.
 * LinieTworzeniaTabeli renders one entry as the lines of a CREATE TABLE statement.
 * LinieWidokuZdarzeniaUmowy renders the ZdarzeniaUmowy view, which joins events to their contract
 * and invoice.
 */
#include "core/Schemat.h"

#include <stdexcept>

namespace kredana {

namespace {

// Shared column declarations. Every NOT NULL declaration except kKlucz and kTextNN has a default,
// so an INSERT that leaves such a column out stores that default. Leaving out a kTextNN column
// makes the INSERT fail. kKlucz uses AUTOINCREMENT, so SQLite never hands out the id of a deleted
// row again.
constexpr std::string_view kKlucz = "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT";
constexpr std::string_view kInt0 = "INTEGER NOT NULL DEFAULT 0";
constexpr std::string_view kInt1 = "INTEGER NOT NULL DEFAULT 1";
constexpr std::string_view kIntM1 = "INTEGER NOT NULL DEFAULT -1";
constexpr std::string_view kBig0 = "BIGINT NOT NULL DEFAULT 0";
constexpr std::string_view kBigM1 = "BIGINT NOT NULL DEFAULT -1";
constexpr std::string_view kBigM3 = "BIGINT NOT NULL DEFAULT -3";
constexpr std::string_view kReal0 = "REAL NOT NULL DEFAULT 0.0";
constexpr std::string_view kText = "TEXT";
constexpr std::string_view kTextNN = "TEXT NOT NULL";

// Returns one layout of seven nullable text columns, with no key or index, under whichever name is
// passed. ZbudujTabele uses it for both MAINSQLSETTINGS and MAINSQLSETTINGS2.
TTabelaSchematu Ustawienia(std::string_view nazwa) {
    return {nazwa,
            {{"SET1", kText},
             {"SET2", kText},
             {"SET3", kText},
             {"SET4", kText},
             {"SET5", kText},
             {"SET6", kText},
             {"SET7", kText}},
            {},
            {}};
}

// Columns only, with no key and no index. Some names also appear in Umowy with other defaults:
// OprocentowanieZa1Dzien defaults to 0 here but -1 there, and RodzajPrzedmiotu defaults to 1 here
// but 0 there.
TTabelaSchematu Stale() {
    return {"Stale",
            {{"MinimalnaOplata", kBig0},
             {"MinimalnaIloscDni", kIntM1},
             {"OprocentowanieZa1Dzien", kBig0},
             {"OprocentowanieZa1DzienPoTerminie", kBigM1},
             {"DodatkoweDniDoPrzeterminowania", kInt0},
             {"StalaOplataProcent", kBigM1},
             {"StalaOplataKwota", kBigM1},
             {"ZawszeDoliczajStaleOplaty", kInt0},
             {"Zaokraglanie", kInt0},
             {"Bez1Dnia", kInt0},
             {"Przedluzenie2x", kInt1},
             {"PokazujNiedzieleWDatach", kInt0},
             {"PokazujGodzine", kInt0},
             {"WydrukPotwierdzeniaOdbioru", kInt0},
             {"WydrukPotwierdzeniaPrzedluzenia", kInt0},
             {"WydrukPotwierdzeniaOdroczenia", kInt0},
             {"WydrukPotwierdzeniaSprzedazy", kInt0},
             {"WydrukNIPu", kInt0},
             {"BlokowanieUmow", kInt0},
             {"BlokowanieUmowPrzechowaniaPoTerminie", kInt1},
             {"CofniecieWystawyAukcji", kInt0},
             {"PlatnoscKarta", kInt0},
             {"NowaUmowaPrzedmiotUzywany", kInt1},
             {"PrzewijanieBezCTRL", kInt0},
             {"LogowanieKasjerow", kInt0},
             {"NumerPierwszejUmowy", kInt1},
             {"DoliczPCC", kInt0},
             {"IloscDniWDatach", "INTEGER NOT NULL DEFAULT 61"},
             {"RabatKoncowyProcent", kBig0},
             {"RabatKoncowyKwota", kBigM1},
             {"MinimalneOprocentowanie", kBig0},
             {"MaksymalneOprocentowanie", kBigM1},
             {"RodzajPrzedmiotu", kInt1},
             {"DataOdbioru", kInt1},
             {"DataPrzedluzenia", kInt1},
             {"TypUmowy", kInt1},
             {"OprocentowaniePodobnaUmowa", kInt1},
             {"WydrukDanychKlienta", "INTEGER NOT NULL DEFAULT 2"},
             {"ZaawansowaneOprocentowanie", kInt0},
             {"AutoZaawansowaneOprocentowanie", kInt0},
             {"FakturaNumeracjaRodzaj", "INTEGER NOT NULL DEFAULT 2"},
             {"FakturaSymbolRodzaj", kInt0},
             {"FakturaSymbol", kText},
             {"FakturaNumerVAT", kInt1},
             {"FakturaNumerVATMarza", kInt1},
             {"FakturaNumerKontaBankowego", kText},
             {"FakturaWystawil", kText}},
            {},
            {}};
}

// Built in three passes, so the CREATE TABLE lists the columns in this order: the listed columns,
// then the 31 flag columns, then the 10 text columns ending in 00.
TTabelaSchematu Umowy() {
    // The unique (Rok, Numer) index makes an insert fail when that pair already exists. Each of
    // the other two unique indexes contains both of those columns, so neither rejects a row that
    // the first one allows.
    TTabelaSchematu t{
        "Umowy",
        {{"ID_Umowy", kKlucz},
         {"ID_Klienta", kInt0},
         {"TypUmowy", kInt1},
         {"RodzajPrzedmiotu", kInt0},
         {"Numer", kInt0},
         {"Rok", kInt0},
         {"Nazwisko", kText},
         {"Imie", kText},
         {"Ulica", kText},
         {"Miasto", kText},
         {"NrDowodu", kText},
         {"NrDowodu2", kBig0},
         {"PESEL", kText},
         {"PESEL2", kBig0},
         {"NIP", kText},
         {"NIP2", kBig0},
         {"InnyDokument", kText},
         {"DataCzasUdzielenia", kReal0},
         {"DataUdzielenia", kInt0},
         {"DataZwrotu", kInt0},
         {"DataKoszty", kIntM1},
         {"DataOdroczenia", kIntM1},
         {"DataZamkniecia", kIntM1},
         {"Kwota", kBig0},
         {"KwotaZwrotuReczna", kBigM1},
         {"KwotaSprzedazyReczna", kBigM1},
         {"MinimalnaOplata", kBig0},
         {"MinimalnaIloscDni", kIntM1},
         {"OprocentowanieZa1Dzien", kBigM1},
         {"OprocentowanieZa1DzienPoTerminie", kBigM1},
         {"AutoZaawansowaneOprocentowanie", kInt0},
         {"StalaOplataProcent", kBigM1},
         {"StalaOplataKwota", kBigM1},
         {"ZawszeDoliczajStaleOplaty", kInt0},
         {"VATProcent", kBigM3},
         {"DodatkoweDniDoPrzeterminowania", kInt0},
         {"Zaokraglanie", kInt0},
         {"Bez1Dnia", kInt0},
         {"Przedluzenie2x", kInt1},
         {"Upowazniony", kText},
         {"Opis", kText},
         {"Status", kInt0},
         {"Komentarz", kInt0},
         {"KomentarzOpis", kText},
         {"RabatPoczatkowyOpis", kText},
         {"PrzedmiotParagonFiskalny", kText},
         {"Uwaga", kInt0},
         {"ID_Kasjera", kInt0},
         {"Kasjer", kText},
         {"Masa", kBigM1},
         {"DoliczPCC", kInt0}},
        {},
        {"CREATE UNIQUE INDEX IX_Umowy_Rok_ASC_Numer_ASC ON Umowy (Rok ASC, Numer ASC)",
         "CREATE INDEX IX_Umowy_Status_ASC ON Umowy (Status ASC)",
         "CREATE UNIQUE INDEX IX_Umowy_ID_Klienta_ASC_Rok_ASC_Numer_ASC ON Umowy (ID_Klienta ASC, Rok "
         "ASC, Numer ASC)",
         "CREATE UNIQUE INDEX IX_Umowy_DataUdzielenia_ASC_Rok_ASC_Numer_ASC ON Umowy (DataUdzielenia "
         "ASC, Rok ASC, Numer ASC)",
         "CREATE INDEX IX_Umowy_DataKoszty_ASC ON Umowy (DataKoszty ASC)"}};
    // Each name becomes an INTEGER NOT NULL DEFAULT 0 column, appended in list order.
    for (std::string_view flaga : {"Odbior",
                                   "SprzedazVATMarza",
                                   "SprzedazVATMarzaCzesciowa",
                                   "SprzedazCzesciowa",
                                   "SejfCzesciowa",
                                   "Wystawa",
                                   "WystawaCzesciowa",
                                   "Aukcja",
                                   "AukcjaCzesciowa",
                                   "OznaczonyJakoSprzedanyCzesciowa",
                                   "ZlomCzesciowa",
                                   "InnyOtwartyCzesciowa",
                                   "Konfiskata",
                                   "KonfiskataCzesciowa",
                                   "PrzewlaszczenieZamkniete",
                                   "PrzewlaszczenieZamknieteCzesciowa",
                                   "Strata",
                                   "StrataCzesciowa",
                                   "Zwroty",
                                   "ZwrotyCzesciowa",
                                   "Faktura",
                                   "FakturaCzesciowa",
                                   "ZlotoCzesciowa",
                                   "SrebroCzesciowa",
                                   "InnyMetalCzesciowa",
                                   "TelefonCzesciowa",
                                   "LaptopCzesciowa",
                                   "RTVCzesciowa",
                                   "AGDCzesciowa",
                                   "NarzedziaCzesciowa",
                                   "InneCzesciowa"}) {
        t.Kolumny.push_back({flaga, kInt0});
    }
    for (std::string_view klucz : {"Nazwisko00", "Imie00", "Ulica00", "Miasto00", "NrDowodu00", "NIP00",
                                   "InnyDokument00", "Upowazniony00", "Opis00", "KomentarzOpis00"}) {
        t.Kolumny.push_back({klucz, kText});
    }
    return t;
}

// All six text columns are NOT NULL with no default, so every insert must supply each of them. The
// unique index rejects a second row with the same Kasjer00.
TTabelaSchematu Kasjerzy() {
    return {"Kasjerzy",
            {{"ID_Kasjera", kKlucz},
             {"Kasjer", kTextNN},
             {"Kasjer00", kTextNN},
             {"Haslo", kTextNN},
             {"Inne", kTextNN},
             {"Inne1", kTextNN},
             {"Inne2", kTextNN}},
            {},
            {"CREATE UNIQUE INDEX IX_Kasjerzy_Kasjer00_ASC ON Kasjerzy (Kasjer00 ASC)"}};
}

// The four indexes are not unique, so several clients may share NrDowodu2, PESEL2, NIP2 or the
// whole Nazwisko00, Imie00, Ulica00, Miasto00 tuple. SQLite can use the last index for lookups on
// its leading columns, taken in that order.
TTabelaSchematu Klienci() {
    return {
        "Klienci",
        {{"ID_Klienta", kKlucz},
         {"Nazwisko", kText},
         {"NazwiskoANSI", kText},
         {"Imie", kText},
         {"ImieANSI", kText},
         {"Ulica", kText},
         {"UlicaANSI", kText},
         {"Miasto", kText},
         {"MiastoANSI", kText},
         {"NrDowodu", kText},
         {"NrDowoduANSI", kText},
         {"NrDowodu2", kBig0},
         {"PESEL", kText},
         {"PESELANSI", kText},
         {"PESEL2", kBig0},
         {"NIP", kText},
         {"NIPANSI", kText},
         {"NIP2", kBig0},
         {"InnyDokument", kText},
         {"InnyDokumentANSI", kText},
         {"Telefon", kText},
         {"TelefonANSI", kText},
         {"Upowazniony", kText},
         {"UpowaznionyANSI", kText},
         {"OprocentowanieZa1Dzien", kBigM1},
         {"Komentarz", kInt0},
         {"KomentarzOpis", kText},
         {"KomentarzOpisANSI", kText},
         {"NieZawieracUmow", kInt0},
         {"Nazwisko00", kText},
         {"Imie00", kText},
         {"Ulica00", kText},
         {"Miasto00", kText},
         {"NrDowodu00", kText},
         {"NIP00", kText},
         {"InnyDokument00", kText},
         {"Telefon00", kText},
         {"Upowazniony00", kText},
         {"KomentarzOpis00", kText}},
        {},
        {"CREATE INDEX IX_Klienci_NrDowodu2_ASC ON Klienci (NrDowodu2 ASC)",
         "CREATE INDEX IX_Klienci_PESEL2_ASC ON Klienci (PESEL2 ASC)",
         "CREATE INDEX IX_Klienci_NIP2_ASC ON Klienci (NIP2 ASC)",
         "CREATE INDEX IX_Klienci_Nazwisko00_ASC_Imie00_ASC_Ulica00_ASC_Miasto00_ASC ON Klienci (Nazwisko00 "
         "ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC)"}};
}

// Data is an INTEGER PRIMARY KEY, which SQLite makes the rowid. The table therefore holds at most
// one row per Data value, and a second insert for the same value fails. The unique index on Data
// enforces the same rule.
TTabelaSchematu Bilans() {
    return {"Bilans",
            {{"Data", "INTEGER NOT NULL PRIMARY KEY"},
             {"KwotaOtwarcia", kBig0},
             {"KwotaUmow", kBig0},
             {"IloscUmow", kInt0},
             {"KwotaOdebranychUmow", kBig0},
             {"IloscOdebranychUmow", kInt0},
             {"Oplaty", kBig0},
             {"KwotaSprzedazyVATMarza", kBig0},
             {"IloscSprzedazyVATMarza", kInt0},
             {"KwotaZwrotowSprzedazy", kBig0},
             {"IloscZwrotowSprzedazy", kInt0},
             {"KP", kBig0},
             {"KW", kBig0},
             {"PlatnoscKarta", kBig0},
             {"Kupno", kBig0},
             {"Sprzedaz", kBig0},
             {"KwotaZamkniecia", kBig0}},
            {},
            {"CREATE UNIQUE INDEX IX_Bilans_Data_ASC ON Bilans (Data ASC)"}};
}

// (Data, Kolejny) is unique across all contracts, so Kolejny must not repeat within one Data even
// for different ID_Umowy. The NumerKPKW index is partial: rows with NumerKPKW 0 or below fall
// outside it, so any number of them may share a Data and RodzajZdarzenia. Two rows with, say,
// NumerKPKW 5 on the same Data and kind make the second insert fail.
TTabelaSchematu Zdarzenia() {
    return {"Zdarzenia",
            {{"ID_Zdarzenia", kKlucz},
             {"ID_Zdarzenia2", kInt0},
             {"ID_Umowy", kInt0},
             {"ID_SprzedazCzesciowa", kInt0},
             {"ID_Faktury", kInt0},
             {"ID_Pozycji_Faktury", kInt0},
             {"DataCzas", kReal0},
             {"Data", kInt0},
             {"Kolejny", kInt0},
             {"DataOdroczenia", kInt0},
             {"DataPoprzedniegoTerminu", kInt0},
             {"DataSprzedazy", kInt0},
             {"KPKW", kInt0},
             {"NumerKPKW", kInt0},
             {"RodzajZdarzenia", kInt0},
             {"Wartosc", kBig0},
             {"KwotaPobrana", kBig0},
             {"RodzajPrzedmiotu", kInt0},
             {"Masa", kBigM1},
             {"Oplaty", kBig0},
             {"OplatyKolejnyTermin", kBig0},
             {"Rabat", kBig0},
             {"RabatOpis", kText},
             {"Niedoplata", kBig0},
             {"PlatnoscKarta", kInt0},
             {"ZmianaKwotyUmowy", kInt0},
             {"NrParagonuZwrot", kInt0},
             {"ID_Kasjera", kInt0},
             {"Kasjer", kText},
             {"Komentarz", kText},
             {"Opis", kText},
             {"Powod", kText},
             {"VATProcent", kBigM3}},
            {},
            {"CREATE INDEX IX_Zdarzenia_Data_ASC_RodzajZdarzenia_ASC ON Zdarzenia (Data ASC, RodzajZdarzenia "
             "ASC)",
             "CREATE UNIQUE INDEX IX_Zdarzenia_ID_Umowy_ASC_Data_ASC_Kolejny_ASC ON Zdarzenia (ID_Umowy ASC, "
             "Data "
             "ASC, Kolejny ASC)",
             "CREATE UNIQUE INDEX IX_Zdarzenia_Data_ASC_Kolejny_ASC ON Zdarzenia (Data ASC, Kolejny ASC)",
             "CREATE UNIQUE INDEX IX_Zdarzenia_Data_ASC_RodzajZdarzenia_ASC_NumerKPKW_ASC ON Zdarzenia (Data "
             "ASC, "
             "RodzajZdarzenia ASC, NumerKPKW ASC) WHERE ((NumerKPKW>0))",
             "CREATE INDEX IX_Zdarzenia_Data_ASC_RodzajZdarzenia_ASC_ID_Kasjera_ASC ON Zdarzenia (Data ASC, "
             "RodzajZdarzenia ASC, ID_Kasjera ASC)",
             "CREATE INDEX IX_Zdarzenia_ID_Umowy_ASC_RodzajZdarzenia_ASC_DataOdroczenia_ASC_ID_Faktury_ASC "
             "ON Zdarzenia (ID_Umowy ASC, RodzajZdarzenia ASC, DataOdroczenia ASC, ID_Faktury ASC)"}};
}

// As in Klienci, the three identifier indexes are not unique and allow duplicate numbers.
TTabelaSchematu Firmy() {
    return {"Firmy",
            {{"ID_Firmy", kKlucz},
             {"Nazwa1", kText},
             {"Nazwa2", kText},
             {"Nazwa00", kText},
             {"Ulica", kText},
             {"Miasto", kText},
             {"NrDowodu", kText},
             {"NrDowodu2", kBig0},
             {"PESEL", kText},
             {"PESEL2", kBig0},
             {"NIP", kText},
             {"NIP2", kBig0}},
            {},
            {"CREATE INDEX IX_Firmy_NrDowodu2_ASC ON Firmy (NrDowodu2 ASC)",
             "CREATE INDEX IX_Firmy_PESEL2_ASC ON Firmy (PESEL2 ASC)",
             "CREATE INDEX IX_Firmy_NIP2_ASC ON Firmy (NIP2 ASC)"}};
}

// RodzajFirmy is declared as plain INTEGER, so unlike most numeric columns here it may be NULL and
// has no default. The 16 text fields follow it in list order. The table declares no key or index.
TTabelaSchematu FirmaPCC() {
    TTabelaSchematu t{"FirmaPCC", {{"RodzajFirmy", "INTEGER"}}, {}, {}};
    for (std::string_view pole :
         {"ImieINazwisko_NazwaPelna", "DataUrodzenia_REGON", "ImieOjcaMatki_NazwaSkrocona", "Kraj",
          "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NRDomu", "NRLokalu", "Miasto", "Kod", "Poczta", "US",
          "NazwiskoOsobyReprezentujacej", "ImieOsobyReprezentujacej"}) {
        t.Kolumny.push_back({pole, kText});
    }
    return t;
}

// The unique (DataWystawienia, Numer) index makes a second invoice with the same number on the
// same issue date fail. The same number on another date is accepted.
TTabelaSchematu Faktury() {
    return {"Faktury",
            {{"ID_Faktury", kKlucz},       {"TypFaktury", kInt0},
             {"DataWystawienia", kInt0},   {"Numer", kInt0},
             {"NumeracjaRodzaj", kInt0},   {"Symbol", kText},
             {"SymbolRodzaj", kInt0},      {"TerminPlatnosci", kInt0},
             {"SposobPlatnosci", kInt0},   {"KontoBankowe", kText},
             {"Wystawil", kText},          {"KwotaSprzedazy", kBig0},
             {"Nabywca_ID_Firmy", kInt0},  {"Nabywca_Nazwa1", kText},
             {"Nabywca_Nazwa2", kText},    {"Nabywca_Ulica", kText},
             {"Nabywca_Miasto", kText},    {"Nabywca_NrDowodu", kText},
             {"Nabywca_NrDowodu2", kBig0}, {"Nabywca_PESEL", kText},
             {"Nabywca_PESEL2", kBig0},    {"Nabywca_NIP", kText},
             {"Nabywca_NIP2", kBig0},      {"Sprzedawca_Nazwa", kText},
             {"Sprzedawca_Ulica", kText},  {"Sprzedawca_Miasto", kText},
             {"Sprzedawca_NIP", kText}},
            {},
            {"CREATE INDEX IX_Faktury_TypFaktury_ASC ON Faktury (TypFaktury ASC)",
             "CREATE UNIQUE INDEX IX_Faktury_DataWystawienia_ASC_Numer_ASC ON Faktury (DataWystawienia ASC, "
             "Numer "
             "ASC)"}};
}

// SQLite reads type names without regard to case, so Integer gives Jednostka the same INTEGER
// affinity and default as kInt0.
TTabelaSchematu PozycjeFaktury() {
    return {"PozycjeFaktury",
            {{"ID_Pozycji_Faktury", kKlucz},
             {"ID_Faktury", kInt0},
             {"Data", kInt0},
             {"Opis", kText},
             {"RodzajPrzedmiotu", kInt0},
             {"IloscMasa", kBig0},
             {"Jednostka", "Integer NOT NULL DEFAULT 0"},
             {"Wartosc", kBig0}},
            {},
            {"CREATE INDEX IX_PozycjeFaktury_ID_Faktury_ASC ON PozycjeFaktury (ID_Faktury ASC)"}};
}

// No primary key is declared, so rows are told apart only by the rowid SQLite adds. DataOD is NOT
// NULL with no default, so every insert must supply it.
TTabelaSchematu SprzedazKonfiskata() {
    return {"SprzedazKonfiskata",
            {{"ID_Umowy", kInt0},
             {"ID_Zdarzenia", kInt0},
             {"ID_SprzedazCzesciowa", kInt0},
             {"Typ", kInt0},
             {"DataOD", "INTEGER NOT NULL"},
             {"DataDO", kIntM1}},
            {},
            {"CREATE INDEX IX_SprzedazKonfiskata_ID_Umowy_ASC ON SprzedazKonfiskata (ID_Umowy ASC)",
             "CREATE INDEX IX_SprzedazKonfiskata_ID_Zdarzenia_ASC ON SprzedazKonfiskata (ID_Zdarzenia ASC)",
             "CREATE INDEX IX_SprzedazKonfiskata_ID_SprzedazCzesciowa_ASC ON SprzedazKonfiskata "
             "(ID_SprzedazCzesciowa ASC)"}};
}

// Masa, Proba, KwotaSprzedazy and DataSprzedazy default to -1, and DataCzasSprzedazy defaults to
// -1.0. A row inserted without these columns therefore holds -1 in them, not 0.
TTabelaSchematu SprzedazCzesciowa() {
    return {"SprzedazCzesciowa",
            {{"ID_SprzedazCzesciowa", kKlucz},
             {"ID_Umowy", kInt0},
             {"ID_Zdarzenia", kInt0},
             {"RodzajPrzedmiotu", kInt0},
             {"Przedmiot", kText},
             {"PrzedmiotParagonFiskalny", kText},
             {"Masa", kBigM1},
             {"Proba", kIntM1},
             {"KwotaNabycia", kBig0},
             {"KwotaSprzedazy", kBigM1},
             {"Status", kInt0},
             {"StatusOpis", kText},
             {"DataCzasSprzedazy", "REAL NOT NULL DEFAULT -1.0"},
             {"DataSprzedazy", kIntM1}},
            {},
            {"CREATE INDEX IX_SprzedazCzesciowa_ID_Umowy_ASC ON SprzedazCzesciowa (ID_Umowy ASC)",
             "CREATE INDEX IX_SprzedazCzesciowa_ID_Zdarzenia_ASC ON SprzedazCzesciowa (ID_Zdarzenia ASC)"}};
}

// The order of this vector is the order in which TabeleSchematu returns the tables. The three
// interest tables are written inline. OprocentowanieProcent is the only entry with a table-level
// constraint: a composite primary key that allows one rate per pair of amount-band and day-band
// numbers.
std::vector<TTabelaSchematu> ZbudujTabele() {
    return {
        Ustawienia("MAINSQLSETTINGS"),
        Ustawienia("MAINSQLSETTINGS2"),
        Stale(),
        Umowy(),
        Kasjerzy(),
        Klienci(),
        Bilans(),
        Zdarzenia(),
        {"OprocentowanieKwotaUmowy",
         {{"Lp_KwotaUmowy", "INTEGER NOT NULL PRIMARY KEY"},
          {"KwotaUmowyOD", kBigM1},
          {"KwotaUmowyDO", kBigM1}},
         {},
         {}},
        {"OprocentowanieIloscDni",
         {{"Lp_IloscDni", "INTEGER NOT NULL PRIMARY KEY"}, {"IloscDniOD", kIntM1}, {"IloscDniDO", kIntM1}},
         {},
         {}},
        {"OprocentowanieProcent",
         {{"Lp_KwotaUmowy", "INTEGER NOT NULL"},
          {"Lp_IloscDni", "INTEGER NOT NULL"},
          {"Oprocentowanie", kBigM1}},
         "PRIMARY KEY (Lp_KwotaUmowy ASC, Lp_IloscDni ASC)",
         {}},
        Firmy(),
        FirmaPCC(),
        Faktury(),
        PozycjeFaktury(),
        SprzedazKonfiskata(),
        SprzedazCzesciowa()};
}

// The view's columns taken from Zdarzenia under their own names, after the
// contract's columns.
constexpr std::string_view kKolumnyZdarzenWidoku[] = {"ID_SprzedazCzesciowa",
                                                      "ID_Faktury",
                                                      "ID_Pozycji_Faktury",
                                                      "DataCzas",
                                                      "Data",
                                                      "Kolejny",
                                                      "DataOdroczenia",
                                                      "DataPoprzedniegoTerminu",
                                                      "DataSprzedazy",
                                                      "RodzajZdarzenia",
                                                      "Wartosc",
                                                      "KwotaPobrana",
                                                      "RodzajPrzedmiotu",
                                                      "Masa",
                                                      "Oplaty",
                                                      "OplatyKolejnyTermin",
                                                      "Rabat",
                                                      "RabatOpis",
                                                      "Niedoplata",
                                                      "PlatnoscKarta",
                                                      "NrParagonuZwrot",
                                                      "ID_Kasjera",
                                                      "Kasjer",
                                                      "Opis",
                                                      "Powod",
                                                      "VATProcent"};

// Event kinds of a contract shown by the view: from the redemption (2) to the
// return of an item (20); the new contract (1), the cash slips and the sibling
// program's events stay out.
constexpr int kPierwszyRodzajWidoku = 2;
constexpr int kOstatniRodzajWidoku = 20;

} // namespace

// Built on the first call and kept for the rest of the program. C++ runs the static's
// initialisation only once, even when several threads call in together, and the returned reference
// stays valid.
const std::vector<TTabelaSchematu>& TabeleSchematu() {
    static const std::vector<TTabelaSchematu> tabele = ZbudujTabele();
    return tabele;
}

// Linear search using an exact, case-sensitive comparison. The names in ZbudujTabele are all
// different, so at most one entry matches. An unknown name throws std::out_of_range naming it; for
// example, lower-case umowy gives "Nieznana tabela umowy".
const TTabelaSchematu& TabelaSchematu(std::string_view nazwa) {
    for (const auto& t : TabeleSchematu()) {
        if (t.Nazwa == nazwa) {
            return t;
        }
    }
    throw std::out_of_range("Nieznana tabela " + std::string(nazwa));
}

// Returns the statement split into lines: the CREATE TABLE header, an opening parenthesis, one
// line per column, the constraint if there is one, and the closing parenthesis. The entry's index
// statements are not part of these lines.
std::vector<std::string> LinieTworzeniaTabeli(const TTabelaSchematu& tabela) {
    std::vector<std::string> linie;
    linie.push_back("CREATE TABLE " + std::string(tabela.Nazwa));
    linie.emplace_back("(");
    const std::size_t ile = tabela.Kolumny.size();
    for (std::size_t i = 0; i < ile; ++i) {
        std::string linia =
            std::string(tabela.Kolumny[i].Nazwa) + " " + std::string(tabela.Kolumny[i].Deklaracja);
        // Every column line except the last ends in a comma, and the last one does too when a
        // constraint follows. For OprocentowanieProcent all three columns get a comma before the
        // PRIMARY KEY line, while for Bilans the 17th column gets none.
        if (i + 1 < ile || !tabela.Ograniczenie.empty()) {
            linia += ",";
        }
        linie.push_back(std::move(linia));
    }
    if (!tabela.Ograniczenie.empty()) {
        linie.emplace_back(tabela.Ograniczenie);
    }
    linie.emplace_back(")");
    return linie;
}

// The view lists every contract event of kinds 2 to 20, along with a few contract fields and the
// invoice header, ordered by contract, day and Kolejny. Each select item ends in a comma except
// the last, FakturySymbolRodzaj, which is written separately because FROM follows it directly.
std::vector<std::string> LinieWidokuZdarzeniaUmowy() {
    std::vector<std::string> linie;
    linie.emplace_back("CREATE VIEW ZdarzeniaUmowy AS SELECT");
    // Keeps each Zdarzenia column under its own name. KPKW, NumerKPKW, ZmianaKwotyUmowy and
    // Komentarz are never passed here, so the view leaves them out.
    const auto zdarzenie = [&linie](std::string_view kolumna) {
        linie.push_back("Zdarzenia." + std::string(kolumna) + " AS " + std::string(kolumna) + ",");
    };
    zdarzenie("ID_Zdarzenia");
    zdarzenie("ID_Zdarzenia2");
    zdarzenie("ID_Umowy");
    // Contract columns get the Umowy prefix, so Umowy.Numer appears as UmowyNumer. They are not
    // wrapped in IFNULL, so an event whose ID_Umowy has no row in Umowy shows NULL in these
    // columns.
    for (std::string_view kolumna : {"TypUmowy", "Numer", "Rok", "Nazwisko", "Imie"}) {
        linie.push_back("Umowy." + std::string(kolumna) + " AS Umowy" + std::string(kolumna) + ",");
    }
    for (std::string_view kolumna : kKolumnyZdarzenWidoku) {
        zdarzenie(kolumna);
    }
    // The LEFT JOIN leaves the invoice columns NULL for an event without an invoice. IFNULL turns
    // each of them into 0, so such a row reads FakturyNumer 0 and FakturySymbol 0 instead of NULL.
    for (std::string_view kolumna : {"TypFaktury", "DataWystawienia", "Numer", "NumeracjaRodzaj", "Symbol"}) {
        linie.push_back("IFNULL(Faktury." + std::string(kolumna) + ", 0) AS Faktury" + std::string(kolumna) +
                        ",");
    }
    linie.emplace_back("IFNULL(Faktury.SymbolRodzaj, 0) AS FakturySymbolRodzaj");
    // The invoice join also requires Zdarzenia.ID_Faktury>0, so an event with ID_Faktury 0 never
    // matches an invoice row. The WHERE opens two parentheses: one around the whole filter and one
    // around the OR chain written below.
    for (std::string_view linia :
         {"FROM Zdarzenia", "LEFT JOIN Umowy", "ON", "(", "(Umowy.ID_Umowy=Zdarzenia.ID_Umowy)", ")",
          "LEFT JOIN Faktury", "ON", "(", "(Zdarzenia.ID_Faktury>0)",
          "AND (Faktury.ID_Faktury=Zdarzenia.ID_Faktury)", ")", "WHERE", "(", "(Zdarzenia.ID_Umowy>0)", "AND",
          "("}) {
        linie.emplace_back(linia);
    }
    // One equality per kind, 19 in all. The first one has no OR, so kind 2 gives
    // (Zdarzenia.RodzajZdarzenia=2) and kind 3 gives OR (Zdarzenia.RodzajZdarzenia=3).
    for (int kod = kPierwszyRodzajWidoku; kod <= kOstatniRodzajWidoku; ++kod) {
        linie.push_back((kod == kPierwszyRodzajWidoku ? "(Zdarzenia.RodzajZdarzenia="
                                                      : "OR (Zdarzenia.RodzajZdarzenia=") +
                        std::to_string(kod) + ")");
    }
    // Closes the OR chain and then the whole WHERE filter, matching the two parentheses opened
    // above.
    linie.emplace_back(")");
    linie.emplace_back(")");
    // This order follows the unique (ID_Umowy, Data, Kolejny) index on Zdarzenia, so one
    // contract's rows come by day and then by Kolejny, with no ties.
    linie.emplace_back("ORDER BY Zdarzenia.ID_Umowy ASC, Zdarzenia.Data ASC, Zdarzenia.Kolejny ASC");
    return linie;
}

} // namespace kredana
