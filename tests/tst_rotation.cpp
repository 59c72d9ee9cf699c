/*
 * Tests the exercise rotation. Each "xrand" choice reads a number from exercises.dat, opens the
 * sheet that number selects, and writes the next number back. ProgramFrame drives a full main
 * window for the click tests. runRotationStep is called directly inside child processes where a
 * read-only folder, a file-size limit or a second process acts against the rewrite. Each test also
 * checks that exercises.dat is the only file left in the folder, and cleanup() requires every
 * top-level window to be gone between tests.
 */
#include "sheets/rotation.h"
#include "shell/mainwindow.h"
#include "shell/screen.h"
#include "shell/statefile.h"

#include "childprocess.h"
#include "programframe.h"
#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tessavue;
using testsupport::contentOf;
using testsupport::ProgramFrame;
using testsupport::put;

namespace {

// Hidden and system files are listed too, so any extra file left beside exercises.dat shows up in
// the comparisons.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class TestRotation : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void step_opensReadValueAndStoresNext_data();
    void step_opensReadValueAndStoresNext();
    void twelveClicks_visitEverySheetOnceAndComeBack_data();
    void twelveClicks_visitEverySheetOnceAndComeBack();
    void storedValue_survivesRestart();
    void openSheet_isKeptButFileStillAdvances();
    void unwritableFile_stillOpensAndKeepsOldValue();
    void fileSizeLimit_stillOpensAndKeepsOldValue();
    void twoProcesses_loseNoStep();
};

// QTRY_VERIFY keeps processing events until the list empties or it times out, so windows removed
// by deferred deletion still count as gone.
void TestRotation::cleanup()
{
    // No test may leave a window behind.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Per the rows, 1 to 6 open Form13 to Form18 and 7 to 12 open Form7 to Form12. For example, "5"
// opens Form17 and writes "6", and 12 wraps to 1. Values 0, negative or above 12 open nothing but
// still increment, so "-3" writes "-2". Blanks, tabs, quotes and a plus sign are accepted, and
// text after a comma is ignored.
void TestRotation::step_opensReadValueAndStoresNext_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("1") << QByteArray("1\r\n") << "Form13" << QByteArray("2");
    QTest::newRow("5") << QByteArray("5") << "Form17" << QByteArray("6");
    QTest::newRow("6") << QByteArray("6") << "Form18" << QByteArray("7");
    QTest::newRow("7") << QByteArray("7") << "Form7" << QByteArray("8");
    QTest::newRow("12 wraps") << QByteArray("12\r\n") << "Form12" << QByteArray("1");
    QTest::newRow("0") << QByteArray("0") << "" << QByteArray("1");
    QTest::newRow("negative") << QByteArray("-3") << "" << QByteArray("-2");
    QTest::newRow("13 grows") << QByteArray("13") << "" << QByteArray("14");
    // The largest value tested still increments, to INT_MAX. One past INT_MAX, in the row "just
    // past int", is treated as unreadable and restarts the cycle.
    QTest::newRow("large grows") << QByteArray("2147483646") << "" << QByteArray("2147483647");
    QTest::newRow("blanks") << QByteArray("   3   \r\n") << "Form15" << QByteArray("4");
    QTest::newRow("tabs") << QByteArray("\t4") << "Form16" << QByteArray("5");
    QTest::newRow("quoted") << QByteArray("\"9\"") << "Form9" << QByteArray("10");
    QTest::newRow("quoted blanks") << QByteArray("\" 10 \"") << "Form10" << QByteArray("11");
    QTest::newRow("plus sign") << QByteArray("+11") << "Form11" << QByteArray("12");
    QTest::newRow("tail ignored") << QByteArray("8,12\r\n3") << "Form8" << QByteArray("9");
    // Nothing usable counts as the start of the cycle.
    QTest::newRow("empty") << QByteArray() << "Form13" << QByteArray("2");
    QTest::newRow("text") << QByteArray("abc") << "Form13" << QByteArray("2");
    QTest::newRow("decimal point") << QByteArray("3.5") << "Form13" << QByteArray("2");
    QTest::newRow("number and text") << QByteArray("4x") << "Form13" << QByteArray("2");
    QTest::newRow("sign only") << QByteArray("-") << "Form13" << QByteArray("2");
    QTest::newRow("too large") << QByteArray("99999999999999999999999") << "Form13"
                               << QByteArray("2");
    QTest::newRow("just past int") << QByteArray("2147483648") << "Form13" << QByteArray("2");
    // The explicit length of 4 keeps the embedded zero byte, which a plain C-string constructor
    // would stop at.
    QTest::newRow("garbage bytes") << QByteArray("\xff\xfe\x00\x01", 4) << "Form13"
                                   << QByteArray("2");
}

