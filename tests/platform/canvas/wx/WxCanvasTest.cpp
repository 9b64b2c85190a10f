// Paints into memory bitmaps through the wx canvas and looks at the pixels (needs a display:
// the tests run under Xvfb).
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace qcanvas {
namespace {

class WxCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartWxForDrawing()) << "no display"; }

    // A 400 x 300 bitmap filled with `background`, drawn at 254 pixels per inch (one pixel is
    // 10 logical units), returned as an image.
    wxImage Paint(const std::function<void(Canvas&)>& draw, ColorRef background = Rgb(0, 200, 0)) {
        wxBitmap bitmap(400, 300, 24);
        {
            wxMemoryDC dc(bitmap);
            WxCanvasOptions options;
            options.ppiX = options.ppiY = 254;
            WxCanvas canvas(dc, options);
            canvas.FillRect({0, 0, 4000, -3000}, background);
            draw(canvas);
        }
        return bitmap.ConvertToImage();
    }
    static ColorRef At(const wxImage& image, int x, int y) {
        return Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
};

TEST_F(WxCanvasTest, MapsLogicalUnitsWithYUp) {
    wxImage image = Paint([](Canvas& c) {
        c.SetPen(Pen::Solid(0, Rgb(255, 0, 0)));
        c.MoveTo({0, -1000});
        c.LineTo({4000, -1000});
    });
    EXPECT_EQ(At(image, 200, 100), Rgb(255, 0, 0));
    EXPECT_EQ(At(image, 200, 120), Rgb(0, 200, 0));
}

TEST_F(WxCanvasTest, ThinPensAreAtLeastOnePixelAndWidePensScale) {
    wxImage image = Paint([](Canvas& c) {
        c.SetPen(Pen::Solid(1, Rgb(0, 0, 255)));  // a tenth of a pixel: still drawn
        c.MoveTo({500, -500});
        c.LineTo({500, -2500});
        c.SetPen(Pen::Solid(100, Rgb(0, 0, 255)));  // ten pixels
        c.MoveTo({2000, -500});
        c.LineTo({2000, -2500});
    });
    EXPECT_EQ(At(image, 50, 150), Rgb(0, 0, 255));
    EXPECT_EQ(At(image, 196, 150), Rgb(0, 0, 255));
    EXPECT_EQ(At(image, 203, 150), Rgb(0, 0, 255));
    EXPECT_EQ(At(image, 210, 150), Rgb(0, 200, 0));
}

TEST_F(WxCanvasTest, ClipReplacesThePreviousOne) {
    wxImage image = Paint([](Canvas& c) {
        c.SetPen(Pen::Solid(0, Rgb(255, 0, 0)));
        c.SetClip(Rect{0, 0, 1000, -3000});
        c.SetClip(Rect{2000, 0, 4000, -3000});
        c.MoveTo({0, -1000});
        c.LineTo({4000, -1000});
    });
    EXPECT_EQ(At(image, 50, 100), Rgb(0, 200, 0));
    EXPECT_EQ(At(image, 300, 100), Rgb(255, 0, 0));
}

TEST_F(WxCanvasTest, DashedPenLeavesGaps) {
    wxImage image = Paint([](Canvas& c) {
        c.SetPen(Pen::Dash(0, Rgb(255, 0, 0)));
        c.MoveTo({0, -1000});
        c.LineTo({4000, -1000});
    });
    int red = 0;
    for (int x = 0; x < 400; ++x) red += At(image, x, 100) == Rgb(255, 0, 0);
    EXPECT_GT(red, 200);
    EXPECT_LT(red, 380);
}

