#include "tests/support/Zrzut.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testy {

void ZapiszZrzut(QWidget* okno, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("KREDANA_ZRZUTY");
    if (folder.isEmpty() || okno == nullptr) {
        return;
    }
    QDir().mkpath(folder);
    okno->grab().save(QDir(folder).filePath(nazwa + ".png"));
}

} // namespace testy