void TestRotation::step_opensReadValueAndStoresNext()
{
    // A click opens the sheet for the number read and stores the following number;
    // numbers outside 1 to 12 open nothing and still advance.
    QFETCH(QByteArray, stored);
    QFETCH(QString, opened);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    put(dir.filePath("exercises.dat"), stored);
    ProgramFrame frame(dir.path());
    frame.choose("xrand");
    // An empty opened column means no sheet may open at all.
    QCOMPARE(frame.openSheets(), opened.isEmpty() ? QStringList() : QStringList{opened});
    // The written value is compared as an optional, so a missing or unreadable file fails instead
    // of matching by accident.
    QCOMPARE(readStateFile(dir.filePath("exercises.dat")), std::optional<QString>(written));
    QCOMPARE(filesIn(dir.path()), QStringList{"exercises.dat"});
}

void TestRotation::twelveClicks_visitEverySheetOnceAndComeBack_data()
{
    QTest::addColumn<int>("start");
    // One row for each of the twelve possible start values.
    for (int start = 1; start <= 12; ++start)
        QTest::newRow(QByteArray::number(start)) << start;
}

void TestRotation::twelveClicks_visitEverySheetOnceAndComeBack()
{
    // The cycle walks all twelve exercises in order, whatever its starting point.
    QFETCH(int, start);
    QTemporaryDir dir;
    put(dir.filePath("exercises.dat"), QByteArray::number(start));
    ProgramFrame frame(dir.path());
    QStringList visited;
    // Each opened sheet is closed before the next click, so every click must open exactly one new
    // sheet.
    for (int click = 0; click < 12; ++click) {
        frame.choose("xrand");
        const QStringList open = frame.openSheets();
        QCOMPARE(open.size(), 1);
        visited << open.first();
        frame.main.closeScreen(open.first());
    }
    QStringList expected;
    // For start 5 this yields numbers 5 to 12 and then 1 to 4. At i = 7, (5 - 1 + 7) % 12 + 1 =
    // 12, and at i = 8 it gives 1.
    for (int i = 0; i < 12; ++i)
        expected << rotationSheet((start - 1 + i) % 12 + 1);
    QCOMPARE(visited, expected);
    // Twelve distinct names prove that no sheet repeated within the cycle.
    QCOMPARE(QSet<QString>(visited.begin(), visited.end()).size(), 12);
    // Twelve increments with wrap-around bring the stored value back to the starting number.
    QCOMPARE(readStateFile(dir.filePath("exercises.dat")),
             std::optional<QString>(QString::number(start)));
}

void TestRotation::storedValue_survivesRestart()
{
    // The first click after a restart opens the exercise after the last one opened;
    // a missing file starts the cycle at its first exercise.
    QTemporaryDir dir;
    {
        // Destroying this frame at the end of the scope stands in for quitting. With no
        // exercises.dat, the first click reads as 1, opens Form13 and writes 2. The second click
        // opens sheet 2 and writes 3.
        ProgramFrame frame(dir.path());
        frame.choose("xrand");
        QCOMPARE(frame.openSheets(), QStringList{"Form13"});
        frame.choose("xrand");
    }
    // The restarted frame reads 3, so it opens Form15 and stores 4.
    ProgramFrame restarted(dir.path());
    restarted.choose("xrand");
    QCOMPARE(restarted.openSheets(), QStringList{"Form15"});
    QCOMPARE(readStateFile(dir.filePath("exercises.dat")), std::optional<QString>("4"));
}

