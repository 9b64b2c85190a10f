// The print options dialog's boxes by dial type and the job's printout driven by hand on a
// memory DC, as the toolkit drives it for a print or a preview.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/image.h>

#include <gtk/gtk.h>

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "print/PrintStrings.h"
#include "print/PrintJob.h"
#include "print/gui/JobPrintout.h"
#include "print/gui/PdfPrint.h"
#include "print/gui/PdfScaleDlg.h"
#include "print/gui/PrintOptionsDlg.h"
#include "print/gui/ScaleFactorDlg.h"
#include "resources/Translation.h"
#include "render/ViewState.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"
#include "tests/qtool/QtoolRun.h"
#include "tests/resources/TestCatalog.h"
#include "tests/widgets/gui/ContextHelpSurvey.h"
#include "tests/widgets/gui/GuiTest.h"
#include "widgets/gui/PrintSetup.h"

namespace {

class PrintGui : public qtest::GuiTest {};

qprint::BoxValues Initial() { return qprint::BoxValuesFromSections(qprint::InitialSections()); }

// With QUADRELIO_SHOTS set, a picture of the dialog goes into that folder.
void Shot(wxWindow* window, const std::string& name) {
    const char* folder = std::getenv("QUADRELIO_SHOTS");
    if (!folder) return;
    window->Show();
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    wxClientDC dc(window);
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &dc, 0, 0);
    memory.SelectObject(wxNullBitmap);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    bitmap.ConvertToImage().SaveFile(std::string(folder) + "/" + name, wxBITMAP_TYPE_PNG);
    window->Hide();
}

TEST_F(PrintGui, OptionsDialogShowsTheTypeRules) {
    for (int type : {0, 5, 12}) {
        CPrintOptionsDlg dlg(frame);
        dlg.DialType = DialKindOf(type);
        dlg.Values = Initial();
        dlg.ApplyOpeningRules();
        for (int box : qprint::kBoxValueOrder) {
            const qprint::BoxState& s = dlg.States()[qprint::BoxIndex(box)];
            EXPECT_EQ(dlg.Box(box)->IsEnabled(), s.enabled) << type << " " << box;
            EXPECT_EQ(dlg.Box(box)->GetValue(), s.checked != 0) << type << " " << box;
            EXPECT_EQ(dlg.Box(box)->GetLabel().empty(), s.blankCaption) << type << " " << box;
        }
        Shot(&dlg, "print-options-type" + std::to_string(type) + ".png");
    }
}

// F1 over a box of the options or a field of the PDF and 1:X scales gives its text in every help language;
// the technical sheet, the polar graph and the equation of time have no pair.
TEST_F(PrintGui, OptionsAndScaleHaveTheirContextHelp) {
    CPrintOptionsDlg options(frame);
    CPdfScaleDlg scale(frame);
    const qtest::ContextHelpSurvey boxes = qtest::SurveyContextHelp(&options);
    const qtest::ContextHelpSurvey fields = qtest::SurveyContextHelp(&scale);
    EXPECT_EQ(boxes.pairedControls.size(), 21u);
    for (int unpaired : {1268, 1047, 1280}) EXPECT_EQ(boxes.pairedControls.count(unpaired), 0u) << unpaired;
    EXPECT_EQ(fields.pairedControls, (std::set<int>{1037, 1154, 1156}));
    CScaleFactorDlg sheets(frame);
    const qtest::ContextHelpSurvey sheetFields = qtest::SurveyContextHelp(&sheets);
    EXPECT_EQ(sheetFields.pairedControls, (std::set<int>{1037, 1154, 1155, 1156}));
    EXPECT_TRUE(boxes.missing.empty() && fields.missing.empty() && sheetFields.missing.empty());
    EXPECT_TRUE(options.GetExtraStyle() & wxDIALOG_EX_CONTEXTHELP);
    EXPECT_TRUE(scale.GetExtraStyle() & wxDIALOG_EX_CONTEXTHELP);
}

