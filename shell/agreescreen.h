#pragma once

#include <QByteArrayView>
#include <QWidget>

#include <array>

class QRadioButton;
class QPlainTextEdit;

namespace tessavue {

// The licence agreement that stands in front of the first start.
class AgreeScreen : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgreeScreen)
public:
    explicit AgreeScreen(const QString& agreementText, QWidget* parent = nullptr);

signals:
    // "Next >" with the terms accepted.
    void accepted();
    // "Next >" without acceptance, "Cancel" or the close button.
    void declined();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool forward) override;

private:
    void next();

    QPlainTextEdit* m_text;
    QRadioButton* m_accept;
    std::array<QWidget*, 5> m_focusOrder{};
    bool m_decided = false;
};

// The agreement is a few pages; a larger file is cut here rather than read whole.
inline constexpr qint64 kAgreementReadCap = 1 << 20;

// The agreement text of a file's content: every line followed by CR LF, whatever
// line ends the file used.
QString agreementText(QByteArrayView raw);

// The agreement text of the file at path, read up to kAgreementReadCap; a missing
// file, or anything but a regular file (a FIFO is never waited on), gives an empty
// text.
QString readAgreementText(const QString& path);

}  // namespace tessavue
