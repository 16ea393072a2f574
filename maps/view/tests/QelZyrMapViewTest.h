#pragma once

#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "maps/view/mapwindow/QelZyrMapDoc.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QTemporaryDir>
#include <memory>
#include <optional>

// A map window on the product database, with fixture map files in a folder of the test: a polygon
// shapefile "kraje", a point shapefile "obce" with the names in NAZEV, and a GeoTIFF "podklad".
class QelZyrMapViewTest : public EntityBaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A map window opened as the template opens it, on the request.
    CQelZyrMapView* Open(const CZyrParamCreate& request, bool positionSaved = false);
    // A map window opened in the shell's order: its views are made before the frame has a size,
    // and the frame then opens at its natural size.
    CQelZyrMapView* OpenAtFirstSize(const CZyrParamCreate& request);
    // Inserts a style row with the given columns ("KodBarvy = 255, ..." as column/value pairs).
    void Style(long key, const QString& columns, const QString& values);
    // A profile of the own node with its files; each file "name|PorSoub|MerOd|MerDo|nMapAtrib|NazDbfPole|JeZobrazit".
    void Profile(long key, const QString& name, const QStringList& files, long kodSourPodkl = 0);
    void Exec(const QString& sql);
    QString FilePath(const QString& name) const { return m_files.filePath(name); }
    // The layers in drawing order: file name (or entry name), scale from, scale to.
    QStringList Layers() const;

    QTemporaryDir m_files;
    CQelZyrMapView* m_pView = nullptr;
    // What the window opened, each as "template|the request's filter|the context node".
    QStringList Opened() const;

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
    long m_nNextFile = 100;
};
