#pragma once

#include "plan/RsKpObj.h"
#include "product/entity/EntityForm.h"

class CKpObjTree;

// The properties of a chapter and of the document it belongs to: the document's name, version,
// state, validity, folder, Word template, generated file, header and footer and its stored PDF;
// the chapter's name, kind, bookmark, processor and Word layout. Opened on the document item of
// the chapter tree it shows the document alone.
class CKpObjVlastnostiForm : public CEntityForm<CRsKpObj>
{
public:
    // Controls of the document group.
    static constexpr int kDocumentGroup = 6362;
    static constexpr int kNazOrgZpr = 7461;
    static constexpr int kNazOrgRes = 7365;
    static constexpr int kNazKp = 7239;
    static constexpr int kInsertPdf = 8807;
    static constexpr int kShowPdf = 8808;
    static constexpr int kRemovePdf = 8809;
    static constexpr int kPoznSoub = 7394;
    static constexpr int kIdeVerKp = 6564;
    static constexpr int kDatPlatOd = 6129;
    static constexpr int kKodStavuKp = 7230;
    static constexpr int kDatAkt = 6100;
    static constexpr int kSlozkaUziv = 7967;
    static constexpr int kNazTemplate = 7392;
    static constexpr int kBrowseTemplate = 8113;
    static constexpr int kNazSoub = 7383;
    static constexpr int kJeZahlaviSkryt = 6808;
    static constexpr int kJeZapatiSkryt = 6818;
    // Controls of the chapter group and of the Word group.
    static constexpr int kChapterGroup = 6363;
    static constexpr int kNazKpObj = 7245;
    static constexpr int kKodTypuKpObj = 7235;
    static constexpr int kNazZalozky = 7456;
    static constexpr int kNazOrgZprKpObj = 7464;
    static constexpr int kChangeProcessor = 6422;
    static constexpr int kWordGroup = 6359;
    static constexpr int kJeNovaSekce = 6712;
    static constexpr int kLog015 = 6687;
    static constexpr int kJeNazSkryt = 6702;
    static constexpr int kJeZahlaviSekceSkryt = 6806;
    static constexpr int kJeZapatiSekceSkryt = 6816;
    static constexpr int kTabSirka = 8008;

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
