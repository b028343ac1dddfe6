/*
 * Builds the sale event that the sale writers commit. OpisPrzedmiotuZdarzenia turns an item's free
 * text into the event's description, and ZapisSprzedazy fills a TZapisZdarzenia from
 * TDaneSprzedazy. The description, field set and bookings it fills depend on whether the sale is
 * new (ID_Zdarzenia 0) or edited, and whether it is an item or a whole-contract sale.
 */
#include "sales/ZdarzenieSprzedazy.h"

#include "core/Teksty.h"

namespace kredana {

namespace {

constexpr std::size_t kZnakowLinii = 35;
constexpr std::size_t kLiniiOpisu = 4;

} // namespace

std::string OpisPrzedmiotuZdarzenia(std::string_view przedmiot) {
    // A line break (CR LF, CR or LF) inside the text is one blank.
    std::string tekst;
    tekst.reserve(przedmiot.size());
    for (std::size_t i = 0; i < przedmiot.size(); ++i) {
        const char z = przedmiot[i];
        // A CR directly followed by LF is skipped, so the pair yields one blank: "a\r\nb" becomes
        // "a b", not "a  b"; a lone CR or LF becomes a blank below.
        if (z == '\r' && i + 1 < przedmiot.size() && przedmiot[i + 1] == '\n') {
            continue;
        }
        tekst += z == '\r' || z == '\n' ? ' ' : z;
    }
    const std::string_view przyciety = Przytnij(tekst);
    if (przyciety.empty()) {
        return {};
    }
    std::string opis;
    // Segment i starts at character i * 35 (0, 35, 70, 105), and all four segments are always
    // appended with three CR LF between them, even when the text is short.
    for (std::size_t i = 0; i < kLiniiOpisu; ++i) {
        if (i > 0) {
            opis += "\r\n";
        }
        opis += PodtekstZnakow(przyciety, i * kZnakowLinii, kZnakowLinii);
    }
    return opis;
}

TZapisZdarzenia ZapisSprzedazy(const TDaneSprzedazy& d, bool karta) {
    TZapisZdarzenia z;
    z.ID_Umowy = d.ID_Umowy;
    z.ID_Zdarzenia = d.ID_Zdarzenia;
    z.Data = d.Data;
    z.Rodzaj = d.Rodzaj;
    z.KPKW = TKPKW::KP;
    z.Wartosc = d.P;
    z.Karta = karta;
    z.ID_Kasjera = d.ID_Kasjera;
    const bool czesciowa = d.Rodzaj == TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
    std::string opis;
    if (czesciowa) {
        opis = OpisPrzedmiotuZdarzenia(d.Opis);
    } else if (!Przytnij(d.Opis).empty()) {
        opis = d.Opis;
    }
    if (d.ID_Zdarzenia > 0) {
        // An edit changes the amounts (and an item's description); its day,
        // kind, mass and time stay.
        z.NowaWartosc = d.P;
        z.Pola.KwotaPobrana = d.S;
        if (czesciowa) {
            z.Pola.Opis = opis;
        }
    } else {
        z.Pola.KwotaPobrana = d.S;
        z.Pola.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(d.RodzajPrzedmiotu);
        z.Pola.Masa = d.Masa;
        z.Pola.Opis = opis;
        if (czesciowa) {
            z.Pola.ID_SprzedazCzesciowa = d.ID_SprzedazCzesciowa;
        }
    }
    z.Ksiegowanie = KsiegowanieSprzedazy(d.Data, d.S, karta);
    // The old booking is built from the stored day, amount and card flag, not the new ones, so an
    // edit that changes the day or payment kind removes the booking where it actually sits.
    if (d.ID_Zdarzenia > 0) {
        z.KsiegowanieStare = KsiegowanieSprzedazy(d.StaraData, d.StaraKwota, d.StaraKarta);
    }
    return z;
}

} // namespace kredana
