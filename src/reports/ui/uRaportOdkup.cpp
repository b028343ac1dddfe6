/*
 * Builds the buy-back report window: a fixed-size group holding a centred title, one grid with a
 * row per loaded report row plus a totals row, and buttons for printing, the summary, the
 * confirmation print, the contract and return. WczytajRekordy loads the report for the stored days
 * into `raport` and rebuilds `wiersze` as pointers into raport.Marze.Wiersze. PokazRekordy then
 * cuts each description to its column and fills the totals row. UstawOkres has to come before the
 * first load, since both days start at today. The row actions read the selected row, and a
 * contract changed in its window reloads the report with the same event selected.
 */
#include "reports/ui/uRaportOdkup.h"

#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "mainwindow/uUmowa.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportPodsumowanie.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

// The widest a description line may be drawn in the grid.
constexpr int kSzerokoscOpisu = 224;

// QString::fromStdString reads the bytes as UTF-8, so Polish texts built in std::string keep their
// letters.
QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

// dataDO can copy dataOD because dataOD is declared before it in the class, so it is already set
// to today.
TRaportOdkupForm::TRaportOdkupForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportOdkupForm", rodzic), dataOD(kontekst.Zegar.Dzisiaj()), dataDO(dataOD) {
    setObjectName("TRaportOdkupForm");
    setWindowTitle(QString("Kredana - Raport Odkup v") + kWersjaProgramu);
    setFixedSize(1009, 673);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* grupa = new QGroupBox("  Raport Odkup  ", this);
    grupa->setGeometry(8, 4, 993, 661);
    labelRaportInfo = new QLabel(grupa);
    labelRaportInfo->setGeometry(8, 22, 977, 26);
    labelRaportInfo->setAlignment(Qt::AlignCenter);
    QFont tytul("Tahoma");
    tytul.setPixelSize(21);
    tytul.setBold(true);
    labelRaportInfo->setFont(tytul);

    // The grid sits on this panel, which is disabled below. PokazUmowe returns while the panel is
    // disabled, so Enter opens nothing until the panel is enabled.
    panelRaport = new QWidget(grupa);
    panelRaport->setGeometry(8, 60, 977, 522);
    siatka = new TSiatkaRaportu(panelRaport, 62, 39);
    siatka->setGeometry(0, 0, 977, 522);
    QFont pogrubiona = siatka->font();
    pogrubiona.setBold(true);
    siatka->setFont(pogrubiona);
    siatka->UstawWierszSumy(38);
    // Turns a pointer to a std::string member of TRaportOdkup into a column getter that reads it
    // through the row's Dane pointer; for example, tekst(&TRaportOdkup::VATTekst) returns
    // Q(w.Dane->VATTekst).
    const auto tekst = [](auto pole) { return [pole](const TWiersz& w) { return Q(w.Dane->*pole); }; };
    // The description column reads OpisSiatka, which PokazRekordy prepares, instead of the raw
    // lines. The last entry of a column is its text colour: blue for the redemption amount, and
    // KolorMarzy of the row's gross or net margin for the two margin columns.
    siatka->UstawKolumny<TWiersz>(
        {{"Nr umowy", 98, Qt::AlignRight, {}, tekst(&TRaportOdkup::NumerRokTekst), {}, {}},
         {"Data\nodkupu", 120, Qt::AlignRight, {}, tekst(&TRaportOdkup::DataCzasTekst), {}, {}},
         {"Przedmiot", 250, Qt::AlignLeft, {}, [](const TWiersz& w) { return w.OpisSiatka; }, {}, {}},
         {"Kwota\nnabycia", 100, Qt::AlignRight, {}, tekst(&TRaportOdkup::WartoscTekst), {}, {}},
         {"Kwota\nodkupu",
          100,
          Qt::AlignRight,
          {},
          tekst(&TRaportOdkup::KwotaPobranaTekst),
          {},
          [](const TWiersz&) { return QColor(Qt::blue); }},
         {"Marża\nbrutto",
          100,
          Qt::AlignRight,
          {},
          tekst(&TRaportOdkup::MarzaBruttoTekst),
          {},
          [](const TWiersz& w) { return KolorMarzy(w.Dane->MarzaBrutto); }},
         {"VAT", 100, Qt::AlignRight, {}, tekst(&TRaportOdkup::VATTekst), {}, {}},
         {"Marża\nnetto",
          100,
          Qt::AlignRight,
          {},
          tekst(&TRaportOdkup::MarzaNettoTekst),
          {},
          [](const TWiersz& w) { return KolorMarzy(w.Dane->MarzaNetto); }}},
        wiersze);
    // A placeholder totals row of dashes is shown until PokazRekordy writes the count and the sums
    // after a load.
    siatka->UstawSumy({"Ilość:", "-", {"-", "-", "-", "-", "-", "-", "-"}, {}});
    // The description's dash at the left, as its lines are.
    siatka->UstawWyrownaniaSumy({Qt::AlignRight, Qt::AlignLeft});
    // Only the fifth title, index 4 ("Kwota odkupu"), is coloured: blue like its cells.
    siatka->UstawKoloryTytulow({{}, {}, {}, {}, QColor(Qt::blue)});
    panelRaport->setEnabled(false);

    // The buttons never take focus, so a click leaves keyboard focus where it was.
    const auto przycisk = [grupa](const char* napis, int x, int szerokosc) {
        auto* p = new QPushButton(QString::fromUtf8(napis), grupa);
        p->setGeometry(x, 621, szerokosc, 32);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    auto* wydruk = przycisk("[F3]  Wydruk raportu", 8, 180);
    // F3 prints from `raport` as loaded, not from the cut texts shown in the grid.
    connect(wydruk, &QPushButton::clicked, this, [this] {
        DrukujRaport(WydrukRaportuOdkup(raport),
                     ParametryWydrukuRaportu("Raport Odkup", kCzcionkiRaportuZdarzen));
    });
    auto* podsumowanie = przycisk("[F6]  Podsumowanie", 196, 180);
    connect(podsumowanie, &QPushButton::clicked, this, [this] { Podsumowanie(); });
    wydrukPotwierdzenia = przycisk("[CTRL + F3]  Wydruk potwierdz.", 384, 200);
    connect(wydrukPotwierdzenia, &QPushButton::clicked, this, [this] { WydrukPotwierdzenia(); });
    pokazUmowe = przycisk("[ENTER]  Pokaż umowę", 592, 200);
    connect(pokazUmowe, &QPushButton::clicked, this, [this] { PokazUmowe(); });
    auto* powrot = UtworzPrzyciskPowrotu(grupa, "[ESC] Powrót");
    powrot->setGeometry(835, 621, 150, 32);

    UstawSiatke(siatka, panelRaport);
    UstawPrzyciskWiersza(pokazUmowe);
    DodajPrzyciskWiersza(wydrukPotwierdzenia);
    // Both row buttons start disabled and are handed to the base window as row buttons.
    pokazUmowe->setEnabled(false);
    wydrukPotwierdzenia->setEnabled(false);
    // A record gone after a reload leaves the current row where it was.
    UstawPrzywracanie(TPrzywracanieWyboru::BiezacyWiersz);
}

