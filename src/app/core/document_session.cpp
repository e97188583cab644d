/*
 * Holds one open document and swaps it for another only once the new file has been read well
 * enough. Open reads into a separate Document while the old one stays, then closes the old one,
 * takes over the new one and prepares its display and index. The readers write to the shared
 * DocValues, so Open saves and restores these around each step that would overwrite them. Edits,
 * undo and redo go through the history, which is emptied whenever the document closes.
 */
#include "app/core/document_session.h"

#include <sys/stat.h>

#include <ctime>

#include "app/core/document_draw.h"
#include "app/core/open_check.h"
#include "app/core/save_file.h"
#include "jww/document_values.h"
#include "render/view_values.h"
#include "support/file_helpers.h"
#include "support/sjis.h"

namespace renvola {

namespace {

LocalDateTime LocalEvenSeconds(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0. An odd second is rounded down: 37 becomes 36.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec - local.tm_sec % 2};
}

}  // namespace

LocalDateTime FileDateOf(const std::string& path) {
  struct stat st {};
  return LocalEvenSeconds(stat(path.c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr));
}

DocumentSession::DocumentSession(std::string workFolder) : workFolder_(std::move(workFolder)) {
  View.BkBlack = 0;
  ResetDocValues();
  displayAttributes.SetDetailedMode(true);
  // The background number is set before ResetPenColors, which sets the pens for that background.
  displayAttributes.SetBackgroundNumber(View.BkBlack);
  displayAttributes.ResetPenColors();
  displayAttributes.SetShowAuxiliary(1);
  displayAttributes.SetShowReferenceMarks(1);
  displayAttributes.SetGrayColor(0xFF808080);
  displayAttributes.SetSingleColorMode(false);
}

DocumentSession::~DocumentSession() { Close(); }

void DocumentSession::ApplySettings(int bkCol, bool detailed) {
  // The shared flag is only 0 or 1, while the attributes get the number itself: a bkCol of 2 gives
  // 1 here and 2 there.
  View.BkBlack = bkCol != 0 ? 1 : 0;
  displayAttributes.SetBackgroundNumber(bkCol);
  displayAttributes.ResetPenColors();
  displayAttributes.SetDetailedMode(detailed);
}

bool DocumentSession::WouldReplace(const std::string& path) const { return CheckOpen(path).Accepted(); }

std::string DocumentSession::NewImageFolder() {
  if (workFolder_.empty()) return {};
  // The counter rises even when the folder cannot be made, so a number is not used twice in a
  // session. On failure the images go straight into the work folder.
  const std::string folder = workFolder_ + "doc" + std::to_string(++foldersMade_) + "/";
  return MakeFolder(folder) ? folder : workFolder_;
}

void DocumentSession::DropDocument(std::unique_ptr<Document>& doc, std::string& imageFolder) {
  // The document deletes the images it unpacked by name; then its folder goes, if empty.
  doc.reset();
  // The work folder itself can stand in as the image folder and must outlive the document.
  if (!imageFolder.empty() && imageFolder != workFolder_) RemoveFolder(imageFolder);
  imageFolder.clear();
}

OpenResult DocumentSession::Open(const std::string& path, const std::function<bool()>& stopped) {
  lastReadStop_ = {};
  if (!WouldReplace(path)) return OpenResult::kIgnored;
  // The format is dereferenced unchecked, which relies on CheckOpen having refused every extension
  // without one.
  auto doc = std::make_unique<Document>(*FormatOfExtension(ExtractExtLower(path)));
  std::string imageFolder = NewImageFolder();
  if (!imageFolder.empty()) doc->UseWorkFolder(imageFolder);
  // The readers set the shared document values once they have read a
  // header; those of the open document come back if the new one is dropped.
  const DocumentValues openValues = DocValues;
  // Emptied so that a name still empty after the read shows that the reader did not take the file.
  DocValues.CurFileName.clear();
  const bool complete = doc->ReadFile(path);
  lastReadStop_ = doc->ReadStopped();
  const bool wasStopped = stopped && stopped();
  // On this path doc_, its images and its history have not been touched, so restoring the values
  // is enough to keep the old document open.
  if (DocValues.CurFileName.empty() || !doc->HeaderRead() || wasStopped) {
    DocValues = openValues;
    DropDocument(doc, imageFolder);
    return wasStopped ? OpenResult::kStopped : OpenResult::kUnreadable;
  }
  // Close clears the file name in DocValues, so the new values are set aside and put back after
  // it. It must also run before doc_ is assigned, or it would drop the new document.
  const DocumentValues newValues = DocValues;
  Close();
  DocValues = newValues;
  doc_ = std::move(doc);
  imageFolder_ = std::move(imageFolder);
  // FileName reads DocValues, so the new values must be back in place by now.
  DocValues.CurFileDate = FileDateOf(FileName());
  SetUpDisplay(displayAttributes, *doc_);
  // The window zooms and pans: its redraws walk what the index finds in the view.
  doc_->IndexEntities(displayAttributes);
  doc_->Extents();
  return complete ? OpenResult::kOpened : OpenResult::kPartial;
}

void DocumentSession::Close() {
  DropDocument(doc_, imageFolder_);
  history_.Clear();
  DocValues.CurFileName.clear();
}

std::string DocumentSession::FileName() const { return StrToUtf8Bytes(DocValues.CurFileName); }

void DocumentSession::MoveLayers(const LayerMove& move, const MoveOptions& options) {
  if (doc_) history_.Move(*doc_, move, options);
}

void DocumentSession::Rename(NameSlot slot, const std::u16string& name) {
  if (doc_) history_.Rename(*doc_, slot, name);
}

void DocumentSession::ApplyRules(const RulePlan& plan) {
  if (doc_) history_.Apply(*doc_, plan);
}

std::optional<TakenStep> DocumentSession::Undo() { return doc_ ? history_.Undo(*doc_) : std::nullopt; }

std::optional<TakenStep> DocumentSession::Redo() { return doc_ ? history_.Redo(*doc_) : std::nullopt; }

bool DocumentSession::SaveAs(const std::string& target) {
  if (!doc_ || !WriteKeepingBackup(*doc_, target)) return false;
  // Only after a successful write, so a failed save leaves the unsaved state as it was.
  history_.MarkSaved();
  return true;
}

}  // namespace renvola
