#include "ui/main_window.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kirogi"));
    QApplication::setOrganizationName(QStringLiteral("Norvale"));
    QApplication::setApplicationVersion(QStringLiteral(KIROGI_VERSION));

    // The font names Kirogi stores are those of the original desktop; map them
    // to the families installed here so Hangul and kana render as intended.
    QFont::insertSubstitutions(QStringLiteral("Malgun Gothic"),
                               {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans KR")});
    QFont::insertSubstitutions(QStringLiteral("Yu Gothic UI"),
                               {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), {QStringLiteral("DejaVu Sans")});
    app.setFont(QFont(QStringLiteral("Yu Gothic UI"), 10));

    kirogi::MainWindow w;
    w.show();
    return app.exec();
}
