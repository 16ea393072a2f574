#pragma once

// Units and conventions shared by the RTF reader and writer.
namespace ZyrRtf {

// QTextDocument measures in pixels at 96 dpi; RTF in twips, 1440 an inch.
inline constexpr double kTwipsPerPixel = 15.0;

// The hanging indent of a bullet paragraph: room left of the text for the bullet.
inline constexpr int kBulletHangTwips = 360;

// The code page of the system's RTF, also assumed when a document names none.
inline constexpr int kDefaultCodePage = 1250;

// RTF's own default size when a document sets none: 12 points, in half points.
inline constexpr int kDefaultHalfPoints = 24;

} // namespace ZyrRtf
