/*
 * Registers each sheet from allSheets with the main window under its name, with a factory that
 * builds a new SheetWindow carrying print commands on each opening. It also installs the rotation
 * step, which advances the stored exercise number and opens the sheet that number names.
 */
#include "sheets/registersheets.h"

#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "sheets/rotation.h"
#include "sheets/sheetprintcommands.h"
#include "sheets/sheetwindow.h"
#include "shell/mainwindow.h"
#include "shell/statefile.h"

namespace tessavue {

void registerSheets(MainWindow& window)
{
    for (const ExerciseSheet* sheet : allSheets()) {
        window.registerScreen(
            QString::fromLatin1(sheet->name.data(), qsizetype(sheet->name.size())), [sheet] {
                auto* window = new SheetWindow(*sheet);
                addPrintCommands(*window);
                return window;
            });
    }
    window.setRotationStep([&window] {
        const RotationStep step = runRotationStep(
            window.stateFolder().pathFor(QString::fromLatin1(kExercisesFile)));
        // A stored number outside the table yields no sheet, and then nothing opens.
        if (!step.sheet.isEmpty())
            window.openScreen(step.sheet);
    });
}

}  // namespace tessavue
