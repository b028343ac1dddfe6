#pragma once
#include "platform/system/UrzadzeniaDruku.h"

#include <string>
#include <string_view>

namespace platforma {

// The entry without leading blanks, cut before its first comma.
std::string ExtractPrinterName(std::string_view Entry);

// The name of the system's default print queue; ERAWPrintErrorPrinterName
// "Brak domyślnej drukarki." when there is none.
std::string GetDefaultPrinter();

// Sends Content as one raw job (no filtering by the spooler) to the queue
// PrinterName, the default queue when it is empty. Raises
// ERAWPrintErrorPrinterName "Drukarka \"%s\" jest niedostępna." or
// ERAWPrintError "Błąd przy drukowaniu \"%s\"." (with DocName); a started job
// is cancelled on the way out after a failure.
void PrintRawData(const std::string& PrinterName, const std::string& DocName, std::string_view Content);

// The error of a failed raw job of the named document.
[[noreturn]] void RaiseRawPrintError(const std::string& DocName);

} // namespace platforma
