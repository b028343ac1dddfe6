#include "bench/GeneratorUtraty.h"

#include "bench/GeneratorLosowanie.h"
#include "contracts/KonfPrzewlStrata.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kredana {

namespace {

using R = TRodzajZdarzenia;

constexpr int kSekundaZamkniecia = 17 * 3600;

struct TKandydat {
    std::int32_t ID = 0; // the contract or the item
    std::int32_t ID_Umowy = 0;
    int Od = 0; // the first day the forfeit or undo may be dated
};

class TUtraty {
public:
    TUtraty(TBaza& baza, int ostatni, std::uint64_t ziarno, TWynikUtrat& wynik)
        : baza_(baza), ostatni_(ostatni), los_(ziarno ^ 0x7574726174790a0aULL), wynik_(wynik) {}

    bool Generuj(int grupy, std::string& komunikat) {
        std::vector<TKandydat> umowy = Umowy();
        std::vector<TKandydat> przedmioty = Przedmioty(false);
        std::vector<TKandydat> utracone = Przedmioty(true);
        for (int g = 0; g < grupy; ++g) {
            // Two confiscations (the second taken back), a transfer and a
            // loss, one of the two undone in turn.
            const std::array<std::pair<R, bool>, 4> plan = {{{R::Konfiskata, false},
                                                             {R::Konfiskata, true},
                                                             {R::PrzewlaszczenieZamkniete, g % 2 == 0},
                                                             {R::Strata, g % 2 != 0}}};
            for (const auto& [rodzaj, cofnij] : plan) {
                if (!Umowa(umowy, rodzaj, cofnij, komunikat)) {
                    return false;
                }
            }
            // The last item of a partial sale forfeited, every other one
            // taken back (the contract opens again).
            const R rodzaj = std::array{R::KonfiskataCzesciowa, R::PrzewlaszczenieZamknieteCzesciowa,
                                        R::StrataCzesciowa}[los_.Liczba(3)];
            if (!Przedmiot(przedmioty, rodzaj, g % 2 == 0, komunikat)) {
                return false;
            }
            // An item the partial sale lost before comes back (a contract
            // its items closed opens again).
            if (!Przedmiot(utracone, R::CofniecieKonfiskatyCzesciowa, false, komunikat)) {
                return false;
            }
        }
        return true;
    }

private:
    // Open whole contracts of the last year with fewer than forty events,
    // none in the last week; the most overdue first. The pledges forgotten
    // for more than a year stay as they are.
    std::vector<TKandydat> Umowy() {
        TZapytanie& q = baza_.Zapytanie;
        q.Wyczysc();
        q.Dodaj("SELECT u.ID_Umowy AS ID, MAX(z.Data) AS Ostatnie,")
            .Dodaj("MAX(u.DataZwrotu, u.DataOdroczenia) AS Termin")
            .Dodaj("FROM Umowy u JOIN Zdarzenia z ON (z.ID_Umowy=u.ID_Umowy)")
            .Dodaj("WHERE (u.Status=:par_Otwarta) AND (u.SprzedazCzesciowa=0)")
            .Dodaj("AND (u.DataUdzielenia>=:par_Rok)")
            .Dodaj("GROUP BY u.ID_Umowy")
            .Dodaj("HAVING (COUNT(*)<40) AND (MAX(z.Data)<:par_Granica)")
            .Dodaj("ORDER BY Termin, u.ID_Umowy");
        q.Ustaw("par_Otwarta", StatusUmowyDoBazy(TStatusUmowy::Otwarta));
        q.Ustaw("par_Granica", ostatni_ - 7);
        q.Ustaw("par_Rok", ostatni_ - 365);
        std::vector<TKandydat> w;
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            const auto id = static_cast<std::int32_t>(q.Pole("ID").JakoInt());
            // After the term; one still within it (or just past it) is
            // lost or forfeited early, a day after its latest event.
            const auto ostatnie = static_cast<int>(q.Pole("Ostatnie").JakoInt());
            const auto termin = static_cast<int>(q.Pole("Termin").JakoInt());
            const int poTerminie = std::max(ostatnie, termin) + 1;
            w.push_back({id, id, poTerminie < ostatni_ - 7 ? poTerminie : ostatnie + 1});
        }
        q.Wyczysc();
        return w;
    }

