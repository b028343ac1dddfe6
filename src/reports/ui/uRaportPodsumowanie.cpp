/*
 * Builds the summary window: a title, a TSiatkaSumRodzajow grid with a label column and one value
 * column for each summary column of the report kind, and two print buttons. UstawRodzajRaportu
 * sets the kind, level and days, resets `podsumowanie` to that kind's empty summary and rebuilds
 * the columns, so it has to come before loading. WczytajRekordy fills `podsumowanie`, and
 * PokazRekordy passes its text rows to the grid, with the last row as the total row.
 */
#include "reports/ui/uRaportPodsumowanie.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

// The width of every column of a grid of n value columns and the labels.
int SzerokoscKolumny(std::size_t iloscWartosci) {
    // Each width fills about 715 of the grid's 721 pixels with the label column included: 5×143
    // for four values, 6×119 for five, and, for any other count, 179, which is 4×179 = 716 with
    // three values.
    switch (iloscWartosci) {
    case 4:
        return 143;
    case 5:
        return 119;
    default:
        return 179;
    }
}

} // namespace

// podsumowanie can be built from rodzaj and poziom because both are declared before it in the
// class with the value Brak.
TRaportPodsumowanieForm::TRaportPodsumowanieForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportPodsumowanieForm", rodzic), dataOD(kontekst.Zegar.Dzisiaj()),
      dataDO(dataOD), podsumowanie(PustePodsumowanie(rodzaj, poziom)) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("TRaportPodsumowanieForm");
    setWindowTitle(QString("Kredana - Podsumowanie v") + kWersjaProgramu);
    setFixedSize(753, 377);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* grupa = new QGroupBox("  Podsumowanie  ", this);
    grupa->setGeometry(8, 4, 737, 316);
    labelRaportInfo = new QLabel(grupa);
    labelRaportInfo->setGeometry(8, 22, 721, 20);
    labelRaportInfo->setAlignment(Qt::AlignCenter);
    QFont tytul("Tahoma");
    tytul.setPixelSize(13);
    tytul.setBold(true);
    labelRaportInfo->setFont(tytul);
    // The grid never takes the focus nor shows a selection (it keeps its
    // colours, which a disabled panel would grey).
    auto* panelSuma = new QWidget(grupa);
    panelSuma->setGeometry(8, 52, 721, 229);
    siatka = new TSiatkaSumRodzajow(panelSuma);
    siatka->setGeometry(0, 0, 721, 229);
    QFont komorki("Tahoma");
    komorki.setPixelSize(11);
    siatka->setFont(komorki);
    // The columns are sized to fit the width, so no horizontal scroll is needed.
    siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // UstawKolumny also shows the rows, and PokazRekordy reads SumyTekst.back(), so every summary
    // shown needs at least one text row.
    UstawKolumny();

    const auto przycisk = [this](const char* napis, int x, int szerokosc) {
        auto* p = new QPushButton(QString::fromUtf8(napis), this);
        p->setGeometry(x, 332, szerokosc, 32);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    auto* raport = przycisk("[F3]  Wydruk raportu i podsumowania", 8, 240);
    connect(raport, &QPushButton::clicked, this, [this] {
        // Parameters are optional; when there are none for the kind and level, nothing is printed.
        if (const auto parametry = ParametryWydrukuRaportuPodsumowania(rodzaj, poziom)) {
            DrukujRaport(WydrukRaportuPodsumowania(podsumowanie), *parametry);
        }
    });
    auto* samo = przycisk("[CTRL + F3]  Wydruk podsumowania", 256, 230);
    connect(samo, &QPushButton::clicked, this, [this] {
        if (const auto parametry = ParametryWydrukuPodsumowania(rodzaj)) {
            // CTRL+F3 prints the stored summary text alone, without the report.
            DrukujRaport(podsumowanie.WydrukPodsumowania, *parametry);
        }
    });
    UtworzPrzyciskPowrotu(this, "[ESC] Powrót")->setGeometry(595, 332, 150, 32);
}

TRaportPodsumowanieForm::~TRaportPodsumowanieForm() = default;

void TRaportPodsumowanieForm::UstawRodzajRaportu(TRodzajRaportuZdarzen r, int od, int doDnia,
                                                 TPoziomRaportu p) {
    // A reversed range returns before anything changes.
    if (od > doDnia) {
        return;
    }
    rodzaj = r;
    const bool zPoziomem = r != TRodzajRaportuZdarzen::Odkup && r != TRodzajRaportuZdarzen::SprzedazVATMarza;
    // Only Odkup and SprzedazVATMarza drop the level; for example, Odkup with any p keeps Brak.
    poziom = zPoziomem ? p : TPoziomRaportu::Brak;
    dataOD = od;
    dataDO = doDnia;
    // Reset before UstawKolumny, which shows the rows: the old summary could have another kind's
    // number of columns.
    podsumowanie = PustePodsumowanie(rodzaj, poziom);
    UstawKolumny();
    labelRaportInfo->setText(QString::fromStdString(TytulPodsumowania(rodzaj, dataOD, dataDO)));
}

void TRaportPodsumowanieForm::UstawKolumny() {
    const auto kolumny = KolumnyPodsumowania(rodzaj);
    const int szerokosc = SzerokoscKolumny(kolumny.size());
    std::vector<platforma::TKolumnaSiatki> siatki = {
        {QString(), szerokosc, Qt::AlignLeft | Qt::AlignVCenter, {}}};
    for (const TOpisKolumnyPodsumowania& k : kolumny) {
        siatki.push_back({QString::fromUtf8(k.Naglowek), szerokosc, Qt::AlignRight | Qt::AlignVCenter, {}});
    }
    siatka->UstawKolumnySum(std::move(siatki));
    PokazRekordy();
}

int TRaportPodsumowanieForm::WczytajRekordy(std::string& komunikat) {
    return WczytajPodsumowanie(kontekst, rodzaj, dataOD, dataDO, poziom, podsumowanie, komunikat);
}

void TRaportPodsumowanieForm::PokazRekordy() {
    const auto Teksty = [](const std::vector<std::string>& lista) {
        std::vector<QString> wynik;
        for (const std::string& t : lista) {
            wynik.push_back(QString::fromStdString(t));
        }
        return wynik;
    };
    std::vector<std::vector<QString>> wiersze;
    // The condition i + 1 < size keeps the last row out of the body; for example, 5 text rows give
    // 4 body rows and one total row.
    for (std::size_t i = 0; i + 1 < podsumowanie.SumyTekst.size(); ++i) {
        wiersze.push_back(Teksty(podsumowanie.SumyTekst[i]));
    }
    siatka->UstawWartosci(std::move(wiersze), Teksty(podsumowanie.SumyTekst.back()));
}

} // namespace kredana
