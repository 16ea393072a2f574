#pragma once

#include "framework/office/TrQelWrd.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct CZyrParamCreate;
class CZyrRecordset;
struct CQelRoutedCommand;

// The rows a list shows written as bordered cards, one small table per row, with a block of totals:
// the issued and returned means (kind 0), the calculation of means (kind 1) or the balance of the
// accounting items (kind 2).
class CTrQelWrdZdroje : public CTrQelWrd
{
public:
    static constexpr int kIssuedReturned = 0;
    static constexpr int kCalculation = 1;
    static constexpr int kBalance = 2;

    explicit CTrQelWrdZdroje(int kind);
    ~CTrQelWrdZdroje() override;

    // The list's recordset, whose statement the summary takes over.
    void SetSource(const CZyrRecordset* source) { m_pListSource = source; }
    // The list's node (0 or less: none) and whether it is a QMT node.
    void SetNode(long node) { m_nNode = node; }
    void SetQmt(bool qmt) { m_bQmt = qmt; }

    bool DoPrepare() override;
    void WriteContent() override;

    // The summary of the calling list (a node's list), of the kind the request's mode names.
    static bool Run(const CQelRoutedCommand& command, CZyrParamCreate* request);

private:
    // A cell of a card: its label, the column its value comes from, and how the value is read.
    enum class EValue
    {
        Text,
        Quantity,
        Price,
        // A price shown but not totalled.
        UnitPrice,
    };
    struct SCell
    {
        QString label;
        const char* column;
        EValue value = EValue::Text;
        bool shaded = false;
        // Index into the kind's totals, -1 none.
        int total = -1;
    };

    void WriteRows();
    void WriteCard();
    // A card row of the cells; rows of two cells keep the card's two columns.
    void WriteCardRow(const std::vector<SCell>& cells, bool first);
    void WriteCell(const SCell& cell);
    void WriteNodeCell();
    void WriteTotals();
    void TypeLabelled(const QString& label, const QString& value);
    QString Field(const char* column) const;

    int m_nKind;
    const CZyrRecordset* m_pListSource = nullptr;
    long m_nNode = 0;
    bool m_bQmt = false;
    std::unique_ptr<CZyrRecordset> m_pRows;
    // The kind's running totals as plain decimal texts.
    std::vector<QString> m_totals;
};
