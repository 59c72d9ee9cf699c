// The texts of the information screens that are this program's own: where its links
// lead, and how the publisher presents itself.
#pragma once

#include <QtGlobal>

namespace tessavue::infotext {

// Web addresses, names and the postal address read the same in every language and
// stay out of translation; the credit line and the legal notice are translated.

// An introductory page on the drawing method the exercises teach: the article's
// shorter address (its former title), so that it shows whole in the introduction's
// narrowest link box.
inline constexpr auto kSourceA = "https://en.wikipedia.org/wiki/Multiview_projection";
// An image search that turns up many more exercises of the same kind.
inline constexpr auto kSourceB =
    "https://www.google.com/search?tbm=isch&q=multiview+drawing+exercises";

inline constexpr auto kPublisherHome = "https://www.example.com/brondel";
inline constexpr auto kPublisherSoftware = "https://www.example.com/brondel/software";

inline constexpr auto kPublisherStreet = "100 Example Street";
inline constexpr auto kPublisherCity = "Ivy, ST 00000";  // short enough for the help page's box
inline constexpr auto kPublisherPhone = "(555) 555-0142";

inline constexpr auto kCreditLine = QT_TRANSLATE_NOOP("About", "Written by Brondel Associates");
// One line in the About box, even in a face a little wider than this one.
inline constexpr auto kLegalNotice =
    QT_TRANSLATE_NOOP("About", "(C) Brondel Associates. All rights reserved.");

}  // namespace tessavue::infotext
