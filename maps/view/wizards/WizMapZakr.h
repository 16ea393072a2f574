#pragma once

#include "maps/QelZyrMapQuery.h"
#include "query/view/pages/WizQOpen.h"
#include "query/view/pages/WizQPage.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class CKodTypuDatQueryCb;
class CRsShp;
class CZyrListView;

// The wizard's texts.
inline constexpr int kStrWizMapZakrCaption = 3098;
inline constexpr int kStrWizMapZakrTitle = 3111;
inline constexpr int kStrWizMapZakrSelPage = 3113;
inline constexpr int kStrWizMapZakrTypObjPage = 3114;
inline constexpr int kStrWizMapZakrZakrObjPage = 3115;

// The first page: by data types of a map profile, or by a drawing.
class CWizMapZakrSel : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8435;

    CWizMapZakrSel();
    bool OnSetActive() override;
    int OnWizardNext() override;

    // 0 the data types, 1 a drawing.
    int GetChoice() const;
    void SetChoice(int choice);
};

// The controls the data-type and drawing pages share.
namespace WizMapZakrIds {
inline constexpr std::array<int, 3> kTypeCombos{7231, 7233, 7234};
inline constexpr std::array<int, 3> kConditionButtons{6317, 6318, 6319};
} // namespace WizMapZakrIds

// A page of the wizard over a node: the node combo holds this installation's node unless a node
// is preset; the profile name is typed or picked.
class CWizMapZakrNodePage : public CWizQPage
{
public:
    using CWizQPage::CWizQPage;

    bool OnSetActive() override;
    int OnWizardBack() override;

    // The node of the node record; the pseudo-null when none is chosen.
    long GetNodeKey() const;
    bool IsNewWindow() const;
    QString GetProfileName() const;
    void SetProfileName(const QString& name) { m_strProfile = name; }
    void SetNodeKey(long node) { m_nPresetNode = node; }
    // Presets the profile of the key (0: nothing): its name and node.
    bool LoadProfile(long key);

protected:
    bool OnInitDialog() override;
    // Reads the row of the key into name and node; false when it cannot be read.
    bool LoadName(const QString& recordsetClass, long key, const QString& column, QString& name);

    QString m_strProfile;
    long m_nPresetNode = -1;
};

// The data-type page: a map profile and up to three data types, each with the condition of its
// search page.
class CWizMapZakrTypObj : public CWizMapZakrNodePage
{
public:
    static constexpr int kTemplate = 8436;

    CWizMapZakrTypObj();
    ~CWizMapZakrTypObj() override;

    bool OnInitDialog() override;
    bool OnWizardFinish() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    CKodTypuDatQueryCb* GetCombo(size_t index) const;
    // Presets the map object of the key (0: nothing); the record stays, empty when not found.
    bool LoadMapObject(long key);
    const CRsShp* GetMapObject() const { return m_pMapObject.get(); }

private:
    std::unique_ptr<CRsShp> m_pMapObject;
};

// The drawing page: a drawing of a profile, and one of its layers or all it shows.
class CWizMapZakrZakrObj : public CWizMapZakrNodePage
{
public:
    static constexpr int kTemplate = 8437;

    CWizMapZakrZakrObj();

    bool OnInitDialog() override;
    bool OnWizardFinish() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;

    bool LoadDrawing(long key);
    bool LoadDrawingLayer(long key);
    void SetDrawing(const QString& name, long node);
    QString GetDrawingName() const { return m_strDrawing; }
    QString GetLayerName() const { return m_strLayer; }

    // A query per drawing layer: of the named layer alone, else of each shown layer in their
    // order; the drawing's scale and centre become the page's. With a source list the profile is
    // not looked up.
    bool BuildDrawingLayers(class CWizMapZakr& sheet, CZyrListView* pSourceList);

    long m_nScale = -1;
    double m_dCentreX = -1.0;
    double m_dCentreY = -1.0;

private:
    // Takes the node and name of the drawing's profile when it has one, and the drawing's name.
    void TakeDrawing(long drawing);

    QString m_strDrawing;
    QString m_strLayer;
};

// The map-drawing wizard: what the map is to show when no single object is named. Its finish
// collects the layer queries in the map's open parameters.
class CWizMapZakr : public CWizQOpen
{
public:
    static inline const QString kSection = QStringLiteral("Mapa");
    static inline const QString kLastProfileEntry = QStringLiteral("Soubor");
    static inline const QString kDefaultProfileName = QStringLiteral("_Implicitní podkladová vrstva");

    explicit CWizMapZakr(QWidget* parent = nullptr);
    ~CWizMapZakr() override;

    void AddPages() override;
    bool IsMapDrawingWizard() const override { return true; }
    const CRsShp* GetCurrentMapObject() const override;

    // Makes the profile of the name and node the map's; says so when the node has none.
    virtual bool FindMapProfile(const QString& name, long node);
    // One layer query of the data type's rows under the condition (empty: those of the node),
    // appended to the open parameters; true also for a type that has no layer. combo: the
    // data-type combo whose search page prepares the rows, or none.
    virtual bool AddEntityLayer(long dataType, const QString& condition, long node, CKodTypuDatQueryCb* combo,
                                long drawingLayer, long drawnDataType);
    static QString GetLastProfileName();
    static void SaveLastProfileName(const QString& name);

    // Activates the page of this sheet.
    void ShowPage(CZyrPropertyPageEx* page);

    // The map's profile (0 until one is found by name) and layer queries.
    long GetProfile() const { return m_nProfile; }
    const std::vector<CQelZyrMapQuery>& GetQueries() const { return m_queries; }

    CWizMapZakrSel m_pageSel;
    CWizMapZakrTypObj m_pageTypObj;
    CWizMapZakrZakrObj m_pageZakrObj;

protected:
    bool event(QEvent* event) override;

private:
    long m_nProfile = 0;
    std::vector<CQelZyrMapQuery> m_queries;
};
