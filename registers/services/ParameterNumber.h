#pragma once

// A number parameter of a service, a means or a resource is a decimal value, compared by the database as a number.
inline constexpr int kParamNumberPrecision = 28;
inline constexpr int kParamNumberScale = 9;
