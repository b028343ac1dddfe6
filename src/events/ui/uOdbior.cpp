#include "events/ui/uOdbior.h"

#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "core/ui/EditKwoty.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QCheckBox>
#include <QCoreApplication>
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
    LabelKwotaUmowy->setFont(LabelOplaty->font());
    for (QLabel* l : {LabelOplatyInfo, LabelOplaty, LabelKwotaUmowyInfo, LabelKwotaUmowy}) {
        l->hide();
        l->setEnabled(false);
    }
    // The redemption's own commit, F1 and F5 in place of the frame's.
    for (QPushButton* b : {SpeedButtonZatwierdz, SpeedButtonOprocentowanie, SpeedButtonWyczyscRabat}) {
        disconnect(b, &QPushButton::clicked, this, nullptr);
    }
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(SpeedButtonOprocentowanie, &QPushButton::clicked, this, [this] { Oprocentowanie(); });
    connect(SpeedButtonWyczyscRabat, &QPushButton::clicked, this, [this] { WyczyscRabat(); });
    // Runs after the frame's label, which it replaces.
    connect(EditKwota, &QLineEdit::textEdited, this, [this] { Etykieta(false); });
    connect(EditRabat, &QLineEdit::textEdited, this, [this] { Etykieta(true); });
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

TKwotyOdbioru TOknoOdbioruForm::Kwoty() const {
    return {.K = dane.Umowa.Kwota, .F = oplatyOkresu, .MaksymalnyRabat = maksymalnyRabat};
}

bool TOknoOdbioruForm::KupnoOdkup() const {
    return dane.Umowa.TypUmowy == TTypUmowy::KupnoOdkup;
}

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

void TOknoOdbioruForm::Wczytaj() {
    TOknoZdarzeniaForm::Wczytaj();
    if (!wczytana || platforma::CzyProgramKonczy()) {
        return;
    }
    dzienWczytania = okres.DzienZdarzenia;
    const TKwotyOdbioru k = Kwoty();
    const TZdarzenieUmowa* e = TrybEdycji() ? Edytowane() : nullptr;
    UstawKwote(EditKwota, e != nullptr ? e->KwotaPobrana : k.K + k.F);
    // The discount follows from the amount.
    EditRabat->setText(QString::fromUtf8("0,00 zł"));
    Etykieta(false);
}

void TOknoOdbioruForm::UstawKwote(TEditKwoty* pole, TKwota wartosc) {
    if (pole->hasFocus()) {
        pole->setText(Q(FormatujKwote(wartosc)));
        pole->setCursorPosition(pole->text().size());
    } else {
        pole->UstawWartosc(wartosc);
    }
}

void TOknoOdbioruForm::PokazWplate(const TEtykietaWplaty& e) {
    const bool widoczna = !e.Tekst.empty();
    LabelNiedoplataNadplata->setText(Q(e.Tekst));
    LabelNiedoplataNadplata->setVisible(widoczna);
    QPalette p = LabelNiedoplataNadplata->palette();
    p.setColor(QPalette::WindowText,
               !widoczna ? QColor(Qt::black) : (e.Zielona ? QColor(0, 128, 0) : QColor(Qt::red)));
    LabelNiedoplataNadplata->setPalette(p);
    LabelOplaty->setText(e.LinieKwot ? Q(FormatujKwoteZl(e.Oplaty)) : QString());
    LabelKwotaUmowy->setText(e.LinieKwot && KupnoOdkup() ? Q(FormatujKwoteZl(dane.Umowa.Kwota)) : QString());
}

void TOknoOdbioruForm::Oprocentowanie() {
    if (!wczytana || !prawoRabatu || !ZmianaOprocentowania) {
        return;
    }
    TKwota s = stawka;
    TKwota sp = stawkaPoTerminie;
    if (!ZmianaOprocentowania(this, dane.Umowa, s, sp)) {
        return;
    }
    stawka = s;
    stawkaPoTerminie = sp;
    PoOprocentowaniu(OplatyZOprocentowaniem(dane.Umowa, okres, stawka, stawkaPoTerminie,
                                            kontekst.Dane.ListaOprocentowania));
}

void TOknoOdbioruForm::WyczyscRabat() {
    if (!wczytana || !prawoRabatu) {
        return;
    }
    const TKwotyOdbioru k = Kwoty();
    if (Kwota() != k.K + k.F) {
        UstawKwote(EditKwota, k.K + k.F);
    }
    if (Rabat() != 0) {
        EditRabat->setText(EditRabat->hasFocus() ? QString("0,00") : QString::fromUtf8("0,00 zł"));
    }
    PokazWplate({.Tekst = {}, .Zielona = false, .LinieKwot = true, .Oplaty = k.F});
}

