/*
 * A register window for one contract's items in partial sale. Wczytaj reads the items into
 * rejestr, and the grid shows them through getters bound by reference to rejestr.Przedmioty. The
 * selected row decides which buttons in Przyciski are enabled. Each operation checks the cashier's
 * rights in prawa, then either writes through the sales functions or opens a window through
 * kontekst.Nawigacja. On success it calls Zapisano, which records result 2, remembers the item and
 * top row to restore, and reloads. A database failure ends the program through Koniec.
 */
#include "sales/ui/uSprzedazCzesciowa.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/Nawigacja.h"
#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/OperacjaKasowa.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "platform/SkracanieTekstu.h"
#include "platform/Zakonczenie.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/ui/Drukuj.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "sales/Marza.h"
#include "sales/ParagonSprzedazy.h"
#include "sales/PrzedmiotReguly.h"
#include "sales/SprzedazCzesciowaOkno.h"
#include "sales/WydrukPrzedmiotowSprzedazy.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <random>

namespace kredana {

namespace {

using B = TPrzyciskPrzedmiotu;
using S = TStatusPrzedmiotu;

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// Splits a 0xRRGGBB value into red, green and blue bytes and ignores the top byte; for example,
// 0x0000FF gives (0, 0, 255).
QColor Kolor(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// Uses the same rule as the edit form's margins: green above zero, red below, black at zero.
QColor KolorMarzy(TKwota m) {
    return m > 0 ? QColor(0, 128, 0) : m < 0 ? QColor(Qt::red) : QColor(Qt::black);
}

// The status column of an item both at auction and on display shows the two
// words each in its own status colour.
class TDelegatRejestru : public platforma::TDelegatSiatki {
public:
    TDelegatRejestru(QObject* rodzic, const std::vector<TPozycjaRejestru>& lista)
        : TDelegatSiatki(rodzic), lista(lista) {}
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        // The base delegate draws first. This code then overdraws only column 11 for an item in
        // the combined status, whose text the column getter leaves empty.
        TDelegatSiatki::paint(malarz, opcje, indeks);
        const auto w = static_cast<std::size_t>(indeks.row());
        if (indeks.column() != 11 || w >= lista.size() || lista[w].Status != S::AukcjaWystawa) {
            return;
        }
        malarz->save();
        malarz->setFont(opcje.font);
        QRect r = opcje.rect.adjusted(4, 0, 0, 0);
        malarz->setPen(Kolor(KolorStatusuPrzedmiotu(S::Aukcja)));
        malarz->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, "Aukcja,");
        // The second word starts after the measured width of "Aukcja, ", including its space, in
        // the cell's own font.
        r.setLeft(r.left() + QFontMetrics(opcje.font).horizontalAdvance("Aukcja, "));
        malarz->setPen(Kolor(KolorStatusuPrzedmiotu(S::Wystawa)));
        malarz->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, "Wystawa");
        malarz->restore();
    }

private:
    // A reference to the form's rejestr.Przedmioty, so every reload is seen without rebinding the
    // delegate.
    const std::vector<TPozycjaRejestru>& lista;
};

// The sale amount and sale date columns are 2 and 14 pixels wider than
// designed, taken from the status column, so that their two-line titles fit
// in Tahoma bold.
const std::vector<int> kSzerokosci{35, 133, 85, 61, 70, 72, 72, 70, 70, 70, 108, 118};

} // namespace

