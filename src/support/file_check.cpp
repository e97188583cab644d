/*
 * Reads the head of a file and sorts out the failures common to all formats before a format's own
 * judge sees the bytes.
 */
#include "support/file_check.h"

#include <algorithm>
#include <cstring>

#include "support/file_io.h"

namespace renvola {

FileCheck CheckFileHead(const std::string& path, std::size_t headSize,
                        const std::function<FileCheck(const std::vector<std::uint8_t>&)>& judge) {
  std::vector<std::uint8_t> head;
  OpenFailure failure = OpenFailure::kNone;
  if (!ReadFileHead(path, headSize, head, &failure)) {
    // A file that opened but failed while being read arrives with kNone, so that case must end as
    // not readable too.
    switch (failure) {
      case OpenFailure::kMissing:
        return {FileRefusal::kMissing};
      case OpenFailure::kNotRegular:
        return {FileRefusal::kNotRegular};
      case OpenFailure::kNone:
      case OpenFailure::kNotReadable:
        break;
    }
    return {FileRefusal::kNotReadable};
  }
  if (head.empty()) return {FileRefusal::kEmpty};
  return judge(head);
}

FileCheck JudgeSignature(const std::vector<std::uint8_t>& head, const std::string& signature, std::size_t versionAt,
                         int lowestVersion, int highestVersion) {
  if (head.size() < signature.size() || !std::equal(signature.begin(), signature.end(), head.begin()))
    return {FileRefusal::kWrongSignature};
  if (versionAt == 0) return {};
  // Starts out as a refusal, so that a head too short for the version can be returned as it is.
  // With a version at byte 8 the head needs 12 bytes; a caller asking for fewer would have every
  // file refused.
  FileCheck check{FileRefusal::kWrongSignature, 0, lowestVersion, highestVersion};
  if (head.size() < versionAt + sizeof check.version) return check;
  std::memcpy(&check.version, head.data() + versionAt, sizeof check.version);
  // Both ends of the range are accepted.
  const bool known = check.version >= lowestVersion && check.version <= highestVersion;
  check.refusal = known ? FileRefusal::kNone : FileRefusal::kUnsupportedVersion;
  return check;
}

}  // namespace renvola
