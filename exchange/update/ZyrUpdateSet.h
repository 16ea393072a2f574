#pragma once

#include <QList>
#include <QString>
#include <ctime>

// One file of an update set: its name in the set's server folder, its description, the SHA-256
// digest (64 hex digits) and the size in bytes (-1: not given) that the signed manifest gives for it.
struct CZyrUpdateFile
{
    QString m_strFileName;
    QString m_strFileLabel;
    QString m_strSha256;
    qint64 m_nSize = -1;
};

// One set of the update manifest: a group of files of one kind with its version, date, server
// folder, label and note; the label is the set's identity across versions. Also what this node
// applied last under a label (read from ZyrUpd).
class CZyrUpdateSet
{
public:
    static inline const QString kTypeProgram = QStringLiteral("QELZYR");
    static inline const QString kTypeWorkbook = QStringLiteral("XLS");
    static inline const QString kTypeNst = QStringLiteral("NST");
    static inline const QString kTypeData = QStringLiteral("DATA");

    // Whether this set is newer than the one applied: by version for workbooks, by date to the
    // second for data and NST sets, against the running program for a program set; never for a
    // type of another spelling.
    bool IsNewerThan(const CZyrUpdateSet& applied) const;

    QString m_strVersion;
    // Only seconds to year are used; all zero when no date was given.
    std::tm m_tmDate{};
    QString m_strDir;
    QString m_strType;
    QString m_strLabel;
    QString m_strNote;
    bool m_bApplied = false;
    QString m_strResult;
    QList<CZyrUpdateFile> m_files;
};

// True when version text a is greater than b, comparing the dot-separated decimal parts in turn;
// of two texts equal so far the one with parts left is greater.
bool CompareVersions(const QString& a, const QString& b);
// The version of the running program.
QString GetApplicationVersion();
