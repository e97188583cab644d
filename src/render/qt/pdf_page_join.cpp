#include "render/qt/pdf_page_join.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace renvola {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) { return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipSpace(std::string_view s, std::size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
  return i;
}

std::optional<std::uint64_t> Number(std::string_view s) {
  std::uint64_t n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return n;
}

// The end of the digits from i.
std::size_t DigitsEnd(std::string_view s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// The end of the string that starts at i: "(...)" with its nested
// parentheses and escapes, or "<hex>".
std::optional<std::size_t> StringEnd(std::string_view s, std::size_t i) {
  if (s[i] == '<') {
    const std::size_t end = s.find('>', i);
    if (end == std::string_view::npos) return std::nullopt;
    return end + 1;
  }
  int depth = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (s[k] == '\\') {
      ++k;
    } else if (s[k] == '(') {
      ++depth;
    } else if (s[k] == ')' && --depth == 0) {
      return k + 1;
    }
  }
  return std::nullopt;
}

bool StartsString(std::string_view s, std::size_t i) { return s[i] == '(' || (s[i] == '<' && s.substr(i, 2) != "<<"); }

// A reference "N G R" at i: two whole numbers and R, each ended by a space
// or a delimiter.
struct Reference {
  std::uint64_t number = 0;
  bool generation0 = false;
  std::size_t end = 0;
};

std::optional<Reference> ReferenceAt(std::string_view s, std::size_t i) {
  if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
  const std::size_t numberEnd = DigitsEnd(s, i);
  const std::size_t j = SkipSpace(s, numberEnd);
  const std::size_t generationEnd = DigitsEnd(s, j);
  const std::size_t r = SkipSpace(s, generationEnd);
  if (j == numberEnd || generationEnd == j || r == generationEnd || r >= s.size() || s[r] != 'R' ||
      (r + 1 < s.size() && !IsSpace(s[r + 1]) && !IsDelimiter(s[r + 1])))
    return std::nullopt;
  const auto number = Number(s.substr(i, numberEnd - i));
  if (!number) return std::nullopt;
  return Reference{*number, s.substr(j, generationEnd - j) == "0", r + 1};
}

// Calls `reference` with the object number and the place of each reference
// "N 0 R" in the text of an object outside its stream data, skipping what
// only looks like one: strings, names, comments. False on a text that does
// not scan (an unended string) or a reference of a generation other than 0.
bool WalkReferences(std::string_view s, const std::function<void(std::uint64_t, std::size_t, std::size_t)>& reference) {
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (s.substr(i, 2) == "<<" || s.substr(i, 2) == ">>") {
      i += 2;
    } else if (StartsString(s, i)) {
      const auto end = StringEnd(s, i);
      if (!end) return false;
      i = *end;
    } else if (c == '%') {
      while (i < s.size() && s[i] != '\n' && s[i] != '\r') ++i;
    } else if (c == '/' || (IsDigit(c) && (i == 0 || IsSpace(s[i - 1]) || IsDelimiter(s[i - 1])))) {
      if (const auto found = ReferenceAt(s, i)) {
        if (!found->generation0) return false;
        reference(found->number, i, found->end);
        i = found->end;
      } else {
        ++i;
        while (i < s.size() && !IsSpace(s[i]) && !IsDelimiter(s[i])) ++i;
      }
    } else {
      ++i;
    }
  }
  return true;
}

// The end of the value that starts at i: a dictionary, an array, a string
// or a single token (a number, a name, a keyword).
std::optional<std::size_t> ValueEnd(std::string_view s, std::size_t i) {
  if (i >= s.size()) return std::nullopt;
  if (StartsString(s, i)) return StringEnd(s, i);
  if (s.substr(i, 2) == "<<" || s[i] == '[') {
    int depth = 0;
    std::size_t k = i;
    while (k < s.size()) {
      if (s.substr(k, 2) == "<<") {
        ++depth, k += 2;
      } else if (s.substr(k, 2) == ">>") {
        k += 2;
        if (--depth == 0) return k;
      } else if (s[k] == '[') {
        ++depth, ++k;
      } else if (s[k] == ']') {
        ++k;
        if (--depth == 0) return k;
      } else if (StartsString(s, k)) {
        const auto end = StringEnd(s, k);
        if (!end) return std::nullopt;
        k = *end;
      } else if (s[k] == '%') {
        while (k < s.size() && s[k] != '\n' && s[k] != '\r') ++k;
      } else {
        ++k;
      }
    }
    return std::nullopt;
  }
  std::size_t k = i + 1;
  while (k < s.size() && !IsSpace(s[k]) && !IsDelimiter(s[k])) ++k;
  return k;
}

