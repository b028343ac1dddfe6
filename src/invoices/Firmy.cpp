/*
 * Reads, counts, saves and deletes buyer firms, each call in its own WykonajOperacje with its own
 * log tag. Document columns come in pairs of a text and a numeric key, and the text counts only
 * when its key is above 0: Dokument applies this on reading and ZapiszFirme on writing.
 * WczytajFirmy reuses the caller's vector elements across reloads and fills each row's display
 * name and sort keys as it reads.
 */
#include "invoices/Firmy.h"
#include "invoices/TabeleFaktur.h"

#include "core/Baza.h"
#include "core/KluczSortowania.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

#include <climits>

namespace kredana {

namespace {

// A stored text trimmed; NULL and blank alike give the empty text.
std::string Tekst(const TZapytanie& q, int pole) {
    return std::string(Przytnij(q.TekstPola(pole)));
}

// The same into cel, which keeps its storage.
void UstawTekst(const TZapytanie& q, int pole, std::string& cel) {
    cel.assign(Przytnij(q.TekstPola(pole)));
}

// The text of a document column, taken only with its key above 0.
void Dokument(const TZapytanie& q, int tekst, int klucz, std::string& cel, std::int64_t& celKlucz) {
    // For example, a key of -5 gives an empty text and a key of 0, while a key of 7 takes the
    // trimmed text and keeps 7.
    celKlucz = q.Pole(klucz).JakoInt();
    if (celKlucz > 0) {
        UstawTekst(q, tekst, cel);
    } else {
        cel.clear();
    }
    if (celKlucz < 0) {
        celKlucz = 0;
    }
}

} // namespace

std::string NazwaFirmy(const std::string& nazwa1, const std::string& nazwa2) {
    // Trimming after the join removes the blank when one line is empty. For example, "ABC" and ""
    // give "ABC " and then "ABC".
    return std::string(Przytnij(nazwa1 + " " + nazwa2));
}

int WczytajFirmy(TBaza& baza, std::vector<TFirma>& lista, std::string& komunikat) {
    // A reload writes over the records already there, every field of each,
    // so their texts keep their storage; the rest are added or dropped.
    std::size_t n = 0;
    const int wynik =
        WykonajOperacje(baza, "TFirmyForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("ID_Firmy,").Dodaj("Nazwa1,").Dodaj("Nazwa2,").Dodaj("Nazwa00,");
            q.Dodaj("Ulica,").Dodaj("Miasto,").Dodaj("NrDowodu,").Dodaj("NrDowodu2,").Dodaj("PESEL,");
            q.Dodaj("PESEL2,").Dodaj("NIP,").Dodaj("NIP2").Dodaj("FROM Firmy").Dodaj("ORDER BY Nazwa00 ASC");
            q.Otworz();
            // Column numbers are looked up once, so each row's fields are read by index rather
            // than by name.
            const int id = q.NumerPola("ID_Firmy"), n1 = q.NumerPola("Nazwa1"), n2 = q.NumerPola("Nazwa2"),
                      n00 = q.NumerPola("Nazwa00"), ul = q.NumerPola("Ulica"), mi = q.NumerPola("Miasto"),
                      dw = q.NumerPola("NrDowodu"), dw2 = q.NumerPola("NrDowodu2"), pe = q.NumerPola("PESEL"),
                      pe2 = q.NumerPola("PESEL2"), ni = q.NumerPola("NIP"), ni2 = q.NumerPola("NIP2");
            // The ++n in the loop step runs only after a row is filled, so n counts complete rows.
            for (; !q.Eof(); q.Nastepny(), ++n) {
                TFirma& f = n < lista.size() ? lista[n] : lista.emplace_back();
                f.ID_Firmy = static_cast<std::int32_t>(q.Pole(id).JakoInt());
                UstawTekst(q, n1, f.Nazwa1);
                UstawTekst(q, n2, f.Nazwa2);
                UstawTekst(q, n00, f.Nazwa00);
                // NazwaFirmy of the two trimmed lines, without its working copy.
                if (f.Nazwa2.empty()) {
                    f.NazwaSiatka = f.Nazwa1;
                } else if (f.Nazwa1.empty()) {
                    f.NazwaSiatka = f.Nazwa2;
                } else {
                    f.NazwaSiatka.assign(f.Nazwa1).append(" ").append(f.Nazwa2);
                }
                UstawTekst(q, ul, f.Ulica);
                UstawKluczSortowania(f.Ulica00, f.Ulica);
                UstawTekst(q, mi, f.Miasto);
                UstawKluczSortowania(f.Miasto00, f.Miasto);
                Dokument(q, ni, ni2, f.NIP, f.NIP2);
                // Each sort key is built after its text is set, so a document hidden by a key of 0
                // or below is keyed from the cleared text.
                UstawKluczSortowania(f.NIP00, f.NIP);
                Dokument(q, dw, dw2, f.NrDowodu, f.NrDowodu2);
                UstawKluczSortowania(f.NrDowodu00, f.NrDowodu);
                Dokument(q, pe, pe2, f.PESEL, f.PESEL2);
                UstawKluczSortowania(f.PESEL00, f.PESEL);
            }
        });
    // Shrinks the vector to the rows read, dropping records left over from a longer earlier list.
    // On failure the whole list is cleared instead, so a partial reload is not kept.
    lista.resize(n);
    if (wynik != 0) {
        lista.clear();
    }
    return wynik;
}

