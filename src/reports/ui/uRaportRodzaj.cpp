/*
 * Builds the report chooser: one radio button per entry of kRodzajeRaportow, a "from" and a "to"
 * date picker, four preset buttons and the execute button. Checking a kind runs
 * ZmienRodzajRaportu, which for remanent kinds disables the "from" day, the day count and the
 * presets, and relabels "to" as the single day. ZmianaDaty keeps the range ordered as the cashier
 * edits it. Execute checks the dates, then the right read in Wczytaj, and OtworzRaport builds the
 * matching window and shows it modally while the chooser waits. The gotowy flag keeps
 * ZmienRodzajRaportu from running during construction and from re-entering itself.
 */
#include "reports/ui/uRaportRodzaj.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/DatyQt.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/WyborDaty.h"
#include "platform/Zakonczenie.h"
#include "reports/RaportRemanent.h"
#include "reports/RodzajeRaportow.h"
#include "reports/ui/uRaportFakturyVATMarza.h"
#include "reports/ui/uRaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportKoszty.h"
#include "reports/ui/uRaportKosztyWielodniowy.h"
#include "reports/ui/uRaportKsiegowosc.h"
#include "reports/ui/uRaportOdkup.h"
#include "reports/ui/uRaportPCC.h"
#include "reports/ui/uRaportPrzychod.h"
#include "reports/ui/uRaportPrzychodWielodniowy.h"
#include "reports/ui/uRaportRemanent.h"
#include "reports/ui/uRaportSprzedazVATMarza.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uRaportZwroty.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace kredana {

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// Maps a chooser kind onto the event-report kind that the confiscation, transfer and loss window
// takes; every other kind gives Brak.
TRodzajRaportuZdarzen RodzajZdarzen(TRodzajRaportu rodzaj) {
    switch (rodzaj) {
    case TRodzajRaportu::Konfiskaty:
        return TRodzajRaportuZdarzen::Konfiskaty;
    case TRodzajRaportu::CofnieciaKonfiskat:
        return TRodzajRaportuZdarzen::CofnieciaKonfiskat;
    case TRodzajRaportu::PrzewlaszczeniaZamkniete:
        return TRodzajRaportuZdarzen::PrzewlaszczeniaZamkniete;
    case TRodzajRaportu::CofnieciaPrzewlaszczenZamknietych:
        return TRodzajRaportuZdarzen::CofnieciaPrzewlaszczenZamknietych;
    case TRodzajRaportu::Straty:
        return TRodzajRaportuZdarzen::Straty;
    case TRodzajRaportu::CofnieciaStrat:
        return TRodzajRaportuZdarzen::CofnieciaStrat;
    default:
        return TRodzajRaportuZdarzen::Brak;
    }
}

// Read in parallel with kUstawieniaDat: the i-th caption belongs to the i-th preset, and the
// button's object name takes i + 5.
constexpr std::array<const char*, 4> kPodpisyDat{
    "[F5] Ustaw daty: dzisiaj                            ",
    "[F6] Ustaw daty: poprzedni miesiąc           ",
    "[F7] Ustaw daty: od początku tego miesiąca",
    "[F8] Ustaw daty: od początku tego roku       ",
};
constexpr std::array<TUstawienieDat, 4> kUstawieniaDat{
    TUstawienieDat::Dzisiaj, TUstawienieDat::PoprzedniMiesiac, TUstawienieDat::OdPoczatkuMiesiaca,
    TUstawienieDat::OdPoczatkuRoku};

} // namespace

