/*
 * Edits the interest-rate table. The columns are day-count bands, the rows are contract-amount
 * bands, and each cell holds a daily rate. The table lives in `edycja`. Both headers, the cell
 * texts and the bold delegate read it live through callbacks, using 1-based (column, row) indices
 * for Komorka. The buttons add or remove the last band, or change one cell, each through a small
 * modal dialog run by ZSiatkaWylaczona. SprawdzZmiany decides what saving and closing do: 2 means
 * some cell is still undefined, 1 means there are unsaved changes. Load and save failures end the
 * program.
 */
#include "events/ui/uOprocentowanie.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/WygladPol.h"
#include "events/TabelaOprocentowaniaBaza.h"
#include "events/ui/uOprocentowanieIloscDni.h"
#include "events/ui/uOprocentowanieKwotaUmowy.h"
#include "events/ui/uOprocentowanieProcent.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kredana {

namespace {

// Width of the amount header column, in pixels.
constexpr int kSzerokoscKwot = 157;
// Height of the day header row.
constexpr int kWysokoscDni = 49;
// Width of each day column. With the 896-wide grid minus the 157-wide row header, about six
// columns (739 / 121) fit before the horizontal scroll bar is needed.
constexpr int kSzerokoscDni = 121;
// Row height. With 310 − 49 = 261 pixels of body, about ten rows fit.
constexpr int kWysokoscWiersza = 24;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The fixed row and column of the table: the band texts in the fixed colour,
// centred both ways; they stay in place while the cells scroll.
class TNaglowekPasm : public QHeaderView {
public:
    // Sections cannot be resized, clicked or highlighted, so the bands stay a fixed frame around
    // the cells.
    TNaglowekPasm(Qt::Orientation orientacja, QWidget* rodzic, std::function<QString(int)> tekst)
        : QHeaderView(orientacja, rodzic), tekst(std::move(tekst)) {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    // Each section is filled with the button colour and given a right and a bottom line in the mid
    // colour. The band text is trimmed and centred in black; the painter state is saved and
    // restored around this.
    void paintSection(QPainter* malarz, const QRect& obszar, int sekcja) const override {
        malarz->save();
        malarz->fillRect(obszar, palette().color(QPalette::Button));
        malarz->setPen(palette().color(QPalette::Mid));
        malarz->drawLine(obszar.topRight(), obszar.bottomRight());
        malarz->drawLine(obszar.bottomLeft(), obszar.bottomRight());
        malarz->setPen(Qt::black);
        malarz->drawText(obszar, Qt::AlignCenter, tekst(sekcja).trimmed());
        malarz->restore();
    }

private:
    std::function<QString(int)> tekst;
};

// A cell with a rate above 0 is written in bold; unset and 0 in regular type.
class TDelegatOprocentowania : public platforma::TDelegatSiatki {
public:
    // `pogrubiona` takes the 0-based model row and column; the caller converts them.
    TDelegatOprocentowania(QObject* rodzic, std::function<bool(int, int)> pogrubiona)
        : TDelegatSiatki(rodzic), pogrubiona(std::move(pogrubiona)) {}
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        // Only the font weight of a copy of the options is changed; the rest of the drawing is
        // left to TDelegatSiatki.
        QStyleOptionViewItem o(opcje);
        o.font.setBold(pogrubiona(indeks.row(), indeks.column()));
        TDelegatSiatki::paint(malarz, o, indeks);
    }

private:
    std::function<bool(int, int)> pogrubiona;
};

// Paints the corner where the two headers meet. A diagonal from top-left to bottom-right splits
// it: "Ilość dni", naming the columns, goes top-right, and "Kwota umowy", naming the rows, goes
// bottom-left.
void RysujNaroznik(QWidget* naroznik) {
    QPainter p(naroznik);
    const QRect r = naroznik->rect();
    p.fillRect(r, naroznik->palette().color(QPalette::Button));
    p.setPen(Qt::black);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.setFont(naroznik->font());
    p.drawText(r.adjusted(0, 12, -4, 0), Qt::AlignRight | Qt::AlignTop, QString::fromUtf8("Ilość dni"));
    p.drawText(r.adjusted(4, 0, 0, -4), Qt::AlignLeft | Qt::AlignBottom, QString::fromUtf8("Kwota umowy"));
}

} // namespace

