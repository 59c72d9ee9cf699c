#include "shell/statefile.h"

#include "childprocess.h"
#include "testfiles.h"

#include "shell/agreescreen.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tessavue;
using testsupport::contentOf;
using testsupport::put;

namespace {

// Entries in a folder besides the ones named: temporary files a write left behind.
QStringList strays(const QString& folder, const QStringList& expected)
{
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : expected)
        found.removeAll(name);
    return found;
}
}  // namespace

class TestStateFile : public QObject {
    Q_OBJECT
private slots:
    void firstField_followsTheReadingRule_data();
    void firstField_followsTheReadingRule();
    void missingOrDirectory_readsAsNothing();
    void oversizedFile_readsOnlyTheCap();
    void written_readsBack_data();
    void written_readsBack();
    void writeIntoMissingFolder_failsAndCreatesNothing();
    void writeOverDirectory_failsAndKeepsIt();
    void writeBeyondFileSizeLimit_failsAndKeepsOldFile();
    void programFolderWritable_isUsed();
    void programFolderReadOnly_fallsBackToSeededUserCopy();
    void write_neverFollowsALink();
    void pathFor_trustsOnlyAPrivateProgramFolder_data();
    void pathFor_trustsOnlyAPrivateProgramFolder();
    void userFolder_isCreatedEvenWithNothingToSeed_data();
    void userFolder_isCreatedEvenWithNothingToSeed();
    void seed_copiesTheValueNotTheFile_data();
    void seed_copiesTheValueNotTheFile();
    void oddFiles_readAsNothingWithoutWaiting_data();
    void oddFiles_readAsNothingWithoutWaiting();
    void failedSync_isAFailedWrite_data();
    void failedSync_isAFailedWrite();
    void failures_areLoggedOnlyWhenAsked_data();
    void failures_areLoggedOnlyWhenAsked();
    void userFolderOnly_neverWritesAWritableProgramFolder();
};

void TestStateFile::firstField_followsTheReadingRule_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << QByteArray("no") << "no";
    QTest::newRow("crlf") << QByteArray("no\r\n") << "no";
    QTest::newRow("lone cr") << QByteArray("yes\rmore") << "yes";
    QTest::newRow("lf") << QByteArray("7\nnext") << "7";
    QTest::newRow("leading spaces and tabs") << QByteArray(" \t \tno") << "no";
    QTest::newRow("trailing spaces") << QByteArray("no   \r\n") << "no";
    QTest::newRow("spaces both sides") << QByteArray("  12  ") << "12";
    QTest::newRow("comma ends it") << QByteArray("no,yes") << "no";
    QTest::newRow("comma after spaces") << QByteArray("no  , x") << "no";
    QTest::newRow("quoted") << QByteArray("\"no\"") << "no";
    QTest::newRow("quoted keeps inner blanks") << QByteArray("\" 5 \",x") << " 5 ";
    QTest::newRow("quoted keeps comma") << QByteArray("\"a,b\"") << "a,b";
    QTest::newRow("quote after blanks") << QByteArray("  \"no\"  ") << "no";
    QTest::newRow("unterminated quote") << QByteArray("\"no") << "no";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("empty first line") << QByteArray("\r\nno") << "";
    QTest::newRow("blanks only") << QByteArray("   ") << "";
    QTest::newRow("letter case kept") << QByteArray("No") << "No";
    QTest::newRow("tab is not trailing space") << QByteArray("no\t") << "no\t";
    QTest::newRow("negative number") << QByteArray("-3\r\n") << "-3";
}

void TestStateFile::firstField_followsTheReadingRule()
{
    // Only the first field counts, whatever surrounds it.
    QFETCH(QByteArray, content);
    QFETCH(QString, field);
    QCOMPARE(firstField(content), field);
}

void TestStateFile::missingOrDirectory_readsAsNothing()
{
    // A file that cannot be read is told apart from one that holds an empty field.
    QTemporaryDir dir;
    QVERIFY(!readStateFile(dir.filePath("absent.dat")).has_value());
    QVERIFY(QDir(dir.path()).mkdir("folder.dat"));
    QVERIFY(!readStateFile(dir.filePath("folder.dat")).has_value());
    put(dir.filePath("empty.dat"), {});
    QCOMPARE(readStateFile(dir.filePath("empty.dat")), std::optional<QString>(QString()));
}

void TestStateFile::oversizedFile_readsOnlyTheCap()
{
    // A runaway file is not loaded whole; its first field still reads.
    QTemporaryDir dir;
    const QString path = dir.filePath("big.dat");
    put(path, QByteArray(kStateFileReadCap * 4, 'x'));
    QCOMPARE(readStateFile(path)->size(), kStateFileReadCap);
    put(path, QByteArray("\"") + QByteArray(kStateFileReadCap * 2, 'y'));
    QCOMPARE(readStateFile(path)->size(), kStateFileReadCap - 1);
}

