/*
 * Builds and runs the client search as one read operation on the program's query. The typed
 * criteria are trimmed, turned into key conditions joined with AND, and the matching clients are
 * read in surname, first-name, street and city key order. Name, street and city texts become
 * prefix conditions on their sort-key columns. The authorised person, the other document, the
 * comment and the phone become substring conditions. A card number, PESEL or NIP that parses to a
 * positive number is matched exactly on its numeric column, and any other text falls back to a
 * prefix match; with no criterion at all the query has no WHERE clause and returns every client.
 */
#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaKlientow.h"
#include "core/Teksty.h"
#include "core/WarunekSql.h"
#include "people/Klienci.h"

namespace kredana {

namespace {

// Joins the criteria with AND.
struct TWarunki {
    // Collects the condition text and its parameters, which SzukajKlientow adds to the query in
    // one go.
    TWarunekSql w;
    bool pierwszy = true;
    void Dodaj(const std::string& warunek) {
        // No AND goes before the first condition, so a single criterion gives just that condition.
        if (!pierwszy) {
            w.Dodaj("AND");
        }
        w.Dodaj(warunek);
        pierwszy = false;
    }
    void Przedrostek(const std::string& kolumna, const std::string& klucz) {
        Dodaj(WarunekPrzedrostka(w, kolumna, kolumna, klucz));
    }
    void Zawiera(const std::string& kolumna, const std::string& klucz) {
        Dodaj(WarunekPodciagu(w, kolumna, kolumna, klucz));
    }
    void Rowne(const std::string& kolumna, std::int64_t wartosc) {
        Dodaj(WarunekRownosci(w, kolumna, kolumna, wartosc));
    }
};

} // namespace

int SzukajKlientow(TBaza& baza, const TKryteriaKlienta& k, std::vector<TKlient>& wynik,
                   std::string& komunikat) {
    wynik.clear();
    komunikat.clear();
    // When the database is not available, the function returns -2 with an empty result and an
    // empty message, and no query is run.
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    const std::string_view nazwisko = Przytnij(k.Nazwisko), imie = Przytnij(k.Imie),
                           ulica = Przytnij(k.Ulica), miasto = Przytnij(k.Miasto),
                           dowod = Przytnij(k.NrDowodu), pesel = Przytnij(k.PESEL),
                           upowazniony = Przytnij(k.Upowazniony), komentarz = Przytnij(k.KomentarzOpis),
                           nip = Przytnij(k.NIP), inny = Przytnij(k.InnyDokument),
                           telefon = Przytnij(k.Telefon), stawkaTekst = Przytnij(k.Oprocentowanie);
    // A numeric key counts only when its text parses and the value is above zero. For example, a
    // PESEL that parses is matched on PESEL2, while one that does not is matched as the start of
    // the PESEL text itself.
    std::int64_t dowod2 = 0, pesel2 = 0, nip2 = 0;
    const bool dowodKlucz = NrDowoduZTekstu(dowod, dowod2) && dowod2 > 0;
    const bool peselKlucz = PESELZTekstu(pesel, pesel2) && pesel2 > 0;
    const bool nipKlucz = NIPZTekstu(nip, nip2) && nip2 > 0;
    TKwota stawka = -1;
    // A rate that does not parse or is negative is no criterion at all, so a bad rate on its own
    // returns every client.
    const bool jestStawka = KwotaZTekstu(stawkaTekst, stawka) && stawka >= 0;
    // The comment description is left out here because it counts only when the comment flag is
    // set.
    const bool bezWarunkow = nazwisko.empty() && imie.empty() && ulica.empty() && miasto.empty() &&
                             dowod.empty() && pesel.empty() && upowazniony.empty() && nip.empty() &&
                             inny.empty() && telefon.empty() && !jestStawka && !k.Komentarz &&
                             !k.NieZawieracUmow;

    const int kod =
        WykonajOperacje(baza, "TKlientZnajdzForm.SpeedButtonSzukajKlientowClick 1", TRodzajOperacji::Odczyt,
                        komunikat, [&](TZapytanie& q) {
                            DodajOdczytKlientow(q, TTekstyKlienta::UTF8);
                            if (!bezWarunkow) {
                                TWarunki w;
                                if (!nazwisko.empty()) {
                                    w.Przedrostek("Nazwisko00", KluczSortowania(nazwisko));
                                }
                                if (!imie.empty()) {
                                    w.Przedrostek("Imie00", KluczSortowania(imie));
                                }
                                if (!ulica.empty()) {
                                    w.Przedrostek("Ulica00", KluczSortowania(ulica));
                                }
                                if (!miasto.empty()) {
                                    w.Przedrostek("Miasto00", KluczSortowania(miasto));
                                }
                                if (dowodKlucz) {
                                    w.Rowne("NrDowodu2", dowod2);
                                } else if (!dowod.empty()) {
                                    // The fallback key drops spaces from the card number, as
                                    // SprawdzDaneKlienta does for the stored NrDowodu00 key.
                                    w.Przedrostek("NrDowodu00", KluczSortowania(BezZnakow(dowod, " ")));
                                }
                                if (peselKlucz) {
                                    w.Rowne("PESEL2", pesel2);
                                } else if (!pesel.empty()) {
                                    // The trimmed text is matched on the PESEL text column with no
                                    // sort-key conversion.
                                    w.Dodaj(WarunekPrzedrostkaTekstu(w.w, "PESEL", "PESEL", pesel));
                                }
                                if (!upowazniony.empty()) {
                                    w.Zawiera("Upowazniony00", KluczSortowania(upowazniony));
                                }
                                // With the flag set, only clients with a comment match; a typed
                                // description narrows them further by substring.
                                if (k.Komentarz) {
                                    w.Rowne("Komentarz", 1);
                                    if (!komentarz.empty()) {
                                        w.Zawiera("KomentarzOpis00", KluczSortowania(komentarz));
                                    }
                                }
                                if (nipKlucz) {
                                    w.Rowne("NIP2", nip2);
                                } else if (!nip.empty()) {
                                    // Dashes are dropped from the NIP, as they are in the stored
                                    // NIP00 key.
                                    w.Przedrostek("NIP00", KluczSortowania(BezZnakow(nip, "-")));
                                }
                                if (!inny.empty()) {
                                    w.Zawiera("InnyDokument00", KluczSortowania(inny));
                                }
                                if (!telefon.empty()) {
                                    // Plus signs and dashes are dropped, as they are in the stored
                                    // Telefon00 key.
                                    w.Zawiera("Telefon00", KluczSortowania(BezZnakow(telefon, "+-")));
                                }
                                if (jestStawka) {
                                    w.Rowne("OprocentowanieZa1Dzien", stawka);
                                }
                                if (k.NieZawieracUmow) {
                                    w.Rowne("NieZawieracUmow", 1);
                                }
                                // All conditions go inside one pair of parentheses, and their
                                // parameters are set on the query once its text is complete.
                                q.Dodaj("WHERE").Dodaj("(");
                                w.w.DodajLinie(q);
                                q.Dodaj(")");
                                w.w.UstawParametry(q);
                            }
                            // Uses the same key order as MiejsceKlienta uses for the client list.
                            q.Dodaj("ORDER BY Nazwisko00 ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC");
                            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                                wynik.push_back(KlientZZapytania(q, TTekstyKlienta::UTF8));
                            }
                        });
    // On any code other than 0 the rows read so far are dropped, so the caller gets either all
    // matches or none.
    if (kod != 0) {
        wynik.clear();
    }
    return kod;
}

} // namespace kredana
