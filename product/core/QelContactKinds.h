#pragma once

// The GUIDs of the built-in contact kinds of the code tree ("Spojení"), the same in every database.
namespace QelContactKind {
// The root of the kinds: every kind is its direct child.
inline constexpr char16_t kRoot[] = u"AECE4E68-5C9E-11D4-95E5-0020AF90AECE";
inline constexpr char16_t kTelefon[] = u"AECE4E69-5C9E-11D4-95E5-0020AF90AECE";
inline constexpr char16_t kMobil[] = u"8E596FC8-1283-44C7-95F2-2976117F7B43";
inline constexpr char16_t kFax[] = u"AECE4E6A-5C9E-11D4-95E5-0020AF90AECE";
inline constexpr char16_t kModem[] = u"AECE4E6B-5C9E-11D4-95E5-0020AF90AECE";
inline constexpr char16_t kEmail[] = u"AECE4E6C-5C9E-11D4-95E5-0020AF90AECE";
inline constexpr char16_t kWeb[] = u"AECE4E6D-5C9E-11D4-95E5-0020AF90AECE";
inline constexpr char16_t kDalnopis[] = u"AECE4E6E-5C9E-11D4-95E5-0020AF90AECE";
inline constexpr char16_t kIp[] = u"494451F4-313C-404F-88C4-444C64409809";
inline constexpr char16_t kSkype[] = u"9EAD411E-79AE-4D93-A2C7-38A902B876DC";
inline constexpr char16_t kIcq[] = u"270E6AFF-647D-45D8-85E7-E552521CAF1E";
inline constexpr char16_t kDatSchr[] = u"89C4C03D-1617-4B16-B4D0-E129A6413E08";
} // namespace QelContactKind
