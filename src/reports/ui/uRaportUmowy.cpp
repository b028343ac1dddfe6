/*
 * Shows a list of contracts chosen by one of three setters (a period, one client, or a search
 * filter), with a totals grid under it, and loads the list in portions. WczytajWiersze reads the
 * first portion at once, or more when needed to reach the record to select again. If the reader
 * has more, WczytajWiersze keeps it in wczytywanie and starts a zero-delay single-shot timer. Each
 * timeout runs DalszaPorcja, which calls Wczytuj for portions until a time budget is spent,
 * appends rows through the grid's model and re-arms the timer. A non-null wczytywanie means
 * loading is under way; the print-out and CTRL+End finish it with Wczytuj(0), while a new load and
 * done drop it through ZatrzymajWczytywanie.
 */
#include "reports/ui/uRaportUmowy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "core/Wersja.h"
#include "platform/Zakonczenie.h"
#include "reports/RaportUmowWydruk.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uTytulRaportu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace kredana {

namespace {

// How long the window reads portions before it answers its events again
// (after the first portion that follows the load, which the window shows
// first).
constexpr qint64 kCzasKrokuMs = 10;

// Pixel widths of columns 0 to 7 when all rows fit; they add up to 712 and the scrolled set below
// adds up to 694, which leaves 18 pixels for the scroll bar.
constexpr int kSzerokosciKolumn[8] = {20, 80, 130, 80, 80, 75, 64, 183};
// Columns 1 to 7 when the list scrolls, leaving room for the scroll bar.
constexpr int kSzerokosciPrzewijanych[8] = {20, 78, 126, 78, 78, 73, 62, 179};

} // namespace

TRaportUmowyForm::TRaportUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportuZUmowa(kontekst, "TRaportUmowyForm", TUkladOknaZUmowa{}, rodzic) {
    // Only the prefix: DodajTytul appends the mode's words and the version once a setter runs.
    setWindowTitle("Kredana - ");
    UtworzKontrolki();
    UstawPrzywracanie(TPrzywracanieWyboru::PierwszyWierszPrzewiniety);
    zegarWczytywania = new QTimer(this);
    // Single-shot, so each portion turn schedules the next one itself; a turn that ends or fails
    // simply does not re-arm it.
    zegarWczytywania->setSingleShot(true);
    connect(zegarWczytywania, &QTimer::timeout, this, [this] { DalszaPorcja(); });
    // Scrolled to the end of what has come: the next portion at once.
    connect(DrawGridUmowy->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int wartosc) {
        // Acts only while loading; reaching the scroll bar's maximum means every row read so far
        // has been scrolled past.
        if (CzyWczytuje() && wartosc == DrawGridUmowy->verticalScrollBar()->maximum()) {
            zegarWczytywania->start(0);
        }
    });
}

TRaportUmowyForm::~TRaportUmowyForm() = default;

