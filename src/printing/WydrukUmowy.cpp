/*
 * Prints or previews a contract. WydrukUmowy loads the contract with its events, then the Stale
 * print switches (the NIP line and the client's side), then the point's header through
 * WczytajDanePunktuWydruku. It passes all of these to WydrukTresciUmowy, which checks the printer,
 * composes the text with TrescUmowy, and either shows a modal preview or hands the lines to
 * Drukuj. A read that reports -2 ends the print without a word. Any other failure shows its
 * message and ends the program through Zakonczenie. PokazPodgladUmowy reaches the same composer
 * for a contract already in memory, without touching the database.
 */
#include "printing/WydrukUmowy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/UstawienieBazy.h"
#include "core/ZdarzeniaUmowy.h"
#include "core/ui/Pomocnicze.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/Drukuj.h"
#include "printing/ZnacznikiWydruku.h"
#include "printing/uPodgladUmowy.h"

#include <cctype>
#include <memory>

namespace kredana {

namespace {

// Used when the point number stored in the database has no point in the configuration; the
// operation then fails and the caller ends the program.
constexpr const char* kKomunikatBrakPunktu = "W pliku Kredana.ini nie ma danych punktu o numerze zapisanym w "
                                             "bazie danych.\r\nProgram zostanie wyłączony.";

// A line counts as set when it is neither blank after trimming nor the kPustaWartosc marker.
bool Ustawiona(const std::string& linia) {
    return !Przytnij(linia).empty() && linia != kPustaWartosc;
}

bool SprawdzDrukarkeUmowy(QWidget* okno, const TOpcjeWydrukuUmowy& opcje) {
    // The options may bring their own printer-presence test; when they don't, the system check is
    // used.
    const auto czySa =
        opcje.CzySaDrukarki ? opcje.CzySaDrukarki : std::function<bool()>(CzySaDrukarkiWSystemie);
    return SprawdzDrukarke(okno, opcje.UstawieniaLokalne, czySa, QString::fromStdString(opcje.UrzadzenieLPT));
}

// The message is shown only when there is one, and the program then ends with code 1 either way.
void Zakonczenie(QWidget* okno, const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(okno, QString::fromStdString(komunikat));
    }
    platforma::ZakonczProgram(1);
}

// The phone line of the header: "Tel.: " unless the text names itself so,
// bold in style 1.
std::string LiniaTelefonu(const std::string& telefon, int styl) {
    // The upper-cased copy serves only the search, so "tel. 22 000" or "Telefon 22 000" keeps its
    // own wording with no prefix, while "22 000" becomes "Tel.: 22 000". The printed text keeps
    // its original case.
    std::string duze = telefon;
    for (char& c : duze) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string tekst =
        styl == 1 ? std::string(kZnacznikB) + telefon + std::string(kZnacznikB0) : telefon;
    return duze.find("TEL") != std::string::npos ? tekst : "Tel.: " + tekst;
}

} // namespace

// Returns the result of WykonajOperacje, and the lambda returns -1 on its own failures. The header
// lines come in this order: name, street and city when each is set, then the NIP line, then the
// phone line. punkt is reset first, so a failure leaves no lines from an earlier call.
int WczytajDanePunktuWydruku(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, bool zNIP,
                             TDanePunktuWydruku& punkt, std::string& komunikat) {
    punkt = TDanePunktuWydruku{};
    return WykonajOperacje(
        baza, "TKredanaMainForm.WczytajDanePunktu 1", TRodzajOperacji::OdczytWycofaj, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("SET5,")
                .Dodaj("SET6,")
                .Dodaj("SET7")
                .Dodaj("FROM MAINSQLSETTINGS")
                .Dodaj("LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                return -1;
            }
            // SET5 holds the point number. SET6 and SET7 hold the phone text and its style, both
            // decoded before use, and the query is cleared before the configuration lookups.
            const auto numer = NumerPunktuZUstawienia(q.Pole("SET5"));
            const std::string telefon = OdkodujZBazy(q.Pole("SET6").JakoTekst());
            const std::string styl = OdkodujZBazy(q.Pole("SET7").JakoTekst());
            q.Wyczysc();
            // An unreadable point number fails without a message, unlike a number with no
            // configured point.
            if (!numer) {
                return -1;
            }
            const TPunkt* p = konfiguracja.Punkt(*numer);
            if (!p) {
                komunikat = kKomunikatBrakPunktu;
                return -1;
            }
            // The header lines keep any print markers, while the two address lines below have them
            // removed.
            for (const std::string* linia : {&p->Nazwa, &p->Ulica, &p->Miasto}) {
                if (Ustawiona(*linia)) {
                    punkt.LinieNaglowka.push_back(*linia);
                }
            }
            const std::string nip = UsunZnacznikiWydruku(konfiguracja.FirmaNIP);
            std::int64_t kluczNIP = 0;
            // The NIP line needs both the Stale switch and a NIP text that NIPZTekstu accepts; the
            // number is printed as text without markers.
            if (zNIP && NIPZTekstu(nip, kluczNIP)) {
                punkt.LinieNaglowka.push_back("NIP: " + nip);
            }
            if (Ustawiona(p->Ulica)) {
                punkt.AdresLinia1 = UsunZnacznikiWydruku(p->Ulica);
            }
            if (Ustawiona(p->Miasto)) {
                punkt.AdresLinia2 = UsunZnacznikiWydruku(p->Miasto);
            }
            // The firm name from the configuration takes precedence, with the point's name as the
            // fallback.
            punkt.NazwaFirmy = Ustawiona(konfiguracja.FirmaNazwa) ? konfiguracja.FirmaNazwa : p->Nazwa;
            // When the phone holds the empty-value marker the read succeeds without a phone line,
            // and the style is not checked.
            if (telefon == kPustaWartosc) {
                return 0;
            }
            const auto rodzaj = TPole(styl).JakoLiczba();
            // Any style other than 0 or 1, including one that cannot be read, fails the whole read
            // even though the other header data are complete.
            if (!rodzaj || (*rodzaj != 0 && *rodzaj != 1)) {
                return -1;
            }
            punkt.LinieNaglowka.push_back(LiniaTelefonu(telefon, static_cast<int>(*rodzaj)));
            return 0;
        });
}

