/*
 * Finds where the shared database lies by reading the local one, and turns failures of that read
 * into notices for the user. glopath opens the local database, checks its schema, reads the stored
 * location and remembers its folder in sharedFolder; glopathsimple just hands that folder out, so
 * it gives an empty text until a glopath call has succeeded.
 */
#include "startup/stforrm.h"

#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/shell/shell.h"

namespace tillora::startup {

namespace {

// Built at its first use and kept for the run of the program. glopath writes it on success only,
// so a failed call leaves the previous folder standing.
QString& sharedFolder() {
    static QString folder;
    return folder;
}

void missingLocalDatabase() {
    dialogs::msgBox(
        dialogs::lines(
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
        dialogs::lines({QStringLiteral("IMFORMATION"), QStringLiteral("========================"),
                        QStringLiteral("The Database requires repairing or maintance"),
                        QStringLiteral("Tillora will start the Maintance Software after you select "
                                       "OK")}),
        dialogs::Icon::Information);
    shell::startProgram(shell::Program::Dorvane);
    shell::endProgram(0);
}

[[noreturn]] void otherError(const db::DbError& e) {
    dialogs::msgBox(dialogs::lines({QStringLiteral("ERROR: ") + format::str(e.number()),
                                    QStringLiteral("======================"), e.description()}),
                    dialogs::Icon::Critical);
    shell::endProgram(0);
}

}  // namespace

QString glopath() {
    try {
        db::Database local = db::Database::open(QString::fromLatin1(kLocalDatabase));
        db::requireSchema(local.handle(), local.fileName());  // an empty file needs repair too
        // Just the first row by rowid counts when setup holds several.
        const db::Recordset setup = db::Recordset::select(
            local, QStringLiteral("SELECT datalocation FROM setup ORDER BY rowid LIMIT 1"));
        const QString location = setup.text(QStringLiteral("datalocation"));
        // The practice location goes back unchanged, with no file name added, and its folder is a
        // fixed one.
        if (location == QLatin1String(kPracticeDatabase)) {
            sharedFolder() = QStringLiteral("c:\\tillora\\");
            return location;
        }
        // With d:\shop stored, the folder kept is d:\shop and the path returned is d:\shop\kel.
        sharedFolder() = location;
        return location + QStringLiteral("\\kel");
    } catch (const db::DbError& e) {
        // The damaged case and the default end the program inside their handlers, which are marked
        // noreturn; that is why they need no return or break.
        switch (e.number()) {
            case db::err::kFileNotFound:
                missingLocalDatabase();
                return QString();
            case db::err::kNotADatabase:
                damagedLocalDatabase();
            default:
                otherError(e);
        }
    }
}

QString glopathsimple() {
    return sharedFolder();
}

}  // namespace tillora::startup
