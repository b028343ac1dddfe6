/*
 * Recomputes a contract's stored state. The contract row is read, then its events from
 * ZdarzeniaUmowy and its partial-sale items from SprzedazCzesciowa are replayed by
 * PrzeliczStanUmowy. The result is written back to the Umowy row through ZmienUmowe. Every step
 * shares the one query object q and clears it before building its own SQL, so the steps run
 * strictly one after another. AktualizujUmowe runs the whole chain; OdtworzStanUmowy is the replay
 * alone and writes nothing.
 */
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/TabelaUmow.h"

#include "core/Baza.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Teksty.h"
#include "core/Umowa.h"

#include <string>
#include <vector>

namespace kredana {

namespace {

// The contract row; false when there is none. Only stored values are used
// here: the display texts need no settings.
bool CzytajUmowe(TZapytanie& q, std::int32_t ID_Umowy, TUmowa& umowa) {
    return OdczytajUmowe(q, ID_Umowy, false, 0, TDyrektywyPunktu{}, umowa);
}

// Every event row of the contract, in the order the database returns them, since no ORDER BY
// follows the condition WarunekUmowy appends. The vector is empty when there are none.
std::vector<TZdarzenieStanu> CzytajZdarzenia(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("ID_Faktury,")
        .Dodaj("Data,")
        .Dodaj("DataOdroczenia,")
        .Dodaj("RodzajZdarzenia,")
        .Dodaj("Wartosc,")
        .Dodaj("KwotaPobrana,")
        .Dodaj("Rabat")
        .Dodaj("FROM ZdarzeniaUmowy");
    WarunekUmowy(q, ID_Umowy);
    q.Otworz();
    std::vector<TZdarzenieStanu> zdarzenia;
    if (q.Eof()) {
        return zdarzenia;
    }
    // Column positions are looked up once, only after a row is known to exist, and each row is
    // then read by index.
    const int faktura = q.NumerPola("ID_Faktury");
    const int data = q.NumerPola("Data");
    const int odroczenie = q.NumerPola("DataOdroczenia");
    const int rodzaj = q.NumerPola("RodzajZdarzenia");
    const int wartosc = q.NumerPola("Wartosc");
    const int pobrana = q.NumerPola("KwotaPobrana");
    const int rabat = q.NumerPola("Rabat");
    for (; !q.Eof(); q.Nastepny()) {
        TZdarzenieStanu z;
        z.ID_Faktury = q.Pole(faktura).JakoInt();
        z.Data = static_cast<int>(q.Pole(data).JakoInt());
        z.DataOdroczenia = static_cast<int>(q.Pole(odroczenie).JakoInt());
        z.RodzajZdarzenia = static_cast<int>(q.Pole(rodzaj).JakoInt());
        z.Wartosc = q.Pole(wartosc).JakoInt();
        z.KwotaPobrana = q.Pole(pobrana).JakoInt();
        z.Rabat = q.Pole(rabat).JakoInt();
        zdarzenia.push_back(z);
    }
    return zdarzenia;
}

// Every partial-sale item of the contract, read the same way as the events: empty when there are
// none, with positions looked up once.
std::vector<TPrzedmiotStanu> CzytajPrzedmioty(TZapytanie& q, std::int32_t ID_Umowy) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("RodzajPrzedmiotu,")
        .Dodaj("KwotaNabycia,")
        .Dodaj("KwotaSprzedazy,")
        .Dodaj("Status,")
        .Dodaj("DataSprzedazy")
        .Dodaj("FROM SprzedazCzesciowa");
    WarunekUmowy(q, ID_Umowy);
    q.Otworz();
    std::vector<TPrzedmiotStanu> przedmioty;
    if (q.Eof()) {
        return przedmioty;
    }
    const int rodzaj = q.NumerPola("RodzajPrzedmiotu");
    const int nabycie = q.NumerPola("KwotaNabycia");
    const int sprzedaz = q.NumerPola("KwotaSprzedazy");
    const int status = q.NumerPola("Status");
    const int data = q.NumerPola("DataSprzedazy");
    for (; !q.Eof(); q.Nastepny()) {
        TPrzedmiotStanu p;
        p.RodzajPrzedmiotu = static_cast<int>(q.Pole(rodzaj).JakoInt());
        p.KwotaNabycia = q.Pole(nabycie).JakoInt();
        p.KwotaSprzedazy = q.Pole(sprzedaz).JakoInt();
        p.Status = static_cast<int>(q.Pole(status).JakoInt());
        p.DataSprzedazy = static_cast<int>(q.Pole(data).JakoInt());
        przedmioty.push_back(p);
    }
    return przedmioty;
}

// Builds a row holding the columns the recompute owns, and writes it with ZmienUmowe. The comment
// and the receipt item are added only when a.ZapiszKomentarz and a.ZapiszPrzedmiotParagonFiskalny
// ask for them.
void ZapiszStan(TZapytanie& q, std::int32_t ID_Umowy, const TUmowa& umowa, const TStanUmowy& s,
                const TAktualizacjaUmowy& a) {
    TWierszUmowy r;
    if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
        r.DataKoszty = s.DataKoszty;
    }
    r.DataOdroczenia = s.DataOdroczenia;
    r.DataZamkniecia = s.DataZamkniecia;
    r.Status = StatusUmowyDoBazy(s.Status);
    if (a.ZapiszKomentarz) {
        // The text is kept only with the flag set and something left after trimming. Komentarz
        // true with "  abc " stores "abc" and its sort key, while Komentarz false with "abc"
        // stores an empty text and an empty key.
        const std::string_view opis = Przytnij(a.KomentarzOpis);
        const bool jestOpis = a.Komentarz && !opis.empty();
        r.Komentarz = a.Komentarz;
        r.KomentarzOpis = std::string(jestOpis ? opis : std::string_view());
        r.KomentarzOpis00 = jestOpis ? KluczSortowania(opis) : std::string();
    }
    if (a.ZapiszPrzedmiotParagonFiskalny) {
        // A receipt item of blanks only is stored as empty; any other is stored as given,
        // untrimmed.
        r.PrzedmiotParagonFiskalny =
            Przytnij(a.PrzedmiotParagonFiskalny).empty() ? std::string() : a.PrzedmiotParagonFiskalny;
    }
    r.Uwaga = s.Uwaga;
    UstawFlagiUmowy(r, s.Flagi);
    // Constructed just before the write so that ZmienUmowe runs inside a transaction on q's
    // connection, held until this function returns.
    TTransakcjaWywolujacego transakcja(q.Polaczenie());
    ZmienUmowe(q, ID_Umowy, r);
}

} // namespace

