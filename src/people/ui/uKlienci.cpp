/*
 * A client register window: a grid over the shared client list (dane.ListaKlientow) sits beside a
 * details panel that shows the selected client and also serves as the editor for a new or changed
 * client. Row changes and grid focus show the client through PokazKlienta; focusing a panel field
 * starts editing through RozpocznijEdycjeKlienta. Zapisz validates the fields, asks about missing
 * documents or checks for duplicates, stores the client, and then reloads through WczytajSiatke.
 * Each load reselects by WybranyKlient and GornyWiersz and then resets both. TrybNowegoKlienta,
 * TrybEdycjiKlienta and StanPanelu are shared by the handlers and by eventFilter, and every
 * database failure (-1) ends the program through Zakonczenie.
 */
#include "people/ui/uKlienci.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/Wersja.h"
#include "core/ZapiszBlad.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/Pomocnicze.h"
#include "people/HasloGlowne.h"
#include "people/Klienci.h"
#include "people/ui/KolumnyKlientow.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"

#include <QCheckBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

namespace kredana {

namespace {

// Both helpers treat the std::string as UTF-8, as fromStdString and toStdString do; every text
// crosses between the data layer and the widgets through them.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}

// Builds the string lists that WczytajSiatke gives to the completer models; reserving first avoids
// regrowing on long name lists.
QStringList Lista(const std::vector<std::string>& v) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(v.size()));
    for (const auto& s : v) {
        l << Q(s);
    }
    return l;
}

// Sets or clears bold on the widget's own font, so other font settings stay; the check boxes use
// this to show their state.
void Pogrub(QWidget* w, bool pogrubiony = true) {
    QFont f = w->font();
    f.setBold(pogrubiony);
    w->setFont(f);
}

// An edit of the details panel or of the search criteria: the window colour,
// grey (button face) while disabled.
void UstawKolorEdycji(QLineEdit* e) {
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
}

} // namespace

// The rights start at these values and are passed, with the logged-in cashier, to SprawdzKasjera
// on the first load; UstawBlokadeOprocentowania reads them afterwards.
TKlienciForm::TKlienciForm(TKontekstProgramu& k, QWidget* rodzic)
    : TForma(rodzic), kontekst(k), baza(k.Baza), dane(k.Dane) {
    OtwierajNaSrodkuOknaGlownego();
    prawa.KasjerAdministrator = false;
    prawa.HasloGlowneUstawione = false;
    prawa.LogowanieWlaczone = true;
    Utworz();
}

TKlienciForm::~TKlienciForm() = default;

