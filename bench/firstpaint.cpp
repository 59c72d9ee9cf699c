// Linked into both start-up executables, so the program and the baseline end the
// same way. Nothing in the program's own sources knows about it: a startup function
// hooks every event once QCoreApplication exists.
//
// When the first paint of a window whose top level is a QMainWindow has completed
// (the whole frame painted and handed to the window system), it prints the
// CLOCK_MONOTONIC time of that moment in nanoseconds and ends the process at once;
// teardown would only add noise that the two executables do not share. A first
// paint of any other window (the agreement screen: the program folder does not say
// "yes") ends it with status 3, so a wrong set-up cannot pass as a fast start.
// With TESSAVUE_FIRSTFRAME_PNG set it first saves that window's frame there, so that
// two executables can be checked to paint the same (compare-floor.sh); timed and
// counted runs leave it unset.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

[[noreturn]] void finish(QWidget* window)
{
    const bool mainWindow = qobject_cast<QMainWindow*>(window);
    const QString png = qEnvironmentVariable("TESSAVUE_FIRSTFRAME_PNG");
    if (window && !png.isEmpty() && !window->grab().save(png))
        _exit(4);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
    _exit(mainWindow ? 0 : 3);
}

class FirstPaintProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_seen || !watched->isWidgetType())
            return false;
        m_seen = true;
        QPointer<QWidget> window = static_cast<QWidget*>(watched)->window();
        // A paint event is one step of the window's repaint; the queued call runs
        // once the repaint, flush included, has returned to the event loop.
        QMetaObject::invokeMethod(this, [window] { finish(window); }, Qt::QueuedConnection);
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
