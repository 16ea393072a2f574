#pragma once

#include "framework/ui/trees/TreeCursor.h"
#include "plan/RsKpObj.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/entity/bases/EntityForm.h"

class CKpTreeView;
struct CZyrControlDecl;
struct CZyrFormDecl;
class CZyrTreeView;

// The base of the crisis-plan chapter forms: above the chapter's fields the tree of its document
// shows where the chapter lies; a chapter saved without a processor gets the form's; buttons open
// the chapter's texts, comment and properties. Chapters are added and deleted in the document's
// tree, never in their form.
class CBaseKpForm : public CEntityForm<CRsKpObj>
{
public:
    // Controls of every chapter dialog: the tree, its group box "Kapitola" and the comment button.
    static constexpr int kCmdProperties = 3507;

    explicit CBaseKpForm(int nTemplateId = 0, int nFirstFocusCtrlId = 0, QWidget* parent = nullptr);
    // The chapter form as its declaration lays it out.
    explicit CBaseKpForm(const CZyrFormDecl& decl);

    // The place of the chapter tree in a chapter form's control table; the tree takes it when the
    // form binds its controls.
    static QWidget* KpTreePlace(const CZyrControlDecl& declaration);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    bool ValidateRecord() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    CKpTreeView* GetKpTree() const { return m_pKpTree; }
    long GetCurKpObj() const { return m_context.CurKpObj; }

protected:
    // The tree follows the chapter shown; the node stays the one the form was opened for.
    void OnRecordShown() override;

private:
    // The form follows the chapter tree item it was opened from.
    void FollowParamTree();
    // The chapter into the context, then the view of the template, the record saved first.
    void OpenForChapter(int nTemplateId);
    void OpenProperties();
    CZyrTreeView* GetMasterTree() const;

    CKpTreeView* m_pKpTree = nullptr;
    CTreeCursor m_kpCursor;
};