using Dictionary = std::map<std::string, std::string_view, std::less<>>;

// The value of a key, empty when the dictionary has none.
std::string_view Get(const Dictionary& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? std::string_view() : found->second;
}

// True when the value refers to no other object.
bool Direct(std::string_view value) {
  bool refers = false;
  return WalkReferences(value, [&](std::uint64_t, std::size_t, std::size_t) { refers = true; }) && !refers;
}

// The entries of a dictionary's text "<< /Key value ... >>": keys without
// their slash, values as they stand (a reference as its three tokens).
std::optional<Dictionary> Entries(std::string_view s) {
  std::size_t i = SkipSpace(s, 0);
  if (s.substr(i, 2) != "<<") return std::nullopt;
  i += 2;
  Dictionary entries;
  for (;;) {
    i = SkipSpace(s, i);
    if (s.substr(i, 2) == ">>") return SkipSpace(s, i + 2) == s.size() ? std::optional(entries) : std::nullopt;
    if (i >= s.size() || s[i] != '/') return std::nullopt;
    const auto keyEnd = ValueEnd(s, i);
    if (!keyEnd) return std::nullopt;
    const std::string key(s.substr(i + 1, *keyEnd - i - 1));
    std::size_t start = SkipSpace(s, *keyEnd);
    auto end = ValueEnd(s, start);
    if (!end) return std::nullopt;
    // A reference is three tokens.
    if (const auto reference = ReferenceAt(s, start)) end = reference->end;
    entries[key] = s.substr(start, *end - start);
    i = *end;
  }
}

// The object number of a value that is a reference "N 0 R".
std::optional<std::uint64_t> ReferenceOf(std::string_view value) {
  const auto reference = ReferenceAt(value, 0);
  if (!reference || !reference->generation0 || reference->end != value.size()) return std::nullopt;
  return reference->number;
}

bool OnlyKeys(const Dictionary& entries, std::initializer_list<std::string_view> keys) {
  return std::all_of(entries.begin(), entries.end(),
                     [&](const auto& entry) { return std::find(keys.begin(), keys.end(), entry.first) != keys.end(); });
}

struct PdfObject {
  std::string_view text;    // the value, or a stream's dictionary
  std::string_view stream;  // a stream's data as it stands in the file
  bool isStream = false;
};

// A PDF file as QPdfWriter writes it: objects of generation 0 found through
// the one classic xref table that the file ends with.
class PdfFile {
 public:
  explicit PdfFile(const QByteArray& bytes) : s_(bytes.constData(), static_cast<std::size_t>(bytes.size())) {}

