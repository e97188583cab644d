/*
 * Publishes the header data of an older drawing in the shared DocValues, overwriting what the
 * previously read document left there.
 */
#include "jwc/jwc_document_values.h"

#include "jww/document_values.h"
#include "support/sjis.h"

namespace renvola {

void SetOlderDocValues(const std::string& fileName, const std::u16string& comment1, const std::u16string& comment2) {
  DocValues.CurFileName = Utf8ToStr(fileName);
  DocValues.CurDrawTime.clear();
  DocValues.CurMemo1 = StripCtrl(comment1);
  DocValues.CurMemo2 = StripCtrl(comment2);
  // An ideographic space joins the two memos only when the second has text.
  DocValues.CurMemo =
      DocValues.CurMemo2.empty() ? DocValues.CurMemo1 : DocValues.CurMemo1 + u"\u3000" + DocValues.CurMemo2;
  DocValues.CurPrtScale = 1.0;
}

}  // namespace renvola
