/*
 * Builds the basic Hangul panel and routes every interaction to HanInputLogic. Jamo button clicks,
 * candidate cell clicks, keys caught from served fields and host tab changes each call a logic
 * method and then sync(), which turns the page tab to the logic's page and repaints the candidate
 * area from the logic's slots. Text the logic outputs reaches the field chosen by target() through
 * InsertIntoField, by way of the output callback set in the constructor. HanCandidateArea and
 * JamoPage place their cells on fractional pitches worked out from their current size, so the
 * layout follows resizing.
 */
#include "ui/han_input_panel.h"

#include "platform/qt_text.h"
#include "tables/han_candidates.h"
#include "ui/controls.h"
#include "ui/zen_hangul_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTabWidget>
#include <QTextEdit>

#include <cmath>

namespace kirogi {
namespace {

const QColor kFstColor(96, 144, 239);  // the "初声" page
const QColor kSndColor(219, 112, 147); // the "中声" page
const QColor kOffColor(0, 0, 255);     // candidate area while the keys are off
const QColor kBandColor(128, 128, 128);
const QColor kAqua(0, 255, 255);
const QColor kIdleCell(226, 226, 226); // candidates of the row the keys do not reach
const QColor kIdleLabel(150, 150, 150);

// The size is clamped to at least 4 points, so a 5-point panel font minus 2 for the labels gives 4
// rather than 3.
QFont pointFont(const QString& family, double points, bool bold = false) {
    QFont f(family);
    f.setPointSizeF(std::max(points, 4.0));
    f.setBold(bold);
    return f;
}

} // namespace

// The field takes the focus before the insertion, so typing goes on there after a click on the
// panel, whose own buttons never take the focus.
void InsertIntoField(QWidget* field, const QString& text) {
    if (!field) return;
    if (auto* e = qobject_cast<QLineEdit*>(field)) {
        if (e->isReadOnly()) return;
        e->setFocus(Qt::OtherFocusReason);
        e->insert(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(field)) {
        if (p->isReadOnly()) return;
        p->setFocus(Qt::OtherFocusReason);
        p->insertPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(field)) {
        if (t->isReadOnly()) return;
        t->setFocus(Qt::OtherFocusReason);
        t->insertPlainText(text);
    }
}

// A font set in pixels has no point size (pointSizeF is not positive), so pixels are converted at
// the widget's vertical dpi, or 96 if that is unknown: 16 px at 96 dpi gives 12 points.
double FontPoints(const QWidget& w) {
    const QFont f = w.font();
    if (f.pointSizeF() > 0) return f.pointSizeF();
    const int dpi = w.logicalDpiY() > 0 ? w.logicalDpiY() : 96;
    return f.pixelSize() * 72.0 / dpi;
}

// The upper part: the grey band that marks the active row, and 18 candidate
// cells drawn from the panel's slots.
class HanCandidateArea : public QWidget {
public:
    // The area is a child of the panel; paintEvent fills all of it, hence the opaque attribute,
    // and with no focus a click leaves the caret in the served field.
    explicit HanCandidateArea(THanInputPanel& panel) : QWidget(&panel), panel_(panel) {
        setObjectName(QStringLiteral("UpperPanel"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    // Set by the panel; called with a slot index only when the left button is pressed and released
    // over the same cell.
    std::function<void(int)> clicked;

    // Pitch W = width / 9.2, H = height / 2.2; cells 0.99 of the pitch,
    // the 9 x 2 grid centred.
    QRect cellRect(int slot) const {
        // Example: with width 920 and height 220, pw = 100, ph = 100, cw = ch = 99, left = top =
        // 10, and slot 10 (column 1, row 1) starts at x 110, y 110.
        const int pw = RoundPx(width() / 9.2), ph = RoundPx(height() / 2.2);
        const int cw = RoundPx(0.99 * pw), ch = RoundPx(0.99 * ph);
        const int left = RoundPx((width() - 9 * pw) / 2.0);
        const int top = RoundPx((height() - 2 * ph) / 2.0);
        const int col = slot % 9, row = slot / 9;
        return {left + col * pw + (pw - cw) / 2, top + row * ph + (ph - ch) / 2, cw, ch};
    }

    // The band (SlashShape) follows SlashFlg: UpSlash puts it at the top,
    // DownSlash behind the lower row.
    QRect slashRect() const {
        // The band is 1.05 of half the height, so it overlaps the middle: with height 200 it is
        // 105 high and starts at y 95 when SlashFlg is set, at y 0 otherwise.
        const int h = RoundPx(height() / 2.0 * 1.05);
        return {0, panel_.logic().SlashFlg() ? height() - h : 0, width(), h};
    }

    // Linear search over all slots; points in the gaps between cells or in the margins give -1.
    int slotAt(QPoint p) const {
        for (int i = 0; i < kCandidateSlots; ++i)
            if (cellRect(i).contains(p)) return i;
        return -1;
    }

protected:
    // Order matters: background, then band, then cells over both. Empty slots get the button face
    // colour and no label, text or frame.
    void paintEvent(QPaintEvent*) override {
        const HanInputLogic& logic = panel_.logic();
        QPainter p(this);
        const QColor face = palette().color(QPalette::Button);
        p.fillRect(rect(), logic.KirogiFlg() ? face : kOffColor);
        p.fillRect(slashRect(), logic.KirogiFlg() ? kBandColor : kOffColor);

        // Both fonts follow the panel's font size: labels 2 points smaller and bold, Hangul 7
        // points larger (5 when compact); a 9-point panel gives 7-point labels and 16-point
        // Hangul.
        const double points = FontPoints(panel_);
        const QFont label = pointFont(QStringLiteral("Yu Gothic UI"), points - 2, true);
        const QFont han = pointFont(panel_.hanFont(), points + (panel_.compact() ? 5 : 7));
        const QFontMetrics labelMetrics(label), hanMetrics(han);
        // The Hangul sits at 60 (55) percent of the free width and 75 (70) percent of the free
        // height, right of and below centre, clear of the key label: in a 99-wide cell, text 40
        // wide starts 35 pixels in.
        const int xPct = panel_.compact() ? 55 : 60, yPct = panel_.compact() ? 70 : 75;
        for (int i = 0; i < kCandidateSlots; ++i) {
            const QRect r = cellRect(i);
            const std::u16string& slot = logic.KrCandAr()[static_cast<std::size_t>(i)];
            if (slot.empty()) {
                p.fillRect(r, face);
                continue;
            }
            // The row the digit keys choose from stands out: white cells with
            // red key labels; the other row is greyed.
            const bool active = (i >= 9) == logic.SlashFlg();
            // The highlighted slot turns aqua whether or not its row is active.
            p.fillRect(r, i == logic.highlight() ? kAqua : active ? QColor(Qt::white) : kIdleCell);
            p.setFont(label);
            p.setPen(active ? QColor(Qt::red) : kIdleLabel);
            p.drawText(r.x() + 3, r.y() - 1 + labelMetrics.ascent(),
                       toQ(HanInputLogic::SlotLabel(i)));
            const QString text = toQ(slot);
            const int tw = hanMetrics.horizontalAdvance(text), th = hanMetrics.height();
            p.setFont(han);
            p.setPen(Qt::black);
            p.drawText(r.x() + (r.width() - tw) * xPct / 100,
                       r.y() + (r.height() - th) * yPct / 100 + hanMetrics.ascent(), text);
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }

    // Any other button clears the pressed slot, so only a left press can start a click.
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = e->button() == Qt::LeftButton ? slotAt(e->position().toPoint()) : -1;
    }

    // Releasing over a different cell or a gap does nothing; pressed_ is reset after every
    // release.
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int slot = e->button() == Qt::LeftButton ? slotAt(e->position().toPoint()) : -1;
        if (slot >= 0 && slot == pressed_ && clicked) clicked(slot);
        pressed_ = -1;
    }

private:
    THanInputPanel& panel_;
    int pressed_ = -1;
};

// A jamo button: a speed button whose image shows the key letter in red at
// the top left and the jamo in black below it. The image is 36 x 48 pixels
// (28 x 35 compact), shrunk to fit a smaller button.
class JamoButton : public QAbstractButton {
public:
    // Checkable so it can stay pressed; without focus a click leaves the caret in the served
    // field. The jamo is the accessible name, since the face is painted.
    JamoButton(char16_t jamo, char16_t key, const THanInputPanel& panel, QWidget* parent)
        : QAbstractButton(parent), jamo_(jamo), key_(key), panel_(panel) {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QString(QChar(jamo)));
    }

    // Two pixels of margin on each side of the image.
    QSize sizeHint() const override { return imageSize() + QSize(4, 4); }
    QSize imageSize() const { return panel_.compact() ? QSize(28, 35) : QSize(36, 48); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        opt.initFrom(this);
        opt.features = QStyleOptionToolButton::None;
        opt.state |= QStyle::State_AutoRaise;
        // A pressed or checked button draws sunken, and its image moves one pixel right and down.
        if (isDown() || isChecked())
            opt.state |= QStyle::State_Sunken | QStyle::State_On;
        else
            opt.state |= QStyle::State_Raised;
        p.drawPrimitive(QStyle::PE_PanelButtonBevel, opt);

        const QSize img = imageSize();
        // The image is never enlarged: in a 30 x 40 button a 36 x 48 image scales by min(1, 28/36,
        // 38/48) = 0.78 and is centred.
        const double scale = std::min(
            {1.0, (width() - 2) / double(img.width()), (height() - 2) / double(img.height())});
        const int shift = isDown() || isChecked() ? 1 : 0;
        p.translate((width() - img.width() * scale) / 2 + shift,
                    (height() - img.height() * scale) / 2 + shift);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::TextAntialiasing);

        QFont keyFont(QStringLiteral("DejaVu Sans"));
        keyFont.setPixelSize(panel_.compact() ? 10 : 13);
        keyFont.setBold(true);
        p.setFont(keyFont);
        p.setPen(Qt::red);
        const QFontMetrics km(keyFont);
        p.drawText(2, km.ascent(), QString(QChar(key_)));

        QFont jamoFont(panel_.hanFont());
        jamoFont.setPixelSize(panel_.compact() ? 20 : 27);
        p.setFont(jamoFont);
        p.setPen(Qt::black);
        // The jamo's box starts just below the key letter's line, overlapping it by 2 (3 compact)
        // pixels.
        const int top = km.height() - (panel_.compact() ? 3 : 2);
        p.drawText(QRect(0, top, img.width(), img.height() - top), Qt::AlignCenter,
                   QString(QChar(jamo_)));
    }

private:
    char16_t jamo_;
    char16_t key_;
    const THanInputPanel& panel_;
};

// One page of jamo buttons on its coloured panel: pitch W = width / 11,
// H = height / 2.1, buttons W x H, 11 per row, the block centred. Clicking a
// button leaves it pressed and releases the page's other button; clicking a
// pressed button releases it.
class JamoPage : public QWidget {
public:
    // The colour is set as the Window role and auto-filled, so the page's background shows round
    // its buttons.
    JamoPage(const QColor& colour, QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, colour);
        setPalette(pal);
    }

    // Buttons in tag order; a button's tag is its index here, and resizeEvent lays them out by
    // that index.
    std::vector<JamoButton*> buttons;
    // Placed by resizeEvent in the pitch box of row 1, column 8.
    QWidget* extra = nullptr; // the jamo check box, row 1 column 8
    // Called with the clicked button's tag after the other buttons are released, for presses and
    // releases alike.
    std::function<void(int)> chosen;

    // The one-pressed-button rule is kept by hand here: a click that leaves the button checked
    // clears all others, and a click that unchecks it clears nothing, so a page can have no
    // pressed button.
    void add(JamoButton* b) {
        const int tag = static_cast<int>(buttons.size());
        buttons.push_back(b);
        connect(b, &QAbstractButton::clicked, this, [this, tag](bool checked) {
            if (checked)
                for (JamoButton* other : buttons)
                    if (other != buttons[static_cast<std::size_t>(tag)]) other->setChecked(false);
            if (chosen) chosen(tag);
        });
    }

    // Example: with width 550 and height 210, pw = 50, ph = 100, left 0 and top 5, so row 1,
    // column 2 is the box at (100, 105, 50, 100).
    QRect pitchBox(int row, int col) const {
        const int pw = RoundPx(width() / 11.0), ph = RoundPx(height() / 2.1);
        const int left = RoundPx((width() - 11 * pw) / 2.0);
        const int top = RoundPx((height() - 2 * ph) / 2.0);
        return {left + col * pw, top + row * ph, pw, ph};
    }

protected:
    // Buttons 0 to 10 fill row 0 and the rest row 1: button 13 goes to row 1, column 2.
    void resizeEvent(QResizeEvent*) override {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const int n = static_cast<int>(i);
            buttons[i]->setGeometry(pitchBox(n < 11 ? 0 : 1, n < 11 ? n : n - 11));
        }
        if (extra) {
            // Centred in its pitch box, but never over the ㅎ button on its left.
            const QRect box = pitchBox(1, 8);
            const QSize s = extra->sizeHint();
            // Centring a check box wider than the box would start it left of the box; the max
            // keeps its left edge at the box's.
            const int x = std::max(box.left(), box.center().x() - s.width() / 2);
            extra->setGeometry(x, box.center().y() - s.height() / 2, s.width(), s.height());
        }
    }
};

