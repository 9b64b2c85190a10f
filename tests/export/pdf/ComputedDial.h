#pragma once
// A computed dial of the new-project defaults for the PDF tests, of `type`, with the switches
// that `change` sets.
#include <memory>

#include "dial/DialData.h"

namespace pdftest {

inline std::unique_ptr<DialData> Computed(int type, void (*change)(DialData&) = nullptr) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = type;
    if (change) change(*d);
    d->ComputeDial();
    d->ParametersDefined = 1;
    return d;
}

}  // namespace pdftest
