/*
 * Compares picture and sheet side by side and words the warning from the result. The count of
 * months cut off decides whether there is a warning at all; the sides only choose its adjective.
 */
#include "PictureCoverage.h"

TShortSide ShortSide(const TPictureCoverage& coverage) {
    const bool narrower = coverage.Picture.cx < coverage.Sheet.cx;
    const bool shorter = coverage.Picture.cy < coverage.Sheet.cy;
    // Tested first, since either single test below would hide the other side.
    if (narrower && shorter) return TShortSide::Both;
    if (narrower) return TShortSide::Width;
    return shorter ? TShortSide::Height : TShortSide::None;
}

std::string CutOffWarning(const TPictureCoverage& coverage, const std::string& remedy) {
    const std::int32_t cut = coverage.CutOff();
    if (cut <= 0) return {};
    const auto size = [](const TSize& s) {
        return std::to_string(s.cx) + " x " + std::to_string(s.cy);
    };
    const TShortSide side = ShortSide(coverage);
    // A picture of 600 x 700 under a sheet of 610 x 650 is "narrower"; one short on both sides is
    // "smaller".
    const char* comparison = side == TShortSide::Width    ? "narrower"
                             : side == TShortSide::Height ? "shorter"
                                                          : "smaller";
    return "the picture (" + size(coverage.Picture) + ") is " + comparison + " than the sheet (" +
           size(coverage.Sheet) + "); " + std::to_string(cut) +
           (cut == 1 ? " month is" : " months are") + " cut off; " + remedy;
}
