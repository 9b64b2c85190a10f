#pragma once
// A computed dial of the new-project defaults for the PDF tests, of `type`, with the switches
// that `change` sets.
#include <memory>

#include "dial/DialData.h"
#include "tests/dial/TestDial.h"

namespace pdftest {

inline std::unique_ptr<DialData> Computed(int type, void (*change)(DialData&) = nullptr) {
    return qtest::TestDial(type).With(change).Defined();
}

}  // namespace pdftest
