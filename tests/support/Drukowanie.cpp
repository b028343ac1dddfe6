/*
 * Installs the print sink for the lifetime of a test object and saves the pages it recorded as PNG
 * files.
 */
#include "tests/support/Drukowanie.h"

#include <QDir>

namespace testy {

TSinkTestowy::TSinkTestowy() {
    // The variable is set before the sink is installed.
    qputenv("KREDANA_BEZ_DRUKARKI", "1");
    platforma::InstalujSink();
}

TSinkTestowy::~TSinkTestowy() {
    platforma::OdinstalujSink();
}

void ZapiszStronyWydruku(const platforma::TSinkWydruku& sink, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("KREDANA_ZRZUTY");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    for (std::size_t w = 0; w < sink.Wydruki.size(); ++w) {
        for (std::size_t s = 0; s < sink.Wydruki[w].Strony.size(); ++s) {
            // Job and page numbers count from 1. For example, nazwa "x" gives "x_2_1.png" for the
            // second job's first page.
            sink.Wydruki[w].Strony[s].Obraz.save(
                QDir(folder).filePath(QStringLiteral("%1_%2_%3.png").arg(nazwa).arg(w + 1).arg(s + 1)));
        }
    }
}

} // namespace testy
