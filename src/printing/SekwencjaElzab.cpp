/*
 * Drives an ELZAB receipt as a plan of commands built up front. Rozpocznij sends each entry, and
 * its wait ends when OdczytajOdpowiedzElzab moves f_.Stan off kStanElzabBrak or when the step
 * limit runs out. Odbierz and Krok both end a wait through KoniecCzekania, which starts the next
 * entry on OK or ends the exchange. Status 1 waits repeat the request while the printer answers
 * busy. SekwencjaRaportuElzab reads its one ACK the same way.
 */
#include "printing/SekwencjaElzab.h"

#include "printing/LiniaParagonu.h"
#include "printing/OdpowiedziElzab.h"

namespace kredana {

namespace {

constexpr std::string_view kStart = "\x1b!";
constexpr std::string_view kKoniec = "\x1b$";
constexpr std::size_t kPoleKwotyPlatnosci = 21;
// "GOTÓWKĄ" in code page 852.
constexpr std::string_view kGotowka = "GOT\xE0WK\xA4";

std::string Powod(const TFiskalna& f) {
    return std::string{kKomunikatPowod} + f.OpisBledu;
}

// The message of a wait that ended without success.
std::string KomunikatBledu(const TFiskalna& f) {
    return f.Stan == kStanElzabBlad ? Powod(f) : std::string{kKomunikatDrukarkaNieOdpowiada};
}

} // namespace

std::string PlatnoscElzab(TKwota suma) {
    std::string a = FormatujLiczbe(suma, 2, 2);
    // A longer amount loses its leftmost characters, keeping the decimals; a shorter one is padded
    // with spaces in front to exactly 21.
    if (a.size() > kPoleKwotyPlatnosci) {
        a.erase(0, a.size() - kPoleKwotyPlatnosci);
    }
    a.insert(0, kPoleKwotyPlatnosci - a.size(), ' ');
    return "\x1b\t0" + std::string{kGotowka} + a + "\n";
}

SekwencjaElzab::SekwencjaElzab(std::vector<std::string> linie, TKwota suma) {
    // ELZAB waits go by f_.Stan; the base constructor had set this flag.
    f_.CzekaNaOdpowiedz = false;
    // Example: two lines make 22 entries. They are Status1, its statuses, Start, each line with
    // its statuses, the total and the payment each with statuses, and Koniec.
    Dodaj(Rodzaj::Status1);
    DodajStatusy();
    Dodaj(Rodzaj::Start, std::string{kStart});
    for (auto& linia : linie) {
        Dodaj(Rodzaj::Linia, std::move(linia));
        DodajStatusy();
    }
    Dodaj(Rodzaj::Suma, "\x1b\x07" + KwotaBinarnaElzab(suma));
    DodajStatusy();
    Dodaj(Rodzaj::Platnosc, PlatnoscElzab(suma));
    DodajStatusy();
    Dodaj(Rodzaj::Koniec, std::string{kKoniec});
    f_.PostepParagonu = kParagonRozpoczynany;
    // The first entry's bytes are queued before the constructor returns.
    Rozpocznij();
}

void SekwencjaElzab::Dodaj(Rodzaj rodzaj, std::string bajty) {
    plan_.push_back({rodzaj, std::move(bajty)});
}

void SekwencjaElzab::DodajStatusy() {
    Dodaj(Rodzaj::Status2);
    Dodaj(Rodzaj::Status1);
    Dodaj(Rodzaj::Status2);
}

void SekwencjaElzab::Status1() {
    ResetElzab(f_, false, false);
    f_.OstatniRozkaz = kElzabStatus1;
    Wyslij(f_.OstatniRozkaz);
    czekaZajeta_ = true;
}

void SekwencjaElzab::Status2() {
    ResetElzab(f_, false, false);
    f_.OstatniRozkaz = kElzabStatus2;
    Wyslij(f_.OstatniRozkaz);
}

void SekwencjaElzab::ZPotwierdzeniem() {
    // An empty OstatniRozkaz makes the answer's first byte be read as ACK or NAK.
    ResetElzab(f_, true, false);
    f_.OstatniRozkaz.clear();
    Wyslij(plan_[biezacy_].bajty);
}

void SekwencjaElzab::Rozpocznij() {
    const TRozkaz& r = plan_[biezacy_];
    czekaZajeta_ = false;
    // lacznie_ is reset only here, so busy repeats within one entry share one limit.
    lacznie_ = 0;
    switch (r.rodzaj) {
    case Rodzaj::Status1:
        Status1();
        break;
    case Rodzaj::Status2:
        Status2();
        break;
    case Rodzaj::Start:
    case Rodzaj::Koniec:
        ZPotwierdzeniem();
        break;
    case Rodzaj::Linia:
        // The line itself is not answered; its status request follows at
        // once and keeps the reset made for the line.
        ResetElzab(f_, false, false);
        f_.PostepParagonu |= kParagonPozycjeWyslane;
        Wyslij(r.bajty);
        // The line and its status request are queued for the same send.
        f_.OstatniRozkaz = kElzabStatus1;
        Wyslij(f_.OstatniRozkaz);
        czekaZajeta_ = true;
        break;
    case Rodzaj::Suma:
        // Marked busy, so the status request after the pause is sent again
        // after its first step and only the second answer counts.
        ResetElzab(f_, false, true);
        f_.OstatniRozkaz.clear();
        f_.PostepParagonu |= kParagonPozycjeWyslane;
        Wyslij(r.bajty);
        // During the pause Odbierz drops received bytes, and the next Krok sends the status
        // request without counting a step.
        pauza_ = true;
        break;
    case Rodzaj::Platnosc:
        ResetElzab(f_, false, false);
        f_.OstatniRozkaz.clear();
        f_.PostepParagonu |= kParagonPozycjeWyslane;
        Wyslij(r.bajty);
        Status1();
        break;
    }
}

void SekwencjaElzab::Odbierz(std::string_view bajty) {
    if (!Trwa() || pauza_) {
        return;
    }
    OdczytajOdpowiedzElzab(f_, bajty);
    if (czekaZajeta_ && f_.Zajeta) {
        return; // the next step asks again
    }
    if (f_.Stan != kStanElzabBrak) {
        KoniecCzekania();
    }
}

void SekwencjaElzab::Krok() {
    if (!Trwa()) {
        return;
    }
    if (pauza_) {
        pauza_ = false;
        f_.OstatniRozkaz = kElzabStatus1;
        Wyslij(f_.OstatniRozkaz);
        czekaZajeta_ = true;
        return;
    }
    ++f_.LicznikKrokowElzab;
    ++lacznie_;
    if (czekaZajeta_ && f_.Zajeta) {
        // The record is reset before asking again, so the repeated request starts with no answer.
        ResetElzab(f_, false, false);
        if (lacznie_ >= kLimitKrokowDrukarki) {
            KoniecCzekania(); // busy for the whole limit counts as silent
        } else {
            Wyslij(f_.OstatniRozkaz);
        }
        return;
    }
    // Once LicznikKrokowElzab reaches kLimitKrokowDrukarki with no answer, the entry counts as
    // silent.
    if (f_.Stan == kStanElzabBrak && f_.LicznikKrokowElzab >= kLimitKrokowDrukarki) {
        KoniecCzekania();
    }
}

void SekwencjaElzab::KoniecCzekania() {
    const Rodzaj rodzaj = plan_[biezacy_].rodzaj;
    if (rodzaj == Rodzaj::Koniec) {
        if (f_.Stan == kStanElzabOK) {
            Zakoncz(TWynikParagonu::Wydrukowano);
        } else {
            Zakoncz(TWynikParagonu::Pytanie,
                    KomunikatBledu(f_) + "\r\n\r\n" + std::string{kPytanieElzabMimoTo}, "Pytanie");
        }
        return;
    }
    if (f_.Stan == kStanElzabOK) {
        Nastepny();
    } else if (rodzaj == Rodzaj::Start && f_.Stan == kStanElzabBrak && !ponowiono_) {
        Zakoncz(TWynikParagonu::PytanieCzyPonowic, kPytanieElzabPonowic, "Pytanie");
    } else {
        Zakoncz(TWynikParagonu::Niewydrukowano, KomunikatBledu(f_), "Błąd");
    }
}

void SekwencjaElzab::Nastepny() {
    // This never passes the end: KoniecCzekania on Koniec, the last entry, ends the exchange
    // instead of calling here.
    ++biezacy_;
    Rozpocznij();
}

void SekwencjaElzab::Ponow(bool tak) {
    if (Wynik() != TWynikParagonu::PytanieCzyPonowic) {
        return;
    }
    if (!tak) {
        Zakoncz(TWynikParagonu::Niewydrukowano);
        return;
    }
    // The retry runs the whole plan again from the first status request; ponowiono_ makes a second
    // silent start fail.
    Wznow();
    ponowiono_ = true;
    biezacy_ = 0;
    f_.PostepParagonu = kParagonRozpoczynany;
    Rozpocznij();
}

SekwencjaRaportuElzab::SekwencjaRaportuElzab(std::string rozkaz) {
    f_.CzekaNaOdpowiedz = false;
    ResetElzab(f_, true, false);
    f_.OstatniRozkaz.clear();
    Wyslij(std::move(rozkaz));
}

void SekwencjaRaportuElzab::Odbierz(std::string_view bajty) {
    if (!Trwa()) {
        return;
    }
    OdczytajOdpowiedzElzab(f_, bajty);
    // Any decided answer ends the wait; a busy answer is not waited out here.
    if (f_.Stan != kStanElzabBrak) {
        KoniecCzekania();
    }
}

void SekwencjaRaportuElzab::Krok() {
    if (Trwa() && ++f_.LicznikKrokowElzab >= kLimitKrokowRaportuElzab) {
        KoniecCzekania();
    }
}

void SekwencjaRaportuElzab::KoniecCzekania() {
    if (f_.Stan == kStanElzabOK) {
        Zakoncz(TWynikParagonu::Wydrukowano);
    } else {
        Zakoncz(TWynikParagonu::Niewydrukowano, KomunikatBledu(f_), "Błąd");
    }
}

} // namespace kredana
