#pragma once
#include <string_view>

namespace kredana {

// Appends one entry to "Error.log" in the program's folder (code page 1250,
// CR LF): "DATA....: ", "BŁĄD....: ", "SQL.....: " (CR LF pairs joined by
// blanks), "FUNKCJA.: ", preceded by an empty line unless the file is new.
// Never throws: a log that cannot be written must not skip the caller's
// rollback and message.
void ZapiszBlad(std::string_view komunikat, std::string_view sql, std::string_view funkcja) noexcept;

} // namespace kredana
