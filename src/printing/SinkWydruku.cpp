/*
 * Keeps one process-wide print sink in a static unique_ptr. InstalujSink replaces it,
 * OdinstalujSink destroys it, and SinkWydruku returns it as a raw pointer.
 */
#include "printing/SinkWydruku.h"

#include <QtGlobal>

#include <memory>

namespace kredana {

namespace {
std::unique_ptr<TSinkWydruku>& Zainstalowany() {
    static std::unique_ptr<TSinkWydruku> sink;
    return sink;
}
} // namespace

void InstalujSink() {
    Zainstalowany() = std::make_unique<TSinkWydruku>();
}

void OdinstalujSink() {
    Zainstalowany().reset();
}

TSinkWydruku* SinkWydruku() {
    return Zainstalowany().get();
}

bool CzyDrukowanieZablokowane() {
    // Only whether the variable is set counts; its value is ignored.
    return qEnvironmentVariableIsSet("KREDANA_BEZ_DRUKARKI") ||
           qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
}

} // namespace kredana
