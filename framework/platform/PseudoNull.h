#pragma once

// The record field exchange's stand-in for NULL in a long column (MFC's AFX_RFX_LONG_PSEUDO_NULL):
// keys, foreign keys and durations hold it when the column is NULL, and every test for a
// missing key compares with it.
inline constexpr long kPseudoNullLong = 0x4A4D4120;
