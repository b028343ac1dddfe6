/*
 * Tests how each enumeration maps to the integer codes stored in the database, to list positions,
 * and to display names and colours. Most types follow one rule, checked by SprawdzRegule: the code
 * is the member's position + 1, Nieznany is the last member, and Nieznany's code is 0. The symbol
 * kind, the client-data print flag and the VAT letters have rules of their own, tested at the end.
 */
#include "core/Kody.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// The general rule on one enumeration: round trip of every member, 0 for a
// value outside the type, and Nieznany for every unrecognised code or index.
template <typename E> void SprawdzRegule() {
    // Nieznany is the last member, so its value is the count of real members. For TRodzajZdarzenia
    // that is 25, so codes run from 1 to 25.
    constexpr int ile = static_cast<int>(E::Nieznany);
    for (int o = 0; o < ile; ++o) {
        auto e = static_cast<E>(o);
        EXPECT_EQ(KodDoBazy(e), o + 1);
        EXPECT_EQ(KodZBazy<E>(o + 1), e);
        EXPECT_EQ(WartoscZListy<E>(PozycjaNaLiscie(e)), e);
    }
    EXPECT_EQ(KodDoBazy(E::Nieznany), 0);
    // A value cast from outside the type, such as 255, is stored as 0, the same as Nieznany.
    EXPECT_EQ(KodDoBazy(static_cast<E>(255)), 0);
    // Codes 0, -1, one past the last, and 2^40, which does not fit in 32 bits, all read back as
    // Nieznany.
    for (long long kod : {0LL, -1LL, static_cast<long long>(ile) + 1, 1LL << 40}) {
        EXPECT_EQ(KodZBazy<E>(kod), E::Nieznany) << kod;
    }
    EXPECT_EQ(PozycjaNaLiscie(E::Nieznany), -1);
    EXPECT_EQ(WartoscZListy<E>(-1), E::Nieznany);
    // Valid list positions run from 0 to ile - 1, so both -1 and ile fall outside.
    EXPECT_EQ(WartoscZListy<E>(ile), E::Nieznany);
}

} // namespace

TEST(Kody, RegulaOgolnaKazdegoTypu) {
    SprawdzRegule<TRodzajZdarzenia>();
    SprawdzRegule<TRodzajPrzedmiotu>();
    SprawdzRegule<TTypUmowy>();
    SprawdzRegule<TStatusUmowy>();
    SprawdzRegule<TStatusPrzedmiotu>();
    SprawdzRegule<TKPKW>();
    SprawdzRegule<TTypFaktury>();
    SprawdzRegule<TTypSprzedazy>();
    SprawdzRegule<TNumeracjaRodzaj>();
    SprawdzRegule<TSposobPlatnosci>();
    SprawdzRegule<TJednostka>();
    SprawdzRegule<TRodzajFirmy>();
    SprawdzRegule<TOprocentowaniePodobnaUmowa>();
    SprawdzRegule<TDataDomyslna>();
}

TEST(Kody, KodyZapisaneWBazie) {
    // The codes are part of the database format.
    EXPECT_EQ(static_cast<int>(TRodzajZdarzenia::Nieznany), 25);
    EXPECT_EQ(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa), 1);
    EXPECT_EQ(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::CofniecieStratyCzesciowa), 14);
    EXPECT_EQ(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::KP), 21);
    EXPECT_EQ(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::TrevamoZwrot), 25);
    EXPECT_EQ(RodzajZdarzeniaZBazy(26), TRodzajZdarzenia::Nieznany);
    // Code 0 reads as Nieznany and writes back as 0, so an empty code survives a round trip.
    EXPECT_EQ(RodzajZdarzeniaDoBazy(RodzajZdarzeniaZBazy(0)), 0);
    EXPECT_EQ(RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Inne), 9);
    EXPECT_EQ(TypUmowyDoBazy(TTypUmowy::Przechowanie), 2);
    EXPECT_EQ(StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::Strata), 11);
    EXPECT_EQ(TypSprzedazyDoBazy(TTypSprzedazy::ZamkniecieCzesciowe), 3);
    EXPECT_EQ(DataOdbioruDoBazy(TDataDomyslna::JedenMiesiac), 4);
    // JedenMiesiac has code 4 and the general rule holds for this type, so TDataDomyslna has four
    // members and code 5 is already unknown.
    EXPECT_EQ(DataPrzedluzeniaZBazy(5), TDataDomyslna::Nieznany);
    EXPECT_EQ(OprocentowaniePodobnaUmowaZBazy(4), TOprocentowaniePodobnaUmowa::Najwyzsze);
}

