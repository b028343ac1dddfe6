/*
 * Reads the row of a recorded event and composes its printed document: KP and KW slips, sales,
 * returns, confiscation-family events, and the contract events (pickup, extension, deferral) that
 * print with their contract. The usual order is WczytajRodzajZdarzenia for the event's kind and
 * invoice id, then CzyWolnoDrukowacZdarzenie for the cashier's rights, then
 * WczytajDokumentZdarzenia, and finally LinieWydrukuZdarzenia and ParametryWydrukuZdarzenia for
 * the printer. Each read runs inside WykonajOperacje as a read that is rolled back. The row
 * readers throw TNiepowodzenie when their row is missing.
 */
#include "printing/WydrukZdarzenia.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/WydrukZdarzeniaKonfiskaty.h"
#include "printing/WydrukZdarzeniaSprzedazy.h"
#include "printing/WydrukZdarzeniaZwrotu.h"

namespace kredana {

namespace {

// Passed as the tag to every WykonajOperacje call and to WczytajPunktIStroneWydruku in this file.
constexpr std::string_view kTag = "TKredanaMainForm.WydrukZdarzenia 1";

using R = TRodzajZdarzenia;

// The contract of the event, with its latest new term (of its extensions and
// deferrals) in place of the stored one, which a later change may have moved.
void CzytajUmoweZdarzenia(TZapytanie& q, std::int32_t ID_Zdarzenia, const TDyrektywyPunktu& dyrektywy,
                          TUmowa& umowa) {
    // The same query object is reused for several reads in one operation, so it is cleared before
    // each new statement is built.
    q.Wyczysc();
    q.Dodaj("SELECT");
    DodajKolumnyUmowyZTerminem(q);
    q.Dodaj("FROM Umowy")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj(
            "(Umowy.ID_Umowy=(SELECT ID_Umowy FROM ZdarzeniaUmowy WHERE ((ID_Zdarzenia=:par_ID_Zdarzenia))))")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw(":par_ID_Zdarzenia", ID_Zdarzenia);
    q.Otworz();
    // No row means the event is unknown, or the contract it names no longer exists.
    if (q.Eof()) {
        throw TNiepowodzenie{-1, {}, true};
    }
    // Nothing printed depends on today's status or on the time of day.
    WczytajUmoweZZapytania(q, umowa, false, 0, dyrektywy);
    // Cleared so that CzytajZdarzenie, which runs next on the same query, starts from an empty
    // statement.
    q.Wyczysc();
}

void CzytajZdarzenie(TZapytanie& q, std::int32_t ID_Zdarzenia, TZdarzenieDoWydruku& z) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("Data,")
        .Dodaj("DataOdroczenia,")
        .Dodaj("DataPoprzedniegoTerminu,")
        .Dodaj("KwotaPobrana,")
        .Dodaj("Oplaty,")
        .Dodaj("OplatyKolejnyTermin")
        .Dodaj("FROM ZdarzeniaUmowy")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw(":par_ID_Zdarzenia", ID_Zdarzenia);
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{-1, {}, true};
    }
    // Dates are stored as day numbers and narrowed to int here. Amounts keep the type JakoInt
    // returns.
    z.Data = static_cast<int>(q.Pole("Data").JakoInt());
    z.DataOdroczenia = static_cast<int>(q.Pole("DataOdroczenia").JakoInt());
    z.DataPoprzedniegoTerminu = static_cast<int>(q.Pole("DataPoprzedniegoTerminu").JakoInt());
    z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
    z.Oplaty = q.Pole("Oplaty").JakoInt();
    z.OplatyKolejnyTermin = q.Pole("OplatyKolejnyTermin").JakoInt();
    q.Wyczysc();
}

// A slip is no contract's event: it is read from the table, not the view.
void CzytajSlip(TZapytanie& q, std::int32_t ID_Zdarzenia, TSlipDoWydruku& s) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("Data,")
        .Dodaj("NumerKPKW,")
        .Dodaj("Wartosc,")
        .Dodaj("ID_Kasjera,")
        .Dodaj("Kasjer,")
        .Dodaj("Komentarz")
        .Dodaj("FROM Zdarzenia")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw(":par_ID_Zdarzenia", ID_Zdarzenia);
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{-1, {}, true};
    }
    s.Data = static_cast<int>(q.Pole("Data").JakoInt());
    s.NumerKPKW = q.Pole("NumerKPKW").JakoInt();
    s.Wartosc = q.Pole("Wartosc").JakoInt();
    s.ID_Kasjera = q.Pole("ID_Kasjera").JakoInt();
    const std::string kasjer = q.Pole("Kasjer").JakoTekst();
    // A name that is blank after trimming stays empty rather than being decoded. The comment below
    // is taken as stored.
    s.Kasjer = Przytnij(kasjer).empty() ? std::string{} : OdkodujZBazy(kasjer);
    s.Komentarz = q.Pole("Komentarz").JakoTekst();
    q.Wyczysc();
}

} // namespace

