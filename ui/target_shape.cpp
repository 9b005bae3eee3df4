#include "ui/target_shape.h"

#include <QPainter>

namespace kirogi {

TargetShape::TargetShape(QWidget* parent) : QWidget(parent) {
    setFixedSize(16, 16);
}

void TargetShape::setRecorded(bool on) {
    if (recorded_ == on) return;
    recorded_ = on;
    update();
}

void TargetShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(recorded_ ? QColor(Qt::red) : QColor(Qt::white));
    p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace kirogi
