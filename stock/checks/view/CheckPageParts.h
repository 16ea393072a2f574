#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QString>
#include <memory>

class CDataExchange;
class CRsUzle;
class CZyrDialog;
class QWidget;

// What the pages of the per-node checks share: the node combo with its record, the folder of their files and their
// lines of text.
QWidget* CheckNodeField(const CZyrControlDecl&);
QWidget* CheckFolderField(const CZyrControlDecl&);
CZyrControlDecl CheckText(const char* text);

// A new node record that holds the node chosen in the page's node combo, bound to it and starting at the value;
// it reads nothing and is never saved. None when it cannot be opened.
std::unique_ptr<CRsUzle> CheckBindNodeRecord(CZyrDialog& page, const QString& start);
void CheckExchangeNode(CZyrDialog& page, CDataExchange* pDX, CRsUzle* node);

// The folder starts at the program's folder when that takes files, else at the user's documents, and always ends
// with "/" when it is not empty.
QString CheckStartFolder();
QString CheckFolderWithSlash(const QString& folder);
// The folder dialog "Vyberte složku:" from the folder; true with the chosen folder in it after OK.
bool CheckBrowseFolder(QWidget* parent, QString& folder);
