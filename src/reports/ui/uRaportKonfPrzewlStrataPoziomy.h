#pragma once
#include "platform/Siatka.h"
#include "reports/RaportKonfPrzewlStrata.h"
#include "reports/RodzajeRaportow.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/OknoRaportu.h"
#include "reports/ui/SiatkaRaportu.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kredana {

class TSiatkaRaportu;

// The two-level event report window: level 1 a "Razem" row and one row per
// day of the range, level 2 the events of one day or of the whole range. A
// one-day range opens on level 2 and keeps it; ESC on level 2 of a range goes
// back to the day that was opened, with its top row. From an event: its own
// window (Enter), the contract card (F1), the contract service (F5) and the
// confirmation print (CTRL+F3); F6 the per-kind summary of the shown days.
class TRaportDwupoziomowyForm : public TOknoRaportu {
    Q_OBJECT
public:
    TRaportDwupoziomowyForm(TKontekstProgramu& kontekst, const char* klasa, QWidget* rodzic);
    ~TRaportDwupoziomowyForm() override;

    TPoziomRaportu Poziom() const { return poziom; }
    int DataOD() const { return dataOD; }
    int DataDO() const { return dataDO; }
    // The day whose events level 2 shows: 0 the whole range, -1 none.
    int WybranyDzien() const { return wybranyDzien; }
    const std::vector<std::string>& Wydruk() const { return wydruk; }
    QLabel* Tytul() const { return labelRaportInfo; }
    TSiatkaRaportu* SiatkaDni() const { return siatkaDni; }
    TSiatkaRaportu* SiatkaZdarzen() const { return siatkaZdarzen; }
    QPushButton* PrzyciskUmowy() const { return przyciskUmowa; }
    QPushButton* PrzyciskObslugi() const { return przyciskObsluga; }
    QPushButton* PrzyciskPotwierdzenia() const { return przyciskPotwierdzenie; }

    // What F6 last handed the summary window.
    struct TParametryPodsumowania {
        TRodzajRaportuZdarzen Rodzaj = TRodzajRaportuZdarzen::Brak;
        int DataOD = -1;
        int DataDO = -1;
        TPoziomRaportu Poziom = TPoziomRaportu::Brak;
    };
    const TParametryPodsumowania& OstatniePodsumowanie() const { return ostatniePodsumowanie; }

    // ESC, "[ESC] Powrót" and the close box: back to level 1 from the events
    // of a range, else closes.
    void reject() override;

protected:
    // The days and level a setter gives: a range opens on level 1, one day on
    // level 2; a first day after the last changes nothing.
    void UstawDni(int od, int doDnia);

    // --- what each report gives ---
    // Loads the level for the days into its rows and print-out.
    virtual int WczytajPoziom(int od, int doDnia, TPoziomRaportu poziomRaportu,
                              std::vector<std::string>& linie, std::string& komunikat) = 0;
    // Shows the event rows: the sum row's texts and the texts cut to their columns.
    virtual void PokazZdarzenia() = 0;
    virtual std::int32_t DataWiersza(int wiersz) const = 0;
    virtual std::int32_t UmowaWiersza(int wiersz) const = 0;
    virtual std::int32_t ZdarzenieWiersza(int wiersz) const = 0;
    virtual std::string SlowoRaportu() const = 0;
    virtual std::string TytulWydruku() const = 0;
    virtual TRodzajRaportuZdarzen RodzajPodsumowania() const = 0;

    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;
    void AkcjaWiersza() override;

    QGroupBox* grupa;
    QLabel* labelRaportInfo;
    TSiatkaRaportu* siatkaDni;
    TSiatkaRaportu* siatkaZdarzen;

private:
    void UstawSiatkePoziomu();
    void PokazSzczegoly();
    void PokazUmowe();
    void Obsluga();
    void Potwierdzenie();
    void Podsumowanie();
    void Drukuj();
    // The row selected on level 2, or -1.
    int WybraneZdarzenie() const;
    void PrzeladujZdarzenie(int wiersz);

    TPoziomRaportu poziom = TPoziomRaportu::Zdarzenia;
    int dataOD;
    int dataDO;
    int wybranyDzien = -1;
    int gornyWierszDni = -1;
    // The days the last load of level 2 showed.
    int pokazaneOD;
    int pokazaneDO;
    std::vector<std::string> wydruk;
    TParametryPodsumowania ostatniePodsumowanie;
    QWidget* panel;
    QPushButton* przyciskPotwierdzenie;
    QPushButton* przyciskUmowa;
    QPushButton* przyciskObsluga;
};

// The day level's three columns over a report's rows W (Data, DataTekst,
// IloscTekst and the amount's text).
template <typename W>
std::vector<platforma::TKolumna<W>> KolumnyDni(const char* tytulIlosci, std::string W::*kwotaTekst) {
    return {{"Data",
             322,
             Qt::AlignHCenter,
             {},
             [](const W& w) { return QString::fromStdString(w.DataTekst); },
             {},
             {}},
            {tytulIlosci,
             323,
             Qt::AlignRight,
             {},
             [](const W& w) { return QString::fromStdString(w.IloscTekst); },
             {},
             {}},
            {"Kwota",
             328,
             Qt::AlignRight,
             {},
             [kwotaTekst](const W& w) { return QString::fromStdString(w.*kwotaTekst); },
             {},
             {}}};
}

// Four lines of a cell, as the grid draws them.
QString CzteryLinie(const std::array<std::string, 4>& linie);

