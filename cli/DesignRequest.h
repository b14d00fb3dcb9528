// The designed calendars as the command line asks for them: the design, its choices, the
// photos and the fonts of its roles.
#pragma once

#include "DesignOptions.h"
#include "PrintOptions.h"

#include <optional>
#include <string>
#include <vector>

struct TDesignRequest {
    std::optional<TDesignKind> Kind;        // none: the grid calendar
    TDesignOptions Options;                 // PhotoCount is the driver's, once the photos are known
    std::vector<std::string> Photos;        // --photo, in the order given
    std::optional<std::string> PhotoFolder; // --photos
    // Font families by role; empty: the default of the role.
    std::string TitleFont;
    std::string NumberFont;
    std::string TextFont;
};

// The paper of a design where none is asked: the desk's はがき landscape, unless the paper or the
// orientation is given; the others keep `paper` as it is.
void DefaultDesignPaper(TDesignKind kind, TPrintRequest& paper, bool paperGiven,
                        bool orientationGiven);
