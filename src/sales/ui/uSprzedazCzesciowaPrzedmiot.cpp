/*
 * The window for one item of a partial sale. It loads the item of a contract, lets the cashier
 * edit its names, kind, mass, fineness, purchase and sale amounts, status and close date, shows
 * the margin as amounts are typed, and writes the result through a cash operation. The constructor
 * builds every control once through Zbuduj. Wczytaj fills the controls from the database, with
 * `wczytywanie` set so a kind change does not rewrite texts. eventFilter sends focus and
 * arrow/Enter keys to the value helpers and to Nawigacja. Zapisz checks, confirms, writes and
 * closes with result 1; the phrase and prefix actions in `akcje` are on only while a text edit has
 * focus.
 */
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"

#include "contracts/OpisPrzedmiotu.h"
#include "contracts/ZapisUmowy.h"
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/KlawiszeListy.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/WygladPol.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/OkresOplat.h"
#include "events/ui/OperacjaKasowa.h"
#include "platform/EditLimituPisania.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "sales/Marza.h"
#include "sales/ParagonSprzedazy.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <random>
#include <vector>

namespace kredana {

namespace {

using S = TStatusPrzedmiotu;

// fromStdString reads the bytes as UTF-8, so the Polish texts built as std::string display
// correctly.
QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

std::string T(const QString& t) {
    return t.toStdString();
}

// One caption per radio button, in list order. WybranyStatus turns a button's index into a status
// through WartoscZListy, so this order is tied to that mapping. Zbuduj builds exactly 11 buttons
// from this table.
const char* const kNazwyStatusow[11] = {"Sejf",
                                        "Wystawa",
                                        "Aukcja",
                                        "Aukcja, Wystawa",
                                        "Oznaczony jako sprzedany",
                                        "Złom",
                                        "Inny otwarty",
                                        "Sprzedaż VAT-Marża",
                                        "Konfiskata",
                                        "Przewłaszczenie zamknięte",
                                        "Strata"};

// Where each radio button stands in the status group: column, row.
const int kMiejscaStatusow[11][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1},
                                     {0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}};
// For each of the three columns, its x and its default button width. For example, column 1 starts
// at x 137 with width 192.
const int kKolumnyStatusow[3][2] = {{10, 125}, {137, 192}, {332, 84}};
// The y of each of the five rows inside the status group. The Opis edit at y 120 sits between rows
// 2 and 3, and the Powód edit at y 228 sits below row 4.
const int kWierszeStatusow[5] = {26, 58, 90, 160, 196};

// The label is owned by `rodzic`, so it is freed with it; the default size is 300 by 16.
QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int x, int y, int w = 300, int h = 16) {
    auto* l = new QLabel(tekst, rodzic);
    l->setGeometry(x, y, w, h);
    return l;
}

// Every control of the window in the window's face at 8 points, unless it was
// given a size of its own; bold where it was made bold, and the group
// captions. Each control gets its font: under the program's style sheet a
// font set on the window does not reach the controls inside its groups. The
// kind list's own parts keep what the list gives them.
void UstawCzcionki(QWidget* okno) {
    // findChildren walks every descendant, including those inside the group boxes.
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        bool wLiscie = false;
        // Climbs the parents up to the window. Any QComboBox on the way marks the widget as one of
        // the kind list's own parts.
        for (QWidget* r = w->parentWidget(); r != nullptr && r != okno; r = r->parentWidget()) {
            wLiscie = wLiscie || r->inherits("QComboBox");
        }
        if (wLiscie) {
            continue;
        }
        QFont f = w->font();
        // Taken before the face is changed, so we know whether bold was set on this control itself
        // or only inherited.
        const bool wlasnaWaga = (f.resolveMask() & QFont::WeightResolved) != 0;
        f.setFamily(okno->font().family());
        // The amount faces use pixel sizes (19 and 21 px) and keep them; only point-sized fonts
        // become 8 points.
        if (f.pixelSize() <= 0) {
            f.setPointSize(8);
        }
        // Group boxes are always bold. Other controls stay bold only when they set the weight
        // themselves, so an inherited bold is cleared.
        f.setBold(qobject_cast<QGroupBox*>(w) != nullptr || (wlasnaWaga && f.bold()));
        w->setFont(f);
    }
}

// Returns nullopt both for a blank field and for text the edit cannot parse. For example, "   "
// gives nullopt, not 0, so "no amount" and "zero" stay apart.
std::optional<TKwota> Wartosc(const TEditWartosci* e) {
    TKwota k = 0;
    if (Przytnij(T(e->text())).empty() || !e->Wartosc(k)) {
        return std::nullopt;
    }
    return k;
}

} // namespace

// The window opens centred on the main window and starts with today as its sale date until Wczytaj
// replaces it.
TSprzedazCzesciowaPrzedmiotForm::TSprzedazCzesciowaPrzedmiotForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    OtwierajNaSrodkuOknaGlownego();
    // A single generator is seeded once and held by a shared_ptr, so every copy of Losuj keeps it
    // alive.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    // Losuj(n) returns a uniform value from 0 to n-1, and 0 when n <= 0. For example, Losuj(5)
    // gives 0..4.
    Losuj = [generator](int zakres) {
        return zakres <= 0 ? 0 : std::uniform_int_distribution<int>(0, zakres - 1)(*generator);
    };
    setWindowTitle(QString::fromUtf8("Kredana - Sprzedaż częściowa - Przedmiot v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    // The size fits the item group, placed at 8,4 with size 441x653, plus an 8-pixel margin on
    // each side.
    setFixedSize(457, 665);
    dataSprzedazy = kontekst.Zegar.Dzisiaj();
    Zbuduj();
}

// The dialog hides itself when it is freed while shown, and the focus it gives
// up then would reach the focus handler after this window's actions are gone.
TSprzedazCzesciowaPrzedmiotForm::~TSprzedazCzesciowaPrzedmiotForm() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Every action starts disabled; the focusChanged handler in Zbuduj turns it on. The shortcut works
// anywhere in this window, and a trigger is ignored while the window is locked. The action is
// stored in `akcje` under its object name, so the menu and the cleanup can find it.
void TSprzedazCzesciowaPrzedmiotForm::DodajAkcje(const QString& nazwa, const QString& podpis,
                                                 const QString& klawisz, std::function<void()> dzialanie) {
    auto* a = new QAction(podpis, this);
    a->setObjectName(nazwa);
    if (!klawisz.isEmpty()) {
        a->setShortcut(QKeySequence(klawisz));
        a->setShortcutContext(Qt::WindowShortcut);
    }
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this, d = std::move(dzialanie)] {
        if (!CzyZablokowane()) {
            d();
        }
    });
    addAction(a);
    akcje[nazwa] = a;
}

