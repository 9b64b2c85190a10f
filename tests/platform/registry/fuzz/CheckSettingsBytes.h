#pragma once
// What must hold for any bytes given to the settings store as its file: it returns, loses
// nothing (the text written back is the text read, line for line, with LF line ends), and a
// value written into it reads back, also after the text is read again.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/registry/Registry.h"

inline std::string SettingsLinesOf(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            out += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            out += bytes[i];
        }
    }
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

inline void CheckSettingsBytes(std::string_view bytes) {
    auto store = qreg::Store::FromText(bytes);
    if (store->Text() != SettingsLinesOf(bytes)) std::abort();
    for (std::string_view path : {qreg::kDisplayKey, qreg::kParametersKey}) {
        if (auto key = store->OpenKey(path)) {
            std::string data;
            for (const std::string& name : key->ValueNames()) key->ReadData(name, data);
        }
    }
    auto key = store->CreateKey(qreg::kParametersKey);
    if (!key || !key->WriteInt("DialType", 7) || !key->WriteText("PlaceName", bytes.substr(0, 40)))
        std::abort();
    auto again = qreg::Store::FromText(store->Text());
    if (again->Text() != store->Text()) std::abort();
    auto back = again->OpenKey(qreg::kParametersKey);
    std::int32_t type = 0;
    std::string place;
    if (!back || !back->ReadInt("DialType", type) || type != 7) std::abort();
    const std::string_view written = bytes.substr(0, 40);
    if (!back->ReadText("PlaceName", place, 64) || place != written.substr(0, written.find('\0')))
        std::abort();
}
