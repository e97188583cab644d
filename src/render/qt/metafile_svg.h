// Windows metafiles (WMF and EMF pictures in drawings) converted to SVG by the
// Debian converters wmf2svg (libwmf-bin) and emf2svg-conv (emf2svg). A
// metafile comes from an untrusted drawing, so the converter runs as a child
// process in a private temporary folder and is stopped when it takes too long.
#pragma once

#include <QByteArray>
#include <QString>

namespace renvola {

// How long a converter may run, in milliseconds.
inline constexpr int kMetafileConvertTimeoutMs = 10000;

// The SVG document of the picture, or empty when the converter is missing,
// fails, times out or writes nothing usable.
QByteArray MetafileToSvg(const QString& path, bool enhanced);

}  // namespace renvola
