/*
 * Draws one contract as a fixed table of rows, each row pairing a label with one text member of
 * TUmowa, bold flags for both sides and an alignment for the value. Pokaz copies the contract and
 * cuts each pointed text in that copy to the value column's width less 8 pixels, measured in the
 * font it will be drawn in. PrzygotujTeksty then fills the per-row label and value pairs, and
 * paintEvent draws only those pairs. While the held contract's ID_Umowy is not above 0, every row
 * shows its label and no value.
 */
#include "mainwindow/SiatkaUmowy.h"

#include "core/ZdarzeniaUmowy.h"

#include <QPainter>

namespace kredana {

namespace {

enum class Wyrownanie { Lewo, Srodek, Prawo };

// One grid row: its label (nullptr when the label comes from the contract), the TUmowa member
// holding its value (nullptr for a spacer row), the bold flags and the value's alignment.
struct TWierszSiatki {
    const char* etykieta;
    std::string TUmowa::*wartosc;
    bool pogrubionaEtykieta;
    bool pogrubionaWartosc;
    Wyrownanie wyrownanie;
};

// The row order is fixed by position, because kWierszPCC, kWierszKwotyZwrotu and kWierszRodzaju
// index into this table; inserting a row shifts all three.
const TWierszSiatki kWiersze[TSiatkaUmowy::kIloscWierszy] = {
    {"Numer", &TUmowa::NumerRokTekst, true, true, Wyrownanie::Srodek},
    {"Typ umowy", &TUmowa::TypUmowyTekst, false, false, Wyrownanie::Lewo},
    {"", nullptr, false, false, Wyrownanie::Lewo},
    {"Nazwisko", &TUmowa::NazwiskoSiatka, false, true, Wyrownanie::Lewo},
    {"Imię", &TUmowa::ImieSiatka, false, false, Wyrownanie::Lewo},
    {"Ulica", &TUmowa::UlicaSiatka, false, false, Wyrownanie::Lewo},
    {"Miasto", &TUmowa::MiastoSiatka, false, false, Wyrownanie::Lewo},
    {"Nr dowodu", &TUmowa::NrDowoduSiatka, false, false, Wyrownanie::Lewo},
    {"PESEL", &TUmowa::PESELSiatka, false, false, Wyrownanie::Lewo},
    {"NIP", &TUmowa::NIPSiatka, false, false, Wyrownanie::Lewo},
    {"Inny dokument", &TUmowa::InnyDokumentSiatka, false, false, Wyrownanie::Lewo},
    {"Telefon", &TUmowa::TelefonSiatka, false, false, Wyrownanie::Lewo},
    {"Upoważniony", &TUmowa::UpowaznionySiatka, false, false, Wyrownanie::Lewo},
    {"Data udzielenia", &TUmowa::DataCzasUdzieleniaTekst, false, false, Wyrownanie::Lewo},
    {"Data zwrotu", &TUmowa::DataZwrotuDniTekst, false, false, Wyrownanie::Lewo},
    {"KWOTA UMOWY", &TUmowa::KwotaTekst, true, true, Wyrownanie::Prawo},
    {"PCC", &TUmowa::KwotaPCCTekst, false, false, Wyrownanie::Prawo},
    {"Opłaty", &TUmowa::OplatyDoTerminuTekst, false, false, Wyrownanie::Prawo},
    {"KWOTA ZWROTU", &TUmowa::KwotaDoZwrotuTekst, true, true, Wyrownanie::Prawo},
    {"", nullptr, false, false, Wyrownanie::Lewo},
    {nullptr, &TUmowa::MasaTekst, true, true, Wyrownanie::Prawo}, // label: the item kind
    {"Kasjer", &TUmowa::KasjerSiatka, false, false, Wyrownanie::Lewo},
    {"", nullptr, false, false, Wyrownanie::Lewo},
    {"Minimalna opłata", &TUmowa::MinimalnaOplataTekst, false, false, Wyrownanie::Prawo},
    {"Oproc. 1 dzień", &TUmowa::OprocentowanieZa1DzienTekst, false, false, Wyrownanie::Prawo},
    {"Opłaty 1 dzień", &TUmowa::OplataZa1DzienTekst, false, false, Wyrownanie::Prawo},
};

// Row 16 is drawn red when a tax is due, row 18 carries the "R" mark and row 20 takes its label
// from the contract.
constexpr int kWierszPCC = 16;
constexpr int kWierszKwotyZwrotu = 18;
constexpr int kWierszRodzaju = 20;

} // namespace

TSiatkaUmowy::TSiatkaUmowy(QWidget* rodzic) : QWidget(rodzic) {
    setFocusPolicy(Qt::NoFocus);
    // Starts at the default widths; UstawSzerokosci resizes the widget to other widths later.
    setFixedSize(kSzerokosc0 + kSzerokosc1, kIloscWierszy * kWysokoscWiersza);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(12);
    setFont(czcionka);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    PrzygotujTeksty();
}

// Texts already prepared are not cut again here; the new value width takes effect at the next
// Pokaz.
void TSiatkaUmowy::UstawSzerokosci(int etykiet, int wartosci) {
    szerokosc0 = etykiet;
    szerokosc1 = wartosci;
    setFixedSize(szerokosc0 + szerokosc1, kIloscWierszy * kWysokoscWiersza);
    update();
}

void TSiatkaUmowy::Pokaz(const TUmowa& nowa) {
    umowa = nowa;
    // The grid's texts lose their last characters until they fit column 1.
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    const QFontMetrics zwykla(font());
    const QFontMetrics gruba(pogrubiona);
    // Both measures are wrapped as the same std::function type so the ternary below can choose
    // between them.
    const std::function<int(const std::string&)> zwyklaSzer = [&zwykla](const std::string& t) {
        return zwykla.horizontalAdvance(QString::fromStdString(t));
    };
    const std::function<int(const std::string&)> grubaSzer = [&gruba](const std::string& t) {
        return gruba.horizontalAdvance(QString::fromStdString(t));
    };
    // The cut is made on the stored copy, so Umowa() afterwards returns the shortened texts.
    for (const auto& w : kWiersze) {
        if (w.wartosc != nullptr) {
            UtnijDoSzerokosci(umowa.*w.wartosc, szerokosc1 - 8, w.pogrubionaWartosc ? grubaSzer : zwyklaSzer);
        }
    }
    PrzygotujTeksty();
    update();
}

void TSiatkaUmowy::PrzygotujTeksty() {
    const bool pokazana = umowa.ID_Umowy > 0;
    for (int wiersz = 0; wiersz < kIloscWierszy; ++wiersz) {
        const auto& w = kWiersze[wiersz];
        QString etykieta = w.etykieta != nullptr ? QString::fromUtf8(w.etykieta) : QString();
        // The item-kind row has no fixed label; it shows the contract's RodzajPrzedmiotuTekst, or
        // nothing while no contract is shown.
        if (wiersz == kWierszRodzaju) {
            etykieta = pokazana ? QString::fromStdString(umowa.RodzajPrzedmiotuTekst) : QString();
        }
        QString wartosc =
            pokazana && w.wartosc != nullptr ? QString::fromStdString(umowa.*w.wartosc) : QString();
        teksty[static_cast<std::size_t>(wiersz)] = {std::move(etykieta), std::move(wartosc)};
    }
}

// A row outside 0..25 gives a pair of empty strings.
std::pair<QString, QString> TSiatkaUmowy::TekstyWiersza(int wiersz) const {
    if (wiersz < 0 || wiersz >= kIloscWierszy) {
        return {};
    }
    return teksty[static_cast<std::size_t>(wiersz)];
}

void TSiatkaUmowy::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const bool pokazana = umowa.ID_Umowy > 0;
    // The PCC row turns red only for a shown contract with a positive KwotaPCC, and both its label
    // and its value take that colour.
    const bool czerwonePCC = pokazana && umowa.KwotaPCC > 0;
    for (int wiersz = 0; wiersz < kIloscWierszy; ++wiersz) {
        const auto& w = kWiersze[wiersz];
        const auto& [etykieta, wartosc] = teksty[static_cast<std::size_t>(wiersz)];
        // Each row occupies 15 pixels; row 18, for example, spans y 270 to 284.
        const int gora = wiersz * kWysokoscWiersza;
        const QColor kolor = wiersz == kWierszPCC && czerwonePCC ? Qt::red : Qt::black;
        QFont czcionka = font();
        czcionka.setBold(w.pogrubionaEtykieta);
        p.setFont(czcionka);
        p.setPen(kolor);
        const QFontMetrics m(czcionka);
        // The baseline centres the font's height in the row: the row top, plus half the row, less
        // half the font height, plus the ascent.
        const int y = gora + kWysokoscWiersza / 2 - m.height() / 2 + m.ascent();
        if (!etykieta.isEmpty()) {
            p.drawText(4, y, etykieta);
        }
        // The value may differ from the label in weight, so the font, metrics and baseline are
        // taken again.
        czcionka.setBold(w.pogrubionaWartosc);
        p.setFont(czcionka);
        const QFontMetrics mw(czcionka);
        const int yw = gora + kWysokoscWiersza / 2 - mw.height() / 2 + mw.ascent();
        if (!wartosc.isEmpty()) {
            const int szer = mw.horizontalAdvance(wartosc);
            // Left values start 4 pixels into the value column, right values end 4 pixels before
            // the right edge, and centred values sit on the column's middle; e.g. a 60-pixel right
            // value at default widths starts at 110+136-60-4 = 182.
            int x = szerokosc0 + 4;
            if (w.wyrownanie == Wyrownanie::Prawo) {
                x = szerokosc0 + szerokosc1 - szer - 4;
            } else if (w.wyrownanie == Wyrownanie::Srodek) {
                x = szerokosc0 + szerokosc1 / 2 - szer / 2;
            }
            p.drawText(x, yw, wartosc);
        }
        // A non-negative KwotaZwrotuReczna marks the return amount with "R" at the left of its
        // value column, in that row's bold value font.
        if (wiersz == kWierszKwotyZwrotu && pokazana && umowa.KwotaZwrotuReczna >= 0) {
            p.drawText(szerokosc0 + 4, yw, "R");
        }
    }
}

} // namespace kredana
