#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "registers/resources/ZdrojeProstrCopyNames.h"

#include <QString>
#include <functional>

// Makes a new material-means resource as a copy of another under a new identifier and name: its
// quantities start at zero, its description document is duplicated, its parameters and structure
// rows (the pictures) come along. Run from the list it asks for the identifier and name; run as a
// step of a stock operation it takes them as given and writes in that operation's transaction.
class CTrCopyAnZdrojeProstr : public CZyrTransaction
{
public:
    // Shows the proposal to the user; false unless answered "Ano", which brings the typed texts back.
    using Ask = std::function<bool(SZdrojeProstrCopyNames& names)>;

    // A command of its own for the calling list; the identifier and name are proposed and asked for.
    CTrCopyAnZdrojeProstr(long sourceKey, QObject* callingWindow, Ask ask);
    // A step of the running command with the identifier and name given.
    CTrCopyAnZdrojeProstr(long sourceKey, const QString& identifier, const QString& name, CZyrTransaction* parent);

    // The record store and inventory group of the copy, when positive; otherwise the source's.
    void SetTargetStore(long store) { m_nTargetStore = store; }
    void SetTargetGroup(long group) { m_nTargetGroup = group; }
    // A logistics list copies without asking, without a name, organisation and unit.
    void SetShowDialog(bool show) { m_bShowDialog = show; }
    void SetNameRule(bool on) { m_bNameRule = on; }
    void SetKeepOrganisation(bool keep) { m_bKeepOrganisation = keep; }
    void SetKeepUnit(bool keep) { m_bKeepUnit = keep; }

    bool DoPrepare() override;
    bool Exec() override;

    // The key of the copy once it is written; 0 before.
    long GetNewKey() const { return m_nNewKey; }

    // The source name without its part from " - " and the source identifier on, then " - " and the
    // new identifier, the name part shortened so that the whole fits the size (0: no limit).
    static QString ProposedName(const QString& sourceName, const QString& sourceIde, const QString& newIde, int size);

private:
    // Throws the text when a resource of the source's node and kind has the value in the column.
    void RefuseExisting(const QString& column, const QString& value, const QString& what);
    void CopyParameters();
    void CopyStructure();

    long m_nSourceKey;
    long m_nNewKey = 0;
    long m_nTargetStore = 0;
    long m_nTargetGroup = 0;
    long m_nSourceNode = 0;
    long m_nSourceKind = 0;
    // The copy's rows are of the copy's node: another node's would not be written here.
    long m_nNewNode = 0;
    QString m_strNewIde;
    QString m_strNewName;
    bool m_bGivenValues = false;
    bool m_bShowDialog = true;
    bool m_bNameRule = true;
    bool m_bKeepOrganisation = true;
    bool m_bKeepUnit = true;
    Ask m_ask;
};
