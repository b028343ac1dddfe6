/*
 * Turns rows of the contract query into TUmowa records. KolumnyUmowy builds the select list from
 * the name table kNazwy, and OtworzUmowe opens that list on one contract. TCzytnikUmowy finds each
 * column's number by name once per reader, then copies every field of the current row, leaving the
 * derived texts to UzupelnijTekstyUmowy. The enum K, kNazwy and TCzytnikUmowy::kIloscKolumn must
 * stay in step, because K indexes both kNazwy and the cached numbers. The free functions open a
 * query, read its single row and then clear the query.
 */
#include "core/UmowaZZapytania.h"
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "core/WartosciUmowy.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace kredana {

namespace {

// The contract query's columns under the names the reader looks them up by,
// in the order of the query's lines (KolumnyUmowy, made from these).
enum K : std::size_t {
    // Each enumerator is an index into kNazwy and into the reader's cached column numbers, so a
    // new column needs an entry at the same place in both and a larger kIloscKolumn; kIlosc,
    // placed last, is the count (66).
    kID_Umowy,
    kID_Klienta,
    kTypUmowy,
    kRodzajPrzedmiotu,
    kNumer,
    kRok,
    kNazwisko,
    kImie,
    kUlica,
    kMiasto,
    kNrDowodu,
    kNrDowodu2,
    kPESEL,
    kPESEL2,
    kNIP,
    kNIP2,
    kInnyDokument,
    kDataCzasUdzielenia,
    kDataUdzielenia,
    kDataZwrotu,
    kDataKoszty,
    kDataOdroczenia,
    kDataZamkniecia,
    kKwota,
    kKwotaZwrotuReczna,
    kKwotaSprzedazyReczna,
    kMinimalnaOplata,
    kMinimalnaIloscDni,
    kOprocentowanieZa1Dzien,
    kOprocentowanieZa1DzienPoTerminie,
    kAutoZaawansowaneOprocentowanie,
    kStalaOplataProcent,
    kStalaOplataKwota,
    kZawszeDoliczajStaleOplaty,
    kVATProcent,
    kDodatkoweDniDoPrzeterminowania,
    kZaokraglanie,
    kBez1Dnia,
    kPrzedluzenie2x,
    kUpowazniony,
    kTelefon,
    kOpis,
    kStatus,
    kKomentarz,
    kKomentarzOpis,
    kRabatPoczatkowyOpis,
    kPrzedmiotParagonFiskalny,
    kUwaga,
    kID_Kasjera,
    kKasjer,
    kMasa,
    kDoliczPCC,
    kOdbior,
    kSprzedazVATMarza,
    kSprzedazVATMarzaCzesciowa,
    kSprzedazCzesciowa,
    kWystawa,
    kWystawaCzesciowa,
    kAukcja,
    kAukcjaCzesciowa,
    kKonfiskata,
    kKonfiskataCzesciowa,
    kStrata,
    kStrataCzesciowa,
    kPrzewlaszczenieZamkniete,
    kPrzewlaszczenieZamknieteCzesciowa,
    kIlosc
};

// These are the names looked up by TCzytnikUmowy::Znajdz and, except Telefon, emitted verbatim as
// select lines; entry i belongs to enumerator i of K.
constexpr std::array<std::string_view, kIlosc> kNazwy = {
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
    "Telefon",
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
    "PrzewlaszczenieZamknieteCzesciowa",
};

// A text column trimmed; empty for NULL or blanks.
std::string Tekst(const TZapytanie& q, int numer) {
    // The field is fetched once and its NULL state is checked before converting, so a NULL column
    // always reads as an empty string.
    const TPole pole = q.Pole(numer);
    if (pole.CzyNull()) {
        return {};
    }
    return std::string(Przytnij(pole.JakoTekst()));
}

// A text column kept as it stands, but empty when it is only blanks.
std::string TekstNieprzyciety(const TZapytanie& q, int numer) {
    const TPole pole = q.Pole(numer);
    if (pole.CzyNull()) {
        return {};
    }
    std::string tekst = pole.JakoTekst();
    // Trimming is only a test here: "  a " is returned with its blanks, while "   " gives an empty
    // string.
    return Przytnij(tekst).empty() ? std::string() : tekst;
}

} // namespace

