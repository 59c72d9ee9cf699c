// Twips, the unit every place and size of the program is given in, and the one way
// they become screen pixels. No Qt: the drawing records and the widgets share it.
#pragma once

namespace tessavue {

// 1440 twips to the inch at 96 pixels to the inch.
inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel; a half pixel rounds away from zero. Sizes that are not a
// whole number of pixels (1467 twips is 97.8 px) must not lose their fraction.
constexpr int twipsToPixels(int twips)
{
    const int half = kTwipsPerPixel / 2;
    return (twips >= 0 ? twips + half : twips - half) / kTwipsPerPixel;
}

}  // namespace tessavue
