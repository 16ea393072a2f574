#pragma once

#include "plan/RsKpObj.h"
#include "product/entity/bases/EntityForm.h"

class CKpObjTree;

// The properties of a chapter and of the document it belongs to: the document's name, version,
// state, validity, folder, Word template, generated file, header and footer and its stored PDF;
// the chapter's name, kind, bookmark, processor and Word layout. Opened on the document item of
// the chapter tree it shows the document alone.
class CKpObjVlastnostiForm : public CEntityForm<CRsKpObj>
{
public:
    CKpObjVlastnostiForm();

    bool PrepareRecord(CRsKpObj& chapter) override;
    void OnInitialUpdate() override;
    void UpdateControlStates() override;
    bool ValidateRecord() override;
    bool CanDelete() override;
    bool CanAddNew() override { return false; }
    // A saved document, its PDF inserted or removed among its changes, shows in the main window.
    bool SaveRecord() override;
    bool OnCommand(int nId, qintptr argument) override;

    // The file of the path becomes the document's PDF when it is one and not too large.
    void InsertPdf(const QString& path);
    // The document's PDF is dropped when confirmed.
    void RemovePdf(bool confirmed);
    // The document's processor becomes the chapter's when confirmed.
    void ChangeProcessor(bool confirmed);

protected:
    void OnRecordShown() override;

private:
    bool IsEventDocument() const;
    // The rules of the fields that an emergency event's document has, or a processor's.
    static bool ShownInEventDocument(const CZyrRecordView& form);
    static bool ShownOutsideEventDocument(const CZyrRecordView& form);
    // Whether the form was opened on the document item of a chapter tree.
    bool IsOnDocumentItem() const;
    CKpObjTree* GetMasterTree() const;
    void ShowControls(std::initializer_list<int> ids, bool visible);
    void FillOwnerNames();
};
