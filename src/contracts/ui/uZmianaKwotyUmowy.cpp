/*
 * Changes a contract's amount in a modal window. Wczytaj loads the interest setting and then the
 * contract named by ID_Umowy; it fills the header labels, focuses the amount edit and sets
 * ustalone. From then on Przelicz rebuilds the preview from the edit's text and the sign, both
 * when the text changes while the edit has the focus and when the sign flips. Zapisz validates the
 * change and writes it with the window locked. It then prints or informs and ends with 0. Load or
 * save failures other than -2 end the whole program.
 */
#include "contracts/ui/uZmianaKwotyUmowy.h"

#include "contracts/ZmianaKwotyUmowy.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace kredana {

namespace {

constexpr const char* kCzarny = "color: black;";
constexpr const char* kZielony = "color: #008000;";
constexpr const char* kCzerwony = "color: red;";

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// The style sheet is replaced as a whole, so each call leaves only the given colour on the label.
void Pokaz(QLabel* etykieta, const QString& tekst, const char* kolor) {
    etykieta->setText(tekst);
    etykieta->setStyleSheet(kolor);
}

// True while ZmienKwoteUmowy is showing its window; a second call meanwhile returns -2 without
// opening one.
bool otwarte = false;

} // namespace

TZmianaKwotyUmowyForm::TZmianaKwotyUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("ZmianaKwotyUmowyForm");
    setWindowTitle(QString("Kredana - Zmiana kwoty umowy v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(640, 436);
    WyczyscUmowe(umowa);
    // The starting result is -2, which Zamknij passes to Zakoncz when the window is left without
    // saving.
    UstawWynik(-2);

    QFont gruba = font();
    gruba.setBold(true);
    QFont duza("Tahoma");
    duza.setPixelSize(21);
    duza.setBold(true);

    GroupBoxZmianaKwoty = new QGroupBox("  Zmiana kwoty umowy  ", this);
    GroupBoxZmianaKwoty->setObjectName("GroupBoxZmianaKwoty");
    GroupBoxZmianaKwoty->setFont(gruba);
    GroupBoxZmianaKwoty->setGeometry(8, 4, 624, 376);

    const auto etykieta = [&](const char* nazwa, const QRect& miejsce, Qt::Alignment wyrownanie) {
        auto* l = new QLabel(GroupBoxZmianaKwoty);
        l->setObjectName(nazwa);
        l->setFont(duza);
        l->setGeometry(miejsce);
        l->setAlignment(wyrownanie | Qt::AlignVCenter);
        return l;
    };
    LabelUwaga =
        new QLabel(QString::fromUtf8("UWAGA: Zmieniając kwotę umowy, zmieni się: Stan kasy, Raport koszty."),
                   GroupBoxZmianaKwoty);
    LabelUwaga->setObjectName("LabelUwaga");
    LabelUwaga->setFont(gruba);
    LabelUwaga->setStyleSheet(kCzerwony);
    LabelUwaga->setAlignment(Qt::AlignCenter);
    LabelUwaga->setGeometry(12, 22, 600, 18);
    LabelNR = etykieta("LabelNR", QRect(12, 46, 600, 28), Qt::AlignHCenter);
    LabelKlient = etykieta("LabelKlient", QRect(12, 76, 600, 28), Qt::AlignHCenter);

    int gora = 116;
    // Each row moves 36 pixels down from 116, placing the amount, change, new amount, PCC, fees,
    // interest and amount-due rows at 116, 152, 188, 224, 260, 296 and 332.
    const auto wiersz = [&](const char* opis, const char* nazwa) {
        QLabel* podpis = nullptr;
        if (opis != nullptr) {
            podpis = etykieta("", QRect(12, gora, 300, 28), Qt::AlignRight);
            podpis->setText(QString::fromUtf8(opis));
        }
        QLabel* wartosc = etykieta(nazwa, QRect(324, gora, 288, 28), Qt::AlignLeft);
        gora += 36;
        return std::pair{podpis, wartosc};
    };
    LabelKwotaUmowy = wiersz("Kwota umowy:", "LabelKwotaUmowy").second;
    LabelZnak = wiersz("Zmiana:", "LabelZnak").second;
    // The sign label is narrowed to 20 pixels so that EditKwota fits beside it in the same row at
    // x 348.
    LabelZnak->setGeometry(324, LabelZnak->y(), 20, 28);
    LabelZnak->installEventFilter(this);
    EditKwota = new TEditKwoty(GroupBoxZmianaKwoty);
    EditKwota->setObjectName("EditKwota");
    EditKwota->setFont(duza);
    EditKwota->setContextMenuPolicy(Qt::NoContextMenu);
    EditKwota->setGeometry(348, LabelZnak->y() - 1, 200, 30);
    EditKwota->installEventFilter(this);
    LabelKwotaPoZmianie = wiersz("Kwota po zmianie:", "LabelKwotaPoZmianie").second;
    std::tie(LabelPCCInfo, LabelPCC) = wiersz("PCC:", "LabelPCC");
    LabelOplatyPoZmianie = wiersz("Opłaty po zmianie:", "LabelOplatyPoZmianie").second;
    // This row has no caption and stays hidden until Przelicz has a rate to show.
    LabelOprocentowaniePoZmianie = wiersz(nullptr, "LabelOprocentowaniePoZmianie").second;
    LabelOprocentowaniePoZmianie->hide();
    LabelDoZwrotuPoZmianie = wiersz("DO ZWROTU po zmianie:", "LabelDoZwrotuPoZmianie").second;

    const auto przycisk = [this](const char* nazwa, const char* napis, int lewo) {
        auto* p = new QPushButton(QString::fromUtf8(napis), this);
        p->setObjectName(nazwa);
        p->setGeometry(lewo, 388, 200, 40);
        // The buttons never take the focus from EditKwota, and with autoDefault off Enter does not
        // press them.
        p->setFocusPolicy(Qt::NoFocus);
        p->setAutoDefault(false);
        return p;
    };
    SpeedButtonZapis = przycisk("SpeedButtonZapis", "[F2]  Zapis", 8);
    SpeedButtonZapiszWydruk = przycisk("SpeedButtonZapiszWydruk", "[F3]  Zapis + Wydruk", 220);
    SpeedButtonPowrot = przycisk("SpeedButtonPowrot", "[ESC] Powrót", 432);
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { Zapisz(false); });
    connect(SpeedButtonZapiszWydruk, &QPushButton::clicked, this, [this] { Zapisz(true); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zamknij(); });
    // Changes made while the edit lacks the focus do not trigger a recalculation.
    connect(EditKwota, &QLineEdit::textChanged, this, [this] {
        if (EditKwota->hasFocus()) {
            Przelicz();
        }
    });
}

void TZmianaKwotyUmowyForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    // Any message is shown first, then the program ends with code 1.
    platforma::ZakonczProgram(1);
}

void TZmianaKwotyUmowyForm::Wczytaj() {
    // With no database the window stays empty, and Zapisz will refuse to run.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    bool autoZaawansowane = false;
    if (!WczytajOprocentowanieProcent(kontekst.Baza, kontekst.Dane, ZaawansowaneOprocentowanie,
                                      autoZaawansowane, komunikat)) {
        Zakonczenie(komunikat);
        return;
    }
    // ID_Umowy is set by ZmienKwoteUmowy before the window is shown; without it nothing is loaded.
    if (ID_Umowy <= 0) {
        return;
    }
    const int wynik = WczytajUmoweDoZmianyKwoty(kontekst.Baza, ID_Umowy, kontekst.Zegar.Dzisiaj(),
                                                kontekst.Dyrektywy, umowa, komunikat);
    // -2 is a quiet refusal that leaves the window empty, while any other non-zero result ends the
    // program.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    LabelNR->setText(Q(umowa.NumerRokTekst) +
                     (umowa.TypUmowy == TTypUmowy::KupnoOdkup ? "  -  KUPNO-ODKUP" : "  -  PRZECHOWANIE"));
    LabelKlient->setText(Q(umowa.Nazwisko + " " + umowa.Imie).trimmed());
    LabelKwotaUmowy->setText(Q(FormatujKwoteZl(umowa.Kwota)));
    Pokaz(LabelZnak, "+", kZielony);
    EditKwota->setFocus();
    // ustalone gates Przelicz, so text changes before the contract is loaded calculate nothing.
    ustalone = true;
    Przelicz();
}

void TZmianaKwotyUmowyForm::Przelicz() {
    if (!ustalone) {
        return;
    }
    const TPodgladZmianyKwoty p =
        PodgladZmianyKwoty(umowa, ZmianaZTekstu(EditKwota->text().toStdString()), plus,
                           ZaawansowaneOprocentowanie, kontekst.Dane.ListaOprocentowania);
    if (p.ZaDuza) {
        Pokaz(LabelKwotaPoZmianie, QString::fromUtf8(kNapisZaDuzaZmiana), kCzerwony);
    } else {
        Pokaz(LabelKwotaPoZmianie, Q(FormatujKwoteZl(p.NowaKwota)),
              !p.Oplaty ? kCzarny : (plus ? kZielony : kCzerwony));
    }
    const char* kolorPCC = p.PCC > 0 ? kCzerwony : kCzarny;
    Pokaz(LabelPCC, Q(FormatujKwoteZl(p.PCC)), kolorPCC);
    LabelPCCInfo->setStyleSheet(kolorPCC);
    if (p.Oplaty) {
        LabelOplatyPoZmianie->setText(Q(FormatujKwoteZl(*p.Oplaty)));
        // The amount due is the new amount plus the fees, so an amount of 1000 with fees of 150
        // shows 1150.
        LabelDoZwrotuPoZmianie->setText(Q(FormatujKwoteZl(p.NowaKwota + *p.Oplaty)));
    } else {
        LabelOplatyPoZmianie->clear();
        LabelDoZwrotuPoZmianie->clear();
    }
    if (p.Oprocentowanie) {
        LabelOprocentowaniePoZmianie->setText(Q(FormatujProcent(*p.Oprocentowanie)));
    } else {
        LabelOprocentowaniePoZmianie->clear();
    }
    // The interest row is shown and enabled only when the preview has a rate.
    LabelOprocentowaniePoZmianie->setVisible(p.Oprocentowanie.has_value());
    LabelOprocentowaniePoZmianie->setEnabled(p.Oprocentowanie.has_value());
}

