#include "cash/ui/uBilansWielodniowy.h"

#include "cash/ui/SiatkaBilansu.h"
#include "cash/ui/WydrukBilansuKasowego.h"
#include "cash/ui/uBilansDzien.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

namespace kredana {

namespace {

const std::vector<int> kSzerokosci = {69, 74, 74, 77, 77, 74, 74, 74, 74, 74, 74, 74, 74};
// With the scroll bar: narrower amount columns leave it room.
const std::vector<int> kSzerokosciZPaskiem = {69, 73, 73, 77, 77, 71, 73, 71, 71, 73, 71, 73, 73};

// The smallest font of a caption or a total.
constexpr double kNajmniejszyNaglowek = 6.0;

// The grid's columns 2 to 11 in the order of the cash-book columns.
constexpr int kKolumnySiatki[kIloscKolumnBilansu] = {kKwotaUmow,
                                                     kKwotaOdebranychUmow,
                                                     kOplaty,
                                                     kKwotaSprzedazyVATMarza,
                                                     kKwotaZwrotowSprzedazy,
                                                     kKP,
                                                     kKW,
                                                     kPlatnoscKarta,
                                                     kKupno,
                                                     kSprzedaz};

} // namespace

TBilansWielodniowyForm::TBilansWielodniowyForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_), od(kontekst_.Zegar.Dzisiaj()), doDnia(od) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("TBilansWielodniowyForm");
    setWindowTitle(QString("Kredana - Bilans wielodniowy v") + kWersjaProgramu);
    setFixedSize(1009, 673);
    grupa = new QGroupBox(this);
    grupa->setGeometry(8, 4, 993, 612);
    panel = new QWidget(grupa);
    panel->setGeometry(8, 20, 977, 584);
    siatka = new TSiatkaBilansu(panel);
    siatka->setGeometry(0, 0, 977, 584);
    const char* naglowki[] = {
        "Data", "K. - początek", "Kw. umów", "Kw. odeb. um.", "Opłaty",     "S. VAT-Marża", "Zwroty", "KP",
        "KW",   "Pł. kartą",     "Kupno",    "Sprzedaż",      "K. - koniec"};
    std::vector<platforma::TKolumnaSiatki> kolumny;
    for (std::size_t k = 0; k < kSzerokosci.size(); ++k) {
        kolumny.push_back(
            {QString::fromUtf8(naglowki[k]), kSzerokosci[k], k == 0 ? Qt::AlignHCenter : Qt::AlignRight, {}});
    }
    platforma::TModelSiatki* model = siatka->Model();
    model->IloscWierszy = [this] { return static_cast<int>(std::max<std::size_t>(dane.Wiersze.size(), 1)); };
    model->Tekst = [this](int w, int k) -> QString {
        const auto i = static_cast<std::size_t>(w);
        if (i >= dane.Wiersze.size()) {
            return {};
        }
        const TBilansWielodniowy& r = dane.Wiersze[i];
        if (k == 0) {
            return QString::fromStdString(r.DataTekst);
        }
        if (k == 1) {
            return QString::fromStdString(r.KwotaOtwarciaTekst);
        }
        if (k == 12) {
            return QString::fromStdString(r.KwotaZamknieciaTekst);
        }
        return QString::fromStdString(r.KolumnyTekst[static_cast<std::size_t>(kKolumnySiatki[k - 2])]);
    };
    siatka->UstawKolumny(std::move(kolumny));
    PokazSumy();
    // The header's texts stand in normal weight here, in the grid's font.
    // Only where that font is replaced by a wider one, so that a caption would
    // not fit its narrowest column width at all, does the header's shrink
    // until every caption fits, so none is cut. The header paints on its
    // viewport, which takes the font too.
    siatka->Naglowek()->UstawTytulyPogrubione(false);
    QFont normalna = siatka->horizontalHeader()->font();
    normalna.setBold(false);
    normalna = platforma::ZmniejszonaDoMiejsca(normalna, kNajmniejszyNaglowek, [&](const QFontMetrics& m) {
        for (std::size_t k = 0; k < kSzerokosci.size(); ++k) {
            const int szerokosc = std::min(kSzerokosci[k], kSzerokosciZPaskiem[k]);
            if (!platforma::MiesciSieWKomorce(m, QString::fromUtf8(naglowki[k]), szerokosc,
                                              Qt::AlignHCenter)) {
                return false;
            }
        }
        return true;
    });
    siatka->horizontalHeader()->setFont(normalna);
    siatka->horizontalHeader()->viewport()->setFont(normalna);
    // The totals in the grid's font in normal weight too; a total too long
    // for its column's lines (years of a busy branch) is written smaller by
    // the same rule, each on its own, never over its neighbour.
    QFont sumy = siatka->font();
    sumy.setBold(false);
    siatka->Naglowek()->UstawCzcionkeSumy(sumy);
    siatka->Naglowek()->UstawZmniejszanieSum(kNajmniejszyNaglowek);
    connect(siatka, &TSiatkaBilansu::WybranoWiersz, this, &TBilansWielodniowyForm::PokazDzien);

    auto* raport = new QPushButton("[F3] Wydruk raportu", this);
    raport->setGeometry(8, 628, 200, 32);
    raport->setFocusPolicy(Qt::NoFocus);
    connect(raport, &QPushButton::clicked, this,
            [this] { WydrukBilansuKasowego(kontekst, this, od, doDnia); });
    auto* zamknij = new QPushButton("[ESC] Zamknij", this);
    zamknij->setGeometry(851, 628, 150, 32);
    zamknij->setFocusPolicy(Qt::NoFocus);
    connect(zamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    UstawOkres(od, doDnia);
}

