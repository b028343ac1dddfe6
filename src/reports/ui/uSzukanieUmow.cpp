/*
 * Collects contract search criteria in a fixed-size form and opens the matching contract list. The
 * constructor builds the text fields, three date rows whose checkboxes enable their pickers, and
 * the filter checkboxes placed by MiejscePola. Each box's toggle bolds its caption and enables
 * what depends on it. On search, Kryteria reads every control, FiltrZKryteriow turns the result
 * into filtr or reports a bad date range, and a TRaportUmowyForm gets a copy of filtr and runs
 * modally. eventFilter moves focus between the text fields with Enter and the arrow keys, in the
 * order kept by kolejnosc, and Enter in the last field starts the search.
 */
#include "reports/ui/uSzukanieUmow.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/DatyQt.h"
#include "core/ui/EditDokumentow.h"
#include "core/ui/EditTekstuCP1250.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/WyborDaty.h"
#include "reports/ui/uRaportUmowy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace kredana {

namespace {

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

std::string S(const QString& tekst) {
    return tekst.toStdString();
}

void Pogrub(QWidget* w, bool pogrubiony) {
    QFont f = w->font();
    f.setBold(pogrubiony);
    w->setFont(f);
}

// A disabled field is painted in the colour of a button face.
void SzaryGdyWylaczony(QWidget* w) {
    QPalette p = w->palette();
    // Only the disabled Base role takes the palette's Button colour, so enabled fields look
    // unchanged.
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
    w->setPalette(p);
}

// The boxes of the group "  Umowy  ": where each one stands, in the filter's
// order (column left edge, row, width), the partial-sale states indented under their box.
struct TMiejsce {
    int x;
    int wiersz;
    int szerokosc;
};

// Example: i 5 sits at x 12, row 5; i 11 at x 160, row 1; the partial-sale box at x 384, row 0,
// 220 wide; its ninth follower (czesciowa 8) moves to x 536, row 1.
TMiejsce MiejscePola(int i) {
    // The two short middle columns end before the next one starts.
    if (i < 10) {
        return {12, i, 134};
    }
    if (i < 12) {
        return {160, i - 10, 108};
    }
    if (i < kFlagaSprzedazCzesciowa) {
        return {272, i - 12, 108};
    }
    if (i == kFlagaSprzedazCzesciowa) {
        return {384, 0, 220};
    }
    // Position among the boxes after the partial-sale box: 0 to 7 fill rows 1 to 8 of the first
    // indented column, and the rest start again at row 1.
    const int czesciowa = i - kFlagaSprzedazCzesciowa - 1;
    return czesciowa < 8 ? TMiejsce{402, 1 + czesciowa, 134} : TMiejsce{536, 1 + czesciowa - 8, 134};
}

} // namespace

