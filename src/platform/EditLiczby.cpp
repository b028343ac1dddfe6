#include "platform/EditLiczby.h"

#include <QValidator>

#include <utility>

namespace platforma {

namespace {

// A validator may rewrite the text it checks; the edit then takes the
// rewritten text, for typing, pasting and dropping alike.
class TWalidatorLiczby : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& tekst, int&) const override {
        tekst.replace(u'.', u',');
        bool przecinek = false;
        for (const QChar c : tekst) {
            if (c == u',') {
                if (przecinek) {
                    return Invalid;
                }
                przecinek = true;
            } else if (c < u'0' || c > u'9') {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

} // namespace

TEditLiczby::TEditLiczby(QWidget* rodzic, TRegulaOdczytu regula)
    : QLineEdit(rodzic), regula(std::move(regula)) {
    setValidator(new TWalidatorLiczby(this));
}

bool TEditLiczby::Wartosc(std::int64_t& wartosc) const {
    return regula(text().toStdString(), wartosc);
}

} // namespace platforma
