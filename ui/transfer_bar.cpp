#include "ui/transfer_bar.h"

#include "platform/qt_text.h"
#include "ui/controls.h"
#include "ui/edit_menu.h"
#include "ui/target_shape.h"
#include "ui/transfer_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace kirogi {
namespace {

constexpr std::u16string_view kNoTarget =
    u"転送先が未定です。転送先アプリを開き、転送したい部分をクリックしてから"
    u"再度転送ボタンを押して下さい。";
constexpr std::u16string_view kUnknownMode =
    u"転送モードが正しくありません。「転送モード」メニューから選び直して下さい。";
const QString kNoAutoPaste =
    QStringLiteral("この画面環境では自動貼り付けができません。テキストをクリップボードに"
                   "入れましたので、貼り付け先で Ctrl+V を押して下さい。");
const QString kOnClipboard = QStringLiteral("テキストをクリップボードに入れました。");
const QString kTargetGone =
    QStringLiteral("転送先のウィンドウが見つかりません。テキストはクリップボードにあります。");
const QString kNotInFront = QStringLiteral(
    "転送先が前面に出なかったため貼り付けませんでした。テキストはクリップボードにあります。");
const QString kKeysFailed = QStringLiteral(
    "キー入力を送れなかったため貼り付けませんでした。テキストはクリップボードにあります。");

// After the paste delay, how often and how long apart the paste looks
// again for the target in front: two seconds in all.
constexpr int kFrontWaits = 40;
constexpr int kFrontWaitStep = 50;

const QString kKoreanSource = QStringLiteral("韓国語 :");
const QString kReadingSource = QStringLiteral("Yハングル :");
QString IpaSource(int transferSize) {
    return QStringLiteral("発音記号:%1p").arg(transferSize);
}

QTimer* timer(QObject* parent, const char* name, int interval) {
    auto* t = named(new QTimer(parent), name);
    t->setInterval(interval);
    return t;
}

} // namespace

TransferBar::TransferBar(Settings& settings, ForeignWindows& foreign, MessageBoxes& boxes,
                         QWidget* parent)
    : QFrame(parent), settings_(settings), foreign_(foreign), boxes_(boxes) {
    setObjectName(QStringLiteral("Panel12"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(3);
    targetShape_ = named(new TargetShape, "Shape1");
    transferButton_ = CaptionButton("SpeedButton7");
    transferButton_->setText(QStringLiteral("転送\nF9"));
    sourceLabel_ = named(new QLabel, "Label1");
    modeDisplay_ = named(new QLineEdit, "Edit2");
    modeDisplay_->setReadOnly(true);
    modeDisplay_->setFocusPolicy(Qt::NoFocus);
    modeDisplay_->setMinimumWidth(100);
    modeDisplay_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: lime; "
                                               "font-weight: bold; border: 1px solid gray; }"));
    UseJapaneseEditMenu(modeDisplay_);
    autoPasteBox_ = named(new QCheckBox(QStringLiteral("自動貼付")), "CheckBox1");
    autoPasteBox_->setFocusPolicy(Qt::NoFocus);

    // The source label and the automatic paste over the mode display.
    auto* mode = new QGridLayout;
    mode->setHorizontalSpacing(4);
    mode->setVerticalSpacing(1);
    mode->addWidget(sourceLabel_, 0, 0);
    mode->addWidget(autoPasteBox_, 0, 1, Qt::AlignRight);
    mode->addWidget(modeDisplay_, 1, 0, 1, 2);
    row->addWidget(targetShape_, 0, Qt::AlignVCenter);
    row->addWidget(transferButton_);
    row->addLayout(mode);

    SearchTimer = timer(this, "SearchTimer", 50);
    PasteTimer = timer(this, "PasteTimer", PasteDelay());
    PasteTimer->setSingleShot(true);
    connect(SearchTimer, &QTimer::timeout, this, &TransferBar::SearchTimerTimer);
    connect(PasteTimer, &QTimer::timeout, this, &TransferBar::PasteTimerTimer);
    connect(autoPasteBox_, &QCheckBox::clicked, this, &TransferBar::AutoPasteBoxClick);
}

// The label keeps the width of its longest caption, so that the tool bar
// stands still as the focus moves between the text fields.
void TransferBar::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitSourceLabel();
}

void TransferBar::FitSourceLabel() {
    const QFontMetrics fm(sourceLabel_->font());
    int labelWidth = 0;
    for (const QString& caption :
         {kKoreanSource, kReadingSource, IpaSource(settings_.IPATransFontSize)})
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(caption));
    sourceLabel_->setFixedWidth(labelWidth + 2);
}

void TransferBar::SetValueToCompo() {
    autoPasteBox_->setChecked(settings_.AutoPasteFlg);
    AutoPasteBoxClick();
}

void TransferBar::DispTransMode(bool fromPronLine) {
    FitSourceLabel();
    if (!fromPronLine)
        sourceLabel_->setText(kKoreanSource);
    else if (settings_.YHangulFlg)
        sourceLabel_->setText(kReadingSource);
    else
        sourceLabel_->setText(IpaSource(settings_.IPATransFontSize));
    ShowMode();
}

