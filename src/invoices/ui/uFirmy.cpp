/*
 * Shows the buyer firms in a grid and lets the cashier pick, add, change, delete and search them.
 * Wczytaj reloads ListaFirm, shortens each text to its column and picks the row to select from
 * ID_Firmy, ZaznaczonaFirma and GornyWiersz. It then resets those three. The add, change and
 * delete handlers set those fields to the firm to land on and call Wczytaj again. Editing and
 * searching run as modal windows while the grid panel is disabled and a flag blocks a second
 * opening. Actions on a row go through WierszDoDzialania, and F3 repeats the last search from the
 * selected row.
 */
#include "invoices/ui/uFirmy.h"
#include "platform/SkracanieTekstu.h"

#include "core/Baza.h"
#include "core/Wersja.h"
#include "invoices/FirmyReguly.h"
#include "invoices/ui/uFirma.h"
#include "invoices/ui/uZnajdzFirme.h"
#include "platform/KlawiszeSiatki.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PrzyciskOkna.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kredana {

namespace {

// Column widths in pixels: name, street, city, then the three document columns; they sum to 970.
constexpr int kSzerokosci[6] = {304, 180, 180, 102, 102, 102};

// A text shortened by its last character until it fits the width.
std::string Dopasuj(const std::string& tekst, const QFontMetrics& miara, int szerokosc) {
    return platforma::SkrocDoSzerokosci(QString::fromStdString(tekst), miara, szerokosc).toStdString();
}

// Each column shows one string member of TFirma as stored, so the texts must already fit their
// columns; Wczytaj shortens them.
std::vector<platforma::TKolumna<TFirma>> KolumnyFirm() {
    const auto tekst = [](std::string TFirma::*pole) {
        return [pole](const TFirma& f) { return QString::fromStdString(f.*pole); };
    };
    const Qt::Alignment prawo = Qt::AlignRight;
    return {{"Firma", kSzerokosci[0], Qt::AlignLeft, {}, tekst(&TFirma::NazwaSiatka), {}, {}},
            {"Ulica", kSzerokosci[1], Qt::AlignLeft, {}, tekst(&TFirma::Ulica), {}, {}},
            {"Miasto", kSzerokosci[2], Qt::AlignLeft, {}, tekst(&TFirma::Miasto), {}, {}},
            {"NIP", kSzerokosci[3], prawo, {}, tekst(&TFirma::NIP), {}, {}},
            {"Nr dowodu", kSzerokosci[4], prawo, {}, tekst(&TFirma::NrDowodu), {}, {}},
            {"PESEL", kSzerokosci[5], prawo, {}, tekst(&TFirma::PESEL), {}, {}}};
}

} // namespace

