/*
 * Reads and writes the Klienci table. Reading builds a SELECT whose column order matches the
 * TPozycja enum, so fields are fetched by position. In ANSI mode the code-page copies are read and
 * converted to UTF-8. Writing has a single list of columns, PolaZapisu, shared by three users: the
 * batch inserter, which prepares one SQLite statement from the first row and then rebinds it for
 * each later row, the row update, and the delete.
 */
#include "core/TabelaKlientow.h"

#include "core/Baza.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/ZapisWiersza.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace kredana {

namespace {

// The columns in the order of the select; a text with a code-page copy is
// named without its ANSI suffix.
struct TKolumna {
    // The column's name when read as UTF-8.
    const char* nazwa;
    // When true, ANSI mode reads the same name with "ANSI" appended instead.
    bool kopiaANSI;
};
constexpr std::array<TKolumna, 22> kKolumny = {
    {{"ID_Klienta", false}, {"Nazwisko", true},      {"Imie", true},
     {"Ulica", true},       {"Miasto", true},        {"NrDowodu", true},
     {"NrDowodu2", false},  {"PESEL", true},         {"PESEL2", false},
     {"NIP", true},         {"NIP2", false},         {"InnyDokument", true},
     {"Telefon", true},     {"Upowazniony", true},   {"OprocentowanieZa1Dzien", false},
     {"Komentarz", false},  {"KomentarzOpis", true}, {"NieZawieracUmow", false},
     {"Nazwisko00", false}, {"Imie00", false},       {"Ulica00", false},
     {"Miasto00", false}}};

// Every line but the last ends in a comma. Example: index 1 gives "NazwiskoANSI," in ANSI mode and
// "Nazwisko," in UTF-8 mode, and "Miasto00" closes the list without a comma.
std::vector<std::string> Kolumny(TTekstyKlienta teksty) {
    std::vector<std::string> linie;
    for (std::size_t i = 0; i < kKolumny.size(); ++i) {
        std::string linia = kKolumny[i].nazwa;
        if (teksty == TTekstyKlienta::ANSI && kKolumny[i].kopiaANSI) {
            linia += "ANSI";
        }
        if (i + 1 < kKolumny.size()) {
            linia += ',';
        }
        linie.push_back(std::move(linia));
    }
    return linie;
}

// The select lists the columns in the order of kKolumny, so a column's
// position is its index there: no look-up by name for each field of each row.
enum TPozycja : int {
    ID_Klienta,
    Nazwisko,
    Imie,
    Ulica,
    Miasto,
    NrDowodu,
    NrDowodu2,
    PESEL,
    PESEL2,
    NIP,
    NIP2,
    InnyDokument,
    Telefon,
    Upowazniony,
    OprocentowanieZa1Dzien,
    Komentarz,
    KomentarzOpis,
    NieZawieracUmow,
    Nazwisko00,
    Imie00,
    Ulica00,
    Miasto00
};
// The assertion checks only that the counts agree. Reordering one list without the other still
// compiles.
static_assert(Miasto00 + 1 == static_cast<int>(kKolumny.size()),
              "one position for each column of the select");

// ANSI texts are converted from the code page and not trimmed. UTF-8 texts are trimmed and not
// converted.
std::string Tekst(const TZapytanie& q, int kolumna, TTekstyKlienta teksty) {
    if (teksty == TTekstyKlienta::ANSI) {
        return ZCP1250(q.TekstPola(kolumna));
    }
    return std::string(Przytnij(q.TekstPola(kolumna)));
}

// Negative stored values are read as 0, so -5 becomes 0.
std::int64_t Dokument(const TZapytanie& q, int kolumna) {
    return std::max<std::int64_t>(q.Pole(kolumna).JakoInt(), 0);
}

} // namespace

// Both lists are built once, on the first call, and shared afterwards.
const std::vector<std::string>& KolumnyKlienta(TTekstyKlienta teksty) {
    static const std::vector<std::string> ansi = Kolumny(TTekstyKlienta::ANSI);
    static const std::vector<std::string> utf8 = Kolumny(TTekstyKlienta::UTF8);
    return teksty == TTekstyKlienta::ANSI ? ansi : utf8;
}

