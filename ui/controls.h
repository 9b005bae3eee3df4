// Small pieces the windows build their controls from.
#pragma once

#include <QString>

#include <cmath>

class QFocusEvent;
class QFrame;
class QTableWidget;
class QToolButton;
class QWidget;

namespace kirogi {

// Largest point size the windows apply from stored options.
inline constexpr int kMaxFontSize = 200;

// A layout figure in whole pixels: the nearest integer, ties to even.
inline int RoundPx(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Gives w its object name (the name tests and scripts find it by).
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A raised group frame of the tool bar.
QFrame* GroupFrame(const char* name, QWidget* parent = nullptr);

// The font of the tool bar and other bands of small controls: a little
// smaller than the rest, so that they fit the window's smallest size.
void SetBandFont(QWidget* band);

// A tool bar button with a two-line caption (command over its key) whose
// width follows the caption; it never takes the focus.
QToolButton* CaptionButton(const char* name);

// A read-only list with whole-row selection and the given column captions.
QTableWidget* ReportView(const char* name, const QStringList& captions);

// A field gained the focus by the keyboard or the mouse, not by its window's
// return to the front or a closed menu.
bool EnteredByUser(const QFocusEvent& event);

} // namespace kirogi