TSzukanieUmowForm::TSzukanieUmowForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : platforma::TForma(rodzic), kontekst(kontekst) {
    setObjectName("SzukanieUmowForm");
    setWindowTitle(QString("Kredana - Szukanie umów v") + kWersjaProgramu);
    // The size is fixed because every control below is placed by absolute pixel geometry.
    setFixedSize(705, 673);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    QFont gruba = czcionka;
    gruba.setBold(true);
    QFont edycji("Tahoma");
    edycji.setPixelSize(13);
    edycji.setBold(true);

    auto* grupa = new QGroupBox("  Szukanie umów  ", this);
    grupa->setFont(gruba);
    grupa->setGeometry(6, 2, 693, 667);

    // Running top edge: pole moves it 26 pixels down per field and daty 30 per date row, so
    // inserting a field shifts everything below it.
    int gora = 20;
    auto pole = [&](QLineEdit* e, const char* nazwa) {
        e->setObjectName(nazwa);
        e->setFont(edycji);
        e->setGeometry(108, gora, 577, 22);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        // This window filters every field, for the cursor handling and the focus-movement keys in
        // eventFilter.
        e->installEventFilter(this);
        SzaryGdyWylaczony(e);
        gora += 26;
        return e;
    };
    auto edit = [&](const char* etykieta, const char* nazwa, QLineEdit* e = nullptr) {
        auto* l = new QLabel(Q(etykieta), grupa);
        l->setFont(gruba);
        l->setGeometry(10, gora + 3, 96, 16);
        // Plain fields are TEditTekstuCP1250; the document fields pass in editors made by their
        // own Utworz functions.
        return pole(e != nullptr ? e : new TEditTekstuCP1250(grupa), nazwa);
    };
    EditNazwisko = edit("Nazwisko:", "EditNazwisko");
    EditImie = edit("Imię:", "EditImie");
    EditUlica = edit("Ulica:", "EditUlica");
    EditMiasto = edit("Miasto:", "EditMiasto");
    EditNrDowodu = edit("Nr dowodu:", "EditNrDowodu", UtworzEditNrDowodu(grupa));
    EditPESEL = edit("PESEL:", "EditPESEL", UtworzEditPESEL(grupa));
    EditNIP = edit("NIP:", "EditNIP", UtworzEditNIP(grupa));
    EditInnyDokument = edit("Inny dokum.:", "EditInnyDokument");
    EditPrzedmiot = edit("Przedmiot:", "EditPrzedmiot");
    CheckBoxKomentarz = new QCheckBox("Komentarz:", grupa);
    CheckBoxKomentarz->setObjectName("CheckBoxKomentarz");
    // The comment row has a checkbox in place of a label; its field stays disabled until the box
    // is checked.
    CheckBoxKomentarz->setGeometry(8, gora + 2, 98, 18);
    EditKomentarzOpis = pole(new TEditTekstuCP1250(grupa), "EditKomentarzOpis");
    EditKomentarzOpis->setEnabled(false);
    EditUpowazniony = edit("Upoważniony:", "EditUpowazniony");
    connect(CheckBoxKomentarz, &QCheckBox::toggled, this, [this](bool z) {
        Pogrub(CheckBoxKomentarz, z);
        EditKomentarzOpis->setEnabled(z);
        // Unchecking clears the description, so no hidden text reaches Kryteria; checking moves
        // focus only when the box itself had it.
        if (!z) {
            EditKomentarzOpis->clear();
        } else if (CheckBoxKomentarz->hasFocus()) {
            EditKomentarzOpis->setFocus();
        }
    });

    const QDate dzisiaj = DataZDnia(kontekst.Zegar.Dzisiaj());
    // A 4-pixel gap between the text fields and the date rows.
    gora += 4;
    auto daty = [&](const char* podpis, const char* nazwa, const char* nazwaOd, const char* nazwaDo) {
        // Zero-initialised, so Do and EtykietaDo stay null for the overdue row, which has a single
        // day; UstawDaty skips the nulls.
        TDaty d{};
        d.Pole = new QCheckBox(Q(podpis), grupa);
        d.Pole->setObjectName(nazwa);
        d.Pole->setGeometry(8, gora + 3, 160, 18);
        auto wybor = [&](const char* etykieta, const char* nazwaWyboru, int x, QLabel*& l) {
            l = new QLabel(etykieta, grupa);
            l->setGeometry(x, gora + 4, 22, 16);
            l->setEnabled(false);
            auto* w = new platforma::TWyborDaty(grupa);
            w->setObjectName(nazwaWyboru);
            w->setFont(edycji);
            w->setGeometry(x + 24, gora, 130, 24);
            // Every picker starts at today from the program's clock and stays disabled until its
            // row's box is checked.
            w->setDate(dzisiaj);
            w->setEnabled(false);
            SzaryGdyWylaczony(w);
            connect(w, &platforma::TWyborDaty::ZmienionoPrzezUzytkownika, this, [this, w] { ZmianaDaty(w); });
            return w;
        };
        d.Od = wybor("od", nazwaOd, 176, d.EtykietaOd);
        if (nazwaDo != nullptr) {
            d.Do = wybor("do", nazwaDo, 346, d.EtykietaDo);
        }
        gora += 30;
        return d;
    };
    datyUdzielenia = daty("Data udzielenia:", "CheckBoxDataUdzielenia", "DateTimePickerDataUdzieleniaOd",
                          "DateTimePickerDataUdzieleniaDo");
    datyZwrotu = daty("Data zwrotu:", "CheckBoxDataZwrotu", "DateTimePickerDataZwrotuOd",
                      "DateTimePickerDataZwrotuDo");
    datyPrzeterminowania =
        daty("Przeterminowane:", "CheckBoxPrzeterminowane", "DateTimePickerPrzeterminowane", nullptr);
    CheckBoxDataUdzielenia = datyUdzielenia.Pole;
    DateTimePickerDataUdzieleniaOd = datyUdzielenia.Od;
    DateTimePickerDataUdzieleniaDo = datyUdzielenia.Do;
    CheckBoxDataZwrotu = datyZwrotu.Pole;
    DateTimePickerDataZwrotuOd = datyZwrotu.Od;
    DateTimePickerDataZwrotuDo = datyZwrotu.Do;
    CheckBoxPrzeterminowane = datyPrzeterminowania.Pole;
    DateTimePickerPrzeterminowane = datyPrzeterminowania.Od;
    CheckBoxBezDodatkowychDni = new QCheckBox("Bez dodatkowych dni ", grupa);
    CheckBoxBezDodatkowychDni->setObjectName("CheckBoxBezDodatkowychDni");
    // gora - 30 is the overdue row just added, and x 346 is where that row would have its do
    // picker.
    CheckBoxBezDodatkowychDni->setGeometry(346, gora - 30 + 3, 200, 18);
    CheckBoxBezDodatkowychDni->setEnabled(false);
    connect(CheckBoxBezDodatkowychDni, &QCheckBox::toggled, this,
            [this](bool z) { Pogrub(CheckBoxBezDodatkowychDni, z); });
    // The lambdas keep pointers to the TDaty members, which live as long as the window does.
    for (const TDaty* d : {&datyUdzielenia, &datyZwrotu, &datyPrzeterminowania}) {
        connect(d->Pole, &QCheckBox::toggled, this, [this, d](bool z) { UstawDaty(*d, z); });
    }

    auto* umowy = new QGroupBox("  Umowy  ", grupa);
    umowy->setFont(gruba);
    umowy->setGeometry(8, gora + 2, 677, 224);
    // One box per kFlagiFiltru entry, by index, so CheckBoxyUmow[i] feeds Flagi[i] in Kryteria;
    // the partial-sale boxes start disabled.
    for (int i = 0; i < kIloscFlagFiltru; ++i) {
        const TFlagaFiltru& flaga = kFlagiFiltru[static_cast<std::size_t>(i)];
        auto* b = new QCheckBox(Q(flaga.Podpis), umowy);
        b->setObjectName(flaga.Nazwa);
        b->setFont(czcionka);
        const TMiejsce m = MiejscePola(i);
        // Box rows are 20 pixels apart, starting 18 pixels inside the group.
        b->setGeometry(m.x, 18 + m.wiersz * 20, m.szerokosc, 18);
        b->setEnabled(!flaga.Czesciowa);
        connect(b, &QCheckBox::toggled, this, [b](bool z) { Pogrub(b, z); });
        CheckBoxyUmow[static_cast<std::size_t>(i)] = b;
    }
    // Unchecking the partial-sale box clears and disables every partial-sale state box, so none
    // stays checked under an unchecked parent.
    connect(CheckBoxyUmow[kFlagaSprzedazCzesciowa], &QCheckBox::toggled, this, [this](bool z) {
        for (std::size_t i = 0; i < kFlagiFiltru.size(); ++i) {
            if (kFlagiFiltru[i].Czesciowa) {
                if (!z) {
                    CheckBoxyUmow[i]->setChecked(false);
                }
                CheckBoxyUmow[i]->setEnabled(z);
            }
        }
    });

    SpeedButtonSzukajUmow = new QPushButton("[CTRL + ENTER] Szukaj umów", grupa);
    SpeedButtonSzukajUmow->setObjectName("SpeedButtonSzukajUmow");
    SpeedButtonSzukajUmow->setFont(gruba);
    SpeedButtonSzukajUmow->setGeometry(8, umowy->geometry().bottom() + 8, 677, 32);
    // NoFocus keeps focus in the fields; the button is reached with the mouse or by Enter in the
    // last field.
    SpeedButtonSzukajUmow->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButtonSzukajUmow, &QPushButton::clicked, this,
            &TSzukanieUmowForm::SpeedButtonSzukajUmowClick);

    kolejnosc = platforma::TKolejnoscPol({EditNazwisko, EditImie, EditUlica, EditMiasto, EditNrDowodu,
                                          EditPESEL, EditNIP, EditInnyDokument, EditPrzedmiot,
                                          EditKomentarzOpis, EditUpowazniony},
                                         true);
    DodajKlawisz("[ESC]", [this] {
        // ESC closes the form only while no date picker's calendar is open.
        if (!CzyKalendarzOtwarty()) {
            Zakoncz(0);
        }
    });
    DodajKlawisz("[F5]", [this] { WyczyscWszystko(); });
}

