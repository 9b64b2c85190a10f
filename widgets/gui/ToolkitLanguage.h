#pragma once
// The toolkit's own texts in the interface language: wx's catalog of that language (stock
// button labels, wx's dialogs; Debian's wx3.2-i18n) and GTK's (its stock buttons and message
// boxes), which GTK takes from the process's message language; and the date pickers' short date
// form, that of the language's locale (wx's locale alone: the C library's stays as it is).
namespace qui {

// 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil). The toolkit must have been started after
// PrepareToolkitLanguage.
void UseToolkitLanguage(int language);

// Called before the toolkit starts, while the program has one thread: puts LANGUAGE into the
// environment (empty, which gettext ignores, unless the user has set it), so that
// UseToolkitLanguage later only replaces its value. Adding a variable moves the whole
// environment to new memory, and the toolkit's threads read it at any time.
void PrepareToolkitLanguage();

}  // namespace qui
