/*
 * Pairs each failure number of the printing layer with its fixed description, so that number and
 * text stay together wherever the error is thrown.
 */
#include "common/devices/deviceerror.h"

namespace tillora::devices {

// The base class gets a UTF-8 copy for what(), while description() returns the QString kept here.
DeviceError::DeviceError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

DeviceError DeviceError::printerError() {
    return DeviceError(kPrinterError, QStringLiteral("Printer error"));
}

DeviceError DeviceError::settingNotSupported() {
    return DeviceError(kSettingNotSupported,
                       QStringLiteral("Printer driver does not support specified property"));
}

DeviceError DeviceError::portUnavailable() {
    return DeviceError(kDeviceUnavailable, QStringLiteral("Device unavailable"));
}

DeviceError DeviceError::portIoError() {
    return DeviceError(kDeviceIoError, QStringLiteral("Device I/O error"));
}

}  // namespace tillora::devices
