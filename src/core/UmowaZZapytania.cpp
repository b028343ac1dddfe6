#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "core/WartosciUmowy.h"

namespace kredana {

namespace {

// A text column trimmed; empty for NULL or blanks.
std::string Tekst(const TZapytanie& q, std::string_view kolumna) {
    const TPole pole = q.Pole(kolumna);
    if (pole.CzyNull()) {
        return {};
    }
    return std::string(Przytnij(pole.JakoTekst()));
}

// A text column kept as it stands, but empty when it is only blanks.
std::string TekstNieprzyciety(const TZapytanie& q, std::string_view kolumna) {
    const TPole pole = q.Pole(kolumna);
    if (pole.CzyNull()) {
        return {};
    }
    std::string tekst = pole.JakoTekst();
    return Przytnij(tekst).empty() ? std::string() : tekst;
}

bool Flaga(const TZapytanie& q, std::string_view kolumna) {
    return q.Pole(kolumna).JakoInt() == 1;
}

std::int32_t Int32(const TZapytanie& q, std::string_view kolumna) {
    return static_cast<std::int32_t>(q.Pole(kolumna).JakoInt());
}

} // namespace

const std::vector<std::string>& KolumnyUmowy() {
    static const std::vector<std::string> kolumny = {
        "ID_Umowy,",
        "ID_Klienta,",
        "TypUmowy,",
        "RodzajPrzedmiotu,",
        "Numer,",
        "Rok,",
        "Nazwisko,",
        "Imie,",
        "Ulica,",
        "Miasto,",
        "NrDowodu,",
        "NrDowodu2,",
        "PESEL,",
        "PESEL2,",
        "NIP,",
        "NIP2,",
        "InnyDokument,",
        "DataCzasUdzielenia,",
        "DataUdzielenia,",
        "DataZwrotu,",
        "DataKoszty,",
        "DataOdroczenia,",
        "DataZamkniecia,",
        "Kwota,",
        "KwotaZwrotuReczna,",
        "KwotaSprzedazyReczna,",
        "MinimalnaOplata,",
        "MinimalnaIloscDni,",
        "OprocentowanieZa1Dzien,",
        "OprocentowanieZa1DzienPoTerminie,",
        "AutoZaawansowaneOprocentowanie,",
        "StalaOplataProcent,",
        "StalaOplataKwota,",
        "ZawszeDoliczajStaleOplaty,",
        "VATProcent,",
        "DodatkoweDniDoPrzeterminowania,",
        "Zaokraglanie,",
        "Bez1Dnia,",
        "Przedluzenie2x,",
        "Upowazniony,",
        "(SELECT Telefon FROM Klienci WHERE Klienci.ID_Klienta=Umowy.ID_Klienta) AS Telefon,",
        "Opis,",
        "Status,",
        "Komentarz,",
        "KomentarzOpis,",
        "RabatPoczatkowyOpis,",
        "PrzedmiotParagonFiskalny,",
        "Uwaga,",
        "ID_Kasjera,",
        "Kasjer,",
        "Masa,",
        "DoliczPCC,",
        "Odbior,",
        "SprzedazVATMarza,",
        "SprzedazVATMarzaCzesciowa,",
        "SprzedazCzesciowa,",
        "Wystawa,",
        "WystawaCzesciowa,",
        "Aukcja,",
        "AukcjaCzesciowa,",
        "Konfiskata,",
        "KonfiskataCzesciowa,",
        "Strata,",
        "StrataCzesciowa,",
        "PrzewlaszczenieZamkniete,",
        "PrzewlaszczenieZamknieteCzesciowa",
    };
    return kolumny;
}

void WczytajUmoweZZapytania(const TZapytanie& q, TUmowa& u, bool pokazujGodzine, int dzis,
                            const TDyrektywyPunktu& dyrektywy) {
    if (WczytajWartosciUmowyZZapytania(q, u)) {
        UzupelnijTekstyUmowy(u, pokazujGodzine, dzis, dyrektywy);
    }
}

bool WczytajWartosciUmowyZZapytania(const TZapytanie& q, TUmowa& u) {
    WyczyscUmowe(u);
    if (!q.Polaczenie().CzyOtwarte() || q.Eof()) {
        return false;
    }
    u.ID_Umowy = Int32(q, "ID_Umowy");
    u.ID_Klienta = Int32(q, "ID_Klienta");
    u.TypUmowy = TypUmowyZBazy(q.Pole("TypUmowy").JakoInt());
    u.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
    u.Numer = Int32(q, "Numer");
    u.Rok = Int32(q, "Rok");
    u.Nazwisko = u.NazwiskoSiatka = Tekst(q, "Nazwisko");
    u.Imie = u.ImieSiatka = Tekst(q, "Imie");
    u.Ulica = u.UlicaSiatka = Tekst(q, "Ulica");
    u.Miasto = u.MiastoSiatka = Tekst(q, "Miasto");
    // A document text counts only when its key says it is of that form.
    u.NrDowodu2 = q.Pole("NrDowodu2").JakoInt();
    if (u.NrDowodu2 > 0) {
        u.NrDowodu = u.NrDowoduSiatka = Tekst(q, "NrDowodu");
    }
    u.PESEL2 = q.Pole("PESEL2").JakoInt();
    if (u.PESEL2 > 0) {
        u.PESEL = u.PESELSiatka = Tekst(q, "PESEL");
    }
    u.NIP2 = q.Pole("NIP2").JakoInt();
    if (u.NIP2 > 0) {
        u.NIP = u.NIPSiatka = Tekst(q, "NIP");
    }
    u.InnyDokument = u.InnyDokumentSiatka = Tekst(q, "InnyDokument");
    u.DataCzasUdzielenia = q.Pole("DataCzasUdzielenia").JakoDouble();
    u.DataUdzielenia = Int32(q, "DataUdzielenia");
    u.DataZwrotu = Int32(q, "DataZwrotu");
    u.DataKoszty = Int32(q, "DataKoszty");
    u.DataOdroczenia = Int32(q, "DataOdroczenia");
    u.DataZamkniecia = Int32(q, "DataZamkniecia");
    u.Kwota = q.Pole("Kwota").JakoInt();
    u.KwotaZwrotuReczna = q.Pole("KwotaZwrotuReczna").JakoInt();
    u.KwotaSprzedazyReczna = q.Pole("KwotaSprzedazyReczna").JakoInt();
    u.MinimalnaOplata = q.Pole("MinimalnaOplata").JakoInt();
    u.MinimalnaIloscDni = Int32(q, "MinimalnaIloscDni");
    u.OprocentowanieZa1Dzien = q.Pole("OprocentowanieZa1Dzien").JakoInt();
    u.OprocentowanieZa1DzienPoTerminie = q.Pole("OprocentowanieZa1DzienPoTerminie").JakoInt();
    u.AutoZaawansowaneOprocentowanie = Flaga(q, "AutoZaawansowaneOprocentowanie");
    u.StalaOplataProcent = q.Pole("StalaOplataProcent").JakoInt();
    u.StalaOplataKwota = q.Pole("StalaOplataKwota").JakoInt();
    u.ZawszeDoliczajStaleOplaty = Flaga(q, "ZawszeDoliczajStaleOplaty");
    u.VATProcent = q.Pole("VATProcent").JakoInt();
    u.DodatkoweDniDoPrzeterminowania = Int32(q, "DodatkoweDniDoPrzeterminowania");
    u.Zaokraglanie = Flaga(q, "Zaokraglanie");
    u.Bez1Dnia = Flaga(q, "Bez1Dnia");
    u.Przedluzenie2x = q.Pole("Przedluzenie2x").JakoInt() != 0;
    u.Upowazniony = u.UpowaznionySiatka = Tekst(q, "Upowazniony");
    u.Telefon = u.TelefonSiatka = Tekst(q, "Telefon");
    u.Opis = TekstNieprzyciety(q, "Opis");
    u.Status = StatusUmowyZBazy(q.Pole("Status").JakoInt());
    u.Komentarz = Flaga(q, "Komentarz");
    if (u.Komentarz) {
        u.KomentarzOpis = Tekst(q, "KomentarzOpis");
    }
    u.RabatPoczatkowyOpis = TekstNieprzyciety(q, "RabatPoczatkowyOpis");
    u.PrzedmiotParagonFiskalny = TekstNieprzyciety(q, "PrzedmiotParagonFiskalny");
    u.Uwaga = Flaga(q, "Uwaga");
    u.ID_Kasjera = Int32(q, "ID_Kasjera");
    if (u.ID_Kasjera > 0) {
        // Unscrambled as stored: blanks of the scrambled form are part of it.
        const TPole kasjer = q.Pole("Kasjer");
        if (!kasjer.CzyNull()) {
            u.Kasjer = u.KasjerSiatka = std::string(Przytnij(OdkodujZBazy(kasjer.JakoTekst())));
        }
    }
    u.Masa = q.Pole("Masa").JakoInt();
    u.DoliczPCC = Flaga(q, "DoliczPCC");
    u.Odbior = Flaga(q, "Odbior");
    u.SprzedazVATMarza = Flaga(q, "SprzedazVATMarza");
    u.SprzedazVATMarzaCzesciowa = Flaga(q, "SprzedazVATMarzaCzesciowa");
    u.SprzedazCzesciowa = Flaga(q, "SprzedazCzesciowa");
    u.Wystawa = Flaga(q, "Wystawa");
    u.WystawaCzesciowa = Flaga(q, "WystawaCzesciowa");
    u.Aukcja = Flaga(q, "Aukcja");
    u.AukcjaCzesciowa = Flaga(q, "AukcjaCzesciowa");
    u.Konfiskata = Flaga(q, "Konfiskata");
    u.KonfiskataCzesciowa = Flaga(q, "KonfiskataCzesciowa");
    u.Strata = Flaga(q, "Strata");
    u.StrataCzesciowa = Flaga(q, "StrataCzesciowa");
    u.PrzewlaszczenieZamkniete = Flaga(q, "PrzewlaszczenieZamkniete");
    u.PrzewlaszczenieZamknieteCzesciowa = Flaga(q, "PrzewlaszczenieZamknieteCzesciowa");
    return true;
}

void WarunekUmowy(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    q.Ustaw(":par_ID_Umowy", static_cast<std::int64_t>(ID_Umowy));
}

bool OdczytajUmowe(TZapytanie& q, std::int32_t ID_Umowy, bool pokazujGodzine, int dzis,
                   const TDyrektywyPunktu& dyrektywy, TUmowa& umowa) {
    q.Wyczysc();
    q.Dodaj("SELECT");
    for (const std::string& kolumna : KolumnyUmowy()) {
        q.Dodaj(kolumna);
    }
    q.Dodaj("FROM Umowy");
    WarunekUmowy(q, ID_Umowy);
    q.Dodaj("LIMIT 1");
    q.Otworz();
    if (q.Eof()) {
        return false;
    }
    WczytajUmoweZZapytania(q, umowa, pokazujGodzine, dzis, dyrektywy);
    q.Wyczysc();
    return true;
}

} // namespace kredana
