#pragma once
#include "tests/support/Wzorzec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kredana::testy {

// A whole document against its stored file under printing/dane.
inline void PorownajZWzorcem(const std::vector<std::string>& linie, const std::string& nazwa) {
    const std::string roznica = ::testy::RoznicaWzorca("printing/dane/" + nazwa, ::testy::TekstLinii(linie));
    if (!roznica.empty()) {
        ADD_FAILURE() << roznica;
    }
}

} // namespace kredana::testy