TEST_F(PrintGui, ClickEnablesTheZodiacBoxAndOkReadsEveryBox) {
    CPrintOptionsDlg dlg(frame);
    dlg.DialType = DialKind::Vertical;
    dlg.Values = Initial();
    dlg.ApplyOpeningRules();
    EXPECT_FALSE(dlg.Box(1036)->IsEnabled());
    dlg.ClickBox(1043);
    EXPECT_TRUE(dlg.Box(1036)->IsEnabled());
    dlg.ClickBox(1036);
    dlg.ClickBox(1280);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dlg.ProcessWindowEvent(ok);
    const qprint::Sections s = qprint::SectionsFromBoxes(dlg.Values, DialKind::Vertical);
    EXPECT_EQ(qprint::SectionsOfPages(s, 1, 99), (std::vector<int>{0, 1, 2, 3, 7, 8, 25}));
}

TEST_F(PrintGui, PrintoutDrawsTheChosenSectionsInOrder) {
    auto dial = qtest::TestDial().Defined();
    PrintJobData job;
    job.sections = qprint::SectionsFromBoxes(
        [] {
            qprint::BoxValues v{};
            for (int b : {1280, 1040, 1268}) v[qprint::BoxIndex(b)] = 1;
            return v;
        }(),
        DialKind::Vertical);
    job.dial = dial.get();
    job.documentTitle = "prova";
    std::vector<std::pair<int, int>> sizes;
    job.setLogicalPage = [&](int w, int h) { sizes.emplace_back(w, h); };

    for (bool landscape : {false, true}) {
        CJobPrintout printout(job, true);
        wxBitmap page(landscape ? 300 : 200, landscape ? 200 : 300);
        wxMemoryDC dc(page);
        printout.SetDC(&dc);
        printout.SetPPIPrinter(25, 25);
        printout.SetPPIScreen(96, 96);
        printout.SetPageSizePixels(landscape ? 300 : 200, landscape ? 200 : 300);
        printout.SetPageSizeMM(landscape ? 297 : 210, landscape ? 210 : 297);
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        EXPECT_EQ(minPage, 1);
        EXPECT_EQ(maxPage, 3);
        EXPECT_TRUE(printout.HasPage(3));
        EXPECT_FALSE(printout.HasPage(4));
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(printout.OnPrintPage(n));
        EXPECT_EQ(printout.DrawnSections(), (std::vector<int>{0, 3, 25}));
        EXPECT_EQ(printout.Landscape(), landscape);
        EXPECT_TRUE(printout.Preview());
    }
    // The French table and the equation of time set the logical page once each per job:
    // portrait, then the square page.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{19000, 28000}, {19000, 28000}, {19000, 19000}, {19000, 19000}}));
}

}  // namespace

