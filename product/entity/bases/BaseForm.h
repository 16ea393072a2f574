#pragma once

#include "framework/ui/forms/ZyrClientRecordView.h"
#include "product/core/QelParam.h"
#include "product/entity/NodeRole.h"
#include "product/entity/QelNodeScope.h"

class CRsBase;
class CZyrRecordsetClass;

// The base of the entity forms: it keeps the context values that the caller set when the form
// was constructed, follows the node of the current record, allows changes only to records of
// this installation's own node, hands its node and pending values to the next view it opens,
// and switches stock templates to the variant of its node's role. Its field controls scope their
// lookups and lists to the form's node.
class CBaseForm : public CZyrClientRecordView, public CQelNodeScope
{
public:
    // The transfer wizard's page of the client authority's export, which CheckAndTransfer opens.
    static constexpr int kTpkvExportMode = 7;

    explicit CBaseForm(int nTemplateId = 0, int nFirstFocusCtrlId = 0, QWidget* parent = nullptr);
    // The form as its declaration lays it out; every entity form is constructed so.
    explicit CBaseForm(const CZyrFormDecl& decl);

    void OnInitialUpdate() override;
    void OnRecordChanged() override;
    void OnAfterSave() override;
    bool OnMove(int nCommand) override;
    bool PrepareRecordset(CZyrRecordset* pSet) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool CanDelete() override;
    bool CanAddNew() override;
    bool IsEditable() override;
    // A new record is offered for saving only where it may be saved.
    bool OffersSaveOfNewOnClose() override;
    // Saves the record being edited, runs the client authority's data check of this form alone and,
    // when it ran and found no problem, the transfer wizard on the client authority's export page.
    virtual void CheckAndTransfer();

    // The record may be changed here: the form's node is the own node and the user is not refused.
    bool IsOwnNodeRecord();
    long GetCurNode() const override { return m_context.CurNode; }
    const CNodeRole& GetNodeRole() const { return m_role; }

    // Edition switches that forms lay their controls out by.
    static bool IsVersionFlag18();
    static bool IsVariantListSwitch();
    // The client authority's extra stock fields take part: its edition, on a node that is not ZUKA.
    bool UsesTpkvStockFields() const;

protected:
    // Every record that the form shows: the form's node follows it.
    virtual void OnRecordShown();
    // The form of the looked-up row pSet (OpenLinkedWithSet), opened in the view of the row's own node.
    bool OpenLinkedInItsNode(int nTemplateId, int nCtrlId, CRsBase* pSet);
    bool OpenMoreAboutRow(int nCtrlId, const CZyrMoreAbout& more, CZyrRecordset* pRow) override;
    // Takes the row of the class with the key into the picker's lookup and its fields, as a pick of
    // that row does; false without a lookup or when the key names no row.
    bool TakeRowOfClass(int nPickerId, CZyrRecordset* pLookup, long key, const CZyrRecordsetClass* rowClass);

    // The context that the caller set when the form was constructed; the node follows the record.
    CQelParam::CContext m_context;
    // Handed to the next view that the form opens, then cleared.
    long m_nNextNode = 0;
    long m_nNextZpr = 0;
    long m_nNextRes = 0;
    long m_nNextOrg = 0;
    CNodeRole m_role;
};

// What forms and lists ask of the running application's edition; false without one.
bool IsTpkvEdition();
bool AppHasActivationFeatures();

// Rules of a declared control that shows in one edition only, or on the forms of the nodes
// that have the role (a form of this class).
bool QelShownInTpkvEdition(const CZyrRecordView& form);
bool QelShownOutsideTpkvEdition(const CZyrRecordView& form);
bool QelShownOnTpkvNode(const CZyrRecordView& form);
bool QelShownOnQmtNode(const CZyrRecordView& form);
bool QelShownOutsideQmtNode(const CZyrRecordView& form);
