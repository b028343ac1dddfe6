/*
 * Shows the margin sales between dataOD and dataDO in a report grid over a totals row, with a
 * button bar for row actions. The TOknoRaportu base drives loading. WczytajRekordy fills raport
 * and builds wiersze as pointers into its sale list, and PokazRekordy picks column widths, cuts
 * the long texts to fit and fills the totals. Each row action takes its record from
 * WybranaSprzedaz, opens another window and, when that window reports a change, calls Przeladuj.
 * Przeladuj reloads with the sale's event id and the grid's top row remembered, so the selection
 * can return to the same sale.
 */
#include "reports/ui/uRaportSprzedazVATMarza.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uObslugaUmowy.h"
#include "invoices/ui/WykonajFakture.h"
#include "mainwindow/uUmowa.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportPodsumowanie.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace kredana {

namespace {

// The columns' widths, and the narrower set that leaves room for the scroll
// bar when the rows do not fit.
const std::vector<int> kSzerokosci = {97, 120, 200, 85, 85, 75, 70, 75, 160};
// The sets total 967 and 949 px. The 18 px comes from the six number columns, each 3 px narrower.
const std::vector<int> kSzerokosciWaskie = {94, 120, 200, 82, 82, 72, 67, 72, 160};
// Indices of the Przedmiot and Paragon / Faktura columns, which Dopasuj cuts text to in
// PokazRekordy.
constexpr int kKolumnaOpisu = 2;
constexpr int kKolumnaDokumentu = 8;

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

// The period is today to today until UstawOkres sets another.
TRaportSprzedazVATMarzaForm::TRaportSprzedazVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportSprzedazVATMarzaForm", rodzic), dataOD(kontekst.Zegar.Dzisiaj()),
      dataDO(dataOD) {
    setObjectName("TRaportSprzedazVATMarzaForm");
    setWindowTitle(QString::fromUtf8("Kredana - Raport Sprzedaż VAT-Marża v") + kWersjaProgramu);
    setFixedSize(1009, 673);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* grupa = new QGroupBox(QString::fromUtf8("  Raport Sprzedaż VAT-Marża  "), this);
    grupa->setGeometry(8, 4, 993, 612);
    labelRaportInfo = new QLabel(grupa);
    labelRaportInfo->setGeometry(8, 22, 977, 26);
    labelRaportInfo->setAlignment(Qt::AlignCenter);
    QFont tytul("Tahoma");
    tytul.setPixelSize(21);
    tytul.setBold(true);
    labelRaportInfo->setFont(tytul);

    panelRaport = new QWidget(grupa);
    panelRaport->setGeometry(8, 60, 977, 522);
    siatka = new TSiatkaRaportu(panelRaport, 62, 39);
    siatka->setGeometry(0, 0, 977, 522);
    QFont pogrubiona = siatka->font();
    pogrubiona.setBold(true);
    siatka->setFont(pogrubiona);
    siatka->UstawWierszSumy(38);
    // tekst and kolor turn a TRaportOdkup member pointer into a cell reader through the row's
    // Dane. The description and document columns instead read the cut texts stored in the row.
    const auto tekst = [](auto pole) { return [pole](const TWiersz& w) { return Q(w.Dane->*pole); }; };
    const auto kolor = [](auto pole) {
        return [pole](const TWiersz& w) { return KolorMarzy(w.Dane->*pole); };
    };
    siatka->UstawKolumny<TWiersz>(
        {{"Nr umowy", kSzerokosci[0], Qt::AlignRight, {}, tekst(&TRaportOdkup::NumerRokTekst), {}, {}},
         {QString::fromUtf8("Data\nsprzedaży"),
          kSzerokosci[1],
          Qt::AlignRight,
          {},
          tekst(&TRaportOdkup::DataCzasTekst),
          {},
          {}},
         {"Przedmiot",
          kSzerokosci[2],
          Qt::AlignLeft,
          {},
          [](const TWiersz& w) { return w.OpisSiatka; },
          {},
          {}},
         {"Kwota\nnabycia", kSzerokosci[3], Qt::AlignRight, {}, tekst(&TRaportOdkup::WartoscTekst), {}, {}},
         {QString::fromUtf8("Kwota\nsprzedaży"),
          kSzerokosci[4],
          Qt::AlignRight,
          {},
          tekst(&TRaportOdkup::KwotaPobranaTekst),
          {},
          [](const TWiersz&) { return QColor(Qt::blue); }},
         {QString::fromUtf8("Marża\nbrutto"),
          kSzerokosci[5],
          Qt::AlignRight,
          {},
          tekst(&TRaportOdkup::MarzaBruttoTekst),
          {},
          kolor(&TRaportOdkup::MarzaBrutto)},
         {"VAT", kSzerokosci[6], Qt::AlignRight, {}, tekst(&TRaportOdkup::VATTekst), {}, {}},
         {QString::fromUtf8("Marża\nnetto"),
          kSzerokosci[7],
          Qt::AlignRight,
          {},
          tekst(&TRaportOdkup::MarzaNettoTekst),
          {},
          kolor(&TRaportOdkup::MarzaNetto)},
         {"Paragon / Faktura",
          kSzerokosci[8],
          Qt::AlignLeft,
          {},
          [](const TWiersz& w) { return w.ParagonFakturaSiatka; },
          {},
          {}}},
        wiersze);
    // Placeholder totals shown before the first load; PokazRekordy replaces them.
    siatka->UstawSumy({QString::fromUtf8("Ilość:"), "-", {"-", "-", "-", "-", "-", "-", "-", "-"}, {}});
    // The dashes of the description and of the receipt or invoice at the left.
    const Qt::Alignment prawo = Qt::AlignRight;
    siatka->UstawWyrownaniaSumy({prawo, Qt::AlignLeft, prawo, prawo, prawo, prawo, prawo, Qt::AlignLeft});
    // The fifth title, Kwota sprzedaży, is blue like its column.
    siatka->UstawKoloryTytulow({{}, {}, {}, {}, QColor(Qt::blue)});
    // PokazZaznaczoneZdarzenie and PokazUmowe run only while this panel is enabled.
    panelRaport->setEnabled(false);

    auto* pasek = new QWidget(this);
    pasek->setGeometry(8, 628, 993, 32);
    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(4);
    // Row-bound buttons are registered with the base and start disabled. F6 Podsumowanie is not
    // row-bound.
    const auto przycisk = [&](const char* napis, void (TRaportSprzedazVATMarzaForm::*akcja)(), bool wiersza) {
        auto* p = new QPushButton(QString::fromUtf8(napis), pasek);
        p->setFocusPolicy(Qt::NoFocus);
        p->setMinimumHeight(32);
        uklad->addWidget(p);
        connect(p, &QPushButton::clicked, this, [this, akcja] { (this->*akcja)(); });
        if (wiersza) {
            DodajPrzyciskWiersza(p);
            p->setEnabled(false);
        }
        return p;
    };
    przycisk("[F1]  Umowa", &TRaportSprzedazVATMarzaForm::PokazUmowe, true);
    auto* wydruk = new QPushButton(QString::fromUtf8("[F3]  Wydruk raportu"), pasek);
    wydruk->setFocusPolicy(Qt::NoFocus);
    wydruk->setMinimumHeight(32);
    uklad->addWidget(wydruk);
    // Prints whatever raport currently holds, with or without a selected row.
    connect(wydruk, &QPushButton::clicked, this, [this] {
        DrukujRaport(WydrukRaportuSprzedazVATMarza(raport),
                     ParametryWydrukuRaportu(kTytulWydrukuSprzedazyVATMarza, kCzcionkiSprzedazyVATMarzy));
    });
    przycisk("[F5]  Obsługa umowy", &TRaportSprzedazVATMarzaForm::Obsluga, true);
    przycisk("[F6]  Podsumowanie", &TRaportSprzedazVATMarzaForm::Podsumowanie, false);
    przycisk("[CTRL + F3]  Wydruk potwierdz.", &TRaportSprzedazVATMarzaForm::WydrukPotwierdzenia, true);
    przycisk("[CTRL + F]  Faktura", &TRaportSprzedazVATMarzaForm::Faktura, true);
    auto* powrot = UtworzPrzyciskPowrotu(pasek, QString::fromUtf8("[ESC] Powrót"));
    powrot->setMinimumHeight(32);
    uklad->addWidget(powrot);

    // From here on the base class loads into, selects in and restores this grid.
    UstawSiatke(siatka, panelRaport);
    // A sale gone after a reload leaves the current row where it was, on
    // the last row when the list became shorter.
    UstawPrzywracanie(TPrzywracanieWyboru::BiezacyWiersz);
}

TRaportSprzedazVATMarzaForm::~TRaportSprzedazVATMarzaForm() = default;

void TRaportSprzedazVATMarzaForm::UstawOkres(int od, int doDnia) {
    // A reversed range changes nothing. For example, UstawOkres(20, 10) keeps today to today and
    // leaves the title empty.
    if (doDnia < od) {
        return;
    }
    dataOD = od;
    dataDO = doDnia;
    labelRaportInfo->setText(Q(TytulRaportuSprzedazVATMarza(od, doDnia)));
}

std::int32_t TRaportSprzedazVATMarzaForm::IdRekordu(int wiersz) const {
    // Gives the base the event id it matches when restoring the selection; the row index must be
    // valid.
    return wiersze[static_cast<std::size_t>(wiersz)].Dane->ID_Zdarzenia;
}

int TRaportSprzedazVATMarzaForm::WczytajRekordy(std::string& komunikat) {
    wiersze.clear();
    // Whatever the result, the rows are rebuilt from raport as it stands after the call.
    const int wynik = WczytajRaportSprzedazVATMarza(kontekst.Baza, kontekst.Konfiguracja,
                                                    kontekst.UstawieniaLokalne.ZalogowanyKasjer, Klasa(),
                                                    dataOD, dataDO, raport, komunikat);
    wiersze.reserve(raport.Marze.Wiersze.size());
    for (const TRaportOdkup& r : raport.Marze.Wiersze) {
        wiersze.push_back({&r, {}, {}});
    }
    return wynik;
}

void TRaportSprzedazVATMarzaForm::PokazRekordy() {
    // The narrow widths apply when there are more rows than the grid shows at once.
    siatka->UstawSzerokosci(IloscRekordow() > siatka->IloscWidocznychWierszy() ? kSzerokosciWaskie
                                                                               : kSzerokosci);
    for (TWiersz& w : wiersze) {
        QStringList linie;
        // Each description line is cut to the column separately and then joined with newlines, so
        // the cell keeps its line breaks.
        for (const std::string& linia : w.Dane->OpisLinia) {
            linie.push_back(siatka->Dopasuj(linia, kKolumnaOpisu));
        }
        w.OpisSiatka = linie.join(QLatin1Char('\n'));
        w.ParagonFakturaSiatka = siatka->Dopasuj(w.Dane->ParagonFakturaTekst, kKolumnaDokumentu);
    }
    const TSumyMarzy& s = raport.Marze.Sumy;
    // The five texts fill cells 2 to 6 among the dashes. Colours go by cell: cell 3 is blue, and
    // cells 4 and 6 take KolorMarzy of the gross and net margin totals.
    const std::array<std::string, 5> sumy = TekstySumMarzy(s);
    siatka->UstawSumy(
        {QString::fromUtf8("Ilość:"),
         QString::number(s.Ilosc),
         {"-", "-", Q(sumy[0]), Q(sumy[1]), Q(sumy[2]), Q(sumy[3]), Q(sumy[4]), "-"},
         {{}, {}, {}, QColor(Qt::blue), KolorMarzy(s.MarzaBrutto), {}, KolorMarzy(s.MarzaNetto)}});
}

const TRaportOdkup* TRaportSprzedazVATMarzaForm::WybranaSprzedaz() const {
    const int wiersz = WybranyRekord();
    // Null when no row is selected or the database is unavailable, so every row action stops
    // there.
    if (wiersz < 0 || !CzyBazaDostepna()) {
        return nullptr;
    }
    return wiersze[static_cast<std::size_t>(wiersz)].Dane;
}

void TRaportSprzedazVATMarzaForm::Przeladuj(std::int32_t ID_Zdarzenia) {
    // No reload while the program is ending. Otherwise the event id and top row are remembered for
    // the restore mode set in the constructor.
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    UstawWyborDoPrzywrocenia(ID_Zdarzenia, siatka->GornyWiersz());
    Wczytaj();
}

void TRaportSprzedazVATMarzaForm::AkcjaWiersza() {
    PokazZaznaczoneZdarzenie();
}

void TRaportSprzedazVATMarzaForm::PokazZaznaczoneZdarzenie() {
    const TRaportOdkup* r = WybranaSprzedaz();
    // Runs only while the grid has focus and the panel is enabled. A result of −1 ends the
    // program, 1 reloads, and any other value changes nothing.
    if (r == nullptr || !panelRaport->isEnabled() || !siatka->hasFocus()) {
        return;
    }
    const std::int32_t ID_Zdarzenia = r->ID_Zdarzenia;
    const int wynik = PokazZdarzenie(kontekst, this, ID_Zdarzenia, panelRaport, siatka);
    if (wynik == -1) {
        platforma::ZakonczProgram();
    } else if (wynik == 1) {
        Przeladuj(ID_Zdarzenia);
    }
}

void TRaportSprzedazVATMarzaForm::PokazUmowe() {
    const TRaportOdkup* r = WybranaSprzedaz();
    if (r == nullptr || r->ID_Umowy < 1 || !panelRaport->isEnabled() || !siatka->hasFocus()) {
        return;
    }
    // The ids are copied first because Przeladuj refills raport, which leaves r pointing at stale
    // data. The card is told which event to mark, and a reload follows only if the card reports
    // Zmieniono.
    const std::int32_t ID_Zdarzenia = r->ID_Zdarzenia;
    const std::int32_t ID_Umowy = r->ID_Umowy;
    OtworzPotomne<TUmowaForm>(
        [&] {
            auto karta = std::make_unique<TUmowaForm>(kontekst, this);
            karta->ID_Umowy = ID_Umowy;
            karta->ZdarzenieDoZaznaczenia = ID_Zdarzenia;
            return karta;
        },
        [&](TUmowaForm& karta, int) {
            if (karta.Zmieniono) {
                Przeladuj(ID_Zdarzenia);
            }
        });
}

void TRaportSprzedazVATMarzaForm::Obsluga() {
    const TRaportOdkup* r = WybranaSprzedaz();
    if (r == nullptr || r->ID_Umowy < 1) {
        return;
    }
    const std::int32_t ID_Zdarzenia = r->ID_Zdarzenia;
    std::int32_t nowa = 0;
    // Results 1 to 3 reload onto the same sale; any other result leaves the list as it was.
    const int wynik = ObslugaUmowy(kontekst, this, r->ID_Umowy, nowa);
    if (wynik >= 1 && wynik <= 3) {
        Przeladuj(ID_Zdarzenia);
    }
}

void TRaportSprzedazVATMarzaForm::Podsumowanie() {
    if (!CzyBazaDostepna()) {
        return;
    }
    // The summary covers the same period at level Brak and never triggers a reload here.
    OtworzPotomne<TRaportPodsumowanieForm>(
        [this] {
            auto okno = std::make_unique<TRaportPodsumowanieForm>(kontekst, this);
            okno->UstawRodzajRaportu(TRodzajRaportuZdarzen::SprzedazVATMarza, dataOD, dataDO,
                                     TPoziomRaportu::Brak);
            return okno;
        },
        [](TRaportPodsumowanieForm&, int) {}, false);
}

void TRaportSprzedazVATMarzaForm::WydrukPotwierdzenia() {
    // Only a sale with an event id of at least 1 is printed.
    if (const TRaportOdkup* r = WybranaSprzedaz(); r != nullptr && r->ID_Zdarzenia >= 1) {
        WydrukZdarzenia(kontekst, this, r->ID_Zdarzenia, 1, true);
    }
}

void TRaportSprzedazVATMarzaForm::Faktura() {
    const TRaportOdkup* r = WybranaSprzedaz();
    if (r == nullptr || r->ID_Zdarzenia < 1) {
        return;
    }
    const std::int32_t ID_Zdarzenia = r->ID_Zdarzenia;
    // As with the sale's own window, −1 ends the program and 1 reloads onto the same sale.
    const int wynik = WykonajFaktureVATMarza(kontekst, this, ID_Zdarzenia, 0);
    if (wynik == -1) {
        platforma::ZakonczProgram();
    } else if (wynik == 1) {
        Przeladuj(ID_Zdarzenia);
    }
}

} // namespace kredana
