#include "platform/qt_message_boxes.h"
#include "shell/folders.h"
#include "shell/single_instance.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    // Another copy is running: end at once, before a window opens or a file
    // is touched. The lock is held until the program ends.
    kirogi::SingleInstance instance = kirogi::SingleInstance::Acquire();
    if (instance.OtherRunning()) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kirogi"));
    QApplication::setOrganizationName(QStringLiteral("Norvale"));
    QApplication::setApplicationVersion(QStringLiteral(KIROGI_VERSION));

    // The font names Kirogi stores are those of the original desktop; map them
    // to the families installed here so Hangul and kana render as intended.
    QFont::insertSubstitutions(QStringLiteral("Malgun Gothic"), {QStringLiteral("Noto Sans CJK KR"),
                                                                 QStringLiteral("Noto Sans KR")});
    QFont::insertSubstitutions(QStringLiteral("Yu Gothic UI"), {QStringLiteral("Noto Sans CJK JP"),
                                                                QStringLiteral("Noto Sans JP")});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), {QStringLiteral("DejaVu Sans")});
    app.setFont(QFont(QStringLiteral("Yu Gothic UI"), 10));

    kirogi::QtMessageBoxes boxes;
    const kirogi::Folders folders =
        kirogi::SetFolderVars(kirogi::BaseFoldersFromEnvironment(), boxes);

    kirogi::MainWindow w(folders, boxes);
    boxes.setParent(&w);
    w.show();
    return app.exec();
}