TOprocentowanieForm::TOprocentowanieForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("OprocentowanieForm");
    setWindowTitle(QString("Kredana - Tabela oprocentowania v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(936, 560);
    QFont gruba = font();
    gruba.setBold(true);

    GroupBoxTabela = new QGroupBox("  Tabela oprocentowania  ", this);
    GroupBoxTabela->setFont(gruba);
    GroupBoxTabela->setGeometry(8, 4, 920, 508);

    // Check boxes take no focus, so keys keep going to the grid. Each toggle restyles the box
    // through Pogrubienie.
    const auto pole = [&](const char* nazwa, const char* tekst, QRect polozenie) {
        auto* c = new QCheckBox(QString::fromUtf8(tekst), GroupBoxTabela);
        c->setObjectName(nazwa);
        c->setFont(font());
        c->setGeometry(polozenie);
        c->setFocusPolicy(Qt::NoFocus);
        connect(c, &QCheckBox::toggled, c, [c](bool zaznaczone) { Pogrubienie(c, zaznaczone); });
        return c;
    };
    CheckBoxZaawansowaneOprocentowanie = pole("CheckBoxZaawansowaneOprocentowanie",
                                              "[F6] Włącz używanie oprocentowania z poniższej tabeli zamiast "
                                              "oprocentowania za 1 dzień z ustawień programu",
                                              {12, 22, 896, 20});

    DrawGridOprocentowanie = new platforma::TSiatka(GroupBoxTabela, kWysokoscWiersza, kWysokoscDni);
    auto* siatka = DrawGridOprocentowanie;
    siatka->setObjectName("DrawGridOprocentowanie");
    siatka->setGeometry(12, 48, 896, 310);
    siatka->setSelectionBehavior(QAbstractItemView::SelectItems);
    siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    siatka->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // The header lambdas hold a reference to the live table, so band texts follow every add and
    // remove. A section with no band, such as the placeholder column, is left blank.
    const auto& t = edycja.Tabela;
    auto* dni = new TNaglowekPasm(Qt::Horizontal, siatka, [&t](int k) {
        return k < static_cast<int>(t.IloscDni.size())
                   ? Q(t.IloscDni[static_cast<std::size_t>(k)].IloscDniTekst)
                   : QString();
    });
    dni->setFixedHeight(kWysokoscDni);
    dni->setDefaultSectionSize(kSzerokoscDni);
    siatka->setHorizontalHeader(dni);
    auto* kwoty = new TNaglowekPasm(Qt::Vertical, siatka, [&t](int w) {
        return w < static_cast<int>(t.KwotyUmowy.size())
                   ? Q(t.KwotyUmowy[static_cast<std::size_t>(w)].KwotaUmowyTekst)
                   : QString();
    });
    kwoty->setFixedWidth(kSzerokoscKwot);
    kwoty->setDefaultSectionSize(kWysokoscWiersza);
    siatka->setVerticalHeader(kwoty);
    kwoty->show();
    // Converts the 0-based view position to Komorka's 1-based (column, row); a missing cell or a
    // rate of 0 stays in regular type.
    siatka->setItemDelegate(new TDelegatOprocentowania(siatka, [this](int w, int k) {
        const TOprocentowanieProcent* c = edycja.Komorka(k + 1, w + 1);
        return c != nullptr && c->Oprocentowanie > 0;
    }));
    // The table's corner button is repainted by this form's event filter, under the name
    // eventFilter checks.
    if (auto* naroznik = siatka->findChild<QAbstractButton*>()) {
        naroznik->setObjectName("NaroznikOprocentowania");
        naroznik->installEventFilter(this);
    }
    auto* model = siatka->Model();
    // At least one row is reported even with no amount bands, matching the placeholder column in
    // OdswiezTabele.
    model->IloscWierszy = [this] {
        return std::max<int>(1, static_cast<int>(edycja.Tabela.KwotyUmowy.size()));
    };
    model->Tekst = [this](int w, int k) {
        const TOprocentowanieProcent* c = edycja.Komorka(k + 1, w + 1);
        return c == nullptr ? QString() : Q(c->OprocentowanieTekst).trimmed();
    };
    // A double-click acts like the change button, but only while that button is enabled.
    connect(siatka, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && SpeedButtonZmien->isEnabled()) {
            SpeedButtonZmien->click();
        }
    });

    // Buttons take no focus either, so ENTER and the F-keys keep working on the grid after a
    // click.
    const auto przycisk = [&](const char* nazwa, const char* tekst, QRect polozenie, QWidget* rodzic) {
        auto* p = new QPushButton(QString::fromUtf8(tekst), rodzic);
        p->setObjectName(nazwa);
        p->setFont(font());
        p->setGeometry(polozenie);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonZmien = przycisk("SpeedButtonZmien", "[ENTER]  Zmień zaznaczoną wartość %", {12, 366, 896, 27},
                                GroupBoxTabela);
    SpeedButtonKwotaUmowyDodaj = przycisk("SpeedButtonKwotaUmowyDodaj", "[F7]  Dodaj kolejną kwotę umowy",
                                          {12, 398, 444, 27}, GroupBoxTabela);
    SpeedButtonKwotaUmowyUsun = przycisk("SpeedButtonKwotaUmowyUsun", "[F8]  Usuń ostatnią kwotę umowy",
                                         {464, 398, 444, 27}, GroupBoxTabela);
    SpeedButtonIloscDniDodaj = przycisk("SpeedButtonIloscDniDodaj", "[CTRL + F7]  Dodaj kolejną ilość dni",
                                        {12, 430, 444, 27}, GroupBoxTabela);
    SpeedButtonIloscDniUsun = przycisk("SpeedButtonIloscDniUsun", "[CTRL + F8]  Usuń ostatnią ilość dni",
                                       {464, 430, 444, 27}, GroupBoxTabela);
    LabelInforacjaInfo = new QLabel(
        QString::fromUtf8(
            "UWAGA:  W powyższej tabeli należy wpisać wartość oprocentowania w skali jednego dnia"),
        GroupBoxTabela);
    LabelInforacjaInfo->setObjectName("LabelInforacjaInfo");
    LabelInforacjaInfo->setFont(gruba);
    LabelInforacjaInfo->setStyleSheet("color: red;");
    LabelInforacjaInfo->setGeometry(12, 462, 896, 18);
    CheckBoxAutoZaawansowaneOprocentowanie =
        pole("CheckBoxAutoZaawansowaneOprocentowanie",
             "[F1] Automatycznie zmień % podczas odbioru/przedłuż. gdy będzie ono w innym terminie lub gdy "
             "kwota umowy ulegnie zmianie",
             {12, 482, 896, 20});
    SpeedButtonZapis = przycisk("SpeedButtonZapis", "[F2]  Zapis", {8, 520, 456, 32}, this);
    SpeedButtonPowrot = przycisk("SpeedButtonPowrot", "[ESC] Powrót", {472, 520, 456, 32}, this);

    connect(SpeedButtonZmien, &QPushButton::clicked, this, &TOprocentowanieForm::SpeedButtonZmienClick);
    connect(SpeedButtonKwotaUmowyDodaj, &QPushButton::clicked, this,
            &TOprocentowanieForm::SpeedButtonKwotaUmowyDodajClick);
    connect(SpeedButtonKwotaUmowyUsun, &QPushButton::clicked, this,
            &TOprocentowanieForm::SpeedButtonKwotaUmowyUsunClick);
    connect(SpeedButtonIloscDniDodaj, &QPushButton::clicked, this,
            &TOprocentowanieForm::SpeedButtonIloscDniDodajClick);
    connect(SpeedButtonIloscDniUsun, &QPushButton::clicked, this,
            &TOprocentowanieForm::SpeedButtonIloscDniUsunClick);
    connect(SpeedButtonZapis, &QPushButton::clicked, this, &TOprocentowanieForm::SpeedButtonZapisClick);
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { close(); });
    // The two options are written straight into the edited table, not into `kontekst`, until
    // saved.
    connect(CheckBoxZaawansowaneOprocentowanie, &QCheckBox::toggled, this,
            [this](bool z) { edycja.Tabela.ZaawansowaneOprocentowanie = z; });
    connect(CheckBoxAutoZaawansowaneOprocentowanie, &QCheckBox::toggled, this,
            [this](bool z) { edycja.Tabela.AutoZaawansowaneOprocentowanie = z; });
}