void TRaportUmowyForm::UtworzKontrolki() {
    const QFont czcionka = font();
    // The texts of the numbers and days are made for the rows shown.
    const auto data = [](int TUmowaListy::*pole) {
        // Builds a column text function that formats the day held in the given int member; one
        // helper serves both date columns.
        return [pole](const TUmowaListy& u) { return QString::fromStdString(DataNaTekst(u.*pole)); };
    };
    // Eight columns in the order and widths of kSzerokosciKolumn; the first fills a separate slot
    // with a warning mark when the row has Uwaga or Komentarz, and the last entry's final function
    // colours the status from the row's Kolor.
    UstawKolumnyListy<TUmowaListy>(
        {{"",
          kSzerokosciKolumn[0],
          Qt::AlignHCenter,
          {},
          {},
          [this](const TUmowaListy& u) { return Ostrzezenie(u.Uwaga || u.Komentarz); },
          {}},
         {"Nr umowy",
          kSzerokosciKolumn[1],
          Qt::AlignRight,
          {},
          [this](const TUmowaListy& u) { return QString::fromStdString(NumerRokTekst(u, raport.Dyrektywy)); },
          {},
          {}},
         {QString::fromUtf8("Nazwisko i imię"),
          kSzerokosciKolumn[2],
          Qt::AlignLeft,
          {},
          [this](const TUmowaListy& u) {
              // Fitted to column 2 each time the row is drawn; DopasujWiersze fits only the status
              // column in advance.
              return QString::fromStdString(DrawGridUmowy->DopasujPamietany(u.NazwiskoImie, 2));
          },
          {},
          {}},
         {"Data udziel.",
          kSzerokosciKolumn[3],
          Qt::AlignRight,
          {},
          data(&TUmowaListy::DataUdzielenia),
          {},
          {}},
         {"Data zwrotu",
          kSzerokosciKolumn[4],
          Qt::AlignRight,
          {},
          data(&TUmowaListy::DataZakonczenia),
          {},
          {}},
         {"Kw. umowy",
          kSzerokosciKolumn[5],
          Qt::AlignRight,
          {},
          [](const TUmowaListy& u) { return QString::fromStdString(FormatujKwote(u.Kwota)); },
          {},
          {}},
         {"Masa",
          kSzerokosciKolumn[6],
          Qt::AlignRight,
          {},
          [](const TUmowaListy& u) { return QString::fromStdString(MasaTekst(u)); },
          {},
          {}},
         {"Aktualny status",
          kSzerokosciKolumn[7],
          Qt::AlignLeft,
          {},
          [](const TUmowaListy& u) { return QString::fromStdString(u.StatusTekstSiatka); },
          {},
          [](const TUmowaListy& u) { return QColor::fromRgb(u.Kolor); }}},
        raport.ListaUmow);

    // The totals sit in their own 721 by 229 pixel panel below the contract list and are filled by
    // PokazSumy.
    auto* panelSuma = new QWidget(this);
    panelSuma->setObjectName("PanelSuma");
    panelSuma->setGeometry(8, 354, 721, 229);
    DrawGridSuma = new TSiatkaSumRodzajow(panelSuma);
    DrawGridSuma->setObjectName("DrawGridSuma");
    DrawGridSuma->setGeometry(0, 0, 721, 229);
    DrawGridSuma->setFont(czcionka);
    QFont tytulow = czcionka;
    tytulow.setBold(true);
    DrawGridSuma->horizontalHeader()->setFont(tytulow);
    // Six columns of 119 pixels each: a caption column, then count, amount, mass and the two
    // averages.
    DrawGridSuma->UstawKolumnySum({{"", 119, Qt::AlignLeft, {}},
                                   {QString::fromUtf8("Ilość umów"), 119, Qt::AlignRight, {}},
                                   {QString::fromUtf8("Kwota umów"), 119, Qt::AlignRight, {}},
                                   {"Masa", 119, Qt::AlignRight, {}},
                                   {QString::fromUtf8("Średnio za 1 gram"), 119, Qt::AlignRight, {}},
                                   {QString::fromUtf8("Średnio za 1 umowę"), 119, Qt::AlignRight, {}}});
    // It only displays, in its own colours: neither the focus nor the mouse
    // reach it.
    panelSuma->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Text shown before the first PokazSumy; while loading, PokazSumy leaves the number empty.
    PanelIlosc->setText(QString::fromUtf8("Ilość umów: 0"));
}

void TRaportUmowyForm::DodajTytul(const char* slowa) {
    // Appends to the current title, so a second setter call adds a second phrase after the first.
    setWindowTitle(windowTitle() + QString::fromUtf8(slowa) + kWersjaProgramu);
}

void TRaportUmowyForm::UstawZawarteUmowy(int dataOD, int dataDO) {
    parametry.Tryb = TTrybRaportuUmow::ZawarteUmowy;
    parametry.DataOD = dataOD;
    parametry.DataDO = dataDO;
    DodajTytul("Raport - Zawarte umowy v");
}

void TRaportUmowyForm::UstawUmowyKlienta(std::int32_t ID_Klienta, TZakresUmowKlienta zakres) {
    parametry.Tryb = TTrybRaportuUmow::UmowyKlienta;
    parametry.Zakres = zakres;
    // Zero or a negative id leaves the ID_Klienta already in parametry unchanged.
    if (ID_Klienta > 0) {
        parametry.ID_Klienta = ID_Klienta;
    }
    switch (zakres) {
    case TZakresUmowKlienta::Wszystkie:
        DodajTytul("Umowy klienta - Wszystkie v");
        break;
    case TZakresUmowKlienta::Otwarte:
        DodajTytul("Umowy klienta - Otwarte v");
        break;
    case TZakresUmowKlienta::Zamkniete:
        DodajTytul("Umowy klienta - Zamknięte v");
        break;
    // Brak adds no words, so the title stays at its prefix.
    case TZakresUmowKlienta::Brak:
        break;
    }
}

void TRaportUmowyForm::UstawSzukanieUmow(const TFiltr& filtr) {
    parametry.Tryb = TTrybRaportuUmow::SzukanieUmow;
    parametry.Filtr = filtr;
    DodajTytul("Szukanie umów v");
}

