// Pictures of a few megabytes whose memory comes in huge pages where the
// system allows it: a picture is written all over as soon as it is made (a
// clear, a fill), and on a picture of 1280 × 960 that is over a thousand page
// faults of 4 KB each, a few milliseconds on a real machine and over ten on a
// virtual one; with pages of 2 MB it is three.
#pragma once

#include <QImage>

namespace renvola {

// An uninitialised picture of the size and format, as QImage(size, format)
// makes it; a null picture when the memory cannot be had.
QImage LargeImage(QSize size, QImage::Format format);

}  // namespace renvola
