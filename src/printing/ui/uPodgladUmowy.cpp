/*
 * Builds the fixed-size, read-only contract preview dialog. It renders the document's lines as
 * rich text in a monospaced, non-wrapping editor. A static counter, raised by the constructor and
 * lowered by the destructor, lets CzyIstnieje tell callers that a preview is already open.
 * PokazDokument fills the editor and makes sure the text opens after two empty lines.
 */
#include "printing/ui/uPodgladUmowy.h"

#include "core/Wersja.h"
#include "printing/ZnacznikiWydruku.h"

#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace kredana {

// Counts the live preview forms and is shared by every instance.
int TPodgladUmowyForm::istniejace = 0;

TPodgladUmowyForm::TPodgladUmowyForm(QWidget* rodzic) : TForma(rodzic) {
    OtwierajNaSrodkuOknaGlownego();
    ++istniejace;
    setObjectName("TPodgladUmowyForm");
    setWindowTitle(QString("Kredana - Podgląd umowy v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(1009, 675);

    GroupBoxPodgladUmowy = new QGroupBox(QStringLiteral("  Podgląd umowy  "), this);
    GroupBoxPodgladUmowy->setObjectName("GroupBoxPodgladUmowy");
    GroupBoxPodgladUmowy->setGeometry(8, 8, 993, 657);
    QFont pogrubiona = GroupBoxPodgladUmowy->font();
    pogrubiona.setBold(true);
    GroupBoxPodgladUmowy->setFont(pogrubiona);

    RichEditPodglad = new QTextEdit(GroupBoxPodgladUmowy);
    RichEditPodglad->setObjectName("RichEditPodglad");
    RichEditPodglad->setGeometry(8, 24, 977, 585);
    RichEditPodglad->setReadOnly(true);
    RichEditPodglad->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEditPodglad->setFrameShape(QFrame::NoFrame);
    RichEditPodglad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With wrapping off, each line keeps its columns, so the preview matches the fixed-width
    // print.
    RichEditPodglad->setLineWrapMode(QTextEdit::NoWrap);
    RichEditPodglad->setContextMenuPolicy(Qt::NoContextMenu);
    // A monospaced font keeps the columns of the text aligned.
    QFont czcionka(QStringLiteral("Courier New"));
    czcionka.setStyleHint(QFont::TypeWriter);
    czcionka.setBold(false);
    czcionka.setPointSize(9);
    RichEditPodglad->setFont(czcionka);
    // Also set as the document's default, so text coming from setHtml uses this font and not the
    // widget's default.
    RichEditPodglad->document()->setDefaultFont(czcionka);

    SpeedButtonZamknij = new QPushButton(QStringLiteral("[ESC] Zamknij"), GroupBoxPodgladUmowy);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(436, 620, 121, 25);
    SpeedButtonZamknij->setFocusPolicy(Qt::NoFocus);
    // Closing through the button calls Zakoncz with 0.
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this]() { Zakoncz(0); });
}

TPodgladUmowyForm::~TPodgladUmowyForm() {
    RichEditPodglad->clear();
    --istniejace;
}

bool TPodgladUmowyForm::CzyIstnieje() {
    return istniejace > 0;
}

void TPodgladUmowyForm::PokazDokument(const std::vector<std::string>& linie) {
    // Screen updates stay off while the content is replaced and the blocks are added, and are
    // turned back on at the end.
    RichEditPodglad->setUpdatesEnabled(false);
    RichEditPodglad->clear();
    // The document is rich text built from escaped lines: a '<', '&' or a
    // marker that does not style prints as it stands.
    RichEditPodglad->setHtml(QString::fromStdString(PodgladHtml(linie)));
    // A rich-text reader drops the line break that directly follows the
    // opening of preformatted text; the document still starts after two
    // empty lines.
    QTextDocument* dokument = RichEditPodglad->document();
    // Counts at most two empty blocks at the document's start.
    int puste = 0;
    for (QTextBlock blok = dokument->begin(); blok.isValid() && blok.text().isEmpty() && puste < 2;
         blok = blok.next()) {
        ++puste;
    }
    QTextCursor kursor(dokument);
    // Adds the blocks still missing at the start. If one empty block was found, one is inserted;
    // if none, two.
    for (; puste < 2; ++puste) {
        kursor.insertBlock();
    }
    RichEditPodglad->setUpdatesEnabled(true);
    // Puts the cursor at the start so the view opens at the top of the document.
    RichEditPodglad->moveCursor(QTextCursor::Start);
}

} // namespace kredana
