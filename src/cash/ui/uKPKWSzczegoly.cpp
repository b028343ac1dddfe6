/*
 * Lists the slips of one kind behind one row of the totals window and lets the user edit, delete
 * or reprint them, or print a report. The opener sets Filtr, the period and Rodzaj, then calls
 * UstawOkres and shows the window modally. Wczytaj loads the slips, builds the text report and
 * shortens long texts for the grid. It then restores the selection from cel, zapasowy and gorny,
 * which Edycja and Usuniecie set just before they reload. Zmieniono is set by any change and makes
 * closing return 1.
 */
#include "cash/ui/uKPKWSzczegoly.h"
#include "platform/SkracanieTekstu.h"

#include "cash/RaportKPKW.h"
#include "cash/RaportKasowy.h"
#include "cash/SlipyKPKW.h"
#include "cash/ui/uEdycjaKPKW.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/Pomocnicze.h"
#include "platform/Drukarki.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/WydrukUmowyTresc.h"
#include "printing/ui/Drukuj.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// These widths size the grid columns and also set how far Wczytaj shortens comments and cashier
// names.
constexpr int kKolumnaKomentarz = 175;
constexpr int kKolumnaKasjer = 175;

// Cut from the end, one character at a time, until it fits its column.
std::string Przytnij(const QFontMetrics& miara, const std::string& tekst, int szerokosc) {
    // 8 pixels are kept free inside the column, so a 175-pixel column fits text up to 167 pixels
    // wide.
    return platforma::SkrocDoSzerokosci(Q(tekst), miara, szerokosc - 8).toStdString();
}

} // namespace

