#include "core/TabelaKlientow.h"

#include "core/Baza.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/ZapisWiersza.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

namespace kredana {

namespace {

// The columns in the order of the select; a text with a code-page copy is
// named without its ANSI suffix.
struct TKolumna {
    const char* nazwa;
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
static_assert(Miasto00 + 1 == static_cast<int>(kKolumny.size()),
              "one position for each column of the select");

std::string Tekst(const TZapytanie& q, int kolumna, TTekstyKlienta teksty) {
    if (teksty == TTekstyKlienta::ANSI) {
        return ZCP1250(q.TekstPola(kolumna));
    }
    return std::string(Przytnij(q.TekstPola(kolumna)));
}

std::int64_t Dokument(const TZapytanie& q, int kolumna) {
    return std::max<std::int64_t>(q.Pole(kolumna).JakoInt(), 0);
}

} // namespace

const std::vector<std::string>& KolumnyKlienta(TTekstyKlienta teksty) {
    static const std::vector<std::string> ansi = Kolumny(TTekstyKlienta::ANSI);
    static const std::vector<std::string> utf8 = Kolumny(TTekstyKlienta::UTF8);
    return teksty == TTekstyKlienta::ANSI ? ansi : utf8;
}

void DodajOdczytKlientow(TZapytanie& q, TTekstyKlienta teksty) {
    q.Dodaj("SELECT");
    for (const auto& kolumna : KolumnyKlienta(teksty)) {
        q.Dodaj(kolumna);
    }
    q.Dodaj("FROM Klienci");
}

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
    k.OprocentowanieZa1Dzien = !stawka.CzyNull() && stawka.JakoInt() >= 0 ? stawka.JakoInt() : -1;
    k.OprocentowanieZa1DzienTekst.clear();
    if (k.OprocentowanieZa1Dzien >= 0) {
        k.OprocentowanieZa1DzienTekst = FormatujProcent(k.OprocentowanieZa1Dzien);
    }
    k.Komentarz = q.Pole(Komentarz).JakoInt() == 1;
    k.KomentarzOpis = k.KomentarzOpisSiatka = Tekst(q, KomentarzOpis, t);
    k.NieZawieracUmow = q.Pole(NieZawieracUmow).JakoInt() == 1;
}

TKlient KlientZZapytania(const TZapytanie& q, TTekstyKlienta t) {
    TKlient k;
    WypelnijKlienta(q, t, k);
    return k;
}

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

// The columns every write names, in the order WartosciZapisu gives them.
constexpr const char* kKolumnyZapisu[] = {"Nazwisko",
                                          "NazwiskoANSI",
                                          "Imie",
                                          "ImieANSI",
                                          "Ulica",
                                          "UlicaANSI",
                                          "Miasto",
                                          "MiastoANSI",
                                          "NrDowodu",
                                          "NrDowoduANSI",
                                          "NrDowodu2",
                                          "PESEL",
                                          "PESELANSI",
                                          "PESEL2",
                                          "NIP",
                                          "NIPANSI",
                                          "NIP2",
                                          "InnyDokument",
                                          "InnyDokumentANSI",
                                          "Telefon",
                                          "TelefonANSI",
                                          "Upowazniony",
                                          "UpowaznionyANSI",
                                          "OprocentowanieZa1Dzien",
                                          "Komentarz",
                                          "KomentarzOpis",
                                          "KomentarzOpisANSI",
                                          "NieZawieracUmow",
                                          "Nazwisko00",
                                          "Imie00",
                                          "Ulica00",
                                          "Miasto00",
                                          "NrDowodu00",
                                          "NIP00",
                                          "InnyDokument00",
                                          "Telefon00",
                                          "Upowazniony00",
                                          "KomentarzOpis00"};
constexpr std::size_t kIloscKolumnZapisu = std::size(kKolumnyZapisu);

// Calls f with each column's value in the order of kKolumnyZapisu: a text
// (and then its code-page copy) as a std::string_view, a number as an
// std::int64_t.
template <class F> void WartosciZapisu(const TZapisKlienta& z, F&& f) {
    const auto tekst = [&f](const std::string& t) {
        f(std::string_view(t));
        const std::string ansi = NaCP1250(t);
        f(std::string_view(ansi));
    };
    const auto liczba = [&f](std::int64_t n) { f(n); };
    tekst(z.Nazwisko);
    tekst(z.Imie);
    tekst(z.Ulica);
    tekst(z.Miasto);
    tekst(z.NrDowodu);
    liczba(z.NrDowodu2);
    tekst(z.PESEL);
    liczba(z.PESEL2);
    tekst(z.NIP);
    liczba(z.NIP2);
    tekst(z.InnyDokument);
    tekst(z.Telefon);
    tekst(z.Upowazniony);
    liczba(z.OprocentowanieZa1Dzien);
    liczba(z.Komentarz ? 1 : 0);
    tekst(z.KomentarzOpis);
    liczba(z.NieZawieracUmow ? 1 : 0);
    for (const std::string* klucz :
         {&z.Nazwisko00, &z.Imie00, &z.Ulica00, &z.Miasto00, &z.NrDowodu00, &z.NIP00, &z.InnyDokument00,
          &z.Telefon00, &z.Upowazniony00, &z.KomentarzOpis00}) {
        f(std::string_view(*klucz));
    }
}

} // namespace

