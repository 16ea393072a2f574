#pragma once

class CZyrComboBoxWithN;
class CZyrRecordset;
class QString;

// Whether the name typed beside a type combo may be saved: a name of a stored row of another type is refused with
// a box, since the save would link that row and drop the chosen type. The lookup is the form's lookup of the named
// rows; a name of no stored row, or of one of the chosen type, passes.
bool ResourcesNameFitsType(const CZyrRecordset& lookup, const QString& nameColumn, const QString& typeColumn,
                           const QString& name, const CZyrComboBoxWithN* types, long node);
