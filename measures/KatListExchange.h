#pragma once

#include <QString>

class CRsAnPrjStru;
class CRsOpaKp;
class CZyrDatabase;

// The outside database of catalogue sheets.
inline const QString kKatListSource = QStringLiteral("KatListMo");

// The measures as both directions read and write them: with their network nodes, group,
// catalogue-sheet row and its five long texts.
void ZyrUseKatListMeasureLookups(CRsOpaKp& measures);
// The structure rows whose children are the steps: procedures with their network nodes,
// catalogue-sheet row and its note, a new child of the procedure type.
void ZyrUseKatListStepLookups(CRsAnPrjStru& structure);