const std::vector<std::string>& KolumnyUmowy() {
    // The reader's names, each a column line: the telephone comes from the
    // client row.
    static const std::vector<std::string> kolumny = [] {
        // Runs once, because the static is initialised on the first call and every later call
        // returns the same vector by reference.
        std::vector<std::string> linie;
        linie.reserve(kNazwy.size());
        for (std::size_t i = 0; i < kNazwy.size(); ++i) {
            // The subquery keeps the alias Telefon, so Znajdz still finds the column under its
            // name from kNazwy.
            std::string linia =
                i == kTelefon
                    ? "(SELECT Telefon FROM Klienci WHERE Klienci.ID_Klienta=Umowy.ID_Klienta) AS Telefon"
                    : std::string(kNazwy[i]);
            if (i + 1 < kNazwy.size()) {
                linia += ',';
            }
            linie.push_back(std::move(linia));
        }
        return linie;
    }();
    return kolumny;
}

void WczytajUmoweZZapytania(const TZapytanie& q, TUmowa& u, bool pokazujGodzine, int dzis,
                            const TDyrektywyPunktu& dyrektywy) {
    // A fresh reader is made per call, so the column lookup is repeated for every row read this
    // way; reading many rows through one TCzytnikUmowy looks them up only once.
    TCzytnikUmowy(q).Wczytaj(u, pokazujGodzine, dzis, dyrektywy);
}

bool WczytajWartosciUmowyZZapytania(const TZapytanie& q, TUmowa& u) {
    return TCzytnikUmowy(q).Wczytaj(u);
}

void TCzytnikUmowy::Znajdz() const {
    // The cached array has one slot per K enumerator, and this stops compilation if the header's
    // size and the enum drift apart.
    static_assert(kIloscKolumn == kIlosc);
    for (std::size_t i = 0; i < kIlosc; ++i) {
        // numery_ and znalezione_ are mutable so that the const Wczytaj can fill this cache. After
        // this, rows are read by number only, which assumes every later row comes from the same
        // statement.
        numery_[i] = q_.NumerPola(kNazwy[i]);
    }
    znalezione_ = true;
}

void TCzytnikUmowy::Wczytaj(TUmowa& u, bool pokazujGodzine, int dzis,
                            const TDyrektywyPunktu& dyrektywy) const {
    // The texts are built only when a row was read; otherwise u stays as WyczyscUmowe left it.
    if (Wczytaj(u)) {
        UzupelnijTekstyUmowy(u, pokazujGodzine, dzis, dyrektywy);
    }
}

