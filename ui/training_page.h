// The "入力練習" page: the quiz over a word book, with the timers of its
// curtain and its result display. The quiz fills it; until then it is empty.
#pragma once

#include <QWidget>

class QTimer;

namespace kirogi {

class TrainingPage : public QWidget {
    Q_OBJECT
public:
    explicit TrainingPage(QWidget* parent = nullptr);

private:
    QTimer* OpenTimer = nullptr;
    QTimer* ResultTimer = nullptr;
};

} // namespace kirogi
