// Every way a value reaches the project's record from the user (the parameters sheet's pages,
// places and KML, the declination wizard, the reverse design, the keys + and -, the arrows and
// the drags of the drawing window) at a limit of the project file and just past it: the record
// keeps values the file's reader takes, or the door refuses, naming the field.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "dial/DialData.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "params/SheetModel.h"
#include "tools/DeclinationWizard.h"
#include "tools/reverse/ReverseDesign.h"
#include "view/ViewInteraction.h"

namespace {

// What a door left: the record's parameters, and the message it refused with (empty when none).
struct Outcome {
    DialParameters record;
    std::string refusal;
};

std::unique_ptr<DialData> NewDial() {
    auto dial = std::make_unique<DialData>();
    SetParameters(DefaultParameters(), *dial);
    dial->ParametersDefined = 1;
    return dial;
}

Outcome Of(const DialData& dial, std::string refusal = {}) {
    Outcome o;
    GetParameters(dial, o.record);
    o.refusal = std::move(refusal);
    return o;
}

// ---- the parameters sheet, with angles typed as decimal numbers ----

using SheetEdit = std::function<void(qparams::SheetModel&)>;

// Opens the sheet on a record of type `type`, edits it and presses OK: the first page whose
// check fails refuses, else the pages are written back.
Outcome Sheet(int type, const SheetEdit& edit) {
    auto dial = NewDial();
    dial->DialType = DialKindOf(type);
    dial->Style_P1_z = 5;  // the single-thread dial's thread keeps a length
    qparams::SheetModel sheet;
    sheet.Fill(*dial, qparams::AngleFormats{1, 1, 1, 1}, qparams::CivilDate{2026, 6, 21});
    edit(sheet);
    for (const std::string& message : {sheet.Coordinates.Leave(), sheet.Plane.Leave(), sheet.Gnomon.Leave(),
                                       sheet.HourLines.Leave(), sheet.DateLines.Leave()})
        if (!message.empty()) return Of(*dial, message);
    sheet.WriteBack(*dial);
    return Of(*dial);
}

std::function<Outcome()> Latitude(const char* text) {
    return [text] { return Sheet(0, [text](qparams::SheetModel& s) { s.Coordinates.LatitudeDecimal = text; }); };
}
std::function<Outcome()> Longitude(const char* text) {
    return [text] { return Sheet(0, [text](qparams::SheetModel& s) { s.Coordinates.LongitudeDecimal = text; }); };
}
std::function<Outcome()> Declination(const char* text) {
    return [text] { return Sheet(0, [text](qparams::SheetModel& s) { s.Plane.DeclinationDecimal = text; }); };
}
std::function<Outcome()> Inclination(const char* text) {
    return [text] { return Sheet(11, [text](qparams::SheetModel& s) { s.Plane.InclinationDecimal = text; }); };
}
// The window's width or height with the foot at one side (share 100 or 0).
std::function<Outcome()> Width(double width, double share) {
    return [=] {
        return Sheet(0, [=](qparams::SheetModel& s) {
            s.Plane.Width = width;
            s.Plane.ShareX = share;
        });
    };
}
std::function<Outcome()> Height(double height, double share) {
    return [=] {
        return Sheet(0, [=](qparams::SheetModel& s) {
            s.Plane.Height = height;
            s.Plane.ShareY = share;
        });
    };
}
std::function<Outcome()> Ellipse(double radius) {
    return [=] { return Sheet(7, [=](qparams::SheetModel& s) { s.Plane.Ellipse = radius; }); };
}
std::function<Outcome()> Gnomon(int type, double length) {
    return [=] { return Sheet(type, [=](qparams::SheetModel& s) { s.Gnomon.Length = length; }); };
}
std::function<Outcome()> LemniscateHour(const char* text) {
    return [text] { return Sheet(0, [text](qparams::SheetModel& s) { s.HourLines.HourText = text; }); };
}
// A place of the places list taken on page "Coordinate".
std::function<Outcome()> Place(const char* latitude, const char* longitude) {
    return [=] {
        std::string taken;
        Outcome o = Sheet(0, [&](qparams::SheetModel& s) { taken = s.Coordinates.TakePlace("Luogo", latitude, longitude); });
        if (o.refusal.empty()) o.refusal = taken;
        return o;
    };
}
// A KML placemark on the clipboard, pasted on page "Coordinate" when the paste button is enabled.
std::function<Outcome()> Kml(const char* coordinates) {
    return [=] {
        return Sheet(0, [=](qparams::SheetModel& s) {
            s.Coordinates.Activate(std::string("<name>KmlFile</name><Placemark><name>Luogo</name><coordinates>") +
                                   coordinates + "</coordinates></Placemark>");
            s.Coordinates.PasteKml();
        });
    };
}

// ---- the declination wizard: the angle measured with the sun at azimuth 20 at latitude 45 ----

std::function<Outcome()> WizardAngle(double angle) {
    return [=] {
        auto sun = [](int, int, int, int, int, double, short, unsigned, double, double) {
            qtools::SunPosition p;
            p.azimuth = 20;
            p.altitude = 40;
            return p;
        };
        qtools::WallMeasurement m;
        m.angle = angle;
        const qtools::WallDeclinationResult r =
            qtools::ComputeWallDeclination(qtools::MeasureInstant{}, 1, 0, 45, -7.69, m, sun);
        auto dial = NewDial();
        dial->Declination = r.declination;  // what "Inserisci nel progetto" writes
        return Of(*dial);
    };
}

// ---- the reverse design's "Inserisci nel progetto": one parameter's text ----

std::function<Outcome()> Reverse(int slot, const char* text) {
    return [=] {
        qreverse::ReverseDesign design;
        design.Texts[static_cast<std::size_t>(slot)] = text;
        double latitude = 0, longitude = 0, declination = 0, inclination = 0, gnomon = 0;
        std::string message;
        auto dial = NewDial();
        if (!design.InsertionValues(latitude, longitude, declination, inclination, gnomon, message))
            return Of(*dial, message);
        dial->Latitude = latitude;
        dial->Longitude = longitude;
        dial->Declination = declination;
        dial->Inclination = inclination;
        dial->OrthoStileLength = gnomon;
        return Of(*dial);
    };
}

// ---- the view: a window drawn at 1000 logical units per dial unit, 10 per pixel ----

class Host : public qview::InteractionHost {
public:
    void ComputeDial() override {}
    void MarkModified() override {}
    void Repaint() override {}
    void SetStatusText(int, const std::string&) override {}
    void SetCursor(qview::ViewCursor) override {}
    double LogicalPerPixel() const override { return 10; }
    std::array<int, 2> CursorPosition() const override { return {0, 0}; }
};

using ViewAction = std::function<void(qview::ViewInteraction&, qrender::DialViewState&)>;

// The window from xMin to 10 (and -10 to 10 high), a gnomon of `length`, and the action.
Outcome View(double xMin, double length, const ViewAction& act) {
    auto dial = NewDial();
    dial->XMin = xMin;
    dial->XMax = 10;
    dial->YMin = -10;
    dial->YMax = 10;
    dial->OrthoStileLength = length;
    qrender::DialViewState view;
    view.Scale = 1000;
    Host host;
    qview::ViewInteraction input(view, *dial, host);
    act(input, view);
    return Of(*dial);
}

std::function<Outcome()> Key(int key, double length) {
    return [=] { return View(-10, length, [key](qview::ViewInteraction& in, qrender::DialViewState&) { in.OnKeyDown(key); }); };
}
std::function<Outcome()> ArrowRight(double xMin) {  // moves the window's left edge 0.1 to the left
    return [=] {
        return View(xMin, 25, [](qview::ViewInteraction& in, qrender::DialViewState&) { in.OnKeyDown(qview::keys::Right); });
    };
}
std::function<Outcome()> DragLines(double xMin) {  // one pixel right: the window 0.01 to the left
    return [=] {
        return View(xMin, 25, [](qview::ViewInteraction& in, qrender::DialViewState&) {
            in.OnLButtonDown(500, 500);
            in.OnMouseMove(501, 500, {.left = true});
        });
    };
}
std::function<Outcome()> DragLeftEdge(double xMin) {  // the left edge to one pixel left of the client
    return [=] {
        return View(xMin, 25, [](qview::ViewInteraction& in, qrender::DialViewState& view) {
            view.EdgeHover = 1;
            view.HoverEdge = 0;
            in.OnLButtonDown(0, 500);
            in.OnMouseMove(-1, 500, {.left = true});
        });
    };
}

struct Door {
    const char* name;
    const char* field;
    std::function<Outcome()> atLimit, past;
    const char* refusal;  // the message of the refusal just past the limit; empty: the door folds or stops
    // What else the door must have done (the value it stopped at, for example).
    std::function<void(const Outcome& at, const Outcome& past)> also = nullptr;
};

void PrintTo(const Door& d, std::ostream* os) { *os << d.name; }

class ProjectDoors : public ::testing::TestWithParam<Door> {};

TEST_P(ProjectDoors, KeepTheRecordOpenableOrRefuseNamingTheField) {
    const Door& door = GetParam();
    const Outcome at = door.atLimit();
    EXPECT_EQ(at.refusal, "");
    EXPECT_EQ(FirstBadParameter(at.record), "");
    // What the door wrote at the limit is saved and opened again.
    DialParameters read = DefaultParameters();
    EXPECT_TRUE(qdl::DecodeProject(qdl::EncodeProject(at.record), read).ok());

    const Outcome past = door.past();
    EXPECT_EQ(past.refusal, door.refusal);
    EXPECT_EQ(FirstBadParameter(past.record), "") << door.field;
    if (door.also) door.also(at, past);
}

constexpr double kMax = std::numeric_limits<double>::max();
const char* const kLatitude = "Errore nel parametro Latitudine";
const char* const kLongitude = "Errore nel parametro Longitudine";
const char* const kSize = "Errore nel parametro Dimensioni del quadrante";
const char* const kStyle = "Errore nel parametro Dimensione dello Stilo";

INSTANTIATE_TEST_SUITE_P(
    Table, ProjectDoors,
    ::testing::Values(
        Door{"SheetLatitude", "Latitude", Latitude("90"), Latitude("90.0001"), kLatitude},
        Door{"SheetLongitude", "Longitude", Longitude("180"), Longitude("180.0001"), kLongitude},
        Door{"SheetDeclination", "Declination", Declination("180"), Declination("180.0001"),
             "Errore nel parametro Declinazione"},
        Door{"SheetInclination", "Inclination", Inclination("180"), Inclination("180.0001"),
             "Errore nel parametro Inclinazione"},
        Door{"SheetWidth", "XMin", Width(1e9, 100), Width(1e10, 100), kSize},
        Door{"SheetWidthJustPast", "XMax", Width(1e9, 0), Width(1.000001e9, 0), kSize},
        Door{"SheetHeight", "YMax", Height(1e9, 0), Height(1.000001e9, 0), kSize},
        Door{"SheetEllipse", "EllipseRadius", Ellipse(1e9), Ellipse(1.000001e9),
             "Errore nel parametro Lato Maggiore Ellisse"},
        // The longest gnomon is the drawing's longest length: its oblique style stays a number.
        Door{"SheetGnomon", "OrthoStileLength", Gnomon(0, 1e9), Gnomon(0, 1.000001e9), kStyle},
        Door{"SheetGnomonZero", "OrthoStileLength", Gnomon(0, 0.001), Gnomon(0, 0), kStyle},
        Door{"SheetSingleThreadGnomon", "OrthoStileLength", Gnomon(12, 0.001), Gnomon(12, 0), kStyle},
        Door{"SheetLemniscateHour", "LemniscataHour", LemniscateHour("24"), LemniscateHour("25"),
             "Digitare un numero compreso tra 0 e 24."},
        Door{"PlaceLatitude", "Latitude", Place("090:00:00N", "012:00:00E"), Place("090:00:01N", "012:00:00E"),
             kLatitude},
        Door{"PlaceLongitude", "Longitude", Place("045:00:00N", "180:00:00W"), Place("045:00:00N", "180:00:01W"),
             kLongitude},
        // A placemark off the globe is no placemark: nothing is pasted.
        Door{"KmlLatitude", "Latitude", Kml("12,90,0"), Kml("12,90.0001,0"), ""},
        Door{"KmlLongitude", "Longitude", Kml("-180,45,0"), Kml("-180.0001,45,0"), ""},
        // 9000 typed for 90.00: the declination is folded into -180..180.
        Door{"WizardAngle", "Declination", WizardAngle(-70), WizardAngle(9000), "",
             [](const Outcome& at, const Outcome& past) {
                 EXPECT_EQ(at.record.Declination, 180);
                 EXPECT_NEAR(past.record.Declination, 20 + 90 - 9000 + 25 * 360, 1e-9);
             }},
        Door{"ReverseLatitude", "Latitude", Reverse(qreverse::kLatitude, "90"), Reverse(qreverse::kLatitude, "90.0001"),
             "Il valore di latitudine è fuori dai limiti"},
        Door{"ReverseGnomon", "OrthoStileLength", Reverse(qreverse::kGnomon, "1e308"), Reverse(qreverse::kGnomon, "0"),
             "Il valore di lunghezza dello stilo è fuori dai limiti"},
        // + stops at the longest length of the drawing; - at 0.1.
        Door{"Plus", "OrthoStileLength", Key(qview::keys::Plus, 1e9 / 1.02), Key(qview::keys::Plus, 1.7e308), "",
             [](const Outcome& at, const Outcome& past) {
                 EXPECT_DOUBLE_EQ(at.record.OrthoStileLength, 1e9 / 1.02 * 1.01);
                 EXPECT_EQ(past.record.OrthoStileLength, 1.7e308);  // its oblique style would overflow
             }},
        Door{"Minus", "OrthoStileLength", Key(qview::keys::Minus, kMax), Key(qview::keys::Minus, 0.1), ""},
        Door{"Arrow", "XMin", ArrowRight(-1e9 + 0.1), ArrowRight(-1e9), ""},
        Door{"LinesDrag", "XMin", DragLines(-1e9 + 0.01), DragLines(-1e9), ""},
        Door{"EdgeDrag", "XMin", DragLeftEdge(-1e9 + 0.01), DragLeftEdge(-1e9), ""}));

}  // namespace
