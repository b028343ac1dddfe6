/*
 * Sells the pledge of one contract, or corrects a stored sale, taking the amount and the fiscal
 * receipt name and showing the margin while the amount is typed. Each change to the amount
 * rebuilds the form's marza member, which the margin grid's delegate reads by reference on every
 * paint. WczytajWlasne fills the fields once the base window has loaded the contract (wczytana).
 * Enter runs SpeedButtonZatwierdzSprzedazClick, which checks the date, amount, name and loss in
 * turn before it hands a built sale to ZapiszOperacje. F2 only stores the price and the name on
 * the contract.
 */
#include "sales/ui/uSprzedazVATMarza.h"

#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/WygladPol.h"
#include "events/ui/OperacjaKasowa.h"
#include "events/ui/SiatkaDwuKolumn.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "sales/Marza.h"
#include "sales/ParagonSprzedazy.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// The margin grid: a loss shows its gross and net rows in red with the
// warning sign beside the net.
class TDelegatMarzy : public platforma::TDelegatSiatki {
public:
    // The delegate keeps a reference to the form's marza rather than a copy, so every repaint
    // shows the latest PrzeliczMarze result without replacing the delegate. The form must outlive
    // the delegate, which holds because the grid that owns the delegate is the form's child.
    TDelegatMarzy(QObject* rodzic, const TMarzaSprzedazyTekst& marza)
        : TDelegatSiatki(rodzic), marza(marza) {}
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        const int w = indeks.row();
        malarz->save();
        malarz->fillRect(opcje.rect, opcje.palette.color(QPalette::Base));
        // Only rows 0 (gross) and 3 (net) turn red on a loss; the VAT row and the blank row 2 stay
        // black.
        malarz->setPen(marza.Strata && (w == 0 || w == 3) ? QColor(Qt::red) : QColor(Qt::black));
        QRect obszar = opcje.rect.adjusted(4, 0, -4, 0);
        if (indeks.column() == 0) {
            if (w == 3 && marza.Strata) {
                const QIcon ikona = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
                ikona.paint(malarz, QRect(opcje.rect.left() + 2, opcje.rect.top() + 1, 16, 16));
            }
            // Column 0 text always starts 24 px in, whether or not the 16 px icon is drawn, so the
            // labels line up in every row.
            obszar.setLeft(opcje.rect.left() + 24);
        }
        malarz->drawText(
            obszar,
            static_cast<int>((indeks.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter),
            indeks.data(Qt::DisplayRole).toString());
        malarz->restore();
    }

private:
    const TMarzaSprzedazyTekst& marza;
};

} // namespace

