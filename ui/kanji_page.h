// The "漢字ハングル変換" page: a Japanese kanji field, a Korean Hanja field
// and a Hangul field. "変換1" writes the kanji with their Korean Hanja forms,
// "変換2" writes those Hanja with their Hangul readings (tables/hanja.h);
// "クリア" empties the fields and the two "Copy" buttons copy a field.
#pragma once

#include <QWidget>

#include <functional>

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

    // What the kanji field asks of the input method each time it takes the
    // focus (the start-up input method in hiragana mode). The input-method
    // switcher supplies it; until then nothing is asked.
    void setKanjiImeRequest(std::function<void()> request) {
        kanjiImeRequest_ = std::move(request);
    }

    void Button1Click(); // 変換1: kanji field to the Hanja field
    void Button2Click(); // 変換2: Hanja field to the Hangul field
    void Button3Click(); // クリア: all three fields, focus to the kanji field
    void Button4Click(); // Copy the Hanja field
    void Button5Click(); // Copy the Hangul field

protected:
    // Enter in a field runs its button and goes no further; the kanji
    // field's focus passes the input-method request on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void CopyField(QLineEdit* field);

    QLineEdit* kanjiField_ = nullptr;  // Edit3
    QLineEdit* hanjaField_ = nullptr;  // Edit4
    QLineEdit* hangulField_ = nullptr; // Edit5
    std::function<void()> kanjiImeRequest_;
};

} // namespace kirogi