  bool Read() {
    if (!s_.starts_with("%PDF-1.")) return false;
    const std::size_t startxref = s_.rfind("startxref");
    if (startxref == std::string_view::npos) return false;
    std::size_t i = SkipSpace(s_, startxref + 9);
    const auto at = Number(s_.substr(i, DigitsEnd(s_, i) - i));
    if (!at || *at >= s_.size() || s_.substr(*at, 4) != "xref") return false;
    i = SkipSpace(s_, *at + 4);
    // One section from object 0.
    if (s_.substr(i, 1) != "0") return false;
    i = SkipSpace(s_, i + 1);
    const auto count = Number(s_.substr(i, DigitsEnd(s_, i) - i));
    if (!count || *count == 0 || *count > s_.size() / 20) return false;
    i = SkipSpace(s_, DigitsEnd(s_, i));
    offsets_.assign(*count, 0);
    for (std::size_t n = 0; n < *count; ++n, i += 20) {
      const std::string_view entry = s_.substr(i, 20);
      if (entry.size() < 20 || entry[10] != ' ' || entry[16] != ' ') return false;
      const auto offset = Number(entry.substr(0, 10));
      if (!offset) return false;
      if (entry[17] == 'n') {
        if (entry.substr(11, 5) != "00000" || *offset >= s_.size()) return false;
        offsets_[n] = *offset;
      } else if (entry[17] != 'f') {
        return false;
      }
    }
    i = SkipSpace(s_, i);
    if (s_.substr(i, 7) != "trailer") return false;
    i = SkipSpace(s_, i + 7);
    const auto end = ValueEnd(s_, i);
    if (!end) return false;
    const auto trailer = Entries(s_.substr(i, *end - i));
    // No earlier tables, cross-reference streams or encryption.
    if (!trailer || !OnlyKeys(*trailer, {"Size", "Info", "Root"}) || !trailer->contains("Root")) return false;
    root = ReferenceOf(Get(*trailer, "Root")).value_or(0);
    if (trailer->contains("Info")) info = ReferenceOf(Get(*trailer, "Info")).value_or(0);
    return root != 0 && (info != 0 || !trailer->contains("Info"));
  }

  // The object of that number; a stream only where `streams` allows one.
  std::optional<PdfObject> Object(std::uint64_t number, bool streams = true) const {
    if (number == 0 || number >= offsets_.size() || offsets_[number] == 0) return std::nullopt;
    const std::string head = std::to_string(number) + " 0 obj";
    std::size_t i = offsets_[number];
    if (s_.substr(i, head.size()) != head) return std::nullopt;
    i = SkipSpace(s_, i + head.size());
    const auto end = ValueEnd(s_, i);
    if (!end) return std::nullopt;
    PdfObject object{s_.substr(i, *end - i), {}, false};
    i = SkipSpace(s_, *end);
    if (s_.substr(i, 6) == "stream") {
      if (!streams) return std::nullopt;
      i += 6;
      if (s_.substr(i, 2) == "\r\n") {
        i += 2;
      } else if (s_.substr(i, 1) == "\n") {
        i += 1;
      } else {
        return std::nullopt;
      }
      const auto entries = Entries(object.text);
      if (!entries || !entries->contains("Length")) return std::nullopt;
      std::string_view lengthText = Get(*entries, "Length");
      if (const auto lengthObject = ReferenceOf(lengthText)) {
        const auto value = Object(*lengthObject, false);
        if (!value) return std::nullopt;
        lengthText = value->text;
      }
      const auto length = Number(lengthText);
      if (!length || *length > s_.size() - i) return std::nullopt;
      object.stream = s_.substr(i, *length);
      object.isStream = true;
      i = SkipSpace(s_, i + *length);
      if (s_.substr(i, 9) != "endstream") return std::nullopt;
      i = SkipSpace(s_, i + 9);
    }
    if (s_.substr(i, 6) != "endobj") return std::nullopt;
    return object;
  }

  // Object numbers are below this.
  std::size_t Size() const { return offsets_.size(); }

  std::uint64_t root = 0, info = 0;

 private:
  std::string_view s_;
  std::vector<std::size_t> offsets_;  // 0: no object of that number
};

// What the joined file takes of one part.
struct PartPage {
  std::string_view mediaBox, cropBox, procSet;
  std::string_view info;               // the document information dictionary
  std::string_view resources;          // the page's resources: a reference or a dictionary
  PdfObject content;                   // the page's content stream
  std::vector<std::uint64_t> reached;  // the objects the resources reach, each once
};

