#include "platform/fonts.h"
#include "platform/qt_desktop.h"
#include "platform/qt_message_boxes.h"
#include "platform/x11_foreign_windows.h"
#include "shell/folders.h"
#include "shell/single_instance.h"
#include "shell/startup.h"
#include "ui/main_window.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    // Another copy is running: end at once, before a window opens or a file
    // is touched. The lock is held until the program ends.
    kirogi::SingleInstance instance = kirogi::SingleInstance::Acquire();
    if (instance.OtherRunning()) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kirogi"));
    QApplication::setOrganizationName(QStringLiteral("Norvale"));
    QApplication::setApplicationVersion(QStringLiteral(KIROGI_VERSION));
    kirogi::InstallFontSubstitutions();
    kirogi::SetInterfaceFont();

    kirogi::QtMessageBoxes boxes;
    kirogi::QtDesktop desktop;
    const kirogi::Folders folders =
        kirogi::SetFolderVars(kirogi::BaseFoldersFromEnvironment(), boxes);

    const std::unique_ptr<kirogi::ForeignWindows> foreign = kirogi::MakeForeignWindows();
    kirogi::TMainFrm w(folders, kirogi::StartUpSettings(folders, boxes), boxes, desktop, *foreign);
    boxes.setParent(&w);
    w.show();
    return app.exec();
}
