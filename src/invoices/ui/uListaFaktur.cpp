/*
 * Lists the invoices in a grid and hands the chosen one back to the caller. Wczytaj loads lista
 * and shortens each buyer text to its column. It then selects the invoice named by ID_Faktury, or
 * else the last one, and may restore the top row from PierwszyWiersz before clearing both.
 * SpeedButtonWybierzClick is reached from the button or from the double-click handling in
 * eventFilter. It records Wybrano, the key and the current top row, then closes with 1.
 */
#include "invoices/ui/uListaFaktur.h"

#include "core/Baza.h"
#include "core/Wersja.h"
#include "platform/KlawiszeSiatki.h"
#include "platform/Komunikaty.h"
#include "platform/PrzyciskOkna.h"
#include "platform/Siatka.h"
#include "platform/SkracanieTekstu.h"
#include "platform/Zakonczenie.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kredana {

namespace {

// Column widths in pixels, summing to 971; the buyer column takes 483.
constexpr int kSzerokosci[5] = {150, 110, 100, 128, 483};
// The amount column's width when more rows are listed than fit: 18 pixels less than its usual 128.
constexpr int kKwotaZPaskiem = 110;

std::vector<platforma::TKolumna<TFaktura>> KolumnyFaktur() {
    const auto tekst = [](std::string TFaktura::*pole) {
        return [pole](const TFaktura& f) { return QString::fromStdString(f.*pole); };
    };
    const Qt::Alignment prawo = Qt::AlignRight;
    return {{"Numer faktury", kSzerokosci[0], prawo, {}, tekst(&TFaktura::NumerTekst), {}, {}},
            {"Data wystawienia",
             kSzerokosci[1],
             Qt::AlignHCenter,
             {},
             tekst(&TFaktura::DataWystawieniaTekst),
             {},
             {}},
            {"Ilość pozycji", kSzerokosci[2], prawo, {}, tekst(&TFaktura::IloscPozycjiTekst), {}, {}},
            {"Kwota sprzedaży", kSzerokosci[3], prawo, {}, tekst(&TFaktura::KwotaSprzedazyTekst), {}, {}},
            {"Nabywca", kSzerokosci[4], Qt::AlignLeft, {}, tekst(&TFaktura::NabywcaTekst), {}, {}}};
}

} // namespace

