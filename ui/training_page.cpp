#include "ui/training_page.h"

#include "ui/controls.h"

#include <QTimer>

namespace kirogi {

TrainingPage::TrainingPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrainingSheet"));
    OpenTimer = named(new QTimer(this), "OpenTimer");
    OpenTimer->setInterval(16);
    ResultTimer = named(new QTimer(this), "ResultTimer");
    ResultTimer->setInterval(500);
}

} // namespace kirogi
