/*
 * Maps spool printers to folders below the product folder, and ports back to those folders. A
 * printer exists because its folder does: the listing reads the directory again at each call and
 * nothing is remembered between calls. spoolFolderOf turns a port into a local path and checks it
 * against the same root the listing reads.
 */
#include "common/devices/spoolprinters.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/paths/paths.h"

namespace tillora::devices {

namespace {
QString printersRoot() {
    return QDir::cleanPath(paths::productFolder() + QStringLiteral("/printers"));
}
}  // namespace

QStringList shippedSpoolPrinters() {
    return {QStringLiteral("bill"), QStringLiteral("kitchen"), QStringLiteral("bar"),
            QStringLiteral("report"), QStringLiteral("pole")};
}

bool installSpoolPrinters(const QString& productFolder) {
    QDir root(productFolder);
    bool ok = true;
    // mkpath stands before the && so that one failure does not keep the remaining folders from
    // being made.
    for (const QString& name : shippedSpoolPrinters())
        ok = root.mkpath(QStringLiteral("printers/") + name) && ok;
    return ok;
}

QList<PrinterInfo> spoolPrinters() {
    QStringList names = QDir(printersRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& n) { return !paths::isSafePathPart(n); });
    std::sort(names.begin(), names.end());
    QList<PrinterInfo> out;
    for (const QString& name : names)
        out.append(PrinterInfo{name, QString::fromLatin1(kSpoolDriver), spoolPort(name)});
    return out;
}

QString spoolPort(const QString& name) {
    return paths::storedInProduct(QStringLiteral("printers\\") + name);
}

QString spoolFolderOf(const QString& port) {
    if (port.isEmpty()) return QString();
    QString local = QDir::cleanPath(paths::toLocal(port));
    const QFileInfo info(local);
    if (!info.isAbsolute() || !info.isDir()) return QString();
    // Only a direct child of the root counts: <root>/bill passes, <root>/bill/old and the root
    // itself do not.
    if (QDir::cleanPath(info.absolutePath()) != printersRoot()) return QString();
    return local;
}

QString spoolFolder(const QString& name) {
    return printersRoot() + QLatin1Char('/') + name;
}

}  // namespace tillora::devices
