#pragma once

#include "app/core/testkit/ProductTestSupport.h"
#include "framework/ui/ZyrMessageBox.h"

#include <QStringList>

class QComboBox;

// The texts of a combo's items, in list order.
QStringList ComboItems(const QComboBox& combo);

// Keeps the text of every box the program shows, each answered with the answer (OK unless a test
// sets another).
class CCollectedBoxes : public CZyrMessageBoxService
{
public:
    int MessageBox(const QString& text, unsigned) override
    {
        m_texts << text;
        return m_answer;
    }
    QStringList m_texts;
    int m_answer = IDOK;
};

// A seeded product database whose boxes are collected in m_boxes.
class SeededEntityTest : public SeededProductTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CCollectedBoxes m_boxes;
};
