#include "info/linklabel.h"

#include "info/openlink.h"
#include "shell/labels.h"

#include <QLabel>
#include <QMouseEvent>

namespace tessavue {

namespace {
// A click is a left press and release both on the label, as on a button; letting go
// elsewhere takes it back.
class LinkLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            openLink(text());
    }
};
}  // namespace

QLabel* addLinkLabel(QWidget* parent, const char* name, const QRect& box, const QString& address,
                     const QFont& font, LinkSize size)
{
    auto* label = new LinkLabel(parent);
    QFont underlined = font;
    underlined.setUnderline(true);
    setUpLabel(label, name, box, address, underlined);

    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    if (size == LinkSize::FitsText) {
        label->setWordWrap(false);
        label->adjustSize();
    }
    return label;
}

}  // namespace tessavue
