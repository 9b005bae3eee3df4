// Keyboard and mouse operation of the Hangul input panel, without a window.
// A session stands for a host with one text field: a key either reaches the
// field (possibly replaced by a candidate) or is swallowed, and the panel's
// own insertions (mouse choices, jamo mode) go to the same field.
#include "engine/text_codec.h"
#include "input/han_input_logic.h"
#include "tables/han_candidates.h"

#include <gtest/gtest.h>

#include <string>

using namespace kirogi;

namespace {

struct Session {
    std::u16string field;
    HanInputLogic panel{[this](std::u16string_view s) { field += s; }};

    Session& keys(std::u16string_view ks) {
        for (char16_t k : ks) {
            const KeyResult r = panel.HanOpe(k);
            if (r.kind == KeyResult::Kind::Pass) field += k;
            if (r.kind == KeyResult::Kind::Commit) field += r.text;
        }
        return *this;
    }
};

const std::u16string_view kDa = u"다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿";

} // namespace

// Key sequences from a fresh panel: what the field holds afterwards, what the
// candidate row offers and which page of jamo buttons shows.
TEST(HanOpe, KeySequences) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view typed;
        std::u16string_view candidates;
        HanPage page;
    };
    const Case cases[] = {
        // r picks ㄷ and turns to the vowels; q there is ㅏ. Nothing is typed.
        {u"r", u"", u"ㄷ", HanPage::Snd},
        {u"rq", u"", kDa, HanPage::Snd},
        // A digit types the candidate and turns back to the initials.
        {u"rq2", u"다", kDa, HanPage::Fst},
        // The vowel stays in force: the next initial lists its syllables at once.
        {u"rq2s", u"다", u"자작잔잖잗잘잚잠잡잣잤장잦", HanPage::Snd},
        {u"rq2s3", u"다작", u"자작잔잖잗잘잚잠잡잣잤장잦", HanPage::Fst},
        // Key 0 is slot 8; the slash switches to the lower row for one choice.
        {u"rq0", u"닯", kDa, HanPage::Fst},
        {u"rq/2", u"닳", kDa, HanPage::Fst},
        {u"rq/0", u"닿", kDa, HanPage::Fst},
        {u"rq/22", u"닳다", kDa, HanPage::Fst},
        {u"rq//2", u"다", kDa, HanPage::Fst},
        // Upper case never reaches the panel.
        {u"R", u"R", u"", HanPage::Fst},
        {u"rQ", u"Q", u"ㄷ", HanPage::Snd},
        // ㄱ + ㅒ: three candidates; a digit past them is typed as a digit.
        {u"qr", u"", u"걔걘걜", HanPage::Snd},
        {u"qr4", u"걜", u"걔걘걜", HanPage::Fst},
        {u"qr5", u"5", u"걔걘걜", HanPage::Snd},
        {u"qr/2", u"2", u"걔걘걜", HanPage::Snd},
        // A lone vowel or consonant is its own single candidate.
        {u"1q", u"", u"ㅏ", HanPage::Snd},
        {u"1q2", u"ㅏ", u"ㅏ", HanPage::Fst},
        {u"q2", u"ㄱ", u"ㄱ", HanPage::Fst},
        // ㄲ + ㅒ has no syllables: the digits are typed.
        {u"wr", u"", u"", HanPage::Snd},
        {u"wr230/2", u"2302", u"", HanPage::Snd},
        {u"@i", u"", u"쏀", HanPage::Snd},
        {u"@y", u"", u"쎄쎈쎌", HanPage::Snd},
        {u"er", u"", u"냬", HanPage::Snd},
        {u"ar", u"", u"얘얜얠얩얬", HanPage::Snd},
        {u"ar6", u"얬", u"얘얜얠얩얬", HanPage::Fst},
        // Key 1 switches pages and is never typed.
        {u"1", u"", u"", HanPage::Snd},
        {u"11", u"", u"", HanPage::Fst},
        // Before any choice the slash and the digits are ordinary characters.
        {u"/20", u"/20", u"", HanPage::Fst},
        // l and ; name vowels only; other letters nothing.
        {u"l;z", u"l;z", u"", HanPage::Fst},
        {u"r;", u"", u"디딕딘딛딜딤딥딧딨딩딪", HanPage::Snd},
        {u"rz", u"z", u"ㄷ", HanPage::Snd},
    };
    for (const Case& c : cases) {
        Session s;
        s.keys(c.keys);
        SCOPED_TRACE(U8(c.keys));
        EXPECT_EQ(U8(s.field), U8(c.typed));
        EXPECT_EQ(U8(s.panel.candidates()), U8(c.candidates));
        EXPECT_EQ(s.panel.page(), c.page);
    }
}

