#pragma once

class CRsKpObj;
class CTrWizWrdKp;
class CZyrDatabase;
class CZyrMsWord;

// The base of the chapter writers that the document command hands whole chapter kinds to: bound to the running
// command for one call of Write, it reads the command's office object, database and current chapter and keeps no
// state of its own.
class CQelWrdKp
{
public:
    explicit CQelWrdKp(CTrWizWrdKp& generator) : m_generator(generator) {}
    CQelWrdKp(const CQelWrdKp&) = delete;
    CQelWrdKp& operator=(const CQelWrdKp&) = delete;

    // Writes the current chapter's data part at the selection; a failure leaves by exception.
    virtual void Write() {}
    virtual ~CQelWrdKp() = default;

protected:
    CTrWizWrdKp& Generator() const { return m_generator; }
    CZyrMsWord& GetWord() const;
    CZyrDatabase* GetDatabase() const;
    // The chapter being written, positioned on its row.
    CRsKpObj& Chapter() const;
    // The outline level of the chapter; a writer's own headings take the level below.
    int GetLevel() const;

private:
    CTrWizWrdKp& m_generator;
};
