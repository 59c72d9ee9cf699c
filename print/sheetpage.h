// One sheet on paper, painted in sheet pixels: the caller's painter maps them onto
// the page.
#pragma once

#include <QString>

#include <cstdint>

class QPainter;

namespace tessavue {

struct ExerciseSheet;

enum class PageKind : std::uint8_t {
    // Title, instructions and the pictorial drawing; the view half holds a light
    // sketching grid and the three captions in grey, nothing of the answer.
    Worksheet,
    // The sheet as it shows after all four buttons.
    AnswerKey,
};

void paintSheetPage(QPainter& painter, const ExerciseSheet& sheet, PageKind kind);

// "Problem 5" for the main menu's sheets, "Exercise N" for the rotation's.
QString sheetHeading(const ExerciseSheet& sheet);

// The sketching grid's colour and the worksheet captions' grey: light enough that
// nothing on a worksheet's view half can pass for a drawn line.
inline constexpr int kGridGrey = 205;
inline constexpr int kWorksheetCaptionGrey = 150;

}  // namespace tessavue
