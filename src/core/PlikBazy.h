#pragma once
#include <filesystem>

namespace kredana {

// Makes a database file that is not there yet as an empty file readable by
// its owner only, before SQLite opens it to create the database: SQLite keeps
// the mode of the file it finds and gives each journal beside it the same
// mode. A file that is there already is left as it is. Throws BladBazy.
void PrzygotujPlikBazy(const std::filesystem::path& plik);

} // namespace kredana