// Shows the message, if there is one, then ends the program with 1.
void TOprocentowanieForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TOprocentowanieForm::Wczytaj() {
    TTabelaOprocentowania wczytana;
    std::string komunikat;
    const int wynik = WczytajTabeleOprocentowania(kontekst.Baza, kontekst.Dane, wczytana, komunikat);
    // Only -1 is fatal here; any other result goes on with the loaded table.
    if (wynik == -1) {
        Zakonczenie(komunikat);
        return;
    }
    edycja.Wczytaj(std::move(wczytana));
    // setChecked emits toggled only when the state changes. Pogrubienie is therefore also called
    // directly, so a box already in the loaded state still gets its style.
    for (auto [pole, stan] :
         {std::pair{CheckBoxZaawansowaneOprocentowanie, edycja.Tabela.ZaawansowaneOprocentowanie},
          std::pair{CheckBoxAutoZaawansowaneOprocentowanie, edycja.Tabela.AutoZaawansowaneOprocentowanie}}) {
        pole->setChecked(stan);
        Pogrubienie(pole, stan);
    }
    OdswiezTabele();
    // Starts on the first cell, i.e. the lowest day band and the lowest amount band.
    UstawBiezacaKomorke(1, 1);
    DrawGridOprocentowanie->setFocus();
}

