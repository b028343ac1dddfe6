#pragma once
#include <cstdint>
#include <string>

namespace kredana {

// The criteria of the contract search, handed by the search window to the
// contract list. Texts are stored trimmed; each text's length field holds its
// length in characters, 0 when the criterion is not used. Days are day
// numbers, -1 when not set.
struct TFiltr {
    // False: no condition at all, every contract is listed.
    bool Aktywny = false;

    std::string Nazwisko;
    std::int32_t NazwiskoDlugosc = 0;
    std::string Imie;
    std::int32_t ImieDlugosc = 0;
    std::string Ulica;
    std::int32_t UlicaDlugosc = 0;
    std::string Miasto;
    std::int32_t MiastoDlugosc = 0;
    std::string NrDowodu;
    std::int32_t NrDowoduDlugosc = 0;
    // Above 0 only when the typed number is of the document's form; then the
    // document is matched by this key instead of its text.
    std::int64_t NrDowodu2 = 0;
    std::string PESEL;
    std::int32_t PESELDlugosc = 0;
    std::int64_t PESEL2 = 0;
    std::string NIP;
    std::int32_t NIPDlugosc = 0;
    std::int64_t NIP2 = 0;
    std::string InnyDokument;
    std::int32_t InnyDokumentDlugosc = 0;
    std::string Przedmiot;
    std::int32_t PrzedmiotDlugosc = 0;
    bool Komentarz = false;
    std::string KomentarzOpis;
    std::int32_t KomentarzOpisDlugosc = 0;
    std::string Upowazniony;
    std::int32_t UpowaznionyDlugosc = 0;

    std::int32_t DataUdzieleniaOd = -1;
    std::int32_t DataUdzieleniaDo = -1;
    std::int32_t DataZwrotuOd = -1;
    std::int32_t DataZwrotuDo = -1;
    // The day of the overdue check.
    std::int32_t Przeterminowane = -1;
    // The overdue check compares the term itself, without the grace days.
    bool BezDodatkowychDni = false;

    // States: alternatives of one group together with the overdue check.
    bool UmowyOtwarte = false;
    bool UmowyZamkniete = false;
    bool UmowyWystawa = false;
    bool UmowyAukcja = false;
    bool UmowySprzedazVATMarza = false;
    bool UmowyKonfiskata = false;
    bool UmowyStrata = false;
    bool UmowyPrzewlaszczenieZamknieta = false;
    bool UmowyZwroty = false;
    bool UmowyFaktury = false;
    // Contract types: a list of allowed types.
    bool UmowyKupnoOdkup = false;
    bool UmowyPrzechowanie = false;
    // Item kinds: a list of allowed kinds.
    bool UmowyZloto = false;
    bool UmowySrebro = false;
    bool UmowyInnyMetal = false;
    bool UmowyTelefon = false;
    bool UmowyLaptop = false;
    bool UmowyRTV = false;
    bool UmowyAGD = false;
    bool UmowyNarzedzia = false;
    bool UmowyInne = false;
    // Partial sale and the states of its items, alternatives of the group.
    bool SprzedazCzesciowa = false;
    bool SprzedazCzesciowaOtwarte = false;
    bool SprzedazCzesciowaSejf = false;
    bool SprzedazCzesciowaWystawa = false;
    bool SprzedazCzesciowaAukcja = false;
    bool SprzedazCzesciowaOznaczonyJakoSprzedany = false;
    bool SprzedazCzesciowaZlom = false;
    bool SprzedazCzesciowaInnyOtwarty = false;
    bool SprzedazCzesciowaZwroty = false;
    bool SprzedazCzesciowaZamkniete = false;
    bool SprzedazCzesciowaSprzedazVATMarza = false;
    bool SprzedazCzesciowaKonfiskata = false;
    bool SprzedazCzesciowaStrata = false;
    bool SprzedazCzesciowaPrzewlaszczenieZamknieta = false;
    bool SprzedazCzesciowaFaktury = false;
};

// Every field back to its empty value.
inline void WyczyscFiltr(TFiltr& filtr) {
    filtr = TFiltr{};
}

} // namespace kredana
