/*
 * Builds, without writing anything, the contract record that the new-contract preview shows.
 * PodgladNowejUmowy checks that the database is reachable. It accepts the grant day only when it
 * is today or a back-dated day, and takes the number and year a save would get from
 * PobierzNumerRok. It then reads the client in a read operation and hands everything to
 * UmowaNiezapisana. That function copies the client, the terms and the point's settings into a
 * cleared TUmowa, fills its texts, and recomputes the fee up to the return day with the interest
 * table. It leaves ID_Umowy at -1 and ID_Klienta at 0.
 */
#include "contracts/PodgladNowejUmowy.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/NumeracjaUmow.h"
#include "core/ObliczKoszty.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZapiszBlad.h"

#include <cmath>

namespace kredana {

TUmowa UmowaNiezapisana(const TNowaUmowa& n, const TKlientUmowy& k, int Numer, int Rok, double DataCzas,
                        const TListaOprocentowania& tabela) {
    TUmowa u;
    // Every field not set below keeps the value WyczyscUmowe gives it.
    WyczyscUmowe(u);
    const TUstawienia& w = n.Warunki;
    const int G = n.DataUdzielenia;
    const int R = n.DataZwrotu;
    u.TypUmowy = n.TypUmowy;
    u.RodzajPrzedmiotu = n.RodzajPrzedmiotu;
    u.Numer = Numer;
    u.Rok = Rok;
    // Each client field goes both to the contract field and to its Siatka copy, so on an unsaved
    // record the two always match.
    u.Nazwisko = u.NazwiskoSiatka = k.Nazwisko;
    u.Imie = u.ImieSiatka = k.Imie;
    u.Ulica = u.UlicaSiatka = k.Ulica;
    u.Miasto = u.MiastoSiatka = k.Miasto;
    u.InnyDokument = u.InnyDokumentSiatka = k.InnyDokument;
    u.NrDowodu = u.NrDowoduSiatka = k.NrDowodu;
    u.NrDowodu2 = k.NrDowodu2;
    u.PESEL = u.PESELSiatka = k.PESEL;
    u.PESEL2 = k.PESEL2;
    u.NIP = u.NIPSiatka = k.NIP;
    u.NIP2 = k.NIP2;
    u.DataCzasUdzielenia = DataCzas;
    u.DataUdzielenia = G;
    u.DataZwrotu = R;
    // The cost-start day follows the type, as in PrzeliczStanUmowy: KupnoOdkup starts on grant day
    // G, Przechowanie on the day after return day R (R 100 gives 101), any other type -1.
    u.DataKoszty = n.TypUmowy == TTypUmowy::KupnoOdkup     ? G
                   : n.TypUmowy == TTypUmowy::Przechowanie ? R + 1
                                                           : -1;
    u.Kwota = n.Kwota;
    // A negative manual total means none and is kept as -1. With a manual total of zero or more,
    // the daily rate on the record is -1 and the fee comes from that total.
    u.KwotaZwrotuReczna = n.KwotaZwrotuReczna >= 0 ? n.KwotaZwrotuReczna : -1;
    u.VATProcent = kVATProcentUmowy;
    u.MinimalnaOplata = w.MinimalnaOplata;
    u.MinimalnaIloscDni = w.MinimalnaIloscDni;
    u.OprocentowanieZa1Dzien = u.KwotaZwrotuReczna >= 0 ? -1 : n.OprocentowanieZa1Dzien;
    u.OprocentowanieZa1DzienPoTerminie = w.OprocentowanieZa1DzienPoTerminie;
    u.AutoZaawansowaneOprocentowanie = n.AutoZaawansowaneOprocentowanie;
    u.StalaOplataProcent = w.StalaOplataProcent;
    u.StalaOplataKwota = w.StalaOplataKwota;
    u.ZawszeDoliczajStaleOplaty = w.ZawszeDoliczajStaleOplaty;
    u.DodatkoweDniDoPrzeterminowania = w.DodatkoweDniDoPrzeterminowania;
    u.Zaokraglanie = w.Zaokraglanie;
    u.Bez1Dnia = w.Bez1Dnia;
    u.Przedluzenie2x = w.Przedluzenie2x;
    u.DoliczPCC = w.DoliczPCC;
    u.Upowazniony = u.UpowaznionySiatka = std::string(Przytnij(n.Upowazniony));
    u.Opis = n.Opis;
    u.Status = TStatusUmowy::Otwarta;
    u.Komentarz = n.Komentarz;
    u.KomentarzOpis = n.Komentarz ? std::string(Przytnij(n.KomentarzOpis)) : std::string();
    u.RabatPoczatkowyOpis = std::string(Przytnij(n.RabatPoczatkowyOpis));
    // A negative mass is stored as -1, the same "none" mark as the manual total.
    u.Masa = n.Masa >= 0 ? n.Masa : -1;

    // The texts of a stored contract, its status seen on the grant day, and
    // the number as the preview shows it: without the point's suffix.
    UzupelnijTekstyUmowy(u, false, G, TDyrektywyPunktu{});

    // The fee up to the return day as the window prices it: with the
    // interest table when the contract takes its rate from it.
    const TKwota F =
        ObliczKoszty(G, R, R, u.Kwota, u.KwotaZwrotuReczna, u.MinimalnaOplata,
                     n.KwotaZwrotuReczna >= 0 ? -1 : n.OprocentowanieZa1Dzien,
                     u.OprocentowanieZa1DzienPoTerminie, u.StalaOplataProcent, u.StalaOplataKwota,
                     u.MinimalnaIloscDni, u.Zaokraglanie, u.Bez1Dnia, false, true, u.DoliczPCC,
                     u.ZawszeDoliczajStaleOplaty, u.AutoZaawansowaneOprocentowanie, true, u.TypUmowy, tabela);
    // The values only change when the formula with the table disagrees with what
    // UzupelnijTekstyUmowy computed. The return amount is rebuilt from the new fee: a Kwota of
    // 1000 and an F of 150 give a KwotaDoZwrotu of 1150.
    if (F != u.OplatyDoTerminu) {
        u.OplatyDoTerminu = F;
        u.OplatyDoTerminuTekst = FormatujKwoteZl(F);
        u.KwotaDoZwrotu = u.Kwota + F;
        u.KwotaDoZwrotuTekst = FormatujKwoteZl(u.KwotaDoZwrotu);
    }
    // IloscDniUmowy reads the grant and return days set above. The call writes OplataZa1Dzien and
    // OprocentowanieZa1Dzien, and the two texts after it are formatted from those outputs.
    if (u.KwotaZwrotuReczna >= 0) {
        // The preview prints the day fee and the implied rate of the manual
        // total, where a stored contract shows "-".
        OplataIOprocentowanieZKwotyRecznej(F, u.Kwota, IloscDniUmowy(u), u.OplataZa1Dzien,
                                           u.OprocentowanieZa1Dzien);
        u.OplataZa1DzienTekst = FormatujKwoteZl(u.OplataZa1Dzien);
        u.OprocentowanieZa1DzienTekst = FormatujProcent(u.OprocentowanieZa1Dzien);
    }
    // Set last, after the texts and fees, so nothing above sees the unsaved marks.
    u.ID_Umowy = -1;
    u.ID_Klienta = 0;
    return u;
}

// Returns -2 without a database and -1 for a bad grant day or a failed numbering. Any nonzero
// result of the client read is passed back, including 2 for a missing client. Only 0 fills rekord.
int PodgladNowejUmowy(TBaza& baza, const TNowaUmowa& n, int dzis, double chwila,
                      const TListaOprocentowania& tabela, TUmowa& rekord, std::string& komunikat) {
    // Cleared first, so after a failed PobierzNumerRok an empty message means it set none and the
    // generic read error is used.
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    const int G = n.DataUdzielenia;
    // With dzis 500, G 498 counts as back-dated when kPierwszyDzienNumeracji is at most 498. G 502
    // is neither today nor back-dated, so it is logged and refused.
    const bool wstecz = G >= kPierwszyDzienNumeracji && G < dzis;
    if (G != dzis && !wstecz) {
        ZapiszBlad("Nieprawidłowa data udzielenia umowy.", "",
                   "TNowaUmowaForm.SpeedButtonPodgladUmowyClick 2");
        komunikat = kKomunikatNieMoznaZmienic;
        return -1;
    }
    int numer = 0;
    int rok = 0;
    // A back-dated contract asks for the number of its own day G; -1 asks for the current
    // numbering.
    if (PobierzNumerRok(baza, wstecz ? G : -1, dzis, numer, rok, komunikat) != 0) {
        if (komunikat.empty()) {
            komunikat = kKomunikatBladOdczytu;
        }
        return -1;
    }
    TKlientUmowy klient;
    // The lambda returns 2 with kKomunikatBrakKlienta when WczytajKlientaUmowy finds no client.
    // WykonajOperacje's result decides the return below.
    const int odczyt = WykonajOperacje(baza, "TNowaUmowaForm.SpeedButtonPodgladUmowyClick 1",
                                       TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
                                           if (!WczytajKlientaUmowy(q, n.ID_Klienta, klient)) {
                                               komunikat = kKomunikatBrakKlienta;
                                               return 2;
                                           }
                                           return 0;
                                       });
    if (odczyt != 0) {
        return odczyt;
    }
    // A back-dated contract shows its own day at the time of the click.
    const double dataCzas = wstecz ? G + (chwila - std::floor(chwila)) : chwila;
    // rekord is assigned only here, so on every nonzero return it keeps the caller's value.
    rekord = UmowaNiezapisana(n, klient, numer, rok, dataCzas, tabela);
    return 0;
}

} // namespace kredana