// Rebuilds the columns from the day bands. With no bands, one empty column keeps the grid
// drawable.
void TOprocentowanieForm::OdswiezTabele() {
    const auto& t = edycja.Tabela;
    std::vector<platforma::TKolumnaSiatki> kolumny;
    for (const auto& p : t.IloscDni) {
        kolumny.push_back({Q(p.IloscDniTekst), kSzerokoscDni, Qt::AlignRight, {}});
    }
    if (kolumny.empty()) {
        kolumny.push_back({QString(), kSzerokoscDni, Qt::AlignRight, {}});
    }
    DrawGridOprocentowanie->UstawKolumny(std::move(kolumny));
    // The row header width is set to kSzerokoscKwot again after each column rebuild.
    DrawGridOprocentowanie->verticalHeader()->setFixedWidth(kSzerokoscKwot);
}

// 1-based column of the current cell, or 0 when there is none; BiezacyWiersz does the same for
// rows.
int TOprocentowanieForm::BiezacaKolumna() const {
    const QModelIndex i = DrawGridOprocentowanie->currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

int TOprocentowanieForm::BiezacyWiersz() const {
    const QModelIndex i = DrawGridOprocentowanie->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

// Takes 1-based (column, row). It selects only that cell, scrolls it into view and repaints, so
// new texts and weights show.
void TOprocentowanieForm::UstawBiezacaKomorke(int kolumna, int wiersz) {
    const QModelIndex i = DrawGridOprocentowanie->Model()->index(wiersz - 1, kolumna - 1);
    DrawGridOprocentowanie->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    DrawGridOprocentowanie->scrollTo(i);
    DrawGridOprocentowanie->viewport()->update();
}

// Runs a modal dialog with the grid disabled. `dialogOtwarty` makes the add and change handlers
// return at once in the meantime. Disabling drops focus, so focus goes back to the grid afterwards
// only if the grid had it before.
template <typename F> void TOprocentowanieForm::ZSiatkaWylaczona(F&& dialog) {
    dialogOtwarty = true;
    const bool fokus = DrawGridOprocentowanie->hasFocus();
    DrawGridOprocentowanie->setEnabled(false);
    dialog();
    DrawGridOprocentowanie->setEnabled(true);
    if (fokus) {
        DrawGridOprocentowanie->setFocus();
    }
    dialogOtwarty = false;
}

// Nothing happens while a dialog is open or when edycja allows no further day band; the dialog's
// lower limit comes from edycja.
void TOprocentowanieForm::SpeedButtonIloscDniDodajClick() {
    if (dialogOtwarty || !edycja.MoznaDodacIloscDni()) {
        return;
    }
    int granica = 0;
    bool zatwierdzono = false;
    ZSiatkaWylaczona([&] {
        TOprocentowanieIloscDniForm okno(this);
        okno.Minimum = edycja.MinimumIloscDni();
        platforma::PokazModalnie(&okno);
        zatwierdzono = okno.Zatwierdzono;
        granica = okno.IloscDni;
    });
    // The new band becomes the last column, and the cursor moves to it in row 1. A band refused by
    // DodajIloscDni changes nothing.
    if (zatwierdzono && edycja.DodajIloscDni(granica)) {
        OdswiezTabele();
        UstawBiezacaKomorke(static_cast<int>(edycja.Tabela.IloscDni.size()), 1);
    }
}

void TOprocentowanieForm::SpeedButtonKwotaUmowyDodajClick() {
    if (dialogOtwarty || !edycja.MoznaDodacKwoteUmowy()) {
        return;
    }
    // Same flow as for day bands, but the cursor lands in column 1 of the new last row.
    TKwota granica = 0;
    bool zatwierdzono = false;
    ZSiatkaWylaczona([&] {
        TOprocentowanieKwotaUmowyForm okno(this);
        okno.Minimum = edycja.MinimumKwotyUmowy();
        platforma::PokazModalnie(&okno);
        zatwierdzono = okno.Zatwierdzono;
        granica = okno.KwotaUmowy;
    });
    if (zatwierdzono && edycja.DodajKwoteUmowy(granica)) {
        OdswiezTabele();
        UstawBiezacaKomorke(1, static_cast<int>(edycja.Tabela.KwotyUmowy.size()));
    }
}

void TOprocentowanieForm::SpeedButtonIloscDniUsunClick() {
    const auto& pasma = edycja.Tabela.IloscDni;
    // With no bands nothing happens; a single band cannot be removed.
    if (pasma.empty()) {
        return;
    }
    if (pasma.size() == 1) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Nie można usunąć ostatniej ilości dni."));
        return;
    }
    const QString pytanie =
        QString::fromUtf8("Czy usunąć ostatnią ilość dni: od %1 - więcej ?").arg(pasma.back().IloscDniOD);
    if (platforma::ZadajPytanie(this, pytanie) != platforma::Odpowiedz::Tak) {
        return;
    }
    // The cursor is read before the removal. If it was on the last column it moves one left, e.g.
    // from 4 of 4 to 3; otherwise it stays, and 0 becomes 1. The row is kept, at least 1.
    const int kolumna = BiezacaKolumna(), wiersz = BiezacyWiersz();
    const bool ostatnia = kolumna == static_cast<int>(pasma.size());
    edycja.UsunIloscDni();
    OdswiezTabele();
    UstawBiezacaKomorke(ostatnia && kolumna > 1 ? kolumna - 1 : std::max(kolumna, 1), std::max(wiersz, 1));
    DrawGridOprocentowanie->setFocus();
}

void TOprocentowanieForm::SpeedButtonKwotaUmowyUsunClick() {
    const auto& pasma = edycja.Tabela.KwotyUmowy;
    if (pasma.empty()) {
        return;
    }
    if (pasma.size() == 1) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Nie można usunąć ostatniej kwoty pożyczki."));
        return;
    }
    // The question shows the lower bound of the amount band about to be removed.
    const QString pytanie = QString::fromUtf8("Czy usunąć ostatnią kwotę pożyczki: od ") +
                            Q(FormatujLiczbe(pasma.back().KwotaUmowyOD, 2, 2)) +
                            QString::fromUtf8(" - więcej zł ?");
    if (platforma::ZadajPytanie(this, pytanie) != platforma::Odpowiedz::Tak) {
        return;
    }
    const int kolumna = BiezacaKolumna(), wiersz = BiezacyWiersz();
    // Mirrors the day-band case on rows: a cursor on the removed last row moves up one.
    const bool ostatni = wiersz == static_cast<int>(pasma.size());
    edycja.UsunKwoteUmowy();
    OdswiezTabele();
    UstawBiezacaKomorke(std::max(kolumna, 1), ostatni && wiersz > 1 ? wiersz - 1 : std::max(wiersz, 1));
    DrawGridOprocentowanie->setFocus();
}

