#pragma once

#include "notify/dispatch/RsVzdUkol.h"
#include "product/entity/bases/EntityList.h"

#include <span>

struct CZyrColumnDecl;

// The remote tasks of one kind, newest identifier first, with their requirement's task and force, the mobile
// resource they went to or came from, and the event with its solver; narrowed to the context measure or task
// requirement the opening view sets. The list follows what the communication server writes by the update time.
class CVzdUkolList : public CEntityList<CRsVzdUkol>
{
public:
    bool AcceptRecord(CRsVzdUkol& tasks) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    // The columns in front of the ones both kinds share, and the codes read for the computed texts.
    CVzdUkolList(int nDetailTemplateId, int nReportId, std::span<const CZyrColumnDecl> leading,
                 std::span<const char* const> hiddenKeys);

private:
    std::span<const CZyrColumnDecl> m_leading;
    std::span<const char* const> m_hiddenKeys;
};

// The tasks sent to the forces' mobile resources.
class CVzdUkolZasList : public CEntityList<CRsVzdUkolZas, CVzdUkolList>
{
public:
    CVzdUkolZasList();
};

// The fulfilments the mobile resources sent back.
class CVzdUkolPriList : public CEntityList<CRsVzdUkolPri, CVzdUkolList>
{
public:
    CVzdUkolPriList();
};
