/*
 * Picks the resource recordset that fits a kind, and reads the fields of a list by name, as text
 * or as a key.
 */
#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "registers/resources/RsAnZdroje.h"

#include <memory>

// What the resource chapters read alike.

inline std::unique_ptr<CRsAnZdroje> WrdKpNewResources(long kind, CZyrDatabase* database)
{
    if (kind == CRsAnZdroje::kMeans)
        return std::make_unique<CRsAnZdrojeProstr>(database);
    if (kind == CRsAnZdroje::kServices)
        return std::make_unique<CRsAnZdrojeSluzby>(database);
    // Every other kind ends here, so an unknown one gives CRsAnZdrojeSily and no error.
    return std::make_unique<CRsAnZdrojeSily>(database);
}

inline QString WrdKpFieldText(CZyrRecordset& set, const char* name)
{
    return set.GetFieldTextByName(QString::fromLatin1(name), true, true);
}

// An integer field of a list; an empty one gives 0.
inline long WrdKpFieldKey(CZyrRecordset& set, const char* name)
{
    // A negative number also comes out as 0.
    return std::max(0L, CZyrRecordset::TextToLong(WrdKpFieldText(set, name)));
}
