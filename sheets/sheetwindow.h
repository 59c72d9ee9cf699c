#pragma once

#include "sheets/revealset.h"
#include "shell/screen.h"

#include <array>

class QLabel;
class QPushButton;

namespace tessavue {

struct ExerciseSheet;

// One exercise sheet, built from its constant record. Everything but the
// instructions starts hidden; each button reveals its group for good.
class SheetWindow : public Screen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetWindow)
public:
    explicit SheetWindow(const ExerciseSheet& sheet, QWidget* parent = nullptr);

    const ExerciseSheet& sheet() const { return m_sheet; }
    RevealSet revealed() const { return m_revealed; }
    QPushButton* button(RevealGroup group) const;
    // The focus order's first button, where the keyboard focus starts.
    QPushButton* firstButton() const;

    void reveal(RevealGroup group);

    // Commands offered on the sheet's context menu (right button, Menu key,
    // Shift+F10). They stay off the frame's menu bar, where the sheet's one entry is
    // "Exit"; their shortcuts work while the focus is on the sheet.
    void addContextAction(QAction* action);
    void addContextSeparator();
    const QList<QAction*>& contextActions() const { return m_contextActions; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const ExerciseSheet& m_sheet;
    RevealSet m_revealed;
    std::array<QPushButton*, kRevealGroupCount> m_buttons{};
    std::array<QLabel*, 3> m_captions{};
    bool m_focusPlaced = false;
    QList<QAction*> m_contextActions;
};

// The instruction text with every CR LF, lone CR and lone LF as one line break.
QString instructionDisplayText(InstructionText text);
// The exact characters of an instruction text.
QString instructionText(InstructionText text);

}  // namespace tessavue
