/*
 * Six editing actions whose triggers act at run time on whatever field the target function
 * returns. That field must be a QLineEdit or a QPlainTextEdit; for any other widget the action
 * does nothing. Update reads the same target to enable each action, so it must run before a menu
 * shows them. UseJapaneseEditMenu routes a field's custom context-menu request to showMenu, which
 * fills a temporary QMenu through AddTo, updates it and runs it.
 */
#include "ui/edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace kirogi {
namespace {

// Clipboard text that is present but empty counts as no text.
bool clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

QAction* item(QObject* parent, const QString& caption, const char* name, QKeySequence key) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    // Shown in the menu; the fields handle these keys themselves.
    a->setShortcut(key);
    // Keeps the shortcut bound to the widget the action is added to, so a key press in a field is
    // not also taken by the action.
    a->setShortcutContext(Qt::WidgetShortcut);
    return a;
}

// at is in the coordinates of origin (a scroll area reports its viewport's).
void showMenu(QWidget* field, QWidget* origin, EditCommands* commands, const QPoint& at) {
    // The menu lives on the stack; exec blocks until it closes, and the menu is destroyed on
    // return.
    QMenu menu(field);
    commands->AddTo(&menu, true);
    commands->Update();
    menu.exec(origin->mapToGlobal(at));
}

} // namespace

EditCommands::EditCommands(std::function<QWidget*()> target, QObject* parent)
    : QObject(parent), target_(std::move(target)) {
    undo = item(this, QStringLiteral("元に戻す(&U)"), "EditUndo", QKeySequence::Undo);
    cut = item(this, QStringLiteral("切り取り(&T)"), "EditCut", QKeySequence::Cut);
    copy = item(this, QStringLiteral("コピー(&C)"), "EditCopy", QKeySequence::Copy);
    paste = item(this, QStringLiteral("貼り付け(&P)"), "EditPaste", QKeySequence::Paste);
    del = item(this, QStringLiteral("削除(&D)"), "EditDelete", QKeySequence::Delete);
    selectAll =
        item(this, QStringLiteral("すべて選択(&A)"), "EditSelectAll", QKeySequence::SelectAll);

    // Each action gets a line-edit operation and a plain-text operation. The matching one is
    // chosen by the field type at the moment the action is triggered.
    auto on = [this](QAction* a, auto lineOp, auto memoOp) {
        connect(a, &QAction::triggered, this, [this, lineOp, memoOp] {
            QWidget* w = target_();
            if (auto* line = qobject_cast<QLineEdit*>(w))
                lineOp(line);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                memoOp(memo);
        });
    };
    on(
        undo, [](QLineEdit* e) { e->undo(); }, [](QPlainTextEdit* e) { e->undo(); });
    on(
        cut, [](QLineEdit* e) { e->cut(); }, [](QPlainTextEdit* e) { e->cut(); });
    on(
        copy, [](QLineEdit* e) { e->copy(); }, [](QPlainTextEdit* e) { e->copy(); });
    on(
        paste, [](QLineEdit* e) { e->paste(); }, [](QPlainTextEdit* e) { e->paste(); });
    on(
        del,
        [](QLineEdit* e) {
            // QLineEdit::del would remove the character after the cursor when nothing is selected,
            // so this limits Delete to a selection.
            if (e->hasSelectedText()) e->del();
        },
        [](QPlainTextEdit* e) { e->textCursor().removeSelectedText(); });
    on(
        selectAll, [](QLineEdit* e) { e->selectAll(); }, [](QPlainTextEdit* e) { e->selectAll(); });
}

void EditCommands::AddTo(QMenu* menu, bool undoApart) {
    menu->addAction(undo);
    // A separator after undo, then another one before select all.
    if (undoApart) menu->addSeparator();
    menu->addAction(cut);
    menu->addAction(copy);
    menu->addAction(paste);
    menu->addAction(del);
    menu->addSeparator();
    menu->addAction(selectAll);
}

void EditCommands::Update() {
    bool canUndo = false, hasSelection = false, editable = false, hasText = false;
    QWidget* w = target_();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        canUndo = line->isUndoAvailable();
        hasSelection = line->hasSelectedText();
        editable = !line->isReadOnly();
        hasText = !line->text().isEmpty();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        canUndo = memo->document()->isUndoAvailable();
        hasSelection = memo->textCursor().hasSelection();
        editable = !memo->isReadOnly();
        hasText = !memo->document()->isEmpty();
    }
    // A read-only field disables undo, cut, paste and delete even if undo history or a selection
    // exists; copy needs only a selection.
    undo->setEnabled(canUndo && editable);
    cut->setEnabled(hasSelection && editable);
    copy->setEnabled(hasSelection);
    paste->setEnabled(editable && clipboardHasText());
    del->setEnabled(hasSelection && editable);
    selectAll->setEnabled(hasText);
}

void UseJapaneseEditMenu(QLineEdit* edit) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The commands take the field as parent, so they are deleted together with it.
    auto* commands = new EditCommands([edit] { return edit; }, edit);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit,
                     [edit, commands](const QPoint& at) { showMenu(edit, edit, commands, at); });
}

void UseJapaneseEditMenu(QPlainTextEdit* edit) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* commands = new EditCommands([edit] { return edit; }, edit);
    QObject::connect(
        edit, &QWidget::customContextMenuRequested, edit,
        [edit, commands](const QPoint& at) { showMenu(edit, edit->viewport(), commands, at); });
}

} // namespace kirogi
