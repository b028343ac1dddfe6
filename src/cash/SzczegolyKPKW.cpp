/*
 * Reads, checks and changes the KP and KW slips shown in the slip list and the slip window. The
 * list read gathers one kind's slips over a period, filtered by a cashier, the deleted cashiers or
 * the system, with their total and the newest slip id of the kind. The permission helpers weigh
 * that id, the logged-in cashier and today to decide deletion and which fields may be edited. The
 * window loads a slip with its selectable cashiers, turns the edits into a TZmianaSlipu and saves
 * it; saving and deleting both check the slip's day in the cash book before writing.
 */
#include "cash/SzczegolyKPKW.h"

#include "cash/KsiegowanieBilansu.h"
#include "cash/SlipyKPKW.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/NumerKPKW.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/WierszZdarzeniaBazy.h"
#include "core/ZapisZdarzenia.h"
#include "core/ZapiszBlad.h"

namespace kredana {

namespace {

// A blank or all-space column gives an empty name without going through OdkodujZBazy.
std::string NazwaZBazy(const std::string& kolumna) {
    return Przytnij(kolumna).empty() ? std::string{} : OdkodujZBazy(kolumna);
}

// Clears the shared query before and after, so the caller can go on using it; a missing cashier
// gives an empty name.
std::string NazwaKasjera(TZapytanie& q, std::int32_t ID_Kasjera) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("Kasjer")
        .Dodaj("FROM Kasjerzy")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Kasjera=:par_ID_Kasjera)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw(":par_ID_Kasjera", ID_Kasjera);
    q.Otworz();
    std::string nazwa = q.Eof() ? std::string{} : NazwaZBazy(q.Pole("Kasjer").JakoTekst());
    q.Wyczysc();
    return nazwa;
}

// Any kind other than KW is booked as KP.
TKsiegowanieBilansu KsiegowanieSlipu(TKPKW rodzaj, int D, TKwota kwota) {
    return rodzaj == TKPKW::KW ? KsiegowanieKW(D, kwota) : KsiegowanieKP(D, kwota);
}

// A slip that moves the cash book (a new amount, another cashier, a
// deletion) needs its day's row: without it nothing is written, so the book
// is never left half-moved.
void WymagajDniaBilansu(TZapytanie& q, int D, std::string_view funkcja, std::string_view skutek) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("Data")
        .Dodaj("FROM Bilans")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(Data=:par_Data)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw(":par_Data", D);
    q.Otworz();
    const bool jest = !q.Eof();
    // The SQL text is taken before Wyczysc empties the query, so the log shows the statement that
    // found no day.
    const std::string sql = q.Tekst();
    q.Wyczysc();
    if (!jest) {
        const std::string brak = KomunikatBrakuDniaBilansu(D);
        ZapiszBlad(brak, sql, funkcja);
        // Code 1 sets this refusal apart from the -1 failures; the message is the missing-day text
        // followed by the caller's skutek line.
        throw TNiepowodzenie{1, brak + std::string(skutek)};
    }
}

// Either PelneUprawnieniaBezLogowania holds for the rights and mode, or the cashier rights carry
// the bit for editing and deleting every slip.
bool Administracyjne(const TKontekstUprawnienKPKW& k) {
    return PelneUprawnieniaBezLogowania(k.Uprawnienia, k.TrybAdministratora) ||
           (k.Uprawnienia.PrawaKasjera & BitPrawa(TPrawoKasjera::EdycjaUsuwanieWszystkichKPKW)) != 0;
}

// Only the bit for the cashier's own slips; whose slip it is gets checked by the callers.
bool MaWlasne(const TKontekstUprawnienKPKW& k) {
    return (k.Uprawnienia.PrawaKasjera & BitPrawa(TPrawoKasjera::EdycjaUsuwanieWlasnychKPKW)) != 0;
}

} // namespace

