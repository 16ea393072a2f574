#pragma once

#include "notify/messages/RsZpravyOde.h"
#include "product/entity/bases/EntityList.h"

#include <span>

// One column of the messages of both directions: its expression in the sent part and in the received part, and
// the alias it is shown under (none: a plain column of the same name).
struct SZpravyUnionColumn
{
    const char* sent;
    const char* received;
    const char* alias;
    int captionId;
    int width;
    int align = kColumnLeft;
};

// The base of the lists over the sent and the received messages together: the sent part through the list's
// columns, the received part added by UNION ALL with the same columns, the node scope and the caller's filter
// renamed onto its table and its sender's columns. These lists follow only the user's reload and show one node.
class CZpravyUnionList : public CEntityList<CRsZpravyOde>
{
public:
    CZpravyUnionList(std::span<const SZpravyUnionColumn> columns, bool grouped);
    bool AcceptRecord(CRsZpravyOde& messages) override;
    void OnRecordsetCreated(CZyrRecordset* pSet, const CZyrParamCreate* pRequest) override;
    void DefineColumns() override;

    // The condition of the sent part on the received part: the table and the addressee's columns renamed to those
    // of the sender, as whole names outside quoted values.
    static QString ReceivedCondition(const QString& condition);

private:
    std::span<const SZpravyUnionColumn> m_columns;
    bool m_bGrouped;
};

// The conversation: every sent and received message of the contacts, newest first per contact.
class CZpravySpoList : public CZpravyUnionList
{
public:
    CZpravySpoList();
};

// The statistics: per contact and direction the number of messages and the dates of the first and the last; a
// row opens the conversation of its contact.
class CZpravyStaList : public CZpravyUnionList
{
public:
    CZpravyStaList();
    void OpenDetail() override;
    bool CanOpenDetail() override;
};
