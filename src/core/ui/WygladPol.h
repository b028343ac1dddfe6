#pragma once
#include "core/Kwoty.h"

#include <functional>
#include <optional>

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace kredana {

class TEditWartosci;

// The background of an edit: the focus colour while it has the focus, the
// grey of a control switched off when wylaczone, white otherwise.
void KolorPola(QWidget* pole, bool fokus, bool wylaczone = false);

// A caption or check box made bold (or plain again).
void Pogrubienie(QWidget* w, bool pogrubione);

// A text edit gaining the focus: the focus colour, the cursor after the text.
void WejsciePola(QLineEdit* pole);
// A text edit losing the focus: white, the cursor at the start; an edit
// switched off keeps the look it was given.
void WyjsciePola(QLineEdit* pole);

// A number edit gaining the focus: the focus colour and the bare value to
// type over (PokazDoEdycji), the cursor after it.
void WejscieWartosci(TEditWartosci* pole, bool zeroPokazane);
// A number edit losing the focus: white and the value with its unit, the
// cursor at the start. An unreadable text shows gdyNieczytelne when given,
// else the edit is left empty.
void WyjscieWartosci(TEditWartosci* pole, std::optional<TKwota> gdyNieczytelne = std::nullopt);

// The value a number edit reads, none when its text does not read.
std::optional<TKwota> OdczytWartosci(const TEditWartosci* pole);

// Moves the focus to a field that can take it and does not hold it already;
// a field switched off or hidden (or none) leaves the focus where it is.
void UstawFokus(QWidget* pole);

// The focus part of a window's event filter: for a FocusIn or FocusOut of a
// line edit, a number edit goes to the window's own handler (wejscie true on
// entry), any other edit gets WejsciePola / WyjsciePola. False for any other
// event or object, which the filter then handles itself.
bool ZmianaFokusuPola(QObject* obiekt, const QEvent* zdarzenie,
                      const std::function<void(TEditWartosci* pole, bool wejscie)>& wartosc);

} // namespace kredana