TSprzedazVATMarzaForm::TSprzedazVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoZdarzeniaForm(kontekst, QString::fromUtf8("Kredana - Sprzedaż VAT-Marża v"),
                         "TSprzedazVATMarzaForm", false, rodzic, true) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("SprzedazVATMarzaForm");

    auto* kwotaInfo = new QLabel("KWOTA:", this);
    kwotaInfo->setObjectName("LabelKwotaInfo");
    kwotaInfo->setGeometry(680, 8, 100, 17);
    PanelKwota = new QWidget(this);
    PanelKwota->setObjectName("PanelKwota");
    PanelKwota->setGeometry(680, 26, 321, 40);
    EditKwotaSprzedazy = new TEditKwoty(PanelKwota);
    EditKwotaSprzedazy->setObjectName("EditKwota");
    EditKwotaSprzedazy->setGeometry(0, 0, 321, 40);
    {
        QFont f = font();
        f.setPixelSize(27);
        EditKwotaSprzedazy->setFont(f);
    }
    EditKwotaSprzedazy->setAlignment(Qt::AlignRight);
    // Entered, the amount shows its grosze too ("350,00", not "350").
    EditKwotaSprzedazy->WszystkieCyfryDoEdycji();
    // Stays disabled until WczytajWlasne checks the cashier's right to set the sale amount.
    PanelKwota->setEnabled(false);

    auto* przedmiotInfo = new QLabel(QString::fromUtf8("Nazwa przedmiotu na paragonie fiskalnym:"), this);
    przedmiotInfo->setObjectName("LabelPrzedmiotInfo");
    przedmiotInfo->setGeometry(680, 72, 280, 17);
    LabelIloscZnakow = new QLabel(this);
    LabelIloscZnakow->setObjectName("LabelIloscZnakow");
    LabelIloscZnakow->setGeometry(961, 72, 40, 17);
    LabelIloscZnakow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanelPrzedmiot = new QWidget(this);
    PanelPrzedmiot->setObjectName("PanelPrzedmiot");
    PanelPrzedmiot->setGeometry(680, 90, 321, 26);
    // The receipt name is capped at 40 characters; the label beside it counts what has been typed.
    EditPrzedmiot = new TEditTekstuCP1250(PanelPrzedmiot, 40);
    EditPrzedmiot->setObjectName("EditPrzedmiot");
    EditPrzedmiot->setGeometry(0, 0, 321, 26);
    connect(EditPrzedmiot, &QLineEdit::textChanged, this,
            [this] { LabelIloscZnakow->setText(QString::number(EditPrzedmiot->text().size())); });

    SpeedButtonZapiszKwoteNazwePrzedmiotu = new QPushButton(
        QString::fromUtf8("[F2]  Zapisz kwotę / nazwę przedm.\r\n(bez wykonania sprzedaży)"), this);
    SpeedButtonZapiszKwoteNazwePrzedmiotu->setObjectName("SpeedButtonZapiszKwoteNazwePrzedmiotu");
    SpeedButtonZapiszKwoteNazwePrzedmiotu->setGeometry(680, 124, 321, 40);
    // No focus, so a click leaves the caret in the amount or name edit.
    SpeedButtonZapiszKwoteNazwePrzedmiotu->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButtonZapiszKwoteNazwePrzedmiotu, &QPushButton::clicked, this,
            [this] { SpeedButtonZapiszKwoteNazwePrzedmiotuClick(); });

    // The sale's own commit in place of the event windows' one.
    disconnect(SpeedButtonZatwierdz, &QPushButton::clicked, this, nullptr);
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this,
            [this] { SpeedButtonZatwierdzSprzedazClick(); });
    SpeedButtonZatwierdz->setText(QString::fromUtf8("[ENTER]  Zatwierdź"));
    SpeedButtonZamknij->setText(QString::fromUtf8("[ESC]  Zamknij"));
    SpeedButtonZatwierdz->setGeometry(680, 192, 157, 33);
    SpeedButtonZamknij->setGeometry(844, 192, 157, 33);

    // The sale writes the rate's value small too, not only its label.
    UstawStyleWierszy(
        DrawGridSzczegoly,
        {{}, {}, {}, {}, {{true, 0}, {true, 0}}, {{false, 8}, {false, 8}}, {{true, 0}, {true, 0}}});

    PanelSprzedaz = new QWidget(this);
    PanelSprzedaz->setObjectName("PanelSprzedaz");
    PanelSprzedaz->setGeometry(384, 48, 265, 84);
    // Four rows: gross margin, VAT, a blank spacer, and net margin. The lambda gives the label for
    // column 0 and the matching marza text for column 1.
    DrawGridSprzedaz =
        SiatkaDwuKolumn(PanelSprzedaz, "DrawGridSprzedaz", 4, 20, 13, 141, 120, [this](int w, int k) {
            static const char* const etykiety[4] = {"Marża brutto", "VAT", "", "Marża netto"};
            if (k == 0) {
                return QString::fromUtf8(etykiety[w]);
            }
            // Row 2 has no value, so the spacer stays empty in both columns.
            return Q(w == 0 ? marza.Brutto : w == 1 ? marza.VAT : w == 3 ? marza.Netto : std::string());
        });
    DrawGridSprzedaz->setItemDelegate(new TDelegatMarzy(DrawGridSprzedaz, marza));
    DrawGridSprzedaz->setGeometry(0, 0, 265, 84);

    for (QLineEdit* e : {static_cast<QLineEdit*>(EditKwotaSprzedazy), EditPrzedmiot}) {
        e->setContextMenuPolicy(Qt::NoContextMenu);
        // Both edits go through eventFilter so that Up and Down switch between them.
        e->installEventFilter(this);
    }
    // Every keystroke in the amount recomputes the margin, even while the text does not yet read
    // as a number.
    connect(EditKwotaSprzedazy, &QLineEdit::textChanged, this, [this] { PrzeliczMarze(); });
}

// Skips a disabled or hidden widget, so callers can pass the amount edit without first checking
// the permission.
void TSprzedazVATMarzaForm::Fokus(QWidget* w) {
    if (w != nullptr && w->isEnabled() && w->isVisible()) {
        w->setFocus();
    }
}

// Both a failed read and a negative amount come back as -1, so "abc" and "-5,00" both give -1,
// while "0,00" gives 0.
TKwota TSprzedazVATMarzaForm::KwotaWpisana() const {
    TKwota w = -1;
    return EditKwotaSprzedazy->Wartosc(w) && w >= 0 ? w : -1;
}

void TSprzedazVATMarzaForm::PrzeliczMarze() {
    // Before the contract is loaded, the margin falls back to a default-built value.
    marza = wczytana ? MarzaSprzedazyTekst(KwotaWpisana(), dane.Umowa.Kwota) : TMarzaSprzedazyTekst{};
    DrawGridSprzedaz->Model()->Odswiez();
    // The model refresh alone does not repaint the cells the delegate draws, so the viewport is
    // updated explicitly.
    DrawGridSprzedaz->viewport()->update();
}

