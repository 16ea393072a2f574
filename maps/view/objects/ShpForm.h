#pragma once

#include "codelists/view/pictures/PictureTabsForm.h"
#include "maps/RsShpQel.h"
#include "product/entity/bases/EntityForm.h"

#include <QUrl>
#include <optional>

struct CGpsDms;
class CRsShpLink;
class CRsShpObj;
class CRsShpObjData;
class CRsShpObr;
class CShpLinkListCtrl;
class CShpObrListCtrl;

// One map object: its kind, group, name, identifier, note and altitude, and on its tabs its
// pictures, its internet links and, for a point, its position entered in S-JTSK or in WGS-84
// degrees, the other one computed on save.
class CShpForm : public CEntityForm<CRsShpQel, CPictureTabsForm>
{
public:
    CShpForm();

    bool PrepareRecord(CRsShpQel& object) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void OnAfterSave() override;
    void UpdateControlStates() override;
    bool OnCommand(int nId, qintptr argument) override;

    // The address a link opens: http, https, ftp or mailto, "http://" put before a text without a
    // scheme; none for a local path or another scheme, which the desktop would hand to a program.
    static std::optional<QUrl> InternetAddress(const QString& text);

private:
    // The stored map object's key; 0 for one never saved. When the form is being edited, the record
    // is saved first; 0 when that fails.
    long SavedKey();
    void DeleteCoordinates();
    // Removes the stored position of the map object; false, with the error shown, when it could not.
    bool RemoveCoordinates(long key);
    void ShowInMap();
    void OpenLink();
    // The coordinate page's fields for a point only, the persons of an area only of the own node.
    void ShowKindControls();
    // Typing one position empties the other system's fields.
    void CoupleCoordinates();
    void ExchangeDegrees(CDataExchange* pDX, int nDegrees, int nMinutes, int nSeconds, CGpsDms& angle,
                         long nMaxDegrees);

    CRsShpObr* m_pPictureRow = nullptr;
    CShpObrListCtrl* m_pPicturesList = nullptr;
    CRsShpLink* m_pLinkRow = nullptr;
    CShpLinkListCtrl* m_pLinksList = nullptr;
    CRsShpObj* m_pShapeRow = nullptr;
    // The coordinate record: the first vertex of the first shape row.
    CRsShpObjData* m_pVertex = nullptr;
    // The save emptied the stored position.
    bool m_bPositionEmptied = false;
};

// The map-object form opened on a new map object.
class CShpFormAdd : public CShpForm
{
public:
    CShpFormAdd() { SetAddForm(true); }
};
