#include "core/ui/TlumaczenieQt.h"

#include "platform/system/FolderProgramu.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kredana {

bool WczytajTlumaczenieQt(QCoreApplication& aplikacja) {
    const QString folderProgramu = QString::fromStdString(platforma::PlikProgramu().parent_path().string());
    const QString foldery[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               folderProgramu + "/translations"};
    auto* tlumacz = new QTranslator(&aplikacja);
    for (const QString& folder : foldery) {
        if (tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_", folder)) {
            return QCoreApplication::installTranslator(tlumacz);
        }
    }
    delete tlumacz;
    return false;
}

} // namespace kredana
