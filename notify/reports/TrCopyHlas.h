#pragma once

#include "framework/data/ZyrTransaction.h"

#include <QString>

class QObject;

// Makes a situation report or a report template as a copy of a row of Hlas, with its parts and
// their parameters. A copy is always written into the own node: when the source belongs to another
// node, the parameter definitions it names are found by name in the own node or made there.
class CTrCopyHlas : public CZyrTransaction
{
public:
    // The access code of a user bound to one solver.
    static constexpr long kRightCode = 12;

    // Copies the given row; without an event the copy becomes a template.
    explicit CTrCopyHlas(long sourceKey, QObject* callingWindow = nullptr);

    // The event of the new report; 0 makes a template.
    void SetEventKey(long eventKey) { m_nEventKey = eventKey; }
    // The key of the created row; 0 when nothing was created.
    long GetNewReportKey() const { return m_nNewKey; }
    bool IsForeignSource() const { return m_nSourceNode != m_nOwnNode; }
    QString GetNewIdentifier() const { return m_strNewIdentifier; }
    QString GetNewName() const { return m_strNewName; }

    bool DoPrepare() override;
    bool Exec() override;

    // The name of a template copied within its node: the text before " - " and the old identifier
    // (the whole name when it has none) followed by " - " and the new identifier, the text cut so
    // that all of it fits the width.
    static QString RenamedTemplate(const QString& name, const QString& oldIdentifier, const QString& newIdentifier,
                                   int width);

private:
    // The own node's template of the new identifier goes, with its parts and parameters.
    bool DeleteReplacedTemplate();
    void CopyParts();
    void CopyParameters(long sourcePart, long newPart);
    // The definition a copied parameter names in the own node.
    long MapSituationParameter(long sourceDefinition);

    long m_nSourceKey = 0;
    long m_nNewKey = 0;
    long m_nEventKey = 0;
    long m_nOwnNode = 0;
    long m_nSourceNode = 0;
    bool m_bAsTemplate = false;
    QString m_strNewIdentifier;
    QString m_strNewName;
};