namespace {

// The pages of the gnomon, the twilight table, the lemniscates and the azimuth table come out
// of the preview's printout drawn (with QUADRELIO_SHOTS set, as pictures), their texts in the
// interface language's lookup.
TEST_F(PrintGui, PreviewDrawsTheGnomonAndLineTablePages) {
    auto dial = qtest::TestDial().Defined();
    PrintJobData job;
    for (int k : {2, 11, 15, 21}) job.sections[k] = 1;
    job.dial = dial.get();
    job.documentTitle = "prova";
    for (bool landscape : {false, true}) {
        CJobPrintout printout(job, true);
        EXPECT_EQ(qprint::PrintString(40068), "giugno");
        const int w = landscape ? 1169 : 827, h = landscape ? 827 : 1169;
        printout.SetPPIPrinter(100, 100);
        printout.SetPPIScreen(96, 96);
        printout.SetPageSizePixels(w, h);
        printout.SetPageSizeMM(landscape ? 297 : 210, landscape ? 210 : 297);
        printout.OnPreparePrinting();
        for (int n = 1; n <= 4; ++n) {
            wxBitmap page(w, h, 24);
            {
                wxMemoryDC dc(page);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                printout.SetDC(&dc);
                EXPECT_TRUE(printout.OnPrintPage(n));
                printout.SetDC(nullptr);
            }
            const wxImage image = page.ConvertToImage();
            int dark = 0;
            for (int i = 0; i < w * h; ++i) dark += image.GetData()[3 * i] < 128;
            EXPECT_GT(dark, 1000) << "page " << n;
            if (const char* folder = std::getenv("QUADRELIO_SHOTS")) {
                if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
                image.SaveFile(std::string(folder) + "/preview-" + (landscape ? "landscape-" : "portrait-") +
                                   std::to_string(n) + ".png",
                               wxBITMAP_TYPE_PNG);
            }
        }
        EXPECT_EQ(printout.DrawnSections(), (std::vector<int>{2, 11, 15, 21}));
    }
}

// The printable area's corner, GTK's page set-up margins in from the paper's corner, is where
// every page (and every 1:X sheet) has its (0, 0); the page's surface is the paper within the
// margins. On A4 at 100 ppi: 0.25 in = 25 pixels at the left and the top, 0.56 in at the bottom.
TEST_F(PrintGui, PagesStartAtTheSetUpsMarginCorner) {
    const qui::PageMargins margins = qui::PrintMargins(wxPrintData());
    EXPECT_DOUBLE_EQ(margins.left, 635);
    EXPECT_DOUBLE_EQ(margins.top, 635);
    auto dial = qtest::TestDial().Defined();
    PrintJobData job;
    job.sections[25] = 1;  // the equation of time: its table's left border at x = 700
    job.dial = dial.get();
    job.documentTitle = "prova";
    job.margins = margins;
    constexpr int w = 827, h = 1169;
    const auto prepare = [&](wxPrintout& printout) {
        printout.SetPPIPrinter(100, 100);
        printout.SetPPIScreen(96, 96);
        printout.SetPageSizePixels(w, h);
        printout.SetPageSizeMM(210, 297);
    };
    {
        CJobPrintout printout(job, false);
        prepare(printout);
        wxBitmap page(w, h, 24);
        wxMemoryDC dc(page);
        const qcanvas::WxCanvasOptions options = PreparePageDc(printout, dc, margins);
        EXPECT_EQ(options.deviceOrigin, wxPoint(25, 25));
        EXPECT_EQ(options.deviceSize, wxSize(w - 50, h - 25 - 56));
    }
    CJobPrintout printout(job, false);
    prepare(printout);
    printout.OnPreparePrinting();
    wxBitmap page(w, h, 24);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        ASSERT_TRUE(printout.OnPrintPage(1));
        printout.SetDC(nullptr);
    }
    const wxImage image = page.ConvertToImage();
    const auto ink = [&](int x, int y) { return image.GetRed(x, y) < 250; };
    int left = w;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < left; ++x)
            if (ink(x, y)) left = x;
    // The table's top rule (y = -2000): the first row inked across most of the table.
    int top = -1;
    for (int y = 0; y < h && top < 0; ++y) {
        int inked = 0;
        for (int x = 0; x < w; ++x) inked += ink(x, y);
        if (inked > w / 2) top = y;
    }
    // The table runs to x = 20225 (and half its grid pen), past the 19735 units of the area
    // within the margins: the page is drawn scaled down about the margins' corner.
    const double fit = 19735.0 / 20226;
    EXPECT_NEAR(left, 25 + 700 * fit * 100 / 2540.0, 1.0);
    EXPECT_NEAR(top, 25 + 2000 * fit * 100 / 2540.0, 1.0);
}

