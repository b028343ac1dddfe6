// The fiscal printer link: a two-line receipt and each fiscal report against
// a printer that answers at once, from the call to the result, beside the
// bare exchange of the same bytes on a pseudo-terminal (the floor). The gap
// is what the link adds per receipt: it should stay far below one 50 ms wait
// step per command, beyond the protocols' own fixed pauses.
#include "bench/Pomiary.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/UstawieniaLokalne.h"
#include "core/Zegar.h"
#include "printing/LiniaParagonu.h"
#include "printing/ui/DrukarkaFiskalnaQt.h"
#include "tests/support/FalszywaDrukarkaFiskalna.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kredana::pomiary {

namespace {

using testy::TFalszywaDrukarkaFiskalna;
using testy::TProtokolFiskalny;
using testy::TWymiana;

constexpr int kPort = 3;
constexpr double kDzien = 46000.5;

// The link's waits and the fake printer's notifier need an event loop: the
// process's one application, which the windows' benchmarks share (a second
// application object of its own would be torn down twice at exit).
void ZapewnijAplikacje() {
    AplikacjaOkien();
}

struct TStanowisko {
    TFalszywaDrukarkaFiskalna drukarka;
    TUstawieniaLokalne ustawienia;
    TKonfiguracjaPunktu konfiguracja;
    std::unique_ptr<TDrukarkaFiskalnaQt> lacze;
    std::vector<std::string> linie;

    TStanowisko(TProtokolFiskalny protokol, TDrukarkaFiskalna rodzaj) : drukarka(protokol) {
        ustawienia.DrukarkaFiskalna = static_cast<std::uint8_t>(rodzaj);
        ustawienia.PortCOM = kPort;
        konfiguracja.PortyCOM[kPort] = drukarka.Urzadzenie();
        lacze = std::make_unique<TDrukarkaFiskalnaQt>(nullptr, ustawienia, konfiguracja);
        DodajLinieParagonu(linie, "Pierścionek złoty", 'A', 100 * kJednostkaKwoty, ustawienia);
        DodajLinieParagonu(linie, "Marża", 'E', 23 * kJednostkaKwoty + 45 * kGrosz, ustawienia);
    }
    TKwota Suma() const { return 123 * kJednostkaKwoty + 45 * kGrosz; }
};

enum class TOperacjaDrukarki { Paragon, Dobowy, Okresowy };

// False when a receipt did not come out (the reports are not answered).
bool Wykonaj(TStanowisko& s, TOperacjaDrukarki operacja) {
    switch (operacja) {
    case TOperacjaDrukarki::Paragon:
        return s.lacze->Lacze().WydrukFiskalnyParagon(s.linie, s.Suma()) == 1;
    case TOperacjaDrukarki::Dobowy:
        s.lacze->Lacze().WydrukFiskalnyDobowy(ZegarStaly(kDzien));
        break;
    case TOperacjaDrukarki::Okresowy:
        s.lacze->Lacze().WydrukFiskalnyOkresowy(static_cast<int>(kDzien) - 30, static_cast<int>(kDzien));
        break;
    }
    return true;
}

// The commands of one operation and the printer's answers, as the fake
// printer recorded them.
std::vector<TWymiana> Zapis(TProtokolFiskalny protokol, TDrukarkaFiskalna rodzaj,
                            TOperacjaDrukarki operacja) {
    ZapewnijAplikacje();
    TStanowisko s(protokol, rodzaj);
    if (!Wykonaj(s, operacja))
        throw std::runtime_error("the fake printer did not print the receipt");
    QCoreApplication::processEvents();
    return s.drukarka.Wymiany();
}

// A raw pseudo-terminal pair: the program's side and the printer's side.
class TParaPty {
public:
    TParaPty() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            throw std::runtime_error("posix_openpt");
        slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
        termios t{};
        if (slave_ < 0 || tcgetattr(slave_, &t) != 0)
            throw std::runtime_error("open slave");
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
    }
    ~TParaPty() {
        ::close(slave_);
        ::close(master_);
    }
    TParaPty(const TParaPty&) = delete;
    TParaPty& operator=(const TParaPty&) = delete;

    // Sends the command, lets the printer side take it and answer, and reads
    // the whole answer back.
    void Wymien(const TWymiana& w) {
        Zapisz(slave_, w.Rozkaz);
        Czytaj(master_, w.Rozkaz.size());
        Zapisz(master_, w.Odpowiedz);
        Czytaj(slave_, w.Odpowiedz.size());
    }

private:
    static void Zapisz(int fd, const std::string& b) {
        if (!b.empty() && ::write(fd, b.data(), b.size()) != static_cast<ssize_t>(b.size()))
            throw std::runtime_error("write");
    }
    static void Czytaj(int fd, std::size_t ile) {
        char bufor[512];
        while (ile > 0) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0)
                throw std::runtime_error("poll");
            const auto n = ::read(fd, bufor, std::min(ile, sizeof bufor));
            if (n <= 0)
                throw std::runtime_error("read");
            ile -= static_cast<std::size_t>(n);
        }
    }
    int master_ = -1;
    int slave_ = -1;
};

void Dodaj(const std::string& nazwa, TProtokolFiskalny protokol, TDrukarkaFiskalna rodzaj,
           TOperacjaDrukarki operacja) {
    DodajOperacje(
        nazwa,
        [=](benchmark::State& stan) {
            ZapewnijAplikacje();
            TStanowisko s(protokol, rodzaj);
            for (auto _ : stan) {
                if (!Wykonaj(s, operacja)) {
                    stan.SkipWithError("the receipt was not printed");
                    break;
                }
                s.drukarka.WyczyscZapis();
            }
        },
        [=](benchmark::State& stan) {
            const auto wymiany = Zapis(protokol, rodzaj, operacja);
            TParaPty pty;
            for (auto _ : stan) {
                for (const auto& w : wymiany)
                    pty.Wymien(w);
            }
        });
}

const bool zarejestrowane = [] {
    struct TProtokol {
        const char* nazwa;
        TProtokolFiskalny protokol;
        TDrukarkaFiskalna rodzaj;
    };
    const TProtokol protokoly[] = {
        {"PosnetThermal", TProtokolFiskalny::PosnetThermal, TDrukarkaFiskalna::PosnetThermal},
        {"Posnet", TProtokolFiskalny::Posnet, TDrukarkaFiskalna::PosnetPosnet},
        {"Elzab", TProtokolFiskalny::Elzab, TDrukarkaFiskalna::Elzab},
    };
    for (const auto& p : protokoly) {
        const std::string n = p.nazwa;
        Dodaj("ParagonFiskalny" + n, p.protokol, p.rodzaj, TOperacjaDrukarki::Paragon);
        Dodaj("RaportFiskalnyDobowy" + n, p.protokol, p.rodzaj, TOperacjaDrukarki::Dobowy);
        Dodaj("RaportFiskalnyOkresowy" + n, p.protokol, p.rodzaj, TOperacjaDrukarki::Okresowy);
    }
    return true;
}();

} // namespace

} // namespace kredana::pomiary
