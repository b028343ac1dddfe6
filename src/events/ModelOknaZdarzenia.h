#pragma once
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"
#include "events/OkresOplat.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <cstdint>
#include <string>

namespace kredana {

// What the confirmation dialog of an event offers: the receipt box and the
// card box.
struct TOfertaZatwierdzenia {
    bool Paragon = false;
    bool Karta = false;
};

// The event window of one contract without its widgets: what was loaded,
// the charging period and its fee F, the discount limit, the rights that
// enable the payment panel and CTRL+D, and what follows from them. The
// window copies this to its controls and hands in what the cashier typed.
struct TModelOknaZdarzenia {
    // Set by the window before the load: it takes money (the payment panel),
    // the edited event (0: a new one), and CTRL+D withheld by the window.
    bool Platnosc = false;
    std::int32_t ID_Zdarzenia = 0;
    bool BezCtrlD = false;

    TDaneOknaZdarzenia Dane;
    TOkresOplat Okres;
    bool Wczytana = false;    // a contract is loaded
    bool CtrlD = false;       // CTRL+D may change the event day
    bool PrawoRabatu = false; // the payment panel, F1 and F5 are enabled
    bool DataZCtrlD = false;  // the event day was chosen with CTRL+D
    TKwota F = 0;
    TKwota MaksRabat = 0;
    // F1's one-operation rates (-1: the contract's own).
    TKwota Stawka = -1;
    TKwota StawkaPoTerminie = -1;
    // The status line over the contract, its colour (0xRRGGBB), and the
    // details grid of the period.
    std::string Status;
    std::uint32_t KolorStatusu = 0;
    TSzczegolyOkresu Szczegoly;

    bool TrybEdycji() const { return ID_Zdarzenia > 0; }

    // After Dane was loaded for a contract: the period for the event day
    // (today, or the edited event's own), the rights, F and the limits. False
    // when the edited event is gone: nothing may be booked against it.
    bool Zaladuj(int dzis, bool trybAdministratora, const TListaOprocentowania& lista);
    // F, the discount limit (with the discount right), the status line and
    // the details for the event day.
    void Przelicz(const TListaOprocentowania& lista);
    // CTRL+D chose dzien: false when it is no change.
    bool ZmienDzien(int dzien, int dzis, const TListaOprocentowania& lista);
    // A window left open past midnight: a new event not dated with CTRL+D
    // moves to today and is recomputed (true), so the cashier sees the new
    // fee before anything is written.
    bool PrzeniesNaDzis(int dzis, const TListaOprocentowania& lista);

    // The amount the payment edit proposes (K: the contract amount the
    // payment also returns, 0 when none): at the load the edited event's
    // fees in edit mode, else, and after a change of the day, K + F.
    TKwota KwotaWczytana(TKwota K) const { return K + (TrybEdycji() ? Okres.OplatyEdytowanego : F); }
    TKwota KwotaNalezna(TKwota K) const { return K + F; }
    // F1 accepted: the rates are kept and the edits take the override's
    // amount (and discount, unless jakoRabat is false).
    TNadpisanieOplaty NadpisanieStawek(TKwota stawka, TKwota stawkaPoTerminie, TKwota K, bool jakoRabat,
                                       const TListaOprocentowania& lista);
    // The label under the amount edits for the amount P (-1: does not read)
    // and the discount R.
    TEtykietaPlatnosci Etykieta(TKwota P, TKwota R) const { return EtykietaPlatnosci(P, R, F, MaksRabat); }

    // A storage contract past its term takes no new event while the setting
    // blocks it.
    bool ZablokowanaPoTerminie() const;
    // The dialog for an event that takes money (paragon): the receipt only on
    // the day itself with a fiscal printer, the card when the setting allows it.
    TOfertaZatwierdzenia Oferta(bool paragon, int dzis, bool drukarkaFiskalna) const;
    // A new event takes the contract off the display and the auction when the
    // setting says so.
    bool UsunWystaweAukcje() const { return !TrybEdycji() && Dane.Ustawienia.CofniecieWystawyAukcji; }
};

} // namespace kredana
