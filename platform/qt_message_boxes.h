// Message boxes shown with QMessageBox, with Japanese button texts.
#pragma once

#include "shell/message_box.h"

class QWidget;

namespace kirogi {

class QtMessageBoxes : public MessageBoxes {
public:
    // Boxes are centred on parent, or on the active window when parent is null.
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    void Warning(std::u16string_view text) override;
    bool Confirm(std::u16string_view text) override;
    void Information(std::u16string_view text) override;
    void ShowText(std::u16string_view text) override;

private:
    QWidget* parent_;
};

} // namespace kirogi
