#include "maps/view/shapefiles/ExportShpConditionDialog.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrFileDialog.h"
#include "maps/view/shapefiles/NazDbfPoleCb.h"
#include "product/entity/FixedTextCb.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

CExportShpConditionDialog::OutputChooser& Chooser()
{
    static CExportShpConditionDialog::OutputChooser chooser;
    return chooser;
}

QLineEdit* Edit(int id, const QString& text, int chars)
{
    auto* edit = new QLineEdit(text);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * chars);
    ZyrSetControlId(edit, id);
    return edit;
}

} // namespace

void CExportShpConditionDialog::SetOutputChooser(OutputChooser chooser)
{
    Chooser() = std::move(chooser);
}

CExportShpConditionDialog::CExportShpConditionDialog(const CTrExportShpCondition::SChoice& choice, QWidget* parent)
    : CZyrDialog(kTemplateId, parent), m_choice(choice), m_pOutput(Edit(kOutputName, choice.strOutputName, 50))
{
    setWindowTitle(QStringLiteral("Export do SHP podle podmínky"));
    auto* grid = new QGridLayout;
    QLineEdit* input = Edit(kInputName, m_choice.strInputName, 50);
    input->setReadOnly(true);
    grid->addWidget(new QLabel(QStringLiteral("Název vstupního souboru:")), 0, 0);
    grid->addWidget(input, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Název výstupního souboru:")), 1, 0);
    grid->addWidget(m_pOutput, 1, 1, 1, 2);
    auto* browse = new QPushButton(QStringLiteral("Vyhledat..."));
    ZyrSetControlId(browse, kBrowseOutput);
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowseOutput(); });
    grid->addWidget(browse, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("Název pole")), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Operátor")), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Hodnota")), 2, 3);
    const struct
    {
        const char* label;
        int row;
        int field;
        int op;
        int value;
        CTrExportShpCondition::SCondition* condition;
    } rows[] = {
        {"První podmínka:", 3, kFirstField, kFirstOperator, kFirstValue, &m_choice.first},
        {"Druhá podmínka:", 5, kSecondField, kSecondOperator, kSecondValue, &m_choice.second},
    };
    for (int i = 0; i < 2; ++i) {
        const auto& r = rows[i];
        grid->addWidget(new QLabel(QString::fromUtf8(r.label)), r.row, 0);
        auto* field = new CNazDbfPoleCb;
        field->m_pPath = &m_choice.strInputName;
        grid->addWidget(field, r.row, 1);
        field->Bind(this, r.field, &r.condition->strField, nullptr);
        field->setMinimumContentsLength(12);
        m_pFields[i] = field;
        CZyrComboBox* op = QelNewMember(QF::Operator);
        op->setEditable(false);
        op->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(op, r.row, 2);
        op->Bind(this, r.op, &r.condition->strOperator, nullptr);
        m_pOperators[i] = op;
        m_pValues[i] = Edit(r.value, r.condition->strValue, 20);
        grid->addWidget(m_pValues[i], r.row, 3);
    }
    auto* also = new QLabel(QStringLiteral("a současně"));
    ZyrSetControlId(also, kAlsoLabel);
    grid->addWidget(also, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CExportShpConditionDialog::TakeValues()
{
    m_choice.strOutputName = m_pOutput->text();
    CTrExportShpCondition::SCondition* conditions[] = {&m_choice.first, &m_choice.second};
    for (int i = 0; i < 2; ++i) {
        conditions[i]->strField = m_pFields[i]->currentText();
        conditions[i]->strOperator = m_pOperators[i]->currentText();
        conditions[i]->strValue = m_pValues[i]->text();
    }
}

void CExportShpConditionDialog::accept()
{
    TakeValues();
    CZyrDialog::accept();
}

bool CExportShpConditionDialog::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseOutput) {
        OnBrowseOutput();
        return true;
    }
    return CZyrDialog::OnCommand(nId, argument);
}

void CExportShpConditionDialog::OnBrowseOutput()
{
    TakeValues();
    QString chosen;
    if (const OutputChooser& chooser = Chooser()) {
        chosen = chooser(this, m_choice.strOutputName);
    } else {
        CZyrFileDialog dialog(false, QStringLiteral("shp"), m_choice.strOutputName, false,
                              QStringLiteral("SHP soubor(*.shp)|*.shp||"), this);
        if (dialog.DoModal() == IDOK)
            chosen = dialog.GetPathName();
    }
    if (chosen.isEmpty())
        return;
    m_choice.strOutputName = chosen;
    m_pOutput->setText(chosen);
}

bool CExportShpConditionDialog::Ask(CTrExportShpCondition::SChoice& choice)
{
    CExportShpConditionDialog dialog(choice, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.m_choice;
    return true;
}
