/*
 * Builds the WHERE part of the contract search from a filter: SQL lines with named parameters,
 * plus the value bound to each name. WarunekSzukaniaUmow runs the Dodaj steps in a fixed order on
 * one TBudowa, and its two markers decide whether each piece starts with WHERE (, AND or OR. The
 * steps add text fields, grant and return or closing days, the overdue check and the states, then
 * types and kinds. Criteria that must all hold are joined by AND. The overdue check and the states
 * form one parenthesised group of OR alternatives, which DodajStany closes before types and kinds
 * are added. The tables pair a TFiltr tick, read through a member pointer, with the lines and
 * parameters that tick adds.
 */
#include "reports/WarunekSzukania.h"

#include "core/Kody.h"
#include "core/Teksty.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace kredana {

namespace {

using TLinie = std::initializer_list<const char*>;
using TParametry = std::initializer_list<std::pair<const char*, int>>;

// A state's lines and parameters; the unused places are null.
struct TStan {
    // The filter's tick for this state, read as f.*Flaga; the entry adds its lines only when it is
    // true.
    bool TFiltr::*Flaga;
    // An entry that gives fewer lines has the rest null by aggregate initialisation, and Stan
    // skips the nulls.
    const char* Linie[4];
    // A missing pair is value-initialised to a null name and 0, and Stan skips it by the null
    // name.
    std::pair<const char*, int> Parametry[2];
};

// Writes the criteria in their order, steered by two markers: whether the
// condition is open and whether the group of alternatives is open.
class TBudowa {
public:
    // A criterion that must hold.
    void Kryterium() {
        // Every criterion after the first is joined by AND, and the first opens the one
        // parenthesis that Zamknij closes: two criteria give WHERE ( c1 AND c2 ).
        if (warunekOtwarty_) {
            w.Dodaj("AND");
        } else {
            w.Dodaj("WHERE").Dodaj("(");
            warunekOtwarty_ = true;
        }
    }
    // One alternative of the group: the group holds when any one does.
    void Alternatywa() {
        if (grupaOtwarta_) {
            w.Dodaj("OR");
        } else {
            // After a criterion the group is nested, as in WHERE ( c1 AND ( a1 OR a2 ) ). As the
            // first piece, both parentheses open at once, as in WHERE ( ( a1 OR a2 ) ).
            if (warunekOtwarty_) {
                w.Dodaj("AND").Dodaj("(");
            } else {
                w.Dodaj("WHERE").Dodaj("(").Dodaj("(");
                warunekOtwarty_ = true;
            }
            grupaOtwarta_ = true;
        }
    }
    // Writes the group's ')' only if an alternative opened it. After this, another Alternatywa
    // would start a new group with AND (.
    void ZamknijGrupe() {
        if (grupaOtwarta_) {
            w.Dodaj(")");
            grupaOtwarta_ = false;
        }
    }
    // Writes one ')' for the condition only; an open group must be closed first by ZamknijGrupe,
    // or the parentheses would not balance.
    void Zamknij() {
        if (warunekOtwarty_) {
            w.Dodaj(")");
            warunekOtwarty_ = false;
        }
    }
    // Adds the lines as given, with no AND, OR or parenthesis of its own, so the caller must open
    // the criterion or alternative first.
    void Linie(TLinie linie) {
        for (const char* l : linie) {
            w.Dodaj(l);
        }
    }
    // Binds each name to its value widened to 64 bits, the type Ustaw is given everywhere in this
    // file.
    void Parametry(TParametry parametry) {
        for (const auto& [nazwa, wartosc] : parametry) {
            w.Ustaw(nazwa, std::int64_t{wartosc});
        }
    }
    // Adds one table state as an alternative of the group, opening the group if it is the first,
    // then the non-null lines and named parameters.
    void Stan(const TStan& stan) {
        Alternatywa();
        for (const char* l : stan.Linie) {
            if (l != nullptr) {
                w.Dodaj(l);
            }
        }
        for (const auto& [nazwa, wartosc] : stan.Parametry) {
            if (nazwa != nullptr) {
                w.Ustaw(nazwa, std::int64_t{wartosc});
            }
        }
    }