TSprzedazCzesciowaForm::TSprzedazCzesciowaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    OtwierajNaSrodkuOknaGlownego();
    // One generator is seeded per form and shared by every copy of Losuj through the shared_ptr.
    // Losuj(n) returns 0 to n-1, and 0 when n <= 0; for example, Losuj(5) gives one of 0 to 4.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    Losuj = [generator](int zakres) {
        return zakres <= 0 ? 0 : std::uniform_int_distribution<int>(0, zakres - 1)(*generator);
    };
    // Default hooks. The rest of the form calls these members rather than the functions they wrap.
    Zatwierdz = [](QWidget* o, bool p, bool pz, bool k, bool kz) {
        return ZatwierdzTransakcje(o, p, pz, k, kz);
    };
    WydrukZdarzenia = [&kontekst](QWidget* o, std::int32_t id, int kopie, bool pytaj) {
        kredana::WydrukZdarzenia(kontekst, o, id, kopie, pytaj);
    };
    EdycjaPrzedmiotu = [&kontekst](QWidget* o, std::int32_t id, std::int32_t umowa) {
        return EdytujPrzedmiot(o, kontekst, id, umowa);
    };
    setWindowTitle(QString::fromUtf8("Kredana - Sprzedaż częściowa v") + kWersjaProgramu);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(1009, 673);

    GroupBoxSprzedazCzesciowa = new QGroupBox(QString::fromUtf8("  Sprzedaż częściowa"), this);
    GroupBoxSprzedazCzesciowa->setObjectName("GroupBoxSprzedazCzesciowa");
    GroupBoxSprzedazCzesciowa->setGeometry(0, 0, 1009, 673);
    PanelPrzedmioty = new QWidget(GroupBoxSprzedazCzesciowa);
    PanelPrzedmioty->setObjectName("PanelPrzedmioty");
    PanelPrzedmioty->setGeometry(8, 18, 993, 400);
    DrawGridPrzedmioty = new platforma::TSiatka(PanelPrzedmioty, 19, 49);
    DrawGridPrzedmioty->setObjectName("DrawGridPrzedmioty");
    DrawGridPrzedmioty->setGeometry(0, 0, 993, 400);
    {
        QFont f("Tahoma");
        f.setPixelSize(11);
        f.setBold(true);
        DrawGridPrzedmioty->setFont(f);
    }
    // The delegate and the columns are bound to rejestr.Przedmioty itself, so they follow each
    // reload as long as that vector object stays the same.
    DrawGridPrzedmioty->setItemDelegate(new TDelegatRejestru(DrawGridPrzedmioty, rejestr.Przedmioty));
    // The form filters the grid's keys: Enter opens editing, while Left, Right and Ctrl+Up/Down
    // are swallowed.
    DrawGridPrzedmioty->installEventFilter(this);
    using K = platforma::TKolumna<TPozycjaRejestru>;
    const auto L = Qt::AlignLeft;
    const auto R = Qt::AlignRight;
    // Builds a getter from a pointer to a string field; for example, &TPozycjaRejestru::MasaTekst
    // gives a column that shows p.MasaTekst.
    auto tekst = [](std::string TPozycjaRejestru::*pole) {
        return [pole](const TPozycjaRejestru& p) { return Q(p.*pole); };
    };
    std::vector<K> kolumny{
        {"Lp", 35, R, {}, tekst(&TPozycjaRejestru::LpTekst), {}, {}},
        {"Przedmiot", 133, L, {}, tekst(&TPozycjaRejestru::PrzedmiotSiatka), {}, {}},
        {"Rodzaj", 85, L, {}, tekst(&TPozycjaRejestru::RodzajPrzedmiotuTekst), {}, {}},
        {QString::fromUtf8("Próba"), 61, R, {}, tekst(&TPozycjaRejestru::ProbaTekst), {}, {}},
        {"Masa", 70, R, {}, tekst(&TPozycjaRejestru::MasaTekst), {}, {}},
        {"Kwota\nnabycia", 72, R, {}, tekst(&TPozycjaRejestru::KwotaNabyciaTekst), {}, {}},
        {QString::fromUtf8("Kwota\nsprzedaży"),
         kSzerokosci[6],
         R,
         {},
         tekst(&TPozycjaRejestru::KwotaSprzedazyTekst),
         {},
         [](const TPozycjaRejestru&) { return QColor(Qt::blue); }},
        {QString::fromUtf8("Marża\nbrutto"),
         70,
         R,
         {},
         tekst(&TPozycjaRejestru::MarzaBruttoTekst),
         {},
         [](const TPozycjaRejestru& p) { return KolorMarzy(p.MarzaBrutto); }},
        {"VAT", 70, R, {}, tekst(&TPozycjaRejestru::VATTekst), {}, {}},
        {QString::fromUtf8("Marża\nnetto"),
         70,
         R,
         {},
         tekst(&TPozycjaRejestru::MarzaNettoTekst),
         {},
         [](const TPozycjaRejestru& p) { return KolorMarzy(p.MarzaNetto); }},
        {QString::fromUtf8("Data sprzedaży\nkonf/przew/str"),
         kSzerokosci[10],
         R,
         {},
         tekst(&TPozycjaRejestru::DataSprzedazyTekst),
         {},
         {}},
        {"Status",
         kSzerokosci[11],
         L,
         {},
         [](const TPozycjaRejestru& p) {
             // Left empty for the combined status, because TDelegatRejestru paints its two
             // coloured words instead.
             return p.Status == S::AukcjaWystawa ? QString() : Q(p.StatusTekstSiatka);
         },
         {},
         [](const TPozycjaRejestru& p) { return Kolor(KolorStatusuPrzedmiotu(p.Status)); }},
    };
    DrawGridPrzedmioty->UstawKolumny(std::move(kolumny), rejestr.Przedmioty);
    platforma::TModelSiatki* model = DrawGridPrzedmioty->Model();
    // Bold but for a mass not above 0, a purchase or sale amount of 0 and a
    // sale day that shows its time.
    model->Czcionka = [this, gruba = DrawGridPrzedmioty->font()](int w, int k) {
        // Columns 4, 5, 6 and 10 are mass, purchase amount, sale amount and sale date. For
        // example, a purchase amount of 0 in column 5 is drawn normal while 150 is bold. The date
        // column drops bold on every row while the register shows times.
        const TPozycjaRejestru& p = rejestr.Przedmioty[static_cast<std::size_t>(w)];
        const bool zwykla = (k == 4 && p.Masa <= 0) || (k == 5 && p.KwotaNabycia == 0) ||
                            (k == 6 && p.KwotaSprzedazy == 0) || (k == 10 && rejestr.PokazujGodzine);
        QFont f = gruba;
        f.setBold(!zwykla);
        return f;
    };
    // A fineness is centred; its "-" keeps to the right.
    model->WyrownanieKomorki = [this, model](int w, int k) {
        // The test is on the number, not on its text, so a negative Proba keeps the column's right
        // alignment.
        if (k == 3 && rejestr.Przedmioty[static_cast<std::size_t>(w)].Proba >= 0) {
            return Qt::Alignment(Qt::AlignHCenter);
        }
        return model->Kolumny[static_cast<std::size_t>(k)].Wyrownanie;
    };
    // Only the sale amount title is blue, matching its blue cells.
    model->KolorTytulu = [](int k) { return k == 6 ? QColor(Qt::blue) : QColor(); };
    connect(DrawGridPrzedmioty, &QAbstractItemView::doubleClicked, this, [this] { Edycja(); });
    // Wczytaj turns przyciskiZaWyborem off while it refills the grid, so row changes made during a
    // reload do not recompute the buttons; Wczytaj sets them itself. When a load chooses no row,
    // the flag stays off and moving in the grid leaves the buttons disabled until the next load.
    connect(DrawGridPrzedmioty->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (przyciskiZaWyborem) {
                    UstawPrzyciski(i.row());
                }
            });

    auto* umowa = new QGroupBox("  Umowa  ", GroupBoxSprzedazCzesciowa);
    umowa->setGeometry(8, 424, 240, 241);
    // Each call makes a plain caption and returns the bold value label beside it.
    auto etykieta = [umowa](const char* tekst, int y) {
        auto* l = new QLabel(QString::fromUtf8(tekst), umowa);
        l->setGeometry(8, y, 80, 20);
        auto* w = new QLabel(umowa);
        w->setGeometry(90, y, 142, 20);
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
        return w;
    };
    LabelNumerUmowy = etykieta("Numer:", 20);
    LabelNumerUmowy->setObjectName("LabelNumerUmowy");
    LabelKwota = etykieta("Kwota:", 42);
    LabelKwota->setObjectName("LabelKwota");
    LabelPozostalo = etykieta("Pozostało:", 64);
    LabelPozostalo->setObjectName("LabelPozostalo");
    MemoOpis = new QPlainTextEdit(umowa);
    MemoOpis->setObjectName("MemoOpis");
    MemoOpis->setReadOnly(true);
    MemoOpis->setFocusPolicy(Qt::NoFocus);
    MemoOpis->setGeometry(8, 90, 224, 143);

    auto* op = new QGroupBox("  Operacje  ", GroupBoxSprzedazCzesciowa);
    op->setGeometry(256, 424, 745, 241);
    // Button rows sit 40 pixels apart, and the buttons are 33 high.
    const int h = 40;
    SpeedButtonDodanie = DodajPrzycisk(op, "SpeedButtonDodanie", "[F7]  Dodanie przedmiotu", 8, 20, 240);
    // Przyciski is indexed by TPrzyciskPrzedmiotu and holds the row-dependent buttons, which
    // UstawPrzyciski switches. Dodanie and the two whole-register buttons are separate members set
    // from TStanRejestruOkna.
    Przyciski[static_cast<std::size_t>(B::Edycja)] =
        DodajPrzycisk(op, "SpeedButtonEdycja", "[F4]  Edycja przedmiotu", 252, 20, 240);
    Przyciski[static_cast<std::size_t>(B::Usuniecie)] =
        DodajPrzycisk(op, "SpeedButtonUsuniecie", "[DEL]  Usunięcie przedmiotu", 496, 20, 240);
    Przyciski[static_cast<std::size_t>(B::Zwrot)] =
        DodajPrzycisk(op, "SpeedButtonZwrot", "[F6]  Zwrócenie przedmiotu", 8, 20 + h, 240);
    SpeedButtonUsuniecieWszystkich = DodajPrzycisk(
        op, "SpeedButtonUsuniecieWszystkich",
        "[F9]  Usunięcie wszystkich możliwych przedmiotów (otw., ozn. jako sprz.)", 252, 20 + h, 484);
    SpeedButtonWydrukWszystkich = DodajPrzycisk(op, "SpeedButtonWydrukWszystkich",
                                                "[F3]  Wydruk wszystkich przedm.", 8, 20 + 2 * h, 202);
    Przyciski[static_cast<std::size_t>(B::Faktura)] =
        DodajPrzycisk(op, "SpeedButtonFaktura", "Faktura", 212, 20 + 2 * h, 110);
    Przyciski[static_cast<std::size_t>(B::WydrukPotwierdzenia)] =
        DodajPrzycisk(op, "SpeedButtonWydrukPotwierdzenia", "Wydruk potwierdz.", 326, 20 + 2 * h, 160);
    SpeedButtonWydrukZaznaczenie = DodajPrzycisk(op, "SpeedButtonWydrukZaznaczenie",
                                                 "[CTRL + F3]  Wydruk przedmiotu", 490, 20 + 2 * h, 246);
    struct TStatusowy {
        B przycisk;
        const char* nazwa;
        const char* tekst;
        int x, y, w;
        S status;
    };
    const TStatusowy statusowe[] = {
        {B::Sejf, "SpeedButtonSejf", "Sejf", 8, 20 + 3 * h, 110, S::Sejf},
        {B::Wystawa, "SpeedButtonWystawa", "Wystawa", 122, 20 + 3 * h, 140, S::Wystawa},
        {B::Aukcja, "SpeedButtonAukcja", "Aukcja", 266, 20 + 3 * h, 140, S::Aukcja},
        {B::Zlom, "SpeedButtonZlom", "Złom", 410, 20 + 3 * h, 110, S::Zlom},
        {B::OznaczSprzedany, "SpeedButtonOznaczSprzedany", "[F11]  Oznaczony jako sprzedany", 524, 20 + 3 * h,
         212, S::OznaczonyJakoSprzedany},
        {B::SprzedazVATMarza, "SpeedButtonSprzedazVATMarza", "[F10]  Sprzedaż VAT-Marża", 8, 20 + 4 * h, 240,
         S::SprzedazVATMarza},
        {B::Przewlaszczenie, "SpeedButtonPrzewlaszczenie", "Przewłaszczenie", 252, 20 + 4 * h, 180,
         S::PrzewlaszczenieZamkniete},
        {B::Konfiskata, "SpeedButtonKonfiskata", "Konfiskata", 436, 20 + 4 * h, 150, S::Konfiskata},
        {B::Strata, "SpeedButtonStrata", "Strata", 590, 20 + 4 * h, 146, S::Strata},
    };
    for (const TStatusowy& s : statusowe) {
        QPushButton* p = DodajPrzycisk(op, s.nazwa, QString::fromUtf8(s.tekst), s.x, s.y, s.w);
        Przyciski[static_cast<std::size_t>(s.przycisk)] = p;
        disconnect(p, &QPushButton::clicked, nullptr, nullptr);
        // Each status button carries its target status. For example, Złom calls
        // ZmienStatus(S::Zlom), while Przewłaszczenie targets PrzewlaszczenieZamkniete.
        const S status = s.status;
        connect(p, &QPushButton::clicked, this, [this, status] { ZmienStatus(status); });
    }
    connect(SpeedButtonDodanie, &QPushButton::clicked, this, [this] { Dodaj(); });
    connect(Przycisk(B::Edycja), &QPushButton::clicked, this, [this] { Edycja(); });
    connect(Przycisk(B::Usuniecie), &QPushButton::clicked, this, [this] { Usun(); });
    connect(Przycisk(B::Zwrot), &QPushButton::clicked, this, [this] { Zwrot(); });
    connect(SpeedButtonUsuniecieWszystkich, &QPushButton::clicked, this, [this] { UsunWszystkie(); });
    connect(SpeedButtonWydrukWszystkich, &QPushButton::clicked, this, [this] { Drukuj(-1); });
    connect(SpeedButtonWydrukZaznaczenie, &QPushButton::clicked, this, [this] {
        if (const TPozycjaRejestru* p = Wybrany()) {
            Drukuj(p->ID_SprzedazCzesciowa);
        }
    });
    connect(Przycisk(B::WydrukPotwierdzenia), &QPushButton::clicked, this, [this] { WydrukPotwierdzenia(); });
    connect(Przycisk(B::Faktura), &QPushButton::clicked, this, [this] { Faktura(); });
    // Keys for buttons whose captions name none.
    const std::pair<const char*, B> klawisze[] = {
        {"[F1]", B::WydrukPotwierdzenia}, {"[CTRL + F]", B::Faktura},         {"[CTRL + S]", B::Sejf},
        {"[CTRL + W]", B::Wystawa},       {"[CTRL + A]", B::Aukcja},          {"[CTRL + Z]", B::Zlom},
        {"[CTRL + K]", B::Konfiskata},    {"[CTRL + P]", B::Przewlaszczenie}, {"[CTRL + T]", B::Strata}};
    // A shortcut clicks its button only when that button is enabled, so keys obey the same row
    // rules as the mouse.
    for (const auto& [klawisz, przycisk] : klawisze) {
        const B b = przycisk;
        DodajKlawisz(klawisz, [this, b] {
            if (Przycisk(b)->isEnabled()) {
                Przycisk(b)->click();
            }
        });
    }
    DodajKlawisz("[ESC]", [this] { Zakoncz(QDialog::Rejected); });
    // All row buttons start disabled, and Wczytaj enables what the chosen row allows.
    for (QPushButton* p : Przyciski) {
        p->setEnabled(false);
    }
    PowiazKlawisze();
}

