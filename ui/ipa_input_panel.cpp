/*
 * Builds the IPA panel's widgets and places them in proportion to its size, while IpaInputLogic
 * holds all input state. Each action, whether a key from the field, a key button, a candidate cell
 * or a trigger close, goes to the logic first, and then DrawCandidate2 repaints the cells and
 * refreshes the information lines. Text the logic emits comes back through the output callback and
 * reaches the target field only while outputWhen_ agrees. Space and BS instead send synthetic key
 * events to the target. The information font is sized against every line those labels may ever
 * show, so it stays steady as the lines change.
 */
#include "ui/ipa_input_panel.h"

#include "platform/qt_text.h"
#include "ui/controls.h"
#include "ui/han_input_panel.h" // InsertIntoField, FontPoints

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kirogi {
namespace {

const QColor kPanelColour(255, 228, 225);
const QColor kAqua(0, 255, 255);
const QString kHint1 = QStringLiteral("●入力エリアで大文字キーをトリガーにしてPADを操作可能です。");
const QString kHintMain =
    QStringLiteral("●発音記号を入力する場合は上部のカナチェックを外して下さい。");
const QString kHintDialog = QStringLiteral("●韓国語と英語で使われる発音記号を入力できます。");

// Clamps to at least 4 points; the font is taken by value, so the caller's copy is unchanged.
QFont pointFont(QFont font, double points) {
    font.setPointSizeF(std::max(points, 4.0));
    return font;
}

// Spacing combining marks are not counted, so they are shown without the dotted circle.
bool isCombiningMark(QChar c) {
    return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing;
}

// A lone combining mark sits on a dotted circle, so that it can be seen.
QString shownSymbol(const QString& symbol) {
    // Only a single UTF-16 unit is checked; a longer string starting with a mark is shown as it
    // is.
    if (symbol.size() == 1 && isCombiningMark(symbol.at(0))) return QChar(0x25CC) + symbol;
    return symbol;
}

} // namespace

// One candidate cell: aqua when selected, white when filled, button face
// when empty, a black border two pixels wide inside it, the symbol centred.
class IpaCell : public QWidget {
public:
    IpaCell(TIPAInputPanel& panel, int index) : QWidget(&panel), panel_(panel), index_(index) {
        setObjectName(QStringLiteral("CandImgBtn%1").arg(index));
        setFocusPolicy(Qt::NoFocus);
        // The paint event fills the whole rectangle, so Qt need not erase it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const IpaInputLogic& logic = panel_.logic();
        const QString symbol = toQ(logic.GetIPACandidate(index_));
        QPainter p(this);
        // Empty takes precedence over selected, so a selected empty slot still shows the button
        // face.
        p.fillRect(rect(), symbol.isEmpty()              ? palette().color(QPalette::Button)
                           : index_ == logic.SeleIndex() ? kAqua
                                                         : QColor(Qt::white));
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        // A two-pixel pen centred on a rectangle inset by one pixel puts the whole stroke inside
        // the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (symbol.isEmpty()) return;

        const QString shown = shownSymbol(symbol);
        const QFont font = panel_.symbolFont();
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(font);
        p.setPen(Qt::black);
        if (shown != symbol) {
            // Centred by its ink: a mark's advance says nothing of where it
            // is drawn.
            QPainterPath path;
            // Added at the origin, so the baseline is at y 0 and the ink lies mostly above it;
            // with a 40 by 40 cell and an ink centre of (6, -8), the translation is (14, 28).
            path.addText(0, 0, font, shown);
            const QRectF ink = path.boundingRect();
            p.translate(
                QPointF(width() / 2.0 - ink.center().x(), height() / 2.0 - ink.center().y()));
            p.fillPath(path, Qt::black);
            return;
        }
        const QFontMetricsF fm(font);
        // A cell 40 wide and an advance of 12 give x 14.
        const double x = (width() - fm.horizontalAdvance(shown)) / 2.0;
        const double y = (height() - fm.height()) / 2.0 + fm.ascent();
        p.drawText(QPointF(x, y), shown);
    }

    // Only left presses are recorded; the click fires on release inside the cell, so dragging off
    // cancels it.
    void mousePressEvent(QMouseEvent* e) override { pressed_ = e->button() == Qt::LeftButton; }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            panel_.CandImgBtnClick(index_);
        pressed_ = false;
    }

private:
    TIPAInputPanel& panel_;
    int index_;
    bool pressed_ = false;
};

