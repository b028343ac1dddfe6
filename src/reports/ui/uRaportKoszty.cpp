/*
 * Shows the contracts that the costs report loads for dataOD to dataDO (by default today alone) in
 * the shared contract list, with a bold dashed sum row under it and a separate totals grid below.
 * WczytajWiersze fills raport, drops the print-out and calls ZapomnijUmoweWiersza. PokazWiersze
 * then fits the costs column to the scroll bar, rebuilds the sum row and refreshes the totals
 * grid, which reads raport through the pointer in sumy. F3 builds the print-out from raport only
 * when none is kept, so it always follows the last load.
 */
#include "reports/ui/uRaportKoszty.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <utility>

namespace kredana {

namespace {

constexpr int kKolumnaNazwiska = 2;
// The costs column is the last one, and PokazWiersze narrows it when the rows need a scroll bar.
constexpr int kKolumnaKosztow = 7;
// The costs column when every row fits, and when the scroll bar takes room.
constexpr int kSzerokoscKosztow = 118;
constexpr int kSzerokoscKosztowPrzewijanych = 100;

// Draws the costs day and the amount of every row in bold.
class TDelegatKosztow : public platforma::TDelegatSiatki {
public:
    using TDelegatSiatki::TDelegatSiatki;
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        QStyleOptionViewItem o = opcje;
        // Columns 6 and 7 are the costs day and the costs; every other column keeps the font it is
        // given.
        o.font.setBold(indeks.column() >= 6);
        TDelegatSiatki::paint(malarz, o, indeks);
    }
};

// This is the shared contract-window layout with a 520 pixel list and 19 pixel titles; the other
// fields keep their defaults.
TUkladOknaZUmowa UkladKosztow() {
    TUkladOknaZUmowa u;
    u.WysokoscListy = 520;
    u.WysokoscTytulow = 19;
    return u;
}

} // namespace

// The period opens as today for both ends, and the controls show the still empty report.
TRaportKosztyForm::TRaportKosztyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportuZUmowa(kontekst, "TRaportKosztyForm", UkladKosztow(), rodzic),
      dataOD(kontekst.Zegar.Dzisiaj()), dataDO(dataOD) {
    setWindowTitle(QString("Kredana - Raport - Koszty v") + kWersjaProgramu);
    UtworzKontrolki();
}

TRaportKosztyForm::~TRaportKosztyForm() = default;

void TRaportKosztyForm::UtworzKontrolki() {
    using U = TUmowaKosztow;
    const auto tekst = [](std::string U::*pole) {
        return [pole](const U& u) { return QString::fromStdString(u.*pole); };
    };
    UstawKolumnyListy<U>(
        {{"",
          20,
          Qt::AlignHCenter,
          {},
          {},
          [this](const U& u) { return Ostrzezenie(u.Uwaga || u.Komentarz); },
          {}},
         {"Nr umowy", 80, Qt::AlignRight, {}, tekst(&U::NumerRokTekst), {}, {}},
         {QString::fromUtf8("Nazwisko i imię"),
          144,
          Qt::AlignLeft,
          {},
          [this](const U& u) {
              // The name is fitted to column 2 through DopasujPamietany each time the cell's text
              // is asked for.
              return QString::fromStdString(
                  DrawGridUmowy->DopasujPamietany(u.NazwiskoImie, kKolumnaNazwiska));
          },
          {},
          {}},
         {"Typ umowy", 100, Qt::AlignLeft, {}, tekst(&U::TypUmowyTekst), {}, {}},
         {"Data udziel.", 80, Qt::AlignRight, {}, tekst(&U::DataUdzieleniaTekst), {}, {}},
         {"Data zwrotu", 80, Qt::AlignRight, {}, tekst(&U::TerminTekst), {}, {}},
         {QString::fromUtf8("Data kosztów"), 90, Qt::AlignRight, {}, tekst(&U::DataKosztyTekst), {}, {}},
         {"Koszty", kSzerokoscKosztow, Qt::AlignRight, {}, tekst(&U::KwotaLiczbaTekst), {}, {}}},
        raport.ListaUmow);
    DrawGridUmowy->setItemDelegate(new TDelegatKosztow(DrawGridUmowy));
    // The second fixed row: "-" under each title and the total, bold.
    DrawGridUmowy->UstawWierszSumy(19);
    // The name's and the kind's dashes at the left, as their texts are.
    DrawGridUmowy->UstawWyrownaniaSumy({Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft});
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    DrawGridUmowy->horizontalHeader()->setFont(pogrubiona);

    auto* panelSuma = new QWidget(this);
    panelSuma->setObjectName("PanelSuma");
    panelSuma->setGeometry(8, 536, 721, 42);
    // Its rows and titles are 19 pixels high each, and the three 239 pixel columns take 717 of its
    // 721 pixels.
    DrawGridSuma = new platforma::TSiatka(panelSuma, 19, 19);
    DrawGridSuma->setObjectName("DrawGridSuma");
    DrawGridSuma->setGeometry(0, 0, 721, 42);
    DrawGridSuma->setFont(pogrubiona);
    DrawGridSuma->horizontalHeader()->setFont(pogrubiona);
    DrawGridSuma->setSelectionMode(QAbstractItemView::NoSelection);
    DrawGridSuma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each cell reads one text of the single TRaportKoszty in sumy, which is &raport, so a refresh
    // always shows the last load.
    const auto suma = [](std::string TRaportKoszty::*pole) {
        return [pole](const TRaportKoszty* r) { return QString::fromStdString(r->*pole); };
    };
    DrawGridSuma->UstawKolumny<const TRaportKoszty*>(
        {{"Koszty (um. Kupno-Odkup)", 239, Qt::AlignRight, {}, suma(&TRaportKoszty::KupnoOdkupTekst), {}, {}},
         {"Koszty (um. Przechowania)",
          239,
          Qt::AlignRight,
          {},
          suma(&TRaportKoszty::PrzechowanieTekst),
          {},
          {}},
         {"Koszty (Razem)", 239, Qt::AlignRight, {}, suma(&TRaportKoszty::RazemTekst), {}, {}}},
        sumy);
    // It only displays, in its own colours: neither the focus nor the mouse
    // reach it.
    panelSuma->setAttribute(Qt::WA_TransparentForMouseEvents);
    DrawGridSuma->setFocusPolicy(Qt::NoFocus);

    PanelIlosc->setText(QString::fromUtf8("Ilość umów: 0"));
    // This fills the sum row and the totals from the empty report, so the window opens with its
    // dashes and a count of 0.
    PokazWiersze();
}

