#pragma once

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/CodeListRules.h"
#include "product/entity/bases/BaseList.h"

#include <vector>

// The list of a code list on the entity list base, declared by its tables: the shown columns,
// the audit columns of its table, the columns fetched but not shown, its templates and the lock
// of the rows of the form in its frame.
class CCodeListList : public CBaseList
{
public:
    static constexpr int kAuditWidth = 120;
    // The captions of the flags that most code lists show.
    static constexpr int kCapJeTpkv = 4276;
    static constexpr int kCapJeZruseno = 4302;

    struct CDecl
    {
        std::vector<CZyrColumnDecl> columns;
        // The table whose update date and person close the columns.
        const char* auditTable = nullptr;
        std::vector<const char*> keyColumns = {};
        int reportId = 0;
        int detailId = 0;
        int newId = 0;
        int searchId = 0;
        ECodeListLock lock = ECodeListLock::None;
    };

    explicit CCodeListList(const CDecl& decl);

    void DefineColumns() override;
    // The rows that the list's rows point to are joined: their columns are shown.
    bool PrepareRecordset(CZyrRecordset* pSet) override;
    bool CanDelete() override;

protected:
    // The recordset of the form that shares the list's frame; null when there is none.
    CZyrRecordset* GetFrameFormRecordset() const;

private:
    std::vector<CZyrColumnDecl> m_columns;
    QString m_strAuditTable;
    std::vector<const char*> m_keyColumns;
    ECodeListLock m_lock;
};
