#include "common/devices/printeraliases.h"

namespace tillora::devices {

namespace {
AliasSource& source() {
    static AliasSource s;
    return s;
}
}  // namespace

void setAliasSource(AliasSource s) {
    source() = std::move(s);
}

QList<PrinterAlias> printerAliases() {
    if (!source()) return {};
    try {
        return source()();
    } catch (const std::exception&) {
        return {};  // settings that cannot be read name no printer
    }
}

}  // namespace tillora::devices
