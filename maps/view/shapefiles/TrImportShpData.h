#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CShpVertexWriter;
class CZyrProgressCallback;
class QWidget;

// Stores every shape of a shapefile as the parts and points of one map object, chosen or created
// in the map-object wizard: points and multipoints make a point object with a part per point,
// lines a segment, polygons an area with a part per ring. One transaction with progress and
// cancel: a failure or a cancel leaves the object's previous coordinates.
class CTrImportShpData : public CZyrTransaction
{
public:
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>()>;

    CTrImportShpData(QWidget* pOwnerWindow, const QString& fileName);
    ~CTrImportShpData() override;

    // The file name is checked and resolved.
    bool DoPrepare() override;
    bool OpenRecordsets(CZyrDatabase* pDatabase) override;
    void CloseRecordsets() override;
    bool Exec() override;
    void Cleanup() override;

    // The progress window; the command's own when not set (tests set it).
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    static std::unique_ptr<CZyrProgressCallback> CreateProgressWindow(QWidget* pOwner);
    // The map-object kind of a shapefile's shape type; -1 for a type the import does not take.
    static long MapObjKindOf(int shapeType);

    const QString& GetFileName() const { return m_strFileName; }

private:
    QString m_strFileName;
    QWidget* m_pOwner;
    std::unique_ptr<CShpVertexWriter> m_pWriter;
    ProgressFactory m_progressFactory;
};
