/*
 * Records, undoes or edits one confiscation, ownership-transfer or loss event.
 * WykonajKonfPrzewlStrate checks the entry with SprawdzWejscieKonfPrzewlStraty, shows any notice
 * it returns, then opens one modal TKonfPrzewlStrataForm at a time and returns the form's
 * Rezultat. The form must get UstawTryb before it is shown, because the mode and kind stored there
 * drive both Wczytaj and Zapis. Wczytaj fills the contract, description, reason, day and amount
 * from the database. Zapis gathers the edits into a TZapisKonfPrzewlStraty and writes them. A load
 * failure reported as -1, or any save failure other than -2, ends the program through Koniec.
 */
#include "contracts/ui/uKonfPrzewlStrata.h"

#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/Wersja.h"
#include "core/ui/BilansOkna.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <random>

namespace kredana {

namespace {

// Set while a window from this file is open; a second call in the meantime returns -2 without
// opening another.
bool otwarte = false;

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// Shows the message as an error only when there is one, then ends the whole program with code 1;
// every caller returns right after it.
void Koniec(QWidget* okno, const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(okno, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

} // namespace

TKonfPrzewlStrataForm::TKonfPrzewlStrataForm(TKontekstProgramu& k, QWidget* rodzic)
    : TForma(rodzic), kontekst(k) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("KonfPrzewlStrataForm");
    setWindowTitle("Kredana - ");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(425, 321);
    QFont gruba = font();
    gruba.setBold(true);

    GroupBoxKonfPrzewlStrata = new QGroupBox(this);
    GroupBoxKonfPrzewlStrata->setObjectName("GroupBoxKonfPrzewlStrata");
    GroupBoxKonfPrzewlStrata->setFont(gruba);
    GroupBoxKonfPrzewlStrata->setGeometry(8, 4, 409, 238);
    QWidget* g = GroupBoxKonfPrzewlStrata;

    const auto etykieta = [&](const char* tekst, int x, int y, int w) {
        auto* l = new QLabel(QString::fromUtf8(tekst), g);
        l->setFont(font());
        l->setGeometry(x, y, w, 18);
        return l;
    };
    etykieta("Umowa nr:", 12, 22, 70);
    LabelUmowa = new QLabel(g);
    LabelUmowa->setObjectName("LabelUmowa");
    LabelUmowa->setFont(gruba);
    LabelUmowa->setGeometry(86, 22, 310, 18);

    etykieta("Przedmiot:", 12, 48, 70);
    // Four description lines stacked 26 pixels apart: i = 3 sits at y 44 + 78 = 122, just above
    // the reason field at 148.
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        auto* e = new TEditTekstuCP1250(g, 35);
        e->setObjectName(QString("EditOpis%1").arg(i + 1));
        e->setGeometry(86, 44 + static_cast<int>(i) * 26, 310, 22);
        EditOpis[i] = e;
    }
    etykieta("Powód:", 12, 152, 70);
    EditPowod = new TEditTekstuCP1250(g);
    EditPowod->setObjectName("EditPowod");
    EditPowod->setGeometry(86, 148, 310, 22);
    // The five text fields all lose their context menu and pass through this form's event filter,
    // which gives them the Up, Down and Enter cycle.
    for (QLineEdit* e : {EditOpis[0], EditOpis[1], EditOpis[2], EditOpis[3], EditPowod}) {
        e->setFont(font());
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
    }

    LabelDataZdarzeniaInfo = new QLabel("Data:", g);
    LabelDataZdarzeniaInfo->setObjectName("LabelDataZdarzeniaInfo");
    LabelDataZdarzeniaInfo->setFont(gruba);
    LabelDataZdarzeniaInfo->setGeometry(12, 182, 120, 18);
    LabelDataZdarzenia = new QLabel(g);
    LabelDataZdarzenia->setObjectName("LabelDataZdarzenia");
    LabelDataZdarzenia->setFont(gruba);
    LabelDataZdarzenia->setGeometry(136, 182, 120, 18);