TSzukanieUmowForm::~TSzukanieUmowForm() {
    // WyczyscFiltr runs on filtr here and in done, whichever way the form ends.
    WyczyscFiltr(filtr);
}

void TSzukanieUmowForm::done(int wynikOkna) {
    WyczyscFiltr(filtr);
    TForma::done(wynikOkna);
}

void TSzukanieUmowForm::Wczytaj() {
    EditNazwisko->setFocus();
}

void TSzukanieUmowForm::UstawDaty(const TDaty& d, bool z) {
    Pogrub(d.Pole, z);
    // The four widgets of a date row; the overdue row's do pair is null and is skipped.
    for (QWidget* w : {static_cast<QWidget*>(d.EtykietaOd), static_cast<QWidget*>(d.Od),
                       static_cast<QWidget*>(d.EtykietaDo), static_cast<QWidget*>(d.Do)}) {
        if (w != nullptr) {
            w->setEnabled(z);
        }
    }
    // Bez dodatkowych dni belongs to the overdue row: unchecking that row unchecks and disables
    // it.
    if (d.Pole == CheckBoxPrzeterminowane) {
        if (!z) {
            CheckBoxBezDodatkowychDni->setChecked(false);
        }
        CheckBoxBezDodatkowychDni->setEnabled(z);
    }
    // Focus moves to the first picker only when the checkbox that was toggled held the focus.
    if (z && d.Pole->hasFocus()) {
        d.Od->setFocus();
    }
}