TEST_F(PrintGui, PdfHasOnePagePerSectionAndFailsWithoutTouchingTheTarget) {
    const std::string path = testing::TempDir() + "pages.pdf";
    std::remove(path.c_str());
    std::vector<int> drawn;
    std::string error;
    const auto draw = [&](qcanvas::Canvas& canvas, int section) {
        drawn.push_back(section);
        canvas.DrawText("pagina", {1000, -1000, 5000, -2000}, qcanvas::kTextSingleLine);
    };
    ASSERT_TRUE(qprint::PrintToPdf(path, 20000, 28700, {0, 3}, draw, error)) << error;
    EXPECT_EQ(drawn, (std::vector<int>{0, 3}));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
    EXPECT_FALSE(std::ifstream(path + ".part").good());

    const std::string missing = testing::TempDir() + "no-such-folder/pages.pdf";
    EXPECT_FALSE(qprint::PrintToPdf(missing, 20000, 28700, {0}, draw, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::ifstream(missing).good());
}

// With a Czech catalog loaded, the job's pages draw the translated words whole, letters outside
// Windows-1252 included, the technical sheet made in Czech among them, and the project's Czech
// place name whole.
TEST_F(PrintGui, CzechWordsAndTheProjectsPlaceReachThePageWhole) {
    const std::string mo = testing::TempDir() + "quadrelioCSY.mo";
    ASSERT_TRUE(qtest::MakeCatalog(mo, {{"gradi", "stup\xC5\x88\xC5\xAF"}, {"Intercetto", "Pr\xC5\xAFse\xC4\x8D\xC3\xADk"},
                                        {"ott", "\xC5\x99\xC3\xADj"},
                                        {"orologio solare - scheda tecnica", "slune\xC4\x8Dn\xC3\xAD hodiny"}}));
    ASSERT_TRUE(qres::LoadLanguageCatalog(mo));
    auto dial = qtest::TestDial().With([](DialData& d) { d.PlaceName = "Plze\xC5\x88 \xC4\x8C" "ech"; }).Defined();
    ASSERT_TRUE(qprint::PrepareDataSheetTexts(*dial));
    std::string drawn;
    for (int section : {0, 2, 3, 15}) {
        qcanvas::RecordingCanvas canvas({20000, 28700}, 2540.0 / 600, true);
        qprint::PageContext ctx(canvas, *dial);
        ctx.documentTitle = "Hodiny \xC4\x8D. 2.qdl";
        qprint::PrintSectionPage(ctx, section);
        drawn += canvas.Text();
    }
    qres::SetLanguageCatalog(nullptr);
    EXPECT_NE(drawn.find("stup\xC5\x88\xC5\xAF"), std::string::npos);       // the gnomon page
    EXPECT_NE(drawn.find("Pr\xC5\xAFse\xC4\x8D\xC3\xADk"), std::string::npos);  // the French table
    EXPECT_NE(drawn.find("\"1-\xC5\x99\xC3\xADj\""), std::string::npos);       // a lemniscate day
    EXPECT_NE(drawn.find("\"slune\xC4\x8Dn\xC3\xAD hodiny\""), std::string::npos);  // the sheet's title
    EXPECT_NE(drawn.find("\"Plze\xC5\x88 \xC4\x8C" "ech\""), std::string::npos);
    EXPECT_NE(drawn.find("\"Hodiny \xC4\x8D. 2.qdl\""), std::string::npos);
    EXPECT_EQ(drawn.find('?'), std::string::npos);
}

}  // namespace

namespace {

// The height in points of the first word `word` in a PDF file, as pdftotext -bbox reads it.
double WordHeightInPdf(const std::string& pdf, const std::string& word) {
    const std::string html = pdf + ".html";
    std::remove(html.c_str());
    const qtooltest::ToolRun run = qtooltest::RunProgram({"/usr/bin/pdftotext", "-bbox", pdf, html}, true);
    EXPECT_EQ(run.status, 0) << run.out;
    std::ifstream in(html);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(">" + word + "</word>");
    if (at == std::string::npos) return 0;
    const std::size_t start = text.rfind("<word", at);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    if (std::sscanf(text.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin, &yMin,
                    &xMax, &yMax) != 4)
        return 0;
    return yMax - yMin;
}

// The words of every page of a PDF file as pdftotext -bbox reads them, page by page, their
// boxes in points from the page's top-left corner.
struct WordBox {
    std::string word;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<std::vector<WordBox>> WordsInPdf(const std::string& pdf) {
    const std::string html = pdf + ".html";
    std::remove(html.c_str());
    const qtooltest::ToolRun run = qtooltest::RunProgram({"/usr/bin/pdftotext", "-bbox", pdf, html}, true);
    EXPECT_EQ(run.status, 0) << run.out;
    std::ifstream in(html);
    std::vector<std::vector<WordBox>> pages;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("<page ") != std::string::npos) pages.emplace_back();
        const std::size_t start = line.find("<word ");
        if (start == std::string::npos || pages.empty()) continue;
        WordBox w;
        if (std::sscanf(line.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.xMin,
                        &w.yMin, &w.xMax, &w.yMax) != 4)
            continue;
        const std::size_t open = line.find('>', start) + 1;
        w.word = line.substr(open, line.find("</word>", open) - open);
        pages.back().push_back(w);
    }
    return pages;
}

