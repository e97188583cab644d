/*
 * Composes the status and message texts from fixed words and a few values. Small lookups turn
 * formats, file sections and file parts into words; PartText and ReadStopPlace join these with
 * numbers into the place where reading stopped, and PartialFile and UnreadableFile add that place
 * to their messages. An empty part or place means there is nothing to name, and the punctuation or
 * line break that goes with it is left out.
 */
#include "app/core/ui_texts.h"

#include "support/numbers.h"

namespace renvola::ui_text {

namespace {

// The switch has no default label, so a compiler that checks enum switches can report a format
// added without a word here. kJwk shares the return after the switch, which also covers a value
// outside the enum.
const char16_t* FormatKind(DocFormat format) {
  switch (format) {
    case DocFormat::kJww:
      return u"JWW";
    case DocFormat::kJws:
      return u"JWS";
    case DocFormat::kJwc:
      return u"JWC";
    case DocFormat::kJwk:
      break;
  }
  return u"JWK";
}

// Digits come out lowest first and are put in front of those before them. The do-while runs once
// even for 0, which gives "0" and not an empty text.
std::u16string Number(std::uint64_t n) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n != 0);
  return digits;
}

// Digits in groups of three: 14,988.
std::u16string GroupedNumber(std::uint64_t n) {
  std::u16string digits = Number(n);
  // Working from the right keeps the remaining positions valid after each insertion: 1234567 gets
  // a comma at 4, then at 1, giving 1,234,567. Three digits or fewer get none.
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, 1, u',');
  return digits;
}

// kNone and a value outside the enum give an empty word, never a null pointer, since ReadStopPlace
// builds a string from the result.
const char16_t* SectionName(FileSection section) {
  switch (section) {
    case FileSection::kNone:
      break;
    case FileSection::kHeader:
      return u"ヘッダー";
    case FileSection::kEntities:
      return u"図形データ";
    case FileSection::kBlockDefinitions:
      return u"ブロック図形定義";
    case FileSection::kBoundImages:
      return u"同梱画像";
    case FileSection::kLines:
      return u"線データ";
    case FileSection::kArcs:
      return u"円弧データ";
    case FileSection::kTexts:
      return u"文字データ";
    case FileSection::kStringArea:
      return u"文字列領域";
    case FileSection::kPoints:
      return u"点データ";
    case FileSection::kNames:
      return u"レイヤ名";
  }
  return u"";
}

const char16_t* PartName(FilePart part) {
  switch (part) {
    // These have no word of their own. With no record number either, ReadStopPlace then shows the
    // section alone, such as "同梱画像 3".
    case FilePart::kNone:
    case FilePart::kDefinitionHead:
    case FilePart::kImage:
      break;
    case FilePart::kVersion:
      return u"識別子とバージョン";
    case FilePart::kMemo:
      return u"図面メモ";
    case FilePart::kLayerGroup:
      return u"レイヤグループ";
    case FilePart::kSettings:
      return u"設定値";
    case FilePart::kLayerNames:
      return u"レイヤ名";
    case FilePart::kGroupNames:
      return u"レイヤグループ名";
    case FilePart::kPens:
      return u"線色";
    case FilePart::kLineTypes:
      return u"線種";
    case FilePart::kExtraPens:
      return u"SXF対応拡張線色";
    case FilePart::kExtraLineTypes:
      return u"SXF対応拡張線種";
    case FilePart::kTextKinds:
      return u"文字種";
    case FilePart::kHeaderBlock:
      return u"ヘッダーブロック";
    case FilePart::kVirtualPoints:
      return u"仮点";
    case FilePart::kGroupScales:
      return u"縮尺";
    case FilePart::kLayerFlags:
      return u"レイヤ状態";
    case FilePart::kClassTag:
      return u"クラス情報";
    case FilePart::kLine:
      return u"線";
    case FilePart::kArc:
      return u"円弧";
    case FilePart::kPoint:
      return u"点";
    case FilePart::kText:
      return u"文字";
    case FilePart::kDimension:
      return u"寸法";
    case FilePart::kSolid:
      return u"ソリッド";
    case FilePart::kBlockInsert:
      return u"ブロック";
  }
  return u"";
}