TEST(HanOpe, ChoiceByKeyHighlightsTheSlotAndReturnsTheBandToTheUpperRow) {
    Session s;
    s.keys(u"rq/");
    EXPECT_TRUE(s.panel.SlashFlg());
    s.keys(u"4");
    EXPECT_EQ(s.field, u"답");
    EXPECT_FALSE(s.panel.SlashFlg());
    EXPECT_EQ(s.panel.highlight(), 11);
    EXPECT_TRUE(s.panel.HanCandFlg());
    EXPECT_EQ(s.panel.FstIdx(), 3);
    EXPECT_EQ(s.panel.SndIdx(), 0);
    // A new pair clears the highlight.
    s.keys(u"q");
    EXPECT_EQ(s.panel.highlight(), -1);
    // An empty slot leaves band and highlight alone.
    s.keys(u"w/9");
    EXPECT_EQ(s.field, u"답9");
    EXPECT_TRUE(s.panel.SlashFlg());
}

TEST(HanOpe, KirogiFlagOffTypesEveryKeyAndKeepsTheState) {
    Session s;
    s.keys(u"rq");
    s.panel.SetKirogiFlg(false);
    s.keys(u"1q2/");
    EXPECT_EQ(s.field, u"1q2/");
    EXPECT_EQ(s.panel.candidates(), kDa);
    EXPECT_EQ(s.panel.page(), HanPage::Snd);
    s.panel.SetKirogiFlg(true);
    s.keys(u"2");
    EXPECT_EQ(s.field, u"1q2/다");
}

TEST(HanOpe, JamoModeTypesBareJamoAndOffersTheCompoundFinals) {
    Session s;
    s.keys(u"rq");
    s.panel.JamoCheckClick(true);
    EXPECT_TRUE(s.panel.JamoFlg());
    EXPECT_TRUE(s.panel.HanCandFlg());
    EXPECT_EQ(s.panel.FstIdx(), -1);
    EXPECT_EQ(s.panel.SndIdx(), -1);
    const auto& slots = s.panel.KrCandAr();
    EXPECT_EQ(slots[0], u"ㄳ");
    EXPECT_EQ(slots[8], u"ㄿ");
    EXPECT_EQ(slots[9], u"ㅀ");
    EXPECT_EQ(slots[10], u"ㅄ");
    EXPECT_TRUE(slots[11].empty());

    // The page was "中声" from the ㄷ; q types ㅏ there, then key 1 goes to
    // the initials, where q is ㄱ and the page stays put.
    s.keys(u"q1q");
    EXPECT_EQ(s.field, u"ㅏㄱ");
    EXPECT_EQ(s.panel.page(), HanPage::Fst);
    s.panel.FstSpProc(0); // the ㄱ button
    EXPECT_EQ(s.field, u"ㅏㄱㄱ");
    EXPECT_EQ(s.panel.page(), HanPage::Fst);
    s.panel.SndSpProc(20);
    EXPECT_EQ(s.field, u"ㅏㄱㄱㅣ");
    // Digits pick compound finals, the slash row included.
    s.keys(u"2/3");
    EXPECT_EQ(s.field, u"ㅏㄱㄱㅣㄳㅄ");

    s.panel.JamoCheckClick(false);
    EXPECT_FALSE(s.panel.HanCandFlg());
    EXPECT_EQ(s.panel.candidates(), u"");
    s.keys(u"2");
    EXPECT_EQ(s.field, u"ㅏㄱㄱㅣㄳㅄ2");
    // Leaving jamo mode forgot the pair: a vowel alone is offered bare.
    s.keys(u"1q");
    EXPECT_EQ(s.panel.candidates(), u"ㅏ");
}

TEST(HanCandImgBtnClick, InsertsThroughTheOutputAndKeepsTheSlashRow) {
    Session s;
    s.keys(u"rq/");
    s.panel.HanCandImgBtnClick(17);
    EXPECT_EQ(s.field, u"닿");
    EXPECT_EQ(s.panel.highlight(), 17);
    EXPECT_EQ(s.panel.page(), HanPage::Fst);
    EXPECT_TRUE(s.panel.SlashFlg());

    s.keys(u"qr"); // ㄱ + ㅒ, three candidates
    for (const int empty : {3, 17, -1, 18})
        s.panel.HanCandImgBtnClick(empty);
    EXPECT_EQ(s.field, u"닿");
    EXPECT_EQ(s.panel.highlight(), -1);
    EXPECT_EQ(s.panel.page(), HanPage::Snd);
}

TEST(HanButtons, IndexesOutOfRangeDoNothing) {
    Session s;
    for (const int d : {-1, 19, 100})
        s.panel.FstSpProc(d);
    for (const int d : {-1, 21})
        s.panel.SndSpProc(d);
    EXPECT_FALSE(s.panel.HanCandFlg());
    EXPECT_EQ(s.panel.page(), HanPage::Fst);
    s.panel.FstSpProc(18);
    s.panel.SndSpProc(20);
    EXPECT_EQ(s.panel.candidates(), u"히힉힌힐힘힙힛힝");
}