// Every operation button is 33 high and takes no focus, so the grid keeps the keyboard.
QPushButton* TSprzedazCzesciowaForm::DodajPrzycisk(QWidget* rodzic, const char* nazwa, const QString& tekst,
                                                   int x, int y, int w) {
    auto* p = new QPushButton(tekst, rodzic);
    p->setObjectName(nazwa);
    p->setGeometry(x, y, w, 33);
    p->setFocusPolicy(Qt::NoFocus);
    return p;
}

// Returns null when nothing is selected or the row lies past the list, so callers test it, or
// Gotowy, before dereferencing.
const TPozycjaRejestru* TSprzedazCzesciowaForm::Wybrany() const {
    const int w = DrawGridPrzedmioty->WybranyWiersz();
    if (w < 0 || w >= static_cast<int>(rejestr.Przedmioty.size())) {
        return nullptr;
    }
    return &rejestr.Przedmioty[static_cast<std::size_t>(w)];
}

// Every row operation passes through here. It requires the database to be up, items to be present,
// the grid panel enabled, the form not blocked, a row chosen, and that row to be a stored item
// with an id above 0. The panel is disabled while a child window is open, so no second operation
// starts meanwhile.
bool TSprzedazCzesciowaForm::Gotowy() const {
    return kontekst.Baza.CzyBazaDostepna() && !rejestr.Przedmioty.empty() && PanelPrzedmioty->isEnabled() &&
           !CzyZablokowane() && Wybrany() != nullptr && Wybrany()->ID_SprzedazCzesciowa > 0;
}

