#pragma once
#include <QDateEdit>

namespace platforma {

// The date picker of the report windows: a date edit in "yyyy-MM-dd" with a
// drop-down calendar. INSERT drops the calendar down; Enter, line feed and ESC
// typed into it go no further (the window's own keys still act, so ESC still
// closes a window by its button). Only a change the user makes is announced:
// by typing (the picker has the focus, its calendar closed) or by a day
// chosen in the calendar; a date set by the program (setDate) is not.
class TWyborDaty : public QDateEdit {
    Q_OBJECT
public:
    explicit TWyborDaty(QWidget* rodzic = nullptr);

    bool CzyKalendarzOtwarty() const;
    // Drops the calendar down unless it is open already.
    void OtworzKalendarz();

signals:
    void ZmienionoPrzezUzytkownika(bool zKalendarza);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;
    void stepBy(int kroki) override;

private:
    // Set while the user's own key, wheel or step is handled.
    bool wejscieUzytkownika = false;
};

} // namespace platforma
