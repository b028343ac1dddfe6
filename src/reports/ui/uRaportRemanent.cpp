/*
 * The stock-take report window for one day, of the warehouse or the accounting kind. The
 * constructor binds the contract grid to `remanent.Wiersze`, builds the summary grid and the
 * buttons, and shows the empty report. `UstawRodzajRaportu` sets the day and the kind, and with
 * them the titles. `WczytajRekordy` fills `remanent`, and `PokazRekordy` fits its texts to the
 * grid and fills the sums. The three print buttons share `Drukuj`. Enter and F5 open the selected
 * contract, and after a change the report is reloaded with the selection kept or moved.
 */
#include "reports/ui/uRaportRemanent.h"

#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/Pomocnicze.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/uUmowa.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Drukarki.h"
#include "platform/Modalne.h"
#include "platform/PrzyciskOkna.h"
#include "printing/ui/Drukuj.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uPrzedzial.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kredana {

namespace {

QString Tekst(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

TRaportRemanentForm::TRaportRemanentForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportRemanentForm", rodzic), dzien(kontekst.Zegar.Dzisiaj()) {
    setObjectName("RaportRemanentForm");
    setFont(QFont("Tahoma", 8));
    setFixedSize(1009, 673);
    // Clears the report, so the first `PokazRekordy` below and `Drukuj` (empty header) find an
    // empty report.
    WyczyscRemanent(remanent);

    GroupBoxRaport = new QGroupBox(this);
    GroupBoxRaport->setGeometry(8, 4, 993, 612);
    QFont gruba = font();
    gruba.setBold(true);
    GroupBoxRaport->setFont(gruba);
    LabelTytul = new QLabel(GroupBoxRaport);
    LabelTytul->setGeometry(8, 22, 977, 26);
    QFont tytul("Tahoma", 10);
    tytul.setBold(true);
    LabelTytul->setFont(tytul);

    PanelRaport = new QWidget(GroupBoxRaport);
    auto* ukladPanelu = new QVBoxLayout(PanelRaport);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    DrawGridRaport = new TSiatkaRaportu(PanelRaport, 19, 19);
    DrawGridRaport->setFont(QFont("Tahoma", 8));
    const auto prawo = Qt::AlignRight;
    DrawGridRaport->UstawKolumny<TRaportRemanent>(
        {{"Lp", 50, prawo, {}, [](const TRaportRemanent& w) { return Tekst(w.LpTekst); }, {}, {}},
         {"Nr umowy", 85, prawo, {}, [](const TRaportRemanent& w) { return Tekst(w.NumerRokTekst); }, {}, {}},
         {"Nazwisko i imię",
          174,
          Qt::AlignLeft,
          {},
          [](const TRaportRemanent& w) { return Tekst(w.NazwiskoImie); },
          {},
          {}},
         {"Data udziel.",
          80,
          prawo,
          {},
          [](const TRaportRemanent& w) { return Tekst(w.DataCzasUdzieleniaTekst); },
          {},
          {}},
         {"Data zwrotu",
          80,
          prawo,
          {},
          [](const TRaportRemanent& w) { return Tekst(w.DataZakonczeniaTekst); },
          {},
          {}},
         {"Kw. umowy",
          90,
          prawo,
          {},
          [](const TRaportRemanent& w) { return Tekst(w.KwotaLiczbaTekst); },
          {},
          {}},
         {"Kw. pozostała",
          90,
          prawo,
          {},
          [](const TRaportRemanent& w) { return Tekst(w.KwotaPozostalaTekst); },
          {},
          {}},
         {"Masa",
          64,
          prawo,
          {},
          [](const TRaportRemanent& w) { return Tekst(w.MasaPozostalaTekst); },
          {},
          {}},
         {"Aktualny stan umowy",
          254,
          Qt::AlignLeft,
          {},
          [](const TRaportRemanent& w) { return Tekst(w.StatusTekstSiatka); },
          {},
          [](const TRaportRemanent& w) { return QColor::fromRgb(w.Kolor); }}},
        remanent.Wiersze);
    ukladPanelu->addWidget(DrawGridRaport);

    DrawGridSuma = new TSiatkaSumRodzajow(GroupBoxRaport);
    DrawGridSuma->setFont(QFont("Tahoma", 8));
    DrawGridSuma->UstawKolumnySum({{"", 195, Qt::AlignLeft, {}},
                                   {"Ilość umów", 194, prawo, {}},
                                   {"Masa", 194, prawo, {}},
                                   {"Średnio za 1 gram", 194, prawo, {}},
                                   {"Kwota pozostała", 194, prawo, {}}});
    // The totals, never scrolled, at the foot of the group: the title row and
    // nine kinds, the bar and RAZEM, with the frame. The contracts' list takes
    // the height they leave.
    const int wysokoscSum = (1 + 9) * 19 + 4 + 21 + 2 * DrawGridSuma->frameWidth();
    // For example, with a frame width of 1 the sums take 10 × 19 + 4 + 21 + 2 = 217 pixels and
    // start at 612 − 8 − 217 = 387, leaving the list 387 − 8 − 60 = 319 pixels.
    const int goraSum = GroupBoxRaport->height() - 8 - wysokoscSum;
    DrawGridSuma->setGeometry(8, goraSum, 977, wysokoscSum);
    PanelRaport->setGeometry(8, 60, 977, goraSum - 8 - 60);

    SpeedButtonWydrukRaportu =
        platforma::PrzyciskOkna(this, "SpeedButtonWydrukRaportu", "[F6]  Wydruk raportu");
    SpeedButtonWydrukPodsumowania =
        platforma::PrzyciskOkna(this, "SpeedButtonWydrukPodsumowania", "[F1]  Wydruk podsumowania");
    SpeedButtonWydrukRaportuPodsumowania = platforma::PrzyciskOkna(
        this, "SpeedButtonWydrukRaportuPodsumowania", "[F3]  Wydruk raportu + podsumowanie");
    SpeedButtonPokazUmowe = platforma::PrzyciskOkna(this, "SpeedButtonPokazUmowe", "[ENTER]  Pokaż umowę");
    SpeedButtonObslugaUmowy = platforma::PrzyciskOkna(this, "SpeedButtonObslugaUmowy", "[F5]  Obsługa umowy");
    QPushButton* powrot = UtworzPrzyciskPowrotu(this, "[ESC] Powrót");
    // Along the bottom, under the group, from its left edge to its right.
    UlozPrzyciskiNaDole({{SpeedButtonWydrukRaportu, 150},
                         {SpeedButtonWydrukPodsumowania, 170},
                         {SpeedButtonWydrukRaportuPodsumowania, 225},
                         {SpeedButtonPokazUmowe, 160},
                         {SpeedButtonObslugaUmowy, 150},
                         {powrot, 98}});

    connect(SpeedButtonWydrukRaportu, &QPushButton::clicked, this,
            [this] { SpeedButtonWydrukRaportuClick(); });
    connect(SpeedButtonWydrukPodsumowania, &QPushButton::clicked, this,
            [this] { SpeedButtonWydrukPodsumowaniaClick(); });
    connect(SpeedButtonWydrukRaportuPodsumowania, &QPushButton::clicked, this,
            [this] { SpeedButtonWydrukRaportuPodsumowaniaClick(); });
    connect(SpeedButtonPokazUmowe, &QPushButton::clicked, this, [this] { PokazUmowe(); });
    connect(SpeedButtonObslugaUmowy, &QPushButton::clicked, this, [this] { ObslugaUmowy(); });

    // The list and its panel are registered with the base window; Enter and F5 are registered as
    // row buttons and start disabled while the report is empty.
    UstawSiatke(DrawGridRaport, PanelRaport);
    UstawPrzyciskWiersza(SpeedButtonPokazUmowe);
    DodajPrzyciskWiersza(SpeedButtonObslugaUmowy);
    SpeedButtonPokazUmowe->setEnabled(false);
    SpeedButtonObslugaUmowy->setEnabled(false);
    PokazRekordy();
}

TRaportRemanentForm::~TRaportRemanentForm() = default;

void TRaportRemanentForm::UstawRodzajRaportu(int dzienRaportu, int rodzajRaportu) {
    dzien = dzienRaportu;
    rodzaj = rodzajRaportu;
    const QString data = QString::fromStdString(DataNaTekst(dzien));
    // A kind other than these two leaves the window and group titles and the heading unchanged.
    if (rodzaj == static_cast<int>(TRodzajRemanentu::Magazyn)) {
        setWindowTitle(QString("Kredana - Raport - Remanent magazyn v") + kWersjaProgramu);
        GroupBoxRaport->setTitle("  Raport Remanent magazyn  ");
        LabelTytul->setText("REMANENT MAGAZYN NA DZIEŃ: " + data);
    } else if (rodzaj == static_cast<int>(TRodzajRemanentu::Ksiegowosc)) {
        setWindowTitle(QString("Kredana - Raport - Remanent księgowość v") + kWersjaProgramu);
        GroupBoxRaport->setTitle("  Raport Remanent księgowość  ");
        LabelTytul->setText("REMANENT KSIĘGOWOŚĆ NA DZIEŃ: " + data);
    }
}

int TRaportRemanentForm::IloscRekordow() const {
    return static_cast<int>(remanent.Wiersze.size());
}

std::int32_t TRaportRemanentForm::IdRekordu(int wiersz) const {
    return remanent.Wiersze[static_cast<std::size_t>(wiersz)].ID_Umowy;
}

int TRaportRemanentForm::WczytajRekordy(std::string& komunikat) {
    // Only 0 and 1 are cast straight to a kind; any other stored value is passed as `Nieznany`.
    const auto r =
        rodzaj == 0 || rodzaj == 1 ? static_cast<TRodzajRemanentu>(rodzaj) : TRodzajRemanentu::Nieznany;
    return WczytajRemanent(kontekst, dzien, r, remanent, komunikat);
}

void TRaportRemanentForm::PokazRekordy() {
    // The rows' own name and status strings are replaced by versions fitted to their columns (2
    // and 8), so later prints also use the fitted text.
    for (TRaportRemanent& w : remanent.Wiersze) {
        w.NazwiskoImie = DrawGridRaport->Dopasuj(w.NazwiskoImie, 2).toStdString();
        w.StatusTekstSiatka = DrawGridRaport->Dopasuj(w.StatusTekstSiatka, 8, 228).toStdString();
    }
    DrawGridRaport->DopasujDoPrzewijania(8, 254, 236, IloscRekordow());
    std::vector<std::vector<QString>> wiersze;
    // `Podsumowanie` holds one row per kind, then the RAZEM row at `kRazemRemanentu`, which the
    // sums grid shows separately.
    for (std::size_t k = 0; k < kIloscRodzajowRemanentu; ++k) {
        std::vector<QString> t;
        for (const std::string& s : remanent.Podsumowanie[k]) {
            t.push_back(Tekst(s));
        }
        wiersze.push_back(std::move(t));
    }
    std::vector<QString> razem;
    for (const std::string& s : remanent.Podsumowanie[kRazemRemanentu]) {
        razem.push_back(Tekst(s));
    }
    DrawGridSuma->UstawWartosci(std::move(wiersze), std::move(razem));
}

// The range defaults to every row, 1..n. It asks only when the local settings call for it for this
// row count. A cancelled dialog or an invalid range returns false: with 40 rows, 5..50 fails
// because 50 > 40, and 7..3 fails because the start exceeds the end.
bool TRaportRemanentForm::WybierzPrzedzial(TPrzedzialRemanentu& przedzial) {
    const int n = IloscRekordow();
    przedzial = {1, n};
    if (!CzyPytacOPrzedzial(n, kontekst.UstawieniaLokalne)) {
        return true;
    }
    TPrzedzialForm okno(this);
    okno.LpOd = 1;
    okno.LpDo = n;
    okno.LpMaks = n;
    {
        // The panel is blocked only while the dialog is open; the block ends with this scope.
        const platforma::TBlokadaPanelu blokada(PanelRaport, DrawGridRaport);
        platforma::PokazModalnie(&okno);
    }
    if (!okno.Zatwierdzono || okno.LpOd < 1 || okno.LpOd > okno.LpDo || okno.LpDo > n) {
        return false;
    }
    przedzial = {okno.LpOd, okno.LpDo};
    return true;
}

void TRaportRemanentForm::Drukuj(TWydrukRemanentu wydruk) {
    const auto czySa = [] { return platforma::UrzadzeniaDruku().CzySaDrukarki(); };
    const QString lpt = QString::fromStdString(kontekst.Konfiguracja.UrzadzenieLPT);
    // Returns silently when there is no database, no report header (nothing loaded) or no usable
    // printer.
    if (!CzyBazaDostepna() || remanent.Naglowek.empty() ||
        !SprawdzDrukarke(this, kontekst.UstawieniaLokalne, czySa, lpt)) {
        return;
    }
    TPrzedzialRemanentu przedzial{1, IloscRekordow()};
    // The summary alone never asks for a range and prints with the full 1..n range.
    if (wydruk != TWydrukRemanentu::Podsumowanie && !WybierzPrzedzial(przedzial)) {
        return;
    }
    const bool numery = NumeryStronRemanentu(wydruk, przedzial, IloscRekordow(), kontekst.UstawieniaLokalne);
    kredana::Drukuj(this, WydrukRemanentu(remanent, wydruk, przedzial),
                    ParametryWydrukuRemanentu(wydruk, numery), kontekst.UstawieniaLokalne,
                    kontekst.Konfiguracja.UrzadzenieLPT);
}

void TRaportRemanentForm::SpeedButtonWydrukRaportuClick() {
    Drukuj(TWydrukRemanentu::Lista);
}

void TRaportRemanentForm::SpeedButtonWydrukPodsumowaniaClick() {
    Drukuj(TWydrukRemanentu::Podsumowanie);
}

void TRaportRemanentForm::SpeedButtonWydrukRaportuPodsumowaniaClick() {
    Drukuj(TWydrukRemanentu::ListaIPodsumowanie);
}

void TRaportRemanentForm::PokazUmowe() {
    const int wiersz = WybranyRekord();
    if (!CzyBazaDostepna() || wiersz < 0) {
        return;
    }
    const std::int32_t ID_Umowy = IdRekordu(wiersz);
    // The factory creates the contract window for the selected ID. The report is reloaded only
    // when that window reports a change, and the selection is saved before the reload so it can be
    // found again.
    OtworzPotomne<TUmowaForm>(
        [&] {
            auto karta = std::make_unique<TUmowaForm>(kontekst, this);
            karta->ID_Umowy = ID_Umowy;
            return karta;
        },
        [this](TUmowaForm& karta, int) {
            if (karta.Zmieniono) {
                ZapamietajWybor();
                Wczytaj();
            }
        });
}

void TRaportRemanentForm::ObslugaUmowy() {
    const int wiersz = WybranyRekord();
    if (!CzyBazaDostepna() || wiersz < 0) {
        return;
    }
    const std::int32_t ID_Umowy = IdRekordu(wiersz);
    // The top row is read before the handling, which can change the grid, so the view can be put
    // back afterwards.
    const int gorny = DrawGridRaport->GornyWiersz();
    std::int32_t nowa = 0;
    const int wynik = kredana::ObslugaUmowy(kontekst, this, ID_Umowy, nowa);
    // Results 1 and 2 keep the current selection. Result 3 moves the selection to the contract
    // returned in `nowa` with the same top row. Any other result returns without reloading.
    if (wynik == 1 || wynik == 2) {
        ZapamietajWybor(true);
    } else if (wynik == 3) {
        UstawWyborDoPrzywrocenia(ID_Umowy, gorny, nowa, gorny);
    } else {
        return;
    }
    Wczytaj();
}

} // namespace kredana