std::optional<PartPage> ReadPage(const PdfFile& file) {
  PartPage page;
  const auto catalog = file.Object(file.root);
  const auto catalogEntries = catalog ? Entries(catalog->text) : std::nullopt;
  if (!catalogEntries || !OnlyKeys(*catalogEntries, {"Type", "Pages"}) || !catalogEntries->contains("Pages") ||
      Get(*catalogEntries, "Type") != "/Catalog")
    return std::nullopt;
  const std::uint64_t pagesNumber = ReferenceOf(Get(*catalogEntries, "Pages")).value_or(0);
  const auto pages = file.Object(pagesNumber);
  const auto pagesEntries = pages ? Entries(pages->text) : std::nullopt;
  if (!pagesEntries || !OnlyKeys(*pagesEntries, {"Type", "Kids", "Count", "ProcSet"}) ||
      !pagesEntries->contains("Kids") || Get(*pagesEntries, "Type") != "/Pages" || Get(*pagesEntries, "Count") != "1")
    return std::nullopt;
  std::string_view kids = Get(*pagesEntries, "Kids");
  if (kids.size() < 2 || kids.front() != '[' || kids.back() != ']') return std::nullopt;
  kids = kids.substr(1, kids.size() - 2);
  kids = kids.substr(SkipSpace(kids, 0));
  while (!kids.empty() && IsSpace(kids.back())) kids.remove_suffix(1);
  const std::uint64_t pageNumber = ReferenceOf(kids).value_or(0);
  const auto pageObject = file.Object(pageNumber);
  const auto entries = pageObject ? Entries(pageObject->text) : std::nullopt;
  if (!entries || !OnlyKeys(*entries, {"Type", "Parent", "Contents", "Resources", "Annots", "MediaBox", "CropBox"}) ||
      Get(*entries, "Type") != "/Page" || !entries->contains("MediaBox") || !entries->contains("Contents") ||
      !entries->contains("Resources") || ReferenceOf(Get(*entries, "Parent")) != pagesNumber)
    return std::nullopt;
  page.mediaBox = Get(*entries, "MediaBox");
  page.cropBox = Get(*entries, "CropBox");
  page.procSet = Get(*pagesEntries, "ProcSet");
  // Copied as they stand.
  if (!Direct(page.mediaBox) || !Direct(page.cropBox) || !Direct(page.procSet)) return std::nullopt;
  // Links and notes are not joined: a page of them is written in one pass.
  if (entries->contains("Annots")) {
    std::string_view annots = Get(*entries, "Annots");
    if (const auto number = ReferenceOf(annots)) {
      const auto object = file.Object(*number);
      if (!object || object->isStream) return std::nullopt;
      annots = object->text;
    }
    if (annots.size() < 2 || annots.front() != '[' || SkipSpace(annots, 1) != annots.size() - 1) return std::nullopt;
  }
  const auto contentNumber = ReferenceOf(Get(*entries, "Contents"));
  const auto content = contentNumber ? file.Object(*contentNumber) : std::nullopt;
  const auto contentEntries = content ? Entries(content->text) : std::nullopt;
  if (!content || !content->isStream || !contentEntries || !OnlyKeys(*contentEntries, {"Length", "Filter"}))
    return std::nullopt;
  page.content = *content;
  page.resources = Get(*entries, "Resources");
  if (file.info != 0) {
    const auto info = file.Object(file.info);
    if (!info || info->isStream || !Entries(info->text) || !Direct(info->text)) return std::nullopt;
    page.info = info->text;
  }
  // Every object the resources reach, none of them the page's own.
  std::vector<bool> seen(file.Size(), false);
  std::deque<std::uint64_t> next;
  bool sound = true;
  const auto reach = [&](std::string_view text) {
    return WalkReferences(text, [&](std::uint64_t n, std::size_t, std::size_t) {
      if (n >= seen.size() || n == file.root || n == pagesNumber || n == pageNumber || n == *contentNumber ||
          n == file.info) {
        sound = false;
      } else if (!seen[n]) {
        seen[n] = true;
        next.push_back(n);
      }
    });
  };
  if (!reach(page.resources)) return std::nullopt;
  while (sound && !next.empty()) {
    const std::uint64_t n = next.front();
    next.pop_front();
    const auto object = file.Object(n);
    if (!object || !reach(object->text)) return std::nullopt;
    page.reached.push_back(n);
  }
  if (!sound) return std::nullopt;
  return page;
}

