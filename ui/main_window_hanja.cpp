// The 漢字 command (button "漢字", F1): the Hanja read with the syllable
// before the caret of the Korean text area appear on the panel's full page;
// a click on one replaces the syllable. The command again goes back.
#include "ui/main_window.h"

#include "ui/han_input_panel.h"
#include "ui/korean_text_area.h"
#include "ui/panel_tabs.h"

#include <QTextCursor>

namespace kirogi {

void TMainFrm::SpeedButton12Click() {
    THanInputPanel* han = panelTabs_->hanPanel();
    QTextCursor cursor = textArea_->textCursor();
    if (han->logic().KanjiFlg()) {
        han->ShowBasicPage();
        textArea_->setFocus();
        cursor.movePosition(QTextCursor::End);
        textArea_->setTextCursor(cursor);
        return;
    }
    // With a selection the caret counts as standing at its start.
    const int caret = cursor.selectionStart();
    const QChar before = caret > 0 ? textArea_->document()->characterAt(caret - 1) : QChar();
    const std::u16string c = caret > 0 ? std::u16string(1, before.unicode()) : std::u16string();
    switch (han->logic().StartHanja(c)) {
    case HanInputLogic::HanjaStart::Nothing:
        return;
    case HanInputLogic::HanjaStart::BasicPage:
        han->ShowBasicPage();
        return;
    case HanInputLogic::HanjaStart::Started:
        break;
    }
    // The chosen Hanja replaces the syllable.
    cursor.setPosition(caret - 1);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    textArea_->setTextCursor(cursor);
    panelTabs_->ShowKoreanPage();
    han->ShowHanjaPage();
}

} // namespace kirogi
