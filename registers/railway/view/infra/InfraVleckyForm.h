#pragma once

#include "codelists/view/pictures/PictureTabsForm.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/railway/infra/RsInfraVlecky.h"

class CInfraUsekyListCtrl;
class CInfraVleckyObrListCtrl;
class CInfraVleckySoubListCtrl;
class CRsInfraVleckyObr;
class CRsInfraVleckySoub;

// One siding: its number, name, owner and user organisations and note, and on four tabs its
// description, its pictures, its line sections and its PDF documents, each of the pictures and
// documents a list with the fields of its current row. Its course on the map is that of its
// sections.
class CInfraVleckyForm : public CEntityForm<CRsInfraVlecky, CPictureTabsForm>
{
public:
    // The largest PDF document of a siding, in kilobytes.
    static constexpr long long kMaxPdfKb = 4096;

    CInfraVleckyForm();

    void OnInitialUpdate() override;
    bool PrepareRecord(CRsInfraVlecky& siding) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    // "Vložit pdf dokument" once the file is chosen: the current document row takes the file and
    // the siding is saved; a file that is no PDF or too large is refused with its warning.
    void InsertPdf(const QString& path);
    // "Zobrazit pdf dokument": the current document's copy in the temporary folder, opened.
    void ShowPdf();
    // "Odstranit pdf dokument": the current document row drops its file after the question and
    // stays itself.
    void RemovePdf();

    CInfraUsekyListCtrl* GetSectionsList() const { return m_pSectionsList; }
    CInfraVleckyObrListCtrl* GetPicturesList() const { return m_pPicturesList; }
    CInfraVleckySoubListCtrl* GetDocumentsList() const { return m_pDocumentsList; }

protected:
    void OnRecordShown() override;

private:
    // The siding is this node's and the user may change it.
    bool IsOwnSiding() const;

    CRsInfraVleckyObr* m_pPictureRow = nullptr;
    CRsInfraVleckySoub* m_pDocumentRow = nullptr;
    CInfraUsekyListCtrl* m_pSectionsList = nullptr;
    CInfraVleckyObrListCtrl* m_pPicturesList = nullptr;
    CInfraVleckySoubListCtrl* m_pDocumentsList = nullptr;
};

// The siding form opened on a new siding.
class CInfraVleckyFormAdd : public CInfraVleckyForm
{
public:
    CInfraVleckyFormAdd() { SetAddForm(true); }
};
