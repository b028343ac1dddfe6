#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TZapytanie;
struct TDyrektywyPunktu;

// Colours of the status line as 0xRRGGBB. They are the stored Windows colour
// values ($BBGGRR) with the red and blue bytes swapped: $0080FF is orange
// 0xFF8000, $FF0000 is blue 0x0000FF, $0000FF is red 0xFF0000.
inline constexpr std::uint32_t kKolorCzarny = 0x000000;
inline constexpr std::uint32_t kKolorPomaranczowy = 0xFF8000;
inline constexpr std::uint32_t kKolorFuksja = 0xFF00FF;
inline constexpr std::uint32_t kKolorZielony = 0x008000;
inline constexpr std::uint32_t kKolorNiebieski = 0x0000FF;
inline constexpr std::uint32_t kKolorCzerwony = 0xFF0000;

// One contract with its stored values and ready display texts. Amounts,
// rates and masses are TKwota (x 1,000,000); days are day numbers (-1 none);
// date-times are the stored REAL form (day number plus the time of day as a
// fraction). A ...Siatka field starts as a copy of the field before it; the
// window cuts it to its grid column (UtnijDoSzerokosci).
struct TUmowa {
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Klienta = 0;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    std::string TypUmowyTekst;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    std::string RodzajPrzedmiotuTekst;
    std::int32_t Numer = 0;
    std::int32_t Rok = 0;
    std::string NumerRokTekst;
    std::string Nazwisko, NazwiskoSiatka;
    std::string NazwiskoImie;
    std::string Imie, ImieSiatka;
    std::string Ulica, UlicaSiatka;
    std::string Miasto, MiastoSiatka;
    std::string NrDowodu, NrDowoduSiatka;
    std::int64_t NrDowodu2 = 0;
    std::string PESEL, PESELSiatka;
    std::int64_t PESEL2 = 0;
    std::string NIP, NIPSiatka;
    std::int64_t NIP2 = 0;
    std::string InnyDokument, InnyDokumentSiatka;
    double DataCzasUdzielenia = 0;
    int DataUdzielenia = 0;
    std::string DataCzasUdzieleniaTekst;
    std::string DataUdzieleniaTekst;
    int DataZwrotu = 0;
    std::string DataZwrotuTekst;
    std::string DataZwrotuDniTekst;
    std::string DataZakonczeniaTekst;
    int DataKoszty = -1;
    std::string DataKosztyTekst;
    int DataOdroczenia = -1;
    int DataZamkniecia = -1;
    std::string TerminTekst;
    TKwota Kwota = 0;
    std::string KwotaTekst;
    std::string KwotaLiczbaTekst;
    TKwota KwotaDoZwrotu = 0;
    std::string KwotaDoZwrotuTekst;
    TKwota KwotaZwrotuReczna = -1;
    std::string KwotaZwrotuRecznaTekst;
    TKwota KwotaSprzedazyReczna = -1;
    std::string KwotaSprzedazyRecznaTekst;
    TKwota KwotaPCC = 0;
    std::string KwotaPCCTekst;
    std::string KwotaPCCLiczbaTekst;
    TKwota VATProcent = -3;
    std::string VATProcentTekst;
    TKwota MinimalnaOplata = 0;
    std::string MinimalnaOplataTekst;
    std::int32_t MinimalnaIloscDni = -1;
    TKwota OprocentowanieZa1Dzien = 0;
    std::string OprocentowanieZa1DzienTekst;
    TKwota OprocentowanieZa1DzienPoTerminie = -1;
    std::string OprocentowanieZa1DzienPoTerminieTekst;
    bool AutoZaawansowaneOprocentowanie = false;
    TKwota OplatyDoTerminu = 0;
    std::string OplatyDoTerminuTekst;
    TKwota OplataZa1Dzien = 0;
    std::string OplataZa1DzienTekst;
    TKwota OplataZa1DzienPoTerminie = -1;
    std::string OplataZa1DzienPoTerminieTekst;
    TKwota StalaOplataProcent = -1;
    TKwota StalaOplataKwota = -1;
    bool ZawszeDoliczajStaleOplaty = false;
    std::int32_t DodatkoweDniDoPrzeterminowania = 0;
    bool Zaokraglanie = false;
    bool Bez1Dnia = false;
    bool Przedluzenie2x = true;
    std::string Upowazniony, UpowaznionySiatka;
    std::string Telefon, TelefonSiatka;
    std::string Opis; // untrimmed, lines joined by "\r\n"
    std::string OpisLinia1, OpisLinia2, OpisLinia3, OpisLinia4;
    TStatusUmowy Status = TStatusUmowy::Nieznany;
    std::string StatusTekst, StatusTekstSiatka;
    std::uint32_t Kolor = kKolorCzarny; // 0xRRGGBB
    bool Komentarz = false;
    std::string KomentarzOpis;
    std::string RabatPoczatkowyOpis;      // untrimmed
    std::string PrzedmiotParagonFiskalny; // untrimmed
    bool Uwaga = false;
    std::int32_t ID_Kasjera = 0;
    std::string Kasjer, KasjerSiatka;
    TKwota Masa = -1;
    std::string MasaTekst;
    std::string MasaLiczbaTekst;
    bool DoliczPCC = false;
    bool Odbior = false;
    bool SprzedazVATMarza = false;
    bool SprzedazVATMarzaCzesciowa = false;
    bool SprzedazCzesciowa = false;
    bool Wystawa = false;
    bool WystawaCzesciowa = false;
    bool Aukcja = false;
    bool AukcjaCzesciowa = false;
    bool Konfiskata = false;
    bool KonfiskataCzesciowa = false;
    bool Strata = false;
    bool StrataCzesciowa = false;
    bool PrzewlaszczenieZamkniete = false;
    bool PrzewlaszczenieZamknieteCzesciowa = false;
};