void TSprzedazCzesciowaForm::Koniec(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

// Shows the first refusal and returns true when any check fails for this cashier; false means the
// operation may go ahead.
bool TSprzedazCzesciowaForm::Odmowa(const std::vector<TSprawdzeniePraw>& sprawdzenia) {
    const auto glowa = PierwszaOdmowa(sprawdzenia, prawa, kontekst.TrybAdministratora);
    if (!glowa) {
        return false;
    }
    platforma::PokazInformacje(
        this, Q(KomunikatOdmowyRejestru(*glowa, kontekst.UstawieniaLokalne.ZalogowanyKasjer)));
    return true;
}

void TSprzedazCzesciowaForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    // Without a contract there is nothing to show, so the program ends with no message.
    if (ID_Umowy <= 0) {
        Koniec({});
        return;
    }
    std::string komunikat;
    // The cashier's rights are loaded into prawa, which every later check reads; a failure ends
    // the program.
    if (!SprawdzKasjera(kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
        Koniec(komunikat);
        return;
    }
    przyciskiZaWyborem = false;
    const int wynik = WczytajRejestr(kontekst.Baza, ID_Umowy, rejestr, komunikat);
    // Shortening and the grid refresh run before the result is checked.
    DopasujTekstySiatki();
    DrawGridPrzedmioty->Model()->Odswiez();
    // A result of -2 returns with the labels and buttons left as they were. Any other nonzero
    // result ends the program.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Koniec(komunikat);
        return;
    }
    // The print header is read once per form, and later reloads reuse it.
    if (!naglowekWczytany) {
        TUmowa umowa;
        TDanePunktuWydruku punkt;
        int strona = 0;
        if (WczytajUmoweDoWydruku(kontekst.Baza, kontekst.Konfiguracja, ID_Umowy, kontekst.Dyrektywy, umowa,
                                  punkt, strona, komunikat) == -1) {
            Koniec(komunikat);
            return;
        }
        naglowekWydruku = NaglowekWydrukuPrzedmiotow(umowa, punkt, strona);
        naglowekWczytany = true;
    }
    LabelNumerUmowy->setText(Q(rejestr.NumerTekst));
    LabelKwota->setText(Q(FormatujLiczbe(rejestr.KwotaUmowy, 2, 2)));
    LabelPozostalo->setText(Q(rejestr.PozostaloTekst()));
    // StanRejestruOkna works out the enabled states and the row to select from the register and
    // zaznaczPrzedmiot, the item the last save asked to select.
    const TStanRejestruOkna stan = StanRejestruOkna(rejestr, zaznaczPrzedmiot);
    SpeedButtonDodanie->setEnabled(stan.Dodanie);
    MemoOpis->setPlainText(Q(rejestr.Opis));
    PanelPrzedmioty->setEnabled(stan.Przedmioty);
    SpeedButtonUsuniecieWszystkich->setEnabled(stan.UsuniecieWszystkich);
    SpeedButtonWydrukWszystkich->setEnabled(stan.WydrukWszystkich);
    SpeedButtonWydrukZaznaczenie->setEnabled(stan.WydrukZaznaczenie);
    if (stan.Wiersz < 0) {
        for (QPushButton* p : Przyciski) {
            p->setEnabled(false);
        }
        UstawPrzyciski(-1);
    } else {
        const int wiersz = stan.Wiersz;
        DrawGridPrzedmioty->WybierzWiersz(wiersz);
        // The saved top row is restored only when ZachowajGornyWiersz accepts it for this row and
        // the visible height.
        if (ZachowajGornyWiersz(gornyWiersz, wiersz, DrawGridPrzedmioty->IloscWidocznychWierszy())) {
            DrawGridPrzedmioty->UstawGornyWiersz(gornyWiersz);
        }
        DrawGridPrzedmioty->setFocus();
        przyciskiZaWyborem = true;
        UstawPrzyciski(wiersz);
    }
    // Both hints are one-shot and are cleared after each load, so a plain reload does not reselect
    // an old item or scroll.
    zaznaczPrzedmiot = 0;
    gornyWiersz = -1;
    DrawGridPrzedmioty->viewport()->update();
}

