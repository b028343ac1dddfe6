/*
 * Writes the chosen settings of the single row of Stale. ZmienStale names every member of
 * TWierszStalych with its column, in the struct's order, and hands the list to ZmienJedynyWiersz.
 * The count of changed rows comes back to the caller.
 */
#include "core/TabelaStalych.h"

#include "core/ZapisWiersza.h"

namespace kredana {

// A new setting needs a member in TWierszStalych and a line here at the same place, so that both
// lists keep one order. Only the set members reach the statement, so a caller sets just what it
// changes.
int ZmienStale(TZapytanie& q, const TWierszStalych& w) {
    TPolaWiersza p;
    p.Pole("MinimalnaOplata", w.MinimalnaOplata);
    p.Pole("MinimalnaIloscDni", w.MinimalnaIloscDni);
    p.Pole("OprocentowanieZa1Dzien", w.OprocentowanieZa1Dzien);
    p.Pole("OprocentowanieZa1DzienPoTerminie", w.OprocentowanieZa1DzienPoTerminie);
    p.Pole("StalaOplataProcent", w.StalaOplataProcent);
    p.Pole("StalaOplataKwota", w.StalaOplataKwota);
    p.Pole("ZawszeDoliczajStaleOplaty", w.ZawszeDoliczajStaleOplaty);
    p.Pole("DodatkoweDniDoPrzeterminowania", w.DodatkoweDniDoPrzeterminowania);
    p.Pole("Zaokraglanie", w.Zaokraglanie);
    p.Pole("Bez1Dnia", w.Bez1Dnia);
    p.Pole("Przedluzenie2x", w.Przedluzenie2x);
    p.Pole("PokazujNiedzieleWDatach", w.PokazujNiedzieleWDatach);
    p.Pole("PokazujGodzine", w.PokazujGodzine);
    p.Pole("WydrukPotwierdzeniaOdbioru", w.WydrukPotwierdzeniaOdbioru);
    p.Pole("WydrukPotwierdzeniaPrzedluzenia", w.WydrukPotwierdzeniaPrzedluzenia);
    p.Pole("WydrukPotwierdzeniaOdroczenia", w.WydrukPotwierdzeniaOdroczenia);
    p.Pole("WydrukPotwierdzeniaSprzedazy", w.WydrukPotwierdzeniaSprzedazy);
    p.Pole("WydrukNIPu", w.WydrukNIPu);
    p.Pole("BlokowanieUmow", w.BlokowanieUmow);
    p.Pole("BlokowanieUmowPrzechowaniaPoTerminie", w.BlokowanieUmowPrzechowaniaPoTerminie);
    p.Pole("CofniecieWystawyAukcji", w.CofniecieWystawyAukcji);
    p.Pole("PlatnoscKarta", w.PlatnoscKarta);
    p.Pole("NowaUmowaPrzedmiotUzywany", w.NowaUmowaPrzedmiotUzywany);
    p.Pole("PrzewijanieBezCTRL", w.PrzewijanieBezCTRL);
    p.Pole("LogowanieKasjerow", w.LogowanieKasjerow);
    p.Pole("NumerPierwszejUmowy", w.NumerPierwszejUmowy);
    p.Pole("DoliczPCC", w.DoliczPCC);
    p.Pole("IloscDniWDatach", w.IloscDniWDatach);
    p.Pole("RabatKoncowyProcent", w.RabatKoncowyProcent);
    p.Pole("RabatKoncowyKwota", w.RabatKoncowyKwota);
    p.Pole("MinimalneOprocentowanie", w.MinimalneOprocentowanie);
    p.Pole("MaksymalneOprocentowanie", w.MaksymalneOprocentowanie);
    // These four are plain ints holding the stored codes, not enums converted here as the other
    // table writers do.
    p.Pole("RodzajPrzedmiotu", w.RodzajPrzedmiotu);
    p.Pole("DataOdbioru", w.DataOdbioru);
    p.Pole("DataPrzedluzenia", w.DataPrzedluzenia);
    p.Pole("TypUmowy", w.TypUmowy);
    p.Pole("OprocentowaniePodobnaUmowa", w.OprocentowaniePodobnaUmowa);
    p.Pole("WydrukDanychKlienta", w.WydrukDanychKlienta);
    p.Pole("ZaawansowaneOprocentowanie", w.ZaawansowaneOprocentowanie);
    p.Pole("AutoZaawansowaneOprocentowanie", w.AutoZaawansowaneOprocentowanie);
    p.Pole("FakturaNumeracjaRodzaj", w.FakturaNumeracjaRodzaj);
    p.Pole("FakturaSymbolRodzaj", w.FakturaSymbolRodzaj);
    p.Pole("FakturaSymbol", w.FakturaSymbol);
    // The invoice numbers are 64-bit, unlike the other counters, which are int.
    p.Pole("FakturaNumerVAT", w.FakturaNumerVAT);
    p.Pole("FakturaNumerVATMarza", w.FakturaNumerVATMarza);
    p.Pole("FakturaNumerKontaBankowego", w.FakturaNumerKontaBankowego);
    p.Pole("FakturaWystawil", w.FakturaWystawil);
    // The result is the count of changed rows reported by ZmienJedynyWiersz, so a caller can tell
    // whether the row was written.
    return ZmienJedynyWiersz(q, "Stale", p);
}

} // namespace kredana
