/*
 * Records print jobs in memory instead of printing. One process-wide sink lives in a static
 * unique_ptr: InstalujSink creates it, OdinstalujSink drops it, and SinkWydruku returns it or
 * null. Page jobs are laid out by the caller's function against a blank A4 or A5 image. Each page
 * is painted with the printer's drawing code and stored with its text. Raw jobs store their bytes
 * joined. A set Blad makes the next job of either kind throw, and is then cleared.
 */
#include "platform/SinkWydruku.h"

#include "platform/RysowanieStrony.h"

#include <QPainter>

#include <memory>

namespace platforma {

namespace {

std::unique_ptr<TSinkWydruku>& Zainstalowany() {
    static std::unique_ptr<TSinkWydruku> sink;
    return sink;
}

// The failure the sink was told to give, once.
void SprawdzBlad(std::string& blad) {
    // The text is moved out and cleared before the throw, so the failure fires once; clear leaves
    // a known empty string after the move.
    if (!blad.empty()) {
        const std::string tekst = std::move(blad);
        blad.clear();
        throw ERAWPrintError(tekst);
    }
}

} // namespace

bool TSinkWydruku::CzySaDrukarki() {
    return SaDrukarki;
}

bool TSinkWydruku::CzyPortDostepny(const std::string&) {
    return PortDostepny;
}

void TSinkWydruku::DrukujStrony(const std::string& nazwaZadania, const TFormatStrony& format,
                                const TUkladanieStron& uloz) {
    // Checked first, so a failed job records nothing.
    SprawdzBlad(Blad);
    const QFont czcionka = CzcionkaWydruku(format.Czcionka);
    QImage wzor = ObrazStrony(format.A5 ? QPageSize::A5 : QPageSize::A4,
                              format.Poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The layout is measured on the blank image, so it uses that page's size and resolution.
    const auto strony = uloz(MetrykaStrony(czcionka, &wzor));
    TWydrukZapisany wydruk;
    wydruk.Tytul = nazwaZadania;
    for (const auto& strona : strony) {
        // Each page starts from its own copy of the blank page.
        QImage obraz = wzor.copy();
        {
            // The painter is scoped so painting ends before the image is stored.
            QPainter malarz(&obraz);
            NamalujStrone(malarz, strona, czcionka);
        }
        wydruk.Strony.push_back({obraz, strona.Tekst});
    }
    Wydruki.push_back(std::move(wydruk));
}

void TSinkWydruku::WyslijSurowe(const std::string& nazwaZadania, const std::vector<std::string>& kawalki,
                                const std::string& urzadzenie) {
    SprawdzBlad(Blad);
    TWydrukZapisany wydruk;
    wydruk.Tytul = nazwaZadania;
    wydruk.Surowy = true;
    wydruk.Urzadzenie = urzadzenie;
    for (const auto& kawalek : kawalki) {
        // Chunks are joined in order, with nothing between them.
        wydruk.Bajty += kawalek;
    }
    Wydruki.push_back(std::move(wydruk));
}

void InstalujSink() {
    // Any sink already installed is replaced, and its recorded jobs are lost.
    Zainstalowany() = std::make_unique<TSinkWydruku>();
}

void OdinstalujSink() {
    Zainstalowany().reset();
}

TSinkWydruku* SinkWydruku() {
    return Zainstalowany().get();
}

} // namespace platforma
