#pragma once

class CRsSklady;
class CZyrRecordView;

// A warehouse picked into a form's warehouse lookup brings the name of its building and of the
// building's processor organisation along: they are set into the lookup's building and shown in
// the form's controls nBudovyId and nOrgId (0: the form shows no organisation).
void QelTakeWarehouseBuilding(CZyrRecordView& form, CRsSklady& shown, long nSkladu, int nBudovyId, int nOrgId);