bool TCzytnikUmowy::Wczytaj(TUmowa& u) const {
    // Cleared first so that every return, including the early false, leaves no values from a
    // previous record.
    WyczyscUmowe(u);
    if (!q_.Polaczenie().CzyOtwarte() || q_.Eof()) {
        return false;
    }
    // Looked up on the first row only, so that a statement with no row reads
    // as before whatever its columns.
    if (!znalezione_) {
        Znajdz();
    }
    // These helpers work over the cached numbers. Int32 narrows the integer to 32 bits, and Flaga
    // is true only for a stored 1, so 2 or -1 read as false.
    const auto Numer = [this](K k) { return numery_[k]; };
    const auto Pole = [this](K k) { return q_.Pole(numery_[k]); };
    const auto Int32 = [&Pole](K k) { return static_cast<std::int32_t>(Pole(k).JakoInt()); };
    const auto Flaga = [&Pole](K k) { return Pole(k).JakoInt() == 1; };
    u.ID_Umowy = Int32(kID_Umowy);
    u.ID_Klienta = Int32(kID_Klienta);
    u.TypUmowy = TypUmowyZBazy(Pole(kTypUmowy).JakoInt());
    u.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(Pole(kRodzajPrzedmiotu).JakoInt());
    u.Numer = Int32(kNumer);
    u.Rok = Int32(kRok);
    // Each Siatka field starts as a copy of its base text.
    u.Nazwisko = u.NazwiskoSiatka = Tekst(q_, Numer(kNazwisko));
    u.Imie = u.ImieSiatka = Tekst(q_, Numer(kImie));
    u.Ulica = u.UlicaSiatka = Tekst(q_, Numer(kUlica));
    u.Miasto = u.MiastoSiatka = Tekst(q_, Numer(kMiasto));
    // A document text counts only when its key says it is of that form.
    u.NrDowodu2 = Pole(kNrDowodu2).JakoInt();
    // With a key of 0 or less the number text is not read and keeps its cleared value: NrDowodu2 =
    // 0 leaves NrDowodu empty even when the column holds text.
    if (u.NrDowodu2 > 0) {
        u.NrDowodu = u.NrDowoduSiatka = Tekst(q_, Numer(kNrDowodu));
    }
    u.PESEL2 = Pole(kPESEL2).JakoInt();
    if (u.PESEL2 > 0) {
        u.PESEL = u.PESELSiatka = Tekst(q_, Numer(kPESEL));
    }
    u.NIP2 = Pole(kNIP2).JakoInt();
    if (u.NIP2 > 0) {
        u.NIP = u.NIPSiatka = Tekst(q_, Numer(kNIP));
    }
    u.InnyDokument = u.InnyDokumentSiatka = Tekst(q_, Numer(kInnyDokument));
    // The granting time is read as a floating value, unlike the other dates, which are narrowed to
    // 32-bit integers.
    u.DataCzasUdzielenia = Pole(kDataCzasUdzielenia).JakoDouble();
    u.DataUdzielenia = Int32(kDataUdzielenia);
    u.DataZwrotu = Int32(kDataZwrotu);
    u.DataKoszty = Int32(kDataKoszty);
    u.DataOdroczenia = Int32(kDataOdroczenia);
    u.DataZamkniecia = Int32(kDataZamkniecia);
    u.Kwota = Pole(kKwota).JakoInt();
    u.KwotaZwrotuReczna = Pole(kKwotaZwrotuReczna).JakoInt();
    u.KwotaSprzedazyReczna = Pole(kKwotaSprzedazyReczna).JakoInt();
    u.MinimalnaOplata = Pole(kMinimalnaOplata).JakoInt();
    u.MinimalnaIloscDni = Int32(kMinimalnaIloscDni);
    u.OprocentowanieZa1Dzien = Pole(kOprocentowanieZa1Dzien).JakoInt();
    u.OprocentowanieZa1DzienPoTerminie = Pole(kOprocentowanieZa1DzienPoTerminie).JakoInt();
    u.AutoZaawansowaneOprocentowanie = Flaga(kAutoZaawansowaneOprocentowanie);
    u.StalaOplataProcent = Pole(kStalaOplataProcent).JakoInt();
    u.StalaOplataKwota = Pole(kStalaOplataKwota).JakoInt();
    u.ZawszeDoliczajStaleOplaty = Flaga(kZawszeDoliczajStaleOplaty);
    u.VATProcent = Pole(kVATProcent).JakoInt();
    u.DodatkoweDniDoPrzeterminowania = Int32(kDodatkoweDniDoPrzeterminowania);
    u.Zaokraglanie = Flaga(kZaokraglanie);
    u.Bez1Dnia = Flaga(kBez1Dnia);
    // Unlike the Flaga fields, any non-zero value sets this one.
    u.Przedluzenie2x = Pole(kPrzedluzenie2x).JakoInt() != 0;
    u.Upowazniony = u.UpowaznionySiatka = Tekst(q_, Numer(kUpowazniony));
    u.Telefon = u.TelefonSiatka = Tekst(q_, Numer(kTelefon));
    // Opis, RabatPoczatkowyOpis and PrzedmiotParagonFiskalny keep their leading and trailing
    // blanks; the other texts are trimmed.
    u.Opis = TekstNieprzyciety(q_, Numer(kOpis));
    u.Status = StatusUmowyZBazy(Pole(kStatus).JakoInt());
    u.Komentarz = Flaga(kKomentarz);
    // The comment text is read only when the comment flag is exactly 1.
    if (u.Komentarz) {
        u.KomentarzOpis = Tekst(q_, Numer(kKomentarzOpis));
    }
    u.RabatPoczatkowyOpis = TekstNieprzyciety(q_, Numer(kRabatPoczatkowyOpis));
    u.PrzedmiotParagonFiskalny = TekstNieprzyciety(q_, Numer(kPrzedmiotParagonFiskalny));
    u.Uwaga = Flaga(kUwaga);
    u.ID_Kasjera = Int32(kID_Kasjera);
    // The cashier name is read only for a positive cashier id; otherwise Kasjer keeps its cleared
    // value.
    if (u.ID_Kasjera > 0) {
        // Unscrambled as stored: blanks of the scrambled form are part of it.
        const TPole kasjer = Pole(kKasjer);
        if (!kasjer.CzyNull()) {
            u.Kasjer = u.KasjerSiatka = std::string(Przytnij(OdkodujZBazy(kasjer.JakoTekst())));
        }
    }
    u.Masa = Pole(kMasa).JakoInt();
    u.DoliczPCC = Flaga(kDoliczPCC);
    u.Odbior = Flaga(kOdbior);
    u.SprzedazVATMarza = Flaga(kSprzedazVATMarza);
    u.SprzedazVATMarzaCzesciowa = Flaga(kSprzedazVATMarzaCzesciowa);
    u.SprzedazCzesciowa = Flaga(kSprzedazCzesciowa);
    u.Wystawa = Flaga(kWystawa);
    u.WystawaCzesciowa = Flaga(kWystawaCzesciowa);
    u.Aukcja = Flaga(kAukcja);
    u.AukcjaCzesciowa = Flaga(kAukcjaCzesciowa);
    u.Konfiskata = Flaga(kKonfiskata);
    u.KonfiskataCzesciowa = Flaga(kKonfiskataCzesciowa);
    u.Strata = Flaga(kStrata);
    u.StrataCzesciowa = Flaga(kStrataCzesciowa);
    u.PrzewlaszczenieZamkniete = Flaga(kPrzewlaszczenieZamkniete);
    u.PrzewlaszczenieZamknieteCzesciowa = Flaga(kPrzewlaszczenieZamknieteCzesciowa);
    return true;
}

