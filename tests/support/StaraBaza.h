#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3;

namespace testy {

// An earlier version's file as those versions wrote it: a settings table
// with the scrambled version marker and the client table, with the phone
// column from 01.05 on.
// A failure throws std::runtime_error.
class TStaraBaza {
public:
    explicit TStaraBaza(const std::filesystem::path& plik);
    ~TStaraBaza();
    TStaraBaza(const TStaraBaza&) = delete;
    TStaraBaza& operator=(const TStaraBaza&) = delete;

    void Sql(const std::string& sql);
    // The settings table holding the markers given (scrambled), one row each.
    void Ustawienia(std::initializer_list<std::string_view> znaczniki);
    void Ustawienia1();
    // Rows: (Nazwisko, Imie, Adres, Miasto, Dane, Pesel, Upowazniony,
    // Przechowanie, Uwaga, Uwaga_opis[, Telefon]) as SQL values.
    void Klienci(bool telefon, std::initializer_list<std::string> wiersze);

private:
    sqlite3* db_ = nullptr;
};

} // namespace testy
