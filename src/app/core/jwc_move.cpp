#include "app/core/jwc_move.h"

#include <span>
#include <string>
#include <utility>

#include "app/core/layer_move.h"

namespace renvola {
namespace {

template <typename Range>
void ConvLayers(Range&& elements, int src1, int src2, int dst1, int dst2) {
  for (auto& e : elements) ConvEntLayerByte(e.lay, src1, src2, dst1, dst2);
}

void MoveName(std::u16string& source, std::u16string& target) {
  std::u16string taken = std::move(source);
  source.clear();
  target = std::move(taken);
}

}  // namespace

void MoveJwcLayers(TJwcData& doc, int src1, int src2, int dst1, int dst2) {
  if (src2 == -1) {
    MoveName(doc.EntLgrp[src1].name, doc.EntLgrp[dst1].name);
  } else {
    MoveName(doc.EntLay[src1 * 16 + src2].name, doc.EntLay[dst1 * 16 + dst2].name);
  }
  ConvLayers(HeldRecords(doc.EntLine, doc.lineN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.EntArc, doc.arcN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.EntTen, doc.tenN), src1, src2, dst1, dst2);
  ConvLayers(std::span(doc.EntVten.data() + 1, static_cast<std::size_t>(doc.VtenHeld())), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.EntMoji, doc.mojiN), src1, src2, dst1, dst2);
}

void MoveJwkLayers(TJwkData& doc, int src1, int src2, int dst1, int dst2) {
  ConvLayers(HeldRecords(doc.EntLine, doc.lineN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.EntArc, doc.arcN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.EntTen, doc.tenN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.EntMoji, doc.mojiN), src1, src2, dst1, dst2);
}

}  // namespace renvola
