// Keyboard and mouse operation of the IPA panel, without a window. A session
// stands for a host with one text field: a typed key either reaches the
// field (possibly replaced by a symbol) or is swallowed; the arrows are
// written L and R; cell clicks go to the same field.
#include "input/ipa_input_logic.h"
#include "tables/ipa_symbols.h"

#include <gtest/gtest.h>

#include <string>

using namespace kirogi;

namespace {

struct Session {
    std::u16string field;
    IpaInputLogic panel{[this](std::u16string_view s) { field += s; }};

    // Every character is typed, except L and R, which stand for the arrows
    // (passed to the field, where they move nothing, when no list is open).
    Session& keys(std::u16string_view ks) {
        for (char16_t k : ks) {
            if (k == u'L' || k == u'R') {
                panel.IPAKeyDown(k == u'R');
                continue;
            }
            const KeyResult r = panel.IPAKeyPress(k);
            if (r.kind == KeyResult::Kind::Pass) field += k;
            if (r.kind == KeyResult::Kind::Commit) field += r.text;
        }
        return *this;
    }
};

} // namespace

// From a fresh panel: what the field holds, the list left open, its
// selection and whether the keys still work it.
TEST(IPAKeyPress, KeySequences) {
    struct Case {
        std::u16string_view keys;
        std::u16string_view typed;
        std::u16string_view list;
        int selected;
        bool trigger;
    };
    const Case cases[] = {
        {u"A", u"", u"\u0259\u028C\u00E6\u0251\u0252a", 0, true},
        {u"A3", u"\u00E6", u"", -1, false},
        {u"A  \r", u"\u00E6", u"", -1, false},
        {u"A ", u"", u"\u0259\u028C\u00E6\u0251\u0252a", 1, true},
        // Space and the arrows wrap both ways.
        {u"A      ", u"", u"\u0259\u028C\u00E6\u0251\u0252a", 0, true},
        {u"AL", u"", u"\u0259\u028C\u00E6\u0251\u0252a", 5, true},
        {u"AL\r", u"a", u"", -1, false},
        {u"ALR", u"", u"\u0259\u028C\u00E6\u0251\u0252a", 0, true},
        {u"ARRR\r", u"\u0251", u"", -1, false},
        // Digits count from 1; 0 is the tenth slot.
        {u"A1", u"\u0259", u"", -1, false},
        {u"A6", u"a", u"", -1, false},
        {u"A7", u"", u"", -1, false},
        {u"A0", u"", u"", -1, false},
        {u"N0", u"", u"", -1, false},
        {u"/2", u"\u02C0", u"", -1, false},
        // Lower case is no key; a symbol typed stays typed.
        {u"a", u"a", u"", -1, false},
        {u"ab1", u"ab1", u"", -1, false},
        // Any other key closes the list and is typed.
        {u"Ex", u"x", u"", -1, false},
        {u"EA", u"A", u"", -1, false},
        {u"E\b", u"\b", u"", -1, false},
        {u"A3A", u"\u00E6", u"\u0259\u028C\u00E6\u0251\u0252a", 0, true},
        // Keys without symbols open an empty keyboard list.
        {u"Q", u"", u"", -1, true},
        {u"Q5", u"", u"", -1, false},
        {u"Q ", u"", u"", -1, true},
        {u"QL", u"", u"", -1, true},
        {u"QR\r", u"", u"", -1, false},
        {u"Q;x", u";x", u"", -1, false},
        {u",", u"", u"", -1, true},
        // One-symbol keys and the combining marks.
        {u"W1", u"w", u"", -1, false},
        {u"@4", u"\u0300", u"", -1, false},
        {u"[3", u"[", u"", -1, false},
        {u":\r", u"\u02D0", u"", -1, false},
        // Arrows without a list reach nothing.
        {u"LRa", u"a", u"", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys.begin(), c.keys.end()));
        Session s;
        s.keys(c.keys);
        EXPECT_EQ(s.field, c.typed);
        EXPECT_EQ(s.panel.candidates(), c.list);
        EXPECT_EQ(s.panel.CandCnt(), static_cast<int>(c.list.size()));
        EXPECT_EQ(s.panel.SeleIndex(), c.selected);
        EXPECT_EQ(s.panel.TriggerFlg(), c.trigger);
    }
}