TRaportOdkupForm::~TRaportOdkupForm() = default;

// Rejects a reversed range before storing anything, so dataOD <= dataDO always holds. For example,
// od 10 and doDnia 5 leave today's dates and an empty title.
void TRaportOdkupForm::UstawOkres(int od, int doDnia) {
    if (doDnia < od) {
        return;
    }
    dataOD = od;
    dataDO = doDnia;
    labelRaportInfo->setText(Q(TytulRaportuOdkup(od, doDnia)));
}

std::int32_t TRaportOdkupForm::IdRekordu(int wiersz) const {
    // The index is not checked: it must be between 0 and IloscRekordow() - 1. Returning the event
    // id is what lets PokazUmowe restore the selection by event after a reload.
    return wiersze[static_cast<std::size_t>(wiersz)].Dane->ID_Zdarzenia;
}

int TRaportOdkupForm::WczytajRekordy(std::string& komunikat) {
    // Cleared first because its pointers point into `raport`, which the load overwrites. The
    // pointers are rebuilt afterwards even when the load reports a failure, and wynik is passed on
    // unchanged.
    wiersze.clear();
    const int wynik =
        WczytajRaportOdkup(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                           Klasa(), dataOD, dataDO, raport, komunikat);
    wiersze.reserve(raport.Marze.Wiersze.size());
    for (const TRaportOdkup& r : raport.Marze.Wiersze) {
        // The pointers stay valid only until raport.Marze.Wiersze changes, which happens at the
        // next load. OpisSiatka stays empty until PokazRekordy.
        wiersze.push_back({&r, {}});
    }
    return wynik;
}