// The set of kinds with a document is the closed range of database codes from Odbior's to KW's. It
// therefore depends on the order of codes in RodzajZdarzeniaDoBazy, not on the enum.
bool CzyZdarzenieZDokumentem(TRodzajZdarzenia rodzaj) {
    const int kod = RodzajZdarzeniaDoBazy(rodzaj);
    return kod >= RodzajZdarzeniaDoBazy(R::Odbior) && kod <= RodzajZdarzeniaDoBazy(R::KW);
}

bool CzyWolnoDrukowacZdarzenie(TRodzajZdarzenia rodzaj, bool zFaktura, const TUprawnienia& uprawnienia,
                               bool TrybAdministratora) {
    // Full rights, or administrator mode as PelneUprawnienia judges it, allow every kind, even
    // those the switch below refuses.
    if (PelneUprawnienia(uprawnienia, TrybAdministratora)) {
        return true;
    }
    const auto ma = [&uprawnienia](TPrawoKasjera prawo) {
        return (uprawnienia.PrawaKasjera & BitPrawa(prawo)) != 0;
    };
    switch (rodzaj) {
    // Pickup, extension and the cash slips need no cashier right.
    case R::Odbior:
    case R::Przedluzenie:
    case R::KP:
    case R::KW:
        return true;
    case R::SprzedazVATMarza:
    case R::SprzedazVATMarzaCzesciowa:
        // A sale printed without an invoice is always allowed. With an invoice, the cashier needs
        // the invoicing right.
        return !zFaktura || ma(TPrawoKasjera::WystawianieFaktur);
    case R::Odroczenie:
        return ma(TPrawoKasjera::OdraczanieUmow);
    case R::Zwrot:
    case R::ZwrotCzesciowa:
        return ma(TPrawoKasjera::Zwrot);
    case R::Konfiskata:
    case R::KonfiskataCzesciowa:
        return ma(TPrawoKasjera::Konfiskata);
    case R::CofniecieKonfiskaty:
    case R::CofniecieKonfiskatyCzesciowa:
        return ma(TPrawoKasjera::CofniecieKonfiskaty);
    case R::Strata:
    case R::StrataCzesciowa:
        return ma(TPrawoKasjera::Strata);
    case R::CofniecieStraty:
    case R::CofniecieStratyCzesciowa:
        return ma(TPrawoKasjera::CofniecieStraty);
    case R::PrzewlaszczenieZamkniete:
    case R::PrzewlaszczenieZamknieteCzesciowa:
        return ma(TPrawoKasjera::PrzewlaszczenieZamknieta);
    case R::CofnieciePrzewlaszczeniaZamkniete:
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
        return ma(TPrawoKasjera::CofnieciePrzewlaszczeniaZamknieta);
    // Any kind not listed, Nieznany among them, is refused.
    default:
        return false;
    }
}

std::string KomunikatOdmowyWydrukuZdarzenia(bool zFaktura, int ZalogowanyKasjer) {
    // The refusal names the invoice or the confirmation, and passes the logged-in cashier to
    // KomunikatOdmowy.
    return KomunikatOdmowy(zFaktura ? "Nie można wydrukować faktury." : "Nie można wydrukować potwierdzenia.",
                           ZalogowanyKasjer);
}

std::vector<std::string> LinieWydrukuZdarzenia(const std::vector<std::string>& tresc,
                                               const TUstawieniaLokalne& u, int Copies, bool& TwoUp) {
    constexpr int kLaserowa = 0, kDwieNaA4 = 1;
    // A laser printer with two-per-A4 paper is handled here, because LinieWydrukuUmowy only knows
    // the contract's copy scheme.
    if (u.RodzajDrukarki == kLaserowa && u.Papier == kDwieNaA4) {
        // Two copies share one sheet side by side; more cannot be placed.
        TwoUp = Copies == 2;
        // One or two copies print the content unchanged. For example, 3 copies return nothing and
        // leave TwoUp false.
        return Copies == 1 || Copies == 2 ? tresc : std::vector<std::string>{};
    }
    // Any count other than 2 prints once. With Copies=2, OneCopy is false, so the contract routine
    // prints an original and a copy.
    return LinieWydrukuUmowy(tresc, u, Copies != 2, TwoUp);
}

TParametryWydruku ParametryWydrukuZdarzenia(const TDokumentZdarzenia& dokument) {
    TParametryWydruku parametry;
    parametry.Title = dokument.Tytul;
    parametry.FontA4 = dokument.FontA4;
    parametry.FontA5 = dokument.FontA5;
    parametry.Pitch = dokument.Pitch;
    // Every event document prints at the 8 spacing and without page numbers. Only the title and
    // fonts come from the document.
    parametry.Spacing8 = true;
    parametry.PageNumbers = false;
    return parametry;
}

