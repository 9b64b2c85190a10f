#pragma once
// The recent-file list that every running copy of quadrelio shares through the settings store.
// Each copy read the list when it started; at its exit the list on disk may already hold what
// another copy stored since. A run therefore keeps only its own part (the files it opened or
// saved, newest first, and the ones it found missing) and merges that into the stored list at
// exit instead of writing its start-up copy back. Paths are kept absolute, so that a project
// named relative to one folder is still found from another. No wx.
#include <cstddef>
#include <string>
#include <vector>

namespace qapp {

// `path` made absolute against the current folder, its "." and ".." steps taken out where that
// names the same file ("" stays "").
std::string AbsoluteProjectPath(const std::string& path);

class RecentFilesSession {
public:
    // A file opened or saved in this run: it goes to the top of the list.
    void Used(const std::string& path);
    // A file of the list found missing and removed from it in this run.
    void Removed(const std::string& path);

    // The list to store, `stored` being the list on disk now (newest first): the files this
    // run used, newest first, then the stored ones it neither used nor removed, at most `size`.
    std::vector<std::string> Merge(const std::vector<std::string>& stored, std::size_t size) const;

private:
    std::vector<std::string> used_;  // newest first
    std::vector<std::string> removed_;
};

}  // namespace qapp
