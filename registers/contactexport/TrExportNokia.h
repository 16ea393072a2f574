#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <memory>

class CNokiaRow;
class CRsAnZdrojeSily;
class CZyrRecordset;
class CRsSpoje;

// What the phone export takes of a member's contacts: the first non-empty value of each kind.
struct CNokiaContacts
{
    QString phone;
    QString mobile;
    QString email;
};

// The common part of the two phone contact exports of crisis-group members: the group
// condition, the contacts of one owner and the file they write. Both run only from the command
// line and change no data.
class CTrExportNokia : public CZyrTransaction
{
public:
    // groups: crisis-group identifiers separated by ";"; suffix: the file-name part after "Nokia".
    CTrExportNokia(const QString& groups, const QString& suffix);
    ~CTrExportNokia() override;

    // The file the export writes.
    virtual QString GetFilePath() const;
    // A suffix that could leave the program's folder or name a folder is no file-name part.
    static bool IsValidSuffix(const QString& suffix);

protected:
    bool Exec() final;
    // The export itself; false when a recordset fails to open.
    virtual bool Run() = 0;

    void WriteLine(const QString& line, bool truncate);
    // "(IdeSkupiny = 'a' OR IdeSkupiny = 'b')", each identifier a text literal; an empty one
    // (a list ending with ";") compares with NULL, as empty texts are stored.
    QString GetGroupCondition() const;
    // Writes the header line of the row, replacing the file, and opens the members of the groups:
    // the forces resources joined to their persons, groups, functions, units and organisations
    // (and workplaces when asked), fetching only the columns, 100 rows at a time. Null when the
    // open fails.
    std::unique_ptr<CRsAnZdrojeSily> OpenMembers(CNokiaRow& header, const QString& columns, bool withWorkplaces,
                                                 bool ownNodeOnly, bool distinct, const QString& sort);
    // A member's text as the framework formats it, and a member's key (0 for none).
    static QString MemberText(CZyrRecordset& members, const char* column);
    static long MemberKey(CZyrRecordset& members, const char* column);
    // The contacts of the owner whose column holds the key; false when they cannot be read.
    bool ReadContacts(const QString& ownerColumn, long key, CNokiaContacts& contacts);
    // The client ministry's rules for its own members: the organisation is written "QBV", the
    // function "-" is none, and a local work phone gets the exchange's "2251" in front. False
    // for members of any other organisation, which keep their texts.
    static bool ApplyMinistryRules(QString& organisation, QString& function, QString& phone);

    QString m_strGroups;
    QString m_strSuffix;

private:
    std::unique_ptr<CRsSpoje> m_pContacts;
};