void TRaportOdkupForm::PokazRekordy() {
    // Column 2 (the description) is 250 wide, or 232 when there are more rows than fit and a
    // scroll bar takes room.
    siatka->DopasujDoPrzewijania(2, 250, 232, IloscRekordow());
    for (TWiersz& w : wiersze) {
        QStringList linie;
        for (const std::string& linia : w.Dane->OpisLinia) {
            // Each stored line is cut on its own to kSzerokoscOpisu (224) in column 2. The lines
            // are then joined with '\n', so one cell shows several lines.
            linie.push_back(siatka->Dopasuj(linia, 2, kSzerokoscOpisu));
        }
        w.OpisSiatka = linie.join(QLatin1Char('\n'));
    }
    // The five sum texts go under the five amount columns after two dashes. They take their cells'
    // colours: the redemption sum blue, and the two margin sums by KolorMarzy of the summed
    // margin.
    const std::array<std::string, 5> sumy = TekstySumMarzy(raport.Marze.Sumy);
    siatka->UstawSumy({"Ilość:",
                       QString::number(raport.Marze.Sumy.Ilosc),
                       {"-", "-", Q(sumy[0]), Q(sumy[1]), Q(sumy[2]), Q(sumy[3]), Q(sumy[4])},
                       {{},
                        {},
                        {},
                        QColor(Qt::blue),
                        KolorMarzy(raport.Marze.Sumy.MarzaBrutto),
                        {},
                        KolorMarzy(raport.Marze.Sumy.MarzaNetto)}});
}

void TRaportOdkupForm::PokazUmowe() {
    const int wiersz = WybranyRekord();
    // Nothing happens with no selected row, with the grid panel disabled, or without a database.
    if (wiersz < 0 || !panelRaport->isEnabled() || !CzyBazaDostepna()) {
        return;
    }
    const TRaportOdkup& r = *wiersze[static_cast<std::size_t>(wiersz)].Dane;
    // The ids are copied because Wczytaj in the callback replaces the rows that r refers to.
    const std::int32_t ID_Zdarzenia = r.ID_Zdarzenia;
    const std::int32_t ID_Umowy = r.ID_Umowy;
    OtworzPotomne<TUmowaForm>(
        [&] {
            auto karta = std::make_unique<TUmowaForm>(kontekst, this);
            karta->ID_Umowy = ID_Umowy;
            // The contract window is told which of its events to mark: the one on this row.
            karta->ZdarzenieDoZaznaczenia = ID_Zdarzenia;
            return karta;
        },
        [&](TUmowaForm& karta, int) {
            // The report is reloaded only when the contract window reports a change, and the same
            // event is selected again with the same top row.
            if (karta.Zmieniono) {
                UstawWyborDoPrzywrocenia(ID_Zdarzenia, siatka->GornyWiersz());
                Wczytaj();
            }
        });
}

void TRaportOdkupForm::WydrukPotwierdzenia() {
    const int wiersz = WybranyRekord();
    // Unlike PokazUmowe, this does not check whether the grid panel is enabled.
    if (wiersz >= 0 && CzyBazaDostepna()) {
        WydrukZdarzenia(kontekst, this, wiersze[static_cast<std::size_t>(wiersz)].Dane->ID_Zdarzenia, 1,
                        true);
    }
}

void TRaportOdkupForm::Podsumowanie() {
    if (!CzyBazaDostepna()) {
        return;
    }
    OtworzPotomne<TRaportPodsumowanieForm>(
        [this] {
            auto okno = std::make_unique<TRaportPodsumowanieForm>(kontekst, this);
            // The summary gets the same days. Its level is Brak; for Odkup, UstawRodzajRaportu
            // would force Brak anyway.
            okno->UstawRodzajRaportu(TRodzajRaportuZdarzen::Odkup, dataOD, dataDO, TPoziomRaportu::Brak);
            return okno;
        },
        [](TRaportPodsumowanieForm&, int) {}, false);
}

} // namespace kredana
