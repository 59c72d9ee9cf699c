/*
 * Tests the registry value reader, the launcher that looks for and starts the system information
 * tool, its notice box and the About box button, all against in-memory fakes instead of a real
 * registry or file system. MemoryRegistry keeps keys by root and name and records every key name
 * asked for; FakeTools wraps it with sets of existing files and startable programs and records
 * each start attempt. Each table row sets up the fakes, runs the code once, then compares the
 * recorded starts, opened keys and notice count with what the row expects. cleanup checks after
 * every test that no top-level window was left open.
 */
#include "info/aboutbox.h"
#include "info/sysinfolauncher.h"
#include "platform/sysinfo.h"
#include "shell/appinfo.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <map>
#include <set>

using namespace tessavue;

namespace {
using Values = std::map<std::string, RegistryValue>;

// Answers value queries from one key's value map; a name absent from the map gives std::nullopt,
// the same as a value that was never stored.
class MemoryKey final : public RegistryKey {
public:
    explicit MemoryKey(const Values& values) : m_values(values) {}
    std::optional<RegistryValue> queryValue(const std::string& valueName) const override
    {
        const auto found = m_values.find(valueName);
        if (found == m_values.end())
            return std::nullopt;
        return found->second;
    }

private:
    // Held by reference into the registry's map, so the MemoryRegistry must outlive every key it
    // hands out and the entry must not be erased while a key is in use.
    const Values& m_values;
};

// A registry held in memory that remembers which keys were asked for.
class MemoryRegistry final : public Registry {
public:
    // Keyed by root and key name together; a pair that is absent here makes openKey return null,
    // which is how the rows model a missing key.
    std::map<std::pair<std::uint32_t, std::string>, Values> keys;
    // Mutable so the const openKey can append to it; order is kept, so rows check both which keys
    // were read and in what sequence.
    mutable std::vector<std::string> opened;

    std::unique_ptr<RegistryKey> openKey(std::uint32_t root,
                                         const std::string& keyName) const override
    {
        // Recorded before the lookup, so keys that turn out missing are listed too; the "neither
        // location" row expects both names this way.
        opened.push_back(keyName);
        const auto found = keys.find({root, keyName});
        if (found == keys.end())
            return nullptr;
        return std::make_unique<MemoryKey>(found->second);
    }
};

// Files and programs that exist only as names; a start succeeds for the names in
// startable and is recorded either way.
class FakeTools final : public SystemTools {
public:
    MemoryRegistry memory;
    std::set<std::string> files;
    std::set<std::string> startable;
    // Every attempt is recorded, including ones that fail, so a row can expect a start and a
    // notice together.
    mutable std::vector<std::string> started;

    const Registry& registry() const override { return memory; }
    bool fileExists(const std::string& path) const override { return files.count(path) != 0; }
    // Succeeds only for a path listed in startable, whether or not it is also in files.
    bool startProgram(const std::string& path) const override
    {
        started.push_back(path);
        return startable.count(path) != 0;
    }
};

// toStdString keeps the full byte count, so an embedded zero and the text after it reach the
// registry value intact.
std::string str(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// Duplicates collapse, which is harmless here since files and startable are only used for
// membership tests.
std::set<std::string> strs(const QStringList& list)
{
    std::set<std::string> result;
    for (const QString& s : list)
        result.insert(s.toStdString());
    return result;
}

// Keeps the vector's order, so the comparison also checks call order.
QStringList qstrs(const std::vector<std::string>& list)
{
    QStringList result;
    for (const std::string& s : list)
        result << QString::fromStdString(s);
    return result;
}

// firstType values that stand for something other than a stored value.
constexpr int kNoKey = -1;
// Negative so they cannot clash with the real value types the rows use, such as 1 and 3; kNoKey
// means no key at all, kKeyWithoutValue means the key exists with no value in it.
constexpr int kKeyWithoutValue = -2;

// QString copies of the key names so they can be compared with the recorded opened list.
const QString kFirstKey = QString::fromLatin1(kSysInfoPathKey);
const QString kSecondKey = QString::fromLatin1(kSharedToolsKey);
}  // namespace

class TestSysInfo : public QObject {
    Q_OBJECT
private slots:
    // Polls while processing events, so boxes deleted later through the event loop still count as
    // closed.
    void cleanup();

