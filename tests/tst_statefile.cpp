#include "shell/statefile.h"

#include "childprocess.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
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
        const int result = testsupport::runInChild({.maxFileSize = limit}, [&] {
            return writeStateFile(path, "12") ? 1 : 0;
        });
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
    QVERIFY(QFile::setPermissions(root.path(), QFile::permissions(root.path())
                                                    | QFileDevice::ExeOther | QFileDevice::ReadOther));
    const QString program = root.filePath("program");
    const QString user = root.filePath("user");
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(user));
    put(program + "/exercises.dat", "5\r\n");
    QVERIFY(chmod(QFile::encodeName(program + "/exercises.dat").constData(), 0444) == 0);
    QVERIFY(chmod(QFile::encodeName(program).constData(), 0555) == 0);
    QVERIFY(chown(QFile::encodeName(user).constData(), testsupport::kNobody,
                  testsupport::kNobody) == 0 || geteuid() != 0);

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
        if (readStateFile(StateFolder(program, user + "/data").pathFor("exercises.dat"))
            != std::optional<QString>("6"))
            return 5;
        return 0;
    });
    chmod(QFile::encodeName(program).constData(), 0755);
    QCOMPARE(result, 0);
    QCOMPARE(contentOf(program + "/exercises.dat"), QByteArray("5\r\n"));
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
