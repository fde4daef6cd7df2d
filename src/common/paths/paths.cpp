/*
 * Maps stored paths, with drive letters, host names and either separator, onto folders of this
 * machine. Two roots steer it, the product folder and the network root; each comes from its
 * setter, else from an environment variable, else from a default, and is looked up afresh on every
 * call. toLocal sorts a stored path by its beginning and rebuilds the rest with forward slashes.
 */
#include "common/paths/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace tillora::paths {

namespace {
QString& productOverride() {
    static QString folder;
    return folder;
}
QString& networkOverride() {
    static QString folder;
    return folder;
}

// Splits a stored path into its parts, whatever the separators.
QStringList partsOf(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return t.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}
}  // namespace

QString productFolder() {
    if (!productOverride().isEmpty()) return productOverride();
    const QByteArray env = qgetenv("TILLORA_HOME");
    if (!env.isEmpty()) return QDir::cleanPath(QString::fromLocal8Bit(env));
    return QDir::homePath() + QStringLiteral("/.local/share/tillora");
}

void setProductFolder(const QString& folder) {
    // An empty folder stays empty through cleanPath and so drops the override.
    productOverride() = QDir::cleanPath(folder);
}

QString networkRoot() {
    if (!networkOverride().isEmpty()) return networkOverride();
    const QByteArray env = qgetenv("TILLORA_NETWORK");
    if (!env.isEmpty()) return QDir::cleanPath(QString::fromLocal8Bit(env));
    return QStringLiteral("/net");
}

void setNetworkRoot(const QString& folder) {
    networkOverride() = QDir::cleanPath(folder);
}

QString toLocal(const QString& stored) {
    const QString& text = stored;
    if (text.isEmpty()) return QString();
    const bool unc =
        text.startsWith(QStringLiteral("\\\\")) || text.startsWith(QStringLiteral("//"));
    QStringList parts = partsOf(text);
    if (unc) {
        // \\HOST\share\rest: only ever below the network root.
        parts.removeIf(
            [](const QString& p) { return p == QStringLiteral("..") || p == QStringLiteral("."); });
        // With the dot parts gone, cleanPath has no .. to resolve, which could otherwise lead
        // above the root. With the default root, \\HOST\share\a becomes /net/HOST/share/a.
        return QDir::cleanPath(networkRoot() + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    }
    // Tested before the general drive rule, which would turn c:\tillora\data into /tillora/data
    // instead of data below the product folder.
    if (parts.size() >= 2 && parts[0].compare(QStringLiteral("c:"), Qt::CaseInsensitive) == 0 &&
        parts[1].compare(QStringLiteral("tillora"), Qt::CaseInsensitive) == 0) {
        parts.remove(0, 2);
        QString path = productFolder();
        if (!parts.isEmpty()) path += QLatin1Char('/') + parts.join(QLatin1Char('/'));
        return path;
    }
    if (parts.size() >= 1 && parts[0].size() == 2 && parts[0][1] == QLatin1Char(':')) {
        // Another drive letter has no meaning here: the rest is a path from the root.
        parts.remove(0, 1);
        return QLatin1Char('/') + parts.join(QLatin1Char('/'));
    }
    // Splitting dropped any leading separator, so it is put back below: \data\x becomes /data/x,
    // while data\x stays relative.
    QString path = parts.join(QLatin1Char('/'));
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\')))
        path.prepend(QLatin1Char('/'));
    return path;
}

QString storedInProduct(const QString& name) {
    return QString::fromLatin1(kStoredProductFolder) + QLatin1Char('\\') + name;
}

QString inProduct(const QString& name) {
    return productFolder() + QLatin1Char('/') + name;
}

bool isSafePathPart(const QString& part) {
    // Two dots are refused anywhere in the part, so a..b fails as well as .. alone.
    if (part.isEmpty() || part.contains(QStringLiteral(".."))) return false;
    for (QChar c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) return false;
        if (c.category() == QChar::Other_Control) return false;
    }
    return true;
}

}  // namespace tillora::paths
