// The first look at a file before it is read as a drawing: that it is a
// regular file that opens, is not empty, and starts with its format's
// signature and a version the reader knows. Each format's CheckFile answers
// with this record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace renvola {

enum class FileRefusal {
  kNone,                // the file can be read
  kMissing,             // no such file
  kNotReadable,         // no permission to read it, or another error of the system
  kNotRegular,          // a folder, pipe, socket or device
  kEmpty,               // no bytes at all
  kWrongSignature,      // does not start with the format's signature
  kUnsupportedVersion,  // the signature is right, the version is out of range
};

struct FileCheck {
  FileRefusal refusal = FileRefusal::kNone;
  // For kUnsupportedVersion: the version found and the range the reader reads.
  std::int32_t version = 0;
  int lowestVersion = 0, highestVersion = 0;
};

// Reads the first headSize bytes of the file and hands them to judge, which
// answers for a file that opened and is not empty; shorter files reach judge
// with fewer bytes.
FileCheck CheckFileHead(const std::string& path, std::size_t headSize,
                        const std::function<FileCheck(const std::vector<std::uint8_t>&)>& judge);

// The judgement for a format that starts with the ASCII signature and, when
// versionAt is not zero, keeps a 32-bit version at that byte: a head too short
// for either is taken as a wrong signature.
FileCheck JudgeSignature(const std::vector<std::uint8_t>& head, const std::string& signature, std::size_t versionAt = 0,
                         int lowestVersion = 0, int highestVersion = 0);

}  // namespace renvola
