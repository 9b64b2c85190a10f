#pragma once
// Small elevation grids as text, and the reader run on text held in memory.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "charts/horizon/HeightWindow.h"

namespace qhorizon::test {

// A source that hands out `text` in chunks of at most `chunk` bytes.
inline AscByteSource TextSource(const std::string& text, std::size_t chunk = 1u << 20) {
    auto offset = std::make_shared<std::size_t>(0);
    return [&text, offset, chunk](char* buffer, std::size_t size) -> long long {
        const std::size_t n = std::min({size, chunk, text.size() - *offset});
        std::memcpy(buffer, text.data() + *offset, n);
        *offset += n;
        return static_cast<long long>(n);
    };
}

inline AscResult ReadText(const std::string& text, const AscSink& sink, std::size_t chunk = 1u << 20,
                          const std::atomic<bool>* cancel = nullptr) {
    return ReadAsc(TextSource(text, chunk), text.size(), sink, cancel);
}

inline LoadResult LoadText(const std::string& text, HeightWindow& window,
                           const std::function<void(long long, long long)>& progress = {},
                           const std::atomic<bool>* cancel = nullptr) {
    return LoadGridIntoWindow(TextSource(text), text.size(), window, progress, cancel);
}

}  // namespace qhorizon::test