void TOprocentowanieForm::SpeedButtonZmienClick() {
    const auto& t = edycja.Tabela;
    if (dialogOtwarty || t.IloscDni.empty() || t.KwotyUmowy.empty() || t.Komorki.empty()) {
        return;
    }
    // Focus is taken first, and the change goes ahead only if the grid really has it, with the
    // cursor inside both band ranges.
    DrawGridOprocentowanie->setFocus();
    const int kolumna = BiezacaKolumna(), wiersz = BiezacyWiersz();
    if (!DrawGridOprocentowanie->hasFocus() || kolumna < 1 || wiersz < 1 ||
        kolumna > static_cast<int>(t.IloscDni.size()) || wiersz > static_cast<int>(t.KwotyUmowy.size())) {
        return;
    }
    const TOprocentowanieProcent* komorka = edycja.Komorka(kolumna, wiersz);
    if (komorka == nullptr) {
        return;
    }
    const auto& dni = t.IloscDni[static_cast<std::size_t>(kolumna - 1)];
    const auto& kwota = t.KwotyUmowy[static_cast<std::size_t>(wiersz - 1)];
    // The dialog receives the cell's bands and current rate. Its rate is copied back even on
    // cancel, but it is used only when confirmed and accepted by UstawOprocentowanie.
    TKwota oprocentowanie = komorka->Oprocentowanie;
    bool zatwierdzono = false;
    ZSiatkaWylaczona([&] {
        TOprocentowanieProcentForm okno(this);
        okno.IloscDniOD = dni.IloscDniOD;
        okno.IloscDniDO = dni.IloscDniDO;
        okno.KwotaUmowyOD = kwota.KwotaUmowyOD;
        okno.KwotaUmowyDO = kwota.KwotaUmowyDO;
        okno.Oprocentowanie = oprocentowanie;
        platforma::PokazModalnie(&okno);
        zatwierdzono = okno.Zatwierdzono;
        oprocentowanie = okno.Oprocentowanie;
    });
    if (zatwierdzono && edycja.UstawOprocentowanie(kolumna, wiersz, oprocentowanie)) {
        DrawGridOprocentowanie->viewport()->update();
    }
}

