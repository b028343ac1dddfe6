/*
 * Builds the printable lines of a margin-scheme invoice for used goods. CzytajFaktureDoWydruku
 * reads the invoice row and its item rows into TFakturaDoWydruku, turning each item into ready
 * texts through PozycjaFakturyWydruku. WersjeFaktury chooses the versions to print from the
 * settings and the user's choice. ZlozWydrukFaktury gives each version its own header and party
 * columns, shares one table and signature block among them, and pads for the page printer when a
 * line count is given. It then joins the versions with a page-break or pause marker.
 */
#include "printing/WydrukFakturyVATMarza.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/Teksty.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/ZnacznikiWydruku.h"

#include <algorithm>

namespace kredana {

namespace {

// kSzerokosc is the full line width in characters, and kOpis is the width of the description
// column in the table.
constexpr int kSzerokosc = 106;
constexpr int kOpis = 54;
const std::string kPusta;

std::string Tekst(TZapytanie& q, std::string_view pole) {
    return NeutralizujZnaczniki(Przytnij(q.Pole(pole).JakoTekst()));
}

int Dlugosc(std::string_view tekst) {
    return static_cast<int>(IloscZnakow(tekst));
}

std::string Spacje(int ile) {
    // A negative count gives no spaces, so text wider than its field is simply not padded.
    return std::string(static_cast<std::size_t>(std::max(0, ile)), ' ');
}

// The line's stored description split at its line breaks.
std::vector<std::string> LinieOpisu(std::string_view opis) {
    std::vector<std::string> linie;
    std::size_t od = 0;
    while (true) {
        const std::size_t koniec = opis.find('\n', od);
        std::string_view kawalek =
            opis.substr(od, koniec == std::string_view::npos ? opis.npos : koniec - od);
        // Each piece is trimmed, cut to 54 characters and neutralised. An empty description still
        // yields one empty line, and a trailing line break yields an empty last line.
        linie.push_back(NeutralizujZnaczniki(UtnijDoZnakow(Przytnij(kawalek), kOpis)));
        if (koniec == std::string_view::npos) {
            break;
        }
        od = koniec + 1;
    }
    return linie;
}

void DodajDoKolumny(TKolumnaStronyFaktury& kolumna, const std::string& linia) {
    // Empty entries are skipped so the column has no gaps. Both halves of the pair hold the same
    // unmarked text.
    if (!linia.empty()) {
        kolumna.emplace_back(linia, linia);
    }
}

// The buyer shows one identity document: the NIP before the identity card
// before the PESEL, each by its stored key.
std::string DokumentNabywcy(TZapytanie& q) {
    // The "…2" keys are numeric switches. A positive value shows that document. Zero lets the
    // check fall through to the next one. Any other value stops the search, so NIP2 = -1 shows no
    // document at all, even with a PESEL stored.
    const auto jest = [&](std::string_view klucz) { return q.Pole(klucz).JakoInt() > 0; };
    const auto zero = [&](std::string_view klucz) { return q.Pole(klucz).JakoInt() == 0; };
    const auto linia = [&](std::string_view etykieta, std::string_view pole) {
        const std::string t = Tekst(q, pole);
        return t.empty() ? std::string() : std::string(etykieta) + t;
    };
    if (jest("Nabywca_NIP2")) {
        return linia("NIP: ", "Nabywca_NIP");
    }
    if (!zero("Nabywca_NIP2")) {
        return {};
    }
    if (jest("Nabywca_NrDowodu2")) {
        return linia("Nr dowodu: ", "Nabywca_NrDowodu");
    }
    if (zero("Nabywca_NrDowodu2") && jest("Nabywca_PESEL2")) {
        return linia("PESEL: ", "Nabywca_PESEL");
    }
    return {};
}

TKolumnaStronyFaktury KolumnaSprzedawcy(TZapytanie& q) {
    // Each entry is a pair of plain text, used for measuring, and marked text, used for printing.
    TKolumnaStronyFaktury k{{"Sprzedawca:", "[[B]][[U]]Sprzedawca:[[U0]][[B0]]"}};
    const std::string nazwa(Przytnij(q.Pole("Sprzedawca_Nazwa").JakoTekst()));
    if (!nazwa.empty()) {
        std::size_t od = 0;
        // The seller's name is split at CRLF. Unlike the other fields, its empty pieces are kept
        // as empty rows.
        while (od <= nazwa.size()) {
            std::size_t koniec = nazwa.find("\r\n", od);
            const std::string linia = NeutralizujZnaczniki(
                nazwa.substr(od, koniec == std::string::npos ? std::string::npos : koniec - od));
            k.emplace_back(linia, linia);
            if (koniec == std::string::npos) {
                break;
            }
            od = koniec + 2;
        }
    }
    DodajDoKolumny(k, Tekst(q, "Sprzedawca_Ulica"));
    DodajDoKolumny(k, Tekst(q, "Sprzedawca_Miasto"));
    const std::string nip = Tekst(q, "Sprzedawca_NIP");
    std::int64_t klucz = 0;
    // The NIP is printed only when it parses to a positive key.
    if (NIPZTekstu(nip, klucz) && klucz > 0) {
        DodajDoKolumny(k, "NIP: " + nip);
    }
    return k;
}

TKolumnaStronyFaktury KolumnaNabywcy(TZapytanie& q) {
    TKolumnaStronyFaktury k{{"Nabywca:", "[[B]][[U]]Nabywca:[[U0]][[B0]]"}};
    for (std::string_view pole : {"Nabywca_Nazwa1", "Nabywca_Nazwa2", "Nabywca_Ulica", "Nabywca_Miasto"}) {
        DodajDoKolumny(k, Tekst(q, pole));
    }
    DodajDoKolumny(k, DokumentNabywcy(q));
    return k;
}

std::string Pogrubiony(const std::string& tekst) {
    return "[[B]]" + tekst + "[[B0]]";
}

void Puste(std::vector<std::string>& l, int ile) {
    l.insert(l.end(), static_cast<std::size_t>(ile), kPusta);
}

// A sale date of -1 means the items have mixed dates. The header then leaves it out, and Tabela
// prints each item's own date.
void Naglowek(std::vector<std::string>& l, const TFakturaDoWydruku& f, const std::string& etykieta) {
    Puste(l, 3);
    if (f.DataSprzedazy >= 0) {
        l.push_back(Spacje(78) + "Data sprzedaży  : " + Pogrubiony(DataNaTekst(f.DataSprzedazy)));
    }
    l.push_back(Spacje(78) + "Data wystawienia: " + Pogrubiony(DataNaTekst(f.DataWystawienia)));
    Puste(l, 2);
    l.push_back(WyrownajPole("FAKTURA - PROCEDURA MARŻY - TOWARY UŻYWANE NR: " + f.Numer, kSzerokosc,
                             kSrodekPrawo, true));
    Puste(l, 1);
    l.push_back(WyrownajPole(etykieta, kSzerokosc, kSrodekPrawo, true));
}

void Strony(std::vector<std::string>& l, const TFakturaDoWydruku& f) {
    Puste(l, 3);
    // c is the widest buyer entry in plain characters. The buyer column is padded to c, so it ends
    // exactly at kSzerokosc. For example, with c 30 and a seller line of 20 characters, 56 spaces
    // separate them.
    int c = 0;
    for (const auto& [czysta, _] : f.Nabywca) {
        c = std::max(c, Dlugosc(czysta));
    }
    const std::size_t wierszy = std::max(f.Sprzedawca.size(), f.Nabywca.size());
    for (std::size_t i = 0; i < wierszy; ++i) {
        std::string nabywca;
        if (i < f.Nabywca.size()) {
            const auto& [czysta, znaczona] = f.Nabywca[i];
            // An empty entry gets no padding.
            nabywca = znaczona.empty() ? znaczona : znaczona + Spacje(c - Dlugosc(czysta));
        }
        if (i < f.Sprzedawca.size()) {
            const auto& [czysta, znaczona] = f.Sprzedawca[i];
            const int d = Dlugosc(czysta);
            if (i < f.Nabywca.size()) {
                l.push_back(znaczona + Spacje(kSzerokosc - c - d) + nabywca);
            } else if (d > kSzerokosc) {
                l.push_back(UtnijDoZnakow(czysta, kSzerokosc));
            } else {
                l.push_back(znaczona + Spacje(kSzerokosc - d));
            }
        } else {
            // When only the buyer has a row here, its entry is pushed right to the same column.
            l.push_back(Spacje(kSzerokosc - c) + nabywca);
        }
    }
    Puste(l, 3);
    // Any other payment method prints no line for the method.
    if (f.SposobPlatnosci == TSposobPlatnosci::Gotowka) {
        l.emplace_back(" Forma płatności: [[B]]Gotówka[[B0]]");
    } else if (f.SposobPlatnosci == TSposobPlatnosci::Przelew) {
        l.emplace_back(" Forma płatności: [[B]]Przelew[[B0]]");
    }
    l.push_back("Termin płatności: " + Pogrubiony(DataNaTekst(f.TerminPlatnosci)));
    // The "Konto:" label is always printed. The account follows only when one is stored.
    l.push_back("           Konto:" + (f.KontoBankowe.empty() ? kPusta : " " + Pogrubiony(f.KontoBankowe)));
    Puste(l, 3);
}

void Tabela(std::vector<std::string>& l, const TFakturaDoWydruku& f) {
    const std::string brzeg = " " + std::string(104, '-');
    const std::string ogon = " |         |      |            |            |";
    l.push_back(brzeg);
    l.emplace_back("| [[B]]Lp[[B0]] |                 [[B]]Nazwa usługi / towaru[[B0]]                  |  "
                   "[[B]]Ilość[[B0]]  |  [[B]]jm[[B0]]  | [[B]]Cena jedn.[[B0]] |   [[B]]Wartość[[B0]]  |");
    for (const auto& p : f.Pozycje) {
        l.emplace_back(
            "|----+--------------------------------------------------------+---------+------+-------"
            "-----+------------|");
        // An empty first description line leaves the description cell blank but still keeps the
        // other columns aligned.
        l.push_back(
            "| " + WyrownajPole(p.LpTekst, 2, kDoPrawej) +
            (p.OpisLinia1.empty() ? " |" + Spacje(55) : " | " + WyrownajPole(p.OpisLinia1, kOpis, kDoLewej)) +
            " | " + WyrownajPole(p.IloscMasaTekst, 7, kDoPrawej) + " | " +
            WyrownajPole(p.JednostkaTekst, 4, kDoPrawej) + " | " + WyrownajPole(p.CenaTekst, 10, kDoPrawej) +
            " | " + WyrownajPole(p.WartoscTekst, 10, kDoPrawej) + " |");
        for (const std::string* linia : {&p.OpisLinia2, &p.OpisLinia3, &p.OpisLinia4}) {
            if (!linia->empty()) {
                l.push_back("|    | " + WyrownajPole(*linia, kOpis, kDoLewej) + ogon);
            }
        }
        // Per-item dates appear only when the items' dates differ; see DataSprzedazy.
        if (f.DataSprzedazy == -1) {
            l.push_back("|    | " + WyrownajPole("Data sprzedaży: " + p.DataTekst, kOpis, kDoLewej) + ogon);
        }
    }
    l.emplace_back(
        "|-------------------------------------------------------------------------------------------+-"
        "-----------|");
    const std::string razem = FormatujLiczbe(f.Razem, 2, 2);
    l.push_back("| [[B]]RAZEM[[B0]]" + Spacje(84) + " | " + WyrownajPole(razem, 10, kDoPrawej, true) + " |");
    l.push_back(brzeg);
    Puste(l, 2);
    l.push_back("RAZEM DO ZAPŁATY: " + Pogrubiony(razem));
    l.push_back("SŁOWNIE: " + Pogrubiony(KwotaSlownie(f.Razem)));
}

void Zakonczenie(std::vector<std::string>& l, const TFakturaDoWydruku& f) {
    Puste(l, 9);
    l.emplace_back("    .............................                                        "
                   ".............................");
    l.emplace_back("      podpis osoby upoważnionej                                            podpis osoby "
                   "upoważnionej");
    l.emplace_back(
        "       do wystawienia  faktury                                                do odbioru  faktury");
    if (!f.Wystawil.empty()) {
        Puste(l, 1);
        // This blank line and the "Wystawił" line are the 2 lines that LiniiNaStronieFaktury
        // subtracts when the name is set.
        l.push_back("    " + WyrownajPole("Wystawił: " + f.Wystawil, 94, kDoLewej));
    }
}

bool StronaWindows(const TUstawieniaLokalne& u) {
    return u.RodzajDrukarki == 0;
}

} // namespace

TPozycjaFakturyWydruku PozycjaFakturyWydruku(int lp, int data, std::string_view opis,
                                             TRodzajPrzedmiotu rodzaj, TKwota iloscMasa, TJednostka jednostka,
                                             TKwota wartosc) {
    TPozycjaFakturyWydruku p;
    p.Data = data;
    const std::vector<std::string> linie = LinieOpisu(opis);
    std::string* cele[] = {&p.OpisLinia1, &p.OpisLinia2, &p.OpisLinia3};
    // The first three lines fill the first three fields. A fourth field is filled only when there
    // are exactly four lines, so a description of five or more lines prints just its first three.
    for (std::size_t i = 0; i < 3 && i < linie.size(); ++i) {
        *cele[i] = linie[i];
    }
    if (linie.size() == 4) {
        p.OpisLinia4 = linie[3];
    }
    p.RodzajPrzedmiotu = rodzaj;
    p.IloscMasa = iloscMasa;
    p.Jednostka = jednostka;
    p.Wartosc = wartosc;
    p.LpTekst = std::to_string(lp);
    p.DataTekst = DataNaTekst(data);
    // Metal items show two decimals. Nieznany leaves the quantity blank. Every other kind uses the
    // 0, 4 decimal setting.
    switch (rodzaj) {
    case TRodzajPrzedmiotu::Zloto:
    case TRodzajPrzedmiotu::Srebro:
    case TRodzajPrzedmiotu::InnyMetal:
        p.IloscMasaTekst = FormatujLiczbe(iloscMasa, 2, 2);
        break;
    case TRodzajPrzedmiotu::Nieznany:
        break;
    default:
        p.IloscMasaTekst = FormatujLiczbe(iloscMasa, 0, 4);
        break;
    }
    p.JednostkaTekst = jednostka == TJednostka::Gram ? "g" : jednostka == TJednostka::Sztuka ? "szt." : "";
    p.CenaTekst = "0,00";
    // When either the value or the quantity is not positive, the price stays "0,00" and no
    // division happens.
    if (wartosc > 0 && iloscMasa > 0) {
        const long double cena = static_cast<long double>(wartosc) / static_cast<long double>(iloscMasa);
        p.CenaTekst = FormatujLiczbe(KwotaZLiczby(2, cena), 2, 2);
    }
    p.WartoscTekst = FormatujLiczbe(wartosc, 2, 2);
    return p;
}

bool CzytajFaktureDoWydruku(TZapytanie& q, std::int32_t ID_Faktury, TFakturaDoWydruku& f) {
    // Resetting first means a false return leaves f empty instead of half filled.
    f = TFakturaDoWydruku{};
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("DataWystawienia, Numer, NumeracjaRodzaj, Symbol, SymbolRodzaj, TerminPlatnosci, "
               "SposobPlatnosci,")
        .Dodaj("KontoBankowe, Wystawil, Nabywca_Nazwa1, Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto,")
        .Dodaj(
            "Nabywca_NrDowodu, Nabywca_NrDowodu2, Nabywca_PESEL, Nabywca_PESEL2, Nabywca_NIP, Nabywca_NIP2,")
        .Dodaj("Sprzedawca_Nazwa, Sprzedawca_Ulica, Sprzedawca_Miasto, Sprzedawca_NIP")
        .Dodaj("FROM Faktury")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Faktury=:par_ID_Faktury)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Otworz();
    // No invoice row with this ID gives false.
    if (q.Eof()) {
        return false;
    }
    f.DataWystawienia = static_cast<int>(q.Pole("DataWystawienia").JakoInt());
    f.Numer = NeutralizujZnaczniki(NumerFakturyTekst(
        q.Pole("Numer").JakoInt(), NumeracjaRodzajZBazy(q.Pole("NumeracjaRodzaj").JakoInt()),
        f.DataWystawienia, Przytnij(q.Pole("Symbol").JakoTekst()),
        SymbolRodzajZBazy(q.Pole("SymbolRodzaj").JakoInt())));
    f.TerminPlatnosci = static_cast<int>(q.Pole("TerminPlatnosci").JakoInt());
    f.SposobPlatnosci = SposobPlatnosciZBazy(q.Pole("SposobPlatnosci").JakoInt());
    f.KontoBankowe = Tekst(q, "KontoBankowe");
    f.Wystawil = Tekst(q, "Wystawil");
    f.Sprzedawca = KolumnaSprzedawcy(q);
    f.Nabywca = KolumnaNabywcy(q);
    q.Zamknij();

    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("Data,")
        .Dodaj("Opis,")
        .Dodaj("RodzajPrzedmiotu,")
        .Dodaj("IloscMasa,")
        .Dodaj("Jednostka,")
        .Dodaj("Wartosc")
        .Dodaj("FROM PozycjeFaktury")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Faktury=:par_ID_Faktury)")
        .Dodaj(")");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    // Items are numbered from 1 in the order they are read, and Razem adds up their values.
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const int data = static_cast<int>(q.Pole("Data").JakoInt());
        f.Pozycje.push_back(PozycjaFakturyWydruku(
            static_cast<int>(f.Pozycje.size()) + 1, data, q.Pole("Opis").JakoTekst(),
            RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt()), q.Pole("IloscMasa").JakoInt(),
            JednostkaZBazy(q.Pole("Jednostka").JakoInt()), q.Pole("Wartosc").JakoInt()));
        f.Razem += f.Pozycje.back().Wartosc;
        // The sale date is the first item's date, and it becomes -1 as soon as any other item's
        // date differs. For example, dates d, d, e end at -1.
        if (f.Pozycje.size() == 1) {
            f.DataSprzedazy = data;
        } else if (f.DataSprzedazy != data) {
            f.DataSprzedazy = -1;
        }
    }
    q.Zamknij();
    q.Wyczysc();
    // An invoice with no items also reports false.
    return !f.Pozycje.empty();
}

