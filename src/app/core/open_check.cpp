/*
 * Takes the format from the path's extension and runs that format's file check only when there is
 * one.
 */
#include "app/core/open_check.h"

#include "support/file_helpers.h"

namespace renvola {

OpenCheck CheckOpen(const std::string& path) {
  OpenCheck check;
  check.format = FormatOfExtension(ExtractExtLower(path));
  if (check.format) check.file = Document(*check.format).CheckFile(path);
  return check;
}

}  // namespace renvola
