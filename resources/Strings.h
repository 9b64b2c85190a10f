#pragma once
// The Italian string table of quadrelio and the prompts of its commands. Every text that the
// user sees goes through qres::Tr, which gives the loaded language bundle's translation of
// the Italian text, or the Italian text itself.
#include <string>

#include <wx/string.h>

namespace qres {

// String ids.
enum StringId : int {
    IDS_DOC_TEMPLATE = 128,        // document template string
    IDS_APP_TITLE = 57344,         // "Quadrelio", the caption of the message boxes
    IDS_SPLASH_LINE1 = 40040,      // "calcolo e progetto di"
    IDS_PRODUCT_NAME = 40041,      // "Quadrelio"
    IDS_ABOUT_VERSION = 40042,     // "\"%s\" versione %d.%d"
    IDS_ABOUT_DISCLAIMER = 40043,
    IDS_MOUSE_COMMANDS = 40044,    // "Comandi del mouse :" and its lines
    IDS_KEYBOARD_COMMANDS = 40045, // "Comandi da tastiera :" and its lines
    IDS_DEFINE_PARAMETERS = 40047, // "Definire prima i parametri dell'orologio !"
    IDS_ERROR_CAPTION = 40048,     // "Errore"
    IDS_PREFERENCES = 40201,       // "Preferenze"
    IDS_RESTORE = 40202,           // "Ripristina"
    // Texts of the document frame's own messages.
    IDS_SAVE_CHANGES = 61000,      // "Salvare le modifiche a %1?"
    IDS_UNEXPECTED_FORMAT = 61001, // "Formato file inatteso."
    IDS_CANNOT_OPEN = 61002,       // "Impossibile aprire il documento."
    IDS_CANNOT_SAVE = 61003,       // save failure
    IDS_ABOUT_TITLE = 61004,       // "Informazioni su Quadrelio"
    IDS_RECENT_MISSING = 61005,    // a recent file that no longer exists
    IDS_OPEN_TITLE = 61006,        // title of the open dialog
    IDS_SAVE_TITLE = 61007,        // title of the save dialog
};

// The Italian text of string `id` (UTF-8); empty when there is none.
const char* Italian(int id);

// The text of string `id` in the current interface language.
wxString Str(int id);

// The text `italian` (UTF-8) in the current interface language.
wxString Tr(const char* italian);

// The Italian prompt of command `id` ("status-bar text\ntooltip"), or nullptr.
const char* CommandPrompt(int id);
// The status-bar text and the tooltip of command `id`, translated.
wxString CommandHelp(int id);
wxString CommandTooltip(int id);

// One field (0-based) of the document template string 128: window title, default document
// name, new-file name, filter name, extension, file type id, file type name.
wxString DocTemplateField(int index);

}  // namespace qres
