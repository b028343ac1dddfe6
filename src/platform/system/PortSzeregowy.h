#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platforma {

enum class TParzystosc { Brak, Parzysta };
enum class TKontrolaPrzeplywu { Brak, RtsCts };

// How a serial line is set up before it is opened.
struct TUstawieniaPortu {
    std::int32_t Predkosc = 9600;
    int BityDanych = 8;
    int BityStopu = 1;
    TParzystosc Parzystosc = TParzystosc::Brak;
    TKontrolaPrzeplywu Przeplyw = TKontrolaPrzeplywu::Brak;
    bool operator==(const TUstawieniaPortu&) const = default;
};

// Both Posnet protocols (Thermal and the framed one) talk without parity and
// with hardware handshaking; ELZAB uses even parity and no handshaking.
inline constexpr TUstawieniaPortu kUstawieniaPosnet{9600, 8, 1, TParzystosc::Brak,
                                                    TKontrolaPrzeplywu::RtsCts};
inline constexpr TUstawieniaPortu kUstawieniaElzab{9600, 8, 1, TParzystosc::Parzysta,
                                                   TKontrolaPrzeplywu::Brak};

// A serial line as the fiscal printer code sees it, free of any GUI library,
// so that the code talking to the printer can be driven by a test double.
// Everything happens on the main thread: the handlers run while Czekaj
// dispatches events.
class TPortSzeregowy {
public:
    virtual ~TPortSzeregowy() = default;

    // Opens the device (e.g. "/dev/ttyS0") with the settings; a port already
    // open is closed first. False, with the reason in OpisBledu, on failure.
    virtual bool Otworz(const std::string& urzadzenie, const TUstawieniaPortu& ustawienia) = 0;
    virtual bool CzyOtwarty() const = 0;
    // Closes the port when it is open (PrzedZamknieciem runs first).
    virtual void Zamknij() = 0;

    // Queues the bytes for sending; false when the port is closed or refuses.
    virtual bool Zapisz(std::string_view bajty) = 0;
    // Number of received bytes waiting to be read.
    virtual std::int64_t Dostepne() const = 0;
    // Reads up to `ile` waiting bytes, never blocking.
    virtual std::string Czytaj(std::int64_t ile) = 0;
    // Discards what waits in both the input and the output buffer.
    virtual void WyczyscBufory() = 0;
    // Waits until the queued bytes have been handed to the device, at most
    // limitMs; false when they were not all written in time.
    virtual bool Oproznij(int limitMs) = 0;
    // One wait step: limitMs during which events, the received-bytes handler
    // among them, are dispatched.
    virtual void Czekaj(int limitMs) = 0;

    virtual std::string OpisBledu() const = 0;

    // Handlers, called on the main thread: bytes arrived (with their count),
    // the port has just opened, the port is about to close.
    std::function<void(std::int64_t)> PoOdebraniu;
    std::function<void()> PoOtwarciu;
    std::function<void()> PrzedZamknieciem;
};

} // namespace platforma
