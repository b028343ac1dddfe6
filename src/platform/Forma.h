#pragma once
#include <QDialog>

#include <functional>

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
    // no button shows. The action runs only while the window is enabled.
    void DodajKlawisz(const QString& opis, std::function<void()> akcja);

    // Binds the caption keys of every button of the window; run before the
    // first Wczytaj, and again by windows that create buttons later.
    void PowiazKlawisze();

    bool CzyWczytano() const { return wczytano; }

protected:
    // Loads the window's data; called once, on the first activation.
    virtual void Wczytaj() {}

    // Closes the window with a result for the caller.
    void Zakoncz(int wynikOkna);
    void UstawWynik(int wynikOkna) { wynik = wynikOkna; }

    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    int wynik = 0;
    bool wczytano = false;
    bool powiazano = false;
};

} // namespace platforma
