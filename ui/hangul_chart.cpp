/*
 * Builds the letter chart and the symbol chart as two grids on one scrolled box. Each grid asks
 * the HangulChartLogic, through callbacks, for its cell rectangles, texts and background colours.
 * A press goes to the logic, the text it returns is inserted into the target field, and the grid
 * is repainted. The two radio buttons switch the logic's symbol set and repaint the symbol grid.
 * Cell rectangles are in the box's coordinates, so each grid is placed over the union of its cells
 * and shifts them back by its own position.
 */
#include "ui/hangul_chart.h"
#include "platform/qt_text.h"

#include "ui/han_input_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include <functional>

namespace kirogi {

// One chart: cells at the logic's positions, drawn with a black border, their
// background and the character centred. A pressed non-empty cell is drawn one
// pixel right and down until the button is released.
class ChartGrid : public QWidget {
public:
    ChartGrid(int count, QWidget* parent) : QWidget(parent), count_(count) {
        setFocusPolicy(Qt::NoFocus);
    }

    // All four callbacks must be set before fit(), painting or a press, since each of these calls
    // them and an empty std::function throws when called.
    std::function<QRect(int)> cell; // in the chart area's coordinates
    std::function<QString(int)> text;
    std::function<std::uint32_t(int)> background;
    std::function<void(int)> pressed;

    // fit() put the grid at the top-left of its cells' union, so for example a cell at x 10 in a
    // union starting at x 10 maps to local x 0.
    QRect localRect(int i) const { return cell(i).translated(-pos()); }
    int down() const { return down_; }