// Returns nullptr for an unknown name, whereas `akcje.at`, used elsewhere in this file, throws.
QAction* TSprzedazCzesciowaPrzedmiotForm::Akcja(const QString& nazwa) const {
    const auto it = akcje.find(nazwa);
    return it == akcje.end() ? nullptr : it->second;
}

// Builds all controls, the actions, the context menu, the event filters and the tab order. It runs
// once from the constructor, before Wczytaj.
void TSprzedazCzesciowaPrzedmiotForm::Zbuduj() {
    GroupBoxPrzedmiot = new QGroupBox(QString::fromUtf8("  Przedmiot  "), this);
    GroupBoxPrzedmiot->setGeometry(8, 4, 441, 653);
    QWidget* g = GroupBoxPrzedmiot;
    Etykieta(g, QString::fromUtf8("Przedmiot:"), 10, 20);
    EditPrzedmiot = new QLineEdit(g);
    EditPrzedmiot->setObjectName("EditPrzedmiot");
    EditPrzedmiot->setGeometry(10, 36, 421, 21);
    Etykieta(g, QString::fromUtf8("Nazwa przedmiotu na paragonie fiskalnym:"), 10, 62);
    // The limit binds typing only: a phrase, a prefix or a stored name may
    // make the text longer, and it is kept whole.
    EditPrzedmiotParagonFiskalny = new platforma::TEditLimituPisania(g, 40);
    EditPrzedmiotParagonFiskalny->setObjectName("EditPrzedmiotParagonFiskalny");
    EditPrzedmiotParagonFiskalny->setGeometry(10, 78, 380, 21);
    // The count beside the receipt name follows textChanged, so it also updates when Wczytaj, a
    // phrase or a prefix sets the text.
    LabelIloscZnakow = Etykieta(g, "0", 398, 81, 30);
    connect(EditPrzedmiotParagonFiskalny, &QLineEdit::textChanged, this,
            [this](const QString& t) { LabelIloscZnakow->setText(QString::number(t.size())); });

    // Each caption as wide as the field below it.
    Etykieta(g, QString::fromUtf8("Rodzaj przedmiotu:"), 10, 106, 200);
    // The kind is saved as RodzajPrzedmiotuZListy of the current index, not as the text, so the
    // order of these entries is tied to that conversion.
    MyComboBoxRodzajPrzedmiotu =
        new TMyComboBox(g, "MyComboBoxRodzajPrzedmiotu", 8, true, 15, 21, 10, 122, 200, 2);
    for (const char* r :
         {"Złoto", "Srebro", "Inny metal", "Telefon", "Laptop", "RTV", "AGD", "Narzędzia", "Inne"}) {
        MyComboBoxRodzajPrzedmiotu->addItem(QString::fromUtf8(r));
    }
    // The form opens with no kind chosen until Wczytaj selects the stored one.
    MyComboBoxRodzajPrzedmiotu->setCurrentIndex(-1);
    connect(MyComboBoxRodzajPrzedmiotu, &QComboBox::currentIndexChanged, this, [this] { ZmianaRodzaju(); });

    Etykieta(g, QString::fromUtf8("Masa:"), 222, 106, 110);
    EditMasa = new TEditMasy(g);
    EditMasa->setObjectName("EditMasa");
    EditMasa->setGeometry(222, 122, 110, 21);
    Etykieta(g, QString::fromUtf8("Próba:"), 342, 106, 89);
    EditProba = new QLineEdit(g);
    EditProba->setObjectName("EditProba");
    EditProba->setGeometry(342, 122, 89, 21);
    // Fineness is limited to four digits by the length and the validator; eventFilter further
    // cleans it when focus leaves.
    EditProba->setMaxLength(4);
    EditProba->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), EditProba));

    // The amount face uses a pixel size, so UstawCzcionki leaves its size alone.
    QFont duza = font();
    duza.setBold(true);
    duza.setPixelSize(19);
    PanelKwotaNabycia = new QWidget(g);
    PanelKwotaNabycia->setGeometry(10, 152, 421, 34);
    Etykieta(PanelKwotaNabycia, QString::fromUtf8("Kwota nabycia:"), 0, 6, 180, 24)->setFont(duza);
    EditKwotaNabycia = new TEditKwoty(PanelKwotaNabycia);
    EditKwotaNabycia->setObjectName("EditKwotaNabycia");
    EditKwotaNabycia->setGeometry(210, 2, 211, 30);
    EditKwotaNabycia->setFont(duza);
    Etykieta(g, QString::fromUtf8("Maksymalna możliwa kwota nabycia:"), 10, 192, 250);
    // Filled by Wczytaj with the formatted maximum purchase amount; Zapisz checks against the same
    // value.
    LabelMaksymalnaKwotaNabycia = Etykieta(g, QString(), 260, 192, 170);

    QFont niebieska = duza;
    niebieska.setPixelSize(21);
    PanelKwotaSprzedazy = new QWidget(g);
    PanelKwotaSprzedazy->setGeometry(10, 214, 421, 36);
    auto* ls = Etykieta(PanelKwotaSprzedazy, QString::fromUtf8("Kwota sprzedaży:"), 0, 6, 205, 26);
    ls->setFont(niebieska);
    ls->setStyleSheet("color: blue");
    // As wide as its text in the large face, up to the edit.
    ls->resize(ls->sizeHint().width(), ls->height());
    EditKwotaSprzedazy = new TEditKwoty(PanelKwotaSprzedazy);
    EditKwotaSprzedazy->setObjectName("EditKwotaSprzedazy");
    EditKwotaSprzedazy->setGeometry(210, 2, 211, 32);
    EditKwotaSprzedazy->setFont(niebieska);
    EditKwotaSprzedazy->setStyleSheet("color: blue");
    // Both amount panels stay off unless Wczytaj finds the price-setting right.
    PanelKwotaNabycia->setEnabled(false);
    PanelKwotaSprzedazy->setEnabled(false);

    Etykieta(g, QString::fromUtf8("Marża brutto:"), 10, 258, 90);
    LabelMarzaBrutto = Etykieta(g, QString(), 100, 258, 120);
    Etykieta(g, QString::fromUtf8("VAT:"), 230, 258, 40);
    LabelVAT = Etykieta(g, QString(), 270, 258, 120);
    Etykieta(g, QString::fromUtf8("Marża netto:"), 10, 276, 90);
    LabelMarzaNetto = Etykieta(g, QString(), 100, 276, 120);
    LabelDataSprzedazyInfo = Etykieta(g, QString::fromUtf8("Data sprzedaży / zamknięcia:"), 10, 300, 260);
    LabelDataSprzedazy = Etykieta(g, QString(), 270, 300, 120);

    GroupBoxStatus = new QGroupBox(QString::fromUtf8("  Status  "), g);
    GroupBoxStatus->setGeometry(10, 330, 421, 274);
    // Each button is placed from the tables. For example, i = 4 gives column 1, row 1, so x 137, y
    // 58, width 192. Button 7 gets width 300 so its longer caption fits.
    for (int i = 0; i < 11; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kNazwyStatusow[i]), GroupBoxStatus);
        const int* kolumna = kKolumnyStatusow[kMiejscaStatusow[i][0]];
        r->setGeometry(kolumna[0], kWierszeStatusow[kMiejscaStatusow[i][1]], i == 7 ? 300 : kolumna[1], 18);
        // Only the button that turns on refreshes, so one change of status runs OdswiezStatus
        // once, not once per button.
        connect(r, &QRadioButton::toggled, this, [this](bool wlaczony) {
            if (wlaczony) {
                OdswiezStatus();
            }
        });
        RadioButtonStatus[static_cast<std::size_t>(i)] = r;
    }
    // The two captions as wide as their texts; both edits start after the
    // wider one and end where the group's other fields do.
    LabelStatusInny = Etykieta(GroupBoxStatus, QString::fromUtf8("Opis:"), 28, 122);
    LabelPowod = Etykieta(GroupBoxStatus, QString::fromUtf8("Powód:"), 28, 230);
    // `lewa` is the right edge of the wider caption plus 4. Each edit's width of 411 - lewa puts
    // its right edge at x 411, in line with the group's other fields.
    int lewa = 0;
    for (QLabel* l : {LabelStatusInny, LabelPowod}) {
        l->resize(l->sizeHint().width(), l->height());
        lewa = std::max(lewa, l->geometry().right() + 4);
    }
    EditStatusInny = new QLineEdit(GroupBoxStatus);
    EditStatusInny->setObjectName("EditStatusInny");
    EditStatusInny->setGeometry(lewa, 120, 411 - lewa, 21);
    EditPowod = new QLineEdit(GroupBoxStatus);
    EditPowod->setObjectName("EditPowod");
    EditPowod->setGeometry(lewa, 228, 411 - lewa, 21);
    for (QWidget* w : {static_cast<QWidget*>(LabelStatusInny), static_cast<QWidget*>(EditStatusInny),
                       static_cast<QWidget*>(LabelPowod), static_cast<QWidget*>(EditPowod)}) {
        // These stay off until OdswiezStatus enables the pair that the chosen status needs.
        w->setEnabled(false);
    }
    KolorPola(EditStatusInny, false, true);
    KolorPola(EditPowod, false, true);
    // Wczytaj enables the status group only for an item that has no event yet.
    GroupBoxStatus->setEnabled(false);

    SpeedButtonZapis = new QPushButton(QString::fromUtf8("[F2]  Zapis"), g);
    SpeedButtonZapis->setGeometry(10, 614, 207, 29);
    SpeedButtonPowrot = new QPushButton(QString::fromUtf8("[ESC] Powrót"), g);
    SpeedButtonPowrot->setGeometry(224, 614, 207, 29);
    for (QPushButton* b : {SpeedButtonZapis, SpeedButtonPowrot}) {
        // Neither button takes focus, so a click leaves keyboard focus, and with it the text
        // actions, where they were.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { SpeedButtonZapisClick(); });
    // Powrót closes without saving, with result 0.
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });

    // The phrases and prefixes act in the description or the receipt name.
    DodajAkcje("ActionWyczysc", QString::fromUtf8("Wyczyść"), "Ctrl+G", [this] {
        // Clears only the description or receipt-name edit, whichever has focus.
        if (QLineEdit* e = EditTekstuZFokusem()) {
            e->clear();
        }
    });
    // The full and the short used-item prefix. Their captions follow the chosen kind (see
    // ZmianaRodzaju).
    DodajAkcje("ActionPrzedmiotUzywany", QString(), "Ctrl+U", [this] { WstawPrefiks(false); });
    DodajAkcje("ActionPrzedmiotUzywanySkrot", QString(), "Ctrl+E", [this] { WstawPrefiks(true); });
    // One action per phrase from FrazyOpisu. Its caption is also the text appended to the focused
    // edit.
    for (const TFrazaOpisu& f : FrazyOpisu()) {
        const QString podpis = QString::fromUtf8(f.Podpis);
        DodajAkcje(f.Akcja, podpis, QString::fromUtf8(f.Klawisz), [this, podpis] { DopiszFraze(podpis); });
    }
    PopupMenuSprzedazCzesciowaPrzedmiot = new QMenu(this);
    QMenu* menu = PopupMenuSprzedazCzesciowaPrzedmiot;
    // `at` throws when a name is missing, so these three must have been registered above.
    menu->addAction(akcje.at("ActionWyczysc"));
    menu->addSeparator();
    menu->addAction(akcje.at("ActionPrzedmiotUzywany"));
    menu->addAction(akcje.at("ActionPrzedmiotUzywanySkrot"));
    menu->addSeparator();
    // A "-" entry becomes a separator. Any other name must be a phrase action registered above, or
    // `at` throws.
    for (const std::string& nazwa : MenuFrazPrzedmiotu()) {
        if (nazwa == "-") {
            menu->addSeparator();
        } else {
            menu->addAction(akcje.at(Q(nazwa)));
        }
    }
    // Phrase actions outside this window's list stay off for good.
    std::map<QString, bool> wMenu;
    for (const std::string& nazwa : MenuFrazPrzedmiotu()) {
        wMenu[Q(nazwa)] = true;
    }
    // The loop erases while iterating by continuing from the returned iterator. Each removed
    // action leaves the window and `akcje`, so the focus handler can no longer enable it.
    for (auto it = akcje.begin(); it != akcje.end();) {
        if (it->first.startsWith("Action") && !wMenu.count(it->first) && it->first != "ActionWyczysc" &&
            it->first != "ActionPrzedmiotUzywany" && it->first != "ActionPrzedmiotUzywanySkrot") {
            removeAction(it->second);
            it->second->deleteLater();
            it = akcje.erase(it);
        } else {
            ++it;
        }
    }
    // A right-click focuses the edit first, so EditTekstuZFokusem returns this edit when a menu
    // action runs.
    for (QLineEdit* e : {EditPrzedmiot, EditPrzedmiotParagonFiskalny}) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QLineEdit::customContextMenuRequested, this, [this, e](const QPoint& p) {
            e->setFocus();
            PopupMenuSprzedazCzesciowaPrzedmiot->exec(e->mapToGlobal(p));
        });
    }
    // The value and status fields get no context menu at all.
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(EditMasa), EditProba, static_cast<QLineEdit*>(EditKwotaNabycia),
          static_cast<QLineEdit*>(EditKwotaSprzedazy), EditStatusInny, EditPowod}) {
        e->setContextMenuPolicy(Qt::NoContextMenu);
    }
    // Runs on every focus change in the application. The actions are on only while one of the two
    // text edits has focus and the window is not locked. Because the sender is qApp, the
    // destructor disconnects it.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        const bool tekst = EditTekstuZFokusem() != nullptr;
        for (auto& [nazwa, a] : akcje) {
            a->setEnabled(tekst && !CzyZablokowane());
        }
    });
    // textEdited fires only for the user's typing, not for setText or UstawWartosc, which is why
    // Wczytaj calls PrzeliczMarze itself.
    connect(EditKwotaNabycia, &QLineEdit::textEdited, this, [this] { PrzeliczMarze(); });
    connect(EditKwotaSprzedazy, &QLineEdit::textEdited, this, [this] { PrzeliczMarze(); });

    for (QWidget* w : std::initializer_list<QWidget*>{
             EditPrzedmiot, EditPrzedmiotParagonFiskalny, MyComboBoxRodzajPrzedmiotu, EditMasa, EditProba,
             EditKwotaNabycia, EditKwotaSprzedazy, EditStatusInny, EditPowod}) {
        // The filter lets eventFilter see these fields' focus and key events.
        w->installEventFilter(this);
    }
    // The tab order ends at the sale amount; the status edits are reached through Nawigacja.
    setTabOrder(EditPrzedmiot, EditPrzedmiotParagonFiskalny);
    setTabOrder(EditPrzedmiotParagonFiskalny, MyComboBoxRodzajPrzedmiotu);
    setTabOrder(MyComboBoxRodzajPrzedmiotu, EditMasa);
    setTabOrder(EditMasa, EditProba);
    setTabOrder(EditProba, EditKwotaNabycia);
    setTabOrder(EditKwotaNabycia, EditKwotaSprzedazy);
    // Ctrl+D is registered for every item, but ZmienDateSprzedazy does nothing unless `ctrlD` was
    // granted in Wczytaj.
    DodajKlawisz("[CTRL + D]", [this] { ZmienDateSprzedazy(); });
    // Insert opens the kind list only while the list itself has focus.
    DodajKlawisz("[INSERT]", [this] {
        if (MyComboBoxRodzajPrzedmiotu->hasFocus()) {
            MyComboBoxRodzajPrzedmiotu->showPopup();
        }
    });
    // This comes last because it only reaches controls that already exist.
    UstawCzcionki(this);
}