void TestStateFile::written_readsBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("yes") << "yes";
    QTest::newRow("number") << "12";
    QTest::newRow("negative") << "-4";
}

void TestStateFile::written_readsBack()
{
    // A rewrite replaces the whole file with one line the reading rule gives back.
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("state.dat");
    put(path, "no,and a long tail that must disappear\r\nsecond line\r\n");
    QVERIFY(writeStateFile(path, value));
    QCOMPARE(readStateFile(path), std::optional<QString>(value));
    QCOMPARE(contentOf(path), value.toLatin1() + "\r\n");
    QCOMPARE(strays(dir.path(), {"state.dat"}), QStringList());
}

void TestStateFile::writeIntoMissingFolder_failsAndCreatesNothing()
{
    // A write that cannot happen says so.
    QTemporaryDir dir;
    QVERIFY(!writeStateFile(dir.filePath("gone/state.dat"), "yes"));
    QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
}

void TestStateFile::writeOverDirectory_failsAndKeepsIt()
{
    // A directory where the file should be is never replaced.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("state.dat/inside"));
    QVERIFY(!writeStateFile(dir.filePath("state.dat"), "yes"));
    QVERIFY(QFileInfo(dir.filePath("state.dat/inside")).isDir());
    QCOMPARE(strays(dir.path(), {}), QStringList());
}

void TestStateFile::writeBeyondFileSizeLimit_failsAndKeepsOldFile()
{
    // A full disk must not turn into a torn or empty state file reported as stored.
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "7\r\n");
    for (long limit : {0L, 2L}) {
        const int result = testsupport::runInChild(
            {.maxFileSize = limit}, [&] { return writeStateFile(path, "12") ? 1 : 0; });
        QCOMPARE(result, 0);
        QCOMPARE(contentOf(path), QByteArray("7\r\n"));
        QCOMPARE(strays(dir.path(), {"exercises.dat"}), QStringList());
    }
    // The same write without the limit goes through, so the limit was what stopped it.
    QCOMPARE(testsupport::runInChild({}, [&] { return writeStateFile(path, "12") ? 1 : 0; }), 1);
    QCOMPARE(contentOf(path), QByteArray("12\r\n"));
}

void TestStateFile::programFolderWritable_isUsed()
{
    // The program folder stays the first choice whenever it can be written.
    QTemporaryDir program, user;
    put(program.filePath("agree.dat"), "no\r\n");
    const StateFolder state(program.path(), user.filePath("data"));
    QCOMPARE(state.pathFor("agree.dat"), program.filePath("agree.dat"));
    QVERIFY(!QFileInfo::exists(user.filePath("data")));
}

void TestStateFile::programFolderReadOnly_fallsBackToSeededUserCopy()
{
    // An install the user may not write keeps that user's state in their own folder,
    // seeded from the program folder once and read from there afterwards.
    QTemporaryDir root;
    QVERIFY(QFile::setPermissions(root.path(), QFile::permissions(root.path()) |
                                                   QFileDevice::ExeOther | QFileDevice::ReadOther));
    const QString program = root.filePath("program");
    const QString user = root.filePath("user");
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(user));
    put(program + "/exercises.dat", "5\r\n");
    QVERIFY(chmod(QFile::encodeName(program + "/exercises.dat").constData(), 0444) == 0);
    QVERIFY(chmod(QFile::encodeName(program).constData(), 0555) == 0);
    QVERIFY(chown(QFile::encodeName(user).constData(), testsupport::kNobody,
                  testsupport::kNobody) == 0 ||
            geteuid() != 0);

    const int result = testsupport::runInChild({.unprivileged = true}, [&] {
        const StateFolder state(program, user + "/data");
        const QString path = state.pathFor("exercises.dat");
        if (path != user + "/data/exercises.dat")
            return 2;
        if (readStateFile(path) != std::optional<QString>("5"))
            return 3;
        if (!writeStateFile(path, "6"))
            return 4;
        // A second start reads the user's copy, not the program folder's again.
        if (readStateFile(StateFolder(program, user + "/data").pathFor("exercises.dat")) !=
            std::optional<QString>("6"))
            return 5;
        return 0;
    });
    chmod(QFile::encodeName(program).constData(), 0755);
    QCOMPARE(result, 0);
    QCOMPARE(contentOf(program + "/exercises.dat"), QByteArray("5\r\n"));
}

