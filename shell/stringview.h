// The Qt-free records keep their names and texts as Latin-1 string views; this is the
// one way they become QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace tessavue {

inline QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace tessavue
