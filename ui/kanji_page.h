// The "漢字ハングル変換" page: a Japanese kanji field, a Korean Hanja field
// and a Hangul field with their conversion, clear and copy buttons. The
// conversion tables fill it; until then its buttons hand their names on.
#pragma once

#include <QWidget>

class QLineEdit;

namespace kirogi {

class KanjiPage : public QWidget {
    Q_OBJECT
public:
    explicit KanjiPage(QWidget* parent = nullptr);

    // Empty fields in their fonts: kanji in the Japanese font, Hanja and
    // Hangul in the Korean one (so Hanja take their Korean forms).
    void DefineCompo();
    // The page was turned to: the kanji field takes the focus.
    void FocusKanji();

signals:
    void laterCommand(const QString& name);

private:
    QLineEdit* kanjiField_ = nullptr;  // Edit3
    QLineEdit* hanjaField_ = nullptr;  // Edit4
    QLineEdit* hangulField_ = nullptr; // Edit5
};

} // namespace kirogi
