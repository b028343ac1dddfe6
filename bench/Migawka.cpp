/*
 * Snapshots and restores selected table rows so that repeated write benchmarks start from the same
 * data. The constructor copies each part's rows into a uniquely named temp table and prepares a
 * BEGIN IMMEDIATE, a DELETE plus INSERT per part, and a COMMIT. Przywroc runs that list in order.
 */
#include "bench/Migawka.h"

#include <sqlite3.h>

namespace kredana::pomiary {

TMigawka::TMigawka(TSurowaBaza& baza, const std::vector<TCzesc>& czesci) {
    // Several copies may live on one connection: each takes its own names.
    static int kolejna = 0;
    polecenia_.push_back(std::make_unique<TSurowePolecenie>(baza, "BEGIN IMMEDIATE"));
    for (const TCzesc& c : czesci) {
        const std::string kopia = "Migawka" + std::to_string(++kolejna);
        baza.Wykonaj("DROP TABLE IF EXISTS temp." + kopia);
        // The copy is taken here, once. Each Przywroc puts back these same rows.
        baza.Wykonaj("CREATE TEMP TABLE " + kopia + " AS SELECT * FROM " + c.Tabela + " WHERE " + c.Warunek);
        polecenia_.push_back(
            std::make_unique<TSurowePolecenie>(baza, "DELETE FROM " + c.Tabela + " WHERE " + c.Warunek));
        // Prepared only after the temp table exists, since preparing fails on an unknown table.
        polecenia_.push_back(std::make_unique<TSurowePolecenie>(baza, "INSERT INTO " + c.Tabela +
                                                                          " SELECT * FROM temp." + kopia));
    }
    polecenia_.push_back(std::make_unique<TSurowePolecenie>(baza, "COMMIT"));
}

void TMigawka::Przywroc() {
    for (const auto& p : polecenia_) {
        p->Wykonaj();
    }
}

long long Najwyzszy(TSurowaBaza& baza, const std::string& tabela, const std::string& kolumna) {
    TSurowePolecenie p(baza, "SELECT IFNULL(MAX(" + kolumna + "), 0) FROM " + tabela);
    // IFNULL turns an empty table into 0, and a failed step also yields 0.
    return sqlite3_step(*p) == SQLITE_ROW ? sqlite3_column_int64(*p, 0) : 0;
}

} // namespace kredana::pomiary
