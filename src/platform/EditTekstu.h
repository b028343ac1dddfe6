#pragma once
#include <QLineEdit>

#include <functional>

namespace platforma {

// A text edit that takes only the characters its owner allows (the owner
// knows the code page the text must fit) and at most a number of characters,
// counted as characters, not as UTF-16 units. Whatever is typed, pasted or
// dropped is checked whole: a text holding a refused or non-printable
// character, or longer than the limit, is refused and the edit keeps what it
// had. A paste longer than the room left is cut to fit, as any edit does.
class TEditTekstu : public QLineEdit {
    Q_OBJECT
public:
    using TDozwolonyZnak = std::function<bool(char32_t)>;

    // limitZnakow 0: no limit.
    TEditTekstu(QWidget* rodzic, TDozwolonyZnak dozwolony, int limitZnakow = 0);

    void UstawLimit(int limitZnakow);

    // The edit shows and takes its text in capitals, whether typed or set.
    void UstawWielkieLitery();
    int Limit() const { return limit; }

    // Whether the text may stand in the edit (used by the edit's validator).
    bool CzyDozwolony(const QString& tekst) const;

private:
    TDozwolonyZnak dozwolony;
    int limit = 0;
};

} // namespace platforma
