#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

// What makes one account item: the accounting group, the record store, the means, the unit price and the price
// index.
struct ZepoAccountItemKey
{
    long KodUctSkup = 0;
    QString IdeEvidSkladu;
    QString NazProstr;
    // Plain decimal text as the database gives it, "0" when empty; "12.5" and "12.50" are two items.
    QString CenJedn = QStringLiteral("0");
    long CenIndex = 0;

    // The part of the map key after the node: the values run together.
    QString GetKeyText() const;
    // "Inv.sk:'…'; Ev.sklad:'…'; …", the difference's key.
    QString GetLongText() const;
    // The values joined with "; ", the value of the side that holds an item the other lacks.
    QString GetShortText() const;
};

// One account item of a node with what the register and the custodian hold of it.
struct ZepoAccountItem
{
    QString nodeGuid;
    ZepoAccountItemKey key;
    QList<long> registerStates;
    QStringList localResources;
    QString registerQuantity = QStringLiteral("0");
    QString localQuantity = QStringLiteral("0");
    QString registerTotalPrice = QStringLiteral("0");
    QString localTotalPrice = QStringLiteral("0");
    // Kept from the register's catalogue row of the first state; nothing compares it.
    QString catalogueUseCode;
    // Distinct use codes in the order of first appearance.
    QStringList localUseCodes;
    QStringList registerUseCodes;

    // Adds one register state or one local resource of the item: its quantity summed at 5 decimals, its price
    // (quantity times the unit price at 2 decimals) summed at 2.
    void AddRegisterState(long state, const QString& quantity, const QString& useCode);
    void AddLocalResource(const QString& resource, const QString& quantity, const QString& useCode);
};

// The account items by the Windows-1250 bytes of the node GUID followed by the key text.
using ZepoAccountItemMap = std::map<QByteArray, ZepoAccountItem>;