    // Public so the Dodaj functions write lines and values straight into it between the marker
    // calls.
    TWarunekSql w;

private:
    // True from the first WHERE ( until Zamknij; decides between WHERE ( and AND.
    bool warunekOtwarty_ = false;
    // True while a group of alternatives is open, so its next member starts with OR.
    bool grupaOtwarta_ = false;
};

// A state of the whole contract or of an item of its partial sale.
const std::array<TStan, 8> kStanyCalejUmowy{{
    {&TFiltr::UmowyWystawa,
     {"(", "(Umowy.Wystawa=:par_UmowyWystawa_UmowyWystawa)",
      "OR (Umowy.WystawaCzesciowa=:par_UmowyWystawaCzesciowa_UmowyWystawa)", ")"},
     {{":par_UmowyWystawa_UmowyWystawa", 1}, {":par_UmowyWystawaCzesciowa_UmowyWystawa", 1}}},
    {&TFiltr::UmowyAukcja,
     {"(", "(Umowy.Aukcja=:par_UmowyAukcja_UmowyAukcja)",
      "OR (Umowy.AukcjaCzesciowa=:par_UmowyAukcjaCzesciowa_UmowyAukcja)", ")"},
     {{":par_UmowyAukcja_UmowyAukcja", 1}, {":par_UmowyAukcjaCzesciowa_UmowyAukcja", 1}}},
    {&TFiltr::UmowySprzedazVATMarza,
     {"(", "(Umowy.SprzedazVATMarza=:par_UmowySprzedazVATMarza_UmowySprzedazVATMarza)",
      "OR (Umowy.SprzedazVATMarzaCzesciowa=:par_UmowySprzedazVATMarzaCzesciowa_UmowySprzedazVATMarza)", ")"},
     {{":par_UmowySprzedazVATMarza_UmowySprzedazVATMarza", 1},
      {":par_UmowySprzedazVATMarzaCzesciowa_UmowySprzedazVATMarza", 1}}},
    {&TFiltr::UmowyKonfiskata,
     {"(", "(Umowy.Konfiskata=:par_UmowyKonfiskata_UmowyKonfiskata)",
      "OR (Umowy.KonfiskataCzesciowa=:par_UmowyKonfiskataCzesciowa_UmowyKonfiskata)", ")"},
     {{":par_UmowyKonfiskata_UmowyKonfiskata", 1}, {":par_UmowyKonfiskataCzesciowa_UmowyKonfiskata", 1}}},
    {&TFiltr::UmowyStrata,
     {"(", "(Umowy.Strata=:par_UmowyStrata_UmowyStrata)",
      "OR (Umowy.StrataCzesciowa=:par_UmowyStrataCzesciowa_UmowyStrata)", ")"},
     {{":par_UmowyStrata_UmowyStrata", 1}, {":par_UmowyStrataCzesciowa_UmowyStrata", 1}}},
    {&TFiltr::UmowyPrzewlaszczenieZamknieta,
     {"(",
      "(Umowy.PrzewlaszczenieZamkniete=:par_UmowyPrzewlaszczenieZamkniete_UmowyPrzewlaszczenieZamkniete)",
      "OR (Umowy.PrzewlaszczenieZamknieteCzesciowa=:par_UmowyPrzewlaszczenieZamknieteCzesciowa_"
      "UmowyPrzewlaszczenieZamkniete)",
      ")"},
     {{":par_UmowyPrzewlaszczenieZamkniete_UmowyPrzewlaszczenieZamkniete", 1},
      {":par_UmowyPrzewlaszczenieZamknieteCzesciowa_UmowyPrzewlaszczenieZamkniete", 1}}},
    {&TFiltr::UmowyZwroty,
     {"(", "(Umowy.Zwroty=:par_UmowyZwroty_UmowyZwroty)",
      "OR (Umowy.ZwrotyCzesciowa=:par_UmowyZwrotyCzesciowa_UmowyZwroty)", ")"},
     {{":par_UmowyZwroty_UmowyZwroty", 1}, {":par_UmowyZwrotyCzesciowa_UmowyZwroty", 1}}},
    {&TFiltr::UmowyFaktury,
     {"(", "(Umowy.Faktura=:par_UmowyFaktura_UmowyFaktury)",
      "OR (Umowy.FakturaCzesciowa=:par_UmowyFakturaCzesciowa_UmowyFaktury)", ")"},
     {{":par_UmowyFaktura_UmowyFaktury", 1}, {":par_UmowyFakturaCzesciowa_UmowyFaktury", 1}}},
}};

// The table below copies these values as it is built, and objects in one file are initialised in
// the order they are defined, so these stay above it.
const int kOtwarta = StatusUmowyDoBazy(TStatusUmowy::Otwarta);
const int kZamknieta = StatusUmowyDoBazy(TStatusUmowy::Zamknieta);

// The fourteen states of a partial sale's items, in their order.
const std::array<TStan, 14> kStanySprzedazyCzesciowej{{
    {&TFiltr::SprzedazCzesciowaOtwarte,
     {"((Umowy.Status=:par_UmowyStatus_UmowySprzedazCzesciowaOtwarte_Otwarta)",
      "AND (Umowy.SprzedazCzesciowa=:par_UmowySprzedazCzesciowa_UmowySprzedazCzesciowaOtwarte))"},
     {{":par_UmowyStatus_UmowySprzedazCzesciowaOtwarte_Otwarta", kOtwarta},
      {":par_UmowySprzedazCzesciowa_UmowySprzedazCzesciowaOtwarte", 1}}},
    {&TFiltr::SprzedazCzesciowaSejf,
     {"(Umowy.SejfCzesciowa=:par_UmowySejfCzesciowa_UmowySprzedazCzesciowaSejf)"},
     {{":par_UmowySejfCzesciowa_UmowySprzedazCzesciowaSejf", 1}}},
    {&TFiltr::SprzedazCzesciowaWystawa,
     {"(Umowy.WystawaCzesciowa=:par_UmowyWystawaCzesciowa_UmowySprzedazCzesciowaWystawa)"},
     {{":par_UmowyWystawaCzesciowa_UmowySprzedazCzesciowaWystawa", 1}}},
    {&TFiltr::SprzedazCzesciowaAukcja,
     {"(Umowy.AukcjaCzesciowa=:par_UmowyAukcjaCzesciowa_UmowySprzedazCzesciowaAukcja)"},
     {{":par_UmowyAukcjaCzesciowa_UmowySprzedazCzesciowaAukcja", 1}}},
    {&TFiltr::SprzedazCzesciowaOznaczonyJakoSprzedany,
     {"(Umowy.OznaczonyJakoSprzedanyCzesciowa=:par_UmowyOznaczonyJakoSprzedanyCzesciowa_"
      "UmowySprzedazCzesciowaOznaczonyJakoSprzedany)"},
     {{":par_UmowyOznaczonyJakoSprzedanyCzesciowa_UmowySprzedazCzesciowaOznaczonyJakoSprzedany", 1}}},
    {&TFiltr::SprzedazCzesciowaZlom,
     {"(Umowy.ZlomCzesciowa=:par_UmowyZlomCzesciowa_UmowySprzedazCzesciowaZlom)"},
     {{":par_UmowyZlomCzesciowa_UmowySprzedazCzesciowaZlom", 1}}},
    {&TFiltr::SprzedazCzesciowaInnyOtwarty,
     {"(Umowy.InnyOtwartyCzesciowa=:par_UmowyInnyOtwartyCzesciowa_UmowySprzedazCzesciowaInnyOtwarty)"},
     {{":par_UmowyInnyOtwartyCzesciowa_UmowySprzedazCzesciowaInnyOtwarty", 1}}},
    {&TFiltr::SprzedazCzesciowaZwroty,
     {"(Umowy.ZwrotyCzesciowa=:par_UmowyZwrotyCzesciowa_UmowySprzedazCzesciowaZwroty)"},
     {{":par_UmowyZwrotyCzesciowa_UmowySprzedazCzesciowaZwroty", 1}}},
    {&TFiltr::SprzedazCzesciowaZamkniete,
     {"((Umowy.Status=:par_UmowyStatus_UmowySprzedazCzesciowaZamkniete_Zamknieta)",
      "AND (Umowy.SprzedazCzesciowa=:par_UmowySprzedazCzesciowa_UmowySprzedazCzesciowaZamkniete))"},
     {{":par_UmowyStatus_UmowySprzedazCzesciowaZamkniete_Zamknieta", kZamknieta},
      {":par_UmowySprzedazCzesciowa_UmowySprzedazCzesciowaZamkniete", 1}}},
    {&TFiltr::SprzedazCzesciowaSprzedazVATMarza,
     {"(Umowy.SprzedazVATMarzaCzesciowa=:par_UmowySprzedazVATMarzaCzesciowa_"
      "UmowySprzedazCzesciowaSprzedazVATMarza)"},
     {{":par_UmowySprzedazVATMarzaCzesciowa_UmowySprzedazCzesciowaSprzedazVATMarza", 1}}},
    {&TFiltr::SprzedazCzesciowaKonfiskata,
     {"(Umowy.KonfiskataCzesciowa=:par_KonfiskataCzesciowa_UmowySprzedazCzesciowaKonfiskata)"},
     {{":par_KonfiskataCzesciowa_UmowySprzedazCzesciowaKonfiskata", 1}}},
    {&TFiltr::SprzedazCzesciowaStrata,
     {"(Umowy.StrataCzesciowa=:par_StrataCzesciowa_UmowySprzedazCzesciowaStrata)"},
     {{":par_StrataCzesciowa_UmowySprzedazCzesciowaStrata", 1}}},
    {&TFiltr::SprzedazCzesciowaPrzewlaszczenieZamknieta,
     {"(Umowy.PrzewlaszczenieZamknieteCzesciowa=:par_PrzewlaszczenieZamknieteCzesciowa_"
      "UmowySprzedazCzesciowaPrzewlaszczenieZamkniete)"},
     {{":par_PrzewlaszczenieZamknieteCzesciowa_UmowySprzedazCzesciowaPrzewlaszczenieZamkniete", 1}}},
    {&TFiltr::SprzedazCzesciowaFaktury,
     {"(Umowy.FakturaCzesciowa=:par_UmowyFakturaCzesciowa_UmowySprzedazCzesciowaFaktury)"},
     {{":par_UmowyFakturaCzesciowa_UmowySprzedazCzesciowaFaktury", 1}}},
}};

// One item kind: its tick, the kind bound under ParametrIN in the IN list, and the OR line with
// its parameter that matches a contract with a partial-sale item of that kind.
struct TRodzaj {
    bool TFiltr::*Flaga;
    TRodzajPrzedmiotu Rodzaj;
    const char* ParametrIN;
    const char* LiniaOR;
    const char* ParametrOR;
};

// The nine kinds; their parameters enter the IN list, and their OR lines follow it, in this order.
const std::array<TRodzaj, 9> kRodzaje{{
    {&TFiltr::UmowyZloto, TRodzajPrzedmiotu::Zloto, ":par_RodzajPrzedmiotu_Zloto",
     "OR (Umowy.ZlotoCzesciowa=:par_UmowyZlotoCzesciowa_UmowyZloto)", ":par_UmowyZlotoCzesciowa_UmowyZloto"},
    {&TFiltr::UmowySrebro, TRodzajPrzedmiotu::Srebro, ":par_RodzajPrzedmiotu_Srebro",
     "OR (Umowy.SrebroCzesciowa=:par_UmowySrebroCzesciowa_UmowySrebro)",
     ":par_UmowySrebroCzesciowa_UmowySrebro"},
    {&TFiltr::UmowyInnyMetal, TRodzajPrzedmiotu::InnyMetal, ":par_RodzajPrzedmiotu_InnyMetal",
     "OR (Umowy.InnyMetalCzesciowa=:par_UmowyInnyMetalCzesciowa_UmowyInnyMetal)",
     ":par_UmowyInnyMetalCzesciowa_UmowyInnyMetal"},
    {&TFiltr::UmowyTelefon, TRodzajPrzedmiotu::Telefon, ":par_RodzajPrzedmiotu_Telefon",
     "OR (Umowy.TelefonCzesciowa=:par_UmowyTelefonCzesciowa_UmowyTelefon)",
     ":par_UmowyTelefonCzesciowa_UmowyTelefon"},
    {&TFiltr::UmowyLaptop, TRodzajPrzedmiotu::Laptop, ":par_RodzajPrzedmiotu_Laptop",
     "OR (Umowy.LaptopCzesciowa=:par_UmowyLaptopCzesciowa_UmowyLaptop)",
     ":par_UmowyLaptopCzesciowa_UmowyLaptop"},
    {&TFiltr::UmowyRTV, TRodzajPrzedmiotu::RTV, ":par_RodzajPrzedmiotu_RTV",
     "OR (Umowy.RTVCzesciowa=:par_UmowyRTVCzesciowa_UmowyRTV)", ":par_UmowyRTVCzesciowa_UmowyRTV"},
    {&TFiltr::UmowyAGD, TRodzajPrzedmiotu::AGD, ":par_RodzajPrzedmiotu_AGD",
     "OR (Umowy.AGDCzesciowa=:par_UmowyAGDCzesciowa_UmowyAGD)", ":par_UmowyAGDCzesciowa_UmowyAGD"},
    {&TFiltr::UmowyNarzedzia, TRodzajPrzedmiotu::Narzedzia, ":par_RodzajPrzedmiotu_Narzedzia",
     "OR (Umowy.NarzedziaCzesciowa=:par_UmowyNarzedziaCzesciowa_UmowyNarzedzia)",
     ":par_UmowyNarzedziaCzesciowa_UmowyNarzedzia"},
    {&TFiltr::UmowyInne, TRodzajPrzedmiotu::Inne, ":par_RodzajPrzedmiotu_Inne",
     "OR (Umowy.InneCzesciowa=:par_UmowyInneCzesciowa_UmowyInne)", ":par_UmowyInneCzesciowa_UmowyInne"},
}};

// Texts (rows 1 to 11).
void DodajTeksty(TBudowa& b, const TFiltr& f) {
    TWarunekSql& w = b.w;
    // The field's typed length, not its text, decides: a length of 0 or less adds no criterion.
    const auto przedrostek = [&](std::int32_t dlugosc, const char* kolumna, const char* nazwa,
                                 const std::string& klucz) {
        if (dlugosc > 0) {
            b.Kryterium();
            w.Dodaj(WarunekPrzedrostka(w, kolumna, nazwa, klucz));
        }
    };
    // Same as the prefix test, but the sort key of the text may match anywhere in the column.
    const auto podciag = [&](std::int32_t dlugosc, const char* kolumna, const char* nazwa,
                             std::string_view tekst) {
        if (dlugosc > 0) {
            b.Kryterium();
            w.Dodaj(WarunekPodciagu(w, kolumna, nazwa, KluczSortowania(tekst)));
        }
    };
    // These columns are compared with KluczSortowania of the typed text, not with the text itself.
    przedrostek(f.NazwiskoDlugosc, "Umowy.Nazwisko00", "Nazwisko00", KluczSortowania(f.Nazwisko));
    przedrostek(f.ImieDlugosc, "Umowy.Imie00", "Imie00", KluczSortowania(f.Imie));
    przedrostek(f.UlicaDlugosc, "Umowy.Ulica00", "Ulica00", KluczSortowania(f.Ulica));
    przedrostek(f.MiastoDlugosc, "Umowy.Miasto00", "Miasto00", KluczSortowania(f.Miasto));
    if (f.NrDowoduDlugosc > 0) {
        // A positive NrDowodu2 is matched exactly on its own column. Otherwise the typed number,
        // after BezZnakow with a space and KluczSortowania, must be a prefix of NrDowodu00.
        if (f.NrDowodu2 > 0) {
            b.Kryterium();
            w.Dodaj(WarunekRownosci(w, "Umowy.NrDowodu2", "NrDowodu2", f.NrDowodu2));
        } else {
            przedrostek(f.NrDowoduDlugosc, "Umowy.NrDowodu00", "NrDowodu00",
                        KluczSortowania(BezZnakow(f.NrDowodu, " ")));
        }
    }
    if (f.PESELDlugosc > 0) {
        b.Kryterium();
        // Unlike the other prefixes, the PESEL prefix uses the typed text as it stands, with no
        // sort key.
        w.Dodaj(f.PESEL2 > 0 ? WarunekRownosci(w, "Umowy.PESEL2", "PESEL2", f.PESEL2)
                             : WarunekPrzedrostkaTekstu(w, "Umowy.PESEL", "PESEL", f.PESEL));
    }
    if (f.NIPDlugosc > 0) {
        if (f.NIP2 > 0) {
            b.Kryterium();
            w.Dodaj(WarunekRownosci(w, "Umowy.NIP2", "NIP2", f.NIP2));
        } else {
            // As for the ID number, but BezZnakow is given "-" instead of a space.
            przedrostek(f.NIPDlugosc, "Umowy.NIP00", "NIP00", KluczSortowania(BezZnakow(f.NIP, "-")));
        }
    }
    podciag(f.InnyDokumentDlugosc, "Umowy.InnyDokument00", "InnyDokument00", f.InnyDokument);
    podciag(f.PrzedmiotDlugosc, "Umowy.Opis00", "Opis00", f.Przedmiot);
    // The tick alone asks for Komentarz=1. A typed comment text adds a substring test joined by
    // AND inside the same criterion, and without the tick that text is ignored.
    if (f.Komentarz) {
        b.Kryterium();
        w.Dodaj(WarunekRownosci(w, "Umowy.Komentarz", "Komentarz", std::int64_t{1}));
        if (f.KomentarzOpisDlugosc > 0) {
            w.Dodaj("AND");
            w.Dodaj(WarunekPodciagu(w, "Umowy.KomentarzOpis00", "KomentarzOpis00",
                                    KluczSortowania(Przytnij(f.KomentarzOpis))));
        }
    }
    podciag(f.UpowaznionyDlugosc, "Umowy.Upowazniony00", "Upowazniony00", f.Upowazniony);
}

// Grant and end days (rows 12 and 13).
void DodajDni(TBudowa& b, const TFiltr& f) {
    TWarunekSql& w = b.w;
    const std::int32_t od = f.DataUdzieleniaOd, do_ = f.DataUdzieleniaDo;
    // Grant days: equal bounds give one equality, and a start before the end gives a range. A
    // negative bound, or a start after the end such as 10 to 5, adds nothing.
    if (od >= 0 && do_ >= 0 && od == do_) {
        b.Kryterium();
        w.Dodaj("(Umowy.DataUdzielenia=:par_DataUdzielenia)");
        w.Ustaw(":par_DataUdzielenia", std::int64_t{od});
    } else if (od >= 0 && do_ >= 0 && od < do_) {
        b.Kryterium();
        w.Dodaj("(Umowy.DataUdzielenia>=:par_DataUdzieleniaOD)");
        w.Dodaj("AND (Umowy.DataUdzielenia<=:par_DataUdzieleniaDO)");
        w.Ustaw(":par_DataUdzieleniaOD", std::int64_t{od});
        w.Ustaw(":par_DataUdzieleniaDO", std::int64_t{do_});
    }

    const std::int32_t zOd = f.DataZwrotuOd, zDo = f.DataZwrotuDo;
    // Either return bound negative: no return-day criterion at all.
    if (zOd < 0 || zDo < 0) {
        return;
    }
    // An open contract by its current term (the return day until it is
    // deferred), a closed one by its closing day.
    b.Kryterium();
    // The -1 bound below marks "no closing day" and "no deferral". With bounds 200 to 200, a match
    // is an open undeferred contract due on 200, an open one deferred to 200, or one closed on
    // 200.
    if (zOd == zDo) {
        b.Linie({"(", "((Umowy.DataZamkniecia=:par_DataZamkniecia_1)",
                 "AND (((Umowy.DataOdroczenia=:par_DataOdroczenia_1)",
                 "AND (Umowy.DataZwrotu=:par_DataZwrotu))",
                 "OR ((Umowy.DataOdroczenia>:par_DataOdroczenia_2)",
                 "AND (Umowy.DataOdroczenia=:par_DataOdroczenia))))", "OR", "(",
                 "(Umowy.DataZamkniecia>:par_DataZamkniecia_2)",
                 "AND (Umowy.DataZamkniecia=:par_DataZamkniecia)", ")", ")"});
        b.Parametry({{":par_DataZwrotu", zOd}, {":par_DataOdroczenia", zOd}, {":par_DataZamkniecia", zOd}});
    } else {
        // Unlike the grant days, a start after the end is not skipped here; the range then matches
        // no contract.
        b.Linie({"(", "((Umowy.DataZamkniecia=:par_DataZamkniecia_1)",
                 "AND (((Umowy.DataOdroczenia=:par_DataOdroczenia_1)",
                 "AND (Umowy.DataZwrotu>=:par_DataZwrotuOD)", "AND (Umowy.DataZwrotu<=:par_DataZwrotuDO))",
                 "OR ((Umowy.DataOdroczenia>:par_DataOdroczenia_2)",
                 "AND (Umowy.DataOdroczenia>=:par_DataOdroczeniaOD)",
                 "AND (Umowy.DataOdroczenia<=:par_DataOdroczeniaDO))))", "OR", "(",
                 "(Umowy.DataZamkniecia>:par_DataZamkniecia_2)",
                 "AND (Umowy.DataZamkniecia>=:par_DataZamknieciaOD)",
                 "AND (Umowy.DataZamkniecia<=:par_DataZamknieciaDO)", ")", ")"});
        b.Parametry({{":par_DataZwrotuOD", zOd},
                     {":par_DataOdroczeniaOD", zOd},
                     {":par_DataZamknieciaOD", zOd},
                     {":par_DataZwrotuDO", zDo},
                     {":par_DataOdroczeniaDO", zDo},
                     {":par_DataZamknieciaDO", zDo}});
    }
    // Both shapes use these -1 markers, so they are bound once, after either branch; the overdue
    // check binds the two deferral names to the same -1.
    b.Parametry({{":par_DataZamkniecia_1", -1},
                 {":par_DataOdroczenia_1", -1},
                 {":par_DataOdroczenia_2", -1},
                 {":par_DataZamkniecia_2", -1}});
}

// The overdue check (row 14): an open contract whose current term, with its
// grace days unless they are left out, is before the day. Partial sales,
// display and auction are left out unless their own state is asked for.
void DodajPrzeterminowane(TBudowa& b, const TFiltr& f) {
    // A negative day turns the check off; 0 and above turn it on.
    if (f.Przeterminowane < 0) {
        return;
    }
    TWarunekSql& w = b.w;
    // Opening the group here makes overdue contracts an alternative to any ticked state, so they
    // widen the result rather than narrow it.
    b.Alternatywa();
    w.Dodaj("((Umowy.Status=:par_StatusUmowy_Otwarta_Przeterminowane)");
    b.Parametry({{":par_StatusUmowy_Otwarta_Przeterminowane", kOtwarta}});
    if (!f.SprzedazCzesciowa) {
        w.Dodaj("AND (Umowy.SprzedazCzesciowa=:par_SprzedazCzesciowa_Przeterminowane)");
        b.Parametry({{":par_SprzedazCzesciowa_Przeterminowane", 0}});
    }
    if (!f.UmowyWystawa) {
        w.Dodaj("AND (Umowy.Wystawa=:par_Wystawa_Przeterminowane)");
        b.Parametry({{":par_Wystawa_Przeterminowane", 0}});
    }
    if (!f.UmowyAukcja) {
        w.Dodaj("AND (Umowy.Aukcja=:par_Aukcja_Przeterminowane)");
        b.Parametry({{":par_Aukcja_Przeterminowane", 0}});
    }
    // The test is strict: with day 100, a term ending on 100 is not overdue. An undeferred
    // contract due on 95 with 7 extra days gives 102, not below 100, so it is not overdue; with
    // BezDodatkowychDni, 95 < 100 makes it overdue.
    w.Dodaj("AND (((Umowy.DataOdroczenia=:par_DataOdroczenia_1)");
    w.Dodaj(
        f.BezDodatkowychDni
            ? "AND (Umowy.DataZwrotu<:par_DataZwrotu_Przeterminowane))"
            : "AND (Umowy.DataZwrotu+Umowy.DodatkoweDniDoPrzeterminowania<:par_DataZwrotu_Przeterminowane))");
    w.Dodaj("OR ((Umowy.DataOdroczenia>:par_DataOdroczenia_2)");
    // This line brings the parentheses opened since the status test back to zero, closing the
    // whole alternative.
    w.Dodaj(f.BezDodatkowychDni ? "AND (Umowy.DataOdroczenia<:par_DataOdroczenia_Przeterminowane))))"
                                : "AND (Umowy.DataOdroczenia+Umowy.DodatkoweDniDoPrzeterminowania<:par_"
                                  "DataOdroczenia_Przeterminowane))))");
    b.Parametry({{":par_DataOdroczenia_1", -1},
                 {":par_DataOdroczenia_2", -1},
                 {":par_DataZwrotu_Przeterminowane", f.Przeterminowane},
                 {":par_DataOdroczenia_Przeterminowane", f.Przeterminowane}});
}

// The states (rows 15 to 39), alternatives of the group begun by the overdue
// check.
void DodajStany(TBudowa& b, const TFiltr& f) {
    // Each direct state is one alternative: OR after the first, and the group is opened by
    // whichever alternative comes first.
    const auto stan = [&b](TLinie linie, TParametry parametry) {
        b.Alternatywa();
        b.Linie(linie);
        b.Parametry(parametry);
    };
    if (f.UmowyOtwarte) {
        stan({"(Umowy.Status=:par_UmowyStatus_UmowyOtwarte)"}, {{":par_UmowyStatus_UmowyOtwarte", kOtwarta}});
    }
    if (f.UmowyZamkniete) {
        stan({"(Umowy.Status=:par_UmowyStatus_UmowyZamknie)"},
             {{":par_UmowyStatus_UmowyZamknie", kZamknieta}});
    }
    // Each whole-contract state matches either the contract's own flag or the flag for an item of
    // its partial sale.
    for (const auto& s : kStanyCalejUmowy) {
        if (f.*s.Flaga) {
            b.Stan(s);
        }
    }
    // Computed before anything is written, so that the generic partial-sale line can be left out.
    bool stanCzesciowy = false;
    for (const auto& s : kStanySprzedazyCzesciowej) {
        stanCzesciowy = stanCzesciowy || f.*s.Flaga;
    }
    // With any state of its items ticked, the partial sale adds nothing of
    // its own: the states say which partial sales are meant.
    if (f.SprzedazCzesciowa && !stanCzesciowy) {
        stan({"(Umowy.SprzedazCzesciowa=:par_UmowySprzedazCzesciowa_UmowySprzedazCzesciowa)"},
             {{":par_UmowySprzedazCzesciowa_UmowySprzedazCzesciowa", 1}});
    }
    // Item states come after the generic line, in table order, each as its own alternative.
    for (const auto& s : kStanySprzedazyCzesciowej) {
        if (f.*s.Flaga) {
            b.Stan(s);
        }
    }
    // Closes the group whether the overdue check or a state opened it; if neither did, nothing is
    // written.
    b.ZamknijGrupe();
}

// Contract types and item kinds (rows 40 and 41).
void DodajTypyIRodzaje(TBudowa& b, const TFiltr& f) {
    TWarunekSql& w = b.w;
    // One IN list for the contract types; the comma goes in only when both are ticked.
    if (f.UmowyKupnoOdkup || f.UmowyPrzechowanie) {
        b.Kryterium();
        w.Dodaj("(Umowy.TypUmowy IN (");
        if (f.UmowyKupnoOdkup) {
            w.Dodaj(":par_UmowyTypUmowy_UmowyKupnoOdkup");
            b.Parametry({{":par_UmowyTypUmowy_UmowyKupnoOdkup", TypUmowyDoBazy(TTypUmowy::KupnoOdkup)}});
        }
        if (f.UmowyKupnoOdkup && f.UmowyPrzechowanie) {
            w.Dodaj(",");
        }
        if (f.UmowyPrzechowanie) {
            w.Dodaj(":par_UmowyTypUmowy_UmowyPrzechowanie");
            b.Parametry({{":par_UmowyTypUmowy_UmowyPrzechowanie", TypUmowyDoBazy(TTypUmowy::Przechowanie)}});
        }
        w.Dodaj("))");
    }

    bool jestRodzaj = false;
    for (const auto& r : kRodzaje) {
        jestRodzaj = jestRodzaj || f.*r.Flaga;
    }
    // With no kind ticked nothing is added, which also keeps an empty IN list out of the query.
    if (!jestRodzaj) {
        return;
    }
    // The contract's own kind, or a partial-sale item of the kind.
    b.Kryterium();
    // Opens three parentheses, and the IN list's "))" closes two, so the OR lines sit inside the
    // criterion's own parenthesis. For gold and RTV: ((Umowy.RodzajPrzedmiotu IN ( gold , RTV ))
    // OR (gold partial) OR (RTV partial) ).
    w.Dodaj("((Umowy.RodzajPrzedmiotu IN (");
    // The comma goes before each ticked kind but the first.
    bool pierwszy = true;
    for (const auto& r : kRodzaje) {
        if (f.*r.Flaga) {
            if (!pierwszy) {
                w.Dodaj(",");
            }
            pierwszy = false;
            w.Dodaj(r.ParametrIN);
            w.Ustaw(r.ParametrIN, std::int64_t{RodzajPrzedmiotuDoBazy(r.Rodzaj)});
        }
    }
    w.Dodaj("))");
    for (const auto& r : kRodzaje) {
        if (f.*r.Flaga) {
            w.Dodaj(r.LiniaOR);
            w.Ustaw(r.ParametrOR, std::int64_t{1});
        }
    }
    w.Dodaj(")");
}

} // namespace

// An inactive filter returns an empty condition, with not even WHERE.
TWarunekSql WarunekSzukaniaUmow(const TFiltr& filtr) {
    TBudowa b;
    if (!filtr.Aktywny) {
        return std::move(b.w);
    }
    // The order matters: the overdue check opens the group that DodajStany continues and closes,
    // types and kinds must follow it to be joined by AND outside the group, and Zamknij must come
    // last.
    DodajTeksty(b, filtr);
    DodajDni(b, filtr);
    DodajPrzeterminowane(b, filtr);
    DodajStany(b, filtr);
    DodajTypyIRodzaje(b, filtr);
    b.Zamknij();
    // A member of a local is not moved implicitly on return, so std::move avoids a copy.
    return std::move(b.w);
}

} // namespace kredana
