// The dates that text macros show in a picture of renvola-cli.
#pragma once

#include <string>

namespace renvola::cli {

// The file date is the drawing file's last-write time, as opening it in the
// program gives, and today is the clock's. With SOURCE_DATE_EPOCH set to a
// number of seconds since 1970, both are that moment in UTC instead, so that
// a picture can be drawn again alike on any day and from any checkout.
void SetMacroDates(const std::string& file);

}  // namespace renvola::cli
