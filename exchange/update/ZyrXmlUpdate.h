#pragma once

#include "exchange/update/ZyrUpdateSet.h"
#include "framework/util/ZyrXmlDocument.h"

#include <QList>
#include <QString>

// The reader of the update manifest "Update.xml": the root "updateQelZyr", the header with the
// count of set groups, then the groups "updateSets", "archivSets" and "aktualSets" in this
// order, each a list of "set" elements with their "setHeader" and "setFiles". Elements are
// expected in exactly this order. Failures raise runtime errors with the operation's prefix;
// the standard library's logic errors (a group count that is no number) pass unchanged.
class CZyrXmlUpdate
{
public:
    explicit CZyrXmlUpdate(const QString& path) : m_strPath(path) {}
    virtual ~CZyrXmlUpdate();
    CZyrXmlUpdate(const CZyrXmlUpdate&) = delete;
    CZyrXmlUpdate& operator=(const CZyrXmlUpdate&) = delete;

    // Empties the list and appends the sets that hold a file for the node ("*" or its GUID exactly).
    virtual bool Fill(QList<CZyrUpdateSet>& sets, const QString& nodeGuid);
    virtual void Open();
    virtual void Close();
    // The sets of the group the reader stands in, then steps out of the group.
    virtual void FillSet(QList<CZyrUpdateSet>& sets, const QString& nodeGuid);

    // A name that stays inside the local update folder: no folder part, no "..", no leading ".".
    static bool IsBareFileName(const QString& name);

private:
    // The message with the name for %1 and the manifest's path for %2.
    [[noreturn]] void Fail(const char* message, const QString& name) const;
    // The message with the manifest's path for %1.
    [[noreturn]] void FailOnPath(const char* message) const;
    void Expect(const QString& name) const;
    void Next();
    void Enter();
    void Leave();
    QString Required(const QString& attribute) const;

    QString m_strPath;
    CZyrXmlDocument m_xml;
    bool m_bOpen = false;
};
