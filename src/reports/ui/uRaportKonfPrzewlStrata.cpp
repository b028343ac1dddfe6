#include "reports/ui/uRaportKonfPrzewlStrata.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>

namespace kredana {

namespace {

using TWiersz = TRaportKonfPrzewlStrata;

QString Tekst(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

TRaportKonfPrzewlStrataForm::TRaportKonfPrzewlStrataForm(TKontekstProgramu& kontekst,
                                                         TUslugiObslugiUmowy& uslugi, QWidget* rodzic)
    : TRaportDwupoziomowyForm(kontekst, uslugi, "TRaportKonfPrzewlStrataForm", rodzic) {
    siatkaDni->UstawKolumny<TWiersz>(KolumnyDni<TWiersz>("Ilość", &TWiersz::WartoscTekst), wiersze);
    siatkaZdarzen->UstawKolumny<TWiersz>(
        {{"Nr umowy",
          123,
          Qt::AlignRight,
          {},
          [](const TWiersz& w) { return Tekst(w.NumerRokTekst); },
          {},
          {}},
         {"Przedmiot",
          250,
          Qt::AlignLeft,
          {},
          [](const TWiersz& w) { return CzteryLinie(w.OpisLinia); },
          {},
          {}},
         {"Powód",
          250,
          Qt::AlignLeft,
          {},
          [](const TWiersz& w) { return CzteryLinie(w.PowodLinia); },
          {},
          {}},
         {"Data", 160, Qt::AlignRight, {}, [](const TWiersz& w) { return Tekst(w.DataCzasTekst); }, {}, {}},
         {"Kwota", 188, Qt::AlignRight, {}, [](const TWiersz& w) { return Tekst(w.WartoscTekst); }, {}, {}}},
        wiersze);
}

TRaportKonfPrzewlStrataForm::~TRaportKonfPrzewlStrataForm() = default;

void TRaportKonfPrzewlStrataForm::UstawRodzajRaportu(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO) {
    rodzajRaportu = rodzaj;
    if (const TTekstyRaportuKonfPrzewlStrata* t = TekstyRaportuKonfPrzewlStrata(rodzaj)) {
        setWindowTitle(QString::fromUtf8(t->Podpis) + kWersjaProgramu);
        grupa->setTitle(QString::fromUtf8(t->Grupa));
    }
    UstawDni(dataOD, dataDO);
}

std::string TRaportKonfPrzewlStrataForm::SlowoRaportu() const {
    const TTekstyRaportuKonfPrzewlStrata* t = TekstyRaportuKonfPrzewlStrata(rodzajRaportu);
    return t != nullptr ? t->Slowo : "";
}

std::string TRaportKonfPrzewlStrataForm::TytulWydruku() const {
    const TTekstyRaportuKonfPrzewlStrata* t = TekstyRaportuKonfPrzewlStrata(rodzajRaportu);
    return t != nullptr ? t->TytulWydruku : "";
}

int TRaportKonfPrzewlStrataForm::WczytajPoziom(int od, int doDnia, TPoziomRaportu poziom,
                                               std::vector<std::string>& linie, std::string& komunikat) {
    TWynikRaportuKonfPrzewlStrata wynik;
    const int w =
        WczytajRaportKonfPrzewlStrata(kontekst, rodzajRaportu, od, doDnia, poziom, wynik, komunikat);
    wiersze.clear();
    linie.clear();
    iloscTekst.clear();
    sumaTekst.clear();
    if (w == 0) {
        // The grid keeps reading this same list.
        wiersze.swap(wynik.Wiersze);
        linie = std::move(wynik.Wydruk);
        iloscTekst = std::move(wynik.IloscTekst);
        sumaTekst = std::move(wynik.SumaTekst);
    }
    return w;
}

void TRaportKonfPrzewlStrataForm::PokazZdarzenia() {
    siatkaZdarzen->DopasujDoPrzewijania(4, 188, 170, IloscRekordow());
    for (TWiersz& w : wiersze) {
        for (std::size_t i = 0; i < 4; ++i) {
            w.OpisLinia[i] = siatkaZdarzen->Dopasuj(w.OpisLinia[i], 1).toStdString();
            w.PowodLinia[i] = siatkaZdarzen->Dopasuj(w.PowodLinia[i], 2).toStdString();
        }
    }
    siatkaZdarzen->UstawSumy(
        {QString::fromUtf8("Ilość:"), Tekst(iloscTekst), {"-", "-", "-", Tekst(sumaTekst)}});
}

} // namespace kredana