// A right of the logged cashier, with administrator mode taken into account.
bool TSprzedazCzesciowaPrzedmiotForm::Prawo(TPrawoKasjera p) const {
    return CzyDozwolone(prawa, kontekst.TrybAdministratora, p);
}

// With no database it returns quietly. Any other failure shows its message, if there is one, and
// ends the program with code 1.
void TSprzedazCzesciowaPrzedmiotForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    const auto koniec = [this, &komunikat] {
        if (!komunikat.empty()) {
            platforma::PokazBlad(this, Q(komunikat));
        }
        platforma::ZakonczProgram(1);
    };
    // ID_Umowy must be set to a positive value before loading, and the cashier must pass
    // SprawdzKasjera.
    if (ID_Umowy <= 0 ||
        !SprawdzKasjera(kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
        koniec();
        return;
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    // Any nonzero result means the item could not be read into `dane`.
    if (WczytajPrzedmiot(kontekst.Baza, ID_Umowy, ID_SprzedazCzesciowa, dzis, dane, komunikat) != 0) {
        koniec();
        return;
    }
    // While `wczytywanie` is set, ZmianaRodzaju only relabels the actions and does not rewrite the
    // loaded texts.
    wczytywanie = true;
    dataSprzedazy = dane.DataSprzedazy;
    EditPrzedmiot->setText(Q(dane.Przedmiot));
    EditPrzedmiotParagonFiskalny->setText(Q(dane.Paragon));
    MyComboBoxRodzajPrzedmiotu->setCurrentIndex(RodzajPrzedmiotuNaListe(dane.Rodzaj));
    // setCurrentIndex signals only when the index changes, so the kind handler is called directly
    // to relabel the prefix actions in every case.
    ZmianaRodzaju();
    // A negative stored value means absent, and the field stays empty.
    if (dane.Masa >= 0) {
        EditMasa->UstawWartosc(dane.Masa);
    }
    if (dane.Proba >= 0) {
        EditProba->setText(QString::number(dane.Proba));
    }
    if (dane.KwotaNabycia >= 0) {
        EditKwotaNabycia->UstawWartosc(dane.KwotaNabycia);
    }
    if (dane.KwotaSprzedazy >= 0) {
        EditKwotaSprzedazy->UstawWartosc(dane.KwotaSprzedazy);
    }
    LabelMaksymalnaKwotaNabycia->setText(Q(FormatujKwoteZl(dane.MaksymalnaKwotaNabycia)));
    PrzeliczMarze();
    const bool ceny = Prawo(TPrawoKasjera::UstawianieCenWSprzedazyCzesciowej);
    PanelKwotaNabycia->setEnabled(ceny);
    PanelKwotaSprzedazy->setEnabled(ceny);
    // The date can be changed only for an item without an event, and only when the
    // edit/delete-events right is allowed without logging in.
    ctrlD = dane.ID_Zdarzenia <= 0 && CzyDozwoloneBezLogowania(prawa, kontekst.TrybAdministratora,
                                                               TPrawoKasjera::EdycjaUsuwanieZdarzen);
    LabelDataSprzedazyInfo->setText(ctrlD ? QString::fromUtf8("[CTRL + D] Data sprzedaży / zamknięcia:")
                                          : QString::fromUtf8("Data sprzedaży / zamknięcia:"));
    PokazDate();
    // Once the item has an event, its status is fixed here.
    GroupBoxStatus->setEnabled(dane.ID_Zdarzenia <= 0);
    const int s = PozycjaNaLiscie(dane.Status);
    // A status missing from the list falls back to the first button, Sejf.
    RadioButtonStatus[static_cast<std::size_t>(s >= 0 ? s : 0)]->setChecked(true);
    // setChecked on a button that is already checked does not emit toggled, so the refresh is run
    // explicitly.
    OdswiezStatus();
    // The description is set after OdswiezStatus, because that call clears any edit it disables.
    if (dane.Status == S::InnyOtwarty) {
        EditStatusInny->setText(Q(dane.StatusOpis));
    }
    wczytywanie = false;
    EditPrzedmiot->setFocus();
    EditPrzedmiot->end(false);
}

// Returns only the item name or the receipt name edit. Any other focus gives nullptr, which turns
// the text actions off.
QLineEdit* TSprzedazCzesciowaPrzedmiotForm::EditTekstuZFokusem() const {
    if (EditPrzedmiot->hasFocus()) {
        return EditPrzedmiot;
    }
    return EditPrzedmiotParagonFiskalny->hasFocus() ? EditPrzedmiotParagonFiskalny : nullptr;
}

// Does nothing without a focused text edit. The last argument tells DopiszTekstOpisu that the
// target is the receipt name.
void TSprzedazCzesciowaPrzedmiotForm::DopiszFraze(const QString& fraza) {
    QLineEdit* e = EditTekstuZFokusem();
    if (e == nullptr) {
        return;
    }
    e->setText(Q(DopiszTekstOpisu(T(e->text()), T(fraza), e == EditPrzedmiotParagonFiskalny)));
    e->end(false);
}

// Replaces the whole text with the prefix. It needs a focused text edit and a known kind.
void TSprzedazCzesciowaPrzedmiotForm::WstawPrefiks(bool skrot) {
    QLineEdit* e = EditTekstuZFokusem();
    const TRodzajPrzedmiotu r = RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex());
    if (e == nullptr || r == TRodzajPrzedmiotu::Nieznany) {
        return;
    }
    e->setText(Q(PrefiksUzywanego(r, skrot)));
    e->end(false);
}

