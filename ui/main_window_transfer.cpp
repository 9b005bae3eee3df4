// The transfer into other programs and the text tools: the target tracking
// while the program is inactive, the "転送" command with its four clipboard
// forms and the automatic paste, the "転送モード" menu and the "ツール" menu.
#include "ui/main_window.h"

#include "shell/text_tools.h"
#include "ui/qt_text.h"
#include "ui/target_shape.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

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

// Windows character set numbers, as rich text names them.
constexpr int kHangulCharset = 129;
constexpr int kJapaneseCharset = 128;
constexpr int kWesternCharset = 0;

} // namespace

// The transfer's source and mode in the tool bar.
void TMainFrm::DispTransMode() {
    if (!IPASelectFlg)
        Label1->setText(QStringLiteral("韓国語 :"));
    else if (settings_.YHangulFlg)
        Label1->setText(QStringLiteral("Yハングル :"));
    else
        Label1->setText(QStringLiteral("発音記号:%1p").arg(settings_.IPATransFontSize));
    static const QString modes[4] = {QStringLiteral("ﾘｯﾁﾃｷｽﾄ"), QStringLiteral("16進 数参照"),
                                     QStringLiteral("10進 数参照"), QStringLiteral("テキスト")};
    const int m = settings_.TransIndex;
    Edit2->setText(m >= 0 && m <= 3 ? modes[m] : QString());
}

void TMainFrm::TransModeClick(int mode) {
    settings_.TransIndex = mode;
    DispTransMode();
}

// The slower paste stays until the options are reset.
void TMainFrm::PasteSlowClick() {
    settings_.PasteSlowFlg = true;
    PasteTimer->setInterval(PasteDelay());
}

void TMainFrm::CheckBox1Click() {
    settings_.AutoPasteFlg = CheckBox1->isChecked();
    if (!settings_.AutoPasteFlg) {
        PasteTimer->stop();
        PasteTimer->setInterval(PasteDelay());
        DisableAutoPaste();
    }
}

// The target is looked for only while another program is in front.
void TMainFrm::ApplicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive)
        SearchTimer->stop();
    else if (settings_.AutoPasteFlg)
        SearchTimer->start();
}

void TMainFrm::SearchTimerTimer() {
    if (!settings_.AutoPasteFlg) return;
    if (target_.Track(foreign_)) ShowTarget();
}

void TMainFrm::DisableAutoPaste() {
    target_.DisableAutoPaste();
    ShowTarget();
}

// The indicator and the caption follow the target.
void TMainFrm::ShowTarget() {
    Shape1->setRecorded(target_.recorded());
    setWindowTitle(toQ(target_.Caption()));
}

// The whole text of the source field, or with selectionFirst its selection
// when it has one.
std::u16string TMainFrm::SourceText(bool selectionFirst) const {
    if (IPASelectFlg)
        return fromQ(selectionFirst && Edit1->hasSelectedText() ? Edit1->selectedText()
                                                                : Edit1->text());
    const QTextCursor cursor = MainMemo->textCursor();
    return selectionFirst && cursor.hasSelection() ? CoreText(cursor.selectedText())
                                                   : MemoText(MainMemo);
}

// The font a transfer buffer holds, with the character set of its text.
RichFont TMainFrm::BufferFont(const QTextEdit* buffer) const {
    const QFont f = buffer->font();
    RichFont font;
    font.family = fromQ(f.family());
    if (f.pointSize() > 0) font.pointSize = f.pointSize();
    font.bold = f.bold();
    if (buffer == MainBuffer)
        font.charset = kHangulCharset;
    else if (settings_.KanaFlg)
        font.charset = kJapaneseCharset;
    else
        font.charset = settings_.YHangulFlg ? kHangulCharset : kWesternCharset;
    return font;
}

