/*
 * Keeps one program-wide catalog and one observer, which Tr consults on each call, so a newly set
 * catalog takes effect from the next lookup.
 */
#include "resources/Translation.h"

#include "platform/text/Translate.h"
#include "resources/Strings.h"

#include <wx/strconv.h>

namespace qres {

namespace {
std::unique_ptr<MoCatalog>& Current() {
    static std::unique_ptr<MoCatalog> catalog;
    return catalog;
}

std::function<void(const char*)>& Observer() {
    static std::function<void(const char*)> observer;
    return observer;
}
}  // namespace

void SetLanguageCatalog(std::unique_ptr<MoCatalog> catalog) {
    // Destroys the previous catalog, so a pointer obtained earlier from LanguageCatalog dangles
    // afterwards.
    Current() = std::move(catalog);
    // The texts the models build themselves follow the same bundle.
    qtext::SetTextLookup([](const char* italian) { return Tr(italian).utf8_string(); });
}

const MoCatalog* LanguageCatalog() { return Current().get(); }

bool LoadLanguageCatalog(const std::string& path) {
    // Filled apart from the current catalog, so a failed load leaves that one in use.
    auto catalog = std::make_unique<MoCatalog>();
    if (!catalog->LoadFile(path)) return false;
    SetLanguageCatalog(std::move(catalog));
    return true;
}

void SetTextObserver(std::function<void(const char* italian)> observer) { Observer() = std::move(observer); }

wxString Tr(const char* italian) {
    if (!italian) return wxString();
    // Called before the lookup, so texts without a translation are reported too.
    if (Observer()) Observer()(italian);
    if (const MoCatalog* catalog = LanguageCatalog())
        if (const std::string* text = catalog->Find(italian)) {
            // Just these two spellings are decoded directly; another, such as "Utf-8", goes
            // through wxCSConv.
            if (catalog->Charset() == "UTF-8" || catalog->Charset() == "utf-8")
                return wxString::FromUTF8(*text);
            return wxString(text->c_str(), wxCSConv(catalog->Charset()));
        }
    return wxString::FromUTF8(italian);
}

}  // namespace qres
