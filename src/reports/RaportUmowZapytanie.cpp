#include "reports/RaportUmowZapytanie.h"

#include "core/Kody.h"
#include "reports/WarunekSzukania.h"

namespace kredana {

TWarunekSql WarunekRaportuUmow(const TParametryRaportuUmow& p) {
    constexpr std::string_view kPoNumerze = "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC";
    TWarunekSql w;
    switch (p.Tryb) {
    case TTrybRaportuUmow::ZawarteUmowy:
        w.Dodaj("WHERE").Dodaj("(");
        if (p.DataOD == p.DataDO) {
            w.Dodaj("(Umowy.DataUdzielenia=:par_DataUdzielenia)").Dodaj(")").Dodaj(kPoNumerze);
            w.Ustaw(":par_DataUdzielenia", std::int64_t{p.DataOD});
        } else {
            w.Dodaj("(Umowy.DataUdzielenia>=:par_DataUdzieleniaOD)")
                .Dodaj("AND (Umowy.DataUdzielenia<=:par_DataUdzieleniaDO)")
                .Dodaj(")")
                .Dodaj("ORDER BY Umowy.DataUdzielenia ASC, Umowy.Rok ASC, Umowy.Numer ASC");
            w.Ustaw(":par_DataUdzieleniaOD", std::int64_t{p.DataOD});
            w.Ustaw(":par_DataUdzieleniaDO", std::int64_t{p.DataDO});
        }
        break;
    case TTrybRaportuUmow::UmowyKlienta:
        w.Dodaj("WHERE").Dodaj("(").Dodaj("(Umowy.ID_Klienta=:par_ID_Klienta)");
        w.Ustaw(":par_ID_Klienta", std::int64_t{p.ID_Klienta});
        if (p.Zakres == TZakresUmowKlienta::Otwarte || p.Zakres == TZakresUmowKlienta::Zamkniete) {
            w.Dodaj("AND (Umowy.Status=:par_Status)");
            const TStatusUmowy status =
                p.Zakres == TZakresUmowKlienta::Otwarte ? TStatusUmowy::Otwarta : TStatusUmowy::Zamknieta;
            w.Ustaw(":par_Status", std::int64_t{StatusUmowyDoBazy(status)});
        }
        w.Dodaj(")").Dodaj(kPoNumerze);
        break;
    case TTrybRaportuUmow::SzukanieUmow:
        w = WarunekSzukaniaUmow(p.Filtr);
        w.Dodaj(kPoNumerze);
        break;
    case TTrybRaportuUmow::Brak:
        break;
    }
    return w;
}

} // namespace kredana
