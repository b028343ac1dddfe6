/*
 * Drives the window for one VAT-margin invoice: a new one (ID_Faktury 0) built from the invoice
 * settings, or a saved one read from the database, in either case with the sale ID_Zdarzenia added
 * as a further line when it is set. Wczytaj clears the form and fills ListaPozycji and the seller
 * and buyer blocks, then Pokaz refreshes the title, colours, grid and the two shortcut flags.
 * Dalej edits the selected line, Zapis validates and saves and then calls Wczytaj again, and the
 * CTRL+D and DEL actions change the issue date or delete a saved line. A database failure always
 * goes through Zakonczenie, which ends the program, so steps after a modal window or a read check
 * CzyProgramKonczy before going on.
 */
#include "invoices/ui/uFakturaVATMarza.h"
#include "invoices/PozycjaFaktury.h"

#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ZdarzeniaUmowy.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "invoices/NumeracjaFaktur.h"
#include "invoices/StronyFaktury.h"
#include "invoices/ZapisFaktury.h"
#include "invoices/ui/uFakturaVATMarzaPozycja.h"
#include "invoices/ui/uFakturaVATMarzaSiatka.h"
#include "invoices/ui/uFakturaWybor.h"
#include "invoices/ui/uFirmy.h"
#include "platform/KlawiszeSiatki.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PrzyciskOkna.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"
#include "printing/WydrukFakturyVATMarza.h"
#include "printing/ui/WydrukFakturyVATMarza.h"
#include "sales/WidokSprzedazy.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kredana {

namespace {

// Green marks what is not yet in the database: the title of a new invoice and a buyer that has
// been changed.
const QColor kZielony(0, 128, 0);

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// A description line cut from its end until it fits the item column.
void Dopasuj(std::string& linia, const QFontMetrics& miara) {
    QString t = Q(linia);
    // Chops one character at a time from the end. An empty string also stops the loop, even when
    // no glyph would fit.
    while (!t.isEmpty() && miara.horizontalAdvance(t) > TSiatkaPozycjiFaktury::kSzerokoscOpisu) {
        t.chop(1);
    }
    linia = t.toStdString();
}

void UstawKolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor) {
    QPalette p = w->palette();
    p.setColor(rola, kolor);
    w->setPalette(p);
}

// Empty text gives no lines rather than one empty line, so a cleared buyer block compares equal to
// an empty vector in UstawNabywce.
std::vector<std::string> LinieBloku(const QPlainTextEdit* memo) {
    std::vector<std::string> linie;
    const QString tekst = memo->toPlainText();
    if (tekst.isEmpty()) {
        return linie;
    }
    for (const QString& l : tekst.split('\n')) {
        linie.push_back(l.toStdString());
    }
    return linie;
}

// Inverse of LinieBloku: each element becomes one '\n'-separated line of the block.
void UstawBlok(QPlainTextEdit* memo, const std::vector<std::string>& linie) {
    QStringList t;
    for (const std::string& l : linie) {
        t << Q(l);
    }
    memo->setPlainText(t.join('\n'));
}

} // namespace

