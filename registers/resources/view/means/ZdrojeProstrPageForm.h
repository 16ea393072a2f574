#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsAnZdroje.h"

#include <vector>

// The base of the pages of a means resource that its form opens on its own row: a read-only head
// with the resource (ident and note on a ZUKA node, else name and ident) and its catalogue item.
// The pages edit the one resource, so New and Delete stay off.
class CZdrojeProstrPageForm : public CEntityForm<CRsAnZdrojeProstr>
{
public:
    explicit CZdrojeProstrPageForm(const CZyrFormDecl& decl);

    bool PrepareRecord(CRsAnZdrojeProstr& means) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool CanAddNew() override { return false; }
    bool CanDelete() override { return false; }

protected:
    // The head's controls followed by the page's own.
    static std::vector<CZyrControlDecl> HeadRows(std::vector<CZyrControlDecl> own);
    void OnRecordShown() override;
    // The head shows the ident and the note instead of the name and the ident.
    virtual bool ShowsIdentAndNote() const { return GetNodeRole().m_bZukaNode; }

private:
    // The head's rules, fixed while the page is open: the ident and the note, or the name and the ident.
    static bool ShownWithIdentAndNote(const CZyrRecordView& form);
    static bool ShownWithNameAndIdent(const CZyrRecordView& form);
};