// The empty state (the member initialisers above): identifiers, number,
// year, keys and days of grant and return 0, the other days -1, unknown
// enumerations, black, every text empty, Przedluzenie2x on.
void WyczyscUmowe(TUmowa& umowa);

// The current term: the deferral day when set, else the return day.
inline int TerminUmowy(const TUmowa& umowa) {
    return umowa.DataOdroczenia >= 0 ? umowa.DataOdroczenia : umowa.DataZwrotu;
}

// The status line of a contract. Flags as the record holds them; the grace
// days are taken but play no part in the text.
std::string StatusUmowyOpis(TStatusUmowy status, TTypUmowy typUmowy, int termin, int dzis,
                            int DodatkoweDniDoPrzeterminowania, bool Odbior, bool SprzedazVATMarza,
                            bool SprzedazCzesciowa, bool Wystawa, bool WystawaCzesciowa, bool Aukcja,
                            bool AukcjaCzesciowa, bool Konfiskata, bool KonfiskataCzesciowa, bool Strata,
                            bool StrataCzesciowa, bool PrzewlaszczenieZamkniete,
                            bool PrzewlaszczenieZamknieteCzesciowa);

// The colour of the status line, 0xRRGGBB.
std::uint32_t KolorUmowy(TStatusUmowy status, int termin, int dzis, int DodatkoweDniDoPrzeterminowania,
                         bool SprzedazCzesciowa, bool Wystawa, bool Aukcja);

// The number of days from grant to return, counting the grant day unless
// the contract is written without it.
int IloscDniUmowy(const TUmowa& u);

// The day fee and the implied daily rate of a contract written with a manual
// total: the fees F spread over its days (F itself when it has none), and the
// rate F / (amount x days) x 100 to five decimals, days taken as 1 when 0.
void OplataIOprocentowanieZKwotyRecznej(TKwota oplaty, TKwota kwota, int dni, TKwota& oplataZa1Dzien,
                                        TKwota& oprocentowanieZa1Dzien);

// Makes every derived value and display text of a record whose stored
// values are set: the texts, the PCC amount, the fees up to the term, the day
// fee (and the derived daily rate of a contract written with a manual total),
// the amount to return, the status line and its colour. pokazujGodzine is
// Stale.PokazujGodzine, dzis today's day number, dyrektywy the point's
// switches (WariantNumerZII adds " / II" to the number). Call it once, on the
// stored values: the derived rate replaces the stored -1.
void UzupelnijTekstyUmowy(TUmowa& umowa, bool pokazujGodzine, int dzis, const TDyrektywyPunktu& dyrektywy);

// Fills the record from the current row of the query, which holds the
// columns of the contract query (KolumnyUmowy); an empty record when the
// query stands on no row. Texts are trimmed and read only where set.
void WczytajUmoweZZapytania(const TZapytanie& zapytanie, TUmowa& umowa, bool pokazujGodzine, int dzis,
                            const TDyrektywyPunktu& dyrektywy);

// The column lines of the contract query, "ID_Umowy," ... the last without
// a comma; the telephone comes from the client row. Callers add "SELECT"
// before and "FROM Umowy" with their condition after.
const std::vector<std::string>& KolumnyUmowy();

// Adds the condition on one contract, "WHERE ( (ID_Umowy=:par_ID_Umowy) )",
// and binds it.
void WarunekUmowy(TZapytanie& q, std::int32_t ID_Umowy);

// Reads the contract ID_Umowy into umowa, its texts made as for
// WczytajUmoweZZapytania; false when there is no such row, its SQL then left
// in the query for the caller's log. The query is cleared before and after a
// row read.
bool OdczytajUmowe(TZapytanie& q, std::int32_t ID_Umowy, bool pokazujGodzine, int dzis,
                   const TDyrektywyPunktu& dyrektywy, TUmowa& umowa);

} // namespace kredana