// A range stays in order: the day changed by the cashier pulls its partner
// along when the partner would be on the wrong side of it.
void TSzukanieUmowForm::ZmianaDaty(platforma::TWyborDaty* zmieniony) {
    for (const TDaty* d : {&datyUdzielenia, &datyZwrotu}) {
        // Example: setting udzielenia od to a day after its do day moves do to that same day; the
        // overdue picker is in neither pair and never moves.
        if (zmieniony == d->Od && d->Do->date() < zmieniony->date()) {
            d->Do->setDate(zmieniony->date());
        } else if (zmieniony == d->Do && d->Od->date() > zmieniony->date()) {
            d->Od->setDate(zmieniony->date());
        }
    }
}

bool TSzukanieUmowForm::CzyKalendarzOtwarty() const {
    for (const platforma::TWyborDaty* w :
         {DateTimePickerDataUdzieleniaOd, DateTimePickerDataUdzieleniaDo, DateTimePickerDataZwrotuOd,
          DateTimePickerDataZwrotuDo, DateTimePickerPrzeterminowane}) {
        if (w->CzyKalendarzOtwarty()) {
            return true;
        }
    }
    return false;
}

void TSzukanieUmowForm::WyczyscWszystko() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // Line edits inside a date picker are left alone, so the pickers keep their dates.
        if (qobject_cast<platforma::TWyborDaty*>(e->parentWidget()) == nullptr) {
            e->clear();
        }
    }
    for (QCheckBox* b : findChildren<QCheckBox*>()) {
        // Unchecking fires each box's toggle handler, which also clears and disables the dependent
        // fields.
        b->setChecked(false);
    }
    EditNazwisko->setFocus();
}

