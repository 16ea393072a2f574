#pragma once

#include "maps/RsShpQel.h"
#include "product/entity/EntityForm.h"
#include "registers/codes/view/pictures/PictureTabsForm.h"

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
    static constexpr int kKodMapObj = 7228;
    static constexpr int kNazShpSkup = 7372;
    static constexpr int kNazShp = 7370;
    static constexpr int kIdeShp = 6538;
    static constexpr int kPozn = 7795;
    static constexpr int kJeXY = 6804;
    static constexpr int kVyska = 8118;
    static constexpr int kZobrazitVMape = 7000;
    static constexpr int kSmazatSouradnice = 6173;
    static constexpr int kSeznamOsob = 6174;
    static constexpr int kRizikovaMista = 8825;

    static constexpr int kObrazkyList = 7491;
    static constexpr int kPorShpObr = 7766;
    static constexpr int kNovyObrazek = 7489;

    static constexpr int kOdkazyList = 8660;
    static constexpr int kLink = 8657;
    static constexpr int kPorShpLink = 8655;
    static constexpr int kLinkPozn = 7797;
    static constexpr int kOtevritOdkaz = 8661;
    static constexpr int kNovyOdkaz = 8659;

    static constexpr int kX = 8142;
    static constexpr int kY = 8144;
    static constexpr int kSirkaStupne = 8153;
    static constexpr int kSirkaMinuty = 8154;
    static constexpr int kSirkaVteriny = 8155;
    static constexpr int kDelkaStupne = 8150;
    static constexpr int kDelkaMinuty = 8151;
    static constexpr int kDelkaVteriny = 8152;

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