TFirmyForm::TFirmyForm(TBaza& baza, QWidget* rodzic) : TForma(rodzic), baza(baza) {
    setObjectName("FirmyForm");
    setWindowTitle(QString("Kredana - Firmy v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    QFont gruba = font();
    gruba.setBold(true);

    auto* grupa = new QGroupBox("  Firmy  ", this);
    grupa->setFont(gruba);
    PanelFirmy = new QWidget(grupa);
    PanelFirmy->setObjectName("PanelFirmy");
    DrawGridFirmy = new platforma::TSiatka(PanelFirmy);
    DrawGridFirmy->setObjectName("DrawGridFirmy");
    DrawGridFirmy->UstawKolumny(KolumnyFirm(), ListaFirm);
    // The extra 18 pixels match the first column shrinking from 304 to 286 in Wczytaj when there
    // are more rows than fit.
    DrawGridFirmy->setFixedSize(304 + 180 + 180 + 3 * 102 + 2 * DrawGridFirmy->frameWidth() + 18, 420);
    DrawGridFirmy->installEventFilter(this);
    // A double click picks the firm only on a valid cell and only while picking is enabled.
    connect(DrawGridFirmy, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && SpeedButtonWybierz->isEnabled()) {
            SpeedButtonWybierzClick();
        }
    });
    auto* ukladPanelu = new QVBoxLayout(PanelFirmy);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->addWidget(DrawGridFirmy);
    auto* ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(PanelFirmy);
    // Disabled until Wczytaj finds at least one firm.
    PanelFirmy->setEnabled(false);

    const auto przycisk = [this](const char* nazwa, const char* opis) {
        return platforma::PrzyciskOkna(this, nazwa, opis);
    };
    SpeedButtonWybierz = przycisk("SpeedButtonWybierz", "[ENTER]  Wybierz firmę");
    SpeedButtonDodaj = przycisk("SpeedButtonDodaj", "[F7] Dodaj firmę");
    SpeedButtonZmien = przycisk("SpeedButtonZmien", "[F4] Zmień firmę");
    SpeedButtonUsun = przycisk("SpeedButtonUsun", "[DEL] Usuń firmę");
    SpeedButtonZnajdz = przycisk("SpeedButtonZnajdz", "[CTRL + F3] Znajdź");
    SpeedButtonPowrot = przycisk("SpeedButtonPowrot", "[ESC] Powrót");
    connect(SpeedButtonWybierz, &QPushButton::clicked, this, [this] { SpeedButtonWybierzClick(); });
    connect(SpeedButtonDodaj, &QPushButton::clicked, this, [this] { SpeedButtonDodajClick(); });
    connect(SpeedButtonZmien, &QPushButton::clicked, this, [this] { SpeedButtonZmienClick(); });
    connect(SpeedButtonUsun, &QPushButton::clicked, this, [this] { SpeedButtonUsunClick(); });
    connect(SpeedButtonZnajdz, &QPushButton::clicked, this, [this] { SpeedButtonZnajdzClick(); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { SpeedButtonPowrotClick(); });
    // F3 has no button of its own; it repeats the search.
    DodajKlawisz("[F3]", [this] { ActionF3Execute(); });
    UstawPrzyciski(false);

    auto* przyciski = new QGridLayout;
    przyciski->addWidget(SpeedButtonWybierz, 0, 0);
    przyciski->addWidget(SpeedButtonDodaj, 0, 1);
    przyciski->addWidget(SpeedButtonZmien, 0, 2);
    przyciski->addWidget(SpeedButtonUsun, 1, 0);
    przyciski->addWidget(SpeedButtonZnajdz, 1, 1);
    przyciski->addWidget(SpeedButtonPowrot, 1, 2);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TFirmyForm::UstawPrzyciski(bool sa) {
    // Dodaj and Powrót are never switched here, so adding and leaving work on an empty register.
    for (QPushButton* p : {SpeedButtonWybierz, SpeedButtonZmien, SpeedButtonUsun, SpeedButtonZnajdz}) {
        p->setEnabled(sa);
    }
    PanelFirmy->setEnabled(sa);
}

void TFirmyForm::Wczytaj() {
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // On -1 the grid model is refreshed first so it matches ListaFirm as it now stands; then the
    // error ends the program.
    if (WczytajFirmy(baza, ListaFirm, komunikat) == -1) {
        DrawGridFirmy->Model()->Odswiez();
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    const QFontMetrics miara(DrawGridFirmy->font());
    for (TFirma& f : ListaFirm) {
        // The name is cut to 278 = 286 - 8, so it still fits the narrowed first column with the
        // 8-pixel margin the other columns get (street: 180 - 8 = 172).
        f.NazwaSiatka = Dopasuj(f.NazwaSiatka, miara, 278);
        f.Ulica = Dopasuj(f.Ulica, miara, kSzerokosci[1] - 8);
        f.Miasto = Dopasuj(f.Miasto, miara, kSzerokosci[2] - 8);
        f.NIP = Dopasuj(f.NIP, miara, kSzerokosci[3] - 8);
        f.NrDowodu = Dopasuj(f.NrDowodu, miara, kSzerokosci[4] - 8);
        f.PESEL = Dopasuj(f.PESEL, miara, kSzerokosci[5] - 8);
    }
    DrawGridFirmy->Model()->Odswiez();
    const int ilosc = static_cast<int>(ListaFirm.size());
    const int widoczne = DrawGridFirmy->IloscWidocznychWierszy();
    // With more rows than fit, the name column gives up 18 pixels (304 to 286).
    DrawGridFirmy->setColumnWidth(0, ilosc <= widoczne ? 304 : 286);
    if (ilosc > 0) {
        // A buyer preset by the caller wins over a remembered firm. With neither, or when the key
        // is no longer listed, row 0 is selected.
        const std::int32_t szukana = ID_Firmy > 0 ? ID_Firmy : ZaznaczonaFirma;
        const auto it = std::find_if(ListaFirm.begin(), ListaFirm.end(),
                                     [&](const TFirma& f) { return szukana > 0 && f.ID_Firmy == szukana; });
        const int wiersz = it == ListaFirm.end() ? 0 : static_cast<int>(it - ListaFirm.begin());
        UstawPrzyciski(true);
        DrawGridFirmy->WybierzWiersz(wiersz);
        // The old top row is restored only for a remembered firm, and only if the row is not below
        // the view that top would give. With 20 visible rows and the firm at row 30, top 15 is
        // restored (30 - 20 = 10 < 15); top 5 is not.
        if (ID_Firmy <= 0 && ZaznaczonaFirma > 0 && GornyWiersz >= 0 && wiersz - widoczne < GornyWiersz) {
            DrawGridFirmy->UstawGornyWiersz(GornyWiersz);
        }
        DrawGridFirmy->setFocus();
    } else {
        UstawPrzyciski(false);
    }
    // The selection hints are used once. ID_Firmy is cleared too, so after a close without a
    // choice it is 0.
    ZaznaczonaFirma = 0;
    GornyWiersz = -1;
    ID_Firmy = 0;
    DrawGridFirmy->viewport()->update();
}

int TFirmyForm::WierszDoDzialania() const {
    const int wiersz = DrawGridFirmy->WybranyWiersz();
    // Acting needs a database, a non-empty enabled panel, the grid in focus and a selected row
    // whose firm key is above 0.
    if (!baza.CzyBazaDostepna() || ListaFirm.empty() || !PanelFirmy->isEnabled() ||
        !DrawGridFirmy->hasFocus() || wiersz < 0 || wiersz >= static_cast<int>(ListaFirm.size()) ||
        ListaFirm[static_cast<std::size_t>(wiersz)].ID_Firmy <= 0) {
        return -1;
    }
    return wiersz;
}

void TFirmyForm::SpeedButtonWybierzClick() {
    const int wiersz = WierszDoDzialania();
    if (wiersz < 0) {
        return;
    }
    Wybrano = true;
    ID_Firmy = ListaFirm[static_cast<std::size_t>(wiersz)].ID_Firmy;
    Zakoncz(1);
}

bool TFirmyForm::OtworzEdytor(std::int32_t id, std::int32_t& zapisany, std::string& nazwa00) {
    // Panel state and grid focus are saved here and put back as they were once the modal editor
    // closes.
    const bool panel = PanelFirmy->isEnabled();
    const bool fokus = DrawGridFirmy->hasFocus();
    PanelFirmy->setEnabled(false);
    edytorOtwarty = true;
    TFirmaForm edytor(baza, this);
    edytor.ID_Firmy = id;
    platforma::PokazModalnie(&edytor);
    edytorOtwarty = false;
    // If the program is ending, the widgets are left alone and nothing counts as saved.
    if (platforma::CzyProgramKonczy()) {
        return false;
    }
    PanelFirmy->setEnabled(panel);
    if (fokus) {
        DrawGridFirmy->setFocus();
    }
    zapisany = edytor.ID_Firmy;
    nazwa00 = edytor.Nazwa00;
    // zapisany and nazwa00 are filled even without a save; callers use them only when this returns
    // true.
    return edytor.Zapisano;
}

void TFirmyForm::SpeedButtonDodajClick() {
    // Adding needs no selected row, so it works on an empty register; edytorOtwarty stops a second
    // editor.
    if (!baza.CzyBazaDostepna() || edytorOtwarty) {
        return;
    }
    std::int32_t id = 0;
    std::string nazwa00;
    if (OtworzEdytor(0, id, nazwa00)) {
        ZaznaczonaFirma = id;
        GornyWiersz = -1;
        Wczytaj();
    }
}

void TFirmyForm::SpeedButtonZmienClick() {
    const int wiersz = WierszDoDzialania();
    if (edytorOtwarty || wiersz < 0) {
        return;
    }
    const TFirma& firma = ListaFirm[static_cast<std::size_t>(wiersz)];
    // Copied before the editor opens, because firma refers into ListaFirm, which Wczytaj replaces.
    const std::string nazwaPrzed = firma.Nazwa00;
    const int gorny = DrawGridFirmy->GornyWiersz();
    std::int32_t id = 0;
    std::string nazwa00;
    if (OtworzEdytor(firma.ID_Firmy, id, nazwa00)) {
        ZaznaczonaFirma = id;
        // The old top row is kept only if the name key is unchanged; a renamed firm is scrolled to
        // afresh.
        GornyWiersz = nazwaPrzed == nazwa00 ? gorny : -1;
        Wczytaj();
    }
}

void TFirmyForm::SpeedButtonUsunClick() {
    const int wiersz = WierszDoDzialania();
    if (wiersz < 0) {
        return;
    }
    const TFirma& firma = ListaFirm[static_cast<std::size_t>(wiersz)];
    const QString pytanie =
        "Czy usunąć firmę: " + QString::fromStdString(NazwaFirmy(firma.Nazwa1, firma.Nazwa2)) + " ?";
    // Tak is the default answer here.
    if (platforma::ZadajPytanie(this, pytanie, platforma::Przyciski::TakNie, platforma::Odpowiedz::Tak) !=
        platforma::Odpowiedz::Tak) {
        return;
    }
    const int ilosc = static_cast<int>(ListaFirm.size());
    std::int32_t nastepna = 0;
    // With more than two firms, the one after the deleted row is selected next, or the one before
    // it when the deleted row is last: of rows 0 to 2, deleting row 2 selects row 1. With two or
    // fewer firms, Wczytaj falls back to row 0.
    if (ilosc > 2) {
        nastepna = ListaFirm[static_cast<std::size_t>(wiersz + 1 < ilosc ? wiersz + 1 : wiersz - 1)].ID_Firmy;
    }
    const int gorny = DrawGridFirmy->GornyWiersz();
    std::string komunikat;
    // firma still points into the unchanged ListaFirm here; only Wczytaj below replaces the list.
    if (UsunFirme(baza, firma.ID_Firmy, komunikat) == -1) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    if (nastepna > 0) {
        ZaznaczonaFirma = nastepna;
        GornyWiersz = gorny;
    }
    Wczytaj();
}

void TFirmyForm::SpeedButtonZnajdzClick() {
    // szukanieOtwarte stops a second search window while this one is shown.
    if (!baza.CzyBazaDostepna() || ListaFirm.empty() || szukanieOtwarte) {
        return;
    }
    const bool fokus = DrawGridFirmy->hasFocus();
    const bool panel = PanelFirmy->isEnabled();
    PanelFirmy->setEnabled(false);
    szukanieOtwarte = true;
    TZnajdzFirmeForm okno(this);
    // A previous non-blank search is offered again.
    if (!TekstSzukania.trimmed().isEmpty()) {
        okno.TekstSzukania = TekstSzukania;
    }
    platforma::PokazModalnie(&okno);
    szukanieOtwarte = false;
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    PanelFirmy->setEnabled(panel);
    if (fokus) {
        DrawGridFirmy->setFocus();
    }
    // Cancelling keeps the previous search and its Znaleziono, so F3 still continues it.
    if (!okno.Szukaj) {
        return;
    }
    // From here the old search is dropped. Znaleziono turns true only when the new text matches a
    // row, so F3 after a blank or failed search opens the window again.
    Znaleziono = false;
    if (okno.TekstSzukania.trimmed().isEmpty()) {
        return;
    }
    TekstSzukania = okno.TekstSzukania;
    const int wiersz = ZnajdzFirme(ListaFirm, PrzygotujSzukanieFirmy(TekstSzukania.toStdString()));
    if (wiersz < 0) {
        platforma::PokazInformacje(this, kKomunikatNieZnalezionoFirmy);
        return;
    }
    DrawGridFirmy->WybierzWiersz(wiersz);
    Znaleziono = true;
}

void TFirmyForm::ActionF3Execute() {
    // F3 works only while the search button is enabled, which Wczytaj allows only when the
    // register has firms.
    if (!baza.CzyBazaDostepna() || !SpeedButtonZnajdz->isEnabled()) {
        return;
    }
    if (!Znaleziono) {
        SpeedButtonZnajdzClick();
        return;
    }
    if (TekstSzukania.trimmed().isEmpty()) {
        return;
    }
    // The search resumes from the selected row; -1 means no further match, and the selection
    // stays.
    const int wiersz = ZnajdzNastepnaFirme(ListaFirm, PrzygotujSzukanieFirmy(TekstSzukania.toStdString()),
                                           DrawGridFirmy->WybranyWiersz());
    if (wiersz >= 0) {
        DrawGridFirmy->WybierzWiersz(wiersz);
    }
}

void TFirmyForm::SpeedButtonPowrotClick() {
    Zakoncz(0);
}

bool TFirmyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DrawGridFirmy && zdarzenie->type() == QEvent::KeyPress) {
        // Keys chosen by KlawiszPomijanyWSiatce are consumed before the grid sees them.
        if (platforma::KlawiszPomijanyWSiatce(static_cast<QKeyEvent*>(zdarzenie))) {
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
