/*
 * Holds the single shared set of start-up defaults and replaces pens and line types outside the
 * accepted ranges with values from it.
 */
#include "jwc/jwc_records.h"

namespace renvola {

JwcStartupDefaults JwcDefaults;

void ResetJwcDefaults() { JwcDefaults = JwcStartupDefaults(); }

std::uint8_t CheckPenColor(std::uint8_t col) { return (col >= 1 && col <= 9) ? col : JwcDefaults.defaultPen; }

std::uint16_t CheckPenColor(std::uint16_t col) { return (col >= 1 && col <= 9) ? col : JwcDefaults.defaultPen; }

void CheckPenColorType(std::uint8_t& col, std::uint8_t& typ) {
  col = CheckPenColor(col);
  // 0x23 passes by its low nibble 3, while 0x20 is replaced.
  const int type = typ & 0x0F;
  const bool flaggedType = type >= 1 && type <= 9;
  const bool higherType = typ >= 11 && typ <= 18;
  if (!flaggedType && !higherType) typ = JwcDefaults.defaultLineType;
}

}  // namespace renvola
