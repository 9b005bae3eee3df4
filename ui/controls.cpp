/*
 * Factories for small widgets that windows put together: raised group frames, the smaller band
 * font, two-line caption buttons and read-only report tables. Each factory sets the object name
 * through named(), and EnteredByUser sorts focus changes by their reason.
 */
#include "ui/controls.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace kirogi {
namespace {

class TwoLineButton : public QToolButton {
public:
    // Width is the widest caption line plus 6, but at least twice the line height; height fits two
    // lines plus 4. With a line height of 15 and lines of 40 and 20 pixels, this gives 46 by 34.
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        int width = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line));
        return {std::max(fm.height() * 2, width + 6), 2 * fm.height() + 4};
    }
    // A minimum equal to the hint keeps layouts from squeezing the caption.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QFrame* GroupFrame(const char* name, QWidget* parent) {
    auto* f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

void SetBandFont(QWidget* band) {
    QFont f = band->font();
    // Set in pixels rather than points.
    f.setPixelSize(13);
    band->setFont(f);
}

QToolButton* CaptionButton(const char* name) {
    auto* b = named(new TwoLineButton, name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

bool EnteredByUser(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

QTableWidget* ReportView(const char* name, const QStringList& captions) {
    // Created without a parent and with no rows, one column per caption.
    auto* v = named(new QTableWidget(0, static_cast<int>(captions.size())), name);
    v->setHorizontalHeaderLabels(captions);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setHighlightSections(false);
    v->horizontalHeader()->setStretchLastSection(false);
    return v;
}

} // namespace kirogi
