// The labels the information screens are built from.
#pragma once

class QFont;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace tessavue {

// A plain-text label in a fixed box: the text wraps at word boundaries to the box's
// width and is cut off at its edges. CR LF in the text is one line break.
QLabel* addLabel(QWidget* parent, const char* name, const QRect& box, const QString& text,
                 const QFont& font);

enum class LinkSize {
    FixedBox,  // wraps and clips like any other label
    FitsText,  // one line, the box grown or shrunk to the address
};

// A label whose caption is a web address: blue, underlined, with a pointing hand, and
// a click opens the caption through openLink.
QLabel* addLinkLabel(QWidget* parent, const char* name, const QRect& box, const QString& address,
                     const QFont& font, LinkSize size);

}  // namespace tessavue
