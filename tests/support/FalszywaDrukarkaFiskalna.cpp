/*
 * Imitates an ELZAB, Posnet or Posnet thermal fiscal printer on a pseudo-terminal whose slave path
 * is handed to the program as its port. A socket notifier calls Czytaj when data arrives.
 * RozbierzBufor cuts the buffer into commands by the protocol's framing, and Obsluz answers each
 * one. The answer follows the first scripted entry whose fragment occurs in the command, or the
 * default reaction when no entry matches. Every command and its answer is recorded in wymiany. A
 * tear-off (Zerwanie) stops all further parsing.
 */
#include "tests/support/FalszywaDrukarkaFiskalna.h"

#include "printing/OdpowiedziElzab.h"
#include "printing/RamkiFiskalne.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace testy {

using namespace kredana;

namespace {

void Blad(const char* co) {
    throw std::runtime_error(std::string("fake fiscal printer: ") + co + " failed");
}

// Length of the ELZAB command at the start of `b`, 0 while it is incomplete.
// Commands have no frame, so each is known by its escape code.
std::size_t DlugoscElzab(const std::string& b) {
    // A byte that is not ESC counts as a one-byte command, so stray bytes are consumed one at a
    // time. Callers must pass a non-empty buffer.
    if (b[0] != kESC)
        return 1;
    if (b.size() < 2)
        return 0;
    std::size_t dlugosc = 2;
    switch (static_cast<unsigned char>(b[1])) {
    case 0x07:
        dlugosc = 6;
        break; // total: 4 bytes of the amount
    case 0x06:
        dlugosc = 51;
        break; // item: name, quantity, unit, price, rate, value
    case '(':
        dlugosc = 14;
        break;   // periodic report: 12 digit bytes
    case '\t': { // payment text up to LF
        // For example, ESC TAB "ab\n" has its LF at index 4, which gives a length of 5.
        const auto lf = b.find('\n', 2);
        return lf == std::string::npos ? 0 : lf + 1;
    }
    default:
        break;
    }
    // Escape codes not listed take two bytes. Returning 0 makes the parser wait until more bytes
    // arrive.
    return b.size() >= dlugosc ? dlugosc : 0;
}

// The command name of a Posnet frame: its body up to the first TAB.
std::string NazwaPosnet(const std::string& ramka) {
    // Index 0 holds the start byte and is skipped. A '#' ends the name as well as a TAB. Without
    // either, the name runs to the end of the frame.
    const auto koniec = ramka.find_first_of("\t#", 1);
    return ramka.substr(1, (koniec == std::string::npos ? ramka.size() : koniec) - 1);
}

} // namespace

TFalszywaDrukarkaFiskalna::TFalszywaDrukarkaFiskalna(TProtokolFiskalny p) : protokol(p) {
    // The master is non-blocking, so the read loop in Czytaj ends with EAGAIN instead of waiting.
    master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0)
        Blad("posix_openpt");
    if (grantpt(master) != 0 || unlockpt(master) != 0)
        Blad("grantpt/unlockpt");
    const char* nazwa = ptsname(master);
    if (nazwa == nullptr)
        Blad("ptsname");
    urzadzenie = nazwa;
    slave = ::open(urzadzenie.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0)
        Blad("open slave");
    // Raw from the start: a canonical line with echo would send the
    // printer's own answers back to it before the program sets the port up.
    termios t{};
    if (tcgetattr(slave, &t) != 0)
        Blad("tcgetattr");
    cfmakeraw(&t);
    if (tcsetattr(slave, TCSANOW, &t) != 0)
        Blad("tcsetattr");
    powiadamiacz = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    // The notifier fires whenever the program writes to the slave side.
    QObject::connect(powiadamiacz.get(), &QSocketNotifier::activated, [this] { Czytaj(); });
}

TFalszywaDrukarkaFiskalna::~TFalszywaDrukarkaFiskalna() {
    // The delayed-answer context is destroyed first, which drops pending single-shot timers before
    // they can write. The notifier is then removed before its descriptor is closed.
    opoznione.reset();
    powiadamiacz.reset();
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
}

void TFalszywaDrukarkaFiskalna::Zaplanuj(std::string fragment, TZachowanie zachowanie, int razy) {
    TReakcja r;
    r.Zachowanie = zachowanie;
    r.Razy = razy;
    // Entries are tried in the order they were added. A count of 1 or less is used up after the
    // first match.
    skrypt.push_back({std::move(fragment), std::move(r)});
}

