/*
 * Reads and writes the saver's values in the settings store it is handed. A missing key or value
 * is no error when reading: the path comes back empty and the system settings keep their defaults.
 */
#include "saver/SaverSettings.h"

#include "platform/registry/Registry.h"

namespace qsaver {

std::string ReadProjectPath(qreg::Store& store) {
    std::string path;
    if (auto key = store.OpenKey(kSaverKey)) {
        // A failed read is reduced to an empty path, which LoadProjectForDisplay answers with the
        // default dial.
        if (!key->ReadText(kFileNameValue, path, 4096)) path.clear();
    }
    return path;
}

bool StoreProjectPath(qreg::Store& store, const std::string& path, std::string* error) {
    auto key = store.CreateKey(kSaverKey);
    if (!key || !key->WriteText(kFileNameValue, path)) {
        if (error) *error = "cannot write the setting";
        return false;
    }
    return store.Commit(error);
}

SaverSystemSettings ReadSaverSystemSettings(qreg::Store& store) {
    SaverSystemSettings s;
    if (auto key = store.OpenKey(kSystemSaverKey)) {
        std::uint32_t v = 0;
        // v is copied only after a successful read, so an absent value leaves the default of 3.
        if (key->ReadDword("Mouse Threshold", v)) s.mouseThreshold = v;
        if (key->ReadDword("Password Delay", v)) s.passwordDelay = v;
    }
    return s;
}

}  // namespace qsaver
