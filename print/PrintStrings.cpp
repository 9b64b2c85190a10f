#include "print/PrintStrings.h"

#include <utility>

namespace qprint {

namespace {

struct Text {
    int id;
    const char* text;
};

constexpr Text kTexts[] = {
    {kStrFrench, "Francese"}, {kStrWinter, "Inverno"},   {kStrEquinoxes, "Equinozi"},
    {kStrSummer, "Estate"},   {kStrHour, "ora"},         {kStrAngle, "angolo"},
    {kStrDistance, "distanza"}, {kStrX, "x"},            {kStrY, "y"},
    {kStrIntercept, "Intercetto"}, {40310, "1-gen"},     {40311, "1-feb"},
    {40312, "1-mar"},         {40313, "1-apr"},          {40314, "1-mag"},
    {40315, "1-giu"},         {kStrAzimuth, "azimut"},   {kStrElevation, "elev."},
};

PrintStringLookup& Lookup() {
    static PrintStringLookup lookup;
    return lookup;
}

}  // namespace

std::string ItalianPrintString(int id) {
    for (const Text& t : kTexts)
        if (t.id == id) return t.text;
    return {};
}

void SetPrintStringLookup(PrintStringLookup lookup) { Lookup() = std::move(lookup); }

std::string PrintString(int id) { return Lookup() ? Lookup()(id) : ItalianPrintString(id); }

}  // namespace qprint
