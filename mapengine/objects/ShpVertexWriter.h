#pragma once

#include <QString>
#include <memory>

class CRsShpObjData;
class CZyrDatabase;

// Writes the vertices of one map object's geometry, part by part. The first vertex of an object
// without a shape row is saved with the coordinate recordset's lookups, which find the map object
// by node, kind and name (or insert it) and insert its shape row; every later vertex only names
// that row.
class CShpVertexWriter
{
public:
    explicit CShpVertexWriter(CZyrDatabase* pDatabase);
    ~CShpVertexWriter();
    CShpVertexWriter(const CShpVertexWriter&) = delete;
    CShpVertexWriter& operator=(const CShpVertexWriter&) = delete;

    // Opens the coordinate recordset without rows; false when it cannot be opened.
    bool Open();
    void Close();
    // An object's existing shape row takes the next vertices, after the highest part it holds;
    // nothing is found for a key that names no row.
    void ContinueObject(long nShp);
    // The name and kind (0 point, 1 segment, 2 area) a new shape row and its object get.
    void SetNewObject(const QString& name, long kind);
    // Starts the next part; its number.
    long NextPart() { return ++m_nPart; }
    // One vertex of the current part; false when its row was not saved.
    bool Write(double x, double y, long order);

    bool HasShapeRow() const { return m_nShpObj >= 0; }
    // The map object, its shape row and the last vertex written; -1 while there is none.
    long m_nShp = -1;
    long m_nShpObj = -1;
    long m_nShpObjData = -1;

private:
    // The vertices alone, once the shape row exists.
    void ReopenCoordinates();

    CZyrDatabase* m_pDatabase;
    std::unique_ptr<CRsShpObjData> m_pCoordinates;
    QString m_strName;
    long m_nKind = -1;
    long m_nPart = -1;
};