int WczytajRodzajZdarzenia(TBaza& baza, std::int32_t ID_Zdarzenia, TRodzajZdarzenia& rodzaj,
                           std::int32_t& ID_Faktury, std::string& komunikat) {
    // The outputs are reset first, so a missing event or a failed read leaves Nieznany and 0.
    rodzaj = R::Nieznany;
    ID_Faktury = 0;
    return WykonajOperacje(baza, kTag, TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT")
            .Dodaj("ID_Faktury,")
            .Dodaj("RodzajZdarzenia")
            .Dodaj("FROM Zdarzenia")
            .Dodaj("WHERE")
            .Dodaj("(")
            .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
            .Dodaj(")")
            .Dodaj("LIMIT 1");
        q.Ustaw(":par_ID_Zdarzenia", ID_Zdarzenia);
        q.Otworz();
        if (q.Eof()) {
            // A missing event row yields -1 from the operation rather than an exception.
            return -1;
        }
        ID_Faktury = static_cast<std::int32_t>(q.Pole("ID_Faktury").JakoInt());
        rodzaj = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
        q.Wyczysc();
        return 0;
    });
}

int WczytajDokumentZdarzenia(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                             const TDyrektywyPunktu& dyrektywy, std::int32_t ID_Zdarzenia,
                             TRodzajZdarzenia rodzaj, TDokumentZdarzenia& dokument, std::string& komunikat) {
    // The document is reset first, so any failure returns an empty document.
    dokument = TDokumentZdarzenia{};
    TDanePunktuWydruku punkt;
    bool poPrawej = false;
    // The point's header data and the client's side are read in their own operation before any
    // event row.
    if (WczytajPunktIStroneWydruku(baza, konfiguracja, kTag, punkt, poPrawej, komunikat) != 0) {
        return -1;
    }
    // 1 puts the client on the right and 0 on the left, as ClientSide expects.
    const int strona = poPrawej ? 1 : 0;
    // The documents composed from the event's row alone.
    const auto zWiersza = [&](const auto& sklad) {
        const int odczyt = WykonajOperacje(baza, kTag, TRodzajOperacji::OdczytWycofaj, komunikat,
                                           [&](TZapytanie& q) { dokument = sklad(q); });
        return odczyt == 0 ? 0 : -1;
    };
    if (rodzaj == R::KP || rodzaj == R::KW) {
        return zWiersza([&](TZapytanie& q) {
            TSlipDoWydruku slip;
            slip.Rodzaj = rodzaj == R::KW ? TKPKW::KW : TKPKW::KP;
            CzytajSlip(q, ID_Zdarzenia, slip);
            return DokumentKPKW(slip, punkt);
        });
    }
    if (rodzaj == R::SprzedazVATMarza || rodzaj == R::SprzedazVATMarzaCzesciowa) {
        return zWiersza([&](TZapytanie& q) {
            return DokumentSprzedazy(CzytajSprzedazDoWydruku(q, ID_Zdarzenia), punkt);
        });
    }
    if (rodzaj == R::Zwrot || rodzaj == R::ZwrotCzesciowa) {
        return zWiersza([&](TZapytanie& q) {
            // Of the documents composed from a row, only the return is given the client's side.
            return DokumentZwrotu(CzytajZwrotDoWydruku(q, ID_Zdarzenia), punkt, strona);
        });
    }
    // A non-null RodzajKonfiskaty marks the kinds whose document comes from DokumentKonfiskaty.
    if (RodzajKonfiskaty(rodzaj) != nullptr) {
        return zWiersza([&](TZapytanie& q) {
            return DokumentKonfiskaty(CzytajKonfiskateDoWydruku(q, ID_Zdarzenia, rodzaj), punkt);
        });
    }
    TUmowa umowa;
    TZdarzenieDoWydruku zdarzenie;
    zdarzenie.RodzajZdarzenia = rodzaj;
    // Only pickup, extension and deferral read their contract. Both reads share one operation and
    // one query, contract first.
    const bool zUmowa = rodzaj == R::Odbior || rodzaj == R::Przedluzenie || rodzaj == R::Odroczenie;
    if (zUmowa) {
        const int odczyt =
            WykonajOperacje(baza, kTag, TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
                CzytajUmoweZdarzenia(q, ID_Zdarzenia, dyrektywy, umowa);
                CzytajZdarzenie(q, ID_Zdarzenia, zdarzenie);
            });
        if (odczyt != 0) {
            return -1;
        }
    }
    // Kinds not handled above reach here with a default contract and event, carrying only
    // RodzajZdarzenia, and are composed without any database read.
    dokument = DokumentZdarzenia(zdarzenie, umowa, punkt, strona, dyrektywy);
    return 0;
}

} // namespace kredana