void TOknoOdbioruForm::FokusPola(TPoleWplaty pole) {
    if (!PanelKwotaRabat->isEnabled()) {
        return;
    }
    if (pole == TPoleWplaty::Kwota ||
        (pole == TPoleWplaty::KwotaGdyInnePole && !EditKwota->hasFocus() && !EditRabat->hasFocus())) {
        Fokus(EditKwota);
    } else if (pole == TPoleWplaty::Rabat) {
        Fokus(EditRabat);
    }
}

TZapisOdbioru TOknoOdbioruForm::DaneZdarzenia(const TSprawdzenieWplaty& s, bool karta) const {
    const TUmowa& u = dane.Umowa;
    TZapisOdbioru z;
    z.ID_Umowy = ID_Umowy;
    z.ID_Zdarzenia = ID_Zdarzenia;
    z.Data = okres.DzienZdarzenia;
    z.Wartosc = u.Kwota;
    z.KwotaPobrana = u.Kwota + s.O;
    z.Oplaty = s.O;
    z.Rabat = s.R;
    z.RabatOpis = EditPowodUdzieleniaRabatu->text().toStdString();
    z.Karta = karta;
    z.RodzajPrzedmiotu = u.RodzajPrzedmiotu;
    z.Masa = u.Masa;
    z.Opis = u.Opis;
    z.ID_Kasjera = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    z.Komentarz = CheckBoxKomentarz->isChecked();
    z.KomentarzOpis = EditKomentarzOpis->text().toStdString();
    z.Uwaga = UwagaPoEdycjiOdbioru(dane.Zdarzenia, ID_Zdarzenia, s.R);
    return z;
}

bool TOknoOdbioruForm::Paragon(TKwota O, std::vector<std::string>& linie, TKwota& suma) const {
    return ParagonOdbioru(dane.Umowa.TypUmowy, dane.Umowa.Kwota, O, kontekst.UstawieniaLokalne, linie, suma);
}

