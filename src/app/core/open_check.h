// The first look at a file either program is asked to open, before any
// document is touched: an extension of the four formats, then the format's
// own check of the file.
#pragma once

#include <optional>
#include <string>

#include "app/core/document.h"
#include "support/file_check.h"

namespace renvola {

struct OpenCheck {
  std::optional<DocFormat> format;  // none: not an extension of the four formats
  FileCheck file;                   // the format's check; not made without a format

  bool Accepted() const { return format && file.refusal == FileRefusal::kNone; }
};

// Never waits on the file: a pipe or device is refused without being read.
OpenCheck CheckOpen(const std::string& path);

}  // namespace renvola