void TransferBar::ShowMode() {
    static const QString modes[4] = {QStringLiteral("ﾘｯﾁﾃｷｽﾄ"), QStringLiteral("16進 数参照"),
                                     QStringLiteral("10進 数参照"), QStringLiteral("テキスト")};
    const int m = settings_.TransIndex;
    modeDisplay_->setText(m >= 0 && m <= 3 ? modes[m] : QString());
}

void TransferBar::TransModeClick(int mode) {
    settings_.TransIndex = mode;
    ShowMode();
}

// The slower paste stays until the options are reset.
void TransferBar::PasteSlowClick() {
    settings_.PasteSlowFlg = true;
    PasteTimer->setInterval(PasteDelay());
}

void TransferBar::AutoPasteBoxClick() {
    settings_.AutoPasteFlg = autoPasteBox_->isChecked();
    if (!settings_.AutoPasteFlg) {
        PasteTimer->stop();
        PasteTimer->setInterval(PasteDelay());
        DisableAutoPaste();
    }
}

// The target is looked for only while another program is in front.
void TransferBar::ApplicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive)
        SearchTimer->stop();
    else if (settings_.AutoPasteFlg)
        SearchTimer->start();
}

void TransferBar::SearchTimerTimer() {
    if (!settings_.AutoPasteFlg) return;
    if (target_.Track(foreign_)) ShowTarget();
}

void TransferBar::DisableAutoPaste() {
    target_.DisableAutoPaste();
    ShowTarget();
}

// The indicator and the caption follow the target.
void TransferBar::ShowTarget() {
    targetShape_->setRecorded(target_.recorded());
    emit captionChanged(toQ(target_.Caption()));
}

void TransferBar::Say(const QString& text) {
    const QString replaced = shownStatus_;
    shownStatus_ = text;
    emit statusMessage(text, replaced);
}

void TransferBar::Transfer(TransferField* source, bool fromPronLine) {
    // What an earlier transfer left in the status bar is out of date.
    if (!shownStatus_.isEmpty()) Say({});
    // Without automatic paste there is no target to wait for: the text goes
    // to the clipboard for the user to paste.
    const bool autoPaste = settings_.AutoPasteFlg && foreign_.AutoPasteAvailable();
    if (autoPaste && !target_.recorded()) {
        boxes_.Information(kNoTarget);
        return;
    }
    if (!source) return;
    const TransferForm form =
        ChooseTransferForm(settings_.TransIndex, fromPronLine, settings_.KanaFlg);
    if (form == TransferForm::None) {
        boxes_.Warning(kUnknownMode);
        return;
    }

    const std::u16string text = source->SourceText(true);
    RichFont font;
    if (form == TransferForm::Rich) font = source->BufferText(text);
    const TransferClip clip = MakeTransferClip(text, form, font);
    auto* mime = new QMimeData;
    mime->setText(toQ(clip.plain));
    if (form == TransferForm::Rich) {
        mime->setHtml(toQ(clip.html));
        mime->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(clip.rtf));
    }
    QGuiApplication::clipboard()->setMimeData(mime);
    source->HighlightSent();

    if (autoPaste) {
        AutoPaste();
        return;
    }
    if (settings_.AutoPasteFlg)
        ToldNoAutoPaste();
    else
        Say(kOnClipboard);
    TransferDone();
}

// Once per run a box, every time the status bar: this desktop lets no
// program type into another.
void TransferBar::ToldNoAutoPaste() {
    Say(kNoAutoPaste);
    if (noAutoPasteTold_) return;
    noAutoPasteTold_ = true;
    boxes_.Information(fromQ(kNoAutoPaste));
}

// The target to the front and, a moment later, the paste. A target that is
// gone is forgotten; the text waits on the clipboard.
void TransferBar::AutoPaste() {
    if (target_.PasteEnableFlg && target_.recorded() && foreign_.Activate(target_.ForWin.id)) {
        frontWaits_ = 0;
        PasteTimer->start(PasteDelay());
        return;
    }
    DisableAutoPaste();
    Say(kTargetGone);
}

int TransferBar::PasteDelay() const {
    return settings_.PasteSlowFlg ? 800 : 300;
}

// Ctrl+V to the target once it is in front. A window manager that is slow
// to bring it there gets a little longer; keys meant for the target never
// reach this program or a window the user turned to meanwhile.
void TransferBar::PasteTimerTimer() {
    PasteTimer->stop();
    const std::optional<ForeignWindow> front = foreign_.ForegroundWindow();
    if (!front || front->id != target_.ForWin.id) {
        if (++frontWaits_ <= kFrontWaits) {
            PasteTimer->start(kFrontWaitStep);
            return;
        }
        PasteTimer->setInterval(PasteDelay());
        Say(kNotInFront);
        return;
    }
    PasteTimer->setInterval(PasteDelay());
    if (!foreign_.SendPaste()) {
        Say(kKeysFailed);
        return;
    }
    TransferDone();
}

void TransferBar::TransferDone() {
    if (settings_.TransClearFlg) emit clearRequested();
}

} // namespace kirogi