TWstawianieKlientow::TWstawianieKlientow(TZapytanie& zapytanie) : polaczenie_(zapytanie.Polaczenie()) {
    zapytanie.Wyczysc();
    zapytanie.Dodaj("INSERT INTO Klienci").Dodaj("(");
    for (std::size_t i = 0; i < kIloscKolumnZapisu; ++i) {
        zapytanie.Dodaj(std::string(kKolumnyZapisu[i]) + (i + 1 < kIloscKolumnZapisu ? "," : ""));
    }
    zapytanie.Dodaj(")").Dodaj("VALUES").Dodaj("(");
    for (std::size_t i = 0; i < kIloscKolumnZapisu; ++i) {
        zapytanie.Dodaj(":par_" + std::string(kKolumnyZapisu[i]) + (i + 1 < kIloscKolumnZapisu ? "," : ""));
    }
    zapytanie.Dodaj(")");
    stmt_ = polaczenie_.Przygotuj(zapytanie.Tekst());
}

TWstawianieKlientow::~TWstawianieKlientow() {
    polaczenie_.Zwolnij(stmt_);
}

void TWstawianieKlientow::Wstaw(const TZapisKlienta& zapis) {
    int indeks = 0;
    const auto wiaz = [this](int rc) {
        if (rc != SQLITE_OK) {
            polaczenie_.Rzuc(sqlite3_errmsg(polaczenie_.Uchwyt()), rc);
        }
    };
    // The parameters are numbered in the order they stand in the statement.
    WartosciZapisu(zapis, [&](auto wartosc) {
        if constexpr (std::is_same_v<decltype(wartosc), std::string_view>) {
            wiaz(sqlite3_bind_text(stmt_, ++indeks, wartosc.data(), static_cast<int>(wartosc.size()),
                                   SQLITE_TRANSIENT));
        } else {
            wiaz(sqlite3_bind_int64(stmt_, ++indeks, wartosc));
        }
    });
    const int rc = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    if (rc != SQLITE_DONE) {
        polaczenie_.Rzuc(sqlite3_errmsg(polaczenie_.Uchwyt()), rc);
    }
}

void WstawKlienta(TZapytanie& zapytanie, const TZapisKlienta& zapis) {
    TWstawianieKlientow(zapytanie).Wstaw(zapis);
}

int ZmienKlienta(TZapytanie& zapytanie, std::int32_t ID_Klienta, const TZapisKlienta& zapis) {
    TPolaWiersza pola;
    std::size_t i = 0;
    WartosciZapisu(zapis, [&](auto wartosc) {
        if constexpr (std::is_same_v<decltype(wartosc), std::string_view>) {
            pola.Pole(kKolumnyZapisu[i++], std::string(wartosc));
        } else {
            pola.Pole(kKolumnyZapisu[i++], wartosc);
        }
    });
    return ZmienWiersze(zapytanie, "Klienci", pola, TPolaWiersza().Pole("ID_Klienta", ID_Klienta));
}

int UsunKlientaZTabeli(TZapytanie& zapytanie, std::int32_t ID_Klienta) {
    return UsunWiersze(zapytanie, "Klienci", TPolaWiersza().Pole("ID_Klienta", ID_Klienta));
}

} // namespace kredana
