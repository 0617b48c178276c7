#pragma once
// LISTAGG(value [, separator]) as an engine aggregate: the non-NULL values of the
// group joined by the separator in the order the engine feeds them; no value gives
// NULL.
struct sqlite3;

namespace oracle::Listagg {

void Register(sqlite3* handle);

}  // namespace oracle::Listagg
