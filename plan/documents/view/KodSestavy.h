#pragma once

#include "plan/view/KpCodeCb.h"

#include <QMap>
#include <QString>

// The specialised reports that a chapter of the four report kinds prints, by the dialog of the
// chapter form that offers them: codes 0 to 8 for measures, 100 to 102 for forces, 200 for means
// and 300 to 303 for services.
class CKodSestavy
{
public:
    // The text of a code; empty for another code.
    static QString GetText(long code);
    // The code whose text is exactly the one given; the integer NULL marker for another text.
    static long GetCode(const QString& text);
    // The codes and texts of a group; empty for a group that offers none.
    static QMap<long, QString> GetGroup(int group);
};

// The report choice of a chapter form: the bound column holds the code, the list offers the texts
// of the form's group alone, and nothing chosen keeps the stored code.
class CKodSestavyCb : public CKpCodeCb
{
public:
    explicit CKodSestavyCb(const QString& column = QStringLiteral("KodSestavy"), QWidget* parent = nullptr);

    // Keeps the form's group, then binds the combo as every keyed combo is bound.
    bool Attach(QWidget* form, int nId, long* pValue, CZyrRecordset* pSet, int group);
    // The texts of the form's group, for a combo that its form's control table binds.
    void SetGroup(int group) { m_texts = CKodSestavy::GetGroup(group); }
    int GetCaptionId() const override;

protected:
    const QMap<long, QString>& GetTexts() const override { return m_texts; }
    QString TextOf(long code) const override { return CKodSestavy::GetText(code); }
    long CodeOf(const QString& text) const override { return CKodSestavy::GetCode(text); }

private:
    // The texts of the form's group; none until attached.
    QMap<long, QString> m_texts;
};
