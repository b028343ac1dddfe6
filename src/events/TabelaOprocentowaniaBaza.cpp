/*
 * Moves the interest table between the database and the editor. Loading first reloads the
 * program's in-memory rate list and the two switches, then reads the day and amount bands in
 * number order and copies the cells from that list. Saving deletes all three tables and inserts
 * every band and cell again. It then writes the switches into the constants row and hands the
 * saved state to the editor and to the program.
 */
#include "events/TabelaOprocentowaniaBaza.h"
#include "core/TabelaStalych.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/Ladowanie.h"
#include "core/OperacjaBazy.h"

namespace kredana {

namespace {

// Clears the query, then appends each line with Dodaj in the order given.
void Sql(TZapytanie& q, std::initializer_list<std::string_view> linie) {
    q.Wyczysc();
    for (std::string_view l : linie) {
        q.Dodaj(l);
    }
}

} // namespace

int WczytajTabeleOprocentowania(TBaza& baza, TDaneProgramu& dane, TTabelaOprocentowania& tabela,
                                std::string& komunikat) {
    komunikat.clear();
    // The table is emptied first, so the -2 return and a -1 from the switches both come back with
    // an empty table.
    tabela = TTabelaOprocentowania{};
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // This call also refreshes dane.ListaOprocentowania, which the cells are copied from below.
    if (!WczytajOprocentowanieProcent(baza, dane, tabela.ZaawansowaneOprocentowanie,
                                      tabela.AutoZaawansowaneOprocentowanie, komunikat)) {
        return -1;
    }
    const int wynik = WykonajOperacje(
        baza, "TOprocentowanieForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            Sql(q, {"SELECT", "Lp_IloscDni,", "IloscDniOD,", "IloscDniDO", "FROM OprocentowanieIloscDni",
                    "ORDER BY Lp_IloscDni ASC"});
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                TOprocentowanieIloscDni p;
                // The columns are narrowed to 32 bits; a DO of -1 marks the open last band.
                p.Lp_IloscDni = static_cast<std::int32_t>(q.Pole("Lp_IloscDni").JakoInt());
                p.IloscDniOD = static_cast<std::int32_t>(q.Pole("IloscDniOD").JakoInt());
                p.IloscDniDO = static_cast<std::int32_t>(q.Pole("IloscDniDO").JakoInt());
                tabela.IloscDni.push_back(p);
            }
            Sql(q, {"SELECT", "Lp_KwotaUmowy,", "KwotaUmowyDO,", "KwotaUmowyOD",
                    "FROM OprocentowanieKwotaUmowy", "ORDER BY Lp_KwotaUmowy ASC"});
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                TOprocentowanieKwotaUmowy p;
                p.Lp_KwotaUmowy = static_cast<std::int32_t>(q.Pole("Lp_KwotaUmowy").JakoInt());
                // Amount bounds are read as whole numbers straight into TKwota, in the same units
                // the save writes.
                p.KwotaUmowyOD = q.Pole("KwotaUmowyOD").JakoInt();
                p.KwotaUmowyDO = q.Pole("KwotaUmowyDO").JakoInt();
                tabela.KwotyUmowy.push_back(p);
            }
        });
    // Cells are copied only after both band reads have succeeded; on failure they stay empty.
    if (wynik == 0) {
        tabela.Komorki = dane.ListaOprocentowania;
    }
    return wynik;
}

int ZapiszTabeleOprocentowania(TBaza& baza, TEdycjaOprocentowania& edycja, TDaneProgramu& dane,
                               std::string& komunikat) {
    // This is a write operation, and its failure message is set to kKomunikatBladOdczytu.
    TOperacja operacja =
        szczegoly::OperacjaWspolna(baza, "TOprocentowanieForm.Zapisz 1", TRodzajOperacji::Zapis);
    operacja.KomunikatBledu = kKomunikatBladOdczytu;
    const TTabelaOprocentowania& t = edycja.Tabela;
    return WykonajOperacje(operacja, komunikat, [&](TZapytanie& q) {
        // The whole table is written anew.
        for (const char* usuniecie :
             {"DELETE FROM OprocentowanieIloscDni", "DELETE FROM OprocentowanieKwotaUmowy",
              "DELETE FROM OprocentowanieProcent"}) {
            q.Wyczysc();
            q.Dodaj(usuniecie);
            q.Wykonaj();
        }
        // Band rows carry their number and both bounds, with -1 for an open end.
        Sql(q, {"INSERT INTO OprocentowanieIloscDni", "(", "Lp_IloscDni,", "IloscDniOD,", "IloscDniDO", ")",
                "VALUES", "(", ":par_Lp_IloscDni,", ":par_IloscDniOD,", ":par_IloscDniDO", ")"});
        for (const auto& p : t.IloscDni) {
            q.Ustaw("par_Lp_IloscDni", p.Lp_IloscDni);
            q.Ustaw("par_IloscDniOD", p.IloscDniOD);
            q.Ustaw("par_IloscDniDO", p.IloscDniDO);
            q.Wykonaj();
        }
        Sql(q,
            {"INSERT INTO OprocentowanieKwotaUmowy", "(", "Lp_KwotaUmowy,", "KwotaUmowyOD,", "KwotaUmowyDO",
             ")", "VALUES", "(", ":par_Lp_KwotaUmowy,", ":par_KwotaUmowyOD,", ":par_KwotaUmowyDO", ")"});
        for (const auto& p : t.KwotyUmowy) {
            q.Ustaw("par_Lp_KwotaUmowy", p.Lp_KwotaUmowy);
            q.Ustaw("par_KwotaUmowyOD", p.KwotaUmowyOD);
            q.Ustaw("par_KwotaUmowyDO", p.KwotaUmowyDO);
            q.Wykonaj();
        }
        // A cell row stores only its two band numbers and the rate, not the bounds it holds in
        // memory.
        Sql(q, {"INSERT INTO OprocentowanieProcent", "(", "Lp_KwotaUmowy,", "Lp_IloscDni,", "Oprocentowanie",
                ")", "VALUES", "(", ":par_Lp_KwotaUmowy,", ":par_Lp_IloscDni,", ":par_Oprocentowanie", ")"});
        for (const auto& k : t.Komorki) {
            q.Ustaw("par_Lp_KwotaUmowy", k.Lp_KwotaUmowy);
            q.Ustaw("par_Lp_IloscDni", k.Lp_IloscDni);
            q.Ustaw("par_Oprocentowanie", k.Oprocentowanie);
            q.Wykonaj();
        }
        // Only the two rate switches are filled in before ZmienStale writes the constants row.
        TWierszStalych stale;
        stale.ZaawansowaneOprocentowanie = t.ZaawansowaneOprocentowanie;
        stale.AutoZaawansowaneOprocentowanie = t.AutoZaawansowaneOprocentowanie;
        ZmienStale(q, stale);
        // Still inside the transaction, as the table now stands in the file.
        edycja.PrzyjmijZapisane(dane.ListaOprocentowania);
    });
}

} // namespace kredana
