#pragma once

#include "framework/ui/lists/ZyrListViewCol.h"

#include <span>

class CBaseList;
class CRsAnZdroje;
class CZyrRecordset;
class QString;

// A column of the overviews of mobile resources that only the extended editions show.
struct SMobileColumn
{
    CZyrColumnDecl column;
    bool extended = false;
};

// The columns of the table in their order, the extended ones only in an extended edition.
std::vector<CZyrColumnDecl> MobileColumnsOfEdition(std::span<const SMobileColumn> columns);

// The mobile resource's last position as a detail of its row under the relation: its time is a column of the
// lists and a field of the form.
CZyrRecordset* MobileAttachLastPosition(CRsAnZdroje& resource, const QString& relation);