// A column of one of the rows' texts.
template <typename W>
platforma::TKolumna<W> KolumnaTekstu(const char* tytul, int szerokosc, Qt::Alignment wyrownanie,
                                     std::string W::*pole, std::function<QColor(const W&)> kolor = {}) {
    return {tytul,
            szerokosc,
            wyrownanie,
            {},
            [pole](const W& w) { return QString::fromStdString(w.*pole); },
            {},
            std::move(kolor)};
}

// A column of the rows' four lines of a text, left aligned.
template <typename W>
platforma::TKolumna<W> KolumnaLinii(const char* tytul, int szerokosc, std::array<std::string, 4> W::*pole) {
    return {tytul, szerokosc, Qt::AlignLeft, {}, [pole](const W& w) { return CzteryLinie(w.*pole); }, {}, {}};
}

// Where a report's event grid keeps what the shared showing of the events
// touches.
struct TUkladZdarzen {
    int KolumnaKwoty; // the amount: the last column, narrowed for the scroll bar
    int SzerokaKwota;
    int WaskaKwota;
    int KolumnaPowodu;          // the reason's four lines; the description is column 1
    const char* EtykietaIlosci; // the sum row's label
    const char* TytulIlosci;    // the day level's count column
};

// A two-level report window over its rows W (a TWierszRaportuDwupoziomowego
// with an amount text): keeps the rows of the last load, its count and sum
// texts, sets the day level's columns and shows the events by the layout it
// is given.
template <typename W> class TRaportWierszyForm : public TRaportDwupoziomowyForm {
public:
    const std::vector<W>& Wiersze() const { return wiersze; }
    const std::string& IloscTekst() const { return iloscTekst; }
    const std::string& SumaTekst() const { return sumaTekst; }

protected:
    TRaportWierszyForm(TKontekstProgramu& kontekst, const char* klasa, const TUkladZdarzen& uklad,
                       TKwota W::*kwota, std::string W::*kwotaTekst, QWidget* rodzic)
        : TRaportDwupoziomowyForm(kontekst, klasa, rodzic), uklad(uklad) {
        siatkaDni->UstawKolumny<W>(KolumnyDni<W>(uklad.TytulIlosci, kwotaTekst), wiersze);
        // A day's count or amount of nothing is written plainly, so that the
        // days with events stand out; the "Razem" row stays bold.
        siatkaDni->Model()->Czcionka = [this, kwota](int wiersz, int kolumna) {
            QFont czcionka = siatkaDni->font();
            const W& w = wiersze[static_cast<std::size_t>(wiersz)];
            if (w.Data != 0 && ((kolumna == 1 && w.Ilosc == 0) || (kolumna == 2 && w.*kwota == 0))) {
                czcionka.setBold(false);
            }
            return czcionka;
        };
    }

    // The report's load of one level.
    virtual int Wczytaj(int od, int doDnia, TPoziomRaportu poziomRaportu,
                        TWynikRaportuDwupoziomowego<W>& wynik, std::string& komunikat) = 0;

    int IloscRekordow() const override { return static_cast<int>(wiersze.size()); }
    std::int32_t DataWiersza(int w) const override { return wiersze[static_cast<std::size_t>(w)].Data; }
    std::int32_t UmowaWiersza(int w) const override { return wiersze[static_cast<std::size_t>(w)].ID_Umowy; }
    std::int32_t ZdarzenieWiersza(int w) const override {
        return wiersze[static_cast<std::size_t>(w)].ID_Zdarzenia;
    }

    int WczytajPoziom(int od, int doDnia, TPoziomRaportu poziomRaportu, std::vector<std::string>& linie,
                      std::string& komunikat) override {
        TWynikRaportuDwupoziomowego<W> wynik;
        const int w = Wczytaj(od, doDnia, poziomRaportu, wynik, komunikat);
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

    void PokazZdarzenia() override {
        siatkaZdarzen->DopasujDoPrzewijania(uklad.KolumnaKwoty, uklad.SzerokaKwota, uklad.WaskaKwota,
                                            IloscRekordow());
        for (W& w : wiersze) {
            for (std::size_t i = 0; i < 4; ++i) {
                w.OpisLinia[i] = siatkaZdarzen->Dopasuj(w.OpisLinia[i], 1).toStdString();
                w.PowodLinia[i] = siatkaZdarzen->Dopasuj(w.PowodLinia[i], uklad.KolumnaPowodu).toStdString();
            }
        }
        // "-" under every column between the count and the amount, each
        // where its column's texts sit.
        std::vector<QString> teksty(static_cast<std::size_t>(uklad.KolumnaKwoty - 1), QStringLiteral("-"));
        teksty.push_back(QString::fromStdString(sumaTekst));
        std::vector<Qt::Alignment> wyrownania;
        for (int k = 1; k <= uklad.KolumnaKwoty; ++k) {
            wyrownania.push_back(siatkaZdarzen->Model()->Kolumny[static_cast<std::size_t>(k)].Wyrownanie);
        }
        siatkaZdarzen->UstawWyrownaniaSumy(std::move(wyrownania));
        siatkaZdarzen->UstawSumy({QString::fromUtf8(uklad.EtykietaIlosci),
                                  QString::fromStdString(iloscTekst),
                                  std::move(teksty),
                                  {}});
    }

    std::vector<W> wiersze;

private:
    TUkladZdarzen uklad;
    std::string iloscTekst;
    std::string sumaTekst;
};

} // namespace kredana
