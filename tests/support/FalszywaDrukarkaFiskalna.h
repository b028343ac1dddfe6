#pragma once
#include <memory>
#include <string>
#include <vector>

class QObject;
class QSocketNotifier;

namespace testy {

enum class TProtokolFiskalny { PosnetThermal, Posnet, Elzab };

// What the printer does with one command.
enum class TZachowanie {
    Odpowiedz,  // the protocol's own answer: positive frame, status byte, ACK
    Cisza,      // no answer at all
    Smieci,     // bytes that are no answer (Posnet: a frame with a broken CRC)
    Odmowa,     // Posnet "?nnnn" frame, Posnet Thermal ESC "P1#Z", ELZAB NAK (script a
                // status byte of your own with Bajty)
    Zajeta,     // ELZAB status byte 01h; the Posnet protocols have no busy answer and stay silent
    Zerwanie,   // half of the answer, then nothing is read or answered any more
    Bajty,      // exactly the bytes the test gives
    Spoznienie, // the normal answer, but only after the given delay (past the time-out)
};

// One command as framed by its protocol, and what was sent back to it.
struct TWymiana {
    std::string Rozkaz;
    std::string Odpowiedz;
    bool operator==(const TWymiana&) const = default;
};

// A fiscal printer on a pseudo-terminal: the program opens the slave's path
// as its serial port, and the printer reads the master side on the test's
// own event loop (no thread), answering every whole command at once.
class TFalszywaDrukarkaFiskalna {
public:
    explicit TFalszywaDrukarkaFiskalna(TProtokolFiskalny protokol);
    ~TFalszywaDrukarkaFiskalna();
    TFalszywaDrukarkaFiskalna(const TFalszywaDrukarkaFiskalna&) = delete;
    TFalszywaDrukarkaFiskalna& operator=(const TFalszywaDrukarkaFiskalna&) = delete;

    // The device to name on the "COMn=" line of the program's "Kredana.ini".
    const std::string& Urzadzenie() const { return urzadzenie; }
    // That line for COM port n, e.g. "COM2=/dev/pts/5".
    std::string LiniaKonfiguracji(int numerCOM) const {
        return "COM" + std::to_string(numerCOM) + "=" + urzadzenie;
    }

    // The next commands containing `fragment` (Posnet: e.g. "trline"; Posnet
    // Thermal: the body, e.g. "$h"; ELZAB: the raw bytes, e.g. "\x1b!") get
    // this reaction instead of the normal answer. Scripts are tried in the
    // order they were given; a used-up one is dropped.
    void Zaplanuj(std::string fragment, TZachowanie zachowanie, int razy = 1);
    // A Posnet refusal with its error number ("?" + 4 digits).
    void ZaplanujOdmowe(std::string fragment, int kodBledu, int razy = 1);
    // Exactly these bytes as the answer (e.g. an ELZAB status byte).
    void ZaplanujBajty(std::string fragment, std::string bajty, int razy = 1);

    // The normal answer, sent `opoznienieMs` after the command came.
    void ZaplanujSpoznienie(std::string fragment, int opoznienieMs, int razy = 1);

    // ELZAB: the bytes a normal answer gives to status requests 1 and 2.
    void UstawStatusyElzab(unsigned char status1, unsigned char status2);

    const std::vector<TWymiana>& Wymiany() const { return wymiany; }
    std::vector<std::string> Rozkazy() const;
    void WyczyscZapis() { wymiany.clear(); }
    bool CzyLiniaZerwana() const { return zerwana; }

private:
    void Czytaj();
    void RozbierzBufor();
    void Obsluz(const std::string& rozkaz);
    std::string OdpowiedzNormalna(const std::string& rozkaz) const;
    std::string Odmowa(const std::string& rozkaz, int kod) const;
    std::string Smieci(const std::string& rozkaz) const;
    void Wyslij(const std::string& bajty);

    struct TReakcja {
        TZachowanie Zachowanie = TZachowanie::Odpowiedz;
        int Razy = 1;         // for this many matching commands in a row
        std::string Bajty;    // the answer of TZachowanie::Bajty
        int KodBledu = 1;     // the number of a Posnet refusal
        int OpoznienieMs = 0; // the delay of TZachowanie::Spoznienie
    };
    struct TWpis {
        std::string Fragment;
        TReakcja Reakcja;
    };

    TProtokolFiskalny protokol;
    int master = -1;
    int slave = -1; // held open so the master never sees a hang-up between opens
    std::string urzadzenie;
    std::unique_ptr<QSocketNotifier> powiadamiacz;
    std::unique_ptr<QObject> opoznione; // owns the timers of late answers
    std::string bufor;
    std::vector<TWpis> skrypt;
    std::vector<TWymiana> wymiany;
    unsigned char status1 = 0;
    unsigned char status2 = 0;
    bool zerwana = false;
};

} // namespace testy