// Only builds the widgets and connections; the invoice data arrive later through Wczytaj. The
// issue date starts as today from kontekst.Zegar and changes only through CTRL+D.
TFakturaVATMarzaForm::TFakturaVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : platforma::TForma(rodzic), kontekst(kontekst) {
    setObjectName("FakturaVATMarzaForm");
    setWindowTitle(QString("Kredana - Faktura VAT-Marża v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    DataWystawienia = kontekst.Zegar.Dzisiaj();
    QFont gruba = font();
    gruba.setBold(true);

    GroupBoxFaktura = new QGroupBox("  Faktura VAT-Marża  ", this);
    GroupBoxFaktura->setFont(gruba);
    LabelNrInfo = new QLabel(GroupBoxFaktura);
    LabelNrInfo->setObjectName("LabelNrInfo");
    LabelNrInfo->setAlignment(Qt::AlignCenter);
    QFont tytul = gruba;
    tytul.setPointSize(12);
    LabelNrInfo->setFont(tytul);

    // The seller and buyer blocks are read-only and take no focus, so keyboard navigation moves
    // only between the grid and the three edits.
    const auto blok = [this](const char* nazwa) {
        auto* m = new QPlainTextEdit(GroupBoxFaktura);
        m->setObjectName(nazwa);
        m->setReadOnly(true);
        m->setFocusPolicy(Qt::NoFocus);
        m->setFont(font());
        m->setFixedHeight(100);
        return m;
    };
    LabelSprzedawca = new QLabel("Sprzedawca:", GroupBoxFaktura);
    LabelNabywca = new QLabel("Nabywca:", GroupBoxFaktura);
    MemoSprzedawca = blok("MemoSprzedawca");
    MemoNabywca = blok("MemoNabywca");

    PanelPozycje = new QWidget(GroupBoxFaktura);
    PanelPozycje->setObjectName("PanelPozycje");
    // The grid is built over ListaPozycji; after the list changes, OdswiezPozycje asks its model
    // to refresh.
    DrawGridPozycje = new TSiatkaPozycjiFaktury(ListaPozycji, PanelPozycje);
    DrawGridPozycje->setObjectName("DrawGridPozycje");
    DrawGridPozycje->setFont(font());
    DrawGridPozycje->horizontalHeader()->setFont(gruba);
    // The fixed size adds two frame widths to each sum of constants: 793 plus two frames wide, and
    // 48 + 248 = 296 plus two frames high.
    DrawGridPozycje->setFixedSize(50 + 250 + 100 + 90 + 65 + 110 + 128 + 2 * DrawGridPozycje->frameWidth(),
                                  48 + 4 * 62 + 2 * DrawGridPozycje->frameWidth());
    // Routes the grid's focus and key events through eventFilter, where Enter opens the line
    // editor and focus decides whether DEL is allowed.
    DrawGridPozycje->installEventFilter(this);
    // A double-click on a valid cell does the same as Enter on the grid.
    connect(DrawGridPozycje, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            Dalej();
        }
    });
    auto* ukladPanelu = new QVBoxLayout(PanelPozycje);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->addWidget(DrawGridPozycje);

    RadioButtonGotowka = new QRadioButton("[F5]  Gotówka", GroupBoxFaktura);
    RadioButtonGotowka->setObjectName("RadioButtonGotowka");
    RadioButtonPrzelew = new QRadioButton("[F6]  Przelew", GroupBoxFaktura);
    RadioButtonPrzelew->setObjectName("RadioButtonPrzelew");
    for (QRadioButton* r : {RadioButtonGotowka, RadioButtonPrzelew}) {
        r->setFocusPolicy(Qt::NoFocus);
        r->setFont(font());
        // Either button toggling re-bolds both, so the bold one is always the checked one.
        connect(r, &QRadioButton::toggled, this, [this] { WyroznijZaznaczone(); });
    }
    const auto pole = [this](const char* nazwa) {
        auto* e = new QLineEdit(GroupBoxFaktura);
        e->setObjectName(nazwa);
        e->setFont(font());
        // Each edit is filtered for the focus colour, Up/Down/Enter navigation and, for the
        // payment term, date keys and character filtering.
        e->installEventFilter(this);
        return e;
    };
    EditTerminPlatnosci = pole("EditTerminPlatnosci");
    EditTerminPlatnosci->setMaxLength(10);
    EditTerminPlatnosci->setFixedWidth(90);
    EditNrKonta = pole("EditNrKonta");
    EditWystawil = pole("EditWystawil");

    auto* uklad = new QGridLayout(GroupBoxFaktura);
    uklad->addWidget(LabelNrInfo, 0, 0, 1, 2);
    uklad->addWidget(LabelSprzedawca, 1, 0);
    uklad->addWidget(LabelNabywca, 1, 1);
    uklad->addWidget(MemoSprzedawca, 2, 0);
    uklad->addWidget(MemoNabywca, 2, 1);
    uklad->addWidget(PanelPozycje, 3, 0, 1, 2);
    auto* platnosc = new QHBoxLayout;
    platnosc->addWidget(new QLabel("Sposób płatności:", GroupBoxFaktura));
    platnosc->addWidget(RadioButtonGotowka);
    platnosc->addWidget(RadioButtonPrzelew);
    platnosc->addSpacing(20);
    platnosc->addWidget(new QLabel("Termin płatności:", GroupBoxFaktura));
    platnosc->addWidget(EditTerminPlatnosci);
    platnosc->addStretch();
    uklad->addLayout(platnosc, 4, 0, 1, 2);
    auto* pola = new QGridLayout;
    pola->addWidget(new QLabel("Nr konta bankowego:", GroupBoxFaktura), 0, 0);
    pola->addWidget(EditNrKonta, 0, 1);
    pola->addWidget(new QLabel("Fakturę wystawił:", GroupBoxFaktura), 1, 0);
    pola->addWidget(EditWystawil, 1, 1);
    uklad->addLayout(pola, 5, 0, 1, 2);

    const auto przycisk = [this](const char* nazwa, const char* opis) {
        return platforma::PrzyciskOkna(this, nazwa, opis);
    };
    SpeedButtonZapisWydruk = przycisk("SpeedButtonZapisWydruk", "[F3]  Zapis + Wydruk");
    SpeedButtonZapis = przycisk("SpeedButtonZapis", "[F2]  Zapis");
    SpeedButtonKlient = przycisk("SpeedButtonKlient", "[INSERT]  Nabywca");
    SpeedButtonPowrot = przycisk("SpeedButtonPowrot", "[ESC] Powrót");
    connect(SpeedButtonZapisWydruk, &QPushButton::clicked, this, [this] { Zapis(true); });
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { Zapis(false); });
    connect(SpeedButtonKlient, &QPushButton::clicked, this, [this] { SpeedButtonKlientClick(); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    // The handlers check akcjaCTRLD and akcjaDELETE themselves, so these shortcuts do nothing
    // until Pokaz or the grid's focus sets the flags.
    DodajKlawisz("[CTRL + D]", [this] { ActionCTRLDExecute(); });
    DodajKlawisz("[DEL]", [this] { ActionDELETEExecute(); });

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {SpeedButtonZapisWydruk, SpeedButtonZapis, SpeedButtonKlient, SpeedButtonPowrot}) {
        przyciski->addWidget(p);
    }
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(GroupBoxFaktura);
    glowny->addLayout(przyciski);
    // The window takes exactly the size of its layout and cannot be resized.
    glowny->setSizeConstraint(QLayout::SetFixedSize);
}

