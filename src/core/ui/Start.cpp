#include "core/ui/Start.h"

#include "core/Baza.h"
#include "core/StartBazy.h"
#include "core/UstawieniaLokalne.h"
#include "core/Wersja.h"
#include "core/ui/TlumaczenieQt.h"
#include "core/ui/uLogowanie.h"
#include "platform/JedynaInstancja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"
#include "platform/system/FolderProgramu.h"
#include "platform/system/PamiecProcesu.h"
#include "platform/system/PlikiPrywatne.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <sqlite3.h>

namespace kredana {

namespace {

void PokazJesliJest(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(nullptr, QString::fromStdString(komunikat));
    }
}

// The workstation file must be in its current form before anything reads it.
bool PrzygotujPlikUstawien() {
    std::error_code blad;
    if (!std::filesystem::exists(SciezkaUstawien(), blad)) {
        return true;
    }
    const TWynikProby wersja = WersjaBazyDanych();
    if (wersja.wynik == -1) {
        PokazJesliJest(wersja.komunikat);
        return false;
    }
    if (!PrzekonwertujPlikUstawien()) {
        platforma::PokazBlad(nullptr, kKomunikatBleduUstawien);
        return false;
    }
    return true;
}

} // namespace

bool PrzywrocOkno(QWidget* okno) {
    if (okno == nullptr) {
        return false;
    }
    if (okno->isMinimized()) {
        okno->showNormal();
    }
    okno->show();
    okno->raise();
    okno->activateWindow();
    return okno->isActiveWindow();
}

int Start(int argc, char** argv, const TFabrykaOknaGlownego& utworzOknoGlowne) {
    platforma::ZatrzymujZwolnionaPamiec();
    QApplication aplikacja(argc, argv);
    // The name the window system shows for the program (its taskbar entry).
    QApplication::setApplicationName(kTytulAplikacji);
    platforma::UstawStylAplikacji(aplikacja);
    UstawPolskiQt(aplikacja);
    if (const QString odpowiedzi = qEnvironmentVariable("KREDANA_ODPOWIEDZI"); !odpowiedzi.isEmpty()) {
        platforma::skrypt::WczytajZPliku(odpowiedzi);
    }

    // A folder named for the program that is not there yet is made, readable
    // by its owner only; where that fails, the first file written in it says so.
    const std::filesystem::path folderProgramu = platforma::FolderProgramu();
    std::error_code brakFolderu;
    platforma::UtworzFolderPrywatny(folderProgramu, brakFolderu);
    const QString folder = QString::fromStdString(folderProgramu.string());
    platforma::TJedynaInstancja instancja(folder);
    if (instancja.PrzekazDoDzialajacej()) {
        return 0;
    }

    // The library is linked in: what must be checked is that it is new enough
    // for the partial index of the schema.
    if (sqlite3_libversion_number() < 3008000) {
        platforma::PokazBlad(nullptr, kKomunikatBrakSqlite);
        return 1;
    }

    if (!PrzygotujPlikUstawien()) {
        return 1;
    }

    const TWynikProby kasjerzy = CzySaKasjerzy();
    if (kasjerzy.wynik != 0 && kasjerzy.wynik != 1) {
        PokazJesliJest(kasjerzy.komunikat);
        return 1;
    }

    if (kasjerzy.wynik == 1) {
        // The login's own connection is closed (with the window) before the
        // main window opens the shared one.
        bool zalogowano = false;
        {
            TLogowanieForm logowanie;
            const auto polaczenie =
                QObject::connect(&instancja, &platforma::TJedynaInstancja::PrzywrocNaWierzch, &logowanie,
                                 [&logowanie]() { PrzywrocOkno(&logowanie); });
            platforma::PokazModalnie(&logowanie);
            QObject::disconnect(polaczenie);
            zalogowano = logowanie.Zalogowano;
        }
        if (platforma::CzyProgramKonczy()) {
            return platforma::KodZakonczenia();
        }
        if (!zalogowano) {
            return 0;
        }
    }

    TBaza baza;
    std::unique_ptr<QWidget> okno = utworzOknoGlowne(baza, instancja);
    QObject::connect(&instancja, &platforma::TJedynaInstancja::PrzywrocNaWierzch, okno.get(),
                     [&okno]() { PrzywrocOkno(okno.get()); });
    QObject::connect(&instancja, &platforma::TJedynaInstancja::ZakonczenieZadane, okno.get(),
                     [&okno]() { okno->close(); });
    okno->show();
    // For timing the start: the program ends once the main window's first
    // load, queued by its showing, has run.
    if (qEnvironmentVariableIsSet("KREDANA_ZAKONCZ_PO_STARCIE")) {
        QTimer::singleShot(0, okno.get(), [&okno]() { okno->close(); });
    }
    const int kod = QApplication::exec();
    okno.reset();
    baza.Zamknij();
    return platforma::CzyProgramKonczy() ? platforma::KodZakonczenia() : kod;
}

} // namespace kredana
