/*
 * Picks how the workstation prints a document from the local settings. Printer kind 0 lays the
 * lines out as pages through UlozStrony and hands them to the platform. Kind 1 composes raw ESC/P
 * parts and sends them either to the default queue or to the LPT device. DrukujDokument first
 * checks that a printer or port is there, then hands off to one of the two paths. Each path
 * catches its own exceptions, logs them through Blad and returns the message to show, so a failure
 * ends only that print.
 */
#include "printing/SilnikWydruku.h"

#include "core/ZapiszBlad.h"
#include "printing/EscP.h"
#include "printing/StronaWydruku.h"

#include <stdexcept>

namespace kredana {

namespace {

// These values of TUstawieniaLokalne::Papier pick the paper: two-per-A4 sheets and A5.
constexpr int kPapierA4DwieUmowy = 1;
constexpr int kPapierA5 = 2;

std::string NazwaZadania(const TParametryWydruku& p) {
    return "Kredana - " + p.Title;
}

TWynikWydruku Blad(const TParametryWydruku& p, const char* tekstBledu, const char* funkcja,
                   const std::string& komunikat) {
    ZapiszBlad(tekstBledu, "Drukuj - " + p.Title, funkcja);
    return {TStanWydruku::Blad, komunikat};
}

TWynikWydruku DrukujStrony(platforma::TUrzadzeniaDruku& urzadzenia, const std::vector<std::string>& linie,
                           const TParametryWydruku& p, const TUstawieniaLokalne& u) {
    // Two-up printing needs both the two-per-A4 paper setting and a document that asks for it.
    // Otherwise the page is printed once.
    const bool dwieNaStronie = u.Papier == kPapierA4DwieUmowy && p.TwoUp;
    platforma::TFormatStrony format;
    format.A5 = u.Papier == kPapierA5;
    format.Poziomo = dwieNaStronie;
    // Both A5 and two-up use the smaller font. For example, A4 with TwoUp false uses FontA4 (8),
    // while A5 uses FontA5 (6).
    format.Czcionka = (u.Papier == kPapierA5 || dwieNaStronie) ? p.FontA5 : p.FontA4;
    // Footers are switched off in two-up mode, even when the document asks for them.
    const bool numeryStron = p.PageNumbers && !dwieNaStronie;
    try {
        // The layout runs inside the callback, with the page metrics the platform measured for
        // this format.
        urzadzenia.DrukujStrony(NazwaZadania(p), format, [&](const TMetrykaStrony& metryka) {
            return UlozStrony(linie, metryka, dwieNaStronie, numeryStron);
        });
    } catch (const std::exception& e) {
        return Blad(p, e.what(), "TKredanaMainForm.Drukuj 1", kKomunikatBleduWydruku);
    } catch (...) {
        return Blad(p, "nieznany błąd", "TKredanaMainForm.Drukuj 1", kKomunikatBleduWydruku);
    }
    return {};
}

TWynikWydruku DrukujIglowa(platforma::TUrzadzeniaDruku& urzadzenia, const std::vector<std::string>& linie,
                           const TParametryWydruku& p, const TUstawieniaLokalne& u,
                           const std::string& urzadzenieLPT, const std::function<void()>& pauza) {
    TUstawieniaIglowej iglowa;
    iglowa.Wciagnac = u.Wciagnac;
    iglowa.Wysunac = u.Wysunac;
    iglowa.PrzesunWPrawo = u.PrzesunWPrawo;
    iglowa.Pauza = u.Pauza != 0;
    iglowa.Pitch = p.Pitch;
    iglowa.Spacing8 = p.Spacing8;
    // With PortUSB set, the device name is left empty, which sends the job to the default queue
    // instead of the LPT device.
    const std::string urzadzenie = u.PortUSB != 0 ? std::string() : urzadzenieLPT;
    try {
        const auto czesci = SkomponujEscP(linie, iglowa);
        for (std::size_t i = 0; i < czesci.size(); ++i) {
            // pauza runs between parts, never before the first one. An empty pauza just sends the
            // parts back to back.
            if (i > 0 && pauza) {
                pauza();
            }
            urzadzenia.WyslijSurowe(NazwaZadania(p), czesci[i], urzadzenie);
        }
    } catch (const platforma::ERAWPrintError& e) {
        // The spooler's and the device's own words tell the user what to fix.
        return Blad(p, e.what(), "TKredanaMainForm.Drukuj 2", e.what());
    } catch (const std::exception& e) {
        return Blad(p, e.what(), "TKredanaMainForm.Drukuj 2", kKomunikatBleduWydruku);
    }
    return {};
}

} // namespace

TWynikWydruku DrukujDokument(platforma::TUrzadzeniaDruku& urzadzenia, const std::vector<std::string>& Lines,
                             const TParametryWydruku& parametry, const TUstawieniaLokalne& ustawienia,
                             const std::string& urzadzenieLPT, const std::function<void()>& pauza) {
    // Printer kinds above 1 print nothing and still report success, just as an empty document
    // does.
    if (Lines.empty() || ustawienia.RodzajDrukarki > 1) {
        return {};
    }
    // The printer list is checked for the page printer and for a dot-matrix printer on USB. On
    // LPT, only the port is checked.
    if ((ustawienia.RodzajDrukarki == 0 || ustawienia.PortUSB != 0) && !urzadzenia.CzySaDrukarki()) {
        return {TStanWydruku::BrakDrukarki, {}};
    }
    if (ustawienia.RodzajDrukarki == 0) {
        return DrukujStrony(urzadzenia, Lines, parametry, ustawienia);
    }
    if (ustawienia.PortUSB == 0 && !urzadzenia.CzyPortDostepny(urzadzenieLPT)) {
        return {TStanWydruku::BrakPortu, {}};
    }
    return DrukujIglowa(urzadzenia, Lines, parametry, ustawienia, urzadzenieLPT, pauza);
}

} // namespace kredana
