#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaKlientow.h"
#include "core/Teksty.h"
#include "people/Klienci.h"

#include <algorithm>
#include <cctype>

namespace kredana {

namespace {

std::string BezZnakow(std::string_view tekst, std::string_view usuwane) {
    std::string wynik;
    for (char c : tekst) {
        if (usuwane.find(c) == std::string_view::npos) {
            wynik += c;
        }
    }
    return wynik;
}

struct TWarunki {
    TZapytanie& q;
    bool pierwszy = true;
    void Dodaj(const std::string& warunek) {
        if (!pierwszy) {
            q.Dodaj("AND");
        }
        q.Dodaj(warunek);
        pierwszy = false;
    }
    // A key that starts with the given one. Keys hold digits only, so the
    // range [key, key + ":") is exactly that set, and the index on the
    // surname key serves it.
    void Przedrostek(const std::string& kolumna, const std::string& klucz) {
        Dodaj("(" + kolumna + ">=:par_" + kolumna + " AND " + kolumna + "<:par_" + kolumna + "DO)");
        q.Ustaw(":par_" + kolumna, klucz);
        q.Ustaw(":par_" + kolumna + "DO", klucz + ":");
    }
    // A key that holds the given one at a character boundary.
    void Zawiera(const std::string& kolumna, const std::string& klucz) {
        Dodaj("(ZawieraKlucz(" + kolumna + ", :par_" + kolumna + "))");
        q.Ustaw(":par_" + kolumna, klucz);
    }
    template <typename T> void Rowne(const std::string& kolumna, T wartosc) {
        Dodaj("(" + kolumna + "=:par_" + kolumna + ")");
        q.Ustaw(":par_" + kolumna, wartosc);
    }
};

} // namespace

int SzukajKlientow(TBaza& baza, const TKryteriaKlienta& k, std::vector<TKlient>& wynik,
                   std::string& komunikat) {
    wynik.clear();
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    const std::string_view nazwisko = Przytnij(k.Nazwisko), imie = Przytnij(k.Imie),
                           ulica = Przytnij(k.Ulica), miasto = Przytnij(k.Miasto),
                           dowod = Przytnij(k.NrDowodu), pesel = Przytnij(k.PESEL),
                           upowazniony = Przytnij(k.Upowazniony), komentarz = Przytnij(k.KomentarzOpis),
                           nip = Przytnij(k.NIP), inny = Przytnij(k.InnyDokument),
                           telefon = Przytnij(k.Telefon), stawkaTekst = Przytnij(k.Oprocentowanie);
    std::int64_t dowod2 = 0, pesel2 = 0, nip2 = 0;
    const bool dowodKlucz = NrDowoduZTekstu(dowod, dowod2) && dowod2 > 0;
    const bool peselKlucz = PESELZTekstu(pesel, pesel2) && pesel2 > 0;
    const bool nipKlucz = NIPZTekstu(nip, nip2) && nip2 > 0;
    TKwota stawka = -1;
    const bool jestStawka = KwotaZTekstu(stawkaTekst, stawka) && stawka >= 0;
    const bool bezWarunkow = nazwisko.empty() && imie.empty() && ulica.empty() && miasto.empty() &&
                             dowod.empty() && pesel.empty() && upowazniony.empty() && nip.empty() &&
                             inny.empty() && telefon.empty() && !jestStawka && !k.Komentarz &&
                             !k.NieZawieracUmow;

    const int kod =
        WykonajOperacje(baza, "TKlientZnajdzForm.SpeedButtonSzukajKlientowClick 1", TRodzajOperacji::Odczyt,
                        komunikat, [&](TZapytanie& q) {
                            DodajOdczytKlientow(q, TTekstyKlienta::UTF8);
                            if (!bezWarunkow) {
                                q.Dodaj("WHERE").Dodaj("(");
                                TWarunki w{q};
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
                                    w.Przedrostek("NrDowodu00", KluczSortowania(BezZnakow(dowod, " ")));
                                }
                                if (peselKlucz) {
                                    w.Rowne("PESEL2", pesel2);
                                } else if (!pesel.empty()) {
                                    // A literal prefix: what was typed is compared, never read as a pattern.
                                    w.Dodaj("(substr(PESEL, 1, length(:par_PESEL))=:par_PESEL)");
                                    q.Ustaw(":par_PESEL", std::string(pesel));
                                }
                                if (!upowazniony.empty()) {
                                    w.Zawiera("Upowazniony00", KluczSortowania(upowazniony));
                                }
                                if (k.Komentarz) {
                                    w.Rowne("Komentarz", 1);
                                    if (!komentarz.empty()) {
                                        w.Zawiera("KomentarzOpis00", KluczSortowania(komentarz));
                                    }
                                }
                                if (nipKlucz) {
                                    w.Rowne("NIP2", nip2);
                                } else if (!nip.empty()) {
                                    w.Przedrostek("NIP00", KluczSortowania(BezZnakow(nip, "-")));
                                }
                                if (!inny.empty()) {
                                    w.Zawiera("InnyDokument00", KluczSortowania(inny));
                                }
                                if (!telefon.empty()) {
                                    w.Zawiera("Telefon00", KluczSortowania(BezZnakow(telefon, "+-")));
                                }
                                if (jestStawka) {
                                    w.Rowne("OprocentowanieZa1Dzien", stawka);
                                }
                                if (k.NieZawieracUmow) {
                                    w.Rowne("NieZawieracUmow", 1);
                                }
                                q.Dodaj(")");
                            }
                            q.Dodaj("ORDER BY Nazwisko00 ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC");
                            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                                wynik.push_back(KlientZZapytania(q, TTekstyKlienta::UTF8));
                            }
                        });
    if (kod != 0) {
        wynik.clear();
    }
    return kod;
}

} // namespace kredana
