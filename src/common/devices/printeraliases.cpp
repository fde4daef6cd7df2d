#include "common/devices/printeraliases.h"

namespace tillora::devices {

namespace {
AliasSource& aliasSource() {
    static AliasSource s;
    return s;
}
}  // namespace

void setAliasSource(AliasSource s) {
    aliasSource() = std::move(s);
}

QList<PrinterAlias> printerAliases() {
    if (!aliasSource()) return {};
    try {
        return aliasSource()();
    } catch (const std::exception&) {
        return {};  // settings that cannot be read name no printer
    }
}

}  // namespace tillora::devices
