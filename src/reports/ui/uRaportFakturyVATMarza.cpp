/*
 * Shows the VAT-margin invoice report in a five-column grid with a sum row, and offers a print-out
 * of the report plus print, view and deletion of one invoice. WczytajRekordy clears the rows and
 * the report, checks the database and the cashier, loads the report and then builds one row per
 * invoice, each pointing into raport.Faktury. PokazRekordy then adjusts the grid, cuts each buyer
 * to its column and fills the totals. View and deletion go through WybranaFaktura, which gives an
 * invoice only when a row is selected, the database is available, the panel is enabled and the
 * grid has the focus. A view that reports a change, or a successful deletion, reloads through
 * Wczytaj.
 */
#include "reports/ui/uRaportFakturyVATMarza.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "invoices/UsuniecieFaktury.h"
#include "invoices/ui/WykonajFakture.h"
#include "platform/Komunikaty.h"
#include "printing/ui/WydrukFakturyVATMarza.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// These are indices into the column list below: 0 number, 1 date, 2 line count, 3 amount, 4 buyer.
constexpr int kKolumnaKwoty = 3;
constexpr int kKolumnaNabywcy = 4;

} // namespace

TRaportFakturyVATMarzaForm::TRaportFakturyVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportu(kontekst, kKlasaRaportuFakturyVATMarza, rodzic) {
    setObjectName(kKlasaRaportuFakturyVATMarza);
    setWindowTitle(QString::fromUtf8("Kredana - Raport Faktury VAT-Marża v") + kWersjaProgramu);
    setFixedSize(1009, 673);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* grupa = new QGroupBox(QString::fromUtf8("  Raport Faktury VAT-Marża  "), this);
    grupa->setGeometry(8, 4, 993, 612);
    // Until UstawOkres is called, the caption is built from -1, -1, the same values dataOD and
    // dataDO start with.
    labelRaportInfo = new QLabel(Q(TytulRaportuFakturyVATMarza(-1, -1)), grupa);
    labelRaportInfo->setGeometry(8, 22, 977, 26);
    labelRaportInfo->setAlignment(Qt::AlignCenter);
    QFont tytul("Tahoma");
    tytul.setPixelSize(21);
    tytul.setBold(true);
    labelRaportInfo->setFont(tytul);

    panelFaktury = new QWidget(grupa);
    panelFaktury->setGeometry(8, 60, 977, 522);
    siatka = new TSiatkaRaportu(panelFaktury, 19, 19);
    siatka->setGeometry(0, 0, 977, 522);
    QFont pogrubiona = siatka->font();
    pogrubiona.setBold(true);
    siatka->setFont(pogrubiona);
    siatka->UstawWierszSumy(19);
    // tekst turns a pointer to a string member of TFaktura into a getter that reads that member of
    // the row's invoice. The buyer column instead shows NabywcaSiatka, which PokazRekordy has
    // already cut to the column.
    const auto tekst = [](auto pole) {
        return [pole](const TWiersz& w) { return Q(w.Dane->Faktura.*pole); };
    };
    siatka->UstawKolumny<TWiersz>(
        {{"Numer faktury", 150, Qt::AlignRight, {}, tekst(&TFaktura::NumerTekst), {}, {}},
         {"Data wystawienia", 110, Qt::AlignHCenter, {}, tekst(&TFaktura::DataWystawieniaTekst), {}, {}},
         {QString::fromUtf8("Ilość pozycji"),
          100,
          Qt::AlignRight,
          {},
          tekst(&TFaktura::IloscPozycjiTekst),
          {},
          {}},
         {QString::fromUtf8("Kwota sprzedaży"),
          128,
          Qt::AlignRight,
          {},
          tekst(&TFaktura::KwotaSprzedazyTekst),
          {},
          {}},
         {"Nabywca", 483, Qt::AlignLeft, {}, [](const TWiersz& w) { return w.NabywcaSiatka; }, {}, {}}},
        wiersze);
    // Until a load, the totals show dashes. PokazRekordy puts the report's line count and amount
    // into the second and third of the four inner cells.
    siatka->UstawSumy({"-", {}, {"-", "-", "-", "-"}, {}});
    // The dashes of the day and the buyer at the left, the totals at the right.
    siatka->UstawWyrownaniaSumy({Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft});
    // The panel starts disabled, and while it stays so WybranaFaktura refuses every row.
    panelFaktury->setEnabled(false);

    const auto przycisk = [this](const char* napis, int x, int szerokosc) {
        auto* p = new QPushButton(QString::fromUtf8(napis), this);
        p->setGeometry(x, 628, szerokosc, 32);
        // The buttons never take the focus, so clicking one leaves the focus on the grid, which
        // WybranaFaktura requires.
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    auto* wydruk = przycisk("[F3]  Wydruk raportu", 8, 180);
    connect(wydruk, &QPushButton::clicked, this, [this] {
        // The print-out uses the report from the last load.
        DrukujRaport(WydrukRaportuFakturyVATMarza(raport),
                     ParametryWydrukuRaportu("Raport Faktury VAT-Marza", kCzcionkiRaportuZdarzen));
    });
    auto* wydrukFaktury = przycisk("[CTRL + F3]  Wydruk faktury", 196, 200);
    connect(wydrukFaktury, &QPushButton::clicked, this, [this] { WydrukFaktury(); });
    auto* pokaz = przycisk("[ENTER]  Pokaż fakturę", 404, 200);
    connect(pokaz, &QPushButton::clicked, this, [this] { PokazFakture(); });
    auto* usun = przycisk("[DEL]  Usunięcie faktury", 612, 200);
    connect(usun, &QPushButton::clicked, this, [this] { UsunFakture(); });
    auto* powrot = UtworzPrzyciskPowrotu(this, QString::fromUtf8("[ESC] Powrót"));
    powrot->setGeometry(851, 628, 150, 32);

    UstawSiatke(siatka, panelFaktury);
    UstawPrzyciskWiersza(pokaz);
    DodajPrzyciskWiersza(wydrukFaktury);
    DodajPrzyciskWiersza(usun);
    // All three row buttons start disabled.
    for (QPushButton* p : {pokaz, wydrukFaktury, usun}) {
        p->setEnabled(false);
    }
}

TRaportFakturyVATMarzaForm::~TRaportFakturyVATMarzaForm() = default;

// Only stores the days and retitles the window; the report itself is read at the next load.
void TRaportFakturyVATMarzaForm::UstawOkres(int od, int doDnia) {
    dataOD = od;
    dataDO = doDnia;
    labelRaportInfo->setText(Q(TytulRaportuFakturyVATMarza(od, doDnia)));
}

// The index must lie within wiersze, and the id comes from the invoice the row points to.
std::int32_t TRaportFakturyVATMarzaForm::IdRekordu(int wiersz) const {
    return wiersze[static_cast<std::size_t>(wiersz)].Dane->Faktura.ID_Faktury;
}

// Returns -2 when the database is unavailable and -1 when the cashier check fails with komunikat
// set; otherwise it returns the loader's result. Rows are built whatever that result is, from
// whatever the report holds.
int TRaportFakturyVATMarzaForm::WczytajRekordy(std::string& komunikat) {
    wiersze.clear();
    raport = TRaportFakturyVATMarza{};
    if (!CzyBazaDostepna()) {
        return -2;
    }
    if (!SprawdzKasjera(kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
        return -1;
    }
    const int wynik = WczytajRaportFakturyVATMarza(kontekst.Baza, kontekst.Konfiguracja,
                                                   kontekst.UstawieniaLokalne.ZalogowanyKasjer, dataOD,
                                                   dataDO, raport, komunikat);
    // The stored pointers point into raport.Faktury, not into wiersze, and stay valid until raport
    // is replaced at the next load.
    wiersze.reserve(raport.Faktury.size());
    for (const TFakturaRaportu& f : raport.Faktury) {
        wiersze.push_back({&f, {}});
    }
    return wynik;
}

void TRaportFakturyVATMarzaForm::PokazRekordy() {
    siatka->DopasujDoPrzewijania(kKolumnaKwoty, 128, 110, IloscRekordow());
    for (TWiersz& w : wiersze) {
        // Each buyer is cut to the buyer column here, and the result is kept in the row for the
        // grid to show.
        w.NabywcaSiatka = siatka->Dopasuj(w.Dane->Faktura.NabywcaTekst, kKolumnaNabywcy);
    }
    siatka->UstawSumy({"-", {}, {"-", Q(raport.IloscPozycjiTekst), Q(raport.KwotaSprzedazyTekst), "-"}, {}});
}

const TFaktura* TRaportFakturyVATMarzaForm::WybranaFaktura() const {
    const int wiersz = WybranyRekord();
    // The result is also null when nothing is selected, which is wiersz below 0.
    if (wiersz < 0 || !CzyBazaDostepna() || !panelFaktury->isEnabled() || !siatka->hasFocus()) {
        return nullptr;
    }
    return &wiersze[static_cast<std::size_t>(wiersz)].Dane->Faktura;
}

void TRaportFakturyVATMarzaForm::PokazFakture() {
    const TFaktura* f = WybranaFaktura();
    if (f == nullptr) {
        return;
    }
    // Viewing requires the invoice-issuing right, checked together with the administrator mode.
    if (!CzyDozwolone(prawa, kontekst.TrybAdministratora, TPrawoKasjera::WystawianieFaktur)) {
        platforma::PokazInformacje(this, Q(KomunikatOdmowy("Nie można pokazać faktury.",
                                                           kontekst.UstawieniaLokalne.ZalogowanyKasjer)));
        return;
    }
    // The id is copied first because the reload below replaces the report that f points into.
    const std::int32_t ID_Faktury = f->ID_Faktury;
    // A negative result ends the window through ZakonczPoBledzie with an empty message. A result
    // of 1 reloads and reselects this invoice at the same top row, and any other result changes
    // nothing.
    const int wynik = WykonajFaktureVATMarza(kontekst, this, 0, ID_Faktury);
    if (wynik < 0) {
        ZakonczPoBledzie({});
    } else if (wynik == 1) {
        UstawWyborDoPrzywrocenia(ID_Faktury, siatka->GornyWiersz());
        Wczytaj();
    }
}

// Unlike viewing and deletion, printing needs only a selected row and an available database, not
// the focus or the enabled panel.
void TRaportFakturyVATMarzaForm::WydrukFaktury() {
    const int wiersz = WybranyRekord();
    if (wiersz >= 0 && CzyBazaDostepna()) {
        WydrukFakturyVATMarza(kontekst, this,
                              wiersze[static_cast<std::size_t>(wiersz)].Dane->Faktura.ID_Faktury, 3);
    }
}

void TRaportFakturyVATMarzaForm::UsunFakture() {
    const TFaktura* f = WybranaFaktura();
    if (f == nullptr) {
        return;
    }
    // Deletion checks its right with CzyDozwoloneBezLogowania, not with the check used for
    // viewing.
    if (!CzyDozwoloneBezLogowania(prawa, kontekst.TrybAdministratora, TPrawoKasjera::UsuwanieFaktur)) {
        platforma::PokazInformacje(this, Q(KomunikatOdmowy("Nie można usunąć faktury.",
                                                           kontekst.UstawieniaLokalne.ZalogowanyKasjer)));
        return;
    }
    const std::int32_t ID_Faktury = f->ID_Faktury;
    std::string komunikat;
    // The deletion checks again inside its transaction; this check only
    // spares the cashier a question that could not be granted.
    int wynik = SprawdzOstatniaFakture(kontekst.Baza, ID_Faktury, komunikat);
    // The cashier is asked only when the pre-check returns 0, and declining returns without
    // deleting anything.
    if (wynik == 0) {
        const QString pytanie =
            QString::fromUtf8("Czy usunąć Fakturę VAT-Marża NR: ") + Q(f->NumerTekst) + " ?";
        if (platforma::ZadajPytanie(this, pytanie, platforma::Przyciski::TakNie, platforma::Odpowiedz::Tak) !=
            platforma::Odpowiedz::Tak) {
            return;
        }
        wynik = UsunOstatniaFakture(kontekst.Baza, ID_Faktury, komunikat);
    }
    // wynik holds the pre-check's result or the deletion's. kNieOstatniaFaktura warns with the
    // message, -1 ends the window with it, 0 reloads, and any other value does nothing.
    if (wynik == kNieOstatniaFaktura) {
        platforma::PokazOstrzezenie(this, Q(komunikat));
    } else if (wynik == -1) {
        ZakonczPoBledzie(komunikat);
    } else if (wynik == 0) {
        // The selection is remembered before the grid is reloaded.
        ZapamietajWybor(true);
        Wczytaj();
    }
}

} // namespace kredana
