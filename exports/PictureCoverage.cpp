#include "PictureCoverage.h"

std::string CutOffWarning(const TPictureCoverage& coverage, const std::string& remedy) {
    const std::int32_t cut = coverage.CutOff();
    if (cut <= 0) return {};
    const auto size = [](const TSize& s) {
        return std::to_string(s.cx) + " x " + std::to_string(s.cy);
    };
    return "the picture (" + size(coverage.Picture) + ") is smaller than the sheet (" +
           size(coverage.Sheet) + "); " + std::to_string(cut) +
           (cut == 1 ? " month is" : " months are") + " cut off; " + remedy;
}