// An empty message ends the program without showing a dialog.
void TFakturaVATMarzaForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram();
}

void TFakturaVATMarzaForm::Wczytaj() {
    // The flags are cleared before anything else, so both shortcuts stay inert during loading and
    // when loading stops early.
    akcjaCTRLD = false;
    akcjaDELETE = false;
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // The cashier's rights read here are kept in uprawnienia, which MoznaZmienicDate uses later.
    if (!SprawdzKasjera(kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, uprawnienia, komunikat)) {
        Zakonczenie(komunikat);
        return;
    }
    // Everything shown is cleared before either loader runs, so the reload after Zapis does not
    // keep old lines or blocks.
    MemoSprzedawca->clear();
    MemoNabywca->clear();
    ListaPozycji.clear();
    if (ID_Faktury == 0) {
        WczytajNowa();
    } else {
        WczytajZapisana();
    }
    // A loader may have ended the program through Zakonczenie, and Pokaz must not run then.
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    Pokaz();
}

void TFakturaVATMarzaForm::WczytajNowa() {
    std::string komunikat;
    TUstawieniaFaktur u;
    // Only the result 1 counts as read; any other result ends the program with the settings'
    // message.
    if (WczytajUstawieniaFaktur(kontekst.Baza, u, komunikat) != 1) {
        Zakonczenie(komunikat);
        return;
    }
    NumeracjaRodzaj = u.NumeracjaRodzaj;
    Symbol = u.Symbol;
    SymbolRodzaj = u.SymbolRodzaj;
    FakturaNumerVATMarza = u.FakturaNumerVATMarza;
    IloscFakturVATMarza = u.IloscFakturVATMarza;
    EditNrKonta->setText(Q(u.NumerKontaBankowego));
    EditWystawil->setText(Q(u.Wystawil));
    UstawBlok(MemoSprzedawca, LinieSprzedawcy(SprzedawcaZKonfiguracji(kontekst.Konfiguracja)));
    // The number shown is only a preview for DataWystawienia; ActionCTRLDExecute asks for it again
    // when the date changes. Only -1 is treated as a failure here.
    if (PodgladNumeruFaktury(kontekst.Baza, kTagWczytajNowaFakture, DataWystawienia, NumeracjaRodzaj,
                             FakturaNumerVATMarza, Numer, komunikat) == -1) {
        Zakonczenie(komunikat);
        return;
    }
    // The sale becomes the only line of a new invoice. When it cannot be read, the buyer and
    // payment defaults below are skipped.
    if (ID_Zdarzenia > 0 && !DodajSprzedaz()) {
        return;
    }
    Nabywca_ID_Firmy = 0;
    // A new invoice has no buyer yet. It is shown as changed, and Zapis refuses to save until one
    // is chosen.
    ZmianaNabywcy = true;
    RadioButtonGotowka->setChecked(true);
    // By default the payment term equals the issue date.
    EditTerminPlatnosci->setText(Q(DataNaTekst(DataWystawienia)));
}

void TFakturaVATMarzaForm::WczytajZapisana() {
    std::string komunikat;
    TFakturaVATMarza f;
    if (WczytajFakture(kontekst.Baza, ID_Faktury, f, komunikat) != 0) {
        // A failed read with no message returns quietly, leaving the form cleared.
        if (!komunikat.empty()) {
            Zakonczenie(komunikat);
        }
        return;
    }
    DataWystawienia = f.DataWystawienia;
    Numer = f.Numer;
    NumeracjaRodzaj = f.NumeracjaRodzaj;
    Symbol = f.Symbol;
    SymbolRodzaj = f.SymbolRodzaj;
    Nabywca_ID_Firmy = f.Nabywca_ID_Firmy;
    // The buyer stored with the invoice is shown in black until another company is chosen.
    ZmianaNabywcy = false;
    UstawBlok(MemoNabywca, f.NabywcaLinie());
    UstawBlok(MemoSprzedawca, f.SprzedawcaLinie());
    // Saved lines come first, so an appended sale is always the last element, which Zapis relies
    // on.
    ListaPozycji = std::move(f.Pozycje);
    if (ID_Zdarzenia > 0 && !DodajSprzedaz()) {
        return;
    }
    // Exclusivity is switched off while setting the buttons because Qt ignores unchecking a
    // checked auto-exclusive button. With it off, both end up unchecked when the saved way of
    // payment is neither, and Zapis then warns.
    RadioButtonGotowka->setAutoExclusive(false);
    RadioButtonPrzelew->setAutoExclusive(false);
    RadioButtonGotowka->setChecked(f.SposobPlatnosci == TSposobPlatnosci::Gotowka);
    RadioButtonPrzelew->setChecked(f.SposobPlatnosci == TSposobPlatnosci::Przelew);
    RadioButtonGotowka->setAutoExclusive(true);
    RadioButtonPrzelew->setAutoExclusive(true);
    EditTerminPlatnosci->setText(Q(DataNaTekst(f.TerminPlatnosci)));
    EditNrKonta->setText(Q(f.KontoBankowe));
    EditWystawil->setText(Q(f.Wystawil));
}