// A job printed as the toolkit prints it through GTK, into a PDF file as "Stampa su file"
// writes it: the page set-up that wx makes from `data` (its paper and orientation with GTK's
// default margins), a printer DC over GTK's print context created at the job's start, each
// page between the DC's StartPage and EndPage.
struct GtkJob {
    wxPrintout* printout;
    wxPrintData data;
    std::unique_ptr<wxPrinterDC> dc;
    int drawn = 0;
};

void BeginGtkJob(GtkPrintOperation*, GtkPrintContext* context, gpointer data) {
    auto* job = static_cast<GtkJob*>(data);
    static_cast<wxGtkPrintNativeData*>(job->data.GetNativeData())->SetPrintContext(context);
    job->dc = std::make_unique<wxPrinterDC>(job->data);
    const int ppi = job->dc->GetResolution();
    int w = 0, h = 0, mw = 0, mh = 0;
    job->dc->GetSize(&w, &h);
    job->dc->GetSizeMM(&mw, &mh);
    job->printout->SetPPIPrinter(ppi, ppi);
    job->printout->SetPPIScreen(96, 96);
    job->printout->SetPageSizePixels(w, h);
    job->printout->SetPageSizeMM(mw, mh);
    job->printout->SetDC(job->dc.get());
    job->printout->OnPreparePrinting();
}

void DrawGtkJobPage(GtkPrintOperation*, GtkPrintContext*, gint page, gpointer data) {
    auto* job = static_cast<GtkJob*>(data);
    job->dc->StartPage();
    job->drawn += job->printout->OnPrintPage(page + 1);
    job->dc->EndPage();
}

// Prints `pages` pages of `printout` on the paper of `data` into `pdf`; the pages drawn.
int PrintThroughGtk(wxPrintout& printout, const wxPrintData& data, int pages, const std::string& pdf) {
    std::remove(pdf.c_str());
    GtkJob job{&printout, data, nullptr, 0};
    GtkPrintOperation* operation = gtk_print_operation_new();
    GtkPageSetup* setup = gtk_page_setup_new();
    gtk_page_setup_set_orientation(setup, data.GetOrientation() == wxLANDSCAPE ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                                               : GTK_PAGE_ORIENTATION_PORTRAIT);
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size_and_default_margins(setup, a4);
    gtk_print_operation_set_default_page_setup(operation, setup);
    gtk_print_operation_set_n_pages(operation, pages);
    gtk_print_operation_set_export_filename(operation, pdf.c_str());
    g_signal_connect(operation, "begin-print", G_CALLBACK(BeginGtkJob), &job);
    g_signal_connect(operation, "draw-page", G_CALLBACK(DrawGtkJobPage), &job);
    GError* failure = nullptr;
    gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &failure);
    if (failure) ADD_FAILURE() << failure->message, g_error_free(failure);
    printout.SetDC(nullptr);
    gtk_paper_size_free(a4);
    g_object_unref(setup);
    g_object_unref(operation);
    return job.drawn;
}

}  // namespace

