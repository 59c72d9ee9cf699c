// The labels every screen is built from.
#pragma once

class QFont;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace tessavue {

enum class LabelWrap {
    Words,  // wraps at word boundaries to the box's width
    None,   // one line, cut off at the box's right edge
};

// Gives a label its name, fixed box, plain text and font, the text starting at the
// box's top-left corner and cut off at its edges. CR LF in the text is one line break.
void setUpLabel(QLabel* label, const char* name, const QRect& box, const QString& text,
                const QFont& font, LabelWrap wrap = LabelWrap::Words);

// A new label set up as above.
QLabel* addLabel(QWidget* parent, const char* name, const QRect& box, const QString& text,
                 const QFont& font, LabelWrap wrap = LabelWrap::Words);

}  // namespace tessavue
