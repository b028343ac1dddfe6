/*
 * Makes Qt's default locale Polish (Poland) and installs the first Polish qtbase catalogue found,
 * trying Qt's translations path before the folder beside the program.
 */
#include "core/ui/TlumaczenieQt.h"

#include "platform/system/FolderProgramu.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kredana {

bool UstawPolskiQt(QCoreApplication& aplikacja) {
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    const QString folderProgramu = QString::fromStdString(platforma::PlikProgramu().parent_path().string());
    const QString foldery[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               folderProgramu + "/translations"};
    // The translator is parented to the application, so an installed one lives as long as it. When
    // neither folder loads, it is deleted here.
    auto* tlumacz = new QTranslator(&aplikacja);
    for (const QString& folder : foldery) {
        if (tlumacz->load(polski, "qtbase", "_", folder)) {
            return QCoreApplication::installTranslator(tlumacz);
        }
    }
    delete tlumacz;
    return false;
}

} // namespace kredana
