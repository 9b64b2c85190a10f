// quadrelio's entry point.
#include "app/ScioteraApp.h"

wxIMPLEMENT_APP(CScioteraApp);