// The widgets are built before the full page and before sync(), which uses the tab control and the
// candidate area.
THanInputPanel::THanInputPanel(bool compact, QWidget* parent) : QWidget(parent), compact_(compact) {
    setObjectName(QStringLiteral("HanInputPanel"));
    logic_.setOutput([this](std::u16string_view s) { OutputHanStr(s); });
    logic_.InitKrVars();
    MakeCompo2();
    zen_ = new ZenHangulPage(*this);
    sync();
}

// zen_ is a QPointer, so if the host has already destroyed the full page this deletes null, which
// does nothing.
THanInputPanel::~THanInputPanel() {
    // The full page lives in the host's tab control but draws from this
    // panel: it goes with the panel.
    delete zen_.data();
}

void THanInputPanel::MakeCompo2() {
    UpperPanel_ = new HanCandidateArea(*this);
    UpperPanel_->clicked = [this](int slot) { HanCandImgBtnClick(slot); };

    LowerPanel_ = new QWidget(this);
    LowerPanel_->setObjectName(QStringLiteral("LowerPanel"));
    HanPCon_ = new QTabWidget(LowerPanel_);
    HanPCon_->setObjectName(QStringLiteral("HanPCon"));
    HanPCon_->setTabPosition(QTabWidget::South);
    HanPCon_->setDocumentMode(true);
    HanPCon_->setFocusPolicy(Qt::NoFocus);
    HanPCon_->tabBar()->setFocusPolicy(Qt::NoFocus);

    // The pages start without a parent; addTab below reparents them into HanPCon_.
    FstPanel_ = new JamoPage(kFstColor, nullptr);
    FstPanel_->setObjectName(QStringLiteral("FstPanel"));
    SndPanel_ = new JamoPage(kSndColor, nullptr);
    SndPanel_->setObjectName(QStringLiteral("SndPanel"));
    for (int i = 0; i < kFstCount; ++i) {
        auto* b = new JamoButton(fstAr[static_cast<std::size_t>(i)],
                                 fstSubAr[static_cast<std::size_t>(i)], *this, FstPanel_);
        b->setObjectName(QStringLiteral("FstSpBtn%1").arg(i));
        FstPanel_->add(b);
    }
    for (int i = 0; i < kSndCount; ++i) {
        auto* b = new JamoButton(sndAr[static_cast<std::size_t>(i)],
                                 sndSubAr[static_cast<std::size_t>(i)], *this, SndPanel_);
        b->setObjectName(QStringLiteral("SndSpBtn%1").arg(i));
        SndPanel_->add(b);
    }
    FstPanel_->chosen = [this](int tag) { FstSpBtnClick(tag); };
    SndPanel_->chosen = [this](int tag) { SndSpBtnClick(tag); };

    // Connected on toggled rather than clicked, so SetJamoCheck's programmatic setChecked also
    // runs JamoCheckClick; setting the state it already has runs nothing.
    JamoCheck_ = new QCheckBox(QStringLiteral("字母(F11)"), FstPanel_);
    JamoCheck_->setObjectName(QStringLiteral("JamoCheck"));
    FstPanel_->extra = JamoCheck_;
    connect(JamoCheck_, &QCheckBox::toggled, this, &THanInputPanel::JamoCheckClick);

    HanPCon_->addTab(FstPanel_, QStringLiteral("初声"));
    HanPCon_->addTab(SndPanel_, QStringLiteral("中声"));
    // Tab 1 is the 中声 page; any other index means 初声.
    connect(HanPCon_, &QTabWidget::currentChanged, this,
            [this](int index) { logic_.setPage(index == 1 ? HanPage::Snd : HanPage::Fst); });
}

