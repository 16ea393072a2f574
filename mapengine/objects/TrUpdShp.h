#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class CShpVertexWriter;

// Stores a figure drawn on the map (points in map coordinates) as a new part of a map object's
// geometry: the first figure creates the object (found or inserted by node, kind and name) and
// its shape row, each further one adds the next part; with the replace flag the old geometry is
// deleted first, inside the same transaction. Quiet: a failure shows its own message.
class CTrUpdShp : public CZyrTransaction
{
public:
    // nShp -1: no map object yet.
    CTrUpdShp(long nShp, QObject* pOwnerView);
    ~CTrUpdShp() override;

    void CloseRecordsets() override;
    bool OpenRecordsets(CZyrDatabase* pDatabase) override;
    bool Exec() override;

    // Set before Execute: the object's name and kind (0 point, 1 segment, 2 area), the figure.
    QString m_strNazShp;
    long m_nKodMapObj = -1;
    bool m_bReplace = false;
    std::vector<QPointF> m_points;

    // After Execute: the map object, the shape row and the last vertex written.
    long m_nShp;
    long m_nShpObj = -1;
    long m_nShpObjData = -1;

private:
    // A stored object without a shape row is found again by its own name and kind.
    void TakeStoredObject(CZyrDatabase* pDatabase);

    std::unique_ptr<CShpVertexWriter> m_pWriter;
};
