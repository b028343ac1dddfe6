/*
 * Keeps a crash-test log and rebuilds from it the state a database is expected to hold after a
 * kill. TDziennik appends one line per call and syncs it before returning. CzytajDziennik replays
 * the lines: a P line opens a write naming rows, the matching K line applies its facts, and a
 * write left open marks what it named as unknown. SprawdzSprzedaze then checks each contract the
 * log named against the sale rules and the expected sale states.
 */
#include "Dziennik.h"

#include "core/Baza.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kredana::awarie {

TDziennik::TDziennik(const std::filesystem::path& plik) {
    // Opens for appending only and creates the file if needed; the descriptor is closed in child
    // processes after exec, and failure throws with the system error text.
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
    // write may take only part of the buffer, so the loop resumes from the count written and
    // retries a call cut by a signal.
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
    // Syncing each line before returning means a process killed after Dopisz cannot lose it.
    if (::fsync(fd_) != 0) {
        throw std::runtime_error(std::string("fsync dziennika: ") + std::strerror(errno));
    }
}

namespace {

// "U:12" gives {"U", "12"}; an empty word gives no parts.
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
    // A deleted contract marks its events gone and keeps their unknown flag; an unknown one marks
    // them unknown and leaves whether they exist.
    for (auto& [id, z] : m.Zdarzenia) {
        if (z.Umowa == umowa) {
            z.Nieznane = z.Nieznane || nieznane;
            if (!nieznane) {
                z.Jest = false;
            }
        }
    }
}

// U+ takes an id and a value, U- an id and also ends the contract's events, Z+ an id and two
// values, S= a contract id and its expected state string, and Z- an id that it marks gone and
// known. Other tags or counts return false; a bad number or an empty word throws to the caller.
bool Fakt(TModel& m, const std::vector<std::string>& c) {
    const auto liczba = [&c](std::size_t i) { return std::stoll(c.at(i)); };
    if (c.at(0) == "U+" && c.size() == 3) {
        m.Umowy[liczba(1)] = {true, false, liczba(1), liczba(2)};
    } else if (c[0] == "U-" && c.size() == 2) {
        m.Umowy[liczba(1)] = {false, false, liczba(1), 0};
        ZdarzeniaUmowy(m, liczba(1), false);
    } else if (c[0] == "Z+" && c.size() == 4) {
        m.Zdarzenia[liczba(1)] = {true, false, liczba(2), liczba(3)};
    } else if (c[0] == "S=" && c.size() == 3) {
        m.StanySprzedazy[liczba(1)] = c[2];
    } else if (c[0] == "Z-" && c.size() == 2) {
        auto& z = m.Zdarzenia[liczba(1)];
        z.Jest = false;
        z.Nieznane = false;
    } else {
        return false;
    }
    return true;
}

// A write named a contract: its confirmed sale state no longer holds
// unless the write restates it.
void Nazwana(TModel& m, const std::vector<std::string>& c) {
    if (c.size() == 2 && (c[0] == "U" || c[0] == "S")) {
        const std::int64_t id = std::stoll(c[1]);
        m.StanySprzedazy.erase(id);
        m.UmowyNazwane.insert(id);
    }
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
            // A P line opens a write only when none is open and it has words. Its first word is
            // left out of the named rows, and the line stays in Przerwana until confirmed.
            if (rodzaj == "P" && otwarta.empty() && !slowa.empty()) {
                otwarta = numer;
                m.Przerwana = linia;
                zamiar.assign(slowa.begin() + 1, slowa.end());
            } else if (rodzaj == "K" && numer == otwarta) {
                for (const auto& w : zamiar) {
                    Nazwana(m, Czesci(w));
                }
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
        // zamiar keeps the last write's rows after its K line, so nothing is marked unless a write
        // is still open.
        if (otwarta.empty()) {
            break;
        }
        const auto c = Czesci(w);
        Nazwana(m, c);
        // A U row makes the contract and its events unknown, a Z row the event; a row not of two
        // parts records the cut line as an error.
        if (c.size() != 2) {
            m.Bledy.push_back(m.Przerwana);
            continue;
        }
        const std::int64_t id = std::stoll(c[1]);
        if (c[0] == "U") {
            m.Umowy[id].Nieznane = true;
            ZdarzeniaUmowy(m, id, true);
        } else if (c[0] == "Z") {
            m.Zdarzenia[id].Nieznane = true;
        }
    }
    return m;
}

namespace {

// Rows of a query on one contract (par_a), each row's first columns joined
// by "/" and the rows by ",".
std::string Wiersze(TPolaczenie& p, const std::string& sql, std::int64_t umowa, int kolumny = 1) {
    TZapytanie q(p);
    q.Dodaj(sql);
    q.Ustaw(":par_a", umowa);
    std::string w;
    // Rows whose columns read 2, 1, 0 and 3, 0, 0 give "2/1/0,3/0/0"; no rows give an empty
    // string.
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        w += w.empty() ? "" : ",";
        for (int i = 0; i < kolumny; ++i) {
            w += (i == 0 ? "" : "/") + q.Pole(i).JakoTekst();
        }
    }
    return w;
}