TIPAInputPanel::TIPAInputPanel(IpaHost host, bool compact, QWidget* parent)
    : QWidget(parent), host_(host), compact_(compact) {
    setObjectName(QStringLiteral("IPAPanel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColour);
    setPalette(pal);
    // Logic output goes through OutputString and its outputWhen_ check; the sink is set before
    // InitIPAVars and setHints run.
    logic_.setOutput([this](std::u16string_view s) { OutputString(s); });
    logic_.InitIPAVars();
    logic_.setHints(fromQ(kHint1), fromQ(host == IpaHost::Main ? kHintMain : kHintDialog));
    MakeCompo3();
    // Needs the widgets from MakeCompo3.
    DrawCandidate2();
}

void TIPAInputPanel::MakeCompo3() {
    for (int i = 0; i < kIpaKeyCount; ++i) {
        const IpaKey& key = IPACaps[static_cast<std::size_t>(i)];
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("IPABtn%1").arg(i));
        b->setText(QString(QChar(key.key)));
        b->setFocusPolicy(Qt::NoFocus);
        // A key with no symbols is shown but disabled.
        b->setEnabled(!key.symbols.empty());
        connect(b, &QToolButton::clicked, this, [this, i] { IPABtnClick(i); });
        IPABtn_[static_cast<std::size_t>(i)] = b;
    }
    for (int i = 0; i < kIpaSlots; ++i) {
        CandImgBtn_[static_cast<std::size_t>(i)] = new IpaCell(*this, i);
        // Numbered 1 to 9, then 0 for the tenth slot: (9 + 1) % 10 is 0.
        auto* n = new QLabel(QString::number((i + 1) % 10), this);
        n->setObjectName(QStringLiteral("CandNumLab%1").arg(i));
        n->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        CandNumLab_[static_cast<std::size_t>(i)] = n;
    }
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("IPAInfoLab%1").arg(i + 1));
        // Plain text, so information lines are never read as rich text.
        l->setTextFormat(Qt::PlainText);
        IPAInfoLab_[static_cast<std::size_t>(i)] = l;
    }
    IPASpaceBtn_ = new QToolButton(this);
    IPASpaceBtn_->setObjectName(QStringLiteral("IPASpaceBtn"));
    IPASpaceBtn_->setText(QStringLiteral("Space"));
    IPABsBtn_ = new QToolButton(this);
    IPABsBtn_->setObjectName(QStringLiteral("IPABsBtn"));
    IPABsBtn_->setText(QStringLiteral("BS"));
    for (QToolButton* b : {IPASpaceBtn_, IPABsBtn_})
        b->setFocusPolicy(Qt::NoFocus);
    connect(IPASpaceBtn_, &QToolButton::clicked, this, &TIPAInputPanel::IPASpaceBtnClick);
    connect(IPABsBtn_, &QToolButton::clicked, this, &TIPAInputPanel::IPABsBtnClick);
}

QFont TIPAInputPanel::symbolFont() const {
    QFont f(QStringLiteral("Segoe UI"));
    // Compact hosts get three points over the panel's font instead of four.
    f.setPointSizeF(FontPoints(*this) + (compact_ ? 3 : 4));
    return f;
}

QStringList TIPAInputPanel::AllInfoLines(IpaHost host) {
    QStringList lines{kHint1, host == IpaHost::Main ? kHintMain : kHintDialog};
    // Each described symbol adds its name line and its note line, looked up one UTF-16 unit at a
    // time.
    for (char16_t c : IpaInfoSymbols()) {
        const std::u16string_view s(&c, 1);
        lines << toQ(IpaInputLogic::NameLine(s)) << toQ(IpaInputLogic::NoteLine(s));
    }
    return lines;
}

