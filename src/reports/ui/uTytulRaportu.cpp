/*
 * Builds a fixed-size modal dialog with one bold title edit and two buttons, and passes the title
 * through the public TytulRaportu field: Wczytaj reads it into the edit, and Zatwierdz writes the
 * trimmed text back and sets Zatwierdzono before accepting. The Close button only rejects, so
 * TytulRaportu and Zatwierdzono keep the values they had.
 */
#include "reports/ui/uTytulRaportu.h"

#include "core/Teksty.h"
#include "core/Wersja.h"
#include "mainwindow/PanelUmowy.h"
#include "platform/Komunikaty.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kredana {

TTytulRaportuForm::TTytulRaportuForm(QWidget* rodzic) : TForma(rodzic) {
    setModal(true);
    setWindowTitle(QString::fromUtf8("Kredana - Tytuł raportu v") + kWersjaProgramu);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(420, 132);
    auto* grupa = new QGroupBox(QString::fromUtf8("  Tytuł raportu  "), this);
    grupa->setGeometry(8, 4, 404, 80);
    auto* etykieta = new QLabel(QString::fromUtf8("Tytuł raportu:"), grupa);
    etykieta->setGeometry(10, 20, 200, 16);
    EditTytulRaportu = new TEditKomentarza(grupa);
    EditTytulRaportu->setObjectName("EditTytulRaportu");
    QFont pogrubiona("Tahoma");
    pogrubiona.setPixelSize(13);
    pogrubiona.setBold(true);
    EditTytulRaportu->setFont(pogrubiona);
    EditTytulRaportu->setGeometry(10, 40, 384, 26);
    SpeedButtonZatwierdz = new QPushButton(QString::fromUtf8("[ENTER]  Zatwierdź"), this);
    SpeedButtonZatwierdz->setObjectName("SpeedButtonZatwierdz");
    SpeedButtonZatwierdz->setGeometry(8, 94, 200, 30);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(212, 94, 200, 30);
    // With no focus policy, clicking a button leaves the keyboard focus in the title edit.
    for (QPushButton* p : {SpeedButtonZatwierdz, SpeedButtonZamknij}) {
        p->setFocusPolicy(Qt::NoFocus);
    }
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { reject(); });
}

void TTytulRaportuForm::Wczytaj() {
    // A blank or whitespace-only title leaves the edit empty rather than filled with blanks.
    const std::string_view tytul = Przytnij(TytulRaportu);
    if (!tytul.empty()) {
        EditTytulRaportu->setText(QString::fromUtf8(tytul.data(), static_cast<qsizetype>(tytul.size())));
    }
    EditTytulRaportu->setFocus();
    // The caret goes to the end, so typing adds to the offered title instead of overwriting it.
    EditTytulRaportu->setCursorPosition(static_cast<int>(EditTytulRaportu->text().size()));
}

void TTytulRaportuForm::Zatwierdz() {
    // The text is trimmed before the check, so a title of only blanks counts as empty.
    const std::string tytul(Przytnij(EditTytulRaportu->text().toStdString()));
    if (tytul.empty()) {
        using platforma::Odpowiedz;
        // Both questions default to No. Any answer other than Tak to either one returns and leaves
        // the dialog open, so the edit can be corrected.
        if (platforma::ZadajPytanie(this, QString::fromUtf8("Czy tytuł raportu ma być pusty ?"),
                                    platforma::Przyciski::TakNie, Odpowiedz::Nie) != Odpowiedz::Tak ||
            platforma::ZadajPytanie(this, QString::fromUtf8("Czy na pewno tytuł raportu ma być pusty ?"),
                                    platforma::Przyciski::TakNie, Odpowiedz::Nie) != Odpowiedz::Tak) {
            return;
        }
    }
    // Zatwierdzono is set before accept, so whatever runs when the dialog closes already sees the
    // confirmed title.
    TytulRaportu = tytul;
    Zatwierdzono = true;
    accept();
}

} // namespace kredana
