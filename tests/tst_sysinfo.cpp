#include "info/aboutbox.h"
#include "info/sysinfolauncher.h"
#include "platform/sysinfo_registry.h"
#include "shell/appinfo.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace tessavue;
namespace reg = tessavue::sysinfo_registry;

namespace {
// A registry written as "key\\value=type:data" entries; the key is everything
// before the last backslash.
std::optional<reg::Value> lookUp(const QStringList& entries, const char* keyName,
                                 const char* valueName)
{
    const QString prefix = QString::fromLatin1(keyName) + QLatin1Char('\\') +
                           QString::fromLatin1(valueName) + QLatin1Char('=');
    for (const QString& entry : entries) {
        if (!entry.startsWith(prefix))
            continue;
        const QString rest = entry.mid(prefix.size());
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        return reg::Value{rest.left(colon).toUInt(), rest.mid(colon + 1).toStdString()};
    }
    return std::nullopt;
}

const QString kPath = QString::fromLatin1(reg::kPathKey) + "\\PATH=";
const QString kShared = QString::fromLatin1(reg::kSharedToolsKey) + "\\MSINFO=";
}  // namespace

class TestSysInfo : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void keyValue_followsValueTypeRules_data();
    void keyValue_followsValueTypeRules();
    void programToStart_triesLocationsInOrder_data();
    void programToStart_triesLocationsInOrder();
    void unavailableMessage_hasOneOkAndTheApplicationTitle();
    void aboutSysInfoButton_startsToolOrShowsNotice_data();
    void aboutSysInfoButton_startsToolOrShowsNotice();
};

void TestSysInfo::cleanup()
{
    // Nothing a test opened may outlive it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSysInfo::keyValue_followsValueTypeRules_data()
{
    QTest::addColumn<int>("type");  // -1: nothing could be read
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("found");

    QTest::newRow("text ends at its first zero")
        << 1 << QByteArrayLiteral("C:\\Info\\msinfo32.exe\0stale")
        << QByteArray("C:\\Info\\msinfo32.exe") << true;
    QTest::newRow("text without a terminator")
        << 1 << QByteArray("abc") << QByteArray("abc") << true;
    QTest::newRow("empty text replaces the caller's") << 1 << QByteArray() << QByteArray() << true;
    QTest::newRow("number, least significant byte first")
        << 4 << QByteArray::fromHex("78563412") << QByteArray("305419896") << true;
    QTest::newRow("number with the top bit set")
        << 4 << QByteArray::fromHex("ffffffff") << QByteArray("4294967295") << true;
    QTest::newRow("short number reads missing bytes as zero")
        << 4 << QByteArray::fromHex("2a01") << QByteArray("298") << true;
    QTest::newRow("number ignores bytes past four")
        << 4 << QByteArray::fromHex("0100000009") << QByteArray("1") << true;
    QTest::newRow("expandable text keeps the caller's text")
        << 2 << QByteArray("%SystemRoot%") << QByteArray("caller's") << true;
    QTest::newRow("binary keeps the caller's text")
        << 3 << QByteArray::fromHex("0102") << QByteArray("caller's") << true;
    QTest::newRow("missing key or value empties the text")
        << -1 << QByteArray() << QByteArray() << false;
}

void TestSysInfo::keyValue_followsValueTypeRules()
{
    // Text up to the first zero, numbers in decimal, other types leave the caller's
    // text; what cannot be read empties it and reports false.
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QFETCH(bool, found);
    std::optional<reg::Value> read;
    if (type >= 0)
        read = reg::Value{std::uint32_t(type), data.toStdString()};
    std::string keyVal = "caller's";
    QCOMPARE(reg::keyValue(read, keyVal), found);
    QCOMPARE(QByteArray::fromStdString(keyVal), expected);
}

void TestSysInfo::programToStart_triesLocationsInOrder_data()
{
    QTest::addColumn<QStringList>("registry");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");  // "-": nothing to start

    const QString tool = "C:\\Info\\msinfo32.exe";
    const QString shared = "C:\\Shared\\MSINFO32.EXE";
    QTest::newRow("recorded path") << QStringList{kPath + "1:" + tool, kShared + "1:C:\\Shared"}
                                   << QStringList{shared} << tool;
    QTest::newRow("recorded path of another type is empty, second not tried")
        << QStringList{kPath + "3:" + tool, kShared + "1:C:\\Shared"} << QStringList{shared}
        << QString("");
    QTest::newRow("shared folder holding MSINFO32.EXE")
        << QStringList{kShared + "1:C:\\Shared"} << QStringList{shared} << shared;
    QTest::newRow("shared folder without MSINFO32.EXE")
        << QStringList{kShared + "1:C:\\Shared"} << QStringList{} << "-";
    QTest::newRow("neither location") << QStringList{} << QStringList{shared} << "-";
}

void TestSysInfo::programToStart_triesLocationsInOrder()
{
    // The recorded path wins outright, even when it cannot be used; the shared-tools
    // folder counts only when it holds the program.
    QFETCH(QStringList, registry);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    const std::optional<std::string> program = reg::programToStart(
        [&](const char* key, const char* value) { return lookUp(registry, key, value); },
        [&](const std::string& path) { return files.contains(QString::fromStdString(path)); });
    QCOMPARE(program ? QString::fromStdString(*program) : QString("-"), expected);
}

void TestSysInfo::unavailableMessage_hasOneOkAndTheApplicationTitle()
{
    // The notice reads exactly as given, with a single OK, under the application title.
    const std::unique_ptr<QMessageBox> box = sysInfoUnavailableBox(nullptr);
    QCOMPARE(box->text(), QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Tessavue Projections"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
}

void TestSysInfo::aboutSysInfoButton_startsToolOrShowsNotice_data()
{
    QTest::addColumn<bool>("toolInstalled");
    QTest::newRow("tool recorded") << true;
    QTest::newRow("nothing recorded") << false;
}

void TestSysInfo::aboutSysInfoButton_startsToolOrShowsNotice()
{
    // "System Info..." runs the About box's starter, and a failed start's notice is
    // owned by the About box.
    QFETCH(bool, toolInstalled);
    int starts = 0;
    MainWindow window;
    QList<QWidget*> noticeParents;
    window.registerScreen(QStringLiteral("frmAbout"), [&](const QString& name) {
        return new AboutBox(
            name, [&] { return ++starts, toolInstalled; },
            [&](QWidget* parent) { noticeParents << parent; });
    });
    Screen* about = window.openScreen(QStringLiteral("frmAbout"));
    QVERIFY(about);
    auto* button = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("&System Info..."));

    button->click();
    QCOMPARE(starts, 1);
    const QList<QWidget*> expectedParents =
        toolInstalled ? QList<QWidget*>{} : QList<QWidget*>{about};
    QCOMPARE(noticeParents, expectedParents);
    QCOMPARE(window.findScreen(QStringLiteral("frmAbout")), about);
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
