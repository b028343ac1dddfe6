/*
 * Implements the system's printers. Pages are painted through QPrinter on the default printer,
 * with their layout built by the caller's callback from the printer's font metrics. Raw pieces are
 * joined into one CUPS job on the default queue or written directly into a device file.
 * UrzadzeniaDruku picks the installed test sink or this class, and CzyDrukowanieZablokowane is
 * consulted before each job so that no blocked environment reaches a printer.
 */
#include "platform/Drukarki.h"

#include "platform/DrukCups.h"
#include "platform/RysowanieStrony.h"
#include "platform/SinkWydruku.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platforma {

namespace {

// Writes the pieces into the printer device one by one, each piece at once.
void ZapiszDoUrzadzenia(const std::string& urzadzenie, const std::vector<std::string>& kawalki,
                        const std::string& nazwa) {
    // Throws with the job name, the device and the system's text for the error code. It serves the
    // open, write and close failures alike.
    auto blad = [&](int kod) {
        throw ERAWPrintError("Błąd przy drukowaniu \"" + nazwa + "\".\r\n" + urzadzenie + ": " +
                             std::strerror(kod));
    };
    // The device is opened write-only and blocking. O_NOCTTY keeps a terminal device from becoming
    // the controlling terminal, and O_CLOEXEC keeps the descriptor out of child processes.
    const int uchwyt = ::open(urzadzenie.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (uchwyt < 0) {
        blad(errno);
    }
    for (const auto& kawalek : kawalki) {
        std::size_t zapisane = 0;
        // write may take only part of a piece, so the loop continues from where it stopped. An
        // EINTR interruption retries the same write.
        while (zapisane < kawalek.size()) {
            const ssize_t n = ::write(uchwyt, kawalek.data() + zapisane, kawalek.size() - zapisane);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // A write of zero bytes is reported as EIO rather than looping forever. The descriptor
            // is closed before throwing, and that close's own result is ignored.
            if (n <= 0) {
                const int kod = n < 0 ? errno : EIO;
                ::close(uchwyt);
                blad(kod);
            }
            zapisane += static_cast<std::size_t>(n);
        }
    }
    // A failing close is also reported as a failure of the job.
    if (::close(uchwyt) != 0) {
        blad(errno);
    }
}

} // namespace

bool TDrukarkiSystemowe::CzySaDrukarki() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool TDrukarkiSystemowe::CzyPortDostepny(const std::string& urzadzenie) {
    if (urzadzenie.empty()) {
        return false;
    }
    // The open is non-blocking so that the probe returns at once. The port counts as available
    // only if it opens, and it is closed again right away.
    const int uchwyt = ::open(urzadzenie.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (uchwyt < 0) {
        return false;
    }
    ::close(uchwyt);
    return true;
}

void TDrukarkiSystemowe::DrukujStrony(const std::string& nazwaZadania, const TFormatStrony& format,
                                      const TUkladanieStron& uloz) {
    if (CzyDrukowanieZablokowane()) {
        throw std::runtime_error(kKomunikatDrukowanieZablokowane);
    }
    // Without any printer the QPrinter is invalid, which is reported as no default printer.
    QPrinter drukarka(QPrinter::HighResolution);
    if (!drukarka.isValid()) {
        throw std::runtime_error("Brak domyślnej drukarki.");
    }
    drukarka.setDocName(QString::fromStdString(nazwaZadania));
    drukarka.setPageSize(QPageSize(format.A5 ? QPageSize::A5 : QPageSize::A4));
    drukarka.setPageOrientation(format.Poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter malarz;
    if (!malarz.begin(&drukarka)) {
        throw std::runtime_error("Nie można rozpocząć zadania na drukarce " +
                                 drukarka.printerName().toStdString());
    }
    try {
        const QFont czcionka = CzcionkaWydruku(format.Czcionka);
        // The layout is made only after the painter has begun, with the chosen font's metrics on
        // this printer.
        const auto strony = uloz(MetrykaStrony(czcionka, &drukarka));
        for (std::size_t i = 0; i < strony.size(); ++i) {
            // A new page is started before every page but the first.
            if (i > 0 && !drukarka.newPage()) {
                throw std::runtime_error("Nie można rozpocząć nowej strony wydruku.");
            }
            NamalujStrone(malarz, strony[i], czcionka);
        }
    } catch (...) {
        drukarka.abort();
        malarz.end();
        throw;
    }
    if (!malarz.end()) {
        throw std::runtime_error("Nie można zakończyć zadania wydruku.");
    }
    // The print service takes the finished document only when the painter
    // ends, and Qt does not report its refusal (a stopped queue, one that
    // rejects jobs): the service's own status of that submission does.
    if (drukarka.outputFormat() == QPrinter::NativeFormat &&
        cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        throw std::runtime_error("Zadanie \"" + nazwaZadania + "\" nie zostało przyjęte przez drukarkę " +
                                 drukarka.printerName().toStdString() + ": " + cupsLastErrorString());
    }
}

void TDrukarkiSystemowe::WyslijSurowe(const std::string& nazwaZadania,
                                      const std::vector<std::string>& kawalki,
                                      const std::string& urzadzenie) {
    if (CzyDrukowanieZablokowane()) {
        throw ERAWPrintError(kKomunikatDrukowanieZablokowane);
    }
    // Without a device, the pieces are joined and sent as one raw job to the default CUPS queue.
    if (urzadzenie.empty()) {
        std::string bajty;
        for (const auto& kawalek : kawalki) {
            bajty += kawalek;
        }
        PrintRawData({}, nazwaZadania, bajty);
    } else {
        ZapiszDoUrzadzenia(urzadzenie, kawalki, nazwaZadania);
    }
}

TUrzadzeniaDruku& UrzadzeniaDruku() {
    // The sink is checked on every call, so installing or removing one takes effect at once. The
    // system printers are built on first use.
    if (TSinkWydruku* sink = SinkWydruku()) {
        return *sink;
    }
    static TDrukarkiSystemowe systemowe;
    return systemowe;
}

bool CzyDrukowanieZablokowane() {
    const QByteArray serwerTestow = qgetenv("KREDANA_SERWER_DRUKU_TESTOW");
    // This exception is tested first, so it lifts the block even on the offscreen platform. It
    // applies only when both variables are non-empty and equal.
    if (!serwerTestow.isEmpty() && serwerTestow == qgetenv("CUPS_SERVER")) {
        return false;
    }
    return qEnvironmentVariableIsSet("KREDANA_BEZ_DRUKARKI") ||
           qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
}

} // namespace platforma
