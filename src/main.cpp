#include "core/ui/Start.h"
#include "mainwindow/uKredanaMain.h"
#include "reports/ui/PodlaczenieRaportow.h"
#include "settings/ui/PodlaczenieUstawien.h"

int main(int argc, char** argv) {
    return kredana::Start(argc, argv, [](kredana::TBaza& baza, platforma::TJedynaInstancja& instancja) {
        auto okno = std::make_unique<kredana::TKredanaMainForm>(baza, instancja);
        kredana::PodlaczRaporty(*okno);
        kredana::PodlaczUstawienia(*okno);
        return okno;
    });
}
