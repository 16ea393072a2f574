/*
 * Builds a map query by moving its texts into the members and compares two queries by two of those
 * texts alone.
 */
#include "maps/QelZyrMapQuery.h"

CQelZyrMapQuery::CQelZyrMapQuery(long dataType, QString keyText, QString columns, QString condition, long drawingLayer,
                                 long drawnDataType, QString linkColumn, QString mapObjectTable)
    : m_nDataType(dataType), m_strKeyText(std::move(keyText)), m_strColumns(std::move(columns)),
      m_strCondition(std::move(condition)), m_nDrawingLayer(drawingLayer), m_strLinkColumn(std::move(linkColumn)),
      m_strMapObjectTable(std::move(mapObjectTable)), m_nDrawnDataType(drawnDataType)
{
}

bool CQelZyrMapQuery::IsSameAs(const CQelZyrMapQuery& other) const
{
    // Queries that differ only in data type, columns, drawing layer or object table therefore
    // count as the same.
    return m_strKeyText == other.m_strKeyText && m_strCondition == other.m_strCondition;
}
