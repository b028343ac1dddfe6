// Shared main of the GoogleTest executables.
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The program's folder of the whole run is a fresh temporary one, so that
    // no test can fall back to the executable's folder, where scripts/run keeps
    // the program's own database and error log.
    const testy::TFolderTymczasowy folderProgramu;
    return RUN_ALL_TESTS();
}
