#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <vector>

class CRsInfraUseky;
class CZyrRecordset;
class CZyrRecordView;
class CRsShp;

// Where a bridge or a tunnel lies: the number of its line section with the picker and "O úseku
// více", and the names of the section's two end points, which only a picked section fills.
std::vector<CZyrControlDecl> QelInfraSectionPlaceControls();

// The record's section lookup with its two end points joined and named, and its map object of the
// map data type's default kind.
void QelPrepareInfraSectionPlace(CRsInfraUseky& section, CRsShp& shape, long nMapDataType);

// After a section came back under nCtrlId (its picker or "O úseku více"), the end-point names take
// the picked row's as well: they belong to the section's own lookups, not to the one picked.
bool QelTakeInfraSectionEnds(CZyrRecordView& form, int nCtrlId, CZyrRecordset* pValue, bool bSave, bool result);

// The section number and the map-object name need a row of their lookups once they hold text.
bool QelInfraSectionPlaceNeedsCheck(const CZyrRecordView& form, int nCtrlId);
