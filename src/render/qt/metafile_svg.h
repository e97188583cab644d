// Windows metafiles (WMF and EMF pictures in drawings) converted to SVG by the
// Debian converters wmf2svg (libwmf-bin) and emf2svg-conv (emf2svg). A
// metafile comes from an untrusted drawing, so the converter runs as a child
// process in a private temporary folder and is stopped when it takes too long.
#pragma once

#include <QString>
#include <QSvgRenderer>
#include <memory>

namespace renvola {

// How long a converter may run, in milliseconds.
inline constexpr int kMetafileConvertTimeoutMs = 10000;

// The converted picture, or null when the converter is missing, fails, times
// out or writes nothing usable.
std::unique_ptr<QSvgRenderer> MetafileToSvg(const QString& path, bool enhanced);

}  // namespace renvola