void TestStateFile::write_neverFollowsALink()
{
    // A link planted as the state file must not turn a write into the destruction of
    // its target, wherever that lies.
    QTemporaryDir dir, elsewhere;
    const QString victim = elsewhere.filePath("precious.txt");
    put(victim, "keep me\n");
    const QString path = dir.filePath("exercises.dat");
    QVERIFY(QFile::link(victim, path));
    QVERIFY(!writeStateFile(path, "2"));
    QCOMPARE(contentOf(victim), QByteArray("keep me\n"));
    QVERIFY(QFileInfo(path).isSymLink());
}

namespace {
enum class Entry { Regular, Missing, LinkOut };
}

void TestStateFile::pathFor_trustsOnlyAPrivateProgramFolder_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("programFolderUsed");
    QTest::newRow("private folder") << 0700 << int(Entry::Regular) << true;
    QTest::newRow("private folder, no file yet") << 0700 << int(Entry::Missing) << true;
    QTest::newRow("folder anyone may write") << 0777 << int(Entry::Regular) << false;
    QTest::newRow("sticky shared folder") << 01777 << int(Entry::Regular) << false;
    QTest::newRow("state file is a link") << 0700 << int(Entry::LinkOut) << false;
}

void TestStateFile::pathFor_trustsOnlyAPrivateProgramFolder()
{
    // State is written into the program folder only where nobody else can plant a
    // link or swap the file; anywhere else the user's own folder takes the writes,
    // and the file a link points at stays as it was.
    QFETCH(int, folderMode);
    QFETCH(int, entry);
    QFETCH(bool, programFolderUsed);
    QTemporaryDir program, user, elsewhere;
    const QString victim = elsewhere.filePath("precious.txt");
    put(victim, "7\r\n");
    const QString programPath = program.filePath("exercises.dat");
    if (Entry(entry) == Entry::Regular)
        put(programPath, "7\r\n");
    else if (Entry(entry) == Entry::LinkOut)
        QVERIFY(QFile::link(victim, programPath));
    QVERIFY(chmod(QFile::encodeName(program.path()).constData(), mode_t(folderMode)) == 0);

    const StateFolder state(program.path(), user.filePath("data"));
    const QString path = state.pathFor("exercises.dat");
    QCOMPARE(path, programFolderUsed ? programPath : user.filePath("data/exercises.dat"));
    QVERIFY(writeStateFile(path, "8"));
    QCOMPARE(readStateFile(path), std::optional<QString>("8"));
    QCOMPARE(contentOf(victim), QByteArray("7\r\n"));
    chmod(QFile::encodeName(program.path()).constData(), 0700);
}

void TestStateFile::userFolder_isCreatedEvenWithNothingToSeed_data()
{
    QTest::addColumn<QString>("programLayout");
    QTest::newRow("program folder gone") << "gone";
    QTest::newRow("directory in the file's place") << "directory";
}

void TestStateFile::userFolder_isCreatedEvenWithNothingToSeed()
{
    // With nothing to copy from the program folder, the user's folder must still be
    // there for the first write, or the rotation sticks and an acceptance is lost.
    QFETCH(QString, programLayout);
    QTemporaryDir root;
    const QString program = root.filePath("program");
    if (programLayout == "directory")
        QVERIFY(QDir().mkpath(program + "/agree.dat"));
    const StateFolder state(program, root.filePath("user/data"));
    const QString path = state.pathFor("agree.dat");
    QCOMPARE(path, root.filePath("user/data/agree.dat"));
    QVERIFY(writeStateFile(path, "yes"));
    QCOMPARE(readStateFile(state.pathFor("agree.dat")), std::optional<QString>("yes"));
}

void TestStateFile::seed_copiesTheValueNotTheFile_data()
{
    QTest::addColumn<QByteArray>("programContent");
    QTest::addColumn<QByteArray>("seeded");
    QTest::newRow("value with a huge tail")
        << QByteArray("5\r\n") + QByteArray(8 << 20, 'x') << QByteArray("5\r\n");
    QTest::newRow("quoted value keeps its blanks")
        << QByteArray("\" no\",tail\r\n") << QByteArray("\" no\"\r\n");
    QTest::newRow("no") << QByteArray("no") << QByteArray("no\r\n");
}

void TestStateFile::seed_copiesTheValueNotTheFile()
{
    // The user's copy starts from the program folder's first field, which reads back
    // the same; whatever follows it is not copied.
    QFETCH(QByteArray, programContent);
    QFETCH(QByteArray, seeded);
    QTemporaryDir program, user;
    put(program.filePath("agree.dat"), programContent);
    QVERIFY(chmod(QFile::encodeName(program.path()).constData(), 0777) == 0);
    const StateFolder state(program.path(), user.filePath("data"));
    const QString path = state.pathFor("agree.dat");
    QCOMPARE(path, user.filePath("data/agree.dat"));
    QCOMPARE(contentOf(path), seeded);
    QCOMPARE(readStateFile(path), readStateFile(program.filePath("agree.dat")));
    chmod(QFile::encodeName(program.path()).constData(), 0700);
}

