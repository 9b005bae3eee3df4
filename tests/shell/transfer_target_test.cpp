#include "shell/transfer_target.h"

#include "engine/text_codec.h"

#include <gtest/gtest.h>

namespace kirogi {
namespace {

TEST(TransferTarget, RecordsTheLastForeignWindowInFront) {
    RecordingForeignWindows windows;
    TransferTarget target;
    EXPECT_FALSE(target.Track(windows)); // nothing in front
    EXPECT_EQ(U8(target.Caption()), "Kirogi");

    windows.foreground = ForeignWindow{7, u"메모장 — Editor"};
    EXPECT_TRUE(target.Track(windows));
    EXPECT_EQ(target.ForWin.id, 7u);
    EXPECT_TRUE(target.PasteEnableFlg);
    EXPECT_EQ(U8(target.Caption()), "Kirogi  転送先: [ 메모장 — Editor ]");
    EXPECT_FALSE(target.Track(windows)); // the same window again

    // The desktop, a dock or one of the program's windows: not a target, and
    // the recorded one stays.
    windows.foreground.reset();
    EXPECT_FALSE(target.Track(windows));
    EXPECT_EQ(target.ForWin.id, 7u);

    windows.foreground = ForeignWindow{9, u"Browser"};
    EXPECT_TRUE(target.Track(windows));
    EXPECT_EQ(U8(target.Caption()), "Kirogi  転送先: [ Browser ]");

    target.DisableAutoPaste();
    EXPECT_FALSE(target.recorded());
    EXPECT_FALSE(target.PasteEnableFlg);
    EXPECT_EQ(U8(target.Caption()), "Kirogi");
    EXPECT_TRUE(target.Track(windows)); // found again after being forgotten
}

TEST(TransferTarget, LongTitlesAreCutBetweenCharacters) {
    RecordingForeignWindows windows;
    TransferTarget target;
    windows.foreground = ForeignWindow{1, std::u16string(300, u'가')};
    ASSERT_TRUE(target.Track(windows));
    EXPECT_EQ(target.ForWin.title, std::u16string(kTargetTitleLength, u'가'));

    // A pair of surrogates across the limit goes as a whole.
    windows.foreground = ForeignWindow{2, std::u16string(253, u'a') + u"\U0001F600z"};
    ASSERT_TRUE(target.Track(windows));
    EXPECT_EQ(target.ForWin.title, std::u16string(253, u'a'));
}

} // namespace
} // namespace kirogi