int TRaportUmowyForm::IloscRekordow() const {
    // Counts the rows read so far, which is fewer than the full result while loading continues.
    return static_cast<int>(raport.ListaUmow.size());
}

std::int32_t TRaportUmowyForm::IdRekordu(int wiersz) const {
    // wiersz is not range-checked and must be below IloscRekordow().
    return raport.ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
}

const TUmowa& TRaportUmowyForm::UmowaWiersza(int wiersz) const {
    // The list row holds only part of a contract; the full one is read through UmowaWierszaListy
    // inside the base class helper, using the report's hour flag and day.
    return UmowaCzytanaDlaWiersza(wiersz, [&](TZapytanie& q) {
        return UmowaWierszaListy(q, raport.ListaUmow[static_cast<std::size_t>(wiersz)], raport.PokazujGodzine,
                                 raport.Dzis, kontekst.Dyrektywy);
    });
}

int TRaportUmowyForm::WczytajWiersze(std::string& komunikat) {
    // A load given no contract to select again selects the opener's.
    if (!PrzejmijWyborZadany() && UmowaPoczatkowa > 0) {
        // The second value -1 is not positive, so jest below ignores it as a fallback.
        UstawWyborDoPrzywrocenia(UmowaPoczatkowa, -1);
    }
    // The previous loader is dropped before the new one is made, so no timer turn reads into the
    // old list; raport still holds the old rows until the reads below succeed.
    ZatrzymajWczytywanie();
    ZapomnijUmoweWiersza();
    auto nowe = std::make_unique<TWczytywanieRaportuUmow>(kontekst, parametry);
    // A screenful at least, so that the column widths chosen for the first
    // portion hold for the whole list.
    const std::size_t ilosc =
        std::max<std::size_t>(porcja, static_cast<std::size_t>(DrawGridUmowy->IloscWidocznychWierszy()) + 1);
    std::deque<TUmowaListy> lista;
    // Example for ilosc: porcja 500 with 30 visible rows reads 500, while after UstawPorcje(10) it
    // reads 31. A non-zero result returns here with raport untouched.
    int w = nowe->Dalej(ilosc, lista, komunikat);
    if (w != 0) {
        return w;
    }
    // The record to select again is read before the list is shown.
    const auto [id, zapasowy] = RekordyDoPrzywrocenia();
    // The structured bindings are copied into the captures; jest scans from index od only, so each
    // pass checks just the newly appended rows.
    const auto jest = [&, id = id, zapasowy = zapasowy](std::size_t od) {
        return std::any_of(
            lista.begin() + static_cast<std::ptrdiff_t>(od), lista.end(), [&](const TUmowaListy& u) {
                return (id > 0 && u.ID_Umowy == id) || (zapasowy > 0 && u.ID_Umowy == zapasowy);
            });
    };
    bool znaleziony = jest(0);
    std::vector<TUmowaListy> dalsze;
    // Keeps reading whole portions until the record to select again, or its fallback, is in the
    // list, so the restore after showing can find it; when neither id is positive, no extra
    // portion is read.
    while (!znaleziony && (id > 0 || zapasowy > 0) && !nowe->Koniec()) {
        w = nowe->Dalej(ilosc, dalsze, komunikat);
        if (w != 0) {
            return w;
        }
        const std::size_t od = lista.size();
        lista.insert(lista.end(), std::make_move_iterator(dalsze.begin()),
                     std::make_move_iterator(dalsze.end()));
        znaleziony = jest(od);
    }
    // Replaced only now, after every read has succeeded.
    raport = TRaportUmow{};
    raport.ListaUmow = std::move(lista);
    nowe->DaneWczytania(raport);
    // A result that fits in the portions already read is completed at once, and no timer is
    // started.
    if (nowe->Koniec()) {
        nowe->Zloz(raport);
    } else {
        wczytywanie = std::move(nowe);
        // Makes the first timer turn read a single portion, so the first screen is drawn promptly.
        pierwszyKrok = true;
        zegarWczytywania->start(0);
    }
    return 0;
}

void TRaportUmowyForm::DopasujWiersze(std::size_t od) {
    // Each distinct text measured once: a list of every contract repeats a
    // few statuses.
    for (std::size_t i = od; i < raport.ListaUmow.size(); ++i) {
        TUmowaListy& u = raport.ListaUmow[i];
        // The fitted text replaces the stored status, so each row is fitted once; Wczytuj passes
        // the index of the first new row.
        u.StatusTekstSiatka = DrawGridUmowy->DopasujPamietany(u.StatusTekstSiatka, 7);
    }
}

