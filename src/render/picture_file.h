// The picture file that an image text names. Drawings come from other
// machines: a stored path is often a Windows path ("C:\図面\photo.jpg") or a
// name relative to the drawing, and the file may lie beside the drawing or
// among the images bound into it. Only regular files of a bounded size are
// ever handed to a decoder.
#pragma once

#include <cstdint>
#include <string>

namespace renvola {

// Pictures larger than this are not read.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 256u * 1024 * 1024;

// True for the picture kinds an image text may name: BMP, WMF, EMF, ICO, PNG,
// TIF, TIFF, JPG, JPE, JPEG, GIF, in any letter case.
bool IsPictureExtension(const std::u16string& fn);

// True when the path (UTF-8) names a regular file, after following links, of
// at most kMaxPictureFileBytes: never a folder, device or pipe.
bool IsReadablePictureFile(const std::string& path);

// The file to load for the name fn of an image text, or empty when there is
// none: an existing absolute path as it stands; a relative path inside the
// drawing's folder; otherwise the file name alone (the part after the last "\"
// or "/") looked up in the drawing's folder, then in the work folder of bound
// images, ignoring letter case. The folders are UTF-8 paths ending in a
// separator, or empty.
std::string FindPictureFile(const std::u16string& fn, const std::string& drawingFolder, const std::string& imageFolder);

}  // namespace renvola
