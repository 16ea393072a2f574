#pragma once

#include <QString>

class CZyrRecordView;
class CRsShp;

// "Zobrazit v mapě" of a form whose record has the map object nShp: the object must exist and
// have coordinates; the record is saved first when it is being edited; then the context map kind
// and object are set and the show-in-map command gets the condition table + ".nShp = " + key.
void QelShowRecordInMap(CZyrRecordView& form, const CRsShp* shape, long nShp, long nMapKind, const QString& table);
