#pragma once
// The scalar fields of DialData's parameter header by name, for tools that set or show them
// (qtool dial NAME=VALUE ...). Names are the fields' own names ("Latitude", "DialType", ...).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "dial/DialData.h"

struct DialField {
    const char* Name;
    std::variant<int DialData::*, DialKind DialData::*, std::uint32_t DialData::*, double DialData::*,
                 std::string DialData::*>
        Member;
};

// Every scalar and text field of the header, in the record's order.
std::span<const DialField> DialFields();

// The field of that name, or nullptr.
const DialField* FindDialField(std::string_view name);

// Sets the named field from its text (numbers in the C locale, texts as given). False with a
// message in `error` when the name is unknown or the text is not a value of the field's type;
// the record is then unchanged.
bool SetDialField(DialData& dial, std::string_view name, std::string_view text, std::string& error);
