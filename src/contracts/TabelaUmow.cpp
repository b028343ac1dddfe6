/*
 * Turns contract rows into statements on the Umowy table. Pola lists a TWierszUmowy's fields as
 * column values for WstawWiersz and ZmienWiersze. WarunekID gives the ID_Umowy condition shared by
 * update and delete. UstawFlagiUmowy copies recomputed flags into a row before it is written.
 * DodajDoKwotyUmowy and PodniesNumeryUmow build their own SQL on the caller's query, which they
 * clear first.
 */
#include "contracts/TabelaUmow.h"

#include "contracts/StanUmowy.h"

namespace kredana {

namespace {

constexpr std::string_view kTabela = "Umowy";

// The fields go to Pole in the struct's order, and the same list serves both insert and update.
TPolaWiersza Pola(const TWierszUmowy& w) {
    TPolaWiersza p;
    p.Pole("ID_Klienta", w.ID_Klienta);
    p.Pole("TypUmowy", w.TypUmowy);
    p.Pole("RodzajPrzedmiotu", w.RodzajPrzedmiotu);
    p.Pole("Numer", w.Numer);
    p.Pole("Rok", w.Rok);
    p.Pole("Nazwisko", w.Nazwisko);
    p.Pole("Imie", w.Imie);
    p.Pole("Ulica", w.Ulica);
    p.Pole("Miasto", w.Miasto);
    p.Pole("NrDowodu", w.NrDowodu);
    p.Pole("NrDowodu2", w.NrDowodu2);
    p.Pole("PESEL", w.PESEL);
    p.Pole("PESEL2", w.PESEL2);
    p.Pole("NIP", w.NIP);
    p.Pole("NIP2", w.NIP2);
    p.Pole("InnyDokument", w.InnyDokument);
    p.Pole("DataCzasUdzielenia", w.DataCzasUdzielenia);
    p.Pole("DataUdzielenia", w.DataUdzielenia);
    p.Pole("DataZwrotu", w.DataZwrotu);
    p.Pole("DataKoszty", w.DataKoszty);
    p.Pole("DataOdroczenia", w.DataOdroczenia);
    p.Pole("DataZamkniecia", w.DataZamkniecia);
    p.Pole("Kwota", w.Kwota);
    p.Pole("KwotaZwrotuReczna", w.KwotaZwrotuReczna);
    p.Pole("MinimalnaOplata", w.MinimalnaOplata);
    p.Pole("MinimalnaIloscDni", w.MinimalnaIloscDni);
    p.Pole("OprocentowanieZa1Dzien", w.OprocentowanieZa1Dzien);
    p.Pole("OprocentowanieZa1DzienPoTerminie", w.OprocentowanieZa1DzienPoTerminie);
    p.Pole("AutoZaawansowaneOprocentowanie", w.AutoZaawansowaneOprocentowanie);
    p.Pole("StalaOplataProcent", w.StalaOplataProcent);
    p.Pole("StalaOplataKwota", w.StalaOplataKwota);
    p.Pole("ZawszeDoliczajStaleOplaty", w.ZawszeDoliczajStaleOplaty);
    p.Pole("VATProcent", w.VATProcent);
    p.Pole("DodatkoweDniDoPrzeterminowania", w.DodatkoweDniDoPrzeterminowania);
    p.Pole("Zaokraglanie", w.Zaokraglanie);
    p.Pole("Bez1Dnia", w.Bez1Dnia);
    p.Pole("Przedluzenie2x", w.Przedluzenie2x);
    p.Pole("Upowazniony", w.Upowazniony);
    p.Pole("Opis", w.Opis);
    p.Pole("Status", w.Status);
    p.Pole("Komentarz", w.Komentarz);
    p.Pole("KomentarzOpis", w.KomentarzOpis);
    p.Pole("RabatPoczatkowyOpis", w.RabatPoczatkowyOpis);
    p.Pole("KwotaSprzedazyReczna", w.KwotaSprzedazyReczna);
    p.Pole("PrzedmiotParagonFiskalny", w.PrzedmiotParagonFiskalny);
    p.Pole("ID_Kasjera", w.ID_Kasjera);
    // With KasjerZKasjera set, the Kasjer column is filled by a subselect from Kasjerzy. Its own
    // parameter carries the cashier ID, widened to int64, in place of a plain Kasjer value.
    if (w.KasjerZKasjera) {
        p.Wyrazenie("Kasjer", "(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=:par_ID_Kasjera_Kasjer))",
                    {{"par_ID_Kasjera_Kasjer", std::int64_t{*w.KasjerZKasjera}}});
    } else {
        p.Pole("Kasjer", w.Kasjer);
    }
    p.Pole("Masa", w.Masa);
    p.Pole("DoliczPCC", w.DoliczPCC);
    p.Pole("Nazwisko00", w.Nazwisko00);
    p.Pole("Imie00", w.Imie00);
    p.Pole("Ulica00", w.Ulica00);
    p.Pole("Miasto00", w.Miasto00);
    p.Pole("NrDowodu00", w.NrDowodu00);
    p.Pole("NIP00", w.NIP00);
    p.Pole("InnyDokument00", w.InnyDokument00);
    p.Pole("Upowazniony00", w.Upowazniony00);
    p.Pole("Opis00", w.Opis00);
    p.Pole("KomentarzOpis00", w.KomentarzOpis00);
    p.Pole("Uwaga", w.Uwaga);
    p.Pole("Odbior", w.Odbior);
    p.Pole("SprzedazVATMarza", w.SprzedazVATMarza);
    p.Pole("SprzedazVATMarzaCzesciowa", w.SprzedazVATMarzaCzesciowa);
    p.Pole("SprzedazCzesciowa", w.SprzedazCzesciowa);
    p.Pole("SejfCzesciowa", w.SejfCzesciowa);
    p.Pole("Wystawa", w.Wystawa);
    p.Pole("WystawaCzesciowa", w.WystawaCzesciowa);
    p.Pole("Aukcja", w.Aukcja);
    p.Pole("AukcjaCzesciowa", w.AukcjaCzesciowa);
    p.Pole("OznaczonyJakoSprzedanyCzesciowa", w.OznaczonyJakoSprzedanyCzesciowa);
    p.Pole("ZlomCzesciowa", w.ZlomCzesciowa);
    p.Pole("InnyOtwartyCzesciowa", w.InnyOtwartyCzesciowa);
    p.Pole("Konfiskata", w.Konfiskata);
    p.Pole("KonfiskataCzesciowa", w.KonfiskataCzesciowa);
    p.Pole("PrzewlaszczenieZamkniete", w.PrzewlaszczenieZamkniete);
    p.Pole("PrzewlaszczenieZamknieteCzesciowa", w.PrzewlaszczenieZamknieteCzesciowa);
    p.Pole("Strata", w.Strata);
    p.Pole("StrataCzesciowa", w.StrataCzesciowa);
    p.Pole("Zwroty", w.Zwroty);
    p.Pole("ZwrotyCzesciowa", w.ZwrotyCzesciowa);
    p.Pole("Faktura", w.Faktura);
    p.Pole("FakturaCzesciowa", w.FakturaCzesciowa);
    p.Pole("ZlotoCzesciowa", w.ZlotoCzesciowa);
    p.Pole("SrebroCzesciowa", w.SrebroCzesciowa);
    p.Pole("InnyMetalCzesciowa", w.InnyMetalCzesciowa);
    p.Pole("TelefonCzesciowa", w.TelefonCzesciowa);
    p.Pole("LaptopCzesciowa", w.LaptopCzesciowa);
    p.Pole("RTVCzesciowa", w.RTVCzesciowa);
    p.Pole("AGDCzesciowa", w.AGDCzesciowa);
    p.Pole("NarzedziaCzesciowa", w.NarzedziaCzesciowa);
    p.Pole("InneCzesciowa", w.InneCzesciowa);
    return p;
}

TPolaWiersza WarunekID(std::int32_t ID_Umowy) {
    TPolaWiersza p;
    // The ID is wrapped in a set optional, so the condition always holds the ID column.
    p.Pole("ID_Umowy", std::optional<std::int32_t>(ID_Umowy));
    return p;
}

} // namespace

// Every flag is copied into a set optional, so all of them are written, false ones included.
void UstawFlagiUmowy(TWierszUmowy& w, const TFlagiUmowy& f) {
    w.Odbior = f.Odbior;
    w.SprzedazVATMarza = f.SprzedazVATMarza;
    w.SprzedazVATMarzaCzesciowa = f.SprzedazVATMarzaCzesciowa;
    w.SprzedazCzesciowa = f.SprzedazCzesciowa;
    w.SejfCzesciowa = f.SejfCzesciowa;
    w.Wystawa = f.Wystawa;
    w.WystawaCzesciowa = f.WystawaCzesciowa;
    w.Aukcja = f.Aukcja;
    w.AukcjaCzesciowa = f.AukcjaCzesciowa;
    w.OznaczonyJakoSprzedanyCzesciowa = f.OznaczonyJakoSprzedanyCzesciowa;
    w.ZlomCzesciowa = f.ZlomCzesciowa;
    w.InnyOtwartyCzesciowa = f.InnyOtwartyCzesciowa;
    w.Konfiskata = f.Konfiskata;
    w.KonfiskataCzesciowa = f.KonfiskataCzesciowa;
    w.PrzewlaszczenieZamkniete = f.PrzewlaszczenieZamkniete;
    w.PrzewlaszczenieZamknieteCzesciowa = f.PrzewlaszczenieZamknieteCzesciowa;
    w.Strata = f.Strata;
    w.StrataCzesciowa = f.StrataCzesciowa;
    w.Zwroty = f.Zwroty;
    w.ZwrotyCzesciowa = f.ZwrotyCzesciowa;
    w.Faktura = f.Faktura;
    w.FakturaCzesciowa = f.FakturaCzesciowa;
    w.ZlotoCzesciowa = f.ZlotoCzesciowa;
    w.SrebroCzesciowa = f.SrebroCzesciowa;
    w.InnyMetalCzesciowa = f.InnyMetalCzesciowa;
    w.TelefonCzesciowa = f.TelefonCzesciowa;
    w.LaptopCzesciowa = f.LaptopCzesciowa;
    w.RTVCzesciowa = f.RTVCzesciowa;
    w.AGDCzesciowa = f.AGDCzesciowa;
    w.NarzedziaCzesciowa = f.NarzedziaCzesciowa;
    w.InneCzesciowa = f.InneCzesciowa;
}

void WstawUmowe(TZapytanie& q, const TWierszUmowy& wiersz) {
    WstawWiersz(q, kTabela, Pola(wiersz));
}

// Only the fields set in zmiana change. Returns the count of rows changed, 0 when no row has
// ID_Umowy.
int ZmienUmowe(TZapytanie& q, std::int32_t ID_Umowy, const TWierszUmowy& zmiana) {
    return ZmienWiersze(q, kTabela, Pola(zmiana), WarunekID(ID_Umowy));
}

// Returns the count of rows deleted, 0 when no row has ID_Umowy.
int UsunUmoweZTabeli(TZapytanie& q, std::int32_t ID_Umowy) {
    return UsunWiersze(q, kTabela, WarunekID(ID_Umowy));
}

// The sum is done by the database on the stored value, so no read is needed: a Kwota of 1000 with
// roznica -200 becomes 800.
int DodajDoKwotyUmowy(TZapytanie& q, std::int32_t ID_Umowy, TKwota roznica,
                      std::optional<TKwota> OprocentowanieZa1Dzien) {
    // Clears the query first, so text and parameters from its previous statement do not carry
    // over.
    q.Wyczysc();
    q.Dodaj("UPDATE Umowy SET").Dodaj("Kwota=Kwota+:par_Kwota");
    if (OprocentowanieZa1Dzien) {
        q.Dodaj(",").Dodaj("OprocentowanieZa1Dzien=:par_OprocentowanieZa1Dzien");
        q.Ustaw("par_OprocentowanieZa1Dzien", *OprocentowanieZa1Dzien);
    }
    // The WHERE part comes after the optional SET item, so the comma-separated list stays whole.
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    q.Ustaw("par_Kwota", roznica);
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    return q.Wykonaj();
}

// Rok is bound once; each pass binds only the number and runs the same UPDATE.
void PodniesNumeryUmow(TZapytanie& q, int Rok, int odNumeru, int doNumeru) {
    q.Wyczysc();
    q.Dodaj("UPDATE Umowy SET").Dodaj("Numer=Numer+1").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(Rok=:par_Rok)").Dodaj("AND (Numer=:par_Numer)").Dodaj(")");
    q.Ustaw("par_Rok", Rok);
    // From the top down: for 5 to 7 with 8 free, 7 becomes 8, then 6 becomes 7, then 5 becomes 6.
    // Going upward, 5 would become a second 6 before 6 had moved.
    for (int numer = doNumeru; numer >= odNumeru; --numer) {
        q.Ustaw("par_Numer", numer);
        q.Wykonaj();
    }
}

} // namespace kredana
