#include "contracts/ZmianaKwotyUmowy.h"
#include "contracts/TabelaUmow.h"

#include "cash/KsiegowanieBilansu.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/ObliczKoszty.h"
#include "core/OperacjaBazy.h"
#include "core/Umowa.h"
#include "core/ZapisZdarzenia.h"
#include "core/ZapiszBlad.h"

namespace kredana {

namespace {

bool CzyTabela(const TUmowa& u, bool ZaawansowaneOprocentowanie) {
    return ZaawansowaneOprocentowanie && u.AutoZaawansowaneOprocentowanie;
}

// The fees up to the term of the contract as if it had been written for
// kwota: its own terms, the interest table allowed.
TKwota OplatyDlaKwoty(const TUmowa& u, TKwota kwota, const TListaOprocentowania& tabela) {
    return ObliczKoszty(u.DataUdzielenia, u.DataZwrotu, u.DataZwrotu, kwota, u.KwotaZwrotuReczna,
                        u.MinimalnaOplata, u.OprocentowanieZa1Dzien, u.OprocentowanieZa1DzienPoTerminie,
                        u.StalaOplataProcent, u.StalaOplataKwota, u.MinimalnaIloscDni, u.Zaokraglanie,
                        u.Bez1Dnia, u.Przedluzenie2x, true, u.DoliczPCC, u.ZawszeDoliczajStaleOplaty,
                        u.AutoZaawansowaneOprocentowanie, true, u.TypUmowy, tabela);
}

// A store write that must have changed exactly the one row it is meant for:
// any other count is a failure, logged with the statement still in q.
void JedenWiersz(int wiersze, TZapytanie& q, std::string_view blad) {
    if (wiersze != 1) {
        ZapiszBlad(blad, q.Tekst(), kTagZapiszZmianeKwoty);
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
}

} // namespace

TKwota ZmianaZTekstu(std::string_view tekst) {
    TKwota zmiana = 0;
    return KwotaPieniezna(tekst, zmiana) && zmiana > 0 ? zmiana : 0;
}

TPodgladZmianyKwoty PodgladZmianyKwoty(const TUmowa& umowa, TKwota zmiana, bool plus,
                                       bool ZaawansowaneOprocentowanie, const TListaOprocentowania& tabela) {
    TPodgladZmianyKwoty p;
    p.NowaKwota = umowa.Kwota;
    // The PCC shown is that of the change alone, raised or lowered alike,
    // also while the change is too big for the minus sign.
    if (umowa.TypUmowy == TTypUmowy::KupnoOdkup && zmiana > 0) {
        p.PCC = ObliczPCC(zmiana);
    }
    if (zmiana > 0) {
        if (!plus && zmiana >= umowa.Kwota) {
            p.ZaDuza = true;
            return p;
        }
        p.NowaKwota = plus ? umowa.Kwota + zmiana : umowa.Kwota - zmiana;
        p.Oplaty = OplatyDlaKwoty(umowa, p.NowaKwota, tabela);
        if (CzyTabela(umowa, ZaawansowaneOprocentowanie)) {
            p.Oprocentowanie = ZnajdzOprocentowanie(tabela, IloscDniUmowy(umowa), p.NowaKwota);
        }
    }
    return p;
}

TSprawdzenieZmianyKwoty SprawdzZmianeKwoty(const TUmowa& umowa, std::string_view tekst, bool plus) {
    TSprawdzenieZmianyKwoty s;
    TKwota zmiana = 0;
    if (!KwotaPieniezna(tekst, zmiana)) {
        s.Komunikat = kKomunikatZmianaNieprawidlowa;
        return s;
    }
    s.Roznica = plus ? zmiana : -zmiana;
    s.NowaKwota = umowa.Kwota + s.Roznica;
    if (zmiana <= 0) {
        s.Komunikat = kKomunikatZmianaNieDodatnia;
    } else if (!plus && zmiana >= umowa.Kwota) {
        s.Komunikat = kKomunikatZmianaZaDuza;
    }
    return s;
}

std::optional<TKwota> NoweOprocentowanieZmianyKwoty(const TUmowa& umowa, TKwota nowaKwota,
                                                    bool ZaawansowaneOprocentowanie,
                                                    const TListaOprocentowania& tabela) {
    if (!CzyTabela(umowa, ZaawansowaneOprocentowanie)) {
        return std::nullopt;
    }
    return ZnajdzOprocentowanie(tabela, IloscDniUmowy(umowa), nowaKwota);
}

int WczytajUmoweDoZmianyKwoty(TBaza& baza, std::int32_t ID_Umowy, int dzis, const TDyrektywyPunktu& dyrektywy,
                              TUmowa& umowa, std::string& komunikat) {
    return WykonajOperacje(baza, kTagWczytajZmianeKwoty, TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               if (!OdczytajUmowe(q, ID_Umowy, false, dzis, dyrektywy, umowa)) {
                                   throw TNiepowodzenie{};
                               }
                           });
}

int ZapiszZmianeKwoty(TBaza& baza, const TUmowa& umowa, TKwota D, std::optional<TKwota> oprocentowanie,
                      std::string& komunikat) {
    const TOperacja operacja{baza.Polaczenie, baza.Zapytanie, kTagZapiszZmianeKwoty, TRodzajOperacji::Zapis,
                             kKomunikatBladOdczytu};
    return WykonajOperacje(operacja, komunikat, [&](TZapytanie& q) {
        JedenWiersz(DodajDoKwotyUmowy(q, umowa.ID_Umowy, D, oprocentowanie), q,
                    "Brak umowy do zmiany kwoty.");
        JedenWiersz(ZmienWartoscNowejUmowy(q, umowa.ID_Umowy, D), q, "Brak zdarzenia nowej umowy.");

        // A grant day outside the cash book (before its first day, after a
        // clearing) gets no change; every later day still holds that much
        // more or less in the till.
        ZaksiegujWBilansie(q, KsiegowanieZmianyKwotyUmowy(umowa.DataUdzielenia, umowa.Kwota, umowa.Kwota + D),
                           TBrakDniaBilansu::Pomin);
    });
}

} // namespace kredana
