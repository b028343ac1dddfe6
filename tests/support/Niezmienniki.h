#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kredana::testy {

// One broken invariant: where it is (table and key), which rule, and the value
// the rule expects against the one stored.
struct TNaruszenie {
    std::string Tabela, Klucz, Oczekiwano, Znaleziono, Regula;
    // "Bilans, Data 2026-12-01 (KwotaOtwarcia = previous closing): expected 5,00, found 4,00"
    std::string Opis() const;
};

// Opens the database file read-write as the program does (a hot journal rolls back),
// checks every invariant, and returns the first one broken; nothing when all hold.
std::optional<TNaruszenie> SprawdzNiezmienniki(const std::filesystem::path& plikBazy);

} // namespace kredana::testy