TRaportRodzajForm::TRaportRodzajForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : platforma::TForma(rodzic), kontekst(kontekst) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("RaportRodzajForm");
    setWindowTitle(QString("Kredana - Rodzaj raportu v") + kWersjaProgramu);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    QFont gruba = czcionka;
    gruba.setBold(true);
    QFont daty("Tahoma");
    daty.setPixelSize(16);
    daty.setBold(true);

    auto* grupa = new QGroupBox("  Rodzaj raportu  ", this);
    grupa->setFont(gruba);
    int gora = 22;
    // Rows stack 22 px apart from y = 22. The index in RadioButtony matches the index in
    // kRodzajeRaportow, and Rodzaj() depends on that.
    for (int i = 0; i < kIloscRodzajowRaportu; ++i) {
        const TOpisRodzajuRaportu& opis = kRodzajeRaportow[static_cast<std::size_t>(i)];
        auto* r = new QRadioButton(QString::fromUtf8(opis.Podpis), grupa);
        r->setObjectName(opis.NazwaObiektu);
        r->setFont(czcionka);
        r->setGeometry(14, gora, 300, 18);
        // Sends double clicks on each kind to eventFilter.
        r->installEventFilter(this);
        // toggled fires both for the button turning off and for the one turning on, so only the
        // "on" side reruns the layout.
        connect(r, &QRadioButton::toggled, this, [this](bool z) {
            if (z) {
                ZmienRodzajRaportu();
            }
        });
        RadioButtony[static_cast<std::size_t>(i)] = r;
        gora += 22;
    }

    const int x = 330;
    // Each picker starts on the clock's today. Only the user-change signal reaches ZmianaDaty, so
    // dates set in code do not trigger reordering.
    auto wybor = [&](const char* etykieta, const char* nazwa, int y, QLabel*& l) {
        l = new QLabel(etykieta, grupa);
        l->setFont(gruba);
        l->setGeometry(x, y + 6, 80, 16);
        auto* w = new platforma::TWyborDaty(grupa);
        w->setObjectName(nazwa);
        w->setFont(daty);
        w->setGeometry(x + 84, y, 150, 28);
        w->setDate(DataZDnia(kontekst.Zegar.Dzisiaj()));
        connect(w, &platforma::TWyborDaty::ZmienionoPrzezUzytkownika, this, [this, w] { ZmianaDaty(w); });
        return w;
    };
    DateTimePickerOd = wybor("Od dnia:", "DateTimePickerOd", 22, LabelOd);
    DateTimePickerDo = wybor("Do dnia:", "DateTimePickerDo", 58, LabelDo);
    LabelIloscDniTytul = new QLabel(QString::fromUtf8("Ilość dni:"), grupa);
    LabelIloscDniTytul->setFont(gruba);
    LabelIloscDniTytul->setGeometry(x, 100, 80, 16);
    LabelIloscDni = new QLabel(grupa);
    LabelIloscDni->setObjectName("LabelIloscDni");
    LabelIloscDni->setFont(gruba);
    LabelIloscDni->setGeometry(x + 84, 100, 150, 16);

    gora = 130;
    for (std::size_t i = 0; i < kPodpisyDat.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kPodpisyDat[i]), grupa);
        // i + 5 gives the names SpeedButtonDaty5 to SpeedButtonDaty8, matching the F5 to F8
        // captions.
        b->setObjectName(QString("SpeedButtonDaty%1").arg(i + 5));
        b->setGeometry(x, gora, 290, 26);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet("text-align: left; padding-left: 6px;");
        const TUstawienieDat u = kUstawieniaDat[i];
        connect(b, &QPushButton::clicked, this, [this, u] { UstawDatyPrzycisku(u); });
        SpeedButtonyDat[i] = b;
        gora += 30;
    }
    SpeedButtonWykonajRaport = new QPushButton(QString::fromUtf8("[ENTER]  Wykonaj i pokaż raport"), grupa);
    SpeedButtonWykonajRaport->setObjectName("SpeedButtonWykonajRaport");
    SpeedButtonWykonajRaport->setFont(gruba);
    SpeedButtonWykonajRaport->setFocusPolicy(Qt::NoFocus);
    // Kind row i sits at 22 + 22·i, so this top meets the second-to-last kind's row, and the
    // height of 44 spans the last two rows.
    SpeedButtonWykonajRaport->setGeometry(x, 22 + 22 * (kIloscRodzajowRaportu - 2), 290, 44);
    connect(SpeedButtonWykonajRaport, &QPushButton::clicked, this,
            &TRaportRodzajForm::SpeedButtonWykonajRaportClick);

    // The height covers the last kind's row (top 22 + 22·(n−1), 18 px tall) plus a margin, and the
    // window is fixed to the group's size.
    grupa->setGeometry(6, 2, x + 304, 22 + 22 * kIloscRodzajowRaportu + 10);
    setFixedSize(grupa->width() + 12, grupa->height() + 8);

    // OtworzKalendarz ignores a disabled picker, so F1 does nothing while a remanent kind is
    // chosen.
    DodajKlawisz("[F1]", [this] { OtworzKalendarz(DateTimePickerOd); });
    DodajKlawisz("[F2]", [this] { OtworzKalendarz(DateTimePickerDo); });
    DodajKlawisz("[ESC]", [this] { Zakoncz(0); });

    // This setChecked fires toggled while gotowy is still false, so nothing runs. The explicit
    // call after gotowy = true applies the first kind's layout.
    RadioButtony[0]->setChecked(true);
    PokazIloscDni();
    gotowy = true;
    ZmienRodzajRaportu();
}

TRaportRodzajForm::~TRaportRodzajForm() = default;

