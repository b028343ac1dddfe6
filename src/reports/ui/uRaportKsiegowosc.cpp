/*
 * Shows the accounting report for a period in three read-only grids: income per category with a
 * totals row, costs by contract type, and the resulting profit. UstawOkres stores a period only
 * when it is in order, and sets the title. WczytajRekordy fills raport. PokazRekordy copies the
 * income texts into their grid and only refreshes the other two grids, which read raport's text
 * arrays by reference. F3 prints raport.Wydruk as the last load left it.
 */
#include "reports/ui/uRaportKsiegowosc.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

// The income grid has a 143 pixel label column and six 115 pixel amounts: 143 + 6 * 115 = 833
// pixels before the frame.
constexpr int kSzerokoscEtykiet = 143;
constexpr int kSzerokoscKwoty = 115;
// Each of the three cells in the costs and profit grids is this wide: 3 * 279 = 837 pixels before
// the frame.
constexpr int kSzerokoscTrzechKwot = 279;
constexpr int kWysokoscWiersza = 19;
// The costs and profit grids keep a taller title row; the income grid's is
// as high as its rows.
constexpr int kWysokoscTytulowKwot = 25;

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// The costs and profit grids: their last cell, the total, in bold.
class TDelegatSumyKoncowej : public platforma::TDelegatSiatki {
public:
    using TDelegatSiatki::TDelegatSiatki;
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        QStyleOptionViewItem o = opcje;
        o.state.setFlag(QStyle::State_Selected, false);
        // Column 2 holds the total, KOSZTY (RAZEM) or DOCHÓD, and the selected look is never
        // drawn.
        o.font.setBold(indeks.column() == 2);
        TDelegatSiatki::paint(malarz, o, indeks);
    }
};

// A grid that only shows: no focus, no selection, no mouse (it keeps its
// colours, which a disabled group box would grey).
void TylkoDoOgladania(platforma::TSiatka* siatka) {
    // The cells use 11 pixel Tahoma and the titles use it in bold, set on the grid rather than
    // taken from the window's 8 point font.
    QFont komorki("Tahoma");
    komorki.setPixelSize(11);
    siatka->setFont(komorki);
    QFont tytuly = komorki;
    tytuly.setBold(true);
    siatka->horizontalHeader()->setFont(tytuly);
    siatka->setSelectionMode(QAbstractItemView::NoSelection);
    siatka->setFocusPolicy(Qt::NoFocus);
    siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    siatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    siatka->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Three captions over the three cells of one row.
platforma::TSiatka* SiatkaTrzechKwot(QWidget* grupa, const std::array<const char*, 3>& naglowki,
                                     const std::array<std::string, 3>& teksty) {
    auto* siatka = new platforma::TSiatka(grupa, kWysokoscWiersza, kWysokoscTytulowKwot);
    TylkoDoOgladania(siatka);
    siatka->setItemDelegate(new TDelegatSumyKoncowej(siatka));
    std::vector<platforma::TKolumnaSiatki> kolumny;
    for (const char* n : naglowki) {
        kolumny.push_back({QString::fromUtf8(n), kSzerokoscTrzechKwot, Qt::AlignRight, {}});
    }
    siatka->UstawKolumny(std::move(kolumny));
    siatka->Model()->IloscWierszy = [] { return 1; };
    // teksty is held by reference, so the array must live as long as the grid. Both callers pass
    // arrays of raport, a member of the form, so Odswiez shows their current values.
    siatka->Model()->Tekst = [&teksty](int, int k) { return Q(teksty[static_cast<std::size_t>(k)]); };
    siatka->Model()->Odswiez();
    // The size is 837 plus both frame sides wide, and the 25 pixel titles plus one 19 pixel row
    // plus the frame high.
    const int ramka = 2 * siatka->frameWidth();
    siatka->setGeometry(10, 20, 3 * kSzerokoscTrzechKwot + ramka,
                        kWysokoscTytulowKwot + kWysokoscWiersza + ramka);
    return siatka;
}

} // namespace

