/*
 * Edits the interest table through TEdycjaOprocentowania and checks what the band and rate dialogs
 * type in. Bands change only at the end. Adding closes the open last band and opens another,
 * removing reopens the band before it, and both update the bound copies held in the affected
 * cells. The working state in Tabela sits beside snapshots taken by Wczytaj and PrzyjmijZapisane,
 * and SprawdzZmiany compares the two, with the program's in-memory cell list standing in for the
 * loaded cells. The free functions parse typed text into day counts, amounts and rates and pick
 * the warning or question to show.
 */
#include "events/TabelaOprocentowania.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

namespace kredana {

namespace {

// The bounds of a band as the change test compares them.
template <typename T> bool TeSameGranice(const T& a, const T& b);
template <> bool TeSameGranice(const TOprocentowanieIloscDni& a, const TOprocentowanieIloscDni& b) {
    return a.IloscDniOD == b.IloscDniOD && a.IloscDniDO == b.IloscDniDO;
}
template <> bool TeSameGranice(const TOprocentowanieKwotaUmowy& a, const TOprocentowanieKwotaUmowy& b) {
    return a.KwotaUmowyOD == b.KwotaUmowyOD && a.KwotaUmowyDO == b.KwotaUmowyDO;
}

// These overloads let the templates below read a band's number without knowing its kind.
int Lp(const TOprocentowanieIloscDni& p) {
    return p.Lp_IloscDni;
}
int Lp(const TOprocentowanieKwotaUmowy& p) {
    return p.Lp_KwotaUmowy;
}

// Every working band has a loaded one of the same number and bounds.
template <typename T> bool PasmaBezZmian(const std::vector<T>& robocze, const std::vector<T>& wczytane) {
    // Bands are matched by number, not by position. The caller compares the counts, so an extra
    // loaded band is not caught here.
    return std::all_of(robocze.begin(), robocze.end(), [&](const T& p) {
        const auto w =
            std::find_if(wczytane.begin(), wczytane.end(), [&](const T& x) { return Lp(x) == Lp(p); });
        return w != wczytane.end() && TeSameGranice(p, *w);
    });
}

std::optional<std::int64_t> LiczbaCalkowita(std::string_view tekst) {
    std::int64_t n = 0;
    // from_chars must consume the whole text. A '+' sign, spaces, a trailing letter or a value
    // outside int64 all give nullopt, while "-5" reads as -5.
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
    if (tekst.empty() || blad != std::errc{} || koniec != tekst.data() + tekst.size()) {
        return std::nullopt;
    }
    return n;
}

TOprocentowanieProcent NowaKomorka(const TOprocentowanieIloscDni& dni,
                                   const TOprocentowanieKwotaUmowy& kwota) {
    TOprocentowanieProcent k;
    k.Lp_IloscDni = dni.Lp_IloscDni;
    k.Lp_KwotaUmowy = kwota.Lp_KwotaUmowy;
    k.IloscDniOD = dni.IloscDniOD;
    k.IloscDniDO = dni.IloscDniDO;
    k.KwotaUmowyOD = kwota.KwotaUmowyOD;
    k.KwotaUmowyDO = kwota.KwotaUmowyDO;
    // -1 marks an unset rate. SprawdzZmiany reports 2 while any cell still has it, so the table
    // counts as incomplete until every new cell has a rate.
    k.Oprocentowanie = -1;
    k.OprocentowanieTekst = OprocentowanieTekst(-1);
    return k;
}

} // namespace

void TEdycjaOprocentowania::Wczytaj(TTabelaOprocentowania wczytana) {
    Tabela = std::move(wczytana);
    // The band texts are built here from the bounds, because the loader fills in only the numbers.
    for (auto& p : Tabela.IloscDni) {
        p.IloscDniTekst = IloscDniTekst(p.IloscDniOD, p.IloscDniDO);
    }
    for (auto& p : Tabela.KwotyUmowy) {
        p.KwotaUmowyTekst = KwotaUmowyTekst(p.KwotaUmowyOD, p.KwotaUmowyDO);
    }
    // These are the band and switch snapshots that SprawdzZmiany compares against.
    wczytaneIloscDni = Tabela.IloscDni;
    wczytaneKwotyUmowy = Tabela.KwotyUmowy;
    wczytaneZaawansowane = Tabela.ZaawansowaneOprocentowanie;
    wczytaneAuto = Tabela.AutoZaawansowaneOprocentowanie;
}

bool TEdycjaOprocentowania::MoznaDodacIloscDni() const {
    // An empty list, or a last band that is already closed (DO not -1), allows no new band.
    return !Tabela.IloscDni.empty() && Tabela.IloscDni.back().IloscDniDO == -1;
}

bool TEdycjaOprocentowania::MoznaDodacKwoteUmowy() const {
    return !Tabela.KwotyUmowy.empty() && Tabela.KwotyUmowy.back().KwotaUmowyDO == -1;
}

int TEdycjaOprocentowania::MinimumIloscDni() const {
    // With no bands, the minimum falls back to 1 day or one grosz.
    return Tabela.IloscDni.empty() ? 1 : Tabela.IloscDni.back().IloscDniOD;
}

TKwota TEdycjaOprocentowania::MinimumKwotyUmowy() const {
    return Tabela.KwotyUmowy.empty() ? kGrosz : Tabela.KwotyUmowy.back().KwotaUmowyOD;
}

bool TEdycjaOprocentowania::DodajIloscDni(int granica) {
    if (!MoznaDodacIloscDni() || granica < MinimumIloscDni()) {
        return false;
    }
    auto& ostatnie = Tabela.IloscDni.back();
    // The closing bound may equal the band's start, which gives a one-day band. Example: bands
    // 1–30 and 31–open with DodajIloscDni(60) become 1–30, 31–60 and a new band 3 from 61, open.
    ostatnie.IloscDniDO = granica;
    ostatnie.IloscDniTekst = IloscDniTekst(ostatnie.IloscDniOD, granica);
    const int zamkniete = ostatnie.Lp_IloscDni;
    TOprocentowanieIloscDni nowe;
    // The new number is one past the count. It follows the last number only while the bands are
    // numbered 1..n with no gap.
    nowe.Lp_IloscDni = static_cast<std::int32_t>(Tabela.IloscDni.size()) + 1;
    nowe.IloscDniOD = granica + 1;
    nowe.IloscDniDO = -1;
    nowe.IloscDniTekst = IloscDniTekst(nowe.IloscDniOD, -1);
    Tabela.IloscDni.push_back(nowe);
    // Cells keep their own copy of the bounds, so every cell of the closed band gets the new upper
    // bound too.
    for (auto& k : Tabela.Komorki) {
        if (k.Lp_IloscDni == zamkniete) {
            k.IloscDniDO = granica;
        }
    }
    // One unset cell per amount band fills the new column and keeps exactly one cell per band
    // pair.
    for (const auto& kwota : Tabela.KwotyUmowy) {
        Tabela.Komorki.push_back(NowaKomorka(nowe, kwota));
    }
    return true;
}

bool TEdycjaOprocentowania::DodajKwoteUmowy(TKwota granica) {
    if (!MoznaDodacKwoteUmowy() || granica < MinimumKwotyUmowy()) {
        return false;
    }
    auto& ostatnia = Tabela.KwotyUmowy.back();
    ostatnia.KwotaUmowyDO = granica;
    ostatnia.KwotaUmowyTekst = KwotaUmowyTekst(ostatnia.KwotaUmowyOD, granica);
    const int zamknieta = ostatnia.Lp_KwotaUmowy;
    TOprocentowanieKwotaUmowy nowa;
    nowa.Lp_KwotaUmowy = static_cast<std::int32_t>(Tabela.KwotyUmowy.size()) + 1;
    // The next amount band starts one grosz past the bound, so bands neither overlap nor leave a
    // gap.
    nowa.KwotaUmowyOD = granica + kGrosz;
    nowa.KwotaUmowyDO = -1;
    nowa.KwotaUmowyTekst = KwotaUmowyTekst(nowa.KwotaUmowyOD, -1);
    Tabela.KwotyUmowy.push_back(nowa);
    for (auto& k : Tabela.Komorki) {
        if (k.Lp_KwotaUmowy == zamknieta) {
            k.KwotaUmowyDO = granica;
        }
    }
    for (const auto& dni : Tabela.IloscDni) {
        Tabela.Komorki.push_back(NowaKomorka(dni, nowa));
    }
    return true;
}

bool TEdycjaOprocentowania::UsunIloscDni() {
    auto& pasma = Tabela.IloscDni;
    if (pasma.size() < 2) {
        return false;
    }
    const int usuwane = pasma.back().Lp_IloscDni;
    pasma.pop_back();
    // After pop_back the new last band is the one to reopen; both it and its cells get the open
    // bound -1.
    auto& otwarte = pasma.back();
    std::erase_if(Tabela.Komorki, [&](const auto& k) { return k.Lp_IloscDni == usuwane; });
    for (auto& k : Tabela.Komorki) {
        if (k.Lp_IloscDni == otwarte.Lp_IloscDni) {
            k.IloscDniDO = -1;
        }
    }
    otwarte.IloscDniDO = -1;
    otwarte.IloscDniTekst = IloscDniTekst(otwarte.IloscDniOD, -1);
    return true;
}

bool TEdycjaOprocentowania::UsunKwoteUmowy() {
    auto& pasma = Tabela.KwotyUmowy;
    if (pasma.size() < 2) {
        return false;
    }
    const int usuwana = pasma.back().Lp_KwotaUmowy;
    pasma.pop_back();
    auto& otwarta = pasma.back();
    std::erase_if(Tabela.Komorki, [&](const auto& k) { return k.Lp_KwotaUmowy == usuwana; });
    for (auto& k : Tabela.Komorki) {
        if (k.Lp_KwotaUmowy == otwarta.Lp_KwotaUmowy) {
            k.KwotaUmowyDO = -1;
        }
    }
    otwarta.KwotaUmowyDO = -1;
    otwarta.KwotaUmowyTekst = KwotaUmowyTekst(otwarta.KwotaUmowyOD, -1);
    return true;
}

const TOprocentowanieProcent* TEdycjaOprocentowania::Komorka(int lpDni, int lpKwoty) const {
    const auto k = std::find_if(Tabela.Komorki.begin(), Tabela.Komorki.end(), [&](const auto& x) {
        return x.Lp_IloscDni == lpDni && x.Lp_KwotaUmowy == lpKwoty;
    });
    return k == Tabela.Komorki.end() ? nullptr : &*k;
}

TOprocentowanieProcent* TEdycjaOprocentowania::Komorka(int lpDni, int lpKwoty) {
    // The non-const lookup reuses the const one and casts the result back, which is valid because
    // *this is non-const here.
    return const_cast<TOprocentowanieProcent*>(std::as_const(*this).Komorka(lpDni, lpKwoty));
}

bool TEdycjaOprocentowania::UstawOprocentowanie(int lpDni, int lpKwoty, TKwota oprocentowanie) {
    TOprocentowanieProcent* k = Komorka(lpDni, lpKwoty);
    // Returning false for an unchanged rate tells the caller that nothing was edited.
    if (k == nullptr || k->Oprocentowanie == oprocentowanie) {
        return false;
    }
    k->Oprocentowanie = oprocentowanie;
    k->OprocentowanieTekst = OprocentowanieTekst(oprocentowanie);
    return true;
}

int TEdycjaOprocentowania::SprawdzZmiany(const TListaOprocentowania& wPamieci) const {
    const auto& t = Tabela;
    // The unset check comes first, so 2 outranks any difference.
    if (std::any_of(t.Komorki.begin(), t.Komorki.end(),
                    [](const auto& k) { return k.Oprocentowanie == -1; })) {
        return 2;
    }
    if (t.ZaawansowaneOprocentowanie != wczytaneZaawansowane ||
        t.AutoZaawansowaneOprocentowanie != wczytaneAuto) {
        return 1;
    }
    // The sizes are compared first, because the checks below only look one way, from working to
    // loaded.
    if (t.IloscDni.size() != wczytaneIloscDni.size() || t.KwotyUmowy.size() != wczytaneKwotyUmowy.size() ||
        t.Komorki.size() != wPamieci.size()) {
        return 1;
    }
    if (!PasmaBezZmian(t.IloscDni, wczytaneIloscDni) || !PasmaBezZmian(t.KwotyUmowy, wczytaneKwotyUmowy)) {
        return 1;
    }
    // Cells are matched by band pair; the bounds and the rate must agree, and the texts are not
    // compared.
    for (const auto& k : t.Komorki) {
        const auto w = std::find_if(wPamieci.begin(), wPamieci.end(), [&](const auto& x) {
            return x.Lp_IloscDni == k.Lp_IloscDni && x.Lp_KwotaUmowy == k.Lp_KwotaUmowy;
        });
        if (w == wPamieci.end() || w->IloscDniOD != k.IloscDniOD || w->IloscDniDO != k.IloscDniDO ||
            w->KwotaUmowyOD != k.KwotaUmowyOD || w->KwotaUmowyDO != k.KwotaUmowyDO ||
            w->Oprocentowanie != k.Oprocentowanie) {
            return 1;
        }
    }
    return 0;
}

void TEdycjaOprocentowania::PrzyjmijZapisane(TListaOprocentowania& wPamieci) {
    wczytaneZaawansowane = Tabela.ZaawansowaneOprocentowanie;
    wczytaneAuto = Tabela.AutoZaawansowaneOprocentowanie;
    wczytaneIloscDni = Tabela.IloscDni;
    wczytaneKwotyUmowy = Tabela.KwotyUmowy;
    wPamieci = Tabela.Komorki;
    // The texts are made anew, so the in-memory copy shows each rate as OprocentowanieTekst
    // formats it.
    for (auto& k : wPamieci) {
        k.OprocentowanieTekst = OprocentowanieTekst(k.Oprocentowanie);
    }
}

int ZmienIloscDni(std::string_view tekst, bool wGore) {
    const auto n = LiczbaCalkowita(tekst);
    // Keeping n below INT32_MAX keeps n + 1 within int. Example: "5" up gives 6, "1" down gives 0
    // and then 1, and "abc" gives 1.
    if (!n || *n <= 0 || *n >= INT32_MAX) {
        return 1;
    }
    return std::max<int>(1, static_cast<int>(*n) + (wGore ? 1 : -1));
}

bool CzyDodatniaLiczba(std::string_view tekst) {
    const auto n = LiczbaCalkowita(tekst);
    return n && *n > 0;
}

TGranicaPasma SprawdzIloscDni(std::string_view tekst, int minimum) {
    TGranicaPasma w;
    const auto n = LiczbaCalkowita(tekst);
    // A bound the next band could not start behind is as unreadable as letters.
    if (!n || *n >= INT32_MAX) {
        w.Nieczytelna = true;
        w.Ostrzezenie = "Ilość dni wpisana jest nieprawidłowo.";
        return w;
    }
    // A readable number below minimum, a negative one included, only warns; Nieczytelna stays
    // false.
    if (*n < minimum) {
        w.Ostrzezenie = "Ilość dni nie może być mniejsza od " + std::to_string(minimum);
        return w;
    }
    w.Przyjeta = true;
    w.Wartosc = *n;
    return w;
}

TGranicaPasma SprawdzKwoteUmowy(std::string_view tekst, TKwota minimum) {
    TGranicaPasma w;
    TKwota kwota = 0;
    if (!KwotaPieniezna(tekst, kwota)) {
        w.Nieczytelna = true;
        w.Ostrzezenie = "Kwota umowy wpisana jest nieprawidłowo.";
        return w;
    }
    if (kwota < minimum) {
        // The minimum is shown with exactly two decimals.
        w.Ostrzezenie = "Kwota umowy nie może być mniejsza od " + FormatujLiczbe(minimum, 2, 2) + " zł.";
        return w;
    }
    w.Przyjeta = true;
    w.Wartosc = kwota;
    return w;
}

TWynikProcentu SprawdzProcent(std::string_view tekst, TKwota obecne) {
    TKwota procent = 0;
    if (!KwotaZTekstu(tekst, procent)) {
        // Left empty on a cell never set: no change; on a set cell: a mistake.
        return obecne == -1 ? TWynikProcentu{TDecyzjaProcentu::Zatwierdz, -1}
                            : TWynikProcentu{TDecyzjaProcentu::Ostrzez, -1};
    }
    // A positive rate is taken, 0 asks the zero question first, and a negative rate changes
    // nothing and gives -1.
    if (procent > 0) {
        return {TDecyzjaProcentu::Zatwierdz, procent};
    }
    if (procent == 0) {
        return {TDecyzjaProcentu::PytajOZero, 0};
    }
    return {TDecyzjaProcentu::Nic, -1};
}

} // namespace kredana