// An unknown kind leaves both the captions and the texts alone. During loading only the captions
// change.
void TSprzedazCzesciowaPrzedmiotForm::ZmianaRodzaju() {
    const TRodzajPrzedmiotu r = RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex());
    if (r == TRodzajPrzedmiotu::Nieznany) {
        return;
    }
    akcje.at("ActionPrzedmiotUzywany")->setText(Q(PodpisUzywanego(r, false)));
    akcje.at("ActionPrzedmiotUzywanySkrot")->setText(Q(PodpisUzywanego(r, true)));
    if (wczytywanie) {
        return;
    }
    // Each edit is set only when the text differs, so no needless textChanged is emitted.
    for (QLineEdit* e : {EditPrzedmiot, EditPrzedmiotParagonFiskalny}) {
        const QString nowy = Q(ZamienUzywany(T(e->text()), r));
        if (nowy != e->text()) {
            e->setText(nowy);
        }
    }
}

// Blank or unparsable amounts go in as nullopt. Both margins are coloured green, red or black as
// PodgladMarzy decides, and the VAT keeps its colour.
void TSprzedazCzesciowaPrzedmiotForm::PrzeliczMarze() {
    const TPodgladMarzy p = PodgladMarzy(Wartosc(EditKwotaNabycia), Wartosc(EditKwotaSprzedazy));
    LabelMarzaBrutto->setText(Q(p.Brutto));
    LabelVAT->setText(Q(p.VAT));
    LabelMarzaNetto->setText(Q(p.Netto));
    const char* kolor = p.Kolor == TKolorMarzy::Zielony    ? "color: green"
                        : p.Kolor == TKolorMarzy::Czerwony ? "color: red"
                                                           : "color: black";
    LabelMarzaBrutto->setStyleSheet(kolor);
    LabelMarzaNetto->setStyleSheet(kolor);
}