    // The one item in stock of an open partial sale (its forfeit closes the
    // contract), or (utracone) the forfeited items of the partial sales
    // their items closed.
    std::vector<TKandydat> Przedmioty(bool utracone) {
        TZapytanie& q = baza_.Zapytanie;
        q.Wyczysc();
        q.Dodaj("SELECT s.ID_SprzedazCzesciowa AS ID, s.ID_Umowy AS ID_Umowy,")
            .Dodaj("(SELECT MAX(z.Data) FROM Zdarzenia z WHERE (z.ID_Umowy=s.ID_Umowy)) AS Ostatnie")
            .Dodaj("FROM SprzedazCzesciowa s JOIN Umowy u ON (u.ID_Umowy=s.ID_Umowy)")
            .Dodaj("WHERE (s.Status BETWEEN :par_Od AND :par_Do)");
        if (!utracone) {
            q.Dodaj("AND (u.Status=:par_Otwarta)")
                .Dodaj("AND ((SELECT COUNT(*) FROM SprzedazCzesciowa c WHERE (c.ID_Umowy=s.ID_Umowy)")
                .Dodaj("AND (c.Status BETWEEN :par_Od AND :par_Do))=1)");
            q.Ustaw("par_Otwarta", StatusUmowyDoBazy(TStatusUmowy::Otwarta));
        } else {
            q.Dodaj("AND (u.Status=:par_Zamknieta)");
            q.Ustaw("par_Zamknieta", StatusUmowyDoBazy(TStatusUmowy::Zamknieta));
        }
        q.Dodaj("ORDER BY s.ID_SprzedazCzesciowa");
        using S = TStatusPrzedmiotu;
        q.Ustaw("par_Od", StatusPrzedmiotuDoBazy(utracone ? S::Konfiskata : S::Sejf));
        q.Ustaw("par_Do", StatusPrzedmiotuDoBazy(utracone ? S::Strata : S::InnyOtwarty));
        std::vector<TKandydat> w;
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            w.push_back({static_cast<std::int32_t>(q.Pole("ID").JakoInt()),
                         static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt()),
                         static_cast<int>(q.Pole("Ostatnie").JakoInt())});
        }
        q.Wyczysc();
        return w;
    }

    // A working day from od, a few days on, never after the last day.
    int Dzien(int od) {
        int dzien = std::min(od + los_.Z(0, 4), ostatni_);
        if (DzienTygodnia(dzien) == 6) {
            dzien = dzien < ostatni_ ? dzien + 1 : dzien - 1;
        }
        return std::max(dzien, od);
    }

    // Takes a candidate from near the front of the list (it leaves the list).
    bool Wez(std::vector<TKandydat>& lista, TKandydat& k) {
        if (lista.empty()) {
            return false;
        }
        const auto i = static_cast<std::ptrdiff_t>(
            los_.Liczba(static_cast<std::uint32_t>(std::min<std::size_t>(lista.size(), 8))));
        k = lista[static_cast<std::size_t>(i)];
        lista.erase(lista.begin() + i);
        return true;
    }

    // One save as the window makes it: the entry's checks, its load, the
    // reason typed, the day chosen. A candidate the entry turns away is
    // skipped; false only on a failure.
    bool Zapisz(R rodzaj, std::int32_t ID_Umowy, std::int32_t ID_Przedmiotu, int dzien,
                std::string_view powod, bool& zapisano, std::string& komunikat) {
        zapisano = false;
        TWejscieKonfPrzewlStraty wejscie;
        if (SprawdzWejscieKonfPrzewlStraty(baza_, rodzaj, ID_Umowy, ID_Przedmiotu, 0, wejscie, komunikat) !=
            0) {
            return false;
        }
        if (!wejscie.Okno) {
            return true;
        }
        const TTrybKonfPrzewlStraty tryb = TrybKonfPrzewlStraty(wejscie.Rodzaj, ID_Przedmiotu, 0);
        TDaneKonfPrzewlStraty d;
        if (WczytajKonfPrzewlStrate(baza_, tryb, wejscie.Rodzaj, ID_Umowy, ID_Przedmiotu, 0, true, ostatni_,
                                    d, komunikat) != 0) {
            return false;
        }
        TZapisKonfPrzewlStraty z;
        z.Tryb = tryb;
        z.Rodzaj = wejscie.Rodzaj;
        z.ID_Umowy = ID_Umowy;
        z.ID_SprzedazCzesciowa = ID_Przedmiotu;
        z.Data = std::max(dzien, d.DataMinimalna);
        z.Opis = d.Opis;
        z.Powod = std::string(powod);
        z.ID_Kasjera = los_.Z(1, 4);
        const TLosuj losuj = [this](int zakres) {
            return static_cast<int>(los_.Liczba(static_cast<std::uint32_t>(std::max(zakres, 1))));
        };
        std::int32_t id = 0;
        if (ZapiszKonfPrzewlStrate(baza_, z, ostatni_, LiczbaZDatyCzasu(ostatni_, kSekundaZamkniecia), losuj,
                                   id, komunikat) != 0) {
            return false;
        }
        zapisano = true;
        return true;
    }

    bool Umowa(std::vector<TKandydat>& lista, R rodzaj, bool cofnij, std::string& komunikat) {
        TKandydat k;
        bool zapisano = false;
        while (!zapisano && Wez(lista, k)) {
            const int dzien = Dzien(k.Od);
            const std::string_view powod =
                rodzaj == R::Strata ? "Przedmiot zaginął." : "Przedmiot nieodebrany w terminie.";
            if (!Zapisz(rodzaj, k.ID_Umowy, 0, dzien, powod, zapisano, komunikat)) {
                return false;
            }
            if (zapisano) {
                ++wynik_.Umowy;
                if (cofnij && dzien < ostatni_) {
                    bool cofnieto = false;
                    if (!Zapisz(OpisKonfPrzewlStraty(rodzaj)->Odwrot, k.ID_Umowy, 0, Dzien(dzien + 1),
                                "Klient spłacił zadłużenie.", cofnieto, komunikat)) {
                        return false;
                    }
                    wynik_.Cofniecia += cofnieto ? 1 : 0;
                }
            }
        }
        return true;
    }

    bool Przedmiot(std::vector<TKandydat>& lista, R rodzaj, bool cofnij, std::string& komunikat) {
        TKandydat k;
        bool zapisano = false;
        const bool cofniecie = OpisKonfPrzewlStraty(rodzaj)->Cofniecie;
        while (!zapisano && Wez(lista, k)) {
            const int dzien = Dzien(std::min(k.Od + 1, ostatni_));
            const std::string_view powod = cofniecie ? "Przedmiot odnaleziony."
                                           : rodzaj == R::StrataCzesciowa
                                               ? "Przedmiot zaginął."
                                               : "Przedmiot nieodebrany w terminie.";
            if (!Zapisz(rodzaj, k.ID_Umowy, k.ID, dzien, powod, zapisano, komunikat)) {
                return false;
            }
            if (!zapisano) {
                continue;
            }
            ++(cofniecie ? wynik_.Cofniecia : wynik_.Przedmioty);
            if (cofnij && dzien < ostatni_) {
                bool cofnieto = false;
                if (!Zapisz(OpisKonfPrzewlStraty(rodzaj)->Odwrot, k.ID_Umowy, k.ID, Dzien(dzien + 1),
                            "Przedmiot odnaleziony.", cofnieto, komunikat)) {
                    return false;
                }
                wynik_.Cofniecia += cofnieto ? 1 : 0;
            }
        }
        return true;
    }

    TBaza& baza_;
    int ostatni_;
    TLosowanie los_;
    TWynikUtrat& wynik_;
};

} // namespace

int GenerujUtraty(const std::filesystem::path& plikBazy, int grupy, int ostatniDzien, std::uint64_t ziarno,
                  TWynikUtrat& wynik, std::string& komunikat) {
    wynik = {};
    TBaza baza;
    try {
        baza.Polaczenie.Otworz(plikBazy);
        // Generated anew when lost: no need to wait for the disk on each save.
        baza.Polaczenie.Wykonaj("PRAGMA synchronous=OFF");
    } catch (const std::exception& e) {
        komunikat = e.what();
        return -1;
    }
    TUtraty utraty(baza, ostatniDzien, ziarno, wynik);
    const bool ok = utraty.Generuj(grupy, komunikat);
    baza.Zamknij();
    return ok ? 0 : -1;
}

} // namespace kredana