// Builds every widget at fixed positions; it must run before any load because WczytajSiatke and
// the handlers use these pointers without null checks.
void TKlienciForm::Utworz() {
    setWindowTitle(QString("Kredana - Klienci v") + kWersjaProgramu);
    setFixedSize(1009, 673);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);

    PanelKlienci = new QWidget(this);
    PanelKlienci->setGeometry(8, 8, 680, 570);
    // The grid shows dane.ListaKlientow through the register's column set; its panel stays
    // disabled until a load finds at least one client.
    DrawGridKlienci = new platforma::TSiatka(PanelKlienci);
    DrawGridKlienci->setObjectName("DrawGridKlienci");
    DrawGridKlienci->setGeometry(0, 0, 680, 570);
    DrawGridKlienci->UstawKolumny(KolumnyRejestruKlientow(), dane.ListaKlientow);
    PanelKlienci->setEnabled(false);
    // Through the filter, grid focus-in returns to grid mode and the arrow and Enter keys map to
    // the option buttons (see eventFilter).
    DrawGridKlienci->installEventFilter(this);
    // A new current row shows its client; PokazKlienta refuses while a new or edited client is in
    // the panel, so moving the selection does not overwrite typed data.
    connect(DrawGridKlienci->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { PokazKlienta(i.row()); });
    // A double-click acts like Enter on the grid: any pending edit is saved first, then a contract
    // is started.
    connect(DrawGridKlienci, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            SpeedButtonNowaUmowaClick();
        }
    });

    GroupBoxSzczegoly = new QGroupBox("  Szczegóły  ", this);
    GroupBoxSzczegoly->setGeometry(696, 4, 305, 574);
    Pogrub(GroupBoxSzczegoly);
    // Hidden until a mode is entered; it then shows NOWY KLIENT in green or ZMIANA DANYCH KLIENTA
    // in red.
    LabelKlientInfo = new QLabel(GroupBoxSzczegoly);
    LabelKlientInfo->setGeometry(100, 18, 195, 16);
    LabelKlientInfo->setAlignment(Qt::AlignRight);
    LabelKlientInfo->hide();

    // y is the top of the next label; each field takes a 16-pixel label, a 22-pixel edit below it
    // and 40 pixels in all, e.g. the first label at 32, its edit at 48, the next label at 72.
    int y = 32;
    // Each field gets the form's event filter, so focus-in starts editing and keys pass through
    // KluczPola and ZnakPola; the context menu is turned off.
    auto pole = [&](const char* etykieta, const char* nazwa) {
        auto* l = new QLabel(QString::fromUtf8(etykieta), GroupBoxSzczegoly);
        l->setGeometry(10, y, 285, 16);
        auto* e = new TEditTekstuCP1250(GroupBoxSzczegoly);
        e->setObjectName(nazwa);
        e->setGeometry(10, y + 16, 285, 22);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
        UstawKolorEdycji(e);
        y += 40;
        return e;
    };
    ComboBoxKlientNazwisko = pole("Nazwisko:", "ComboBoxKlientNazwisko");
    ComboBoxKlientImie = pole("Imię:", "ComboBoxKlientImie");
    EditKlientUlica = pole("Ulica:", "EditKlientUlica");
    ComboBoxKlientMiasto = pole("Miasto:", "ComboBoxKlientMiasto");
    EditKlientNrDowodu = pole("Nr dowodu:", "EditKlientNrDowodu");
    EditKlientPESEL = pole("PESEL:", "EditKlientPESEL");
    EditKlientNIP = pole("NIP:", "EditKlientNIP");
    EditKlientInnyDokument = pole("Inny dokument:", "EditKlientInnyDokument");
    EditKlientTelefon = pole("Telefon:", "EditKlientTelefon");
    EditKlientUpowazniony = pole("Osoba upoważniona do odbioru zastawu:", "EditKlientUpowazniony");
    // The interest edit sits on its own panel, so enabling the panel locks or unlocks the field,
    // and OprocentowanieOdblokowane reads that state back. After ten fields y is 432.
    PanelOprocentowanieZa1Dzien = new QWidget(GroupBoxSzczegoly);
    PanelOprocentowanieZa1Dzien->setGeometry(10, y, 285, 38);
    {
        auto* l = new QLabel("Oprocentowanie za 1 dzień:", PanelOprocentowanieZa1Dzien);
        l->setGeometry(0, 0, 285, 16);
        EditKlientOprocentowanieZa1Dzien = new TEditOprocentowania(PanelOprocentowanieZa1Dzien);
        EditKlientOprocentowanieZa1Dzien->setObjectName("EditKlientOprocentowanieZa1Dzien");
        EditKlientOprocentowanieZa1Dzien->setGeometry(0, 16, 120, 22);
        EditKlientOprocentowanieZa1Dzien->setContextMenuPolicy(Qt::NoContextMenu);
        EditKlientOprocentowanieZa1Dzien->installEventFilter(this);
        UstawKolorEdycji(EditKlientOprocentowanieZa1Dzien);
    }
    PanelOprocentowanieZa1Dzien->setEnabled(false);
    // y becomes 472 for the comment check box, its edit at 490, and 516 for the second check box
    // after the 44-pixel step, above the buttons at 536.
    y += 40;
    CheckBoxKlientKomentarz = new QCheckBox("Komentarz:", GroupBoxSzczegoly);
    CheckBoxKlientKomentarz->setGeometry(10, y, 285, 18);
    CheckBoxKlientKomentarz->installEventFilter(this);
    Pogrub(CheckBoxKlientKomentarz, false);
    EditKlientKomentarzOpis = new TEditTekstuCP1250(GroupBoxSzczegoly);
    EditKlientKomentarzOpis->setObjectName("EditKlientKomentarzOpis");
    EditKlientKomentarzOpis->setGeometry(10, y + 18, 285, 22);
    EditKlientKomentarzOpis->setContextMenuPolicy(Qt::NoContextMenu);
    EditKlientKomentarzOpis->installEventFilter(this);
    UstawKolorEdycji(EditKlientKomentarzOpis);
    // The comment text stays disabled until the comment box is checked (UstawKomentarz).
    EditKlientKomentarzOpis->setEnabled(false);
    y += 44;
    CheckBoxKlientNieZawieracUmow = new QCheckBox("NIE ZAWIERAĆ UMÓW !!!", GroupBoxSzczegoly);
    CheckBoxKlientNieZawieracUmow->setGeometry(10, y, 285, 18);
    CheckBoxKlientNieZawieracUmow->installEventFilter(this);
    Pogrub(CheckBoxKlientNieZawieracUmow, false);
    connect(CheckBoxKlientKomentarz, &QCheckBox::toggled, this, &TKlienciForm::UstawKomentarz);
    // The field order for Up, Down and Enter in KluczPola; the check boxes are not in it, so arrow
    // keys on them are left to the base filter.
    kolejnosc = platforma::TKolejnoscPol(
        {ComboBoxKlientNazwisko, ComboBoxKlientImie, EditKlientUlica, ComboBoxKlientMiasto,
         EditKlientNrDowodu, EditKlientPESEL, EditKlientNIP, EditKlientInnyDokument, EditKlientTelefon,
         EditKlientUpowazniony, EditKlientOprocentowanieZa1Dzien, EditKlientKomentarzOpis},
        true);
    connect(CheckBoxKlientNieZawieracUmow, &QCheckBox::toggled, this, &TKlienciForm::UstawNieZawierac);

    SpeedButtonZapisz = new QPushButton("Zapisz", GroupBoxSzczegoly);
    SpeedButtonZapisz->setGeometry(10, 536, 138, 28);
    SpeedButtonAnuluj = new QPushButton("Anuluj", GroupBoxSzczegoly);
    SpeedButtonAnuluj->setGeometry(157, 536, 138, 28);
    connect(SpeedButtonZapisz, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, &TKlienciForm::SpeedButtonAnulujClick);

    // The option buttons take no focus, so a click leaves the keyboard focus in the grid or in the
    // panel field it was in.
    auto* opcje = new QGroupBox("  Opcje  ", this);
    opcje->setGeometry(8, 582, 993, 62);
    Pogrub(opcje);
    auto przycisk = [&](const char* podpis, int x, int szer) {
        auto* p = new QPushButton(QString::fromUtf8(podpis), opcje);
        p->setGeometry(x, 22, szer, 30);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonNowyKlient = przycisk("[F7] Nowy klient", 10, 150);
    SpeedButtonEdycjaKlienta = przycisk("Edycja klienta", 166, 150);
    SpeedButtonUsuniecieKlienta = przycisk("Usuń klienta", 322, 150);
    SpeedButtonZnajdzKlienta = przycisk("[F9] Znajdź klienta", 478, 160);
    SpeedButtonPokazUmowyKlienta = przycisk("Pokaż umowy klienta", 644, 170);
    SpeedButtonNowaUmowa = przycisk("NOWA UMOWA", 820, 163);
    Pogrub(SpeedButtonNowaUmowa);
    {
        QPalette p = SpeedButtonNowaUmowa->palette();
        p.setColor(QPalette::Active, QPalette::ButtonText, QColor(128, 0, 0));
        p.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(128, 0, 0));
        SpeedButtonNowaUmowa->setPalette(p);
    }
    // Everything but Nowy klient waits for a load that finds clients.
    for (auto* p : {SpeedButtonEdycjaKlienta, SpeedButtonUsuniecieKlienta, SpeedButtonZnajdzKlienta,
                    SpeedButtonPokazUmowyKlienta, SpeedButtonNowaUmowa}) {
        p->setEnabled(false);
    }
    connect(SpeedButtonNowyKlient, &QPushButton::clicked, this, &TKlienciForm::SpeedButtonNowyKlientClick);
    connect(SpeedButtonEdycjaKlienta, &QPushButton::clicked, this,
            &TKlienciForm::SpeedButtonEdycjaKlientaClick);
    connect(SpeedButtonUsuniecieKlienta, &QPushButton::clicked, this,
            &TKlienciForm::SpeedButtonUsuniecieKlientaClick);
    connect(SpeedButtonZnajdzKlienta, &QPushButton::clicked, this,
            &TKlienciForm::SpeedButtonZnajdzKlientaClick);
    connect(SpeedButtonPokazUmowyKlienta, &QPushButton::clicked, this,
            &TKlienciForm::SpeedButtonPokazUmowyKlientaClick);
    connect(SpeedButtonNowaUmowa, &QPushButton::clicked, this, &TKlienciForm::SpeedButtonNowaUmowaClick);

    StatusBarKlienci = new QLabel("Klienci: 0", this);
    StatusBarKlienci->setGeometry(0, 651, 1009, 22);
    StatusBarKlienci->setFrameShape(QFrame::StyledPanel);
    Pogrub(StatusBarKlienci);

    // Inline, case-insensitive completion from the surname, first name and city lists, which
    // WczytajSiatke refills; each model is owned by its edit.
    for (QLineEdit* e : {ComboBoxKlientNazwisko, ComboBoxKlientImie, ComboBoxKlientMiasto}) {
        auto* c = new QCompleter(new QStringListModel(e), e);
        c->setCaseSensitivity(Qt::CaseInsensitive);
        c->setCompletionMode(QCompleter::InlineCompletion);
        e->setCompleter(c);
    }
    // textEdited fires only on typing, not on setText, so only the user's input moves the grid to
    // where the new client would sort.
    connect(ComboBoxKlientNazwisko, &QLineEdit::textEdited, this, [this] { PolozenieNowegoKlienta(true); });
    connect(ComboBoxKlientImie, &QLineEdit::textEdited, this, [this] { PolozenieNowegoKlienta(false); });

    // ESC cancels a new or edited client first; only outside both modes does it close the form
    // with result 0.
    DodajKlawisz("[ESC]", [this] {
        if (TrybNowegoKlienta || TrybEdycjiKlienta) {
            SpeedButtonAnulujClick();
        } else {
            Zakoncz(0);
        }
    });
    // F2 saves only in state 1, the state whose labels show [F2].
    DodajKlawisz("[F2]", [this] {
        if (StanPanelu == 1) {
            Zapisz();
        }
    });
    // DEL deletes only in grid state 0 and while the delete button is enabled, which needs at
    // least one client.
    DodajKlawisz("[DEL]", [this] {
        if (StanPanelu == 0 && SpeedButtonUsuniecieKlienta->isEnabled()) {
            SpeedButtonUsuniecieKlientaClick();
        }
    });
    DodajKlawisz("[CTRL + ALT + H]", [this] { ActionCTRLALTHExecute(); });
}

