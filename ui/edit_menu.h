// The standard editing commands (undo, cut, copy, paste, delete, select all)
// with Japanese captions, for the menu bar and for the context menus of the
// text fields.
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace kirogi {

class EditCommands : public QObject {
    Q_OBJECT
public:
    // target gives the field the commands act on when they run (a line edit
    // or a plain text edit; anything else disables them).
    EditCommands(std::function<QWidget*()> target, QObject* parent);

    // Adds the six items to menu; with undoApart a separator follows undo.
    void AddTo(QMenu* menu, bool undoApart);
    // Enables each item only when it applies to the target now.
    void Update();

    QAction* undo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* del = nullptr;
    QAction* selectAll = nullptr;

private:
    std::function<QWidget*()> target_;
};

// Replaces the field's own context menu (whose captions are English) by the
// Japanese one.
void UseJapaneseEditMenu(QLineEdit* edit);
void UseJapaneseEditMenu(QPlainTextEdit* edit);

} // namespace kirogi
