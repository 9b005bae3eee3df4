/*
 * Draws the full-syllable grid by hand and turns left-button clicks on its cells into calls on the
 * input panel. Painting, hit testing and the placing of the three switches all take positions from
 * cellRect, so a change there moves all three together. Cell texts and the highlighted cell are
 * read from the panel's logic at each paint. The page itself keeps only whether the Hanja switches
 * show and which cell a press began on.
 */
#include "ui/zen_hangul_page.h"

#include "platform/qt_text.h"
#include "ui/controls.h"
#include "ui/han_input_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>


namespace kirogi {

ZenHangulPage::ZenHangulPage(THanInputPanel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel) {
    setObjectName(QStringLiteral("ZenPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const char16_t* captions[] = {u"１", u"２", u"３"};
    for (std::size_t i = 0; i < SWRadio_.size(); ++i) {
        SWRadio_[i] = new QRadioButton(QString::fromUtf16(captions[i]), this);
        SWRadio_[i]->setObjectName(QStringLiteral("SWRadio%1").arg(i + 1));
        SWRadio_[i]->hide();
        // The switches leave the focus (and the selected syllable) where it is.
        SWRadio_[i]->setFocusPolicy(Qt::NoFocus);
        connect(SWRadio_[i], &QRadioButton::clicked, this, [this, i] {
            // The switch's index, 0 to 2, goes to the panel only when the click leaves it checked.
            if (SWRadio_[i]->isChecked()) panel_.SWRadioClick(static_cast<int>(i));
        });
    }
}

// Column pitch A = width / 9.4, row pitch B = height / 4.4; cells 0.98 A by
// 0.96 B, centred across their box; row 0 hangs from the top margin, rows 1
// to 3 are centred in their boxes.
QRect ZenHangulPage::cellRect(int i) const {
    // On a 940 by 440 page, A = B = 100, cells are 98 by 96, and left = top = 20. Cell 10 (row 1,
    // column 1) starts at x = 20 + 100 + 1 = 121, y = 20 + 100 + 2 = 122, and cell 0 starts at 21,
    // 20.
    const double a = width() / 9.4, b = height() / 4.4;
    const int cw = RoundPx(0.98 * a), ch = RoundPx(0.96 * b);
    const double left = (width() - 9 * a) / 2, top = (height() - 4 * b) / 2;
    const int row = i / 9, col = i % 9;
    const int x = RoundPx(left + col * a + (a - cw) / 2);
    const int y = row == 0 ? RoundPx(top) : RoundPx(top + row * b + (b - ch) / 2);
    return {x, y, cw, ch};
}

void ZenHangulPage::setHanjaControlsVisible(bool on) {
    hanjaControls_ = on;
    for (QRadioButton* r : SWRadio_)
        r->setVisible(on);
    update();
}

void ZenHangulPage::resizeEvent(QResizeEvent*) {
    // The switches: 17 pixels high at the left edge of columns 5 to 7 of
    // row 0, centred on that row.
    for (std::size_t i = 0; i < SWRadio_.size(); ++i) {
        const QRect cell = cellRect(5 + static_cast<int>(i));
        SWRadio_[i]->setGeometry(cell.x(), cell.center().y() - 8, cell.width(), 17);
    }
}

void ZenHangulPage::paintEvent(QPaintEvent*) {
    const HanInputLogic& logic = panel_.logic();
    QPainter p(this);
    const QColor face = palette().color(QPalette::Button);
    p.fillRect(rect(), face);
    QFont han(panel_.hanFont());
    han.setPointSizeF(FontPoints(panel_) + 7);
    p.setFont(han);
    const QFontMetrics m(han);
    for (int i = 0; i < kZenCells; ++i) {
        if (!cellVisible(i)) continue;
        const QRect r = cellRect(i);
        const std::u16string& text = logic.zenCells()[static_cast<std::size_t>(i)];
        // An empty cell takes the face colour and blends into the page. Of the rest, only the
        // logic's highlighted cell is cyan.
        if (text.empty()) {
            p.fillRect(r, face);
            continue;
        }
        p.fillRect(r, i == logic.zenHighlight() ? QColor(0, 255, 255) : QColor(Qt::white));
        const QString s = toQ(text);
        const int tw = m.horizontalAdvance(s), th = m.height();
        p.setPen(Qt::black);
        // Text is centred by halving the spare width and height in integers, with the baseline one
        // ascent below the top of the text box.
        p.drawText(r.x() + (r.width() - tw) * 50 / 100,
                   r.y() + (r.height() - th) * 50 / 100 + m.ascent(), s);
    }
}

int ZenHangulPage::cellAt(QPoint pt) const {
    for (int i = 0; i < kZenCells; ++i)
        if (cellVisible(i) && cellRect(i).contains(pt)) return i;
    return -1;
}

void ZenHangulPage::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton ? cellAt(e->position().toPoint()) : -1;
}

void ZenHangulPage::mouseReleaseEvent(QMouseEvent* e) {
    const int cell = e->button() == Qt::LeftButton ? cellAt(e->position().toPoint()) : -1;
    // A click needs a left-button press and release in the same visible cell; releasing elsewhere
    // does nothing, and pressed_ resets either way.
    const bool click = cell >= 0 && cell == pressed_;
    pressed_ = -1;
    if (click) panel_.ZenImgBtnClick(cell);
}

} // namespace kirogi
