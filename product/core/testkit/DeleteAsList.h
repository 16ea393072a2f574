#pragma once

#include "product/core/testkit/RegisterRecordsetTest.h"

#include <deque>

// A register test that deletes rows as a list does: the user may be asked, and the answers are
// given in advance.
template <class Base> class WithDeleteAsList : public Base
{
protected:
    // The row of T with the key deleted with the offer of its dependants; the text thrown, "no
    // exception" when none. The question asked, if any, is in the product's messages.
    template <typename T> QString DeleteAsList(long key, std::deque<bool> answers)
    {
        this->Product().m_messages.m_questions.clear();
        this->Product().m_messages.m_answers = std::move(answers);
        T rows;
        rows.InitializeWithoutLookups();
        rows.SetKeyFilter(key);
        EXPECT_TRUE(rows.Open() && !rows.IsEOF());
        rows.SetMayOfferDependants(true);
        try {
            rows.DeleteRecord();
        } catch (const CDBException& e) {
            return e.m_strError;
        }
        return QStringLiteral("no exception");
    }
    // The one question the delete asked; empty (and a failure) when it asked none or more.
    QString Question()
    {
        const auto& questions = this->Product().m_messages.m_questions;
        EXPECT_EQ(questions.size(), 1);
        return questions.size() == 1 ? questions[0] : QString();
    }
};
