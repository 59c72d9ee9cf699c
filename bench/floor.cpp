// The start-up floor: the plainest hand-written program that paints the program's
// first frame pixel for pixel. A maximized frame with the eleven menu entries, an
// MDI area, and one maximized child without a control box that paints the welcome
// panel itself: background, four lines of text and the logo, with the fonts asked
// for by the names they are installed under. No screens, no window model, no state
// files, no labels. firstpaint.cpp ends it after its first frame, and can save that
// frame, so that compare-floor.sh checks it against the program's.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

namespace {

QFont pixelFont(const char* family, int pixels, bool boldItalic)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

class Welcome final : public QWidget {
public:
    Welcome()
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(192, 255, 255));
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Places and sizes in pixels: the twips of the welcome panel divided by 15.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const auto text = [&](int pixels, QRect box, Qt::Alignment align, const char* line) {
            // Cut to the box, as a label is: italics overhang its left edge.
            painter.setClipRect(box);
            painter.setFont(pixelFont("Liberation Serif", pixels, true));
            painter.drawText(box, int(align | Qt::AlignTop), QString::fromLatin1(line));
        };
        text(64, {184, 40, 681, 81}, Qt::AlignLeft, "Tessavue Projections");
        // The picture box is two rows shorter than the logo and cuts them off.
        painter.setClipping(false);
        painter.drawPixmap(QPoint(376, 160), QPixmap(QStringLiteral(":/logo.pbm")),
                           QRect(0, 0, 241, 201));
        text(30, {264, 392, 465, 33}, Qt::AlignHCenter, "Version 1.0.0");
        text(19, {344, 520, 313, 33}, Qt::AlignLeft, "Three views, one line at a time");
        text(19, {376, 576, 281, 33}, Qt::AlignLeft, "Brondel Associates Software");
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(pixelFont("Liberation Sans", 11, false));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MDIForm1"));
    for (const char* entry : {"Help", "Introduction", "Problem 1", "Problem 2", "Problem 3",
                              "Problem 4", "Problem 5", "Problem 6", "12  Problems", "About",
                              "Exit"})
        window.menuBar()->addAction(QString::fromLatin1(entry));
    auto* area = new QMdiArea(&window);
    area->setBackground(window.palette().brush(QPalette::Dark));
    window.setCentralWidget(area);
    QMdiSubWindow* child = area->addSubWindow(
        new Welcome, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    child->setWindowTitle(QStringLiteral("Welcome"));
    child->showMaximized();
    window.showMaximized();
    return QApplication::exec();
}