void TOknoOdbioruForm::Zatwierdz() {
    if (!kontekst.Baza.CzyBazaDostepna() || !wczytana || ID_Umowy <= 0 || CzyZablokowane()) {
        return;
    }
    const int T = Dzis();
    // A window left open past midnight dates its event today, and the cashier
    // sees the new fee first; a day chosen with CTRL+D stays.
    if (!TrybEdycji() && okres.DzienZdarzenia == dzienWczytania && dzienWczytania != T) {
        okres.DzienZdarzenia = T;
        dzienWczytania = T;
        TOknoZdarzeniaForm::Wczytaj();
        platforma::PokazInformacje(
            this, Q("Zmieniła się data.\r\nZdarzenie zostanie zapisane z datą " + DataNaTekst(T) +
                    ".\r\nProszę sprawdzić opłaty, a następnie ponownie zatwierdzić."));
        return;
    }
    const TUmowa& u = dane.Umowa;
    if (!TrybEdycji() && u.TypUmowy == TTypUmowy::Przechowanie && TerminBiezacy(u) < okres.DzienZdarzenia &&
        dane.Ustawienia.BlokowanieUmowPrzechowaniaPoTerminie) {
        platforma::PokazOstrzezenie(this, Q(KomunikatPoTerminie()));
        return;
    }
    const TZdarzenieUmowa* edytowane = TrybEdycji() ? Edytowane() : nullptr;
    if (TrybEdycji() && edytowane == nullptr) {
        // The edited event is gone: a read failure, never a second booking.
        ZapiszBlad("Brak edytowanego zdarzenia na liście zdarzeń umowy.", "", metaObject()->className());
        Zakonczenie(kKomunikatBladOdczytu);
        return;
    }
    const TSprawdzenieWplaty s = Sprawdz();
    if (s.Wynik == TSprawdzenieWplaty::Odmowa) {
        platforma::PokazOstrzezenie(this, Q(s.Komunikat));
        FokusPola(s.Fokus);
        return;
    }
    if (s.Wynik == TSprawdzenieWplaty::Pytanie &&
        platforma::ZadajPytanie(this, Q(s.Komunikat), platforma::Przyciski::TakNie) !=
            platforma::Odpowiedz::Tak) {
        FokusPola(s.Fokus);
        return;
    }
    if (!ZapiszSam(s)) {
        return;
    }
    const bool oferujParagon = okres.DzienZdarzenia == T && kontekst.UstawieniaLokalne.DrukarkaFiskalna < 3;
    TOdpowiedzZatwierdzenia odp{true, false, false};
    if (ZatwierdzTransakcje) {
        odp = ZatwierdzTransakcje(this, oferujParagon, oferujParagon && !TrybEdycji(),
                                  dane.Ustawienia.PlatnoscKarta,
                                  edytowane != nullptr && edytowane->PlatnoscKarta);
    }
    if (!odp.Zatwierdzono) {
        return;
    }
    const TWynikBilansu bilans = SprzwdadzBilans(kontekst.Baza, T, false, [this](std::string_view pytanie) {
        return platforma::ZadajPytanie(this, Q(std::string(pytanie))) == platforma::Odpowiedz::Tak;
    });
    if (bilans.wynik == -2) {
        return;
    }
    if (bilans.wynik != 0) {
        if (!bilans.komunikat.empty()) {
            platforma::PokazKomunikat(this, Q(bilans.komunikat), Q(bilans.tytul),
                                      bilans.tytul == "Błąd" ? platforma::Ikona::Blad
                                                             : platforma::Ikona::Ostrzezenie);
        }
        platforma::ZakonczProgram(1);
        return;
    }
    ZablokujOkno(true);
    std::vector<std::string> linie;
    TKwota suma = 0;
    if (oferujParagon && odp.WydrukParagonu && kontekst.DrukarkaFiskalna != nullptr &&
        Paragon(s.O, linie, suma) && !linie.empty()) {
        QCoreApplication::processEvents();
        if (kontekst.DrukarkaFiskalna->WydrukFiskalnyParagon(linie, suma) != 1) {
            ZablokujOkno(false);
            return;
        }
    }
    const TZapisOdbioru z = DaneZdarzenia(s, odp.PlatnoscKarta);
    TAktualizacjaUmowy a;
    a.ZapiszKomentarz = true;
    a.Komentarz = z.Komentarz;
    a.KomentarzOpis = z.KomentarzOpis;
    const auto zamknij = [a](TZapytanie& q, std::int32_t id) {
        TWynikAktualizacjiUmowy w;
        return AktualizujUmowe(q, id, a, w);
    };
    const TWynikZapisuOdbioru w =
        ZapiszOdbior(kontekst.Baza, z, edytowane, zamknij, OdswiezIloscUmow, T, kontekst.Zegar.Teraz(), Losuj,
                     std::string(metaObject()->className()) + ".SpeedButtonZatwierdzClick 1");
    if (w.wynik == -2) {
        ZablokujOkno(false);
        return;
    }
    if (w.wynik == 1) {
        platforma::PokazOstrzezenie(this, Q(w.komunikat));
        ZablokujOkno(false);
        return;
    }
    if (w.wynik != 0) {
        Zakonczenie(w.komunikat);
        return;
    }
    if (w.Kopie > 0 && WydrukZdarzenia) {
        WydrukZdarzenia(this, w.ID_Zdarzenia, w.Kopie, false);
    }
    ZdarzenieZapisane = true;
    ZablokujOkno(false);
    Zakoncz(1);
}

TOdbiorForm::TOdbiorForm(TKontekstProgramu& k, QWidget* rodzic)
    : TOknoOdbioruForm(k, QString::fromUtf8("Kredana - Odbiór v"), "TOdbiorForm", rodzic) {}

void TOdbiorForm::Etykieta(bool zRabatu) {
    const TKwotyOdbioru k = Kwoty();
    if (zRabatu || EditRabat->hasFocus()) {
        const TEtykietaOdbioru e = EtykietaOdbioruZRabatu(k, Rabat());
        EditKwota->UstawWartosc(e.P);
        PokazWplate(e.Etykieta);
    } else {
        const TKwota P = Kwota();
        const TEtykietaOdbioru e = EtykietaOdbioruZKwoty(k, P > 0 ? P : 0);
        EditRabat->UstawWartosc(e.R);
        PokazWplate(e.Etykieta);
    }
}

TSprawdzenieWplaty TOdbiorForm::Sprawdz() const {
    return SprawdzOdbior(EditKwota->text().toStdString(), EditRabat->text().toStdString(), Kwoty());
}

void TOdbiorForm::PoOprocentowaniu(TKwota f) {
    Fokus(EditKwota);
    if (EditKwota->hasFocus()) {
        UstawKwote(EditKwota, Kwoty().K + f);
    }
    Etykieta(false);
}

} // namespace kredana