// The box a part's form is clipped to: the page's box grown by its own
// width and height on every side. A viewer clips the form to it; clipped at
// the page's edge, the form would lose the ink of the pixels the edge cuts,
// which the page itself shows in full. Nothing when the page box is not four
// numbers.
std::optional<std::string> FormBox(std::string_view mediaBox) {
  if (mediaBox.size() < 2 || mediaBox.front() != '[' || mediaBox.back() != ']') return std::nullopt;
  double box[4];
  std::size_t i = 1;
  for (double& value : box) {
    i = SkipSpace(mediaBox, i);
    const auto [end, error] = std::from_chars(mediaBox.data() + i, mediaBox.data() + mediaBox.size(), value);
    if (error != std::errc()) return std::nullopt;
    i = static_cast<std::size_t>(end - mediaBox.data());
  }
  if (SkipSpace(mediaBox, i) != mediaBox.size() - 1) return std::nullopt;
  const double w = box[2] - box[0], h = box[3] - box[1];
  char text[128];
  std::snprintf(text, sizeof text, "[%.6f %.6f %.6f %.6f]", box[0] - w, box[1] - h, box[2] + w, box[3] + h);
  return text;
}

// The text with each reference "N 0 R" given the number `renumber` gives N.
std::string Renumbered(std::string_view text, const std::map<std::uint64_t, std::uint64_t>& renumber) {
  std::string out;
  std::size_t copied = 0;
  WalkReferences(text, [&](std::uint64_t n, std::size_t from, std::size_t to) {
    out.append(text.substr(copied, from - copied));
    out += std::to_string(renumber.at(n)) + " 0 R";
    copied = to;
  });
  out.append(text.substr(copied));
  return out;
}

// Gives the subset of a font that a font descriptor names ("/FontName
// /QNAAAA+IPAMincho") the tag of the number n: each part tags its subsets
// afresh, and different subsets in one file need different tags. False when
// the text names no subset.
bool TagSubset(std::string& text, std::size_t n) {
  constexpr std::string_view key = "/FontName /";
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return false;
  const std::size_t tag = at + key.size();
  if (text.size() < tag + 7 || text[tag + 6] != '+' ||
      !std::all_of(text.begin() + tag, text.begin() + tag + 6, [](char c) { return c >= 'A' && c <= 'Z'; }))
    return false;
  for (std::size_t i = 6; i-- > 0; n /= 26) text[tag + i] = static_cast<char>('A' + n % 26);
  return true;
}

// Writes numbered objects and the xref table that finds them.
class PdfOut {
 public:
  explicit PdfOut(std::string_view header) { bytes_.append(header.data(), static_cast<qsizetype>(header.size())); }

  void Add(std::uint64_t number, std::string_view text, std::string_view stream = {}, bool isStream = false) {
    if (offsets_.size() <= number) offsets_.resize(number + 1, 0);
    offsets_[number] = static_cast<std::size_t>(bytes_.size());
    Append(std::to_string(number) + " 0 obj\n");
    Append(text);
    if (isStream) {
      Append("\nstream\n");
      Append(stream);
      Append("\nendstream");
    }
    Append("\nendobj\n");
  }

  QByteArray Finish(bool hasInfo) {
    const std::size_t xref = static_cast<std::size_t>(bytes_.size());
    Append("xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n");
    char entry[32];
    for (std::size_t n = 1; n < offsets_.size(); ++n) {
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[n]);
      Append(entry);
    }
    Append("trailer\n<<\n/Size " + std::to_string(offsets_.size()) + "\n");
    if (hasInfo) Append("/Info 1 0 R\n");
    Append("/Root 2 0 R\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
    return std::move(bytes_);
  }

 private:
  void Append(std::string_view text) { bytes_.append(text.data(), static_cast<qsizetype>(text.size())); }

  QByteArray bytes_;
  std::vector<std::size_t> offsets_{0};
};

}  // namespace