// The query is not cleared and no WHERE is added. The caller does both.
void DodajOdczytKlientow(TZapytanie& q, TTekstyKlienta teksty) {
    q.Dodaj("SELECT");
    for (const auto& kolumna : KolumnyKlienta(teksty)) {
        q.Dodaj(kolumna);
    }
    q.Dodaj("FROM Klienci");
}

// Each text goes to both its edited field and its grid field. The 00 columns are taken raw,
// without conversion or trimming.
void WypelnijKlienta(const TZapytanie& q, TTekstyKlienta t, TKlient& k) {
    k.ID_Klienta = static_cast<std::int32_t>(q.Pole(ID_Klienta).JakoInt());
    k.Nazwisko = k.NazwiskoSiatka = Tekst(q, Nazwisko, t);
    k.Nazwisko00 = q.TekstPola(Nazwisko00);
    k.Imie = k.ImieSiatka = Tekst(q, Imie, t);
    k.Imie00 = q.TekstPola(Imie00);
    k.Ulica = k.UlicaSiatka = Tekst(q, Ulica, t);
    k.Ulica00 = q.TekstPola(Ulica00);
    k.Miasto = k.MiastoSiatka = Tekst(q, Miasto, t);
    k.Miasto00 = q.TekstPola(Miasto00);
    k.NrDowodu = k.NrDowoduSiatka = Tekst(q, NrDowodu, t);
    k.NrDowodu2 = Dokument(q, NrDowodu2);
    k.PESEL = k.PESELSiatka = Tekst(q, PESEL, t);
    k.PESEL2 = Dokument(q, PESEL2);
    k.NIP = k.NIPSiatka = Tekst(q, NIP, t);
    k.NIP2 = Dokument(q, NIP2);
    k.InnyDokument = k.InnyDokumentSiatka = Tekst(q, InnyDokument, t);
    k.Telefon = k.TelefonSiatka = Tekst(q, Telefon, t);
    k.Upowazniony = k.UpowaznionySiatka = Tekst(q, Upowazniony, t);
    const TPole stawka = q.Pole(OprocentowanieZa1Dzien);
    // A null or negative rate becomes -1 with an empty text, while 0 is kept and formatted.
    k.OprocentowanieZa1Dzien = !stawka.CzyNull() && stawka.JakoInt() >= 0 ? stawka.JakoInt() : -1;
    k.OprocentowanieZa1DzienTekst.clear();
    if (k.OprocentowanieZa1Dzien >= 0) {
        k.OprocentowanieZa1DzienTekst = FormatujProcent(k.OprocentowanieZa1Dzien);
    }
    // Only a stored 1 counts as true. Any other number, 2 included, is false.
    k.Komentarz = q.Pole(Komentarz).JakoInt() == 1;
    k.KomentarzOpis = k.KomentarzOpisSiatka = Tekst(q, KomentarzOpis, t);
    k.NieZawieracUmow = q.Pole(NieZawieracUmow).JakoInt() == 1;
}

TKlient KlientZZapytania(const TZapytanie& q, TTekstyKlienta t) {
    TKlient k;
    WypelnijKlienta(q, t, k);
    return k;
}

// The query is cleared before and after, so the caller gets it back empty. nullopt means no row
// has that ID.
std::optional<TKlient> OdczytajKlienta(TZapytanie& q, std::int64_t ID_Klienta, TTekstyKlienta teksty) {
    q.Wyczysc();
    DodajOdczytKlientow(q, teksty);
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Klienta=:par_ID_Klienta)").Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw(":par_ID_Klienta", ID_Klienta);
    q.Otworz();
    std::optional<TKlient> klient;
    if (!q.Eof()) {
        klient = KlientZZapytania(q, teksty);
    }
    q.Wyczysc();
    return klient;
}