void WarunekUmowy(TZapytanie& q, std::int32_t ID_Umowy) {
    // The condition is appended after whatever the caller built, so FROM must already be in the
    // query and anything that follows, such as LIMIT, is added afterwards. The id is bound as a
    // 64-bit parameter rather than written into the text.
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    q.Ustaw(":par_ID_Umowy", static_cast<std::int64_t>(ID_Umowy));
}

namespace {

// Opens the contract query on one contract (its row, if any, current).
void OtworzUmowe(TZapytanie& q, std::int32_t ID_Umowy, bool zTerminem) {
    // Clearing first drops any earlier statement, so q can be reused across calls.
    q.Wyczysc();
    q.Dodaj("SELECT");
    if (zTerminem) {
        // This column list comes from DodajKolumnyUmowyZTerminem, but the reader still looks up
        // the names in kNazwy.
        DodajKolumnyUmowyZTerminem(q);
    } else {
        for (const std::string& kolumna : KolumnyUmowy()) {
            q.Dodaj(kolumna);
        }
    }
    q.Dodaj("FROM Umowy");
    WarunekUmowy(q, ID_Umowy);
    // At most one row is returned, and an id with no contract leaves the query at end of data.
    q.Dodaj("LIMIT 1");
    q.Otworz();
}

} // namespace

bool OdczytajWartosciUmowy(TZapytanie& q, std::int32_t ID_Umowy, bool zTerminem, TUmowa& umowa) {
    // A non-positive id returns false without querying, with the record already cleared.
    WyczyscUmowe(umowa);
    if (ID_Umowy <= 0) {
        return false;
    }
    OtworzUmowe(q, ID_Umowy, zTerminem);
    const bool jest = WczytajWartosciUmowyZZapytania(q, umowa);
    // The query is cleared on both outcomes, so the caller gets q back empty.
    q.Wyczysc();
    return jest;
}

bool OdczytajUmowe(TZapytanie& q, std::int32_t ID_Umowy, bool pokazujGodzine, int dzis,
                   const TDyrektywyPunktu& dyrektywy, TUmowa& umowa) {
    OtworzUmowe(q, ID_Umowy, false);
    // With no row the function returns false before clearing the query and without clearing umowa,
    // so the record keeps whatever it held.
    if (q.Eof()) {
        return false;
    }
    WczytajUmoweZZapytania(q, umowa, pokazujGodzine, dzis, dyrektywy);
    q.Wyczysc();
    return true;
}

} // namespace kredana
