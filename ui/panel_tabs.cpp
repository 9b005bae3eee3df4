#include "ui/panel_tabs.h"

#include "ui/controls.h"
#include "ui/han_input_panel.h"
#include "ui/ipa_input_panel.h"

#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

namespace kirogi {

PanelTabs::PanelTabs(int width, QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("PageControl3"));
    setTabPosition(QTabWidget::East);
    auto* korean = named(new QWidget, "KoreanSheet");
    auto* koreanLayout = new QVBoxLayout(korean);
    koreanLayout->setContentsMargins(0, 0, 0, 0);
    koreanTabs_ = named(new QTabWidget, "PageControl5");
    koreanTabs_->setTabPosition(QTabWidget::East);
    koreanTabs_->addTab(named(new QWidget, "MsImeSheet"), QStringLiteral("MS IME"));
    koreanLayout->addWidget(koreanTabs_);
    addTab(korean, QStringLiteral("韓国語"));
    auto* ipaSheet = named(new QWidget, "IpaSheet");
    addTab(ipaSheet, QStringLiteral("発音記号"));

    // The page is the column less the tab strip and the frame.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    ScSmallFlg_ = width - tabBar()->sizeHint().width() - 2 * frame <= 400;

    hanPanel_ = new THanInputPanel(ScSmallFlg_);
    hanPanel_->setObjectName(QStringLiteral("HanInputSheet"));
    hanPanel_->installInto(koreanTabs_, 0);
    ipaPanel_ = new TIPAInputPanel(IpaHost::Main, ScSmallFlg_);
    ipaPanel_->installInto(ipaSheet);
}

void PanelTabs::ApplyInputMethodTabs(bool system) {
    koreanTabs_->setTabVisible(0, !system);
    koreanTabs_->setTabVisible(1, !system);
    koreanTabs_->setTabVisible(2, system);
}

void PanelTabs::ShowFirstPanel(bool system) {
    koreanTabs_->setCurrentIndex(system ? 2 : 0);
}

void PanelTabs::ShowIpaTab(bool shown) {
    setTabVisible(1, shown);
}

} // namespace kirogi