// The first checked button's index becomes a status; if none is checked, the result is Sejf.
TStatusPrzedmiotu TSprzedazCzesciowaPrzedmiotForm::WybranyStatus() const {
    for (std::size_t i = 0; i < RadioButtonStatus.size(); ++i) {
        if (RadioButtonStatus[i]->isChecked()) {
            return WartoscZListy<TStatusPrzedmiotu>(static_cast<int>(i));
        }
    }
    return S::Sejf;
}

// Bolds the checked button. Opis opens only for InnyOtwarty, and Powód only for Konfiskata,
// PrzewlaszczenieZamkniete and Strata.
void TSprzedazCzesciowaPrzedmiotForm::OdswiezStatus() {
    const S s = WybranyStatus();
    for (std::size_t i = 0; i < RadioButtonStatus.size(); ++i) {
        Pogrubienie(RadioButtonStatus[i], RadioButtonStatus[i]->isChecked());
    }
    const auto pole = [this](QLabel* etykieta, QLineEdit* edit, bool wlaczone) {
        etykieta->setEnabled(wlaczone);
        edit->setEnabled(wlaczone);
        // A disabled edit is emptied, so Zapisz, which reads Powód unconditionally, never saves a
        // reason left over from another status.
        if (!wlaczone) {
            edit->clear();
            KolorPola(edit, false, true);
            return;
        }
        // When a status radio button holds focus, focus moves into the edit that just opened;
        // otherwise the edit is only recoloured.
        if (GroupBoxStatus->focusWidget() != nullptr && GroupBoxStatus->focusWidget()->hasFocus() &&
            qobject_cast<QRadioButton*>(GroupBoxStatus->focusWidget()) != nullptr) {
            edit->setFocus();
        } else {
            KolorPola(edit, false);
        }
    };
    pole(LabelStatusInny, EditStatusInny, s == S::InnyOtwarty);
    pole(LabelPowod, EditPowod, s == S::Konfiskata || s == S::PrzewlaszczenieZamkniete || s == S::Strata);
}