TKryteriaUmow TSzukanieUmowForm::Kryteria() const {
    TKryteriaUmow k;
    k.Nazwisko = S(EditNazwisko->text());
    k.Imie = S(EditImie->text());
    k.Ulica = S(EditUlica->text());
    k.Miasto = S(EditMiasto->text());
    k.NrDowodu = S(EditNrDowodu->text());
    k.PESEL = S(EditPESEL->text());
    k.NIP = S(EditNIP->text());
    k.InnyDokument = S(EditInnyDokument->text());
    k.Przedmiot = S(EditPrzedmiot->text());
    k.Komentarz = CheckBoxKomentarz->isChecked();
    k.KomentarzOpis = S(EditKomentarzOpis->text());
    k.Upowazniony = S(EditUpowazniony->text());
    // Picker days are read even when the box is unchecked; the first value of each triple says
    // whether the range applies.
    k.DataUdzielenia = {CheckBoxDataUdzielenia->isChecked(),
                        DzienZDaty(DateTimePickerDataUdzieleniaOd->date()),
                        DzienZDaty(DateTimePickerDataUdzieleniaDo->date())};
    k.DataZwrotu = {CheckBoxDataZwrotu->isChecked(), DzienZDaty(DateTimePickerDataZwrotuOd->date()),
                    DzienZDaty(DateTimePickerDataZwrotuDo->date())};
    k.Przeterminowane = CheckBoxPrzeterminowane->isChecked();
    k.DzienPrzeterminowania = DzienZDaty(DateTimePickerPrzeterminowane->date());
    k.BezDodatkowychDni = CheckBoxBezDodatkowychDni->isChecked();
    for (std::size_t i = 0; i < CheckBoxyUmow.size(); ++i) {
        k.Flagi[i] = CheckBoxyUmow[i]->isChecked();
    }
    return k;
}

void TSzukanieUmowForm::SpeedButtonSzukajUmowClick() {
    // No search runs without the database or while a calendar is open.
    if (!kontekst.Baza.CzyBazaDostepna() || CzyKalendarzOtwarty()) {
        return;
    }
    const TBladZakresu blad = FiltrZKryteriow(Kryteria(), kontekst.Zegar.Dzisiaj(), filtr);
    if (blad != TBladZakresu::Brak) {
        platforma::PokazOstrzezenie(this, Q(KomunikatZakresu(blad)));
        // Focus goes to the picker named by the error when it is one of the three handled here.
        switch (DataBleduZakresu(blad)) {
        case TDataZakresu::UdzielenieOd:
            DateTimePickerDataUdzieleniaOd->setFocus();
            break;
        case TDataZakresu::UdzielenieDo:
            DateTimePickerDataUdzieleniaDo->setFocus();
            break;
        case TDataZakresu::ZwrotOd:
            DateTimePickerDataZwrotuOd->setFocus();
            break;
        }
        return;
    }
    // listaOtwarta stops a second list from opening while PokazModalnie has not returned.
    if (listaOtwarta) {
        return;
    }
    listaOtwarta = true;
    auto lista = std::make_unique<TRaportUmowyForm>(kontekst, this);
    lista->UstawSzukanieUmow(filtr);
    // The list holds its own copy of filtr and is destroyed when this function returns after the
    // modal window closes.
    platforma::PokazModalnie(lista.get());
    listaOtwarta = false;
}

bool TSzukanieUmowForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* e = qobject_cast<QLineEdit*>(obiekt);
    if (e != nullptr && kolejnosc.Zawiera(e)) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            // Deferred by a zero timer, so the cursor moves to the end after the edit has handled
            // the focus itself; false moves it without selecting.
            QTimer::singleShot(0, e, [e] { e->end(false); });
        } else if (zdarzenie->type() == QEvent::FocusOut && e->isEnabled()) {
            // Leaving a field shows the start of its text.
            e->setCursorPosition(0);
        }
    }
    if (zdarzenie->type() != QEvent::KeyPress || e == nullptr || !kolejnosc.Zawiera(e)) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    auto* k = static_cast<QKeyEvent*>(zdarzenie);
    const auto modyfikatory = k->modifiers() & ~Qt::KeypadModifier;
    // The keypad bit is ignored so keypad Enter counts; any other modifier, such as CTRL with
    // Enter, goes to the base filter.
    if (modyfikatory != Qt::NoModifier) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter in the last field, Upowazniony, starts the search.
    if (enter && e == EditUpowazniony) {
        SpeedButtonSzukajUmowClick();
        return true;
    }
    if (enter || k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
        // Up goes back, while Enter and Down go forward in kolejnosc; the key is consumed even
        // when there is no next field.
        if (QWidget* cel = kolejnosc.Nastepne(e, k->key() == Qt::Key_Up)) {
            cel->setFocus();
        }
        return true;
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