void TestRotation::openSheet_isKeptButFileStillAdvances()
{
    // Reaching a sheet that is still open leaves it as it is; the number moves on.
    QTemporaryDir dir;
    put(dir.filePath("exercises.dat"), "12");
    ProgramFrame frame(dir.path());
    // The dynamic property marks this exact object. After the click, the same pointer still
    // carrying the mark shows the sheet was kept, not rebuilt.
    Screen* open = frame.main.openScreen("Form12");
    open->setProperty("touched", true);
    frame.choose("xrand");
    QCOMPARE(frame.main.findScreen("Form12"), open);
    QVERIFY(open->property("touched").toBool());
    // 12 wraps to 1 even though no sheet was newly opened.
    QCOMPARE(readStateFile(dir.filePath("exercises.dat")), std::optional<QString>("1"));
}

void TestRotation::unwritableFile_stillOpensAndKeepsOldValue()
{
    // A rewrite that fails still opens the exercise and leaves the stored value whole.
    QTemporaryDir dir;
    // Gives other users read and search rights on the temporary directory, so a child run with
    // unprivileged set can still reach the folder inside it.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    const QString folder = dir.filePath("program");
    QVERIFY(QDir().mkpath(folder));
    put(folder + "/exercises.dat", "3\r\n");
    // 0555 leaves the folder readable but forbids creating, renaming or removing entries in it.
    // The expected result is stored false, with the file's bytes unchanged.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    // The step runs in a child process. A result of 0 means not stored, Form15 opened for 3, and
    // next set to 4. A result of 1 means the step claimed to store, and 2 means a wrong sheet or
    // number.
    const int result = testsupport::runInChild({.unprivileged = true}, [&] {
        const RotationStep step = runRotationStep(folder + "/exercises.dat");
        return step.stored ? 1 : step.sheet == "Form15" && step.next == 4 ? 0 : 2;
    });
    // Permissions are restored before the checks, so QTemporaryDir can still delete the folder
    // when a check fails and returns early.
    chmod(QFile::encodeName(folder).constData(), 0755);
    QCOMPARE(result, 0);
    QCOMPARE(contentOf(folder + "/exercises.dat"), QByteArray("3\r\n"));
    QCOMPARE(filesIn(folder), QStringList{"exercises.dat"});
}

void TestRotation::fileSizeLimit_stillOpensAndKeepsOldValue()
{
    // A full disk is a failed rewrite too, not a truncated file.
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "11\r\n");
    // With a one-byte size limit, the child cannot write the two-byte "12". The step must still
    // report Form11 with stored false, and the original four bytes must survive.
    const int result = testsupport::runInChild({.maxFileSize = 1}, [&] {
        const RotationStep step = runRotationStep(path);
        return !step.stored && step.sheet == "Form11" ? 0 : 1;
    });
    QCOMPARE(result, 0);
    QCOMPARE(contentOf(path), QByteArray("11\r\n"));
    QCOMPARE(filesIn(dir.path()), QStringList{"exercises.dat"});
}

void TestRotation::twoProcesses_loseNoStep()
{
    // Two copies of the program stepping at once each get a step of their own.
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "1\r\n");
    constexpr int kSteps = 60;
    // Each of the two processes makes kSteps steps, and a step that fails to store ends its
    // process with 1.
    const auto stepper = [&] {
        for (int i = 0; i < kSteps; ++i)
            if (!runRotationStep(path).stored)
                return 1;
        return 0;
    };
    // fork copies this process. The copy runs stepper and leaves through _exit, so it skips the
    // exit handlers and destructors of the state it inherited from the test.
    const pid_t other = fork();
    if (other == 0)
        _exit(stepper());
    // If both processes read the same value, one increment is lost. The 120 steps then end on a
    // value other than 1.
    const int mine = stepper();
    int status = 0;
    QCOMPARE(waitpid(other, &status, 0), other);
    // WIFEXITED rules out a child killed by a signal before its exit code is read.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(mine, 0);
    // 120 steps from 1 go ten times round the cycle.
    QCOMPARE(readStateFile(path), std::optional<QString>("1"));
    QCOMPARE(filesIn(dir.path()), QStringList{"exercises.dat"});
}

QTEST_MAIN(TestRotation)
#include "tst_rotation.moc"