void TSprzedazVATMarzaForm::WczytajWlasne() {
    // CTRL+D reruns this: the amount and the name typed stay.
    if (wlasneWczytane) {
        return;
    }
    // The flag is set before loading, so a failed load is not retried on the next run either.
    wlasneWczytane = true;
    // Remembers the day the window loaded; the midnight check in Zatwierdz uses it to tell a day
    // the user picked from one left over.
    dzienWczytania = okres.DzienZdarzenia;
    std::string komunikat;
    const int wynik = WczytajUstawieniaSprzedazyUmowy(kontekst.Baza, ustawienia, komunikat);
    // Only -1 ends through Zakonczenie; any other result goes on with whatever settings were read.
    if (wynik == -1) {
        Zakonczenie(komunikat);
        return;
    }
    const TUmowa& u = dane.Umowa;
    // The first amount that applies is used: the edited event's taken amount, then the contract's
    // manual sale price when it is 0 or more, otherwise an empty field.
    if (TrybEdycji()) {
        const auto& e = dane.Zdarzenia[static_cast<std::size_t>(okres.IndeksEdytowanego)];
        EditKwotaSprzedazy->UstawWartosc(e.KwotaPobrana);
    } else if (u.KwotaSprzedazyReczna >= 0) {
        EditKwotaSprzedazy->UstawWartosc(u.KwotaSprzedazyReczna);
    } else {
        EditKwotaSprzedazy->clear();
    }
    PrzeliczMarze();
    PanelKwota->setEnabled(CzyDozwolone(dane.Prawa, kontekst.TrybAdministratora,
                                        TPrawoKasjera::UstawianieKwotySprzedazyVATMarza));
    EditPrzedmiot->setText(Q(NazwaParagonuSprzedazyUmowy(u, ustawienia.PrzedmiotUzywany)));
    EditPrzedmiot->setCursorPosition(EditPrzedmiot->text().size());
    // Focus goes to the amount when the cashier may change it, otherwise to the name.
    Fokus(PanelKwota->isEnabled() ? static_cast<QWidget*>(EditKwotaSprzedazy) : EditPrzedmiot);
}

bool TSprzedazVATMarzaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == EditKwotaSprzedazy) {
        // Focus changes on the amount bypass TOknoZdarzeniaForm::eventFilter and go straight to
        // TForma's, after the value edit's own enter and leave handling.
        if (zdarzenie->type() == QEvent::FocusIn) {
            WejscieWartosci(EditKwotaSprzedazy, true);
            return platforma::TForma::eventFilter(obiekt, zdarzenie);
        }
        if (zdarzenie->type() == QEvent::FocusOut) {
            WyjscieWartosci(EditKwotaSprzedazy);
            return platforma::TForma::eventFilter(obiekt, zdarzenie);
        }
    }
    if (zdarzenie->type() == QEvent::KeyPress && (obiekt == EditKwotaSprzedazy || obiekt == EditPrzedmiot)) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            if (obiekt == EditKwotaSprzedazy) {
                Fokus(EditPrzedmiot);
            } else if (PanelKwota->isEnabled()) {
                Fokus(EditKwotaSprzedazy);
            }
            return true;
        }
    }
    return TOknoZdarzeniaForm::eventFilter(obiekt, zdarzenie);
}

void TSprzedazVATMarzaForm::SpeedButtonZapiszKwoteNazwePrzedmiotuClick() {
    // Does nothing while the database is unavailable, the contract is not loaded, or the window is
    // locked.
    if (!kontekst.Baza.CzyBazaDostepna() || !wczytana || CzyZablokowane()) {
        return;
    }
    std::optional<TKwota> cena;
    // Without the amount permission the price stays empty and only the name is sent.
    if (PanelKwota->isEnabled()) {
        cena = KwotaWpisana();
    }
    std::string komunikat;
    const int wynik = ZapiszKwoteNazwePrzedmiotu(kontekst.Baza, ID_Umowy, cena,
                                                 EditPrzedmiot->text().toStdString(), komunikat);
    // 0 reports success and -1 ends through Zakonczenie; any other result is passed over without a
    // message.
    if (wynik == 0) {
        platforma::PokazInformacje(this, QString::fromUtf8("Zmiany zostały zapisane pomyślnie."));
    } else if (wynik == -1) {
        Zakonczenie(komunikat);
    }
}