// The period is only stored, with no order check and no reload.
void TRaportKosztyForm::UstawOkres(int od, int doDnia) {
    dataOD = od;
    dataDO = doDnia;
}

int TRaportKosztyForm::IloscRekordow() const {
    return static_cast<int>(raport.ListaUmow.size());
}

std::int32_t TRaportKosztyForm::IdRekordu(int wiersz) const {
    return raport.ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
}

const TUmowa& TRaportKosztyForm::UmowaWiersza(int wiersz) const {
    // The row's contract is read through UmowaCzytanaDlaWiersza, with a query that builds it from
    // the row's entry in raport and the program's Dyrektywy.
    return UmowaCzytanaDlaWiersza(wiersz, [&](TZapytanie& q) {
        return UmowaWierszaKosztow(q, raport, static_cast<std::size_t>(wiersz), kontekst.Dyrektywy);
    });
}

int TRaportKosztyForm::WczytajWiersze(std::string& komunikat) {
    // The print-out is cleared whatever the result, so F3 never prints the rows of an earlier
    // load.
    const int wynik = WczytajRaportKoszty(kontekst, dataOD, dataDO, raport, komunikat);
    wydruk.clear();
    ZapomnijUmoweWiersza();
    return wynik;
}

void TRaportKosztyForm::PokazWiersze() {
    const int n = IloscRekordow();
    DrawGridUmowy->DopasujDoPrzewijania(kKolumnaKosztow, kSzerokoscKosztow, kSzerokoscKosztowPrzewijanych, n);
    TWierszSumy wiersz;
    // kKolumnaKosztow - 1 gives six "-" texts for columns 1 to 6, and the total comes seventh,
    // under the costs column.
    wiersz.Teksty.assign(kKolumnaKosztow - 1, QStringLiteral("-"));
    wiersz.Teksty.push_back(QString::fromStdString(raport.KwotaRazemTekst));
    DrawGridUmowy->UstawSumy(std::move(wiersz));
    DrawGridSuma->Model()->Odswiez();
    PanelIlosc->setText(QString::fromUtf8("Ilość umów: ") + QString::number(n));
}

void TRaportKosztyForm::WydrukRaportu() {
    if (!CzyBazaDostepna()) {
        return;
    }
    if (wydruk.empty()) {
        wydruk = WydrukRaportuKosztow(raport);
    }
    // When WydrukRaportuKosztow gives no lines, nothing is printed, and the next F3 tries to build
    // the print-out again.
    if (wydruk.empty()) {
        return;
    }
    DrukujRaport(wydruk, ParametryWydrukuRaportu("Raport Koszty", kCzcionkiListyUmow));
}

} // namespace kredana
