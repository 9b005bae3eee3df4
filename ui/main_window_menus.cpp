// The main window's actions and menu bar.
#include "ui/main_window.h"

#include "ui/controls.h"
#include "ui/edit_menu.h"
#include "ui/korean_text_area.h"
#include "ui/transfer_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>

namespace kirogi {
namespace {

// Each action's object name is the string that the generic handlers pass to Later, so the name
// passed here decides what Later receives.
QAction* action(QObject* parent, const char* name, const QString& caption) {
    return named(new QAction(caption, parent), name);
}

// A tool bar button runs its action and follows its enabled state.
void bind(QToolButton* button, QAction* a) {
    QObject::connect(button, &QToolButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, button,
                     [button, a] { button->setEnabled(a->isEnabled()); });
    // changed is emitted only on later changes, so the button copies the action's current enabled
    // state once here.
    button->setEnabled(a->isEnabled());
}

} // namespace

// This method needs registerButton_, editButton_, searchButton_, convertButton_, the other tool
// buttons and transferBar_ to exist, so it must run after BuildToolBand.
void TMainFrm::BuildActions() {
    ShowRegFrm = action(this, "ShowRegFrm", QStringLiteral("単語登録"));
    ShowModFrm = action(this, "ShowModFrm", QStringLiteral("単語編集"));
    ShowSearchFrm = action(this, "ShowSearchFrm", QStringLiteral("単語帳検索"));
    ShowNewFrm = action(this, "ShowNewFrm", QStringLiteral("新規作成"));
    ConvPron = action(this, "ConvPron", QStringLiteral("変換"));
    Transfer = action(this, "Transfer", QStringLiteral("転送"));
    ChangeProp = action(this, "ChangeProp", QStringLiteral("単語帳の属性変更"));
    CloseWB = action(this, "CloseWB", QStringLiteral("単語帳を閉じる"));
    DeleteWB = action(this, "DeleteWB", QStringLiteral("単語帳を削除する"));
    EditByWordPad = action(this, "EditByWordPad", QStringLiteral("メモ帳で単語帳を編集する"));
    MoveWord = action(this, "MoveWord", QStringLiteral("単語の移動"));
    DelWord = action(this, "DelWord", QStringLiteral("単語の削除"));

    // Only ConvPron and Transfer have handlers of their own. The other ten actions in the loop
    // below each hand their object name to Later.
    connect(ConvPron, &QAction::triggered, this, &TMainFrm::ConvPronExecute);
    connect(Transfer, &QAction::triggered, this, &TMainFrm::TransferExecute);
    for (QAction* a : {ShowRegFrm, ShowModFrm, ShowSearchFrm, ShowNewFrm, ChangeProp, CloseWB,
                       DeleteWB, EditByWordPad, MoveWord, DelWord})
        connect(a, &QAction::triggered, this, [this, a] { Later(a->objectName()); });

    // FormKeyDown calls trigger() on these same actions, so a tool button and its function key
    // reach the same handler.
    bind(registerButton_, ShowRegFrm);
    bind(editButton_, ShowModFrm);
    bind(searchButton_, ShowSearchFrm);
    bind(convertButton_, ConvPron);
    bind(transferBar_->transferButton(), Transfer);
    // Clear, quit and kanji are plain connections with no action, so their enabled state follows
    // nothing.
    connect(clearButton_, &QToolButton::clicked, this, &TMainFrm::ClearButtonClick);
    connect(quitButton_, &QToolButton::clicked, this, &QWidget::close);
    connect(kanjiButton_, &QToolButton::clicked, this, &TMainFrm::SpeedButton12Click);
}

void TMainFrm::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // An item that runs run, or hands its name on when run is empty.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, bool checkable,
                       std::function<void()> run) {
        QAction* a = action(menu, name, caption);
        a->setCheckable(checkable);
        menu->addAction(a);
        if (run)
            connect(a, &QAction::triggered, this, std::move(run));
        else
            connect(a, &QAction::triggered, this, [this, a] { Later(a->objectName()); });
        return a;
    };
    // later copies item, which holds this, so later can be called for every menu built here.
    auto later = [item](QMenu* menu, const char* name, const QString& caption,
                        bool checkable = false) {
        return item(menu, name, caption, checkable, {});
    };

    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction* close = action(file, "CloseItem", QStringLiteral("閉じる"));
    file->addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    // The standard edit commands act on the text field that had the focus
    // last; the scroll-bar item is ticked as the menu opens.
    QMenu* edit = bar->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    // EditTarget is called through the lambda each time a command runs, not once when the menu is
    // built.
    editMenu_ = new EditCommands([this] { return EditTarget(); }, edit);
    editMenu_->AddTo(edit, false);
    edit->addSeparator();
    HorBarItem = action(edit, "HorBarItem", HorBarCaption());
    HorBarItem->setCheckable(true);
    edit->addAction(HorBarItem);
    connect(HorBarItem, &QAction::triggered, this, &TMainFrm::HorBarToggle);
    // The ticks are reset from settings_ each time the menu opens, so they also reflect changes
    // made elsewhere, for example through the keys.
    connect(edit, &QMenu::aboutToShow, this, [this] {
        editMenu_->Update();
        HorBarItem->setChecked(settings_.HorBarFlg);
    });

    QMenu* book = bar->addMenu(QStringLiteral("単語帳"));
    book->setObjectName(QStringLiteral("WordBookMenu"));
    book->addAction(ShowNewFrm);
    book->addAction(ChangeProp);
    book->addAction(CloseWB);
    book->addAction(DeleteWB);
    book->addSeparator();
    book->addAction(EditByWordPad);
    book->addSeparator();
    book->addAction(ShowRegFrm);
    book->addAction(ShowModFrm);
    book->addAction(MoveWord);
    book->addAction(DelWord);
    book->addSeparator();
    // These three items are checkable but only call Later. The aboutToShow handler below resets
    // their ticks from settings_, so a click's tick lasts only if the setting itself changes.
    QAction* resetInput = later(book, "ResetInputItem", QStringLiteral("リセット入力"), true);
    QAction* regClear = later(book, "RegClearItem", QStringLiteral("登録後クリア"), true);
    QAction* lastVisible =
        later(book, "LastVisibleItem", QStringLiteral("ロード時の最下行表示"), true);
    book->addSeparator();
    book->addAction(ShowSearchFrm);
    connect(book, &QMenu::aboutToShow, this, [this, resetInput, regClear, lastVisible] {
        resetInput->setChecked(settings_.ResetInputFlg);
        regClear->setChecked(settings_.RegClearFlg);
        lastVisible->setChecked(settings_.LastVisibleFlg);
    });

    QMenu* trans = bar->addMenu(QStringLiteral("転送モード"));
    trans->setObjectName(QStringLiteral("TransferMenu"));
    // The order of this array is the mode index: 0 rich text, 1 hex, 2 decimal, 3 plain text. That
    // index goes to TransModeClick and is compared with settings_.TransIndex when the menu opens.
    const std::pair<const char*, QString> modeItems[4] = {
        {"TransRichItem", QStringLiteral("リッチテキスト")},
        {"TransHexItem", QStringLiteral("16進 数値文字参照")},
        {"TransDecItem", QStringLiteral("10進 数値文字参照")},
        {"TransTextItem", QStringLiteral("テキスト")},
    };
    // A lambda captures a plain array by copying it, so the aboutToShow handler keeps its own four
    // pointers after this method returns.
    QAction* modes[4];
    for (int i = 0; i < 4; ++i)
        modes[i] = item(trans, modeItems[i].first, modeItems[i].second, true,
                        [this, i] { transferBar_->TransModeClick(i); });
    trans->addSeparator();
    QAction* transClear = item(trans, "TransClearItem", QStringLiteral("転送後クリア"), true,
                               [this] { settings_.TransClearFlg = !settings_.TransClearFlg; });
    QAction* pasteSlow =
        item(trans, "PasteSlowItem", QStringLiteral("貼り付けタイミングを遅くする 0.3 → 0.8 sec"),
             true, [this] { transferBar_->PasteSlowClick(); });
    connect(trans, &QMenu::aboutToShow, this, [this, modes, transClear, pasteSlow] {
        for (int i = 0; i < 4; ++i)
            modes[i]->setChecked(settings_.TransIndex == i);
        transClear->setChecked(settings_.TransClearFlg);
        pasteSlow->setChecked(settings_.PasteSlowFlg);
    });

    QMenu* options = bar->addMenu(QStringLiteral("オプション"));
    options->setObjectName(QStringLiteral("OptionMenu"));
    later(options, "OptionItem", QStringLiteral("オプション"));
    options->addSeparator();
    QAction* kirogiIme =
        later(options, "KirogiImeItem", QStringLiteral("ハングル入力方法 - キロギ"), true);
    QAction* systemIme = later(options, "MicroImeItem",
                               QStringLiteral("ハングル入力方法 - Microsoft 韓国語IME"), true);
    // Exactly one of the two IME items is ticked on opening, chosen by MicroImeFlg. Clicking
    // either one only calls Later.
    connect(options, &QMenu::aboutToShow, this, [this, kirogiIme, systemIme] {
        kirogiIme->setChecked(!settings_.MicroImeFlg);
        systemIme->setChecked(settings_.MicroImeFlg);
    });

    QMenu* tools = bar->addMenu(QStringLiteral("ツール"));
    tools->setObjectName(QStringLiteral("ToolMenu"));
    // Uni10Item passes false and Uni16Item passes true, matching the 10進 (decimal) and 16進 (hex)
    // in their captions.
    item(tools, "Uni10Item", QStringLiteral("ユニコード10進　コード値チェッカ"), false,
         [this] { UniCheckerClick(false); });
    item(tools, "Uni16Item", QStringLiteral("ユニコード16進　コード値チェッカ"), false,
         [this] { UniCheckerClick(true); });
    tools->addSeparator();
    item(tools, "CountItem", QStringLiteral("文字数カウンタ"), false, [this] { CountClick(); });

    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    later(help, "HelpItem", QStringLiteral("ヘルプ"));
    later(help, "VersionItem", QStringLiteral("バージョン情報"));
}

} // namespace kirogi
