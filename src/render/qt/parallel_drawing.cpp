#include "render/qt/parallel_drawing.h"

#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "jww/document_values.h"
#include "render/qt/large_image.h"
#include "render/qt/qt_canvas.h"
#include "render/view_grid.h"
#include "render/view_values.h"

namespace renvola {

namespace {

// How often the calling thread asks the stop predicate while workers draw.
constexpr auto kPollInterval = std::chrono::milliseconds(30);
// Chunks for every worker, so that a worker that is done early takes another.
// Every chunk costs a clear and a laying over of a whole picture on the
// calling thread: a few large chunks draw sooner than many small ones.
constexpr int kChunksPerWorker = 2;
// The fewest entity visits a chunk is given: a view zoomed in visits many
// entities that draw nothing, and a chunk of them costs less than laying its
// picture over.
constexpr std::uint64_t kMinChunkVisits = 20000;
// A character whose cell is more than kWeighedCell pixels tall or wide costs
// about kVisitsPerCharacterPixel entity visits for every pixel of its height
// or width, the larger: a 3 mm character at a hundredth of the generated
// drawing's width, 870 pixels tall and filled as an outline, as much as some
// 300 visits, of which about one in ten of those of the texts around the
// view reaches into it; at a tenth, 58 pixels tall and copied from its mask,
// as much as 20. A view whose few visits draw many large characters is
// shared out as a drawing of many visits would be.
constexpr int kWeighedCell = 8;
constexpr double kVisitsPerCharacterPixel = 0.035;

// A canvas that draws nothing: a pass over it counts the drawing's entity visits.
class CountingCanvas final : public Canvas {
 public:
  void Rectangle(int, int, int, int) override {}
  void Polyline(std::span<const CanvasPoint>) override {}
  void FillRect(int, int, int, int) override {}
  void FillPolygon(std::span<const CanvasPointF>, std::uint32_t) override {}
  void TextOut(int, int, const std::u16string&, WinColor) override {}
  std::unique_ptr<CanvasPicture> LoadPicture(const std::u16string&) override { return nullptr; }
  void DrawPicture(const CanvasPicture&, const CanvasRectF&, const PictureRect&, float, CanvasPointF) override {}

 protected:
  void DrawLine(CanvasPoint, CanvasPoint) override {}
};

// The threads that draw for every parallel drawing of the run, made when
// first needed and kept: each keeps the fonts it loaded and the characters it
// drew, which a thread made afresh for every drawing would load again (a
// face takes tens of milliseconds). They are never ended; the run's end takes
// them with it, waiting for work.
class DrawingThreads {
 public:
  static DrawingThreads& Pool() {
    static DrawingThreads* threads = new DrawingThreads;  // kept to the end of the run, threads waiting in it
    return *threads;
  }

  // Runs work on `count` threads at once; returns without waiting for it.
  void Start(int count, const std::function<void()>& work) {
    std::lock_guard lock(mutex_);
    while (threads_ < count) {
      std::thread([this] { Serve(); }).detach();
      ++threads_;
    }
    for (int i = 0; i < count; ++i) queue_.push_back(work);
    ready_.notify_all();
  }

 private:
  void Serve() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !queue_.empty(); });
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      work();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
  int threads_ = 0;
};

int Workers(const ParallelOptions& options) {
  if (options.threads > 0) return options.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Items 0 .. count - 1 drawn by workers while the calling thread waits: it is
// told of each item as it comes in (`finished`), ticks about every 30 ms
// (`tick`), and sets the stop flag when the stop predicate says so, which it
// asks first before any item starts. An item answers false when the stop
// flag ended it early. False when stopped.
class WorkerRun {
 public:
  using Item = std::function<bool(std::size_t, const std::atomic<bool>& stop)>;

  bool Run(std::size_t count, int threads, const Item& item, const std::function<void(std::size_t)>& finished,
           const std::function<void()>& tick) {
    const ViewValues view = View;
    const DocumentValues values = DocValues;
    // What the workers and this thread share lives as long as the last of
    // them holds it: a worker may still be letting go of the lock when this
    // thread has seen it done.
    const auto shared = std::make_shared<Shared>();
    // Asked before anything is drawn, so that an Esc pressed just before a
    // short drawing still counts.
    if (StopPredicateSays()) shared->stop = true;
    const int n = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(std::max(threads, 1))));
    shared->running = n;
    DrawingThreads::Pool().Start(n, [shared, &item, &view, &values, count] {
      View = view;
      DocValues = values;
      // Once stopped, the items left still start, and stop at their first
      // stop check: each shows what lies under its entities.
      for (std::size_t k = shared->next++; k < count; k = shared->next++) {
        const bool complete = item(k, shared->stop);
        std::lock_guard lock(shared->mutex);
        if (!complete) shared->stopped = true;
        shared->done.push_back(k);
        shared->changed.notify_one();
      }
      std::lock_guard lock(shared->mutex);
      --shared->running;
      shared->changed.notify_one();
    });
    for (;;) {
      std::vector<std::size_t> batch;
      bool allOut = false;
      {
        std::unique_lock lock(shared->mutex);
        shared->changed.wait_for(lock, kPollInterval,
                                 [&shared] { return !shared->done.empty() || shared->running == 0; });
        batch.swap(shared->done);
        allOut = shared->running == 0;
      }
      for (const std::size_t k : batch) finished(k);
      if (allOut) break;
      if (tick) tick();
      if (!shared->stop && StopPredicateSays()) shared->stop = true;
    }
    std::lock_guard lock(shared->mutex);
    return !shared->stop && !shared->stopped;
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::size_t> done;
    int running = 0;
    bool stopped = false;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
  };
};