TStanUmowy OdtworzStanUmowy(TZapytanie& q, std::int32_t ID_Umowy, const TUmowa& umowa,
                            bool UsunWystaweAukcje) {
    const std::vector<TZdarzenieStanu> zdarzenia = CzytajZdarzenia(q, ID_Umowy);
    const std::vector<TPrzedmiotStanu> przedmioty = CzytajPrzedmioty(q, ID_Umowy);
    // Cleared so the caller gets q empty whichever reader ran last; the replay itself takes no
    // query.
    q.Wyczysc();
    return PrzeliczStanUmowy(umowa, zdarzenia, przedmioty, UsunWystaweAukcje);
}

bool AktualizujUmowe(TZapytanie& q, std::int32_t ID_Umowy, const TAktualizacjaUmowy& a,
                     TWynikAktualizacjiUmowy& wynik) {
    // Reset first, so every false return leaves DataZamkniecia at -1 and both statuses at
    // Nieznany.
    wynik = TWynikAktualizacjiUmowy{};
    if (!q.Polaczenie().CzyOtwarte() || ID_Umowy <= 0) {
        return false;
    }
    // A step that throws leaves its SQL in the query for the caller's log.
    TUmowa umowa;
    if (!CzytajUmowe(q, ID_Umowy, umowa)) {
        q.Wyczysc();
        return false;
    }
    const TStanUmowy stan = OdtworzStanUmowy(q, ID_Umowy, umowa, a.UsunWystaweAukcje);
    ZapiszStan(q, ID_Umowy, umowa, stan, a);
    q.Wyczysc();
    wynik.DataZamkniecia = stan.DataZamkniecia;
    // StatusPrzed is the status as read before the recompute; StatusPo is the replayed one that
    // has just been written.
    wynik.StatusPrzed = umowa.Status;
    wynik.StatusPo = stan.Status;
    return true;
}

} // namespace kredana
