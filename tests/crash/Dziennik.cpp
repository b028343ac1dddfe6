#include "Dziennik.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kredana::awarie {

TDziennik::TDziennik(const std::filesystem::path& plik) {
    fd_ = ::open(plik.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw std::runtime_error("Nie można otworzyć dziennika " + plik.string() + ": " +
                                 std::strerror(errno));
    }
}

TDziennik::~TDziennik() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void TDziennik::Dopisz(const std::string& linia) {
    const std::string l = linia + "\n";
    std::size_t zapisane = 0;
    while (zapisane < l.size()) {
        const ssize_t n = ::write(fd_, l.data() + zapisane, l.size() - zapisane);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw std::runtime_error(std::string("Zapis dziennika: ") + std::strerror(errno));
        }
        zapisane += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0) {
        throw std::runtime_error(std::string("fsync dziennika: ") + std::strerror(errno));
    }
}

namespace {

std::vector<std::string> Czesci(const std::string& slowo) {
    std::vector<std::string> c;
    std::stringstream s(slowo);
    std::string t;
    while (std::getline(s, t, ':')) {
        c.push_back(t);
    }
    return c;
}

// Every event of a contract follows the contract's state when it is deleted
// or left unknown.
void ZdarzeniaUmowy(TModel& m, std::int64_t umowa, bool nieznane) {
    for (auto& [id, z] : m.Zdarzenia) {
        if (z.Umowa == umowa) {
            z.Nieznane = z.Nieznane || nieznane;
            if (!nieznane) {
                z.Jest = false;
            }
        }
    }
}

bool Fakt(TModel& m, const std::vector<std::string>& c) {
    const auto liczba = [&c](std::size_t i) { return std::stoll(c.at(i)); };
    if (c.at(0) == "U+" && c.size() == 3) {
        m.Umowy[liczba(1)] = {true, false, liczba(1), liczba(2)};
    } else if (c[0] == "U-" && c.size() == 2) {
        m.Umowy[liczba(1)] = {false, false, liczba(1), 0};
        ZdarzeniaUmowy(m, liczba(1), false);
    } else if (c[0] == "Z+" && c.size() == 4) {
        m.Zdarzenia[liczba(1)] = {true, false, liczba(2), liczba(3)};
    } else if (c[0] == "Z-" && c.size() == 2) {
        auto& z = m.Zdarzenia[liczba(1)];
        z.Jest = false;
        z.Nieznane = false;
    } else {
        return false;
    }
    return true;
}

} // namespace

TModel CzytajDziennik(const std::filesystem::path& plik) {
    TModel m;
    std::ifstream we(plik);
    std::string linia;
    std::string otwarta;             // the number of the write begun
    std::vector<std::string> zamiar; // the rows it named
    while (std::getline(we, linia)) {
        std::stringstream s(linia);
        std::string rodzaj, numer;
        s >> rodzaj;
        if (rodzaj == "start") {
            m.Start = true;
            continue;
        }
        s >> numer;
        std::vector<std::string> slowa;
        for (std::string w; s >> w;) {
            slowa.push_back(w);
        }
        try {
            if (rodzaj == "P" && otwarta.empty() && !slowa.empty()) {
                otwarta = numer;
                m.Przerwana = linia;
                zamiar.assign(slowa.begin() + 1, slowa.end());
            } else if (rodzaj == "K" && numer == otwarta) {
                for (const auto& w : slowa) {
                    if (!Fakt(m, Czesci(w))) {
                        m.Bledy.push_back(linia);
                    }
                }
                ++m.Potwierdzone;
                otwarta.clear();
                m.Przerwana.clear();
            } else {
                m.Bledy.push_back(linia);
            }
        } catch (const std::exception&) {
            m.Bledy.push_back(linia);
        }
    }
    // The write the kill cut: what it named may stand either way.
    for (const auto& w : zamiar) {
        if (otwarta.empty()) {
            break;
        }
        const auto c = Czesci(w);
        if (c.size() != 2) {
            m.Bledy.push_back(m.Przerwana);
            continue;
        }
        const std::int64_t id = std::stoll(c[1]);
        if (c[0] == "U") {
            m.Umowy[id].Nieznane = true;
            ZdarzeniaUmowy(m, id, true);
        } else {
            m.Zdarzenia[id].Nieznane = true;
        }
    }
    return m;
}

} // namespace kredana::awarie
