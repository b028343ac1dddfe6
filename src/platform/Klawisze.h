#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace platforma {

// The keys named at the start of a caption: "[F2] Zapis" -> F2,
// "[CTRL + F3] Wydruk" -> Ctrl+F3, "[ENTER] Wybierz" -> Return and Enter,
// "[<-]" -> Left. An empty list when the caption names no key.
QList<QKeySequence> KlawiszeZOpisu(const QString& opis);

// Binds a key given as a caption ("[CTRL + W]") to an action of a window; the
// action runs only while the window is enabled and visible. A CTRL or ALT
// chord or a function key bound to a window reaches its action from any
// focused field of the window, also where the platform lets the field claim
// it (a line edit's Ctrl+U, Ctrl+K, Ctrl+D ... under X11); plain keys stay
// with the field.
void DodajKlawisz(QWidget* okno, const QString& opis, std::function<void()> akcja);

// A field that uses a key itself (F1 held over a password edit) keeps it
// while it has the focus: the window's action on the same key does not run
// from that field, and the field gets the key's press and release.
void ZachowajKlawiszWPolu(QWidget* pole, Qt::Key klawisz);

// Follows a key held down in a field that keeps it (ZachowajKlawiszWPolu):
// przytrzymany(true) when it is pressed there, przytrzymany(false) when the
// hold ends, by the release that is not a repeat (under X11 a held key
// repeats as a release and a press) or by the field losing the focus. The
// key's presses and releases go no further than this.
void PrzytrzymanieKlawisza(QWidget* pole, Qt::Key klawisz, std::function<void(bool)> przytrzymany);

// Binds the caption key of every button of a window to that button (pressed
// only while it is enabled and visible); buttons bound before are skipped.
// Push buttons lose auto-default, so Enter never presses a stray button.
void PowiazKlawiszePrzyciskow(QWidget* okno);

} // namespace platforma
