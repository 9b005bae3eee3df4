// The pronunciation pipeline: 43 numbered steps from the Korean text to its
// reading Hangul, katakana and IPA, with a trace of what every step did.
#pragma once

#include "engine/render.h"
#include "engine/rules.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

constexpr int kStepCount = 43;

struct StepInfo {
    std::u16string_view name; // shown in the step report
    const char* procedure;    // the rule procedure's name, empty for steps 0, 41, 42
    RuleProc run;             // the rule procedure, null for steps 0, 41, 42
    const char* page;         // rule explanation page the report links to, or empty
};

// Names, procedures and explanation pages of steps 0 to 42.
const std::array<StepInfo, kStepCount>& Steps();

// The text after each step of a conversion, as the step report shows it.
// Only the steps that changed the text keep a copy, in the working form of
// their step; a step that changed nothing shows what the step before it
// showed. The shown form is made when a text is asked for.
class StepTexts {
public:
    StepTexts() { source_.fill(-1); }

    // const, so that an assignment to it does not compile.
    const std::u16string operator[](int step) const;

    // The text after `step`, in the working form of its step.
    void keep(int step, std::u16string_view text);
    // The step changed nothing: it shows what the step before it showed.
    void same(int step) { source_[step] = source_[step - 1]; }
    // The text after `step`, already in its shown form.
    void set(int step, std::u16string_view shown);
    void clear();

private:
    // The kept texts one after another in one buffer.
    std::u16string texts_;
    std::array<std::size_t, kStepCount> begin_{};
    std::array<std::size_t, kStepCount> length_{};
    std::array<bool, kStepCount> working_{};     // kept in the working form
    std::array<std::int8_t, kStepCount> source_; // step whose text is shown, -1 none
};

// What every step of one conversion did.
struct StepTrace {
    std::array<std::u16string_view, kStepCount> StepName; // from Steps()
    std::array<bool, kStepCount> StepFlg{};
    StepTexts StepStr;
    // The voiced syllables of step 41: ranges of StepStr[41], in UTF-16 code
    // units of that text.
    std::vector<TextRange> VoicedMarks;

    void clear();
};

// A conversion: its three results, with the step trace that the step
// report shows. The last conversion of any window is kept as one of these.
struct PronunResult {
    std::u16string GloYomih; // reading Hangul
    std::u16string GloIpa;
    std::u16string GloKana;
    StepTrace trace;
    std::u16string mid;  // text after steps 1 to 3 (VsFilter form, μ and ^ removed)
    std::u16string usei; // voicing digits of the reading Hangul
};

// Runs the whole pipeline on s1. With GenBunFlg false the preparation steps
// are recorded but the filtered input goes on to step 4.
PronunResult GetPronun(const RuleContext& cx, bool GenBunFlg, std::u16string_view s1);

// Steps 4 to 14 on a text in syllables.
void MainConvA(const RuleContext& cx, std::u16string_view text, std::u16string& result,
               StepTrace& trace);
// Steps 15 to 40 on a text in the working notation.
void MainConvB(const RuleContext& cx, std::u16string_view text, std::u16string& result,
               StepTrace& trace);

// Options and the word lists of one table folder, ready to convert. The lists
// are brought up to date at the start of every conversion, so an edited list
// takes effect at the next one.
class Engine {
public:
    Engine() = default;
    explicit Engine(std::filesystem::path tableFolder) : lists_(std::move(tableFolder)) {}

    EngineOptions options;

    PronunResult GetPronun(bool GenBunFlg, std::u16string_view s1);
    const WordLists& lists() const { return lists_; }

private:
    WordLists lists_;
};

} // namespace kirogi
