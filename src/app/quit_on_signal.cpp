/*
 * Carries a signal into the event loop: the handler writes one byte to a pipe, and a notifier on
 * the other end closes the window as ordinary code. The pipe exists before the handlers that write
 * to it are installed.
 */
#include "app/quit_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace renvola {

namespace {

int signalPipe[2] = {-1, -1};

// Only a write is safe inside a signal handler; the event loop reads the pipe.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

}  // namespace

void QuitOnSignals(QWidget& mainWindow) {
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, &mainWindow, [&mainWindow] {
    char byte = 0;
    // Emptied first, since the notifier fires while bytes remain; the non-blocking read ends the
    // loop.
    while (read(signalPipe[0], &byte, 1) > 0) {
    }
    mainWindow.close();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace renvola
