#include "events/ui/EdycjaZdarzen.h"

#include "contracts/UsuniecieZdarzen.h"
#include "contracts/ui/UsuwanieUmow.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "events/EdycjaZdarzen.h"
#include "events/ui/uOdbior.h"
#include "events/ui/uOdroczenie.h"
#include "events/ui/uPrzedluzenie.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace kredana {

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// One window of a class at a time: an edit does not open a second one.
bool CzyOknoOtwarte(const char* klasa) {
    const auto okna = QApplication::topLevelWidgets();
    return std::any_of(okna.begin(), okna.end(),
                       [klasa](const QWidget* w) { return w->isVisible() && w->inherits(klasa); });
}

// An event window in edit mode on the event; true when it saved the event or
// the contract's comment on closing.
template <typename TOkno>
bool OtworzWEdycji(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                   std::int32_t ID_Zdarzenia) {
    if (CzyOknoOtwarte(TOkno::staticMetaObject.className())) {
        return false;
    }
    TOkno f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    f.ID_Zdarzenia = ID_Zdarzenia;
    f.OdswiezIloscUmow = OknaZdarzen().OdswiezIloscUmow;
    platforma::PokazModalnie(&f);
    return f.ZdarzenieZapisane || f.KomentarzZapisany;
}

int Otworz(const TOknaZdarzen::TOknoUmowyZdarzenia& oknoZdarzenia, QWidget* okno, TKontekstProgramu& kontekst,
           std::int32_t pierwszy, std::int32_t drugi) {
    return oknoZdarzenia && oknoZdarzenia(okno, kontekst, pierwszy, drugi) ? 1 : 0;
}

} // namespace

TOknaZdarzen& OknaZdarzen() {
    static TOknaZdarzen okna = [] {
        TOknaZdarzen o;
        o.Odbior = &OtworzWEdycji<TOdbiorForm>;
        o.Przedluzenie = &OtworzWEdycji<TPrzedluzenieForm>;
        o.Odroczenie = &OtworzWEdycji<TOdroczenieForm>;
        o.UsunZdarzenia = [](QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                             int tryb) {
            return kredana::UsunZdarzenia(kontekst, ID_Zdarzenia, tryb,
                                          RozmowaUsuwania(okno, OknaZdarzen().OdswiezIloscUmow));
        };
        return o;
    }();
    return okna;
}

int EdytujZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, int tryb,
                    QWidget* panel, QWidget* siatka) {
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Zdarzenia <= 0) {
        return -2;
    }
    if (!CzyMoznaEdytowacZdarzenia(kontekst.Uprawnienia, kontekst.TrybAdministratora)) {
        return 0;
    }
    TZdarzenieDoEdycji z;
    bool znaleziono = false;
    std::string komunikat;
    const int odczyt = WczytajZdarzenieDoEdycji(kontekst.Baza, ID_Zdarzenia, tryb, z, znaleziono, komunikat);
    if (odczyt == -1) {
        platforma::PokazBlad(okno, Q(komunikat));
        return -1;
    }
    if (odczyt != 0) {
        return odczyt;
    }
    if (!znaleziono) {
        platforma::PokazInformacje(okno, Q(kBrakZdarzenDoEdycji));
        return 0;
    }
    const TDecyzjaZdarzenia decyzja =
        DecyzjaEdycji(z, tryb, kontekst.Uprawnienia, kontekst.TrybAdministratora, kontekst.Zegar.Dzisiaj());
    if (!decyzja.Komunikat.empty()) {
        platforma::PokazInformacje(okno, Q(decyzja.Komunikat));
        return 0;
    }
    const TOknaZdarzen& okna = OknaZdarzen();
    const platforma::TBlokadaPanelu blokada(decyzja.Okno == TOknoZdarzenia::Brak ? nullptr : panel, siatka);
    switch (decyzja.Okno) {
    case TOknoZdarzenia::Odbior:
        return Otworz(okna.Odbior, okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia);
    case TOknoZdarzenia::Przedluzenie:
        return Otworz(okna.Przedluzenie, okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia);
    case TOknoZdarzenia::Odroczenie:
        return Otworz(okna.Odroczenie, okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia);
    case TOknoZdarzenia::SprzedazVATMarza:
        return Otworz(okna.SprzedazVATMarza, okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia);
    case TOknoZdarzenia::SprzedazCzesciowaPrzedmiot:
        return Otworz(okna.SprzedazCzesciowaPrzedmiot, okno, kontekst, z.ID_SprzedazCzesciowa, z.ID_Umowy);
    case TOknoZdarzenia::Zwrot:
        return okna.ZwrotSprzedazy && okna.ZwrotSprzedazy(okno, kontekst, z.ID_Zdarzenia) ? 1 : 0;
    case TOknoZdarzenia::KonfPrzewlStrata:
        return okna.KonfPrzewlStrata ? okna.KonfPrzewlStrata(okno, kontekst, 0, 0, z.ID_Zdarzenia, z.Rodzaj)
                                     : 0;
    case TOknoZdarzenia::Brak:
        break;
    }
    return 0;
}

int PokazZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, QWidget* panel,
                   QWidget* siatka) {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return -2;
    }
    if (ID_Zdarzenia <= 0) {
        return -1;
    }
    // The rights as they are now, not as the calling window last read them.
    TUprawnienia uprawnienia;
    std::string komunikat;
    const int kasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    if (!SprawdzKasjera(kontekst.Baza, kasjer, uprawnienia, komunikat)) {
        platforma::PokazBlad(okno, Q(komunikat));
        return -1;
    }
    TRodzajZdarzenia rodzaj = TRodzajZdarzenia::Nieznany;
    bool znaleziono = false;
    const int odczyt = WczytajRodzajZdarzenia(kontekst.Baza, ID_Zdarzenia, rodzaj, znaleziono, komunikat);
    if (odczyt == -1) {
        platforma::PokazBlad(okno, Q(komunikat));
        return -1;
    }
    if (odczyt != 0 || !znaleziono) {
        return -2;
    }
    const TDecyzjaZdarzenia decyzja =
        DecyzjaPokazania(rodzaj, uprawnienia, kontekst.TrybAdministratora, kasjer);
    if (!decyzja.Komunikat.empty()) {
        platforma::PokazInformacje(okno, Q(decyzja.Komunikat));
        return -2;
    }
    const TOknaZdarzen& okna = OknaZdarzen();
    const TOknaZdarzen::TOknoZdarzenia* widok = nullptr;
    switch (decyzja.Okno) {
    case TOknoZdarzenia::SprzedazVATMarza:
        widok = &okna.EdycjaSprzedazy;
        break;
    case TOknoZdarzenia::Zwrot:
        widok = &okna.ZwrotSprzedazy;
        break;
    case TOknoZdarzenia::KonfPrzewlStrata:
        if (okna.KonfPrzewlStrata) {
            const platforma::TBlokadaPanelu blokada(panel, siatka);
            return okna.KonfPrzewlStrata(okno, kontekst, 0, 0, ID_Zdarzenia, rodzaj);
        }
        return -2;
    default:
        return -2;
    }
    if (!*widok) {
        return -2;
    }
    const platforma::TBlokadaPanelu blokada(panel, siatka);
    return (*widok)(okno, kontekst, ID_Zdarzenia) ? 1 : -2;
}

} // namespace kredana