// Compares the edited table with the rate list in `kontekst`. The callers below act on 1 (unsaved
// changes) and 2 (undefined cells); any other value means nothing to do.
int TOprocentowanieForm::SprawdzZmiany() const {
    return edycja.SprawdzZmiany(kontekst.Dane.ListaOprocentowania);
}

// Returns true only when the table was written. A result of -2 returns false with no message; any
// other failure ends the program.
bool TOprocentowanieForm::Zapisz() {
    std::string komunikat;
    const int wynik = ZapiszTabeleOprocentowania(kontekst.Baza, edycja, kontekst.Dane, komunikat);
    if (wynik == -2) {
        return false;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return false;
    }
    platforma::PokazInformacje(this, QString::fromUtf8("Dane zostały zapisane pomyślnie."));
    return true;
}

void TOprocentowanieForm::SpeedButtonZapisClick() {
    // A table with undefined cells is never saved; otherwise it is saved even when nothing
    // changed.
    if (SprawdzZmiany() == 2) {
        platforma::PokazOstrzezenie(
            this,
            QString::fromUtf8("Powyższa tabela nie może zawierać pustych (niezdefiniowanych) wartości."));
        return;
    }
    Zapisz();
}

bool TOprocentowanieForm::MoznaZamknac() {
    // While the program is ending, the window closes without any question.
    if (platforma::CzyProgramKonczy()) {
        return true;
    }
    switch (SprawdzZmiany()) {
    case 1:
        // "Tak" closes only if saving succeeds; "Nie" closes and drops the edits; anything else
        // keeps the window open.
        switch (platforma::ZadajPytanie(this, platforma::kPytanieZapisacZmiany,
                                        platforma::Przyciski::TakNieAnuluj)) {
        case platforma::Odpowiedz::Tak:
            return Zapisz();
        case platforma::Odpowiedz::Nie:
            return true;
        default:
            return false;
        }
    case 2:
        // Undefined cells cannot be saved, so only closing without saving is offered. The default
        // answer is "Nie", which keeps the window open.
        return platforma::PokazKomunikat(
                   this,
                   QString::fromUtf8("Uwaga zmiany nie zostały zapisane !\r\n\r\nCzy zamknąć okno bez "
                                     "zapisywania zmian ?"),
                   QString::fromUtf8("Ostrzeżenie"), platforma::Ikona::Ostrzezenie,
                   platforma::Przyciski::TakNie, platforma::Odpowiedz::Nie) == platforma::Odpowiedz::Tak;
    default:
        return true;
    }
}

void TOprocentowanieForm::closeEvent(QCloseEvent* zdarzenie) {
    // While the form is blocked, it closes without the save checks.
    if (!CzyZablokowane() && !MoznaZamknac()) {
        zdarzenie->ignore();
        return;
    }
    TForma::closeEvent(zdarzenie);
}

bool TOprocentowanieForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Returning true replaces the corner's own painting with RysujNaroznik.
    if (zdarzenie->type() == QEvent::Paint && obiekt->objectName() == "NaroznikOprocentowania") {
        RysujNaroznik(static_cast<QWidget*>(obiekt));
        return true;
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