// Keys, cells and labels placed by the panel's width and height.
void TIPAInputPanel::resizeEvent(QResizeEvent*) {
    const double W = width(), H = height();
    const double points = FontPoints(*this);

    // T is the top of the key area at 45% of the height, P the key pitch, R the row pitch and M
    // the margin that centres 13 pitches: a width of 675 gives P 50 and M 12.5.
    const double T = 0.45 * H, P = W / 13.5, R = 11 * H / 80, M = (W - 13 * P) / 2;
    // As 4R is exactly 11H/20 (H 80 gives 44 both ways), the centring term is zero and row1 equals
    // T; changing R or the 0.45 makes it non-zero.
    const double row1 = T + (11 * H / 20 - 4 * R) / 2;
    // Each lower row starts further right, staggered like a keyboard.
    const double indent[3] = {0.5 * P, 0.8 * P, 1.2 * P};
    const QFont keyFont = pointFont(font(), points + 2);
    for (int i = 0; i < kIpaKeyCount; ++i) {
        // Keys 0 to 11 and 12 to 23 fill the first two rows; the rest go in the third.
        const int row = i < 12 ? 0 : i < 24 ? 1 : 2;
        const int col = i - (row == 0 ? 0 : row == 1 ? 12 : 24);
        const double x = M + indent[row] + col * P, y = row1 + row * R;
        QToolButton* b = IPABtn_[static_cast<std::size_t>(i)];
        b->setFont(keyFont);
        // Insets of 1% of a pitch and 2% of a row leave gaps between neighbouring keys.
        b->setGeometry(RoundPx(x + 0.01 * P), RoundPx(y + 0.02 * R), RoundPx(0.98 * P),
                       RoundPx(0.96 * R));
    }

    // Ten square cells W/10.5 wide, centred, ending at T: a width of 630 gives C 60 and a left
    // edge at 15.
    const double C = W / 10.5, cellLeft = (W - 10 * C) / 2, cellTop = T - C;
    const QFont numFont = pointFont(font(), points - 2);
    const int numHeight = QFontMetrics(numFont).height();
    for (int i = 0; i < kIpaSlots; ++i) {
        const double x = cellLeft + i * C;
        CandImgBtn_[static_cast<std::size_t>(i)]->setGeometry(RoundPx(x + 0.01 * C),
                                                              RoundPx(cellTop + 0.01 * C),
                                                              RoundPx(0.98 * C), RoundPx(0.98 * C));
        QLabel* n = CandNumLab_[static_cast<std::size_t>(i)];
        n->setFont(numFont);
        // Each number sits directly above its cell, one small-font line high.
        n->setGeometry(RoundPx(x), RoundPx(cellTop) - numHeight, RoundPx(C), numHeight);
    }
    const int numTop = RoundPx(cellTop) - numHeight;
    const int infoLeft = RoundPx(cellLeft + 0.01 * C);
    for (int i = 0; i < 2; ++i) {
        QLabel* l = IPAInfoLab_[static_cast<std::size_t>(i)];
        const double above = (i == 0 ? 2.2 : 1.1) * numHeight;
        l->setGeometry(infoLeft, RoundPx(numTop - above), width() - 2 * infoLeft,
                       RoundPx(1.1 * numHeight));
    }
    // Runs after the labels are placed, since it reads the first label's width.
    FitInfoFont();

    // Right edge of key 33, column 9 of the third row, worked out as that key's geometry above
    // gives it.
    const double key33Right = M + indent[2] + 9 * P + 0.01 * P + 0.98 * P;
    // Space sits below the third row, four pitches wide from column 4; BS sits right of key 33,
    // 0.2 pitch away.
    IPASpaceBtn_->setGeometry(RoundPx(M + 4 * P), RoundPx(row1 + 3 * R), RoundPx(4 * P),
                              RoundPx(0.85 * R));
    IPABsBtn_->setGeometry(RoundPx(key33Right + 0.2 * P), RoundPx(row1 + 2 * R), RoundPx(1.7 * P),
                           RoundPx(R));
}

// One point smaller than the panel's, or smaller still where the panel is
// too narrow for the longest line.
void TIPAInputPanel::FitInfoFont() {
    QFont f = pointFont(font(), FontPoints(*this) - 1);
    const int room = IPAInfoLab_[0]->width();
    const QStringList lines = AllInfoLines(host_);
    auto widest = [&lines](const QFont& font) {
        const QFontMetrics fm(font);
        int w = 0;
        for (const QString& line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    // Glyph widths grow in whole pixels, not in proportion: step down.
    while (room > 0 && f.pointSizeF() > 4.0 && widest(f) > room)
        f = pointFont(f, f.pointSizeF() - 0.25);
    for (QLabel* l : IPAInfoLab_)
        l->setFont(f);
}

void TIPAInputPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Fonts and number heights come from the panel's font, so a font change re-runs the layout
        // at the same size.
        QResizeEvent relayout(size(), size());
        resizeEvent(&relayout);
        update();
    }
    QWidget::changeEvent(event);
}

