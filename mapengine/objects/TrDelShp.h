#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CRsShp;

// Deletes a map object with its shape rows and vertices, each row into the deletion log. Quiet: a
// missing object or a row that still names it fails the command with the database's text.
class CTrDelShp : public CZyrTransaction
{
public:
    explicit CTrDelShp(long nShp, CZyrTransaction* pParent = nullptr);
    ~CTrDelShp() override;

    void CloseRecordsets() override;
    bool OpenRecordsets(CZyrDatabase* pDatabase) override;
    bool Exec() override;

private:
    long m_nShp;
    std::unique_ptr<CRsShp> m_pShp;
};
