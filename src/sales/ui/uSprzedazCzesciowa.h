#pragma once
#include "core/Uprawnienia.h"
#include "core/ZdarzeniaUmowy.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "platform/Forma.h"
#include "sales/RejestrSprzedazy.h"
#include "sales/StatusPrzedmiotu.h"
#include "sales/ui/OknoPrzedmiotu.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platforma {
class TSiatka;
}

namespace kredana {

struct TKontekstProgramu;

// The partial-sale register of one contract: its items with their margins
// and statuses, and from here items are added, edited, deleted, sold,
// returned and printed, and their statuses changed.
class TSprzedazCzesciowaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TSprzedazCzesciowaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Umowy = 0;
    // 0 nothing written; 2 something was, and the opener reloads.
    int WynikRejestru() const { return wynikRejestru; }

    // The item editor (new item: ID_Przedmiotu 0) and what it saved.
    std::function<TWynikEdycjiPrzedmiotu(QWidget* okno, std::int32_t ID_Przedmiotu, std::int32_t ID_Umowy)>
        EdycjaPrzedmiotu;
    std::function<TZatwierdzenieTransakcji(QWidget*, bool, bool, bool, bool)> Zatwierdz;
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia, int kopie, bool pytaj)> WydrukZdarzenia;
    TLosuj Losuj;

    void ZmienStatus(TStatusPrzedmiotu R);
    void UstawPrzyciski(int indeks);

    const TRejestrSprzedazy& Rejestr() const { return rejestr; }
    const TPozycjaRejestru* Wybrany() const;

    QGroupBox* GroupBoxSprzedazCzesciowa = nullptr;
    QWidget* PanelPrzedmioty = nullptr;
    platforma::TSiatka* DrawGridPrzedmioty = nullptr;
    QLabel* LabelNumerUmowy = nullptr;
    QLabel* LabelKwota = nullptr;
    QLabel* LabelPozostalo = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QPushButton* SpeedButtonDodanie = nullptr;
    QPushButton* SpeedButtonUsuniecieWszystkich = nullptr;
    QPushButton* SpeedButtonWydrukWszystkich = nullptr;
    QPushButton* SpeedButtonWydrukZaznaczenie = nullptr;
    std::array<QPushButton*, static_cast<std::size_t>(TPrzyciskPrzedmiotu::Ilosc)> Przyciski{};
    QPushButton* Przycisk(TPrzyciskPrzedmiotu p) const { return Przyciski[static_cast<std::size_t>(p)]; }

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QPushButton* DodajPrzycisk(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y, int w);
    void Przeladuj();
    // The name, kind and status texts cut to what their columns show.
    void DopasujTekstySiatki();
    bool Gotowy() const;
    bool Odmowa(const std::vector<TSprawdzeniePraw>& sprawdzenia);
    void Koniec(const std::string& komunikat);
    void Zapisano(std::int32_t zaznacz, bool gora);
    // Opens the item editor and reloads on what it saved.
    void Edytor(std::int32_t ID_Przedmiotu);
    void Dodaj();
    void Edycja();
    void Usun();
    void UsunWszystkie();
    void Zwrot();
    void Faktura();
    void Drukuj(std::int32_t ID);
    void WydrukPotwierdzenia();
    // A forfeit of the item, or its undo, through the forfeit window.
    void Utrata(const TPozycjaRejestru& p, TStatusPrzedmiotu R);
    void ZmienStatusOtwarty(const TPozycjaRejestru& p, TStatusPrzedmiotu R);
    void Sprzedaj(const TPozycjaRejestru& p);

    TKontekstProgramu& kontekst;
    TRejestrSprzedazy rejestr;
    TUprawnienia prawa;
    std::vector<std::string> naglowekWydruku;
    bool naglowekWczytany = false;
    int wynikRejestru = 0;
    std::int32_t zaznaczPrzedmiot = 0;
    int gornyWiersz = -1;
    bool przyciskiZaWyborem = false;
};

} // namespace kredana