TRaportKsiegowoscForm::TRaportKsiegowoscForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportKsiegowoscForm", rodzic) {
    // raport is cleared before the grids are built, so their first show, from PokazRekordy below,
    // gives cleared texts.
    WyczyscRaportKsiegowosc(raport);
    setObjectName("TRaportKsiegowoscForm");
    setWindowTitle(QString("Kredana - Raport - Księgowość v") + kWersjaProgramu);
    setFixedSize(891, 473);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* grupa = new QGroupBox("  Raport Księgowość", this);
    grupa->setGeometry(8, 4, 875, 413);
    labelRaportInfo = new QLabel(grupa);
    labelRaportInfo->setGeometry(8, 22, 859, 26);
    labelRaportInfo->setAlignment(Qt::AlignCenter);
    QFont tytul("Tahoma");
    tytul.setPixelSize(21);
    tytul.setBold(true);
    labelRaportInfo->setFont(tytul);

    auto* przychod = new QGroupBox("  Przychód  ", grupa);
    przychod->setGeometry(8, 56, 859, 181);
    siatkaPrzychodu = new TSiatkaSumRodzajow(przychod, kWysokoscWiersza);
    TylkoDoOgladania(siatkaPrzychodu);
    std::vector<QString> nazwy;
    for (const char* n : kEtykietySumDochodu) {
        nazwy.push_back(QString::fromUtf8(n));
    }
    siatkaPrzychodu->UstawNazwyWierszy(std::move(nazwy));
    std::vector<platforma::TKolumnaSiatki> kolumny = {
        {QString(), kSzerokoscEtykiet, Qt::AlignLeft | Qt::AlignVCenter, {}}};
    for (const char* n :
         {"Kwota nabycia", "Kwota sprzedaży", "Zysk brutto", "VAT", "Zysk netto", "PRZYCHÓD NETTO"}) {
        kolumny.push_back({QString::fromUtf8(n), kSzerokoscKwoty, Qt::AlignRight | Qt::AlignVCenter, {}});
    }
    siatkaPrzychodu->UstawKolumnySum(std::move(kolumny));
    // Of the totals only the net income stands out.
    siatkaPrzychodu->UstawPogrubioneSumyRazem({6});
    const int ramka = 2 * siatkaPrzychodu->frameWidth();
    // The height is one 19 pixel row per category plus the totals row that UstawWartosci takes
    // last, then the title space and the frame.
    siatkaPrzychodu->setGeometry(10, 20, kSzerokoscEtykiet + 6 * kSzerokoscKwoty + ramka,
                                 (1 + kIloscKategoriiDochodu) * kWysokoscWiersza + 4 + 21 + ramka);

    auto* koszty = new QGroupBox("  Koszty  ", grupa);
    koszty->setGeometry(8, 245, 859, 76);
    siatkaKosztow =
        SiatkaTrzechKwot(koszty, {"Koszty (um. Kupno-Odkup)", "Koszty (um. Przechowania)", "KOSZTY (RAZEM)"},
                         raport.TekstyKosztow);
    auto* dochod = new QGroupBox("  Dochód  ", grupa);
    dochod->setGeometry(8, 329, 859, 76);
    siatkaDochodu =
        SiatkaTrzechKwot(dochod, {"Przychód netto", "Koszty (razem)", "DOCHÓD"}, raport.TekstyDochodu);
    // This must run only once all three grids exist, because it touches each of them.
    PokazRekordy();

    const auto przycisk = [this](const char* napis, int x, int szerokosc) {
        auto* p = new QPushButton(QString::fromUtf8(napis), this);
        p->setGeometry(x, 429, szerokosc, 32);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    auto* wydruk = przycisk("[F3] Wydruk raportu", 8, 180);
    connect(wydruk, &QPushButton::clicked, this, [this] {
        // It prints raport.Wydruk as it stands, with no check of the database or of an empty
        // print-out.
        DrukujRaport(raport.Wydruk, ParametryWydrukuRaportu(kTytulWydrukuKsiegowosci, kCzcionkiKsiegowosci));
    });
    UtworzPrzyciskPowrotu(this, "[ESC] Zamknij")->setGeometry(733, 429, 150, 32);
}

TRaportKsiegowoscForm::~TRaportKsiegowoscForm() = default;

void TRaportKsiegowoscForm::UstawOkres(int od, int doDnia) {
    // A first day after the last is ignored, so the period and the title stay as they were.
    if (doDnia < od) {
        return;
    }
    dataOD = od;
    dataDO = doDnia;
    // Only the title changes here; the grids keep the last load until WczytajRekordy and
    // PokazRekordy run.
    labelRaportInfo->setText(Q(TytulRaportuKsiegowosc(od, doDnia)));
}

int TRaportKsiegowoscForm::WczytajRekordy(std::string& komunikat) {
    return WczytajRaportKsiegowosc(kontekst, dataOD, dataDO, raport, komunikat);
}

void TRaportKsiegowoscForm::PokazRekordy() {
    const auto wiersz = [](const std::array<std::string, 6>& teksty) {
        std::vector<QString> wynik;
        for (const std::string& t : teksty) {
            wynik.push_back(Q(t));
        }
        return wynik;
    };
    std::vector<std::vector<QString>> wiersze;
    // Entries 0 to kIloscKategoriiDochodu - 1 are the category rows, and the entry at
    // kIloscKategoriiDochodu is the totals row, passed on its own. Each entry has six texts, one
    // for each amount column.
    for (int i = 0; i < kIloscKategoriiDochodu; ++i) {
        wiersze.push_back(wiersz(raport.TekstyPrzychodu[static_cast<std::size_t>(i)]));
    }
    siatkaPrzychodu->UstawWartosci(std::move(wiersze),
                                   wiersz(raport.TekstyPrzychodu[kIloscKategoriiDochodu]));
    // These two grids read raport's arrays through their Tekst functions, so a refresh is enough.
    siatkaKosztow->Model()->Odswiez();
    siatkaDochodu->Model()->Odswiez();
}

} // namespace kredana