TSzczegolyKPKW CzytajSzczegolyKPKW(TZapytanie& q, int Od, int Do, TKPKW rodzaj, std::int32_t filtr,
                                   std::int32_t ZalogowanyKasjer) {
    TSzczegolyKPKW s;
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("PokazujGodzine").Dodaj("FROM Stale").Dodaj("LIMIT 1");
    q.Otworz();
    // Without a Stale row there is no display setting, so the read fails with a default
    // TNiepowodzenie.
    if (q.Eof()) {
        throw TNiepowodzenie{};
    }
    const bool zGodzina = q.Pole("PokazujGodzine").JakoInt() == 1;
    const int kodRodzaju = RodzajZdarzeniaDoBazy(KPKWRodzajZdarzenia(rodzaj));
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("ID_Zdarzenia,")
        .Dodaj("DataCzas,")
        .Dodaj("Data,")
        .Dodaj("NumerKPKW,")
        .Dodaj("Wartosc,")
        .Dodaj("ZmianaKwotyUmowy,")
        .Dodaj("ID_Kasjera,")
        .Dodaj("Kasjer,")
        .Dodaj("Komentarz")
        .Dodaj("FROM Zdarzenia")
        .Dodaj("WHERE")
        .Dodaj("(");
    DodajWarunekOkresuKPKW(q, Od, Do);
    q.Dodaj("AND (RodzajZdarzenia=:par_RodzajZdarzenia)");
    q.Ustaw(":par_RodzajZdarzenia", kodRodzaju);
    // The filter picks the rows: an id above 0 gives that cashier's slips, kKasjerUsuniety gives
    // slips whose cashier is no longer in Kasjerzy, and any other value (kKasjerSystem included)
    // gives the slips flagged ZmianaKwotyUmowy=1.
    if (filtr > 0) {
        q.Dodaj("AND (ID_Kasjera=:par_ID_Kasjera)");
        q.Ustaw(":par_ID_Kasjera", filtr);
    } else if (filtr == kKasjerUsuniety) {
        q.Dodaj("AND (ID_Kasjera NOT IN (SELECT ID_Kasjera FROM Kasjerzy))");
    } else {
        q.Dodaj("AND (ZmianaKwotyUmowy=:par_ZmianaKwotyUmowy)");
        q.Ustaw(":par_ZmianaKwotyUmowy", 1);
    }
    q.Dodaj(")").Dodaj("ORDER BY Data ASC, Kolejny ASC");
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        TZdarzenieKPKW z;
        z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
        // Lp is the 1-based position in this list, not a stored number: the third row read gets
        // "3".
        z.Lp = std::to_string(s.Slipy.size() + 1);
        z.DataCzas = q.Pole("DataCzas").JakoDouble();
        z.Data = static_cast<int>(q.Pole("Data").JakoInt());
        z.DataTekst = DataNaTekst(z.Data);
        const TDataCzas dc = DataCzasZLiczby(z.DataCzas);
        z.DataCzasTekst = zGodzina ? DataCzasNaTekst(dc.Dzien, dc.Sekunda) : z.DataTekst;
        z.NumerKPKW = static_cast<std::int32_t>(q.Pole("NumerKPKW").JakoInt());
        z.NumerTekst = NumerKPKWTekst(z.NumerKPKW, rodzaj, z.Data);
        z.Wartosc = q.Pole("Wartosc").JakoInt();
        // A negative amount shows an empty cell and is also left out of Suma.
        z.WartoscTekst = z.Wartosc < 0 ? std::string{} : FormatujKwote(z.Wartosc);
        z.Komentarz = std::string(Przytnij(q.Pole("Komentarz").JakoTekst()));
        z.ID_Kasjera = static_cast<std::int32_t>(q.Pole("ID_Kasjera").JakoInt());
        const std::string kasjer = q.Pole("Kasjer").JakoTekst();
        // The stored name is used only for a real cashier id with a non-blank name. Under the
        // system filter every other row is named "System", since that filter only returns
        // ZmianaKwotyUmowy=1 rows. Elsewhere the name stays empty.
        if (z.ID_Kasjera > 0 && !Przytnij(kasjer).empty()) {
            z.Kasjer = OdkodujZBazy(kasjer);
        } else if (filtr == kKasjerSystem && q.Pole("ZmianaKwotyUmowy").JakoInt() == 1) {
            z.Kasjer = kNazwaKasjerSystem;
        }
        // Only amounts above 0 count: rows of 100, -30 and 50 give Suma 150.
        if (z.Wartosc > 0) {
            s.Suma += z.Wartosc;
        }
        s.Slipy.push_back(std::move(z));
    }
    q.Wyczysc();
    // The newest id is taken over the whole table for the kind, not the period or filter, so the
    // deletion rules compare a slip with the newest slip of its kind by anyone.
    q.Dodaj("SELECT")
        .Dodaj("MAX(ID_Zdarzenia) AS MAX_ID_Zdarzenia")
        .Dodaj("FROM Zdarzenia")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(RodzajZdarzenia=:par_RodzajZdarzenia)")
        .Dodaj(")");
    q.Ustaw(":par_RodzajZdarzenia", kodRodzaju);
    q.Otworz();
    if (!q.Eof()) {
        const auto id = q.Pole("MAX_ID_Zdarzenia").JakoLiczba();
        // A NULL MAX (no slip of the kind) or a value of 0 or less leaves OstatniSlip at 0.
        s.OstatniSlip = id && *id > 0 ? static_cast<std::int32_t>(*id) : 0;
    }
    if (filtr > 0) {
        s.NazwaKasjera = std::string(Przytnij(NazwaKasjera(q, filtr)));
    }
    if (ZalogowanyKasjer > 0) {
        s.NazwaDrukujacego = std::string(Przytnij(NazwaKasjera(q, ZalogowanyKasjer)));
    }
    q.Wyczysc();
    s.SumaTekst = FormatujKwoteZl(s.Suma);
    return s;
}