void TBilansWielodniowyForm::UstawOkres(int pierwszy, int ostatni) {
    od = pierwszy;
    doDnia = ostatni;
    grupa->setTitle(QString::fromStdString("  Bilans kasowy w dniach: " + DataNaTekst(od) + "  -   " +
                                           DataNaTekst(doDnia) + "  "));
}

void TBilansWielodniowyForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    if (WczytajBilansWielodniowy(kontekst.Baza, od, doDnia, dane, komunikat) != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram(1);
        return;
    }
    const bool sa = !dane.Wiersze.empty();
    siatka->Model()->Odswiez();
    PokazSumy();
    siatka->UstawSzerokosci(sa && siatka->CzyPrzewijana(static_cast<int>(dane.Wiersze.size()))
                                ? kSzerokosciZPaskiem
                                : kSzerokosci);
    panel->setEnabled(sa);
    if (sa) {
        siatka->WybierzWiersz(0);
        siatka->setFocus();
    }
}

void TBilansWielodniowyForm::PokazSumy() {
    // "Razem" stands at the left above the centred days; no total of the
    // opening and closing amounts.
    platforma::TWierszSumy sumy;
    sumy.Etykieta = "Razem";
    sumy.Teksty.push_back("-");
    for (const int kolumna : kKolumnySiatki) {
        sumy.Teksty.push_back(
            QString::fromStdString(FormatujKwote(dane.Sumy[static_cast<std::size_t>(kolumna)])));
    }
    sumy.Teksty.push_back("-");
    siatka->UstawSumy(std::move(sumy));
}

void TBilansWielodniowyForm::PokazDzien(int w) {
    if (!kontekst.Baza.CzyBazaDostepna() || dzienOtwarty || !panel->isEnabled() || w < 0 ||
        w >= static_cast<int>(dane.Wiersze.size()) || dane.Wiersze[static_cast<std::size_t>(w)].Data <= 0) {
        return;
    }
    dzienOtwarty = true;
    TBilansDzienForm okno(kontekst, this);
    okno.UstawDzien(dane.Wiersze[static_cast<std::size_t>(w)].Data);
    platforma::PokazModalnie(&okno);
    dzienOtwarty = false;
    siatka->setFocus();
}

} // namespace kredana
