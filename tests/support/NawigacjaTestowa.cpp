/*
 * Implements each navigation entry of the test double as one forwarding call. The call passes the
 * entry's own name, its slot in Dzialanie, a pointer to the same entry of kredana::TNawigacja, the
 * entry's default where it answers, and the arguments. Wywolaj and Wykonaj then record the name in
 * Wywolania and choose, in this order, the test's action, Dalej, or the default. TZastepstwo swaps
 * the test navigation into a context and puts the old one back.
 */
#include "tests/support/NawigacjaTestowa.h"

#include "core/KontekstProgramu.h"

namespace testy {

using N = kredana::TNawigacja;

void TNawigacjaTestowa::Wyczysc() {
    // Assigning {} empties every std::function in Dzialanie, so each entry again falls through to
    // Dalej or its default; Wywolania starts empty for the next part of a test.
    Dzialanie = {};
    Wywolania.clear();
}

TNawigacjaTestowa::TZastepstwo::TZastepstwo(TKontekst& k, TNawigacjaTestowa& nawigacja)
    : kontekst(k), poprzednia(k.Nawigacja) {
    // Dalej is set before the context is switched, so entries the test leaves unset reach the
    // navigation the context had. Dalej is not reset when the guard goes, and Wyczysc leaves it as
    // well.
    nawigacja.Dalej = poprzednia;
    kontekst.Nawigacja = &nawigacja;
}

TNawigacjaTestowa::TZastepstwo::~TZastepstwo() {
    // Puts back the pointer saved at construction, whatever the context holds by then, so guards
    // on one context have to end in the reverse order of their creation.
    kontekst.Nawigacja = poprzednia;
}

void TNawigacjaTestowa::OtworzRaporty(QWidget* okno) {
    // Entries that answer nothing go through Wykonaj, which has no default: with neither an action
    // nor Dalej, the call is only recorded.
    Wykonaj("OtworzRaporty", Dzialanie.OtworzRaporty, &N::OtworzRaporty, okno);
}

void TNawigacjaTestowa::OtworzSzukanieUmow(QWidget* okno) {
    Wykonaj("OtworzSzukanieUmow", Dzialanie.OtworzSzukanieUmow, &N::OtworzSzukanieUmow, okno);
}

int TNawigacjaTestowa::OtworzUmowyKlienta(QWidget* okno, TId ID_Klienta, kredana::TZakresUmowKlienta zakres,
                                          TId ID_Umowy) {
    // Entries answering int default to 0 when neither the action nor Dalej is set.
    return Wywolaj("OtworzUmowyKlienta", Dzialanie.OtworzUmowyKlienta, &N::OtworzUmowyKlienta, 0, okno,
                   ID_Klienta, zakres, ID_Umowy);
}

bool TNawigacjaTestowa::OtworzNowaUmoweKlienta(QWidget* okno, TId ID_Klienta) {
    return Wywolaj("OtworzNowaUmoweKlienta", Dzialanie.OtworzNowaUmoweKlienta, &N::OtworzNowaUmoweKlienta,
                   false, okno, ID_Klienta);
}

bool TNawigacjaTestowa::ZapytajOHasloGlowne(QWidget* okno) {
    return Wywolaj("ZapytajOHasloGlowne", Dzialanie.ZapytajOHasloGlowne, &N::ZapytajOHasloGlowne, false,
                   okno);
}

void TNawigacjaTestowa::OtworzUstawienia(QWidget* okno) {
    Wykonaj("OtworzUstawienia", Dzialanie.OtworzUstawienia, &N::OtworzUstawienia, okno);
}

bool TNawigacjaTestowa::EdytujOdbior(QWidget* okno, TKontekst& k, TId ID_Umowy, TId ID_Zdarzenia) {
    // The context argument goes on as given to the action or to Dalej; it need not be the context
    // whose navigation TZastepstwo replaced.
    return Wywolaj("EdytujOdbior", Dzialanie.EdytujOdbior, &N::EdytujOdbior, false, okno, k, ID_Umowy,
                   ID_Zdarzenia);
}

bool TNawigacjaTestowa::EdytujPrzedluzenie(QWidget* okno, TKontekst& k, TId ID_Umowy, TId ID_Zdarzenia) {
    return Wywolaj("EdytujPrzedluzenie", Dzialanie.EdytujPrzedluzenie, &N::EdytujPrzedluzenie, false, okno, k,
                   ID_Umowy, ID_Zdarzenia);
}

bool TNawigacjaTestowa::EdytujOdroczenie(QWidget* okno, TKontekst& k, TId ID_Umowy, TId ID_Zdarzenia) {
    return Wywolaj("EdytujOdroczenie", Dzialanie.EdytujOdroczenie, &N::EdytujOdroczenie, false, okno, k,
                   ID_Umowy, ID_Zdarzenia);
}

bool TNawigacjaTestowa::EdytujSprzedazVATMarza(QWidget* okno, TKontekst& k, TId ID_Umowy, TId ID_Zdarzenia) {
    return Wywolaj("EdytujSprzedazVATMarza", Dzialanie.EdytujSprzedazVATMarza, &N::EdytujSprzedazVATMarza,
                   false, okno, k, ID_Umowy, ID_Zdarzenia);
}

bool TNawigacjaTestowa::PokazSprzedaz(QWidget* okno, TKontekst& k, TId ID_Zdarzenia) {
    return Wywolaj("PokazSprzedaz", Dzialanie.PokazSprzedaz, &N::PokazSprzedaz, false, okno, k, ID_Zdarzenia);
}

bool TNawigacjaTestowa::EdytujPrzedmiotSprzedazyCzesciowej(QWidget* okno, TKontekst& k,
                                                           TId ID_SprzedazCzesciowa, TId ID_Umowy) {
    return Wywolaj("EdytujPrzedmiotSprzedazyCzesciowej", Dzialanie.EdytujPrzedmiotSprzedazyCzesciowej,
                   &N::EdytujPrzedmiotSprzedazyCzesciowej, false, okno, k, ID_SprzedazCzesciowa, ID_Umowy);
}

bool TNawigacjaTestowa::OtworzZwrotSprzedazy(QWidget* okno, TKontekst& k, TId ID_Zdarzenia) {
    return Wywolaj("OtworzZwrotSprzedazy", Dzialanie.OtworzZwrotSprzedazy, &N::OtworzZwrotSprzedazy, false,
                   okno, k, ID_Zdarzenia);
}

int TNawigacjaTestowa::OtworzKonfPrzewlStrate(QWidget* okno, TKontekst& k, TId ID_Umowy,
                                              TId ID_SprzedazCzesciowa, TId ID_Zdarzenia,
                                              kredana::TRodzajZdarzenia rodzaj) {
    return Wywolaj("OtworzKonfPrzewlStrate", Dzialanie.OtworzKonfPrzewlStrate, &N::OtworzKonfPrzewlStrate, 0,
                   okno, k, ID_Umowy, ID_SprzedazCzesciowa, ID_Zdarzenia, rodzaj);
}

int TNawigacjaTestowa::OtworzFakture(QWidget* okno, TKontekst& k, TId ID_Zdarzenia, TId ID_Faktury) {
    return Wywolaj("OtworzFakture", Dzialanie.OtworzFakture, &N::OtworzFakture, 0, okno, k, ID_Zdarzenia,
                   ID_Faktury);
}

int TNawigacjaTestowa::UsunZdarzenia(QWidget* okno, TKontekst& k, TId ID_Zdarzenia, int tryb) {
    return Wywolaj("UsunZdarzenia", Dzialanie.UsunZdarzenia, &N::UsunZdarzenia, 0, okno, k, ID_Zdarzenia,
                   tryb);
}

bool TNawigacjaTestowa::SprzedajUmowe(QWidget* okno, TKontekst& k, TId ID_Umowy, bool& KomentarzZapisany) {
    // KomentarzZapisany goes on by reference, so the action or Dalej can set the caller's flag;
    // with neither, the flag is left untouched.
    return Wywolaj("SprzedajUmowe", Dzialanie.SprzedajUmowe, &N::SprzedajUmowe, false, okno, k, ID_Umowy,
                   KomentarzZapisany);
}

int TNawigacjaTestowa::OtworzSprzedazCzesciowa(QWidget* okno, TKontekst& k, TId ID_Umowy) {
    return Wywolaj("OtworzSprzedazCzesciowa", Dzialanie.OtworzSprzedazCzesciowa, &N::OtworzSprzedazCzesciowa,
                   0, okno, k, ID_Umowy);
}

int TNawigacjaTestowa::WybierzKopieFaktury(QWidget* okno) {
    // Unlike the other int entries, this one defaults to -1 rather than 0.
    return Wywolaj("WybierzKopieFaktury", Dzialanie.WybierzKopieFaktury, &N::WybierzKopieFaktury, -1, okno);
}

void TNawigacjaTestowa::OtworzKarteUmowy(QWidget* okno, TKontekst& k, TId ID_Umowy, TId ID_Zdarzenia) {
    Wykonaj("OtworzKarteUmowy", Dzialanie.OtworzKarteUmowy, &N::OtworzKarteUmowy, okno, k, ID_Umowy,
            ID_Zdarzenia);
}

bool TNawigacjaTestowa::OdswiezIloscUmow() {
    // The refresh and reload entries default to true, so with nothing set the caller sees success.
    return Wywolaj("OdswiezIloscUmow", Dzialanie.OdswiezIloscUmow, &N::OdswiezIloscUmow, true);
}

bool TNawigacjaTestowa::PrzeladujOknoGlowne() {
    return Wywolaj("PrzeladujOknoGlowne", Dzialanie.PrzeladujOknoGlowne, &N::PrzeladujOknoGlowne, true);
}

bool TNawigacjaTestowa::PrzeladujListyKlientow() {
    return Wywolaj("PrzeladujListyKlientow", Dzialanie.PrzeladujListyKlientow, &N::PrzeladujListyKlientow,
                   true);
}

void TNawigacjaTestowa::OdswiezTytul() {
    Wykonaj("OdswiezTytul", Dzialanie.OdswiezTytul, &N::OdswiezTytul);
}

} // namespace testy
