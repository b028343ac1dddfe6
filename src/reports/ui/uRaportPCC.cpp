/*
 * Builds the PCC report window on the report-with-contract base: a list over raport.ListaUmow with
 * a totals row, two buttons that print PCC-3 declarations, and the contract of the shown row, read
 * when needed. WczytajWiersze loads the report for the stored days, then drops the cached
 * print-out and the cached row contract. PokazWiersze picks the column widths by whether the rows
 * overflow, cuts the status texts, and fills the sums and the count. Declarations are built from
 * the rows' own values and go, with the stored printer and printer test, to the free function
 * kredana::WydrukDeklaracjiPCC3.
 */
#include "reports/ui/uRaportPCC.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "mainwindow/PanelUmowy.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

namespace kredana {

namespace {

// Positions in the list columns set in UtworzKontrolki: the name is the third column, PCC the
// sixth and the status the eighth.
constexpr int kKolumnaNazwiska = 2;
constexpr int kKolumnaPCC = 5;
constexpr int kKolumnaStatusu = 7;
// Columns 0 to 7 when every row fits, and when the scroll bar takes room.
const std::vector<int> kSzerokosci = {20, 80, 130, 80, 80, 75, 64, 183};
// The scrolled set gives up 18 pixels in total (712 to 694) so the scroll bar fits; the warning
// column keeps its 20.
const std::vector<int> kSzerokosciPrzewijane = {20, 78, 126, 78, 78, 73, 62, 179};
const QColor kCzerwony(Qt::red);

// Switches off four features of the base layout and sets a list height of 570.
TUkladOknaZUmowa UkladPCC() {
    TUkladOknaZUmowa u;
    u.HistoriaUmowy = false;
    u.ObslugaUmowy = false;
    u.PodobnaUmowa = false;
    u.EnterKomentarza = false;
    u.WysokoscListy = 570;
    u.WysokoscTytulow = 19;
    return u;
}

} // namespace

// dataOD and dataDO can read DataWypelnienia because it is declared earlier in the class, so it is
// already today.
TRaportPCCForm::TRaportPCCForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportuZUmowa(kontekst, "TRaportPCCForm", UkladPCC(), rodzic),
      DataWypelnienia(kontekst.Zegar.Dzisiaj()), dataOD(DataWypelnienia), dataDO(DataWypelnienia) {
    setWindowTitle(QString("Kredana - Raport - PCC v") + kWersjaProgramu);
    UtworzKontrolki();
}

TRaportPCCForm::~TRaportPCCForm() = default;

void TRaportPCCForm::UtworzKontrolki() {
    using T = TUmowaRaportuPCC;
    // Wraps a std::string member of the row as a column getter that returns it as a QString.
    const auto tekst = [](std::string T::*pole) {
        return [pole](const T& u) { return QString::fromStdString(u.*pole); };
    };
    UstawKolumnyListy<T>(
        {{"",
          kSzerokosci[0],
          Qt::AlignHCenter,
          {},
          {},
          [this](const T& u) { return Ostrzezenie(u.Uwaga || u.Komentarz); },
          {}},
         {"Nr umowy", kSzerokosci[1], Qt::AlignRight, {}, tekst(&T::NumerRokTekst), {}, {}},
         {QString::fromUtf8("Nazwisko i imię"),
          kSzerokosci[2],
          Qt::AlignLeft,
          {},
          // A row keeps its name in full, for the print-out: the grid cuts
          // it when it shows it.
          [this](const T& u) {
              return QString::fromStdString(
                  DrawGridUmowy->DopasujPamietany(u.NazwiskoImie, kKolumnaNazwiska));
          },
          {},
          {}},
         {"Data udziel.", kSzerokosci[3], Qt::AlignRight, {}, tekst(&T::DataUdzieleniaTekst), {}, {}},
         {"Kw. kupna", kSzerokosci[4], Qt::AlignRight, {}, tekst(&T::KwotaLiczbaTekst), {}, {}},
         {"PCC",
          kSzerokosci[5],
          Qt::AlignRight,
          {},
          tekst(&T::KwotaPCCLiczbaTekst),
          {},
          [](const T&) { return kCzerwony; }},
         {"Masa", kSzerokosci[6], Qt::AlignRight, {}, tekst(&T::MasaLiczbaTekst), {}, {}},
         {"Aktualny status",
          kSzerokosci[7],
          Qt::AlignLeft,
          {},
          tekst(&T::StatusTekstSiatka),
          {},
          [](const T& u) { return QColor(QRgb(u.Kolor)); }}},
        raport.ListaUmow);
    DrawGridUmowy->UstawWierszSumy(19);
    // The name's and the status's dashes at the left, as their texts are.
    const Qt::Alignment prawo = Qt::AlignRight;
    // There are seven alignments, one for each of the seven sum texts PokazWiersze sets.
    DrawGridUmowy->UstawWyrownaniaSumy({prawo, Qt::AlignLeft, prawo, prawo, prawo, prawo, Qt::AlignLeft});
    // The vector is sized 6 so that index 5 (PCC) exists. Its title is red like its cells; every
    // other title keeps the default colour.
    std::vector<QColor> kolory(kKolumnaPCC + 1);
    kolory[kKolumnaPCC] = kCzerwony;
    DrawGridUmowy->UstawKoloryTytulow(std::move(kolory));
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    DrawGridUmowy->horizontalHeader()->setFont(pogrubiona);

    SpeedButtonWydrukZaznaczonej = DodajPrzyciskOpcji("[F1] Wydruk zaznaczonej deklaracji");
    SpeedButtonWydrukZaznaczonej->setObjectName("SpeedButtonWydrukZaznaczonej");
    SpeedButtonWydrukWszystkich = DodajPrzyciskOpcji("[F9] Wydruk wszystkich deklaracji");
    SpeedButtonWydrukWszystkich->setObjectName("SpeedButtonWydrukWszystkich");
    // Both buttons start disabled, are row buttons, and are blocked while a comment is being
    // edited.
    for (QPushButton* p : {SpeedButtonWydrukZaznaczonej, SpeedButtonWydrukWszystkich}) {
        p->setEnabled(false);
        DodajPrzyciskWiersza(p);
        BlokujPrzyEdycji(p, true);
    }
    connect(SpeedButtonWydrukZaznaczonej, &QPushButton::clicked, this, [this] {
        const int w = WybranyRekord();
        // With no selected row, nothing is printed.
        if (w >= 0) {
            WydrukDeklaracjiPCC3(w);
        }
    });
    // -1 means every listed contract.
    connect(SpeedButtonWydrukWszystkich, &QPushButton::clicked, this, [this] { WydrukDeklaracjiPCC3(-1); });

    PanelIlosc->setText(QString::fromUtf8("Ilość umów: 0"));
    PokazWiersze();
}

// Stored without a check; the days take effect at the next load.
void TRaportPCCForm::UstawOkres(int od, int doDnia) {
    dataOD = od;
    dataDO = doDnia;
}

void TRaportPCCForm::UstawDrukarkePCC3(TDrukarkaPCC3 drukarka, std::function<bool()> test) {
    drukarkaPCC3 = std::move(drukarka);
    czySaDrukarki = std::move(test);
}

void TRaportPCCForm::WydrukDeklaracjiPCC3(int indeks) {
    // Guarded here too, not only at the buttons, because the method is public.
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna()) {
        return;
    }
    // The declarations read the rows' own values: the selected row alone,
    // or every row.
    std::vector<TUmowa> umowy;
    int wybrana = indeks;
    // An index in range gives one declaration, and the chosen position becomes 0 inside `umowy`.
    // For example, index 3 of 10 rows gives one contract with wybrana 0, while -1 gives all 10
    // with wybrana -1.
    if (indeks >= 0 && static_cast<std::size_t>(indeks) < raport.ListaUmow.size()) {
        umowy.push_back(UmowaDeklaracjiPCC3(raport.ListaUmow[static_cast<std::size_t>(indeks)]));
        wybrana = 0;
    } else {
        umowy.reserve(raport.ListaUmow.size());
        for (const TUmowaRaportuPCC& u : raport.ListaUmow) {
            umowy.push_back(UmowaDeklaracjiPCC3(u));
        }
    }
    kredana::WydrukDeklaracjiPCC3(kontekst, {this, PanelUmowy, DrawGridUmowy}, umowy, wybrana,
                                  DataWypelnienia, drukarkaPCC3, czySaDrukarki);
}

