#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/entity/bases/EntityList.h"

#include <initializer_list>
#include <span>
#include <utility>

class CRsAnZdroje;

// A list of resources of one kind. A new resource entered from a group's list starts in that
// group: the list hands its group on to the views it opens, none when it was opened for no group.
template <typename Rs> class CZdrojeList : public CEntityList<Rs>
{
public:
    using CEntityList<Rs>::CEntityList;

    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override
    {
        if (CQelParam* param = QelGetParam())
            param->SetCurSkupiny(this->GetContext().CurSkupiny);
        CEntityList<Rs>::OpenDocument(nTemplateId, pParam);
    }

protected:
    // The columns before and after the unsecured quantity, the required one less the contracted
    // one; the general tables add the columns of their own and the contract level's key they read.
    void AddResourceColumns(std::span<const CZyrColumnDecl> before, std::span<const CZyrColumnDecl> after,
                            std::span<const CZyrColumnDecl> catalogueOnly)
    {
        this->AddColumns(before);
        this->AddExpressionColumn(QStringLiteral("MnoDodPoz-MnoDodSml"), QStringLiteral("MnoDodNez"), 5706,
                                  kColumnRight, 80);
        this->AddColumns(after);
        if (this->GetExtraColumnsFlag()) {
            this->AddColumns(catalogueOnly);
            this->AddKeyColumn(QStringLiteral("Smlouvy.KodSmluvniUrovne"));
        }
    }
};

// Narrows the resources to the records that the opener put into the context: each term with its
// key, for every key above 0, in the order given. The keys go in as numbers.
inline void QelAddResourceContextTerms(CZyrRecordset& resources,
                                       std::initializer_list<std::pair<const char*, long>> terms)
{
    for (const auto& [term, key] : terms) {
        if (key > 0)
            resources.AddFilter(QString::fromLatin1(term) + QString::number(key));
    }
}

// What both resource lists join beside the owner: the municipality of the workplace's building
// with its district and region, the group, the processor's organisation and the contract.
void QelJoinResourceListLookups(CRsAnZdroje& resources);