// Shows the message when there is one and ends the program; callers return straight after it.
void TKlienciForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram();
}

// Returns -1 when no row is selected or the row lies outside the list, so callers that index
// ListaKlientow must check for a negative value first.
int TKlienciForm::Wybrany() const {
    const int w = DrawGridKlienci->WybranyWiersz();
    return w >= 0 && w < static_cast<int>(dane.ListaKlientow.size()) ? w : -1;
}

// The interest field counts as unlocked exactly when its panel is enabled.
bool TKlienciForm::OprocentowanieOdblokowane() const {
    return PanelOprocentowanieZa1Dzien->isEnabled();
}

// Fills the shortened copies the grid shows, cut to pixel widths in the grid's font: 127 for
// surname, street and city, 118 for the first name. ZapiszKlienta also calls it for the client it
// stores.
void TKlienciForm::UstawKopieSiatki(TKlient& k) const {
    const QFontMetrics fm(DrawGridKlienci->font());
    const auto zmierz = [&fm](std::string_view t) {
        return fm.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    };
    k.NazwiskoSiatka = UtnijDoSzerokosci(k.Nazwisko, 127, zmierz);
    k.UlicaSiatka = UtnijDoSzerokosci(k.Ulica, 127, zmierz);
    k.MiastoSiatka = UtnijDoSzerokosci(k.Miasto, 127, zmierz);
    k.ImieSiatka = UtnijDoSzerokosci(k.Imie, 118, zmierz);
}

// After the first load, pierwszaAktywacja is false, so the cashier check and the bulk grid copies
// run only once.
void TKlienciForm::Wczytaj() {
    WczytajSiatke();
    pierwszaAktywacja = false;
}