void TZmianaKwotyUmowyForm::ZmienZnak() {
    plus = !plus;
    Pokaz(LabelZnak, plus ? "+" : "-", plus ? kZielony : kCzerwony);
    Przelicz();
}

bool TZmianaKwotyUmowyForm::Zapisz(bool druk) {
    // A locked window refuses, so a second F2 or F3 press during a save does nothing.
    if (!kontekst.Baza.CzyBazaDostepna() || umowa.ID_Umowy <= 0 || CzyZablokowane()) {
        return false;
    }
    const TSprawdzenieZmianyKwoty s = SprawdzZmianeKwoty(umowa, EditKwota->text().toStdString(), plus);
    // A non-empty message means the change is invalid: the warning is shown and the window stays
    // open on the edit.
    if (!s.Komunikat.empty()) {
        platforma::PokazOstrzezenie(this, Q(s.Komunikat));
        EditKwota->setFocus();
        return false;
    }
    const std::optional<TKwota> stawka = NoweOprocentowanieZmianyKwoty(
        umowa, s.NowaKwota, ZaawansowaneOprocentowanie, kontekst.Dane.ListaOprocentowania);
    ZablokujOkno(true);
    // The guard unlocks the window on every early return below.
    auto odblokuj = qScopeGuard([this] { ZablokujOkno(false); });
    std::string komunikat;
    const int wynik = ZapiszZmianeKwoty(kontekst.Baza, umowa, s.Roznica, stawka, komunikat);
    if (wynik != 0) {
        // On -2 the save quietly fails and the window stays open and unlocked; any other failure
        // ends the program.
        if (wynik != -2) {
            Zakonczenie(komunikat);
        }
        return false;
    }
    if (druk) {
        WydrukUmowy(this, kontekst.Baza, kontekst.Konfiguracja, umowa.ID_Umowy, false,
                    OpcjeWydrukuUmowy(kontekst));
    } else {
        platforma::PokazInformacje(this, QString::fromUtf8(kKomunikatZmianyZapisane));
    }
    // The guard is dismissed and the window unlocked explicitly, so it is unlocked before
    // Zakoncz(0) closes it.
    odblokuj.dismiss();
    ZablokujOkno(false);
    Zakoncz(0);
    return true;
}

void TZmianaKwotyUmowyForm::Zamknij() {
    if (CzyZablokowane()) {
        return;
    }
    if (isVisible()) {
        Zakoncz(Wynik());
    }
}

void TZmianaKwotyUmowyForm::closeEvent(QCloseEvent* zdarzenie) {
    // The close request is always ignored; closing goes through Zamknij, and not at all while the
    // window is locked or the program is ending.
    zdarzenie->ignore();
    if (!CzyZablokowane() && !platforma::CzyProgramKonczy()) {
        Zamknij();
    }
}

bool TZmianaKwotyUmowyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == LabelZnak) {
        // Double-clicking the sign flips it, but only while the group box is enabled.
        if (zdarzenie->type() == QEvent::MouseButtonDblClick && GroupBoxZmianaKwoty->isEnabled()) {
            ZmienZnak();
            return true;
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (obiekt != EditKwota) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
        WejscieWartosci(EditKwota, false);
        break;
    case QEvent::FocusOut:
        WyjscieWartosci(EditKwota);
        break;
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            return true;
        }
        // The sign keys are never typed: the opposite sign flips it.
        if (k->text() == "+" || k->text() == "-") {
            // The sign flips only when the typed sign differs from the current one: typing "-"
            // while plus is true flips it, and typing "+" changes nothing, but either key is
            // swallowed.
            if ((k->text() == "+") != plus) {
                ZmienZnak();
            }
            return true;
        }
        break;
    }
    default:
        break;
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

int ZmienKwoteUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy) {
    // Returns -2 without a window when there is no database, the ID is not positive, or a window
    // is already open.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Umowy <= 0 || otwarte) {
        return -2;
    }
    otwarte = true;
    // The guard clears the flag however this function is left.
    const auto zamkniete = qScopeGuard([] { otwarte = false; });
    TZmianaKwotyUmowyForm okno(kontekst, Handle);
    okno.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&okno);
    // Any result other than 0 is reported as -2.
    return okno.Wynik() == 0 ? 0 : -2;
}

} // namespace kredana
