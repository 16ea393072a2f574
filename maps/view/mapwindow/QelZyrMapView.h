#pragma once

#include "framework/util/ZyrDateTime.h"
#include "mapengine/view/mapwindow/ZuvMapView.h"
#include "maps/QelZyrMapQuery.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class CMapShpMemory;
class CQelZyrMapDoc;
class CQelZyrMapFrame;
class CRsMapAtrib;
class CRsMapPodklSoub;
class CRsMapPodklZdroje;
class CZyrRecordset;

// What the map asks when a figure drawn with an insert tool is to be stored: a new map object or
// an existing one, its name, and whether the existing geometry is replaced.
class CQelMapFigureWizard
{
public:
    virtual ~CQelMapFigureWizard() = default;
    // kind: the map-object kind of the figure; true when the user finished the wizard.
    virtual bool Run(long kind) = 0;
    virtual bool IsNewObject() const = 0;
    virtual bool ReplacesCoordinates() const = 0;
    // The pseudo-null for a new object.
    virtual long GetMapObject() const = 0;
    virtual QString GetName() const = 0;
};
using CQelMapFigureWizardFactory = std::function<std::unique_ptr<CQelMapFigureWizard>(QWidget* view)>;
// Puts another maker in place of the map's own wizard; an empty one restores it.
void QelSetMapFigureWizardFactory(CQelMapFigureWizardFactory factory);

// The view of the application's map window: the map profile's background files, the data objects
// of the show-in-map queries and the positions of mobile resources, drawn from the database; a
// clicked object opens its record, a drawn figure becomes a map object.
class CQelZyrMapView : public CZuvMapView
{
public:
    // The profile store's entry of the last profile shown, in the document's section.
    static inline const QString kProfileEntry = QStringLiteral("nMapPodkl");
    static constexpr long kDefaultProfileValue = 100005;

    explicit CQelZyrMapView(QWidget* parent = nullptr);
    ~CQelZyrMapView() override;

    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    void OnDrawFinished() override;
    void OnObjectQueried(const CMapHitResult& hit) override;
    void OnFigureFinished() override;

    CQelZyrMapDoc* GetQelMapDocument() const;
    CQelZyrMapFrame* GetMapFrame() const;

    // Full rebuild: profile, queries, positions; the zoom stays unless the frame of reference changed.
    void RefreshMap();
    // Shows what the show-in-map command has just added to the document.
    void RefreshFromWizard();
    void LoadProfileHeader();
    void LoadProfile();
    void LoadBaseFiles();
    // A base file whose files are not there is left out and they are added to missing.
    void AddBaseFileLayer(CRsMapPodklSoub& row, QStringList& missing);
    static QString GetLocalShapefile(const QString& path);

    // Queries: a layer per query, named after its data type.
    void ShowQuery(const CQelZyrMapQuery& query);
    void ShowAllQueries();
    void BuildQueryLayer(CZyrRecordset& rows, const CRsMapAtrib& style, const QString& name,
                         const CQelZyrMapQuery& query);
    static void ReadCoordinates(CZyrRecordset& rows, double& x, double& y);
    static QString DataTypeLayerName(long code);
    static long DataTypeOfLayerName(const QString& name);
    void OnHideDataObjects();

    // Positions of mobile resources: "HIST" below "POSL".
    void ReloadPositionLayers();
    void LoadPositionLayers();
    void BuildPositionLayers(CRsMapPodklZdroje& layerRow, CZyrRecordset& positions, int step);
    static int ThinningStep(long kodHistBody);
    void OnReloadPositions();
    void ShowPositions(bool shown);

    // Opening the record behind a clicked object.
    void OpenMapObject(const QString& name, long key, long value);
    void OpenMobileResource(long key);
    void OpenPosition(long key);

    long GetProfile() const { return m_nProfile; }
    void SetProfile(long profile) { m_nProfile = profile; }
    // The clock of the position marks; the system's by default.
    void SetClock(std::function<CZyrDateTime()> now) { m_now = std::move(now); }

protected:
    void OnDestroy() override;

private:
    void OnOpenTemplate(int nTemplateId);
    void OnSetScale();
    // Runs a command handler so that a database or map failure is shown and the window stays.
    void Guarded(const char* where, const std::function<void()>& work);
    void ChooseProfile();
    bool PauseBlinking();
    void ResumeBlinking(bool paused);
    // Reset-on-empty for a rebuild after the coordinate kind may have changed.
    void SetResetOnEmpty(int oldCoordinateSystem);
    void HandleMapException(const QString& text);
    void StoreFigure(CQelMapFigureWizard& wizard, long kind, long dataType);
    // Shows or hides the blinking of the layers of the name.
    void SetLayersHidden(const QString& name, bool hidden);

    long m_nProfile = 0;
    // The base files last named as missing: a refresh that misses the same ones says nothing again.
    QStringList m_missingShown;
    int m_nBusy = 0;
    std::map<long, CZyrDateTime> m_lastPositionTimes;
    std::map<long, CZyrDateTime> m_movementTimes;
    std::function<CZyrDateTime()> m_now;
    // The document of a view outside a frame; a frame keeps its views' documents itself.
    std::unique_ptr<CQelZyrMapDoc> m_pOwnDocument;
};
