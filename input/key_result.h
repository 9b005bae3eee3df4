// What an input panel makes of a character typed into the field it serves:
// the field types the key itself, the key goes nowhere, or the field takes a
// text in its place.
#pragma once

#include <string>
#include <string_view>

namespace kirogi {

struct KeyResult {
    enum class Kind {
        Pass,    // the field types the key as it came
        Swallow, // the key did its work in the panel; nothing is typed
        Commit,  // the field takes text instead of the key
    };
    Kind kind = Kind::Pass;
    std::u16string text;

    static KeyResult Pass() { return {}; }
    static KeyResult Swallow() { return {Kind::Swallow, {}}; }
    static KeyResult Commit(std::u16string_view text) {
        return {Kind::Commit, std::u16string(text)};
    }

    bool passed() const { return kind == Kind::Pass; }
    bool operator==(const KeyResult&) const = default;
};

} // namespace kirogi
