/*
 * Creates and configures the plain-text, top-left aligned labels that screens are built from;
 * addLabel makes a label owned by its parent and passes it to setUpLabel.
 */
#include "shell/labels.h"

#include <QLabel>

namespace tessavue {

void setUpLabel(QLabel* label, const char* name, const QRect& box, const QString& text,
                const QFont& font, LabelWrap wrap)
{
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // The text is copied before replace because it arrives as a const reference; "a\r\nb" becomes
    // "a\nb", one break instead of two.
    label->setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    label->setFont(font);
    label->setWordWrap(wrap == LabelWrap::Words);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
}

QLabel* addLabel(QWidget* parent, const char* name, const QRect& box, const QString& text,
                 const QFont& font, LabelWrap wrap)
{
    auto* label = new QLabel(parent);
    setUpLabel(label, name, box, text, font, wrap);
    return label;
}

}  // namespace tessavue
