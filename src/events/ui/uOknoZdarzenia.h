#pragma once
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/ModelOknaZdarzenia.h"
#include "events/OkresOplat.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "platform/Forma.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platforma {
class TSiatka;
}

namespace kredana {

struct TKontekstProgramu;
struct TOperacjaKasowa;
class TEditKwoty;
class TEditWartosci;
class TSiatkaZdarzen;

// The answers of the transaction confirmation dialog.
struct TOdpowiedzZatwierdzenia {
    bool Zatwierdzono = false;
    bool WydrukParagonu = false;
    bool PlatnoscKarta = false;
};

// The frame of the event windows of one contract: the contract and its
// history, the charging period and its fee F, the payment with its discount,
// the comment, CTRL+D, and the commit. Each window adds its own entry control
// (a term list) and its own checks. The caller sets ID_Umowy (and
// ID_Zdarzenia for edit mode), shows it through PokazModalnie and reads
// ZdarzenieZapisane and KomentarzZapisany.
class TOknoZdarzeniaForm : public platforma::TForma {
    Q_OBJECT
public:
    // platnosc: the window takes money (payment panel, fiscal box, F1, F5);
    // gornaPrzyciskow the top of the two buttons when it does not.
    // pogrubiona: the window writes in bold Tahoma, every control that names
    // no font of its own with it.
    TOknoZdarzeniaForm(TKontekstProgramu& kontekst, const QString& tytul, const std::string& klasa,
                       bool platnosc, QWidget* rodzic = nullptr, bool pogrubiona = false);
    ~TOknoZdarzeniaForm() override;

    // Inputs.
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0;
    // Outputs.
    bool ZdarzenieZapisane = false;
    bool KomentarzZapisany = false;

    // Services the caller or the program provides.
    TLosuj Losuj;
    // The confirmation dialog.
    std::function<TOdpowiedzZatwierdzenia(QWidget* okno, bool paragon, bool paragonZaznaczony, bool karta,
                                          bool kartaZaznaczona)>
        ZatwierdzTransakcje;
    // The one-operation rates: true when accepted, with the rates.
    std::function<bool(QWidget* okno, const TUmowa& umowa, TKwota& stawka, TKwota& stawkaPoTerminie)>
        ZmianaOprocentowania;
    // The confirmation of an event (copies; pytaj asks first) and the history.
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia, int kopie, bool pytaj)> WydrukZdarzenia;
    std::function<void(QWidget* okno, std::int32_t ID_Umowy)> WydrukHistoriiUmowy;

    // The commit ("[ENTER] Zatwierdź").
    void SpeedButtonZatwierdzClick();
    // CTRL+D, F1, F5.
    void ZmienDateZdarzenia();
    void SpeedButtonOprocentowanieClick();
    void SpeedButtonWyczyscRabatClick();

    const TUmowa& Umowa() const { return dane.Umowa; }
    const TOkresOplat& Okres() const { return okres; }
    TKwota F() const { return oplatyOkresu; }
    TKwota MaksRabat() const { return maksymalnyRabat; }
    bool CtrlDDozwolone() const { return model.CtrlD; }
    QString Szczegol(int wiersz) const {
        return QString::fromStdString(model.Szczegoly.Wartosci[static_cast<std::size_t>(wiersz)]);
    }

    // Controls.
    QWidget* PanelKwotaRabat = nullptr;
    TEditKwoty* EditKwota = nullptr;
    TEditKwoty* EditRabat = nullptr;
    QLabel* LabelNiedoplataNadplata = nullptr;
    QLineEdit* EditPowodUdzieleniaRabatu = nullptr;
    QGroupBox* GroupBoxDrukarkaKasaFiskalna = nullptr;
    QLabel* LabelOplatyInfo = nullptr;
    QLabel* LabelOplaty = nullptr;
    QPushButton* SpeedButtonOprocentowanie = nullptr;
    QPushButton* SpeedButtonWyczyscRabat = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;
    QWidget* PanelSzczegoly = nullptr;
    platforma::TSiatka* DrawGridSzczegoly = nullptr;
    QGroupBox* GroupBoxSzczegolyUmowy = nullptr;
    QLabel* LabelStatus = nullptr;
    platforma::TSiatka* DrawGridUmowa = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QCheckBox* CheckBoxKomentarz = nullptr;
    QLineEdit* EditKomentarzOpis = nullptr;
    TSiatkaZdarzen* DrawGridZdarzenia = nullptr;
    QPushButton* SpeedButtonWydrukPotwierdzenia = nullptr;
    QPushButton* SpeedButtonWydrukHistoriiUmowy = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

