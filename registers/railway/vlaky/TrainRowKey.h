#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class CZyrRecordset;

// The unique key of a row that belongs to a train (columns nUzlu and nVlaku): its order once per
// node and train (0 is an order, NULL is none), and its references together once per node and
// train (a reference of 0 or NULL names nothing).
void AddTrainRowKey(CZyrRecordset& row, long* node, long* train, long* order, const QString& orderColumn,
                    std::initializer_list<std::pair<long*, QString>> references);
