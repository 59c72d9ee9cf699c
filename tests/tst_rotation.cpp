#include "sheets/rotation.h"
#include "shell/mainwindow.h"
#include "shell/screen.h"
#include "shell/statefile.h"

#include "platform/files.h"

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
    void processes_loseNoStep_data();
    void processes_loseNoStep();
    void slowPeer_isWaitedFor();
    void lockNeverFree_stepNotStored();
    void oddLockPath_neverHangs_data();
    void oddLockPath_neverHangs();
    void leftovers_areClearedByTheNextStep_data();
    void leftovers_areClearedByTheNextStep();
};

void TestRotation::cleanup()
{
    // No test may leave a window behind.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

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
    QTest::newRow("garbage bytes")
        << QByteArray("\xff\xfe\x00\x01", 4) << "Form13" << QByteArray("2");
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
    QCOMPARE(frame.openSheets(), opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(readStateFile(dir.filePath("exercises.dat")), std::optional<QString>(written));
    QCOMPARE(filesIn(dir.path()), QStringList{"exercises.dat"});
}

void TestRotation::twelveClicks_visitEverySheetOnceAndComeBack_data()
{
    QTest::addColumn<int>("start");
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
    for (int click = 0; click < 12; ++click) {
        frame.choose("xrand");
        const QStringList open = frame.openSheets();
        QCOMPARE(open.size(), 1);
        visited << open.first();
        frame.main.closeScreen(open.first());
    }
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected << rotationSheet((start - 1 + i) % 12 + 1);
    QCOMPARE(visited, expected);
    QCOMPARE(QSet<QString>(visited.begin(), visited.end()).size(), 12);
    QCOMPARE(readStateFile(dir.filePath("exercises.dat")),
             std::optional<QString>(QString::number(start)));
}

void TestRotation::storedValue_survivesRestart()
{
    // The first click after a restart opens the exercise after the last one opened;
    // a missing file starts the cycle at its first exercise.
    QTemporaryDir dir;
    {
        ProgramFrame frame(dir.path());
        frame.choose("xrand");
        QCOMPARE(frame.openSheets(), QStringList{"Form13"});
        frame.choose("xrand");
    }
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
    Screen* open = frame.main.openScreen("Form12");
    open->setProperty("touched", true);
    frame.choose("xrand");
    QCOMPARE(frame.main.findScreen("Form12"), open);
    QVERIFY(open->property("touched").toBool());
    QCOMPARE(readStateFile(dir.filePath("exercises.dat")), std::optional<QString>("1"));
}

void TestRotation::unwritableFile_stillOpensAndKeepsOldValue()
{
    // A rewrite that fails still opens the exercise and leaves the stored value whole.
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    const QString folder = dir.filePath("program");
    QVERIFY(QDir().mkpath(folder));
    put(folder + "/exercises.dat", "3\r\n");
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const int result = testsupport::runInChild({.unprivileged = true}, [&] {
        const RotationStep step = runRotationStep(folder + "/exercises.dat");
        return step.stored ? 1 : step.sheet == "Form15" && step.next == 4 ? 0 : 2;
    });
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
    const int result = testsupport::runInChild({.maxFileSize = 1}, [&] {
        const RotationStep step = runRotationStep(path);
        return !step.stored && step.sheet == "Form11" ? 0 : 1;
    });
    QCOMPARE(result, 0);
    QCOMPARE(contentOf(path), QByteArray("11\r\n"));
    QCOMPARE(filesIn(dir.path()), QStringList{"exercises.dat"});
}

void TestRotation::processes_loseNoStep_data()
{
    QTest::addColumn<int>("processes");
    QTest::addColumn<int>("steps");
    QTest::newRow("two copies") << 2 << 60;
    QTest::newRow("sixteen copies") << 16 << 100;
}

void TestRotation::processes_loseNoStep()
{
    // Copies of the program stepping at once each get a step of their own.
    QFETCH(int, processes);
    QFETCH(int, steps);
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "1\r\n");
    const auto stepper = [&] {
        for (int i = 0; i < steps; ++i)
            if (!runRotationStep(path).stored)
                return 1;
        return 0;
    };
    QList<pid_t> others;
    for (int i = 1; i < processes; ++i) {
        const pid_t other = fork();
        if (other == 0)
            _exit(stepper());
        others << other;
    }
    const int mine = stepper();
    for (pid_t other : others) {
        int status = 0;
        QCOMPARE(waitpid(other, &status, 0), other);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    QCOMPARE(mine, 0);
    const qint64 total = qint64(processes) * steps;
    QCOMPARE(readStateFile(path), std::optional<QString>(QString::number(total % 12 + 1)));
    QCOMPARE(filesIn(dir.path()), QStringList{"exercises.dat"});
}

namespace {
// A second copy of the program that takes the lock, says so through a pipe, and keeps
// it for holdMs before its own step completes.
pid_t startSlowPeer(const QString& path, int holdMs)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t peer = fork();
    if (peer == 0) {
        close(ready[0]);
        const StateUpdate update = updateStateFile(path, [&](const std::optional<QString>& field) {
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1)
                _exit(3);
            usleep(useconds_t(holdMs) * 1000);
            return QString::number(nextExerciseNumber(exerciseNumberFrom(field)));
        });
        _exit(update.stored ? 0 : 1);
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return started ? peer : -1;
}
}  // namespace

