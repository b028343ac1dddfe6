/*
 * Turns the search window's criteria into a TFiltr. kFlagiFiltru ties each check box's name and
 * caption to a filter member, in the same order as k.Flagi. FiltrZKryteriow checks the two date
 * ranges first and returns on the first error, leaving the filter empty and inactive.
 * KomunikatZakresu and DataBleduZakresu give that error's message and the date field it concerns.
 * Each criterion that is used sets Aktywny.
 */
#include "reports/FiltrZKryteriow.h"

#include "core/Teksty.h"

#include <cstdint>

namespace kredana {

// Entry i sets the member for k.Flagi[i], so this order must match the window's flag order. The
// last value is true on the entries of the partial-sale group.
const std::array<TFlagaFiltru, kIloscFlagFiltru> kFlagiFiltru{{
    {&TFiltr::UmowyOtwarte, "CheckBoxUmowyOtwarte", "Otwarte", false},
    {&TFiltr::UmowyZamkniete, "CheckBoxUmowyZamkniete", "Zamknięte", false},
    {&TFiltr::UmowyWystawa, "CheckBoxUmowyWystawa", "Wystawa", false},
    {&TFiltr::UmowyAukcja, "CheckBoxUmowyAukcja", "Aukcja", false},
    {&TFiltr::UmowySprzedazVATMarza, "CheckBoxUmowySprzedazVATMarza", "Sprzedaż VAT-Marża", false},
    {&TFiltr::UmowyKonfiskata, "CheckBoxUmowyKonfiskata", "Konfiskata", false},
    {&TFiltr::UmowyStrata, "CheckBoxUmowyStrata", "Strata", false},
    {&TFiltr::UmowyPrzewlaszczenieZamknieta, "CheckBoxUmowyPrzewlaszczenieZamknieta", "Przewłaszczenie",
     false},
    {&TFiltr::UmowyZwroty, "CheckBoxUmowyZwroty", "Zwroty", false},
    {&TFiltr::UmowyFaktury, "CheckBoxUmowyFaktury", "Faktury", false},
    {&TFiltr::UmowyKupnoOdkup, "CheckBoxUmowyKupnoOdkup", "Kupno-Odkup", false},
    {&TFiltr::UmowyPrzechowanie, "CheckBoxUmowyPrzechowanie", "Przechowanie", false},
    {&TFiltr::UmowyZloto, "CheckBoxUmowyZloto", "Złoto", false},
    {&TFiltr::UmowySrebro, "CheckBoxUmowySrebro", "Srebro", false},
    {&TFiltr::UmowyInnyMetal, "CheckBoxUmowyInnyMetal", "Inny metal", false},
    {&TFiltr::UmowyTelefon, "CheckBoxUmowyTelefon", "Telefon", false},
    {&TFiltr::UmowyLaptop, "CheckBoxUmowyLaptop", "Laptop", false},
    {&TFiltr::UmowyRTV, "CheckBoxUmowyRTV", "RTV", false},
    {&TFiltr::UmowyAGD, "CheckBoxUmowyAGD", "AGD", false},
    {&TFiltr::UmowyNarzedzia, "CheckBoxUmowyNarzedzia", "Narzędzia", false},
    {&TFiltr::UmowyInne, "CheckBoxUmowyInne", "Inne", false},
    {&TFiltr::SprzedazCzesciowa, "CheckBoxSprzedazCzesciowa", "Sprzedaż częściowa", false},
    {&TFiltr::SprzedazCzesciowaOtwarte, "CheckBoxSprzedazCzesciowaOtwarte", "Otwarte", true},
    {&TFiltr::SprzedazCzesciowaSejf, "CheckBoxSprzedazCzesciowaSejf", "Sejf", true},
    {&TFiltr::SprzedazCzesciowaWystawa, "CheckBoxSprzedazCzesciowaWystawa", "Wystawa", true},
    {&TFiltr::SprzedazCzesciowaAukcja, "CheckBoxSprzedazCzesciowaAukcja", "Aukcja", true},
    {&TFiltr::SprzedazCzesciowaOznaczonyJakoSprzedany, "CheckBoxSprzedazCzesciowaOznaczonyJakoSprzedany",
     "Oznacz. jako sprz.", true},
    {&TFiltr::SprzedazCzesciowaZlom, "CheckBoxSprzedazCzesciowaZlom", "Złom", true},
    {&TFiltr::SprzedazCzesciowaInnyOtwarty, "CheckBoxSprzedazCzesciowaInnyOtwarty", "Inny otwarty", true},
    {&TFiltr::SprzedazCzesciowaZwroty, "CheckBoxSprzedazCzesciowaZwroty", "Zwroty", true},
    {&TFiltr::SprzedazCzesciowaZamkniete, "CheckBoxSprzedazCzesciowaZamkniete", "Zamknięte", true},
    {&TFiltr::SprzedazCzesciowaSprzedazVATMarza, "CheckBoxSprzedazCzesciowaSprzedazVATMarza",
     "Sprzedaż VAT-Marża", true},
    {&TFiltr::SprzedazCzesciowaKonfiskata, "CheckBoxSprzedazCzesciowaKonfiskata", "Konfiskata", true},
    {&TFiltr::SprzedazCzesciowaStrata, "CheckBoxSprzedazCzesciowaStrata", "Strata", true},
    {&TFiltr::SprzedazCzesciowaPrzewlaszczenieZamknieta, "CheckBoxSprzedazCzesciowaPrzewlaszczenieZamknieta",
     "Przewłaszczenie", true},
    {&TFiltr::SprzedazCzesciowaFaktury, "CheckBoxSprzedazCzesciowaFaktury", "Faktury", true},
}};

// Brak, having no error, gives an empty text.
const char* KomunikatZakresu(TBladZakresu blad) {
    switch (blad) {
    case TBladZakresu::UdzielenieDoPoDzisiaj:
        return "Data udzielenia do nie może być późniejsza od daty dzisiejszej.";
    case TBladZakresu::UdzielenieOdPoDo:
        return "Data udzielenia od nie może być późniejsza od daty udzielenia do.";
    case TBladZakresu::UdzielenieOdPoZwrotuDo:
        return "Data udzielenia od nie może być późniejsza od daty zwrotu do.";
    case TBladZakresu::ZwrotOdPoDo:
        return "Data zwrotu od nie może być późniejsza od daty zwrotu do.";
    case TBladZakresu::Brak:
        break;
    }
    return "";
}

// UdzielenieOdPoDo, UdzielenieOdPoZwrotuDo and Brak all fall to UdzielenieOd.
TDataZakresu DataBleduZakresu(TBladZakresu blad) {
    switch (blad) {
    case TBladZakresu::UdzielenieDoPoDzisiaj:
        return TDataZakresu::UdzielenieDo;
    case TBladZakresu::ZwrotOdPoDo:
        return TDataZakresu::ZwrotOd;
    default:
        return TDataZakresu::UdzielenieOd;
    }
}

namespace {

// A text criterion: stored trimmed, with its length, when anything is left.
bool Tekst(const std::string& wpisany, std::string& tekst, std::int32_t& dlugosc) {
    // Text that is blank after trimming counts as unused and leaves the field and its length at
    // their cleared values.
    const std::string_view t = Przytnij(wpisany);
    if (t.empty()) {
        return false;
    }
    tekst = std::string(t);
    // The length counts characters through IloscZnakow, not bytes, so a multi-byte letter counts
    // once.
    dlugosc = static_cast<std::int32_t>(IloscZnakow(t));
    return true;
}

// A document's numeric key, kept only when the text is of the document's form.
void Klucz(bool (*zTekstu)(std::string_view, std::int64_t&), const std::string& tekst, std::int64_t& klucz) {
    std::int64_t k = 0;
    // A parse failure or a key of 0 or less leaves the key at 0, so the document is matched by its
    // text.
    if (zTekstu(tekst, k) && k > 0) {
        klucz = k;
    }
}

void Zakres(int od, int doDnia, std::int32_t& filtrOd, std::int32_t& filtrDo, bool& aktywny) {
    // Only a complete, ordered range is applied; a range left unticked arrives as -1 and leaves
    // the filter's days at -1.
    if (od >= 0 && doDnia >= 0 && doDnia >= od) {
        filtrOd = od;
        filtrDo = doDnia;
        aktywny = true;
    }
}

} // namespace

TBladZakresu FiltrZKryteriow(const TKryteriaUmow& k, int dzisiaj, TFiltr& f) {
    // Cleared first, so every error return leaves an empty, inactive filter.
    WyczyscFiltr(f);
    int udzielenieOd = -1;
    int udzielenieDo = -1;
    if (k.DataUdzielenia.Zaznaczony) {
        // With today 100: 90..95 is accepted; 90..101 gives UdzielenieDoPoDzisiaj; 96..95 gives
        // UdzielenieOdPoDo; 102..101 fails both tests and gives UdzielenieDoPoDzisiaj, since that
        // test comes first.
        if (k.DataUdzielenia.Do >= k.DataUdzielenia.Od && k.DataUdzielenia.Do <= dzisiaj) {
            udzielenieOd = k.DataUdzielenia.Od;
            udzielenieDo = k.DataUdzielenia.Do;
        } else if (k.DataUdzielenia.Do > dzisiaj) {
            return TBladZakresu::UdzielenieDoPoDzisiaj;
        } else {
            return TBladZakresu::UdzielenieOdPoDo;
        }
    }
    int zwrotOd = -1;
    int zwrotDo = -1;
    if (k.DataZwrotu.Zaznaczony) {
        // The return range has to end no earlier than the start of the grant range and is not
        // checked against today. With grant 90..95 and return 80..85, the result is
        // UdzielenieOdPoZwrotuDo even when the return range is also reversed.
        const bool poUdzieleniu = udzielenieOd < 0 || k.DataZwrotu.Do >= udzielenieOd;
        if (k.DataZwrotu.Do >= k.DataZwrotu.Od && poUdzieleniu) {
            zwrotOd = k.DataZwrotu.Od;
            zwrotDo = k.DataZwrotu.Do;
        } else if (!poUdzieleniu) {
            return TBladZakresu::UdzielenieOdPoZwrotuDo;
        } else {
            return TBladZakresu::ZwrotOdPoDo;
        }
    }

    // a collects whether any criterion is used; it becomes Aktywny at the end.
    bool a = false;
    a |= Tekst(k.Nazwisko, f.Nazwisko, f.NazwiskoDlugosc);
    a |= Tekst(k.Imie, f.Imie, f.ImieDlugosc);
    a |= Tekst(k.Ulica, f.Ulica, f.UlicaDlugosc);
    a |= Tekst(k.Miasto, f.Miasto, f.MiastoDlugosc);
    // For document numbers the text is stored, and the numeric key is added only when the text
    // parses.
    if (Tekst(k.NrDowodu, f.NrDowodu, f.NrDowoduDlugosc)) {
        a = true;
        Klucz(NrDowoduZTekstu, f.NrDowodu, f.NrDowodu2);
    }
    if (Tekst(k.PESEL, f.PESEL, f.PESELDlugosc)) {
        a = true;
        Klucz(PESELZTekstu, f.PESEL, f.PESEL2);
    }
    if (Tekst(k.NIP, f.NIP, f.NIPDlugosc)) {
        a = true;
        Klucz(NIPZTekstu, f.NIP, f.NIP2);
    }
    a |= Tekst(k.InnyDokument, f.InnyDokument, f.InnyDokumentDlugosc);
    a |= Tekst(k.Przedmiot, f.Przedmiot, f.PrzedmiotDlugosc);
    if (k.Komentarz) {
        a = true;
        f.Komentarz = true;
        // A ticked comment criterion activates the filter even when its description is blank.
        Tekst(k.KomentarzOpis, f.KomentarzOpis, f.KomentarzOpisDlugosc);
    }
    a |= Tekst(k.Upowazniony, f.Upowazniony, f.UpowaznionyDlugosc);
    // Both ranges were already validated above, so Zakres only copies them and marks the filter
    // active.
    Zakres(udzielenieOd, udzielenieDo, f.DataUdzieleniaOd, f.DataUdzieleniaDo, a);
    Zakres(zwrotOd, zwrotDo, f.DataZwrotuOd, f.DataZwrotuDo, a);
    // The overdue check activates the filter whatever day it carries.
    if (k.Przeterminowane) {
        a = true;
        f.Przeterminowane = k.DzienPrzeterminowania;
        f.BezDodatkowychDni = k.BezDodatkowychDni;
    }
    for (std::size_t i = 0; i < kFlagiFiltru.size(); ++i) {
        if (k.Flagi[i]) {
            // The pointer to member from the table picks which TFiltr flag this entry sets.
            f.*kFlagiFiltru[i].Flaga = true;
            a = true;
        }
    }
    f.Aktywny = a;
    return TBladZakresu::Brak;
}

} // namespace kredana
