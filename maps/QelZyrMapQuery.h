#pragma once

#include <QString>

// One thing to show on the application map: the register rows of a data type, by the entity's
// select list and condition and the column through which each row reaches its map object. The key
// text and the condition tell queries apart in a map window's list.
class CQelZyrMapQuery
{
public:
    CQelZyrMapQuery(long dataType, QString keyText, QString columns, QString condition, long drawingLayer,
                    long drawnDataType, QString linkColumn, QString mapObjectTable);
    virtual ~CQelZyrMapQuery() = default;
    CQelZyrMapQuery(const CQelZyrMapQuery&) = default;
    CQelZyrMapQuery& operator=(const CQelZyrMapQuery&) = default;

    // Same key text and condition.
    bool IsSameAs(const CQelZyrMapQuery& other) const;

    long GetDataType() const { return m_nDataType; }
    QString GetKeyText() const { return m_strKeyText; }
    QString GetColumns() const { return m_strColumns; }
    QString GetCondition() const { return m_strCondition; }
    long GetDrawingLayer() const { return m_nDrawingLayer; }
    long GetDrawnDataType() const { return m_nDrawnDataType; }
    QString GetLinkColumn() const { return m_strLinkColumn; }
    QString GetMapObjectTable() const { return m_strMapObjectTable; }

private:
    long m_nDataType;
    QString m_strKeyText;
    QString m_strColumns;
    QString m_strCondition;
    // For drawing objects: the drawing layer whose style they take, and the data type whose layer
    // name they are drawn under; -1 otherwise.
    long m_nDrawingLayer;
    QString m_strLinkColumn;
    QString m_strMapObjectTable;
    long m_nDrawnDataType;
};
