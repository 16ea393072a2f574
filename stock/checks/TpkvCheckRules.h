#pragma once

#include <QString>
#include <functional>

class CZyrDateTime;

// What a rule reads of the current row: the fetched column by name as stored, empty for NULL.
using CTpkvRow = std::function<QString(const QString& column)>;

// The parameter rows of a means or resource: whether it has any, and whether one has the kind of the type GUID.
struct STpkvParams
{
    bool any = false;
    std::function<bool(const char* typeGuid)> hasKind;
};

// The fixes that a record of the completeness check for the authority needs, one function per kind of data. Each
// gives the record's hint list ("doplnit MJ, upřesnit ..."), empty when the record is complete; the node type is the
// designation of the node the check runs for.
class CTpkvCheckRules
{
public:
    explicit CTpkvCheckRules(int designation = 1) : m_nDesignation(designation) {}

    int GetDesignation() const { return m_nDesignation; }
    bool IsQmtNode() const { return m_nDesignation == 2 || m_nDesignation == 3; }
    bool IsZukaManagerNode() const { return m_nDesignation == 5; }
    bool IsZukaBranchNode() const { return m_nDesignation == 4; }
    bool IsZukaNode() const { return IsZukaManagerNode() || IsZukaBranchNode(); }
    bool IsGoverningNode() const { return m_nDesignation == 0 || m_nDesignation == 3 || m_nDesignation == 5; }

    // The parameter tests are left out when the parameters are not known (null).
    QString CheckProstr(const CTpkvRow& row, const STpkvParams* params) const;
    QString CheckAnZdroje(const CTpkvRow& row, const STpkvParams* params) const;
    static QString CheckUctPolozka(const CTpkvRow& row);
    static QString CheckBudova(const CTpkvRow& row);
    QString CheckEvidSklad(const CTpkvRow& row) const;
    // groupMates: the inventory groups of the selection in the same accounting group, this one included.
    static QString CheckInventSkup(const CTpkvRow& row, long groupMates);
    // The document's own hints; the items add theirs through AddItem.
    QString CheckEvidDokl(const CTpkvRow& row) const;
    QString CheckEvidDoklItem(const CTpkvRow& item) const;
    static QString CheckZukaDokl(const CTpkvRow& row);
    static QString CheckZukaDoklItem(const CTpkvRow& item);
    // The ND and PKW code lists: a cancelled code.
    static QString CheckNd(const CTpkvRow& row);
    static QString CheckUcelUziti(const CTpkvRow& row);
    static QString CheckArchivace(const CZyrDateTime& exported, const CZyrDateTime& now);

    // Appends the item's hints to the document's list under its label "Položka i. (ident): ".
    static void AddItem(QString& list, int item, const QString& resource, const QString& itemHints);
    // The record's line: label, hints and the closing ".".
    static QString RecordLine(const QString& label, const QString& hints) { return label + hints + QLatin1Char('.'); }

private:
    // The physical store of a resource and its building; a branch of logistics asks only for store, building and
    // address.
    static void CheckStore(QString& list, const CTpkvRow& row, bool branch);

    int m_nDesignation;
};
