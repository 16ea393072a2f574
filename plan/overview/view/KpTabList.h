#pragma once

#include "plan/overview/RsKpTab.h"
#include "product/entity/bases/EntityList.h"

#include <span>

struct CZyrColumnDecl;

// A list of one kind of a general overview's definition rows, in their order; a chapter form
// embeds the three of them.
template <typename Rs> class CKpTabListOf : public CEntityList<Rs>
{
public:
    using CEntityList<Rs>::CEntityList;

    bool AcceptRecord(Rs& rows) override
    {
        rows.Initialize();
        rows.SetSort(QStringLiteral("PorCisKpTab, KpTab.nKpTab"));
        return true;
    }
    void DefineColumns() override
    {
        CEntityList<Rs>::DefineColumns();
        this->AddColumns(Columns());
        for (const char* key : KeyColumns())
            this->AddKeyColumn(QString::fromLatin1(key));
    }

protected:
    virtual std::span<const CZyrColumnDecl> Columns() const = 0;
    virtual std::span<const char* const> KeyColumns() const = 0;
};

// The columns the overview shows.
class CKpTabColList : public CKpTabListOf<CRsKpTabCol>
{
public:
    using CKpTabListOf::CKpTabListOf;

protected:
    std::span<const CZyrColumnDecl> Columns() const override;
    std::span<const char* const> KeyColumns() const override;
};

// The filter conditions on its rows.
class CKpTabFilterList : public CKpTabListOf<CRsKpTabFilter>
{
public:
    using CKpTabListOf::CKpTabListOf;

protected:
    std::span<const CZyrColumnDecl> Columns() const override;
    std::span<const char* const> KeyColumns() const override;
};

// Its sort keys.
class CKpTabSortList : public CKpTabListOf<CRsKpTabSort>
{
public:
    using CKpTabListOf::CKpTabListOf;

protected:
    std::span<const CZyrColumnDecl> Columns() const override;
    std::span<const char* const> KeyColumns() const override;
};
