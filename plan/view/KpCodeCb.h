#pragma once

#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "product/entity/fields/QelComboBox.h"

#include <QMap>

// A combo over the codes whose texts a plan recordset of its own holds: the bound column holds
// the code, the list offers the texts in code order, without an empty item.
class CKpCodeCb : public CQelComboBoxWithN
{
public:
    void FillFromRecordset() override;
    // The bound code when nothing is chosen, the pseudo-null for an empty text, else the code of
    // the chosen text.
    long GetSelectedKey() const override;
    // The text of the bound code; empty when nothing is bound.
    QString GetValueText() override;

protected:
    using CQelComboBoxWithN::CQelComboBoxWithN;
    virtual const QMap<long, QString>& GetTexts() const = 0;
    virtual QString TextOf(long code) const = 0;
    virtual long CodeOf(const QString& text) const = 0;
};

// The state of a plan document; the form gives the column.
class CNazKodStavuKpCb : public CKpCodeCb
{
public:
    explicit CNazKodStavuKpCb(const QString& column = QString(), QWidget* parent = nullptr);

protected:
    const QMap<long, QString>& GetTexts() const override { return m_plan.GetStateTexts(); }
    QString TextOf(long code) const override { return m_plan.GetStateText(code); }
    long CodeOf(const QString& text) const override { return m_plan.FindStateByText(text); }

private:
    CRsKp m_plan;
};

// The kind of a plan chapter; the form gives the column and fills the kinds (FillKinds) before
// the list is filled. Choosing a kind with parameters presets them in the chapter.
class CNazKodTypuKpObjCb : public CKpCodeCb
{
public:
    explicit CNazKodTypuKpObjCb(const QString& column = QString(), QWidget* parent = nullptr);
    // The kinds a chapter may take; fewer in a document of an emergency event.
    void FillKinds(bool eventDocument) { m_kinds.FillKindMap(eventDocument); }
    bool Validate() override;

protected:
    const QMap<long, QString>& GetTexts() const override { return m_kinds.GetKindCaptions(); }
    QString TextOf(long code) const override { return m_kinds.GetKindCaption(code); }
    long CodeOf(const QString& text) const override { return m_kinds.FindKindByCaption(text); }

private:
    CRsKpObj m_kinds;
};
