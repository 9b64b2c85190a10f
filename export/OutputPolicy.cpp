/*
 * Holds the two constant records of output differences, one for the DXF file and one for the PDF
 * page, and picks between them by target, any target but Pdf getting the DXF one. The shepherd
 * values are positional, so their order must follow the fields of ShepherdOutput; swapped label
 * rows would still compile.
 */
#include "export/OutputPolicy.h"

namespace qexport {

// clang-format off
const OutputPolicy kDxfOutput = {
    .labelsHang = false,
    .straightChords = false,
    .azimuthalAscendantAsOthers = false,
    .inclinedAscendantCopies = true,
    .pointVerticalComplete = true,
    .analemmaticByPageWidth = false,
    .singleThreadDatesRaised = false,
    .singleThreadFrenchAboveDeg = 0.01,
    // Offsets in W.
    .shepherd =
    {true, true, 0, false,
     {},
     {{-0.025, -0.0175}, {-0.025, 0.0175}, 12},
     {{}, {}, 48, TextAnchor::TopCenter, true},
     {{-0.025, -0.0175}, {-0.025, 0.0175}, 12},
     {{0, -0.0175}, {0, 0}, 18},
     {{-0.0375, 0}, {-0.0375, 0}},
     {{-0.025, 0.025}, {-0.025, 0}, 24}},
};

// With a text size of 3, the temporal row puts record 12 at offset (-6, 0) and record 13 at (-6,
// 3).
const OutputPolicy kPdfOutput = {
    .labelsHang = true,
    .straightChords = true,
    .azimuthalAscendantAsOthers = true,
    .inclinedAscendantCopies = false,
    .pointVerticalComplete = false,
    .analemmaticByPageWidth = true,
    .singleThreadDatesRaised = true,
    .singleThreadFrenchAboveDeg = 0,
    // Offsets in the chosen text size.
    .shepherd =
    {false, true, -0.1, true,
     {{-1, -1}, {-1, -1}},
     {{-2, 0}, {-2, 1}, 12, TextAnchor::Center},
     {{-1, 0}, {-1, 1}, 12, TextAnchor::Center},
     {{-1, 0}, {-1, 1}, 12, TextAnchor::Center},
     {{-1, -1}, {-1, 0}, 18},
     {{-1, 1}, {-1, 1}},
     {{-1, -1}, {-1, 0}, 24}},
};
// clang-format on

const OutputPolicy& OutputOf(Target target) { return target == Target::Pdf ? kPdfOutput : kDxfOutput; }

}  // namespace qexport
