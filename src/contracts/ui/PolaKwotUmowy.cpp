/*
 * Moves the new-contract figures between the shared set of fields and the recompute.
 * DanePrzeliczenia reads the fields into the recompute's input, and PokazPrzeliczenie writes its
 * result back. PrzelaczRecznaKwote swaps which of the two panels may be edited, and PokazOdmowe
 * reports a refused save at the field concerned.
 */
#include "contracts/ui/PolaKwotUmowy.h"

#include "core/ui/EditKwoty.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"

#include <QCheckBox>
#include <QLabel>

namespace kredana {

namespace {

void KolorEtykiety(QLabel* etykieta, bool czerwona) {
    QPalette p = etykieta->palette();
    // Only WindowText changes, to pure red or to black.
    p.setColor(QPalette::WindowText, czerwona ? QColor(255, 0, 0) : QColor(Qt::black));
    etykieta->setPalette(p);
}

} // namespace

TDanePrzeliczenia DanePrzeliczenia(const TPolaKwotUmowy& pola, int G, int R, TTypUmowy typ,
                                   bool zaawansowane) {
    TDanePrzeliczenia d;
    d.G = G;
    d.R = R;
    // An empty or unreadable field becomes -1 in the input, for the amount, the rate and the
    // manual total alike.
    d.K = OdczytWartosci(pola.Kwota).value_or(-1);
    d.TypUmowy = typ;
    d.Oprocentowanie = OdczytWartosci(pola.Oprocentowanie).value_or(-1);
    d.RecznaKwota = pola.RecznaKwotaZwrotu->isChecked();
    d.KwotaZwrotuReczna = OdczytWartosci(pola.KwotaDoZwrotu).value_or(-1);
    // The rate wins when both seem focused. Any other field, or none, counts as Inne.
    d.Fokus = pola.Oprocentowanie->hasFocus()  ? TEdytowanePole::Oprocentowanie
              : pola.KwotaDoZwrotu->hasFocus() ? TEdytowanePole::KwotaDoZwrotu
                                               : TEdytowanePole::Inne;
    d.ZaawansowaneOprocentowanie = zaawansowane;
    return d;
}

void PokazPrzeliczenie(const TPolaKwotUmowy& pola, const TWynikPrzeliczenia& w) {
    // A negative rate means nothing to show. A focused field is never overwritten, so the
    // cashier's typing survives.
    if (w.OprocentowanieDoPokazania >= 0) {
        if (!pola.Oprocentowanie->hasFocus()) {
            pola.Oprocentowanie->UstawWartosc(w.OprocentowanieDoPokazania);
        }
    } else if (!pola.PanelOprocentowania->isEnabled() && pola.RecznaKwotaZwrotu->isChecked()) {
        pola.Oprocentowanie->clear();
    }
    // A PCC above 0 turns both labels red and shows the amount. Zero or less shows "0,00 zł" in
    // black.
    KolorEtykiety(pola.PCC, w.PCC > 0);
    KolorEtykiety(pola.PCCTytul, w.PCC > 0);
    pola.PCC->setText(w.PCC > 0 ? QString::fromStdString(FormatujKwoteZl(w.PCC))
                                : QString::fromUtf8("0,00 zł"));
    if (w.KwotaDoZwrotu >= 0) {
        if (!pola.KwotaDoZwrotu->hasFocus()) {
            pola.KwotaDoZwrotu->UstawWartosc(w.KwotaDoZwrotu);
        }
    } else if (!pola.PanelKwotyDoZwrotu->isEnabled()) {
        pola.KwotaDoZwrotu->clear();
    }
}

void PrzelaczRecznaKwote(const TPolaKwotUmowy& pola, bool prawoStawki) {
    const bool zaznaczone = pola.RecznaKwotaZwrotu->isChecked();
    Pogrubienie(pola.RecznaKwotaZwrotu, zaznaczone);
    // The panel opened first: the focus leaving the one shut may go to it.
    if (zaznaczone) {
        // Without prawoStawki both panels end up shut, whichever way the box is set.
        pola.PanelKwotyDoZwrotu->setEnabled(prawoStawki);
        pola.PanelOprocentowania->setEnabled(false);
    } else {
        pola.PanelOprocentowania->setEnabled(prawoStawki);
        pola.PanelKwotyDoZwrotu->setEnabled(false);
    }
}

void PokazOdmowe(QWidget* okno, const TPolaKwotUmowy& pola, const TSprawdzenieUmowy& s) {
    platforma::PokazOstrzezenie(okno, QString::fromStdString(s.Komunikat));
    switch (s.Pole) {
    case TPoleUmowy::DataZwrotu:
        UstawFokus(pola.DataZwrotu);
        break;
    case TPoleUmowy::Kwota:
        UstawFokus(pola.Kwota);
        break;
    case TPoleUmowy::KwotaDoZwrotu:
        UstawFokus(pola.KwotaDoZwrotu);
        break;
    case TPoleUmowy::Oprocentowanie:
        UstawFokus(pola.Oprocentowanie);
        break;
    // Other fields get only the warning, with the focus left where it was.
    default:
        break;
    }
}

} // namespace kredana
