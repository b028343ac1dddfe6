// Shared main of the Qt Test executables: runs the one test class named on the
// command line (each class is registered by KREDANA_TEST_QT in its own file).
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // The program's folder of the whole run is a fresh temporary one, so that
    // no test can fall back to the executable's folder, where scripts/run keeps
    // the program's own database and error log.
    const testy::TFolderTymczasowy folderProgramu;
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplikacja(argc, argv);
    testy::PrzygotujAplikacje(aplikacja);
    if (argc < 2) {
        std::fprintf(stderr, "podaj nazwę klasy testów\n");
        return 2;
    }
    const char* nazwa = argv[1];
    for (const auto& [klasa, fabryka] : testy::RejestrTestowQt()) {
        if (std::strcmp(klasa, nazwa) == 0) {
            auto obiekt = fabryka();
            // Leave argv[0] and pass the rest (test functions, -o ...) to QTest.
            std::vector<char*> argumenty{argv[0]};
            for (int i = 2; i < argc; ++i) {
                argumenty.push_back(argv[i]);
            }
            return QTest::qExec(obiekt.get(), static_cast<int>(argumenty.size()), argumenty.data());
        }
    }
    std::fprintf(stderr, "nie ma klasy testów %s\n", nazwa);
    return 2;
}
