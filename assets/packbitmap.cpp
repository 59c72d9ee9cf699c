// Rewrites a plain (ASCII) PBM bitmap as a raw one: the same pixels in an eighth of
// the bytes. Qt reads a plain PBM one character at a time, which made decoding the
// welcome panel's logo a visible part of start-up.
//
// Usage: tessavue-packbitmap PLAIN.pbm RAW.pbm
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessavue-packbitmap PLAIN.pbm RAW.pbm\n");
        return 2;
    }
    const QImage bitmap(QString::fromLocal8Bit(argv[1]), "PBM");
    if (bitmap.isNull() || bitmap.format() != QImage::Format_Mono) {
        std::fprintf(stderr, "tessavue-packbitmap: %s is not a PBM bitmap\n", argv[1]);
        return 1;
    }
    // Qt writes PBM in its raw form.
    QImageWriter writer(QString::fromLocal8Bit(argv[2]), "PBM");
    if (!writer.write(bitmap)) {
        std::fprintf(stderr, "tessavue-packbitmap: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
