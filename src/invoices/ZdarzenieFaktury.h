#pragma once
#include "core/Kody.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// What the invoice operation needs of the event it starts from: the invoice
// and line it is on (0 none) and its kind.
struct TZdarzenieFaktury {
    std::int32_t ID_Faktury = 0;
    std::int32_t ID_Pozycji_Faktury = 0;
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
};

// Whether an event may be invoiced: only the two VAT-margin sales.
bool CzyZdarzenieDoFaktury(TRodzajZdarzenia rodzaj);

// Reads the event. 0 read, -1 failure (a missing event too; logged where the
// database failed, komunikat to show under "Błąd", then the program ends),
// -2 no database.
int WczytajZdarzenieFaktury(TBaza& baza, std::int32_t ID_Zdarzenia, TZdarzenieFaktury& zdarzenie,
                            std::string& komunikat);

inline constexpr const char* kTagWczytajZdarzenieFaktury = "TKredanaMainForm.WykonajFaktureVATMarza 1";
inline constexpr const char* kKomunikatNiePobranoDanych =
    "Nie można pobrać danych z bazy.\r\nProgram zostanie wyłączony.";
inline constexpr const char* kKomunikatZdarzenieNieDoFaktury =
    "Aby wystawić fakturę wskaż zdarzenie\r\nSprzedaż VAT-Marża lub Częściowa sprzedaż VAT-Marża.";

} // namespace kredana
