// The IPA input panel ("PAD") on a "発音記号" tab: the information lines and
// ten candidate cells above, 34 key buttons in keyboard rows with "Space"
// and "BS" below. The panel owns an IpaInputLogic that decides what every
// key, button and cell does; the widgets draw that state.
//
// Every host window makes its own panel for its pronunciation field:
//   auto* ipa = new TIPAInputPanel(IpaHost::Main, ScSmallFlg);
//   ipa->installInto(sheet);                          // fills the tab page
//   ipa->setTarget(field, [] { return textPageShown; });
//   field: KeyResult r = ipa->IPAKeyPress(k); ...     // the field's own key path
#pragma once

#include "input/ipa_input_logic.h"
#include "tables/ipa_symbols.h"
#include "ui/panel_hooks.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QToolButton;

namespace kirogi {

class IpaCell;

// Which hint the second information line starts with.
enum class IpaHost {
    Main,   // the main window: the kana check box must be cleared first
    Dialog, // registration, editing and search windows
};

class TIPAInputPanel : public QWidget, public IpaPanelHooks {
    Q_OBJECT
public:
    // compact: the host's small-screen layout (smaller symbols in the cells).
    explicit TIPAInputPanel(IpaHost host, bool compact = false, QWidget* parent = nullptr);

    IpaInputLogic& logic() { return logic_; }
    const IpaInputLogic& logic() const { return logic_; }
    bool compact() const { return compact_; }

    // Fills the host's tab page and captions its tab "発音記号".
    void installInto(QWidget* sheet);
    // The field the symbols go to; outputWhen, if given, must agree before
    // anything is inserted (the main window: while its text page shows).
    void setTarget(QWidget* field, std::function<bool()> outputWhen = {});
    QWidget* target() const { return target_; }

    // The field's key path.
    KeyResult IPAKeyPress(char16_t key) override;
    bool IPAKeyDown(bool right) override;
    bool TriggerFlg() const override { return logic_.TriggerFlg(); }
    void CloseTrigger() override;

    // Inserts text into the target field, replacing its selection.
    void OutputString(std::u16string_view text);
    // "Space" and "BS": the target gets the focus and the key, which runs
    // through the target's own key handling.
    void IPASpaceBtnClick();
    void IPABsBtnClick();
    void IPABtnClick(int i);
    void CandImgBtnClick(int i);

    // Controls, for hosts and tests.
    QToolButton* keyButton(int i) const;
    QWidget* cell(int i) const;
    QLabel* infoLabel(int line) const; // 1 or 2
    QToolButton* spaceButton() const { return IPASpaceBtn_; }
    QToolButton* bsButton() const { return IPABsBtn_; }
    // Font of the symbols in the cells.
    QFont symbolFont() const;
    // Every line the information labels may show: the hints and both lines
    // of every described symbol.
    static QStringList AllInfoLines(IpaHost host);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MakeCompo3();
    // Shows the logic's state: cells, hints, information lines.
    void DrawCandidate2();
    bool outputAllowed() const { return !outputWhen_ || outputWhen_(); }
    void SendKey(int key, const QString& text);
    void FitInfoFont();

    IpaInputLogic logic_;
    IpaHost host_;
    bool compact_;
    QPointer<QWidget> target_;
    std::function<bool()> outputWhen_;

    std::array<QToolButton*, kIpaKeyCount> IPABtn_{};
    std::array<IpaCell*, kIpaSlots> CandImgBtn_{};
    std::array<QLabel*, kIpaSlots> CandNumLab_{};
    std::array<QLabel*, 2> IPAInfoLab_{};
    QToolButton* IPASpaceBtn_ = nullptr;
    QToolButton* IPABsBtn_ = nullptr;
};

} // namespace kirogi