TWersjeFaktury WersjeFaktury(const TUstawieniaLokalne& u, int wybor) {
    TWersjeFaktury w;
    // A choice outside 0–2 selects no version, and ZlozWydrukFaktury then returns no lines.
    if (wybor < 0 || wybor > 2) {
        return w;
    }
    // The user's choice counts on the page printer unless the paper is two-per-A4, and on the
    // dot-matrix printer when BezKopii is set. A choice of 0 prints both versions, 1 the original
    // only, and 2 the copy only.
    const bool zWyboru =
        (u.RodzajDrukarki == 0 && u.Papier != 1) || (u.RodzajDrukarki == 1 && u.BezKopii != 0);
    if (zWyboru) {
        w.Oryginal = wybor == 0 || wybor == 1;
        w.Kopia = wybor == 0 || wybor == 2;
    } else if (u.RodzajDrukarki == 0) {
        w.Oryginal = true; // the sheet carries it twice
    } else if (u.RodzajDrukarki == 1) {
        // Otherwise the dot-matrix printer prints a single version labelled "ORYGINAŁ / KOPIA".
        w.Samokopia = true;
    }
    return w;
}

bool CzyWyborKopiiFaktury(const TUstawieniaLokalne& u) {
    // This condition matches zWyboru in WersjeFaktury, and the two must change together.
    return (u.RodzajDrukarki == 0 && u.Papier != 1) || (u.RodzajDrukarki == 1 && u.BezKopii != 0);
}