TEST(HanTriggers, OnlyTheLowerCaseKeyLettersMatch) {
    struct Case {
        char16_t k;
        int fst, snd;
    };
    const Case cases[] = {{u'q', 0, 0},   {u'@', 10, 10}, {u'a', 11, 11}, {u'k', 18, 18},
                          {u'l', -1, 19}, {u';', -1, 20}, {u'Q', -1, -1}, {u'1', -1, -1},
                          {u'z', -1, -1}, {u'ㄱ', -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(HanInputLogic::GetFstTrigger(c.k), c.fst) << static_cast<int>(c.k);
        EXPECT_EQ(HanInputLogic::GetSndTrigger(c.k), c.snd) << static_cast<int>(c.k);
    }
}

TEST(HanSlots, LabelsNameTheKeysThatPickThem) {
    Session s;
    s.keys(u"rq");
    for (int i = 0; i < kCandidateSlots; ++i) {
        Session t;
        t.keys(u"rq");
        t.keys(HanInputLogic::SlotLabel(i));
        EXPECT_EQ(t.field, kDa.substr(static_cast<std::size_t>(i), 1)) << i;
    }
    EXPECT_EQ(HanInputLogic::SlotLabel(18), u"");
}

TEST(ZenHangul, CellsAfterAPair) {
    struct Case {
        std::u16string_view keys;
        char16_t cell0, cell9, cell12, cell28, cell35;
    };
    const Case cases[] = {
        {u"@i", u'쎼', u'쎽', u'쏀', u'쏐', u'쏗'},
        {u"wr", u'꺠', u'꺡', u'꺤', u'꺴', u'꺻'},
    };
    for (const Case& c : cases) {
        Session s;
        s.keys(c.keys);
        s.panel.ZenPageShown();
        const auto& cells = s.panel.zenCells();
        SCOPED_TRACE(U8(c.keys));
        EXPECT_EQ(cells[0], std::u16string(1, c.cell0));
        for (int i = 1; i <= 8; ++i)
            EXPECT_TRUE(cells[static_cast<std::size_t>(i)].empty()) << i;
        EXPECT_EQ(cells[9], std::u16string(1, c.cell9));
        EXPECT_EQ(cells[12], std::u16string(1, c.cell12));
        EXPECT_EQ(cells[28], std::u16string(1, c.cell28));
        EXPECT_EQ(cells[35], std::u16string(1, c.cell35));
        for (int i = 10; i <= 35; ++i)
            EXPECT_EQ(cells[static_cast<std::size_t>(i)][0],
                      cells[static_cast<std::size_t>(i - 1)][0] + 1);
    }
}

TEST(ZenHangul, ClickInsertsHighlightsAndAsksForTheBasicPage) {
    Session s;
    s.keys(u"wr"); // ㄲ + ㅒ: nothing on the basic page
    s.panel.ZenPageShown();
    EXPECT_FALSE(s.panel.ZenImgBtnClick(3)); // a blank in row 0
    EXPECT_EQ(s.field, u"");
    EXPECT_TRUE(s.panel.ZenImgBtnClick(28));
    EXPECT_EQ(s.field, u"꺴");
    EXPECT_EQ(s.panel.zenHighlight(), 28);
    EXPECT_EQ(s.panel.page(), HanPage::Fst);
    // Shown again, the page is refilled without the highlight.
    s.panel.ZenPageShown();
    EXPECT_EQ(s.panel.zenHighlight(), -1);
}

TEST(ZenHangul, BlankWithoutAPair) {
    const auto allBlank = [](const HanInputLogic& p) {
        for (const auto& c : p.zenCells())
            if (!c.empty()) return false;
        return true;
    };
    Session fresh;
    fresh.panel.ZenPageShown();
    EXPECT_TRUE(allBlank(fresh.panel));
    EXPECT_FALSE(fresh.panel.ZenImgBtnClick(0));

    Session onlyInitial;
    onlyInitial.keys(u"r");
    onlyInitial.panel.ZenPageShown();
    EXPECT_TRUE(allBlank(onlyInitial.panel));

    for (const bool jamoOn : {true, false}) {
        Session s;
        s.keys(u"rq");
        s.panel.JamoCheckClick(true);
        if (!jamoOn) s.panel.JamoCheckClick(false);
        s.panel.ZenPageShown();
        EXPECT_TRUE(allBlank(s.panel)) << jamoOn;
        for (int i = 0; i < kZenCells; ++i)
            EXPECT_FALSE(s.panel.ZenImgBtnClick(i));
        EXPECT_EQ(s.field, u"");
    }
}

TEST(ZenHangul, TwentyEightSyllablesPerPair) {
    EXPECT_EQ(HanInputLogic::GetZenHangul2(0, 0).size(), 28u);
    EXPECT_EQ(HanInputLogic::GetZenHangul2(0, 0).front(), u'가');
    EXPECT_EQ(HanInputLogic::GetZenHangul2(18, 20).back(), u'힣');
    EXPECT_EQ(HanInputLogic::GetZenHangul2(19, 0), u"");
    EXPECT_EQ(HanInputLogic::GetZenHangul2(0, -1), u"");
}
