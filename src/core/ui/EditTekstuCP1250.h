#pragma once
#include "platform/EditTekstu.h"

namespace kredana {

// The text edit of every window: it takes only what code page 1250 can hold,
// since texts are stored and printed in that code page.
class TEditTekstuCP1250 : public platforma::TEditTekstu {
    Q_OBJECT
public:
    explicit TEditTekstuCP1250(QWidget* rodzic, int limitZnakow = 0);
};

} // namespace kredana
