#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace kirogi {

void InstallFontSubstitutions() {
    // Japanese text wants the Japanese regional forms of shared kanji, Korean
    // text the Korean ones; both families carry kana and Hangul.
    QFont::insertSubstitutions(QStringLiteral("Malgun Gothic"),
                               {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans KR"),
                                QStringLiteral("NanumGothic"), QStringLiteral("UnDotum")});
    QFont::insertSubstitutions(QStringLiteral("Yu Gothic UI"),
                               {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                                QStringLiteral("IPAexGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("TakaoGothic")});
    // IPA symbols and their diacritics.
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                                QStringLiteral("Liberation Sans")});
}

void SetInterfaceFont() {
    QFont font(QStringLiteral("Yu Gothic UI"));
    font.setPixelSize(15);
    QApplication::setFont(font);
}

} // namespace kirogi