// The information lines follow the selection and are emptied with the list.
TEST(IPAKeyPress, InformationLines) {
    Session s;
    s.panel.setHints(u"hint 1", u"hint 2");
    s.panel.InitIPAVars();
    EXPECT_EQ(s.panel.infoLine1(), u"hint 1");
    s.keys(u"Q");
    EXPECT_EQ(s.panel.infoLine1(), u"");
    s.keys(u"xA");
    EXPECT_EQ(s.panel.infoLine1(), u"名称：シュワー  /($0259)");
    EXPECT_EQ(s.panel.infoLine2(), u"発音：口の力を抜いたあいまいな「ア」");
    s.keys(u"L");
    EXPECT_EQ(s.panel.infoLine1(), u"名称：小文字のA  /($0061)");
    EXPECT_EQ(s.panel.infoLine2(), u"発音：日本語の「ア」と同じ");
    s.keys(u"1");
    EXPECT_EQ(s.panel.infoLine1(), u"");
    EXPECT_EQ(s.panel.infoLine2(), u"");
    // Symbols without an entry still show their code; marks have no note.
    s.keys(u"U");
    for (int i = 0; i < 4; ++i)
        s.keys(u" ");
    EXPECT_EQ(s.panel.infoLine1(), u"名称：  /($1D5A)");
    EXPECT_EQ(s.panel.infoLine2(), u"発音：");
    EXPECT_EQ(IpaInputLogic::NameLine(u"\u0300"), u"名称：重アクセント  /($0300)");
    EXPECT_EQ(IpaInputLogic::NoteLine(u"\u0300"), u"発音：");
}

// The mouse: a key button opens its list without keyboard selection, a cell
// inserts and keeps the list open; empty cells and wrong indexes do nothing.
TEST(IPABtnClick, ButtonsAndCells) {
    Session s;
    s.panel.IPABtnClick(29); // N
    EXPECT_EQ(s.panel.candidates(), u"\u014B\u0272n");
    EXPECT_FALSE(s.panel.TriggerFlg());
    s.panel.CandImgBtnClick(0);
    EXPECT_EQ(s.field, u"\u014B");
    EXPECT_EQ(s.panel.SeleIndex(), 0);
    EXPECT_EQ(s.panel.CandCnt(), 3);
    s.panel.CandImgBtnClick(2);
    s.panel.CandImgBtnClick(3);
    s.panel.CandImgBtnClick(-1);
    s.panel.CandImgBtnClick(10);
    EXPECT_EQ(s.field, u"\u014Bn");
    EXPECT_EQ(s.panel.SeleIndex(), 2);
    EXPECT_EQ(s.panel.infoLine1(), u"名称：小文字のN  /($006E)");
    // Without keyboard selection the field's keys open lists anew; the
    // arrows are not taken.
    EXPECT_FALSE(s.panel.IPAKeyDown(true));
    s.keys(u"3");
    EXPECT_EQ(s.field, u"\u014Bn3");
    s.panel.IPABtnClick(-1);
    s.panel.IPABtnClick(kIpaKeyCount);
    EXPECT_EQ(s.panel.CandCnt(), 3);
    // A button pressed while a keyboard list is open keeps keyboard selection.
    s.keys(u"A");
    s.panel.IPABtnClick(12 + 1); // S
    EXPECT_TRUE(s.panel.TriggerFlg());
    s.keys(u"2");
    EXPECT_EQ(s.field, u"\u014Bn3s");
    // Every button index opens exactly its key's list.
    for (int i = 0; i < kIpaKeyCount; ++i) {
        s.panel.IPABtnClick(i);
        EXPECT_EQ(s.panel.candidates(), IPACaps[static_cast<std::size_t>(i)].symbols) << i;
        EXPECT_EQ(s.panel.SeleIndex(),
                  IPACaps[static_cast<std::size_t>(i)].symbols.empty() ? -1 : 0);
    }
}

// Two panels are two hosts: nothing is shared.
TEST(IPAKeyPress, PanelsKeepTheirOwnState) {
    Session a, b;
    a.keys(u"A ");
    b.keys(u"N");
    EXPECT_EQ(a.panel.SeleIndex(), 1);
    EXPECT_EQ(b.panel.candidates(), u"\u014B\u0272n");
    b.keys(u"2");
    EXPECT_TRUE(a.panel.TriggerFlg());
    EXPECT_FALSE(b.panel.TriggerFlg());
    a.keys(u"\r");
    EXPECT_EQ(a.field, u"\u028C");
    EXPECT_EQ(b.field, u"\u0272");
}

// The field leaving IPA closes a keyboard list; a list opened by a button
// and the hints of a fresh panel stay.
TEST(IPAKeyPress, CloseTriggerEndsOnlyKeyboardLists) {
    Session s;
    s.panel.setHints(u"hint 1", u"hint 2");
    s.panel.CloseTrigger();
    EXPECT_EQ(s.panel.infoLine1(), u"hint 1");
    s.panel.IPABtnClick(12);
    s.panel.CloseTrigger();
    EXPECT_EQ(s.panel.CandCnt(), 6);
    s.keys(u"N");
    s.panel.CloseTrigger();
    EXPECT_FALSE(s.panel.TriggerFlg());
    EXPECT_EQ(s.panel.CandCnt(), 0);
    EXPECT_EQ(s.panel.SeleIndex(), -1);
    EXPECT_EQ(s.panel.infoLine1(), u"");
}