void TRaportUmowyForm::PokazSumy() {
    // While the list comes in, a partial figure would mislead: nothing.
    const bool wczytuje = CzyWczytuje();
    std::vector<std::vector<QString>> wiersze;
    std::vector<QString> razem;
    for (std::size_t i = 0; i < raport.SumyTekst.size(); ++i) {
        std::vector<QString> w;
        for (const std::string& t : raport.SumyTekst[i]) {
            w.push_back(wczytuje ? QStringLiteral("-") : QString::fromStdString(t));
        }
        (i + 1 < raport.SumyTekst.size() ? wiersze.emplace_back() : razem) = std::move(w);
    }
    DrawGridSuma->UstawWartosci(std::move(wiersze), std::move(razem));
    PanelIlosc->setText(QString::fromUtf8("Ilość umów: ") +
                        (wczytuje ? QString() : QString::number(IloscRekordow())));
}

void TRaportUmowyForm::PokazWiersze() {
    const int n = IloscRekordow();
    // Scroll widths are used while loading too, so the columns do not change width as more rows
    // arrive.
    const bool przewija = CzyWczytuje() || n > DrawGridUmowy->IloscWidocznychWierszy();
    const int* szerokosci = przewija ? kSzerokosciPrzewijanych : kSzerokosciKolumn;
    DrawGridUmowy->UstawSzerokosci(std::vector<int>(szerokosci, szerokosci + 8));
    // Every row is fitted here, since WczytajWiersze replaced the whole list.
    DopasujWiersze(0);
    PokazSumy();
}

bool TRaportUmowyForm::Wczytuj(std::size_t ilosc) {
    // The end was reached on an earlier call: Zloz is given the report, the loader is released and
    // the totals become visible.
    if (wczytywanie->Koniec()) {
        wczytywanie->Zloz(raport);
        wczytywanie.reset();
        PokazSumy();
        return true;
    }
    std::deque<TUmowaListy> dalsze;
    std::string komunikat;
    const int w = wczytywanie->Dalej(ilosc, dalsze, komunikat);
    if (w != 0) {
        ZatrzymajWczytywanie();
        // Every failure stops the load and returns false; only codes other than -2 go to
        // ZakonczPoBledzie with the message.
        if (w != -2) {
            ZakonczPoBledzie(komunikat);
        }
        return false;
    }
    const std::size_t od = raport.ListaUmow.size();
    // The rows are appended inside the callback handed to the model's Dopisz together with their
    // count, so the list changes only within that call.
    DrawGridUmowy->Model()->Dopisz(static_cast<int>(dalsze.size()), [&] {
        raport.ListaUmow.insert(raport.ListaUmow.end(), std::make_move_iterator(dalsze.begin()),
                                std::make_move_iterator(dalsze.end()));
    });
    DopasujWiersze(od);
    // With ilosc 0 the method keeps recursing with 0 until Koniec; a normal portion that hits the
    // end also recurses once, to run the end branch above.
    if (ilosc == 0 || wczytywanie->Koniec()) {
        return Wczytuj(0);
    }
    return true;
}

void TRaportUmowyForm::DalszaPorcja() {
    // A timer turn left over after the load stopped does nothing.
    if (!CzyWczytuje()) {
        return;
    }
    // A window over this one, or its write, keeps the connection: later.
    const QWidget* modalne = QApplication::activeModalWidget();
    if ((modalne != nullptr && modalne != this) || kontekst.Baza.Polaczenie.CzyTransakcja() ||
        platforma::CzyProgramKonczy()) {
        // Retries after 50 ms instead of reading while another modal window, a database
        // transaction or shutdown is in progress.
        zegarWczytywania->start(50);
        return;
    }
    // Portions one after another for a hundredth of a second: keys still
    // wait far less than a tenth, and the grid is not drawn again after
    // every portion. The turn right after the load reads one, so that the
    // first screen is drawn at once.
    const qint64 czasKroku = pierwszyKrok ? 0 : kCzasKrokuMs;
    pierwszyKrok = false;
    QElapsedTimer czas;
    czas.start();
    bool dalej = true;
    do {
        // Stops when Wczytuj fails or when the last call finished the load, which makes
        // CzyWczytuje false.
        dalej = Wczytuj(porcja) && CzyWczytuje();
    } while (dalej && czas.elapsed() < czasKroku);
    // The timer is re-armed only while portions remain.
    if (dalej) {
        zegarWczytywania->start(0);
    }
}