// Returns false when the sale cannot be read. A non-empty message also ends the program.
bool TFakturaVATMarzaForm::DodajSprzedaz() {
    std::string komunikat;
    TSprzedazDoFaktury s;
    if (WczytajSprzedazDoFaktury(kontekst.Baza, ID_Zdarzenia, s, komunikat) != 0) {
        if (!komunikat.empty()) {
            Zakonczenie(komunikat);
        }
        return false;
    }
    ListaPozycji.push_back(PozycjaZeSprzedazy(s));
    return true;
}

void TFakturaVATMarzaForm::Pokaz() {
    // Zapis locks the window before saving, and the reload after a successful save unlocks it
    // here.
    if (CzyZablokowane()) {
        ZablokujOkno(false);
    }
    UstawTytul();
    const QColor kolorNabywcy = ZmianaNabywcy ? kZielony : QColor(Qt::black);
    UstawKolor(LabelNabywca, QPalette::WindowText, kolorNabywcy);
    UstawKolor(MemoNabywca, QPalette::Text, kolorNabywcy);
    OdswiezPozycje();
    WyroznijZaznaczone();
    // With no lines the panel is disabled, which also makes Dalej refuse.
    PanelPozycje->setEnabled(!ListaPozycji.empty());
    if (!ListaPozycji.empty()) {
        // Selects the remembered line, or the first unsaved one, and focuses the grid before the
        // flags below are computed. MoznaUsunac needs that focus.
        WybierzPozycje(ID_Pozycji_Faktury);
        DrawGridPozycje->setFocus();
    }
    akcjaCTRLD = MoznaZmienicDate();
    UstawUsuwanie();
}

void TFakturaVATMarzaForm::UstawTytul() {
    LabelNrInfo->setText("FAKTURA VAT-MARŻA NR: " +
                         Q(NumerFakturyTekst(Numer, NumeracjaRodzaj, DataWystawienia, Symbol, SymbolRodzaj)) +
                         "  Z DNIA: " + Q(DataNaTekst(DataWystawienia)));
    UstawKolor(LabelNrInfo, QPalette::WindowText, ID_Faktury == 0 ? kZielony : QColor(Qt::black));
}

void TFakturaVATMarzaForm::OdswiezPozycje() {
    // Lines are renumbered from 1 and their description lines cut to the item column on every
    // refresh, so deleting a line renumbers the rest.
    const QFontMetrics miara(DrawGridPozycje->font());
    for (std::size_t i = 0; i < ListaPozycji.size(); ++i) {
        TPozycjaFaktury& p = ListaPozycji[i];
        UzupelnijTekstyPozycji(p, static_cast<int>(i) + 1);
        for (std::string* l : {&p.OpisLinia1, &p.OpisLinia2, &p.OpisLinia3, &p.OpisLinia4}) {
            Dopasuj(*l, miara);
        }
    }
    KwotaSprzedazyTekst = Q(FormatujKwote(SumaPozycji(ListaPozycji)));
    DrawGridPozycje->UstawSume(KwotaSprzedazyTekst);
    DrawGridPozycje->Model()->Odswiez();
    DrawGridPozycje->DopasujOstatniaKolumne();
}

// A key of 0 or less never matches. The fallback is the first unsaved line, then the last row, and
// an empty list gives row -1. Example: lines saved as 10 and 11 plus one unsaved line, with key
// -1, select row 2.
void TFakturaVATMarzaForm::WybierzPozycje(std::int32_t klucz) {
    auto it = std::find_if(ListaPozycji.begin(), ListaPozycji.end(), [klucz](const TPozycjaFaktury& p) {
        return klucz > 0 && p.ID_Pozycji_Faktury == klucz;
    });
    if (it == ListaPozycji.end()) {
        it = std::find_if(ListaPozycji.begin(), ListaPozycji.end(),
                          [](const TPozycjaFaktury& p) { return !p.Zapisana(); });
    }
    const int wiersz = it == ListaPozycji.end() ? static_cast<int>(ListaPozycji.size()) - 1
                                                : static_cast<int>(it - ListaPozycji.begin());
    DrawGridPozycje->WybierzWiersz(wiersz);
}

