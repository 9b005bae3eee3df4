// The font controls of the tool bar: the font list (narrowed to Hangul fonts
// or not), bold, and the font and size of the Korean text area.
#pragma once

#include "shell/settings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace kirogi {

class FontBar : public QWidget {
    Q_OBJECT
public:
    explicit FontBar(Settings& settings, QWidget* parent = nullptr);

    // The boxes' entries and texts for the options as they stand (the font
    // list is filled at the first show).
    void DefineCompo();
    // The stored flags into their check boxes, as clicks would.
    void SetValueToCompo();

signals:
    // A font name, size or bold became the option; chosen is true when an
    // entry was picked from a list or with Enter (the text area then takes
    // the focus), false while a name or number is being typed.
    void familyChanged(const QString& family, bool chosen);
    void sizeChanged(int size, bool chosen);
    void boldChanged(bool bold);

private:
    void NarrowFontBoxClick();
    void BoldBoxClick();
    void FontBoxChange(bool chosen);
    void SizeBoxChange(bool chosen);
    void FitPopupWidth();

    Settings& settings_;
    QCheckBox* narrowFontBox_ = nullptr; // CheckBox2
    QCheckBox* boldBox_ = nullptr;       // CheckBox3
    QComboBox* fontBox_ = nullptr;       // ComboBox1
    QComboBox* sizeBox_ = nullptr;       // ComboBox2
};

} // namespace kirogi
