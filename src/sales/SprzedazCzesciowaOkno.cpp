/*
 * Works out, without any widget, what the partial-sale window shows and allows: the control
 * switches and selected row after a load, the buttons for a selected item, and the refusal texts
 * for adding, deleting, returning and deleting all. Each function reads only the register, the
 * statuses or the rights passed in. The window calls them after WczytajRejestr or on a button
 * press and applies the result itself.
 */
#include "sales/SprzedazCzesciowaOkno.h"

#include <algorithm>

namespace kredana {

using B = TPrzyciskPrzedmiotu;
using S = TStatusPrzedmiotu;

TStanRejestruOkna StanRejestruOkna(const TRejestrSprzedazy& r, std::int32_t zaznaczPrzedmiot) {
    TStanRejestruOkna s;
    s.Dodanie = r.MoznaDodac();
    const bool sa = !r.Przedmioty.empty();
    s.Przedmioty = sa;
    s.UsuniecieWszystkich = sa && r.JestOtwarty;
    s.WydrukWszystkich = sa;
    s.WydrukZaznaczenie = sa;
    if (sa) {
        // An id that is not found, or a zaznaczPrzedmiot of 0 or less, selects row 0; only an
        // empty list keeps -1.
        int wiersz = 0;
        for (std::size_t i = 0; i < r.Przedmioty.size(); ++i) {
            if (zaznaczPrzedmiot > 0 && r.Przedmioty[i].ID_SprzedazCzesciowa == zaznaczPrzedmiot) {
                wiersz = static_cast<int>(i);
            }
        }
        s.Wiersz = wiersz;
    }
    return s;
}

bool ZachowajGornyWiersz(int gornyWiersz, int wiersz, int widoczneWiersze) {
    // With 10 rows visible and the top row at 5, row 14 keeps the top row (4 < 5) but row 15 does
    // not. A negative top row is never kept.
    return gornyWiersz >= 0 && wiersz - widoczneWiersze < gornyWiersz;
}

std::optional<TPrzyciskiPrzedmiotu> PrzyciskiWiersza(const TRejestrSprzedazy& r, int wiersz) {
    const bool brak = wiersz < 0 || wiersz >= static_cast<int>(r.Przedmioty.size());
    if (brak) {
        return TPrzyciskiPrzedmiotu{};
    }
    const TPozycjaRejestru& p = r.Przedmioty[static_cast<std::size_t>(wiersz)];
    std::optional<TPrzyciskiPrzedmiotu> przyciski = PrzyciskiPrzedmiotu(p.Status);
    // A row without a sale event loses the invoice button. An unknown status returns nothing and
    // skips this step.
    if (przyciski && p.ID_Zdarzenia < 1) {
        std::erase(przyciski->Wlaczone, B::Faktura);
    }
    return przyciski;
}

std::optional<std::string> OdmowaDodania(const TRejestrSprzedazy& r, const TUprawnienia& prawa,
                                         bool TrybAdministratora, int ZalogowanyKasjer) {
    if (!CzyDozwolone(prawa, TrybAdministratora, TPrawoKasjera::UstawianieCenWSprzedazyCzesciowej)) {
        return KomunikatOdmowy("Nie można dodawać przedmiotów.", ZalogowanyKasjer);
    }
    // The checks run in order: rights, then equal amounts (the message that gives the reason),
    // then amounts exceeded. The last yields an empty text and no message, e.g. for a contract of
    // 1000 with items totalling 1200.
    if (r.SumaKwotNabycia == r.KwotaUmowy) {
        return std::string("Nie można dodać więcej przedmiotów,\r\nponieważ kwota przedmiotów jest równa "
                           "kwocie umowy.");
    }
    if (!r.MoznaDodac()) {
        return std::string();
    }
    return std::nullopt;
}

std::int32_t PrzedmiotPoUsunieciu(const std::vector<TPozycjaRejestru>& przedmioty, int wiersz) {
    const int n = static_cast<int>(przedmioty.size());
    // With n=3, row 2 (the last) gives row 1 and row 0 gives row 1. With two or fewer items it
    // returns 0, which StanRejestruOkna treats as the first row.
    if (n > 2) {
        return przedmioty[static_cast<std::size_t>(wiersz + 1 < n ? wiersz + 1 : wiersz - 1)]
            .ID_SprzedazCzesciowa;
    }
    return 0;
}

TUsuniecieWszystkich PrawaUsunieciaWszystkich(const TUprawnienia& prawa, bool TrybAdministratora,
                                              int ZalogowanyKasjer) {
    TUsuniecieWszystkich u;
    if (!CzyDozwolone(prawa, TrybAdministratora,
                      TPrawoKasjera::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc)) {
        u.Odmowa = KomunikatOdmowy("Nie można wykonać operacji usunięcia przedmiotów.", ZalogowanyKasjer);
        // A refusal returns with both flags false, so no counting is asked for.
        return u;
    }
    u.BezCofnieciaWystawy = !CzyDozwolone(prawa, TrybAdministratora, TPrawoKasjera::CofniecieWystawy);
    u.BezCofnieciaAukcji = !CzyDozwolone(prawa, TrybAdministratora, TPrawoKasjera::CofniecieAukcji);
    return u;
}

std::optional<std::string> OdmowaCofnieciaWszystkich(const TUsuniecieWszystkich& u, std::int64_t naWystawie,
                                                     std::int64_t naAukcji) {
    // The display check comes first, so when both rights are missing only the display message is
    // shown.
    if (u.BezCofnieciaWystawy && naWystawie > 0) {
        return std::string("Nie można wykonać operacji usunięcia przedmiotów,\r\nponieważ  zalogowany "
                           "kasjer nie posiada uprawnień do cofnięcia wystawy.");
    }
    if (u.BezCofnieciaAukcji && naAukcji > 0) {
        return std::string("Nie można wykonać operacji usunięcia przedmiotów, \r\nponieważ zalogowany "
                           "kasjer nie posiada uprawnień do cofnięcia aukcji.");
    }
    return std::nullopt;
}

std::optional<std::string> OdmowaZwrotu(const TUprawnienia& prawa, bool TrybAdministratora,
                                        int ZalogowanyKasjer) {
    if (!CzyDozwolone(prawa, TrybAdministratora,
                      TPrawoKasjera::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc)) {
        return KomunikatOdmowy("Nie można wykonać zwrotu sprzedaży.", ZalogowanyKasjer);
    }
    return std::nullopt;
}

std::optional<std::string> OdmowaUsuniecia(const TUprawnienia& prawa, bool TrybAdministratora,
                                           int ZalogowanyKasjer) {
    if (!CzyDozwolone(prawa, TrybAdministratora,
                      TPrawoKasjera::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc)) {
        return KomunikatOdmowy("Nie można usunąć przedmiotu.", ZalogowanyKasjer);
    }
    return std::nullopt;
}

bool ZachowajGornyWierszPoZmianie(TStatusPrzedmiotu C, TStatusPrzedmiotu N) {
    // False when either the current or the new status is marked-as-sold.
    return !(C == S::OznaczonyJakoSprzedany || N == S::OznaczonyJakoSprzedany);
}

TAkcjaStatusu AkcjaStatusu(TStatusPrzedmiotu C, TStatusPrzedmiotu R) {
    // An unknown current status does nothing. The loss statuses go to the forfeit window whatever
    // the current status, and any target not listed does nothing.
    if (C == S::Nieznany) {
        return TAkcjaStatusu::Brak;
    }
    switch (R) {
    case S::Sejf:
    case S::Wystawa:
    case S::Aukcja:
    case S::OznaczonyJakoSprzedany:
    case S::Zlom:
        return CzyStatusOtwarty(C) ? TAkcjaStatusu::ZmianaOtwarta : TAkcjaStatusu::Brak;
    case S::SprzedazVATMarza:
        return CzyStatusOtwarty(C) ? TAkcjaStatusu::Sprzedaz : TAkcjaStatusu::Brak;
    case S::Konfiskata:
    case S::PrzewlaszczenieZamkniete:
    case S::Strata:
        return TAkcjaStatusu::Utrata;
    default:
        return TAkcjaStatusu::Brak;
    }
}

std::string KomunikatOdmowyRejestru(const std::string& naglowek, int ZalogowanyKasjer) {
    const bool zPowodem = naglowek.find("Powód:") != std::string::npos;
    return zPowodem ? naglowek : KomunikatOdmowy(naglowek, ZalogowanyKasjer);
}

} // namespace kredana
