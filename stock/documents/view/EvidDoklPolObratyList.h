#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/RsEvidDoklObraty.h"

// The stock groups of a node's posted movements in the period, with the state at its end; a row
// opens the movements behind it.
class CEvidDoklPolObratyList : public CEntityList<CRsEvidDoklObraty>
{
public:
    CEvidDoklPolObratyList();

    bool AcceptRecord(CRsEvidDoklObraty& turnovers) override;
    void DefineColumns() override;
    void ExportToWord() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;
};

// The stock groups of a node's accounting items with their movements within and after the period
// and the state at its end; a row opens the accounting items behind it.
class CEvidDoklPolStavyObratyList : public CEntityList<CRsEvidDoklStavyObraty>
{
public:
    CEvidDoklPolStavyObratyList();

    bool AcceptRecord(CRsEvidDoklStavyObraty& states) override;
    void DefineColumns() override;
    void ExportToWord() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;
};

// The item movements behind a turnover row, each opening its document.
class CEvidDoklPolPohObratyList : public CEntityList<CRsEvidDoklPoh>
{
public:
    CEvidDoklPolPohObratyList();

    bool AcceptRecord(CRsEvidDoklPoh& documents) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
};
