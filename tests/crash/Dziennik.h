#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The journal the crash driver keeps beside the database: before each write
// a line naming the rows it may touch ("P <n> <name> U:<id> Z:<id> ..."),
// after its commit a line with what now stands ("K <n> U+:<id>:<amount>
// U-:<id> Z+:<id>:<contract>:<value> Z-:<id>"). A write begun but never
// confirmed was cut by the kill: the rows it named may hold either state.
// A sale or a return names its contract "S:<id>" too and confirms
// "S=:<id>:<state>", the contract's sale state as StanSprzedazy reads it.
namespace kredana {
class TPolaczenie;
}

namespace kredana::awarie {

// Appends one line and waits for it to reach the disk.
class TDziennik {
public:
    explicit TDziennik(const std::filesystem::path& plik);
    ~TDziennik();
    TDziennik(const TDziennik&) = delete;
    TDziennik& operator=(const TDziennik&) = delete;
    void Dopisz(const std::string& linia);

private:
    int fd_ = -1;
};

// A contract or an event as the journal last left it.
struct TOczekiwanie {
    bool Jest = false;
    bool Nieznane = false; // named by a write the kill cut
    std::int64_t Umowa = 0;
    std::int64_t Wartosc = 0;
};

// What the confirmed writes of a journal leave, in their order.
struct TModel {
    bool Start = false;
    std::map<std::int64_t, TOczekiwanie> Umowy;
    std::map<std::int64_t, TOczekiwanie> Zdarzenia;
    // The sale state of a contract as its last confirmed sale left it; a
    // later write naming the contract drops it.
    std::map<std::int64_t, std::string> StanySprzedazy;
    // Every contract a write named, cut or confirmed.
    std::set<std::int64_t> UmowyNazwane;
    int Potwierdzone = 0;           // writes confirmed
    std::string Przerwana;          // the write begun but not confirmed, if any
    std::vector<std::string> Bledy; // lines that do not read
};
TModel CzytajDziennik(const std::filesystem::path& plik);

// A contract's status and sale flag, its open stock-out periods and its
// items, as one word without spaces or colons.
std::string StanSprzedazy(TPolaczenie& p, std::int64_t umowa);

// Every contract a write named is whole in its sales: sold whole and closed
// with its open period, each item of a final status with its event and
// open period, an open item with none; and each confirmed sale state is
// still there. The first failure in words.
std::optional<std::string> SprawdzSprzedaze(TPolaczenie& p, const TModel& m);

} // namespace kredana::awarie
