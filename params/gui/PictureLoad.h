#pragma once
// Loads a project's background picture (JPEG, PNG, TIFF, GIF, PCX, BMP; the format is found
// from the file's contents) into DialData::BackgroundImage.
struct DialData;

namespace qparams::gui {

// Loads dial.ImageFile; false (and an empty picture) when it cannot be read.
bool LoadDialPicture(DialData& dial);

}  // namespace qparams::gui
