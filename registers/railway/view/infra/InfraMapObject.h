#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QString>
#include <vector>

class CRsShp;
class CZyrRecordView;

// The map object of an infrastructure form: its name with the picker and "O map.objektu více", its
// identifier beside "Zobrazit v mapě", and "Seznam rizikových míst" there too when asked.
std::vector<CZyrControlDecl> QelInfraMapObjectControls(bool riskPlaces);

// "Zobrazit v mapě" and "Seznam rizikových míst" of the form whose record has the map object nShp
// in the table's column nShp; false for another command.
bool QelInfraMapObjectCommand(CZyrRecordView& form, int nId, const CRsShp* shape, long nShp, long nMapKind,
                              const QString& table);
