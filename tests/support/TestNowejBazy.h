#pragma once
#include "tests/support/NowaBaza.h"

#include <gtest/gtest.h>

namespace testy {

// GoogleTest fixture on a fresh database: folder, baza and komunikat are the
// test's own members. A fixture that needs rows or settings of its own puts
// them into Przygotuj, which runs once the database is there.
class TestNowejBazy : public ::testing::Test, protected TNowaBaza {
protected:
    void SetUp() final {
        ASSERT_TRUE(Utworz()) << komunikat;
        Przygotuj();
    }
    virtual void Przygotuj() {}
};

} // namespace testy
