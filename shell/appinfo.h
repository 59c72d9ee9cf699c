#pragma once

#include "shell/version.h"

#include <QString>

namespace tessavue {

inline constexpr auto kApplicationTitle = "Tessavue Projections";

inline QString versionText()
{
    return QStringLiteral("Version ") + QLatin1StringView(kVersion);
}

}  // namespace tessavue