int WczytajFirme(TBaza& baza, std::int32_t ID_Firmy, TDaneFirmy& dane, std::string& komunikat) {
    return WykonajOperacje(
        baza, "TFirmaForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("Nazwa1,").Dodaj("Nazwa2,").Dodaj("Ulica,").Dodaj("Miasto,");
            q.Dodaj("NrDowodu,")
                .Dodaj("NrDowodu2,")
                .Dodaj("PESEL,")
                .Dodaj("PESEL2,")
                .Dodaj("NIP,")
                .Dodaj("NIP2");
            q.Dodaj("FROM Firmy").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Firmy=:par_ID_Firmy)").Dodaj(")");
            q.Dodaj("LIMIT 1");
            q.Ustaw(":par_ID_Firmy", static_cast<std::int64_t>(ID_Firmy));
            q.Otworz();
            // A missing firm does not throw. The lambda returns 0 with the read-failure message,
            // and that 0 becomes the result.
            if (q.Eof()) {
                komunikat = kKomunikatBladOdczytu;
                return 0;
            }
            dane.Nazwa1 = Tekst(q, q.NumerPola("Nazwa1"));
            dane.Nazwa2 = Tekst(q, q.NumerPola("Nazwa2"));
            dane.Ulica = Tekst(q, q.NumerPola("Ulica"));
            dane.Miasto = Tekst(q, q.NumerPola("Miasto"));
            // The editor takes no document keys, so all three are read into one scratch variable.
            std::int64_t klucz = 0;
            Dokument(q, q.NumerPola("NrDowodu"), q.NumerPola("NrDowodu2"), dane.NrDowodu, klucz);
            Dokument(q, q.NumerPola("PESEL"), q.NumerPola("PESEL2"), dane.PESEL, klucz);
            Dokument(q, q.NumerPola("NIP"), q.NumerPola("NIP2"), dane.NIP, klucz);
            return 1;
        });
}