// Returns false only when the cashier check fails and the program ends; without a database only
// the count is reset.
bool TKlienciForm::WczytajSiatke() {
    if (!baza.CzyBazaDostepna()) {
        StatusBarKlienci->setText("Klienci: 0");
        return true;
    }
    if (pierwszaAktywacja) {
        std::string komunikat;
        if (!SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
            Zakonczenie(komunikat);
            return false;
        }
        // The bulk pass makes grid copies for the whole list once; later saves refresh single
        // clients through the callback.
        for (TKlient& k : dane.ListaKlientow) {
            UstawKopieSiatki(k);
        }
    }
    // The completion follows the name lists after every save and deletion.
    const std::pair<QLineEdit*, const std::vector<std::string>*> listy[] = {
        {ComboBoxKlientNazwisko, &dane.ListaNazwisk},
        {ComboBoxKlientImie, &dane.ListaImion},
        {ComboBoxKlientMiasto, &dane.ListaMiast}};
    for (const auto& [e, l] : listy) {
        static_cast<QStringListModel*>(e->completer()->model())->setStringList(Lista(*l));
    }
    // When every row fits, the columns take 139, 130, 139 and 139 pixels (547 in all); when they
    // do not, 135, 124, 135 and 135 (529), which is 18 pixels narrower.
    DrawGridKlienci->Model()->Odswiez();
    const int ilosc = static_cast<int>(dane.ListaKlientow.size());
    if (ilosc > 0) {
        const bool wszystkieWidoczne = ilosc <= DrawGridKlienci->IloscWidocznychWierszy();
        DrawGridKlienci->UstawSzerokosci(wszystkieWidoczne ? std::vector<int>{139, 130, 139, 139}
                                                           : std::vector<int>{135, 124, 135, 135});
        // Selects the row of WybranyKlient when found, otherwise row 0; e.g. after saving client
        // 57 at row 12, row 12 is selected.
        int wiersz = 0;
        if (WybranyKlient > 0) {
            for (int i = 0; i < ilosc; ++i) {
                if (dane.ListaKlientow[static_cast<std::size_t>(i)].ID_Klienta == WybranyKlient) {
                    wiersz = i;
                    break;
                }
            }
        }
        PanelKlienci->setEnabled(true);
        DrawGridKlienci->WybierzWiersz(wiersz);
        // The saved top row is restored only if the chosen row stays visible under it: with top
        // row 10 and 20 visible rows, row 25 restores it and row 35 does not.
        if (GornyWiersz >= 0 && wiersz >= GornyWiersz &&
            wiersz < GornyWiersz + DrawGridKlienci->IloscWidocznychWierszy()) {
            DrawGridKlienci->UstawGornyWiersz(GornyWiersz);
        }
        // When a new client is about to start, the grid does not take focus and no client is
        // shown, because SpeedButtonNowyKlientClick below clears the panel.
        if (!NowyKlientNaStart) {
            DrawGridKlienci->setFocus();
            PokazKlienta(wiersz);
        }
        for (auto* p : {SpeedButtonEdycjaKlienta, SpeedButtonUsuniecieKlienta, SpeedButtonZnajdzKlienta,
                        SpeedButtonNowaUmowa}) {
            p->setEnabled(true);
        }
        // Client contracts can be shown only from the main window and never in change-client mode.
        SpeedButtonPokazUmowyKlienta->setEnabled(!TrybZmianyKlienta && ZOknaGlownego);
    } else {
        // An empty list forces a new client at the end of this load.
        NowyKlientNaStart = true;
        PanelKlienci->setEnabled(false);
        DrawGridKlienci->UstawSzerokosci({139, 130, 139, 139});
        for (auto* p : {SpeedButtonEdycjaKlienta, SpeedButtonUsuniecieKlienta, SpeedButtonZnajdzKlienta,
                        SpeedButtonPokazUmowyKlienta, SpeedButtonNowaUmowa}) {
            p->setEnabled(false);
        }
    }
    // Every load relocks the interest field unless the rights allow it, and clears the one-shot
    // selection values.
    odblokowane = false;
    UstawBlokadeOprocentowania();
    WybranyKlient = 0;
    GornyWiersz = -1;
    DrawGridKlienci->viewport()->update();
    UstawPodpisy();
    // The flag is cleared before the click so the new client starts once per request, after the
    // buttons and labels are updated.
    if (NowyKlientNaStart) {
        NowyKlientNaStart = false;
        if (SpeedButtonNowyKlient->isEnabled()) {
            SpeedButtonNowyKlientClick();
        }
    }
    StatusBarKlienci->setText("Klienci: " + QString::number(ilosc));
    return true;
}

// The field is open when CTRL+ALT+H unlocked it since the last load, when PelneUprawnienia grants
// full rights in the current administrator mode, or when the cashier holds the
// ZmianaOprocentowania bit.
void TKlienciForm::UstawBlokadeOprocentowania() {
    const bool otwarte = odblokowane || PelneUprawnienia(prawa, kontekst.TrybAdministratora) ||
                         (prawa.PrawaKasjera & BitPrawa(TPrawoKasjera::ZmianaOprocentowania)) != 0;
    PanelOprocentowanieZa1Dzien->setEnabled(otwarte);
}

void TKlienciForm::UstawStanPanelu(int stan) {
    StanPanelu = stan;
    UstawPodpisy();
}

// State 1 labels the panel keys, [F2] and [ESC]; state 0 labels the grid keys. Any other state
// shows plain captions, and in change-client mode the last button reads Zmień klienta.
void TKlienciForm::UstawPodpisy() {
    const bool panel = StanPanelu == 1, siatka = StanPanelu == 0;
    SpeedButtonZapisz->setText(panel ? "[F2] Zapisz" : "Zapisz");
    SpeedButtonAnuluj->setText(panel ? "[ESC] Anuluj" : "Anuluj");
    SpeedButtonEdycjaKlienta->setText(siatka ? "[->] Edycja klienta" : "Edycja klienta");
    SpeedButtonUsuniecieKlienta->setText(siatka ? "[DEL] Usuń klienta" : "Usuń klienta");
    SpeedButtonPokazUmowyKlienta->setText(siatka ? "[<-] Pokaż umowy klienta" : "Pokaż umowy klienta");
    const QString nowa = TrybZmianyKlienta ? "Zmień klienta" : "NOWA UMOWA";
    SpeedButtonNowaUmowa->setText(siatka ? "[ENTER] " + nowa : nowa);
}

// Runs on focus-in of any panel field and after the new and edit buttons. State 0 becomes 1; state
// 3 becomes 2 and stops there. Outside both modes, focusing a field alone enters edit mode for a
// selected client with an ID of at least 1.
void TKlienciForm::RozpocznijEdycjeKlienta() {
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    if (StanPanelu == 0) {
        UstawStanPanelu(1);
    } else if (StanPanelu == 3) {
        UstawStanPanelu(2);
        return;
    }
    if (!TrybNowegoKlienta && !TrybEdycjiKlienta && Wybrany() >= 0 &&
        dane.ListaKlientow[static_cast<std::size_t>(Wybrany())].ID_Klienta >= 1) {
        TrybEdycjiKlienta = true;
        LabelKlientInfo->setText("ZMIANA DANYCH KLIENTA");
        LabelKlientInfo->setStyleSheet("color: red;");
        LabelKlientInfo->show();
    }
}

// Runs on grid focus-in and after cancel: state 1 returns to 0, both modes end and the selected
// client is shown again, dropping anything typed.
void TKlienciForm::WejscieDoSiatki() {
    if (StanPanelu == 1) {
        UstawStanPanelu(0);
    }
    TrybNowegoKlienta = TrybEdycjiKlienta = false;
    LabelKlientInfo->clear();
    LabelKlientInfo->setStyleSheet("color: black;");
    LabelKlientInfo->hide();
    PokazKlienta(Wybrany());
}

