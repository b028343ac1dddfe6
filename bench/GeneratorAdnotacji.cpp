#include "bench/GeneratorAdnotacji.h"

#include "bench/GeneratorLosowanie.h"
#include "bench/GeneratorSlowniki.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/Kody.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/ZapiszBlad.h"

#include <string_view>
#include <vector>

namespace kredana {

namespace {

constexpr std::string_view kTag = "GenerujAdnotacje 1";

// Shares in thousandths.
constexpr int kPromileKomentarzy = 40;
constexpr int kPromileInnychDokumentow = 30;
constexpr int kPromileZnakow = 300;

struct TUmowaAdnotacji {
    std::int64_t ID_Umowy = 0;
    bool OtwartaPoTerminie = false; // open as a whole, its current term before the last day
};

std::vector<TUmowaAdnotacji> Umowy(TZapytanie& z, int ostatniDzien) {
    z.Wyczysc();
    z.Dodaj("SELECT").Dodaj("ID_Umowy,").Dodaj("Status,").Dodaj("SprzedazCzesciowa,");
    z.Dodaj("DataZwrotu,").Dodaj("DataOdroczenia").Dodaj("FROM Umowy").Dodaj("ORDER BY ID_Umowy");
    std::vector<TUmowaAdnotacji> umowy;
    const int otwarta = StatusUmowyDoBazy(TStatusUmowy::Otwarta);
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        const auto odroczenie = z.Pole("DataOdroczenia").JakoInt();
        const auto termin = odroczenie != kBrakDaty ? odroczenie : z.Pole("DataZwrotu").JakoInt();
        umowy.push_back({z.Pole("ID_Umowy").JakoInt(), z.Pole("Status").JakoInt() == otwarta &&
                                                           z.Pole("SprzedazCzesciowa").JakoInt() == 0 &&
                                                           termin < ostatniDzien});
    }
    z.Wyczysc();
    return umowy;
}

std::vector<std::int64_t> Klienci(TZapytanie& z) {
    z.Wyczysc();
    z.Dodaj("SELECT").Dodaj("ID_Klienta").Dodaj("FROM Klienci").Dodaj("ORDER BY ID_Klienta");
    std::vector<std::int64_t> klienci;
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        klienci.push_back(z.Pole("ID_Klienta").JakoInt());
    }
    z.Wyczysc();
    return klienci;
}

std::string InnyDokument(TLosowanie& los) {
    const std::string_view rodzaj = los.Wybierz(slowniki::kInneDokumenty);
    std::string litery;
    for (int i = 0; i < 2; ++i) {
        litery += static_cast<char>('A' + los.Liczba(26));
    }
    if (rodzaj == "Prawo jazdy") {
        return std::string(rodzaj) + " " + los.Cyfry(5) + "/" + los.Cyfry(2) + "/" + los.Cyfry(4);
    }
    return std::string(rodzaj) + " " + litery + los.Cyfry(7);
}

// The comment as the contract's comment save stores it: the flag, the
// trimmed text and its key.
void Komentarze(TZapytanie& z, const std::vector<TUmowaAdnotacji>& umowy, TLosowanie los,
                TWynikAdnotacji& wynik) {
    z.Wyczysc();
    z.Dodaj("UPDATE Umowy SET").Dodaj("Komentarz=:par_Komentarz,").Dodaj("KomentarzOpis=:par_KomentarzOpis,");
    z.Dodaj("KomentarzOpis00=:par_KomentarzOpis00")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Umowy=:par_ID_Umowy)");
    z.Dodaj(")");
    for (const TUmowaAdnotacji& u : umowy) {
        if (!los.Szansa(kPromileKomentarzy)) {
            continue;
        }
        const std::string tekst(Przytnij(los.Wybierz(slowniki::kKomentarzeUmow)));
        z.Ustaw(":par_ID_Umowy", u.ID_Umowy);
        z.Ustaw(":par_Komentarz", 1);
        z.Ustaw(":par_KomentarzOpis", tekst);
        z.Ustaw(":par_KomentarzOpis00", KluczSortowania(tekst));
        z.Wykonaj();
        ++wynik.Komentarze;
    }
}

