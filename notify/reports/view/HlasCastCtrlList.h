#pragma once

#include "notify/reports/RsHlasCast.h"
#include "product/entity/bases/EntityList.h"

// The parts of one template or report inside its form, by their number and then by name.
class CHlasCastCtrlList : public CEntityList<CRsHlasCast>
{
public:
    CHlasCastCtrlList() = default;
    explicit CHlasCastCtrlList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsHlasCast& parts) override;
};

// A template's parts carry the comment for whoever fills the report in.
class CHlasSablCastCtrlList : public CHlasCastCtrlList
{
public:
    using CHlasCastCtrlList::CHlasCastCtrlList;
    void DefineColumns() override;
};

// A report's parts show the note written into the report before the template's comment.
class CHlasSitCastCtrlList : public CHlasCastCtrlList
{
public:
    using CHlasCastCtrlList::CHlasCastCtrlList;
    void DefineColumns() override;
};