// Refuses in either mode and for rows outside the list, so typed data in the panel is never
// overwritten.
void TKlienciForm::PokazKlienta(int wiersz) {
    if (!baza.CzyBazaDostepna() || TrybNowegoKlienta || TrybEdycjiKlienta || wiersz < 0 ||
        wiersz >= static_cast<int>(dane.ListaKlientow.size())) {
        return;
    }
    const TKlient& k = dane.ListaKlientow[static_cast<std::size_t>(wiersz)];
    ComboBoxKlientNazwisko->setText(Q(k.Nazwisko));
    ComboBoxKlientImie->setText(Q(k.Imie));
    EditKlientUlica->setText(Q(k.Ulica));
    ComboBoxKlientMiasto->setText(Q(k.Miasto));
    EditKlientNrDowodu->setText(Q(k.NrDowodu));
    EditKlientPESEL->setText(Q(k.PESEL));
    EditKlientNIP->setText(Q(k.NIP));
    EditKlientInnyDokument->setText(Q(k.InnyDokument));
    EditKlientTelefon->setText(Q(k.Telefon));
    EditKlientUpowazniony->setText(Q(k.Upowazniony));
    EditKlientOprocentowanieZa1Dzien->setText(Q(k.OprocentowanieZa1DzienTekst));
    CheckBoxKlientKomentarz->setChecked(k.Komentarz);
    // Called directly because setChecked emits toggled only on a change; it runs before the
    // description is set because unchecking clears the description.
    UstawKomentarz(k.Komentarz);
    EditKlientKomentarzOpis->setText(k.Komentarz ? Q(std::string(Przytnij(k.KomentarzOpis))) : QString());
    CheckBoxKlientNieZawieracUmow->setChecked(k.NieZawieracUmow);
}

void TKlienciForm::UstawKomentarz(bool zaznaczony) {
    Pogrub(CheckBoxKlientKomentarz, zaznaczony);
    EditKlientKomentarzOpis->setEnabled(zaznaczony);
    if (!zaznaczony) {
        EditKlientKomentarzOpis->clear();
    } else if (CheckBoxKlientKomentarz->hasFocus()) {
        EditKlientKomentarzOpis->setFocus();
    }
}

void TKlienciForm::UstawNieZawierac(bool zaznaczony) {
    Pogrub(CheckBoxKlientNieZawieracUmow, zaznaczony);
    CheckBoxKlientNieZawieracUmow->setStyleSheet(zaznaczony ? "color: red;" : "color: black;");
}

// With zMiastem true the city is emptied; with false it gets dane.DomyslneMiasto. Both check boxes
// are cleared.
void TKlienciForm::WyczyscPanel(bool zMiastem) {
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{
             ComboBoxKlientNazwisko, ComboBoxKlientImie, EditKlientUlica, EditKlientNrDowodu, EditKlientPESEL,
             EditKlientNIP, EditKlientInnyDokument, EditKlientTelefon, EditKlientUpowazniony,
             EditKlientOprocentowanieZa1Dzien}) {
        e->clear();
    }
    ComboBoxKlientMiasto->setText(zMiastem ? QString() : Q(dane.DomyslneMiasto));
    CheckBoxKlientKomentarz->setChecked(false);
    UstawKomentarz(false);
    CheckBoxKlientNieZawieracUmow->setChecked(false);
}

// Refused while editing an existing client. State 0 plus focus on the surname lets the focus-in
// filter call RozpocznijEdycjeKlienta and move to state 1; when the surname already has focus, no
// focus-in arrives, so the call is made directly.
void TKlienciForm::SpeedButtonNowyKlientClick() {
    if (!baza.CzyBazaDostepna() || TrybEdycjiKlienta) {
        return;
    }
    TrybNowegoKlienta = true;
    LabelKlientInfo->setText("NOWY KLIENT");
    LabelKlientInfo->setStyleSheet("color: green;");
    LabelKlientInfo->show();
    WyczyscPanel(false);
    UstawStanPanelu(0);
    if (ComboBoxKlientNazwisko->hasFocus()) {
        RozpocznijEdycjeKlienta();
    } else {
        ComboBoxKlientNazwisko->setFocus();
    }
}

// The panel is refreshed before the mode is set, because PokazKlienta refuses once
// TrybEdycjiKlienta is true; the focus handling matches the new client case.
void TKlienciForm::SpeedButtonEdycjaKlientaClick() {
    if (!baza.CzyBazaDostepna() || TrybNowegoKlienta || TrybEdycjiKlienta || Wybrany() < 0) {
        return;
    }
    PokazKlienta(Wybrany());
    TrybEdycjiKlienta = true;
    LabelKlientInfo->setText("ZMIANA DANYCH KLIENTA");
    LabelKlientInfo->setStyleSheet("color: red;");
    LabelKlientInfo->show();
    UstawStanPanelu(0);
    if (ComboBoxKlientNazwisko->hasFocus()) {
        RozpocznijEdycjeKlienta();
    } else {
        ComboBoxKlientNazwisko->setFocus();
    }
}

// With clients, the grid takes focus and WejscieDoSiatki shows the selection again; the explicit
// call covers a grid that already had focus and gets no focus-in. With an empty list, state 2 is
// set and the panel is emptied, city included.
void TKlienciForm::SpeedButtonAnulujClick() {
    if (!baza.CzyBazaDostepna() || (!TrybNowegoKlienta && !TrybEdycjiKlienta)) {
        return;
    }
    TrybNowegoKlienta = TrybEdycjiKlienta = false;
    LabelKlientInfo->hide();
    if (!dane.ListaKlientow.empty()) {
        DrawGridKlienci->setFocus();
        WejscieDoSiatki();
    } else {
        UstawStanPanelu(2);
        WyczyscPanel(true);
        ComboBoxKlientNazwisko->setFocus();
    }
}

