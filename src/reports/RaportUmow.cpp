#include "reports/RaportUmow.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "reports/DaneRaportu.h"
#include "reports/WarunekSzukania.h"

namespace kredana {

// The contracts of the mode only; the print-out and the totals come with the
// full load.
int WczytajRaportUmow(TKontekstProgramu& kontekst, const TParametryRaportuUmow& parametry, TRaportUmow& wynik,
                      std::string& komunikat) {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return -2;
    }
    wynik = TRaportUmow{};
    const int dzis = kontekst.Zegar.Dzisiaj();
    TDaneRaportu dane;
    return WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                         "TRaportUmowyForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& opcje) {
                             q.Dodaj("SELECT");
                             for (const std::string& kolumna : KolumnyUmowy()) {
                                 q.Dodaj(kolumna);
                             }
                             q.Dodaj("FROM Umowy");
                             TWarunekSql warunek;
                             switch (parametry.Tryb) {
                             case TTrybRaportuUmow::ZawarteUmowy:
                                 warunek.Dodaj("WHERE (DataUdzielenia BETWEEN :par_DataOD AND :par_DataDO)");
                                 warunek.Ustaw(":par_DataOD", parametry.DataOD);
                                 warunek.Ustaw(":par_DataDO", parametry.DataDO);
                                 break;
                             case TTrybRaportuUmow::UmowyKlienta:
                                 warunek.Dodaj("WHERE (ID_Klienta=:par_ID_Klienta)");
                                 warunek.Ustaw(":par_ID_Klienta", parametry.ID_Klienta);
                                 if (parametry.Zakres == TZakresUmowKlienta::Otwarte) {
                                     warunek.Dodaj("AND (Status=1)");
                                 } else if (parametry.Zakres == TZakresUmowKlienta::Zamkniete) {
                                     warunek.Dodaj("AND (Status<>1)");
                                 }
                                 break;
                             case TTrybRaportuUmow::SzukanieUmow:
                                 warunek = WarunekSzukaniaUmow(parametry.Filtr);
                                 break;
                             case TTrybRaportuUmow::Brak:
                                 warunek.Dodaj("WHERE (0)");
                                 break;
                             }
                             warunek.DodajLinie(q);
                             q.Dodaj("ORDER BY ID_Umowy");
                             warunek.UstawParametry(q);
                             for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                                 TUmowa umowa;
                                 WczytajUmoweZZapytania(q, umowa, opcje.PokazujGodzine, dzis,
                                                        kontekst.Dyrektywy);
                                 wynik.ListaUmow.push_back(std::move(umowa));
                             }
                         });
}

} // namespace kredana
