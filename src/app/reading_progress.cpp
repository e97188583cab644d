/*
 * Shows the bar for as long as the object lives: the listener set by the constructor moves it,
 * keeps the window responsive and returns false once a close was asked.
 */
#include "app/reading_progress.h"

#include <filesystem>

#include "support/read_progress.h"

namespace renvola {

namespace {

constexpr int kSteps = 1000;

}  // namespace

ReadingProgress::ReadingProgress(QStatusBar& statusBar, const std::string& path) : statusBar_(statusBar) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size <= kShownAbove) return;
  bar_ = new QProgressBar;
  bar_->setObjectName(QStringLiteral("ReadingProgress"));
  bar_->setRange(0, kSteps);
  bar_->setValue(0);
  bar_->setMaximumWidth(200);
  statusBar_.addPermanentWidget(bar_);
  pass_ = std::make_unique<DrawingPass>(statusBar_.window());
  SetReadListener([this](std::uint64_t done, std::uint64_t total) {
    // With done at 30,000,000 of 40,000,000 the bar stands at 750.
    if (total > 0) bar_->setValue(static_cast<int>(done * kSteps / total));
    pass_->KeepResponsive();
    return !pass_->CloseAsked();
  });
  pass_->KeepResponsive();
}

ReadingProgress::~ReadingProgress() {
  if (!bar_) return;
  // The listener goes first, since it uses the bar and the pass.
  SetReadListener(nullptr);
  statusBar_.removeWidget(bar_);
  delete bar_;
  pass_.reset();
}

}  // namespace renvola
