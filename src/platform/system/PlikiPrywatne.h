#pragma once
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace platforma {

// Every file and folder the program makes holds the point's money data or its
// clients' personal data, so only its owner may read it: a file is made with
// mode 0600 and a folder with 0700, whatever the umask. A file or folder that
// already exists keeps its mode.

// Opens a file with open(2)'s flags; O_CREAT is implied. A file that has to be
// made gets mode 0600. The descriptor, or -1 with errno set.
int OtworzPlikPrywatny(const std::filesystem::path& plik, int flagi);

// The same through stdio, for the modes "wb" (made anew or emptied) and "ab"
// (appended to). Null with errno set on failure.
std::FILE* OtworzPlikPrywatnyStdio(const std::filesystem::path& plik, const char* tryb);

// Makes an empty file of mode 0600 where none is, for a library that opens it
// next: SQLite keeps the mode of the database file it finds and gives its
// journal the same mode.
bool UtworzPlikPrywatny(const std::filesystem::path& plik, std::error_code& blad);

// Like std::filesystem::create_directories, each folder it makes with mode
// 0700. True when the folder exists afterwards.
bool UtworzFolderPrywatny(const std::filesystem::path& folder, std::error_code& blad);

} // namespace platforma
