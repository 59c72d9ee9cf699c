/*
 * Checks that startSysInfo starts a system information tool found on PATH, preferring the current
 * desktop's own, and calls the notice callback when no tool qualifies. Each data row installs
 * shell scripts in a fresh temporary folder and points PATH and XDG_CURRENT_DESKTOP at the row's
 * values. It then compares the program name and arguments a script recorded in a "started" file
 * with the expected run. initTestCase saves both variables and cleanup restores them after every
 * row, so no row's environment leaks into the next.
 */
#include "info/sysinfolauncher.h"
#include "platform/sysinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace tessavue;

namespace {
// A stand-in tool that writes its own name and arguments, one a line, beside itself.
void installTool(const QString& folder, const QString& name, bool executable)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" > \"" + QFile::encodeName(folder) +
                 "/started\"\n");
    script.close();
    // Owner read and write are always set and execute only on request, so notExecutable rows leave
    // a file on PATH that cannot be run.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    // A failing QVERIFY here returns only from this helper, though the test is still marked
    // failed.
    QVERIFY(QFile::setPermissions(path, permissions));
}
}  // namespace

class TestSysInfoDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void startSysInfo_startsTheDesktopsInstalledTool_data();
    void startSysInfo_startsTheDesktopsInstalledTool();

private:
    // Saved once before any row changes PATH, and written back by cleanup.
    QByteArray m_path;
    QByteArray m_desktop;
};

void TestSysInfoDesktop::initTestCase()
{
    m_path = qgetenv("PATH");
    m_desktop = qgetenv("XDG_CURRENT_DESKTOP");
}

void TestSysInfoDesktop::cleanup()
{
    qputenv("PATH", m_path);
    qputenv("XDG_CURRENT_DESKTOP", m_desktop);
}

void TestSysInfoDesktop::startSysInfo_startsTheDesktopsInstalledTool_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QStringList>("expectedRun");  // program name, then arguments
    // Name of the subfolder inside the temporary directory that holds the tools.
    QTest::addColumn<QString>("folderName");

    const QStringList all{QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                          QStringLiteral("gnome-control-center")};
    const QStringList gnome{QStringLiteral("gnome-control-center"),
                            QStringLiteral("info-overview")};
    const QString blank = QStringLiteral("system tools");
    QTest::newRow("any desktop, only hardinfo")
        << QStringList{QStringLiteral("hardinfo")} << QStringList{} << QByteArray()
        << QStringList{QStringLiteral("hardinfo")} << blank;
    QTest::newRow("KDE prefers its own tool")
        << all << QStringList{} << QByteArray("KDE") << QStringList{QStringLiteral("kinfocenter")}
        << blank;
    QTest::newRow("GNOME in a desktop list opens its About panel")
        << all << QStringList{} << QByteArray("ubuntu:GNOME") << gnome << blank;
    QTest::newRow("other desktop takes the first tool in order")
        << QStringList{QStringLiteral("hardinfo"), QStringLiteral("gnome-control-center")}
        << QStringList{} << QByteArray("XFCE") << gnome << blank;
    QTest::newRow("desktop's tool missing falls back")
        << QStringList{QStringLiteral("hardinfo")} << QStringList{} << QByteArray("KDE")
        << QStringList{QStringLiteral("hardinfo")} << blank;
    QTest::newRow("no tool installed")
        << QStringList{} << QStringList{} << QByteArray("GNOME") << QStringList{} << blank;
    QTest::newRow("a file that cannot run is no tool")
        << QStringList{} << QStringList{QStringLiteral("hardinfo")} << QByteArray() << QStringList{}
        << blank;
    // A folder name that a command string would split runs the tool all the same.
    for (const auto& [name, folderName] :
         {std::pair{"tab", QStringLiteral("system\ttools")},
          std::pair{"newline", QStringLiteral("system\ntools")},
          std::pair{"no-break space", QStringLiteral("system\u00a0tools")}}) {
        QTest::addRow("folder name with a %s", name)
            << QStringList{QStringLiteral("hardinfo")} << QStringList{} << QByteArray()
            << QStringList{QStringLiteral("hardinfo")} << folderName;
    }
}

void TestSysInfoDesktop::startSysInfo_startsTheDesktopsInstalledTool()
{
    // Without a registry the tool's path comes from the tools on PATH, the current
    // desktop's own first; it is started detached, and without one the notice shows.
    QFETCH(QStringList, installed);
    QFETCH(QStringList, notExecutable);
    QFETCH(QByteArray, desktop);
    QFETCH(QStringList, expectedRun);
    QFETCH(QString, folderName);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // PATH will hold only this folder, so no tool installed on the system can be picked up.
    const QString folder = dir.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : installed)
        installTool(folder, name, true);
    for (const QString& name : notExecutable)
        installTool(folder, name, false);
    qputenv("PATH", QFile::encodeName(folder));
    qputenv("XDG_CURRENT_DESKTOP", desktop);

    int notices = 0;
    startSysInfo(startSystemInformation, [&notices] { ++notices; });
    // Exactly one notice when no tool should run, none otherwise.
    QCOMPARE(notices, expectedRun.isEmpty() ? 1 : 0);
    if (expectedRun.isEmpty())
        return;

    // The tool runs on its own; its record is complete once it holds every line.
    const auto run = [marker = folder + QStringLiteral("/started")] {
        QFile file(marker);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        // SkipEmptyParts drops the empty entry after the final newline. A missing file yields an
        // empty list, which never matches a non-empty expected run.
        return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // QTRY_COMPARE keeps polling until the detached tool has written its record or the timeout
    // expires.
    QTRY_COMPARE(run(), expectedRun);
}

// Runs with a QCoreApplication, since the test needs no widgets.
QTEST_GUILESS_MAIN(TestSysInfoDesktop)
#include "tst_sysinfo_desktop.moc"
