#pragma once

#include <QString>

namespace tillora::startup {

// Builds one database of a new install at a local path: the base schema, the rows a new
// database ships with, and today as the date of the last roll-over.
void buildDatabase(const QString& localPath);

// A new install: when the product folder does not exist, or exists and is empty, creates or
// fills it with the local, practice and host-test databases and the spool printers. A folder
// that holds anything is left as it is (a missing database in it is the missing-database
// case). Throws db::DbError. Returns true when it installed.
bool installProductFolder();

}  // namespace tillora::startup
