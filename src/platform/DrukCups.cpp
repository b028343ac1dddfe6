/*
 * Sends raw bytes to a CUPS queue and finds the system's default queue. PrintRawData resolves the
 * queue, which is the default one when no name is given, and checks it against the known
 * destinations. It then creates a job, starts one raw document, writes the content and finishes
 * the document. A guard cancels the job on any failure after it was created. TCele holds the
 * destination list only for the scope that needs it, and Sformatuj fills the error messages.
 */
#include "platform/DrukCups.h"

#include <cups/cups.h>

#include <memory>

namespace platforma {

namespace {

// The destinations the user and the system know, freed on every path.
struct TCele {
    cups_dest_t* cele = nullptr;
    int ile = 0;
    // The count cupsGetDests2 returns is the one cupsFreeDests is given, so the list is freed with
    // the size it was made with.
    TCele() { ile = cupsGetDests2(CUPS_HTTP_DEFAULT, &cele); }
    ~TCele() { cupsFreeDests(ile, cele); }
    TCele(const TCele&) = delete;
    TCele& operator=(const TCele&) = delete;
};

// Only the first "%s" is replaced, and a pattern without one comes back unchanged: "Drukarka
// \"%s\"" with "Lab" gives "Drukarka \"Lab\"".
std::string Sformatuj(const char* wzor, const std::string& nazwa) {
    std::string wynik = wzor;
    if (auto i = wynik.find("%s"); i != std::string::npos) {
        wynik.replace(i, 2, nazwa);
    }
    return wynik;
}

} // namespace

std::string ExtractPrinterName(std::string_view Entry) {
    // Only spaces are stripped, not tabs. For example, "  Lab,ipp" gives "Lab", and an entry
    // without a comma keeps all of its rest.
    while (!Entry.empty() && Entry.front() == ' ') {
        Entry.remove_prefix(1);
    }
    return std::string(Entry.substr(0, Entry.find(',')));
}

std::string GetDefaultPrinter() {
    std::string nazwa;
    {
        TCele cele;
        for (int i = 0; i < cele.ile; ++i) {
            if (cele.cele[i].is_default && cele.cele[i].name != nullptr) {
                nazwa = cele.cele[i].name;
                break;
            }
        }
    }
    // A queue marked as default in the list wins; the server's default is asked only when none is
    // marked.
    if (nazwa.empty()) {
        if (const char* domyslna = cupsGetDefault2(CUPS_HTTP_DEFAULT)) {
            nazwa = domyslna;
        }
    }
    // The trimming applies to either source, so a name that is empty after it counts as no
    // default.
    nazwa = ExtractPrinterName(nazwa);
    if (nazwa.empty()) {
        throw ERAWPrintErrorPrinterName("Brak domyślnej drukarki.");
    }
    return nazwa;
}

void RaiseRawPrintError(const std::string& DocName) {
    throw ERAWPrintError(Sformatuj("Błąd przy drukowaniu \"%s\".", DocName));
}

void PrintRawData(const std::string& PrinterName, const std::string& DocName, std::string_view Content) {
    const std::string drukarka = PrinterName.empty() ? GetDefaultPrinter() : PrinterName;
    {
        TCele cele;
        // The queue must be among the known destinations before a job is created. The list is
        // freed at the end of this block, before the job starts.
        if (cupsGetDest(drukarka.c_str(), nullptr, cele.ile, cele.cele) == nullptr) {
            throw ERAWPrintErrorPrinterName(Sformatuj("Drukarka \"%s\" jest niedostępna.", drukarka));
        }
    }
    const int zadanie = cupsCreateJob(CUPS_HTTP_DEFAULT, drukarka.c_str(), DocName.c_str(), 0, nullptr);
    // A job id of zero or less means no job exists, so there is nothing to cancel yet.
    if (zadanie <= 0) {
        RaiseRawPrintError(DocName);
    }
    bool zakonczone = false;
    // Cancels the job unless the document was finished.
    auto anuluj = [&](void*) {
        if (!zakonczone) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, drukarka.c_str(), zadanie, 0);
        }
    };
    // The pointer is a non-null dummy so that the deleter runs on every exit, including the throws
    // below.
    std::unique_ptr<void, decltype(anuluj)> straznik(reinterpret_cast<void*>(1), anuluj);
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, drukarka.c_str(), zadanie, DocName.c_str(), CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE) {
        RaiseRawPrintError(DocName);
    }
    // Empty content skips the write and counts as written.
    const bool zapisano = Content.empty() || cupsWriteRequestData(CUPS_HTTP_DEFAULT, Content.data(),
                                                                  Content.size()) == HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write. Statuses above IPP_STATUS_OK_CONFLICTING
    // are failures.
    const ipp_status_t stan = cupsFinishDocument(CUPS_HTTP_DEFAULT, drukarka.c_str());
    if (!zapisano || stan > IPP_STATUS_OK_CONFLICTING) {
        RaiseRawPrintError(DocName);
    }
    // This is set only after every check passed, so the guard leaves a submitted job alone.
    zakonczone = true;
}

} // namespace platforma
