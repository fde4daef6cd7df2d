/*
 * Turns a failure to locate the shared database into a message box and, unless the file is merely
 * missing, the end of the program. sharedlocation() does the catching; glopath() takes its path
 * from there and sharedDatabase() opens that path, so the three show the same notices. The catch
 * covers the lookup alone: an exception from Database::open itself passes to the caller.
 */
#include "common/app/openers.h"

#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/shell/shell.h"

namespace tillora::app {

namespace {

void missingLocalDatabase() {
    dialogs::msgBox(
        format::lines(
            {QStringLiteral("Tillora was unable to connect to the local Database"),
             QStringLiteral("The Database has been damaged or cannot be found"), QString(),
             QStringLiteral("Please copy the backed up database (kel.mdb) to c:\\tillora"),
             QString(),
             QStringLiteral("For International users,who do not use an English version "
                            "of Windows"),
             QStringLiteral("Please create a the following Folder: C:/Program "
                            "Files/Tillora and copy the file KEL.MDB from your Windows "
                            "Program Folder/Tillora into the new Folder")}),
        dialogs::Icon::Critical);
}

[[noreturn]] void damagedLocalDatabase() {
    dialogs::msgBox(
        format::lines({QStringLiteral("IMFORMATION"), QStringLiteral("========================"),
                       QStringLiteral("The Database requires repairing or maintance"),
                       QStringLiteral("Tillora will start the Maintance Software after you select "
                                      "OK")}),
        dialogs::Icon::Information);
    // The tool has to be started first, because endProgram does not come back.
    shell::startProgram(shell::Program::Dorvane);
    shell::endProgram(0);
}

[[noreturn]] void otherError(const db::DbError& e) {
    dialogs::msgBox(format::lines({QStringLiteral("ERROR: ") + format::str(e.number()),
                                   QStringLiteral("======================"), e.description()}),
                    dialogs::Icon::Critical);
    shell::endProgram(0);
}

}  // namespace

db::SharedLocation sharedlocation() {
    try {
        return db::sharedLocation();
    } catch (const db::DbError& e) {
        switch (e.number()) {
            case db::err::kFileNotFound:
                missingLocalDatabase();
                // After this notice the program goes on: the caller gets an empty location, so
                // glopath() gives an empty path.
                return {};
            case db::err::kNotADatabase:
                // No break is needed, as the function never returns; if it did, control would fall
                // into the default case and show a second message.
                damagedLocalDatabase();
            default:
                otherError(e);
        }
    }
}

QString glopath() {
    return sharedlocation().path;
}

db::Database sharedDatabase() {
    return db::Database::open(glopath());
}

db::Database localDatabase() {
    return db::openLocal();
}

}  // namespace tillora::app