// Returns true when there is nothing to save, so SpeedButtonNowaUmowaClick goes on; it returns
// false on any refusal or failure. An edit needs a selected row with an ID of at least 1.
bool TKlienciForm::Zapisz() {
    if (!baza.CzyBazaDostepna() || (!TrybNowegoKlienta && !TrybEdycjiKlienta)) {
        return true;
    }
    const int pozycja = TrybEdycjiKlienta ? Wybrany() : -1;
    if (TrybEdycjiKlienta &&
        (pozycja < 0 || dane.ListaKlientow[static_cast<std::size_t>(pozycja)].ID_Klienta < 1)) {
        return false;
    }
    // The raw texts go to SprawdzDaneKlienta, which fills zapis when they pass, or names the first
    // bad field.
    TPanelKlienta p;
    p.Nazwisko = S(ComboBoxKlientNazwisko->text());
    p.Imie = S(ComboBoxKlientImie->text());
    p.Ulica = S(EditKlientUlica->text());
    p.Miasto = S(ComboBoxKlientMiasto->text());
    p.NrDowodu = S(EditKlientNrDowodu->text());
    p.PESEL = S(EditKlientPESEL->text());
    p.NIP = S(EditKlientNIP->text());
    p.InnyDokument = S(EditKlientInnyDokument->text());
    p.Telefon = S(EditKlientTelefon->text());
    p.Upowazniony = S(EditKlientUpowazniony->text());
    p.Oprocentowanie = S(EditKlientOprocentowanieZa1Dzien->text());
    p.OprocentowanieOtwarte = OprocentowanieOdblokowane();
    p.Komentarz = CheckBoxKlientKomentarz->isChecked();
    p.KomentarzOpis = S(EditKlientKomentarzOpis->text());
    p.NieZawieracUmow = CheckBoxKlientNieZawieracUmow->isChecked();
    TZapisKlienta zapis;
    const TSprawdzenieKlienta s = SprawdzDaneKlienta(p, TrybEdycjiKlienta, zapis);
    // Nazwisko, Imie, NrDowodu, PESEL and NIP map to their edits; any other field lands on the
    // interest edit. The field may be cleared, a warning shows, and focus moves to the field.
    if (s.Pole != TPoleKlienta::Brak) {
        QLineEdit* pole = s.Pole == TPoleKlienta::Nazwisko   ? ComboBoxKlientNazwisko
                          : s.Pole == TPoleKlienta::Imie     ? ComboBoxKlientImie
                          : s.Pole == TPoleKlienta::NrDowodu ? EditKlientNrDowodu
                          : s.Pole == TPoleKlienta::PESEL    ? EditKlientPESEL
                          : s.Pole == TPoleKlienta::NIP      ? EditKlientNIP
                                                             : EditKlientOprocentowanieZa1Dzien;
        if (s.WyczyscPole) {
            pole->clear();
        }
        platforma::PokazOstrzezenie(this, Q(s.Komunikat));
        if (!pole->hasFocus()) {
            pole->setFocus();
        }
        return false;
    }
    // The edited client's own ID is passed to the duplicate check; a new client passes 0.
    const std::int32_t ID_Edytowanego =
        TrybEdycjiKlienta ? dane.ListaKlientow[static_cast<std::size_t>(pozycja)].ID_Klienta : 0;
    std::string komunikat;
    // Only a client with documents goes through the duplicate check; one without documents needs
    // an explicit Yes.
    if (BrakDokumentow(zapis)) {
        // Enter answers No: a client without any document is saved only on purpose.
        if (platforma::ZadajPytanie(this, kPytanieBrakDokumentow, platforma::Przyciski::TakNie,
                                    platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
            // After No, focus stays in a document field when one has it; otherwise it goes to the
            // ID card number.
            QWidget* f = focusWidget();
            if (f != EditKlientNrDowodu && f != EditKlientPESEL && f != EditKlientNIP &&
                f != EditKlientInnyDokument) {
                EditKlientNrDowodu->setFocus();
            }
            return false;
        }
    } else {
        bool duplikat = false;
        // -1 ends the program; a duplicate only warns and keeps the panel in its mode.
        if (SprawdzDuplikatKlienta(baza, zapis, ID_Edytowanego, duplikat, komunikat) == -1) {
            Zakonczenie(komunikat);
            return false;
        }
        if (duplikat) {
            platforma::PokazOstrzezenie(this, kKomunikatDuplikatKlienta);
            return false;
        }
    }
    // A new client passes position 0 and gets its ID in id; the callback fills the grid copies of
    // the stored client.
    std::int32_t id = 0;
    const int wynik = ZapiszKlienta(
        baza, dane, zapis, TrybNowegoKlienta, pozycja < 0 ? 0 : static_cast<std::size_t>(pozycja), id,
        [this](TKlient& k) { UstawKopieSiatki(k); }, komunikat);
    if (wynik == -1) {
        Zakonczenie(komunikat);
        return false;
    }
    // Both modes end before the reload so that PokazKlienta shows the saved client, selected by
    // its ID, with no top row restored.
    TrybNowegoKlienta = TrybEdycjiKlienta = false;
    LabelKlientInfo->hide();
    WybranyKlient = id;
    GornyWiersz = -1;
    WczytajSiatke();
    return true;
}

// Needs a selected client with an ID of at least 1; the question's default is Yes.
void TKlienciForm::SpeedButtonUsuniecieKlientaClick() {
    const int w = Wybrany();
    if (!baza.CzyBazaDostepna() || w < 0 || dane.ListaKlientow[static_cast<std::size_t>(w)].ID_Klienta < 1) {
        return;
    }
    const TKlient& k = dane.ListaKlientow[static_cast<std::size_t>(w)];
    if (platforma::ZadajPytanie(this, Q("Czy usunąć klienta: " + k.Nazwisko + " " + k.Imie + " ?"),
                                platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Tak) != platforma::Odpowiedz::Tak) {
        // On No, the focused edit's cursor goes to its end without selecting.
        if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) {
            e->end(false);
        }
        return;
    }
    if (TrybNowegoKlienta || TrybEdycjiKlienta) {
        TrybNowegoKlienta = TrybEdycjiKlienta = false;
        LabelKlientInfo->hide();
    }
    // With more than two clients, the next selection is the following row, or the previous one
    // when the last row is deleted, and the top row is kept; e.g. deleting row 4 of 5 selects row
    // 3's client. With two or fewer, the reload selects row 0.
    const int ilosc = static_cast<int>(dane.ListaKlientow.size());
    std::int32_t nastepny = 0;
    int gorny = -1;
    if (ilosc > 2) {
        nastepny = dane.ListaKlientow[static_cast<std::size_t>(w + 1 < ilosc ? w + 1 : w - 1)].ID_Klienta;
        gorny = DrawGridKlienci->GornyWiersz();
    }
    std::string komunikat;
    if (UsunKlienta(baza, dane, static_cast<std::size_t>(w), komunikat) == -1) {
        Zakonczenie(komunikat);
        return;
    }
    WybranyKlient = nastepny;
    GornyWiersz = gorny;
    WczytajSiatke();
}

