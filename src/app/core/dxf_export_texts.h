// The texts of the window program's DXF export, beside those of Save As.
#pragma once

#include <string>

namespace renvola::ui_text {

inline constexpr char16_t kNotExported[] = u"DXF出力は行いませんでした。";
inline constexpr char16_t kExportFailed[] = u"DXF出力を行う事が出来ませんでした。出力先の空き容量等を確認して下さい。";
inline constexpr char16_t kNotDxfExtension[] = u"拡張子が.dxf以外のファイルには出力出来ません。";
inline constexpr char16_t kExported[] = u"DXF出力を行いました。｜DXF形式ファイル";

// "DXF出力中です（path）"
inline std::u16string Exporting(const std::u16string& path) { return u"DXF出力中です（" + path + u"）"; }

}  // namespace renvola::ui_text
