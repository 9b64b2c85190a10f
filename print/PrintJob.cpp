/*
 * Maps the boxes of the print dialog to sections, sections to page numbers, and sections to the
 * routines that draw them. A Sections value holds one flag per section, and pages are numbered
 * from 1 over the flags that are set. PrintSectionPage runs a section's routine first on a
 * measuring canvas and then on the real one, scaled down if the page is too large. For this reason
 * a routine must draw the same thing twice and leave nothing behind from the first pass.
 */
#include "print/PrintJob.h"

#include <map>

#include "platform/canvas/FittedPage.h"
#include "print/DataSheetPage.h"
#include "print/EquationOfTimePage.h"
#include "print/HourFamilyPages.h"
#include "print/LemniscatePages.h"
#include "print/LineTablePages.h"
#include "print/SignLinesPages.h"
#include "print/StyleDesignPage.h"
#include "render/DialFrame.h"
#include "render/ViewState.h"
#include "settings/UserSettings.h"

namespace qprint {

// The position in this array is the section number, which the routine map and the box conversions
// rely on, so entries must not be reordered. Sections 15 to 18 share one box.
const std::array<SectionInfo, kSectionCount> kSections = {{
    {1268, "Scheda tecnica", nullptr, 0},
    {1031, "Stampa grafico del quadrante", nullptr, 1160},
    {1032, "Stampa progetto dello stilo", nullptr, 1170},
    {1040, "solstizi ed equinozi", "Tabella ore francesi", 1180},
    {1034, "tutti i segni zodiacali", "Tabella ore francesi", 1190},
    {1041, "solstizi ed equinozi", "Tabella ore italiche", 1200},
    {1035, "tutti i segni zodiacali", "Tabella ore italiche", 1210},
    {1043, "solstizi ed equinozi", "Tabella ore babilonesi", 1220},
    {1036, "tutti i segni zodiacali", "Tabella ore babilonesi", 1230},
    {1044, "solstizi ed equinozi", "Tabella ore temporali", 1235},
    {1038, "tutti i segni zodiacali", "Tabella ore temporali", 1236},
    {1048, "solstizi ed equinozi", "Tabella ore crepuscolari", 1237},
    {1039, "tutti i segni zodiacali", "Tabella ore crepuscolari", 1238},
    {1049, "ascendenti", "Tabelle linee siderali", 2490},
    {1050, "ore eclittiche", "Tabelle linee siderali", 2495},
    {1045, "Tabella lemniscata", "Altro", 1240},
    {1045, "Tabella lemniscata", "Altro", 1240},
    {1045, "Tabella lemniscata", "Altro", 1240},
    {1045, "Tabella lemniscata", "Altro", 1240},
    {1046, "Grafico illuminazione (cartesiano)", "Altro", 1245},
    {1047, "Grafico illuminazione (polare)", "Altro", 0},
    {1263, "solstizi ed equinozi", "Tabella linee di azimut", 2500},
    {1265, "tutti i segni zodiacali", "Tabella linee di azimut", 2505},
    {1264, "solstizi ed equinozi", "Tabella linee di elevazione", 2510},
    {1266, "tutti i segni zodiacali", "Tabella linee di elevazione", 2515},
    {1280, "Tabella Equazione del Tempo", "Altro", 0},
}};

namespace {

// The dial page: the view's drawing routine on the page, with the printer's line styles and a
// copy of the view's state (the screen's fit is not disturbed).
void PrintDialPage(PageContext& ctx) {
    // Drawing works on the copy, so neither the measuring pass nor the real one alters the
    // caller's state.
    qrender::DialViewState view = ctx.viewState ? *ctx.viewState : qrender::DialViewState{};
    // Declared outside the choice below because the context keeps only a pointer to it while
    // drawing.
    const LineStyleSettings fallback = DefaultPrinterSettings();
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::DialPage;
    context.styles = ctx.printerStyles ? ctx.printerStyles : &fallback;
    context.printPreview = ctx.preview;
    context.printLandscape = ctx.landscape;
    context.documentTitle = ctx.documentTitle;
    qrender::DrawDialView(ctx.canvas, ctx.dial, view, context);
}

// The same page on another canvas.
PageContext WithCanvas(const PageContext& ctx, qcanvas::Canvas& canvas) {
    // The canvas is a reference and is fixed at construction, hence the copy field by field. A
    // field added to PageContext must be added here too, or both the measured and the scaled page
    // lose it. The view state stays shared, since only its pointer is copied.
    PageContext other(canvas, ctx.dial);
    other.documentTitle = ctx.documentTitle;
    other.landscape = ctx.landscape;
    other.preview = ctx.preview;
    other.showCoordParam = ctx.showCoordParam;
    other.setLogicalPage = ctx.setLogicalPage;
    other.printerStyles = ctx.printerStyles;
    other.viewState = ctx.viewState;
    return other;
}

std::map<int, PageRoutine>& Routines() {
    // Filled on first use, so a registration made during static initialisation already finds the
    // map. Sections 19 and 20 have no entry here and draw nothing until RegisterSectionRoutine
    // supplies one.
    static std::map<int, PageRoutine> routines = [] {
        std::map<int, PageRoutine> r = {
            {0, [](PageContext& ctx) { PrintDataSheetPage(ctx); }},
            {1, PrintDialPage},
            {2, PrintStyleDesignPage},
            {3, PrintFrenchHoursSolsticesPage},
            {4, PrintFrenchHoursZodiacPage},
            {5, PrintItalianHoursSolsticesPage},
            {6, PrintItalianHoursZodiacPage},
            {7, PrintBabylonianHoursSolsticesPage},
            {8, PrintBabylonianHoursZodiacPage},
            {13, PrintAscendantLinesPage},
            {14, PrintEclipticHoursPage},
            {25, PrintEquationOfTimePage},
        };
        // Each routine captures its own section number by value, since k is gone when the page is
        // printed.
        for (int k : {9, 10, 11, 12, 21, 22, 23, 24})
            r.emplace(k, [k](PageContext& ctx) { PrintLineTablePage(ctx, k); });
        for (int k : {15, 16, 17, 18}) r.emplace(k, [k](PageContext& ctx) { PrintLemniscatePage(ctx, k); });
        return r;
    }();
    return routines;
}

}  // namespace

// The conversions below use the result as an index unchecked, so each box named in kSections must
// occur in kBoxValueOrder.
int BoxIndex(int box) {
    for (int i = 0; i < kBoxCount; ++i)
        if (kBoxValueOrder[i] == box) return i;
    return -1;
}

// Sections 0 to 3 are on and the rest are zero.
Sections InitialSections() { return {1, 1, 1, 1}; }

BoxValues BoxValuesFromSections(const Sections& sections) {
    BoxValues values{};
    // Sections 16 to 18 share box 1045 with section 15 and are not read.
    for (int k = 0; k < kSectionCount; ++k)
        if (k < 16 || k > 18) values[BoxIndex(kSections[k].box)] = sections[k];
    return values;
}

Sections SectionsFromBoxes(const BoxValues& values, DialKind dialType) {
    Sections sections{};
    // All four lemniscate sections read the same box, so ticking it yields four pages.
    for (int k = 0; k < kSectionCount; ++k) sections[k] = values[BoxIndex(kSections[k].box)];
    // On this dial the two tables of a pair show the two halves of the year, so the solstice box
    // brings in the second page as well. A zodiac section ticked on its own stays on.
    if (dialType == DialKind::SingleThread)
        for (const TablePair& p : kTablePairs)
            if (values[BoxIndex(p.solsticeBox)]) sections[p.zodiacSection] = 1;
    return sections;
}

int PageCount(const Sections& sections) {
    int n = 0;
    for (int s : sections) n += s != 0;
    return n;
}

// The counter moves only on a set flag: with sections 0, 2 and 5 on, page 2 is section 2. Page 0,
// or one past the last, finds nothing.
std::optional<int> SectionOfPage(const Sections& sections, int page) {
    int n = 0;
    for (int k = 0; k < kSectionCount; ++k)
        if (sections[k] != 0 && ++n == page) return k;
    return std::nullopt;
}

std::vector<int> SectionsOfPages(const Sections& sections, int from, int to) {
    std::vector<int> out;
    // A start below 1 is raised to 1, and the first page that does not exist ends the loop, so to
    // may lie far beyond the page count.
    for (int page = std::max(1, from); page <= to; ++page) {
        const auto k = SectionOfPage(sections, page);
        if (!k) break;
        out.push_back(*k);
    }
    return out;
}

// A single text that is not empty keeps the whole sheet as it stands. The result tells whether the
// sheet was built by this call.
bool PrepareDataSheetTexts(DialData& dial) {
    for (const std::string& text : dial.DataSheetText)
        if (!text.empty()) return false;
    dial.BuildTechnicalSheet();
    return true;
}

// Replaces any routine already held for the section; an empty one makes the section print nothing.
void RegisterSectionRoutine(int k, PageRoutine routine) { Routines()[k] = std::move(routine); }

void PrintSectionPage(PageContext& ctx, int k) {
    const auto it = Routines().find(k);
    if (it == Routines().end() || !it->second) return;
    const PageRoutine& routine = it->second;
    // The page as printed (the preview draws it unclipped, on a picture of the paper) is
    // measured first; a page that fits the printable area is drawn as it is.
    qcanvas::Canvas& canvas = ctx.canvas;
    const qcanvas::Extent area = canvas.SurfaceExtent();
    // Receives the drawing in place of the page and collects its bounds against the printable
    // area.
    qcanvas::BoundsCanvas bounds(area, canvas.LogicalPerPixelX(), canvas.IsPrinting(), &canvas);
    PageContext measured = WithCanvas(ctx, bounds);
    measured.preview = false;
    // The measuring pass must not report a page size; the real pass below does that once.
    measured.setLogicalPage = nullptr;
    routine(measured);
    const double factor = qcanvas::FitFactor(bounds.Bounds(), area);
    if (factor >= 1.0) {
        routine(ctx);
        return;
    }
    // Reached only when the bounds exceed the area. The fitted context keeps the caller's preview
    // flag and page size callback.
    qcanvas::ScaledCanvas scaled(canvas, factor);
    PageContext fitted = WithCanvas(ctx, scaled);
    routine(fitted);
}

}  // namespace qprint
