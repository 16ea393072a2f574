#pragma once

#include "exchange/transfer/TrKeptWork.h"

#include <QString>

// Empties one of the framework's log tables that grow with the exchange between nodes, after a
// question that names the count of its rows and what their loss means for the synchronisation.
class CTrZyrHistoryDel : public CTrKeptWork
{
public:
    // The table and the texts of one log.
    struct CTexts
    {
        const char16_t* table;
        const char16_t* empty;
        const char16_t* question;
        const char16_t* success;
    };

    bool DoPrepare() override;
    bool Exec() override;

protected:
    CTrZyrHistoryDel(QObject* owner, const CTexts& texts);
    // Before the count; a raised error ends the command.
    virtual void CheckTable() {}

private:
    void OnWorkKept() override;

    const CTexts& m_texts;
};

// Empties the transfer history ZyrExp.
class CTrZyrExpDel : public CTrZyrHistoryDel
{
public:
    explicit CTrZyrExpDel(QObject* owner = nullptr);
};

// Empties the deletion log ZyrDel.
class CTrZyrDelDel : public CTrZyrHistoryDel
{
public:
    static inline const QString kNoDeletionLog =
        QStringLiteral("V databázi QEL není tabulka 'ZyrDel' určená pro odstraněné záznamy !");

    explicit CTrZyrDelDel(QObject* owner = nullptr);

protected:
    void CheckTable() override;
};
