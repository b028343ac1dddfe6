#pragma once
#include <QDialog>
#include <QPointer>

#include <functional>
#include <vector>

class QAbstractButton;

namespace platforma {

// The base of every window. It binds the keys named in its buttons' captions
// ("[F2] Zapis", "[ESC] Zamknij", "[CTRL + F3] ...") to those buttons, loads
// its data once on first activation (Wczytaj), and hands a result back to the
// caller (Wynik) when it closes.
class TForma : public QDialog {
    Q_OBJECT
public:
    explicit TForma(QWidget* rodzic = nullptr);

    int Wynik() const { return wynik; }

    // Binds a key given as a caption ("[CTRL + W]") to an action; for keys that
    // no button shows. The action runs only while the window is enabled and
    // not locked.
    void DodajKlawisz(const QString& opis, std::function<void()> akcja);

    // Binds the caption keys of every button of the window; run before the
    // first Wczytaj, and again by windows that create buttons later.
    void PowiazKlawisze();

    bool CzyWczytano() const { return wczytano; }

    // The lock of a window while it saves: every enabled control directly on
    // the window (group boxes, panels, buttons) is disabled, the key actions
    // stop, and neither ESC nor ALT+F4 nor the close box closes it. Unlocking
    // re-enables exactly what the lock disabled and gives the focus back to
    // the control that had it.
    void ZablokujOkno(bool blokada);
    bool CzyZablokowane() const { return zablokowane; }

protected:
    // Each time it is shown, the window opens with its client area centred on
    // the main window's, whichever window opened it.
    void OtwierajNaSrodkuOknaGlownego() { naSrodkuOknaGlownego = true; }

    // Loads the window's data; called once, on the first activation.
    virtual void Wczytaj() {}

    // Closes the window with a result for the caller.
    void Zakoncz(int wynikOkna);
    void UstawWynik(int wynikOkna) { wynik = wynikOkna; }

    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    int wynik = 0;
    bool wczytano = false;
    bool powiazano = false;
    bool zablokowane = false;
    bool naSrodkuOknaGlownego = false;
    std::vector<QPointer<QWidget>> wylaczone;
    QPointer<QWidget> fokusPrzedBlokada;
};

} // namespace platforma
