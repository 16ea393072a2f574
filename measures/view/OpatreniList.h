#pragma once

#include "measures/RsOpa.h"
#include "product/entity/bases/EntityList.h"

#include <span>

struct CZyrColumnDecl;

// The overview of the measures of crisis plans (1217, 1215 under its processor): the measures of
// the context processor, or of what the node scope admits, narrowed to the context measure group
// and, for each risk-place context, to the measures of the threats, causes or consequences of that
// place. Enter opens the measure's tree with its processor in the context; Ctrl+C stores the
// measure in memory, Ctrl+V copies the stored measure into the list's processor.
class COpatreniList : public CEntityList<CRsOpa>
{
public:
    COpatreniList();

    bool AcceptRecord(CRsOpa& measures) override;
    void DefineColumns() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;

protected:
    // The columns of the row that points to the measure, in the kind lists.
    virtual void AddKindColumns() {}
    // The columns not declared yet: a risk-place context may have shown them already.
    void AddColumnsOnce(std::span<const CZyrColumnDecl> columns);

private:
    // The processor of the list, else the current measure's (0 when it cannot be read).
    long MeasureProcessor();
};

// The measures as the rescue measures of threats (1222): one row per threat that names it.
class COpatreniZachrList : public COpatreniList
{
public:
    bool AcceptRecord(CRsOpa& measures) override;

protected:
    void AddKindColumns() override;
};

// The measures as the preventive measures of causes of threats (1221): one row per cause.
class COpatreniPrevList : public COpatreniList
{
public:
    bool AcceptRecord(CRsOpa& measures) override;

protected:
    void AddKindColumns() override;
};

// The measures as the liquidation measures of consequences of threats (1219): one row per
// consequence.
class COpatreniLikvList : public COpatreniList
{
public:
    bool AcceptRecord(CRsOpa& measures) override;

protected:
    void AddKindColumns() override;
};
