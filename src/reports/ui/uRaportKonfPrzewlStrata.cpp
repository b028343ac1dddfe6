/*
 * Specialises the row report to forfeit events of one kind. The constructor passes the base its
 * class name, summary settings and value members, and gives the event grid five columns.
 * UstawRodzajRaportu stores the kind, applies its captions when TekstyRaportuKonfPrzewlStrata
 * knows it, and sets the days. The report word, the print title and the loading all follow that
 * stored kind.
 */
#include "reports/ui/uRaportKonfPrzewlStrata.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>

namespace kredana {

namespace {

using TWiersz = TRaportKonfPrzewlStrata;

} // namespace

TRaportKonfPrzewlStrataForm::TRaportKonfPrzewlStrataForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TRaportWierszyForm(kontekst, "TRaportKonfPrzewlStrataForm", {4, 188, 170, 2, "Ilość:", "Ilość"},
                         &TWiersz::Wartosc, &TWiersz::WartoscTekst, rodzic) {
    siatkaZdarzen->UstawKolumny<TWiersz>(
        {KolumnaTekstu<TWiersz>("Nr umowy", 123, Qt::AlignRight, &TWiersz::NumerRokTekst),
         KolumnaLinii<TWiersz>("Przedmiot", 250, &TWiersz::OpisLinia),
         KolumnaLinii<TWiersz>("Powód", 250, &TWiersz::PowodLinia),
         KolumnaTekstu<TWiersz>("Data", 160, Qt::AlignRight, &TWiersz::DataCzasTekst),
         KolumnaTekstu<TWiersz>("Kwota", 188, Qt::AlignRight, &TWiersz::WartoscTekst)},
        wiersze);
}

TRaportKonfPrzewlStrataForm::~TRaportKonfPrzewlStrataForm() = default;

void TRaportKonfPrzewlStrataForm::UstawRodzajRaportu(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO) {
    rodzajRaportu = rodzaj;
    // For a kind with no texts, the title and the group caption keep their previous values.
    if (const TTekstyRaportuKonfPrzewlStrata* t = TekstyRaportuKonfPrzewlStrata(rodzaj)) {
        setWindowTitle(QString::fromUtf8(t->Podpis) + kWersjaProgramu);
        grupa->setTitle(QString::fromUtf8(t->Grupa));
    }
    // UstawDni ignores a start day after the end day and keeps the earlier days.
    UstawDni(dataOD, dataDO);
}

std::string TRaportKonfPrzewlStrataForm::SlowoRaportu() const {
    const TTekstyRaportuKonfPrzewlStrata* t = TekstyRaportuKonfPrzewlStrata(rodzajRaportu);
    // An unknown kind gives an empty word, just as TytulWydruku then gives an empty title.
    return t != nullptr ? t->Slowo : "";
}

std::string TRaportKonfPrzewlStrataForm::TytulWydruku() const {
    const TTekstyRaportuKonfPrzewlStrata* t = TekstyRaportuKonfPrzewlStrata(rodzajRaportu);
    return t != nullptr ? t->TytulWydruku : "";
}

int TRaportKonfPrzewlStrataForm::Wczytaj(int od, int doDnia, TPoziomRaportu poziom,
                                         TWynikRaportuKonfPrzewlStrata& wynik, std::string& komunikat) {
    return WczytajRaportKonfPrzewlStrata(kontekst, rodzajRaportu, od, doDnia, poziom, wynik, komunikat);
}

} // namespace kredana
