/*
 * Describes the taxpayer's sixteen texts in one table and drives the captions, the checks, the
 * save and the change test from it. kPolaFirmyPCC pairs each column name with a member pointer
 * into TFirmaPCC, so SprawdzFirmePCC, ZapiszFirmePCC and CzyZmienionaFirmaPCC all walk the same
 * rows in the same order. That order fixes which empty field a refusal reports first and the
 * column order of the SQL that is built. ZapiszFirmePCC does not check anything itself: by the
 * header's contract it receives a taxpayer that SprawdzFirmePCC has passed.
 */
#include "reports/FirmaPCC.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

namespace kredana {

// Each entry holds the column, the member, the natural person's caption, the other taxpayer's
// caption, the two empty-field messages and the capitals flag. Only NRLokalu has null messages, so
// it alone may stay empty, and DataUrodzenia_REGON alone is not in capitals. Reordering entries
// changes the focus order of refusals and the INSERT's column list.
const std::array<TPoleFirmyPCC, 16> kPolaFirmyPCC = {{
    {"ImieINazwisko_NazwaPelna", &TFirmaPCC::ImieINazwisko_NazwaPelna, "Imię i Nazwisko (*):",
     "Nazwa pełna (*):", "Imię i Nazwisko nie może być puste.", "Nazwa pełna nie może być pusta.", true},
    {"DataUrodzenia_REGON", &TFirmaPCC::DataUrodzenia_REGON, "Data urodzenia (*):", "REGON (*):",
     "Data urodzenia nie może być pusta.", "REGON nie może być pusty.", false},
    {"ImieOjcaMatki_NazwaSkrocona", &TFirmaPCC::ImieOjcaMatki_NazwaSkrocona,
     "Imię Ojca, Matki (*):", "Nazwa skrócona (*):", "Imię Ojca, Matki nie może być puste.",
     "Nazwa skrócona nie może być pusta.", true},
    {"Kraj", &TFirmaPCC::Kraj, "Kraj (*):", "Kraj (*):", "Kraj nie może być pusty.",
     "Kraj nie może być pusty.", true},
    {"Wojewodztwo", &TFirmaPCC::Wojewodztwo, "Województwo (*):", "Województwo (*):",
     "Województwo nie może być puste.", "Województwo nie może być puste.", true},
    {"Powiat", &TFirmaPCC::Powiat, "Powiat (*):", "Powiat (*):", "Powiat nie może być pusty.",
     "Powiat nie może być pusty.", true},
    {"Gmina", &TFirmaPCC::Gmina, "Gmina (*):", "Gmina (*):", "Gmina nie może być pusta.",
     "Gmina nie może być pusta.", true},
    {"Ulica", &TFirmaPCC::Ulica, "Ulica (*):", "Ulica (*):", "Ulica nie może być pusta.",
     "Ulica nie może być pusta.", true},
    {"NRDomu", &TFirmaPCC::NRDomu, "Nr domu (*):", "Nr domu (*):", "NR domu nie może być pusty.",
     "NR domu nie może być pusty.", true},
    {"NRLokalu", &TFirmaPCC::NRLokalu, "Nr lokalu:", "Nr lokalu:", nullptr, nullptr, true},
    {"Miasto", &TFirmaPCC::Miasto, "Miasto (*):", "Miasto (*):", "Miasto nie może być puste.",
     "Miasto nie może być puste.", true},
    {"Kod", &TFirmaPCC::Kod, "Kod pocztowy (*):", "Kod pocztowy (*):", "Kod pocztowy nie może być pusty.",
     "Kod pocztowy nie może być pusty.", true},
    {"Poczta", &TFirmaPCC::Poczta, "Poczta (*):", "Poczta (*):", "Poczta nie może być pusta.",
     "Poczta nie może być pusta.", true},
    {"US", &TFirmaPCC::US,
     "Nazwa i adres siedziby organu podatkowego (*):", "Nazwa i adres siedziby organu podatkowego (*):",
     "Nazwa i adres siedziby organu podatkowego nie mogą być puste.",
     "Nazwa i adres siedziby organu podatkowego nie mogą być puste.", true},
    {"NazwiskoOsobyReprezentujacej", &TFirmaPCC::NazwiskoOsobyReprezentujacej, "Nazwisko podatnika (*):",
     "Nazwisko osoby reprezentującej (*):", "Nazwisko podatnika nie może być puste.",
     "Nazwisko osoby reprezentującej nie może być puste.", true},
    {"ImieOsobyReprezentujacej", &TFirmaPCC::ImieOsobyReprezentujacej,
     "Imię podatnika (*):", "Imię osoby reprezentującej (*):", "Imię podatnika nie może być puste.",
     "Imię osoby reprezentującej nie może być puste.", true},
}};

const char* EtykietaPolaFirmyPCC(const TPoleFirmyPCC& pole, TRodzajFirmy rodzaj) {
    // Only PodatnikNieBedacyOsobaFizyczna gets the company captions; OsobaFizyczna and any unknown
    // kind get the person's captions.
    return rodzaj == TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna ? pole.EtykietaFirmy : pole.EtykietaOsoby;
}

std::optional<TBladFirmyPCC> SprawdzFirmePCC(const TFirmaPCC& f) {
    // A kind outside the two is refused before any field is looked at, and with no field index, so
    // the window has nothing to empty or focus.
    if (f.RodzajFirmy != TRodzajFirmy::OsobaFizyczna &&
        f.RodzajFirmy != TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna) {
        return TBladFirmyPCC{std::nullopt, kKomunikatBrakRodzajuFirmy};
    }
    const bool osoba = f.RodzajFirmy == TRodzajFirmy::OsobaFizyczna;
    for (std::size_t i = 0; i < kPolaFirmyPCC.size(); ++i) {
        const TPoleFirmyPCC& pole = kPolaFirmyPCC[i];
        // Whether a field is mandatory is decided by PustaOsoby alone, for either kind. Text made
        // only of what Przytnij removes counts as empty. The first empty field in table order
        // wins: with Kraj and Gmina both empty, index 3 (Kraj) is reported.
        if (pole.PustaOsoby != nullptr && Przytnij(f.*pole.Wartosc).empty()) {
            return TBladFirmyPCC{i, osoba ? pole.PustaOsoby : pole.PustaFirmy};
        }
    }
    return std::nullopt;
}

int ZapiszFirmePCC(TBaza& baza, const TFirmaPCC& f, std::string& komunikat) {
    // One Zapis operation runs a row count and then either an UPDATE or an INSERT on the same
    // query object.
    return WykonajOperacje(
        baza, "TFirmaPCCForm.Zapisz 1", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM FirmaPCC");
            q.Otworz();
            // A non-empty table takes the UPDATE branch; that UPDATE has no WHERE, so it rewrites
            // every row the table holds.
            const bool jest = !q.Eof() && q.Pole("Ilosc").JakoInt() > 0;
            // The count query is closed and emptied before the same object is reused for the
            // write.
            q.Zamknij();
            q.Wyczysc();
            if (jest) {
                q.Dodaj("UPDATE FirmaPCC SET").Dodaj("RodzajFirmy=:par_RodzajFirmy,");
                for (std::size_t i = 0; i < kPolaFirmyPCC.size(); ++i) {
                    const std::string kolumna = kPolaFirmyPCC[i].Kolumna;
                    // Only the last column goes without a trailing comma: with 16 fields, i + 1 <
                    // 16 fails only at i = 15.
                    q.Dodaj(kolumna + "=:par_" + kolumna + (i + 1 < kPolaFirmyPCC.size() ? "," : ""));
                }
            } else {
                q.Dodaj("INSERT INTO FirmaPCC").Dodaj("(").Dodaj("RodzajFirmy,");
                for (std::size_t i = 0; i < kPolaFirmyPCC.size(); ++i) {
                    q.Dodaj(std::string(kPolaFirmyPCC[i].Kolumna) +
                            (i + 1 < kPolaFirmyPCC.size() ? "," : ""));
                }
                q.Dodaj(")").Dodaj("VALUES").Dodaj("(").Dodaj(":par_RodzajFirmy,");
                for (std::size_t i = 0; i < kPolaFirmyPCC.size(); ++i) {
                    q.Dodaj(std::string(":par_") + kPolaFirmyPCC[i].Kolumna +
                            (i + 1 < kPolaFirmyPCC.size() ? "," : ""));
                }
                q.Dodaj(")");
            }
            // Parameters are bound after either text is built; both branches name them ":par_"
            // plus the column, so one binding serves both.
            q.Ustaw("par_RodzajFirmy", RodzajFirmyDoBazy(f.RodzajFirmy));
            for (const TPoleFirmyPCC& pole : kPolaFirmyPCC) {
                // Texts are stored trimmed, the same way SprawdzFirmePCC checks them and
                // CzyZmienionaFirmaPCC compares them.
                q.Ustaw(std::string("par_") + pole.Kolumna, Przytnij(f.*pole.Wartosc));
            }
            q.Wykonaj();
        });
}

bool CzyZmienionaFirmaPCC(const TFirmaPCC& okno, const TFirmaPCC& zapisana) {
    // With no stored row the baseline kind is OsobaFizyczna, so a fresh window with that kind and
    // blank texts reports no change.
    const TRodzajFirmy rodzaj = zapisana.Znaleziono ? zapisana.RodzajFirmy : TRodzajFirmy::OsobaFizyczna;
    // A stored kind outside the two skips the kind comparison, leaving only the texts to decide.
    if ((rodzaj == TRodzajFirmy::OsobaFizyczna || rodzaj == TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna) &&
        okno.RodzajFirmy != rodzaj) {
        return true;
    }
    for (const TPoleFirmyPCC& pole : kPolaFirmyPCC) {
        // Both sides are trimmed first, so differences that Przytnij removes are not a change.
        if (Przytnij(okno.*pole.Wartosc) != Przytnij(zapisana.*pole.Wartosc)) {
            return true;
        }
    }
    return false;
}

} // namespace kredana
