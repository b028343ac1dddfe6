/*
 * Decides whether a VAT-margin invoice is the last one and deletes it. CzyOstatnia runs up to four
 * queries on the caller's TZapytanie, clearing it between them so that each can be built anew.
 * SprawdzOstatniaFakture runs that check as a read operation. UsunOstatniaFakture repeats the
 * check inside its write operation before unlinking the sales, deleting the lines and the invoice,
 * and recomputing the touched contracts.
 */
#include "invoices/UsuniecieFaktury.h"
#include "invoices/TabeleFaktur.h"

#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "invoices/FakturaPowiazania.h"

namespace kredana {

namespace {

// Gives the greatest value of kolumna among VAT-margin invoices. A dzien of 0 or more limits the
// search to that issue day, while -1 covers every day. The column name is pasted into the SQL, so
// callers pass only fixed column names.
std::int64_t Maksimum(TZapytanie& q, std::string_view kolumna, int dzien) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(" + std::string(kolumna) + "), 0) AS Maksimum").Dodaj("FROM Faktury");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(TypFaktury=:par_TypFaktury)");
    if (dzien >= 0) {
        q.Dodaj("AND (DataWystawienia=:par_DataWystawienia)");
        q.Ustaw("par_DataWystawienia", dzien);
    }
    q.Dodaj(")");
    q.Ustaw("par_TypFaktury", TypFakturyDoBazy(TTypFaktury::VATMarza));
    q.Otworz();
    // IFNULL already turns an empty set into 0; the Eof guard also gives 0 when no row comes back.
    const std::int64_t m = q.Eof() ? 0 : q.Pole("Maksimum").JakoInt();
    q.Wyczysc();
    return m;
}

// The invoice is the one of the latest issue day with that day's greatest
// number, and the only one so numbered.
bool CzyOstatnia(TZapytanie& q, std::int32_t ID_Faktury) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("DataWystawienia, Numer, TypFaktury")
        .Dodaj("FROM Faktury")
        .Dodaj("WHERE")
        .Dodaj("(");
    q.Dodaj("(ID_Faktury=:par_ID_Faktury)").Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Otworz();
    // A missing invoice, or one of another type, is never the last.
    if (q.Eof() || q.Pole("TypFaktury").JakoInt() != TypFakturyDoBazy(TTypFaktury::VATMarza)) {
        q.Wyczysc();
        return false;
    }
    const auto dzien = static_cast<int>(q.Pole("DataWystawienia").JakoInt());
    const std::int64_t numer = q.Pole("Numer").JakoInt();
    q.Wyczysc();
    // For an invoice of day 200 numbered 5, the check passes only if 200 is the latest issue day
    // overall and 5 is the greatest number on day 200.
    if (Maksimum(q, "DataWystawienia", -1) != dzien || Maksimum(q, "Numer", dzien) != numer) {
        return false;
    }
    // Looks for duplicates of the same type, day and number. ta keeps the comparison of the last
    // row read, which is enough because it is used only when exactly one row was read.
    q.Dodaj("SELECT").Dodaj("ID_Faktury").Dodaj("FROM Faktury").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(TypFaktury=:par_TypFaktury)").Dodaj("AND (DataWystawienia=:par_DataWystawienia)");
    q.Dodaj("AND (Numer=:par_Numer)").Dodaj(")");
    q.Ustaw("par_TypFaktury", TypFakturyDoBazy(TTypFaktury::VATMarza));
    q.Ustaw("par_DataWystawienia", dzien);
    q.Ustaw("par_Numer", numer);
    int wiersze = 0;
    bool ta = false;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        ++wiersze;
        ta = q.Pole("ID_Faktury").JakoInt() == ID_Faktury;
    }
    q.Wyczysc();
    return wiersze == 1 && ta;
}

} // namespace

int SprawdzOstatniaFakture(TBaza& baza, std::int32_t ID_Faktury, std::string& komunikat) {
    return WykonajOperacje(baza, kTagSprawdzOstatniaFakture, TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) -> int {
                               if (CzyOstatnia(q, ID_Faktury)) {
                                   return 0;
                               }
                               // The warning is set only on this outcome; on success komunikat is
                               // left as it was.
                               komunikat = kKomunikatNieOstatniaFaktura;
                               return kNieOstatniaFaktura;
                           });
}

int UsunOstatniaFakture(TBaza& baza, std::int32_t ID_Faktury, std::string& komunikat) {
    return WykonajOperacje(baza, kTagSprawdzOstatniaFakture, TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q, std::string_view& funkcja) -> int {
                               // A failure of the checks is a read failure; of the writes, a write failure.
                               komunikat = kKomunikatBladOdczytu;
                               // Any exception thrown by the check leaves the read failure message
                               // preset above.
                               if (!CzyOstatnia(q, ID_Faktury)) {
                                   komunikat = kKomunikatNieOstatniaFaktura;
                                   return kNieOstatniaFaktura;
                               }
                               // The check passed, so the preset read failure message is dropped
                               // before the writes begin.
                               komunikat.clear();
                               // The operation's tag, held in funkcja, becomes the delete tag for
                               // every step from here on.
                               funkcja = kTagUsunOstatniaFakture;
                               // Collects the contracts of the unlinked sales so that they can be
                               // recomputed once the invoice is gone.
                               const std::set<std::int32_t> umowy = OdlaczSprzedaze(q, ID_Faktury, 0);
                               // The count is not checked, because the invoice may hold any number
                               // of lines.
                               UsunPozycjeZFaktury(q, ID_Faktury);
                               q.Wyczysc();
                               // Exactly one invoice row must be removed; any other count ends the
                               // operation as a failure.
                               if (UsunFakture(q, ID_Faktury) != 1) {
                                   throw TNiepowodzenie{};
                               }
                               q.Wyczysc();
                               // Runs after the deletes, so the contracts are recomputed with
                               // their sales no longer on an invoice.
                               PrzeliczUmowy(q, umowy, funkcja);
                               return 0;
                           });
}

} // namespace kredana