void TRaportUmowyForm::DokonczWczytywanie() {
    // Skipped during shutdown; Wczytuj(0) reads every remaining portion at once, holding the
    // window until the whole list is in.
    if (CzyWczytuje() && !platforma::CzyProgramKonczy()) {
        Wczytuj(0);
    }
}

void TRaportUmowyForm::ZatrzymajWczytywanie() {
    wczytywanie.reset();
    // zegarWczytywania starts null and is created in the constructor only after UtworzKontrolki.
    if (zegarWczytywania != nullptr) {
        zegarWczytywania->stop();
    }
}

void TRaportUmowyForm::done(int wynikOkna) {
    // Stops loading before the base closes the window, so no timer turn reads after closing.
    ZatrzymajWczytywanie();
    TOknoRaportuZUmowa::done(wynikOkna);
}

bool TRaportUmowyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // CTRL+End goes to the list's last row: the whole list first.
    if (obiekt == DrawGridUmowy && zdarzenie->type() == QEvent::KeyPress && CzyWczytuje()) {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        // The filter finishes the load but returns the base's result, so the key still reaches the
        // list and lands on the true last row.
        if (k->key() == Qt::Key_End && k->modifiers().testFlag(Qt::ControlModifier)) {
            DokonczWczytywanie();
        }
    }
    return TOknoRaportuZUmowa::eventFilter(obiekt, zdarzenie);
}

void TRaportUmowyForm::ZmianaUmowy(std::int32_t ID_Umowy, int kod) {
    // The code is only raised: with kodZmiany at 2, a kod of 1 leaves it at 2; changes to other
    // contracts, or any change while UmowaPoczatkowa is 0, are ignored.
    if (UmowaPoczatkowa > 0 && ID_Umowy == UmowaPoczatkowa && kodZmiany < kod) {
        kodZmiany = kod;
    }
}

void TRaportUmowyForm::WydrukRaportu() {
    // Reads every remaining row first, so the print-out and its totals cover the whole list.
    DokonczWczytywanie();
    if (!CzyBazaDostepna()) {
        return;
    }
    std::vector<std::string> wydruk = WydrukRaportuUmow(raport);
    // The printer is checked before the title is asked for.
    if (parametry.Tryb == TTrybRaportuUmow::Brak || !MoznaDrukowacRaport(wydruk)) {
        return;
    }
    // Period and client reports print at once under a fixed title; only the search result asks for
    // one.
    switch (parametry.Tryb) {
    case TTrybRaportuUmow::ZawarteUmowy:
        DrukujSprawdzony(wydruk, ParametryWydrukuRaportu("Raport Zawarte Umowy", kCzcionkiListyUmow));
        return;
    case TTrybRaportuUmow::UmowyKlienta:
        DrukujSprawdzony(wydruk, ParametryWydrukuRaportu("Raport Umowy Klienta", kCzcionkiListyUmow));
        return;
    case TTrybRaportuUmow::Brak:
        return;
    case TTrybRaportuUmow::SzukanieUmow:
        break;
    }
    bool zatwierdzono = false;
    // The title dialog starts with the last confirmed title; a confirmed title is trimmed and kept
    // for the next print and for TytulRaportu().
    OtworzPotomne<TTytulRaportuForm>(
        [&] {
            auto okno = std::make_unique<TTytulRaportuForm>(this);
            okno->TytulRaportu = tytulRaportu;
            return okno;
        },
        [&](TTytulRaportuForm& okno, int) {
            zatwierdzono = okno.Zatwierdzono;
            if (zatwierdzono) {
                tytulRaportu = std::string(Przytnij(okno.TytulRaportu));
            }
        });
    // A cancelled dialog or shutdown prints nothing and keeps the previous title.
    if (!zatwierdzono || platforma::CzyProgramKonczy()) {
        return;
    }
    std::string tytulWydruku = "Raport Wyszukiwanie Umow";
    if (tytulRaportu.empty()) {
        // The first print line is the report header, replaced here by one that carries the title
        // between bold markers, or by a bare header when the title is empty.
        wydruk.front() = ">>  RAPORT: <<";
    } else {
        wydruk.front() = ">>  RAPORT: [[B]]" + tytulRaportu + "[[B0]] <<";
        // The print-job title uses the title with Polish letters removed; an empty title keeps the
        // default.
        tytulWydruku = std::string(Przytnij("Raport " + UsunPolskieZnaki(tytulRaportu)));
    }
    DrukujSprawdzony(wydruk, ParametryWydrukuRaportu(TytulWydrukuZTekstu(tytulWydruku), kCzcionkiListyUmow));
}

} // namespace kredana