void TFakturaVATMarzaForm::WyroznijZaznaczone() {
    for (QRadioButton* r : {RadioButtonGotowka, RadioButtonPrzelew}) {
        QFont f = r->font();
        f.setBold(r->isChecked());
        r->setFont(f);
    }
}

// The issue date can change only on a new invoice, and only with the right to edit and delete
// events.
bool TFakturaVATMarzaForm::MoznaZmienicDate() const {
    return ID_Faktury == 0 && CzyDozwoloneBezLogowania(uprawnienia, kontekst.TrybAdministratora,
                                                       TPrawoKasjera::EdycjaUsuwanieZdarzen);
}

int TFakturaVATMarzaForm::IloscZapisanych() const {
    return static_cast<int>(std::count_if(ListaPozycji.begin(), ListaPozycji.end(),
                                          [](const TPozycjaFaktury& p) { return p.Zapisana(); }));
}

// At least two saved lines are needed, so the last saved line of an invoice can never be deleted.
bool TFakturaVATMarzaForm::MoznaUsunac() const {
    return ID_Faktury > 0 && DrawGridPozycje->hasFocus() && IloscZapisanych() >= 2;
}

void TFakturaVATMarzaForm::UstawUsuwanie() {
    akcjaDELETE = MoznaUsunac();
}

void TFakturaVATMarzaForm::UstawNabywce(const std::vector<std::string>& linie) {
    // Choosing a company whose lines equal the shown block keeps the buyer unchanged and black.
    // Once changed, it stays changed until Wczytaj.
    if (!ZmianaNabywcy && linie != LinieBloku(MemoNabywca)) {
        ZmianaNabywcy = true;
    }
    if (ZmianaNabywcy) {
        UstawBlok(MemoNabywca, linie);
        UstawKolor(LabelNabywca, QPalette::WindowText, kZielony);
        UstawKolor(MemoNabywca, QPalette::Text, kZielony);
    }
}

// Used when saving was refused for a missing buyer: the buyer must be chosen again.
void TFakturaVATMarzaForm::WyczyscNabywce() {
    Nabywca_ID_Firmy = 0;
    ZmianaNabywcy = true;
    MemoNabywca->clear();
    UstawKolor(LabelNabywca, QPalette::WindowText, kZielony);
    UstawKolor(MemoNabywca, QPalette::Text, kZielony);
}

void TFakturaVATMarzaForm::SpeedButtonKlientClick() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    TFirmyForm rejestr(kontekst.Baza, this);
    // The register opens on the current buyer when there is one. Closing it without a choice
    // leaves the buyer as it was.
    if (Nabywca_ID_Firmy > 0) {
        rejestr.ID_Firmy = Nabywca_ID_Firmy;
    }
    platforma::PokazModalnie(&rejestr);
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    if (rejestr.Wybrano && rejestr.ID_Firmy > 0) {
        std::vector<std::string> linie;
        std::string komunikat;
        if (WczytajLinieNabywcy(kontekst.Baza, rejestr.ID_Firmy, linie, komunikat) == -1) {
            Zakonczenie(komunikat);
            return;
        }
        UstawNabywce(linie);
        Nabywca_ID_Firmy = rejestr.ID_Firmy;
    }
}

bool TFakturaVATMarzaForm::Potwierdz(bool zWydrukiem, int& wybor) {
    wybor = 0;
    // When printing with a choice of copies, the print-choice window replaces the usual
    // confirmation. A choice above 2 cancels, and the choice goes on to printing. Otherwise wybor
    // stays 0.
    if (zWydrukiem && CzyWyborKopiiFaktury(kontekst.UstawieniaLokalne)) {
        TFakturaWyborWydrukuForm okno(this);
        platforma::PokazModalnie(&okno);
        wybor = okno.WyborWydruku;
        return wybor <= 2;
    }
    return ZatwierdzTransakcje(this).Zatwierdzono();
}

