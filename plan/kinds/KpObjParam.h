#pragma once

#include "framework/platform/values/PseudoNull.h"

#include <QString>

// A chapter's presentation settings in memory, one field per settings column of its row; a flag holds "A" or "N",
// empty when not set, and an empty number is the null marker, not 0. Copied by value.
class CKpObjParam
{
public:
    static constexpr size_t kSectionFlagCount = 16;
    static constexpr size_t kLogCount = 20;
    static constexpr size_t kIntCount = 5;
    static constexpr size_t kDesCount = 4;

    void CopyFrom(const CKpObjParam& other) { *this = other; }
    // Log001 to Log020 "N", Int001 to Int005 0; nothing else.
    void ResetLogFlags();
    // The sixteen section flags "A".
    void SetAllSectionsOn();
    // The sixteen section flags, Log001 to Log003 and JeSpojRadky "N".
    void SetAllSectionsOff();

    // JeOpaList to JeSloUko, in the column order of the chapter row.
    QString m_strSectionFlags[kSectionFlagCount];
    QString m_strLog[kLogCount];
    long m_nInt[kIntCount] = {kPseudoNullLong, kPseudoNullLong, kPseudoNullLong, kPseudoNullLong, kPseudoNullLong};
    QString m_strDes[kDesCount];
    QString m_strJeNazSkryt;
    long m_nKodSestavy = kPseudoNullLong;
    long m_nKodTab = kPseudoNullLong;
    QString m_strNazZalozky;
    long m_nTabSirka = kPseudoNullLong;
    QString m_strJeSpojRadky;
    QString m_strJeZahlaviSkryt;
    QString m_strJeZapatiSkryt;
    QString m_strGidUzlu;
    QString m_strGidKpObj;
};
