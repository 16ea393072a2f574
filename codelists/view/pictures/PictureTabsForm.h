#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/BaseForm.h"

#include <QByteArray>
#include <QString>
#include <vector>

class CDataExchange;
class CRsObr;
class CZyrPictureView;

// The kind of entity form with a main-picture tab and a tab of further pictures: the record's
// picture and the embedded list of its further pictures, each picked by name or identifier,
// opened in the picture's own form and zoomed.
class CPictureTabsForm : public CBaseForm
{
public:
    // Where the further-pictures tab puts its list and its zoom buttons.
    struct CFurtherPicturesLayout
    {
        bool listAbove = false;       // the list above the picture's rows, else below them
        bool zoomBesideIdent = false; // the zoom buttons beside the identifier, else beside the order
    };

    // The tabs of a form's pictures: the pages of the main and the further pictures, the further
    // picture's order column and where its tab puts its list and zoom buttons.
    struct CPictureTabs
    {
        int mainTab;
        int furtherTab;
        QString orderColumn;
        CFurtherPicturesLayout layout;
    };

    // A form that declares its picture controls itself.
    explicit CPictureTabsForm(const CZyrFormDecl& decl);
    // A form whose picture tabs this base declares: their controls join the table in the place of
    // their tabs, before the controls of the later tabs.
    CPictureTabsForm(CZyrFormDecl decl, const CPictureTabs& pictures);

    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool PrepareLookup(int nPickerId) override;

protected:
    // The record's picture, the further picture that the rows edit and the list of further pictures.
    void SetPictureSources(const CZyrLookup<CRsObr>* pMain, const CZyrLookup<CRsObr>* pFurther, QObject* pList);
    // A picture's identifier, or the order of a further picture or of the row that nPictureOrderId edits with
    // the record's picture fields, needs the picture's name.
    void CheckPictureNames(CDataExchange* pDX, int nPictureOrderId = 0) const;
    // Shows the pictures; a named picture must have been loaded in the picture's own form before the save.
    void ExchangePictures(CDataExchange* pDX);

    QString ControlText(int nId) const;

private:
    // After the layout: the picture views of both tabs.
    void TakePictureViews();
    void OpenPicture(int nCommand, CRsObr* pPicture);

    const CZyrLookup<CRsObr>* m_pMainPicture = nullptr;
    const CZyrLookup<CRsObr>* m_pFurtherPicture = nullptr;
    QObject* m_pFurtherList = nullptr;
    CZyrPictureView* m_pMainView = nullptr;
    CZyrPictureView* m_pFurtherView = nullptr;
    // The pictures' bytes as their views show them.
    QByteArray m_mainBytes;
    QByteArray m_furtherBytes;
};
