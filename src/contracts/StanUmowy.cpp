/*
 * Recomputes a contract's stored state from its history without touching a database.
 * PrzeliczStanUmowy seeds the term and the cost-start day from the contract type. It replays each
 * event in the given order through OdtworzZdarzenie, which opens or closes the contract, moves the
 * term, and raises sticky flags. When the contract has partial-sale items, OdtworzPrzedmioty then
 * lets them decide the status, the dates and the closing flags. Last, the display and auction
 * marks are taken from the stored row only while the whole contract is open. KolumnyFlagUmowy
 * pairs each flag with its column name.
 */
#include "contracts/StanUmowy.h"

#include "core/Umowa.h"

namespace kredana {

namespace {

using R = TRodzajZdarzenia;

// Both overloads turn an enum into its stored code, so events and items can be compared with the
// ints in their rows.
int Kod(TRodzajZdarzenia r) {
    return RodzajZdarzeniaDoBazy(r);
}

int Kod(TStatusPrzedmiotu s) {
    return StatusPrzedmiotuDoBazy(s);
}

// At most one of the flags of a closed contract is set; an opening event
// clears them all (kto == nullptr).
void UstawZamkniecie(TFlagiUmowy& f, bool TFlagiUmowy::*kto) {
    // Only the five closing flags are reset. Faktura, Zwroty and the partial flags are left, so
    // they add up across events.
    f.Odbior = f.SprzedazVATMarza = f.Konfiskata = f.PrzewlaszczenieZamkniete = f.Strata = false;
    if (kto != nullptr) {
        f.*kto = true;
    }
}

// A closing also drops any deferral day. The closing day is the event's day.
void Zamyka(TStanUmowy& s, const TZdarzenieStanu& z, bool TFlagiUmowy::*kto) {
    s.Status = TStatusUmowy::Zamknieta;
    s.DataZamkniecia = z.Data;
    s.DataOdroczenia = -1;
    UstawZamkniecie(s.Flagi, kto);
}

// Reopening leaves Termin and DataOdroczenia as the earlier events set them.
void Otwiera(TStanUmowy& s) {
    s.Status = TStatusUmowy::Otwarta;
    s.DataZamkniecia = -1;
    UstawZamkniecie(s.Flagi, nullptr);
}

// The storage cost stops at a stock event on or before the term; one after
// the term leaves the cost running from the day after the term.
void RegulaKosztow(TStanUmowy& s, bool przechowanie, const TZdarzenieStanu& z) {
    // With Termin 100, a sale on day 100 stops the storage cost (-1). A sale on day 101 leaves
    // DataKoszty as it is. A cost already at -1 stays there.
    if (przechowanie && s.DataKoszty != -1 && z.Data <= s.Termin) {
        s.DataKoszty = -1;
    }
}

void NowyTermin(TStanUmowy& s, bool przechowanie, const TZdarzenieStanu& z) {
    // Opens first, so an extension after a closing reopens the contract.
    Otwiera(s);
    s.DataOdroczenia = z.DataOdroczenia;
    s.ZdarzenieTerminu = true;
    // A term moved after it had passed leaves the costs to the fee; otherwise
    // they start again after the new term.
    if (przechowanie && s.DataKoszty != -1) {
        // This compares against the old term, before the next line replaces it. With Termin 100
        // and DataKoszty 101, a move to 130 made on day 95 gives DataKoszty 131, while one made on
        // day 105 gives -1.
        s.DataKoszty = z.Data > s.Termin ? -1 : z.DataOdroczenia + 1;
    }
    s.Termin = z.DataOdroczenia;
}

void OdtworzZdarzenie(TStanUmowy& s, bool przechowanie, const TZdarzenieStanu& z) {
    TFlagiUmowy& f = s.Flagi;
    const int kod = z.RodzajZdarzenia;
    // An if-chain on stored codes. A code that matches no branch changes nothing.
    if (kod == Kod(R::Odbior)) {
        Zamyka(s, z, &TFlagiUmowy::Odbior);
        if (przechowanie) {
            // Unlike the other closings, a pickup stops the storage cost on any day, not only up
            // to the term.
            s.DataKoszty = -1;
        }
        // Uwaga only ever turns on: once a discounted pickup or extension sets it, later events
        // keep it.
        s.Uwaga = s.Uwaga || z.Rabat > 0;
    } else if (kod == Kod(R::Przedluzenie)) {
        NowyTermin(s, przechowanie, z);
        s.Uwaga = s.Uwaga || z.Rabat > 0;
    } else if (kod == Kod(R::Odroczenie)) {
        NowyTermin(s, przechowanie, z);
    } else if (kod == Kod(R::SprzedazVATMarza)) {
        Zamyka(s, z, &TFlagiUmowy::SprzedazVATMarza);
        RegulaKosztow(s, przechowanie, z);
        // A sale that took less than the value (Wartosc above KwotaPobrana) raises Uwaga.
        s.Uwaga = s.Uwaga || z.Wartosc > z.KwotaPobrana;
        f.Faktura = f.Faktura || z.ID_Faktury > 0;
    } else if (kod == Kod(R::SprzedazVATMarzaCzesciowa)) {
        // A partial sale leaves the status as it is; only the cost rule and the flags change.
        RegulaKosztow(s, przechowanie, z);
        s.Uwaga = s.Uwaga || z.Wartosc > z.KwotaPobrana;
        f.FakturaCzesciowa = f.FakturaCzesciowa || z.ID_Faktury > 0;
    } else if (kod == Kod(R::Konfiskata)) {
        Zamyka(s, z, &TFlagiUmowy::Konfiskata);
        RegulaKosztow(s, przechowanie, z);
    } else if (kod == Kod(R::Strata)) {
        Zamyka(s, z, &TFlagiUmowy::Strata);
        RegulaKosztow(s, przechowanie, z);
    } else if (kod == Kod(R::PrzewlaszczenieZamkniete)) {
        Zamyka(s, z, &TFlagiUmowy::PrzewlaszczenieZamkniete);
        RegulaKosztow(s, przechowanie, z);
    } else if (kod == Kod(R::CofniecieKonfiskaty) || kod == Kod(R::CofniecieStraty) ||
               kod == Kod(R::CofnieciePrzewlaszczeniaZamkniete)) {
        // Any undo of a confiscation, loss or closed transfer reopens the contract and clears the
        // closing flags.
        Otwiera(s);
        RegulaKosztow(s, przechowanie, z);
    } else if (kod == Kod(R::Zwrot)) {
        Otwiera(s);
        RegulaKosztow(s, przechowanie, z);
        f.Zwroty = true;
    } else if (kod == Kod(R::ZwrotCzesciowa)) {
        RegulaKosztow(s, przechowanie, z);
        f.ZwrotyCzesciowa = true;
    }
    // Item events, cash slips and the rest leave the contract as it is.
}

bool TFlagiUmowy::*FlagaRodzaju(int kod) {
    // Nieznany, and any code RodzajPrzedmiotuZBazy maps to it, gives nullptr, and the caller then
    // sets no kind flag.
    switch (RodzajPrzedmiotuZBazy(kod)) {
    case TRodzajPrzedmiotu::Zloto:
        return &TFlagiUmowy::ZlotoCzesciowa;
    case TRodzajPrzedmiotu::Srebro:
        return &TFlagiUmowy::SrebroCzesciowa;
    case TRodzajPrzedmiotu::InnyMetal:
        return &TFlagiUmowy::InnyMetalCzesciowa;
    case TRodzajPrzedmiotu::Telefon:
        return &TFlagiUmowy::TelefonCzesciowa;
    case TRodzajPrzedmiotu::Laptop:
        return &TFlagiUmowy::LaptopCzesciowa;
    case TRodzajPrzedmiotu::RTV:
        return &TFlagiUmowy::RTVCzesciowa;
    case TRodzajPrzedmiotu::AGD:
        return &TFlagiUmowy::AGDCzesciowa;
    case TRodzajPrzedmiotu::Narzedzia:
        return &TFlagiUmowy::NarzedziaCzesciowa;
    case TRodzajPrzedmiotu::Inne:
        return &TFlagiUmowy::InneCzesciowa;
    case TRodzajPrzedmiotu::Nieznany:
        break;
    }
    return nullptr;
}

// The items decide a partial sale's status and dates; what the events said
// of Uwaga, invoices, returns and the storage cost stays.
void OdtworzPrzedmioty(TStanUmowy& s, const TUmowa& umowa, const std::vector<TPrzedmiotStanu>& przedmioty) {
    TFlagiUmowy& f = s.Flagi;
    // Status and dates start open here, so the items decide them, not the events.
    s.Status = TStatusUmowy::Otwarta;
    s.DataOdroczenia = -1;
    s.DataZamkniecia = -1;
    f.SprzedazCzesciowa = true;
    // The closing flags set by events are cleared, because with items the contract's outcome comes
    // from them.
    UstawZamkniecie(f, nullptr);
    s.SumaNabycia = 0;
    bool otwartyPrzedmiot = false;
    for (const TPrzedmiotStanu& p : przedmioty) {
        // SumaNabycia sums every item, whatever its status, and is compared with the contract
        // amount below.
        s.SumaNabycia += p.KwotaNabycia;
        if (bool TFlagiUmowy::*rodzaj = FlagaRodzaju(p.RodzajPrzedmiotu)) {
            f.*rodzaj = true;
        }
        switch (StatusPrzedmiotuZBazy(p.Status)) {
        case TStatusPrzedmiotu::Sejf:
            f.SejfCzesciowa = true;
            break;
        case TStatusPrzedmiotu::Wystawa:
            f.WystawaCzesciowa = true;
            break;
        case TStatusPrzedmiotu::Aukcja:
            f.AukcjaCzesciowa = true;
            break;
        case TStatusPrzedmiotu::AukcjaWystawa:
            f.WystawaCzesciowa = f.AukcjaCzesciowa = true;
            break;
        case TStatusPrzedmiotu::OznaczonyJakoSprzedany:
            f.OznaczonyJakoSprzedanyCzesciowa = true;
            break;
        case TStatusPrzedmiotu::Zlom:
            f.ZlomCzesciowa = true;
            break;
        case TStatusPrzedmiotu::InnyOtwarty:
            f.InnyOtwartyCzesciowa = true;
            break;
        case TStatusPrzedmiotu::SprzedazVATMarza:
            f.SprzedazVATMarzaCzesciowa = true;
            s.Uwaga = s.Uwaga || p.KwotaNabycia > p.KwotaSprzedazy;
            break;
        case TStatusPrzedmiotu::Konfiskata:
            f.KonfiskataCzesciowa = true;
            break;
        case TStatusPrzedmiotu::PrzewlaszczenieZamkniete:
            f.PrzewlaszczenieZamknieteCzesciowa = true;
            break;
        case TStatusPrzedmiotu::Strata:
            f.StrataCzesciowa = true;
            break;
        case TStatusPrzedmiotu::Nieznany:
            break;
        }
        // An item of an unknown status neither keeps the contract open nor
        // closes it.
        const bool otwarty =
            p.Status >= Kod(TStatusPrzedmiotu::Sejf) && p.Status <= Kod(TStatusPrzedmiotu::InnyOtwarty);
        // These ranges rely on the stored codes being ordered: Sejf to InnyOtwarty are still held,
        // and SprzedazVATMarza to Strata have left.
        const bool wyszedl = p.Status >= Kod(TStatusPrzedmiotu::SprzedazVATMarza) &&
                             p.Status <= Kod(TStatusPrzedmiotu::Strata);
        otwartyPrzedmiot = otwartyPrzedmiot || otwarty;
        // The latest day among items that have left wins: items gone on days 115 and 120 give 120.
        if (wyszedl && (s.DataZamkniecia == -1 || p.DataSprzedazy > s.DataZamkniecia)) {
            s.DataZamkniecia = p.DataSprzedazy;
        }
    }
    // With a Kwota of 1000 and items of 600 and 400, none still held, the contract closes on the
    // latest sale day. If the items sum to 900, or one is still held, it stays open with no
    // closing day.
    if (s.SumaNabycia == umowa.Kwota && !otwartyPrzedmiot) {
        s.Status = TStatusUmowy::Zamknieta;
    } else {
        s.DataZamkniecia = -1;
    }
}

} // namespace

// Built once, on the first call. Its order is the order in which the flag columns are written.
const std::vector<TKolumnaFlagi>& KolumnyFlagUmowy() {
    using F = TFlagiUmowy;
    static const std::vector<TKolumnaFlagi> kolumny = {
        {"Odbior", &F::Odbior},
        {"SprzedazVATMarza", &F::SprzedazVATMarza},
        {"SprzedazVATMarzaCzesciowa", &F::SprzedazVATMarzaCzesciowa},
        {"SprzedazCzesciowa", &F::SprzedazCzesciowa},
        {"SejfCzesciowa", &F::SejfCzesciowa},
        {"Wystawa", &F::Wystawa},
        {"WystawaCzesciowa", &F::WystawaCzesciowa},
        {"Aukcja", &F::Aukcja},
        {"AukcjaCzesciowa", &F::AukcjaCzesciowa},
        {"OznaczonyJakoSprzedanyCzesciowa", &F::OznaczonyJakoSprzedanyCzesciowa},
        {"ZlomCzesciowa", &F::ZlomCzesciowa},
        {"InnyOtwartyCzesciowa", &F::InnyOtwartyCzesciowa},
        {"Konfiskata", &F::Konfiskata},
        {"KonfiskataCzesciowa", &F::KonfiskataCzesciowa},
        {"PrzewlaszczenieZamkniete", &F::PrzewlaszczenieZamkniete},
        {"PrzewlaszczenieZamknieteCzesciowa", &F::PrzewlaszczenieZamknieteCzesciowa},
        {"Strata", &F::Strata},
        {"StrataCzesciowa", &F::StrataCzesciowa},
        {"Zwroty", &F::Zwroty},
        {"ZwrotyCzesciowa", &F::ZwrotyCzesciowa},
        {"Faktura", &F::Faktura},
        {"FakturaCzesciowa", &F::FakturaCzesciowa},
        {"ZlotoCzesciowa", &F::ZlotoCzesciowa},
        {"SrebroCzesciowa", &F::SrebroCzesciowa},
        {"InnyMetalCzesciowa", &F::InnyMetalCzesciowa},
        {"TelefonCzesciowa", &F::TelefonCzesciowa},
        {"LaptopCzesciowa", &F::LaptopCzesciowa},
        {"RTVCzesciowa", &F::RTVCzesciowa},
        {"AGDCzesciowa", &F::AGDCzesciowa},
        {"NarzedziaCzesciowa", &F::NarzedziaCzesciowa},
        {"InneCzesciowa", &F::InneCzesciowa},
    };
    return kolumny;
}

TStanUmowy PrzeliczStanUmowy(const TUmowa& umowa, const std::vector<TZdarzenieStanu>& zdarzenia,
                             const std::vector<TPrzedmiotStanu>& przedmioty, bool UsunWystaweAukcje) {
    TStanUmowy s;
    // The term starts at the stored return day; extension and deferral events move it.
    s.Termin = umowa.DataZwrotu;
    // Same start as in UmowaNiezapisana: KupnoOdkup from the grant day, Przechowanie from the day
    // after the return day, Nieznany -1.
    switch (umowa.TypUmowy) {
    case TTypUmowy::KupnoOdkup:
        s.DataKoszty = umowa.DataUdzielenia;
        break;
    case TTypUmowy::Przechowanie:
        s.DataKoszty = umowa.DataZwrotu + 1;
        break;
    case TTypUmowy::Nieznany:
        s.DataKoszty = -1;
        break;
    }
    const bool przechowanie = umowa.TypUmowy == TTypUmowy::Przechowanie;
    for (const TZdarzenieStanu& z : zdarzenia) {
        OdtworzZdarzenie(s, przechowanie, z);
    }
    // Without items, the state from the events stands.
    if (!przedmioty.empty()) {
        OdtworzPrzedmioty(s, umowa, przedmioty);
    }
    // The display and auction marks are set by their own operation and hold
    // only while the contract stays open as a whole.
    s.Flagi.Wystawa = false;
    // Both marks are cleared first. Only an open contract that is not a partial sale gets the
    // stored marks back, and UsunWystaweAukcje keeps them cleared.
    s.Flagi.Aukcja = false;
    if (s.Status == TStatusUmowy::Otwarta && !s.Flagi.SprzedazCzesciowa) {
        if (!UsunWystaweAukcje) {
            s.Flagi.Wystawa = umowa.Wystawa;
            s.Flagi.Aukcja = umowa.Aukcja;
        }
        // The term shows as a deferral when it moved, or when an extension or deferral was seen
        // even if it landed back on the original day.
        if (s.Termin != umowa.DataZwrotu || s.ZdarzenieTerminu) {
            s.DataOdroczenia = s.Termin;
        }
    }
    return s;
}

} // namespace kredana