// Returns the kind of the first checked button. ZawarteUmowy is the fallback when none is checked.
TRodzajRaportu TRaportRodzajForm::Rodzaj() const {
    for (std::size_t i = 0; i < RadioButtony.size(); ++i) {
        if (RadioButtony[i]->isChecked()) {
            return kRodzajeRaportow[i].Rodzaj;
        }
    }
    return TRodzajRaportu::ZawarteUmowy;
}

// The rights are read once: a read that fails ends the program.
void TRaportRodzajForm::Wczytaj() {
    // With no database the rights are not read, and uprawnienia keeps its initial state.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    if (!SprawdzKasjera(kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, uprawnienia, komunikat)) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(this, Q(komunikat));
        }
        // Ends the program even when the failure came with no message to show.
        platforma::ZakonczProgram(1);
    }
}

// gotowy is lowered for the whole update, so any nested call returns at once. Only the checked
// kind is shown in bold.
void TRaportRodzajForm::ZmienRodzajRaportu() {
    if (!gotowy) {
        return;
    }
    gotowy = false;
    for (QRadioButton* r : RadioButtony) {
        QFont f = r->font();
        f.setBold(r->isChecked());
        r->setFont(f);
    }
    const bool remanent = CzyRemanent(Rodzaj());
    LabelOd->setEnabled(!remanent);
    DateTimePickerOd->setEnabled(!remanent);
    LabelDo->setText(remanent ? QString::fromUtf8("Na dzień:") : QString::fromUtf8("Do dnia:"));
    LabelIloscDniTytul->setEnabled(!remanent);
    LabelIloscDni->setEnabled(!remanent);
    LabelIloscDni->setVisible(!remanent);
    // A remanent kind lets "to" move freely, so it can end up before "from". For example, with a
    // range of the 10th to the 15th, choosing the 3rd as the remanent day and then switching back
    // sets "from" to the 3rd too.
    if (!remanent && DateTimePickerDo->date() < DateTimePickerOd->date()) {
        DateTimePickerOd->setDate(DateTimePickerDo->date());
    }
    for (QPushButton* b : SpeedButtonyDat) {
        b->setEnabled(!remanent);
    }
    PokazIloscDni();
    gotowy = true;
}

// The count comes from IloscDniRaportu over the two picked days. The label is blank for remanent
// kinds, which use a single day.
void TRaportRodzajForm::PokazIloscDni() {
    if (CzyRemanent(Rodzaj())) {
        LabelIloscDni->clear();
        return;
    }
    LabelIloscDni->setNum(
        IloscDniRaportu(DzienZDaty(DateTimePickerOd->date()), DzienZDaty(DateTimePickerDo->date())));
}

// A range stays in order: the day the cashier changed pulls the other along.
void TRaportRodzajForm::ZmianaDaty(platforma::TWyborDaty* zmieniony) {
    // A later "from" drags "to" forward. A changed "to" drags "from" back, but only when the kind
    // has a range.
    if (zmieniony == DateTimePickerOd) {
        if (DateTimePickerDo->date() < DateTimePickerOd->date()) {
            DateTimePickerDo->setDate(DateTimePickerOd->date());
        }
    } else if (CzyRemanent(Rodzaj())) {
        return;
    } else if (DateTimePickerDo->date() < DateTimePickerOd->date()) {
        DateTimePickerOd->setDate(DateTimePickerDo->date());
    }
    PokazIloscDni();
}

// Focus is set first, so the calendar opens on the picker that the key named.
void TRaportRodzajForm::OtworzKalendarz(platforma::TWyborDaty* wybor) {
    if (!wybor->isEnabled()) {
        return;
    }
    wybor->setFocus();
    wybor->OtworzKalendarz();
}

void TRaportRodzajForm::UstawDatyPrzycisku(TUstawienieDat ustawienie) {
    // Presets apply only to ranges. This check also covers direct calls, since the method is
    // public.
    if (CzyRemanent(Rodzaj())) {
        return;
    }
    const TOkresRaportu okres = UstawDaty(ustawienie, kontekst.Zegar.Dzisiaj());
    DateTimePickerOd->setDate(DataZDnia(okres.Od));
    DateTimePickerDo->setDate(DataZDnia(okres.Do));
    PokazIloscDni();
}

