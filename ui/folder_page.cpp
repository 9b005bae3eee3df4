#include "ui/folder_page.h"

#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace kirogi {
namespace {

// A product in pixels: the nearest integer, ties to even.
int px(double v) {
    return static_cast<int>(std::lrint(v));
}

} // namespace

QString FolRadCaption(int i) {
    if (i < 0 || i > 17) return {};
    return QString(QChar(u'A' + i / 3)) + QString::number(i % 3 + 1);
}

// The buttons in two rows, the second shifted by two fifths of a button.
FolderPage::FolderPage(int width, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel7"));
    const int w = width / 10;
    int firstHeight = 0;
    for (int i = 0; i < 18; ++i) {
        auto* b = new QRadioButton(FolRadCaption(i), this);
        b->setObjectName(QStringLiteral("FolRad%1").arg(i));
        b->setProperty("tag", i);
        const int h = b->sizeHint().height();
        if (i == 0) firstHeight = h;
        const int top = i < 9 ? px(h * 0.3) : px(h * 1.6);
        const int left = i < 9 ? i * (w + 2) + 8 : (2 * w / 5) + (i - 9) * (w + 2) + 8;
        b->setGeometry(left, top, w, h);
        connect(b, &QRadioButton::clicked, this, [this, i] { emit folderChosen(i); });
        FolRad[static_cast<std::size_t>(i)] = b;
    }
    FMLab = new QLabel(QStringLiteral("・お好きなフォルダを選んでください。"
                                      "単語帳はA1,A3内のサンプルをご参考に。"),
                       this);
    FMLab->setObjectName(QStringLiteral("FMLab"));
    QFont small = font();
    small.setPointSizeF(QFontInfo(font()).pointSizeF() - 2);
    FMLab->setFont(small);
    // The hint wraps rather than being cut where the page is narrower than
    // the sentence.
    FMLab->setWordWrap(true);
    FMLab->setGeometry(8, px(firstHeight * 2.9), width - 16, FMLab->heightForWidth(width - 16));
    // The buttons must show; the hint only where the page has room for it
    // (and as the page's tool tip).
    setToolTip(FMLab->text());
    setMinimumHeight(FolRad[17]->geometry().bottom() + 4);
}

void FolderPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FMLab->setVisible(FMLab->geometry().bottom() < height());
}

void FolderPage::Choose(int index) {
    if (index < 0 || index > 17) return;
    FolRad[static_cast<std::size_t>(index)]->setChecked(true);
    emit folderChosen(index);
}

} // namespace kirogi
