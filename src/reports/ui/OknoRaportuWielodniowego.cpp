/*
 * Builds a multi-day report's window from its layout: a caption with the program's version, a bold
 * framed group holding a centred range label, a disabled panel with the day grid, and the print
 * and close buttons along the group's bottom. Every size derives from the layout's grid width,
 * title height, visible row count and room below the grid, and the two vertical offsets are kept
 * for the subclass's own controls. Each load first re-arms the day opened last, then the subclass
 * reads its days. The row action records that day and the top row, then opens the daily window for
 * it.
 */
#include "reports/ui/OknoRaportuWielodniowego.h"

#include "core/Daty.h"
#include "core/Wersja.h"
#include "core/ui/WygladPol.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

// Both multi-day reports print alike.
constexpr TCzcionkiRaportu kCzcionkiRaportuWielodniowego{8, 6, 15};

// The height of every day row, used both by the grid and to size the window.
constexpr int kWysokoscWiersza = 19;

// The "Razem" row, the first, is drawn bold.
class TDelegatDni : public platforma::TDelegatSiatki {
public:
    using TDelegatSiatki::TDelegatSiatki;
    // Works on a copy because opcje is const; row 0 is set bold and every other row is set plain
    // explicitly.
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        QStyleOptionViewItem o = opcje;
        o.font.setBold(indeks.row() == 0);
        TDelegatSiatki::paint(malarz, o, indeks);
    }
};

} // namespace

TOknoRaportuWielodniowego::TOknoRaportuWielodniowego(TKontekstProgramu& kontekst, const char* klasa,
                                                     const TUkladRaportuWielodniowego& uklad, QWidget* rodzic)
    : TOknoRaportu(kontekst, klasa, rodzic), uklad(uklad) {
    setObjectName(klasa);
    setWindowTitle(QString::fromUtf8(uklad.Tytul) + " v" + kWersjaProgramu);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);

    // Example with SzerokoscSiatki 600, WysokoscTytulow 21, Wierszy 10 and MiejscePodSiatka 40:
    // the grid is 602 x 213, the group is 618 wide, goraPodSiatka is 277, goraPrzyciskow is 317,
    // the group is 357 high, and the window is 634 x 369.
    const int szerokoscSiatki = uklad.SzerokoscSiatki + 2;
    const int wysokoscSiatki = uklad.WysokoscTytulow + uklad.Wierszy * kWysokoscWiersza + 2;
    const int szerokoscGrupy = szerokoscSiatki + 16;
    // 56 is the grid panel's top inside the group: the label's top of 22, plus its 26, plus an
    // 8-pixel gap.
    goraPodSiatka = 56 + wysokoscSiatki + 8;
    goraPrzyciskow = goraPodSiatka + uklad.MiejscePodSiatka;
    const int wysokoscGrupy = goraPrzyciskow + 32 + 8;
    setFixedSize(szerokoscGrupy + 16, 4 + wysokoscGrupy + 8);

    grupa = new QGroupBox(QString::fromUtf8(uklad.Grupa), this);
    grupa->setGeometry(8, 4, szerokoscGrupy, wysokoscGrupy);
    QFont gruba = grupa->font();
    gruba.setBold(true);
    grupa->setFont(gruba);

    labelRaport = new QLabel(QString::fromUtf8(uklad.Etykieta), grupa);
    labelRaport->setGeometry(8, 22, szerokoscSiatki, 26);
    labelRaport->setAlignment(Qt::AlignCenter);
    QFont tytul("Tahoma");
    tytul.setPixelSize(19);
    tytul.setBold(true);
    labelRaport->setFont(tytul);

    panelRaport = new QWidget(grupa);
    panelRaport->setGeometry(8, 56, szerokoscSiatki, wysokoscSiatki);
    siatkaDni = new TSiatkaRaportu(panelRaport, kWysokoscWiersza, uklad.WysokoscTytulow);
    siatkaDni->setGeometry(0, 0, szerokoscSiatki, wysokoscSiatki);
    QFont zwykla = siatkaDni->font();
    zwykla.setBold(false);
    siatkaDni->setFont(zwykla);
    siatkaDni->setItemDelegate(new TDelegatDni(siatkaDni));
    // The panel starts disabled, and AkcjaWiersza ignores the row action while it stays so.
    panelRaport->setEnabled(false);

    auto* wydruk = new QPushButton("[F3] Wydruk raportu", grupa);
    wydruk->setGeometry(8, goraPrzyciskow, 180, 32);
    wydruk->setFocusPolicy(Qt::NoFocus);
    wydruk->setFont(gruba);
    // The print-out and the print job's title come from the subclass and the layout, and the fonts
    // are shared by every multi-day report.
    connect(wydruk, &QPushButton::clicked, this, [this] {
        DrukujRaport(Wydruk(),
                     ParametryWydrukuRaportu(this->uklad.TytulWydruku, kCzcionkiRaportuWielodniowego));
    });
    auto* zamknij = UtworzPrzyciskPowrotu(grupa, "[ESC] Zamknij");
    // The close button is right-aligned, 8 pixels in from the group's right edge.
    zamknij->setGeometry(szerokoscGrupy - 8 - 150, goraPrzyciskow, 150, 32);
    // Plain, unlike the frame's caption.
    Pogrubienie(zamknij, false);

    UstawSiatke(siatkaDni, panelRaport);
    // Without the opened day (or after "Razem") the first row, scrolled into view.
    UstawPrzywracanie(TPrzywracanieWyboru::PierwszyWierszPrzewiniety);
}

