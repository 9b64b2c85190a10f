#include "widgets/gui/ToolkitLanguage.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <string>

#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

namespace qui {

namespace {

struct ToolkitLanguage {
    wxLanguage wx;
    const char* gettext;  // for GTK's catalogs (LANGUAGE)
    const char* dates;    // the system locale whose short date form the date pickers show and read
};

// Czech writes a date as "14.12.2026", as Slovak does: the Czech locale's own form (the day and
// month without their zeros, "%-d.%-m.%Y") is shown by wx's date pickers but never read back,
// so a date typed there was lost.
constexpr ToolkitLanguage kLanguages[] = {
    {wxLANGUAGE_ITALIAN, "it", "it_IT"},
    {wxLANGUAGE_ENGLISH_US, "en", "en_GB"},
    {wxLANGUAGE_CZECH, "cs", "sk_SK"},
    {wxLANGUAGE_PORTUGUESE_BRAZILIAN, "pt_BR", "pt_BR"},
};

// The date pickers show and read dates in the short date form of wx's current locale, which
// follows the interface language. Setting it sets every category of the C library's locale too:
// they are all put back, so that numbers, the messages' locale and the time category stay as
// they are (GTK's calendar takes its month and day names from the time category, and cannot
// turn the languages' accented names into its text under the program's C character type).
// English takes the British forms: the day before the month as in the other languages, and the
// 24-hour clock of the time pickers. A system without these locales keeps the forms it has.
void UseDateForms(const ToolkitLanguage& l) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string before = current ? current : "C";
    for (const char* charset : {".UTF-8", ".utf8"})
        if (wxUILocale::UseLocaleName(std::string(l.dates) + charset)) break;
    std::setlocale(LC_ALL, before.c_str());
}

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
    UseDateForms(l);
}

void PrepareToolkitLanguage() { setenv("LANGUAGE", "", 0); }

}  // namespace qui