void TIPAInputPanel::DrawCandidate2() {
    for (int i = 0; i < kIpaSlots; ++i) {
        IpaCell* c = CandImgBtn_[static_cast<std::size_t>(i)];
        // The tooltip shows the same dotted-circle form as the cell.
        c->setToolTip(shownSymbol(toQ(logic_.GetIPACandidate(i))));
        c->update();
    }
    IPAInfoLab_[0]->setText(toQ(logic_.infoLine1()));
    IPAInfoLab_[1]->setText(toQ(logic_.infoLine2()));
}

void TIPAInputPanel::installInto(QWidget* sheet) {
    if (!sheet) return;
    // Reuses the page's layout or makes a vertical one; zero margins let the panel fill the page.
    auto* layout = sheet->layout() ? sheet->layout() : new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    // Stops at the nearest tab widget ancestor whether or not the page belongs to it, in which
    // case indexOf gives -1 and no caption is set.
    for (QWidget* w = sheet->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int at = tabs->indexOf(sheet);
            if (at >= 0) tabs->setTabText(at, QStringLiteral("発音記号"));
            break;
        }
    }
}

void TIPAInputPanel::setTarget(QWidget* field, std::function<bool()> outputWhen) {
    target_ = field;
    // An empty function lets every output through.
    outputWhen_ = std::move(outputWhen);
}

KeyResult TIPAInputPanel::IPAKeyPress(char16_t key) {
    const KeyResult r = logic_.IPAKeyPress(key);
    // Redrawn whatever the result, as the logic's state may have changed.
    DrawCandidate2();
    return r;
}

bool TIPAInputPanel::IPAKeyDown(bool right) {
    const bool used = logic_.IPAKeyDown(right);
    DrawCandidate2();
    return used;
}

void TIPAInputPanel::CloseTrigger() {
    logic_.CloseTrigger();
    DrawCandidate2();
}

void TIPAInputPanel::OutputString(std::u16string_view text) {
    // Also filters text the logic emits from key presses, not only from cell clicks.
    if (!outputAllowed()) return;
    InsertIntoField(target_, toQ(text));
}

void TIPAInputPanel::IPABtnClick(int i) {
    logic_.IPABtnClick(i);
    DrawCandidate2();
}

void TIPAInputPanel::CandImgBtnClick(int i) {
    // When output is not allowed, the logic never hears of the click.
    if (!outputAllowed()) return;
    logic_.CandImgBtnClick(i);
    DrawCandidate2();
}

void TIPAInputPanel::SendKey(int key, const QString& text) {
    if (!target_ || !outputAllowed()) return;
    // A deleted target reads as null through QPointer and stops this above; the focus is set first
    // so the target handles the key as if it were typed.
    target_->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target_, &release);
}

void TIPAInputPanel::IPASpaceBtnClick() {
    SendKey(Qt::Key_Space, QStringLiteral(" "));
}

void TIPAInputPanel::IPABsBtnClick() {
    SendKey(Qt::Key_Backspace, QStringLiteral("\b"));
}

QToolButton* TIPAInputPanel::keyButton(int i) const {
    // Out-of-range indices give nullptr.
    return i >= 0 && i < kIpaKeyCount ? IPABtn_[static_cast<std::size_t>(i)] : nullptr;
}

QWidget* TIPAInputPanel::cell(int i) const {
    return i >= 0 && i < kIpaSlots ? CandImgBtn_[static_cast<std::size_t>(i)] : nullptr;
}

QLabel* TIPAInputPanel::infoLabel(int line) const {
    // Lines are 1-based; any other value gives nullptr.
    return line == 1 || line == 2 ? IPAInfoLab_[static_cast<std::size_t>(line - 1)] : nullptr;
}

} // namespace kirogi
