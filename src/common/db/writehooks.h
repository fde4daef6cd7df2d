#pragma once

#include <QString>
#include <functional>

struct sqlite3_stmt;

// Faults and stopping points for tests of the units of work: a write statement made to fail
// (the Nth from now, or the next one on a named table), and a callback at the named points a
// unit passes ("before-commit", "after-shared-commit", "after-local-commit"). Unarmed, the
// layer pays one flag test per statement.
namespace tillora::db::writehooks {

// Fails the nth write statement from now (1: the next one) on any connection, once.
void failWrite(int n);
// Fails the next write statement on `table` (compared without regard to case), once.
void failWriteOn(const QString& table);
// Fails the next statement that reads from `table` (named after FROM), once.
void failReadOn(const QString& table);
// Counts the write statements run from now on; writesSeen() tells how many.
void countWrites();
int writesSeen();
// Called with the name of each point a unit of work passes.
void onPoint(std::function<void(const QString&)> callback);
// Everything above off, the count at zero.
void reset();

// The layer's side: before a statement's first step, and at a named point.
bool armed();
void beforeWrite(sqlite3_stmt* stmt, const QString& sql, const QString& fileName);
void point(const QString& name);

}  // namespace tillora::db::writehooks