void TestRotation::slowPeer_isWaitedFor()
{
    // A peer that keeps the lock longer than a moment is waited for, not overtaken:
    // both steps count.
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "3\r\n");
    const pid_t peer = startSlowPeer(path, 2500);
    QVERIFY(peer > 0);
    const RotationStep step = runRotationStep(path);
    int status = 0;
    QCOMPARE(waitpid(peer, &status, 0), peer);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(step.stored);
    QCOMPARE(step.read, 4);
    QCOMPARE(readStateFile(path), std::optional<QString>("5"));
}

void TestRotation::lockNeverFree_stepNotStored()
{
    // When the turn does not come, the step says it was not stored, writes nothing,
    // and still names the sheet for the value it read.
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "3\r\n");
    const FileLock held(path + ".lock", std::chrono::milliseconds(0));
    QVERIFY(held.isLocked());
    const int result = testsupport::runInChild({.hangLimit = 10}, [&] {
        const RotationStep step = runRotationStep(path, std::chrono::milliseconds(300));
        return !step.stored && step.sheet == "Form15" ? 0 : 1;
    });
    QCOMPARE(result, 0);
    QCOMPARE(contentOf(path), QByteArray("3\r\n"));
}

void TestRotation::oddLockPath_neverHangs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to the zero device") << "zero";
    QTest::newRow("directory") << "directory";
}

void TestRotation::oddLockPath_neverHangs()
{
    // Something other than a plain file where the lock belongs cannot guard the step;
    // the step then reports itself not stored at once instead of freezing the menu.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    const QByteArray lock = QFile::encodeName(path + ".lock");
    put(path, "3\r\n");
    if (kind == "fifo")
        QVERIFY(mkfifo(lock.constData(), 0600) == 0);
    else if (kind == "zero")
        QVERIFY(symlink("/dev/zero", lock.constData()) == 0);
    else
        QVERIFY(mkdir(lock.constData(), 0700) == 0);
    const int result = testsupport::runInChild({.hangLimit = 10}, [&] {
        const RotationStep step = runRotationStep(path);
        return !step.stored && step.sheet == "Form15" ? 0 : 1;
    });
    QCOMPARE(result, 0);
    QCOMPARE(contentOf(path), QByteArray("3\r\n"));
}

void TestRotation::leftovers_areClearedByTheNextStep_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty lock") << "exercises.dat.lock" << QByteArray();
    QTest::newRow("lock of a killed holder") << "exercises.dat.lock" << QByteArray("99999\n");
    QTest::newRow("temporary of a cut-off write") << "exercises.dat.k3Xq9Z" << QByteArray("9\r\n");
}

void TestRotation::leftovers_areClearedByTheNextStep()
{
    // What an interrupted step leaves beside the state file neither stalls the next
    // step nor stays for good; files that are not the program's own are kept.
    QFETCH(QString, leftover);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("exercises.dat");
    put(path, "3\r\n");
    put(dir.filePath(leftover), content);
    put(dir.filePath("exercises.dat.old"), "2\r\n");
    const RotationStep step = runRotationStep(path, std::chrono::milliseconds(500));
    QVERIFY(step.stored);
    QCOMPARE(readStateFile(path), std::optional<QString>("4"));
    QCOMPARE(filesIn(dir.path()), (QStringList{"exercises.dat", "exercises.dat.old"}));
}

QTEST_MAIN(TestRotation)
#include "tst_rotation.moc"
