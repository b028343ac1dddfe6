/*
 * Fills a client panel with the three given values and checks it into a save record. ZapiszKlienta
 * then saves that record, not the panel.
 */
#include "tests/support/KlienciTestowi.h"

#include "people/Klienci.h"

#include <QTest>

#include <cstdint>

using namespace kredana;

namespace testy {

void DodajKlienta(TBaza& baza, TDaneProgramu& dane, const std::string& nazwisko, const std::string& imie,
                  const std::string& dowod) {
    TPanelKlienta p;
    p.Nazwisko = nazwisko;
    p.Imie = imie;
    p.NrDowodu = dowod;
    TZapisKlienta z;
    // QVERIFY returns from this function on failure, so nothing is saved when the check flags a
    // field.
    QVERIFY(SprawdzDaneKlienta(p, false, z).Pole == TPoleKlienta::Brak);
    std::int32_t id = 0;
    std::string komunikat;
    QVERIFY2(ZapiszKlienta(baza, dane, z, true, 0, id, {}, komunikat) == 0, komunikat.c_str());
}

} // namespace testy