TOknoRaportuWielodniowego::~TOknoRaportuWielodniowego() = default;

void TOknoRaportuWielodniowego::UstawOkres(int od, int doDnia) {
    // A range whose first day is not before its last, e.g. od equal to doDnia, is ignored
    // entirely: the old days, the label and PoUstawieniuOkresu are left as they were.
    if (od >= doDnia) {
        return;
    }
    dataOD = od;
    dataDO = doDnia;
    labelRaport->setText(QString::fromUtf8(uklad.Etykieta) + QString::fromStdString(DataNaTekst(od)) +
                         "  -  " + QString::fromStdString(DataNaTekst(doDnia)));
    PoUstawieniuOkresu();
}

int TOknoRaportuWielodniowego::WczytajRekordy(std::string& komunikat) {
    // The frame forgets the row to restore after each load; the opened day
    // stays for every reload the daily window asks for.
    UstawWyborDoPrzywrocenia(zachowanyDzien > 0 ? zachowanyDzien : 0, zachowanyGorny);
    return WczytajDni(komunikat);
}

void TOknoRaportuWielodniowego::PokazRekordy() {
    siatkaDni->DopasujDoPrzewijania(uklad.KolumnaPrzewijania, uklad.SzerokaKolumna, uklad.WaskaKolumna,
                                    IloscRekordow());
}

void TOknoRaportuWielodniowego::AkcjaWiersza() {
    const int wiersz = siatkaDni->WybranyWiersz();
    // Nothing happens without a database, while the grid's panel is disabled, or without a
    // selected row inside the row count.
    if (!CzyBazaDostepna() || !panelRaport->isEnabled() || wiersz < 0 || wiersz >= IloscRekordow()) {
        return;
    }
    const std::int32_t dzien = IdRekordu(wiersz);
    // Stored before the daily window opens, so every reload that window asks for while it is open
    // selects this day again.
    zachowanyDzien = dzien;
    zachowanyGorny = siatkaDni->GornyWiersz();
    // Days have positive ids; "Razem" has id 0 and opens the whole range.
    if (dzien > 0) {
        OtworzDzien(dzien, dzien);
    } else {
        OtworzDzien(dataOD, dataDO);
    }
}

} // namespace kredana