int WczytajSzczegolyKPKW(TBaza& baza, int Od, int Do, TKPKW rodzaj, std::int32_t filtr,
                         std::int32_t ZalogowanyKasjer, TSzczegolyKPKW& wynik, std::string& komunikat) {
    // wynik is assigned only after the whole read returns; a throw leaves it as the caller passed
    // it.
    return WykonajOperacje(
        baza, "TKPKWSzczegolyForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
        [&](TZapytanie& q) { wynik = CzytajSzczegolyKPKW(q, Od, Do, rodzaj, filtr, ZalogowanyKasjer); });
}

// The first failing check gives the reason, in this order: no own-slip right, another cashier's
// slip, another day, not the kind's newest. Example: the logged-in cashier's own slip from today,
// with a newer slip of the kind already entered, gets the third reason.
std::string OdmowaUsunieciaKPKW(const TKontekstUprawnienKPKW& k, const TZdarzenieKPKW& slip,
                                std::int32_t OstatniSlip) {
    if (Administracyjne(k)) {
        return {};
    }
    const std::string zdanie = kOdmowaUsunieciaKPKW;
    // Without the own-slip right, the refusal comes from KomunikatOdmowy, which is also given the
    // logged-in cashier.
    if (!MaWlasne(k)) {
        return KomunikatOdmowy(zdanie, k.ZalogowanyKasjer);
    }
    if (slip.ID_Kasjera != k.ZalogowanyKasjer) {
        return zdanie + "\r\nPowód: Operacja nie należy do zalogowanego kasjera.";
    }
    if (slip.Data != k.Dzisiaj) {
        return zdanie + "\r\nPowód: Operacja była wykonana w innym dniu.";
    }
    if (slip.ID_Zdarzenia != OstatniSlip) {
        return zdanie + "\r\nPowód: Operacja nie jest ostatnią operacją tego typu.";
    }
    return {};
}

// Deleting any slip other than OstatniSlip puts the numbering-gap warning above the question, with
// a blank line between them.
std::string PytanieUsunieciaKPKW(const TZdarzenieKPKW& slip, std::int32_t OstatniSlip) {
    const std::string pytanie = "Czy usunąć zaznaczoną operację ?";
    return slip.ID_Zdarzenia == OstatniSlip
               ? pytanie
               : "UWAGA: Usunięcie operacji spowoduje przerwę w numeracji.\r\n\r\n" + pytanie;
}

// Decided by the slip's cashier alone, without the day and login checks that PolaEdycjiKPKW adds.
bool WstepnaEdycjaKPKW(const TKontekstUprawnienKPKW& k, std::int32_t ID_KasjeraSlipu) {
    return Administracyjne(k) || (MaWlasne(k) && ID_KasjeraSlipu == k.ZalogowanyKasjer);
}

// Administrative rights open every field. Otherwise the limited mode applies when cashier login is
// off, or for the logged-in cashier's own slip held with the own-slip right. In that mode the
// comment is always editable, the amount only on the slip's own day, and the cashier only with
// login off and on that day. Example: login on and an own slip from yesterday give Ograniczona
// with the comment alone.
TPolaEdycjiKPKW PolaEdycjiKPKW(const TKontekstUprawnienKPKW& k, std::int32_t ID_KasjeraSlipu, int DataSlipu) {
    TPolaEdycjiKPKW p;
    if (Administracyjne(k)) {
        return {TTrybEdycjiKPKW::Pelna, true, true, true};
    }
    const bool logowanie = k.Uprawnienia.LogowanieWlaczone;
    if (!logowanie || (ID_KasjeraSlipu == k.ZalogowanyKasjer && MaWlasne(k))) {
        const bool dzis = DataSlipu == k.Dzisiaj;
        p.Tryb = TTrybEdycjiKPKW::Ograniczona;
        p.Komentarz = true;
        p.Kwota = dzis;
        p.Kasjer = !logowanie && dzis;
    }
    return p;
}