void TFakturaVATMarzaForm::Zapis(bool zWydrukiem) {
    if (!kontekst.Baza.CzyBazaDostepna() || ListaPozycji.empty()) {
        return;
    }
    if (!RadioButtonGotowka->isChecked() && !RadioButtonPrzelew->isChecked()) {
        platforma::PokazOstrzezenie(this, "Nie wybrano sposobu płatności.");
        return;
    }
    TDaneFaktury dane;
    // The term is parsed straight into the data to be saved; on failure the user is put back in
    // that edit.
    if (!DataZTekstu(EditTerminPlatnosci->text().toStdString(), dane.TerminPlatnosci)) {
        platforma::PokazOstrzezenie(this, "Niepoprawnie wpisano termin płatności.");
        EditTerminPlatnosci->setFocus();
        return;
    }
    if (Nabywca_ID_Firmy < 1) {
        platforma::PokazOstrzezenie(this, kKomunikatBrakNabywcy);
        return;
    }
    dane.SposobPlatnosci =
        RadioButtonGotowka->isChecked() ? TSposobPlatnosci::Gotowka : TSposobPlatnosci::Przelew;
    dane.KontoBankowe = EditNrKonta->text().toStdString();
    dane.Wystawil = EditWystawil->text().toStdString();
    dane.Nabywca_ID_Firmy = Nabywca_ID_Firmy;
    dane.ZmianaNabywcy = ZmianaNabywcy;
    int wybor = 0;
    if (!Potwierdz(zWydrukiem, wybor) || platforma::CzyProgramKonczy()) {
        return;
    }
    // Locked while saving; keyPressEvent blocks Alt+F4 until the lock is lifted.
    ZablokujOkno(true);
    TWynikZapisuFaktury w;
    if (ID_Faktury == 0) {
        TNowaFaktura f;
        f.Dane = dane;
        f.DataWystawienia = DataWystawienia;
        f.ID_Zdarzenia = ID_Zdarzenia;
        // A new invoice is saved with its first line, the sale added by WczytajNowa.
        f.Pozycja = ListaPozycji.front();
        f.Sprzedawca = SprzedawcaZKonfiguracji(kontekst.Konfiguracja);
        w = ZapiszNowaFakture(kontekst.Baza, f, kontekst.Zegar.Dzisiaj());
    } else {
        TZmianyFaktury f;
        f.Dane = dane;
        f.ID_Faktury = ID_Faktury;
        f.ID_Zdarzenia = ID_Zdarzenia;
        // Changes to an existing invoice carry a line only when a sale was appended, and that sale
        // is the last element.
        if (ID_Zdarzenia > 0) {
            f.Pozycja = ListaPozycji.back();
        }
        w = ZapiszZmianyFaktury(kontekst.Baza, f);
    }
    // -1 ends the program. Any other non-zero result is a refusal: the window is unlocked and the
    // message shown.
    if (w.wynik == -1) {
        Zakonczenie(w.komunikat);
        return;
    }
    if (w.wynik != 0) {
        ZablokujOkno(false);
        if (w.wynik == kOdmowaBrakNabywcy) {
            WyczyscNabywce();
        }
        if (!w.komunikat.empty()) {
            platforma::PokazOstrzezenie(this, Q(w.komunikat));
        }
        return;
    }
    // Zapisano tells the caller that something was saved. ID_Zdarzenia is cleared so the reload
    // does not append the same sale again, and the new line's ID selects it after the reload.
    Zapisano = true;
    ID_Faktury = w.ID_Faktury;
    ID_Zdarzenia = 0;
    if (w.ID_Pozycji_Faktury > 0) {
        ID_Pozycji_Faktury = w.ID_Pozycji_Faktury;
    }
    if (zWydrukiem) {
        WydrukFakturyVATMarza(kontekst, this, ID_Faktury, wybor);
    } else {
        platforma::PokazInformacje(this, "Zmiany zostały zapisane pomyślnie.");
    }
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    // The form reloads from the database, now as a saved invoice.
    Wczytaj();
}

void TFakturaVATMarzaForm::Dalej() {
    const int wiersz = DrawGridPozycje->WybranyWiersz();
    // edytorOtwarty stops a second editor from opening, for example from a double-click while the
    // first is shown.
    if (!kontekst.Baza.CzyBazaDostepna() || ListaPozycji.empty() || !PanelPozycje->isEnabled() ||
        !DrawGridPozycje->hasFocus() || edytorOtwarty || wiersz < 0 ||
        wiersz >= static_cast<int>(ListaPozycji.size())) {
        return;
    }
    TPozycjaFaktury& p = ListaPozycji[static_cast<std::size_t>(wiersz)];
    // The editor gets the whole description lines, not the grid's cut copies.
    TPozycjaFaktury cala = p;
    UzupelnijTekstyPozycji(cala, wiersz + 1);
    TFakturaVATMarzaPozycjaForm edytor(kontekst.Baza, this);
    // A saved line is loaded by the editor from its ID. An unsaved one is handed over field by
    // field.
    if (p.Zapisana()) {
        edytor.ID_Pozycji_Faktury = p.ID_Pozycji_Faktury;
    } else {
        edytor.Data = p.Data;
        edytor.RodzajPrzedmiotu = p.RodzajPrzedmiotu;
        edytor.Jednostka = p.Jednostka;
        edytor.IloscMasa = p.IloscMasa;
        edytor.Wartosc = p.Wartosc;
        edytor.OpisLinia1 = cala.OpisLinia1;
        edytor.OpisLinia2 = cala.OpisLinia2;
        edytor.OpisLinia3 = cala.OpisLinia3;
        edytor.OpisLinia4 = cala.OpisLinia4;
    }
    // The panel stays disabled while the editor is shown and is enabled again only when the
    // program goes on.
    PanelPozycje->setEnabled(false);
    edytorOtwarty = true;
    platforma::PokazModalnie(&edytor);
    edytorOtwarty = false;
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    PanelPozycje->setEnabled(true);
    DrawGridPozycje->setFocus();
    if (!edytor.Zapisano) {
        return;
    }
    // A saved line is re-read after editing, and only its description, kind, quantity and unit are
    // taken from the database. For an unsaved line the four edited lines are joined into Opis.
    if (p.Zapisana()) {
        std::string komunikat;
        TPozycjaFaktury zapisana;
        if (WczytajPozycjeFaktury(kontekst.Baza, p.ID_Pozycji_Faktury, zapisana, komunikat, 1,
                                  kTagPozycjaPoEdycji) == -1) {
            Zakonczenie(komunikat);
            return;
        }
        p.Opis = zapisana.Opis;
        p.RodzajPrzedmiotu = zapisana.RodzajPrzedmiotu;
        p.IloscMasa = zapisana.IloscMasa;
        p.Jednostka = zapisana.Jednostka;
    } else {
        p.Jednostka = edytor.Jednostka;
        p.RodzajPrzedmiotu = edytor.RodzajPrzedmiotu;
        p.IloscMasa = edytor.IloscMasa;
        p.Opis = OpisNiezapisanejPozycji(
            {edytor.OpisLinia1, edytor.OpisLinia2, edytor.OpisLinia3, edytor.OpisLinia4});
    }
    OdswiezPozycje();
    // Refreshing can re-cut the texts, so the edited row is selected again.
    DrawGridPozycje->WybierzWiersz(wiersz);
}

