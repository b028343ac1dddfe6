/*
 * Generates a branch database into a temporary folder at construction, then drives the main window
 * on it the way the program's start and a cashier would. The window is built over a
 * single-instance guard keyed to that folder, given a fixed clock and awaited until it is active
 * and loaded. ZamknijOkno tears the window down in reverse: window, guard, then the database
 * connection.
 */
#include "tests/support/OddzialTestowy.h"

#include "NawigacjaProgramu.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/JedynaInstancja.h"
#include "tests/support/BazaTestowa.h"

#include <QTest>

namespace testy {

QDate DzienGeneratora(int przesuniecie) {
    // The offset is added to the day number before conversion, so it may cross month and year
    // ends.
    const auto d = kredana::DataZNumeruDnia(kredana::OstatniDzienGeneratora() + przesuniecie);
    return QDate(d.Rok, d.Miesiac, d.Dzien);
}

TOddzialTestowy::TOddzialTestowy(const kredana::TRozmiarGeneratora& rozmiar, std::uint64_t ziarno)
    : wynik(kredana::GenerujBaze(folder.Sciezka(), rozmiar, ziarno)) {}

TOddzialTestowy::~TOddzialTestowy() = default;

kredana::TKredanaMainForm* TOddzialTestowy::OtworzOkno(kredana::TBaza& baza) {
    instancja =
        std::make_unique<platforma::TJedynaInstancja>(QString::fromStdString(folder.Sciezka().string()));
    okno = std::make_unique<kredana::TKredanaMainForm>(baza, *instancja);
    // As the program's start does.
    okno->UstawNawigacje(std::make_unique<kredana::TNawigacjaProgramu>(*okno));
    okno->Kontekst().Zegar = kredana::ZegarStaly(kredana::OstatniDzienGeneratora());
    okno->show();
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno.get())) {
        return nullptr;
    }
    return QTest::qWaitFor([this] { return okno->CzyWczytano(); }) ? okno.get() : nullptr;
}

void TOddzialTestowy::ZamknijOkno(kredana::TBaza& baza) {
    // The window goes before the instance guard it was built over, and both go before the database
    // closes.
    okno.reset();
    instancja.reset();
    baza.Zamknij();
}

bool PokazUmowe(kredana::TKredanaMainForm& okno, kredana::TBaza& baza, std::int32_t ID_Umowy) {
    const std::string w = " FROM Umowy WHERE ID_Umowy=" + std::to_string(ID_Umowy);
    QTest::keyClick(&okno, Qt::Key_F1);
    // Year and number are read from the contract's own row, so a test needs only its ID.
    okno.EditRok()->UstawWartosc(static_cast<int>(Liczba(baza.Polaczenie, "SELECT Rok" + w)));
    QTest::keyClicks(okno.EditNumer(), QString::number(Liczba(baza.Polaczenie, "SELECT Numer" + w)));
    // Succeeds only once the window's current contract carries that ID; qWaitFor gives up after
    // its default timeout.
    return QTest::qWaitFor([&] { return okno.BiezacaUmowa.ID_Umowy == ID_Umowy; });
}

} // namespace testy
