#pragma once

#include <QCoreApplication>
#include <QString>

namespace tessavue {

inline constexpr auto kApplicationTitle = "Tessavue Projections";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

inline QString versionText()
{
    return QCoreApplication::translate("Program", "Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

}  // namespace tessavue
