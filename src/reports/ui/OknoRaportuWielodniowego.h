#pragma once
#include "reports/ui/OknoRaportu.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kredana {

class TSiatkaRaportu;

// What a multi-day window names and how big its day grid is.
struct TUkladRaportuWielodniowego {
    const char* Tytul;        // the window's caption, before the version
    const char* Grupa;        // the frame around the report
    const char* Etykieta;     // the label, before the two days of the range
    const char* TytulWydruku; // the print job's title
    int SzerokoscSiatki;      // the sum of the columns' widths
    int Wierszy;              // day rows the grid shows at once
    int MiejscePodSiatka;     // room below the grid for the window's own controls
    int KolumnaPrzewijania;   // narrowed when the rows outnumber the visible ones
    int SzerokaKolumna;
    int WaskaKolumna;
    int WysokoscTytulow = 21; // the title row's height
};

// A report over a range of days: the "Razem" row first, then one row per
// calendar day of the range. The row action opens the report's daily window
// for that day, or for the whole range from "Razem"; that window reloads
// this one after a change it made there, and every such reload selects the
// opened day again with the top row it had. The window gives its rows (the
// row's id is its day, 0 for "Razem"), their columns, the load and the
// daily window it opens.
class TOknoRaportuWielodniowego : public TOknoRaportu {
    Q_OBJECT
public:
    // Taken only when the first day is before the last; the label then shows both.
    void UstawOkres(int dataOD, int dataDO);

    int DataOD() const { return dataOD; }
    int DataDO() const { return dataDO; }

protected:
    TOknoRaportuWielodniowego(TKontekstProgramu& kontekst, const char* klasa,
                              const TUkladRaportuWielodniowego& uklad, QWidget* rodzic);
    ~TOknoRaportuWielodniowego() override;

    // --- what the window gives the frame ---
    // Reads the days, as WczytajRekordy does.
    virtual int WczytajDni(std::string& komunikat) = 0;
    virtual const std::vector<std::string>& Wydruk() const = 0;
    // Opens the daily window over dataOD .. dataDO (one day, or the range),
    // usually through OtworzDzienne.
    virtual void OtworzDzien(int dataOD, int dataDO) = 0;
    // The range was taken (enabling what depends on it).
    virtual void PoUstawieniuOkresu() {}

    // The daily window of class Okno over the given days, told to reload this
    // window first after a change it makes.
    template <typename Okno> void OtworzDzienne(int od, int doDnia) {
        OtworzPotomne<Okno>(
            [&] {
                auto okno = std::make_unique<Okno>(kontekst, this);
                okno->UstawOkres(od, doDnia);
                okno->UstawWielodniowy(this);
                return okno;
            },
            [](Okno&, int) {});
    }

    TSiatkaRaportu* SiatkaDni() const { return siatkaDni; }
    QGroupBox* Grupa() const { return grupa; }
    // Where the window's own controls go, inside the frame (Grupa): below the
    // grid, and the row of buttons between the print and the close buttons
    // along the frame's bottom.
    int GoraPodSiatka() const { return goraPodSiatka; }
    int GoraPrzyciskow() const { return goraPrzyciskow; }

    void PokazRekordy() override;
    void AkcjaWiersza() override;

private:
    int WczytajRekordy(std::string& komunikat) final;

    const TUkladRaportuWielodniowego uklad;
    int dataOD = 0;
    int dataDO = 0;
    // The day opened last (0 "Razem", -1 none) and the grid's top row then:
    // every reload selects them again.
    std::int32_t zachowanyDzien = -1;
    int zachowanyGorny = -1;

    QGroupBox* grupa;
    QLabel* labelRaport;
    QWidget* panelRaport;
    TSiatkaRaportu* siatkaDni;
    int goraPodSiatka = 0;
    int goraPrzyciskow = 0;
};

} // namespace kredana