void TFalszywaDrukarkaFiskalna::ZaplanujOdmowe(std::string fragment, int kodBledu, int razy) {
    TReakcja r;
    r.Zachowanie = TZachowanie::Odmowa;
    r.Razy = razy;
    r.KodBledu = kodBledu;
    skrypt.push_back({std::move(fragment), std::move(r)});
}

void TFalszywaDrukarkaFiskalna::ZaplanujBajty(std::string fragment, std::string bajty, int razy) {
    TReakcja r;
    r.Zachowanie = TZachowanie::Bajty;
    r.Razy = razy;
    r.Bajty = std::move(bajty);
    skrypt.push_back({std::move(fragment), std::move(r)});
}

void TFalszywaDrukarkaFiskalna::ZaplanujSpoznienie(std::string fragment, int opoznienieMs, int razy) {
    TReakcja r;
    r.Zachowanie = TZachowanie::Spoznienie;
    r.Razy = razy;
    r.OpoznienieMs = opoznienieMs;
    skrypt.push_back({std::move(fragment), std::move(r)});
}

void TFalszywaDrukarkaFiskalna::UstawStatusyElzab(unsigned char s1, unsigned char s2) {
    // These bytes are what the two ELZAB status queries receive until they are set again.
    status1 = s1;
    status2 = s2;
}

std::vector<std::string> TFalszywaDrukarkaFiskalna::Rozkazy() const {
    std::vector<std::string> r;
    // Commands come out in arrival order, including those that got no answer.
    for (const auto& w : wymiany)
        r.push_back(w.Rozkaz);
    return r;
}