// The sale rules, each a query giving the first contract or item of those
// named (par_a) that breaks it.
struct TRegulaSprzedazy {
    const char* Opis;
    const char* Sql;
};
// An empty result means the rule holds, and a SprzedazKonfiskata row with DataDO<0 counts as an
// open period. A fully sold contract needs exactly one open whole-contract Typ 1 period tied to
// its event, and any other contract none. An item with Status 8 or more needs its event and
// exactly one open period, Typ 1 for 8 and 2 otherwise, while an item below 8 needs neither.
constexpr TRegulaSprzedazy kRegulySprzedazy[] = {
    {"umowa sprzedana w całości bez otwartego okresu sprzedaży",
     "SELECT ID_Umowy FROM Umowy u WHERE ID_Umowy=:par_a AND Status=2 AND SprzedazVATMarza<>0 AND "
     "SprzedazCzesciowa=0 AND (SELECT COUNT(*) FROM SprzedazKonfiskata k WHERE k.ID_Umowy=u.ID_Umowy AND "
     "k.Typ=1 AND k.ID_SprzedazCzesciowa=0 AND k.DataDO<0 AND EXISTS (SELECT 1 FROM Zdarzenia z WHERE "
     "z.ID_Zdarzenia=k.ID_Zdarzenia AND z.ID_Umowy=u.ID_Umowy))<>1"},
    {"otwarty okres sprzedaży umowy niesprzedanej",
     "SELECT ID_Umowy FROM Umowy u WHERE ID_Umowy=:par_a AND NOT (Status=2 AND SprzedazVATMarza<>0) AND "
     "EXISTS (SELECT 1 FROM SprzedazKonfiskata k WHERE k.ID_Umowy=u.ID_Umowy AND k.Typ=1 AND "
     "k.ID_SprzedazCzesciowa=0 AND k.DataDO<0)"},
    {"przedmiot sprzedany lub utracony bez zdarzenia albo otwartego okresu",
     "SELECT ID_SprzedazCzesciowa FROM SprzedazCzesciowa s WHERE ID_Umowy=:par_a AND Status>=8 AND "
     "(NOT EXISTS (SELECT 1 FROM Zdarzenia z WHERE z.ID_Zdarzenia=s.ID_Zdarzenia AND z.ID_Umowy=s.ID_Umowy) "
     "OR (SELECT COUNT(*) FROM SprzedazKonfiskata k WHERE k.ID_SprzedazCzesciowa=s.ID_SprzedazCzesciowa AND "
     "k.DataDO<0 AND k.ID_Zdarzenia=s.ID_Zdarzenia AND k.Typ=CASE WHEN s.Status=8 THEN 1 ELSE 2 END)<>1)"},
    {"przedmiot otwarty ze zdarzeniem albo otwartym okresem",
     "SELECT ID_SprzedazCzesciowa FROM SprzedazCzesciowa s WHERE ID_Umowy=:par_a AND Status<8 AND "
     "(ID_Zdarzenia<>0 OR EXISTS (SELECT 1 FROM SprzedazKonfiskata k WHERE "
     "k.ID_SprzedazCzesciowa=s.ID_SprzedazCzesciowa AND k.DataDO<0))"},
};

} // namespace

// Fixed orders make equal states give equal strings: a contract reading 2, 1, 0 with no periods or
// items gives "u2/1/0op".
std::string StanSprzedazy(TPolaczenie& p, std::int64_t umowa) {
    return "u" +
           Wiersze(p, "SELECT Status, SprzedazVATMarza, SprzedazCzesciowa FROM Umowy WHERE ID_Umowy=:par_a",
                   umowa, 3) +
           "o" +
           Wiersze(p,
                   "SELECT ID_Zdarzenia, ID_SprzedazCzesciowa, Typ, DataOD FROM SprzedazKonfiskata WHERE "
                   "ID_Umowy=:par_a AND DataDO<0 ORDER BY ID_Zdarzenia, ID_SprzedazCzesciowa, Typ",
                   umowa, 4) +
           "p" +
           Wiersze(p,
                   "SELECT ID_SprzedazCzesciowa, Status, ID_Zdarzenia FROM SprzedazCzesciowa WHERE "
                   "ID_Umowy=:par_a ORDER BY ID_SprzedazCzesciowa",
                   umowa, 3);
}

std::optional<std::string> SprawdzSprzedaze(TPolaczenie& p, const TModel& m) {
    // The first broken rule of any named contract is reported with its key and current state.
    for (const std::int64_t umowa : m.UmowyNazwane) {
        for (const auto& r : kRegulySprzedazy) {
            if (const std::string klucz = Wiersze(p, r.Sql, umowa); !klucz.empty()) {
                return std::string("Sprzedaż umowy ") + std::to_string(umowa) + ": " + r.Opis + ", klucz " +
                       klucz + ", stan " + StanSprzedazy(p, umowa);
            }
        }
    }
    // Each expected state must then match exactly; nullopt means everything held.
    for (const auto& [umowa, stan] : m.StanySprzedazy) {
        if (const std::string jest = StanSprzedazy(p, umowa); jest != stan) {
            return "Sprzedaż umowy " + std::to_string(umowa) + ": oczekiwano " + stan + ", znaleziono " +
                   jest;
        }
    }
    return std::nullopt;
}

} // namespace kredana::awarie
