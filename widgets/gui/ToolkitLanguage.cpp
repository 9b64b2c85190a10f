#include "widgets/gui/ToolkitLanguage.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <string>

#include <wx/intl.h>
#include <wx/translation.h>

namespace qui {

namespace {

struct ToolkitLanguage {
    wxLanguage wx;
    const char* gettext;  // for GTK's catalogs (LANGUAGE)
};

constexpr ToolkitLanguage kLanguages[] = {
    {wxLANGUAGE_ITALIAN, "it"},
    {wxLANGUAGE_ENGLISH_US, "en"},
    {wxLANGUAGE_CZECH, "cs"},
    {wxLANGUAGE_PORTUGUESE_BRAZILIAN, "pt_BR"},
};

}  // namespace

void UseToolkitLanguage(int language) {
    if (language < 0 || language > 3) language = 0;
    const ToolkitLanguage& l = kLanguages[language];

    auto* translations = new wxTranslations;
    translations->SetLanguage(l.wx);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);

    // gettext honours LANGUAGE unless the messages are in the "C" locale. The variable is there
    // since PrepareToolkitLanguage: the C library replaces its value where it stands, and a thread
    // reading the environment meanwhile finds the old value or the new one.
    setenv("LANGUAGE", l.gettext, 1);
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    std::string messages = current ? current : "C";
    if (messages == "C" || messages == "POSIX") messages = "C.UTF-8";
    std::setlocale(LC_MESSAGES, messages.c_str());
    // gettext keeps every translation it has looked up until the catalogs change, which it
    // learns from a call of textdomain (setting the same locale again tells it nothing): without
    // this, GTK's stock buttons kept the language of the first dialogs.
    textdomain(textdomain(nullptr));
}

void PrepareToolkitLanguage() { setenv("LANGUAGE", "", 0); }

}  // namespace qui
