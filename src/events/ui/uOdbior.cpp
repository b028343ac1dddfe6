/*
 * The two redemption windows built on the event frame. The shared base moves the frame's controls
 * and adds a contract-amount line to the fiscal box. On load it shows the fee line, plus the
 * amount line for a buy-back contract, and it paints the payment label. Before a commit it runs
 * the window's checks and builds the redemption event. TOdbiorForm supplies those checks and works
 * out the label, deriving the amount from the typed discount or the discount from the typed
 * amount.
 */
#include "events/ui/uOdbior.h"

#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "core/ui/EditKwoty.h"
#include "platform/Komunikaty.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kredana {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The four fee and amount labels start hidden and disabled; WczytajWlasne shows them once the
// contract type is known.
TOknoOdbioruForm::TOknoOdbioruForm(TKontekstProgramu& k, const QString& tytul, const std::string& klasa,
                                   QWidget* rodzic)
    : TOknoZdarzeniaForm(k, tytul, klasa, true, rodzic) {
    PanelKwotaRabat->move(384, 8);
    SpeedButtonOprocentowanie->move(384, 172);
    SpeedButtonWyczyscRabat->move(568, 172);
    SpeedButtonZatwierdz->move(384, 212);
    SpeedButtonZamknij->move(568, 212);
    PanelSzczegoly->move(8, 48);
    GroupBoxDrukarkaKasaFiskalna->setGeometry(720, 44, 281, 85);
    LabelKwotaUmowyInfo = new QLabel(GroupBoxDrukarkaKasaFiskalna);
    LabelKwotaUmowy = new QLabel(GroupBoxDrukarkaKasaFiskalna);
    LabelKwotaUmowy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The contract-amount line takes the fee line's font, so the two sums look alike.
    LabelKwotaUmowy->setFont(LabelOplaty->font());
    for (QLabel* l : {LabelOplatyInfo, LabelOplaty, LabelKwotaUmowyInfo, LabelKwotaUmowy}) {
        l->hide();
        l->setEnabled(false);
    }
}

QWidget* TOknoOdbioruForm::KontrolkaWejscia() const {
    return SpeedButtonZatwierdz;
}

std::string TOknoOdbioruForm::KomunikatPoTerminie() const {
    return "Nie można wykonać odbioru, ponieważ umowa jest po terminie\r\ni została przewłaszczona.";
}

std::string TOknoOdbioruForm::KolumnaKopii() const {
    return "WydrukPotwierdzeniaOdbioru";
}

TKwota TOknoOdbioruForm::KwotaUmowyWPlatnosci() const {
    return dane.Umowa.Kwota;
}

TKwotyOdbioru TOknoOdbioruForm::Kwoty() const {
    return {.K = dane.Umowa.Kwota, .F = oplatyOkresu, .MaksymalnyRabat = maksymalnyRabat};
}

bool TOknoOdbioruForm::KupnoOdkup() const {
    return dane.Umowa.TypUmowy == TTypUmowy::KupnoOdkup;
}

// This is a linear search of the loaded events by ID_Zdarzenia, with nullptr when the id is not
// among them.
const TZdarzenieUmowa* TOknoOdbioruForm::Edytowane() const {
    for (const TZdarzenieUmowa& z : dane.Zdarzenia) {
        if (z.ID_Zdarzenia == ID_Zdarzenia) {
            return &z;
        }
    }
    return nullptr;
}

void TOknoOdbioruForm::WczytajWlasne() {
    // A redemption never takes the display and auction marks away.
    dane.Ustawienia.CofniecieWystawyAukcji = false;
    const bool kupno = KupnoOdkup();
    LabelOplatyInfo->setText(kupno ? "Koszty odkupu:" : "Przechowanie:");
    LabelKwotaUmowyInfo->setText(kupno ? "Kwota umowy:" : "");
    // A buy-back contract shows two lines, fees at y 18 and the amount at y 50. Other contracts
    // show only the fee line, placed lower at y 34.
    const int y1 = kupno ? 18 : 34;
    LabelOplatyInfo->setGeometry(8, y1, 120, 24);
    LabelOplaty->setGeometry(128, y1, 145, 24);
    LabelKwotaUmowyInfo->setGeometry(8, 50, 120, 24);
    LabelKwotaUmowy->setGeometry(128, 50, 145, 24);
    for (QLabel* l : {LabelOplatyInfo, LabelOplaty}) {
        l->setEnabled(true);
        l->show();
    }
    for (QLabel* l : {LabelKwotaUmowyInfo, LabelKwotaUmowy}) {
        l->setEnabled(kupno);
        l->setVisible(kupno);
    }
}

