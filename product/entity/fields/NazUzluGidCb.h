#pragma once

#include "framework/ui/controls/ZyrComboBox.h"

// A node chosen by its name while the bound column keeps the node's GUID, which is the same on
// every node. The list offers the node names and the choice of all nodes, stored as "*"; an
// empty value stands for this installation's node. A GUID that names no node of this database
// is shown with a prefix and saved back unchanged.
class CNazUzluGidCb : public CZyrComboBox
{
public:
    static inline const QString kNotFoundPrefix = QStringLiteral("* Nenalezen uzel ");
    static inline const QString kAllNodesText = QStringLiteral("* Všechny uzly");
    static inline const QString kAllNodesValue = QStringLiteral("*");

    explicit CNazUzluGidCb(QWidget* parent = nullptr) : CNazUzluGidCb(QStringLiteral("GidUzlu"), parent) {}

    int GetCaptionId() const override;
    QString GetListColumn() const override { return QStringLiteral("NazUzlu"); }
    QString GetSourceQualifier() const override { return QStringLiteral("Uzle"); }
    void FillFromRecordset() override;
    void DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet) override;

    // The text shown for a stored GUID.
    virtual QString FormatBoundValue(const QString& value) const;
    // The GUID stored for a shown text; false, after a warning, when no node can be stored.
    virtual bool ParseBoundValue(const QString& text, QString& value) const;

protected:
    CNazUzluGidCb(const QString& column, QWidget* parent);
    virtual bool OffersAllNodes() const { return true; }
};

class CNazUzluGCb : public CNazUzluGidCb
{
public:
    explicit CNazUzluGCb(QWidget* parent = nullptr) : CNazUzluGCb(QStringLiteral("gUzlu"), parent) {}

protected:
    using CNazUzluGidCb::CNazUzluGidCb;
};

// A node that may also be left empty; the list offers no choice of all nodes.
class CNazUzluSelGCb : public CNazUzluGCb
{
public:
    explicit CNazUzluSelGCb(QWidget* parent = nullptr) : CNazUzluSelGCb(QStringLiteral("gUzlu"), parent) {}

    QString FormatBoundValue(const QString& value) const override;
    bool ParseBoundValue(const QString& text, QString& value) const override;

protected:
    CNazUzluSelGCb(const QString& column, QWidget* parent);
    bool OffersAllNodes() const override { return false; }
};

// The same on a column GidUzlu that names the node a row is meant for.
class CNazUzluSelGidCb : public CNazUzluSelGCb
{
public:
    explicit CNazUzluSelGidCb(QWidget* parent = nullptr) : CNazUzluSelGCb(QStringLiteral("GidUzlu"), parent) {}
};