// What a drawing costs: its entity visits, and those with the weight of its
// large characters.
struct DrawingWork {
  std::uint64_t visits = 0, weighted = 0;
};

DrawingWork CountWork(const DisplayAttributes& att, const std::function<void(DrawingSurface&)>& entities) {
  const bool interrupted = View.DrawInterrupted;
  CountingCanvas nothing;
  DrawingSurface g(nothing, att);
  g.steps = DrawSteps(0, 0);
  g.steps.Weigh(kWeighedCell, kVisitsPerCharacterPixel);
  g.Begin();
  entities(g);
  g.End();
  View.DrawInterrupted = interrupted;
  return {g.steps.Counted(), g.steps.Weighed()};
}

// Draws on the picture in one pass on the calling thread.
void DrawInOnePass(QImage& picture, const DisplayAttributes& att, const std::function<void(DrawingSurface&)>& draw) {
  QtCanvas canvas(picture);
  DrawingSurface g(canvas, att);
  g.Begin();
  draw(g);
  g.End();
}

}  // namespace

std::uint64_t CountDrawVisits(const DisplayAttributes& att, const std::function<void(DrawingSurface&)>& draw) {
  return CountWork(att, draw).visits;
}

bool DrawPictureInParallel(QImage& picture, const DisplayAttributes& att,
                           const std::function<void(DrawingSurface&)>& background,
                           const std::function<void(DrawingSurface&)>& entities, const ParallelOptions& options) {
  // Fonts are mapped once, here, before any worker looks a face up.
  QtCanvas::InstallFaceSubstitutions();
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied &&
      picture.format() != QImage::Format_ARGB32)
    picture.convertTo(QImage::Format_RGB32);
  const int threads = Workers(options);
  const DrawingWork work = CountWork(att, entities);
  const std::uint64_t visits = work.visits;
  if (threads < 2 || work.weighted < options.minVisits) {
    DrawInOnePass(picture, att, [&](DrawingSurface& g) {
      background(g);
      entities(g);
    });
    return !View.DrawInterrupted;
  }
  DrawInOnePass(picture, att, background);

  std::uint64_t perChunk = options.chunkVisits;
  if (perChunk == 0) {
    // As many chunks as the work fills with kMinChunkVisits, and a few for every worker at most.
    const std::uint64_t most = static_cast<std::uint64_t>(threads) * kChunksPerWorker;
    const std::uint64_t filled = (work.weighted + kMinChunkVisits - 1) / kMinChunkVisits;
    const std::uint64_t wanted = std::clamp<std::uint64_t>(filled, 1, most);
    perChunk = std::max<std::uint64_t>(1, (visits + wanted - 1) / wanted);
  }
  const std::size_t chunks = static_cast<std::size_t>((visits + perChunk - 1) / perChunk);

  std::vector<QImage> layers(chunks);
  std::vector<bool> ready(chunks, false);
  // A worker waits before it starts a chunk whose picture would pass the
  // bound. The chunks are laid over in order, so the lowest chunk not yet
  // laid always has its picture and the drawing goes on.
  const std::uint64_t layerBytes = std::max<std::uint64_t>(
      1, std::uint64_t{4} * static_cast<std::uint64_t>(picture.width()) * static_cast<std::uint64_t>(picture.height()));
  const std::size_t held = static_cast<std::size_t>(std::max<std::uint64_t>(2, options.layerBytes / layerBytes));
  // Pictures laid over already are drawn on again: a fresh one takes a page
  // fault for every 4 KB of it.
  std::mutex spareMutex;
  std::condition_variable layerFree;
  std::size_t laid = 0;  // chunks laid over the picture, in order (under spareMutex)
  std::vector<QImage> spare;
  const auto item = [&](std::size_t k, const std::atomic<bool>& stop) {
    QImage& layer = layers[k];
    {
      std::unique_lock lock(spareMutex);
      layerFree.wait(lock, [&] { return k < laid + held; });
      if (!spare.empty()) {
        layer = std::move(spare.back());
        spare.pop_back();
      }
    }
    if (layer.isNull()) layer = LargeImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(0);
    QtCanvas canvas(layer);
    DrawingSurface g(canvas, att);
    g.stopFlag = &stop;
    // The last chunk takes whatever follows, should the count have come out short.
    g.steps = DrawSteps(k * perChunk, k + 1 == chunks ? DrawSteps::kAll : (k + 1) * perChunk);
    g.Begin();
    entities(g);
    g.End();
    return !View.DrawInterrupted;
  };
  const auto layOver = [&] {
    std::size_t next = laid;  // only this thread changes it
    if (next >= chunks || !ready[next]) return;
    QPainter p(&picture);
    for (; next < chunks && ready[next]; ++next) {
      p.drawImage(0, 0, layers[next]);
      std::lock_guard lock(spareMutex);
      spare.push_back(std::move(layers[next]));
      laid = next + 1;
      layerFree.notify_all();
    }
  };
  QElapsedTimer sinceShown;
  sinceShown.start();
  WorkerRun run;
  const bool complete = run.Run(
      chunks, threads, item,
      [&](std::size_t k) {
        ready[k] = true;
        layOver();
      },
      [&] {
        if (options.progress && sinceShown.elapsed() >= options.progressMs) {
          options.progress(picture);
          sinceShown.restart();
        }
      });
  if (!complete) {
    // What the chunks drew before they stopped, in their order.
    QPainter p(&picture);
    for (std::size_t k = laid; k < chunks; ++k)
      if (!layers[k].isNull()) p.drawImage(0, 0, layers[k]);
  }
  View.DrawInterrupted = !complete;
  return complete;
}