void TOknoOdbioruForm::PokazEtykiete() {
    // Until the data is loaded there is no contract to compute from, so nothing is shown.
    if (wczytana) {
        Etykieta(EditRabat->hasFocus());
    }
}

void TOknoOdbioruForm::PokazWplate(const TEtykietaWplaty& e) {
    const bool widoczna = !e.Tekst.empty();
    LabelNiedoplataNadplata->setText(Q(e.Tekst));
    LabelNiedoplataNadplata->setVisible(widoczna);
    QPalette p = LabelNiedoplataNadplata->palette();
    // The label is black when hidden, green when Zielona is set, and red otherwise.
    p.setColor(QPalette::WindowText,
               !widoczna ? QColor(Qt::black) : (e.Zielona ? QColor(0, 128, 0) : QColor(Qt::red)));
    LabelNiedoplataNadplata->setPalette(p);
    LabelOplaty->setText(e.LinieKwot ? Q(FormatujKwoteZl(e.Oplaty)) : QString());
    // The contract amount appears only on a buy-back contract, and only while the amount lines are
    // shown.
    LabelKwotaUmowy->setText(e.LinieKwot && KupnoOdkup() ? Q(FormatujKwoteZl(dane.Umowa.Kwota)) : QString());
}

void TOknoOdbioruForm::FokusPola(TPoleWplaty pole) {
    // A disabled amount-and-discount panel takes no focus moves.
    if (!PanelKwotaRabat->isEnabled()) {
        return;
    }
    // KwotaGdyInnePole moves focus to the amount only when neither the amount nor the discount
    // field already has focus.
    if (pole == TPoleWplaty::Kwota ||
        (pole == TPoleWplaty::KwotaGdyInnePole && !EditKwota->hasFocus() && !EditRabat->hasFocus())) {
        Fokus(EditKwota);
    } else if (pole == TPoleWplaty::Rabat) {
        Fokus(EditRabat);
    }
}

bool TOknoOdbioruForm::Przygotuj(TPrzygotowaneZdarzenie& p) {
    const TZdarzenieUmowa* edytowane = TrybEdycji() ? Edytowane() : nullptr;
    if (TrybEdycji() && edytowane == nullptr) {
        // The edited event is gone: a read failure, never a second booking.
        ZapiszBlad("Brak edytowanego zdarzenia na liście zdarzeń umowy.", "", metaObject()->className());
        Zakonczenie(kKomunikatBladOdczytu);
        return false;
    }
    const TSprawdzenieWplaty s = Sprawdz();
    if (s.Wynik == TSprawdzenieWplaty::Odmowa) {
        platforma::PokazOstrzezenie(this, Q(s.Komunikat));
        FokusPola(s.Fokus);
        return false;
    }
    // Any answer other than Tak keeps the window open and returns focus to the field the check
    // names.
    if (s.Wynik == TSprawdzenieWplaty::Pytanie &&
        platforma::ZadajPytanie(this, Q(s.Komunikat), platforma::Przyciski::TakNie) !=
            platforma::Odpowiedz::Tak) {
        FokusPola(s.Fokus);
        return false;
    }
    // The checks are kept only for a commit that passed, so sprawdzenie always matches the
    // prepared event.
    sprawdzenie = s;
    p = ZdarzenieOdbioru(dane.Umowa, s, EditPowodUdzieleniaRabatu->text().toStdString(), edytowane,
                         dane.Zdarzenia, okres.DzienZdarzenia, kontekst.UstawieniaLokalne);
    return true;
}

TOdbiorForm::TOdbiorForm(TKontekstProgramu& k, QWidget* rodzic)
    : TOknoOdbioruForm(k, QString::fromUtf8("Kredana - Odbiór v"), "TOdbiorForm", rodzic) {}

void TOdbiorForm::Etykieta(bool zRabatu) {
    const TKwotyOdbioru k = Kwoty();
    if (zRabatu) {
        // Typing the discount rewrites the amount field, and typing the amount rewrites the
        // discount field.
        const TEtykietaOdbioru e = EtykietaOdbioruZRabatu(k, Rabat());
        EditKwota->UstawWartosc(e.P);
        PokazWplate(e.Etykieta);
    } else {
        const TKwota P = Kwota();
        // A negative amount is treated as 0, so an entry of -5 is labelled as if nothing were
        // paid.
        const TEtykietaOdbioru e = EtykietaOdbioruZKwoty(k, P > 0 ? P : 0);
        EditRabat->UstawWartosc(e.R);
        PokazWplate(e.Etykieta);
    }
}

TSprawdzenieWplaty TOdbiorForm::Sprawdz() const {
    // Both fields go to the check as raw text, so malformed input is judged there rather than
    // here.
    return SprawdzOdbior(EditKwota->text().toStdString(), EditRabat->text().toStdString(), Kwoty());
}

} // namespace kredana