void TestStateFile::oddFiles_readAsNothingWithoutWaiting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("licence");
    for (const char* kind : {"fifo", "zero device"}) {
        QTest::addRow("%s as a state file", kind) << QString(kind) << false;
        QTest::addRow("%s as the licence", kind) << QString(kind) << true;
    }
}

void TestStateFile::oddFiles_readAsNothingWithoutWaiting()
{
    // A FIFO nobody writes to, or an endless device, in a file's place reads as a
    // missing file at once instead of stalling the program.
    QFETCH(QString, kind);
    QFETCH(bool, licence);
    QTemporaryDir dir;
    const QString path = dir.filePath("odd");
    if (kind == "fifo")
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
        QVERIFY(QFile::link("/dev/zero", path));
    const int result = testsupport::runInChild({.hangLimit = 10}, [&] {
        if (licence)
            return readAgreementText(path).isEmpty() ? 0 : 1;
        return readStateFile(path) ? 1 : 0;
    });
    QCOMPARE(result, 0);
}

void TestStateFile::failedSync_isAFailedWrite_data()
{
    QTest::addColumn<QString>("injected");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("nothing injected") << QString() << 0 << QByteArray("12\r\n");
    QTest::newRow("file data not synced") << "fdatasync" << 1 << QByteArray("7\r\n");
    QTest::newRow("folder not synced") << "fsync" << 1 << QByteArray("12\r\n");
}

void TestStateFile::failedSync_isAFailedWrite()
{
    // A write the disk did not confirm is reported as not stored; when the file's own
    // data failed, the old value stays in place.
    QFETCH(QString, injected);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, kept);
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "7\r\n");
    QStringList arguments{"-f", "-qq", "-o", "/dev/null"};
    if (!injected.isEmpty())
        arguments << "-e"
                  << "inject=" + injected + ":error=EIO";
    arguments << STATEWRITE << path << "12";
    QProcess process;
    // LeakSanitizer cannot work under ptrace, which strace is; the sanitizer build's
    // leak check stays with the tests that run without it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    process.setProcessEnvironment(environment);
    process.start(strace, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(contentOf(path), kept);
    QCOMPARE(strays(dir.path(), {"exercises.dat"}), QStringList());
}

void TestStateFile::failures_areLoggedOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("state write") << "write";
    QTest::newRow("missing licence") << "licence";
}

void TestStateFile::failures_areLoggedOnlyWhenAsked()
{
    // A failure leaves a trace for a developer who turns the category on, and nothing
    // at all otherwise.
    QFETCH(QString, failure);
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& message) {
            messages << QString::fromLatin1(context.category) + ": " + message;
        });
    QTemporaryDir dir;
    const QString path = dir.filePath(failure == "write" ? "gone/agree.dat" : "license.txt");
    const auto fail = [&] {
        if (failure == "write")
            QVERIFY(!writeStateFile(path, "yes"));
        else
            QCOMPARE(readAgreementText(path), QString());
    };
    fail();
    const QStringList silent = messages;
    QLoggingCategory::setFilterRules("tessavue.state=true");
    fail();
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    QCOMPARE(silent, QStringList());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith("tessavue.state: ") && messages.first().contains(path),
             qPrintable(messages.first()));
}

void TestStateFile::userFolderOnly_neverWritesAWritableProgramFolder()
{
    // A system package run by root: the program folder could be written, but the
    // state goes to the user's folder, seeded from the shipped first-run file.
    QTemporaryDir program, user;
    put(program.filePath("agree.dat"), "no\r\n");
    const StateFolder state(program.path(), user.filePath("data"),
                            StateFolder::Home::UserFolderOnly);
    const QString path = state.pathFor("agree.dat");
    QCOMPARE(path, user.filePath("data/agree.dat"));
    QCOMPARE(readStateFile(path), std::optional<QString>("no"));
    QVERIFY(writeStateFile(path, "yes"));
    QCOMPARE(contentOf(program.filePath("agree.dat")), QByteArray("no\r\n"));

    // Without a user folder there is nowhere to keep state, and the program folder
    // still is not it.
    const StateFolder homeless(program.path(), QString(), StateFolder::Home::UserFolderOnly);
    QVERIFY(homeless.pathFor("agree.dat").isEmpty());
}

QTEST_GUILESS_MAIN(TestStateFile)
#include "tst_statefile.moc"
