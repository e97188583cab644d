#include "cli/group_sheet.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "render/graph1.h"
#include "render/qt/qt_canvas.h"
#include "render/view_values.h"
#include "support/numbers.h"

namespace renvola::cli {

namespace {

// "[A] 1/100.000 平面": the group as one hexadecimal digit, then for drawings
// (JWW, JWC) the group's scale and name; a symbol's caption ends after "] ".
std::u16string GroupCaption(const Document& doc, int group) {
  std::u16string caption = u"[";
  caption += static_cast<char16_t>(group < 10 ? u'0' + group : u'A' + group - 10);
  caption += u"] ";
  if (doc.format() != DocFormat::kJww && doc.format() != DocFormat::kJwc) return caption;
  const double s = doc.GroupScale(group).value_or(1.0);
  caption += s >= 1 || !(s > 0) ? u"1/" + FormatNumber(3, s) : FormatNumber(3, 1 / s) + u"/1";
  return caption + u" " + doc.GroupName(group);
}

QFont CaptionFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

QImage DrawGroupSheet(const Document& doc, const TgraAttribute& att, int width, int height) {
  const int cw = width / 4 > 0 ? width / 4 : 4;
  int ch = height / 4;
  if (kCaptionHeight >= ch) ch = kCaptionHeight + 4;
  const int thumbHeight = ch - kCaptionHeight;

  QImage sheet(std::max(width, 4 * cw), std::max(height, 4 * ch), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setFont(CaptionFont());
  painter.setPen(Qt::black);

  const ViewValues saved = View;
  ZoomState fullView;
  FitWindow(View, fullView, cw, thumbHeight);
  for (int group = 0; group < 16; ++group) {
    const int left = cw * (group % 4), top = ch * (group / 4);
    painter.drawText(QRect(left, top, cw, kCaptionHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdU16String(GroupCaption(doc, group)));
    QImage thumb(cw, thumbHeight, QImage::Format_RGB32);
    {
      QtCanvas canvas(thumb);
      TGraph1 g(canvas, att);
      DrawThumbnailPicture(g, doc, group, -1);
    }
    painter.drawImage(left, top + kCaptionHeight, thumb);
  }
  View = saved;
  return sheet;
}

}  // namespace renvola::cli