// The document as the client save stores it (text, its code-page copy and
// key), and on the client's contracts as a new contract copies it (text and key).
void InneDokumenty(TZapytanie& klient, TZapytanie& umowy, const std::vector<std::int64_t>& klienci,
                   TLosowanie los, TWynikAdnotacji& wynik) {
    klient.Wyczysc();
    klient.Dodaj("UPDATE Klienci SET").Dodaj("InnyDokument=:par_InnyDokument,");
    klient.Dodaj("InnyDokumentANSI=:par_InnyDokumentANSI,").Dodaj("InnyDokument00=:par_InnyDokument00");
    klient.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Klienta=:par_ID_Klienta)").Dodaj(")");
    umowy.Wyczysc();
    umowy.Dodaj("UPDATE Umowy SET").Dodaj("InnyDokument=:par_InnyDokument,");
    umowy.Dodaj("InnyDokument00=:par_InnyDokument00").Dodaj("WHERE").Dodaj("(");
    umowy.Dodaj("(ID_Klienta=:par_ID_Klienta)").Dodaj(")");
    for (const std::int64_t id : klienci) {
        if (!los.Szansa(kPromileInnychDokumentow)) {
            continue;
        }
        const std::string dokument = InnyDokument(los);
        const std::string klucz = KluczSortowania(dokument);
        klient.Ustaw(":par_ID_Klienta", id);
        klient.Ustaw(":par_InnyDokument", dokument);
        klient.Ustaw(":par_InnyDokumentANSI", NaCP1250(dokument));
        klient.Ustaw(":par_InnyDokument00", klucz);
        klient.Wykonaj();
        umowy.Ustaw(":par_ID_Klienta", id);
        umowy.Ustaw(":par_InnyDokument", dokument);
        umowy.Ustaw(":par_InnyDokument00", klucz);
        umowy.Wykonaj();
        ++wynik.InneDokumenty;
    }
}

// The marks as their operation sets them on a contract open as a whole:
// display, auction, or both.
void Znaki(TZapytanie& z, const std::vector<TUmowaAdnotacji>& umowy, TLosowanie los, TWynikAdnotacji& wynik) {
    z.Wyczysc();
    z.Dodaj("UPDATE Umowy SET").Dodaj("Wystawa=:par_Wystawa,").Dodaj("Aukcja=:par_Aukcja").Dodaj("WHERE");
    z.Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
    int kolejny = 0;
    for (const TUmowaAdnotacji& u : umowy) {
        if (!u.OtwartaPoTerminie) {
            continue;
        }
        // The first three always (a small branch has only a handful past
        // their terms), then a share; display, auction and both in turn, so
        // that every branch holds each.
        const bool wylosowana = los.Szansa(kPromileZnakow);
        if (kolejny >= 3 && !wylosowana) {
            continue;
        }
        const int rodzaj = kolejny++ % 3;
        const bool wystawa = rodzaj != 1;
        const bool aukcja = rodzaj != 0;
        z.Ustaw(":par_ID_Umowy", u.ID_Umowy);
        z.Ustaw(":par_Wystawa", wystawa ? 1 : 0);
        z.Ustaw(":par_Aukcja", aukcja ? 1 : 0);
        z.Wykonaj();
        wynik.Wystawy += wystawa ? 1 : 0;
        wynik.Aukcje += aukcja ? 1 : 0;
    }
}

} // namespace

int GenerujAdnotacje(const std::filesystem::path& plikBazy, int ostatniDzien, std::uint64_t ziarno,
                     TWynikAdnotacji& wynik, std::string& komunikat) {
    wynik = {};
    TPolaczenie polaczenie;
    TZapytanie z(polaczenie);
    TZapytanie z2(polaczenie);
    try {
        polaczenie.Otworz(plikBazy);
        // Generated anew when lost: no need to wait for the disk.
        polaczenie.Wykonaj("PRAGMA synchronous=OFF");
        TTransakcja transakcja(polaczenie);
        const std::vector<TUmowaAdnotacji> umowy = Umowy(z, ostatniDzien);
        const std::vector<std::int64_t> klienci = Klienci(z);
        // A stream of each kind's own: a change to one leaves the others as drawn.
        Komentarze(z, umowy, TLosowanie(ziarno ^ 0x6b6f6d656e746172ULL), wynik);
        InneDokumenty(z, z2, klienci, TLosowanie(ziarno ^ 0x646f6b756d656e74ULL), wynik);
        Znaki(z, umowy, TLosowanie(ziarno ^ 0x7779737461776161ULL), wynik);
        transakcja.Zatwierdz();
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), z.Tekst(), kTag);
        polaczenie.Wycofaj();
        polaczenie.Zamknij();
        komunikat = e.what();
        wynik = {};
        return -1;
    }
    polaczenie.Zamknij();
    return 0;
}

} // namespace kredana
