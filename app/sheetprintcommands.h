// The sheet's paper commands on its context menu: print with a preview, export the
// sheet as PDF, export every sheet as one PDF.
#pragma once

#include <QDialog>

#include <optional>

class QRadioButton;

namespace tessavue {

class SheetWindow;
enum class SheetContent : std::uint8_t;

void addPrintCommands(SheetWindow& window);

// Asks what goes on paper: the worksheet, the answer key, or both.
class ContentDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentDialog)
public:
    explicit ContentDialog(const QString& title, QWidget* parent = nullptr);
    SheetContent content() const;

private:
    QRadioButton* m_worksheet;
    QRadioButton* m_answers;
    QRadioButton* m_both;
};

}  // namespace tessavue