std::optional<QByteArray> JoinPdfPages(std::span<const QByteArray> parts) {
  if (parts.empty()) return std::nullopt;
  std::vector<PdfFile> files;
  std::vector<PartPage> pages;
  files.reserve(parts.size());
  for (const QByteArray& part : parts) {
    files.emplace_back(part);
    if (!files.back().Read()) return std::nullopt;
    auto page = ReadPage(files.back());
    if (!page ||
        (!pages.empty() && (page->mediaBox != pages.front().mediaBox || page->cropBox != pages.front().cropBox)))
      return std::nullopt;
    pages.push_back(std::move(*page));
  }
  const std::optional<std::string> formBox = FormBox(pages.front().mediaBox);
  if (!formBox) return std::nullopt;
  // The header line and the line of bytes above 127 that tells a file of binary data.
  const std::string_view first(parts.front().constData(), static_cast<std::size_t>(parts.front().size()));
  std::size_t headerEnd = first.find('\n');
  if (headerEnd != std::string_view::npos && first.substr(headerEnd + 1, 1) == "%")
    headerEnd = first.find('\n', headerEnd + 1);
  if (headerEnd == std::string_view::npos) return std::nullopt;
  PdfOut out(first.substr(0, headerEnd + 1));

  // 1 the information, 2 the catalog, 3 the page tree, 4 the page, 5 its
  // content, 6 its resources, then each part's form and what it reaches.
  const PartPage& front = pages.front();
  const bool hasInfo = !front.info.empty();
  if (hasInfo) out.Add(1, front.info);
  out.Add(2, "<<\n/Type /Catalog\n/Pages 3 0 R\n>>");
  std::string tree = "<<\n/Type /Pages\n/Kids [4 0 R]\n/Count 1\n";
  if (!front.procSet.empty()) tree += "/ProcSet " + std::string(front.procSet) + "\n";
  out.Add(3, tree + ">>");
  std::string page = "<<\n/Type /Page\n/Parent 3 0 R\n/Contents 5 0 R\n/Resources 6 0 R\n/MediaBox ";
  page += std::string(front.mediaBox) + "\n";
  if (!front.cropBox.empty()) page += "/CropBox " + std::string(front.cropBox) + "\n";
  out.Add(4, page + ">>");
  std::string content, forms;
  std::uint64_t next = 7;
  std::vector<std::uint64_t> formNumbers;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    formNumbers.push_back(next);
    content += "/C" + std::to_string(k) + " Do\n";
    forms += "/C" + std::to_string(k) + " " + std::to_string(next) + " 0 R\n";
    next += 1 + pages[k].reached.size();
  }
  out.Add(5, "<<\n/Length " + std::to_string(content.size()) + "\n>>", content, true);
  out.Add(6, "<<\n/XObject <<\n" + forms + ">>\n>>");
  std::size_t subsets = 0;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const PartPage& part = pages[k];
    std::map<std::uint64_t, std::uint64_t> renumber;
    for (std::size_t r = 0; r < part.reached.size(); ++r) renumber[part.reached[r]] = formNumbers[k] + 1 + r;
    const auto contentEntries = Entries(part.content.text);
    std::string form = "<<\n/Type /XObject\n/Subtype /Form\n/BBox " + *formBox + "\n/Resources " +
                       Renumbered(part.resources, renumber) + "\n/Length " +
                       std::to_string(part.content.stream.size()) + "\n";
    if (contentEntries->contains("Filter")) form += "/Filter " + std::string(Get(*contentEntries, "Filter")) + "\n";
    out.Add(formNumbers[k], form + ">>", part.content.stream, true);
    for (std::size_t r = 0; r < part.reached.size(); ++r) {
      const PdfObject object = *files[k].Object(part.reached[r]);
      std::string text = Renumbered(object.text, renumber);
      if (TagSubset(text, subsets)) ++subsets;
      out.Add(formNumbers[k] + 1 + r, text, object.stream, object.isStream);
    }
  }
  return out.Finish(hasInfo);
}

}  // namespace renvola
