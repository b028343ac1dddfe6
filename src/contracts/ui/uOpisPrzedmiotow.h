#pragma once
#include "contracts/OpisPrzedmiotu.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace kredana {

class TEditMasy;

// The four description lines (EditOpis1..4: code-page-1250 edits in bold
// Courier New 12, 420 x 26) at x from y, one every 30 pixels, and their
// counters (LabelOpis1..4, "35") at xLicznika, made on rodzic.
void UtworzLinieOpisu(QWidget* rodzic, int x, int y, int xLicznika, QLineEdit* (&linie)[4],
                      QLabel* (&liczniki)[4]);

// The item description editor shared by the windows that describe a pledge:
// four lines of 35 characters with their counters, the ready phrases (keys
// and pop-up menu) that flow on into the next lines, the used-item prefix and
// the mass. The phrase keys act only while a description line has the focus
// ("Wstaw masę" also from the mass edit), and then before the edit's own keys.
class TEdytorOpisu : public QObject {
    Q_OBJECT
public:
    // oknoZmiany: the item change window's keys where they differ.
    TEdytorOpisu(QWidget* okno, std::array<QLineEdit*, 4> linie, std::array<QLabel*, 4> liczniki,
                 TEditMasy* masa, std::function<TRodzajPrzedmiotu()> rodzaj, bool oknoZmiany);

    // Where Up leaves line 1 and Down leaves line 4 (nullptr: nowhere).
    std::function<QWidget*()> PrzedPierwsza;
    std::function<QWidget*()> ZaOstatnia;

    QAction* Akcja(const QString& nazwa) const;
    QMenu* Menu() const { return menu; }
    TLinieOpisu Linie() const;
    void UstawLinie(const TLinieOpisu& linie);

    void WstawTekst(const QString& fraza);
    void Wyczysc();
    void WstawPrzedmiotUzywany();
    void WstawMase();
    // After the kind changed: the used-item prefix of line 1 and the caption.
    void ZmianaRodzaju(TRodzajPrzedmiotu rodzaj);
    void UstawPodpisUzywanego(TRodzajPrzedmiotu rodzaj);
    // "Wstaw masę" follows the focus of the mass edit.
    void FokusMasy(bool ma);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    int LiniaZFokusem() const;
    void OpuscLinie(int i);
    void ZamknietoMenu();
    void UstawAkcje(bool wlaczone);
    void Licznik(int i);

    QWidget* okno;
    std::array<QLineEdit*, 4> linie;
    std::array<QLabel*, 4> liczniki;
    TEditMasy* masa;
    std::function<TRodzajPrzedmiotu()> rodzaj;
    std::map<QString, QAction*> akcje;
    QMenu* menu = nullptr;
    int liniaMenu = -1; // the line whose pop-up menu is open, -1 none
};

} // namespace kredana