void TSprzedazCzesciowaForm::DopasujTekstySiatki() {
    const QFontMetrics miara(DrawGridPrzedmioty->font());
    // Each text is cut to its column's width less 8 pixels; for example, the 133-pixel item column
    // leaves 125.
    const auto dopasuj = [&](std::string& tekst, int kolumna) {
        tekst = platforma::SkrocDoSzerokosci(Q(tekst), miara, DrawGridPrzedmioty->columnWidth(kolumna) - 8)
                    .toStdString();
    };
    for (TPozycjaRejestru& p : rejestr.Przedmioty) {
        dopasuj(p.PrzedmiotSiatka, 1);
        dopasuj(p.RodzajPrzedmiotuTekst, 2);
        // Drawn as two words in their own colours, never cut.
        if (p.Status != S::AukcjaWystawa) {
            dopasuj(p.StatusTekstSiatka, 11);
        }
    }
}

void TSprzedazCzesciowaForm::Przeladuj() {
    Wczytaj();
}

// Records that something was written (result 2), the item to select afterwards and, when gora is
// true, the current top row to keep. It then reloads.
void TSprzedazCzesciowaForm::Zapisano(std::int32_t zaznacz, bool gora) {
    wynikRejestru = 2;
    zaznaczPrzedmiot = zaznacz;
    gornyWiersz = gora ? DrawGridPrzedmioty->GornyWiersz() : -1;
    Przeladuj();
}