TKPKWSzczegolyForm::TKPKWSzczegolyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("KPKWSzczegolyForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(745, 625);
    // Until the opener sets a period, both ends are today.
    PierwszyDzien = OstatniDzien = kontekst.Zegar.Dzisiaj();
    QFont gruba = font();
    gruba.setBold(true);
    const QFont pole("Tahoma", 10);

    GroupBoxSzczegoly = new QGroupBox(this);
    GroupBoxSzczegoly->setObjectName("GroupBoxSzczegoly");
    GroupBoxSzczegoly->setFont(gruba);
    GroupBoxSzczegoly->setGeometry(8, 4, 729, 500);
    PanelSiatki = new QWidget(GroupBoxSzczegoly);
    PanelSiatki->setObjectName("PanelSiatki");
    PanelSiatki->setGeometry(12, 22, 710, 466);
    DrawGridKPKWSzczegoly = new platforma::TSiatka(PanelSiatki);
    DrawGridKPKWSzczegoly->setObjectName("DrawGridKPKWSzczegoly");
    DrawGridKPKWSzczegoly->setFont(pole);
    DrawGridKPKWSzczegoly->setGeometry(0, 0, 710, 466);
    DrawGridKPKWSzczegoly->installEventFilter(this);
    // Turns a pointer to a string field of TZdarzenieKPKW into a cell function that returns that
    // field of a row as a QString.
    const auto tekst = [](std::string TZdarzenieKPKW::*pole) {
        return [pole](const TZdarzenieKPKW& z) { return Q(z.*pole); };
    };
    // Wczytaj refreshes the grid's model after it replaces and shortens dane.Slipy.
    DrawGridKPKWSzczegoly->UstawKolumny<TZdarzenieKPKW>(
        {{"Lp", 54, Qt::AlignRight, {}, tekst(&TZdarzenieKPKW::Lp), {}, {}},
         {"Data", 98, Qt::AlignRight, {}, tekst(&TZdarzenieKPKW::DataCzasTekst), {}, {}},
         {"Numer", 96, Qt::AlignRight, {}, tekst(&TZdarzenieKPKW::NumerTekst), {}, {}},
         {"Komentarz", kKolumnaKomentarz, Qt::AlignLeft, {}, tekst(&TZdarzenieKPKW::Komentarz), {}, {}},
         {"Kasjer", kKolumnaKasjer, Qt::AlignLeft, {}, tekst(&TZdarzenieKPKW::Kasjer), {}, {}},
         {"Kwota", 108, Qt::AlignRight, {}, tekst(&TZdarzenieKPKW::WartoscTekst), {}, {}}},
        dane.Slipy);
    // A double click does the same as F4.
    connect(DrawGridKPKWSzczegoly, &QAbstractItemView::doubleClicked, this, [this] { Edycja(); });

    auto* grupaRazem = new QGroupBox("  Razem  ", this);
    grupaRazem->setFont(gruba);
    grupaRazem->setGeometry(8, 508, 729, 52);
    auto* etykieta = new QLabel("Razem:", grupaRazem);
    etykieta->setFont(pole);
    etykieta->setGeometry(12, 20, 100, 24);
    LabelRazem = new QLabel("0,00 zł", grupaRazem);
    LabelRazem->setObjectName("LabelRazem");
    LabelRazem->setFont(pole);
    LabelRazem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelRazem->setGeometry(400, 20, 317, 24);

    const auto przycisk = [this](const char* nazwa, const char* napis, int lewo, int szerokosc) {
        auto* p = new QPushButton(napis, this);
        p->setObjectName(nazwa);
        p->setGeometry(lewo, 570, szerokosc, 40);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    auto* raport = przycisk("SpeedButtonRaport", "[F3] Wydruk raportu", 8, 150);
    SpeedButtonPotwierdzenie = przycisk("SpeedButtonPotwierdzenie", "[CTRL + F3] Potwierdzenie", 162, 180);
    SpeedButtonEdycja = przycisk("SpeedButtonEdycja", "[F4] Edycja", 346, 126);
    SpeedButtonUsuniecie = przycisk("SpeedButtonUsuniecie", "[DEL] Usunięcie", 476, 130);
    auto* zamknij = przycisk("SpeedButtonZamknij", "[ESC] Zamknij", 610, 127);
    connect(raport, &QPushButton::clicked, this, [this] { WydrukRaportu(); });
    connect(SpeedButtonPotwierdzenie, &QPushButton::clicked, this, [this] { Potwierdzenie(); });
    connect(SpeedButtonEdycja, &QPushButton::clicked, this, [this] { Edycja(); });
    connect(SpeedButtonUsuniecie, &QPushButton::clicked, this, [this] { Usuniecie(); });
    // Closing returns 1 after any edit or deletion, so the opener knows to reload its totals.
    connect(zamknij, &QPushButton::clicked, this, [this] { Zakoncz(Zmieniono ? 1 : 0); });

    // By default a slip opens in a modal TEdycjaKPKWForm, and that form's Zmieniono becomes the
    // result.
    OtworzSlip = [&kontekst](QWidget* okno, TKPKW rodzaj, std::int32_t id, bool edycja) {
        TEdycjaKPKWForm forma(kontekst, okno);
        forma.UstawTryb(rodzaj, id, edycja);
        platforma::PokazModalnie(&forma);
        return forma.Zmieniono;
    };
    WydrukZdarzenia = [&kontekst](QWidget* okno, std::int32_t id) {
        // The kredana:: qualifier picks the free function; an unqualified name inside this lambda
        // would find the member std::function of the same name.
        kredana::WydrukZdarzenia(kontekst, okno, id, 1, true);
    };
    // The three row actions stay disabled until a load finds at least one slip.
    for (QPushButton* p : {SpeedButtonPotwierdzenie, SpeedButtonEdycja, SpeedButtonUsuniecie}) {
        p->setEnabled(false);
    }
}

void TKPKWSzczegolyForm::UstawOkres() {
    // Any kind other than KW gets the KP texts.
    const bool kp = Rodzaj != TKPKW::KW;
    setWindowTitle(QString("Kredana - ") +
                   (kp ? "Szczegóły wejścia do kasy - KP v" : "Szczegóły wyjścia z kasy - KW v") +
                   kWersjaProgramu);
    const QString nazwa = kp ? "  Szczegóły wejścia do kasy - KP w " : "  Szczegóły wyjścia z kasy - KW w ";
    // A one-day period shows a single date; a longer one shows the first and last day.
    if (PierwszyDzien == OstatniDzien) {
        GroupBoxSzczegoly->setTitle(nazwa + "dniu: " + Q(DataNaTekst(OstatniDzien)) + "  ");
    } else {
        GroupBoxSzczegoly->setTitle(nazwa + "dniach: " + Q(DataNaTekst(PierwszyDzien)) + "  -  " +
                                    Q(DataNaTekst(OstatniDzien)) + "  ");
    }
}

void TKPKWSzczegolyForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

// Collects admin mode, the logged-in cashier, today and that cashier's rights from SprawdzKasjera.
// If the check fails the program is ended and dobrze is false, so callers must return at once.
TKontekstUprawnienKPKW TKPKWSzczegolyForm::Uprawnienia(bool& dobrze) {
    TKontekstUprawnienKPKW k;
    k.TrybAdministratora = kontekst.TrybAdministratora;
    k.ZalogowanyKasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    k.Dzisiaj = kontekst.Zegar.Dzisiaj();
    std::string komunikat;
    dobrze = SprawdzKasjera(kontekst.Baza, k.ZalogowanyKasjer, k.Uprawnienia, komunikat);
    if (!dobrze) {
        Zakonczenie(komunikat);
    }
    return k;
}

void TKPKWSzczegolyForm::Wczytaj() {
    // Only a positive cashier id, kKasjerUsuniety or kKasjerSystem loads anything. With any other
    // Filtr, including the default 0, the list stays empty.
    if (!kontekst.Baza.CzyBazaDostepna() ||
        (Filtr <= 0 && Filtr != kKasjerUsuniety && Filtr != kKasjerSystem)) {
        return;
    }
    std::string komunikat;
    TSzczegolyKPKW nowe;
    const int wynik = WczytajSzczegolyKPKW(kontekst.Baza, PierwszyDzien, OstatniDzien, Rodzaj, Filtr,
                                           kontekst.UstawieniaLokalne.ZalogowanyKasjer, nowe, komunikat);
    if (wynik == -2) {
        return;
    }
    // Result 1 only warns and keeps the previous list; any other non-zero result ends the program.
    if (wynik == 1) {
        platforma::PokazOstrzezenie(this, Q(komunikat));
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    // dane is replaced only after a successful read, so a failed load leaves the old rows in
    // place.
    dane = std::move(nowe);
    bool zNIP = false;
    TDanePunktuWydruku punkt;
    // The report header needs the print-point data, whose content depends on the NIP setting.
    // Failing to read either ends the program.
    if (WczytajWydrukNIPu(kontekst.Baza, zNIP, komunikat) != 0 ||
        WczytajDanePunktuWydruku(kontekst.Baza, kontekst.Konfiguracja, zNIP, punkt, komunikat) != 0) {
        Zakonczenie(komunikat);
        return;
    }
    // The report is built before the texts are shortened, so it carries the full comments and
    // cashier names.
    Raport = RaportKPKW(dane, Rodzaj, PierwszyDzien, OstatniDzien, Filtr, punkt.LinieNaglowka);
    const QFontMetrics miara(DrawGridKPKWSzczegoly->font());
    for (TZdarzenieKPKW& z : dane.Slipy) {
        z.Komentarz = Przytnij(miara, z.Komentarz, kKolumnaKomentarz);
        z.Kasjer = Przytnij(miara, z.Kasjer, kKolumnaKasjer);
    }
    DrawGridKPKWSzczegoly->Model()->Odswiez();
    const int n = static_cast<int>(dane.Slipy.size());
    const bool sa = n > 0;
    // When there are more slips than visible rows, the last column narrows from 108 to 90 pixels.
    // The columns then total 688 pixels instead of 706 out of the panel's 710.
    const bool przewijanie = n > DrawGridKPKWSzczegoly->IloscWidocznychWierszy();
    DrawGridKPKWSzczegoly->UstawSzerokosci(
        {54, 98, 96, kKolumnaKomentarz, kKolumnaKasjer, przewijanie ? 90 : 108});
    if (sa) {
        // A linear search for a slip id that returns its row, or -1 when the id is absent.
        const auto indeks = [this](std::int32_t id) {
            for (std::size_t i = 0; i < dane.Slipy.size(); ++i) {
                if (dane.Slipy[i].ID_Zdarzenia == id) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        };
        // The selection falls back in order: the edited slip, then the remembered neighbour, then
        // the last row. For example, with 4 slips and neither id found, row 3 is selected.
        int wiersz = indeks(cel);
        const bool celZnaleziony = wiersz >= 0;
        if (!celZnaleziony) {
            wiersz = indeks(zapasowy);
        }
        DrawGridKPKWSzczegoly->WybierzWiersz(wiersz < 0 ? n - 1 : wiersz);
        // The old top row is restored only when the target itself was found and would still be
        // visible under that top row. Otherwise the grid keeps the position that WybierzWiersz
        // gave it.
        if (celZnaleziony && gorny >= 0 && wiersz >= gorny &&
            wiersz < gorny + DrawGridKPKWSzczegoly->IloscWidocznychWierszy()) {
            DrawGridKPKWSzczegoly->UstawGornyWiersz(gorny);
        }
    }
    PanelSiatki->setEnabled(sa);
    if (sa) {
        DrawGridKPKWSzczegoly->setFocus();
    }
    for (QPushButton* p : {SpeedButtonPotwierdzenie, SpeedButtonEdycja, SpeedButtonUsuniecie}) {
        p->setEnabled(sa);
    }
    LabelRazem->setText(Q(dane.SumaTekst));
    // These are reset after use, so a later load is not steered by an old edit or deletion.
    cel = zapasowy = 0;
    gorny = -1;
    DrawGridKPKWSzczegoly->viewport()->update();
}

// Returns nullptr when nothing is selected or the selected index lies outside dane.Slipy.
const TZdarzenieKPKW* TKPKWSzczegolyForm::Wybrany() const {
    const int w = DrawGridKPKWSzczegoly->WybranyWiersz();
    if (w < 0 || w >= static_cast<int>(dane.Slipy.size())) {
        return nullptr;
    }
    return &dane.Slipy[static_cast<std::size_t>(w)];
}

// The slip the next load selects when the one at wiersz is gone: the next
// one, or the previous one after the last.
void TKPKWSzczegolyForm::ZapamietajSasiada(int wiersz) {
    const int n = static_cast<int>(dane.Slipy.size());
    // The top row is remembered even when no neighbour is chosen.
    gorny = DrawGridKPKWSzczegoly->GornyWiersz();
    // A neighbour is remembered only with more than 2 slips. With n=5, row 4 gives row 3 and row 2
    // gives row 3. With 2 or fewer slips, zapasowy is left unchanged.
    if (n > 2) {
        const int sasiad = wiersz + 1 < n ? wiersz + 1 : wiersz - 1;
        zapasowy = dane.Slipy[static_cast<std::size_t>(sasiad)].ID_Zdarzenia;
    }
}

void TKPKWSzczegolyForm::Edycja() {
    const TZdarzenieKPKW* slip = Wybrany();
    // Checking the button's state keeps Enter and double-click from acting while the row actions
    // are disabled.
    if (!kontekst.Baza.CzyBazaDostepna() || slip == nullptr || !SpeedButtonEdycja->isEnabled() ||
        !OtworzSlip) {
        return;
    }
    bool dobrze = false;
    const TKontekstUprawnienKPKW k = Uprawnienia(dobrze);
    if (!dobrze) {
        return;
    }
    // The id and row are copied now because slip points into dane.Slipy, and the reload replaces
    // it.
    const std::int32_t id = slip->ID_Zdarzenia;
    const int wiersz = DrawGridKPKWSzczegoly->WybranyWiersz();
    const bool fokus = DrawGridKPKWSzczegoly->hasFocus();
    // The grid panel is disabled while the slip window is open. Focus returns to the grid only if
    // it had focus before.
    PanelSiatki->setEnabled(false);
    // Whether the slip opens for editing comes from WstepnaEdycjaKPKW, given the rights and the
    // slip's cashier.
    const bool zmiana = OtworzSlip(this, Rodzaj, id, WstepnaEdycjaKPKW(k, slip->ID_Kasjera));
    PanelSiatki->setEnabled(true);
    if (fokus) {
        DrawGridKPKWSzczegoly->setFocus();
    }
    // No reload happens while the program is ending. Otherwise the edited slip is reselected, with
    // its neighbour as the fallback.
    if (zmiana && !platforma::CzyProgramKonczy()) {
        cel = id;
        ZapamietajSasiada(wiersz);
        Zmieniono = true;
        Wczytaj();
    }
}

void TKPKWSzczegolyForm::Usuniecie() {
    const TZdarzenieKPKW* slip = Wybrany();
    if (!kontekst.Baza.CzyBazaDostepna() || slip == nullptr || !SpeedButtonUsuniecie->isEnabled()) {
        return;
    }
    bool dobrze = false;
    const TKontekstUprawnienKPKW k = Uprawnienia(dobrze);
    if (!dobrze) {
        return;
    }
    // A non-empty text from OdmowaUsunieciaKPKW means the deletion is refused; it is shown as
    // information only.
    const std::string odmowa = OdmowaUsunieciaKPKW(k, *slip, dane.OstatniSlip);
    if (!odmowa.empty()) {
        platforma::PokazInformacje(this, Q(odmowa));
        return;
    }
    // The question defaults to No, so only an explicit Yes deletes.
    if (platforma::ZadajPytanie(this, Q(PytanieUsunieciaKPKW(*slip, dane.OstatniSlip)),
                                platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return;
    }
    // The row is read before deletion, while it still matches dane.Slipy.
    const int wiersz = DrawGridKPKWSzczegoly->WybranyWiersz();
    std::string komunikat;
    const int wynik = UsunSlip(kontekst.Baza, slip->ID_Zdarzenia, komunikat);
    if (wynik == -2) {
        return;
    }
    // Result 1 warns and leaves the list as it was; any other non-zero result ends the program.
    if (wynik == 1) {
        platforma::PokazOstrzezenie(this, Q(komunikat));
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    ZapamietajSasiada(wiersz);
    // After a deletion the neighbour becomes the target. When none was remembered, the load falls
    // back to the last row.
    cel = zapasowy;
    Zmieniono = true;
    Wczytaj();
}

void TKPKWSzczegolyForm::WydrukRaportu() {
    const auto czySa = [] { return platforma::UrzadzeniaDruku().CzySaDrukarki(); };
    // Nothing prints before the first successful load, since Raport is empty until then, or when
    // the printer check fails.
    if (!kontekst.Baza.CzyBazaDostepna() || Raport.empty() ||
        !SprawdzDrukarke(this, kontekst.UstawieniaLokalne, czySa,
                         QString::fromStdString(kontekst.Konfiguracja.UrzadzenieLPT))) {
        return;
    }
    Drukuj(this, Raport, ParametryRaportuKPKW(Rodzaj), kontekst.UstawieniaLokalne,
           kontekst.Konfiguracja.UrzadzenieLPT);
}

void TKPKWSzczegolyForm::Potwierdzenie() {
    const TZdarzenieKPKW* slip = Wybrany();
    // Without a database, a selected slip or a bound printer, nothing happens.
    if (kontekst.Baza.CzyBazaDostepna() && slip != nullptr && WydrukZdarzenia) {
        WydrukZdarzenia(this, slip->ID_Zdarzenia);
    }
}

bool TKPKWSzczegolyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DrawGridKPKWSzczegoly && zdarzenie->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        const int klawisz = k->key();
        // In the grid, Enter or Return with no modifier opens the selected slip. Left, Right,
        // Ctrl+Up and Ctrl+Down are swallowed. All other key presses on the grid bypass TForma's
        // filter.
        if ((klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            Edycja();
            return true;
        }
        const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        return klawisz == Qt::Key_Left || klawisz == Qt::Key_Right ||
               (ctrl && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down));
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

// Fills in the filter, the period and the kind before UstawOkres, which reads them for the
// captions, and then shows the list modally.
bool OtworzSzczegolyKPKW(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t filtr, int od, int doDnia,
                         TKPKW rodzaj) {
    TKPKWSzczegolyForm forma(kontekst, okno);
    forma.Filtr = filtr;
    forma.PierwszyDzien = od;
    forma.OstatniDzien = doDnia;
    forma.Rodzaj = rodzaj;
    forma.UstawOkres();
    platforma::PokazModalnie(&forma);
    return forma.Zmieniono;
}

} // namespace kredana
