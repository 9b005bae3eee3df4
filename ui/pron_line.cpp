#include "ui/pron_line.h"

#include "platform/qt_text.h"
#include "ui/controls.h"
#include "ui/edit_menu.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextEdit>

#include <limits>

namespace kirogi {
namespace {

const QColor kTriggerColour(255, 228, 225);

QFont family(QFont font, const QString& name, int pointSize) {
    font.setFamily(name);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

PronLine::PronLine(Settings& settings, PronunCommands& pron, QWidget* parent)
    : QLineEdit(parent), settings_(settings), pron_(pron) {
    setObjectName(QStringLiteral("Edit1"));
    // A conversion of a long text arrives whole.
    setMaxLength(std::numeric_limits<int>::max());
    UseJapaneseEditMenu(this);
    // The rich-text buffer of the transfer: never shown.
    RichBuffer = named(new QTextEdit(this), "RichBuffer");
    RichBuffer->setGeometry(0, 0, 1, 1);
    RichBuffer->hide();
}

void PronLine::DefineCompo() {
    SetPronLineFonts();
    Clear();
}

void PronLine::Clear() {
    clear();
    RichBuffer->clear();
}

void PronLine::ConvPronExecute(std::u16string_view korean) {
    const PronunResult& r = pron_.Convert(korean, settings_.engine);
    const std::u16string& shown = settings_.KanaFlg      ? r.GloKana
                                  : settings_.YHangulFlg ? r.GloYomih
                                                         : r.GloIpa;
    setText(toQ(shown));
    setCursorPosition(0);
}

void PronLine::ChangePronun() {
    EndIpaList();
    SetPronLineFonts();
    Clear();
}

// Another notation takes no IPA: an open candidate list goes, and with it
// the pink.
void PronLine::EndIpaList() {
    ipa_->CloseTrigger();
    ShowTrigger();
}

// Cleared, the line goes back to the font of its notation: reading Hangul
// keeps the Korean font, so that it never shows in the IPA font.
void PronLine::KanaBoxClick(bool ticked) {
    settings_.KanaFlg = ticked;
    EndIpaList();
    SetPronLineFonts();
    Clear();
}

// Katakana in the Japanese font, reading Hangul in the Korean one, IPA in
// the user's IPA font; the transfer buffer of IPA takes the transfer size.
QFont PronLine::PronBufferFont() const {
    QString name = toQ(settings_.UsrIPAFont);
    int size = settings_.IPATransFontSize;
    if (settings_.KanaFlg) {
        name = QStringLiteral("Yu Gothic UI");
        size = 15;
    } else if (settings_.YHangulFlg) {
        name = QStringLiteral("Malgun Gothic");
        size = 15;
    }
    if (size < 1 || size > kMaxFontSize) size = 11;
    return family(RichBuffer->font(), name, size);
}

void PronLine::SetPronLineFonts() {
    const QFont buffer = PronBufferFont();
    setFont(family(font(), buffer.family(), 15));
    RichBuffer->setFont(buffer);
}

void PronLine::SetIpaPanel(IpaPanelHooks* panel) {
    ipa_ = panel ? panel : &ipaStandIn_;
}

std::u16string PronLine::SourceText(bool selectionFirst) const {
    return fromQ(selectionFirst && hasSelectedText() ? selectedText() : text());
}

// The buffer keeps the text last sent, in the font it goes with.
RichFont PronLine::BufferText(const std::u16string& text) {
    RichBuffer->setFont(PronBufferFont());
    RichBuffer->setPlainText(toQ(LfLineBreaks(text)));
    return RichFontOf(RichBuffer->font(), settings_.KanaFlg      ? kJapaneseCharset
                                          : settings_.YHangulFlg ? kHangulCharset
                                                                 : kWesternCharset);
}

void PronLine::HighlightSent() {
    if (hasSelectedText()) return;
    setFocus();
    selectAll();
}

void PronLine::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (EnteredByUser(*event)) emit entered();
}

// In IPA mode the typed characters go to the IPA panel's candidate lists;
// reading Hangul reaches the Hangul panel before this line sees it, and
// katakana are typed as they come.
void PronLine::keyPressEvent(QKeyEvent* event) {
    if (settings_.YHangulFlg || settings_.KanaFlg) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    KeyResult r;
    if (ipa_->TriggerFlg() && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        if (ipa_->IPAKeyDown(event->key() == Qt::Key_Right)) r = KeyResult::Swallow();
    } else if (event->text().size() == 1 &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        r = ipa_->IPAKeyPress(event->text().at(0).unicode());
    }
    if (r.kind == KeyResult::Kind::Pass)
        QLineEdit::keyPressEvent(event);
    else if (r.kind == KeyResult::Kind::Commit)
        insert(toQ(r.text));
    ShowTrigger();
}

// The line is pink while a candidate list opened from it is in use.
void PronLine::ShowTrigger() {
    QPalette p = palette();
    p.setColor(QPalette::Base, ipa_->TriggerFlg() ? kTriggerColour : QColor(Qt::white));
    setPalette(p);
}

} // namespace kirogi
