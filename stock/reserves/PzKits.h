#pragma once

#include <QString>

// The kits of bridge and railway material in the authority's emergency stocks ("TMS", "MS", "PMS", "SMS",
// "PIŽMO"): which SKP codes mark a kit item, the kit's special codes, the kit an item's code names and the user
// code of a kit item. Pure text functions of a row's SKP code and its mapped material code.
class CPzKits
{
public:
    // "TPKV KPQBV" for rail material, "TPKV" for all else.
    static QString GetStorageGroup(const QString& name);
    // The first digit of the kit's material codes; empty for any other text.
    static QString GetKitDigit(const QString& kit);
    static bool IsKitSkp(const QString& skp);

    // A kit item whose code is one of the kit's special codes.
    static bool IsTmsCode(const QString& skp, const QString& code);
    static bool IsMsCode(const QString& skp, const QString& code);
    // No special code of this kit is known.
    static bool IsPmsCode(const QString& skp, const QString& code);
    static bool IsSmsCode(const QString& skp, const QString& code);
    static bool IsPizmoCode(const QString& skp, const QString& code);
    // The kit of the last test above that holds, in the order of the kits; empty when none does.
    static QString GetSpecialCodeKit(const QString& skp, const QString& code);

    // The kit of a kit item's standard code: 12 characters, "00000" in the fifth to ninth, no special code; the
    // first digit names the kit. Empty for every other item.
    static QString GetItemKit(const QString& skp, const QString& code);
    // With a kit: the kit, the code's second to fourth characters and its last two unless they are "00" (empty
    // for a code under 12 characters). Without one: "N" and the code.
    static QString GetUserCode(const QString& kit, const QString& code);
};