    auto* kwota = new QLabel("KWOTA:", g);
    kwota->setFont(gruba);
    kwota->setGeometry(12, 206, 70, 22);
    LabelKwota = new QLabel(g);
    LabelKwota->setObjectName("LabelKwota");
    QFont duza = gruba;
    duza.setPixelSize(13);
    kwota->setFont(duza);
    LabelKwota->setFont(duza);
    LabelKwota->setGeometry(86, 206, 200, 22);

    // The buttons take no focus and are not auto-default, so Enter typed in a field reaches the
    // event filter instead of pressing a button.
    const auto przycisk = [&](const char* nazwa, const char* tekst, int y) {
        auto* p = new QPushButton(QString::fromUtf8(tekst), this);
        p->setObjectName(nazwa);
        p->setGeometry(8, y, 409, 23);
        p->setFocusPolicy(Qt::NoFocus);
        p->setAutoDefault(false);
        return p;
    };
    SpeedButtonZapisWydruk = przycisk("SpeedButtonZapisWydruk", "[F3]  Zapis + Wydruk", 246);
    SpeedButtonZapis = przycisk("SpeedButtonZapis", "[F2]  Zapis", 270);
    SpeedButtonPowrot = przycisk("SpeedButtonPowrot", "[ESC] Powrót", 294);
    connect(SpeedButtonZapisWydruk, &QPushButton::clicked, this, [this] { Zapis(true); });
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { Zapis(false); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(QDialog::Rejected); });
    // CTRL+D is always registered; ZmienDate itself refuses unless Wczytaj granted zmianaDaty and
    // the group box is enabled.
    DodajKlawisz("[CTRL + D]", [this] { ZmienDate(); });
    // The event day starts as today until Wczytaj replaces it with the stored or proposed day.
    dataZdarzenia = kontekst.Zegar.Dzisiaj();
}

void TKonfPrzewlStrataForm::UstawTryb(TRodzajZdarzenia r, std::int32_t umowa, std::int32_t przedmiot,
                                      std::int32_t zdarzenie) {
    rodzaj = r;
    // Only positive IDs overwrite, so passing 0 keeps the value already held.
    if (umowa > 0) {
        ID_Umowy = umowa;
    }
    if (przedmiot > 0) {
        ID_SprzedazCzesciowa = przedmiot;
    }
    if (zdarzenie > 0) {
        ID_Zdarzenia = zdarzenie;
    }
    // The mode comes from the kind together with the item and event IDs; Wczytaj and Zapis both
    // read it.
    tryb = TrybKonfPrzewlStraty(rodzaj, ID_SprzedazCzesciowa, ID_Zdarzenia);
    const TOpisKonfPrzewlStraty* o = OpisKonfPrzewlStraty(rodzaj);
    // The title is set only when the kind has a description, the database is reachable and a
    // contract or event ID is positive; otherwise the bare title from the constructor stays.
    if (o != nullptr && kontekst.Baza.CzyBazaDostepna() && (ID_Umowy > 0 || ID_Zdarzenia > 0)) {
        setWindowTitle(QString::fromUtf8("Kredana - ") + QString::fromUtf8(o->Slowo) + kWersjaProgramu);
        GroupBoxKonfPrzewlStrata->setTitle(QString::fromUtf8(o->Tytul));
    }
}