void TFakturaVATMarzaForm::ActionCTRLDExecute() {
    if (!akcjaCTRLD || !MoznaZmienicDate() || !kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    const bool siatka = DrawGridPozycje->hasFocus();
    const bool panel = PanelPozycje->isEnabled();
    if (siatka) {
        PanelPozycje->setEnabled(false);
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    int poczatkowy = DataWystawienia;
    int wybrany = 0;
    std::string komunikat;
    // Asks again until the date is allowed, cancelled (0) or left as it was. A refused date
    // becomes the starting value of the next prompt.
    for (;;) {
        wybrany = PobierzDateZdarzenia(this, kontekst, poczatkowy, 0, dzis,
                                       "Podaj datę wystawienia faktury VAT-Marża");
        if (platforma::CzyProgramKonczy()) {
            return;
        }
        // Cancelling or keeping the date leaves wybrany 0, so no new number is asked for.
        if (wybrany == 0 || wybrany == DataWystawienia) {
            wybrany = 0;
            break;
        }
        bool dozwolona = false;
        if (SprawdzDateWystawienia(kontekst.Baza, wybrany, dzis, NumeracjaRodzaj, dozwolona, komunikat) ==
            -1) {
            Zakonczenie(komunikat);
            return;
        }
        if (dozwolona) {
            break;
        }
        platforma::PokazOstrzezenie(this, kKomunikatPozniejszeFaktury);
        poczatkowy = wybrany;
    }
    // A new date can give another number, so the preview is fetched again before the date and
    // title change.
    if (wybrany > 0) {
        std::int64_t numer = 0;
        if (PodgladNumeruFaktury(kontekst.Baza, kTagNumerPoZmianieDaty, wybrany, NumeracjaRodzaj,
                                 FakturaNumerVATMarza, numer, komunikat) == -1) {
            Zakonczenie(komunikat);
            return;
        }
        DataWystawienia = wybrany;
        Numer = numer;
        UstawTytul();
    }
    // The panel's enabled state before the prompt is restored, not simply set to enabled.
    if (siatka) {
        PanelPozycje->setEnabled(panel);
        DrawGridPozycje->setFocus();
    }
}

void TFakturaVATMarzaForm::ActionDELETEExecute() {
    const int wiersz = DrawGridPozycje->WybranyWiersz();
    if (!akcjaDELETE || !MoznaUsunac() || !kontekst.Baza.CzyBazaDostepna() || wiersz < 0 ||
        wiersz >= static_cast<int>(ListaPozycji.size())) {
        return;
    }
    const TPozycjaFaktury& p = ListaPozycji[static_cast<std::size_t>(wiersz)];
    // Unsaved lines are never deleted here, even though the grid allows the action.
    if (!p.Zapisana()) {
        return;
    }
    // The question shows the four description lines joined with single spaces and trimmed.
    const QString opis = QStringList{Q(p.OpisLinia1), Q(p.OpisLinia2), Q(p.OpisLinia3), Q(p.OpisLinia4)}
                             .join(' ')
                             .simplified();
    if (platforma::ZadajPytanie(this, "Czy usunąć " + opis + " z tej faktury ?") !=
        platforma::Odpowiedz::Tak) {
        return;
    }
    std::string komunikat;
    const int wynik = UsunPozycjeFaktury(kontekst.Baza, ID_Faktury, p.ID_Pozycji_Faktury, komunikat);
    if (wynik == -1) {
        Zakonczenie(komunikat);
        return;
    }
    if (wynik != 0) {
        return;
    }
    // The deletion is already in the database, so the caller is told that something changed.
    Zapisano = true;
    const int ilosc = static_cast<int>(ListaPozycji.size());
    const int gorny = DrawGridPozycje->GornyWiersz();
    ListaPozycji.erase(ListaPozycji.begin() + wiersz);
    OdswiezPozycje();
    // Counts are from before the deletion. Example: with 4 lines, deleting row 3 selects row 2 and
    // deleting row 1 keeps row 1. The top row is kept when the new selection stays visible. With 2
    // or fewer lines before, the selection follows WybierzPozycje.
    if (ilosc > 2) {
        const int nowy = wiersz < ilosc - 1 ? wiersz : wiersz - 1;
        DrawGridPozycje->WybierzWiersz(nowy);
        if (gorny >= 0 && nowy >= gorny && nowy < gorny + DrawGridPozycje->IloscWidocznychWierszy()) {
            DrawGridPozycje->UstawGornyWiersz(gorny);
        }
    } else {
        WybierzPozycje(-1);
    }
    DrawGridPozycje->setFocus();
    // With a single saved line left, DEL becomes inert.
    UstawUsuwanie();
}

void TFakturaVATMarzaForm::keyPressEvent(QKeyEvent* zdarzenie) {
    // While the window is locked during a save, Alt+F4 cannot close it.
    if (CzyZablokowane() && zdarzenie->key() == Qt::Key_F4 && (zdarzenie->modifiers() & Qt::AltModifier)) {
        return;
    }
    TForma::keyPressEvent(zdarzenie);
}

bool TFakturaVATMarzaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const QEvent::Type typ = zdarzenie->type();
    if (obiekt == DrawGridPozycje) {
        if (typ == QEvent::FocusIn || typ == QEvent::FocusOut) {
            // After the grid's own handling, so that hasFocus tells the truth.
            const bool wynik = TForma::eventFilter(obiekt, zdarzenie);
            // The base filter runs first, then DEL is enabled only when focus comes in. Leaving
            // the grid always disables it.
            akcjaDELETE = typ == QEvent::FocusIn && ID_Faktury > 0 && IloscZapisanych() >= 2;
            return wynik;
        }
        if (typ == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(zdarzenie);
            // Keys the platform skips in grids are swallowed before the grid sees them.
            if (platforma::KlawiszPomijanyWSiatce(k)) {
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Dalej();
                return true;
            }
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    auto* edit = qobject_cast<QLineEdit*>(obiekt);
    if (edit == nullptr) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (typ == QEvent::FocusIn || typ == QEvent::FocusOut) {
        const bool fokus = typ == QEvent::FocusIn;
        // The focused edit gets the focus colour, and leaving it restores the form's base colour.
        // The cursor goes to the end on entry and to the start on exit.
        UstawKolor(edit, QPalette::Base,
                   fokus ? QColor::fromRgb(platforma::kKolorFokusu) : palette().color(QPalette::Base));
        if (fokus) {
            edit->end(false);
        } else {
            edit->home(false);
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (typ != QEvent::KeyPress) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const auto* k = static_cast<QKeyEvent*>(zdarzenie);
    const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
    QLineEdit* const kolejnosc[] = {EditTerminPlatnosci, EditNrKonta, EditWystawil};
    // Any filtered edit other than the first two is treated as EditWystawil.
    const int i = edit == EditTerminPlatnosci ? 0 : edit == EditNrKonta ? 1 : 2;
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool wDol = k->key() == Qt::Key_Down;
        // Ctrl+Down moves the term one day earlier and Ctrl+Up one day later, keeping the cursor.
        // Text that does not parse is left as it is, but the key is still consumed.
        if (ctrl && edit == EditTerminPlatnosci) {
            int dzien = 0;
            if (DataZTekstu(edit->text().toStdString(), dzien)) {
                const int kursor = edit->cursorPosition();
                edit->setText(Q(DataNaTekst(dzien + (wDol ? -1 : 1))));
                edit->setCursorPosition(kursor);
            }
            return true;
        }
        // Up/Down cycle through the three edits with wrap-around. Example: Up from the term edit,
        // (0 + 2) % 3 = 2, goes to EditWystawil.
        kolejnosc[(i + (wDol ? 1 : 2)) % 3]->setFocus();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves forward and stops at the last edit; it never wraps or saves.
        if (edit != EditWystawil) {
            kolejnosc[i + 1]->setFocus();
        }
        return true;
    default:
        break;
    }
    // The term edit accepts digits, '-', backspace and non-printable keys; any other printable
    // character is dropped.
    if (edit == EditTerminPlatnosci && !ctrl && !k->text().isEmpty()) {
        const QChar z = k->text().front();
        if (!z.isDigit() && z != '-' && z != '\b' && z.isPrint()) {
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