// Remembers the selected client and top row for a later load, then closes the form with result 0
// and SzukanieKlienta set.
void TKlienciForm::SpeedButtonZnajdzKlientaClick() {
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    WybranyKlient = 0;
    GornyWiersz = -1;
    const int w = Wybrany();
    if (w >= 0 && dane.ListaKlientow[static_cast<std::size_t>(w)].ID_Klienta > 0) {
        WybranyKlient = dane.ListaKlientow[static_cast<std::size_t>(w)].ID_Klienta;
        GornyWiersz = DrawGridKlienci->GornyWiersz();
    }
    SzukanieKlienta = true;
    Zakoncz(0);
}

// The enabled check also guards the Left key in the grid, which calls this directly.
void TKlienciForm::SpeedButtonPokazUmowyKlientaClick() {
    const int w = Wybrany();
    if (!SpeedButtonPokazUmowyKlienta->isEnabled() || !baza.CzyBazaDostepna() || w < 0) {
        return;
    }
    const std::int32_t id = dane.ListaKlientow[static_cast<std::size_t>(w)].ID_Klienta;
    if (id > 0) {
        kontekst.Nawigacja->OtworzUmowyKlienta(this, id, TZakresUmowKlienta::Wszystkie, 0);
    }
}

// A pending new or edited client must save first. In change-client mode the selected client is the
// choice and the form closes with 1. Otherwise SprawdzKlienta answers 1 to allow a contract, 2
// when contracts are refused for the client, and -1 on failure.
void TKlienciForm::SpeedButtonNowaUmowaClick() {
    if (!Zapisz()) {
        return;
    }
    const int w = Wybrany();
    if (!baza.CzyBazaDostepna() || w < 0 || dane.ListaKlientow[static_cast<std::size_t>(w)].ID_Klienta < 1) {
        return;
    }
    const std::int32_t id = dane.ListaKlientow[static_cast<std::size_t>(w)].ID_Klienta;
    if (TrybZmianyKlienta) {
        WybranoKlienta = true;
        WyborZakonczony = true;
        WybranyKlient = id;
        Zakoncz(1);
        return;
    }
    std::string komunikat;
    switch (SprawdzKlienta(baza, id, komunikat)) {
    case 1:
        // Outside the main window the form closes with 1, keeping the client and top row in
        // NowaUmowaKlienta, WybranyKlient and GornyWiersz.
        if (!ZOknaGlownego) {
            NowaUmowaKlienta = true;
            WybranyKlient = id;
            GornyWiersz = DrawGridKlienci->GornyWiersz();
            Zakoncz(1);
            return;
        } else {
            // While the contract window is open, both panels are disabled; if the program is
            // ending after it, nothing more is touched, and a saved contract closes this form with
            // 1.
            const bool siatkaMialaFokus = DrawGridKlienci->hasFocus();
            GroupBoxSzczegoly->setEnabled(false);
            PanelKlienci->setEnabled(false);
            const bool zapisana = kontekst.Nawigacja->OtworzNowaUmoweKlienta(this, id);
            if (platforma::CzyProgramKonczy()) {
                return;
            }
            PanelKlienci->setEnabled(true);
            GroupBoxSzczegoly->setEnabled(true);
            if (siatkaMialaFokus) {
                DrawGridKlienci->setFocus();
            }
            if (zapisana) {
                WyborZakonczony = true;
                Zakoncz(1);
            }
        }
        break;
    case 2:
        platforma::PokazOstrzezenie(this, kKomunikatNieZawieracUmow);
        break;
    case -1:
        Zakonczenie(komunikat);
        break;
    default:
        break;
    }
}

// Does nothing when the field is already open. Without a main password it unlocks at once;
// otherwise the password is asked through Nawigacja. A check that does not return 0 ends the
// program.
void TKlienciForm::ActionCTRLALTHExecute() {
    if (!baza.CzyBazaDostepna() || OprocentowanieOdblokowane()) {
        return;
    }
    bool ustawione = true;
    std::string komunikat;
    if (CzyUstawioneHasloGlowne(baza, ustawione, komunikat) != 0) {
        Zakonczenie(komunikat);
        return;
    }
    // The focus handlers move the cursor to 0 on focus-out and to the end on focus-in, so the
    // focused edit's position is saved here and put back after the message or the password
    // question.
    auto* e = qobject_cast<QLineEdit*>(focusWidget());
    const int kursor = e ? e->cursorPosition() : 0;
    bool odblokuj = false;
    if (!ustawione) {
        platforma::PokazInformacje(this, "Oprocentowanie za 1 dzień zostało odblokowane.");
        odblokuj = true;
    } else {
        const bool siatkaMialaFokus = DrawGridKlienci->hasFocus();
        PanelKlienci->setEnabled(false);
        odblokuj = kontekst.Nawigacja->ZapytajOHasloGlowne(this);
        if (platforma::CzyProgramKonczy()) {
            return;
        }
        // The grid panel comes back only when there are clients to show.
        PanelKlienci->setEnabled(!dane.ListaKlientow.empty());
        if (siatkaMialaFokus) {
            DrawGridKlienci->setFocus();
        }
    }
    if (e) {
        e->setCursorPosition(kursor);
    }
    if (odblokuj) {
        odblokowane = true;
        UstawBlokadeOprocentowania();
    }
}

// Only in new-client mode with a non-empty list. The first row whose Nazwisko00 equals the typed
// surname's sort key begins a run [od, koniec) of equal keys. Inside the run, a matching first
// name key is chosen, otherwise the run's first row; no surname match leaves the selection alone.
void TKlienciForm::PolozenieNowegoKlienta(bool zNazwiska) {
    if (!TrybNowegoKlienta || dane.ListaKlientow.empty()) {
        return;
    }
    const std::string nazwisko = S(ComboBoxKlientNazwisko->text());
    const std::string imie = S(ComboBoxKlientImie->text());
    if (nazwisko.empty() || (!zNazwiska && imie.empty())) {
        return;
    }
    const std::string klucz = KluczSortowania(nazwisko);
    const auto& l = dane.ListaKlientow;
    std::size_t od = 0;
    while (od < l.size() && l[od].Nazwisko00 != klucz) {
        ++od;
    }
    if (od == l.size()) {
        return;
    }
    std::size_t koniec = od;
    while (koniec < l.size() && l[koniec].Nazwisko00 == klucz) {
        ++koniec;
    }
    std::size_t wybrany = od;
    if (!imie.empty()) {
        const std::string kluczImienia = KluczSortowania(imie);
        for (std::size_t i = od; i < koniec; ++i) {
            if (l[i].Imie00 == kluczImienia) {
                wybrany = i;
                break;
            }
        }
    }
    // Typing the surname scrolls to the row just past the run, clamped to the last row; e.g. a run
    // over rows 40–42 scrolls to 43 and selects 40 or the name match.
    if (zNazwiska) {
        DrawGridKlienci->scrollTo(
            DrawGridKlienci->Model()->index(static_cast<int>(std::min(koniec, l.size() - 1)), 0));
    }
    DrawGridKlienci->WybierzWiersz(static_cast<int>(wybrany));
}

