#pragma once
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <string_view>

namespace platforma {

// The edit of an amount, a rate or a mass: digits and at most one decimal
// comma, whatever the keyboard or the clipboard brings. A point typed or
// pasted becomes the comma, so "12.50" reads as "12,50" on any machine; a
// text with anything else (a letter, a blank, a minus, a second separator)
// is refused whole. The edit only keeps the text readable: what the text is
// worth (its units, its rounding) is the owner's reading rule, given when the
// edit is made, and every reading of the value goes through it.
class TEditLiczby : public QLineEdit {
    Q_OBJECT
public:
    // Reads a text (UTF-8) as a number; false when it does not read.
    using TRegulaOdczytu = std::function<bool(std::string_view tekst, std::int64_t& wartosc)>;

    TEditLiczby(QWidget* rodzic, TRegulaOdczytu regula);

    // The text's value by the edit's rule; false when it does not read.
    bool Wartosc(std::int64_t& wartosc) const;

private:
    TRegulaOdczytu regula;
};

} // namespace platforma
