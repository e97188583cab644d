// A progress bar in the status bar while a file of more than about 20 MB is
// read: the reader tells how far it is every megabyte or so, and the window
// repaints meanwhile; other input waits, as during a drawing (DrawingPass),
// and a window closed meanwhile stops the reading and closes.
#pragma once

#include <QProgressBar>
#include <QStatusBar>
#include <memory>
#include <string>

#include "app/drawing_pass.h"

namespace renvola {

class ReadingProgress {
 public:
  // Shows nothing for a smaller file, or one that cannot be looked at.
  ReadingProgress(QStatusBar& statusBar, const std::string& path);
  ~ReadingProgress();
  ReadingProgress(const ReadingProgress&) = delete;
  ReadingProgress& operator=(const ReadingProgress&) = delete;

  // Files larger than this show the bar.
  static constexpr std::uintmax_t kShownAbove = 20'000'000;

  // A window asked to close: the reading was stopped, what was read is to be dropped.
  bool CloseAsked() const { return pass_ && pass_->CloseAsked(); }

 private:
  QStatusBar& statusBar_;
  QProgressBar* bar_ = nullptr;
  std::unique_ptr<DrawingPass> pass_;
};

}  // namespace renvola