namespace {

// A text's copy in code page 1250 for its ...ANSI column, made where it is
// bound or set.
struct TKopiaANSI {
    // A type of its own rather than a string_view, so the callbacks can tell the copy apart with
    // if constexpr.
    std::string_view Tekst;
};

// The table's one list of written columns: calls f(column, value) for each
// set field of the row, in the order of the statement: a text as a
// std::string_view and then its code-page copy as a TKopiaANSI, a number as
// an std::int64_t. The texts are views of the row's own fields.
template <class F> void PolaZapisu(const TZapisKlienta& z, F&& f) {
    // Each text produces two calls: the UTF-8 column first, then its ANSI copy.
    const auto tekst = [&f](const char* kolumna, const char* kolumnaANSI, const std::string& t) {
        f(kolumna, std::string_view(t));
        f(kolumnaANSI, TKopiaANSI{t});
    };
    const auto liczba = [&f](const char* kolumna, std::int64_t n) { f(kolumna, n); };
    const auto klucz = [&f](const char* kolumna, const std::string& t) { f(kolumna, std::string_view(t)); };
    tekst("Nazwisko", "NazwiskoANSI", z.Nazwisko);
    tekst("Imie", "ImieANSI", z.Imie);
    tekst("Ulica", "UlicaANSI", z.Ulica);
    tekst("Miasto", "MiastoANSI", z.Miasto);
    tekst("NrDowodu", "NrDowoduANSI", z.NrDowodu);
    liczba("NrDowodu2", z.NrDowodu2);
    tekst("PESEL", "PESELANSI", z.PESEL);
    liczba("PESEL2", z.PESEL2);
    tekst("NIP", "NIPANSI", z.NIP);
    liczba("NIP2", z.NIP2);
    // An unset InnyDokument or InnyDokument00 drops its columns. Without them a row has 35 columns
    // (10 text pairs, 6 numbers, 9 keys), and with both it has 38.
    if (z.InnyDokument) {
        tekst("InnyDokument", "InnyDokumentANSI", *z.InnyDokument);
    }
    tekst("Telefon", "TelefonANSI", z.Telefon);
    tekst("Upowazniony", "UpowaznionyANSI", z.Upowazniony);
    liczba("OprocentowanieZa1Dzien", z.OprocentowanieZa1Dzien);
    liczba("Komentarz", z.Komentarz ? 1 : 0);
    tekst("KomentarzOpis", "KomentarzOpisANSI", z.KomentarzOpis);
    liczba("NieZawieracUmow", z.NieZawieracUmow ? 1 : 0);
    klucz("Nazwisko00", z.Nazwisko00);
    klucz("Imie00", z.Imie00);
    klucz("Ulica00", z.Ulica00);
    klucz("Miasto00", z.Miasto00);
    klucz("NrDowodu00", z.NrDowodu00);
    klucz("NIP00", z.NIP00);
    if (z.InnyDokument00) {
        klucz("InnyDokument00", *z.InnyDokument00);
    }
    klucz("Telefon00", z.Telefon00);
    klucz("Upowazniony00", z.Upowazniony00);
    klucz("KomentarzOpis00", z.KomentarzOpis00);
}

} // namespace

// Only the query is kept. The statement is prepared when the first row arrives.
TWstawianieKlientow::TWstawianieKlientow(TZapytanie& zapytanie) : zapytanie_(zapytanie) {}

// The prepared statement goes back to the connection when the inserter ends.
TWstawianieKlientow::~TWstawianieKlientow() {
    zapytanie_.Polaczenie().Zwolnij(stmt_);
}

// The first row fixes the column list for every later row. The count of ANSI copies sizes
// kopieANSI_ so that each copy has a string of its own to bind, for example 10 copies without
// InnyDokument and 11 with it. The query only assembles the statement text, and the connection
// prepares it.
void TWstawianieKlientow::Przygotuj(const TZapisKlienta& zapis) {
    kolumny_.clear();
    std::size_t kopii = 0;
    PolaZapisu(zapis, [&](const char* kolumna, [[maybe_unused]] auto wartosc) {
        kolumny_.emplace_back(kolumna);
        if constexpr (std::is_same_v<decltype(wartosc), TKopiaANSI>) {
            ++kopii;
        }
    });
    kopieANSI_.resize(kopii);
    const std::size_t n = kolumny_.size();
    zapytanie_.Wyczysc();
    zapytanie_.Dodaj("INSERT INTO Klienci").Dodaj("(");
    for (std::size_t i = 0; i < n; ++i) {
        zapytanie_.Dodaj(std::string(kolumny_[i]) + (i + 1 < n ? "," : ""));
    }
    zapytanie_.Dodaj(")").Dodaj("VALUES").Dodaj("(");
    for (std::size_t i = 0; i < n; ++i) {
        zapytanie_.Dodaj(":par_" + std::string(kolumny_[i]) + (i + 1 < n ? "," : ""));
    }
    zapytanie_.Dodaj(")");
    stmt_ = zapytanie_.Polaczenie().Przygotuj(zapytanie_.Tekst());
}

