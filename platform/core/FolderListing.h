#pragma once
// Listing the files of a folder, as the system's folder listing returns them.

#include <string>
#include <vector>

// The names (with extension) of every entry of folder that is not a folder itself: hidden and
// system files too, files without an extension too; "." and ".." and subfolders are left out.
// In the order the system lists them, not sorted. Empty when the folder cannot be listed.
// Names and path are 8-bit text in the system's encoding (UTF-8 outside Windows).
std::vector<std::string> ListFolderFiles(const std::string& folder);
