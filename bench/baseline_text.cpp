// A second reference, not the target's baseline: the bare window with one line of
// text, the least a window can show that needs the font system (fontconfig set-up,
// font matching, glyph rendering). Program versus this one tells how much of the
// gap to the bare window is that fixed cost.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Tessavue Projections"), &window));
    window.showMaximized();
    return QApplication::exec();
}