TPomiarStronyFaktury PomiarStronyFaktury(const TUstawieniaLokalne& u) {
    TPomiarStronyFaktury p;
    // Papers 1 and 2 get the 6-point font and the others 9. Paper 1 is printed landscape, and
    // paper 2 counts its lines along the page width.
    p.Format.Czcionka = u.Papier == 1 || u.Papier == 2 ? 6 : 9;
    p.Format.Poziomo = u.Papier == 1;
    p.WedlugSzerokosci = u.Papier == 2;
    return p;
}

int LiniiNaStronieFaktury(const platforma::TMetrykaStrony& m, const TPomiarStronyFaktury& pomiar,
                          const std::string& wystawil) {
    const int wymiar = pomiar.WedlugSzerokosci ? m.SzerokoscStrony : m.WysokoscStrony;
    // The fixed 19 lines are subtracted, plus 2 when the issuer's name is printed. For example,
    // 6000 / 100 - 19 - 2 = 39.
    return wymiar / std::max(1, m.WysokoscZnaku) - 19 - (wystawil.empty() ? 0 : 2);
}

TWydrukFaktury ZlozWydrukFaktury(const TFakturaDoWydruku& f, const TUstawieniaLokalne& u, int wybor,
                                 std::optional<int> liniiNaStronie) {
    TWydrukFaktury wynik;
    TParametryWydruku& p = wynik.Parametry;
    p.Title = "Kredana - Faktura VAT-Marza";
    p.FontA4 = 9;
    p.FontA5 = 6;
    p.Pitch = 15;
    p.Spacing8 = true;
    p.PageNumbers = false;
    // Two-up printing is set only on the page printer with paper 1.
    p.TwoUp = u.RodzajDrukarki == 0 && u.Papier == 1;
    const TWersjeFaktury w = WersjeFaktury(u, wybor);
    // With no version chosen, the parameters are filled but the list of lines stays empty.
    if (!w.Oryginal && !w.Kopia && !w.Samokopia) {
        return wynik;
    }
    std::vector<std::string> oryginal, kopia, samokopia, tabela;
    // kazda runs its action once for each chosen version, passing that version's line list and
    // label.
    const auto kazda = [&](const auto& dodaj) {
        if (w.Oryginal) {
            dodaj(oryginal, "ORYGINAŁ");
        }
        if (w.Kopia) {
            dodaj(kopia, "KOPIA");
        }
        if (w.Samokopia) {
            dodaj(samokopia, "ORYGINAŁ / KOPIA");
        }
    };
    kazda([&](std::vector<std::string>& l, const char* etykieta) {
        Naglowek(l, f, etykieta);
        Strony(l, f);
    });
    Tabela(tabela, f);
    // This fills the page on the page printer when a line count is given. Each step of 3 adds one
    // blank line under the parties and two above the table, and a remainder below 3 all goes to
    // the table. For example, n 7 adds 2 lines to the header part and 5 to the table.
    if (StronaWindows(u) && liniiNaStronie) {
        const std::vector<std::string>& v = w.Oryginal ? oryginal : kopia;
        int n = *liniiNaStronie - static_cast<int>(v.size()) - static_cast<int>(tabela.size());
        while (n > 0) {
            if (n >= 3) {
                if (w.Oryginal) {
                    Puste(oryginal, 1);
                }
                if (w.Kopia) {
                    Puste(kopia, 1);
                }
                Puste(tabela, 2);
                n -= 3;
            } else {
                Puste(tabela, n);
                n = 0;
            }
        }
    }
    Zakonczenie(tabela, f);
    // Every chosen version gets the same table and signature block appended.
    kazda([&](std::vector<std::string>& l, const char*) { l.insert(l.end(), tabela.begin(), tabela.end()); });

    std::vector<std::string>& linie = wynik.Linie;
    // The single-version dot-matrix print consists of that version alone.
    if (w.Samokopia) {
        linie = samokopia;
        return wynik;
    }
    linie = oryginal;
    if (w.Oryginal && w.Kopia) {
        // On the page printer, the copy starts on a new page. On the dot-matrix printer, a pause
        // marker separates the two versions, with two blank lines on each side unless the Pauza
        // setting is on.
        if (u.RodzajDrukarki == 0) {
            linie.emplace_back(kZnacznikNowaStrona);
        } else {
            Puste(linie, u.Pauza ? 0 : 2);
            linie.emplace_back(kZnacznikPauza);
            Puste(linie, u.Pauza ? 0 : 2);
        }
    }
    // When only the copy is chosen, the original is empty, so the lines are the copy alone.
    linie.insert(linie.end(), kopia.begin(), kopia.end());
    return wynik;
}

} // namespace kredana