void TWstawianieKlientow::Wstaw(const TZapisKlienta& zapis) {
    // Preparation is lazy, so an inserter that never inserts prepares nothing.
    if (stmt_ == nullptr) {
        Przygotuj(zapis);
    }
    TPolaczenie& polaczenie = zapytanie_.Polaczenie();
    const auto wiaz = [&polaczenie](int rc) {
        if (rc != SQLITE_OK) {
            polaczenie.Rzuc(sqlite3_errmsg(polaczenie.Uchwyt()), rc);
        }
    };
    const auto inneKolumny = [] { throw std::logic_error("wstawienie klientów o różnych kolumnach"); };
    // The parameters are numbered in the order they stand in the statement.
    // The texts are bound without a copy: the row's own fields and the
    // code-page copies kept here outlive the step.
    std::size_t indeks = 0;
    std::size_t kopia = 0;
    PolaZapisu(zapis, [&](const char* kolumna, auto wartosc) {
        // A later row whose set columns differ from the first row's, at any position or in total,
        // raises logic_error instead of binding the wrong parameters.
        if (indeks >= kolumny_.size() || kolumny_[indeks] != kolumna) {
            inneKolumny();
        }
        // SQLite parameters are numbered from 1, so the first column binds as parameter 1.
        const int parametr = static_cast<int>(++indeks);
        using T = decltype(wartosc);
        if constexpr (std::is_same_v<T, std::int64_t>) {
            wiaz(sqlite3_bind_int64(stmt_, parametr, wartosc));
        } else {
            std::string_view tekst;
            if constexpr (std::is_same_v<T, TKopiaANSI>) {
                // Copies fill kopieANSI_ in statement order. Those strings stay in the inserter
                // between bind and step.
                std::string& ansi = kopieANSI_[kopia++];
                ansi = NaCP1250(wartosc.Tekst);
                tekst = ansi;
            } else {
                tekst = wartosc;
            }
            wiaz(sqlite3_bind_text(stmt_, parametr, tekst.data(), static_cast<int>(tekst.size()),
                                   SQLITE_STATIC));
        }
    });
    if (indeks != kolumny_.size()) {
        inneKolumny();
    }
    const int rc = sqlite3_step(stmt_);
    // The statement is reset before rc is checked, so it can be bound again for the next row even
    // after a failed step.
    sqlite3_reset(stmt_);
    if (rc != SQLITE_DONE) {
        // Any result other than SQLITE_DONE is passed to the connection's Rzuc with SQLite's
        // message and code.
        polaczenie.Rzuc(sqlite3_errmsg(polaczenie.Uchwyt()), rc);
    }
}

void WstawKlienta(TZapytanie& zapytanie, const TZapisKlienta& zapis) {
    // A single-row use of the inserter, which prepares, inserts once and releases the statement
    // when it goes out of scope.
    TWstawianieKlientow(zapytanie).Wstaw(zapis);
}

// The same column list becomes SET pairs. Views are copied into owned strings, and each ANSI copy
// is converted here. Returns the rows changed, 0 when the ID is absent.
int ZmienKlienta(TZapytanie& zapytanie, std::int32_t ID_Klienta, const TZapisKlienta& zapis) {
    TPolaWiersza pola;
    PolaZapisu(zapis, [&pola](const char* kolumna, auto wartosc) {
        using T = decltype(wartosc);
        if constexpr (std::is_same_v<T, TKopiaANSI>) {
            pola.Pole(kolumna, NaCP1250(wartosc.Tekst));
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            pola.Pole(kolumna, std::string(wartosc));
        } else {
            pola.Pole(kolumna, wartosc);
        }
    });
    return ZmienWiersze(zapytanie, "Klienci", pola, TPolaWiersza().Pole("ID_Klienta", ID_Klienta));
}

// Deletes by ID and returns the rows deleted, 0 when no client has that ID.
int UsunKlientaZTabeli(TZapytanie& zapytanie, std::int32_t ID_Klienta) {
    return UsunWiersze(zapytanie, "Klienci", TPolaWiersza().Pole("ID_Klienta", ID_Klienta));
}

} // namespace kredana