TListaFakturForm::TListaFakturForm(TBaza& baza, QWidget* rodzic) : platforma::TForma(rodzic), baza(baza) {
    setObjectName("ListaFakturForm");
    setWindowTitle(QString("Kredana - Lista faktur v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    QFont gruba = font();
    gruba.setBold(true);

    auto* grupa = new QGroupBox("  Lista faktur  ", this);
    grupa->setFont(gruba);
    PanelFaktury = new QWidget(grupa);
    PanelFaktury->setObjectName("PanelFaktury");
    // The title row as high as the invoice rows.
    DrawGridFaktury = new platforma::TSiatka(PanelFaktury, 19, 19);
    DrawGridFaktury->setObjectName("DrawGridFaktury");
    // Every row bold; the buyer is cut to its column in this font too.
    DrawGridFaktury->setFont(gruba);
    DrawGridFaktury->UstawKolumny(KolumnyFaktur(), lista);
    int szerokosc = 0;
    for (int s : kSzerokosci) {
        szerokosc += s;
    }
    // Only 2 pixels are added beyond the columns and frames; with more rows than fit, the amount
    // column gives up 18 pixels instead.
    DrawGridFaktury->setFixedSize(szerokosc + 2 * DrawGridFaktury->frameWidth() + 2, 420);
    DrawGridFaktury->installEventFilter(this);
    // The viewport gets the filter too, since mouse events on the cells arrive there rather than
    // at the grid.
    DrawGridFaktury->viewport()->installEventFilter(this);
    auto* ukladPanelu = new QVBoxLayout(PanelFaktury);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->addWidget(DrawGridFaktury);
    auto* ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(PanelFaktury);

    const auto przycisk = [this](const char* nazwa, const char* opis) {
        auto* p = platforma::PrzyciskOkna(this, nazwa, opis);
        p->setMinimumWidth(200);
        return p;
    };
    SpeedButtonWybierz = przycisk("SpeedButtonWybierz", "[ENTER]  Wybierz fakturę");
    SpeedButtonPowrot = przycisk("SpeedButtonPowrot", "[ESC] Powrót");
    connect(SpeedButtonWybierz, &QPushButton::clicked, this, [this] { SpeedButtonWybierzClick(); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    // Nothing can be picked until Wczytaj finds invoices.
    UstawDostepnosc(false);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(SpeedButtonWybierz);
    przyciski->addStretch();
    przyciski->addWidget(SpeedButtonPowrot);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TListaFakturForm::UstawDostepnosc(bool jest) {
    PanelFaktury->setEnabled(jest);
    SpeedButtonWybierz->setEnabled(jest);
}

void TListaFakturForm::Wczytaj() {
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // On -1 the model is refreshed before the error so the grid matches lista; then the program
    // ends.
    if (WczytajListeFaktur(baza, lista, komunikat) == -1) {
        DrawGridFaktury->Model()->Odswiez();
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    const QFontMetrics miara(DrawGridFaktury->font());
    for (TFaktura& f : lista) {
        // 483 - 8 = 475 pixels for the buyer text, measured in the grid's bold font.
        f.NabywcaTekst =
            platforma::SkrocDoSzerokosci(QString::fromStdString(f.NabywcaTekst), miara, kSzerokosci[4] - 8)
                .toStdString();
    }
    DrawGridFaktury->Model()->Odswiez();
    const int ilosc = static_cast<int>(lista.size());
    const int widoczne = DrawGridFaktury->IloscWidocznychWierszy();
    DrawGridFaktury->setColumnWidth(3, ilosc <= widoczne ? kSzerokosci[3] : kKwotaZPaskiem);
    if (ilosc > 0) {
        // With no preset key, or one no longer listed, the last invoice is selected instead.
        const auto it = std::find_if(lista.begin(), lista.end(), [this](const TFaktura& f) {
            return ID_Faktury > 0 && f.ID_Faktury == ID_Faktury;
        });
        UstawDostepnosc(true);
        if (it == lista.end()) {
            DrawGridFaktury->WybierzWiersz(ilosc - 1);
        } else {
            const int wiersz = static_cast<int>(it - lista.begin());
            DrawGridFaktury->WybierzWiersz(wiersz);
            // The old top row is restored only if the selected row is not below the view it would
            // give. With 20 visible rows and row 30, top 15 is kept (30 - 20 = 10 < 15); top 5 is
            // not.
            if (PierwszyWiersz >= 0 && wiersz - widoczne < PierwszyWiersz) {
                DrawGridFaktury->UstawGornyWiersz(PierwszyWiersz);
            }
        }
        DrawGridFaktury->setFocus();
    } else {
        UstawDostepnosc(false);
    }
    DrawGridFaktury->viewport()->update();
    // The preset key and top row are used once; a later Wczytaj without new values selects the
    // last invoice.
    ID_Faktury = 0;
    PierwszyWiersz = -1;
}

void TListaFakturForm::SpeedButtonWybierzClick() {
    const int wiersz = DrawGridFaktury->WybranyWiersz();
    // Picking needs a database, a non-empty list, the button enabled and a selected row whose key
    // is above 0.
    if (!baza.CzyBazaDostepna() || lista.empty() || !SpeedButtonWybierz->isEnabled() || wiersz < 0 ||
        wiersz >= static_cast<int>(lista.size()) || lista[static_cast<std::size_t>(wiersz)].ID_Faktury <= 0) {
        return;
    }
    Wybrano = true;
    ID_Faktury = lista[static_cast<std::size_t>(wiersz)].ID_Faktury;
    // The top row is kept so that a later Wczytaj given this key can show the same view.
    PierwszyWiersz = DrawGridFaktury->GornyWiersz();
    Zakoncz(1);
}

bool TListaFakturForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DrawGridFaktury && zdarzenie->type() == QEvent::KeyPress) {
        if (platforma::KlawiszPomijanyWSiatce(static_cast<QKeyEvent*>(zdarzenie))) {
            return true;
        }
    }
    if (obiekt == DrawGridFaktury->viewport()) {
        // A double click only sets a flag, and the pick happens on the release that follows. Every
        // release clears the flag, so a later single click never picks.
        if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
            podwojneKlikniecie = true;
        } else if (zdarzenie->type() == QEvent::MouseButtonRelease) {
            const bool wybierz = podwojneKlikniecie;
            podwojneKlikniecie = false;
            const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
            // Only a release over a cell picks; that release is then consumed.
            if (wybierz && DrawGridFaktury->indexAt(mysz->position().toPoint()).isValid()) {
                SpeedButtonWybierzClick();
                return true;
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
