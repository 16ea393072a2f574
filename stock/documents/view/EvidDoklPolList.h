#pragma once

#include "product/entity/bases/BaseList.h"

class CQelParam;

// The stand-alone lists of stock-document items: a row is one item of one document and is keyed by
// that document, so several rows open the same form; items are never deleted from such a list. A
// list with a memory slot keeps the current row's document there and offers adding from it while
// one is kept.
class CEvidDoklPolList : public CBaseList
{
public:
    using MemoryGetter = long (CQelParam::*)() const;
    using MemorySetter = void (CQelParam::*)(long);

    CEvidDoklPolList() = default;
    CEvidDoklPolList(MemoryGetter getter, MemorySetter setter) : m_getter(getter), m_setter(setter) {}

    bool CanDelete() override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    MemoryGetter m_getter = nullptr;
    MemorySetter m_setter = nullptr;
};
