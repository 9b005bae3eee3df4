// The transfer target indicator of the tool bar: a small circle, white while
// no target is recorded, red while one is.
#pragma once

#include <QWidget>

namespace kirogi {

class TargetShape : public QWidget {
public:
    explicit TargetShape(QWidget* parent = nullptr);

    bool recorded() const { return recorded_; }
    void setRecorded(bool on);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool recorded_ = false;
};

} // namespace kirogi
