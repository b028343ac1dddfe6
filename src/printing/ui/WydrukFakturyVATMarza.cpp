/*
 * Prints one saved VAT-margin invoice. Before reading the invoice it checks in order: the
 * database, a printer, the cashier's right and the copy choice. It reads the invoice inside a read
 * operation. For workstations with RodzajDrukarki 0 it measures the page to find how many lines
 * fit, then composes the printout and hands it to Drukuj.
 */
#include "printing/ui/WydrukFakturyVATMarza.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/OperacjaBazy.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/Pomocnicze.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "platform/Drukarki.h"
#include "platform/Komunikaty.h"
#include "platform/RysowanieStrony.h"
#include "platform/SinkWydruku.h"
#include "platform/Zakonczenie.h"
#include "printing/WydrukFakturyVATMarza.h"
#include "printing/ui/Drukuj.h"

#include <QPrinter>
#include <QString>

#include <optional>

namespace kredana {

namespace {

constexpr std::string_view kTag = "TKredanaMainForm.WydrukFakturyVATMarza 1";

// The page the invoice is measured on: the sink's fixed sheet while it is
// installed, else the default printer; nothing where no printer may be reached.
std::optional<platforma::TMetrykaStrony> ZmierzStrone(const platforma::TFormatStrony& format) {
    const QFont czcionka = platforma::CzcionkaWydruku(format.Czcionka);
    const auto orientacja = format.Poziomo ? QPageLayout::Landscape : QPageLayout::Portrait;
    // While the test sink is installed, measuring uses an A4 image, so no real printer is touched.
    if (platforma::SinkWydruku() != nullptr) {
        QImage wzor = platforma::ObrazStrony(QPageSize::A4, orientacja);
        return platforma::MetrykaStrony(czcionka, &wzor);
    }
    if (platforma::CzyDrukowanieZablokowane()) {
        return std::nullopt;
    }
    // A high-resolution printer gives the same metrics the real print will use.
    QPrinter drukarka(QPrinter::HighResolution);
    if (!drukarka.isValid()) {
        return std::nullopt;
    }
    drukarka.setPageOrientation(orientacja);
    return platforma::MetrykaStrony(czcionka, &drukarka);
}

// The cashier's answer to a print that asks; -1 when nothing is to be printed.
int Zapytaj(TKontekstProgramu& kontekst, const TUstawieniaLokalne& ustawienia, QWidget* Handle) {
    if (CzyWyborKopiiFaktury(ustawienia)) {
        return kontekst.Nawigacja->WybierzKopieFaktury(Handle);
    }
    // A confirmed plain question maps to choice 0, which prints the original and the copy; any
    // other answer maps to -1.
    return ZatwierdzTransakcje(Handle).Wynik == 0 ? 0 : -1;
}

} // namespace

void WydrukFakturyVATMarza(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Faktury,
                           int Choice) {
    TBaza& baza = kontekst.Baza;
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    const TUstawieniaLokalne& ustawienia = kontekst.UstawieniaLokalne;
    if (!SprawdzDrukarke(
            Handle, ustawienia, [] { return platforma::UrzadzeniaDruku().CzySaDrukarki(); },
            QString::fromStdString(kontekst.Konfiguracja.UrzadzenieLPT))) {
        return;
    }
    // The cashier number is used only in the refusal message.
    const int kasjer = ustawienia.ZalogowanyKasjer;
    if (!CzyDozwolone(kontekst.Uprawnienia, kontekst.TrybAdministratora, TPrawoKasjera::WystawianieFaktur)) {
        platforma::PokazInformacje(
            Handle, QString::fromStdString(KomunikatOdmowy("Nie można wydrukować faktury.", kasjer)));
        return;
    }
    // Only Choice 3 asks. For example, Choice 1 goes on as it is, while 3 becomes 0, 1, 2 or -1
    // depending on the answer.
    const int wybor = Choice == 3 ? Zapytaj(kontekst, ustawienia, Handle) : Choice;
    // This range check drops -1 from the question as well as any caller value outside 0 to 2.
    if (wybor < 0 || wybor > 2) {
        return;
    }
    TFakturaDoWydruku faktura;
    std::string komunikat;
    bool jest = false;
    // A nonzero result means the database operation failed. Its message is shown if there is one,
    // then the program is ended with code 1.
    if (WykonajOperacje(baza, kTag, TRodzajOperacji::Odczyt, komunikat,
                        [&](TZapytanie& q) { jest = CzytajFaktureDoWydruku(q, ID_Faktury, faktura); }) != 0) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(Handle, QString::fromStdString(komunikat));
        }
        platforma::ZakonczProgram(1);
        return;
    }
    // A read that finds no invoice prints nothing and shows nothing.
    if (!jest) {
        return;
    }
    // Stays empty for every other printer kind, or when no page could be measured, and
    // ZlozWydrukFaktury receives it empty.
    std::optional<int> liniiNaStronie;
    if (ustawienia.RodzajDrukarki == 0) {
        const TPomiarStronyFaktury pomiar = PomiarStronyFaktury(ustawienia);
        if (const auto metryka = ZmierzStrone(pomiar.Format)) {
            liniiNaStronie = LiniiNaStronieFaktury(*metryka, pomiar, faktura.Wystawil);
        }
    }
    const TWydrukFaktury wydruk = ZlozWydrukFaktury(faktura, ustawienia, wybor, liniiNaStronie);
    // An invoice that composes no lines prints nothing.
    if (!wydruk.Linie.empty()) {
        Drukuj(Handle, wydruk.Linie, wydruk.Parametry, ustawienia, kontekst.Konfiguracja.UrzadzenieLPT);
    }
}

} // namespace kredana