void THanInputPanel::resizeEvent(QResizeEvent*) {
    // The candidate area takes 45 percent of the height: a 200-high panel gives 90 above and 110
    // below.
    const int upper = RoundPx(height() * 0.45);
    UpperPanel_->setGeometry(0, 0, width(), upper);
    LowerPanel_->setGeometry(0, upper, width(), height() - upper);
    HanPCon_->setGeometry(LowerPanel_->rect());
}

void THanInputPanel::changeEvent(QEvent* event) {
    // Cells and buttons draw with sizes from the panel's font and the palette's face colour, so
    // either change needs a repaint.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

// Setting the tab index emits currentChanged, whose handler gives the logic the page it already
// has.
void THanInputPanel::sync() {
    const int page = logic_.page() == HanPage::Snd ? 1 : 0;
    if (HanPCon_->currentIndex() != page) HanPCon_->setCurrentIndex(page);
    UpperPanel_->update();
}

// A destroyed field reads as null and is skipped; the focused field wins whatever its order, else
// the first live one.
QWidget* THanInputPanel::target() const {
    QWidget* first = nullptr;
    for (const Served& s : fields_) {
        if (!s.field) continue;
        if (s.field->hasFocus()) return s.field;
        if (!first) first = s.field;
    }
    return first;
}

void THanInputPanel::OutputHanStr(std::u16string_view text) {
    InsertIntoField(target(), toQ(text));
}

// Connections from a previous host are dropped first, so only the latest host's page changes reach
// KoreanTabChange. The two pages go at index and index + 1.
void THanInputPanel::installInto(QTabWidget* tabs, int index) {
    if (!tabs) return;
    if (hostTabs_) disconnect(hostTabs_, nullptr, this, nullptr);
    hostTabs_ = tabs;
    const int at = index < 0 ? tabs->count() : index;
    tabs->insertTab(at, this, QStringLiteral("基本ハングル"));
    tabs->insertTab(at + 1, zen_, QStringLiteral("全ハングル"));
    connect(tabs, &QTabWidget::currentChanged, this, &THanInputPanel::KoreanTabChange);
}

// Page change of the host's panel tab control.
void THanInputPanel::KoreanTabChange(int index) {
    // Pages of the host other than these two change nothing. Showing the basic page restores the
    // caption that ShowHanjaPage replaces and hides the Hanja controls.
    if (!hostTabs_) return;
    QWidget* page = hostTabs_->widget(index);
    if (page == zen_) {
        logic_.ZenPageShown();
        zen_->update();
    } else if (page == this) {
        logic_.BasicPageShown();
        const int zenIndex = hostTabs_->indexOf(zen_);
        if (zenIndex >= 0) hostTabs_->setTabText(zenIndex, QStringLiteral("全ハングル"));
        zen_->setHanjaControlsVisible(false);
    }
}

// When the logic refuses the click nothing is redrawn and the page stays.
void THanInputPanel::ZenImgBtnClick(int i) {
    if (!logic_.ZenImgBtnClick(i)) return;
    zen_->update();
    ShowBasicPage();
    sync();
}

// With no host the basic page's change is run directly. When the basic page is already current,
// setCurrentWidget would emit no change, so the handler is called itself.
void THanInputPanel::ShowBasicPage() {
    if (!hostTabs_) {
        logic_.BasicPageShown();
        zen_->setHanjaControlsVisible(false);
        return;
    }
    if (hostTabs_->currentWidget() == this)
        KoreanTabChange(hostTabs_->currentIndex());
    else
        hostTabs_->setCurrentWidget(this);
}

// Blocking the host's signals keeps KoreanTabChange, and so ZenPageShown, from running on this
// switch; the block ends before the caption changes. With 2 Hanja pages, switches 0 and 1 are
// enabled and 2 is disabled; switch 0 is always checked.
void THanInputPanel::ShowHanjaPage() {
    if (hostTabs_) {
        {
            const QSignalBlocker quiet(hostTabs_);
            hostTabs_->setCurrentWidget(zen_);
        }
        hostTabs_->setTabText(hostTabs_->indexOf(zen_), QStringLiteral("韓漢字"));
    }
    zen_->setHanjaControlsVisible(true);
    const int pages = logic_.HanjaPageCount();
    for (int i = 0; i < 3; ++i)
        zen_->switchButton(i)->setEnabled(i < pages);
    zen_->switchButton(0)->setChecked(true);
    zen_->update();
}

// Page switches do nothing outside Hanja mode.
void THanInputPanel::SWRadioClick(int i) {
    if (!logic_.KanjiFlg()) return;
    logic_.SWRadioClick(i);
    zen_->update();
}

void THanInputPanel::FstSpBtnClick(int tag) {
    logic_.FstSpProc(tag);
    sync();
}

void THanInputPanel::SndSpBtnClick(int tag) {
    logic_.SndSpProc(tag);
    sync();
}

void THanInputPanel::HanCandImgBtnClick(int slot) {
    logic_.HanCandImgBtnClick(slot);
    sync();
}

// The check box click moves the focus to the target, and only when jamoCaretToEnd_ is set is the
// caret also moved to the end.
void THanInputPanel::JamoCheckClick(bool on) {
    logic_.JamoCheckClick(on);
    sync();
    QWidget* field = target();
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (!jamoCaretToEnd_) return;
    if (auto* e = qobject_cast<QLineEdit*>(field)) {
        e->end(false);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(field)) {
        p->moveCursor(QTextCursor::End);
    } else if (auto* t = qobject_cast<QTextEdit*>(field)) {
        t->moveCursor(QTextCursor::End);
    }
}

// A field attached twice keeps one event filter and one entry; only its condition is replaced.
void THanInputPanel::attachField(QWidget* field, std::function<bool()> keysWhen) {
    if (!field) return;
    for (Served& s : fields_) {
        if (s.field == field) {
            s.keysWhen = std::move(keysWhen);
            return;
        }
    }
    field->installEventFilter(this);
    fields_.push_back({field, std::move(keysWhen)});
}

void THanInputPanel::detachField(QWidget* field) {
    // Entries whose fields were destroyed are dropped too; removing a filter that was never
    // installed does nothing.
    std::erase_if(fields_, [field](const Served& s) { return s.field == field || !s.field; });
    if (field) field->removeEventFilter(this);
}

const THanInputPanel::Served* THanInputPanel::served(const QObject* field) const {
    for (const Served& s : fields_)
        if (s.field == field) return &s;
    return nullptr;
}

// Only key presses of served fields are taken, and only while their condition, if any, holds; all
// else goes to the base filter.
bool THanInputPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const Served* s = served(watched);
        if (s && (!s->keysWhen || s->keysWhen()))
            return ServeKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// Only Ctrl, Alt and Meta are excluded, so shifted letters still reach the logic.
bool THanInputPanel::ServeKey(QWidget* field, QKeyEvent* event) {
    // Shortcuts (Ctrl, Alt, Meta) are never panel keys.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    // Keys with no text or more than one character, such as arrows or function keys, go to the
    // field unchanged.
    if (text.size() != 1) return false;
    const KeyResult r = HanOpe(text.at(0).unicode());
    // A committed text goes into the field the key came from, not to target(); every result other
    // than Pass keeps the key from the field.
    if (r.kind == KeyResult::Kind::Commit) InsertIntoField(field, toQ(r.text));
    return r.kind != KeyResult::Kind::Pass;
}

KeyResult THanInputPanel::HanOpe(char16_t k) {
    // The display is resynced after every key, whatever the result.
    const KeyResult r = logic_.HanOpe(k);
    sync();
    return r;
}

// Returns the state after the toggle.
bool THanInputPanel::ToggleKirogi() {
    SetKirogiFlg(!logic_.KirogiFlg());
    return logic_.KirogiFlg();
}

// Setting the current state again emits no signal.
void THanInputPanel::SetKirogiFlg(bool on) {
    if (on == logic_.KirogiFlg()) return;
    logic_.SetKirogiFlg(on);
    sync();
    emit kirogiChanged(on);
}

void THanInputPanel::SetJamoCheck(bool ticked) {
    JamoCheck_->setChecked(ticked);
}

// The page's size is unchanged, so no real resize would come; a resize event of the same size is
// sent to place the check box again at its new width.
void THanInputPanel::setJamoCaption(const QString& caption) {
    JamoCheck_->setText(caption);
    JamoCheck_->adjustSize();
    QResizeEvent relayout(FstPanel_->size(), FstPanel_->size());
    QCoreApplication::sendEvent(FstPanel_, &relayout);
}

// Every surface drawing Hangul with this font is repainted: the panel, the candidate area, both
// jamo pages and the full page.
void THanInputPanel::setHanFont(const QString& family) {
    hanFont_ = family;
    update();
    UpperPanel_->update();
    FstPanel_->update();
    SndPanel_->update();
    zen_->update();
}

QWidget* THanInputPanel::candidateArea() const {
    return UpperPanel_;
}

QRect THanInputPanel::candidateCellRect(int slot) const {
    return UpperPanel_->cellRect(slot);
}

QRect THanInputPanel::slashRect() const {
    return UpperPanel_->slashRect();
}

// Indices outside the page give null.
QAbstractButton* THanInputPanel::fstButton(int i) const {
    return i >= 0 && i < kFstCount ? FstPanel_->buttons[static_cast<std::size_t>(i)] : nullptr;
}

QAbstractButton* THanInputPanel::sndButton(int i) const {
    return i >= 0 && i < kSndCount ? SndPanel_->buttons[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace kirogi