void TFalszywaDrukarkaFiskalna::Czytaj() {
    char porcja[512];
    for (;;) {
        const auto n = ::read(master, porcja, sizeof porcja);
        if (n > 0) {
            bufor.append(porcja, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Stops on EAGAIN, on any other error, or when read returns 0.
        break; // EAGAIN: all read
    }
    RozbierzBufor();
}

void TFalszywaDrukarkaFiskalna::RozbierzBufor() {
    // After a tear-off nothing more is parsed, even if the buffer still holds bytes.
    while (!bufor.empty() && !zerwana) {
        std::string rozkaz;
        if (protokol == TProtokolFiskalny::Elzab) {
            const auto dlugosc = DlugoscElzab(bufor);
            if (dlugosc == 0)
                return;
            rozkaz = bufor.substr(0, dlugosc);
            bufor.erase(0, dlugosc);
        } else {
            const std::string poczatek =
                protokol == TProtokolFiskalny::Posnet ? std::string(1, kSTX) : std::string{kESC, 'P'};
            const std::string koniec =
                protokol == TProtokolFiskalny::Posnet ? std::string(1, kETX) : std::string{kESC, '\\'};
            const auto p = bufor.find(poczatek);
            if (p == std::string::npos) {
                // Without a start marker the whole buffer is dropped.
                bufor.clear(); // nothing that starts a frame: line noise
                return;
            }
            const auto k = bufor.find(koniec, p + poczatek.size());
            if (k == std::string::npos) {
                // With a start but no end, only the bytes before the start are dropped, so the
                // partial frame can be completed by the next read.
                bufor.erase(0, p);
                return;
            }
            rozkaz = bufor.substr(p, k + koniec.size() - p);
            // Noise in front of the frame is erased along with the frame itself.
            bufor.erase(0, k + koniec.size());
        }
        Obsluz(rozkaz);
    }
}

void TFalszywaDrukarkaFiskalna::Obsluz(const std::string& rozkaz) {
    // When no entry matches, the reaction keeps the default values of TReakcja.
    TReakcja reakcja;
    for (auto it = skrypt.begin(); it != skrypt.end(); ++it) {
        if (rozkaz.find(it->Fragment) == std::string::npos)
            continue;
        reakcja = it->Reakcja;
        // The entry's count is decremented and the entry is removed when it reaches 0. The loop
        // breaks right after the erase, so the invalidated iterator is never advanced.
        if (--it->Reakcja.Razy <= 0)
            skrypt.erase(it);
        break;
    }
    std::string odpowiedz;
    switch (reakcja.Zachowanie) {
    case TZachowanie::Odpowiedz:
        odpowiedz = OdpowiedzNormalna(rozkaz);
        break;
    case TZachowanie::Cisza:
        break;
    case TZachowanie::Smieci:
        odpowiedz = Smieci(rozkaz);
        break;
    case TZachowanie::Odmowa:
        odpowiedz = Odmowa(rozkaz, reakcja.KodBledu);
        break;
    case TZachowanie::Zajeta:
        if (protokol == TProtokolFiskalny::Elzab)
            odpowiedz = "\x01";
        break;
    case TZachowanie::Zerwanie:
    case TZachowanie::Spoznienie:
        odpowiedz = OdpowiedzNormalna(rozkaz);
        break;
    case TZachowanie::Bajty:
        odpowiedz = reakcja.Bajty;
        break;
    }
    if (reakcja.Zachowanie == TZachowanie::Zerwanie)
        odpowiedz.resize(odpowiedz.size() / 2);
    // The exchange is recorded at once, even for a delayed answer that is not yet sent.
    wymiany.push_back({rozkaz, odpowiedz});
    if (reakcja.Zachowanie == TZachowanie::Spoznienie) {
        if (!opoznione)
            opoznione = std::make_unique<QObject>();
        // The answer is captured by value because the timer fires after this call has returned.
        QTimer::singleShot(reakcja.OpoznienieMs, opoznione.get(), [this, odpowiedz] { Wyslij(odpowiedz); });
        return;
    }
    Wyslij(odpowiedz);
    if (reakcja.Zachowanie == TZachowanie::Zerwanie) {
        // The master stays open: closing it would hang up the slave and
        // throw away the half answer still waiting in its input.
        powiadamiacz.reset();
        zerwana = true;
        bufor.clear();
    }
}

void TFalszywaDrukarkaFiskalna::Wyslij(const std::string& bajty) {
    // An empty answer (silence, or an ELZAB command with no reply) writes nothing. A short write
    // throws.
    if (!bajty.empty() && ::write(master, bajty.data(), bajty.size()) != static_cast<ssize_t>(bajty.size()))
        Blad("write");
}

std::string TFalszywaDrukarkaFiskalna::OdpowiedzNormalna(const std::string& rozkaz) const {
    switch (protokol) {
    case TProtokolFiskalny::PosnetThermal:
        return std::string{kESC, 'P', '0', '#', 'Z', kESC, '\\'};
    case TProtokolFiskalny::Posnet:
        return OdpowiedzPosnetPozytywna(NazwaPosnet(rozkaz));
    case TProtokolFiskalny::Elzab:
        if (rozkaz == kElzabStatus1)
            return std::string(1, static_cast<char>(status1));
        if (rozkaz == kElzabStatus2)
            return std::string(1, static_cast<char>(status2));
        // Start, end and the reports are acknowledged; items, the total and
        // the payment are followed by a status request instead.
        if (rozkaz.size() == 2 && (rozkaz[1] == '!' || rozkaz[1] == '$' || rozkaz[1] == '%'))
            return std::string(1, kACK);
        if (rozkaz.size() == 14 && rozkaz[1] == '(')
            return std::string(1, kACK);
        return {};
    }
    return {};
}

std::string TFalszywaDrukarkaFiskalna::Odmowa(const std::string& rozkaz, int kod) const {
    switch (protokol) {
    case TProtokolFiskalny::PosnetThermal:
        return std::string{kESC, 'P', '1', '#', 'Z', kESC, '\\'};
    case TProtokolFiskalny::Posnet: {
        char numer[8];
        // Only the last four digits are kept, zero-padded. For example, 12 becomes "0012" and
        // 123456 becomes "3456".
        std::snprintf(numer, sizeof numer, "%04d", kod % 10000);
        return RamkaPosnet(NazwaPosnet(rozkaz) + "\t?" + numer + "\t");
    }
    case TProtokolFiskalny::Elzab:
        return std::string(1, kNAK);
    }
    return {};
}

std::string TFalszywaDrukarkaFiskalna::Smieci(const std::string& rozkaz) const {
    switch (protokol) {
    case TProtokolFiskalny::PosnetThermal:
        return "\x1bQ?!";
    case TProtokolFiskalny::Posnet: {
        // The positive answer with its CRC digits damaged.
        std::string r = OdpowiedzPosnetPozytywna(NazwaPosnet(rozkaz));
        char& cyfra = r[r.size() - 2];
        // The byte always changes: '0' becomes '1', and any other byte becomes '0'.
        cyfra = cyfra == '0' ? '1' : '0';
        return r;
    }
    case TProtokolFiskalny::Elzab:
        return "x";
    }
    return {};
}

} // namespace testy