void TSprzedazCzesciowaForm::UstawPrzyciski(int indeks) {
    const std::optional<TPrzyciskiPrzedmiotu> p = PrzyciskiWiersza(rejestr, indeks);
    if (!p) {
        return;
    }
    for (std::size_t i = 0; i < Przyciski.size(); ++i) {
        QPushButton* b = Przyciski[i];
        b->setEnabled(p->CzyWlaczony(static_cast<B>(i)));
    }
    Przycisk(B::Wystawa)->setText(Q(p->Wystawa));
    Przycisk(B::Aukcja)->setText(Q(p->Aukcja));
    Przycisk(B::Konfiskata)->setText(Q(p->Konfiskata));
    Przycisk(B::Przewlaszczenie)->setText(Q(p->Przewlaszczenie));
    Przycisk(B::Strata)->setText(Q(p->Strata));
}

bool TSprzedazCzesciowaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DrawGridPrzedmioty && zdarzenie->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Enter is consumed even when editing is off, so it never reaches the grid's default
            // handling.
            if (Przycisk(B::Edycja)->isEnabled() && !CzyZablokowane()) {
                Edycja();
            }
            return true;
        }
        // Left, Right and Ctrl with Up or Down are swallowed; plain Up and Down still move between
        // rows.
        if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
            ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
             (k->modifiers() & Qt::ControlModifier))) {
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TSprzedazCzesciowaForm::Dodaj() {
    if (!kontekst.Baza.CzyBazaDostepna() || CzyZablokowane()) {
        return;
    }
    // An empty refusal text blocks silently; a non-empty one is shown.
    if (const auto odmowa = OdmowaDodania(rejestr, prawa, kontekst.TrybAdministratora,
                                          kontekst.UstawieniaLokalne.ZalogowanyKasjer)) {
        if (!odmowa->empty()) {
            platforma::PokazInformacje(this, Q(*odmowa));
        }
        return;
    }
    // Item 0 opens the editor for a new item of this contract.
    Edytor(0);
}

void TSprzedazCzesciowaForm::Edytor(std::int32_t ID_Przedmiotu) {
    if (!EdycjaPrzedmiotu) {
        return;
    }
    // The panel is disabled while the editor is open, so Gotowy refuses other operations; it is
    // re-enabled whatever the result.
    PanelPrzedmioty->setEnabled(false);
    const TWynikEdycjiPrzedmiotu w = EdycjaPrzedmiotu(this, ID_Przedmiotu, ID_Umowy);
    PanelPrzedmioty->setEnabled(true);
    if (!w.Zapisano) {
        return;
    }
    // The result becomes 2 on every save, even when no id comes back and no reload follows.
    wynikRejestru = 2;
    if (w.ID_SprzedazCzesciowa > 0) {
        // A new item is chosen where it lands; an edited one keeps the top
        // row unless it moved in the sale-time order.
        Zapisano(w.ID_SprzedazCzesciowa, ID_Przedmiotu > 0 && ZachowajGornyWierszPoEdycji(w.ZapisanyStatus));
    }
}

void TSprzedazCzesciowaForm::Edycja() {
    if (!Gotowy()) {
        return;
    }
    const TPozycjaRejestru p = *Wybrany();
    // Open items go to the item editor. Closed items with an event show it through PokazZdarzenie,
    // and closed items without one do nothing.
    if (CzyStatusOtwarty(p.Status)) {
        Edytor(p.ID_SprzedazCzesciowa);
    } else if (p.ID_Zdarzenia >= 1) {
        // A change reported by the view (1), or a forfeit's window done (0).
        const int w = PokazZdarzenie(kontekst, this, p.ID_Zdarzenia, PanelPrzedmioty, DrawGridPrzedmioty);
        if (w == 0 || w == 1) {
            Zapisano(p.ID_SprzedazCzesciowa, true);
        }
    }
}

void TSprzedazCzesciowaForm::Usun() {
    // The general delete right is checked before Gotowy, so a refused cashier sees the refusal
    // even with no row chosen.
    if (const auto odmowa = OdmowaUsuniecia(prawa, kontekst.TrybAdministratora,
                                            kontekst.UstawieniaLokalne.ZalogowanyKasjer)) {
        platforma::PokazInformacje(this, Q(*odmowa));
        return;
    }
    // Only open items can be deleted.
    if (!Gotowy() || !CzyStatusOtwarty(Wybrany()->Status)) {
        return;
    }
    const TPozycjaRejestru p = *Wybrany();
    if (Odmowa(PrawaUsunieciaPrzedmiotu(p.Status))) {
        return;
    }
    if (platforma::ZadajPytanie(this, Q("Czy usunąć przedmiot: " + p.Przedmiot + " ?"),
                                platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return;
    }
    // The next item to select is worked out before the delete, while the list still holds the
    // deleted item.
    const std::int32_t nastepny =
        PrzedmiotPoUsunieciu(rejestr.Przedmioty, DrawGridPrzedmioty->WybranyWiersz());
    std::string komunikat;
    // Any nonzero result ends the program.
    if (UsunPrzedmiotSprzedazy(kontekst.Baza, ID_Umowy, p.ID_SprzedazCzesciowa, komunikat) != 0) {
        Koniec(komunikat);
        return;
    }
    Zapisano(nastepny, true);
}

void TSprzedazCzesciowaForm::UsunWszystkie() {
    if (!kontekst.Baza.CzyBazaDostepna() || CzyZablokowane()) {
        return;
    }
    const TUsuniecieWszystkich prawaUsuniecia = PrawaUsunieciaWszystkich(
        prawa, kontekst.TrybAdministratora, kontekst.UstawieniaLokalne.ZalogowanyKasjer);
    if (prawaUsuniecia.Odmowa) {
        platforma::PokazInformacje(this, Q(*prawaUsuniecia.Odmowa));
        return;
    }
    std::string komunikat;
    // The counts of items on display and at auction are read only when the rights lack an undo
    // right, and OdmowaCofnieciaWszystkich then decides using those counts.
    if (prawaUsuniecia.BezCofnieciaWystawy || prawaUsuniecia.BezCofnieciaAukcji) {
        std::int64_t naWystawie = 0;
        std::int64_t naAukcji = 0;
        if (PoliczWystaweIAukcje(kontekst.Baza, ID_Umowy, naWystawie, naAukcji, komunikat) != 0) {
            Koniec(komunikat);
            return;
        }
        if (const auto odmowa = OdmowaCofnieciaWszystkich(prawaUsuniecia, naWystawie, naAukcji)) {
            platforma::PokazInformacje(this, Q(*odmowa));
            return;
        }
    }
    // The default answer here is Yes, unlike the single delete, whose default is No.
    if (platforma::ZadajPytanie(this, QString::fromUtf8(kPytanieUsunieciaWszystkich),
                                platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Tak) != platforma::Odpowiedz::Tak) {
        return;
    }
    if (UsunOtwartePrzedmioty(kontekst.Baza, ID_Umowy, komunikat) != 0) {
        Koniec(komunikat);
        return;
    }
    // After a bulk delete there is no item to select and no top row to keep.
    Zapisano(0, false);
}

void TSprzedazCzesciowaForm::Zwrot() {
    if (const auto odmowa =
            OdmowaZwrotu(prawa, kontekst.TrybAdministratora, kontekst.UstawieniaLokalne.ZalogowanyKasjer)) {
        platforma::PokazInformacje(this, Q(*odmowa));
        return;
    }
    // Only a VAT-margin sold item with a stored event can be returned; the general return right is
    // checked before that, even with no row chosen.
    if (!Gotowy() || Wybrany()->Status != S::SprzedazVATMarza || Wybrany()->ID_Zdarzenia < 1) {
        return;
    }
    const TPozycjaRejestru p = *Wybrany();
    // The panel is disabled while the return window is open, so no other row operation starts.
    PanelPrzedmioty->setEnabled(false);
    const bool zapisano = kontekst.Nawigacja->OtworzZwrotSprzedazy(this, kontekst, p.ID_Zdarzenia);
    PanelPrzedmioty->setEnabled(true);
    if (zapisano) {
        Zapisano(p.ID_SprzedazCzesciowa, false);
    }
}

void TSprzedazCzesciowaForm::Faktura() {
    if (!Gotowy() || Wybrany()->Status != S::SprzedazVATMarza || Wybrany()->ID_Zdarzenia < 1) {
        return;
    }
    const TPozycjaRejestru p = *Wybrany();
    PanelPrzedmioty->setEnabled(false);
    const int wynik = kontekst.Nawigacja->OtworzFakture(this, kontekst, p.ID_Zdarzenia, 0);
    PanelPrzedmioty->setEnabled(true);
    // A result of -1 ends the program, and 1 reloads keeping the top row; other values leave the
    // register as it is.
    if (wynik == -1) {
        platforma::ZakonczProgram(1);
    } else if (wynik == 1) {
        Zapisano(p.ID_SprzedazCzesciowa, true);
    }
}

void TSprzedazCzesciowaForm::Drukuj(std::int32_t ID) {
    // An ID of -1 prints every item (F3), a positive id prints the chosen item, and 0 prints
    // nothing.
    if (!kontekst.Baza.CzyBazaDostepna() || rejestr.Przedmioty.empty() || ID == 0) {
        return;
    }
    kredana::Drukuj(this, WydrukPrzedmiotow(naglowekWydruku, rejestr.Przedmioty, ID),
                    ParametryWydrukuPrzedmiotow(), kontekst.UstawieniaLokalne);
}

void TSprzedazCzesciowaForm::WydrukPotwierdzenia() {
    // Confirmations exist only for closed items with an event; this prints one copy and asks
    // first.
    if (!Gotowy() || CzyStatusOtwarty(Wybrany()->Status) || Wybrany()->ID_Zdarzenia < 1) {
        return;
    }
    if (WydrukZdarzenia) {
        WydrukZdarzenia(this, Wybrany()->ID_Zdarzenia, 1, true);
    }
}

void TSprzedazCzesciowaForm::ZmienStatus(TStatusPrzedmiotu R) {
    if (!Gotowy()) {
        return;
    }
    const TPozycjaRejestru p = *Wybrany();
    // AkcjaStatusu maps the current and target status to a path: a change between open statuses, a
    // sale, a forfeit window, or nothing.
    switch (AkcjaStatusu(p.Status, R)) {
    case TAkcjaStatusu::ZmianaOtwarta:
        ZmienStatusOtwarty(p, R);
        return;
    case TAkcjaStatusu::Sprzedaz:
        Sprzedaj(p);
        return;
    case TAkcjaStatusu::Utrata:
        Utrata(p, R);
        return;
    case TAkcjaStatusu::Brak:
        return;
    }
}

void TSprzedazCzesciowaForm::Utrata(const TPozycjaRejestru& p, TStatusPrzedmiotu R) {
    if (Odmowa(PrawaKonfPrzewlStraty(p.Status, R))) {
        return;
    }
    // The forfeit entry turns it into the undo when the item already has it.
    const TRodzajZdarzenia rodzaj = RodzajZdarzeniaPrzepadku(R);
    // Remembers whether the grid had focus, so focus can be given back once the forfeit window
    // closes.
    const bool siatka = DrawGridPrzedmioty->hasFocus();
    PanelPrzedmioty->setEnabled(false);
    const int wynik = kontekst.Nawigacja->OtworzKonfPrzewlStrate(this, kontekst, ID_Umowy,
                                                                 p.ID_SprzedazCzesciowa, 0, rodzaj);
    PanelPrzedmioty->setEnabled(true);
    if (siatka) {
        DrawGridPrzedmioty->setFocus();
    }
    // A result of 0 reloads, and -2 leaves everything unchanged. Any other result ends the program
    // with no message.
    if (wynik == 0) {
        Zapisano(p.ID_SprzedazCzesciowa, false);
    } else if (wynik != -2) {
        Koniec({});
    }
}

void TSprzedazCzesciowaForm::ZmienStatusOtwarty(const TPozycjaRejestru& p, TStatusPrzedmiotu R) {
    const TZmianaStatusu z = ZmianaStatusuOtwartego(p.Status, R);
    // The rights check, the question and the write all use z.Nowy, the status that
    // ZmianaStatusuOtwartego derives from the current status and R, not R itself.
    if (Odmowa(PrawaZmianyStatusu(p.Status, z.Nowy))) {
        return;
    }
    if (platforma::ZadajPytanie(this, Q(PytanieZmianyStatusu(z)), platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Tak) != platforma::Odpowiedz::Tak) {
        return;
    }
    std::string komunikat;
    if (ZapiszStatusPrzedmiotu(kontekst.Baza, ID_Umowy, p.ID_SprzedazCzesciowa, z.Nowy,
                               kontekst.Zegar.Teraz(), komunikat) != 0) {
        Koniec(komunikat);
        return;
    }
    Zapisano(p.ID_SprzedazCzesciowa, ZachowajGornyWierszPoZmianie(p.Status, z.Nowy));
}

void TSprzedazCzesciowaForm::Sprzedaj(const TPozycjaRejestru& p) {
    const bool drukarka = DrukarkaFiskalnaWlaczona(kontekst.UstawieniaLokalne);
    // An empty error text stops silently; a non-empty one is shown as a warning.
    if (const auto blad = SprawdzSprzedazPrzedmiotu(p.KwotaSprzedazy, p.PrzedmiotParagonFiskalny, drukarka)) {
        if (!blad->empty()) {
            platforma::PokazOstrzezenie(this, Q(*blad));
        }
        return;
    }
    // The sale itself asks no right, whatever the item's status.
    if (CzyStrata(p.KwotaSprzedazy, p.KwotaNabycia) &&
        platforma::ZadajPytanie(this, QString::fromUtf8(kPytanieStrata), platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return;
    }
    // Returns when a transaction confirmation is already open, so a second one is not opened over
    // it.
    if (CzyZatwierdzenieTransakcjiOtwarte()) {
        return;
    }
    // Both printer flags follow whether the fiscal printer is on, and rejestr.PlatnoscKarta is
    // passed as the card flag.
    const TZatwierdzenieTransakcji odp = Zatwierdz(this, drukarka, drukarka, rejestr.PlatnoscKarta, false);
    if (!odp.Zatwierdzono()) {
        return;
    }
    TSprzedazPrzedmiotu s;
    s.Przedmiot = p;
    s.Karta = odp.PlatnoscKarta;
    s.ID_Kasjera = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    s.OdswiezIloscUmow = [this] { return kontekst.Nawigacja->OdswiezIloscUmow(); };
    TOperacjaKasowa op;
    // A receipt is printed only when the printer is on and the confirmation asked for one.
    op.Paragon = drukarka && odp.WydrukParagonu;
    op.KwotaParagonu = p.KwotaSprzedazy;
    op.Pozycje = PozycjeParagonuSprzedazy(p.KwotaSprzedazy, p.KwotaNabycia, p.PrzedmiotParagonFiskalny,
                                          kontekst.UstawieniaLokalne);
    // op.Zapis captures s and kontekst by reference, so it must run inside WykonajOperacjeKasowa,
    // before this function returns.
    op.Zapis = [&] {
        return SprzedajPrzedmiot(kontekst.Baza, s, kontekst.Zegar.Dzisiaj(), kontekst.Zegar.Teraz(), Losuj);
    };
    op.Wydruk = [this](std::int32_t id, int kopie) {
        if (WydrukZdarzenia) {
            WydrukZdarzenia(this, id, kopie, false);
        }
    };
    TWynikZapisuZdarzenia w;
    // Any nonzero result leaves the register unreloaded and the result unchanged.
    if (WykonajOperacjeKasowa(*this, kontekst, op, w) != 0) {
        return;
    }
    // A sale reloads without keeping the top row, since the sold item may move in the list.
    Zapisano(p.ID_SprzedazCzesciowa, false);
}

} // namespace kredana