void TSprzedazVATMarzaForm::SpeedButtonZatwierdzSprzedazClick() {
    // A sale also needs a contract id above 0.
    if (!kontekst.Baza.CzyBazaDostepna() || !wczytana || ID_Umowy <= 0 || CzyZablokowane()) {
        return;
    }
    const TUmowa& u = dane.Umowa;
    const int T = Dzis();
    // A window left open past midnight sells today, and says so first.
    if (!TrybEdycji() && DzienPoPolnocy(okres.DzienZdarzenia, okres.DzienZdarzenia != dzienWczytania, T) !=
                             okres.DzienZdarzenia) {
        okres.DzienZdarzenia = T;
        dzienWczytania = T;
        // The details are recomputed and redrawn for the new day, and the sale stops so that the
        // cashier confirms it again.
        Przelicz();
        PokazSzczegoly();
        platforma::PokazInformacje(this, Q("Zmieniła się data.\r\nSprzedaż zostanie zapisana z datą " +
                                           DataNaTekst(T) +
                                           ".\r\nProszę sprawdzić dane, a następnie ponownie "
                                           "zatwierdzić."));
        return;
    }
    TKwota S = -1;
    const bool czytelna = EditKwotaSprzedazy->Wartosc(S);
    // An unreadable amount and a zero or negative one get different warnings; focus returns to the
    // amount only if it is editable.
    if (!czytelna || S <= 0) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8(czytelna ? "Kwota musi być większa od 0,00 zł."
                                                                     : "Kwota wpisana jest nieprawidłowo."));
        if (PanelKwota->isEnabled()) {
            Fokus(EditKwotaSprzedazy);
        }
        return;
    }
    const bool dzis = okres.DzienZdarzenia == T;
    const bool drukarka = DrukarkaFiskalnaWlaczona(kontekst.UstawieniaLokalne);
    const std::string nazwa = EditPrzedmiot->text().toStdString();
    const bool nazwaPusta = Przytnij(nazwa).empty();
    // A blank name blocks only a new sale dated today with the fiscal printer on. Whitespace
    // counts as blank, and clear() removes it.
    if (dzis && drukarka && nazwaPusta && !TrybEdycji()) {
        platforma::PokazOstrzezenie(
            this, QString::fromUtf8("Nazwa przedmiotu na paragonie fiskalnym nie może być pusta."));
        EditPrzedmiot->clear();
        Fokus(EditPrzedmiot);
        return;
    }
    // A loss asks first, with No as the default; anything but Yes stops the sale.
    if (CzyStrata(S, u.Kwota) &&
        platforma::ZadajPytanie(this, QString::fromUtf8(kPytanieStrata), platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return;
    }
    // A receipt is possible only for today with the printer on. An edit also needs a name, so
    // editing with a blank name gives paragon false.
    const bool paragon = dzis && drukarka && (!TrybEdycji() || !nazwaPusta);
    // Without a confirmation hook the sale counts as confirmed, with no printout and no card
    // payment.
    TOdpowiedzZatwierdzenia odp{true, false, false};
    if (ZatwierdzTransakcje) {
        odp = ZatwierdzTransakcje(this, paragon, paragon && !TrybEdycji(), ustawienia.PlatnoscKarta,
                                  TrybEdycji() && okres.KartaEdytowanego);
    }
    if (!odp.Zatwierdzono) {
        return;
    }
    TSprzedazUmowy s;
    // s points into the form's own dane, which lives as long as the form, so the pointers stay
    // valid through ZapiszOperacje.
    s.Umowa = &u;
    s.Zdarzenia = &dane.Zdarzenia;
    s.ID_Zdarzenia = ID_Zdarzenia;
    s.Data = okres.DzienZdarzenia;
    s.S = S;
    s.Karta = odp.PlatnoscKarta;
    s.ID_Kasjera = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    s.Komentarz = CheckBoxKomentarz->isChecked();
    s.KomentarzOpis = EditKomentarzOpis->text().toStdString();
    s.NazwaParagonu = nazwa;
    TZapisZdarzenia z = ZapisSprzedazyUmowy(s);
    if (!TrybEdycji()) {
        // Only a new sale hooks a refresh of the navigator's contract count into the save; an edit
        // leaves the count alone.
        z.PrzedZatwierdzeniem = [this](TZapytanie&, std::string&) {
            return kontekst.Nawigacja->OdswiezIloscUmow();
        };
    }
    TOperacjaKasowa op;
    // The receipt is printed only when it was possible and the confirmation kept its printout.
    op.Paragon = paragon && odp.WydrukParagonu;
    op.KwotaParagonu = S;
    op.Pozycje = PozycjeParagonuSprzedazy(S, u.Kwota, nazwa, kontekst.UstawieniaLokalne);
    ZapiszOperacje(std::move(op), z, T, "TSprzedazVATMarzaForm.SpeedButtonZatwierdzClick 1");
}

} // namespace kredana
