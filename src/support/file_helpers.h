// Thin file and folder helpers on Linux paths (UTF-8). None of them reports an
// error: each answers an empty text or false as stated.
#pragma once

#include <string>

namespace renvola {

// The directory separator of this platform: "/".
std::string DirSeparator();

// The path with the separator appended unless it already ends with "/" or "\"
// (a folder name typed the Windows way is accepted as it stands).
std::string IncludePathDelim(const std::string& path);

// A path is malformed when it contains a NUL character; the parts below are
// then empty.
// The folder part up to and including the last separator ("" for a bare name).
std::string ExtractDir(const std::string& path);
// The part after the last separator.
std::string ExtractName(const std::string& path);
// The extension of the name part with its dot, lower-cased (".jww"); empty when
// the name has no dot or ends with one.
std::string ExtractExtLower(const std::string& path);
// The path with the extension of its name part replaced by ext (a dot is put
// before ext when it has none); an empty ext removes the extension.
std::string ChangeExt(const std::string& path, const std::string& ext);

// True when the path names an existing file (not a folder).
bool FileExistsCheck(const std::string& path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool MakeFolder(const std::string& path);
// Deletes the file (never a folder); false on any failure.
bool DeleteFileSafe(const std::string& path);
// Removes the folder when it is empty; false otherwise or on any failure.
bool RemoveFolder(const std::string& path);

// Copies the file in blocks of 4096 bytes and gives the copy the source's
// access and modification times. On any failure during the copy the destination
// is deleted; nothing is reported (check with FileExistsCheck). A destination
// that is the source itself is left alone.
void CopyFileKeepTimes(const std::string& source, const std::string& destination);

}  // namespace renvola
