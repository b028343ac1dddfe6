/*
 * Starts the program through Start, passing a factory that builds the main window for the opened
 * database and single-instance guard and gives it its navigation.
 */
#include "NawigacjaProgramu.h"
#include "core/ui/Start.h"
#include "mainwindow/uKredanaMain.h"

int main(int argc, char** argv) {
    return kredana::Start(argc, argv, [](kredana::TBaza& baza, platforma::TJedynaInstancja& instancja) {
        auto okno = std::make_unique<kredana::TKredanaMainForm>(baza, instancja);
        okno->UstawNawigacje(std::make_unique<kredana::TNawigacjaProgramu>(*okno));
        return okno;
    });
}
