#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"

class CZyrListView;

// The item's quantity and value split by its direction into a received and an issued column, each
// totalled, so that the footer gives what came in and what went out.
void AddEvidDoklPolDirectionColumns(CZyrListView& list);
// Opens the row's document in the form of its kind (receipt, issue or transfer); a warning for
// another kind, nothing for a document that is gone.
void OpenEvidDoklPolDocument(CZyrListView& list, CZyrDatabase* database, long document);

// Every receipt, issue and transfer item of all nodes as a movement, sorted so that within one
// group, account item and date the receipts come first.
class CEvidDoklPolPohList : public CEntityList<CRsEvidDoklPoh>
{
public:
    CEvidDoklPolPohList();

    bool AcceptRecord(CRsEvidDoklPoh& documents) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;
};