// "レイヤグループ 9", "ヘッダーブロック 2", "12 件目の線", or the part alone.
std::u16string PartText(const ReadStop& stop) {
  // The parts that carry a number of their own are tested before the record, so a record number is
  // not shown for them. The remainder by 16 keeps the digit lookup inside its string for any
  // number: 9 gives 9 and 15 gives F.
  const std::u16string name = PartName(stop.part);
  // Groups are numbered 0 to F, as the program shows them.
  if (stop.part == FilePart::kLayerGroup) return name + u" " + std::u16string(1, u"0123456789ABCDEF"[stop.number % 16]);
  if (stop.part == FilePart::kHeaderBlock) return name + u" " + Number(stop.number);
  if (stop.record != 0) return Number(stop.record) + u" 件目の" + name;
  return name;
}

}  // namespace

std::u16string Caption(const std::u16string& curFileName) {
  if (curFileName.empty()) return kProgramName;
  return std::u16string(kProgramName) + u" - " + curFileName;
}

std::u16string Opening(const std::u16string& path) { return u"ファイルを開いています（" + path + u"）"; }

std::u16string Saving(const std::u16string& path) { return u"保存中です（" + path + u"）"; }

std::u16string Saved(DocFormat format) {
  return u"保存を行いました。｜" + std::u16string(FormatKind(format)) + u"形式ファイル";
}

std::u16string OpenRefused(const OpenCheck& check, const std::u16string& path) {
  std::u16string why;
  // Tested first because the other branch dereferences the format. An empty one means the
  // extension matched no known format, so there is no format name to show.
  if (!check.format) {
    why = u"開くことの出来ないファイルです。拡張子が jww、jws、jwc、jwk のいずれでもありません。";
  } else {
    const std::u16string kind = FormatKind(*check.format);
    switch (check.file.refusal) {
      case FileRefusal::kNone:
        break;
      case FileRefusal::kMissing:
        why = u"ファイルが見つかりません。";
        break;
      case FileRefusal::kNotReadable:
        why = u"ファイルを読み込めません。読み込みの権限を確認して下さい。";
        break;
      case FileRefusal::kNotRegular:
        why = u"通常のファイルではありません（フォルダ、パイプ又はデバイスです）。";
        break;
      case FileRefusal::kEmpty:
        why = u"ファイルが空です（0 バイト）。";
        break;
      case FileRefusal::kWrongSignature:
        why = kind + u"形式のファイルではありません。ファイルの先頭が" + kind + u"形式の識別子と一致しません。";
        break;
      // The version found goes through IntToText because Number takes unsigned values and would
      // show a negative one as a huge number.
      case FileRefusal::kUnsupportedVersion:
        why = u"対応していないバージョンの" + kind + u"形式ファイルです。バージョン " + IntToText(check.file.version) +
              u"（読み込めるのは " + Number(static_cast<std::uint64_t>(check.file.lowestVersion)) + u"～" +
              Number(static_cast<std::uint64_t>(check.file.highestVersion)) + u"）";
        break;
    }
  }
  return why + u"\n" + path;
}

std::u16string ReadStopPlace(const ReadStop& stop) {
  if (!stop.damaged()) return u"";
  std::u16string place = SectionName(stop.section);
  // Only in these two sections does the number count the section's own items. Elsewhere it belongs
  // to the part, and PartText shows it, as in "ヘッダー：レイヤグループ 9".
  if (stop.number != 0 && (stop.section == FileSection::kBlockDefinitions || stop.section == FileSection::kBoundImages))
    place += u" " + Number(stop.number);
  const std::u16string part = PartText(stop);
  if (!part.empty()) place += u"：" + part;
  // The offset is shown as stored, with nothing added, and its commas are fixed rather than taken
  // from the locale's separators.
  return GroupedNumber(stop.offset) + u" バイト目（" + place + u"）で読み込みが止まりました。";
}

std::u16string PartialFile(const ReadStop& stop) {
  const std::u16string place = ReadStopPlace(stop);
  // The inner parentheses are needed: they make a string of the line break and the place first, as
  // two plain character arrays cannot be added.
  return place.empty() ? std::u16string(kPartialFile) : kPartialFile + (u"\n" + place);
}

std::u16string UnreadableFile(const ReadStop& stop, const std::u16string& path) {
  const std::u16string place = ReadStopPlace(stop);
  // An empty place adds no line break of its own, so the path then follows directly on the second
  // line.
  return kUnreadableFile + (place.empty() ? u"" : u"\n" + place) + u"\n" + path;
}

}  // namespace renvola::ui_text
