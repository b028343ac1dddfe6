#pragma once
#include "contracts/DatyZwrotu.h"
#include "events/Przedluzenie.h"
#include "events/ui/uOknoZdarzenia.h"

class QGroupBox;

namespace kredana {

class TMyComboBox;

// An event window that moves the contract's term: the frame with a list of
// new terms and the preview of the chosen one (the extension, the deferral).
class TOknoTerminuForm : public TOknoZdarzeniaForm {
    Q_OBJECT
public:
    TOknoTerminuForm(TKontekstProgramu& kontekst, const QString& tytul, const std::string& klasa,
                     bool platnosc, const QString& podpisGrupy, QWidget* rodzic = nullptr);

    QGroupBox* GroupBoxTermin = nullptr;
    TMyComboBox* MyComboBoxTermin = nullptr;
    platforma::TSiatka* DrawGridPodglad = nullptr;
    const TListaDatZwrotu& Terminy() const { return lista; }
    QString PodgladWiersz(int wiersz) const;

protected:
    QWidget* KontrolkaWejscia() const override;
    void WczytajWlasne() override;
    void Podglad() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

    // The window's count rule and preview.
    virtual bool DzienDodatkowyListy() const = 0;
    virtual TPodgladTerminu PodgladTerminu(int N) const = 0;
    // The chosen new term, read from the entry's text; false after the
    // window's warning or a No to the same-day question.
    bool NowyTermin(int& N, const char* rodzaj, const char* czynnosc);

private:
    TListaDatZwrotu lista;
    bool gotowa = false;
    TPodgladTerminu podglad;
};

} // namespace kredana