int PoliczFirmyZDokumentem(TBaza& baza, std::int32_t ID_Firmy, std::int64_t NIP2, std::int64_t NrDowodu2,
                           std::int64_t PESEL2, std::int64_t& ilosc, std::string& komunikat) {
    ilosc = 0;
    return WykonajOperacje(
        baza, "TFirmaForm.SpeedButtonZapiszClick 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            // For ID_Firmy 4 and NIP2 12 with the other keys 0, the condition becomes "(
            // (ID_Firmy<>:par_ID_Firmy) AND ( (NIP2=:par_NIP2) ) )". The inner bracket exists only
            // when a firm is excluded, and OR joins keys above 0.
            q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Firmy").Dodaj("WHERE").Dodaj("(");
            if (ID_Firmy > 0) {
                q.Dodaj("(ID_Firmy<>:par_ID_Firmy)").Dodaj("AND").Dodaj("(");
                q.Ustaw(":par_ID_Firmy", static_cast<std::int64_t>(ID_Firmy));
            }
            bool pierwszy = true;
            const std::pair<const char*, std::int64_t> klucze[] = {
                {"NIP2", NIP2}, {"NrDowodu2", NrDowodu2}, {"PESEL2", PESEL2}};
            for (const auto& [kolumna, klucz] : klucze) {
                if (klucz <= 0) {
                    continue;
                }
                if (!pierwszy) {
                    q.Dodaj("OR");
                }
                pierwszy = false;
                q.Dodaj(std::string("(") + kolumna + "=:par_" + kolumna + ")");
                q.Ustaw(std::string(":par_") + kolumna, klucz);
            }
            if (ID_Firmy > 0) {
                q.Dodaj(")");
            }
            q.Dodaj(")");
            q.Otworz();
            // The count is read as text and parsed. No row, or a count that does not parse,
            // throws.
            const auto wynik = q.Eof() ? std::nullopt : TPole(q.Pole("Ilosc").JakoTekst()).JakoLiczba();
            if (!wynik) {
                throw TNiepowodzenie{};
            }
            ilosc = *wynik;
        });
}

int ZapiszFirme(TBaza& baza, std::int32_t& ID_Firmy, const TZapisFirmy& z, std::string& komunikat) {
    // zapisany starts at the given key, so an update hands it back unchanged. ID_Firmy itself
    // changes only when the operation returns 0.
    std::int32_t zapisany = ID_Firmy;
    const int wynik = WykonajOperacje(
        baza, "TFirmaForm.SpeedButtonZapiszClick 2", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            TWierszFirmy w;
            w.Nazwa1 = z.Nazwa1;
            w.Nazwa2 = z.Nazwa2;
            w.Nazwa00 = z.Nazwa00;
            w.Ulica = z.Ulica;
            w.Miasto = z.Miasto;
            // A document text is written only together with a key above 0, otherwise both are
            // blanked, matching Dokument on reading.
            w.NrDowodu = z.NrDowodu2 > 0 ? z.NrDowodu : std::string();
            w.NrDowodu2 = z.NrDowodu2 > 0 ? z.NrDowodu2 : 0;
            w.PESEL = z.PESEL2 > 0 ? z.PESEL : std::string();
            w.PESEL2 = z.PESEL2 > 0 ? z.PESEL2 : 0;
            w.NIP = z.NIP2 > 0 ? z.NIP : std::string();
            w.NIP2 = z.NIP2 > 0 ? z.NIP2 : 0;
            if (ID_Firmy <= 0) {
                WstawFirme(q, w);
            } else {
                ZmienFirme(q, ID_Firmy, w);
            }
            // After an insert the new key is taken as the highest ID_Firmy in the table. It must
            // lie between 1 and INT32_MAX, or the step throws.
            if (ID_Firmy <= 0) {
                q.Wyczysc();
                q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Firmy), 0) AS MAX_ID_Firmy").Dodaj("FROM Firmy");
                q.Otworz();
                const auto maks = q.Eof() ? std::nullopt : q.Pole("MAX_ID_Firmy").JakoLiczba();
                if (!maks || *maks < 1 || *maks > INT32_MAX) {
                    throw TNiepowodzenie{};
                }
                zapisany = static_cast<std::int32_t>(*maks);
            }
        });
    if (wynik == 0) {
        ID_Firmy = zapisany;
    }
    return wynik;
}

int UsunFirme(TBaza& baza, std::int32_t ID_Firmy, std::string& komunikat) {
    return WykonajOperacje(baza, "TFirmyForm.SpeedButtonUsunClick 1", TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q) { UsunWierszFirmy(q, ID_Firmy); });
}

} // namespace kredana
