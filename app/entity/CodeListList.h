#pragma once

#include "app/core/CodeListRules.h"
#include "app/entity/BaseList.h"

#include <vector>

// One shown column of a code list: the column, its caption, alignment and width.
struct CCodeListColumn
{
    const char* name;
    int nCaptionId;
    const char* caption;
    int nFormat;
    int nWidth;
};

// The list of a code list on the entity list base, declared by its tables: the shown columns,
// the audit columns of its table, the columns fetched but not shown, its templates, the lock of the rows of the form in
// its frame and the recordset class it accepts.
class CCodeListList : public CBaseList
{
public:
    static constexpr int kCapDatUpd = 5031;
    static constexpr int kCapOsoUpd = 5032;
    static constexpr int kAuditWidth = 120;

    struct CDecl
    {
        std::vector<CCodeListColumn> columns;
        // The table whose update date and person close the columns.
        const char* auditTable = nullptr;
        std::vector<const char*> keyColumns;
        int nReportId = 0;
        int nDetailId = 0;
        int nNewId = 0;
        int nSearchId = 0;
        ECodeListLock lock = ECodeListLock::None;
        bool (*accepts)(CZyrRecordset*) = nullptr;
    };

    explicit CCodeListList(const CDecl& decl);

    void DefineColumns() override;
    bool AcceptRecordset(CZyrRecordset* pSet) override;
    // The rows that the list's rows point to are joined: their columns are shown.
    bool PrepareRecordset(CZyrRecordset* pSet) override;
    bool CanDelete() override;

protected:
    // The recordset of the form that shares the list's frame; null when there is none.
    CZyrRecordset* GetFrameFormRecordset() const;

private:
    std::vector<CCodeListColumn> m_columns;
    QString m_strAuditTable;
    std::vector<const char*> m_keyColumns;
    ECodeListLock m_lock;
    bool (*m_accepts)(CZyrRecordset*);
};
