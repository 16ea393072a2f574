#pragma once

// The record field exchange's stand-ins for NULL (MFC's AFX_RFX_LONG_PSEUDO_NULL and
// AFX_RFX_DOUBLE_PSEUDO_NULL): a long or double member holding one is written as NULL, and a NULL
// column reads back as it. Keys, foreign keys and durations hold the long one, and every test for
// a missing key compares with it; the double one is also the empty decimal.
inline constexpr long kPseudoNullLong = 0x4A4D4120;
inline constexpr double kPseudoNullDouble = -9.123e19;
// MFC's AFX_RFX_INT_PSEUDO_NULL: an int member holding it stands for NULL.
inline constexpr int kPseudoNullInt = 0x7EE4;

// A key that names a row: neither missing (0 or less) nor the NULL stand-in.
inline constexpr bool ZyrIsSetKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}
