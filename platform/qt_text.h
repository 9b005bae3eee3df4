// Moving text between the core's UTF-16 strings and Qt's strings and fields.
#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <string>
#include <string_view>

namespace kirogi {

inline QString toQ(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::u16string fromQ(const QString& s) {
    return s.toStdU16String();
}

// Text of a field as the rest of the program sees it: every line break (LF,
// or the paragraph and line separators of a selection) as CR LF.
inline std::u16string CoreText(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQ(text);
}

// The whole text of a multi-line field, line breaks as CR LF.
inline std::u16string MemoText(const QPlainTextEdit* memo) {
    return CoreText(memo->toPlainText());
}

} // namespace kirogi