void TRaportRodzajForm::SpeedButtonWykonajRaportClick() {
    // Nothing runs while the database is down or while either calendar popup is still open.
    if (!kontekst.Baza.CzyBazaDostepna() || DateTimePickerOd->CzyKalendarzOtwarty() ||
        DateTimePickerDo->CzyKalendarzOtwarty()) {
        return;
    }
    const TRodzajRaportu rodzaj = Rodzaj();
    const int od = DzienZDaty(DateTimePickerOd->date());
    const int doDnia = DzienZDaty(DateTimePickerDo->date());
    // bezFokusu is read before the warning box, which can take focus away. A check marked
    // TylkoBezFokusu moves focus to its picker only when neither picker had focus beforehand.
    if (const auto blad = SprawdzDatyRaportu(rodzaj, od, doDnia, kontekst.Zegar.Dzisiaj())) {
        const bool bezFokusu = !DateTimePickerOd->hasFocus() && !DateTimePickerDo->hasFocus();
        platforma::PokazOstrzezenie(this, Q(blad->Komunikat));
        platforma::TWyborDaty* cel = blad->Pole == TPoleDatyRaportu::Od ? DateTimePickerOd : DateTimePickerDo;
        if (cel->isEnabled() && !cel->hasFocus() && (!blad->TylkoBezFokusu || bezFokusu)) {
            cel->setFocus();
        }
        return;
    }
    // The decision weighs the rights from Wczytaj, administrator mode and the logged-in cashier. A
    // refusal with no message returns silently.
    const TDecyzjaRaportu decyzja = SprawdzPrawoRaportu(rodzaj, uprawnienia, kontekst.TrybAdministratora,
                                                        kontekst.UstawieniaLokalne.ZalogowanyKasjer);
    if (!decyzja.Dozwolony) {
        if (!decyzja.Komunikat.empty()) {
            platforma::PokazInformacje(this, Q(decyzja.Komunikat));
        }
        return;
    }
    // OtwarcieRaportu turns the kind and the two days into the window to open and its period.
    OtworzRaport(OtwarcieRaportu(rodzaj, od, doDnia));
}

void TRaportRodzajForm::OtworzRaport(const TOtwarcieRaportu& o) {
    // raportOtwarty blocks a second window while one is already shown modally. The window lives in
    // okno and is destroyed when this method returns, after the modal loop ends.
    if (raportOtwarty) {
        return;
    }
    std::unique_ptr<platforma::TForma> okno;
    switch (o.Okno) {
    case TOknoRaportuRodzaj::Umowy: {
        auto r = std::make_unique<TRaportUmowyForm>(kontekst, this);
        r->UstawZawarteUmowy(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::PCC: {
        auto r = std::make_unique<TRaportPCCForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::SprzedazVATMarza: {
        auto r = std::make_unique<TRaportSprzedazVATMarzaForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::FakturyVATMarza: {
        auto r = std::make_unique<TRaportFakturyVATMarzaForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::Koszty: {
        auto r = std::make_unique<TRaportKosztyForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::KosztyWielodniowy: {
        auto r = std::make_unique<TRaportKosztyWielodniowyForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::Przychod: {
        auto r = std::make_unique<TRaportPrzychodForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::PrzychodWielodniowy: {
        auto r = std::make_unique<TRaportPrzychodWielodniowyForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::Ksiegowosc: {
        auto r = std::make_unique<TRaportKsiegowoscForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::Odkup: {
        auto r = std::make_unique<TRaportOdkupForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::Zwroty: {
        auto r = std::make_unique<TRaportZwrotyForm>(kontekst, this);
        r->UstawOkres(o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    // A remanent uses only the "to" day. RemanentMagazyn maps to Magazyn, and every other kind
    // reaching here maps to Ksiegowosc.
    case TOknoRaportuRodzaj::Remanent: {
        auto r = std::make_unique<TRaportRemanentForm>(kontekst, this);
        const auto kind = Rodzaj() == TRodzajRaportu::RemanentMagazyn ? TRodzajRemanentu::Magazyn
                                                                      : TRodzajRemanentu::Ksiegowosc;
        r->UstawRodzajRaportu(o.Okres.Do, static_cast<int>(kind));
        okno = std::move(r);
        break;
    }
    case TOknoRaportuRodzaj::KonfPrzewlStrata: {
        auto r = std::make_unique<TRaportKonfPrzewlStrataForm>(kontekst, this);
        r->UstawRodzajRaportu(RodzajZdarzen(Rodzaj()), o.Okres.Od, o.Okres.Do);
        okno = std::move(r);
        break;
    }
    // With no known window nothing opens, and raportOtwarty stays false.
    default:
        return;
    }
    raportOtwarty = true;
    platforma::PokazModalnie(okno.get());
    raportOtwarty = false;
}

// A double click on a report kind runs it at once.
bool TRaportRodzajForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
        auto* r = qobject_cast<QRadioButton*>(obiekt);
        // The kind is checked before running, so Rodzaj() sees the clicked one. The double click
        // is consumed even when the execute button is disabled.
        if (r != nullptr && r->isEnabled()) {
            r->setChecked(true);
            if (SpeedButtonWykonajRaport->isEnabled()) {
                SpeedButtonWykonajRaportClick();
            }
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
