// The on-screen Hangul input panel ("基本ハングル"): candidate cells above,
// jamo buttons on the pages "初声" and "中声" below. The panel owns its
// full-syllable page (ui/zen_hangul_page.h) and a HanInputLogic that decides
// what every key, button and cell does; the widgets only draw that state and
// carry out page and focus changes.
//
// Every host window makes its own panel. Wiring a host:
//   auto* han = new THanInputPanel(ScSmallFlg);
//   han->installInto(panelTabs);          // "基本ハングル", "全ハングル"
//   han->attachField(memo);               // served: keys and insertions
//   han->attachField(line, [] { return readingHangul; });
//   F3: han->ToggleKirogi();  F11: han->ToggleJamoCheck();
#pragma once

#include "input/han_input_logic.h"
#include "ui/zen_hangul_page.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QTabWidget;

namespace kirogi {

class HanCandidateArea;
class JamoPage;

// Focuses a text field (QLineEdit, QPlainTextEdit or QTextEdit) and replaces
// its selection with text, or inserts it at the caret. Read-only fields and
// other widgets take nothing.
void InsertIntoField(QWidget* field, const QString& text);

// Point size of a widget's font, also when the font was given in pixels.
double FontPoints(const QWidget& w);

class THanInputPanel : public QWidget {
    Q_OBJECT
public:
    // compact: the host's small-screen layout (smaller button images and
    // candidate text).
    explicit THanInputPanel(bool compact = false, QWidget* parent = nullptr);
    ~THanInputPanel() override;

    HanInputLogic& logic() { return logic_; }
    const HanInputLogic& logic() const { return logic_; }
    bool compact() const { return compact_; }

    // The field that chosen text goes to: the served field with the focus,
    // else the field served first; null before any is served.
    QWidget* target() const;

    // Inserts the basic page and the full page as tabs "基本ハングル" and
    // "全ハングル" of the host's panel tab control, at index (-1: at the end),
    // and follows that control's page changes.
    void installInto(QTabWidget* tabs, int index = -1);
    ZenHangulPage* zenPage() const { return zen_; }

    // Serves field: its typed characters go through the keyboard operation
    // (while keysWhen, if given, agrees), and while it has the focus the
    // panel's insertions go into it. A field is served until it is detached
    // or destroyed.
    void attachField(QWidget* field, std::function<bool()> keysWhen = {});
    void detachField(QWidget* field);

    // Keyboard operation on a character typed into a served field.
    KeyResult HanOpe(char16_t k);

    // The keyboard operation mode (F3 in the host); while off the candidate
    // area turns blue.
    bool KirogiFlg() const { return logic_.KirogiFlg(); }
    void SetKirogiFlg(bool on);
    bool ToggleKirogi();
    // Jamo mode follows the check box (F11 in the host ticks or clears it).
    bool JamoFlg() const { return logic_.JamoFlg(); }
    void SetJamoCheck(bool ticked);
    void ToggleJamoCheck() { SetJamoCheck(!JamoFlg()); }

    // Check box caption ("字母(F11)"; the search window says "字母").
    void setJamoCaption(const QString& caption);
    // Whether leaving or entering jamo mode also puts the caret at the end of
    // the target's text (main and search windows) or leaves it (dialogs).
    void setJamoCaretToEnd(bool on) { jamoCaretToEnd_ = on; }
    // Font face of the Hangul on the panel (UsrHanFont).
    void setHanFont(const QString& family);
    QString hanFont() const { return hanFont_; }

    // Inserts text at the caret of the target field.
    void OutputHanStr(std::u16string_view text);

    // A click on a cell of the full page.
    void ZenImgBtnClick(int i);

    // Turns the host's panel tabs to the basic page and runs its page
    // change, which ends Hanja mode.
    void ShowBasicPage();
    // Hanja mode, which the logic has started: the full page shows the
    // Hanja of logic().LastHan() on page "１" under the caption "韓漢字",
    // with as many page switches enabled as the Hanja fill. The host's page
    // change does not run, so the candidates stay.
    void ShowHanjaPage();
    // Page switch i (0..2) of Hanja mode was clicked.
    void SWRadioClick(int i);

    // Controls, for hosts and tests.
    QWidget* candidateArea() const;
    QRect candidateCellRect(int slot) const; // in candidateArea() coordinates
    QRect slashRect() const;                 // the band, likewise
    QTabWidget* pageControl() const { return HanPCon_; }
    QAbstractButton* fstButton(int i) const;
    QAbstractButton* sndButton(int i) const;
    QCheckBox* jamoCheck() const { return JamoCheck_; }

signals:
    void kirogiChanged(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MakeCompo2();
    void FstSpBtnClick(int tag);
    void SndSpBtnClick(int tag);
    void HanCandImgBtnClick(int slot);
    void JamoCheckClick(bool on);
    void KoreanTabChange(int index);
    // Shows the logic's state: candidates, band, colours, page.
    void sync();

    HanInputLogic logic_;
    bool compact_;
    QString hanFont_ = QStringLiteral("Malgun Gothic");
    bool jamoCaretToEnd_ = true;
    // Served fields in the order they were attached, with the condition
    // under which their keys go through the panel.
    struct Served {
        QPointer<QWidget> field;
        std::function<bool()> keysWhen;
    };
    std::vector<Served> fields_;
    const Served* served(const QObject* field) const;
    // A typed key of a served field: true when the field must not see it.
    bool ServeKey(QWidget* field, QKeyEvent* event);

    HanCandidateArea* UpperPanel_ = nullptr;
    QWidget* LowerPanel_ = nullptr;
    QTabWidget* HanPCon_ = nullptr;
    JamoPage* FstPanel_ = nullptr;
    JamoPage* SndPanel_ = nullptr;
    QCheckBox* JamoCheck_ = nullptr;
    QPointer<ZenHangulPage> zen_;
    QPointer<QTabWidget> hostTabs_;
};

} // namespace kirogi