void TMainFrm::TransferExecute() {
    // What an earlier transfer left in the status bar is out of date.
    for (const QString& old : {kNoAutoPaste, kOnClipboard, kTargetGone, kNotInFront, kKeysFailed})
        if (StatusPanels[1]->text() == old) SetStatus(1, {});
    // Without automatic paste there is no target to wait for: the text goes
    // to the clipboard for the user to paste.
    const bool autoPaste = settings_.AutoPasteFlg && foreign_.AutoPasteAvailable();
    if (autoPaste && !target_.recorded()) {
        boxes_.Information(kNoTarget);
        return;
    }
    if (PageControl2->currentIndex() != 0) return;
    const TransferForm form =
        ChooseTransferForm(settings_.TransIndex, IPASelectFlg, settings_.KanaFlg);
    if (form == TransferForm::None) {
        boxes_.Warning(kUnknownMode);
        return;
    }

    const std::u16string text = SourceText(true);
    RichFont font;
    if (form == TransferForm::Rich) {
        // The buffer keeps the text last sent, in the font it goes with:
        // reading Hangul in the Korean font even after the kana check box
        // put the line back to the IPA font.
        QTextEdit* buffer = IPASelectFlg ? RichBuffer : MainBuffer;
        if (IPASelectFlg) RichBuffer->setFont(PronBufferFont(true));
        buffer->setPlainText(toQ(LfLineBreaks(text)));
        font = BufferFont(buffer);
    }
    const TransferClip clip = MakeTransferClip(text, form, font);
    auto* mime = new QMimeData;
    mime->setText(toQ(clip.plain));
    if (form == TransferForm::Rich) {
        mime->setHtml(toQ(clip.html));
        mime->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(clip.rtf));
    }
    QGuiApplication::clipboard()->setMimeData(mime);

    // The text sent stays highlighted.
    QWidget* field = IPASelectFlg ? static_cast<QWidget*>(Edit1) : MainMemo;
    const bool selected =
        IPASelectFlg ? Edit1->hasSelectedText() : MainMemo->textCursor().hasSelection();
    if (!selected) {
        field->setFocus();
        if (IPASelectFlg)
            Edit1->selectAll();
        else
            MainMemo->selectAll();
    }

    if (autoPaste) {
        AutoPaste();
        return;
    }
    if (settings_.AutoPasteFlg)
        ToldNoAutoPaste();
    else
        SetStatus(1, kOnClipboard);
    TransferDone();
}

// Once per run a box, every time the status bar: this desktop lets no
// program type into another.
void TMainFrm::ToldNoAutoPaste() {
    SetStatus(1, kNoAutoPaste);
    if (noAutoPasteTold_) return;
    noAutoPasteTold_ = true;
    boxes_.Information(fromQ(kNoAutoPaste));
}

// The target to the front and, a moment later, the paste. A target that is
// gone is forgotten; the text waits on the clipboard.
void TMainFrm::AutoPaste() {
    if (target_.PasteEnableFlg && target_.recorded() && foreign_.Activate(target_.ForWin.id)) {
        frontWaits_ = 0;
        PasteTimer->start(PasteDelay());
        return;
    }
    DisableAutoPaste();
    SetStatus(1, kTargetGone);
}

int TMainFrm::PasteDelay() const {
    return settings_.PasteSlowFlg ? 800 : 300;
}

// Ctrl+V to the target once it is in front. A window manager that is slow
// to bring it there gets a little longer; keys meant for the target never
// reach this program or a window the user turned to meanwhile.
void TMainFrm::PasteTimerTimer() {
    PasteTimer->stop();
    const std::optional<ForeignWindow> front = foreign_.ForegroundWindow();
    if (!front || front->id != target_.ForWin.id) {
        if (++frontWaits_ <= kFrontWaits) {
            PasteTimer->start(kFrontWaitStep);
            return;
        }
        PasteTimer->setInterval(PasteDelay());
        SetStatus(1, kNotInFront);
        return;
    }
    PasteTimer->setInterval(PasteDelay());
    if (!foreign_.SendPaste()) {
        SetStatus(1, kKeysFailed);
        return;
    }
    TransferDone();
}

void TMainFrm::TransferDone() {
    if (!settings_.TransClearFlg) return;
    Edit1->clear();
    MainMemo->clear();
}

void TMainFrm::UniCheckerClick(bool hex) {
    const std::u16string text = SourceText(false);
    const std::u16string shown =
        CodeCheckerText(text, hex, ToolSourceOf(IPASelectFlg, settings_.KanaFlg));
    if (!shown.empty()) boxes_.Information(shown);
}

void TMainFrm::CountClick() {
    const std::u16string text = SourceText(false);
    boxes_.Information(CharCountText(text, ToolSourceOf(IPASelectFlg, settings_.KanaFlg)));
}

} // namespace kirogi
