// The start-up baseline: a bare Qt Widgets window, shown the way the program shows
// its frame. firstpaint.cpp ends it after its first paint.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
