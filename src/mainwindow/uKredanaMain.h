#pragma once
#include "core/KonfiguracjaPunktu.h"
#include "core/UstawieniaLokalne.h"

#include <QMainWindow>

class QLabel;

namespace platforma {
class TJedynaInstancja;
}

namespace kredana {

class TBaza;

// The main window: it owns no database of its own but works through the
// program's one connection and query, handed to it at creation.
class TKredanaMainForm : public QMainWindow {
    Q_OBJECT
public:
    TKredanaMainForm(TBaza& baza, platforma::TJedynaInstancja& instancja, QWidget* rodzic = nullptr);
    ~TKredanaMainForm() override;

    TBaza& Baza() { return baza; }
    bool CzyBazaDostepna() const;

    // Status-bar contract counts; false after a reported failure (the caller
    // ends the program). Called by every writer of contracts inside its
    // transaction, just before the commit.
    bool OdswiezIloscUmow();

    QString TekstPanelu(int indeks) const;

    // The workstation record the whole program reads its options from.
    TUstawieniaLokalne UstawieniaLokalne;

    // The point's configuration ("Kredana.ini"), read once at the load.
    TKonfiguracjaPunktu KonfiguracjaPunktu;

    // "[CTRL + K] Kopia bazy danych": a copy on demand, reconnecting after it.
    void KopiaBazyDanych();

protected:
    // The load sequence, run once on the first activation.
    virtual void Wczytaj();
    bool event(QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    TBaza& baza;
    platforma::TJedynaInstancja& instancja;
    QLabel* panele[4] = {};
    bool wczytano = false;
    bool zamykanie = false;
};

} // namespace kredana
