#pragma once

#include "app/core/CodeListRules.h"
#include "app/entity/BaseForm.h"

#include <vector>

// A required text field of a code-list form: its column and the caption its message names.
struct CCodeListRequired
{
    const char* column;
    int nCaptionId;
    const char* caption;
};

// A push button of a form's control table: a click sends the button's id to the form as a command.
QWidget* QelPushButtonField(const CZyrControlDecl& declaration);

// How a control follows the form's size.
enum class ECodeListResize
{
    Right,
    RightMove,
    BottomRight,
    BottomMove,
    BottomRightMove,
    BottomRightMoveOnlyBottom,
};

// The form of a code list on the entity form base, declared by its tables: controls, required
// fields, resize rules, controls that are never enabled, the lock of its rows and the recordset
// class it accepts.
class CCodeListForm : public CBaseForm
{
public:
    struct CDecl
    {
        int nTemplateId;
        int nFocusId;
        std::vector<CZyrControlDecl> controls;
        std::vector<CCodeListRequired> required;
        std::vector<std::pair<int, ECodeListResize>> resize;
        std::vector<int> disabled;
        ECodeListLock lock = ECodeListLock::None;
        bool (*accepts)(CZyrRecordset*) = nullptr;
    };

    explicit CCodeListForm(const CDecl& decl);

    void OnInitialUpdate() override;
    bool PrepareRecordset(CZyrRecordset* pSet) override;
    bool IsEditable() override;
    bool CanDelete() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    // The list beside the form shows the saved row.
    void OnAfterSave() override;
    ECodeListLock GetLock() const { return m_lock; }

private:
    std::vector<CCodeListRequired> m_required;
    std::vector<std::pair<int, ECodeListResize>> m_resize;
    std::vector<int> m_disabled;
    ECodeListLock m_lock;
    bool (*m_accepts)(CZyrRecordset*);
};