// An ID of -1 is accepted alongside positive IDs; any other non-positive ID prints nothing. The
// printer is checked before the text is composed. The yes/no question is asked only for a one-copy
// print that is not a preview.
void WydrukTresciUmowy(QWidget* Handle, const TDanePunktuWydruku& punkt, const TUmowa& Umowa, int ClientSide,
                       bool OneCopy, bool Preview, const TOpcjeWydrukuUmowy& opcje) {
    if (Umowa.ID_Umowy <= 0 && Umowa.ID_Umowy != -1) {
        return;
    }
    if (!SprawdzDrukarkeUmowy(Handle, opcje)) {
        return;
    }
    const std::vector<std::string> tresc = TrescUmowy(Umowa, punkt, ClientSide, opcje.Dyrektywy);
    if (OneCopy && !Preview &&
        platforma::PokazKomunikat(Handle, kPytanieWydrukUmowy, "Pytanie", platforma::Ikona::Pytanie,
                                  platforma::Przyciski::TakNie) != platforma::Odpowiedz::Tak) {
        return;
    }
    if (Preview) {
        // Only one preview window may exist at a time; a second request does nothing.
        if (TPodgladUmowyForm::CzyIstnieje()) {
            return;
        }
        // The window is owned here and destroyed when the modal display returns.
        auto okno = std::make_unique<TPodgladUmowyForm>(Handle);
        okno->PokazDokument(tresc);
        platforma::PokazModalnie(okno.get());
        return;
    }
    TParametryWydruku parametry;
    parametry.Title = kTytulWydrukuUmowy;
    parametry.FontA4 = 8;
    parametry.FontA5 = 6;
    parametry.Pitch = 15;
    parametry.Spacing8 = true;
    parametry.PageNumbers = false;
    // TwoUp is left at its default and passed with OneCopy and the local settings. The builder
    // decides the lines actually printed, and an empty result prints nothing.
    const std::vector<std::string> linie =
        LinieWydrukuUmowy(tresc, opcje.UstawieniaLokalne, OneCopy, parametry.TwoUp);
    if (!linie.empty()) {
        Drukuj(Handle, linie, parametry, opcje.UstawieniaLokalne, opcje.UrzadzenieLPT);
    }
}

void PokazPodgladUmowy(QWidget* okno, const TUmowa& umowa, const TDanePunktuWydruku& punkt, int ClientSide,
                       const TOpcjeWydrukuUmowy& opcje) {
    WydrukTresciUmowy(okno, punkt, umowa, ClientSide, false, true, opcje);
}

void WydrukUmowy(QWidget* Handle, TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t ID_Umowy,
                 bool Ask, const TOpcjeWydrukuUmowy& opcje) {
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0 || !SprawdzDrukarkeUmowy(Handle, opcje)) {
        return;
    }
    TUmowa umowa;
    TListaZdarzen zdarzenia;
    std::string komunikat;
    // The status line is not printed, so the day it is seen on does not matter.
    const int wynik = WczytajUmoweZdarzenia(baza, true, false, ID_Umowy, 0, 0, 0, opcje.Dyrektywy, umowa,
                                            zdarzenia, komunikat);
    // -2 from the loader means nothing to print, so the function returns quietly; other codes end
    // the program below.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(Handle, komunikat);
        return;
    }
    // A contract that came back under another ID is not printed.
    if (umowa.ID_Umowy != ID_Umowy) {
        return;
    }
    // The title shows the day of conclusion alone, so the loader's text is replaced.
    umowa.DataCzasUdzieleniaTekst = DataNaTekst(umowa.DataUdzielenia);

    bool zNIP = false;
    int strona = 0;
    const int odczyt = WykonajOperacje(baza, "TKredanaMainForm.WydrukUmowy 1", TRodzajOperacji::OdczytWycofaj,
                                       komunikat, [&](TZapytanie& q) {
                                           q.Dodaj("SELECT")
                                               .Dodaj("WydrukNIPu,")
                                               .Dodaj("WydrukDanychKlienta")
                                               .Dodaj("FROM Stale")
                                               .Dodaj("LIMIT 1");
                                           q.Otworz();
                                           if (q.Eof()) {
                                               return -1;
                                           }
                                           // WydrukNIPu equal to 1 turns on the NIP line.
                                           // WydrukDanychKlienta equal to 2 puts the client on the
                                           // right (side 1), and any other value puts it on the
                                           // left.
                                           zNIP = q.Pole("WydrukNIPu").JakoInt() == 1;
                                           strona = q.Pole("WydrukDanychKlienta").JakoInt() == 2 ? 1 : 0;
                                           return 0;
                                       });
    // A -2 from this read also ends the print quietly.
    if (odczyt == -2) {
        return;
    }
    if (odczyt != 0) {
        Zakonczenie(Handle, komunikat);
        return;
    }
    TDanePunktuWydruku punkt;
    if (WczytajDanePunktuWydruku(baza, konfiguracja, zNIP, punkt, komunikat) != 0) {
        Zakonczenie(Handle, komunikat);
        return;
    }
    // Ask becomes OneCopy, so the confirmation is asked only when the caller wanted it.
    WydrukTresciUmowy(Handle, punkt, umowa, strona, Ask, false, opcje);
}

} // namespace kredana
