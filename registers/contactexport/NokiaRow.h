#pragma once

#include <QString>
#include <QStringList>

// One line of the phone's contact import file: a fixed run of text cells numbered from 1, each
// written in double quotes and separated by ";". The plain contact line has 56 cells.
class CNokiaRow
{
public:
    static constexpr int kCellCount = 56;

    CNokiaRow();
    virtual ~CNokiaRow() = default;

    // Every cell gets the phone's Czech field name.
    virtual void SetHeader();
    void Clear();
    // Numbers outside 1 to the cell count are ignored or read as the empty text.
    void SetColumn(int n, const QString& text);
    QString GetColumn(int n) const;
    int GetCellCount() const { return int(m_cells.size()); }
    // The cells in double quotes joined by ";", without a line end. A double quote inside a cell
    // is doubled, else the phone's import shifts every later column.
    QString GetLine() const;

protected:
    explicit CNokiaRow(int cellCount);

private:
    QStringList m_cells;
};

// The line of the groups' export: 58 cells, the group in cell 56 and the department in 57.
class CNokiaSkupinaRow : public CNokiaRow
{
public:
    static constexpr int kCellCount = 58;
    static constexpr int kGroupCell = 56;
    static constexpr int kDepartmentCell = 57;

    CNokiaSkupinaRow();

    void SetHeader() override;
};
