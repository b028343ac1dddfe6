/*
 * Turns a contract record, the print point's data and the point's directives into the text lines
 * of a printed contract, with bold and underline shown by [[B]]/[[U]]-style markers. TrescUmowy
 * picks a wording through WariantUmowy. The storage wording can be unframed prose (UmowaTekstowa);
 * the other wordings are framed (UmowaWRamce). A framed wording is a title row, the parties and
 * terms block from WydrukStronIWarunkowUmowy, the clause rows, signature rows and an optional
 * extension table. Typed values go through Bezpieczna before they sit beside the markers, and
 * strona 0 or 1 mirrors which side the client occupies. LinieWydrukuUmowy then lays the finished
 * lines out for the configured printer and paper, adding a second copy where the settings ask for
 * one.
 */
#include "printing/WydrukUmowyTresc.h"

#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "printing/WydrukUmowyKlauzule.h"
#include "printing/ZnacznikiWydruku.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace kredana {

namespace {

using Linie = std::vector<std::string>;

constexpr int kWnetrze = kSzerokoscUmowy - 2; // between the frame's bars
// The parties block, the terms block and the "| "-prefixed rows below are padded to this width, so
// each row is this plus four characters wide.
constexpr int kSzerokoscBlokow = 102;         // between "| " and " |"

// Zero or negative counts give an empty string, so callers can pass a width minus a text length
// without checking it; for example, Odstep(102 - 110) adds nothing and the row simply runs past
// the frame.
std::string Odstep(int ile) {
    return ile > 0 ? std::string(static_cast<std::size_t>(ile), ' ') : std::string();
}

// Left-aligned field of width w, used to keep a variable value from shifting the hand-spaced
// closing " |" of a clause row.
std::string Lewo(std::string_view t, int w) {
    return WyrownajPole(t, w, kDoLewej);
}

// Only the markers are added; callers measure the unmarked text separately, because markers take
// no printed columns.
std::string Pogrubione(std::string_view t) {
    return std::string(kZnacznikB) + std::string(t) + std::string(kZnacznikB0);
}

// The record with every value a user typed made safe against mark-up.
TUmowa Bezpieczna(const TUmowa& u) {
    // Works on a copy, so the caller's record is unchanged; only the listed text fields are
    // neutralised, while numbers and day numbers such as Kwota or DataZwrotu are left as they are.
    TUmowa b = u;
    for (std::string* pole : {&b.Nazwisko,
                              &b.Imie,
                              &b.Ulica,
                              &b.Miasto,
                              &b.NrDowodu,
                              &b.PESEL,
                              &b.NIP,
                              &b.InnyDokument,
                              &b.OpisLinia1,
                              &b.OpisLinia2,
                              &b.OpisLinia3,
                              &b.OpisLinia4,
                              &b.Upowazniony,
                              &b.NumerRokTekst,
                              &b.DataCzasUdzieleniaTekst,
                              &b.DataZwrotuTekst,
                              &b.KwotaTekst,
                              &b.KwotaDoZwrotuTekst,
                              &b.OplatyDoTerminuTekst,
                              &b.OplataZa1DzienTekst,
                              &b.OplataZa1DzienPoTerminieTekst}) {
        *pole = NeutralizujZnaczniki(*pole);
    }
    return b;
}

// ---- frame ------------------------------------------------------------------

std::string Brzeg() {
    // The edge starts with a space instead of a bar, so its dashes sit over the interior and it
    // matches the width of a framed row.
    return " " + std::string(kWnetrze, '-');
}
std::string Separator() {
    return "|" + std::string(kWnetrze, '-') + "|";
}
std::string PustyWiersz() {
    return "|" + Odstep(kWnetrze) + "|";
}
// A fixed row: its text padded to the frame.
std::string Wiersz(std::string_view tekst) {
    // Every framed clause row comes through here, so a row's text shorter than kWnetrze is padded
    // and the closing bar lines up with the separators.
    return "|" + UzupelnijDoZnakow(tekst, kWnetrze) + "|";
}
// Appends one framed row per text, keeping the order of the span.
void Wiersze(Linie& l, std::span<const std::string_view> teksty) {
    for (std::string_view t : teksty) {
        l.push_back(Wiersz(t));
    }
}

// The point's address is not part of the record handled by Bezpieczna, so it is neutralised here;
// the result reads "line1, line2.".
std::string AdresPunktu(const TDanePunktuWydruku& p) {
    return NeutralizujZnaczniki(p.AdresLinia1 + ", " + p.AdresLinia2 + ".");
}

// The fifth row of the stolen-goods statement: the firm's name after "firmę ",
// cut to keep the frame.
std::string WierszFirmy(const TDanePunktuWydruku& p) {
    const std::string poczatek(klauzule::kPochodzenieFirma);
    // Markers already in the firm name are stripped first and what remains is neutralised, so the
    // name always prints as plain text.
    const std::string firma = NeutralizujZnaczniki(UsunWszystkieZnaczniki(Przytnij(p.NazwaFirmy)));
    // One column is held back for the trailing comma; for example, with an interior of 104 and a
    // 20-character prefix, 83 characters of the name are kept; a negative room is clamped to zero.
    const int miejsce = kWnetrze - static_cast<int>(IloscZnakow(poczatek)) - 1;
    return Wiersz(poczatek + UtnijDoZnakow(firma, static_cast<std::size_t>(miejsce > 0 ? miejsce : 0)) + ",");
}

// ---- signatures ---------------------------------------------------------------

void PodpisyOdkup(Linie& l, int strona) {
    // Strona 0 puts the client, here the seller, on the left; 1 mirrors the row. The client's dots
    // and label are the bold ones. These literals are spaced by hand to the frame width once the
    // markers are removed, so changing a label means recounting the spaces.
    if (strona == 0) {
        l.push_back("| [[B]]...............................[[B0]]                                          "
                    "............................. |");
        l.push_back(
            "|        [[B]]podpis SPRZEDAWCY[[B0]]                                                       "
            "podpis KUPUJĄCEGO       |");
    } else {
        l.push_back("| .............................                                          "
                    "[[B]]...............................[[B0]] |");
        l.push_back("|       podpis KUPUJĄCEGO                                                       "
                    "[[B]]podpis SPRZEDAWCY[[B0]]        |");
    }
}

// Same layout as PodpisyOdkup, with the sale-and-use role names.
void PodpisyUzytkowanie(Linie& l, int strona) {
    if (strona == 0) {
        l.push_back("| [[B]]...................................[[B0]]                                "
                    "................................... |");
        l.push_back("|    [[B]]podpis SPRZEDAWCY/Użytkownika[[B0]]                                      "
                    "podpis KUPUJĄCEGO/Właściciela    |");
    } else {
        l.push_back("| ...................................                                "
                    "[[B]]...................................[[B0]] |");
        l.push_back("|    podpis KUPUJĄCEGO/Właściciela                                      "
                    "[[B]]podpis SPRZEDAWCY/Użytkownika[[B0]]    |");
    }
}

// Same layout as PodpisyOdkup, with the depositor as the client.
void PodpisyPrzechowanie(Linie& l, int strona) {
    if (strona == 0) {
        l.push_back("| [[B]]...............................[[B0]]                                          "
                    "............................. |");
        l.push_back(
            "|       [[B]]podpis SKŁADAJĄCEGO[[B0]]                                                     "
            "podpis PRZECHOWAWCY      |");
    } else {
        l.push_back("| .............................                                          "
                    "[[B]]...............................[[B0]] |");
        l.push_back("|      podpis PRZECHOWAWCY                                                     "
                    "[[B]]podpis SKŁADAJĄCEGO[[B0]]       |");
    }
}

// A single client signature under the return confirmation; kupnoOdkup picks the seller's or the
// depositor's label, and strona puts it on the left or the right edge.
void DrugiPodpis(Linie& l, bool kupnoOdkup, int strona) {
    if (strona == 0) {
        l.push_back("| [[B]]...............................[[B0]]                                          "
                    "                              |");
        l.push_back(
            kupnoOdkup ? "|        [[B]]podpis SPRZEDAWCY[[B0]]                                              "
                         "                                 |"
                       : "|       [[B]]podpis SKŁADAJĄCEGO[[B0]]                                             "
                         "                                 |");
    } else {
        l.push_back("|                                                                        "
                    "[[B]]...............................[[B0]] |");
        l.push_back(kupnoOdkup
                        ? "|                                                                               "
                          "[[B]]podpis SPRZEDAWCY[[B0]]        |"
                        : "|                                                                              "
                          "[[B]]podpis SKŁADAJĄCEGO[[B0]]       |");
    }
}

// ---- clauses of the framed wordings ----------------------------------------------

void KlauzuleOdkup(Linie& l, const TUmowa& u, const TDanePunktuWydruku& p, const TDyrektywyPunktu& d) {
    using namespace klauzule;
    Wiersze(l, kOdkup1);
    Wiersze(l, kOdkup2);
    // Clause 3 carries the return date and amount; the date is inserted unpadded, so the row keeps
    // the frame only when the date text has the length the literal is spaced for.
    l.push_back("|  3. Sprzedawcy przysługuje prawo odkupu przedmiotu sprzedaży do dnia " +
                u.DataZwrotuTekst + " za sumę " + Lewo(u.KwotaDoZwrotuTekst + ",", 14) + " |");
    Wiersze(l, kOdkup3);
    // The extra clause appears only when no manual return amount is set (-1), the daily rate is
    // not negative and neither a percentage nor a fixed fee applies.
    if (u.KwotaZwrotuReczna == -1 && u.OprocentowanieZa1Dzien >= 0 && u.StalaOplataProcent <= 0 &&
        u.StalaOplataKwota <= 0) {
        Wiersze(l, kOdkup3a);
    }
    Wiersze(l, kOdkup4);
    Wiersze(l, kOdkup5);
    Wiersze(l, kOdkup6);
    Wiersze(l, kOdkup7);
    // In the origin variant, clause 8 keeps its first two rows and rows 3 to 6 come from the
    // origin wording, with the firm's name on row 5; clause 12 is added only in this variant.
    if (d.WariantKlauzulePochodzenia) {
        Wiersze(l, std::span(kOdkup8).first(2));
        l.push_back(Wiersz(kOdkup8Pochodzenie3));
        l.push_back(Wiersz(kOdkup8Pochodzenie4));
        l.push_back(WierszFirmy(p));
        l.push_back(Wiersz(kOdkup8Pochodzenie6));
    } else {
        Wiersze(l, kOdkup8);
    }
    Wiersze(l, kOdkup9);
    Wiersze(l, kOdkup10);
    Wiersze(l, kOdkup11);
    if (d.WariantKlauzulePochodzenia) {
        Wiersze(l, kOdkup12);
    }
}

void KlauzuleUzytkowanie(Linie& l, const TUmowa& u) {
    using namespace klauzule;
    Wiersze(l, kUzyt1);
    Wiersze(l, kUzyt2);
    // Both rows insert DataZwrotuTekst unpadded, and only the fee is held to a fixed field of 13
    // characters.
    l.push_back(
        "|  3. Kupujący ustanawia na rzecz Sprzedawcy odpłatne prawo użytkowania w/w rzeczy do dnia " +
        u.DataZwrotuTekst + ",   |");
    l.push_back("|     za kwotę " + Lewo(u.OplatyDoTerminuTekst + ",", 13) + " płatną jednorazowo w dniu " +
                u.DataZwrotuTekst + ". W tym okresie czasu Użytkownik ma     |");
    Wiersze(l, kUzyt3);
    Wiersze(l, kUzyt4);
    Wiersze(l, kUzyt5);
    Wiersze(l, kUzyt6);
    Wiersze(l, kUzyt7);
    Wiersze(l, kUzyt8);
    Wiersze(l, kUzyt9);
    Wiersze(l, kUzyt10);
    Wiersze(l, kUzyt11);
    Wiersze(l, kUzyt12);
}

void KlauzulePrzechowanie(Linie& l, const TUmowa& u, const TDanePunktuWydruku& p, const TDyrektywyPunktu& d) {
    using namespace klauzule;
    Wiersze(l, kPrzech1);
    // The address is held to 69 columns, so a longer address shifts the closing bar.
    l.push_back("|  2. Miejscem przechowania będzie " + Lewo(AdresPunktu(p), 69) + " |");
    // The fee field of 13 plus 17 spaces closes the row at the frame's right bar.
    l.push_back("|  3. Wynagrodzenie za przechowanie przedmiotu przechowania wynosić będzie " +
                Lewo(u.OplatyDoTerminuTekst + ".", 13) + Odstep(17) + "|");
    Wiersze(l, kPrzech4);
    Wiersze(l, kPrzech5);
    Wiersze(l, kPrzech6);
    Wiersze(l, kPrzech7);
    Wiersze(l, kPrzech8);
    if (d.WariantKlauzulePochodzenia) {
        Wiersze(l, std::span(kPrzech9).first(2));
        l.push_back(Wiersz(kPrzech9Pochodzenie3));
        l.push_back(Wiersz(kPrzech9Pochodzenie4));
        l.push_back(WierszFirmy(p));
        l.push_back(Wiersz(kPrzech9Pochodzenie6));
    } else {
        Wiersze(l, kPrzech9);
    }
    Wiersze(l, kPrzech10);
    Wiersze(l, kPrzech11);
    Wiersze(l, kPrzech12);
    if (d.WariantKlauzulePochodzenia) {
        Wiersze(l, kPrzech13);
    }
}

void KlauzuleRozszerzone(Linie& l, const TUmowa& u, const TDanePunktuWydruku& p) {
    using namespace klauzule;
    Wiersze(l, kRozsz1);
    Wiersze(l, kRozsz2);
    l.push_back("|  3. Przechowawca wypłaca Składającemu kwotę zabezpieczenia w wysokości: " +
                Lewo(u.KwotaTekst, 13) + Odstep(18) + "|");
    // KwotaSlownie writes the amount in words, and the 89-column field keeps the row's width when
    // the words are short.
    l.push_back("|     słownie: " + Lewo(KwotaSlownie(u.Kwota), 89) + " |");
    Wiersze(l, kRozsz3);
    l.push_back(Wiersz(kRozsz4));
    l.push_back("|     nastąpi dnia " + u.DataZwrotuTekst + ", w magazynie Przechowawcy - " +
                Lewo(AdresPunktu(p), 46) + " |");
    l.push_back("|     po wpłaceniu kwoty zabezpieczenia i kosztów przechowania w wysokości " +
                Lewo(u.KwotaDoZwrotuTekst, 13) + Odstep(17) + "|");
    l.push_back("|     słownie: " + Lewo(KwotaSlownie(u.KwotaDoZwrotu), 89) + " |");
    Wiersze(l, kRozsz5);
    Wiersze(l, kRozsz6);
    Wiersze(l, kRozsz7);
    Wiersze(l, kRozsz8);
    Wiersze(l, kRozsz9);
    Wiersze(l, kRozsz10);
    l.push_back(Wiersz(kRozsz11));
    // An empty or all-blank authorised person leaves the bare authorisation row; otherwise the
    // name follows it in a 76-column field. UmowaWRamce then leaves the name out of the footer for
    // this wording.
    const std::string upowazniony(Przytnij(u.Upowazniony));
    if (upowazniony.empty()) {
        l.push_back(Wiersz(kRozsz11Upowaznienie));
    } else {
        l.push_back("|" + std::string(kRozsz11Upowaznienie) + " " + Lewo(upowazniony, 76) + " |");
    }
    Wiersze(l, kRozsz12);
    Wiersze(l, kRozsz13);
    Wiersze(l, kRozsz14);
    Wiersze(l, kRozsz15);
    Wiersze(l, kRozsz16);
    Wiersze(l, kRozsz17);
    Wiersze(l, kRozsz18);
    Wiersze(l, kRozsz19);
}

// ---- the framed wordings -----------------------------------------------------

Linie UmowaWRamce(TWariantUmowy wariant, const TUmowa& u, const TDanePunktuWydruku& p, int strona,
                  const TDyrektywyPunktu& d) {
    Linie l;
    // Brak still gets a frame and extension rows, but no title, parties, clauses, signatures or
    // return confirmation.
    const bool znanyTyp = wariant != TWariantUmowy::Brak;
    // Shared tail of each title row: the contract date in bold and the closing bar.
    const std::string ogon = " ZAWARTA W DNIU: [[B]]" + u.DataCzasUdzieleniaTekst + "[[B0]] |";
    l.push_back(Brzeg());
    switch (wariant) {
    case TWariantUmowy::KupnoOdkup:
        l.push_back("|       UMOWA SPRZEDAŻY Z ZASTRZEŻENIEM PRAWA ODKUPU NR: " +
                    WyrownajPole(u.NumerRokTekst, 20, kDoLewej, true) + ogon);
        break;
    case TWariantUmowy::SprzedazIUzytkowanie:
        l.push_back("|       UMOWA SPRZEDAŻY I UŻYTKOWANIA NR: " +
                    WyrownajPole(u.NumerRokTekst, 35, kDoLewej, true) + ogon);
        break;
    case TWariantUmowy::Przechowanie:
    // Both storage wordings share one title and differ only in their clauses.
    case TWariantUmowy::PrzechowanieRozszerzone:
        l.push_back("|                                 UMOWA PRZECHOWANIA NR: " +
                    WyrownajPole(u.NumerRokTekst, 20, kDoLewej, true) + ogon);
        break;
    default:
        break;
    }
    l.push_back(Separator());
    switch (wariant) {
    case TWariantUmowy::KupnoOdkup:
        // The trailing true asks for the terms block; the sale-and-use call adds a second true for
        // the use wording of the terms.
        WydrukStronIWarunkowUmowy(l, p.LinieNaglowka, "SPRZEDAWCA", "KUPUJĄCY", u, strona, kSzerokoscBlokow,
                                  true);
        KlauzuleOdkup(l, u, p, d);
        break;
    case TWariantUmowy::SprzedazIUzytkowanie:
        WydrukStronIWarunkowUmowy(l, p.LinieNaglowka, "SPRZEDAWCA/Użytkownik", "KUPUJĄCY/Właściciel", u,
                                  strona, kSzerokoscBlokow, true, true);
        KlauzuleUzytkowanie(l, u);
        break;
    case TWariantUmowy::Przechowanie:
        WydrukStronIWarunkowUmowy(l, p.LinieNaglowka, "SKŁADAJĄCY", "PRZECHOWAWCA", u, strona,
                                  kSzerokoscBlokow, true);
        KlauzulePrzechowanie(l, u, p, d);
        break;
    case TWariantUmowy::PrzechowanieRozszerzone:
        WydrukStronIWarunkowUmowy(l, p.LinieNaglowka, "SKŁADAJĄCY", "PRZECHOWAWCA", u, strona,
                                  kSzerokoscBlokow, true);
        KlauzuleRozszerzone(l, u, p);
        break;
    default:
        break;
    }
    l.push_back(Separator());

    // The authorised person; the extended storage wording names him in its clauses.
    const std::string upowazniony(Przytnij(u.Upowazniony));
    // The extended storage wording is the one WariantUmowy picks when this directive is set for a
    // storage contract, and its clauses already name the person, so the footer line is skipped to
    // avoid printing it twice.
    const bool wKlauzulach = d.WariantKlauzulePrzechowania && u.TypUmowy != TTypUmowy::KupnoOdkup;
    if (!upowazniony.empty() && !wKlauzulach) {
        const std::string s = "Osoba upoważniona do odbioru: " + upowazniony;
        // Padding is measured on the unmarked text; for example, a 40-character s gives 62 spaces,
        // so the bold markers do not push the closing bar out.
        const std::string odstep = Odstep(kSzerokoscBlokow - static_cast<int>(IloscZnakow(s)));
        // Strona 0 puts the line at the left edge; strona 1 pushes it to the right edge on the
        // client's side.
        if (strona == 0) {
            l.push_back("| Osoba upoważniona do odbioru: " + Pogrubione(upowazniony) + odstep + " |");
        } else {
            l.push_back("| " + odstep + "Osoba upoważniona do odbioru: " + Pogrubione(upowazniony) + " |");
        }
    }
    // Six blank rows leave room for handwritten signatures above the dotted lines.
    for (int i = 0; i < 6; ++i) {
        l.push_back(PustyWiersz());
    }
    switch (wariant) {
    case TWariantUmowy::KupnoOdkup:
        PodpisyOdkup(l, strona);
        break;
    case TWariantUmowy::SprzedazIUzytkowanie:
        PodpisyUzytkowanie(l, strona);
        break;
    case TWariantUmowy::Przechowanie:
    case TWariantUmowy::PrzechowanieRozszerzone:
        PodpisyPrzechowanie(l, strona);
        break;
    default:
        break;
    }
    // Five pairs of blank rows, each followed by a dotted row for a handwritten extension, then a
    // return confirmation with its own client signature when the wording is known.
    if (d.WariantTabelaPrzedluzen) {
        for (int i = 0; i < 5; ++i) {
            l.push_back(PustyWiersz());
            l.push_back(PustyWiersz());
            l.push_back("| Przedłużono od dnia.....................do dnia.....................należne "
                        "opłaty.................... |");
        }
        l.push_back(PustyWiersz());
        l.push_back(PustyWiersz());
        if (znanyTyp) {
            // Only a buy-back contract confirms a buy-back; every other type confirms a pickup.
            const bool odkup = u.TypUmowy == TTypUmowy::KupnoOdkup;
            l.push_back(odkup ? "| W dniu..................Potwierdzam odkup przedmiotu i nie wnoszę żadnych "
                                "zastrzeżeń co do jego stanu. |"
                              : "| W dniu.................Potwierdzam odbiór przedmiotu i nie wnoszę żadnych "
                                "zastrzeżeń co do jego stanu. |");
            l.push_back(PustyWiersz());
            l.push_back(PustyWiersz());
            DrugiPodpis(l, odkup, strona);
        }
    }
    l.push_back(Brzeg());
    return l;
}

// ---- the unframed storage wording ----------------------------------------------

Linie UmowaTekstowa(const TUmowa& u, const TDanePunktuWydruku& p, int strona, const TDyrektywyPunktu& d) {
    using namespace klauzule;
    Linie l;
    // Empty line used as vertical spacing throughout the unframed wording.
    const std::string E;
    const std::string B(kZnacznikB), B0(kZnacznikB0);
    const int rok = DataZNumeruDnia(u.DataUdzielenia).Rok;
    char rr[8];
    // Two-digit year that stays in 00 to 99 even for a negative year: 2024 gives "24", and -1
    // gives (-1 + 100) % 100 = 99.
    std::snprintf(rr, sizeof rr, "%02d", ((rok % 100) + 100) % 100);
    // Title rows are aligned across the block width with kSrodekPrawo.
    l.push_back(WyrownajPole("UMOWA Nr " + std::to_string(u.Numer) + " / " + rr, kSzerokoscBlokow,
                             kSrodekPrawo, true));
    l.push_back(E);
    l.push_back(WyrownajPole("UMOWA PRZECHOWANIA", kSzerokoscBlokow, kSrodekPrawo));
    l.push_back(E);
    l.push_back(E);
    const std::string wDniu = "W dniu " + B + DataZUkosnikami(u.DataUdzielenia) + B0;
    // Without header lines, only "pomiędzy:" is printed. With them, the first header line follows
    // the label and the others are indented 39 spaces: 7 for "W dniu ", 10 for a dd/mm/yyyy date
    // and 22 for " pomiędzy...........: ", the markers taking no columns.
    if (p.LinieNaglowka.empty()) {
        l.push_back(wDniu + " pomiędzy:");
    } else {
        l.push_back(wDniu + " pomiędzy...........: " + p.LinieNaglowka.front());
        for (std::size_t i = 1; i < p.LinieNaglowka.size(); ++i) {
            l.push_back(Odstep(39) + p.LinieNaglowka[i]);
        }
    }
    l.push_back(E);
    // Client data come from the copy that TrescUmowy passed through Bezpieczna, so the bold
    // markers here cannot be closed early by a typed value.
    l.push_back("w treści umowy zwanym Przechowawcą, a: " + B + u.Imie + B0 + " " + B + u.Nazwisko + B0);
    l.push_back("                          zamieszkałym " + B + u.Ulica + B0);
    l.push_back("                                       " + B + u.Miasto + B0);
    // The PESEL and identity document lines are printed only when their paired counters are
    // positive.
    if (u.PESEL2 > 0) {
        l.push_back("                                 PESEL " + B + u.PESEL + B0);
    }
    if (u.NrDowodu2 > 0) {
        l.push_back("                     legitymującym się " + B + u.NrDowodu + B0);
    }
    l.push_back("zwanym dalej Składającym, została zawarta umowa o następującej treści :");
    l.push_back(E);
    // Copies fixed clause texts as unframed lines, one per entry.
    auto dodaj = [&l](std::span<const std::string_view> teksty) {
        for (std::string_view t : teksty) {
            l.emplace_back(t);
        }
    };
    dodaj(kTekst1);
    l.push_back(E);
    l.push_back(" 2. Składającemu w dacie zawarcia niniejszej umowy została wypłacona kwota " + B +
                u.KwotaTekst + B0);
    l.push_back("    słownie: " + B + KwotaSlownie(u.Kwota) + B0 + ".");
    dodaj(kTekst2);
    l.push_back(E);

    l.emplace_back(kTekst3);
    const int dni = IloscDniUmowy(u);
    // The string opens with B0 to end the bold run started before the day count; exactly 1 day
    // reads "dzień", any other count "dni".
    std::string koniec = dni == 1 ? B0 + " dzień" : B0 + " dni";
    // This wording is reached only when directive A, B or C is set, so the final branch is the C
    // ending.
    if (d.WariantUmowaPrzechowaniaA) {
        koniec += ".";
    } else if (d.WariantUmowaPrzechowaniaB) {
        koniec += ", do godziny 21:00";
    } else {
        koniec += ", do godziny 18:00";
    }
    l.push_back("    " + B + DataZUkosnikami(u.DataZwrotu) + B0 + " to jest " + B + std::to_string(dni) +
                koniec);
    dodaj(kTekst3Dalej);
    l.push_back(E);

    l.emplace_back(kTekst4);
    // The one-off commission is the fixed percentage of Kwota plus any fixed amount; for example,
    // no percentage and a fixed 10 give 10. It is shown only when positive.
    TKwota prowizja = u.StalaOplataProcent > 0 ? ProcentKwoty(u.Kwota, u.StalaOplataProcent, 2) : 0;
    if (u.StalaOplataKwota > 0) {
        prowizja += u.StalaOplataKwota;
    }
    std::string dzien = "    Koszt wynagrodzenia za każdy dzień to " + B + u.OplataZa1DzienTekst + B0;
    if (prowizja > 0) {
        dzien += " + Jednorazowa prowizja " + B + FormatujKwote(prowizja) + " zł" + B0;
    }
    l.push_back(dzien);
    l.push_back("    Całkowity koszt wynagrodzenia za umówiony okres to " + B + u.OplatyDoTerminuTekst + B0);
    // -1 reuses the normal daily fee text for late days, values below -1 leave the sentence out,
    // and any other value uses the after-term fee text.
    if (u.OprocentowanieZa1DzienPoTerminie >= -1) {
        const std::string& x = u.OprocentowanieZa1DzienPoTerminie == -1 ? u.OplataZa1DzienTekst
                                                                        : u.OplataZa1DzienPoTerminieTekst;
        l.push_back("    Przy spłacie po ustalonym terminie Koszt wynagrodzenia wyniesie " + B + x + B0 +
                    " za każdy dodatkowy dzień.");
    }
    l.push_back(E);

    l.push_back(" 5. Przedmiot Przechowania:");
    // Blank description lines are skipped, and the others are printed untrimmed.
    for (const std::string* opis : {&u.OpisLinia1, &u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
        if (!Przytnij(*opis).empty()) {
            l.push_back("    " + B + *opis + B0);
        }
    }
    l.push_back(E);
    dodaj(kTekst6);
    l.push_back(E);
    l.push_back(" 7. " + std::string(kTekst7Poczatek));
    dodaj(kTekst7Dalej);
    l.push_back(E);
    dodaj(kTekst8);
    l.push_back(E);
    l.push_back(" 9. " + std::string(kTekst7Poczatek));
    dodaj(kTekst7Dalej);
    l.push_back(E);
    const std::string upowazniony(Przytnij(u.Upowazniony));
    l.push_back(upowazniony.empty() ? "10. Uzgodnienia dodatkowe :"
                                    : "10. Uzgodnienia dodatkowe : " + B + "UPO. " + upowazniony + B0);
    l.push_back(E);
    // Under A or B the regulations become clause 11 and the copies clause 12; otherwise the
    // three-line handover clause comes first, moving them to 12 and 13.
    if (d.WariantUmowaPrzechowaniaA || d.WariantUmowaPrzechowaniaB) {
        l.push_back("11. " + std::string(kTekstRegulamin[0]));
        l.emplace_back(kTekstRegulamin[1]);
        l.push_back(E);
        l.push_back("12. " + std::string(kTekstEgzemplarze));
    } else {
        l.push_back("11. " + std::string(kTekstWydanie[0]));
        l.emplace_back(kTekstWydanie[1]);
        l.emplace_back(kTekstWydanie[2]);
        l.push_back(E);
        l.push_back("12. " + std::string(kTekstRegulamin[0]));
        l.emplace_back(kTekstRegulamin[1]);
        l.push_back(E);
        l.push_back("13. " + std::string(kTekstEgzemplarze));
    }
    for (int i = 0; i < 6; ++i) {
        l.push_back(E);
    }
    // Dotted lines and labels are mirrored by strona, and the client's pair is bold.
    if (strona == 0) {
        l.push_back("[[B]]..............................[[B0]]                                               "
                    "............................");
        l.push_back(
            "        [[B]]/ SKŁADAJĄCY /[[B0]]                                                             "
            "/ PRZECHOWAWCA /");
    } else {
        l.push_back("............................                                               "
                    "[[B]]..............................[[B0]]");
        l.push_back("      / PRZECHOWAWCA /                                                             "
                    "[[B]]/ SKŁADAJĄCY /[[B0]]");
    }
    return l;
}

} // namespace

// dd/mm/yyyy with zero padding, for example day 5, month 3, year 2024 give "05/03/2024"; the
// buffer holds those 10 characters plus the terminator.
std::string DataZUkosnikami(int numerDnia) {
    const TDataKalendarzowa d = DataZNumeruDnia(numerDnia);
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%02d/%02d/%04d", d.Dzien, d.Miesiac, d.Rok);
    return tekst;
}

// Any of the A, B or C storage directives takes precedence. Under one of them, only a storage
// contract is printed, as the unframed wording, and every other type gets Pusty, which prints
// nothing. Without them, the use directive turns a buy-back into sale-and-use, and the storage
// clauses directive turns a storage contract into the extended wording. Other types give Brak.
TWariantUmowy WariantUmowy(TTypUmowy typ, const TDyrektywyPunktu& d) {
    const bool tekstowa =
        d.WariantUmowaPrzechowaniaA || d.WariantUmowaPrzechowaniaB || d.WariantUmowaPrzechowaniaC;
    if (tekstowa) {
        return typ == TTypUmowy::Przechowanie ? TWariantUmowy::PrzechowanieTekstowe : TWariantUmowy::Pusty;
    }
    switch (typ) {
    case TTypUmowy::KupnoOdkup:
        return d.WariantUmowaSprzedazyIUzytkowania ? TWariantUmowy::SprzedazIUzytkowanie
                                                   : TWariantUmowy::KupnoOdkup;
    case TTypUmowy::Przechowanie:
        return d.WariantKlauzulePrzechowania ? TWariantUmowy::PrzechowanieRozszerzone
                                             : TWariantUmowy::Przechowanie;
    default:
        return TWariantUmowy::Brak;
    }
}

void WydrukStronIWarunkowUmowy(std::vector<std::string>& Lines, const std::vector<std::string>& HeaderLines,
                               std::string_view ClientRole, std::string_view PointRole, const TUmowa& Umowa,
                               int ClientSide, int Width, bool WithTerms, bool WariantUzytkowania) {
    // Only a positive ID or -1 is printed; zero and any other negative ID leave Lines unchanged.
    if (Umowa.ID_Umowy <= 0 && Umowa.ID_Umowy != -1) {
        return;
    }
    const TUmowa u = Bezpieczna(Umowa);
    // Each entry keeps the unmarked text for measuring columns and the marked text for printing,
    // so widths ignore markers.
    struct TPara {
        std::string Zwykly;    // to measure
        std::string Oznaczony; // to print
    };
    std::vector<TPara> klient;
    klient.push_back(
        {std::string(ClientRole) + ":", "[[B]][[U]]" + std::string(ClientRole) + ":[[U0]][[B0]]"});
    auto dodajKlienta = [&klient](std::string tekst) {
        tekst = std::string(Przytnij(tekst));
        if (!tekst.empty()) {
            klient.push_back({tekst, Pogrubione(tekst)});
        }
    };
    // Name, street and city are added only when they are not blank after trimming.
    dodajKlienta(u.Nazwisko + " " + u.Imie);
    dodajKlienta(u.Ulica);
    dodajKlienta(u.Miasto);
    auto dokument = [&klient](const std::string& etykieta, std::string_view tekst) {
        const std::string t(Przytnij(tekst));
        if (!t.empty()) {
            klient.push_back({etykieta + t, Pogrubione(etykieta + t)});
        }
    };
    // At most one identity line is added: the ID number if NrDowodu2 is positive, else PESEL if
    // NrDowodu2 is zero and PESEL2 positive, else NIP if PESEL2 is zero and NIP2 positive, else
    // the other document, with no label, if NIP2 is zero.
    if (u.NrDowodu2 > 0) {
        dokument("Nr dowodu: ", u.NrDowodu);
    } else if (u.NrDowodu2 == 0 && u.PESEL2 > 0) {
        dokument("PESEL: ", u.PESEL);
    } else if (u.PESEL2 == 0 && u.NIP2 > 0) {
        dokument("NIP: ", u.NIP);
    } else if (u.NIP2 == 0) {
        dokument("", u.InnyDokument);
    }

    std::vector<TPara> punkt;
    // The point's role is underlined but not bold. Header lines are measured with markers stripped
    // and printed as they come.
    punkt.push_back({std::string(PointRole) + ":", "[[U]]" + std::string(PointRole) + ":[[U0]]"});
    for (const std::string& linia : HeaderLines) {
        punkt.push_back({UsunZnacznikiWydruku(linia), linia});
    }

    // ClientSide 1 moves the point to the left column. The right column is copied because its
    // entries are padded in place below.
    const std::vector<TPara>& lewa = ClientSide == 1 ? punkt : klient;
    std::vector<TPara> prawa = ClientSide == 1 ? klient : punkt;
    // c is the widest right entry. Padding every right entry to c makes the right column a
    // left-aligned block that ends at the right edge.
    int c = 0;
    for (const TPara& p : prawa) {
        c = std::max(c, static_cast<int>(IloscZnakow(p.Zwykly)));
    }
    for (TPara& p : prawa) {
        p.Oznaczony += Odstep(c - static_cast<int>(IloscZnakow(p.Zwykly)));
    }
    for (std::size_t i = 0; i < lewa.size() || i < prawa.size(); ++i) {
        if (i < lewa.size() && i < prawa.size()) {
            const int n = static_cast<int>(IloscZnakow(lewa[i].Zwykly));
            // The gap is Width minus c minus the left text; for example, Width 102, c 30 and a
            // 20-character left entry leave 52 spaces.
            Lines.push_back("| " + lewa[i].Oznaczony + Odstep(Width - c - n) + prawa[i].Oznaczony + " |");
        } else if (i < lewa.size()) {
            const int n = static_cast<int>(IloscZnakow(lewa[i].Zwykly));
            // An overlong left-only entry is cut as unmarked text, so it loses its bold and
            // underline to keep the frame.
            if (n > Width) {
                Lines.push_back("| " + UtnijDoZnakow(lewa[i].Zwykly, static_cast<std::size_t>(Width)) + " |");
            } else {
                Lines.push_back("| " + lewa[i].Oznaczony + Odstep(Width - n) + " |");
            }
        } else {
            Lines.push_back("| " + Odstep(Width - c) + prawa[i].Oznaczony + " |");
        }
    }
    // Without terms, the block ends after the parties, with no rule below it.
    if (!WithTerms) {
        return;
    }

    const int W = Width;
    // A value fills 13 + (W − 62) = W − 49 columns, the same as a description from opis, so value
    // rows and description rows end in the same column.
    auto v = [W](std::string_view t) { return WyrownajPole(t, 13, kDoPrawej, true) + Odstep(W - 62); };
    auto opis = [W](std::string_view t) { return WyrownajPole(t, W - 49, kDoLewej, true); };
    // The date part is 4 + 10 + (W − 62) columns for a 10-character date, one more than v, which
    // matches date labels ending in ":" without the space.
    auto data = [W, &u]() { return "    " + Pogrubione(u.DataZwrotuTekst) + Odstep(W - 62) + " |"; };
    // std::max keeps a negative width from reaching the string's size argument.
    const std::string kreska = "|-" + std::string(static_cast<std::size_t>(std::max(W, 0)), '-') + "-|";
    Lines.push_back(kreska);
    Lines.push_back("|  [[B]][[U]]WARUNKI UMOWY:[[U0]][[B0]]" + Odstep(W - 15) + " |");
    // Extra description lines are indented 50 spaces after the bar and padded like the first line;
    // blank ones are skipped, and one empty row always follows.
    auto opisDalej = [&]() {
        for (const std::string* o : {&u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
            if (!Przytnij(*o).empty()) {
                Lines.push_back("|" + Odstep(50) + opis(*o) + " |");
            }
        }
        Lines.push_back("| " + Odstep(W) + " |");
    };
    // Only buy-back and storage contracts get numbered terms; for any other type, the block is
    // just the heading between two rules.
    if (u.TypUmowy == TTypUmowy::KupnoOdkup) {
        const bool uzytkowanie = WariantUzytkowania;
        Lines.push_back(std::string(uzytkowanie ? "|  1 PRZEDMIOT SPRZEDAŻY/UŻYTKOWANIA.............: "
                                                : "|  1 PRZEDMIOT SPRZEDAŻY.........................: ") +
                        opis(u.OpisLinia1) + " |");
        opisDalej();
        Lines.push_back("|  2 CENA SPRZEDAŻY..............................: " + v(u.KwotaTekst) + " |");
        if (uzytkowanie) {
            Lines.push_back("|  3 CZAS TRWANIA UMOWY UŻYTKOWANIA DO DNIA......:" + data());
            Lines.push_back(
                "|  4 OPŁATA ZA UŻYTKOWANIE.......................: " + v(u.OplatyDoTerminuTekst) + " |");
        } else {
            Lines.push_back("|  3 TERMIN ODKUPU...............................:" + data());
            Lines.push_back(
                "|  4 KOSZTY ODKUPU...............................: " + v(u.OplatyDoTerminuTekst) + " |");
            Lines.push_back("|  5 CENA ODKUPU.................................: " + v(u.KwotaDoZwrotuTekst) +
                            " |");
            Lines.push_back("|    CENA SPRZEDAŻY POWIĘKSZONA O KOSZTY ODKUPU" + Odstep(W - 45) + " |");
        }
    } else if (u.TypUmowy == TTypUmowy::Przechowanie) {
        Lines.push_back("|  1 PRZEDMIOT PRZECHOWANIA......................: " + opis(u.OpisLinia1) + " |");
        opisDalej();
        Lines.push_back("|  2 TERMIN ODBIORU..............................:" + data());
        Lines.push_back("|  3 WYPŁACONA KWOTA (KAUCJA ZWROTNA)............: " + v(u.KwotaTekst) + " |");
        Lines.push_back("|    ADEKWATNA DO WARTOŚCI PRZEDMIOTU PRZECHOWANIA" + Odstep(W - 48) + " |");
        Lines.push_back("|    WYPŁACONA SKŁADAJĄCEMU NA WYPADEK JEGO UTRATY," + Odstep(W - 49) + " |");
        Lines.push_back("|    ZNISZCZENIA, USZKODZENIA." + Odstep(W - 28) + " |");
        Lines.push_back("|  4 WYNAGRODZENIE ZA PRZECHOWANIE...............: " + v(u.OplatyDoTerminuTekst) +
                        " |");
        // DataZwrotuTekst sits inside the label, so the label's length, and with it the row's
        // width, follows the length of the date text.
        Lines.push_back("|  5 SUMA NALEŻNA DO ZWROTU NA DZIEŃ " + u.DataZwrotuTekst +
                        "..: " + v(u.KwotaDoZwrotuTekst) + " |");
    }
    Lines.push_back(kreska);
}

std::vector<std::string> TrescUmowy(const TUmowa& Umowa, const TDanePunktuWydruku& punkt, int ClientSide,
                                    const TDyrektywyPunktu& dyrektywy) {
    // Same ID rule as the parties block: zero and negatives other than -1 print nothing.
    if (Umowa.ID_Umowy <= 0 && Umowa.ID_Umowy != -1) {
        return {};
    }
    const TUmowa u = Bezpieczna(Umowa);
    // Any ClientSide other than 1 is treated as 0, so the layout helpers only ever see the two
    // sides they handle.
    const int strona = ClientSide == 1 ? 1 : 0;
    switch (const TWariantUmowy wariant = WariantUmowy(u.TypUmowy, dyrektywy)) {
    case TWariantUmowy::Pusty:
        return {};
    case TWariantUmowy::PrzechowanieTekstowe:
        return UmowaTekstowa(u, punkt, strona, dyrektywy);
    default:
        return UmowaWRamce(wariant, u, punkt, strona, dyrektywy);
    }
}

std::vector<std::string> LinieWydrukuUmowy(const std::vector<std::string>& tresc, const TUstawieniaLokalne& u,
                                           bool OneCopy, bool& TwoUp) {
    // Printer and paper codes as stored in the local settings. Any other printer or paper code
    // falls through and returns an empty list.
    constexpr int kLaserowa = 0, kIglowa = 1;
    constexpr int kA4 = 0, kA4DwieUmowy = 1, kA5 = 2;
    // TwoUp is cleared first, so it is true only for the laser two-contracts-per-sheet case.
    TwoUp = false;
    std::vector<std::string> linie;
    if (u.RodzajDrukarki == kLaserowa) {
        if (u.Papier == kA4 || u.Papier == kA5) {
            linie = tresc;
            // A laser print on A4 or A5 adds a second copy on a new page unless OneCopy is set.
            if (!OneCopy) {
                linie.emplace_back(kZnacznikNowaStrona);
                linie.insert(linie.end(), tresc.begin(), tresc.end());
            }
        } else if (u.Papier == kA4DwieUmowy) {
            linie = tresc;
            // Two contracts per sheet return a single copy and report the layout through TwoUp
            // instead of repeating the lines.
            TwoUp = true;
        }
    } else if (u.RodzajDrukarki == kIglowa) {
        linie = tresc;
        // A dot-matrix print repeats the content only when BezKopii is 1 and OneCopy is false. The
        // pause marker sits between the copies, with two blank lines before and after it unless
        // Pauza is set.
        if (!OneCopy && u.BezKopii == 1) {
            if (!u.Pauza) {
                linie.insert(linie.end(), 2, std::string());
            }
            linie.emplace_back(kZnacznikPauza);
            if (!u.Pauza) {
                linie.insert(linie.end(), 2, std::string());
            }
            linie.insert(linie.end(), tresc.begin(), tresc.end());
        }
    }
    return linie;
}

} // namespace kredana