    // Covers every cell, with room for the one-pixel shift.
    void fit() {
        QRect all;
        for (int i = 0; i < count_; ++i)
            all |= cell(i);
        setGeometry(all.adjusted(0, 0, 1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f(QStringLiteral("Malgun Gothic"));
        // Four points larger than the window's font.
        f.setPointSizeF(FontPoints(*window()) + 4);
        p.setFont(f);
        const QFontMetrics m(f);
        for (int i = 0; i < count_; ++i) {
            QRect r = localRect(i);
            if (i == down_) r.translate(1, 1);
            p.fillRect(r, QColor::fromRgb(background(i)));
            p.setPen(Qt::black);
            // Shrunk by one because a one-pixel outline of a QRect covers one pixel past its right
            // and bottom edges; this keeps the border inside r.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            const QString s = text(i);
            if (s.isEmpty()) continue;
            const int tw = m.horizontalAdvance(s), th = m.height();
            // Centred by advance and line height, with the baseline at ascent below the centred
            // top: a cell 40 wide with text advance 20 starts the text 10 in.
            p.drawText(r.x() + (r.width() - tw) / 2, r.y() + (r.height() - th) / 2 + m.ascent(), s);
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        const int i = at(e->position().toPoint());
        if (i < 0) return;
        // An empty cell is not drawn pressed but is still passed to pressed(), so the logic
        // decides what an empty press does.
        down_ = text(i).isEmpty() ? -1 : i;
        update();
        pressed(i);
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        // Any release clears the pressed look, wherever the pointer is.
        if (down_ < 0) return;
        down_ = -1;
        update();
    }

private:
    // Returns the first cell containing the point, or -1 on the borders' outside.
    int at(QPoint pt) const {
        for (int i = 0; i < count_; ++i)
            if (localRect(i).contains(pt)) return i;
        return -1;
    }

    int count_;
    int down_ = -1;
};

namespace {} // namespace

HangulChart::HangulChart(int toolButtonHeight, QWidget* parent)
    : QScrollArea(parent), logic_(toolButtonHeight) {
    setObjectName(QStringLiteral("ScrollBox1"));
    setFrameShape(QFrame::NoFrame);
    MakeCompo5();
}

void HangulChart::MakeCompo5() {
    auto* box = new QWidget;
    box->setFocusPolicy(Qt::NoFocus);

    aaImg_ = new ChartGrid(kAACells, box);
    aaImg_->setObjectName(QStringLiteral("aaImg"));
    aaImg_->cell = [this](int i) {
        const ChartRect r = logic_.AACell(i);
        return QRect(r.x, r.y, r.w, r.h);
    };
    // The index goes straight into the logic's cell array, so kAACells must not exceed that
    // array's size; the same holds for kBBCells below.
    aaImg_->text = [this](int i) { return toQ(logic_.aaCells()[static_cast<std::size_t>(i)]); };
    aaImg_->background = [this](int i) { return logic_.AABackground(i); };
    aaImg_->pressed = [this](int i) {
        insert(logic_.PressAA(i));
        // Repainted so that backgrounds or texts the press changed in the logic show at once.
        aaImg_->update();
    };

    bbImg_ = new ChartGrid(kBBCells, box);
    bbImg_->setObjectName(QStringLiteral("bbImg"));
    bbImg_->cell = [this](int i) {
        const ChartRect r = logic_.BBCell(i);
        return QRect(r.x, r.y, r.w, r.h);
    };
    bbImg_->text = [this](int i) { return toQ(logic_.bbCells()[static_cast<std::size_t>(i)]); };
    bbImg_->background = [this](int i) { return logic_.BBBackground(i); };
    bbImg_->pressed = [this](int i) {
        insert(logic_.PressBB(i));
        bbImg_->update();
    };
    // Only after the cell callbacks are set, since fit() calls them.
    aaImg_->fit();
    bbImg_->fit();

    NumRad_ = new QRadioButton(QStringLiteral("記号"), box);
    NumRad_->setObjectName(QStringLiteral("NumRad"));
    SymRad_ = new QRadioButton(QStringLiteral("図形"), box);
    SymRad_->setObjectName(QStringLiteral("SymRad"));
    for (QRadioButton* r : {NumRad_, SymRad_}) {
        QFont f = r->font();
        // One point below the panel's font, never under 4 points.
        f.setPointSizeF(std::max(4.0, FontPoints(*this) - 1));
        r->setFont(f);
        r->setFocusPolicy(Qt::NoFocus);
    }
    // Checked before the toggled connection, so this does not call DrawChartBB.
    NumRad_->setChecked(true);
    const int h = NumRad_->sizeHint().height();
    NumRad_->setGeometry(logic_.SwitchLeft(), logic_.RowCentre(3) - h / 2, 55, h);
    SymRad_->setGeometry(logic_.SwitchLeft(), logic_.RowCentre(4) - h / 2, 55, h);
    // Only NumRad is connected; as the two auto-exclusive buttons share a parent, each switch
    // toggles NumRad and DrawChartBB reads its new state.
    connect(NumRad_, &QRadioButton::toggled, this, [this](bool) { DrawChartBB(); });

    // The box keeps the charts' full size, so the scroll area scrolls rather than squeezing them.
    box->setMinimumSize(logic_.totalWidth(), logic_.totalHeight());
    box->resize(box->minimumSize());
    setWidget(box);
}

void HangulChart::DrawChartBB() {
    logic_.SetNumSet(NumRad_->isChecked());
    bbImg_->update();
}

void HangulChart::insert(const std::u16string& text) {
    // Presses that yield no text insert nothing.
    if (text.empty()) return;
    InsertIntoField(target_, toQ(text));
}

QWidget* HangulChart::letterChart() const {
    return aaImg_;
}

QWidget* HangulChart::symbolChart() const {
    return bbImg_;
}

QRect HangulChart::letterCellRect(int i) const {
    return aaImg_->localRect(i);
}

QRect HangulChart::symbolCellRect(int i) const {
    return bbImg_->localRect(i);
}

int HangulChart::pressedLetter() const {
    return aaImg_->down();
}

int HangulChart::pressedSymbol() const {
    return bbImg_->down();
}

} // namespace kirogi
