#pragma once

class CRsBudovy;
class CRsShp;
class CZyrRecordView;

// The controls of a form that show where its record lies: the building's processor, its
// address and municipality, and the record's own map object with its identifier.
struct SQelBuildingPlaceIds
{
    int nOrg;
    int nUlice;
    int nPSC;
    int nMisto;
    int nOrp;
    int nPickShp;
    int nIdeShp;
};

// A building picked for the form's record shows its processor, address and municipality in the
// form's building lookup shown, and proposes its map object as the record's own (into shape).
void QelTakeBuildingPlace(CZyrRecordView& form, CRsBudovy& shown, CRsShp& shape, long nBudovy,
                          const SQelBuildingPlaceIds& ids);
