/*
 * Implements the serial line on a QSerialPort. Otworz applies the settings and opens the port, and
 * the hooks PoOtwarciu, PrzedZamknieciem and PoOdebraniu run after an open, before a close and
 * when bytes arrive. Reads and writes go straight to the port, and each failure leaves its text in
 * blad for OpisBledu. Oproznij waits until the written bytes have left the line.
 */
#include "platform/PortSzeregowyQt.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <termios.h>

namespace platforma {

namespace {

// Anything but Parzysta means no parity.
QSerialPort::Parity ParzystoscQt(TParzystosc p) {
    return p == TParzystosc::Parzysta ? QSerialPort::EvenParity : QSerialPort::NoParity;
}

QSerialPort::FlowControl PrzeplywQt(TKontrolaPrzeplywu k) {
    return k == TKontrolaPrzeplywu::RtsCts ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl;
}

// Only 2 gives two stop bits; any other count gives one.
QSerialPort::StopBits BityStopuQt(int bity) {
    return bity == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop;
}

} // namespace

TPortSzeregowyQt::TPortSzeregowyQt() {
    // Forwards readyRead with the number of bytes buffered, and is skipped when no handler is set
    // or nothing is waiting.
    QObject::connect(&port, &QSerialPort::readyRead, [this] {
        if (PoOdebraniu && port.isOpen() && port.bytesAvailable() > 0)
            PoOdebraniu(port.bytesAvailable());
    });
}

TPortSzeregowyQt::~TPortSzeregowyQt() {
    // No handler may run on a half-destroyed owner.
    PoOdebraniu = nullptr;
    PoOtwarciu = nullptr;
    PrzedZamknieciem = nullptr;
    port.close();
}

bool TPortSzeregowyQt::Otworz(const std::string& urzadzenie, const TUstawieniaPortu& u) {
    // Closing first lets a reopen run PrzedZamknieciem for the earlier connection; a port that is
    // already closed is left alone.
    Zamknij();
    blad.clear();
    port.setPortName(QString::fromStdString(urzadzenie));
    port.setBaudRate(u.Predkosc);
    // The counts 5 to 8 equal QSerialPort's DataBits values, so the number is cast directly.
    port.setDataBits(static_cast<QSerialPort::DataBits>(u.BityDanych));
    port.setStopBits(BityStopuQt(u.BityStopu));
    port.setParity(ParzystoscQt(u.Parzystosc));
    port.setFlowControl(PrzeplywQt(u.Przeplyw));
    if (!port.open(QIODevice::ReadWrite)) {
        blad = urzadzenie + ": " + port.errorString().toStdString();
        return false;
    }
    if (PoOtwarciu)
        PoOtwarciu();
    return true;
}

bool TPortSzeregowyQt::CzyOtwarty() const {
    return port.isOpen();
}

void TPortSzeregowyQt::Zamknij() {
    if (!port.isOpen())
        return;
    if (PrzedZamknieciem)
        PrzedZamknieciem();
    port.close();
}

bool TPortSzeregowyQt::Zapisz(std::string_view bajty) {
    if (!port.isOpen())
        return false;
    const auto zapisane = port.write(bajty.data(), static_cast<qint64>(bajty.size()));
    // A short write counts as a failure as well.
    if (zapisane != static_cast<qint64>(bajty.size())) {
        blad = port.errorString().toStdString();
        return false;
    }
    return true;
}

std::int64_t TPortSzeregowyQt::Dostepne() const {
    return port.isOpen() ? port.bytesAvailable() : 0;
}

std::string TPortSzeregowyQt::Czytaj(std::int64_t ile) {
    // A closed port or a count of 0 or less gives an empty string without reading.
    if (!port.isOpen() || ile <= 0)
        return {};
    const QByteArray dane = port.read(ile);
    return dane.toStdString();
}

void TPortSzeregowyQt::WyczyscBufory() {
    if (port.isOpen())
        port.clear(QSerialPort::AllDirections);
}

bool TPortSzeregowyQt::Oproznij(int limitMs) {
    if (!port.isOpen())
        return false;
    QDeadlineTimer termin(limitMs);
    while (port.bytesToWrite() > 0) {
        // Each wait gets only the time that is left; on a timeout or a failed wait, the result is
        // whether nothing is left to write.
        if (termin.hasExpired() || !port.waitForBytesWritten(static_cast<int>(termin.remainingTime())))
            return port.bytesToWrite() == 0;
    }
    // Handed to the driver is not yet sent: wait until the line has taken the
    // bytes, so that discarding the output buffer before closing loses none.
    return ::tcdrain(static_cast<int>(port.handle())) == 0;
}

void TPortSzeregowyQt::Czekaj(int limitMs) {
    // A local loop, so that window messages and the received-bytes event are
    // dispatched while the caller waits for the printer.
    QEventLoop petla;
    QTimer::singleShot(limitMs, &petla, &QEventLoop::quit);
    petla.exec();
}

std::string TPortSzeregowyQt::OpisBledu() const {
    return blad;
}

} // namespace platforma
