#pragma once

#include "product/entity/fields/QelComboBox.h"

#include <QMap>
#include <QStringList>

// The names of the lists a general overview may take as its source, in the order their templates
// were registered, with their template ids both ways.
class CNazTab
{
public:
    void FillFromTemplates();
    const QStringList& GetNames() const { return m_names; }
    // The null marker for a name that no template has.
    long FindTemplateId(const QString& name) const;
    QString FindName(long templateId) const;

    // The chapter form's lists of the column, filter and sort rows, reloaded when the source changes.
    QWidget* m_pColList = nullptr;
    QWidget* m_pFilterList = nullptr;
    QWidget* m_pSortList = nullptr;

private:
    QStringList m_names;
    QMap<QString, long> m_nameToId;
    QMap<long, QString> m_idToName;
};

// The source list of a general-overview chapter (its KodTab), by the list's name. Another source
// is taken only once the previous source's definition rows are gone: the user is asked, and on
// Yes they are deleted at once, each with its deletion-log row.
class CNazTabCb : public CQelComboBoxWithN
{
public:
    static constexpr int kCaptionId = 4969;
    static inline const QString kQuestion =
        QStringLiteral("Před změnou názvu přehledu je nutné odstranit definice pro předchozí přehled.\n"
                       "Přejete si odstranit předchozí definice ?");

    explicit CNazTabCb(QWidget* parent = nullptr);

    CNazTab& GetCatalogue() { return m_catalogue; }

    int GetCaptionId() const override { return kCaptionId; }
    void FillFromRecordset() override;
    QString GetValueText() override;
    long GetSelectedKey() const override;
    bool OnChanged() override;
    bool Validate() override;

private:
    CNazTab m_catalogue;
};
