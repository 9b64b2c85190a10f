#pragma once
// What the main frame needs to know of the project to enable its commands.
#include "dial/DialKinds.h"

namespace qui {

class DialState {
public:
    virtual ~DialState() = default;
    // Whether the dial's parameters are defined and its geometry computed.
    virtual bool DialComputed() const = 0;
    virtual DialKind CurrentDialType() const = 0;
};

}  // namespace qui
