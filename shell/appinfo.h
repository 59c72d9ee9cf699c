/*
 * The program's title, and its version line translated in the "Program" context with kVersion in
 * place of %1.
 */
#pragma once

#include "shell/version.h"

#include <QCoreApplication>
#include <QString>

namespace tessavue {

inline constexpr auto kApplicationTitle = "Tessavue Projections";

inline QString versionText()
{
    return QCoreApplication::translate("Program", "Version %1").arg(QLatin1StringView(kVersion));
}

}  // namespace tessavue
