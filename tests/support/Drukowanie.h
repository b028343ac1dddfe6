#pragma once
#include "printing/SinkWydruku.h"

#include <QString>

namespace testy {

// The print sink for one test: installed while the object lives, with
// KREDANA_BEZ_DRUKARKI set so that nothing the test does can reach a real
// printer, queue or device even if the sink were removed.
class TSinkTestowy {
public:
    TSinkTestowy();
    ~TSinkTestowy();
    TSinkTestowy(const TSinkTestowy&) = delete;
    TSinkTestowy& operator=(const TSinkTestowy&) = delete;

    kredana::TSinkWydruku& operator*() const { return *kredana::SinkWydruku(); }
    kredana::TSinkWydruku* operator->() const { return kredana::SinkWydruku(); }
};

// Saves every recorded page as "<nazwa>_<job>_<page>.png" into the folder
// named by KREDANA_ZRZUTY (when it is set), to look at what would be printed.
void ZapiszStronyWydruku(const kredana::TSinkWydruku& sink, const QString& nazwa);

} // namespace testy
