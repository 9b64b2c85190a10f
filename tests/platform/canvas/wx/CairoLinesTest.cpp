// Lines stroked on a memory bitmap's cairo context against the same lines drawn through the
// wxDC (needs a display: the tests run under Xvfb).
#include "platform/canvas/wx/CairoLines.h"
#include "platform/canvas/wx/WxHeadless.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ImageDifference.h"

namespace qcanvas {
namespace {

struct PenCase {
    const char* name;
    wxPenStyle style;
    int width;
};

enum class ClipKind { None, Rect, Region };

wxPen MakePen(const PenCase& c) {
    wxPen pen(wxColour(30, 60, 200), c.width, c.style == wxPENSTYLE_USER_DASH ? wxPENSTYLE_SOLID : c.style);
    if (c.style == wxPENSTYLE_USER_DASH) {
        static const wxDash dashes[] = {18, 6};
        pen.SetStyle(wxPENSTYLE_USER_DASH);
        pen.SetDashes(2, dashes);
    }
    pen.SetCap(c.style == wxPENSTYLE_SOLID ? wxCAP_ROUND : wxCAP_BUTT);
    pen.SetJoin(wxJOIN_ROUND);
    return pen;
}

void Clip(wxDC& dc, ClipKind kind) {
    if (kind == ClipKind::Rect) dc.SetClippingRegion(wxRect(40, 30, 300, 200));
    if (kind == ClipKind::Region) {
        wxRegion region(wxRect(0, 0, 150, 300));
        region.Union(wxRect(250, 100, 150, 100));
        dc.SetDeviceClippingRegion(region);
    }
}

class CairoLinesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartWxForDrawing()) << "no display"; }

    // A 400 x 300 picture, light grey, with `draw` done on its DC.
    static wxImage Picture(const std::function<void(wxMemoryDC&)>& draw) {
        wxBitmap bitmap(400, 300, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(wxColour(240, 240, 240)));
            dc.Clear();
            draw(dc);
        }
        return bitmap.ConvertToImage();
    }
    static wxImage ThroughDc(const wxPen& pen, ClipKind clip, const std::vector<wxPoint>& line) {
        return Picture([&](wxMemoryDC& dc) {
            Clip(dc, clip);
            dc.SetPen(pen);
            dc.DrawLines(static_cast<int>(line.size()), line.data());
        });
    }
    static wxImage ThroughCairo(const wxPen& pen, ClipKind clip, const std::vector<wxPoint>& line) {
        return Picture([&](wxMemoryDC& dc) {
            Clip(dc, clip);
            dc.SetPen(pen);
            std::unique_ptr<CairoLines> lines = CairoLines::For(dc);
            ASSERT_TRUE(lines);
            lines->SetPen(pen);
            ASSERT_TRUE(lines->Stroke(line.data(), line.size()));
        });
    }
};

TEST_F(CairoLinesTest, StrokesEveryPenAndClipAsTheDcDoes) {
    const PenCase pens[] = {{"solid1", wxPENSTYLE_SOLID, 1}, {"solid2", wxPENSTYLE_SOLID, 2},
                            {"solid3", wxPENSTYLE_SOLID, 3}, {"dash1", wxPENSTYLE_USER_DASH, 1},
                            {"dash2", wxPENSTYLE_USER_DASH, 2}, {"dot1", wxPENSTYLE_DOT, 1}};
    // Diagonals, a sharp turn, a repeated point, a nearly horizontal run and a far end.
    const std::vector<wxPoint> line = {{10, 10},   {200, 43},  {383, 291}, {383, 291}, {51, 252},
                                       {120, 121}, {390, 118}, {395, 40},  {-900, -3000}};
    for (const PenCase& pen : pens)
        for (ClipKind clip : {ClipKind::None, ClipKind::Rect, ClipKind::Region}) {
            const auto [largest, pixels] =
                ImageDifference(ThroughDc(MakePen(pen), clip, line), ThroughCairo(MakePen(pen), clip, line));
            EXPECT_EQ(pixels, 0) << pen.name << " clip " << static_cast<int>(clip) << " largest " << largest;
        }
}

TEST_F(CairoLinesTest, AFarDashedLineKeepsItsDashesOnTheSurface) {
    // Cut near the surface, the dashes of these lines must stay where the whole line puts them:
    // a dash out of phase would differ by whole pixels of colour.
    const PenCase dash{"dash1", wxPENSTYLE_USER_DASH, 1};
    const std::vector<std::vector<wxPoint>> lines = {
        {{-300000, 101}, {350, 101}},                      // horizontal, from far left
        {{-250000, -120001}, {300, 200}, {390, 20}},       // diagonal, then a turn on the surface
        {{200, 150}, {200, 400000}},                       // leaving far below
        {{-200000, 50}, {600000, 260}},                    // crossing from far to far
    };
    for (const auto& line : lines) {
        const auto [largest, pixels] =
            ImageDifference(ThroughDc(MakePen(dash), ClipKind::None, line), ThroughCairo(MakePen(dash), ClipKind::None, line));
        EXPECT_LE(largest, 16) << line.front().x << "," << line.front().y;
        EXPECT_LE(pixels, 60) << line.front().x << "," << line.front().y;
    }
}

TEST_F(CairoLinesTest, ScaledContextsAreLeftToTheDc) {
    Picture([&](wxMemoryDC& dc) {
        const wxPen pen = MakePen({"solid1", wxPENSTYLE_SOLID, 1});
        std::unique_ptr<CairoLines> lines = CairoLines::For(dc);
        ASSERT_TRUE(lines);
        lines->SetPen(pen);
        const wxPoint line[] = {{10, 10}, {100, 100}};
        dc.SetUserScale(2, 2);
        EXPECT_FALSE(lines->Stroke(line, 2));
        dc.SetUserScale(1, 1);
        EXPECT_TRUE(lines->Stroke(line, 2));
        lines->SetPen(*wxTRANSPARENT_PEN);
        EXPECT_FALSE(lines->Stroke(line, 2));
    });
}

}  // namespace
}  // namespace qcanvas
