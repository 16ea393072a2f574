#pragma once

#include "framework/platform/values/PseudoNull.h"

#include <QString>
#include <utility>

// The eight columns of a stored font, as every table that keeps one names them; a recordset of such a table
// derives from this beside its recordset base and declares the columns where its table has them.
class CZyrFontColumns
{
public:
    // Hands each column's name and member to add, in the tables' order (add is the recordset's AddColumn).
    template <typename Add> void DeclareFontColumns(Add add)
    {
        add(QStringLiteral("FontFaceName"), &m_strFontFaceName);
        add(QStringLiteral("FontSize"), &m_nFontSize);
        add(QStringLiteral("FontWeight"), &m_nFontWeight);
        add(QStringLiteral("FontCharSet"), &m_nFontCharSet);
        add(QStringLiteral("FontItalic"), &m_nFontItalic);
        add(QStringLiteral("FontStrikeOut"), &m_nFontStrikeOut);
        add(QStringLiteral("FontUnderline"), &m_nFontUnderline);
        add(QStringLiteral("FontKodBarvy"), &m_nFontKodBarvy);
    }

    // A new row's font where nothing is set: the face given, 8 points, normal weight, Central European
    // characters, no italic, strike-out or underline, the colour given.
    void SetFontDefaults(const QString& face, long colour)
    {
        if (m_strFontFaceName.isEmpty())
            m_strFontFaceName = face;
        const std::pair<long*, long> defaults[] = {
            {&m_nFontSize, 8},      {&m_nFontWeight, 400},  {&m_nFontCharSet, 238},    {&m_nFontItalic, 0},
            {&m_nFontStrikeOut, 0}, {&m_nFontUnderline, 0}, {&m_nFontKodBarvy, colour}};
        for (const auto& [member, value] : defaults) {
            if (*member == kPseudoNullLong)
                *member = value;
        }
    }

    QString m_strFontFaceName;
    long m_nFontSize = 0;
    long m_nFontWeight = 0;
    long m_nFontCharSet = 0;
    long m_nFontItalic = 0;
    long m_nFontStrikeOut = 0;
    long m_nFontUnderline = 0;
    long m_nFontKodBarvy = 0;
};
