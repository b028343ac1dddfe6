#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A contract's stored state as its history gives it: the replay of its events
// and partial-sale items, without a database.

namespace kredana {

struct TUmowa;

// One row of the contract's events, in the order the event view gives them.
struct TZdarzenieStanu {
    std::int64_t ID_Faktury = 0;
    int Data = 0;
    int DataOdroczenia = 0;
    int RodzajZdarzenia = 0; // the stored code
    TKwota Wartosc = 0;
    TKwota KwotaPobrana = 0;
    TKwota Rabat = 0;
};

// One item of a partial sale.
struct TPrzedmiotStanu {
    int RodzajPrzedmiotu = 0; // the stored code
    TKwota KwotaNabycia = 0;
    TKwota KwotaSprzedazy = 0;
    int Status = 0; // the stored TStatusPrzedmiotu code
    int DataSprzedazy = -1;
};

// The state flags of a contract row (each 0 or 1 in the table).
struct TFlagiUmowy {
    bool Odbior = false;
    bool SprzedazVATMarza = false;
    bool SprzedazVATMarzaCzesciowa = false;
    bool SprzedazCzesciowa = false;
    bool SejfCzesciowa = false;
    bool Wystawa = false;
    bool WystawaCzesciowa = false;
    bool Aukcja = false;
    bool AukcjaCzesciowa = false;
    bool OznaczonyJakoSprzedanyCzesciowa = false;
    bool ZlomCzesciowa = false;
    bool InnyOtwartyCzesciowa = false;
    bool Konfiskata = false;
    bool KonfiskataCzesciowa = false;
    bool PrzewlaszczenieZamkniete = false;
    bool PrzewlaszczenieZamknieteCzesciowa = false;
    bool Strata = false;
    bool StrataCzesciowa = false;
    bool Zwroty = false;
    bool ZwrotyCzesciowa = false;
    bool Faktura = false;
    bool FakturaCzesciowa = false;
    bool ZlotoCzesciowa = false;
    bool SrebroCzesciowa = false;
    bool InnyMetalCzesciowa = false;
    bool TelefonCzesciowa = false;
    bool LaptopCzesciowa = false;
    bool RTVCzesciowa = false;
    bool AGDCzesciowa = false;
    bool NarzedziaCzesciowa = false;
    bool InneCzesciowa = false;
};

// A flag's column name with its member, in the order the columns are written.
struct TKolumnaFlagi {
    std::string_view Nazwa;
    bool TFlagiUmowy::*Pole;
};
const std::vector<TKolumnaFlagi>& KolumnyFlagUmowy();

// The recomputed values of a contract row.
struct TStanUmowy {
    TStatusUmowy Status = TStatusUmowy::Otwarta;
    int Termin = 0; // the current return day
    int DataOdroczenia = -1;
    int DataZamkniecia = -1;
    int DataKoszty = -1;
    bool ZdarzenieTerminu = false; // an extension or deferral was seen
    bool Uwaga = false;
    TFlagiUmowy Flagi;
    TKwota SumaNabycia = 0;
};

// Replays the events, then the items, then carries the display and auction
// marks over; umowa is the contract row as stored before.
TStanUmowy PrzeliczStanUmowy(const TUmowa& umowa, const std::vector<TZdarzenieStanu>& zdarzenia,
                             const std::vector<TPrzedmiotStanu>& przedmioty, bool UsunWystaweAukcje);

} // namespace kredana
