#include "app/core/ui_texts.h"

namespace renvola::ui_text {

std::u16string Caption(const std::u16string& curFileName) {
  if (curFileName.empty()) return kProgramName;
  return std::u16string(kProgramName) + u" - " + curFileName;
}

std::u16string Opening(const std::u16string& path) { return u"ファイルを開いています（" + path + u"）"; }

std::u16string Saving(const std::u16string& path) { return u"保存中です（" + path + u"）"; }

std::u16string Saved(DocFormat format) {
  const char16_t* kind = u"JWK";
  switch (format) {
    case DocFormat::kJww:
      kind = u"JWW";
      break;
    case DocFormat::kJws:
      kind = u"JWS";
      break;
    case DocFormat::kJwc:
      kind = u"JWC";
      break;
    case DocFormat::kJwk:
      break;
  }
  return u"保存を行いました。｜" + std::u16string(kind) + u"形式ファイル";
}

}  // namespace renvola::ui_text