    void getKeyValue_followsValueTypeRules_data();
    void getKeyValue_followsValueTypeRules();
    void startSysInfo_triesLocationsInOrder_data();
    void startSysInfo_triesLocationsInOrder();
    void unavailableMessage_hasOneOkAndTheApplicationTitle();
    void aboutSysInfoButton_startsToolOrShowsNotice_data();
    void aboutSysInfoButton_startsToolOrShowsNotice();
};

void TestSysInfo::cleanup()
{
    // Nothing a test opened may outlive it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSysInfo::getKeyValue_followsValueTypeRules_data()
{
    QTest::addColumn<bool>("keyPresent");
    QTest::addColumn<bool>("valuePresent");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("found");

    // QByteArrayLiteral keeps the embedded zero; QByteArray built from a plain char pointer would
    // stop at it and the row would test nothing.
    QTest::newRow("text ends at its first zero")
        << true << true << 1u << QByteArrayLiteral("C:\\Info\\msinfo32.exe\0stale")
        << QByteArray("C:\\Info\\msinfo32.exe") << true;
    QTest::newRow("text without a terminator")
        << true << true << 1u << QByteArray("abc") << QByteArray("abc") << true;
    QTest::newRow("empty text replaces the caller's")
        << true << true << 1u << QByteArray() << QByteArray() << true;
    // Bytes 78 56 34 12 read least significant first give 0x12345678, which is 305419896.
    QTest::newRow("number, least significant byte first")
        << true << true << 4u << QByteArray::fromHex("78563412") << QByteArray("305419896")
        << true;
    // Read as unsigned, so all bits set gives 4294967295 and not -1.
    QTest::newRow("number with the top bit set")
        << true << true << 4u << QByteArray::fromHex("ffffffff") << QByteArray("4294967295") << true;
    // Bytes 2a 01 padded with zeros give 0x0000012a, which is 298.
    QTest::newRow("short number reads missing bytes as zero")
        << true << true << 4u << QByteArray::fromHex("2a01") << QByteArray("298") << true;
    // Only the first four bytes, 01 00 00 00, count, giving 1; the fifth byte 09 is dropped.
    QTest::newRow("number ignores bytes past four")
        << true << true << 4u << QByteArray::fromHex("0100000009") << QByteArray("1") << true;
    QTest::newRow("expandable text keeps the caller's text")
        << true << true << 2u << QByteArray("%SystemRoot%") << QByteArray("caller's") << true;
    QTest::newRow("binary keeps the caller's text")
        << true << true << 3u << QByteArray::fromHex("0102") << QByteArray("caller's") << true;
    QTest::newRow("missing value empties the text")
        << true << false << 1u << QByteArray() << QByteArray() << false;
    QTest::newRow("missing key empties the text")
        << false << false << 1u << QByteArray() << QByteArray() << false;
}

void TestSysInfo::getKeyValue_followsValueTypeRules()
{
    // Text up to the first zero, numbers in decimal, other types leave the caller's
    // text; what cannot be read empties it and reports false.
    QFETCH(bool, keyPresent);
    QFETCH(bool, valuePresent);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QFETCH(bool, found);

    MemoryRegistry registry;
    if (keyPresent) {
        // operator[] creates the key even when no value follows, which models a key that exists
        // without the value.
        Values& values = registry.keys[{kHkeyLocalMachine, "SOFTWARE\\Test"}];
        if (valuePresent)
            values["Value"] = RegistryValue{type, str(data)};
    }
    // Starts non-empty so a result can tell "left alone" apart from "emptied".
    std::string keyVal = "caller's";
    QCOMPARE(getKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Test", "Value", keyVal), found);
    QCOMPARE(QByteArray::fromStdString(keyVal), expected);
}

void TestSysInfo::startSysInfo_triesLocationsInOrder_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<QByteArray>("firstData");
    QTest::addColumn<QByteArray>("secondFolder");  // empty: no such key
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<QStringList>("expectedStarts");
    QTest::addColumn<bool>("expectedNotice");
    QTest::addColumn<QStringList>("expectedKeys");

    // With the shared folder set to C:\Shared, the rows expect the launcher to try
    // C:\Shared\MSINFO32.EXE.
    const QString tool = QStringLiteral("C:\\Info\\msinfo32.exe");
    const QString shared = QStringLiteral("C:\\Shared\\MSINFO32.EXE");
    const QStringList both{kFirstKey, kSecondKey};

    QTest::newRow("first location found")
        << 1 << tool.toLatin1() << QByteArray("C:\\Shared") << QStringList{shared}
        << QStringList{tool, shared} << QStringList{tool} << false << QStringList{kFirstKey};
    QTest::newRow("first location found but does not start")
        << 1 << tool.toLatin1() << QByteArray("C:\\Shared") << QStringList{shared}
        << QStringList{shared} << QStringList{tool} << true << QStringList{kFirstKey};
    // Type 3 leaves the path text empty yet counts as found, so the rows expect an empty path to
    // be started, a notice, and the second key never opened.
    QTest::newRow("first location of another type starts an empty path")
        << 3 << tool.toLatin1() << QByteArray("C:\\Shared") << QStringList{shared}
        << QStringList{tool, shared} << QStringList{QString()} << true << QStringList{kFirstKey};
    QTest::newRow("first key without its value falls through")
        << kKeyWithoutValue << QByteArray() << QByteArray("C:\\Shared") << QStringList{shared}
        << QStringList{shared} << QStringList{shared} << false << both;
    QTest::newRow("second location holding MSINFO32.EXE")
        << kNoKey << QByteArray() << QByteArray("C:\\Shared") << QStringList{shared}
        << QStringList{shared} << QStringList{shared} << false << both;
    // The folder is recorded but the program is not in files, so nothing is started and the notice
    // shows.
    QTest::newRow("second location without MSINFO32.EXE")
        << kNoKey << QByteArray() << QByteArray("C:\\Shared") << QStringList{}
        << QStringList{shared} << QStringList{} << true << both;
    QTest::newRow("second location whose program does not start")
        << kNoKey << QByteArray() << QByteArray("C:\\Shared") << QStringList{shared}
        << QStringList{} << QStringList{shared} << true << both;
    // No second key is stored, so the shared program is never tried even though it exists and
    // would start.
    QTest::newRow("neither location")
        << kNoKey << QByteArray() << QByteArray() << QStringList{shared} << QStringList{shared}
        << QStringList{} << true << both;
}

void TestSysInfo::startSysInfo_triesLocationsInOrder()
{
    // The recorded path wins outright, even when it cannot be used; the shared-tools
    // folder counts only when it holds the program; every dead end shows the notice once.
    QFETCH(int, firstType);
    QFETCH(QByteArray, firstData);
    QFETCH(QByteArray, secondFolder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, startable);
    QFETCH(QStringList, expectedStarts);
    QFETCH(bool, expectedNotice);
    QFETCH(QStringList, expectedKeys);

    FakeTools tools;
    if (firstType != kNoKey) {
        Values& values = tools.memory.keys[{kHkeyLocalMachine, kSysInfoPathKey}];
        if (firstType != kKeyWithoutValue)
            values[kSysInfoPathValue] = RegistryValue{std::uint32_t(firstType), str(firstData)};
    }
    if (!secondFolder.isEmpty()) {
        tools.memory.keys[{kHkeyLocalMachine, kSharedToolsKey}][kSharedToolsValue] =
            RegistryValue{kRegistryText, str(secondFolder)};
    }
    tools.files = strs(files);
    tools.startable = strs(startable);

    // Counted through the callback instead of a real box, so no modal dialog waits for a click.
    int notices = 0;
    startSysInfo(tools, [&notices] { ++notices; });

    QCOMPARE(qstrs(tools.started), expectedStarts);
    QCOMPARE(notices, expectedNotice ? 1 : 0);
    QCOMPARE(qstrs(tools.memory.opened), expectedKeys);
}

void TestSysInfo::unavailableMessage_hasOneOkAndTheApplicationTitle()
{
    // The notice reads exactly as given, with a single OK, under the application title.
    const std::unique_ptr<QMessageBox> box = sysInfoUnavailableBox(nullptr);
    // The box is never shown, and the unique_ptr deletes it at the end of the test, so cleanup
    // finds no top-level window.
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
    // "System Info..." runs the launcher on the About box's tools, and its notice is
    // owned by the About box.
    QFETCH(bool, toolInstalled);
    FakeTools tools;
    const std::string tool = "C:\\Info\\msinfo32.exe";
    if (toolInstalled) {
        tools.memory.keys[{kHkeyLocalMachine, kSysInfoPathKey}][kSysInfoPathValue] =
            RegistryValue{kRegistryText, tool};
        tools.startable.insert(tool);
    }

    MainWindow window;
    QList<QWidget*> noticeParents;
    // The About box gets the fake tools and a notice callback that only records its parent, so a
    // missing tool shows no real dialog.
    window.registerScreen(QStringLiteral("frmAbout"), [&](const QString& name) {
        return new AboutBox(name, tools, [&](QWidget* parent) { noticeParents << parent; });
    });
    Screen* about = window.openScreen(QStringLiteral("frmAbout"));
    QVERIFY(about);
    auto* button = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("&System Info..."));

    // The click handler runs before click returns, so the counts below can be checked at once.
    button->click();
    // std::size_t matches the vector's size type, which QCOMPARE needs on both sides.
    QCOMPARE(tools.started.size(), toolInstalled ? std::size_t(1) : std::size_t(0));
    const QList<QWidget*> expectedParents =
        toolInstalled ? QList<QWidget*>{} : QList<QWidget*>{about};
    QCOMPARE(noticeParents, expectedParents);
    // The About screen is still registered under its name after the click.
    QCOMPARE(window.findScreen(QStringLiteral("frmAbout")), about);
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
