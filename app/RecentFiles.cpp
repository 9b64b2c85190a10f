/*
 * Records a run's changes to the recent-file list in two lists that never share a path, used and
 * removed, and lets Merge lay them over the stored list. Paths are compared as text, so one file
 * should arrive under one spelling, which AbsoluteProjectPath helps to give.
 */
#include "app/RecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qapp {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

void Erase(std::vector<std::string>& list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

}  // namespace

std::string AbsoluteProjectPath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return path;
    // "a/link/.." is not "a" when link is a symbolic link: the shortened path is taken only
    // when it names the same file.
    const std::filesystem::path normal = absolute.lexically_normal();
    // With an error code equivalent returns false instead of throwing, so a path not on disk stays
    // absolute but unshortened.
    return std::filesystem::equivalent(absolute, normal, ec) ? normal.string() : absolute.string();
}

void RecentFilesSession::Used(const std::string& path) {
    Erase(used_, path);
    Erase(removed_, path);
    used_.insert(used_.begin(), path);
}

void RecentFilesSession::Removed(const std::string& path) {
    Erase(used_, path);
    if (!Contains(removed_, path)) removed_.push_back(path);
}

std::vector<std::string> RecentFilesSession::Merge(const std::vector<std::string>& stored, std::size_t size) const {
    std::vector<std::string> list;
    for (const std::vector<std::string>* source : {&used_, &stored})
        for (const std::string& path : *source) {
            if (list.size() >= size) return list;
            // With c used, b removed and a, b, c stored, the result is c, a.
            if (path.empty() || Contains(list, path) || Contains(removed_, path)) continue;
            list.push_back(path);
        }
    return list;
}

}  // namespace qapp
