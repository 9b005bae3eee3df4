// Shared pieces of the main window's widget tests: the registry of test
// classes that ui_test_main.cpp runs, temporary user folders and file
// helpers.
#pragma once

#include "shell/desktop.h"
#include "shell/folders.h"
#include "shell/foreign_windows.h"
#include "shell/message_box.h"
#include "shell/startup.h"
#include "tests/shell/temp_home.h" // writeFile, readFile
#include "ui/main_window.h"

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi::test {

// Every test class of the executable, in registration order.
inline std::vector<std::function<QObject*()>>& uiTestClasses() {
    static std::vector<std::function<QObject*()>> classes;
    return classes;
}

#define KIROGI_UI_TEST(Class)                                                                      \
    static const bool registered##Class = [] {                                                     \
        kirogi::test::uiTestClasses().push_back([] { return new Class; });                         \
        return true;                                                                               \
    }()

// The control named name among w's children, as the test class expects it.
template <class T> T* child(const QObject& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// The main window's two text fields.
inline QPlainTextEdit* memo(const QObject& w) {
    return child<QPlainTextEdit>(w, "MainMemo");
}
inline QLineEdit* line(const QObject& w) {
    return child<QLineEdit>(w, "Edit1");
}

// The background colour of a text field.
inline QColor base(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}

// A UTF-16 LE file with byte-order mark as text.
inline QString readUtf16File(const std::filesystem::path& p) {
    const std::string bytes = readFile(p);
    if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0) return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data() + 2),
                              static_cast<qsizetype>((bytes.size() - 2) / 2));
}

// Empty user folders under a temporary root, over the shipped data of the
// source tree.
class TempUser {
public:
    TempUser() = default;
    bool valid() const { return root_.isValid(); }
    std::filesystem::path root() const { return root_.path().toStdString(); }

    Folders folders(const char* name, MessageBoxes& boxes) const {
        BaseFolders base;
        base.dataHome = root() / name / "data";
        base.documents = root() / name / "docs";
        base.program = KIROGI_SOURCE_DATA_DIR;
        return SetFolderVars(base, boxes);
    }

private:
    QTemporaryDir root_;
};

// A shown, active main window over fresh folders named after the running
// test, with an optional settings file; it ends without writing the
// settings. Null when the window does not become active.
inline std::unique_ptr<TMainFrm> openMainWindow(const TempUser& user, MessageBoxes& boxes,
                                                Desktop& desktop, ForeignWindows& foreign,
                                                const QByteArray& rng = {}) {
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const Folders f = user.folders(name.toUtf8().constData(), boxes);
    if (!rng.isEmpty()) writeFile(f.SysFolder / "Kirogi6.rng", rng.toStdString());
    auto w = std::make_unique<TMainFrm>(f, StartUpSettings(f, boxes), boxes, desktop, foreign);
    w->NoWriteFlg = true;
    w->show();
    if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
    return w;
}

// What a test class needs to open main windows: temporary user folders,
// recording message boxes and desktop, and no other programs' windows.
struct MainWindowHost {
    TempUser user;
    RecordingMessageBoxes boxes;
    RecordingDesktop desktop;
    NoForeignWindows foreign;

    std::unique_ptr<TMainFrm> open(const QByteArray& rng = {}) {
        return openMainWindow(user, boxes, desktop, foreign, rng);
    }
};

} // namespace kirogi::test
