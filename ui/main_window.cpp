#include "ui/main_window.h"

#include "engine/text_codec.h"
#include "shell/atomic_file.h"
#include "shell/data_version.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kirogi {
namespace {

QString toQ(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

std::u16string fromQ(const QString& s) {
    return s.toStdU16String();
}

QLineEdit* resultField(const QString& family) {
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    e->setFont(QFont(family, 14));
    return e;
}

} // namespace

MainWindow::MainWindow(const Folders& folders, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent), folders_(folders), boxes_(boxes) {
    setWindowTitle(QStringLiteral("Kirogi"));
    setObjectName(QStringLiteral("MainFrm"));

    // Defaults first (the Settings constructor), then the shipped data, then
    // the stored options over the defaults.
    CheckDataVersion(folders_, boxes_);
    settings_.ReadRngFile(folders_.SysFolder);
    engine_ = Engine(RuleListFolder(folders_));
    engine_.options = settings_.engine;

    DefineCompo();
    PlaceWindow();
}

void MainWindow::DefineCompo() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    MainMemo_ = new QPlainTextEdit;
    MainMemo_->setObjectName(QStringLiteral("MainMemo"));
    QFont memoFont(toQ(settings_.UsrMainFont));
    if (settings_.UsrMainFontSize > 0 && settings_.UsrMainFontSize <= 200)
        memoFont.setPointSize(settings_.UsrMainFontSize);
    memoFont.setBold(settings_.BoldFlg);
    MainMemo_->setFont(memoFont);
    MainMemo_->setLineWrapMode(settings_.HorBarFlg ? QPlainTextEdit::NoWrap
                                                   : QPlainTextEdit::WidgetWidth);
    MainMemo_->setPlaceholderText(QStringLiteral("ここに韓国語を入力してください"));
    layout->addWidget(MainMemo_, 1);

    auto* convert = new QPushButton(QStringLiteral("変換 (F7)"));
    convert->setObjectName(QStringLiteral("CvBtn"));
    layout->addWidget(convert, 0, Qt::AlignLeft);

    auto* form = new QFormLayout;
    yomiEdit_ = resultField(QStringLiteral("Malgun Gothic"));
    kanaEdit_ = resultField(QStringLiteral("Yu Gothic UI"));
    ipaEdit_ = resultField(toQ(settings_.UsrIPAFont));
    yomiEdit_->setObjectName(QStringLiteral("YomiEdit"));
    kanaEdit_->setObjectName(QStringLiteral("KanaEdit"));
    ipaEdit_->setObjectName(QStringLiteral("IpaEdit"));
    form->addRow(QStringLiteral("読みハングル : "), yomiEdit_);
    form->addRow(QStringLiteral("発音カナ : "), kanaEdit_);
    form->addRow(QStringLiteral("発音記号 : "), ipaEdit_);
    layout->addLayout(form);
    setCentralWidget(central);

    auto* action = new QAction(QStringLiteral("変換"), this);
    action->setShortcut(Qt::Key_F7);
    addAction(action);
    connect(action, &QAction::triggered, this, &MainWindow::ConvPronExecute);
    connect(convert, &QPushButton::clicked, this, &MainWindow::ConvPronExecute);

    statusBar()->showMessage(QStringLiteral("韓国語を入力して F7 で発音に変換します"));
}

// The stored geometry when it fits the screen and restoring is on; otherwise
// the default size, centred.
void MainWindow::PlaceWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (RestoresGeometry(settings_, area.width(), area.height())) {
        resize(settings_.MainFrmWidth, settings_.MainFrmHeight);
        move(settings_.MainFrmLeft, settings_.MainFrmTop);
        return;
    }
    resize(760, 520);
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    settings_.MainFrmLeft = x();
    settings_.MainFrmTop = y();
    settings_.MainFrmWidth = width();
    settings_.MainFrmHeight = height();
    if (!NoWriteFlg) {
        if (const std::error_code ec = settings_.WriteRngFile(folders_.SysFolder)) {
            const std::string path = (folders_.SysFolder / kRngFileName).string();
            boxes_.Warning(u"設定ファイル「" + U16(path) + u"」を保存できませんでした。\n" +
                           DescribeFileError(ec) + u"\n今回の設定は次回の起動に引き継がれません。");
        }
    }
    event->accept();
}

void MainWindow::ConvPronExecute() {
    const PronunResult r = engine_.GetPronun(true, fromQ(MainMemo_->toPlainText()));
    yomiEdit_->setText(toQ(r.yomih));
    kanaEdit_->setText(toQ(r.kana));
    ipaEdit_->setText(toQ(r.ipa));
}

} // namespace kirogi
