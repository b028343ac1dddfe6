#pragma once

namespace kredana {

// The program's version, the same number as its database schema version.
inline constexpr int kWersjaProgramuLiczba = 208;
inline constexpr const char* kWersjaProgramu = "2.08";
inline constexpr const char* kTytulAplikacji = "Kredana v2.08";

} // namespace kredana
