// The input panels beside the Korean text area: the "韓国語" page with the
// Hangul panel, its full-syllable page and the keyboard picture of the
// system's input method, and the "発音記号" page of the IPA panel.
#pragma once

#include <QTabWidget>

namespace kirogi {

class THanInputPanel;
class TIPAInputPanel;

class PanelTabs : public QTabWidget {
    Q_OBJECT
public:
    // width: the designed width of the column the tabs stand in.
    explicit PanelTabs(int width, QWidget* parent = nullptr);

    THanInputPanel* hanPanel() const { return hanPanel_; }
    TIPAInputPanel* ipaPanel() const { return ipaPanel_; }
    // The panels take their compact layout: the "韓国語" page is at most 400
    // pixels wide.
    bool ScSmallFlg() const { return ScSmallFlg_; }
    // The built-in panels, or the keyboard picture of the system's input
    // method.
    void ApplyInputMethodTabs(bool system);
    // The panel page shown first.
    void ShowFirstPanel(bool system);
    // The "発音記号" page exists only while pronunciations are IPA.
    void ShowIpaTab(bool shown);
    // The page for the field entered: "韓国語" for the text area, "発音記号"
    // for the pronunciation line.
    void ShowKoreanPage() { setCurrentIndex(0); }
    void ShowIpaPage() { setCurrentIndex(1); }

private:
    QTabWidget* koreanTabs_ = nullptr; // PageControl5
    THanInputPanel* hanPanel_ = nullptr;
    TIPAInputPanel* ipaPanel_ = nullptr;
    bool ScSmallFlg_ = false;
};

} // namespace kirogi