void TKonfPrzewlStrataForm::Wczytaj() {
    std::string komunikat;
    TUprawnienia prawa;
    // The cashier's rights are checked before anything is read; a failure here ends the program.
    if (!SprawdzKasjera(kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
        Koniec(this, komunikat);
        return;
    }
    // The same right decides two things: whether the load may offer an undo, and below, whether
    // the day may be changed.
    const bool mozeCofac =
        CzyDozwoloneBezLogowania(prawa, kontekst.TrybAdministratora, TPrawoKasjera::EdycjaUsuwanieZdarzen);
    TDaneKonfPrzewlStraty d;
    const int wynik =
        WczytajKonfPrzewlStrate(kontekst.Baza, tryb, rodzaj, ID_Umowy, ID_SprzedazCzesciowa, ID_Zdarzenia,
                                mozeCofac, kontekst.Zegar.Dzisiaj(), d, komunikat);
    // -1 is fatal. Any other non-zero result leaves the window with its fields empty, and only 0
    // fills them.
    if (wynik == -1) {
        Koniec(this, komunikat);
        return;
    }
    if (wynik != 0) {
        return;
    }
    LabelUmowa->setText(Q(d.Umowa));
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        EditOpis[i]->setText(Q(d.Opis[i]));
    }
    EditPowod->setText(Q(d.Powod));
    dataZdarzenia = d.Data;
    dataMinimalna = d.DataMinimalna;
    PokazDate();
    // A negative amount leaves the amount label blank.
    if (d.Kwota >= 0) {
        LabelKwota->setText(Q(FormatujKwoteZl(d.Kwota)));
    }
    // A day change is offered only for a new event and only with the right, never in edit mode.
    zmianaDaty = tryb != TTrybKonfPrzewlStraty::Edycja && mozeCofac;
    LabelDataZdarzeniaInfo->setText(zmianaDaty ? "[CTRL + D] Data:" : "Data:");
    EditPowod->setFocus();
}

void TKonfPrzewlStrataForm::PokazDate() {
    LabelDataZdarzenia->setText(Q(DataNaTekst(dataZdarzenia)));
}

void TKonfPrzewlStrataForm::ZmienDate() {
    if (!zmianaDaty || !GroupBoxKonfPrzewlStrata->isEnabled()) {
        return;
    }
    const int dzien =
        PobierzDateZdarzenia(this, kontekst, dataZdarzenia, dataMinimalna, kontekst.Zegar.Dzisiaj());
    // A result of 0 or below means no day was picked; the same day as before needs no redraw.
    if (dzien > 0 && dzien != dataZdarzenia) {
        dataZdarzenia = dzien;
        PokazDate();
    }
}

void TKonfPrzewlStrataForm::Zapis(bool wydruk) {
    if (!kontekst.Baza.CzyBazaDostepna() || !GroupBoxKonfPrzewlStrata->isEnabled()) {
        return;
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    // The cash-balance check runs only for a new event dated today; an edit or a back-dated event
    // skips it. Any non-zero result stops the save with the window untouched.
    if (tryb != TTrybKonfPrzewlStraty::Edycja && dataZdarzenia == dzis) {
        if (SprawdzBilansOkna(this, kontekst.Baza, dzis) != 0) {
            return;
        }
    }
    TZapisKonfPrzewlStraty z;
    z.Tryb = tryb;
    z.Rodzaj = rodzaj;
    z.ID_Umowy = ID_Umowy;
    z.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa;
    z.ID_Zdarzenia = ID_Zdarzenia;
    z.Data = dataZdarzenia;
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        z.Opis[i] = EditOpis[i]->text().toStdString();
    }
    z.Powod = EditPowod->text().toStdString();
    z.ID_Kasjera = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    z.OdswiezIloscUmow = [this] { return kontekst.Nawigacja->OdswiezIloscUmow(); };
    // The window stays blocked during the write. On -2 it is unblocked so the cashier can try
    // again; other failures end the program.
    ZablokujOkno(true);
    // Seeded once per save. losuj captures the generator by reference, so it is valid only during
    // this call. For zakres 5 it yields 0 to 4; zero or below gives 0.
    std::mt19937 generator(std::random_device{}());
    const TLosuj losuj = [&generator](int zakres) {
        return zakres > 0 ? std::uniform_int_distribution<int>(0, zakres - 1)(generator) : 0;
    };
    std::string komunikat;
    std::int32_t zapisane = 0;
    const int wynik =
        ZapiszKonfPrzewlStrate(kontekst.Baza, z, dzis, kontekst.Zegar.Teraz(), losuj, zapisane, komunikat);
    if (wynik == -2) {
        ZablokujOkno(false);
        return;
    }
    if (wynik != 0) {
        Koniec(this, komunikat);
        return;
    }
    // Printing needs the ID of the saved event; when none comes back nothing is printed, though
    // the save still counts.
    if (wydruk && zapisane > 0) {
        WydrukZdarzenia(kontekst, this, zapisane, 1, false);
    }
    // Rezultat follows the codes WykonajKonfPrzewlStrate returns: 1 after an edit, 0 after a new
    // event.
    Rezultat = tryb == TTrybKonfPrzewlStraty::Edycja ? 1 : 0;
    ZablokujOkno(false);
    Zakoncz(QDialog::Accepted);
}

bool TKonfPrzewlStrataForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Focus entry and exit go to the shared field styling and then to the base filter; these text
    // fields need no value callback.
    if (ZmianaFokusuPola(obiekt, zdarzenie, {})) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (zdarzenie->type() != QEvent::KeyPress) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    // Down, or Enter on the first four fields, moves forward with wrap-around. Down on EditPowod
    // (i = 4) gives (4 + 1) % 5 = 0, the first description line. Up on the first line gives (0 + 5
    // - 1) % 5 = 4, the reason.
    const std::array<QLineEdit*, 5> cykl = {EditOpis[0], EditOpis[1], EditOpis[2], EditOpis[3], EditPowod};
    const auto it = std::find(cykl.begin(), cykl.end(), obiekt);
    if (it == cykl.end()) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const auto i = static_cast<std::size_t>(it - cykl.begin());
    const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
    const bool enter = klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter;
    if (klawisz->key() == Qt::Key_Down || (enter && i < 4)) {
        cykl[(i + 1) % cykl.size()]->setFocus();
        return true;
    }
    if (klawisz->key() == Qt::Key_Up) {
        cykl[(i + cykl.size() - 1) % cykl.size()]->setFocus();
        return true;
    }
    // Enter on the reason field ends here, and so does Ctrl+J in any of the five fields.
    if (enter || (klawisz->modifiers() == Qt::ControlModifier && klawisz->key() == Qt::Key_J)) {
        return true; // no line breaks in a one-line field
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

int WykonajKonfPrzewlStrate(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy,
                            std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia, int rodzaj) {
    // -2 also covers an unreachable database and checks that decline without a failure.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return -2;
    }
    TWejscieKonfPrzewlStraty wejscie;
    std::string komunikat;
    const int odczyt = SprawdzWejscieKonfPrzewlStraty(kontekst.Baza, RodzajZdarzeniaZBazy(rodzaj), ID_Umowy,
                                                      ID_SprzedazCzesciowa, ID_Zdarzenia, wejscie, komunikat);
    if (odczyt == -1) {
        platforma::PokazBlad(Handle, Q(komunikat));
        return -1;
    }
    if (odczyt != 0) {
        return -2;
    }
    // A notice from the checks is shown whether or not a window opens afterwards.
    if (!wejscie.Komunikat.empty()) {
        if (wejscie.Ostrzezenie) {
            platforma::PokazOstrzezenie(Handle, Q(wejscie.Komunikat));
        } else {
            platforma::PokazInformacje(Handle, Q(wejscie.Komunikat));
        }
    }
    // The checks may decide that no window is needed, in which case the notice alone was the
    // answer.
    if (!wejscie.Okno || otwarte) {
        return -2;
    }
    otwarte = true;
    int wynik = -2;
    {
        TKonfPrzewlStrataForm okno(kontekst, Handle);
        okno.UstawTryb(wejscie.Rodzaj, ID_Umowy, ID_SprzedazCzesciowa, ID_Zdarzenia);
        platforma::PokazModalnie(&okno);
        wynik = okno.Rezultat;
    }
    otwarte = false;
    return wynik;
}

} // namespace kredana
