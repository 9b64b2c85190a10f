#pragma once
// The current interface-language bundle: a gettext catalog whose msgids are the Italian texts.
#include <functional>
#include <memory>
#include <string>

#include "resources/Catalog.h"

namespace qres {

// Makes `catalog` the current bundle; nullptr returns to the built-in Italian texts. The texts
// the models build (qtext::Translated) follow it from then on.
void SetLanguageCatalog(std::unique_ptr<MoCatalog> catalog);
const MoCatalog* LanguageCatalog();

// Loads the bundle at `path` and makes it current; false (current bundle unchanged) when it
// cannot be read.
bool LoadLanguageCatalog(const std::string& path);

// Calls `observer` with every Italian text that is looked up (tests: which texts the program
// shows); an empty observer ends it.
void SetTextObserver(std::function<void(const char* italian)> observer);

}  // namespace qres
