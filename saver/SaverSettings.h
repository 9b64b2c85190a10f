#pragma once
// What Noctilux keeps in the settings store: the path of the project to show, and the two
// screen-saver values it reads (how far the mouse may move, the password grace period, which
// is kept only so that stored files stay as they are: the screen locker asks for passwords).
#include <cstdint>
#include <string>

namespace qreg {
class Store;
}

namespace qsaver {

inline constexpr const char* kSaverKey = "Software\\Vellanor\\Screen Saver\\Noctilux";
inline constexpr const char* kFileNameValue = "FileName";
inline constexpr const char* kSystemSaverKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";

std::string ReadProjectPath(qreg::Store& store);
// Writes and commits; false (and why) when the store could not be written.
bool StoreProjectPath(qreg::Store& store, const std::string& path, std::string* error);

struct SaverSystemSettings {
    std::uint32_t mouseThreshold = 3;  // pixels on either axis
    std::uint32_t passwordDelay = 0;   // seconds (read, not used)
};
SaverSystemSettings ReadSaverSystemSettings(qreg::Store& store);

}  // namespace qsaver
