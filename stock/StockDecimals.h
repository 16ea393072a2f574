#pragma once

// The decimals of the stock's quantities and prices, which the item columns declare and every list, form and
// report of them shows (trailing zeros dropped where the recordset drops them). A total price is a sum in crowns
// and hellers, computed to these decimals and shown as an amount (CZyrRecordset::kShownAsAmount).
inline constexpr int kStockQuantityDecimals = 5;
inline constexpr int kStockPriceDecimals = 9;
inline constexpr int kStockTotalDecimals = 2;
// The decimals of a unit's conversion coefficient, which the register's sheets write and the reference catalogue
// keeps as text.
inline constexpr int kStockCoefficientDecimals = 4;