TEST_F(WxCanvasTest, MaskHatchDarkensOnlyThePatternsBlackPixels) {
    Pattern8 checker = Pattern8::FromBits({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, Rgb(255, 255, 255), 0);
    wxImage image = Paint([&](Canvas& c) {
        c.MaskFillPolygon({{1000, -1000}, {3000, -1000}, {3000, -2000}, {1000, -2000}}, checker);
    });
    int black = 0, kept = 0, other = 0;
    for (int y = 120; y < 180; ++y)
        for (int x = 120; x < 280; ++x) {
            ColorRef p = At(image, x, y);
            if (p == 0) ++black;
            else if (p == Rgb(0, 200, 0)) ++kept;
            else ++other;
        }
    EXPECT_GT(black, 3000);
    EXPECT_GT(kept, 3000);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(At(image, 50, 50), Rgb(0, 200, 0));  // outside untouched
}

TEST_F(WxCanvasTest, ZodiacGlyphsAndTheBellDrawSomething) {
    for (const char* text : {"^", "d", "%", "a"}) {
        wxImage image = Paint([&](Canvas& c) {
            c.SetFont(Font{"Wingdings", -400, 0, 0, false});  // 40 pixels
            c.SetTextColor(Rgb(0, 0, 0));
            c.DrawText(text, {2000, -1500, 2000, -1500}, kTextCenter | kTextVCenter | kTextSingleLine | kTextNoClip);
        });
        int dark = 0;
        for (int y = 110; y < 190; ++y)
            for (int x = 160; x < 240; ++x) dark += At(image, x, y) == 0 || GreenOf(At(image, x, y)) < 100;
        EXPECT_GT(dark, 20) << text;
    }
}

// Text is UTF-8: a letter of two bytes is one letter as wide as its base letter; a text that
// is not UTF-8 (a stray Windows-1252 byte) still draws, its stray byte as one character.
TEST_F(WxCanvasTest, TextIsMeasuredAsUtf8Letters) {
    wxBitmap bitmap(400, 300, 24);
    wxMemoryDC dc(bitmap);
    WxCanvasOptions options;
    options.ppiX = options.ppiY = 254;
    WxCanvas canvas(dc, options);
    canvas.SetFont(Font{"Arial", -400, 0, 0, false});
    EXPECT_EQ(canvas.MeasureText("\xC5\x99\xC5\xAF").cx, canvas.MeasureText("ru").cx);  // ř ů
    const int plain = canvas.MeasureText("Forl").cx;
    EXPECT_GT(canvas.MeasureText("Forl\xEC").cx, plain);
    EXPECT_LT(canvas.MeasureText("Forl\xEC").cx, 2 * plain);
}

TEST_F(WxCanvasTest, ArialTextHasTheRequestedCharacterHeight) {
    WxCanvasOptions options;
    options.ppiX = options.ppiY = 254;
    wxBitmap bitmap(400, 300, 24);
    wxMemoryDC dc(bitmap);
    WxCanvas canvas(dc, options);
    canvas.SetFont(Font{"Arial", -400, 0, 0, false});  // em 40 px
    int line = canvas.LineHeight();
    EXPECT_GE(line, 420);  // Liberation Sans: ascent + descent = 1.15 em
    EXPECT_LE(line, 480);
    canvas.SetFont(Font{"Arial", 460, 0, 0, false});  // cell height 46 px
    EXPECT_NEAR(canvas.LineHeight(), 460, 20);
}

// Texts of every script the program meets, and characters that no installed face holds (a
// musical sign outside the Basic Multilingual Plane, a Chinese ideograph), drawn on a memory
// bitmap (the window, pictures) and on a cairo context scaled down as a printed page's is (the
// PDF of a print job, the printer, the preview): each text's ink lies in the box its measures
// give it, one line high, on both.
TEST_F(WxCanvasTest, EveryTextInksOnlyTheLineItsMeasuresGive) {
    const std::string texts[] = {
        "Latitudine : 45:22:57 nord",
        // Příliš žluťoučký kůň
        "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88",
        "\xF0\x9D\x84\x9E",                                  // 𝄞
        "\xE4\xB8\xAD",                                      // 中
        "Plze\xC5\x88 \xF0\x9D\x84\x9E konec \xE4\xB8\xAD",  // Plzeň 𝄞 konec 中
    };
    constexpr int kWidth = 900, kHeight = 200;  // pixels of 10 logical units (254 per inch)
    constexpr int kLeft = 20, kTop = 60;
    // The surfaces: a memory bitmap drawn at its own resolution, and a cairo image drawn at a
    // printed page's 1200 pixels per inch through a context that scales them down to the image's.
    const auto onBitmap = [&](const std::function<void(Canvas&)>& draw) {
        wxBitmap bitmap(kWidth, kHeight, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            WxCanvasOptions options;
            options.ppiX = options.ppiY = 254;
            WxCanvas canvas(dc, options);
            draw(canvas);
        }
        return bitmap.ConvertToImage();
    };
    const auto onScaledCairo = [&](const std::function<void(Canvas&)>& draw) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        constexpr double kPagePpi = 1200;
        cairo_scale(cr, 254 / kPagePpi, 254 / kPagePpi);
        WxCanvasOptions options;
        options.ppiX = options.ppiY = kPagePpi;
        options.deviceSize =
            wxSize(static_cast<int>(kWidth * kPagePpi / 254), static_cast<int>(kHeight * kPagePpi / 254));
        options.printing = true;
        DrawOnCairo(cr, options, draw);
        cairo_surface_flush(surface);
        wxImage image(kWidth, kHeight);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return image;
    };
    const std::pair<const char*, std::function<wxImage(const std::function<void(Canvas&)>&)>> surfaces[] = {
        {"memory bitmap", onBitmap}, {"scaled cairo context", onScaledCairo}};
    for (const auto& [surface, paint] : surfaces)
        for (const std::string& text : texts) {
            Extent measured;
            int lineHeight = 0;
            const wxImage image = paint([&](Canvas& c) {
                c.SetFont(Font{"Arial", -300, 0, 0, false});  // em 30 pixels
                c.SetTextColor(Rgb(0, 0, 0));
                measured = c.MeasureText(text);
                lineHeight = c.LineHeight();
                const Point at{kLeft * 10, -kTop * 10};
                c.DrawText(text, {at.x, at.y, at.x, at.y}, kTextSingleLine | kTextNoClip);
            });
            int left = kWidth, right = -1, top = kHeight, bottom = -1;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (GreenOf(At(image, x, y)) < 128) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            SCOPED_TRACE(std::string(surface) + ": " + text);
            ASSERT_GE(right, 0) << "nothing drawn";
            EXPECT_GE(left, kLeft - 1);
            EXPECT_LE(right, kLeft + measured.cx / 10 + 1);
            EXPECT_GE(top, kTop - 1);
            EXPECT_LE(bottom, kTop + lineHeight / 10 + 1);
        }
}