// The labels of the dial page are the character-height share of the dial's height on paper,
// whatever the printer DC's resolution and its own way with fonts: printed through GTK's
// printer DC (here into a PDF file, as "Stampa su file" does), the place name over the dial
// stands as tall as on qtool's page of the same project.
TEST_F(PrintGui, DialLabelsOnAPrinterAreAsTallAsOnQtoolsPage) {
    auto dial = qtest::TestDial().Defined();
    dial->PlaceName = "Parete";
    PrintJobData job;
    job.sections[1] = 1;
    job.dial = dial.get();
    job.documentTitle = "prova";
    job.printerStyles = DefaultPrinterSettings();

    const std::string reference = testing::TempDir() + "labels-qtool.pdf";
    std::string error;
    const LineStyleSettings printer = DefaultPrinterSettings();
    qrender::DialViewState view;
    wxPrintData a4;
    a4.SetPaperId(wxPAPER_A4);
    job.margins = qui::PrintMargins(a4);
    const qcanvas::Extent area = qui::PrintableArea(a4);
    ASSERT_TRUE(qprint::PrintToPdf(reference, area.cx, area.cy, {1}, [&](qcanvas::Canvas& canvas, int section) {
        qprint::PageContext ctx(canvas, *dial);
        ctx.documentTitle = "prova";
        ctx.printerStyles = &printer;
        ctx.viewState = &view;
        qprint::PrintSectionPage(ctx, section);
    }, error)) << error;
    const double expected = WordHeightInPdf(reference, "Parete");
    ASSERT_GT(expected, 3.0);

    for (int resolution : {300, 600}) {
        const std::string printed = testing::TempDir() + "labels-printer.pdf";
        CJobPrintout printout(job, false);
        wxPrintData data;
        data.SetPaperId(wxPAPER_A4);
        data.SetQuality(resolution);
        ASSERT_EQ(PrintThroughGtk(printout, data, 1, printed), 1);
        EXPECT_NEAR(WordHeightInPdf(printed, "Parete"), expected, 0.05 * expected) << resolution << " dpi";
    }
}

// Characters that no installed face holds (a musical sign beyond the Basic Multilingual Plane,
// a Chinese ideograph), alone and among Western and Czech words, in every text of the
// technical sheet and in the place name over the dial: on the job's PDF pages, in portrait and
// in landscape, every word stands on its page and none is taller than the sheet's largest type
// (the place name's, 8 mm from ascent to descent).
TEST_F(PrintGui, CharactersNoFaceHoldsPrintAtTheirTextsSizeOnThePage) {
    const std::string clef = "\xF0\x9D\x84\x9E", zhong = "\xE4\xB8\xAD";  // 𝄞 中
    const std::string mix = "Plze\xC5\x88 " + clef + " konec " + zhong;
    const std::string czech =  // Příliš žluťoučký kůň
        "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88";
    const std::string texts[] = {"Latitudine : 45:22:57 nord", czech, clef, zhong, mix};
    std::string lines;
    for (const std::string& text : texts) lines += (lines.empty() ? "" : "\r\n") + text;
    auto dial = qtest::TestDial().With([&](DialData& d) {
        d.PlaceName = mix;
        d.DataSheetText = {mix, mix, lines, clef + zhong, lines, "progetto " + clef + " realizzazione " + zhong};
    }).Defined();
    const LineStyleSettings printer = DefaultPrinterSettings();
    constexpr double kPointsPerUnit = 72.0 / 2540;
    const double tallest = 800 * kPointsPerUnit;

    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const qcanvas::Extent area = landscape ? qcanvas::Extent{28700, 20000} : qcanvas::Extent{20000, 28700};
        const std::string pdf = testing::TempDir() + "lacking.pdf";
        std::string error;
        qrender::DialViewState view;
        ASSERT_TRUE(qprint::PrintToPdf(pdf, area.cx, area.cy, {0, 1}, [&](qcanvas::Canvas& canvas, int section) {
            qprint::PageContext ctx(canvas, *dial);
            ctx.landscape = landscape;
            ctx.printerStyles = &printer;
            ctx.viewState = &view;
            qprint::PrintSectionPage(ctx, section);
        }, error)) << error;
        const auto pages = WordsInPdf(pdf);
        ASSERT_EQ(pages.size(), 2u);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            int konec = 0;
            for (const WordBox& w : pages[page]) {
                konec += w.word == "konec";
                EXPECT_LE(w.yMax - w.yMin, 1.05 * tallest) << w.word;
                EXPECT_GE(w.xMin, 0) << w.word;
                EXPECT_LE(w.xMax, area.cx * kPointsPerUnit) << w.word;
                EXPECT_GE(w.yMin, 0) << w.word;
                EXPECT_LE(w.yMax, area.cy * kPointsPerUnit) << w.word;
            }
            EXPECT_GT(konec, 0);
        }
    }
}

