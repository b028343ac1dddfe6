#include "platform/Styl.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace platforma {

void UstawStylAplikacji(QApplication& aplikacja) {
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans"});
    aplikacja.setStyle("Fusion");
    QPalette paleta = aplikacja.palette();
    paleta.setColor(QPalette::Active, QPalette::Highlight, QColor::fromRgb(kKolorFokusu));
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, QColor::fromRgb(kKolorBezFokusu));
    paleta.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    aplikacja.setPalette(paleta);
    aplikacja.setStyleSheet(QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, "
                                           "QSpinBox:focus, QDateEdit:focus, QComboBox:focus "
                                           "{ background-color: #C4DBF4; }"));
}

} // namespace platforma
