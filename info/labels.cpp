/*
 * Creates the plain and link labels for the information screens. Both kinds go through one setup
 * step: it names the label, turns CR LF into LF, sets plain text, word wrap and top-left
 * alignment, and places it in a fixed box. Link labels are a private QLabel subclass that opens
 * its own caption on a left click, drawn blue and underlined, and can shrink to one line.
 */
#include "info/labels.h"

#include "info/openlink.h"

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
        // Qt delivers the release to the widget that got the press, so the press was on this
        // label; the rect check drops a release dragged off it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            openLink(text());
    }
};

void setUp(QLabel* label, const char* name, const QRect& box, const QString& text,
           const QFont& font)
{
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
}
}  // namespace

QLabel* addLabel(QWidget* parent, const char* name, const QRect& box, const QString& text,
                 const QFont& font)
{
    auto* label = new QLabel(parent);
    setUp(label, name, box, text, font);
    return label;
}

QLabel* addLinkLabel(QWidget* parent, const char* name, const QRect& box, const QString& address,
                     const QFont& font, LinkSize size)
{
    auto* label = new LinkLabel(parent);
    QFont underlined = font;
    underlined.setUnderline(true);
    setUp(label, name, box, address, underlined);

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