namespace {

// View asks the index about the region's window only.
void LookAtRegion(const QRect& region) {
  const ClipWindow part = WindowOfPixels(View, region.x(), region.y(), region.width(), region.height());
  View.ViewMinX = part.minx, View.ViewMinY = part.miny, View.ViewMaxX = part.maxx, View.ViewMaxY = part.maxy;
}

}  // namespace

std::uint64_t RegionVisits(const QRect& region, const DisplayAttributes& att,
                           const std::function<void(DrawingSurface&)>& entities) {
  const ViewValues whole = View;
  LookAtRegion(region);
  const std::uint64_t visits = CountWork(att, entities).visits;
  View = whole;
  return visits;
}

bool DrawRegionInParallel(QImage& picture, const QRect& region, const DisplayAttributes& att,
                          const std::function<void(DrawingSurface&)>& background,
                          const std::function<void(DrawingSurface&)>& entities, const ParallelOptions& options) {
  // The whole view is drawn, the index asked only about the region: a
  // picture of the region's size alone would cut what the painter draws
  // across its edges elsewhere than the whole picture does.
  const ViewValues whole = View;
  LookAtRegion(region);
  QImage drawn = LargeImage(picture.size(), QImage::Format_RGB32);
  const bool complete = DrawPictureInParallel(drawn, att, background, entities, options);
  View = whole;
  View.DrawInterrupted = !complete;
  QPainter p(&picture);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(region.topLeft(), drawn, region);
  return complete;
}

bool DrawPicturesInParallel(std::span<const PictureJob> jobs, const std::function<void(std::size_t)>& done,
                            const ParallelOptions& options) {
  QtCanvas::InstallFaceSubstitutions();
  std::uint64_t visits = 0;
  for (const PictureJob& job : jobs) visits += CountWork(*job.attributes, job.draw).weighted;
  if (Workers(options) < 2 || visits < options.minVisits) {
    // Few entities: the pictures in turn on the calling thread, each asking
    // the stop predicate as one pass does.
    bool complete = true;
    for (std::size_t k = 0; k < jobs.size(); ++k) {
      {
        QtCanvas canvas(*jobs[k].picture);
        DrawingSurface g(canvas, *jobs[k].attributes);
        jobs[k].draw(g);
      }
      complete = complete && !View.DrawInterrupted;
      if (done) done(k);
    }
    View.DrawInterrupted = !complete;
    return complete;
  }
  const auto item = [&](std::size_t k, const std::atomic<bool>& stop) {
    const PictureJob& job = jobs[k];
    QtCanvas canvas(*job.picture);
    DrawingSurface g(canvas, *job.attributes);
    g.stopFlag = &stop;
    job.draw(g);
    return !View.DrawInterrupted;
  };
  WorkerRun run;
  const bool complete = run.Run(jobs.size(), Workers(options), item,
                                [&](std::size_t k) {
                                  if (done) done(k);
                                },
                                {});
  View.DrawInterrupted = !complete;
  return complete;
}

}  // namespace renvola
