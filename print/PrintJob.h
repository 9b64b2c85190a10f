#pragma once
// The print job of the main view as data: the 26 print sections (what each prints, the box of
// the options dialog that chooses it, its caption, group box and help topic), the 23 check
// values of that dialog, and the job's pages: one page per chosen section, page n drawn by the
// n-th chosen section in section order. Sections whose pages are drawn elsewhere register
// their routine here (RegisterSectionRoutine); until then they print an empty page. No wx.
#include <array>
#include <optional>
#include <vector>

#include "dial/DialKinds.h"
#include "print/PageContext.h"

namespace qprint {

inline constexpr int kSectionCount = 26;
inline constexpr int kBoxCount = 23;

struct SectionInfo {
    int box;              // check box of the options dialog
    const char* caption;  // the box's caption (UTF-8)
    const char* group;    // its group box, or nullptr
    int helpTopic;        // context-help topic of the box, 0 none
};
extern const std::array<SectionInfo, kSectionCount> kSections;

// The boxes in the order of the dialog's check values.
inline constexpr std::array<int, kBoxCount> kBoxValueOrder = {
    1031, 1032, 1040, 1043, 1045, 1041, 1036, 1034, 1035, 1046, 1044, 1038,
    1047, 1048, 1039, 1049, 1050, 1263, 1264, 1265, 1266, 1268, 1280};
// Index of a box in kBoxValueOrder, or -1.
int BoxIndex(int box);

// The (solstice box, zodiac box) pairs and their (solstice section, zodiac section).
struct TablePair {
    int solsticeBox, zodiacBox;
    int solsticeSection, zodiacSection;
};
inline constexpr std::array<TablePair, 7> kTablePairs = {{
    {1040, 1034, 3, 4},
    {1041, 1035, 5, 6},
    {1043, 1036, 7, 8},
    {1044, 1038, 9, 10},
    {1048, 1039, 11, 12},
    {1263, 1265, 21, 22},
    {1264, 1266, 23, 24},
}};
inline constexpr int kLemniscateBox = 1045;  // sections 15 to 18

using Sections = std::array<int, kSectionCount>;  // 1 = printed
using BoxValues = std::array<int, kBoxCount>;     // in kBoxValueOrder

// Sections 0 to 3 on, the rest off.
Sections InitialSections();
// The dialog's values from the sections (box 1045 from section 15).
BoxValues BoxValuesFromSections(const Sections& sections);
// The sections from the confirmed values: box 1045 gives 15 to 18; on the single-thread dial
// (type 12) a checked solstice box chooses its zodiac table too.
Sections SectionsFromBoxes(const BoxValues& values, DialKind dialType);

// The number of pages of a job: the chosen sections.
int PageCount(const Sections& sections);
// The section that page n (from 1) prints, nothing past the last chosen one.
std::optional<int> SectionOfPage(const Sections& sections, int page);
// The sections of pages from..to (clamped to the job), in page order.
std::vector<int> SectionsOfPages(const Sections& sections, int from, int to);

// Before a job that prints the technical sheet: when all six texts are empty they are built
// from the dial's parameters (true); texts the user wrote stay as they are.
bool PrepareDataSheetTexts(DialData& dial);

// Registers the routine of section k (replacing the one before).
void RegisterSectionRoutine(int k, PageRoutine routine);
// Draws the page of section k; an empty page for a section without a routine.
void PrintSectionPage(PageContext& ctx, int k);

}  // namespace qprint
