#include "core/ui/Start.h"
#include "mainwindow/uKredanaMain.h"

int main(int argc, char** argv) {
    return kredana::Start(argc, argv, [](kredana::TBaza& baza, platforma::TJedynaInstancja& instancja) {
        return std::make_unique<kredana::TKredanaMainForm>(baza, instancja);
    });
}