// Returns true to swallow the key. Text-less keys and Ctrl or Alt pass. Backspace passes; other
// non-printing characters are swallowed only when they are carriage return, newline or Escape.
bool TKlienciForm::ZnakPola(QWidget* pole, QKeyEvent* z) {
    const QString t = z->text();
    if (t.isEmpty() || z->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    const QChar c = t[0];
    if (c == '\b' || !c.isPrint()) {
        return c == '\r' || c == '\n' || c == QChar(27);
    }
    auto* e = static_cast<QLineEdit*>(pole);
    // In the ID card number, lowercase a–z is inserted as uppercase and the original key is
    // dropped; only space, digits and A–Z pass, and the test against 127 also drops non-ASCII
    // digits that isDigit accepts.
    if (pole == EditKlientNrDowodu) {
        if (c >= 'a' && c <= 'z') {
            e->insert(QString(c.toUpper()));
            return true;
        }
        return !(c == ' ' || c.isDigit() || (c >= 'A' && c <= 'Z')) || c.unicode() > 127;
    }
    // PESEL takes ASCII digits only, NIP digits and '-', and the phone number digits, space, '+'
    // and '-'.
    if (pole == EditKlientPESEL) {
        return !(c >= '0' && c <= '9');
    }
    if (pole == EditKlientNIP) {
        return !((c >= '0' && c <= '9') || c == '-');
    }
    if (pole == EditKlientTelefon) {
        return !((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-');
    }
    // The edits themselves keep numbers and texts to what they may hold.
    return false;
}

// Handles Up, Down and Enter in the fields of kolejnosc, moving in the direction gora gives. Enter
// in the field kolejnosc reports as last clicks Zapisz. The key counts as used even when there is
// no field to move to.
bool TKlienciForm::KluczPola(QWidget* pole, int klawisz) {
    const bool gora = klawisz == Qt::Key_Up;
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    const bool dol = klawisz == Qt::Key_Down;
    if ((!gora && !enter && !dol) || !kolejnosc.Zawiera(pole)) {
        return false;
    }
    if (enter && kolejnosc.CzyOstatnie(pole)) {
        SpeedButtonZapisz->click();
    } else if (QWidget* cel = kolejnosc.Nastepne(pole, gora)) {
        cel->setFocus();
    }
    return true;
}

// Grid events come first. Right (edit) and Left (contracts) act only without modifiers and with
// clients, and Enter starts a contract. All three are swallowed even when they do nothing, while
// Up and Down are swallowed only with Ctrl.
bool TKlienciForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DrawGridKlienci) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            WejscieDoSiatki();
        } else if (zdarzenie->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(zdarzenie);
            const bool dane = !this->dane.ListaKlientow.empty() && PanelKlienci->isEnabled();
            switch (k->key()) {
            case Qt::Key_Right:
                if (dane && k->modifiers() == Qt::NoModifier) {
                    SpeedButtonEdycjaKlientaClick();
                }
                return true;
            case Qt::Key_Left:
                if (dane && k->modifiers() == Qt::NoModifier) {
                    SpeedButtonPokazUmowyKlientaClick();
                }
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (dane) {
                    SpeedButtonNowaUmowaClick();
                }
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                return k->modifiers().testFlag(Qt::ControlModifier);
            default:
                break;
            }
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    // The rest comes from the panel fields and check boxes: focus-in starts editing, focus-out
    // tidies the text, and keys go through KluczPola and ZnakPola.
    auto* pole = qobject_cast<QWidget*>(obiekt);
    auto* e = qobject_cast<QLineEdit*>(obiekt);
    if (zdarzenie->type() == QEvent::FocusIn) {
        RozpocznijEdycjeKlienta();
        if (e == EditKlientOprocentowanieZa1Dzien) {
            EditKlientOprocentowanieZa1Dzien->PokazDoEdycji(true);
        }
        if (e) {
            // The zero timer moves the cursor to the end after the edit's own focus-in handling
            // has run.
            QTimer::singleShot(0, e, [e] { e->end(false); });
        }
    } else if (zdarzenie->type() == QEvent::FocusOut && e) {
        // On leaving, names and city get a capital first letter; the street is trimmed and
        // capitalised unless UlicaZPrzedrostkiem accepts it as it is; the interest edit shows its
        // unit again.
        if (e == ComboBoxKlientNazwisko || e == ComboBoxKlientImie || e == ComboBoxKlientMiasto) {
            e->setText(Q(DuzaPierwszaLitera(S(e->text()))));
        } else if (e == EditKlientUlica) {
            const std::string t(Przytnij(S(e->text())));
            if (!UlicaZPrzedrostkiem(t)) {
                e->setText(Q(DuzaPierwszaLitera(t)));
            }
        } else if (e == EditKlientOprocentowanieZa1Dzien) {
            EditKlientOprocentowanieZa1Dzien->PokazZJednostka();
        }
        // The cursor goes back to 0 so the start of a long text stays in view.
        e->setCursorPosition(0);
    } else if (zdarzenie->type() == QEvent::KeyPress && pole) {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        // Keys with Ctrl or Alt skip the field handling and go to the base filter.
        if (k->modifiers().testFlag(Qt::ControlModifier) || k->modifiers().testFlag(Qt::AltModifier)) {
            return TForma::eventFilter(obiekt, zdarzenie);
        }
        if (e && KluczPola(pole, k->key())) {
            return true;
        }
        // Enter on a check box is swallowed.
        if (!e && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            return true;
        }
        if (e && ZnakPola(pole, k)) {
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
