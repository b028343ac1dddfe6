#pragma once
#include <QLineEdit>

namespace platforma {

// A text edit whose length limit binds only what the user puts in: a text
// typed, pasted, dropped or committed by an input method is cut to the room
// left below the limit, and adds nothing while the text is at or over it;
// deleting and replacing by no more than was selected always work. A text the
// program sets (a phrase, a prefix, a stored value) is taken whole, however
// long.
class TEditLimituPisania : public QLineEdit {
    Q_OBJECT
public:
    TEditLimituPisania(QWidget* rodzic, int limitZnakow);

    int Limit() const { return limit; }

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void inputMethodEvent(QInputMethodEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void dropEvent(QDropEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;

private:
    friend class TWalidatorLimituPisania;
    // The text as it stood before the change being checked.
    QString poprzedni;
    int limit;
    // Inside a handler of the user's input: changes made now are his.
    bool pisanie = false;
};

} // namespace platforma
