#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

#include <initializer_list>

// Joins the lookups that a view shows, each without lookups of its own; absent ones are skipped.
inline void JoinLookups(std::initializer_list<CZyrRecordset*> lookups)
{
    for (CZyrRecordset* lookup : lookups) {
        if (!lookup)
            continue;
        lookup->Initialize();
        lookup->SetUsed();
    }
}