// slip is reset first, so nothing from an earlier load stays; the row, the selectable cashiers and
// the scroll setting are then read in turn.
int WczytajSlipDoEdycji(TBaza& baza, std::int32_t ID_Zdarzenia, TSlipDoEdycji& slip, std::string& komunikat) {
    return WykonajOperacje(baza, "TEdycjaKPKWForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               slip = {};
                               slip.ID_Zdarzenia = ID_Zdarzenia;
                               if (!CzytajWierszZdarzenia(q, "Zdarzenia",
                                                          {"Data", "RodzajZdarzenia", "NumerKPKW", "Wartosc",
                                                           "ID_Kasjera", "Kasjer", "Komentarz"},
                                                          ID_Zdarzenia)) {
                                   throw TNiepowodzenie{};
                               }
                               slip.Data = static_cast<int>(q.Pole("Data").JakoInt());
                               const auto rodzaj = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
                               slip.Rodzaj = rodzaj == KPKWRodzajZdarzenia(TKPKW::KW) ? TKPKW::KW : TKPKW::KP;
                               slip.NumerKPKW = static_cast<std::int32_t>(q.Pole("NumerKPKW").JakoInt());
                               slip.NumerTekst = NumerKPKWTekst(slip.NumerKPKW, slip.Rodzaj, slip.Data);
                               slip.Wartosc = q.Pole("Wartosc").JakoInt();
                               slip.ID_Kasjera = static_cast<std::int32_t>(q.Pole("ID_Kasjera").JakoInt());
                               slip.Kasjer = NazwaZBazy(q.Pole("Kasjer").JakoTekst());
                               slip.Komentarz = std::string(Przytnij(q.Pole("Komentarz").JakoTekst()));
                               q.Wyczysc();
                               q.Dodaj("SELECT")
                                   .Dodaj("ID_Kasjera,")
                                   .Dodaj("Kasjer,")
                                   .Dodaj("Inne")
                                   .Dodaj("FROM Kasjerzy")
                                   .Dodaj("ORDER BY Kasjer00 ASC");
                               const int bit = BitRoliKPKW(slip.Rodzaj);
                               bool znaleziony = false;
                               bool tenSam = false;
                               for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                                   // A cashier whose Inne does not read as a number is skipped
                                   // entirely, even the slip's own, which then counts as not
                                   // found.
                                   const auto rola = LiczbaZKolumny(q.Pole("Inne").JakoTekst());
                                   if (!rola) {
                                       continue;
                                   }
                                   TKasjer k;
                                   k.ID_Kasjera = static_cast<std::int32_t>(q.Pole("ID_Kasjera").JakoInt());
                                   k.Kasjer = k.KasjerSiatka = NazwaZBazy(q.Pole("Kasjer").JakoTekst());
                                   const bool wlasny = k.ID_Kasjera == slip.ID_Kasjera;
                                   if (wlasny) {
                                       znaleziony = true;
                                       tenSam = k.Kasjer == slip.Kasjer;
                                   }
                                   // The slip's own cashier is always offered; others only when
                                   // their role value is above 0 and has the kind's bit.
                                   if (wlasny || (*rola > 0 && (*rola & bit) != 0)) {
                                       slip.Wybory.push_back(std::move(k));
                                   }
                               }
                               q.Wyczysc();
                               // The slip's cashier stands for itself only when found under the
                               // same name as copied on the slip.
                               if (znaleziony && tenSam) {
                                   slip.WczytanyKasjer = slip.ID_Kasjera;
                               } else {
                                   TKasjer k;
                                   // A cashier found under another name gets the -1 entry, and one
                                   // not found gets the -2 entry. Both are named with the slip's
                                   // copy and placed first; a renamed cashier's real entry stays
                                   // in the list under its own id.
                                   k.ID_Kasjera = znaleziony ? kKasjerUsuniety : kKasjerSystem;
                                   k.Kasjer = k.KasjerSiatka = slip.Kasjer;
                                   slip.Wybory.insert(slip.Wybory.begin(), k);
                                   slip.WczytanyKasjer = k.ID_Kasjera;
                               }
                               slip.PrzewijanieBezCTRL = CzytajPrzewijanieBezCTRL(q);
                           });
}

