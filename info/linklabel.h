// Labels whose caption is a web address that a click opens.
#pragma once

class QFont;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace tessavue {

enum class LinkSize {
    FixedBox,  // wraps and clips like any other label
    FitsText,  // one line, the box grown or shrunk to the address
};

// A label whose caption is a web address: blue, underlined, with a pointing hand, and
// a click opens the caption through openLink.
QLabel* addLinkLabel(QWidget* parent, const char* name, const QRect& box, const QString& address,
                     const QFont& font, LinkSize size);

}  // namespace tessavue
