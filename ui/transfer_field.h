// A text field whose text the transfer sends and the text tools read: the
// Korean text area or the pronunciation line.
#pragma once

#include "platform/qt_text.h"
#include "shell/transfer_text.h"

#include <QFont>

#include <string>

namespace kirogi {

class TransferField {
public:
    virtual ~TransferField() = default;

    // The whole text, or with selectionFirst the selection when there is
    // one; line breaks as CR LF.
    virtual std::u16string SourceText(bool selectionFirst) const = 0;
    // Puts text into the field's rich-text buffer, which keeps the text last
    // sent as rich text; returns the font it goes in.
    virtual RichFont BufferText(const std::u16string& text) = 0;
    // Leaves the sent text highlighted: the whole text unless part of it was
    // selected.
    virtual void HighlightSent() = 0;
    // Empties the field (not its buffer); undo brings the text back.
    virtual void ClearText() = 0;
};

// Windows character set numbers, as rich text names them.
inline constexpr int kHangulCharset = 129;
inline constexpr int kJapaneseCharset = 128;
inline constexpr int kWesternCharset = 0;

// A buffer's font as rich text describes it.
inline RichFont RichFontOf(const QFont& f, int charset) {
    RichFont font;
    font.family = fromQ(f.family());
    if (f.pointSize() > 0) font.pointSize = f.pointSize();
    font.bold = f.bold();
    font.charset = charset;
    return font;
}

} // namespace kirogi