// The measures of texts on memory bitmaps are kept from one canvas to the next: each canvas
// still gets what its own DC measures, with its own font options (hinted metrics or not).
TEST_F(WxCanvasTest, TextMeasuresKeptAcrossCanvasesAreTheDcsOwn) {
    const std::string texts[] = {"Mercoled\xC3\xAC 21 giugno", "ore 12:34:56 Forl\xC3\xAC", "iiiiiiiiiiiilllllll", "XII"};
    const Font fonts[] = {{"Arial", -137, 0, 0, false}, {"Arial", 151, 0, 700, true}, {"Times New Roman", -93, 0, 0, false}};
    std::map<std::pair<int, std::string>, int> hinted, unhinted;
    for (int round = 0; round < 2; ++round) {
        for (const bool hint : {true, false}) {
            wxBitmap bitmap(400, 300, 24);
            wxMemoryDC dc(bitmap);
            ASSERT_NE(dc.GetGraphicsContext(), nullptr);
            auto* cr = static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext());
            cairo_font_options_t* fontOptions = cairo_font_options_create();
            cairo_get_font_options(cr, fontOptions);
            cairo_font_options_set_hint_metrics(fontOptions, hint ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
            cairo_set_font_options(cr, fontOptions);
            cairo_font_options_destroy(fontOptions);
            WxCanvasOptions options;
            options.ppiX = options.ppiY = 254;  // ten logical units a pixel
            WxCanvas canvas(dc, options);
            for (int f = 0; f < 3; ++f) {
                canvas.SetFont(fonts[f]);
                EXPECT_EQ(canvas.LineHeight(), dc.GetCharHeight() * 10) << f;
                for (const std::string& text : texts) {
                    const int width = canvas.MeasureText(text).cx;
                    EXPECT_EQ(width, dc.GetTextExtent(wxString::FromUTF8(text)).x * 10) << f << " " << text;
                    (hint ? hinted : unhinted)[{f, text}] = width;
                }
            }
        }
    }
    EXPECT_NE(hinted, unhinted);  // else the options would show nothing here
}

}  // namespace
}  // namespace qcanvas