// The window's job printed through GTK into a PDF file, in portrait and in landscape at a
// printer's resolutions, is qtool's `print ... job OUT.pdf --printable W H` on the page set-up's
// printable area (W x H, A4 less GTK's default margins) page by page: every word where qtool has
// it, within 0.2 mm, moved in from the paper's corner by the set-up's left and top margins.
TEST_F(PrintGui, WindowsJobOnPaperIsQtoolsJobOnTheSetUpsArea) {
    const std::string boxes = "1268,1031,1032,1040,1280";
    qprint::BoxValues values{};
    for (int box : {1268, 1031, 1032, 1040, 1280}) values[qprint::BoxIndex(box)] = 1;
    auto dial = qtest::TestDial().Defined();
    qprint::PrepareDataSheetTexts(*dial);
    PrintJobData job;
    job.sections = qprint::SectionsFromBoxes(values, dial->DialType);
    job.dial = dial.get();
    job.printerStyles = DefaultPrinterSettings();
    const int pages = qprint::PageCount(job.sections);
    constexpr double kPointsPerUnit = 72.0 / 2540, kTolerance = 20 * kPointsPerUnit;  // 0.2 mm

    for (const auto& [landscape, resolution] : {std::pair{false, 300}, {false, 1200}, {true, 600}, {true, 1200}}) {
        SCOPED_TRACE(std::string(landscape ? "landscape, " : "portrait, ") + std::to_string(resolution) + " dpi");
        wxPrintData data;
        data.SetPaperId(wxPAPER_A4);
        data.SetQuality(resolution);
        data.SetOrientation(landscape ? wxLANDSCAPE : wxPORTRAIT);
        job.margins = qui::PrintMargins(data);
        const qcanvas::Extent area = qui::PrintableArea(data);
        EXPECT_EQ(area.cx, landscape ? 27642 : 19730);
        EXPECT_EQ(area.cy, landscape ? 19730 : 27642);

        const std::string reference = testing::TempDir() + "job-qtool.pdf";
        std::remove(reference.c_str());
        std::vector<std::string> arguments{"DialType=0", "job", reference, "--boxes", boxes, "--printable",
                                           std::to_string(area.cx), std::to_string(area.cy)};
        if (landscape) arguments.push_back("--landscape");
        const qtooltest::ToolRun run = qtooltest::RunQtool("print", arguments, true);
        ASSERT_EQ(run.status, 0) << run.out;

        const std::string printed = testing::TempDir() + "job-window.pdf";
        CJobPrintout printout(job, false);
        ASSERT_EQ(PrintThroughGtk(printout, data, pages, printed), pages);
        EXPECT_EQ(printout.Landscape(), landscape);

        const auto expected = WordsInPdf(reference);
        const auto got = WordsInPdf(printed);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(pages));
        ASSERT_EQ(got.size(), expected.size());
        const double dx = job.margins.left * kPointsPerUnit, dy = job.margins.top * kPointsPerUnit;
        for (std::size_t page = 0; page < expected.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            ASSERT_EQ(got[page].size(), expected[page].size());
            EXPECT_GT(expected[page].size(), 5u);
            double worst = 0;
            std::string worstWord;
            for (std::size_t i = 0; i < expected[page].size(); ++i) {
                const WordBox& e = expected[page][i];
                const WordBox& g = got[page][i];
                ASSERT_EQ(g.word, e.word) << i;
                for (double miss : {std::abs(g.xMin - dx - e.xMin), std::abs(g.xMax - dx - e.xMax),
                                    std::abs(g.yMin - dy - e.yMin), std::abs(g.yMax - dy - e.yMax)})
                    if (miss > worst) worst = miss, worstWord = e.word;
            }
            EXPECT_LE(worst, kTolerance) << "\"" << worstWord << "\" " << worst / kPointsPerUnit << " units off";
        }
    }
}