TEST(Kody, NazwyIListy) {
    EXPECT_EQ(RodzajPrzedmiotuNazwa(TRodzajPrzedmiotu::Zloto), "Złoto");
    EXPECT_EQ(RodzajPrzedmiotuNazwa(TRodzajPrzedmiotu::Narzedzia), "Narzędzia");
    EXPECT_EQ(RodzajPrzedmiotuNazwa(TRodzajPrzedmiotu::Nieznany), "");
    EXPECT_EQ(TypUmowyNazwa(TTypUmowy::KupnoOdkup), "Kupno-Odkup");
    EXPECT_EQ(TypUmowyZListy(-1), TTypUmowy::Nieznany);
    EXPECT_EQ(TypUmowyNazwa(TypUmowyZListy(-1)), "");
    EXPECT_EQ(JednostkaNazwa(TJednostka::Sztuka), "szt.");
    EXPECT_EQ(SposobPlatnosciNazwa(TSposobPlatnosci::Gotowka), "Gotówka");
    EXPECT_EQ(OprocentowaniePodobnaUmowaNazwa(TOprocentowaniePodobnaUmowa::Najnizsze), "Najniższe");
    EXPECT_EQ(DataDomyslnaNazwa(TDataDomyslna::JedenMiesiac), "1 MIESIĄC");
    EXPECT_EQ(DataDomyslnaNazwa(static_cast<TDataDomyslna>(200)), "");
}

TEST(Kody, StatusPrzedmiotuTekstIKolor) {
    // The text argument counts only for InnyOtwarty. There it is trimmed and placed after
    // "Otwarty: ", and blank text gives an empty name. The other statuses shown ignore it.
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::AukcjaWystawa, "x", 0), "Aukcja, Wystawa");
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::Zlom, "", 0), "Złom");
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::InnyOtwarty, "  \t ", 0), "");
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::InnyOtwarty, "  u zegarmistrza ", 0),
              "Otwarty: u zegarmistrza");
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::SprzedazVATMarza, "", 0), "Sprzedaż VAT-Marża");
    // The third argument changes the SprzedazVATMarza name: 0 gives the sale wording, 17 the
    // invoice wording and -1 an empty name.
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::SprzedazVATMarza, "", 17), "Faktura VAT-Marża");
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::SprzedazVATMarza, "", -1), "");
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::PrzewlaszczenieZamkniete, "", 0), "Przewłaszczony");
    EXPECT_EQ(StatusPrzedmiotuNazwa(TStatusPrzedmiotu::Nieznany, "x", 0), "");

    EXPECT_EQ(KolorStatusuPrzedmiotu(TStatusPrzedmiotu::Sejf), 0x008000u);
    EXPECT_EQ(KolorStatusuPrzedmiotu(TStatusPrzedmiotu::Aukcja), 0xFF8000u);                 // orange
    EXPECT_EQ(KolorStatusuPrzedmiotu(TStatusPrzedmiotu::OznaczonyJakoSprzedany), 0x0000FFu); // blue
    EXPECT_EQ(KolorStatusuPrzedmiotu(TStatusPrzedmiotu::InnyOtwarty), 0x808000u);            // olive
    EXPECT_EQ(KolorStatusuPrzedmiotu(TStatusPrzedmiotu::Konfiskata), 0xFF0000u);             // red
    EXPECT_EQ(KolorStatusuPrzedmiotu(TStatusPrzedmiotu::Nieznany), 0x000000u);
}

TEST(Kody, KodyPozaRegula) {
    EXPECT_EQ(KPKWRodzajZdarzenia(TKPKW::KP), TRodzajZdarzenia::KP);
    EXPECT_EQ(KPKWRodzajZdarzenia(TKPKW::KW), TRodzajZdarzenia::KW);
    EXPECT_EQ(KPKWRodzajZdarzenia(KPKWZBazy(0)), TRodzajZdarzenia::Nieznany);

    // TSymbolRodzaj codes start at 0, not 1. Any code or value outside 0 to 2 falls back to Brak
    // in both directions.
    EXPECT_EQ(SymbolRodzajDoBazy(TSymbolRodzaj::Brak), 0);
    EXPECT_EQ(SymbolRodzajDoBazy(TSymbolRodzaj::PoNumerze), 2);
    EXPECT_EQ(SymbolRodzajDoBazy(static_cast<TSymbolRodzaj>(9)), 0);
    EXPECT_EQ(SymbolRodzajZBazy(1), TSymbolRodzaj::PrzedNumerem);
    EXPECT_EQ(SymbolRodzajZBazy(7), TSymbolRodzaj::Brak);
    EXPECT_EQ(SymbolRodzajZBazy(-1), TSymbolRodzaj::Brak);

    // The print flag is stored as 2 for true and 1 for false. Only 2 reads back as true, so 0 is
    // false as well.
    EXPECT_EQ(WydrukDanychKlientaDoBazy(true), 2);
    EXPECT_EQ(WydrukDanychKlientaDoBazy(false), 1);
    EXPECT_TRUE(WydrukDanychKlientaZBazy(2));
    EXPECT_FALSE(WydrukDanychKlientaZBazy(0));
    EXPECT_FALSE(WydrukDanychKlientaZBazy(1));

    // List position 0, and any position outside 1 to 6, gives 'A'. In the other direction 'A', 'H'
    // and lower-case letters all give 0.
    for (int i : {0, 7, -1}) {
        EXPECT_EQ(LiteraVATZListy(i), 'A') << i;
    }
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(LiteraVATNaListe(LiteraVATZListy(i)), i);
    }
    EXPECT_EQ(LiteraVATZListy(6), 'G');
    EXPECT_EQ(LiteraVATNaListe('A'), 0);
    EXPECT_EQ(LiteraVATNaListe('H'), 0);
    EXPECT_EQ(LiteraVATNaListe('b'), 0);
}
