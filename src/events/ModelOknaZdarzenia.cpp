/*
 * Loads and recomputes the event window's state for one contract: the charging period, its fee F,
 * the discount limit, the status line and the details. Zaladuj runs once after Dane is filled,
 * setting the rights before Przelicz. ZmienDzien and PrzeniesNaDzis change the event day and rerun
 * Przelicz. The remaining methods read this state for the payment override, the blocking rule and
 * the confirmation dialog.
 */
#include "events/ModelOknaZdarzenia.h"

namespace kredana {

bool TModelOknaZdarzenia::Zaladuj(int dzis, bool trybAdministratora, const TListaOprocentowania& lista) {
    Okres = OkresOplat(Dane.Umowa, Dane.Zdarzenia, ID_Zdarzenia, dzis);
    // A failed edit load leaves Wczytana unchanged and returns before any rights or fees are set.
    if (TrybEdycji() && Okres.IndeksEdytowanego < 0) {
        return false;
    }
    Wczytana = true;
    const TUprawnienia& u = Dane.Prawa;
    CtrlD = !TrybEdycji() && !BezCtrlD &&
            CzyDozwoloneBezLogowania(u, trybAdministratora, TPrawoKasjera::EdycjaUsuwanieZdarzen);
    // Set before Przelicz, which computes MaksRabat only when this is true.
    PrawoRabatu = CzyDozwolone(u, trybAdministratora, TPrawoKasjera::UdzielanieRabatow);
    Przelicz(lista);
    // An edited event keeps the discount it was given, even above today's limit.
    if (Platnosc && TrybEdycji() && Okres.RabatEdytowanego > MaksRabat) {
        MaksRabat = Okres.RabatEdytowanego;
    }
    return true;
}

void TModelOknaZdarzenia::Przelicz(const TListaOprocentowania& lista) {
    F = OplatyOkresu(Dane.Umowa, Okres, lista);
    // Without the discount right MaksRabat keeps its previous value, 0 unless the edited event's
    // discount raised it.
    if (PrawoRabatu) {
        MaksRabat =
            MaksymalnyRabat(F, Dane.Ustawienia.RabatKoncowyProcent, Dane.Ustawienia.RabatKoncowyKwota);
    }
    const TUmowa& u = Dane.Umowa;
    const int termin = TerminBiezacy(u);
    Status =
        StatusUmowyOpis(u.Status, u.TypUmowy, termin, Okres.DzienZdarzenia, u.DodatkoweDniDoPrzeterminowania,
                        u.Odbior, u.SprzedazVATMarza, u.SprzedazCzesciowa, u.Wystawa, u.WystawaCzesciowa,
                        u.Aukcja, u.AukcjaCzesciowa, u.Konfiskata, u.KonfiskataCzesciowa, u.Strata,
                        u.StrataCzesciowa, u.PrzewlaszczenieZamkniete, u.PrzewlaszczenieZamknieteCzesciowa);
    KolorStatusu = KolorUmowy(u.Status, termin, Okres.DzienZdarzenia, u.DodatkoweDniDoPrzeterminowania,
                              u.SprzedazCzesciowa, u.Wystawa, u.Aukcja);
    Szczegoly = SzczegolyOkresu(u, Okres, F, CtrlD, Dane.TabelaOprocentowania, lista);
}

bool TModelOknaZdarzenia::ZmienDzien(int dzien, int dzis, const TListaOprocentowania& lista) {
    if (dzien == 0 || dzien == Okres.DzienZdarzenia) {
        return false;
    }
    Okres.DzienZdarzenia = dzien;
    Okres.Termin = TerminBiezacy(Dane.Umowa);
    // Choosing today with CTRL+D clears the flag, so the event can again follow midnight.
    DataZCtrlD = dzien != dzis;
    Przelicz(lista);
    return true;
}

bool TModelOknaZdarzenia::PrzeniesNaDzis(int dzis, const TListaOprocentowania& lista) {
    // Edited events keep their day; otherwise nothing changes when DzienPoPolnocy gives back the
    // current event day.
    if (TrybEdycji() || DzienPoPolnocy(Okres.DzienZdarzenia, DataZCtrlD, dzis) == Okres.DzienZdarzenia) {
        return false;
    }
    Okres.DzienZdarzenia = dzis;
    Okres.Termin = TerminBiezacy(Dane.Umowa);
    Przelicz(lista);
    return true;
}

TNadpisanieOplaty TModelOknaZdarzenia::NadpisanieStawek(TKwota stawka, TKwota stawkaPoTerminie, TKwota K,
                                                        bool jakoRabat, const TListaOprocentowania& lista) {
    Stawka = stawka;
    StawkaPoTerminie = stawkaPoTerminie;
    // f is the fee at the override rates, compared with F at the contract's own rates.
    const TKwota f = OplatyZOprocentowaniem(Dane.Umowa, Okres, Stawka, StawkaPoTerminie, lista);
    return NadpisanieOplaty(K, F, f, jakoRabat);
}

bool TModelOknaZdarzenia::ZablokowanaPoTerminie() const {
    const TUmowa& u = Dane.Umowa;
    // Example: term 100 blocks an event dated 101 but not one dated 100.
    return !TrybEdycji() && u.TypUmowy == TTypUmowy::Przechowanie &&
           TerminBiezacy(u) < Okres.DzienZdarzenia && Dane.Ustawienia.BlokowanieUmowPrzechowaniaPoTerminie;
}

TOfertaZatwierdzenia TModelOknaZdarzenia::Oferta(bool paragon, int dzis, bool drukarkaFiskalna) const {
    TOfertaZatwierdzenia o;
    // An event dated away from today with CTRL+D gets no receipt offer, whatever the printer.
    o.Paragon = paragon && Okres.DzienZdarzenia == dzis && drukarkaFiskalna;
    o.Karta = paragon && Dane.Ustawienia.PlatnoscKarta;
    return o;
}

} // namespace kredana
