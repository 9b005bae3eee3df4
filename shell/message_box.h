// The message boxes the toolkit-free code shows: warnings with one button,
// Yes/No confirmations and information. Texts are Japanese.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    virtual void Warning(std::u16string_view text) = 0;
    // True when the user answers Yes.
    virtual bool Confirm(std::u16string_view text) = 0;
    virtual void Information(std::u16string_view text) = 0;
    // A result that may be long (code values of a whole text): shown in a
    // window of its own, scrollable, with every line wrapped and selectable.
    virtual void ShowText(std::u16string_view text) = 0;
};

// For tests: records every box and answers confirmations from a script
// (No once the script is used up).
class RecordingMessageBoxes : public MessageBoxes {
public:
    enum class Kind { Warning, Confirm, Information, Text };
    struct Shown {
        Kind kind;
        std::u16string text;
    };

    std::vector<Shown> shown;
    std::deque<bool> answers;

    void Warning(std::u16string_view text) override {
        shown.push_back({Kind::Warning, {text.begin(), text.end()}});
    }
    bool Confirm(std::u16string_view text) override {
        shown.push_back({Kind::Confirm, {text.begin(), text.end()}});
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void Information(std::u16string_view text) override {
        shown.push_back({Kind::Information, {text.begin(), text.end()}});
    }
    void ShowText(std::u16string_view text) override {
        shown.push_back({Kind::Text, {text.begin(), text.end()}});
    }
};

} // namespace kirogi