    // The window's own part.
    virtual QWidget* KontrolkaWejscia() const = 0; // the entry control (its term list)
    virtual void WczytajWlasne() = 0;              // after the period: its lists and preview
    virtual void Podglad() {}                      // the preview of the chosen entry
    virtual std::string KomunikatPoTerminie() const = 0;
    virtual std::string KolumnaKopii() const = 0;
    // The window's checks with their messages and questions; false stops.
    virtual bool Przygotuj(TPrzygotowaneZdarzenie& p) = 0;
    // After the confirmation dialog: true when the window hands the event on
    // instead of the frame writing it (nothing is printed or written here).
    virtual bool Przekaz(TPrzygotowaneZdarzenie&, const TOdpowiedzZatwierdzenia&) { return false; }
    // The contract amount the payment returns besides the fees (0: none);
    // the proposed amount is it plus F (or the edited event's fees).
    virtual TKwota KwotaUmowyWPlatnosci() const { return 0; }
    // F1's override fee below F shows as a discount (false: the discount edit
    // is left alone and the difference is a rest).
    virtual bool NadpisanieJakoRabat() const { return true; }
    // The payment label under the amount edits, after a change of either.
    virtual void PokazEtykiete();

    // What the frame knows, for the windows.
    TKontekstProgramu& kontekst;
    // The window's state and its rules, without widgets; the references are
    // its fields under the names the windows read them by.
    TModelOknaZdarzenia model;
    TDaneOknaZdarzenia& dane = model.Dane;
    TOkresOplat& okres = model.Okres;
    TKwota& oplatyOkresu = model.F;
    TKwota& maksymalnyRabat = model.MaksRabat;
    bool& prawoRabatu = model.PrawoRabatu;
    bool& wczytana = model.Wczytana; // a contract is loaded
    int Dzis() const;
    bool TrybEdycji() const { return ID_Zdarzenia > 0; }
    // The amount and the discount as typed (-1: does not read).
    TKwota Kwota() const;
    TKwota Rabat() const;
    void Fokus(QWidget* w);
    // Reads the amount for the commit: false after its warning.
    bool OdczytajKwote(TKwota& P);
    void Zakonczenie(const std::string& komunikat);
    // Puts the amount into the amount edit as its focus state shows it.
    void UstawKwote(TEditKwoty* pole, TKwota wartosc);
    // Set by a window before its load: CTRL+D is off and row 0 reads "Data".
    bool& bezCtrlD = model.BezCtrlD;
    QWidget* PierwszyPrzycisk(int gora);
    // The event written in its cash operation (op brings the receipt) and
    // printed after the commit; once written the window closes with 1.
    void ZapiszOperacje(TOperacjaKasowa op, const TZapisZdarzenia& z, int T, const std::string& miejsce);
    // The status line and the details grid for the event day, and their repaint.
    void Przelicz();
    void PokazStatus();
    void PokazSzczegoly();

private:
    void Utworz(bool platnosc);
    void PokazUmowe();
    void WejscieKwoty(TEditWartosci* pole);
    void WyjscieKwoty(TEditWartosci* pole);
    void KliknietoKomentarz();
    void Zamknij();
    void WydrukPotwierdzenia();

    std::string klasa;
    bool etykietaAktywna = false;
    std::array<QString, 18> wierszeUmowy;
};

} // namespace kredana
