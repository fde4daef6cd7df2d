#pragma once

#include <QString>

namespace tillora::paths {

// The product folder: what the stored texts call "c:\tillora". $TILLORA_HOME,
// else ~/.local/share/tillora. Tests point it at a temporary folder.
QString productFolder();
void setProductFolder(const QString& folder);

// Where "\\HOST\share\..." paths live on this machine: $TILLORA_NETWORK, else /net
// (the automounter's host map).
QString networkRoot();
void setNetworkRoot(const QString& folder);

// The stored path texts keep their Windows meaning ("c:\tillora\kel",
// "\\PC2\Tillora"); this maps one to a local path. "\" and "/" are both separators,
// doubled separators count once, the drive prefix "c:\tillora" is matched without
// regard to case. Anything else is taken as a local path with "\" read as "/".
QString toLocal(const QString& stored);

// The stored text of the product folder and of the files in it, as the system
// writes and compares them.
inline constexpr const char* kStoredProductFolder = "c:\\tillora";
QString storedInProduct(const QString& name);  // "c:\tillora\" + name

// Local path of a file in the product folder.
QString inProduct(const QString& name);

// True when a typed name may become one part of a path: not empty, no "/",
// "\", ":", no ".." and no control characters.
bool isSafePathPart(const QString& part);

}  // namespace tillora::paths