TZmianaSlipu ZmianaSlipu(const TSlipDoEdycji& slip, const TPolaEdycjiKPKW& pola, std::int32_t kasjer,
                         TKwota kwota, std::string_view komentarz) {
    TZmianaSlipu z;
    // Only a real cashier id counts, so picking the -1 or -2 entry changes nothing. Picking a
    // renamed cashier's real entry differs from WczytanyKasjer -1, so it is recorded as a change.
    if (pola.Kasjer && kasjer > 0 && kasjer != slip.WczytanyKasjer) {
        z.ID_Kasjera = kasjer;
    }
    if (pola.Kwota && kwota != slip.Wartosc) {
        z.Wartosc = kwota;
    }
    const std::string_view nowy = Przytnij(komentarz);
    // Both sides are trimmed, so edits to leading or trailing spaces alone are no change.
    if (pola.Komentarz && nowy != Przytnij(slip.Komentarz)) {
        z.Komentarz = std::string(nowy);
    }
    return z;
}

int ZapiszZmianeSlipu(TBaza& baza, const TSlipDoEdycji& slip, const TZmianaSlipu& zmiana,
                      std::string& komunikat) {
    // An empty change returns 0 before WykonajOperacje, so no transaction is opened even without a
    // database.
    if (zmiana.Pusta()) {
        return 0;
    }
    return WykonajOperacje(
        baza, "TEdycjaKPKWForm.Zapis 2", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            // A comment-only change skips the day check, so it is saved even when the day is
            // missing from the book.
            if (zmiana.Wartosc || zmiana.ID_Kasjera) {
                WymagajDniaBilansu(q, slip.Data, "TEdycjaKPKWForm.Zapis 2", kSlipNieZapisany);
            }
            TZmianaZdarzenia z;
            z.ID_Kasjera = zmiana.ID_Kasjera;
            z.Wartosc = zmiana.Wartosc;
            if (zmiana.Komentarz) {
                // An empty trimmed comment is written as NULL; an unchanged comment leaves
                // z.Komentarz unset.
                z.Komentarz = zmiana.Komentarz->empty() ? TTekstLubNull{} : TTekstLubNull{*zmiana.Komentarz};
            }
            ZmienZdarzenie(q, slip.ID_Zdarzenia, z);
            // The booking moves from the old amount to the new one on the slip's day. If that
            // fails the result is -1, unlike the refusal code 1 from the day check.
            if (zmiana.Wartosc &&
                !ZmienKsiegowanie(q, KsiegowanieSlipu(slip.Rodzaj, slip.Data, slip.Wartosc),
                                  KsiegowanieSlipu(slip.Rodzaj, slip.Data, *zmiana.Wartosc))) {
                throw TNiepowodzenie{-1, KomunikatBrakuDniaBilansu(slip.Data)};
            }
        });
}

// The checks and writes run in one write operation: read the slip, refuse a missing book day,
// delete the row, then book the reverse.
int UsunSlip(TBaza& baza, std::int32_t ID_Zdarzenia, std::string& komunikat) {
    return WykonajOperacje(
        baza, "TKPKWSzczegolyForm.SpeedButtonUsuniecieClick 1", TRodzajOperacji::Zapis, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("Data,")
                .Dodaj("RodzajZdarzenia,")
                .Dodaj("Wartosc")
                .Dodaj("FROM Zdarzenia")
                .Dodaj("WHERE")
                .Dodaj("(")
                .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
                .Dodaj(")")
                .Dodaj("LIMIT 1");
            q.Ustaw(":par_ID_Zdarzenia", ID_Zdarzenia);
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            const int data = static_cast<int>(q.Pole("Data").JakoInt());
            const TKPKW rodzaj =
                RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt()) == KPKWRodzajZdarzenia(TKPKW::KW)
                    ? TKPKW::KW
                    : TKPKW::KP;
            const TKwota wartosc = q.Pole("Wartosc").JakoInt();
            WymagajDniaBilansu(q, data, "TKPKWSzczegolyForm.SpeedButtonUsuniecieClick 1", kSlipNieUsuniety);
            UsunZdarzenie(q, ID_Zdarzenia);
            // Example: deleting a KP slip of 100 on day D books Odwrotne(KsiegowanieKP(D, 100)).
            if (!ZaksiegujWBilansie(q, Odwrotne(KsiegowanieSlipu(rodzaj, data, wartosc)))) {
                throw TNiepowodzenie{-1, KomunikatBrakuDniaBilansu(data)};
            }
        });
}

} // namespace kredana
