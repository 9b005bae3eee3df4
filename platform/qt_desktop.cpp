/*
 * Opens a local file with the desktop's default program via a file URL.
 */
#include "platform/qt_desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace kirogi {

bool QtDesktop::OpenFile(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

} // namespace kirogi
