#include "ui/main_window.h"

#include "shell/folders.h"

#include <QAction>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kirogi {
namespace {

QString toQ(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

std::u16string fromQ(const QString& s) { return s.toStdU16String(); }

QLineEdit* resultField(const QString& family) {
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    e->setFont(QFont(family, 14));
    return e;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), engine_(DefaultTableFolder()) {
    setWindowTitle(QStringLiteral("Kirogi"));
    setObjectName(QStringLiteral("MainFrm"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    MainMemo_ = new QPlainTextEdit;
    MainMemo_->setObjectName(QStringLiteral("MainMemo"));
    MainMemo_->setFont(QFont(QStringLiteral("Malgun Gothic"), 16));
    MainMemo_->setPlaceholderText(QStringLiteral("ここに韓国語を入力してください"));
    layout->addWidget(MainMemo_, 1);

    auto* convert = new QPushButton(QStringLiteral("変換 (F7)"));
    convert->setObjectName(QStringLiteral("CvBtn"));
    layout->addWidget(convert, 0, Qt::AlignLeft);

    auto* form = new QFormLayout;
    yomiEdit_ = resultField(QStringLiteral("Malgun Gothic"));
    kanaEdit_ = resultField(QStringLiteral("Yu Gothic UI"));
    ipaEdit_ = resultField(QStringLiteral("Segoe UI"));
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
    resize(760, 520);
}

void MainWindow::ConvPronExecute() {
    const PronunResult r = engine_.GetPronun(true, fromQ(MainMemo_->toPlainText()));
    yomiEdit_->setText(toQ(r.yomih));
    kanaEdit_->setText(toQ(r.kana));
    ipaEdit_->setText(toQ(r.ipa));
}

} // namespace kirogi
