#pragma once
// The toolkit's own texts in the interface language: wx's catalog of that language (stock
// button labels, wx's dialogs; Debian's wx3.2-i18n) and GTK's (its stock buttons and message
// boxes), which GTK takes from the process's message language.
namespace qui {

// 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil).
void UseToolkitLanguage(int language);

}  // namespace qui