int TRaportPCCForm::IloscRekordow() const {
    return static_cast<int>(raport.ListaUmow.size());
}

std::int32_t TRaportPCCForm::IdRekordu(int wiersz) const {
    // The index is not checked, and the id returned is the contract's.
    return raport.ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
}

const TUmowa& TRaportPCCForm::UmowaWiersza(int wiersz) const {
    // The reader runs through UmowaCzytanaDlaWiersza, which keeps the last contract read;
    // ZapomnijUmoweWiersza in WczytajWiersze clears it so a reload never shows an older contract.
    return UmowaCzytanaDlaWiersza(wiersz, [&](TZapytanie& q) {
        return UmowaWierszaPCC(q, raport, static_cast<std::size_t>(wiersz), kontekst.Dyrektywy);
    });
}

int TRaportPCCForm::WczytajWiersze(std::string& komunikat) {
    const int wynik = WczytajRaportPCC(kontekst, dataOD, dataDO, raport, komunikat);
    // The print-out belongs to the previous rows, so it is dropped whether or not the load
    // succeeded.
    wydruk.clear();
    ZapomnijUmoweWiersza();
    return wynik;
}

void TRaportPCCForm::PokazWiersze() {
    const int n = IloscRekordow();
    // More rows than the visible ones means a scroll bar, hence the narrower widths.
    DrawGridUmowy->UstawSzerokosci(n > DrawGridUmowy->IloscWidocznychWierszy() ? kSzerokosciPrzewijane
                                                                               : kSzerokosci);
    for (TUmowaRaportuPCC& u : raport.ListaUmow) {
        // Unlike the name, the status text is replaced in place by its cut form.
        u.StatusTekstSiatka = DrawGridUmowy->DopasujPamietany(u.StatusTekstSiatka, kKolumnaStatusu);
    }
    TWierszSumy wiersz;
    // Only the purchase sum and the PCC sum have values; the other five are dashes.
    wiersz.Teksty = {"-",
                     "-",
                     "-",
                     QString::fromStdString(raport.SumaKwotaTekst),
                     QString::fromStdString(raport.SumaPCCTekst),
                     "-",
                     "-"};
    wiersz.Kolory.resize(wiersz.Teksty.size());
    if (raport.SumaPCC > 0) {
        // The sums row has seven texts, and the PCC sum is its fifth, index kKolumnaPCC - 1 = 4.
        // It turns red only when above zero.
        wiersz.Kolory[kKolumnaPCC - 1] = kCzerwony;
    }
    DrawGridUmowy->UstawSumy(std::move(wiersz));
    PanelIlosc->setText(QString::fromUtf8("Ilość umów: ") + QString::number(n));
}

void TRaportPCCForm::WydrukRaportu() {
    if (!CzyBazaDostepna()) {
        return;
    }
    // The print-out is built once per load; if it is still empty after that, nothing is printed.
    if (wydruk.empty()) {
        wydruk = WydrukRaportuPCC(raport);
    }
    if (wydruk.empty()) {
        return;
    }
    DrukujRaport(wydruk, ParametryWydrukuRaportu("Raport PCC", kCzcionkiRaportuZdarzen));
}

} // namespace kredana
