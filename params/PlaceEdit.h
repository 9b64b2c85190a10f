#pragma once
// The place editor of the places manager without windows: its fields, the loading from a line of
// the list or from the current dial, the pasted placemark, the checks on OK and the new line.
#include "params/Kml.h"
#include "params/SheetModel.h"

#include <string>
#include <string_view>

struct DialData;

namespace qparams {

struct PlaceEditModel {
    AngleFormats Formats;  // Latitude and Longitude switches are used
    std::string Name;
    std::string LatitudeText, LongitudeText;        // d:m:s forms
    std::string LatitudeDecimal, LongitudeDecimal;  // decimal forms
    std::string LatitudeHemisphere = "nord";        // "nord" / "sud"
    std::string LongitudeHemisphere = "ovest";      // "est" / "ovest"
    KmlPlacemark Placemark;
    bool PasteEnabled = false;
    std::string PasteRefusal;  // why the clipboard's placemark cannot be pasted, or empty

    bool LatitudeDecimalForm() const { return Formats.Latitude != 0; }
    bool LongitudeDecimalForm() const { return Formats.Longitude != 0; }

    // Editing a place of the list: its name and the line's angle texts. A text without a valid
    // hemisphere letter keeps the default hemisphere (the user corrects it in the editor).
    void LoadPlace(std::string_view name, std::string_view latitudeText,
                   std::string_view longitudeText);
    // A new place: the current dial's place when its parameters are defined, else nothing.
    void LoadNew(const DialData* dial);
    // The clipboard's text when the editor opens.
    void Activate(std::string_view clipboardText);
    void PasteKml();
    // OK: empty, or the message to show (the dialog stays open).
    std::string Check() const;
    // The line "%s|%s%s|%s%s" of the edited place (the checks passed).
    std::string BuildLine() const;
};

}  // namespace qparams
