// The texts the window program shows in its caption, status bar and message
// boxes, in one place so that the windows and the tests use the same words.
#pragma once

#include <string>

#include "app/core/document.h"
#include "app/core/open_check.h"
#include "support/read_stop.h"

namespace renvola::ui_text {

inline constexpr char16_t kProgramName[] = u"Renvola";
// Ends the main caption while the document holds moves not yet saved.
inline constexpr char16_t kUnsavedMark[] = u" *";
// The caption before anything was opened.
inline constexpr char16_t kStartCaption[] = u"Renvola Ver.1.10";

inline constexpr char16_t kPartialFile[] = u"メモリオーバー又はファイルが欠損しています。途中までのデータを開きます。";
inline constexpr char16_t kUnreadableFile[] =
    u"ファイルのヘッダーが欠損しているため、開く事が出来ませんでした。開いている図面はそのままです。";
inline constexpr char16_t kDiscardMoves[] = u"移動した内容は保存されていません。破棄してよろしいですか？";

inline constexpr char16_t kOpenFirst[] = u"ファイルを開いて下さい。";
inline constexpr char16_t kSameName[] = u"開いたファイル名と同一名で保存を行う事は出来ません。";
inline constexpr char16_t kProgramFolder[] = u"本ソフトウェアのあるフォルダは指定出来ません。";
inline constexpr char16_t kOverwrite[] = u"既に同じ名前のファイルが存在します。上書きしてもよろしいですか？";
inline constexpr char16_t kOtherExtension[] = u"拡張子を変更して保存することは出来ません。";
inline constexpr char16_t kNotSaved[] = u"保存は行いませんでした。";
inline constexpr char16_t kSaveFailed[] = u"保存を行う事が出来ませんでした。保存先の空き容量等を確認して下さい。";

inline constexpr char16_t kPrinting[] = u"印刷中です";
inline constexpr char16_t kPrinted[] = u"印刷しました。";
inline constexpr char16_t kPrintStopped[] = u"[ESC]印刷を中断しました";
inline constexpr char16_t kPrintFailed[] = u"印刷を行う事が出来ませんでした。プリンタの設定を確認して下さい。";
inline constexpr char16_t kPdfWritten[] = u"PDF出力を行いました。";
inline constexpr char16_t kPdfNotWritten[] = u"PDF出力は行いませんでした。";
inline constexpr char16_t kPdfStopped[] = u"[ESC]PDF出力を中断しました";
inline constexpr char16_t kPdfFailed[] = u"PDF出力を行う事が出来ませんでした。保存先の空き容量等を確認して下さい。";

inline constexpr char16_t kUndone[] = u"元に戻しました。";
inline constexpr char16_t kRedone[] = u"やり直しました。";

inline constexpr char16_t kDrawing[] = u"描画中です";
inline constexpr char16_t kDrawInterrupted[] = u"[ESC]描画中断しました";

// "Renvola - " and the path while a document is open, else "Renvola".
std::u16string Caption(const std::u16string& curFileName);
// "ファイルを開いています（path）"
std::u16string Opening(const std::u16string& path);
// "保存中です（path）"
std::u16string Saving(const std::u16string& path);
// "保存を行いました。｜JWW形式ファイル" and alike.
std::u16string Saved(DocFormat format);

// Why a file CheckOpen refused cannot be opened, and below it the path:
// "ファイルが見つかりません。\n/home/a/plan.jww" and alike.
std::u16string OpenRefused(const OpenCheck& check, const std::u16string& path);
// The place a damaged file broke:
// "14,988 バイト目（ヘッダー：レイヤグループ 9）で読み込みが止まりました。".
// Empty when the stop names no place.
std::u16string ReadStopPlace(const ReadStop& stop);
// kPartialFile, and the place on a line of its own when there is one.
std::u16string PartialFile(const ReadStop& stop);
// kUnreadableFile, the place where the reading stopped and the path, each on a line of its own.
std::u16string UnreadableFile(const ReadStop& stop, const std::u16string& path);

}  // namespace renvola::ui_text
