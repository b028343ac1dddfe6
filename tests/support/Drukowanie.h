#pragma once
#include "platform/SinkWydruku.h"

#include <QString>

// The window tests read the sink beside the program's own names.
namespace kredana {
using platforma::CzyDrukowanieZablokowane;
using platforma::SinkWydruku;
using platforma::TSinkWydruku;
} // namespace kredana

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

    platforma::TSinkWydruku& operator*() const { return *platforma::SinkWydruku(); }
    platforma::TSinkWydruku* operator->() const { return platforma::SinkWydruku(); }
};

// Saves every recorded page as "<nazwa>_<job>_<page>.png" into the folder
// named by KREDANA_ZRZUTY (when it is set), to look at what would be printed.
void ZapiszStronyWydruku(const platforma::TSinkWydruku& sink, const QString& nazwa);

} // namespace testy
