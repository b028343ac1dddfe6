#pragma once
#include <QObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QApplication;

namespace testy {

using FabrykaTestu = std::function<std::unique_ptr<QObject>()>;
std::vector<std::pair<const char*, FabrykaTestu>>& RejestrTestowQt();

struct RejestracjaTestuQt {
    RejestracjaTestuQt(const char* nazwa, FabrykaTestu fabryka);
};

// Style, fonts and the scripted message boxes, as the program sets them up,
// the closing of a driven window after a failed check (ZamykajOknaPoBledzie) and
// a queue of window handlers of each test function's own (OprozniajKolejkePoFunkcjiTestu).
void PrzygotujAplikacje(QApplication& aplikacja);

} // namespace testy

// One Qt Test class per file, named like the file.
#define KREDANA_TEST_QT(Klasa)                                                                               \
    static const testy::RejestracjaTestuQt rejestracja##Klasa(#Klasa,                                        \
                                                              [] { return std::make_unique<Klasa>(); })