void TSprzedazCzesciowaPrzedmiotForm::PokazDate() {
    LabelDataSprzedazy->setText(Q(DataNaTekst(dataSprzedazy)));
}

// Works only with `ctrlD`, after loading and while unlocked. A first balance day of -1 is fatal
// and ends the program; any other negative value just returns.
void TSprzedazCzesciowaPrzedmiotForm::ZmienDateSprzedazy() {
    if (!ctrlD || !CzyWczytano() || CzyZablokowane()) {
        return;
    }
    std::string komunikat;
    const int pierwszy = PierwszyDzienBilansu(kontekst.Baza, komunikat);
    if (pierwszy < 0) {
        if (pierwszy == -1) {
            platforma::PokazBlad(this, Q(komunikat));
            platforma::ZakonczProgram(1);
        }
        return;
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    // The allowed range follows from the item's minimum date, the first balance day and today.
    const TZakresDaty zakres = ZakresDatyZdarzenia(dane.DataMinimalna, pierwszy, dzis);
    const int dzien = PobierzDateZdarzenia(this, kontekst, dataSprzedazy, zakres.Od, zakres.Do);
    // A result of 0 or less means cancelled. Choosing the current day changes nothing.
    if (dzien <= 0 || dzien == dataSprzedazy) {
        return;
    }
    dataSprzedazy = dzien;
    // A day other than today counts as chosen, so the midnight check in Zapisz keeps it.
    dataZCtrlD = dzien != dzis;
    PokazDate();
}

// Ignores null, disabled and hidden widgets, and any widget that already has focus.
void TSprzedazCzesciowaPrzedmiotForm::Fokus(QWidget* w) {
    if (w != nullptr && w->isEnabled() && w->isVisible() && !w->hasFocus()) {
        w->setFocus();
    }
}

// Returns false for a field it does not know, so the key goes on to the base filter. Up moves back
// and Down or Enter move forward, skipping disabled fields. From the last enabled field, Enter
// saves and Down wraps to the item name.
bool TSprzedazCzesciowaPrzedmiotForm::Nawigacja(QWidget* pole, int klawisz) {
    const auto pierwszy = [](const std::vector<QWidget*>& lista) -> QWidget* {
        for (QWidget* w : lista) {
            if (w->isEnabled() && w->isVisibleTo(w->window())) {
                return w;
            }
        }
        return nullptr;
    };
    const auto zapis = [this] {
        if (SpeedButtonZapis->isEnabled()) {
            SpeedButtonZapis->click();
        }
    };
    QWidget* cel = nullptr;
    bool zapisz = false;
    const bool gora = klawisz == Qt::Key_Up;
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    if (pole == EditPrzedmiot) {
        // Up from the first field goes to the lowest enabled field among Powód, Opis, sale and
        // purchase. If none is enabled, it goes to the fineness.
        cel = gora ? pierwszy({EditPowod, EditStatusInny, EditKwotaSprzedazy, EditKwotaNabycia}) : nullptr;
        cel = gora ? (cel ? cel : EditProba) : EditPrzedmiotParagonFiskalny;
    } else if (pole == EditPrzedmiotParagonFiskalny) {
        cel = gora ? static_cast<QWidget*>(EditPrzedmiot) : MyComboBoxRodzajPrzedmiotu;
    } else if (pole == MyComboBoxRodzajPrzedmiotu) {
        cel = gora ? static_cast<QWidget*>(EditPrzedmiotParagonFiskalny) : EditMasa;
    } else if (pole == EditMasa) {
        cel = gora ? static_cast<QWidget*>(MyComboBoxRodzajPrzedmiotu) : EditProba;
    } else if (pole == EditProba || pole == EditKwotaNabycia || pole == EditKwotaSprzedazy) {
        if (gora) {
            cel = pole == EditProba ? static_cast<QWidget*>(EditMasa)
                  : pole == EditKwotaNabycia
                      ? static_cast<QWidget*>(EditProba)
                      : (pierwszy({EditKwotaNabycia}) ? static_cast<QWidget*>(EditKwotaNabycia) : EditProba);
        } else {
            // Drops every field up to and including the current one. EditProba is not in the list,
            // so nothing is dropped for it. For example, from the purchase amount with status Sejf
            // and no price right, nothing is enabled, so Enter saves and Down goes to the item
            // name.
            std::vector<QWidget*> dalej{EditKwotaNabycia, EditKwotaSprzedazy, EditStatusInny, EditPowod};
            const auto za = std::find(dalej.begin(), dalej.end(), pole);
            dalej.erase(dalej.begin(), za == dalej.end() ? dalej.begin() : za + 1);
            cel = pierwszy(dalej);
            if (cel == nullptr) {
                cel = enter ? nullptr : EditPrzedmiot;
                zapisz = enter;
            }
        }
    } else if (pole == EditStatusInny || pole == EditPowod) {
        if (gora) {
            // Up from Powód goes to Opis only when Opis is open; otherwise it goes to the last
            // enabled amount or to the fineness.
            cel = pole == EditPowod && EditStatusInny->isEnabled()
                      ? static_cast<QWidget*>(EditStatusInny)
                      : pierwszy({EditKwotaSprzedazy, EditKwotaNabycia, EditProba});
        } else if (enter) {
            zapisz = true;
        } else {
            cel = EditPrzedmiot;
        }
    } else {
        return false;
    }
    // Saving goes through the button's click, so a disabled Zapis button blocks it.
    if (zapisz) {
        zapis();
    } else {
        Fokus(cel);
    }
    return true;
}

bool TSprzedazCzesciowaPrzedmiotForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The fineness is a bare integer: while edited a 0 shows as nothing to
    // type over; on the way out anything but a whole number >= 0 is dropped.
    // Its colour and cursor are those of any text edit (below).
    if (obiekt == EditProba &&
        (zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut)) {
        bool ok = false;
        const int p = EditProba->text().toInt(&ok);
        if (zdarzenie->type() == QEvent::FocusIn) {
            EditProba->setText(ok && p > 0 ? QString::number(p) : QString());
        } else if (!ok || p < 0) {
            EditProba->clear();
        }
    }
    // The value fields' focus in and out go to the value helpers, and the mass field gets its own
    // flag. Returning false lets the event still reach the field.
    if (ZmianaFokusuPola(obiekt, zdarzenie, [this](TEditWartosci* pole, bool wejscie) {
            if (wejscie) {
                WejscieWartosci(pole, pole == EditMasa);
            } else {
                WyjscieWartosci(pole);
            }
        })) {
        return false;
    }
    if (zdarzenie->type() != QEvent::KeyPress) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    auto* k = static_cast<QKeyEvent*>(zdarzenie);
    const int klawisz = k->key();
    if (obiekt == MyComboBoxRodzajPrzedmiotu) {
        // Left and Right are swallowed on the kind list so they cannot change the selection.
        if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
            return true;
        }
        // Step keys on the list either move the selection or move on, as KlawiszKrokuListy and the
        // loaded PrzewijanieBezCTRL decide.
        if (KlawiszKrokuListy(MyComboBoxRodzajPrzedmiotu, k, dane.PrzewijanieBezCTRL, [this](bool wGore) {
                Nawigacja(MyComboBoxRodzajPrzedmiotu, wGore ? Qt::Key_Up : Qt::Key_Down);
            })) {
            return true;
        }
    }
    if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down || klawisz == Qt::Key_Return ||
        klawisz == Qt::Key_Enter) {
        // With Ctrl held, arrows and Enter are left to the base filter.
        if ((k->modifiers() & Qt::ControlModifier) == 0) {
            return Nawigacja(static_cast<QWidget*>(obiekt), klawisz);
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

// Saving needs a database, a loaded item, an unlocked window and an enabled button.
void TSprzedazCzesciowaPrzedmiotForm::SpeedButtonZapisClick() {
    if (!kontekst.Baza.CzyBazaDostepna() || !CzyWczytano() || CzyZablokowane() ||
        !SpeedButtonZapis->isEnabled()) {
        return;
    }
    Zapisz();
}

void TSprzedazCzesciowaPrzedmiotForm::Zapisz() {
    // Cleared first, so an aborted or failed save leaves no saved status.
    ZapisanyStatus.reset();
    const int dzis = kontekst.Zegar.Dzisiaj();
    // A window left open past midnight: the day it would write is no longer
    // today and was not chosen; it becomes today and the cashier is told.
    const S status = WybranyStatus();
    // A date is written only for a final status or for one marked as sold.
    const bool zapisujeDate = StatusKoncowy(status) || status == S::OznaczonyJakoSprzedany;
    if (zapisujeDate && dane.ID_Zdarzenia <= 0 && !dane.DataSprzedazyWlasna &&
        DzienPoPolnocy(dataSprzedazy, dataZCtrlD, dzis) != dataSprzedazy) {
        dataSprzedazy = dzis;
        PokazDate();
        platforma::PokazInformacje(this, Q("Zmieniła się data.\r\nPrzedmiot zostanie zapisany z datą " +
                                           DataNaTekst(dzis) + ".\r\nProszę ponownie zapisać."));
        return;
    }
    // Texts are trimmed, and a blank or unparsable value stays nullopt.
    TWpisPrzedmiotu w;
    w.Status = status;
    w.Przedmiot = std::string(Przytnij(T(EditPrzedmiot->text())));
    w.Paragon = std::string(Przytnij(T(EditPrzedmiotParagonFiskalny->text())));
    w.Rodzaj = RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex());
    w.Masa = Wartosc(EditMasa);
    bool ok = false;
    // A fineness that is not a number, such as an empty field, is saved as absent.
    const int proba = EditProba->text().toInt(&ok);
    if (ok) {
        w.Proba = proba;
    }
    w.KwotaNabycia = Wartosc(EditKwotaNabycia);
    w.KwotaSprzedazy = Wartosc(EditKwotaSprzedazy);
    w.StatusOpis = std::string(Przytnij(T(EditStatusInny->text())));
    const bool drukarka = DrukarkaFiskalnaWlaczona(kontekst.UstawieniaLokalne);
    const bool dzisiaj = dataSprzedazy == dzis;
    TWarunkiPrzedmiotu u{drukarka, dane.ID_Zdarzenia > 0, dzisiaj, dane.MaksymalnaKwotaNabycia};
    if (const auto odmowa = SprawdzPrzedmiot(w, u)) {
        platforma::PokazOstrzezenie(this, Q(odmowa->Komunikat));
        // Indexed by the TPolePrzedmiotu value, so this order must follow that enum. The null slot
        // has no edit; the kind is refused by focusing the list instead.
        QLineEdit* pola[] = {
            EditPrzedmiot,    EditPrzedmiotParagonFiskalny, nullptr,       EditMasa, EditProba,
            EditKwotaNabycia, EditKwotaSprzedazy,           EditStatusInny};
        QLineEdit* pole = pola[static_cast<int>(odmowa->Pole)];
        if (odmowa->Wyczysc && pole != nullptr) {
            pole->clear();
        }
        if (odmowa->Pole == TPolePrzedmiotu::Rodzaj) {
            Fokus(MyComboBoxRodzajPrzedmiotu);
        } else if (pole != nullptr) {
            Fokus(pole);
        }
        return;
    }
    // A status change the cashier's rights forbid is refused with a message built for the logged
    // cashier.
    if (const auto odmowa =
            OdmowaStatusuPrzedmiotu(dane.StaryStatus, status, [this](TPrawoKasjera p) { return Prawo(p); })) {
        platforma::PokazInformacje(this,
                                   Q(KomunikatOdmowy(*odmowa, kontekst.UstawieniaLokalne.ZalogowanyKasjer)));
        return;
    }
    const TKwota P = *w.KwotaNabycia;
    // A missing sale amount is carried as -1.
    const TKwota Sp = w.KwotaSprzedazy.value_or(-1);
    const bool sprzedaz = status == S::SprzedazVATMarza;
    const bool edycja = sprzedaz && dane.ID_Zdarzenia > 0;
    // A VAT-margin sale at a loss needs an explicit Yes; the default answer is No.
    if (sprzedaz && CzyStrata(Sp, P) &&
        platforma::ZadajPytanie(this, QString::fromUtf8(kPytanieStrata), platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
        return;
    }
    TZatwierdzenieTransakcji odp;
    odp.Wynik = 0;
    bool paragon = false;
    if (sprzedaz) {
        // When an existing sale is edited today with the fiscal printer on and an empty receipt
        // name, no receipt can be printed, so the cashier must confirm or is sent back to that
        // field.
        if (edycja && dzisiaj && drukarka && w.Paragon.empty() &&
            platforma::ZadajPytanie(
                this,
                QString::fromUtf8(
                    "Ponieważ nazwa przedmiotu na paragonie fiskalnym jest pusta,\r\nto nie będzie "
                    "można wydrukować paragonu fiskalnego.\r\n\r\nCzy mimo to zapisać zmiany ?"),
                platforma::Przyciski::TakNie, platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
            Fokus(EditPrzedmiotParagonFiskalny);
            return;
        }
        // A receipt is offered only with the printer on and a date of today, and for an edit only
        // with a receipt name. For example, a new sale made today with the printer on gives oferuj
        // true, and also the second flag.
        const bool oferuj = drukarka && dzisiaj && (!edycja || !w.Paragon.empty());
        odp = ZatwierdzTransakcje(this, oferuj, oferuj && !edycja, dane.PlatnoscKarta,
                                  edycja && dane.ZdarzeniePlatnoscKarta);
        if (!odp.Zatwierdzono()) {
            return;
        }
        paragon = oferuj && odp.WydrukParagonu;
    } else if (StatusKoncowy(status)) {
        odp = ZatwierdzTransakcje(this);
        if (odp.Wynik != 0) {
            return;
        }
    }
    // The old status, old sale amount and card flag go along with the new values, so the write can
    // compare them.
    TZapisPrzedmiotu z;
    z.ID_Umowy = ID_Umowy;
    z.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa;
    z.ID_Zdarzenia = dane.ID_Zdarzenia;
    z.StaryStatus = dane.StaryStatus;
    z.StaraKwotaSprzedazy = dane.StaraKwotaSprzedazy;
    z.ZdarzeniePlatnoscKarta = dane.ZdarzeniePlatnoscKarta;
    z.Status = status;
    z.Przedmiot = w.Przedmiot;
    z.Paragon = w.Paragon;
    z.Rodzaj = w.Rodzaj;
    z.Masa = w.Masa.value_or(-1);
    z.Proba = w.Proba.value_or(-1);
    z.KwotaNabycia = P;
    z.KwotaSprzedazy = Sp;
    z.StatusOpis = w.StatusOpis;
    // Powód is saved as typed, not trimmed. It is empty whenever its edit was disabled.
    z.Powod = T(EditPowod->text());
    z.DataSprzedazy = dataSprzedazy;
    z.Karta = sprzedaz && odp.PlatnoscKarta;
    z.ID_Kasjera = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    z.OdswiezIloscUmow = [this] { return kontekst.Nawigacja->OdswiezIloscUmow(); };
    TOperacjaKasowa op;
    op.Paragon = paragon;
    op.KwotaParagonu = Sp;
    if (paragon) {
        // Receipt lines are built only when a receipt will be printed.
        op.Pozycje = PozycjeParagonuSprzedazy(Sp, P, w.Paragon, kontekst.UstawieniaLokalne);
    }
    std::int32_t id = 0;
    // ZapiszPrzedmiot writes with today's date and the current time and stores the new record's id
    // in `id`, which is read after the operation succeeds.
    op.Zapis = [&] { return ZapiszPrzedmiot(kontekst.Baza, z, dzis, kontekst.Zegar.Teraz(), Losuj, id); };
    op.Wydruk = [this](std::int32_t zdarzenie, int kopie) {
        if (WydrukZdarzenia) {
            WydrukZdarzenia(this, zdarzenie, kopie, false);
        }
    };
    TWynikZapisuZdarzenia wynik;
    // Any nonzero result leaves the window open with nothing marked saved.
    if (WykonajOperacjeKasowa(*this, kontekst, op, wynik) != 0) {
        return;
    }
    // On success the window records the new id and status and closes with result 1.
    Zapisano = true;
    ID_SprzedazCzesciowa = id;
    ZapisanyStatus = status;
    Zakoncz(1);
}

} // namespace kredana
