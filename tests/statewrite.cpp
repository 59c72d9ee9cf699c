// Writes one state file and reports through its exit code whether the write was
// stored (0) or not (1), so that a test can run the write under injected faults.
#include "shell/statefile.h"

#include <QString>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    return tessavue::writeStateFile(QString::fromLocal8Bit(argv[1]),
                                    QString::fromLocal8Bit(argv[2]))
               ? 0
               : 1;
}
