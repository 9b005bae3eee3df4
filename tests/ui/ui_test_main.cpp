// Runs every registered widget test class. The windows get a screen of
// 1280 x 1024 pixels (offscreen) and a home of their own, with the font
// substitutions and interface font of the program.
#include "platform/fonts.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The temporary root and everything created under it are removed when main returns, after every
// test class has run.
int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    QDir(home.path()).mkpath(QStringLiteral("home"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    // The runtime folder is limited to its owner, since XDG_RUNTIME_DIR is expected to have mode
    // 0700.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home.path() + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/xdgdata")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));
    // Unset so that no value from the caller's environment reaches the tests.
    qunsetenv("KIROGI_DATA_DIR");
    // The offscreen plugin reads its screen geometry from the configfile option, so the variable
    // is rewritten to point at the file written here.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = home.path() + QStringLiteral("/screen.json");
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens":[{"name":"Test","x":0,"y":0,"width":1280,"height":1024,)"
                    R"("logicalDpi":96}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }

    // Built only after the environment is set, since the platform plugin is chosen when the
    // application is constructed.
    QApplication app(argc, argv);
    kirogi::InstallFontSubstitutions();
    kirogi::SetInterfaceFont();
    int status = 0;
    // Each class is built, run and deleted in turn. The results are ORed, so any nonzero failure
    // count makes the exit status nonzero.
    for (const auto& make : kirogi::test::uiTestClasses()) {
        QObject* tests = make();
        status |= QTest::qExec(tests, argc, argv);
        delete tests;
    }
    return status;
}
